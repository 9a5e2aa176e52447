// Whom to call for a shift: the rules that drop employees, the five rankings and their
// columns, the refusals, and the screen's hand-overs.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "scheduling/Availability.h"
#include "scheduling/screens/frmempavail.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenRegistry.h"
#include "support/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

void registerRosterScreens(ScreenRegistry &registry);

namespace {
// Monday 7 December 2026, inside the 2026 score range that every request uses.
const QDate monday(2026, 12, 7);

struct Fixture : BookingFixture
{
    int leave = 0;
    int accept = 0;
    Fixture()
    {
        // The shift start times choose the time classes: D1 at 09:00 is morning, E1 at 03:30 has
        // none, and N1 at 22:00 is night, running past midnight for 8 hours.
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0)); // a morning shift
        addShift(QStringLiteral("E1"), QTime(3, 30), QTime(9, 0)); // between night and morning
        addShift(QStringLiteral("N1"), QTime(22, 0), QTime(6, 0)); // a night shift
        // Each booking scores 1.5 in the rankings; the value is stored as text.
        db->execute(QStringLiteral("UPDATE tblshift SET sft_score = ?"), {QStringLiteral("1.5")});
        leave = addOutput(QStringLiteral("LOA"), QStringLiteral("Leave"));
        accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    }
    // Every employee added this way is trained on all three shifts, so only the rule under test
    // can drop them; changes are turned into Fields in map key order.
    int addTrained(const QString &last, const QString &type = QStringLiteral("PT"),
                   const QVariantMap &changes = {})
    {
        Fields fields;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            fields.append({it.key(), it.value()});
        const int id = addEmployee(last, QStringLiteral("A"), type, fields);
        for (const char *shift : {"D1", "E1", "N1"})
            train(id, QString::fromLatin1(shift));
        return id;
    }
    // Only the shift, the period and the 2026 score range are set; each flag keeps the Request
    // default unless a test sets it.
    Availability::Request request(const QString &shift, QDate from, QDate to) const
    {
        Availability::Request r;
        r.shiftId = shift;
        r.from = from;
        r.to = to;
        r.scoreFrom = QDate(2026, 1, 1);
        r.scoreTo = QDate(2026, 12, 31);
        return r;
    }
    QList<int> listed(const Availability::Request &r)
    {
        // Returns only the listed ids; refusals and the table are left for tests that call search
        // directly.
        return Availability::search(*db, prompter, r).employeeIds;
    }
};

// Builds the three employee columns that turn on and bound an unavailability between two dates.
QVariantMap unavailable(QDate from, QDate to)
{
    return {{QStringLiteral("emp_av_2dtstatus"), 1},
            {QStringLiteral("emp_av_startdt"), from},
            {QStringLiteral("emp_av_enddt"), to}};
}
} // namespace

class tst_Availability : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void timeClassOfAShift_data();
    void timeClassOfAShift();
    void rulesDropEmployees_data();
    void rulesDropEmployees();
    void typeTrainingAndTeamLeaderNarrow_data();
    void typeTrainingAndTeamLeaderNarrow();
    void rankingsAndTheirColumns_data();
    void rankingsAndTheirColumns();
    void refusalsStopTheSearch_data();
    void refusalsStopTheSearch();
    void periodEndingBeforeItStartsIsRefused();
    void screenTakesOtherScreensValues();
};

void tst_Availability::timeClassOfAShift_data()
{
    // Same boundaries as the booking prompts: 03:00 is still night and 03:30 belongs to no class,
    // which is returned as an empty string.
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QString>("timeClass");
    QTest::newRow("03:00 night") << QTime(3, 0) << QStringLiteral("NI");
    QTest::newRow("03:30 none") << QTime(3, 30) << QString();
    QTest::newRow("04:00 morning") << QTime(4, 0) << QStringLiteral("MO");
    QTest::newRow("11:59 morning") << QTime(11, 59) << QStringLiteral("MO");
    QTest::newRow("12:00 noon") << QTime(12, 0) << QStringLiteral("NO");
    QTest::newRow("20:59 noon") << QTime(20, 59) << QStringLiteral("NO");
    QTest::newRow("21:00 night") << QTime(21, 0) << QStringLiteral("NI");
}

void tst_Availability::timeClassOfAShift()
{
    QFETCH(QTime, start);
    QFETCH(QString, timeClass);
    QCOMPARE(Availability::timeClass(start), timeClass);
}

void tst_Availability::rulesDropEmployees_data()
{
    QTest::addColumn<QVariantMap>("employee");
    // The status is passed to book(): 1 is held and drops the employee even with the rules off, 0
    // is released and does not drop them.
    QTest::addColumn<int>("bookingStatus"); // -1: none; booked on another shift, on Wednesday
    QTest::addColumn<QString>("callCategory"); // a communication on Wednesday
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("firstDay"); // the period, as days from monday
    QTest::addColumn<int>("lastDay");
    QTest::addColumn<bool>("rulesOn");
    QTest::addColumn<bool>("listed");
    const QVariantMap none;
    // Unavailable Saturday 5 to Monday 14 December.
    const QDate first = monday.addDays(-2); // unavailable Saturday to the next Tuesday
    const QVariantMap away = unavailable(first, first.addDays(9));
    // A Monday-to-Sunday search covers the Wednesday booking or call.
    QTest::newRow("free") << none << -1 << QString() << "D1" << 0 << 6 << true << true;
    QTest::newRow("booked on another shift") << none << 1 << QString() << "D1" << 0 << 6 << true << false;
    QTest::newRow("booked, rules off") << none << 1 << QString() << "D1" << 0 << 6 << false << false;
    QTest::newRow("released booking") << none << 0 << QString() << "D1" << 0 << 6 << true << true;
    QTest::newRow("leave communication") << none << -1 << "Leave"
                                         << "D1" << 0 << 6 << true << false;
    QTest::newRow("other communication") << none << -1 << "Acceptance"
                                         << "D1" << 0 << 6 << true << true;
    // Monday to Wednesday lies inside the unavailability and drops the employee; Saturday 12 to
    // Wednesday 16 runs past its end on the 14th and keeps them.
    QTest::newRow("period inside the unavailability")
        << away << -1 << QString() << "D1" << 0 << 2 << true << false;
    QTest::newRow("period past the unavailability")
        << away << -1 << QString() << "D1" << 5 << 9 << true << true;
    QTest::newRow("unavailability, rule off") << away << -1 << QString() << "D1" << 0 << 2 << false << true;
    const QVariantMap noSunday {{QStringLiteral("emp_av_sun"), 0}};
    // Without Sunday availability a period that contains a Sunday drops the employee, and one
    // ending on Friday does not.
    QTest::newRow("no Sundays, Monday to Sunday")
        << noSunday << -1 << QString() << "D1" << 0 << 6 << true << false;
    QTest::newRow("no Sundays, Monday to Friday")
        << noSunday << -1 << QString() << "D1" << 0 << 4 << true << true;
    QTest::newRow("no Sundays, day rule off")
        << noSunday << -1 << QString() << "D1" << 0 << 6 << false << true;
    const QVariantMap noMornings {{QStringLiteral("emp_av_fullavail"), 0},
                                  {QStringLiteral("emp_av_morning"), 0}};
    QTest::newRow("no mornings, morning shift")
        << noMornings << -1 << QString() << "D1" << 0 << 0 << true << false;
    QTest::newRow("no mornings, night shift")
        << noMornings << -1 << QString() << "N1" << 0 << 0 << true << true;
    QVariantMap fully = noMornings;
    fully.insert(QStringLiteral("emp_av_fullavail"), 1);
    // fullavail 1 keeps the employee listed even though the morning flag is off.
    QTest::newRow("no mornings but fully available")
        << fully << -1 << QString() << "D1" << 0 << 0 << true << true;
    const QVariantMap noTime {{QStringLiteral("emp_av_fullavail"), 0},
                              {QStringLiteral("emp_av_morning"), 0},
                              {QStringLiteral("emp_av_night"), 0}};
    // E1's 03:30 start has no time class, so the cleared morning and night flags do not apply.
    QTest::newRow("03:30 has no time class") << noTime << -1 << QString() << "E1" << 0 << 0 << true << true;
}

void tst_Availability::rulesDropEmployees()
{
    QFETCH(QVariantMap, employee);
    QFETCH(int, bookingStatus);
    QFETCH(QString, callCategory);
    QFETCH(QString, shift);
    QFETCH(int, firstDay);
    QFETCH(int, lastDay);
    QFETCH(bool, rulesOn);
    QFETCH(bool, listed);
    Fixture f;
    // An employee every rule lets through keeps the result from being empty, so the search never
    // stops at "No record found" when the tested employee is dropped.
    const int other = f.addTrained(QStringLiteral("Always"));
    const int id = f.addTrained(QStringLiteral("Tested"), QStringLiteral("PT"), employee);
    const QDate wednesday = monday.addDays(2);
    if (bookingStatus >= 0)
        f.book(id, QStringLiteral("N1"), wednesday, bookingStatus);
    if (!callCategory.isEmpty())
        f.call(id, QStringLiteral("D1"), wednesday,
               callCategory == QLatin1String("Leave") ? f.leave : f.accept);
    Availability::Request r = f.request(shift, monday.addDays(firstDay), monday.addDays(lastDay));
    // The chained assignment switches all three rule flags together.
    r.betweenDatesRule = r.dayRule = r.shiftTimingRule = rulesOn;
    const QList<int> ids = f.listed(r);
    QVERIFY(ids.contains(other));
    QCOMPARE(ids.contains(id), listed);
}

void tst_Availability::typeTrainingAndTeamLeaderNarrow_data()
{
    QTest::addColumn<QString>("typeText"); // empty: the type box unticked
    QTest::addColumn<QString>("trained"); // empty: the training box unticked
    QTest::addColumn<bool>("byTeamLeader");
    QTest::addColumn<QStringList>("listed"); // last names in last-name order
    // "PT & Others" with its code lists every type except FT; trained "No" applies no training
    // filter, so the untrained employee appears; Inactive is never listed.
    QTest::newRow("PT & Others: every type but FT") << "PT & Others"
                                                    << "Yes" << false << QStringList {"Casual", "Part"};
    QTest::newRow("FT only") << "FT"
                             << "Yes" << false << QStringList {"Full"};
    QTest::newRow("trained No applies no training")
        << QString() << "No" << false << QStringList {"Casual", "Full", "Part", "Untrained"};
    QTest::newRow("untrained left out")
        << QString() << "Yes" << false << QStringList {"Casual", "Full", "Part"};
    QTest::newRow("the team leader's own") << QString() << QString() << true << QStringList {"Full"};
}

void tst_Availability::typeTrainingAndTeamLeaderNarrow()
{
    QFETCH(QString, typeText);
    QFETCH(QString, trained);
    QFETCH(bool, byTeamLeader);
    QFETCH(QStringList, listed);
    Fixture f;
    // The Casual type row is added before the Casual employee; its id is not read afterwards.
    const int casualType = int(f.db->insert(QStringLiteral("tblEmpType"),
                                            {{QStringLiteral("typ_emptype"), QStringLiteral("Casual")}}));
    const int leader = int(f.db->insert(QStringLiteral("tblteamleader"),
                                        {{QStringLiteral("tl_lastname"), QStringLiteral("Lead")}}));
    f.addTrained(QStringLiteral("Part"));
    // Only Full has the team leader, so narrowing by team leader keeps just Full.
    f.addTrained(QStringLiteral("Full"), QStringLiteral("FT"),
                 {{QStringLiteral("emp_teamleaderid"), leader}});
    f.addTrained(QStringLiteral("Casual"), QStringLiteral("Casual"));
    f.addEmployee(QStringLiteral("Untrained"), QStringLiteral("A"));
    f.addTrained(QStringLiteral("Inactive"), QStringLiteral("PT"), {{QStringLiteral("emp_active"), 0}});
    Availability::Request r = f.request(QStringLiteral("D1"), monday, monday);
    r.byEmployeeType = !typeText.isEmpty();
    r.employeeTypeText = typeText.isEmpty() ? Availability::ptAndOthers : typeText;
    // The FT row searches by the FT type id; every other row uses the PT-and-others code.
    r.employeeTypeCode = typeText == QLatin1String("FT") ? QVariant(f.typeId(QStringLiteral("FT")))
                                                         : QVariant(Availability::ptAndOthersCode);
    r.byTrained = !trained.isEmpty();
    r.trained = trained;
    r.byTeamLeader = byTeamLeader;
    r.teamLeaderId = leader;
    Q_UNUSED(casualType);
    const Availability::Result result = Availability::search(*f.db, f.prompter, r);
    QStringList names;
    // Row 0 is the header; column 1 holds "Last First", and the first word of it is the last name.
    for (int row = 1; row < result.table.rows(); ++row)
        names << result.table.text(row, 1).section(u' ', 0, 0);
    QCOMPARE(names, listed);
}

void tst_Availability::rankingsAndTheirColumns_data()
{
    QTest::addColumn<int>("ranking");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QStringList>("lastHeaders");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("values"); // the ranking columns of the first row
    using R = Availability::Ranking;
    // Ann: 3 scored bookings (4.5) and 2 of them held (16 h) + 10 opening hours, FT since 2010;
    // Bob: 1 held booking (1.5, 8 h) + 2 opening shifts, FT since 2015; Cid: nothing, no FT date.
    QTest::newRow("Total Shifts") << int(R::TotalShifts) << "PT & Others" << QStringList {"Total Shifts"}
                                  << QStringList {"Ann", "Bob", "Cid"} << QStringList {"4.5"};
    // FT dates sort latest first (Bob 2015, Ann 2010), and Cid, with no date, comes last.
    QTest::newRow("Seniority FT") << int(R::Seniority) << "FT" << QStringList {"FT Date     "}
                                  << QStringList {"Bob", "Ann", "Cid"}
                                  << QStringList {DateText::shortDate(QDate(2015, 3, 1))};
    // Total hours sort from low to high: Cid 0, Bob 8, Ann 16 + 10 = 26.
    QTest::newRow("Seniority others") << int(R::Seniority) << "PT & Others" << QStringList {"Total Hrs"}
                                      << QStringList {"Cid", "Bob", "Ann"} << QStringList {"0"};
    // Cid comes first in both Both rows; his total shift shows as ".0", with an empty FT date or 0
    // hours.
    QTest::newRow("Both FT") << int(R::Both) << "FT" << QStringList {"Total Shift ", "FT Date     "}
                             << QStringList {"Cid", "Ann", "Bob"} << QStringList {".0", ""};
    QTest::newRow("Both others") << int(R::Both) << "PT & Others" << QStringList {"Total Shift ", "Total hrs"}
                                 << QStringList {"Cid", "Bob", "Ann"} << QStringList {".0", "0"};
}

void tst_Availability::rankingsAndTheirColumns()
{
    QFETCH(int, ranking);
    QFETCH(QString, typeText);
    QFETCH(QStringList, lastHeaders);
    QFETCH(QStringList, order);
    QFETCH(QStringList, values);
    Fixture f;
    const int ann = f.addTrained(
        QStringLiteral("Ann"), QStringLiteral("PT"),
        {{QStringLiteral("emp_openinghrs"), 10}, {QStringLiteral("emp_ftdate"), QDate(2010, 5, 1)}});
    const int bob = f.addTrained(
        QStringLiteral("Bob"), QStringLiteral("PT"),
        {{QStringLiteral("emp_openingsft"), 2}, {QStringLiteral("emp_ftdate"), QDate(2015, 3, 1)}});
    f.addTrained(QStringLiteral("Cid"));
    f.book(ann, QStringLiteral("D1"), QDate(2026, 3, 2));
    // Held outside the score range: it adds no score but still counts 8 hours toward Ann's total.
    f.book(ann, QStringLiteral("D1"), QDate(2025, 3, 3)); // held, outside the score range
    // Status 0: scored inside 2026 but not held, so it adds no hours.
    f.book(ann, QStringLiteral("N1"), QDate(2026, 3, 4), 0); // scored, not held
    f.book(ann, QStringLiteral("N1"), QDate(2026, 3, 5), 0);
    f.book(bob, QStringLiteral("N1"), QDate(2026, 4, 1));
    // Every employee passes the type box; only the ranking columns read its text.
    Availability::Request r = f.request(QStringLiteral("D1"), monday, monday);
    r.byEmployeeType = false;
    r.employeeTypeText = typeText;
    r.ranking = Availability::Ranking(ranking);
    const Availability::Result result = Availability::search(*f.db, f.prompter, r);
    // Header cells are padded to fixed widths, so the ranking headers are compared untrimmed and
    // only the first four are trimmed.
    const QStringList header = result.table.rowTexts(0);
    QStringList firstFour;
    for (const QString &h : header.mid(0, 4))
        firstFour << h.trimmed();
    QCOMPARE(firstFour, (QStringList {"EmpID", "Name", "TelHome", "TelCell"}));
    QCOMPARE(header[1], QStringLiteral("Name                          "));
    QCOMPARE(header.mid(4), lastHeaders);
    QStringList names;
    for (int row = 1; row < result.table.rows(); ++row)
        names << result.table.text(row, 1).section(u' ', 0, 0);
    QCOMPARE(names, order);
    QCOMPARE(result.table.rowTexts(1).mid(4), values);
    // Ann's figures where the ranking shows them.
    const int annRow = int(names.indexOf(QStringLiteral("Ann"))) + 1;
    if (header.contains(QStringLiteral("Total Shifts")) || header.contains(QStringLiteral("Total Shift ")))
        QCOMPARE(result.table.text(annRow, 4), QStringLiteral("4.5"));
    if (header.last() == QLatin1String("Total Hrs") || header.last() == QLatin1String("Total hrs"))
        QCOMPARE(result.table.text(annRow, header.size() - 1), QStringLiteral("26"));
}

void tst_Availability::refusalsStopTheSearch_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("trained");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<bool>("byCallCenter");
    QTest::addColumn<bool>("byTeamLeader");
    QTest::addColumn<bool>("scoreRangeReversed");
    QTest::addColumn<bool>("noEmployee");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("replacesGrid");
    // Each row trips exactly one refusal, and the prompter must show only that message; only the
    // reversed score range and the empty result replace the grid, which keeps just its header row.
    QTest::newRow("no shift") << ""
                              << "Yes"
                              << "PT & Others" << false << false << false << false << "Please fill ShiftID"
                              << false;
    QTest::newRow("unknown shift") << "ZZ"
                                   << "Yes"
                                   << "PT & Others" << false << false << false << false
                                   << "Sorry, Selected Shift is not available" << false;
    // "Maybe" is neither Yes nor No, so the training choice is refused.
    QTest::newRow("trained neither") << "D1"
                                     << "Maybe"
                                     << "PT & Others" << false << false << false << false
                                     << "Please Select Trained??" << false;
    QTest::newRow("no type") << "D1"
                             << "Yes"
                             << "" << false << false << false << false << "Please Select Employee Type"
                             << false;
    QTest::newRow("no call centre") << "D1"
                                    << "Yes"
                                    << "PT & Others" << true << false << false << false
                                    << "Please Select Employee Call Center" << false;
    QTest::newRow("no team leader") << "D1"
                                    << "Yes"
                                    << "PT & Others" << false << true << false << false
                                    << "Please select the team leader" << false;
    QTest::newRow("score range reversed")
        << "D1"
        << "Yes"
        << "PT & Others" << false << false << true << false << "Please Select proper date" << true;
    QTest::newRow("nobody") << "D1"
                            << "Yes"
                            << "PT & Others" << false << false << false << true << "Sorry,No record found"
                            << true;
}

void tst_Availability::refusalsStopTheSearch()
{
    QFETCH(QString, shift);
    QFETCH(QString, trained);
    QFETCH(QString, typeText);
    QFETCH(bool, byCallCenter);
    QFETCH(bool, byTeamLeader);
    QFETCH(bool, scoreRangeReversed);
    QFETCH(bool, noEmployee);
    QFETCH(QString, message);
    QFETCH(bool, replacesGrid);
    Fixture f;
    // The nobody row adds no employee, so every check passes until the empty result.
    if (!noEmployee)
        f.addTrained(QStringLiteral("Ann"));
    Availability::Request r = f.request(shift, monday, monday);
    r.trained = trained;
    r.employeeTypeText = typeText;
    r.byCallCenter = byCallCenter;
    r.byTeamLeader = byTeamLeader;
    if (scoreRangeReversed)
        std::swap(r.scoreFrom, r.scoreTo);
    const Availability::Result result = Availability::search(*f.db, f.prompter, r);
    QVERIFY(result.stopped);
    QCOMPARE(f.prompter.texts(), QStringList {message});
    QCOMPARE(result.replacesGrid, replacesGrid);
    QCOMPARE(result.table.rows(), 1);
}

void tst_Availability::periodEndingBeforeItStartsIsRefused()
{
    Fixture f;
    f.addTrained(QStringLiteral("Ann"));
    // From Wednesday to Monday: refused before searching, and the grid is kept.
    const Availability::Result result =
        Availability::search(*f.db, f.prompter, f.request(QStringLiteral("D1"), monday.addDays(2), monday));
    QVERIFY(result.stopped);
    QVERIFY(!result.replacesGrid);
    QCOMPARE(f.prompter.texts(),
             QStringList {QStringLiteral("From Date should be greater than or equal to To Date")});
    QCOMPARE(result.table.rows(), 1);
}

void tst_Availability::screenTakesOtherScreensValues()
{
    Fixture f;
    const int ann = f.addTrained(QStringLiteral("Ann"));
    // The clock is fixed on Monday at 09:00 for any screen default that reads the date.
    FixedClock clock {QDateTime(monday, QTime(9, 0))};
    RecordingOpener opener;
    ScriptedFileChooser chooser;
    QList<QPair<QString, QVariant>> handed;
    ScreenRegistry registry;
    // Registered first, so these stand in for the real targets.
    for (const char *name :
         {"frmcallmain.fillBooking", "frmrostermain.searchEmployeeMonth", "frmTrainingReport"}) {
        const QString command = QString::fromLatin1(name);
        registry.addCommand(command, [&handed, command](ScreenHost &, const QVariant &argument) {
            handed.append({command, argument});
        });
    }
    registerRosterScreens(registry);
    TestHost host(AppServices {*f.db, f.prompter, clock, opener, chooser}, TestServices::admin(),
                  std::move(registry));

    // setPeriod opens the screen with the given from and to but does not search, so the grid holds
    // only its header.
    QVERIFY(host.runCommand(
        QStringLiteral("frmempavail.setPeriod"),
        QVariantMap {{QStringLiteral("from"), monday}, {QStringLiteral("to"), monday.addDays(3)}}));
    auto *screen = host.find<frmempavail>();
    QVERIFY(screen);
    QCOMPARE(screen->Flex1->rows(), 1); // no search
    QCOMPARE(screen->DTP2->value(), monday.addDays(3));
    QVERIFY(screen->optboth->isChecked());
    QCOMPARE(screen->cmbemptype->currentText(), Availability::ptAndOthers);
    // The score range ends on 31 December 2026, in the same year as the fixed clock.
    QCOMPARE(screen->dtpsftto->value(), QDate(2026, 12, 31));

    // searchShift sets the shift and the from date and runs the search; with no "to" in the map,
    // the earlier to date stays.
    QVERIFY(host.runCommand(QStringLiteral("frmempavail.searchShift"),
                            QVariantMap {{QStringLiteral("shift"), QStringLiteral("D1")},
                                         {QStringLiteral("date"), monday.addDays(1)}}));
    QCOMPARE(screen->DTP1->value(), monday.addDays(1));
    QCOMPARE(screen->DTP2->value(), monday.addDays(3)); // no "to": kept
    // Header plus Ann, the only employee.
    QCOMPARE(screen->Flex1->rows(), 2);
    QCOMPARE(screen->Flex1->text(1, 0), QString::number(ann));

    // The row shortcuts act on a data row only.
    screen->toCommunicationLog();
    QVERIFY(handed.isEmpty());
    screen->Flex1->setCurrent(1, 0);
    screen->toCommunicationLog();
    screen->toRoster();
    screen->toTraining();
    QCOMPARE(handed.size(), 3);
    // The booking hand-over carries the employee, the shift and the period's end date.
    const QVariantMap booking = handed[0].second.toMap();
    QCOMPARE(booking.value(QStringLiteral("employeeId")).toInt(), ann);
    QCOMPARE(booking.value(QStringLiteral("shift")).toString(), QStringLiteral("D1"));
    QCOMPARE(booking.value(QStringLiteral("to")).toDate(), monday.addDays(3));
    const QVariantMap roster = handed[1].second.toMap();
    // The roster opens on the month and year of December 2026.
    QCOMPARE(roster.value(QStringLiteral("month")).toInt(), 12);
    QCOMPARE(roster.value(QStringLiteral("year")).toInt(), 2026);
    QCOMPARE(handed[2].second.toMap().value(QStringLiteral("empId")).toInt(), ann);

    // A typed shift that is not listed is refused before anything is read.
    f.prompter.clear();
    // XX is typed into the combo but is not in its list, so the search is refused and the grid
    // keeps its previous two rows.
    screen->cmbshiftid->setCurrentText(QStringLiteral("XX"));
    screen->search();
    QCOMPARE(f.prompter.last(), QStringLiteral("Sorry, Selected Shift is not available"));
    QCOMPARE(screen->Flex1->rows(), 2);
}

// Builds a full application rather than the GUI-less one, because the screen test creates widgets.
QTEST_MAIN(tst_Availability)
#include "tst_availability.moc"
