// The roster windows: the hand-overs from other screens and the toolbar, the roster-open
// state, the blinking warning, and grids that never keep an earlier search's rows.
#include "BookingFixture.h"
#include "kits/EmployeeShortcutPanel.h"
#include "scheduling/screens/RosterCriteria.h"
#include "scheduling/screens/RosterScreens.h"
#include "scheduling/screens/WeeklyRosterScreens.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenRegistry.h"
#include "support/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

void registerRosterScreens(ScreenRegistry &registry);

namespace {
const QDate monday(2026, 12, 7);

struct Fixture : BookingFixture
{
    // The clock stands at 09:00 on the Wednesday after monday; the hand-over made off a booking
    // row takes this date.
    FixedClock clock {QDateTime(monday.addDays(2), QTime(9, 0))};
    RecordingOpener opener;
    ScriptedFileChooser chooser;
    // Each call of the recorded late-arrival command, with its name and argument, in call order.
    QList<QPair<QString, QVariant>> handed;
    std::unique_ptr<TestHost> host;
    QList<int> staff;
    Fixture()
    {
        ScreenRegistry registry;
        // Registered before the registry is moved into the host, so lateFromRoster's hand-over can
        // be read back from handed.
        registry.addCommand(QStringLiteral("frmLateEmp.fromRoster"),
                            [this](ScreenHost &, const QVariant &argument) {
                                handed.append({QStringLiteral("frmLateEmp.fromRoster"), argument});
                            });
        registerRosterScreens(registry);
        // The registry is moved in, so registering more targets needs a new registry and host, as
        // the panel test builds.
        host = std::make_unique<TestHost>(AppServices {*db, prompter, clock, opener, chooser},
                                          TestServices::admin(), std::move(registry));
        for (const char *name : {"Ann", "Bob"})
            staff << addEmployee(QStringLiteral("Smith"), QString::fromLatin1(name));
        addShift(QStringLiteral("S1"), QTime(9, 0), QTime(17, 0));
        // Two shifts give two slots per day.
        addShift(QStringLiteral("S2"), QTime(18, 0), QTime(23, 0));
    }
    // Returns an empty map when nothing was handed, so a comparison fails instead of reading an
    // empty list.
    QVariantMap lastHanded() const { return handed.isEmpty() ? QVariantMap() : handed.last().second.toMap(); }
};

// Closed by the screen itself (the test's work area never shows its windows).
bool closed(const QWidget *screen)
{
    // Qt sets WA_WState_ExplicitShowHide once show() or hide() is called, so a hidden window that
    // was never shown does not count as closed; null is not closed either.
    return screen && screen->isHidden() && screen->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

class tst_RosterScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void rosterSearchesAndLateTakesItsRow();
    void otherScreensSearchAndCloseTheCriteria();
    void weeklyRosterReplacesEveryDay();
    void panelHandsOverTheNameAndThisMonth_data();
    void panelHandsOverTheNameAndThisMonth();
    void criteriaFiltersOrdersAndPeriods();
};

void tst_RosterScreens::rosterSearchesAndLateTakesItsRow()
{
    Fixture f;
    f.book(f.staff[1], QStringLiteral("S2"), monday);
    // The roster-open state follows the criteria window: false before it shows, true while it
    // lives, false once it is deleted.
    QVERIFY(!f.host->isRosterOpen());
    auto *criteria = f.host->show<frmrostermain>();
    QVERIFY(f.host->isRosterOpen());
    // Index 0, the particular-date option, is ticked by default.
    QVERIFY(criteria->periodOptions.Option1[0]->isChecked());
    criteria->periodOptions.DTPicker1->setValue(monday);
    QVERIFY(criteria->search());
    auto *roster = f.host->find<frmgridofroster>();
    QVERIFY(roster);
    // Header, Bob's S2 row, blank and three counts; one of two slots filled puts the warning on
    // row 5 and makes it blink.
    QCOMPARE(roster->Flex1->rows(), 1 + 1 + 1 + 3);
    QCOMPARE(roster->Flex1->text(5, 2), QStringLiteral("Warning Shifts Not Filled: 1"));
    QVERIFY(roster->isWarningBlinking());

    // Late: the booking of the current row; off a booking row, today's bookings.
    roster->Flex1->setCurrent(1, 3);
    QVERIFY(f.host->runCommand(QStringLiteral("lateFromRoster")));
    QCOMPARE(f.lastHanded(),
             (QVariantMap {{QStringLiteral("date"), monday},
                           {QStringLiteral("employeeId"), f.staff[1]},
                           {QStringLiteral("shift"), QStringLiteral("S2")}}));
    // Row 4 is a count row, so only the clock's date, the Wednesday, is handed over.
    roster->Flex1->setCurrent(4, 2);
    QVERIFY(f.host->runCommand(QStringLiteral("lateFromRoster")));
    QCOMPARE(f.lastHanded(), (QVariantMap {{QStringLiteral("date"), monday.addDays(2)}}));

    // Both slots filled: no warning blinks.
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    // The same roster window is searched again; it grows to seven rows and the warning stops.
    QVERIFY(criteria->search());
    QCOMPARE(roster->Flex1->rows(), 1 + 2 + 1 + 3);
    QVERIFY(!roster->isWarningBlinking());

    // A day without bookings: the message, and the grid keeps none of the earlier rows.
    f.prompter.clear();
    criteria->periodOptions.DTPicker1->setValue(monday.addDays(1));
    // search() returns false when there are no bookings, yet the grid is still rebuilt as header,
    // blank and counts with both slots open.
    QVERIFY(!criteria->search());
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("Record Not Found")});
    QCOMPARE(roster->Flex1->rows(), 1 + 1 + 3);
    QCOMPARE(roster->Flex1->text(4, 2), QStringLiteral("Warning Shifts Not Filled: 2"));
    // With the old rows gone, no current booking is left.
    QVERIFY(!roster->currentBooking());

    delete criteria; // a closed window goes
    QVERIFY(!f.host->isRosterOpen());
}

void tst_RosterScreens::otherScreensSearchAndCloseTheCriteria()
{
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    f.book(f.staff[1], QStringLiteral("S1"), monday.addDays(1));
    // Bob has one booking in December and one in January, so the month search must keep only the
    // first.
    f.book(f.staff[1], QStringLiteral("S2"), QDate(2027, 1, 4));
    // The employee over a month: ticked id, the month chosen, the criteria closed after.
    QVERIFY(f.host->runCommand(QStringLiteral("frmrostermain.searchEmployeeMonth"),
                               QVariantMap {{QStringLiteral("employeeId"), f.staff[1]},
                                            {QStringLiteral("month"), 12},
                                            {QStringLiteral("year"), 2026}}));
    // closed() shows that the command hid the criteria itself.
    QVERIFY(closed(f.host->find<frmrostermain>()));
    auto *roster = f.host->find<frmgridofroster>();
    QVERIFY(roster);
    QCOMPARE(roster->Flex1->rows(), 1 + 1 + 1 + 3);
    QCOMPARE(roster->Flex1->text(1, 9), QString::number(f.staff[1]));
    QCOMPARE(roster->Flex1->text(3, 2), QStringLiteral("Total Scheduled To Work: 1"));
    // Slots over the month: 2 shifts × 31 December days = 62; the label still reads "For Day".
    QCOMPARE(roster->Flex1->text(4, 2), QStringLiteral("Total Shifts For Day:62"));

    // The employee panel: this month, the criteria kept open when the host asks.
    delete f.host->find<frmrostermain>(); // a closed window goes
    // The hand-over opens a new criteria window with Ann's id, and keepCriteriaOpen leaves it
    // showing.
    QVERIFY(f.host->runCommand(
        QStringLiteral("frmrostermain"),
        QVariantMap {{QStringLiteral("empId"), f.staff[0]}, {QStringLiteral("keepCriteriaOpen"), true}}));
    auto *criteria = f.host->find<frmrostermain>();
    QVERIFY(criteria && !closed(criteria));
    // Index 2 is ticked, the period this hand-over searches.
    QVERIFY(criteria->periodOptions.Option1[2]->isChecked());
    QCOMPARE(criteria->criteria.txtempID2->text(), QString::number(f.staff[0]));
    // The roster window found earlier is reused and now shows Ann's row.
    QCOMPARE(roster->Flex1->text(1, 9), QString::number(f.staff[0]));

    // One date from the schedule: the other ticks stay.
    QVERIFY(f.host->runCommand(QStringLiteral("frmrostermain.searchDate"), monday.addDays(1)));
    QCOMPARE(roster->Flex1->rows(), 1 + 1 + 3); // Ann has nothing that day
    QVERIFY(closed(f.host->find<frmrostermain>()));
}

void tst_RosterScreens::weeklyRosterReplacesEveryDay()
{
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    f.book(f.staff[1], QStringLiteral("S2"), monday.addDays(4));
    // The toolbar's next week sets the date and searches nothing.
    QVERIFY(f.host->runCommand(QStringLiteral("weeklyRosterFrom"), monday.addDays(5)));
    auto *criteria = f.host->find<frmRosterTabbed>();
    QVERIFY(criteria);
    QCOMPARE(criteria->DTP1->value(), monday.addDays(5));
    // No week window exists yet, since nothing has been searched.
    QVERIFY(!f.host->find<frmRosterTabbed1>());
    QVERIFY(criteria->search());
    auto *week = f.host->find<frmRosterTabbed1>();
    QVERIFY(week);
    // After the search, the last tab, index 6, is current.
    QCOMPARE(week->SSTab1->currentIndex(), 6);
    QVERIFY(week->SSTab1->tabText(0).contains(QStringLiteral("(Monday)")));
    QCOMPARE(week->grids[0]->text(1, 7), QString::number(f.staff[0]));
    QCOMPARE(week->grids[4]->text(1, 1), QStringLiteral("S2"));
    // Monday has one of its two slots booked, so its warning blinks.
    QVERIFY(week->isWarningBlinking(0));

    // The next week has no bookings: no day keeps this week's rows.
    criteria->DTP1->setValue(monday.addDays(7));
    QVERIFY(criteria->search());
    // Each of the seven grids falls back to header, blank and counts.
    for (Grid *grid : week->grids)
        QCOMPARE(grid->rows(), 1 + 1 + 3);

    // A ticked shift box left empty stops the whole search.
    f.prompter.clear();
    criteria->criteria.chkshiftid->setChecked(true);
    QVERIFY(!criteria->search());
    // The text has two spaces and is matched exactly; this one message is the only one shown.
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("Please select  Shift ID")});
}

void tst_RosterScreens::panelHandsOverTheNameAndThisMonth_data()
{
    QTest::addColumn<bool>("weekly");
    QTest::newRow("roster") << false;
    QTest::newRow("weekly roster") << true;
}

void tst_RosterScreens::panelHandsOverTheNameAndThisMonth()
{
    QFETCH(bool, weekly);
    Fixture f;
    f.book(f.staff[1], QStringLiteral("S2"), monday);
    // The panel acts on rows whose column 1, the description, is filled.
    f.db->update(QStringLiteral("tblshift"), {{QStringLiteral("sft_description"), QStringLiteral("Evening")}},
                 QStringLiteral("sft_shiftid = ?"), {QStringLiteral("S2")});
    // The targets of the panel, as their packages register them, record what they are given.
    QHash<QString, QVariantMap> handed;
    // A fresh registry, since the fixture's was moved into its host.
    ScreenRegistry registry;
    registerRosterScreens(registry);
    for (int i = 0; i < EmployeeShortcutPanel::count; ++i) {
        const QString target = EmployeeShortcutPanel::target(EmployeeShortcutPanel::Shortcut(i));
        // Only targets the roster screens leave unregistered get a recorder, so a target they
        // register keeps its own command.
        if (!registry.has(target))
            registry.addCommand(target, [&handed, target](ScreenHost &, const QVariant &argument) {
                handed.insert(target, argument.toMap());
            });
    }
    // A second host over the fixture's database and services, carrying the recording registry.
    TestHost host(AppServices {*f.db, f.prompter, f.clock, f.opener, f.chooser}, TestServices::admin(),
                  std::move(registry));
    EmployeeShortcutPanel *panel = nullptr;
    if (weekly) {
        auto *criteria = host.show<frmRosterTabbed>();
        criteria->DTP1->setValue(monday);
        QVERIFY(criteria->search());
        auto *week = host.find<frmRosterTabbed1>();
        week->SSTab1->setCurrentIndex(0);
        // Row 1, column 0: Bob's booking on Monday's tab, the row the panel reads.
        week->grids[0]->setCurrent(1, 0);
        panel = week->shortcuts;
    } else {
        auto *criteria = host.show<frmrostermain>();
        criteria->periodOptions.DTPicker1->setValue(monday);
        QVERIFY(criteria->search());
        auto *roster = host.find<frmgridofroster>();
        roster->Flex1->setCurrent(1, 0);
        panel = roster->shortcuts;
    }
    // Roster and Performance are hidden on the roster windows, so the loop below leaves them out.
    QVERIFY(panel->button(EmployeeShortcutPanel::Shortcut::Roster)->isHidden());
    QVERIFY(panel->button(EmployeeShortcutPanel::Shortcut::Performance)->isHidden());
    using S = EmployeeShortcutPanel::Shortcut;
    for (S shortcut : {S::CommLog, S::Training, S::Tracking, S::Record, S::Activity, S::Booking, S::Calendar,
                       S::CommReport})
        panel->trigger(shortcut);
    // The name alone, but to the training report, which takes the row's id.
    for (S shortcut :
         {S::CommLog, S::Tracking, S::Record, S::Activity, S::Booking, S::Calendar, S::CommReport}) {
        const QVariantMap argument = handed.value(EmployeeShortcutPanel::target(shortcut));
        QCOMPARE(argument.value(QStringLiteral("empName")).toString(), QStringLiteral("Smith Bob"));
        // A missing or zero empId reads as 0; only the training report receives the row's id.
        QCOMPARE(argument.value(QStringLiteral("empId")).toInt(), 0);
    }
    QCOMPARE(handed.value(QStringLiteral("frmTrainingReport")).value(QStringLiteral("empId")).toInt(),
             f.staff[1]);
    // The booking detail and the activity chart search the one month, its first to its last day.
    for (S shortcut : {S::Activity, S::Booking}) {
        const QVariantMap argument = handed.value(EmployeeShortcutPanel::target(shortcut));
        // The whole of December 2026, the month of both the fixed clock and the booking.
        QCOMPARE(argument.value(QStringLiteral("from")).toDate(), QDate(2026, 12, 1));
        QCOMPARE(argument.value(QStringLiteral("to")).toDate(), QDate(2026, 12, 31));
    }
}

void tst_RosterScreens::criteriaFiltersOrdersAndPeriods()
{
    Fixture f;
    // Desk goes on S1, and Phones with leader Tina on S2, so the department and leader filters
    // pick different shifts.
    const int desk = int(f.db->insert(QStringLiteral("tbldepartment"),
                                      {{QStringLiteral("dpt_departmentname"), QStringLiteral("Desk")}}));
    const int phones = int(f.db->insert(QStringLiteral("tbldepartment"),
                                        {{QStringLiteral("dpt_departmentname"), QStringLiteral("Phones")}}));
    const int tina = int(f.db->insert(QStringLiteral("tblteamleader"),
                                      {{QStringLiteral("tl_firstname"), QStringLiteral("Tina")}}));
    f.db->update(QStringLiteral("tblshift"), {{QStringLiteral("sft_departmentid"), desk}},
                 QStringLiteral("sft_shiftid = ?"), {QStringLiteral("S1")});
    f.db->update(QStringLiteral("tblshift"),
                 {{QStringLiteral("sft_departmentid"), phones}, {QStringLiteral("sft_teamleaderid"), tina}},
                 QStringLiteral("sft_shiftid = ?"), {QStringLiteral("S2")});
    const int ann = f.staff[0];
    const int bob = f.staff[1];
    // Five bookings: Bob S1 and Ann S2 on Monday, Ann S1 on Tuesday, Bob S2 on 27 December and Ann
    // S1 on 4 January 2027.
    f.book(bob, QStringLiteral("S1"), monday);
    f.book(ann, QStringLiteral("S2"), monday);
    f.book(ann, QStringLiteral("S1"), monday.addDays(1));
    f.book(bob, QStringLiteral("S2"), monday.addDays(20));
    f.book(ann, QStringLiteral("S1"), QDate(2027, 1, 4));

    auto *criteria = f.host->show<frmrostermain>();
    RosterCriteria &c = criteria->criteria;
    PeriodOptions &period = criteria->periodOptions;
    period.select(DatePeriod::Kind::Complete);
    QVERIFY(criteria->search());
    auto *roster = f.host->find<frmgridofroster>();
    QVERIFY(roster);
    // Rows: the header, the bookings, an empty row and the three counts.
    const auto listed = [&] {
        QStringList rows;
        // Searching again on each call makes the list reflect the boxes as they stand.
        criteria->search();
        // With n bookings the grid has n + 5 rows, so rows 1 to n are the bookings, each read as
        // shift, space, name.
        for (int r = 1; r < roster->Flex1->rows() - 4; ++r)
            rows << roster->Flex1->text(r, 2) + u' ' + roster->Flex1->text(r, 8);
        return rows;
    };

    // The periods: two dates, a month (its boxes by their names), a year, everything.
    period.select(DatePeriod::Kind::Between);
    period.DTPicker2->setValue(monday);
    period.DTPicker3->setValue(monday.addDays(1));
    // Monday and Tuesday hold three bookings.
    QCOMPARE(listed().size(), 3);
    period.select(DatePeriod::Kind::Month);
    // Index 11 is December; the year box is set by its text.
    criteria->findChild<QComboBox *>(QStringLiteral("cmbmonth1"))->setCurrentIndex(11);
    criteria->findChild<QComboBox *>(QStringLiteral("cmbmonth2"))->setCurrentText(QStringLiteral("2026"));
    // December 2026 holds all but the January booking.
    QCOMPARE(listed().size(), 4);
    period.select(DatePeriod::Kind::Year);
    criteria->findChild<QComboBox *>(QStringLiteral("cmbyear"))->setCurrentText(QStringLiteral("2027"));
    // 2027 holds Ann's 4 January booking alone.
    QCOMPARE(listed(), QStringList {QStringLiteral("S1 Smith Ann")});
    period.select(DatePeriod::Kind::Complete);
    QCOMPARE(listed().size(), 5);

    // The order within a date: by employee id, shift or department.
    period.select(DatePeriod::Kind::ParticularDate);
    period.DTPicker1->setValue(monday);
    // Ann was added before Bob, so her id sorts first.
    c.orderBy[0]->click(); // Employee ID
    QCOMPARE(listed(), (QStringList {QStringLiteral("S2 Smith Ann"), QStringLiteral("S1 Smith Bob")}));
    c.orderBy[3]->click(); // ShiftID
    QCOMPARE(listed(), (QStringList {QStringLiteral("S1 Smith Bob"), QStringLiteral("S2 Smith Ann")}));
    // Desk's S1 comes before Phones' S2, the same order as by shift.
    c.orderBy[4]->click(); // Department
    QCOMPARE(listed(), (QStringList {QStringLiteral("S1 Smith Bob"), QStringLiteral("S2 Smith Ann")}));
    c.orderBy[1]->click(); // First Name
    QCOMPARE(listed(), (QStringList {QStringLiteral("S2 Smith Ann"), QStringLiteral("S1 Smith Bob")}));

    // The department and team-leader filters act on the booked shifts; their slots too.
    period.select(DatePeriod::Kind::Complete);
    c.chkdept->setChecked(true);
    // Item 0 is Desk, so only S1 bookings stay: Ann's two and Bob's one, Ann first by name.
    c.lstdept->item(0)->setSelected(true); // Desk
    // (With departments ticked, the roster lists by name first.)
    QCOMPARE(listed(),
             (QStringList {QStringLiteral("S1 Smith Ann"), QStringLiteral("S1 Smith Ann"),
                           QStringLiteral("S1 Smith Bob")}));
    // Unticking the department drops that filter before the leader filter is tried.
    c.chkdept->setChecked(false);
    c.chkteamld->setChecked(true);
    c.lstteamld->item(0)->setSelected(true); // Tina
    QCOMPARE(listed(), (QStringList {QStringLiteral("S2 Smith Ann"), QStringLiteral("S2 Smith Bob")}));
    // The roster heading names the chosen leader.
    QCOMPARE(roster->Label7->text(), QStringLiteral("Team Leader :: Tina"));
    period.select(DatePeriod::Kind::ParticularDate);
    QCOMPARE(listed().size(), 1);
    // Slots count only Tina's shift, one shift on one day; rows - 2 is the middle count line.
    QCOMPARE(roster->Flex1->text(roster->Flex1->rows() - 2, 2), QStringLiteral("Total Shifts For Day:1"));
}

QTEST_MAIN(tst_RosterScreens)
#include "tst_rosterscreens.moc"
