// The checks an accepted booking passes, each at its bounds, and the answers to its questions.
#include "BookingFixture.h"

#include <QTest>

namespace {
// Sunday 2 to Saturday 8 January 2005 make up one Sunday-first week; tests book earlier days of it
// and then request a later day, so the week checks count what is already stored.
const QDate sunday(2005, 1, 2);
const QDate monday(2005, 1, 3);
const QDate saturday(2005, 1, 8);
// D1 runs 09:00 to 17:00, so each D1 booking adds 8 hours to a weekly total; it is the only shift
// the fixture employee is trained for.
const QString shift = QStringLiteral("D1");
// The %1 total is written as hours:minutes with unpadded minutes ("41:0", "41:30"); expected texts
// are compared whole, so the wording, spacing and the literal MARK must match the engine's text
// exactly.
const QString hoursQuestion = QStringLiteral("Employee Booking is crossing Maximum Working hour in a week "
                                             "MARK, Total working hour in current week :: %1, Do "
                                             "you want to proceed??");
// Unlike the hours question this text takes no argument, so every days-in-week prompt in a run
// compares equal to it.
const QString daysQuestion = QStringLiteral(
    "Employee Booking is crossing Maximum Consecutive working days MARK. Do you want to Procced??");

// Button indices queued on the prompter for the four-button family questions; yes/no and
// booked-shift prompts are answered with raw indices, and -1 stands for a closed prompt.
enum Button { Yes = 0, YesToAll = 1, No = 2, NoToAll = 3 };

// A trained employee, a day shift, an accepting output: every check passes unless a test
// changes something.
struct Chain : BookingFixture
{
    // Id of the one trained employee every request books for.
    int emp = 0;
    // Id of the "Acceptance" output each request writes, so a passing date yields a schedule row
    // and a call row.
    int accept = 0;
    // The order matters: D1 must exist before the employee is trained on it. The changes are
    // employee column overrides that a test uses to switch one check on; the default type is "PT".
    explicit Chain(const Fields &changes = {}, const QString &type = QStringLiteral("PT"))
    {
        addShift(shift, QTime(9, 0), QTime(17, 0));
        emp = addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), type, changes);
        train(emp, shift);
        accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    }
    // With `to` left null and no end count set, the tests expect exactly one date written; setting
    // `recurrence.end` to AfterCount instead counts dates from `from`.
    BookingRequest req(QDate from, QDate to = {}) { return request(emp, shift, accept, from, to); }
    // Shifts of the given length on Sunday … of the week, one a day.
    void bookHours(const QList<QTime> &lengths)
    {
        // Each length becomes its own shift L0, L1, … running from 00:00 to that time, booked on
        // Sunday plus its index; six lengths fill Sunday to Friday and leave Saturday free for the
        // request.
        for (int i = 0; i < lengths.size(); ++i) {
            const QString code = QStringLiteral("L%1").arg(i);
            addShift(code, QTime(0, 0), lengths[i]);
            book(emp, code, sunday.addDays(i));
        }
    }
};

} // namespace

class tst_AcceptanceChain : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Dates inside expected messages such as 1/5/2005 depend on the locale chosen here before any
    // test runs.
    void initTestCase() { useTestLocale(); }
    void everythingPassesBooksBothRows();
    void weeklyHours_data();
    void weeklyHours();
    void weeklyHoursAskedOncePerRun();
    void daysInWeek_data();
    void daysInWeek();
    void familyAnswersApplyToTheirDateOrTheRun();
    void yesToAllCarriesOverWhileOtherFamiliesStillAsk();
    void noToAllOfNotAvailableEndsTheRun();
    void notTrainedAskedOnceAndNoEndsTheRun();
    void shiftWeekdayAndCancellation();
    void timeOfDay_data();
    void timeOfDay();
    void timeOfDayPassedOnceIsNotAskedAgain();
    void onLeaveSkipsTheDate();
    void existingBookings();
    void changeRemovesTheOtherBookingAndItsCommunications();
    void overtimeKeepsBothBookings();
    void checkRunGoesOnAfterAskingTexts();
    void checkRunCountsTheWeekAsStored();
    void endAfterReadsPastTheFirstRange();
    void seriesCutOffByTheDatabaseTellsWhatWasBooked();
};

// Monday to Wednesday with no check triggered: three dates written, one schedule row and one call
// row per date, none flagged as overtime, and the only prompt is the closing "Record Saved".
void tst_AcceptanceChain::everythingPassesBooksBothRows()
{
    Chain c;
    QCOMPARE(c.save(c.req(monday, monday.addDays(2))).written, 3);
    QCOMPARE(c.prompter.texts(), QStringList {QStringLiteral("Record Saved")});
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday, monday.addDays(1), monday.addDays(2)}));
    QCOMPARE(c.calls(), 3);
    QCOMPARE(c.count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_overtime = 0")), 3);
}

// The limit is compared with the hours already stored in the week, not counting Saturday's new 8:
// 40:00 and 40:30 against 40 are not asked, 41:00 is; 4×8 + 8:45 + 0:45 carries 90 minutes into
// 41:30; 4×8 + 6 = 38 exceeds 37.5; 48 stays under 100; an empty week against 0 is not asked.
void tst_AcceptanceChain::weeklyHours_data()
{
    QTest::addColumn<QVariant>("maxHours");
    QTest::addColumn<QList<QTime>>("booked");
    QTest::addColumn<QString>("total"); // empty: no question
    const QTime eight(8, 0);
    QTest::newRow("40 of 40") << QVariant(40) << QList<QTime> {eight, eight, eight, eight, eight}
                              << QString();
    QTest::newRow("40:30 of 40") << QVariant(40)
                                 << QList<QTime> {eight, eight, eight, eight, eight, QTime(0, 30)}
                                 << QString();
    QTest::newRow("41 of 40") << QVariant(40) << QList<QTime> {eight, eight, eight, eight, eight, QTime(1, 0)}
                              << QStringLiteral("41:0");
    QTest::newRow("minutes carry") << QVariant(40)
                                   << QList<QTime> {eight, eight, eight, eight, QTime(8, 45), QTime(0, 45)}
                                   << QStringLiteral("41:30");
    QTest::newRow("100 is a hundred")
        << QVariant(100) << QList<QTime> {eight, eight, eight, eight, eight, eight} << QString();
    QTest::newRow("37.5 limit") << QVariant(37.5) << QList<QTime> {eight, eight, eight, eight, QTime(6, 0)}
                                << QStringLiteral("38:0");
    QTest::newRow("empty week") << QVariant(0) << QList<QTime> {} << QString();
}

void tst_AcceptanceChain::weeklyHours()
{
    QFETCH(QVariant, maxHours);
    QFETCH(QList<QTime>, booked);
    QFETCH(QString, total);
    Chain c({{QStringLiteral("emp_MaxHourPerWeek"), maxHours}});
    c.bookHours(booked);
    // An answer is queued only when a question is expected; Yes lets Saturday through, so the run
    // writes one date either way.
    if (!total.isEmpty())
        c.prompter.answerButton(Yes);
    QCOMPARE(c.save(c.req(saturday)).written, 1);
    const QStringList expected = total.isEmpty()
        ? QStringList {QStringLiteral("Record Saved")}
        : QStringList {hoursQuestion.arg(total), QStringLiteral("Record Saved")};
    QCOMPARE(c.prompter.texts(), expected);
    if (!total.isEmpty())
        QCOMPARE(c.prompter.shown.first().buttons, BookingQuestions::familyButtons());
}

void tst_AcceptanceChain::weeklyHoursAskedOncePerRun()
{
    // Trace with a 4-hour limit: Monday has 0 stored and is written; Tuesday sees 8:0 stored,
    // asks, and No skips it; Wednesday and Thursday exceed the limit too but are not asked again,
    // so three dates are written.
    Chain c({{QStringLiteral("emp_MaxHourPerWeek"), 4}});
    // Each day's own booking pushes the week over the limit; the question comes once, and its
    // No skips only that date.
    c.prompter.answerButton(No);
    QCOMPARE(c.save(c.req(monday, monday.addDays(3))).written, 3);
    QCOMPARE(c.prompter.texts(),
             (QStringList {hoursQuestion.arg(QStringLiteral("8:0")), QStringLiteral("Record Saved")}));
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday, monday.addDays(2), monday.addDays(3)}));
}

// The question comes when days already booked in the week exceed the value: 2 booked against 2 is
// not asked, 3 against 2 is; an empty value asks once one day is booked; 6 booked against 7 is not
// asked.
void tst_AcceptanceChain::daysInWeek_data()
{
    QTest::addColumn<QVariant>("consecutive");
    QTest::addColumn<int>("bookedDays");
    QTest::addColumn<bool>("asks");
    QTest::newRow("empty value, one day booked") << QVariant() << 1 << true;
    QTest::newRow("empty value, nothing booked") << QVariant() << 0 << false;
    QTest::newRow("2 of 2") << QVariant(2) << 2 << false;
    QTest::newRow("3 of 2") << QVariant(2) << 3 << true;
    QTest::newRow("7 switches it off") << QVariant(7) << 6 << false;
}

void tst_AcceptanceChain::daysInWeek()
{
    QFETCH(QVariant, consecutive);
    QFETCH(int, bookedDays);
    QFETCH(bool, asks);
    Chain c({{QStringLiteral("emp_ConsecutiveDays"), consecutive}});
    // A one-hour night shift fills the earlier days, so this test depends on the number of days
    // booked rather than on hours.
    c.addShift(QStringLiteral("N1"), QTime(22, 0), QTime(23, 0));
    // Booked days run from Sunday on, all in the same week as the Saturday that is requested.
    for (int i = 0; i < bookedDays; ++i)
        c.book(c.emp, QStringLiteral("N1"), sunday.addDays(i));
    if (asks)
        c.prompter.answerButton(No);
    // No answers the only question, so a date that is asked about is skipped and nothing is
    // written.
    QCOMPARE(c.save(c.req(saturday)).written, asks ? 0 : 1);
    QCOMPARE(c.prompter.texts().contains(daysQuestion), asks);
}

void tst_AcceptanceChain::familyAnswersApplyToTheirDateOrTheRun()
{
    // Not available on Mondays: No for the first Monday, Yes for the second.
    Chain c({{QStringLiteral("emp_av_mon"), 0}});
    BookingRequest r = c.req(monday, monday.addDays(7));
    // dailyDays starts at Sunday, so only the index 1 flag is true and the series keeps just the
    // Mondays: 3 and 10 January.
    r.recurrence.pattern = Recurrence::Pattern::DailySelected;
    r.recurrence.dailyDays = {false, true, false, false, false, false, false};
    c.prompter.answerButton(No);
    c.prompter.answerButton(Yes);
    BookingOutcome out = c.save(r);
    // No skips only the first Monday; the second Monday is asked again and Yes books it, so both
    // answers are recorded under the EmployeeDay family.
    QCOMPARE(c.bookedDates(c.emp, shift), QList<QDate> {monday.addDays(7)});
    QCOMPARE(c.prompter.texts().first(),
             QStringLiteral("SMITH ANN is not available on MONDAY. Do you want to continue??"));
    QVERIFY(out.flags.isSet(AnswerFamily::EmployeeDay, FamilyAnswer::No));
    QVERIFY(out.flags.isSet(AnswerFamily::EmployeeDay, FamilyAnswer::Yes));

    // No To All skips every later Monday without asking; a closed question counts as No.
    Chain d({{QStringLiteral("emp_av_mon"), 0}});
    // Four Mondays: the first prompt is closed (-1, treated as No), the second gets No To All, and
    // the last two are skipped without a prompt, so two prompts are shown and nothing is written.
    r = d.req(monday, monday.addDays(21));
    r.recurrence.pattern = Recurrence::Pattern::DailySelected;
    r.recurrence.dailyDays = {false, true, false, false, false, false, false};
    d.prompter.answerButton(-1);
    d.prompter.answerButton(NoToAll);
    out = d.save(r);
    QCOMPARE(out.written, 0);
    QCOMPARE(d.prompter.shown.size(), 2);
    QVERIFY(d.prompter.allAnswersUsed());
}

void tst_AcceptanceChain::yesToAllCarriesOverWhileOtherFamiliesStillAsk()
{
    // One day a week allowed, already used; Saturdays not available.
    Chain c({{QStringLiteral("emp_ConsecutiveDays"), 1}, {QStringLiteral("emp_av_sat"), 0}});
    c.addShift(QStringLiteral("N1"), QTime(22, 0), QTime(23, 0));
    c.book(c.emp, QStringLiteral("N1"), monday);
    c.prompter.answerButton(YesToAll); // days in week, Tuesday 4 January
    c.prompter.answerButton(Yes); // Saturday
    const BookingOutcome out = c.save(c.req(monday.addDays(1), saturday));
    QCOMPARE(out.written, 5);
    QCOMPARE(
        c.prompter.texts(),
        (QStringList {daysQuestion,
                      QStringLiteral("SMITH ANN is not available on SATURDAY. Do you want to continue??"),
                      QStringLiteral("Record Saved")}));
}

void tst_AcceptanceChain::noToAllOfNotAvailableEndsTheRun()
{
    // Unavailable between two dates: Wednesday 5 to Thursday 6 January.
    Chain c({{QStringLiteral("emp_av_2dtstatus"), 1},
             {QStringLiteral("emp_av_startdt"), monday.addDays(2)},
             {QStringLiteral("emp_av_enddt"), monday.addDays(3)}});
    // No To All on this family ends the whole run instead of just skipping dates: Monday and
    // Tuesday are already written, a critical "Can't proceed ahead" follows, and "Record Saved"
    // still reports the two dates.
    c.prompter.answerButton(NoToAll);
    const BookingOutcome out = c.save(c.req(monday, saturday));
    QVERIFY(out.endedByUser);
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday, monday.addDays(1)}));
    QCOMPARE(
        c.prompter.texts(),
        (QStringList {QStringLiteral("SMITH ANN is not available on 1/5/2005. Do you want to continue??"),
                      QStringLiteral("Can't proceed ahead, Employee Not Available"),
                      QStringLiteral("Record Saved")}));
    QCOMPARE(c.prompter.shown.at(1).icon, PromptIcon::Critical);
}

void tst_AcceptanceChain::notTrainedAskedOnceAndNoEndsTheRun()
{
    Chain yes;
    // With the training rows removed, every date fails the training check.
    yes.db->execute(QStringLiteral("DELETE FROM tblTrained"));
    // Yes (index 0 of the yes/no buttons) on the single training question covers all five dates of
    // the series; it is not asked per date.
    yes.prompter.answerButton(0);
    BookingRequest r = yes.req(monday);
    r.recurrence.end = Recurrence::End::AfterCount;
    r.recurrence.count = 5;
    QCOMPARE(yes.save(r).written, 5);
    QCOMPARE(
        yes.prompter.texts(),
        (QStringList {QStringLiteral(
                          "SMITH ANN is not trained for ShiftID :: D1. Still you want to assign the Shift??"),
                      QStringLiteral("Record Saved")}));
    QCOMPARE(yes.prompter.shown.first().buttons, BookingEngine::yesNoButtons());
    QCOMPARE(yes.prompter.shown.first().icon, PromptIcon::None);

    Chain no;
    no.db->execute(QStringLiteral("DELETE FROM tblTrained"));
    // No (index 1) ends the run before any date is written, so no call rows appear either.
    no.prompter.answerButton(1);
    const BookingOutcome out = no.save(r);
    QVERIFY(out.endedByUser);
    QCOMPARE(out.written, 0);
    QCOMPARE(no.prompter.shown.size(), 1);
    QCOMPARE(no.calls(), 0);
}

void tst_AcceptanceChain::shiftWeekdayAndCancellation()
{
    Chain c;
    // Clearing sft_sun forbids D1 on Sundays; the tblSftCancel row cancels it on Monday 3 January
    // alone.
    c.db->execute(QStringLiteral("UPDATE tblshift SET sft_sun = 0 WHERE sft_shiftid = ?"), {shift});
    c.db->insert(QStringLiteral("tblSftCancel"),
                 {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), monday}});
    c.prompter.answerButton(1); // Sunday: No
    c.prompter.answerButton(0); // Monday cancelled: Yes
    // No skips Sunday and Yes lets the cancelled Monday through, so only Monday is written; just
    // the first two prompt texts are compared.
    QCOMPARE(c.save(c.req(sunday, monday)).written, 1);
    QCOMPARE(c.bookedDates(c.emp, shift), QList<QDate> {monday});
    QCOMPARE(
        c.prompter.texts().mid(0, 2),
        (QStringList {
            QStringLiteral(
                "Shift ID :: D1 is not allowed to be scheduled on SUNDAY. Do you want to Schedule it??"),
            QStringLiteral("Shift ID :: D1 is cancelled for DATE :: 1/3/2005. Do you want to proceed??")}));
}

void tst_AcceptanceChain::timeOfDay_data()
{
    // Boundaries traced by the rows: morning covers 04:00 to 11:59, noon 12:00 to 20:59, night
    // 21:00 through 03:00; 03:30 falls in no period, so it is not asked about whichever flag is
    // cleared.
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QString>("unavailable"); // the flag cleared
    QTest::addColumn<QString>("period"); // empty: not asked
    QTest::newRow("04:00 morning") << QTime(4, 0) << QStringLiteral("emp_av_morning")
                                   << QStringLiteral("MORNING");
    QTest::newRow("11:59 morning") << QTime(11, 59) << QStringLiteral("emp_av_morning")
                                   << QStringLiteral("MORNING");
    QTest::newRow("12:00 noon") << QTime(12, 0) << QStringLiteral("emp_av_noon") << QStringLiteral("NOON");
    QTest::newRow("20:59 noon") << QTime(20, 59) << QStringLiteral("emp_av_noon") << QStringLiteral("NOON");
    QTest::newRow("21:00 night") << QTime(21, 0) << QStringLiteral("emp_av_night") << QStringLiteral("NIGHT");
    QTest::newRow("03:00 night") << QTime(3, 0) << QStringLiteral("emp_av_night") << QStringLiteral("NIGHT");
    QTest::newRow("03:30 untested") << QTime(3, 30) << QStringLiteral("emp_av_night") << QString();
    QTest::newRow("03:30 untested by morning")
        << QTime(3, 30) << QStringLiteral("emp_av_morning") << QString();
    QTest::newRow("morning available") << QTime(9, 0) << QStringLiteral("emp_av_noon") << QString();
}

void tst_AcceptanceChain::timeOfDay()
{
    QFETCH(QTime, start);
    QFETCH(QString, unavailable);
    QFETCH(QString, period);
    // emp_av_fullavail 0 makes the three period flags count; all three start at 1, and the test
    // then clears only the one named in its row.
    Chain c({{QStringLiteral("emp_av_fullavail"), 0},
             {QStringLiteral("emp_av_morning"), 1},
             {QStringLiteral("emp_av_noon"), 1},
             {QStringLiteral("emp_av_night"), 1}});
    // The update and the next one have no WHERE; the fixture holds one employee and, in this test,
    // one shift, so they hit exactly those rows.
    c.db->execute(QStringLiteral("UPDATE tblemployee SET %1 = 0").arg(unavailable));
    c.db->execute(QStringLiteral("UPDATE tblshift SET sft_starttime = ?"), {start});
    if (!period.isEmpty())
        c.prompter.answerButton(No);
    // No on the period question skips the only date; with no question the date is written.
    QCOMPARE(c.save(c.req(monday)).written, period.isEmpty() ? 1 : 0);
    if (!period.isEmpty())
        QCOMPARE(
            c.prompter.texts(),
            QStringList {QStringLiteral("SMITH ANN is not available for %1 shift. Do you want to proceed??")
                             .arg(period)});
}

void tst_AcceptanceChain::timeOfDayPassedOnceIsNotAskedAgain()
{
    // D1 starts at 09:00, a morning, and mornings are not available; over Monday to Thursday,
    // Monday is asked and skipped, Tuesday is asked and passed, Wednesday and Thursday pass
    // without asking.
    Chain c({{QStringLiteral("emp_av_fullavail"), 0}, {QStringLiteral("emp_av_morning"), 0}});
    c.prompter.answerButton(No); // first date skipped: asked again on the next
    c.prompter.answerButton(Yes); // passed: not asked for the rest of the run
    QCOMPARE(c.save(c.req(monday, monday.addDays(3))).written, 3);
    // Three prompts: the two period questions and "Record Saved".
    QCOMPARE(c.prompter.shown.size(), 3);
}

void tst_AcceptanceChain::onLeaveSkipsTheDate()
{
    Chain c;
    // An output in the "Leave" category; a call with it on Tuesday marks the employee as on leave
    // that day.
    const int vacation = c.addOutput(QStringLiteral("Vac"), QStringLiteral("Leave"));
    // The leave call uses shift "ANY" rather than D1 and still blocks the D1 booking on that date.
    c.call(c.emp, QStringLiteral("ANY"), monday.addDays(1), vacation);
    QCOMPARE(c.save(c.req(monday, monday.addDays(2))).written, 2);
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday, monday.addDays(2)}));
    // The message is informational, upper-cases the output code "Vac" to VAC, and needs no queued
    // answer; Tuesday is skipped while Monday and Wednesday are written.
    QCOMPARE(c.prompter.texts().first(),
             QStringLiteral("SMITH ANN is VAC on 1/4/2005, can't assign the shift for 1/4/2005"));
    QCOMPARE(c.prompter.shown.first().icon, PromptIcon::Information);
}

void tst_AcceptanceChain::existingBookings()
{
    Chain c;
    const int other = c.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    c.addShift(QStringLiteral("E1"), QTime(18, 0), QTime(22, 0));
    // Monday's D1 belongs to someone else: informational, that date is skipped.
    c.book(other, shift, monday);
    // Tuesday already has this D1 booking for the same employee: reported and skipped, not written
    // twice.
    c.book(c.emp, shift, monday.addDays(1));
    // Wednesday and Thursday hold another shift, which raises the booked-shift question with its
    // own buttons.
    c.book(c.emp, QStringLiteral("E1"), monday.addDays(2));
    c.book(c.emp, QStringLiteral("E1"), monday.addDays(3));
    c.prompter.answerButton(2); // Exit on the 5th
    c.prompter.answerButton(-1); // closed on the 6th: booked as it stands
    // Only Thursday is written; D1 ends up on Tuesday, already there, and Thursday. Exit on
    // Wednesday skipped that date without ending the run.
    QCOMPARE(c.save(c.req(monday, monday.addDays(3))).written, 1);
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday.addDays(1), monday.addDays(3)}));
    QCOMPARE(
        c.prompter.texts(),
        (QStringList {
            QStringLiteral("Shift :: D1 ON Date :: 1/3/2005 already assigend to another employee!!"),
            QStringLiteral("This shift is already assigned to SMITH ANN on date 1/4/2005"),
            QStringLiteral("Employee :: Smith Ann already booked for Shift :: E1 on Date :: 1/5/2005, is it "
                           "a OVERTIME shift or the Employee wants to change the shift??? Do you want to "
                           "continue? "),
            QStringLiteral("Employee :: Smith Ann already booked for Shift :: E1 on Date :: 1/6/2005, is it "
                           "a OVERTIME shift or the Employee wants to change the shift??? Do you want to "
                           "continue? "),
            QStringLiteral("Record Saved")}));
    QCOMPARE(c.prompter.shown.at(2).buttons, BookingQuestions::bookedButtons());
}

void tst_AcceptanceChain::changeRemovesTheOtherBookingAndItsCommunications()
{
    Chain c;
    c.addShift(QStringLiteral("E1"), QTime(18, 0), QTime(22, 0));
    c.book(c.emp, QStringLiteral("E1"), monday);
    c.call(c.emp, QStringLiteral("E1"), monday, c.accept);
    c.call(c.emp, QStringLiteral("E1"), monday.addDays(1), c.accept); // another date stays
    // Index 0 on the booked-shift question changes the shift: Monday's E1 booking and its E1 call
    // on that date are deleted.
    c.prompter.answerButton(0);
    QCOMPARE(c.save(c.req(monday)).written, 1);
    QCOMPARE(c.bookedDates(c.emp, QStringLiteral("E1")), QList<QDate> {});
    QCOMPARE(c.bookedDates(c.emp, shift), QList<QDate> {monday});
    // The E1 call on Tuesday stays; only the changed date's communications go.
    QCOMPARE(c.count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_ShiftID = 'E1'")), 1);
    // One D1 call: the one written for the new Monday booking.
    QCOMPARE(c.count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_ShiftID = ?"), {shift}), 1);
}

void tst_AcceptanceChain::overtimeKeepsBothBookings()
{
    Chain c;
    c.addShift(QStringLiteral("E1"), QTime(18, 0), QTime(22, 0));
    c.book(c.emp, QStringLiteral("E1"), monday);
    // Index 1 marks the date as overtime: the E1 booking stays and the new D1 row carries
    // sc_overtime = 1.
    c.prompter.answerButton(1);
    QCOMPARE(c.save(c.req(monday, monday.addDays(1))).written, 2);
    QCOMPARE(c.bookedDates(c.emp, QStringLiteral("E1")), QList<QDate> {monday});
    // count() returns the single value the query selects, here the overtime flag of that row.
    QCOMPARE(c.count(QStringLiteral("SELECT sc_overtime FROM tblSchedule WHERE sc_ShiftID = ? AND sc_Dt = ?"),
                     {shift, monday}),
             1);
    // The next date has no other booking: not overtime.
    QCOMPARE(c.count(QStringLiteral("SELECT sc_overtime FROM tblSchedule WHERE sc_ShiftID = ? AND sc_Dt = ?"),
                     {shift, monday.addDays(1)}),
             0);
}

void tst_AcceptanceChain::checkRunGoesOnAfterAskingTexts()
{
    // Not available those dates, over the days and the hours of the week, on leave the Wednesday.
    Chain c({{QStringLiteral("emp_av_2dtstatus"), 1},
             {QStringLiteral("emp_av_startdt"), monday},
             {QStringLiteral("emp_av_enddt"), monday.addDays(1)},
             {QStringLiteral("emp_ConsecutiveDays"), 0},
             {QStringLiteral("emp_MaxHourPerWeek"), 1}});
    c.bookHours({QTime(2, 0)});
    const int vacation = c.addOutput(QStringLiteral("Vac"), QStringLiteral("Leave"));
    c.call(c.emp, QStringLiteral("ANY"), monday.addDays(2), vacation);
    // check() runs the chain without prompting and without storing; each question text is
    // collected, and every date is treated as passing unless it is blocked.
    const BookingOutcome out = c.check(c.req(monday, monday.addDays(2)));
    QVERIFY(c.prompter.shown.isEmpty());
    // Monday and Tuesday pass; Wednesday is on leave and cannot pass.
    QCOMPARE(out.written, 2);
    QCOMPARE(
        out.collected.split(u'\n').mid(1),
        (QStringList {QStringLiteral("SMITH ANN is not available on 1/3/2005. Do you want to continue??"),
                      daysQuestion, hoursQuestion.arg(QStringLiteral("2:0")),
                      QStringLiteral("SMITH ANN is not available on 1/4/2005. Do you want to continue??"),
                      daysQuestion, daysQuestion,
                      QStringLiteral("SMITH ANN is VAC on 1/5/2005, can't assign the shift for 1/5/2005"),
                      QStringLiteral("Record Saved")}));
    // Only the vacation call exists: the check wrote no call row for the two dates that passed.
    QCOMPARE(c.calls(), 1);
    QCOMPARE(c.bookings(1), 1);
}

void tst_AcceptanceChain::checkRunCountsTheWeekAsStored()
{
    // One day and 8 hours a week: a save of Monday to Wednesday asks on the Wednesday, after the
    // Monday and Tuesday it has written. The check writes nothing, so its week stays empty.
    Chain c({{QStringLiteral("emp_ConsecutiveDays"), 1}, {QStringLiteral("emp_MaxHourPerWeek"), 8}});
    // A check stores nothing, so each date sees an empty week and no limit is reached.
    const BookingOutcome checked = c.check(c.req(monday, monday.addDays(2)));
    QCOMPARE(checked.written, 3);
    QCOMPARE(checked.collected, QStringLiteral("\nRecord Saved"));

    // In the save, Tuesday sees 1 day and 8 hours stored, not over either limit; Wednesday sees 2
    // days and 16 hours, so both questions come only then.
    c.prompter.answerButton(Yes); // days in the week, Wednesday
    c.prompter.answerButton(Yes); // hours in the week, Wednesday
    QCOMPARE(c.save(c.req(monday, monday.addDays(2))).written, 3);
    QCOMPARE(c.prompter.texts(),
             (QStringList {daysQuestion, hoursQuestion.arg(QStringLiteral("16:0")),
                           QStringLiteral("Record Saved")}));
}

void tst_AcceptanceChain::endAfterReadsPastTheFirstRange()
{
    // Every date of the first expected range is held by someone else, so the series has to read
    // on; the week limits still see the bookings already there and the ones just written.
    Chain c({{QStringLiteral("emp_ConsecutiveDays"), 2}});
    const int other = c.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    // Monday to Wednesday are held by Jones, so the first three dates of the count give "another
    // employee" messages and the series has to read further to reach three bookings.
    for (int i = 0; i < 3; ++i)
        c.book(other, shift, monday.addDays(i));
    c.addShift(QStringLiteral("N1"), QTime(22, 0), QTime(23, 0));
    // Saturday's N1 booking counts toward the days limit of 2 in the same week.
    c.book(c.emp, QStringLiteral("N1"), saturday);
    BookingRequest r = c.req(monday);
    r.recurrence.end = Recurrence::End::AfterCount;
    r.recurrence.count = 3;
    c.prompter.answerButton(No); // Saturday: Thursday, Friday and the Saturday night shift are three
    // Trace: Thursday (1 day stored) and Friday (2) are written; Saturday sees Thursday, Friday
    // and the N1, 3 > 2, is asked and skipped by No; Sunday 9 January starts a new week and is
    // written.
    QCOMPARE(c.save(r).written, 3);
    QCOMPARE(c.bookedDates(c.emp, shift),
             (QList<QDate> {monday.addDays(3), monday.addDays(4), saturday.addDays(1)}));
    // The first three prompts are the messages for Monday to Wednesday, so the days question is
    // the fourth.
    QCOMPARE(c.prompter.texts().at(3), daysQuestion);
}

void tst_AcceptanceChain::seriesCutOffByTheDatabaseTellsWhatWasBooked()
{
    Chain c;
    const QDate failing = monday.addDays(2);
    // The line drops as Wednesday's booking is written (a lost server or file says the same).
    c.db->injectFailure(QStringLiteral("10"), QStringLiteral("disk I/O error"),
                        [&](const QString &sql, const QVariantList &values) {
                            return sql.startsWith(QLatin1String("INSERT INTO tblSchedule"))
                                && values.contains(QVariant(failing));
                        });
    // Monday and Tuesday are stored before the failure; Wednesday and the two dates after it are
    // reported as cut off, not skipped.
    const BookingOutcome out = c.save(c.req(monday, monday.addDays(4)));
    QCOMPARE(out.written, 2);
    QCOMPARE(out.cutOffDates, (QList<QDate> {failing, failing.addDays(1), failing.addDays(2)}));
    // The single prompt is the critical report; no "Record Saved" follows a cut-off run.
    QCOMPARE(c.prompter.shown.size(), 1);
    QCOMPARE(c.prompter.shown.first().icon, PromptIcon::Critical);
    const QString told = c.prompter.last();
    QVERIFY2(told.contains(QLatin1String("2 date(s) were booked. Not booked: 1/5/2005, 1/6/2005, 1/7/2005.")),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("Save again from 1/5/2005")), qPrintable(told));
    // What the message says is what is stored; the rest can be run again.
    QCOMPARE(c.bookedDates(c.emp, shift), (QList<QDate> {monday, monday.addDays(1)}));
    // clear() empties the recorded prompts so last() and the counts below only see the second run.
    c.prompter.clear();
    // Saving again from the first cut-off date writes all three dates that are left, and no more
    // prompt goes into the count.
    QCOMPARE(c.save(c.req(failing, monday.addDays(4))).written, 3);
    QCOMPARE(c.bookedDates(c.emp, shift).size(), 5);
}

// The chain needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_AcceptanceChain)
#include "tst_acceptancechain.moc"
