// Several schedulers at once: a shift never ends up with two holders on a date, whoever
// writes first, and a date whose rows changed after its questions were asked is refused.
#include "BookingFixture.h"
#include "scheduling/ScheduleEdits.h"

#include <QMutex>
#include <QTest>
#include <thread>

namespace {

const QString shift = QStringLiteral("D1");
const QDate firstDay(2027, 1, 1);

// A workstation's boxes: told texts are kept, no question is expected.
class CollectingPrompter final : public Prompter
{
public:
    void message(const QString &text, PromptIcon) override { told << text; }
    bool confirm(const QString &text) override
    {
        told << text;
        return false;
    }
    int choose(const QString &text, const QStringList &, PromptIcon) override
    {
        told << text;
        return -1;
    }
    QStringList told;
};

// Answers Yes to every booking question, after running something first (another
// workstation's write while the box is open).
class YesAfter final : public BookingQuestions
{
public:
    std::function<void()> meanwhile;
    std::optional<FamilyAnswer> askInFamily(AnswerFamily, const QString &) override
    {
        if (meanwhile)
            meanwhile();
        return FamilyAnswer::Yes;
    }
    std::optional<BookedChoice> askBooked(const QString &) override { return BookedChoice::Overtime; }
};

int notBookedTold(const QStringList &told)
{
    int n = 0;
    for (const QString &text : told)
        n += text.contains(QStringLiteral("already assigend to another employee")) ? 1 : 0;
    return n;
}

} // namespace

class tst_ConcurrentBooking : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void twoWorkstationsBookOneShiftForAYear();
    void rowsChangedWhileAskingAreRefusedAtTheWrite();
    void databaseRefusesASecondHolder();
    void upgradeSetsAsideLaterHolders();
    void scheduleDeleteTellsOnlyWhatWent();
};

void tst_ConcurrentBooking::twoWorkstationsBookOneShiftForAYear()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int accept = f.addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    const int ann = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int bob = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    f.train(ann, shift);
    f.train(bob, shift);
    const QDate lastDay = firstDay.addDays(364);
    const BookingRequest requests[] = {f.request(ann, shift, accept, firstDay, lastDay),
                                       f.request(bob, shift, accept, firstDay, lastDay)};

    // Two workstations: each its own connection to the same file, booking at the same time.
    BookingOutcome outcomes[2];
    QStringList told[2];
    QString failures[2];
    const DatabaseAddress address = f.db.address();
    auto workstation = [&](int i) {
        try {
            auto db = Database::open(address);
            CollectingPrompter prompter;
            outcomes[i] = BookingEngine(*db, prompter).save(requests[i]);
            told[i] = prompter.told;
        } catch (const DbError &e) {
            failures[i] = e.message();
        }
    };
    std::thread first(workstation, 0);
    std::thread second(workstation, 1);
    first.join();
    second.join();

    QCOMPARE(failures[0], QString());
    QCOMPARE(failures[1], QString());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM (SELECT sc_Dt FROM tblSchedule WHERE sc_status = 1 "
                                    "GROUP BY sc_Dt, sc_ShiftID HAVING count(*) > 1) AS doubles")),
             0);
    QCOMPARE(f.count(QStringLiteral("SELECT count(DISTINCT sc_Dt) FROM tblSchedule WHERE sc_status = 1")),
             365);
    QCOMPARE(outcomes[0].written + outcomes[1].written, 365);
    // Each workstation was told of every date it could not book.
    QCOMPARE(notBookedTold(told[0]), 365 - outcomes[0].written);
    QCOMPARE(notBookedTold(told[1]), 365 - outcomes[1].written);
    qInfo("workstation 1 booked %d dates, workstation 2 booked %d", outcomes[0].written, outcomes[1].written);
}

void tst_ConcurrentBooking::rowsChangedWhileAskingAreRefusedAtTheWrite()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int accept = f.addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    // Ann is marked not available on the first day, so that day asks a question.
    const int ann = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("PT"),
                                  {{QStringLiteral("emp_av_2dtstatus"), 1},
                                   {QStringLiteral("emp_av_startdt"), firstDay},
                                   {QStringLiteral("emp_av_enddt"), firstDay}});
    const int bob = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    f.train(ann, shift);

    // While the question waits, another workstation books the shift on that day.
    auto other = Database::open(f.db.address());
    YesAfter questions;
    questions.meanwhile = [&] {
        other->insert(QStringLiteral("tblSchedule"),
                      {{QStringLiteral("sc_Dt"), firstDay},
                       {QStringLiteral("sc_EmpID"), bob},
                       {QStringLiteral("sc_ShiftID"), shift},
                       {QStringLiteral("sc_status"), 1},
                       {QStringLiteral("sc_overtime"), 0}});
        questions.meanwhile = nullptr;
    };
    const BookingOutcome outcome = BookingEngine(*f.db, f.prompter, questions)
                                       .save(f.request(ann, shift, accept, firstDay, firstDay.addDays(1)));

    QCOMPARE(outcome.written, 1); // the second day only
    QCOMPARE(outcome.refusedDates, QList<QDate> {firstDay});
    QCOMPARE(f.bookedDates(bob, shift), QList<QDate> {firstDay});
    QCOMPARE(f.bookedDates(ann, shift), QList<QDate> {firstDay.addDays(1)});
    QCOMPARE(f.prompter.texts(),
             (QStringList {
                 QStringLiteral("Shift :: D1 ON Date :: 1/1/2027 already assigend to another employee!!"),
                 QStringLiteral("Record Saved")}));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_EmpID = ?"), {ann}), 1);
}

void tst_ConcurrentBooking::databaseRefusesASecondHolder()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int ann = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int bob = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    f.book(ann, shift, firstDay);
    QVERIFY_THROWS_EXCEPTION(DbError, f.book(bob, QStringLiteral("d1"), firstDay));
    // Rows that hold nothing (status 0) and other dates are free.
    f.book(bob, shift, firstDay, 0);
    f.book(bob, shift, firstDay.addDays(1));
    QCOMPARE(f.bookings(1), 2);
}

void tst_ConcurrentBooking::upgradeSetsAsideLaterHolders()
{
    // A database from before the rule, holding a date with two holders.
    BookingFixture f;
    f.db->execute(QStringLiteral("DROP INDEX ux_tblSchedule_one_holder"));
    f.db->execute(
        QStringLiteral("DELETE FROM tblschema_step WHERE step_name = '20261213_scheduling_one_holder'"));
    const int ann = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const int bob = f.addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
    const qint64 kept = f.book(ann, shift, firstDay);
    const qint64 later = f.book(bob, shift, firstDay);
    const qint64 alone = f.book(bob, shift, firstDay.addDays(1));

    auto upgraded = Database::open(f.db.address());
    const auto status = [&](qint64 id) {
        return upgraded->scalar(QStringLiteral("SELECT sc_status FROM tblSchedule WHERE sc_ID = ?"), {id})
            .toInt();
    };
    QCOMPARE(status(kept), 1);
    QCOMPARE(status(later), 0); // set aside, not deleted
    QCOMPARE(status(alone), 1);
    QCOMPARE(upgraded->upgradeNotes().size(), 1);
    QVERIFY(upgraded->upgradeNotes().first().contains(
        QStringLiteral("Shift D1 on 1/1/2027: booking %1 of employee %2").arg(later).arg(bob)));
    QVERIFY_THROWS_EXCEPTION(DbError,
                             upgraded->execute(QStringLiteral("UPDATE tblSchedule SET sc_status = 1 "
                                                              "WHERE sc_ID = ?"),
                                               {later}));
}

void tst_ConcurrentBooking::scheduleDeleteTellsOnlyWhatWent()
{
    BookingFixture f;
    f.addShift(shift, QTime(9, 0), QTime(17, 0));
    const int accept = f.addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
    const int ann = f.addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
    const qint64 booking = f.book(ann, shift, firstDay);
    const qint64 call = f.call(ann, shift, firstDay, accept);

    // Another workstation is in the middle of moving Ann's booking to the next day (a switch)
    // when this one deletes the cell the grid still shows.
    auto other = Database::open(f.db.address());
    other->begin();
    other->update(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_Dt"), firstDay.addDays(1)}},
                  QStringLiteral("sc_ID = ?"), {booking});
    other->update(QStringLiteral("tblcall"), {{QStringLiteral("ca_Dt"), firstDay.addDays(1)}},
                  QStringLiteral("ca_id = ?"), {call});
    QStringList told;
    ScheduleEdits::DeleteOutcome outcome = ScheduleEdits::DeleteOutcome::Cancelled;
    QString failure;
    const DatabaseAddress address = f.db.address();
    std::thread deleting([&] {
        try {
            auto db = Database::open(address);
            ScriptedPrompter prompter;
            prompter.answerYes();
            outcome = ScheduleEdits::deleteCell(*db, prompter, QDateTime(firstDay, QTime(8, 0)), ann, shift,
                                                firstDay);
            told = prompter.texts();
        } catch (const DbError &e) {
            failure = e.message();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    other->commit();
    deleting.join();

    QCOMPARE(failure, QString());
    // The cell no longer stood for anything when the delete could write: nothing went and
    // nothing is said to have gone.
    QCOMPARE(outcome, ScheduleEdits::DeleteOutcome::NothingFound);
    QCOMPARE(told, QStringList {QStringLiteral("Do you want to delete this Record?")});
    QCOMPARE(f.bookedDates(ann, shift), QList<QDate> {firstDay.addDays(1)});
    QCOMPARE(f.calls(), 1);
}

QTEST_MAIN(tst_ConcurrentBooking)
#include "tst_concurrentbooking.moc"
