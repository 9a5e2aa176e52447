// Pending and upcoming shifts: which slots are still to fill over a week or a month, and the
// screens' hand-overs to the log and the availability ranking.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "scheduling/PendingShifts.h"
#include "scheduling/screens/frmSftPending1.h"
#include "scheduling/screens/frmSftPending2.h"
#include "scheduling/screens/frmupcomingshift.h"
#include "scheduling/screens/frmupcomingshift1.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

void registerRosterScreens(ScreenRegistry &registry);

namespace {
// A Monday; bookings, cancellations and weeks below are placed relative to it.
const QDate monday(2026, 12, 7);
// Marks Monday to Friday only; Saturday and Sunday are false.
const std::array<bool, 7> weekdays = {false, true, true, true, true, true, false}; // Sunday first

// BookingFixture with two employees, Ann and then Bob, plus helpers for departments, shift edits
// and cancellations.
struct Fixture : BookingFixture
{
    int ann = 0;
    int bob = 0;
    Fixture()
    {
        ann = addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
        bob = addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    }
    // Returns the new department's id, for a shift's sft_departmentid or a filter's departmentIds.
    int addDepartment(const QString &name)
    {
        return int(
            db->insert(QStringLiteral("tbldepartment"), {{QStringLiteral("dpt_departmentname"), name}}));
    }
    // Changes columns of a shift that already exists, matched by its code, so addShift must run
    // first.
    void setShift(const QString &code, const Fields &changes)
    {
        db->update(QStringLiteral("tblshift"), changes, QStringLiteral("sft_shiftid = ?"), {code});
    }
    // Inserts a cancellation for the shift on one date; the searches then leave that slot out.
    void cancel(const QString &shift, QDate date)
    {
        db->insert(QStringLiteral("tblSftCancel"),
                   {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), date}});
    }
    // The weekdays (Sunday first) on which the shift's row holds its code.
    QString pendingDays(const PendingShifts::Grid &grid, const QString &code)
    {
        // Rows 0 and 1 hold the weekday names and the dates, so shift rows start at 2.
        for (int r = 2; r < grid.table.rows(); ++r) {
            QString days;
            bool found = false;
            for (int c = 0; c < grid.table.cols(); ++c) {
                // Collects the first three letters of the weekday heading of each column where
                // this row shows the code. For example, the code in columns 1, 2 and 5 gives "Mon
                // Tue Fri".
                if (grid.table.text(r, c) == code) {
                    found = true;
                    days += grid.table.text(0, c).left(3) + u' ';
                }
            }
            // Returns at the first row holding the code; an empty string means no row held it.
            if (found)
                return days.trimmed();
        }
        return {};
    }
};
} // namespace

class tst_Pending : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void pendingWeek_data();
    void pendingWeek();
    void monthHasTheCalendarsDays_data();
    void monthHasTheCalendarsDays();
    void criteriaNarrowTheShifts();
    void upcomingWeekStartsOnMonday_data();
    void upcomingWeekStartsOnMonday();
    void upcomingListsShiftsWithoutKeyPagerOrDepartment();
    void toolbarAndShortcutsRunTheSearch();
    void resultGridHandsCellsOver();
    void upcomingTabsHandTheShiftToAvailability();
};

// Each date maps to the Sunday-to-Saturday week around it. In monday's week, Wednesday is booked
// and Thursday cancelled, so both drop out. Tuesday's status 0 row fills nothing, so Tuesday stays
// pending.
void tst_Pending::pendingWeek_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    // Booked Wednesday, cancelled Thursday, released (status 0) Tuesday.
    QTest::newRow("a Wednesday") << monday.addDays(2) << QStringLiteral("Mon Tue Fri");
    QTest::newRow("the Sunday that starts the week") << monday.addDays(-1) << QStringLiteral("Mon Tue Fri");
    QTest::newRow("the Saturday that ends it") << monday.addDays(5) << QStringLiteral("Mon Tue Fri");
    // The Sunday six days after monday starts a week with none of those rows, so all five weekdays
    // are pending.
    QTest::newRow("the next Sunday starts the next week")
        << monday.addDays(6) << QStringLiteral("Mon Tue Wed Thu Fri");
}

void tst_Pending::pendingWeek()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    Fixture f;
    f.addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0), weekdays);
    f.book(f.ann, QStringLiteral("D1"), monday.addDays(2));
    f.book(f.bob, QStringLiteral("d1"), monday.addDays(1), 0);
    f.cancel(QStringLiteral("D1"), monday.addDays(3));
    // An empty filter, so every shift is searched.
    const auto grid = PendingShifts::search(*f.db, f.prompter, {}, date, PendingShifts::Span::Week);
    QVERIFY(grid);
    QCOMPARE(grid->table.cols(), 7);
    // Three rows: weekday names, dates and D1.
    QCOMPARE(grid->table.rows(), 3);
    QCOMPARE(grid->table.text(0, 0), QStringLiteral("Sunday"));
    // Qt numbers Sunday as 7, so the week's first column is a Sunday.
    QCOMPARE(grid->dates.first().dayOfWeek(), 7);
    // The dates row holds each date's short form followed by a space.
    QCOMPARE(grid->table.text(1, 0), DateText::shortDate(grid->dates.first()) + u' ');
    QCOMPARE(grid->table.colWidth(3), 1680);
    QCOMPARE(f.pendingDays(*grid, QStringLiteral("D1")), expected);
}

// Any date in a month gives that whole month. 2008 is divisible by 4 and 2000 by 400, so both
// Februaries have 29 days; 2100 is divisible by 100 but not by 400, so it has 28.
void tst_Pending::monthHasTheCalendarsDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2008") << QDate(2008, 2, 14) << 29;
    QTest::newRow("February 2100 is not a leap month") << QDate(2100, 2, 1) << 28;
    QTest::newRow("February 2000") << QDate(2000, 2, 29) << 29;
    QTest::newRow("April") << QDate(2026, 4, 30) << 30;
    QTest::newRow("December") << QDate(2026, 12, 13) << 31;
}

void tst_Pending::monthHasTheCalendarsDays()
{
    QFETCH(QDate, date);
    QFETCH(int, days);
    Fixture f;
    // Only the last entry, Saturday, is true.
    f.addShift(QStringLiteral("SAT"), QTime(9, 0), QTime(17, 0),
               {false, false, false, false, false, false, true});
    const auto grid = PendingShifts::search(*f.db, f.prompter, {}, date, PendingShifts::Span::Month);
    QVERIFY(grid);
    QCOMPARE(grid->table.cols(), days);
    // Column 0 is day 1 of the month, whichever day the given date named.
    QCOMPARE(grid->dates.first(), QDate(date.year(), date.month(), 1));
    for (int c = 0; c < days; ++c) {
        const bool saturday = grid->dates[c].dayOfWeek() == 6;
        // Row 2, the SAT shift, shows its code on Saturday columns (Qt's day 6) and nothing on the
        // others.
        QCOMPARE(grid->table.text(2, c), saturday ? QStringLiteral("SAT") : QString());
        QCOMPARE(grid->table.text(0, c), DateText::weekdayName(grid->dates[c].dayOfWeek()));
    }
}

void tst_Pending::criteriaNarrowTheShifts()
{
    Fixture f;
    // A1 stays without a department; B1 and B2 go into Sales, with descriptions that share the
    // start "Evening 5".
    const int sales = f.addDepartment(QStringLiteral("Sales"));
    f.addShift(QStringLiteral("A1"), QTime(9, 0), QTime(17, 0));
    f.addShift(QStringLiteral("B1"), QTime(9, 0), QTime(17, 0));
    f.addShift(QStringLiteral("B2"), QTime(9, 0), QTime(17, 0));
    f.setShift(QStringLiteral("B1"),
               {{QStringLiteral("sft_departmentid"), sales},
                {QStringLiteral("sft_description"), QStringLiteral("Evening 50%")}});
    f.setShift(QStringLiteral("B2"),
               {{QStringLiteral("sft_departmentid"), sales},
                {QStringLiteral("sft_description"), QStringLiteral("Evening 5")}});
    // Lists column 1 of each shift row, which is the Monday in the Sunday-first week of monday.
    // The list is empty when the search returns nothing.
    auto codes = [&](const PendingShifts::Filter &filter) {
        const auto grid = PendingShifts::search(*f.db, f.prompter, filter, monday, PendingShifts::Span::Week);
        QStringList list;
        for (int r = 2; grid && r < grid->table.rows(); ++r)
            list << grid->table.text(r, 1);
        return list;
    };
    QCOMPARE(codes({}), (QStringList {QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("B2")}));
    PendingShifts::Filter byDepartment;
    byDepartment.byDepartment = true;
    byDepartment.departmentIds = {sales};
    QCOMPARE(codes(byDepartment), (QStringList {QStringLiteral("B1"), QStringLiteral("B2")}));
    PendingShifts::Filter byDescription;
    byDescription.byDescription = true;
    // Lower case still finds "Evening 50%", while "Evening 5" is left out.
    byDescription.description = QStringLiteral("evening 50%");
    QCOMPARE(codes(byDescription), QStringList {QStringLiteral("B1")});
    PendingShifts::Filter byCode;
    byCode.byShift = true;
    // "b2" finds B2, so the code matches regardless of case.
    byCode.shiftId = QStringLiteral("b2");
    QCOMPARE(codes(byCode), QStringList {QStringLiteral("B2")});

    PendingShifts::Filter emptyCode;
    emptyCode.byShift = true;
    // With the code option on but no code given, the search returns nothing and asks for a code.
    QVERIFY(!PendingShifts::search(*f.db, f.prompter, emptyCode, monday, PendingShifts::Span::Week));
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Please Insert Shift ID."));
}

// The upcoming week runs Monday to Sunday. A Saturday maps back to monday; the Sunday just before
// monday maps forward to it, and the Sunday after maps to the following Monday.
void tst_Pending::upcomingWeekStartsOnMonday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("start");
    QTest::newRow("Monday") << monday << monday;
    QTest::newRow("Saturday") << monday.addDays(5) << monday;
    QTest::newRow("Sunday opens the next week") << monday.addDays(-1) << monday;
    QTest::newRow("the Sunday after") << monday.addDays(6) << monday.addDays(7);
}

void tst_Pending::upcomingWeekStartsOnMonday()
{
    QFETCH(QDate, date);
    QFETCH(QDate, start);
    Fixture f;
    const auto week = PendingShifts::upcoming(*f.db, {}, date);
    QCOMPARE(week.size(), 7);
    QCOMPARE(week.first().date, start);
    QCOMPARE(week.last().date, start.addDays(6));
    // Each day's caption is the short date with four spaces on each side, then the weekday in
    // brackets.
    QCOMPARE(week.first().caption,
             QStringLiteral("    ") + DateText::shortDate(start) + QStringLiteral("    (Monday)"));
}

void tst_Pending::upcomingListsShiftsWithoutKeyPagerOrDepartment()
{
    Fixture f;
    // A key, a pager and a department fill FULL's optional columns; BARE gets none of them.
    const int key =
        int(f.db->insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K7")}}));
    const int pager =
        int(f.db->insert(QStringLiteral("tblPager"), {{QStringLiteral("pg_PagerID"), QStringLiteral("P3")}}));
    const int sales = f.addDepartment(QStringLiteral("Sales"));
    // BARE crosses midnight: 2 hours up to midnight plus 6:30 after it make the 08:30 shown below.
    f.addShift(QStringLiteral("BARE"), QTime(22, 0), QTime(6, 30), weekdays);
    f.addShift(QStringLiteral("FULL"), QTime(9, 0), QTime(17, 0), weekdays);
    f.setShift(QStringLiteral("FULL"),
               {{QStringLiteral("sft_keyid"), key},
                {QStringLiteral("sft_pagerid"), pager},
                {QStringLiteral("sft_departmentid"), sales},
                {QStringLiteral("sft_description"), QStringLiteral("Day")}});
    f.book(f.ann, QStringLiteral("FULL"), monday.addDays(1));
    f.cancel(QStringLiteral("BARE"), monday.addDays(2));
    const auto week = PendingShifts::upcoming(*f.db, {}, monday);
    // Monday holds the heading row plus BARE, then FULL.
    QCOMPARE(week[0].table.rows(), 3);
    QCOMPARE(week[0].table.rowTexts(0),
             (QStringList {QStringLiteral("ShiftID"), QStringLiteral("Description"), QStringLiteral("Key"),
                           QStringLiteral("Pager"), QStringLiteral("StartTime"), QStringLiteral("EndTime"),
                           QStringLiteral("Total Hrs")}));
    // BARE's description, key and pager come out as empty strings.
    QCOMPARE(week[0].table.rowTexts(1),
             (QStringList {QStringLiteral("BARE"), QString(), QString(), QString(), QStringLiteral("22:00"),
                           QStringLiteral("06:30"), QStringLiteral("08:30")}));
    QCOMPARE(week[0].table.rowTexts(2),
             (QStringList {QStringLiteral("FULL"), QStringLiteral("Day"), QStringLiteral("K7"),
                           QStringLiteral("P3"), QStringLiteral("09:00"), QStringLiteral("17:00"),
                           QStringLiteral("08:00")}));
    QCOMPARE(week[1].table.rows(), 2); // FULL held on Tuesday
    QCOMPARE(week[1].table.text(1, 0), QStringLiteral("BARE"));
    QCOMPARE(week[2].table.rows(), 2); // BARE cancelled on Wednesday
    QCOMPARE(week[2].table.text(1, 0), QStringLiteral("FULL"));
    // Only the heading row remains, since both shifts run Monday to Friday.
    QCOMPARE(week[5].table.rows(), 1); // Saturday: neither runs

    PendingShifts::Filter bySales;
    bySales.byDepartment = true;
    bySales.departmentIds = {sales};
    // Filtering by Sales keeps FULL and drops BARE, which has no department.
    const auto sales_week = PendingShifts::upcoming(*f.db, bySales, monday);
    QCOMPARE(sales_week[0].table.rows(), 2);
    QCOMPARE(sales_week[0].table.text(1, 0), QStringLiteral("FULL"));
}

namespace {
// BookingFixture plus a screen host whose clock stands at 9:00 on monday+2, a Wednesday. The host
// records hand-overs to the log and availability in handed instead of opening those screens.
struct ScreenFixture : Fixture
{
    FixedClock clock {QDateTime(monday.addDays(2), QTime(9, 0))};
    RecordingOpener opener;
    ScriptedFileChooser chooser;
    // Each entry holds a command's name and the argument it was given, in call order.
    QList<QPair<QString, QVariant>> handed;
    std::unique_ptr<TestHost> host;
    ScreenFixture()
    {
        ScreenRegistry registry;
        // Registered first, so these stand in for the real targets.
        for (const char *name :
             {"frmcallmain.fillShift", "frmempavail.searchShift", "frmempavail.setPeriod", "frmempavail"}) {
            const QString command = QString::fromLatin1(name);
            // command is captured by value, so each recorded entry names the command it was
            // registered under.
            registry.addCommand(command, [this, command](ScreenHost &, const QVariant &argument) {
                handed.append({command, argument});
            });
        }
        registerRosterScreens(registry);
        host = std::make_unique<TestHost>(AppServices {*db, prompter, clock, opener, chooser},
                                          TestServices::admin(), std::move(registry));
        // Added after the host is built; D1 runs Monday to Friday.
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0), weekdays);
    }
};
} // namespace

void tst_Pending::toolbarAndShortcutsRunTheSearch()
{
    ScreenFixture f;
    // The toolbar's next week: Weekly chosen even when Monthly was, the criteria stay open.
    f.host->show<frmSftPending1>()->OptMonth->setChecked(true);
    // The argument is the first day to show; monday+7 opens that week even though Monthly was
    // checked.
    QVERIFY(f.host->runCommand(QStringLiteral("pendingWeekFrom"), monday.addDays(7)));
    auto *criteria = f.host->find<frmSftPending1>();
    QVERIFY(criteria);
    QVERIFY(criteria->optWeek->isChecked());
    auto *result = f.host->find<frmSftPending2>();
    QVERIFY(result);
    QCOMPARE(result->M->cols(), 7);
    // Column 1 is the Monday of the Sunday-first week, here monday+7.
    QCOMPARE(result->dateOf(1), monday.addDays(7));

    // Another screen's shortcut: searched with the option as it stands, then closed.
    criteria->OptMonth->setChecked(true);
    // February 2008, with Monthly still checked, gives 29 columns, and the criteria window is
    // hidden afterwards.
    QVERIFY(f.host->runCommand(QStringLiteral("frmSftPending1.searchDate"), QDate(2008, 2, 3)));
    QVERIFY(criteria->isHidden()); // closed
    QCOMPARE(result->M->cols(), 29);

    // A narrower search leaves no row of the earlier one behind.
    f.addShift(QStringLiteral("E1"), QTime(18, 0), QTime(22, 0), weekdays);
    criteria = f.host->show<frmSftPending1>();
    criteria->optWeek->setChecked(true);
    criteria->chkShiftId->setChecked(true);
    criteria->cmbShiftId->setCurrentText(QStringLiteral("E1"));
    criteria->cmdsearch->click();
    // Only E1 is searched, so the result holds the two heading rows and E1; D1's row from the
    // earlier search is gone.
    QCOMPARE(result->M->rows(), 3);
    QCOMPARE(result->M->text(2, 1), QStringLiteral("E1"));

    criteria->cmbShiftId->setCurrentText(QString());
    criteria->cmdsearch->click();
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Please Insert Shift ID."));
    // The refused search leaves the last result as it was.
    QCOMPARE(result->M->rows(), 3);
}

void tst_Pending::resultGridHandsCellsOver()
{
    ScreenFixture f;
    f.host->runCommand(QStringLiteral("pendingWeekFrom"), monday);
    auto *result = f.host->find<frmSftPending2>();
    QVERIFY(result);
    result->M->setFocus();
    // Row 2 is D1's row and column 1 is Monday.
    result->M->setCurrent(2, 1); // D1 on Monday
    // A lone Shift press hands nothing over.
    QTest::keyClick(result->M, Qt::Key_Shift, Qt::NoModifier); // no hand-over on other keys
    // Ctrl+V on a shift cell hands the shift and date to the availability search; Return then
    // hands the date to the log as its From Date.
    QTest::keyClick(result->M, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(result->M, Qt::Key_Return);
    result->M->setCurrent(1, 2); // the dates row
    // On the dates row, Ctrl+V hands over column 2's date, Tuesday, as the availability period's
    // start.
    QTest::keyClick(result->M, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(result->M, Qt::Key_C, Qt::ControlModifier); // not on a shift row: nothing
    // Three hand-overs, in order: searchShift, fillShift, setPeriod.
    QCOMPARE(f.handed.size(), 3);
    QCOMPARE(f.handed[0].first, QStringLiteral("frmempavail.searchShift"));
    QCOMPARE(f.handed[0].second.toMap().value(QStringLiteral("shift")).toString(), QStringLiteral("D1"));
    QCOMPARE(f.handed[0].second.toMap().value(QStringLiteral("date")).toDate(), monday);
    QCOMPARE(f.handed[1].first, QStringLiteral("frmcallmain.fillShift"));
    QCOMPARE(f.handed[1].second.toMap().value(QStringLiteral("from")).toDate(), monday);
    QCOMPARE(f.handed[2].first, QStringLiteral("frmempavail.setPeriod"));
    QCOMPARE(f.handed[2].second.toMap().value(QStringLiteral("from")).toDate(), monday.addDays(1));
}

void tst_Pending::upcomingTabsHandTheShiftToAvailability()
{
    ScreenFixture f;
    auto *criteria = f.host->show<frmupcomingshift>();
    criteria->dtp1->setValue(monday.addDays(-1)); // a Sunday: the week after it
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    auto *result = f.host->find<frmupcomingshift1>();
    QVERIFY(result);
    // Tab 6, the week's Sunday, is the one shown after the search.
    QCOMPARE(result->SSTab1->currentIndex(), 6);
    QVERIFY(result->SSTab1->tabText(0).contains(DateText::shortDate(monday)));
    QCOMPARE(result->grids[6]->rows(), 1); // Sunday: D1 does not run
    // Sunday's grid holds only its heading, so the hand-over is the plain frmempavail command.
    result->toAvailability();
    QCOMPARE(f.handed.last().first, QStringLiteral("frmempavail"));
    result->SSTab1->setCurrentIndex(0);
    // Row 1, column 0 of Monday's tab holds D1's code, so the shift and Monday's date go to the
    // availability search.
    result->grids[0]->setCurrent(1, 0);
    result->toAvailability();
    QCOMPARE(f.handed.last().first, QStringLiteral("frmempavail.searchShift"));
    QCOMPARE(f.handed.last().second.toMap().value(QStringLiteral("date")).toDate(), monday);
    QCOMPARE(f.handed.last().second.toMap().value(QStringLiteral("shift")).toString(), QStringLiteral("D1"));
}

QTEST_MAIN(tst_Pending)
#include "tst_pending.moc"
