// The booking engine by output category, the field checks, modify mode and the check run.
#include "BookingFixture.h"
#include "common/DateText.h"

#include <QTest>

namespace {
// 3 January 2005 is a Monday; the check run relies on this, since the day before it draws the
// Sunday warning and the day after it is the Tuesday cancellation.
const QDate monday(2005, 1, 3);
const QString shift = QStringLiteral("D1");
} // namespace

// Each slot builds its own BookingFixture, so no database rows, prompts or counts carry over from
// one test to the next; the only shared inputs are the two constants above and the locale set once
// in initTestCase.
class tst_BookingEngine : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before any slot, so every expected prompt below can spell dates in one fixed
    // month/day/year form such as 1/3/2005.
    void initTestCase() { useTestLocale(); }
    void otherWritesTheCommunicationRow();
    void fromAfterToDoesNothing();
    void rejection_data();
    void rejection();
    void rejectionRefusedDateDoesNotCountTowardsEndAfter();
    void leaveOfFullTimerRemovesBookingAndCalls();
    void leaveOfPartTimerKeepsBookingWithStatusZero();
    void partTimerCannotCallFloat();
    void unknownCategoryWritesNothing();
    void endAfterWithoutWritableDateStopsAtTheBound();
    void modifyModeUpdatesOneCommunication();
    void validation_data();
    void validation();
    void checkRunCollectsAndWritesNothing();
    void quotesAreWrittenVerbatim();
};

// An output of category Other stores only a communication row: one tblcall row, no booking of
// either status, and a plain "Record Saved" prompt with no icon.
void tst_BookingEngine::otherWritesTheCommunicationRow()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    const BookingOutcome out = f.save(f.request(emp, shift, output, monday));

    QCOMPARE(out.written, 1);
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("Record Saved")});
    QCOMPARE(f.prompter.shown.last().icon, PromptIcon::None);
    QCOMPARE(f.bookings(1) + f.bookings(0), 0);
    Query q =
        f.db->query(QStringLiteral("SELECT ca_EmpID, ca_Dt, ca_ShiftID, ca_commDt, ca_commTime, ca_commtype, "
                                   "ca_output, ca_Memo FROM tblcall"));
    QVERIFY(q.next());
    QCOMPARE(q.integer(0), emp);
    QCOMPARE(q.date(1), monday);
    QCOMPARE(q.text(2), shift);
    // Nothing in this test sets the communication date, time or memo, so 1 January 2005, 10:15 and
    // "memo" are the values f.request fills in by default.
    QCOMPARE(q.date(3), QDate(2005, 1, 1));
    QCOMPARE(q.time(4), QTime(10, 15));
    QCOMPARE(q.integer(5), f.commType);
    QCOMPARE(q.integer(6), output);
    QCOMPARE(q.text(7), QStringLiteral("memo"));
    QVERIFY(!q.next());
}

// The fifth argument of request is the To date; with From five days after To the date range is
// empty, so nothing is written and not even "Record Saved" is shown.
void tst_BookingEngine::fromAfterToDoesNothing()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    const BookingOutcome out = f.save(f.request(emp, shift, output, monday.addDays(5), monday));
    QCOMPARE(out.written, 0);
    QVERIFY(f.prompter.shown.isEmpty());
    QCOMPARE(f.calls(), 0);
}

// Each row pairs an employee type with the number of status-0 bookings a refusal leaves behind.
void tst_BookingEngine::rejection_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("declined");
    QTest::newRow("FT: communication only") << QStringLiteral("FT") << 0;
    QTest::newRow("PT: declined offer kept") << QStringLiteral("PT") << 1;
}

// For both employee types the refusal writes exactly one call and never a status-1 booking; only a
// part timer also gets the declined offer kept as a status-0 row.
void tst_BookingEngine::rejection()
{
    QFETCH(QString, type);
    QFETCH(int, declined);
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), type);
    const int output = f.addOutput(QStringLiteral("Refuse"), QStringLiteral("Rejection"));
    QCOMPARE(f.save(f.request(emp, shift, output, monday)).written, 1);
    QCOMPARE(f.calls(), 1);
    QCOMPARE(f.bookings(0), declined);
    QCOMPARE(f.bookings(1), 0);
}

// Another employee already holds D1 on the Monday, so that date is refused with an Information
// prompt and not counted; with an end-after count of 3 the series runs on to Tuesday through
// Thursday, which the min and max of ca_Dt confirm.
void tst_BookingEngine::rejectionRefusedDateDoesNotCountTowardsEndAfter()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int other = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    f.book(other, shift, monday);
    const int output = f.addOutput(QStringLiteral("Refuse"), QStringLiteral("Rejection"));
    // The shift is given in lower case, yet the refusal message names D1, so the engine matches
    // and reports the shift ID regardless of the case typed here.
    BookingRequest r = f.request(emp, QStringLiteral("d1"), output, monday);
    r.recurrence.end = Recurrence::End::AfterCount;
    r.recurrence.count = 3;
    QCOMPARE(f.save(r).written, 3);
    QCOMPARE(f.prompter.texts(),
             (QStringList {QStringLiteral(
                               "ShiftID :: D1 is already assigned for date :: 1/3/2005. Sorry, Can't proceed "
                               "ahead"),
                           QStringLiteral("Record Saved")}));
    QCOMPARE(f.prompter.shown.first().icon, PromptIcon::Information);
    QCOMPARE(Query::toDate(f.db->scalar(QStringLiteral("SELECT min(ca_Dt) FROM tblcall"))),
             monday.addDays(1));
    QCOMPARE(Query::toDate(f.db->scalar(QStringLiteral("SELECT max(ca_Dt) FROM tblcall"))),
             monday.addDays(3));
}

// A full timer holds two bookings and two accepted calls on the same day; taking leave on D1 must
// touch only D1.
void tst_BookingEngine::leaveOfFullTimerRemovesBookingAndCalls()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    f.addShift(QStringLiteral("E1"), QTime(18, 0), QTime(22, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("FT"));
    const int accept = f.addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    const int sick = f.addOutput(QStringLiteral("S"), QStringLiteral("Leave"));
    f.book(emp, shift, monday);
    f.call(emp, shift, monday, accept);
    f.book(emp, QStringLiteral("E1"), monday);
    f.call(emp, QStringLiteral("E1"), monday, accept);

    QCOMPARE(f.save(f.request(emp, shift, sick, monday)).written, 1);
    QCOMPARE(f.bookedDates(emp, shift), QList<QDate> {});
    QCOMPARE(f.bookedDates(emp, QStringLiteral("E1")), QList<QDate> {monday});
    // One D1 call remains and it carries the leave output, while the total stays at two, so the
    // accepted D1 call is not kept alongside the leave call.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_ShiftID = ?"), {shift}), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT ca_output FROM tblcall WHERE ca_ShiftID = ?"), {shift}), sick);
    QCOMPARE(f.calls(), 2);
}

// Unlike a full timer, a part timer's leave keeps the booking and sets its status to 0; over the
// two-day range this gives two status-0 rows and two calls.
void tst_BookingEngine::leaveOfPartTimerKeepsBookingWithStatusZero()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("PT"));
    const int sick = f.addOutput(QStringLiteral("S"), QStringLiteral("Leave"));
    const qint64 booked = f.book(emp, shift, monday);

    QCOMPARE(f.save(f.request(emp, shift, sick, monday, monday.addDays(1))).written, 2);
    // The existing booking is released in place; the next day gets a released row of its own.
    QCOMPARE(f.count(QStringLiteral("SELECT sc_status FROM tblSchedule WHERE sc_ID = ?"), {booked}), 0);
    QCOMPARE(f.bookings(0), 2);
    QCOMPARE(f.bookings(1), 0);
    QCOMPARE(f.calls(), 2);
}

// The refusal depends on the output's name, Float, not on its category, which is Leave here as in
// the other leave tests; the only prompt is the refusal and no call is written.
void tst_BookingEngine::partTimerCannotCallFloat()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("PT"));
    const int flt = f.addOutput(QStringLiteral("Float"), QStringLiteral("Leave"));
    QCOMPARE(f.save(f.request(emp, shift, flt, monday)).written, 0);
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("Sorry a PART TIMER CAN't CALL FLOAT")});
    QCOMPARE(f.calls(), 0);
}

// A category the engine does not handle writes nothing and shows nothing, even across a 31-day
// range.
void tst_BookingEngine::unknownCategoryWritesNothing()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int odd = f.addOutput(QStringLiteral("Odd"), QStringLiteral("Misc"));
    QCOMPARE(f.save(f.request(emp, shift, odd, monday, monday.addDays(30))).written, 0);
    QVERIFY(f.prompter.shown.isEmpty());
    QCOMPARE(f.calls(), 0);
}

// Yearly repeats on the 3rd with 20 occurrences asked for; writing stops at the ten-year bound
// after the From Date.
void tst_BookingEngine::endAfterWithoutWritableDateStopsAtTheBound()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    BookingRequest r = f.request(emp, shift, output, monday);
    r.recurrence.pattern = Recurrence::Pattern::MonthlyDay;
    r.recurrence.monthDay = 3;
    r.recurrence.everyMonths = 12;
    r.recurrence.end = Recurrence::End::AfterCount;
    r.recurrence.count = 20;
    const BookingOutcome out = f.save(r);
    QVERIFY(out.reachedLimit);
    // 2005 through 2015 inclusive is 11 yearly dates, so 9 of the 20 cannot be placed;
    // reachedLimit is set and the shortfall prompt comes before "Record Saved".
    QCOMPARE(out.written, 11); // 3 January 2005 … 3 January 2015
    QCOMPARE(f.prompter.texts(),
             (QStringList {
                 QStringLiteral("Only 11 of the 20 dates could be written within ten years of the From Date; "
                                "the series stops there."),
                 QStringLiteral("Record Saved")}));
}

// In modify mode every date in the range rewrites the one call named by modifyCallId instead of
// adding rows: three dates count as written, the table still holds one call, and it ends with the
// last date, Wednesday, and the new shift.
void tst_BookingEngine::modifyModeUpdatesOneCommunication()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    const qint64 id = f.call(emp, QStringLiteral("OLD"), monday.addDays(-10), output);
    BookingRequest r = f.request(emp, shift, output, monday, monday.addDays(2));
    r.modifyCallId = id;
    QCOMPARE(f.save(r).written, 3);
    QCOMPARE(f.calls(), 1);
    Query q = f.db->query(QStringLiteral("SELECT ca_Dt, ca_ShiftID FROM tblcall WHERE ca_id = ?"), {id});
    QVERIFY(q.next());
    QCOMPARE(q.date(0), monday.addDays(2));
    QCOMPARE(q.text(1), shift);
}

// Each row names a switch case in validation, the exact prompt text including trailing spaces,
// whether it carries the Information icon, and the field to focus.
void tst_BookingEngine::validation_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("information");
    QTest::addColumn<int>("focus");
    const auto row = [](const char *name, int change, const char *text, bool info, BookingField focus) {
        // The focus is stored as an int because the column is declared as int; validation casts
        // out.focus back to int before comparing.
        QTest::newRow(name) << change << QString::fromLatin1(text) << info << int(focus);
    };
    row("employee blank", 0, "Please fill Employee Name", true, BookingField::None);
    row("shift empty", 1, "Please fill ShiftID ", true, BookingField::None);
    row("communication empty", 2, "Please fill Communication ", true, BookingField::None);
    row("output empty", 3, "Please fill Output Type ", true, BookingField::None);
    row("end after 0", 4, "Please Fill recurrence time", false, BookingField::None);
    row("every 0 days", 5, "Please Fill Days", false, BookingField::DailyDays);
    row("monthly day 0", 6, "Please Fill Day", false, BookingField::MonthDay);
    row("monthly every 0", 7, "Please Fill month", false, BookingField::Month);
    row("the, every 0", 8, "Please Fill month", false, BookingField::MonthOrdinal);
    row("weekly 0", 9, "Please Fill week", false, BookingField::Week);
    row("employee not listed", 10, "Sorry, Selected item not available", true, BookingField::Employee);
    row("shift not listed", 11, "Please SELECT proper SHIFTID", true, BookingField::None);
    row("communication not listed", 12, "Please SELECT proper Communication Type", true, BookingField::None);
    row("output not listed", 13, "Please SELECT proper Output", true, BookingField::None);
}

void tst_BookingEngine::validation()
{
    QFETCH(int, change);
    QFETCH(QString, text);
    QFETCH(bool, information);
    QFETCH(int, focus);
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    BookingRequest r = f.request(emp, shift, output, monday);
    Recurrence &rec = r.recurrence;
    // Each case breaks exactly one field of an otherwise valid request, so the prompt checked
    // below comes from that field alone.
    switch (change) {
    case 0:
        // Spaces only must count as blank, not as a name.
        r.employeeText = QStringLiteral("   ");
        break;
    case 1:
        r.shiftId.clear();
        break;
    case 2:
        r.commTypeText.clear();
        break;
    case 3:
        r.outputText.clear();
        break;
    // An end-after count of 0 is refused; its prompt has no icon and focuses no field.
    case 4:
        rec.end = Recurrence::End::AfterCount;
        rec.count = 0;
        break;
    // The pattern is left as f.request set it; the expected DailyDays focus shows that default is
    // the daily pattern.
    case 5:
        rec.everyDays = 0;
        break;
    case 6:
        rec.pattern = Recurrence::Pattern::MonthlyDay;
        rec.monthDay = 0;
        break;
    case 7:
        rec.pattern = Recurrence::Pattern::MonthlyDay;
        rec.everyMonths = 0;
        break;
    case 8:
        // This case shares its prompt text with case 7, so only the expected focus, MonthOrdinal
        // against Month, tells the two apart.
        rec.pattern = Recurrence::Pattern::MonthlyOrdinal;
        rec.everyMonthsOrdinal = 0;
        break;
    case 9:
        rec.pattern = Recurrence::Pattern::Weekly;
        rec.everyWeeks = 0;
        break;
    case 10:
        // An employee name that is filled in but has no id is refused as not available and focuses
        // the employee field.
        r.employeeId.reset();
        break;
    case 11:
        r.shiftListed = false;
        break;
    case 12:
        r.commTypeId.reset();
        break;
    case 13:
        r.outputId.reset();
        break;
    }
    // Every case must refuse before any call is written.
    const BookingOutcome out = f.save(r);
    QVERIFY(out.refusal);
    QCOMPARE(int(out.focus), focus);
    QCOMPARE(f.prompter.texts(), QStringList {text});
    QCOMPARE(f.prompter.shown.first().icon, information ? PromptIcon::Information : PromptIcon::None);
    QCOMPARE(f.calls(), 0);

    // The check run collects the same text, except the unknown employee, which is always a box.
    f.prompter.clear();
    // The same broken request is passed through the check run, which gathers messages instead of
    // showing them; case 10 is the only one whose message is still shown and not gathered.
    const BookingOutcome checked = f.check(r);
    if (change == 10) {
        QCOMPARE(f.prompter.texts(), QStringList {text});
        QVERIFY(checked.collected.isEmpty());
    } else {
        QVERIFY(f.prompter.shown.isEmpty());
        // Each gathered message is preceded by a newline, so a single message reads "\n" followed
        // by its text.
        QCOMPARE(checked.collected, u'\n' + text);
    }
}

// The range runs Sunday to Wednesday and meets one warning per kind: the shift is barred on
// Sundays, the employee is untrained and unavailable on Mondays, the shift is cancelled on
// Tuesday, and another employee holds it on Wednesday.
void tst_BookingEngine::checkRunCollectsAndWritesNothing()
{
    BookingFixture f;
    // Not on Sundays, cancelled on the Tuesday, the employee untrained and unavailable on Mondays.
    f.addShift(shift, QTime(9, 0), QTime(17, 0), {false, true, true, true, true, true, true});
    const int emp = f.addEmployee(QStringLiteral("O'Hara"), QStringLiteral("Ann"), QStringLiteral("PT"),
                                  {{QStringLiteral("emp_av_mon"), 0}});
    const int other = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    f.db->insert(QStringLiteral("tblSftCancel"),
                 {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), monday.addDays(1)}});
    f.book(other, shift, monday.addDays(2));
    const int accept = f.addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    // Taken after the setup, so the comparison below sees only what the check run itself writes.
    const int callsBefore = f.calls();

    const BookingOutcome out = f.check(f.request(emp, shift, accept, monday.addDays(-1), monday.addDays(2)));
    QVERIFY(f.prompter.shown.isEmpty());
    QCOMPARE(f.calls(), callsBefore);
    // The only status-1 booking is the other employee's Wednesday one.
    QCOMPARE(f.bookings(1), 1);
    // Nothing is stored, yet written reports 3: the four dates less Wednesday, which already
    // belongs to another employee.
    QCOMPARE(out.written, 3);
    QCOMPARE(
        out.collected.split(u'\n'),
        (QStringList {
            QString(),
            QStringLiteral("Shift ID :: D1 is not allowed to be scheduled on SUNDAY. Do you want to Schedule "
                           "it??"),
            QStringLiteral(
                "O'HARA ANN is not trained for ShiftID :: D1. Still you want to assign the Shift??"),
            QStringLiteral("O'HARA ANN is not available on MONDAY. Do you want to continue??"),
            QStringLiteral("Shift ID :: D1 is cancelled for DATE :: 1/4/2005. Do you want to proceed??"),
            QStringLiteral("Shift :: D1 ON Date :: 1/5/2005 already assigend to another employee!!"),
            QStringLiteral("Record Saved")}));
}

// Apostrophes in the shift ID and employee name, and quotes, a semicolon and "--" in the memo,
// must all be stored and read back unchanged.
void tst_BookingEngine::quotesAreWrittenVerbatim()
{
    BookingFixture f;
    f.addShift(QStringLiteral("X'1"), QTime(9, 0), QTime(17, 0));
    const int emp = f.addEmployee(QStringLiteral("O'Hara"), QStringLiteral("Ann"));
    const int output = f.addOutput(QStringLiteral("Info"), QStringLiteral("Other"));
    BookingRequest r = f.request(emp, QStringLiteral("X'1"), output, monday);
    r.memo = QStringLiteral("said \"no\"; it's fine' --");
    QCOMPARE(f.save(r).written, 1);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall")).toString(), r.memo);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT ca_ShiftID FROM tblcall")).toString(),
             QStringLiteral("X'1"));
}

// Runs the tests without a GUI application; prompts are recorded by the fixture's prompter and are
// checked through f.prompter.
QTEST_GUILESS_MAIN(tst_BookingEngine)
#include "tst_bookingengine.moc"
