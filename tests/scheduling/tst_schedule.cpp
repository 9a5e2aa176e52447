// The schedule grid from its three queries, its criteria and messages, and the delete of a
// booking or a leave from a cell with the booking given back.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "scheduling/Schedule.h"
#include "scheduling/ScheduleEdits.h"

#include <QTest>

namespace {
// Every grid test searches from this date. The weekday row is expected to read Monday here, so
// adding 0 to 6 days walks Monday through Sunday into date columns 2 to 8.
const QDate monday(2026, 12, 7);
// The clock handed to deleteCell. When a deleted leave gives a full-timer's booking back, the new
// call row's time is compared with 9:30:15, so this time is what gets written.
const QDateTime now(QDate(2026, 12, 13), QTime(9, 30, 15));

// Each test builds a fresh fixture: two shifts, three output codes, and the leave output coloured
// green, on top of what BookingFixture supplies.
struct ScheduleFixture : BookingFixture
{
    int accept = 0;
    int vacation = 0;
    int rejection = 0;
    int outgoing = 0;
    ScheduleFixture()
    {
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0));
        // N1 runs past midnight, 21:00 to 05:00, yet it still fills the single cell of its booking
        // date.
        addShift(QStringLiteral("N1"), QTime(21, 0), QTime(5, 0));
        // addOutput returns the new output id. The first text is the code the grid shows ("V"
        // appears in leave cells), and the second is its category.
        accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
        vacation = addOutput(QStringLiteral("V"), QStringLiteral("Leave"));
        rejection = addOutput(QStringLiteral("No"), QStringLiteral("Rejection"));
        // The leave output gets 0x00FF00, so a leave cell's background can be checked against this
        // value rather than the weekday colour.
        db->update(QStringLiteral("tblcommoutput"), {{QStringLiteral("comm_color"), 0x00FF00}},
                   QStringLiteral("comm_id = ?"), {vacation});
        outgoing = commType; // "Outgoing call": the type names match without regard to case
    }
    // A missing To date falls back to From, so period(monday) is a one-day request with exactly
    // one date column.
    Schedule::Request period(QDate from, QDate to = {})
    {
        Schedule::Request r;
        r.from = from;
        r.to = to.isValid() ? to : from;
        return r;
    }
    // Messages raised by the search go to the fixture's prompter, so tests read them back with
    // texts() and last().
    Schedule::Result search(const Schedule::Request &r) { return Schedule::search(*db, prompter, r); }
    // The row of an employee in the grid, -1 when not listed.
    static int rowOf(const Table &t, int employee)
    {
        // Starts at firstEmployeeRow, which skips the date header and weekday rows, and matches
        // the id column as text.
        for (int r = Schedule::firstEmployeeRow; r < t.rows(); ++r) {
            if (t.text(r, Schedule::idColumn) == QString::number(employee))
                return r;
        }
        // Callers pass the result straight into text(), so a missing employee shows up there
        // rather than here.
        return -1;
    }
    int scheduleRows(const QString &where, const QVariantList &values)
    {
        // The where text is appended to the SQL as is, and only the values are bound to its
        // placeholders.
        return count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE ") + where, values);
    }
    int callRows(const QString &where, const QVariantList &values)
    {
        return count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ") + where, values);
    }
};
} // namespace

class tst_Schedule : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Sets the test locale before any case runs, so the weekday names and DateText::shortDate
    // headers match the expected strings.
    void initTestCase() { useTestLocale(); }
    void oneDayGivesFourColumns();
    void laterBookingOfADateWinsAndCountsOnce();
    void leaveReplacesShiftKeepsTotalAndTakesColour();
    void rowsPaintedByTypeInTypeAndNameOrder();
    void teamLeaderCaption_data();
    void teamLeaderCaption();
    void departmentFiltersBookingsNotLeaves();
    void criteriaMessages_data();
    void criteriaMessages();
    void toBeforeFromKeepsTheRememberedPeriod();
    void typedNamesAreBound();
    void deleteBookingRemovesOnlyHeldRowAndAcceptances();
    void deleteLeaveGivesTheBookingBack_data();
    void deleteLeaveGivesTheBookingBack();
    void deleteWithoutAcceptCodeIsRefused();
};

// One date gives id, name, one date column and the total: 2 + 1 + 1 = 4 columns.
void tst_Schedule::oneDayGivesFourColumns()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("D1"), monday);
    const Schedule::Result r = f.search(f.period(monday));
    QVERIFY(r.found);
    const Table &t = r.grid;
    QCOMPARE(t.cols(), 4);
    QCOMPARE(t.rowTexts(0),
             (QStringList {QStringLiteral("EmpID"), QStringLiteral("Name"), DateText::shortDate(monday),
                           QStringLiteral("Total Shifts")}));
    QCOMPARE(t.text(Schedule::weekdayRow, 2), QStringLiteral("Monday"));
    // Row 0 of a date column carries the weekday colour. Monday's is the same green that the leave
    // output uses.
    QCOMPARE(t.background(0, 2), std::optional<int>(0x00FF00)); // Monday: green
    // Row 2 is the first employee row. The name is last name, a space, then first name, and the
    // total counts the one booking.
    QCOMPARE(t.rowTexts(2),
             (QStringList {QString::number(emp), QStringLiteral("Smith Ann"), QStringLiteral("D1"),
                           QStringLiteral("1")}));
    // Id, name and total columns have fixed widths. The date column's width is left unchecked.
    QCOMPARE(t.colWidth(0), 700);
    QCOMPARE(t.colWidth(1), 2000);
    QCOMPARE(t.colWidth(3), 1200);
    // The search remembered its period.
    QCOMPARE(Schedule::lastPeriod(*f.db), std::optional(std::pair(monday, monday)));
    QCOMPARE(Schedule::weekdayColour(monday.addDays(-1)), 0x00FFFF); // Sunday: 255, 255, 0
}

// Two held bookings on one date keep only the later one. A declined booking (status 0 as the last
// argument) is not shown at all.
void tst_Schedule::laterBookingOfADateWinsAndCountsOnce()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("N1"), monday);
    f.book(emp, QStringLiteral("D1"), monday);
    f.book(emp, QStringLiteral("N1"), monday.addDays(1), 0); // declined: not shown
    f.book(emp, QStringLiteral("N1"), monday.addDays(2));
    const Table t = f.search(f.period(monday, monday.addDays(2))).grid;
    // Columns 2 to 4 are Monday, Tuesday and Wednesday. The total is 2 (Monday's D1 and
    // Wednesday's N1), not 3, because the doubled Monday counts once.
    QCOMPARE(t.rowTexts(2).mid(2),
             (QStringList {QStringLiteral("D1"), QString(), QStringLiteral("N1"), QStringLiteral("2")}));
}

// A leave call covers a date whether or not a shift was booked there. Only the Monday booking
// counts toward the total.
void tst_Schedule::leaveReplacesShiftKeepsTotalAndTakesColour()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("D1"), monday);
    f.call(emp, QStringLiteral("D1"), monday, f.vacation);
    f.call(emp, QStringLiteral("D1"), monday.addDays(1), f.vacation);
    const Table t = f.search(f.period(monday, monday.addDays(1))).grid;
    // Both days read V. The total stays 1: Monday's replaced booking still counts, and Tuesday's
    // bare leave adds nothing.
    QCOMPARE(t.rowTexts(2).mid(2),
             (QStringList {QStringLiteral("V"), QStringLiteral("V"), QStringLiteral("1")}));
    // The leave cell takes the output's colour, while the name cell keeps its employee type
    // colour.
    QCOMPARE(t.background(2, 2), std::optional<int>(0x00FF00));
    QCOMPARE(t.background(2, 1), std::optional<int>(16777215)); // the type's white
}

// Rows are ordered by employee type, then name: FT before PT, and Brown before Young. Inactive
// employees are left out.
void tst_Schedule::rowsPaintedByTypeInTypeAndNameOrder()
{
    ScheduleFixture f;
    // Blue is given to the PT type, so every cell of the PT employee's row, the total column
    // included, is painted with it.
    f.db->update(QStringLiteral("tblEmpType"), {{QStringLiteral("typ_color"), 0x0000FF}},
                 QStringLiteral("typ_emptype = 'PT'"), {});
    const int pt = f.addEmployee(QStringLiteral("Adams"), QStringLiteral("Zoe"), QStringLiteral("PT"));
    const int ft2 = f.addEmployee(QStringLiteral("Young"), QStringLiteral("Bob"), QStringLiteral("FT"));
    const int ft1 = f.addEmployee(QStringLiteral("Brown"), QStringLiteral("Al"), QStringLiteral("FT"));
    f.addEmployee(QStringLiteral("Gone"), QStringLiteral("Gus"), QStringLiteral("FT"),
                  {{QStringLiteral("emp_Active"), 0}});
    const Table t = f.search(f.period(monday)).grid;
    // Two header rows plus three active employees; Gone is filtered out by emp_Active = 0.
    QCOMPARE(t.rows(), 5);
    QCOMPARE(t.text(2, 0), QString::number(ft1));
    QCOMPARE(t.text(3, 0), QString::number(ft2));
    QCOMPARE(t.text(4, 0), QString::number(pt));
    QCOMPARE(t.background(4, 3), std::optional<int>(0x0000FF));
}

// selected is how many leaders from {1, 2} go into the request, and rows is the expected number of
// employee rows.
void tst_Schedule::teamLeaderCaption_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rows");
    QTest::newRow("one") << 1 << QStringLiteral("Team Leader :: Tina") << 1;
    QTest::newRow("several") << 2 << QStringLiteral("Multiple Team Leader") << 2;
    // With the leader filter on but nothing selected, no filter applies, all three employees show,
    // and the caption is empty.
    QTest::newRow("none selected filters nothing") << 0 << QString() << 3;
}

void tst_Schedule::teamLeaderCaption()
{
    QFETCH(int, selected);
    QFETCH(QString, caption);
    QFETCH(int, rows);
    ScheduleFixture f;
    f.addEmployee(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("PT"),
                  {{QStringLiteral("emp_teamleaderid"), 1}});
    f.addEmployee(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("PT"),
                  {{QStringLiteral("emp_teamleaderid"), 2}});
    f.addEmployee(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("PT"),
                  {{QStringLiteral("emp_teamleaderid"), 3}});
    Schedule::Request r = f.period(monday);
    r.byTeamLeader = true;
    const QList<int> ids = {1, 2};
    const QStringList names = {QStringLiteral("Tina"), QStringLiteral("Tom")};
    // mid(0, selected) takes the first selected ids and names, keeping the two lists in step.
    r.teamLeaderIds = ids.mid(0, selected);
    r.teamLeaderNames = names.mid(0, selected);
    const Schedule::Result result = f.search(r);
    QCOMPARE(result.teamLeaderCaption, caption);
    // Header rows are subtracted, so rows counts employees only.
    QCOMPARE(result.grid.rows() - Schedule::firstEmployeeRow, rows);
}

// The department filter hides bookings of other departments' shifts but not leave on such a shift.
void tst_Schedule::departmentFiltersBookingsNotLeaves()
{
    ScheduleFixture f;
    const qint64 sales = f.db->insert(QStringLiteral("tbldepartment"),
                                      {{QStringLiteral("dpt_departmentname"), QStringLiteral("Sales")}});
    const qint64 care = f.db->insert(QStringLiteral("tbldepartment"),
                                     {{QStringLiteral("dpt_departmentname"), QStringLiteral("Care")}});
    f.db->update(QStringLiteral("tblshift"), {{QStringLiteral("sft_departmentid"), sales}},
                 QStringLiteral("sft_shiftid = 'D1'"), {});
    f.db->update(QStringLiteral("tblshift"), {{QStringLiteral("sft_departmentid"), care}},
                 QStringLiteral("sft_shiftid = 'N1'"), {});
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("D1"), monday);
    f.book(emp, QStringLiteral("N1"), monday.addDays(1));
    f.call(emp, QStringLiteral("N1"), monday.addDays(2), f.vacation);
    Schedule::Request r = f.period(monday, monday.addDays(2));
    r.byDepartment = true;
    r.departmentIds = {int(sales)};
    const Table t = f.search(r).grid;
    // D1 is Sales and shows. Tuesday's N1 is Care and is hidden. Wednesday's leave on N1 still
    // shows V. The total is 1.
    QCOMPARE(t.rowTexts(2).mid(2),
             (QStringList {QStringLiteral("D1"), QString(), QStringLiteral("V"), QStringLiteral("1")}));
}

// Each criterion switched on without a value is refused with its own message. Case 4 fills the
// last name with a value that matches nobody.
void tst_Schedule::criteriaMessages_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("message");
    QTest::newRow("call center") << 0 << QStringLiteral("Please fill Call Center");
    QTest::newRow("employee type") << 1 << QStringLiteral("Please fill Employee Type");
    QTest::newRow("first name") << 2 << QStringLiteral("Please fill Employee First Name");
    QTest::newRow("last name") << 3 << QStringLiteral("Please fill Employee last Name");
    QTest::newRow("nobody found") << 4 << QStringLiteral("Sorry No record found");
}

void tst_Schedule::criteriaMessages()
{
    QFETCH(int, criterion);
    QFETCH(QString, message);
    ScheduleFixture f;
    f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    Schedule::Request r = f.period(monday);
    r.byCallCenter = criterion == 0;
    r.byEmployeeType = criterion == 1;
    r.byFirstName = criterion == 2;
    // Criterion 4 reuses the last name filter with "Zed", so the search runs and finds no one,
    // instead of being refused for an empty field.
    r.byLastName = criterion == 3 || criterion == 4;
    r.lastName = criterion == 4 ? QStringLiteral("Zed") : QString();
    QVERIFY(!f.search(r).found);
    // Exactly one message: the search stops at the first problem.
    QCOMPARE(f.prompter.texts(), QStringList {message});
}

// A period whose To is before From is refused and leaves the stored period as it was. The store
// holds a single row in tbldt.
void tst_Schedule::toBeforeFromKeepsTheRememberedPeriod()
{
    ScheduleFixture f;
    f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    QVERIFY(f.search(f.period(monday, monday.addDays(6))).found);
    QVERIFY(!f.search(f.period(monday, monday.addDays(-1))).found);
    QCOMPARE(f.prompter.last(), QStringLiteral("From Date should be greater than or equal to To Date"));
    QCOMPARE(Schedule::lastPeriod(*f.db), std::optional(std::pair(monday, monday.addDays(6))));
    // After one valid and one refused search there is still just one stored period row.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tbldt")), 1);
}

// Typed names are bound as parameters. An apostrophe does not break the query, and % is not
// treated as a wildcard.
void tst_Schedule::typedNamesAreBound()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("O'Brien"), QStringLiteral("Pat"));
    f.addEmployee(QStringLiteral("Obama"), QStringLiteral("Ann"));
    Schedule::Request r = f.period(monday);
    r.byLastName = true;
    r.lastName = QStringLiteral("o'");
    const Table t = f.search(r).grid;
    // "o'" matches O'Brien regardless of case. Obama has no apostrophe, so only one employee row
    // sits below the two header rows.
    QCOMPARE(t.rows(), 3);
    QCOMPARE(t.text(2, 0), QString::number(emp));
    r.lastName = QStringLiteral("%");
    // "%" matches no last name, so the search reports nothing found.
    QVERIFY(!f.search(r).found);
}

// Deleting a held booking removes only its status 1 row and the acceptance calls of that date.
// Declined rows, other outputs and other dates stay.
void tst_Schedule::deleteBookingRemovesOnlyHeldRowAndAcceptances()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("D1"), monday, 0); // an earlier declined offer, kept as a record
    f.book(emp, QStringLiteral("D1"), monday);
    f.call(emp, QStringLiteral("D1"), monday, f.rejection);
    f.call(emp, QStringLiteral("D1"), monday, f.accept);
    f.book(emp, QStringLiteral("D1"), monday.addDays(1));
    f.call(emp, QStringLiteral("D1"), monday.addDays(1), f.accept);
    // The answer is queued before the call, because deleteCell asks for confirmation first.
    f.prompter.answerYes();
    QCOMPARE(ScheduleEdits::deleteCell(*f.db, f.prompter, now, emp, QStringLiteral("D1"), monday),
             ScheduleEdits::DeleteOutcome::Deleted);
    QCOMPARE(f.prompter.last(), QStringLiteral("Record Deleted"));
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_Dt = ?"), {monday}), 1);
    // The row left on Monday is the earlier declined one.
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_Dt = ? AND sc_status = 0"), {monday}), 1);
    QCOMPARE(f.callRows(QStringLiteral("ca_Dt = ?"), {monday}), 1);
    // The rejection call survives and the acceptance call is gone.
    QCOMPARE(f.callRows(QStringLiteral("ca_Dt = ? AND ca_output = ?"), {monday, f.rejection}), 1);
    // Tuesday's booking is untouched by Monday's delete.
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_Dt = ?"), {monday.addDays(1)}), 1);

    // No communication behind the cell: nothing happens, no message.
    f.prompter.clear();
    f.prompter.answerYes();
    QCOMPARE(ScheduleEdits::deleteCell(*f.db, f.prompter, now, emp, QStringLiteral("N1"), monday.addDays(3)),
             ScheduleEdits::DeleteOutcome::NothingFound);
    // The confirmation question is still asked before the lookup finds nothing, but no "Record
    // Deleted" follows.
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("Do you want to delete this Record?")});
    // Answering No cancels the delete, and Tuesday's booking stays.
    f.prompter.answerNo();
    QCOMPARE(ScheduleEdits::deleteCell(*f.db, f.prompter, now, emp, QStringLiteral("D1"), monday.addDays(1)),
             ScheduleEdits::DeleteOutcome::Cancelled);
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_Dt = ?"), {monday.addDays(1)}), 1);
}

// The restore column only decides whether the recreated call is checked. The row counts below
// follow from type and otherHolds.
void tst_Schedule::deleteLeaveGivesTheBookingBack_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("otherHolds");
    QTest::addColumn<int>("restore");
    QTest::newRow("full-timer") << QStringLiteral("FT") << false << int(ScheduleEdits::Restore::Added);
    QTest::newRow("part-timer") << QStringLiteral("PT") << false << int(ScheduleEdits::Restore::Reactivated);
    QTest::newRow("full-timer, shift taken")
        << QStringLiteral("FT") << true << int(ScheduleEdits::Restore::HeldByOther);
    QTest::newRow("part-timer, shift taken")
        << QStringLiteral("PT") << true << int(ScheduleEdits::Restore::HeldByOther);
}

// Deleting a leave cell removes the leave calls and tries to give the employee's booking of that
// shift and date back.
void tst_Schedule::deleteLeaveGivesTheBookingBack()
{
    QFETCH(QString, type);
    QFETCH(bool, otherHolds);
    QFETCH(int, restore);
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), type);
    const int other = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bo"));
    // What the leave left: a full-timer's booking and calls are gone, a part-timer's row is 0.
    if (type == QStringLiteral("PT")) {
        // The part-timer's left-over state: a status 0 row for D1 and its acceptance call.
        f.book(emp, QStringLiteral("D1"), monday, 0);
        f.call(emp, QStringLiteral("D1"), monday, f.accept);
    }
    f.call(emp, QStringLiteral("D1"), monday, f.vacation);
    if (otherHolds)
        f.book(other, QStringLiteral("D1"), monday);
    const Table before = f.search(f.period(monday)).grid;
    QCOMPARE(before.text(ScheduleFixture::rowOf(before, emp), 2), QStringLiteral("V"));

    f.prompter.answerYes();
    // The shift argument is the cell's text, here the leave code V.
    QCOMPARE(ScheduleEdits::deleteCell(*f.db, f.prompter, now, emp, QStringLiteral("V"), monday),
             ScheduleEdits::DeleteOutcome::Deleted);
    QCOMPARE(f.callRows(QStringLiteral("ca_output = ?"), {f.vacation}), 0);
    // Held is 1 only when nobody else holds D1. For a part-timer with the shift taken, the status
    // 0 row stays, so held is 0 while the total rows count is 1.
    const int held = f.scheduleRows(QStringLiteral("sc_EmpID = ? AND sc_status = 1"), {emp});
    QCOMPARE(held, otherHolds ? 0 : 1);
    // A part-timer always keeps one row, reactivated or left at 0. A full-timer gets a new row
    // only when the shift is free.
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_EmpID = ?"), {emp}),
             type == QStringLiteral("PT") || !otherHolds ? 1 : 0);
    // A newly added booking also gets a call: outgoing type, Accept output, the leave's date and
    // the time of now.
    if (restore == int(ScheduleEdits::Restore::Added)) {
        Query c =
            f.db->query(QStringLiteral("SELECT ca_commtype, ca_output, ca_commDt, ca_commTime FROM tblcall "
                                       "WHERE ca_EmpID = ?"),
                        {emp});
        QVERIFY(c.next());
        QCOMPARE(c.integer(0), f.outgoing);
        QCOMPARE(c.integer(1), f.accept);
        QCOMPARE(c.date(2), monday);
        QCOMPARE(c.time(3), QTime(9, 30, 15));
    }
    // Searching again shows D1 back in the cell, or an empty cell when the shift stayed with the
    // other employee.
    const Table after = f.search(f.period(monday)).grid;
    QCOMPARE(after.text(ScheduleFixture::rowOf(after, emp), 2),
             otherHolds ? QString() : QStringLiteral("D1"));
}

// The delete is refused when no Outgoing Call communication type is found. The message is shown
// and the booking is kept.
void tst_Schedule::deleteWithoutAcceptCodeIsRefused()
{
    ScheduleFixture f;
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    f.book(emp, QStringLiteral("D1"), monday);
    f.call(emp, QStringLiteral("D1"), monday, f.accept);
    f.db->execute(QStringLiteral("DELETE FROM tblcommunication WHERE com_commtype = 'Outgoing Call'"));
    f.prompter.answerYes();
    QCOMPARE(ScheduleEdits::deleteCell(*f.db, f.prompter, now, emp, QStringLiteral("D1"), monday),
             ScheduleEdits::DeleteOutcome::Refused);
    QCOMPARE(f.prompter.last(), QStringLiteral("No Record for Outgoing Call, in communication type."));
    QCOMPARE(f.scheduleRows(QStringLiteral("sc_EmpID = ?"), {emp}), 1);
}

// No widgets are created here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(tst_Schedule)
#include "tst_schedule.moc"
