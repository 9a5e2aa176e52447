/*
 * Checks the late, tracking and record searches, each of which turns a request of ticked criteria
 * into a Result. A Result holds a table, one key per row, a refused flag and the field to focus.
 * Each test fills a fresh fixture, searches with a default request, and then narrows the request
 * one field at a time. A ticked criterion with nothing chosen can refuse the search, with or
 * without a message, or be passed over or told while the search goes on; the tests pin down which
 * happens for each criterion.
 */
#include "AttendanceFixture.h"
#include "attendance/AttendanceReports.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace AttendanceReports;

// The three attendance reports: what each lists, its totals, and ticked criteria left empty.
class TestAttendanceReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void lateReportListsAndTotals();
    void lateReportStopsAtAnEmptyCriterion_data();
    void lateReportStopsAtAnEmptyCriterion();
    void trackingReportByDateWithHourRange();
    void trackingReportToleratesEmptyLists();
    void recordReportStatusAndKeys();
    void recordCodeOrTypeWithoutAChoiceIsRefused_data();
    void recordCodeOrTypeWithoutAChoiceIsRefused();
    void typedCriteriaAreBoundNotPasted();

private:
    const QDate day {2026, 12, 14};
};

void TestAttendanceReports::lateReportListsAndTotals()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // Three late entries are added: 45, 90 and 50 minutes, two on the day and one the next day. A
    // default request lists all three.
    const int first = f.addLate(f.ann, day, "DAY", QTime(0, 45), f.traffic, "rain");
    f.addLate(f.bob, day, "EVE", QTime(1, 30), f.bus);
    f.addLate(f.ann, day.addDays(1), "DAY", QTime(0, 50), f.traffic);
    LateRequest r;
    const Result result = searchLate(*t.db, t.prompter, r);
    // A search that finds rows shows no message.
    QVERIFY(t.prompter.shown.isEmpty());
    const Table &g = result.table;
    // Header, three entries, the empty row, the total row.
    QCOMPARE(g.rows(), 6);
    QCOMPARE(g.rowTexts(0),
             (QStringList {"SrNO", "LateID", "EmpID", "Employee Name", "Date", "Reason", "LateTime", "Remark",
                           "ShiftID", "ShiftDesc"}));
    QCOMPARE(g.rowTexts(1),
             (QStringList {"1", QString::number(first), QString::number(f.ann), "Smith Ann", "12/14/2026",
                           "Traffic", "00:45", "rain", "DAY", "Shift DAY"}));
    // The row between the entries and the total holds only empty texts.
    QVERIFY(g.rowTexts(4).join(QString()).isEmpty());
    QCOMPARE(g.text(5, 5), QStringLiteral("Total Time"));
    // The total is 45 + 90 + 50 = 185 minutes, printed 3:05 in the LateTime column, with its label
    // one column before.
    QCOMPARE(g.text(5, 6), QStringLiteral("3:05"));
    // keyAt gives a row's late id. The total row's key is 0, which no entry has.
    QCOMPARE(result.keyAt(1), first);
    QCOMPARE(result.keyAt(5), 0);

    // Narrowed to one reason and a time range.
    r.byReason = true;
    r.reasonId = f.traffic;
    r.byTime = true;
    // The Traffic reason with a range of 0:46 to 2:00 leaves only the 50-minute entry. The
    // 45-minute one is a minute below the start, and Bob's is for another reason.
    r.timeFrom = QTime(0, 46);
    r.timeTo = QTime(2, 0);
    const Result narrowed = searchLate(*t.db, t.prompter, r);
    QCOMPARE(narrowed.table.rows(), 4);
    QCOMPARE(narrowed.table.text(1, 6), QStringLiteral("00:50"));
    // Four rows remain: heading, the one entry, the empty row and the total. The entry cell reads
    // 00:50 while the total prints 0:50 without hour padding.
    QCOMPARE(narrowed.table.text(3, 6), QStringLiteral("0:50"));

    // Nothing found: told, and no total row.
    r.reasonId = f.bus;
    // Bus with an upper bound of 1:00 excludes Bob's 90 minutes, so nothing is left.
    r.timeTo = QTime(1, 0);
    const Result none = searchLate(*t.db, t.prompter, r);
    QVERIFY(!none.found());
    // Only the heading row remains when nothing is found.
    QCOMPARE(none.table.rows(), 1);
    QCOMPARE(t.prompter.texts(), QStringList {"Record not found"});
}

void TestAttendanceReports::lateReportStopsAtAnEmptyCriterion_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("focus");
    // criterion selects which single box is ticked. The first two rows refuse with a message, the
    // last three refuse silently and only set the focus.
    QTest::newRow("employee id") << 0 << QStringList {"Please Fill EmpID."} << int(Focus::EmployeeId);
    QTest::newRow("first name") << 1 << QStringList {"Please,fill the Firstname"} << int(Focus::FirstName);
    QTest::newRow("reason") << 2 << QStringList {} << int(Focus::Reason);
    QTest::newRow("city") << 3 << QStringList {} << int(Focus::City);
    QTest::newRow("postal code") << 4 << QStringList {} << int(Focus::PostalCode);
}

void TestAttendanceReports::lateReportStopsAtAnEmptyCriterion()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(int, focus);
    TestServices t;
    AttendanceFixture f(*t.db);
    f.addLate(f.ann, day, "DAY", QTime(0, 45), f.traffic);
    LateRequest r;
    r.employee.byEmployeeId = criterion == 0;
    // employeeIdFrom is filled in every row, yet ticking the id criterion is still refused.
    r.employee.employeeIdFrom = QStringLiteral("1");
    r.employee.byFirstName = criterion == 1;
    r.byReason = criterion == 2;
    r.employee.byCity = criterion == 3;
    r.employee.byPostalCode = criterion == 4;
    const Result result = searchLate(*t.db, t.prompter, r);
    QVERIFY(result.refused);
    QCOMPARE(int(result.focus), focus);
    QCOMPARE(t.prompter.texts(), messages);
}

void TestAttendanceReports::trackingReportByDateWithHourRange()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    const int later = f.addTracking(f.ann, day.addDays(2), "SK", QTime(3, 0), "flu");
    const int earlier = f.addTracking(f.bob, day, "AB", QTime(8, 0));
    TrackingRequest r;
    r.employee.byStatus = false;
    Result result = searchTracking(*t.db, t.prompter, r);
    // Bob's entry on the day is listed before Ann's two days later, though Ann's was added first.
    // The four rows are the heading, two entries and one trailing row.
    QCOMPARE(result.table.rows(), 4);
    QCOMPARE(result.table.rowTexts(0),
             (QStringList {"Sr.No.", "Rec No.", "Tracking Date", "ID", "Name", "Description", "Hour",
                           "Comments"}));
    QCOMPARE(result.table.rowTexts(1),
             (QStringList {"1", QString::number(earlier), "12/14/2026", QString::number(f.bob), "Brown Bob",
                           "Absent", "08:00", ""}));
    QCOMPARE(result.keyAt(2), later);
    QCOMPARE(result.table.text(2, 7), QStringLiteral("flu"));

    r.byHour = true;
    // Hours from 1:00 to 4:00 keep Ann's three hours and drop Bob's eight.
    r.hourFrom = QTime(1, 0);
    r.hourTo = QTime(4, 0);
    result = searchTracking(*t.db, t.prompter, r);
    QCOMPARE(result.table.rows(), 3);
    QCOMPARE(result.keyAt(1), later);

    // A null end hour with the range ticked refuses the search.
    r.hourTo = QTime();
    QVERIFY(searchTracking(*t.db, t.prompter, r).refused);
    QCOMPARE(t.prompter.last(), QStringLiteral("Please Fill Hour."));

    r.byHour = false;
    r.byDescription = true;
    // A description code that no entry has finds nothing, with this report's own not-found
    // message.
    r.code = QStringLiteral("ZZ");
    t.prompter.clear();
    QVERIFY(!searchTracking(*t.db, t.prompter, r).found());
    QCOMPARE(t.prompter.texts(), QStringList {"Record Not Found"});
}

void TestAttendanceReports::trackingReportToleratesEmptyLists()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.addTracking(f.ann, day, "SK", QTime(3, 0));
    TrackingRequest r; // Status ticked with "Active" leaves Ann alone
    r.employee.byStatus = true;
    r.employee.status = QStringLiteral("Active");
    r.employee.byCity = true; // nothing chosen: passed over
    r.employee.byFirstName = true; // empty: told, and the search goes on
    r.employee.byGender = true;
    // The ticked but empty first name and gender each give a message, yet refused stays false. The
    // search runs and lists the heading, Ann's entry and the trailing row.
    const Result result = searchTracking(*t.db, t.prompter, r);
    QVERIFY(!result.refused);
    QCOMPARE(result.table.rows(), 3);
    QCOMPARE(t.prompter.texts(), (QStringList {"Please Fill emp_empfirstname", "Please Fill emp_Gender"}));
}

void TestAttendanceReports::recordReportStatusAndKeys()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // Ann has one record; Bob has two on consecutive days, and the status column shows him as
    // Non-Active.
    const int annRecord = f.addRecord(f.ann, day, f.warning, f.verbal, "late twice");
    const int bobFirst = f.addRecord(f.bob, day, f.praise, f.written);
    const int bobSecond = f.addRecord(f.bob, day.addDays(1), f.warning, f.written);
    RecordRequest r;
    Result result = searchRecords(*t.db, t.prompter, r);
    QCOMPARE(result.table.rows(), 5);
    QCOMPARE(result.table.rowTexts(1),
             (QStringList {"1", QString::number(f.ann), "Smith Ann", "Montreal", "Warning", "Verbal",
                           "12/14/2026", "12/14/2026", "Active", "late twice"}));
    QCOMPARE(result.table.text(2, 8), QStringLiteral("Non-Active"));
    // Each row knows its own record, so two records of one employee stay apart.
    QCOMPARE(result.keys.mid(1, 3), (QList<int> {annRecord, bobFirst, bobSecond}));

    // Filtering to Non-Active keeps only Bob's two records.
    r.employee.byStatus = true;
    r.employee.status = QStringLiteral("Non-Active");
    result = searchRecords(*t.db, t.prompter, r);
    QCOMPARE(result.table.rows(), 4);
    QCOMPARE(result.table.text(1, 8), QStringLiteral("Non-Active"));
    QCOMPARE(result.table.text(2, 8), QStringLiteral("Non-Active"));

    // Nothing found: no message.
    r.byRecordType = true;
    r.recordTypeId = f.verbal;
    QVERIFY(!searchRecords(*t.db, t.prompter, r).found());
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestAttendanceReports::recordCodeOrTypeWithoutAChoiceIsRefused_data()
{
    QTest::addColumn<bool>("code");
    QTest::addColumn<QString>("message");
    // Ticking either box with no id chosen refuses the search with that box's own message.
    QTest::newRow("record code") << true << "Please Select Emp Record Code";
    QTest::newRow("record type") << false << "Please Select Employee's Record";
}

void TestAttendanceReports::recordCodeOrTypeWithoutAChoiceIsRefused()
{
    QFETCH(bool, code);
    QFETCH(QString, message);
    TestServices t;
    AttendanceFixture f(*t.db);
    f.addRecord(f.ann, day, f.warning, f.verbal);
    RecordRequest r;
    r.byRecordCode = code;
    r.byRecordType = !code;
    const Result result = searchRecords(*t.db, t.prompter, r);
    QVERIFY(result.refused);
    QCOMPARE(t.prompter.texts(), QStringList {message});
}

void TestAttendanceReports::typedCriteriaAreBoundNotPasted()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.addLate(f.ann, day, "DAY", QTime(0, 45), f.traffic, "it's 50% late");
    LateRequest r;
    r.byRemark = true;
    // The typed remark contains a quote and is only part of the stored remark, yet it finds the
    // entry. So it reaches the query as a value compared against the remark, as a partial match.
    r.remark = QStringLiteral("it's 5");
    QCOMPARE(searchLate(*t.db, t.prompter, r).table.rows(), 4);
    // A text shaped to change the condition finds nothing, so it is compared as plain text.
    r.remark = QStringLiteral("x' OR '1'='1");
    QVERIFY(!searchLate(*t.db, t.prompter, r).found());
    f.addTracking(f.ann, day, "SK", QTime(3, 0));
    // Every employee's postal code is set directly to one value before the tracking search.
    t.db->execute(QStringLiteral("UPDATE tblemployee SET emp_postalcode = 'H1A 1A1'"));
    TrackingRequest tr;
    tr.employee.byPostalCode = true;
    // A lone % finds nothing, so it is not treated as a wildcard. A lower-case start of the stored
    // code does find Ann, so the match ignores case and accepts part of the code.
    tr.employee.postalCode = QStringLiteral("%");
    QVERIFY(!searchTracking(*t.db, t.prompter, tr).found());
    tr.employee.postalCode = QStringLiteral("h1a");
    QVERIFY(searchTracking(*t.db, t.prompter, tr).found());
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestAttendanceReports)
#include "tst_attendancereports.moc"
