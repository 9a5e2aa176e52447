/*
 * Checks CommunicationReports, which covers the call-log search, the refusal of empty criteria,
 * criteria that narrow the list, whether a selection may be modified, deletions and the booking
 * corrections they make, the year summary, the monthly graph, and the screens built on all of
 * these. Log inserts a team leader, three outputs of different categories, two communication types
 * and two employees. It then adds calls and bookings on request and counts them back. Each test
 * opens its own TestServices, so tests share no data. The screen tests fill a registry with
 * registerReportScreens, sometimes after adding recording commands, and drive the screens through
 * TestHost. The print test reads its PDF back with the external pdftotext tool.
 */
#include "common/DateText.h"
#include "data/Database.h"
#include "reports/CommunicationReports.h"
#include "reports/screens/CommunicationScreens.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace CommunicationReports;
using namespace Qt::Literals::StringLiterals;

// Fills a registry with the report screens; each screen test calls it before building the host.
void registerReportScreens(ScreenRegistry &registry);

namespace {

// A small log: two employees (Bob has no team leader), the three outputs of each category
// that matters, two communication types.
struct Log
{
    // The ids returned by the inserts are kept, so each test can refer to rows without looking
    // them up.
    explicit Log(Database &database)
        : db(database)
    {
        leader = add(u"tblteamleader"_s, {{u"tl_lastname"_s, u"Lee"_s}, {u"tl_firstname"_s, u"Tom"_s}});
        accept =
            add(u"tblcommoutput"_s, {{u"comm_type"_s, u"Accept"_s}, {u"comm_category"_s, u"Acceptance"_s}});
        vacation =
            add(u"tblcommoutput"_s, {{u"comm_type"_s, u"Vacation"_s}, {u"comm_category"_s, u"Leave"_s}});
        reject =
            add(u"tblcommoutput"_s, {{u"comm_type"_s, u"Reject"_s}, {u"comm_category"_s, u"Rejection"_s}});
        outgoing = add(u"tblcommunication"_s, {{u"com_commtype"_s, u"Outgoing Call"_s}});
        incoming = add(u"tblcommunication"_s, {{u"com_commtype"_s, u"Incomming Call"_s}});
        ann = employee(u"Ann"_s, u"Smith"_s, 1, leader);
        bob = employee(u"Bob"_s, u"Brown"_s, 2, QVariant());
    }
    // Returns the new row's id, narrowed to int.
    int add(const QString &table, const Fields &fields) { return int(db.insert(table, fields)); }
    // A null leader leaves the employee without a team leader, as for Bob.
    int employee(const QString &first, const QString &last, int type, QVariant leader)
    {
        return add(u"tblemployee"_s,
                   {{u"emp_empfirstname"_s, first},
                    {u"emp_emplastname"_s, last},
                    {u"emp_Active"_s, 1},
                    {u"emp_emptype"_s, type},
                    {u"emp_teamleaderid"_s, leader}});
    }
    // Every call is outgoing, at 10:05, with the memo "note". An invalid commDate falls back to
    // date, so the shift date and the communication date agree unless a test separates them.
    int call(int emp, QDate date, int output, const QString &shift = u"DAY"_s, QDate commDate = {})
    {
        return add(u"tblcall"_s,
                   {{u"ca_EmpID"_s, emp},
                    {u"ca_Dt"_s, date},
                    {u"ca_ShiftID"_s, shift},
                    {u"ca_commDt"_s, commDate.isValid() ? commDate : date},
                    {u"ca_commTime"_s, QTime(10, 5)},
                    {u"ca_commtype"_s, outgoing},
                    {u"ca_output"_s, output},
                    {u"ca_Memo"_s, u"note"_s}});
    }
    // Status 1 by default, the held status that bookings() counts.
    int book(int emp, QDate date, const QString &shift = u"DAY"_s, int status = 1)
    {
        return add(u"tblSchedule"_s,
                   {{u"sc_Dt"_s, date},
                    {u"sc_EmpID"_s, emp},
                    {u"sc_ShiftID"_s, shift},
                    {u"sc_status"_s, status},
                    {u"sc_overtime"_s, 0}});
    }
    // Counts only held bookings, for one employee on one date.
    int bookings(int emp, QDate date)
    {
        return db
            .scalar(u"SELECT COUNT(*) FROM tblSchedule WHERE sc_EmpID = ? AND sc_Dt = ? AND sc_status = 1"_s,
                    {emp, date})
            .toInt();
    }
    int calls() { return db.scalar(u"SELECT COUNT(*) FROM tblcall"_s).toInt(); }

    // A reference, so a Log must not outlive the database it writes to.
    Database &db;
    int leader = 0, accept = 0, vacation = 0, reject = 0, outgoing = 0, incoming = 0, ann = 0, bob = 0;
};

// 10 March 2026, the shift date of most calls.
const QDate day {2026, 3, 10};

} // namespace

class TestCommunicationReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void searchListsEveryCommunication();
    void emptyCriterionRefuses_data();
    void emptyCriterionRefuses();
    void criteriaNarrow_data();
    void criteriaNarrow();
    void modifyAllowed_data();
    void modifyAllowed();
    void deleteCorrectsBookings_data();
    void deleteCorrectsBookings();
    void deleteTellsOnlyWhatItDid();
    void yearSummaryCountsByShiftYear();
    void graphCountsMonths();
    void graphRefuses_data();
    void graphRefuses();
    void modifyHandsOverTheSelection();
    void screensModifyDeleteAndPrint();
    void teamLeaderIsChosenFromTheList();
};

void TestCommunicationReports::searchListsEveryCommunication()
{
    TestServices s;
    Log log(*s.db);
    log.call(log.ann, day, log.accept);
    log.call(log.bob, day, log.reject); // Bob has no team leader
    // An empty CallSearch applies no criterion and lists every call without a message.
    const CallResult r = search(*s.db, s.prompter, {});
    QVERIFY(!r.refused);
    QCOMPARE(r.table.rows(), 4); // header, two communications, the empty row
    // Twelve columns. Both dates are day because call() copies the shift date when no
    // communication date is given.
    QCOMPARE(r.table.rowTexts(1),
             (QStringList {u"1"_s, DateText::shortDate(day), u"10:05"_s, u"DAY"_s, u"Smith Ann"_s,
                           QString::number(log.ann), DateText::shortDate(day), u"Accept"_s, u"Acceptance"_s,
                           u"Outgoing Call"_s, u"note"_s, u"1"_s}));
    // Bob is listed although he has no team leader, so the unfiltered search does not require one.
    QCOMPARE(r.table.text(2, Name), u"Brown Bob"_s);
    QVERIFY(r.table.text(3, SrNo).isEmpty());
    QVERIFY(s.prompter.shown.isEmpty());

    // A range holding no call ends with "No Record Found", unlike the booking report's silent
    // empty result.
    CallSearch none;
    none.byDate = true;
    none.dateFrom = none.dateTo = day.addDays(1);
    QVERIFY(!search(*s.db, s.prompter, none).found());
    QCOMPARE(s.prompter.last(), u"No Record Found"_s);
}

void TestCommunicationReports::emptyCriterionRefuses_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    // focus names the field the screen should return to; the date gives none.
    QTest::newRow("employee id") << 0 << "Please Fill EmpID." << int(Field::EmployeeId);
    QTest::newRow("first name") << 1 << "Please Fill FirstName." << int(Field::FirstName);
    QTest::newRow("last name") << 2 << "Please Fill LastName" << int(Field::LastName);
    QTest::newRow("date") << 3 << "Please fill Date" << int(Field::None);
    QTest::newRow("output") << 4 << "Please Fill Output" << int(Field::Output);
    QTest::newRow("team leader") << 5 << "Please fill Teamleader" << int(Field::TeamLeader);
    QTest::newRow("shift") << 6 << "Please Fill ShiftID" << int(Field::Shift);
    QTest::newRow("call centre") << 7 << "Please Fill Call Center" << int(Field::CallCenter);
}

void TestCommunicationReports::emptyCriterionRefuses()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    QFETCH(int, focus);
    TestServices s;
    Log log(*s.db);
    log.call(log.ann, day, log.accept);
    CallSearch c;
    switch (which) {
    case 0:
        c.byEmployeeId = true;
        c.employeeIdFrom = u"1"_s;
        break;
    case 1:
        c.byFirstName = true;
        break;
    case 2:
        c.byLastName = true;
        break;
    // A from date without a to date counts as empty.
    case 3:
        c.byDate = true;
        c.dateFrom = day;
        break;
    case 4:
        c.byOutput = true;
        break;
    case 5:
        c.byTeamLeader = true;
        break;
    case 6:
        c.byShift = true;
        break;
    case 7:
        c.byCallCenter = true;
        break;
    }
    const CallResult r = search(*s.db, s.prompter, c);
    // A refused search reports which field caused it, along with its single message.
    QVERIFY(r.refused);
    QCOMPARE(int(r.focus), focus);
    QCOMPARE(s.prompter.texts(), QStringList {message});
}

void TestCommunicationReports::criteriaNarrow_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("employee range") << 0 << QStringList {u"Smith Ann"_s};
    // The "%" is matched as a character, so no last name starts with "S%".
    QTest::newRow("last name prefix, 50% typed literally") << 1 << QStringList {};
    QTest::newRow("output") << 2 << QStringList {u"Brown Bob"_s};
    // The lower-case "le" finds Lee, and only Ann has that team leader.
    QTest::newRow("team leader") << 3 << QStringList {u"Smith Ann"_s};
    // Both employees are active, so the non-active status keeps nothing.
    QTest::newRow("status non-active") << 4 << QStringList {};
    // Both calls are at 10:05, inside the range.
    QTest::newRow("time range") << 5 << QStringList {u"Smith Ann"_s, u"Brown Bob"_s};
}

void TestCommunicationReports::criteriaNarrow()
{
    QFETCH(int, which);
    QFETCH(QStringList, names);
    TestServices s;
    Log log(*s.db);
    log.call(log.ann, day, log.accept);
    log.call(log.bob, day, log.reject);
    CallSearch c;
    switch (which) {
    case 0:
        c.byEmployeeId = true;
        c.employeeIdFrom = c.employeeIdTo = QString::number(log.ann);
        break;
    case 1:
        c.byLastName = true;
        c.lastName = u"S%"_s;
        break;
    case 2:
        c.byOutput = true;
        c.outputId = log.reject;
        break;
    case 3:
        c.byTeamLeader = true;
        c.teamLeader = u"le"_s;
        break;
    case 4:
        c.byStatus = true;
        c.status = u"Non-Active"_s;
        break;
    case 5:
        c.byTime = true;
        c.timeFrom = QTime(10, 0);
        c.timeTo = QTime(10, 30);
        break;
    }
    const CallResult r = search(*s.db, s.prompter, c);
    // The name column is collected from every row after the header, skipping the empty closing
    // row.
    QStringList listed;
    for (int row = 1; row < r.table.rows(); ++row) {
        if (!r.table.text(row, Name).isEmpty())
            listed << r.table.text(row, Name);
    }
    QCOMPARE(listed, names);
}

// row and rowSel are the two ends of a selection, in either order. Rows 1 and 2 are Ann's
// acceptances on two days and row 3 is her rejection.
void TestCommunicationReports::modifyAllowed_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<bool>("allowed");
    // Rows 1 and 2 agree (one booking over two dates), row 3 differs, row 4 is the empty row.
    QTest::newRow("one row") << 3 << 3 << true;
    QTest::newRow("two agreeing rows") << 1 << 2 << true;
    QTest::newRow("dragged upwards") << 2 << 1 << true;
    QTest::newRow("two differing rows") << 2 << 3 << false;
    // Neither the empty closing row nor the header can be modified.
    QTest::newRow("the empty row") << 4 << 4 << false;
    QTest::newRow("the header") << 0 << 0 << false;
}

void TestCommunicationReports::modifyAllowed()
{
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(bool, allowed);
    TestServices s;
    Log log(*s.db);
    log.call(log.ann, day, log.accept);
    log.call(log.ann, day.addDays(1), log.accept);
    log.call(log.ann, day.addDays(2), log.reject);
    const CallResult r = search(*s.db, s.prompter, {});
    QCOMPARE(CommunicationReports::modifyAllowed(r.table, row, rowSel), allowed);
}

void TestCommunicationReports::deleteCorrectsBookings_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("bookedBefore");
    QTest::addColumn<int>("bookedAfter");
    QTest::addColumn<int>("callsAfter");
    // Deleting an accepted call removes the booking it stands for on that day.
    QTest::newRow("acceptance takes the booking") << "Acceptance" << 1 << 0 << 0;
    // A full-timer's leave removed the booking: it comes back with an accepted outgoing call.
    QTest::newRow("leave books again") << "Leave" << 0 << 1 << 1;
    QTest::newRow("rejection changes nothing") << "Rejection" << 1 << 1 << 0;
}

void TestCommunicationReports::deleteCorrectsBookings()
{
    QFETCH(QString, category);
    QFETCH(int, bookedBefore);
    QFETCH(int, bookedAfter);
    QFETCH(int, callsAfter);
    TestServices s;
    Log log(*s.db);
    // Chooses the output whose category the data row names.
    const int output = category == u"Acceptance"_s ? log.accept
        : category == u"Leave"_s                   ? log.vacation
                                                   : log.reject;
    log.call(log.ann, day, output);
    if (bookedBefore)
        log.book(log.ann, day);
    const CallResult r = search(*s.db, s.prompter, {});
    // Queues a yes for the confirmation that deleteRows asks.
    s.prompter.answerYes();
    // The second list holds the grid rows to delete; the return value is the number of calls
    // deleted; the clock's time is handed to deleteRows as well.
    QCOMPARE(deleteRows(*s.db, s.prompter, r.table, {1}, s.clock.now()), 1);
    QCOMPARE(log.bookings(log.ann, day), bookedAfter);
    QCOMPARE(log.calls(), callsAfter);
    // The last message confirms the deletion.
    QCOMPARE(s.prompter.last(), u"Record(s) Deleted"_s);
}

void TestCommunicationReports::deleteTellsOnlyWhatItDid()
{
    TestServices s;
    Log log(*s.db);
    log.call(log.ann, day, log.reject);
    log.call(log.ann, day.addDays(1), log.reject);
    log.call(log.bob, day, log.reject);
    const CallResult r = search(*s.db, s.prompter, {});

    // An upward selection deletes the same rows as a downward one.
    s.prompter.answerYes();
    // Rows 1 and 2 are Ann's two calls, which leaves Bob's.
    QCOMPARE(deleteRows(*s.db, s.prompter, r.table, {1, 2}, s.clock.now()), 2);
    QCOMPARE(log.calls(), 1);

    // Rows already gone, or the empty row: nothing deleted, nothing told.
    s.prompter.clear();
    s.prompter.answerYes();
    // Row 1 is already gone and row 4 is the empty row, so only the question is shown and no
    // confirmation follows.
    QCOMPARE(deleteRows(*s.db, s.prompter, r.table, {1, 4}, s.clock.now()), 0);
    QCOMPARE(s.prompter.texts(), QStringList {u"Do you want to delete this Record?"_s});

    // No keeps everything.
    s.prompter.answerNo();
    // With a no, nothing is deleted, and Bob's call is still there.
    QCOMPARE(deleteRows(*s.db, s.prompter, r.table, {3}, s.clock.now()), 0);
    QCOMPARE(log.calls(), 1);
}

void TestCommunicationReports::yearSummaryCountsByShiftYear()
{
    TestServices s;
    Log log(*s.db);
    // The shift is dated 2026 but the communication 2025; the summary counts it in 2026.
    log.call(log.ann, QDate(2026, 1, 2), log.accept, u"DAY"_s, QDate(2025, 12, 31));
    log.call(log.ann, QDate(2026, 5, 2), log.accept);
    log.call(log.ann, QDate(2025, 12, 30), log.accept); // the shift is of last year
    log.call(log.bob, QDate(2026, 5, 2), log.vacation);
    // Every output gets a row, including those with no calls, followed by a total row with an
    // empty label.
    const Table t = yearSummary(*s.db, log.ann, 2026);
    QCOMPARE(t.rowTexts(0), (QStringList {u"Communication Type"_s, u"Total"_s}));
    // Two for Ann in 2026: 2 January and 2 May. The call of 30 December 2025 is left out, and so
    // is Bob's vacation.
    QCOMPARE(t.rowTexts(1), (QStringList {u"Accept"_s, u"2"_s}));
    QCOMPARE(t.rowTexts(2), (QStringList {u"Vacation"_s, u"0"_s}));
    QCOMPARE(t.rowTexts(3), (QStringList {u"Reject"_s, u"0"_s}));
    QCOMPARE(t.rowTexts(4), (QStringList {QString(), u"2"_s}));
}

void TestCommunicationReports::graphCountsMonths()
{
    TestServices s;
    Log log(*s.db);
    // Carl shares Ann's team leader, so the team-leader graph counts him too.
    const int carl = log.employee(u"Carl"_s, u"Cole"_s, 1, log.leader);
    log.call(log.ann, QDate(2026, 1, 5), log.accept);
    log.call(log.ann, QDate(2026, 1, 6), log.accept);
    log.call(carl, QDate(2026, 10, 6), log.vacation);
    log.call(log.bob, QDate(2026, 10, 6), log.vacation); // not of the team
    log.call(log.ann, QDate(2025, 10, 6), log.vacation); // another year

    GraphRequest r;
    r.byTeamLeader = true;
    r.teamLeaderId = log.leader;
    r.year = u"2026"_s;
    // The graph's columns follow the order of outputIds, not the order in which the outputs were
    // inserted.
    r.outputIds = {log.vacation, log.accept, log.reject};
    const GraphResult g = graph(*s.db, s.prompter, r);
    QVERIFY(!g.refused);
    QCOMPARE(g.table.cols(), 4);
    // Fourteen rows: a header, twelve months and a totals row.
    QCOMPARE(g.table.rows(), 14);
    QCOMPARE(g.table.rowTexts(0), (QStringList {u"Month"_s, u"Vacation"_s, u"Accept"_s, u"Reject"_s}));
    QCOMPARE(g.table.text(10, 0), u"Octomber"_s);
    QCOMPARE(g.table.rowTexts(1), (QStringList {u"January"_s, u"0"_s, u"2"_s, u"0"_s}));
    QCOMPARE(g.table.rowTexts(10), (QStringList {u"Octomber"_s, u"1"_s, u"0"_s, u"0"_s}));
    // A zero total is left blank, as for Reject here.
    QCOMPARE(g.table.rowTexts(13), (QStringList {QString(), u"1"_s, u"2"_s, QString()}));
    // The chart is drawn from these series.
    QCOMPARE(g.outputs, (QStringList {u"Vacation"_s, u"Accept"_s, u"Reject"_s}));
    // counts is indexed by output, then by month from 0: the Accept series in January is 2, and
    // the Vacation series in October is 1.
    QCOMPARE(g.counts.at(1).at(0), 2);
    QCOMPARE(g.counts.at(0).at(9), 1);
    // graphColour gives an RGB value for a 1-based index; both ends of the twelve are checked.
    QCOMPARE(graphColour(1), 0xFF0000u);
    QCOMPARE(graphColour(12), 0x800080u);

    // Without the team leader, the employee id decides, so October's vacation by Carl drops out
    // and Ann has no 2026 vacation.
    r.byTeamLeader = false;
    r.employeeId = log.ann;
    QCOMPARE(graph(*s.db, s.prompter, r).table.rowTexts(13),
             (QStringList {QString(), QString(), u"2"_s, QString()}));
}

void TestCommunicationReports::graphRefuses_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("year") << 0 << "Please select proper year";
    QTest::newRow("employee") << 1 << "Please select proper Employee Name";
    QTest::newRow("team leader") << 2 << "Please select proper Team Leader";
    QTest::newRow("call centre") << 3 << "Please select proper Call Center";
    QTest::newRow("shift") << 4 << "Please select proper Shift";
    QTest::newRow("no output") << 5 << "Please Select Graph Option";
}

void TestCommunicationReports::graphRefuses()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    TestServices s;
    Log log(*s.db);
    // A request that would pass: one employee, one year, one output. Each case breaks exactly one
    // of these, or turns on a criterion whose value is left empty.
    GraphRequest r;
    r.employeeId = log.ann;
    r.year = u"2026"_s;
    r.outputIds = {log.accept};
    switch (which) {
    case 0:
        r.year.clear();
        break;
    case 1:
        r.employeeId.clear();
        break;
    case 2:
        r.byTeamLeader = true;
        break;
    case 3:
        r.byCallCenter = true;
        break;
    case 4:
        r.byShift = true;
        break;
    case 5:
        r.outputIds.clear();
        break;
    }
    QVERIFY(graph(*s.db, s.prompter, r).refused);
    QCOMPARE(s.prompter.texts(), QStringList {message});
}

void TestCommunicationReports::modifyHandsOverTheSelection()
{
    TestServices s;
    Log log(*s.db);
    // One booking saved over three dates, then a rejection.
    const int first = log.call(log.ann, day, log.accept);
    log.call(log.ann, day.addDays(1), log.accept);
    log.call(log.ann, day.addDays(2), log.accept);
    log.call(log.ann, day.addDays(3), log.reject);
    QList<std::pair<QString, QVariant>> handed;
    ScreenRegistry registry;
    for (const QString &name : {u"frmcallmain"_s, u"frmcallmain.modifyCall"_s})
        registry.addCommand(name, [&handed, name](ScreenHost &, const QVariant &argument) {
            handed.append({name, argument});
        });
    registerReportScreens(registry); // the log's own commands stay the recording ones
    TestHost host(s.services(), TestServices::admin(), registry);
    auto *list = host.show<frmreportgridofcall>();
    // The list is shown with empty criteria and the result of an unfiltered search.
    list->showSearch({}, search(*s.db, s.prompter, {}).table);

    // The selection covers the three acceptances, with row 1 as the current row.
    list->MSHFlexGrid1->setCurrent(1, 0);
    list->MSHFlexGrid1->selectionModel()->select(
        QItemSelection(list->MSHFlexGrid1->model()->index(0, 0), list->MSHFlexGrid1->model()->index(2, 0)),
        QItemSelectionModel::Select);
    list->modify();
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed[0].first, u"frmcallmain.modifyCall"_s);
    const QVariantMap values = handed[0].second.toMap();
    // The first call's id is handed over, together with the date of the last selected row.
    QCOMPARE(values.value(u"callId"_s).toInt(), first);
    QCOMPARE(values.value(u"to"_s).toDate(), day.addDays(2));

    // The rejection and the acceptance before it differ: the log opens as it was.
    handed.clear();
    list->MSHFlexGrid1->setCurrent(3, 0);
    list->MSHFlexGrid1->selectionModel()->select(
        QItemSelection(list->MSHFlexGrid1->model()->index(2, 0), list->MSHFlexGrid1->model()->index(3, 0)),
        QItemSelectionModel::Select);
    list->modify();
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed[0].first, u"frmcallmain"_s);
    // A selection that cannot be modified opens the plain log with no argument.
    QVERIFY(!handed[0].second.isValid());
}

void TestCommunicationReports::screensModifyDeleteAndPrint()
{
    TestServices s;
    Log log(*s.db);
    const int first = log.call(log.ann, day, log.accept);
    log.call(log.ann, day.addDays(1), log.accept);
    ScreenRegistry registry;
    registerReportScreens(registry);
    TestHost host(s.services(), TestServices::admin(), registry);

    // Ctrl+O of the log: this employee, these dates.
    QVERIFY(host.runCommand(
        u"frmreportofcall.searchEmployee"_s,
        QVariantMap {{u"employeeId"_s, log.ann}, {u"from"_s, day}, {u"to"_s, day.addDays(5)}}));
    auto *list = host.find<frmreportgridofcall>();
    QVERIFY(list);
    QCOMPARE(list->MSHFlexGrid1->rows(), 4);

    // Deleting the last rows empties the list.
    list->MSHFlexGrid1->setCurrent(2, 0);
    s.prompter.answerYes();
    list->deleteSelected();
    QCOMPARE(list->MSHFlexGrid1->rows(), 3);
    QCOMPARE(list->MSHFlexGrid1->text(1, CallId), QString::number(first));
    list->MSHFlexGrid1->setCurrent(1, 0);
    s.prompter.answerYes();
    list->deleteSelected();
    QCOMPARE(list->MSHFlexGrid1->rows(), 1);
    // Each delete asked exactly one question and used its queued yes.
    QVERIFY(s.prompter.allAnswersUsed());

    // The communication report of the panel: this year's counts.
    QVERIFY(host.runCommand(u"frmCommReport"_s,
                            QVariantMap {{u"empId"_s, log.bob}, {u"empName"_s, u"Brown Bob"_s}}));
    // Bob has no calls this year, so the cell read here holds 0.
    QCOMPARE(host.find<frmCommReport>()->m->text(4, 1), u"0"_s);

    // The chart printed to a PDF file carries its title.
    log.call(log.ann, QDate(2026, 2, 1), log.accept);
    frmGraphCommm *criteria = host.show<frmGraphCommm>();
    criteria->cmbempname->setCurrentIndex(criteria->cmbempname->findText(u"Smith Ann"_s));
    criteria->lstcomm->selectAll();
    criteria->search();
    auto *grid = host.find<frmGraphCommm1>();
    QVERIFY(grid);
    QCOMPARE(grid->M->text(2, 1), u"1"_s);
    grid->cmdShow->click();
    auto *chart = host.find<frmGraphCommm2>();
    QVERIFY(chart);
    QCOMPARE(chart->Label1.size(), 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"graph.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    chart->printTo(printer);
    QProcess text;
    // With "-" as the output file, pdftotext writes the text to standard output, where it is read
    // below.
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // On failure, the extracted text is shown in the message.
    QVERIFY2(printed.contains(u"Communication Graph"_s), qPrintable(printed));
    QVERIFY(printed.contains(u"Accept"_s));
}

void TestCommunicationReports::teamLeaderIsChosenFromTheList()
{
    TestServices s;
    Log log(*s.db);
    // Lambert sorts before Lee, so the list's order and its ids can both be checked.
    log.add(u"tblteamleader"_s, {{u"tl_lastname"_s, u"Lambert"_s}, {u"tl_firstname"_s, u"Ida"_s}});
    log.call(log.ann, day, log.accept);
    log.call(log.bob, day, log.accept);
    ScreenRegistry registry;
    registerReportScreens(registry);
    TestHost host(s.services(), TestServices::admin(), registry);
    QVERIFY(host.runCommand(u"frmreportofcall"_s));
    auto *criteria = host.find<frmreportofcall>();
    QVERIFY(criteria);

    // The team leaders' last names, in order, each with its id; nothing chosen at first.
    QComboBox *leaders = criteria->cmbteamleader;
    QCOMPARE(leaders->count(), 2);
    QCOMPARE(leaders->itemText(0), u"Lambert"_s);
    QCOMPARE(leaders->itemText(1), u"Lee"_s);
    QCOMPARE(leaders->itemData(1).toInt(), log.leader);
    QCOMPARE(leaders->currentText(), QString());
    // Typing completes the name from the list's table.
    QTest::keyClicks(leaders, u"Le"_s);
    QCOMPARE(leaders->currentText(), u"Lee"_s);

    // The status criterion is unchecked, so only the team leader narrows the list.
    criteria->chkstatus->setChecked(false);
    criteria->chkteamleader->setChecked(true);
    criteria->search();
    auto *list = host.find<frmreportgridofcall>();
    QVERIFY(list);
    QCOMPARE(list->MSHFlexGrid1->rows(), 3); // Ann's communication and the empty row
    // Column 5 holds the employee id, as in the search grid's row layout.
    QCOMPARE(list->MSHFlexGrid1->text(1, 5), QString::number(log.ann));

    // Left empty, the criterion is refused with its own message.
    leaders->setCurrentIndex(-1);
    leaders->setEditText(QString());
    criteria->search();
    QCOMPARE(s.prompter.last(), u"Please fill Teamleader"_s);
}

// Generates main, which runs every slot of the class.
QTEST_MAIN(TestCommunicationReports)
#include "tst_communicationreports.moc"
