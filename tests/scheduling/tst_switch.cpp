// Switch and swap of shifts: the checks before a save, the exchange of two bookings and their
// accepting communications as one transaction, its undo on change and delete, the switch
// number, and the report.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "scheduling/Switch.h"
#include "scheduling/SwitchReport.h"

#include <QTest>

namespace {
// Ann's requesting date d1 and Bob's default accepting date d2 are two days apart, so a default
// decision is a Switch and not a Swap. Each approved save writes decided into both calls as the
// communication date.
const QDate d1(2026, 12, 7);
const QDate d2(2026, 12, 9);
const QDate decided(2026, 12, 5);

// The constructor builds two shifts, an accepting and a rejecting output, two employees and one
// team leader, and keeps their ids in the members below. The tests then book and call through the
// BookingFixture helpers and read the results back with held, callOf and column.
struct SwitchFixture : BookingFixture
{
    // accept and rejection are output ids passed to call(); annCall and bobCall stay zero until
    // bookBoth fills them.
    int accept = 0;
    int rejection = 0;
    int ann = 0;
    int bob = 0;
    qint64 annCall = 0;
    qint64 bobCall = 0;
    int leader = 0;
    SwitchFixture()
    {
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0));
        // N1 runs from 21:00 to 05:00, so it ends after midnight.
        addShift(QStringLiteral("N1"), QTime(21, 0), QTime(5, 0));
        accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
        rejection = addOutput(QStringLiteral("No"), QStringLiteral("Rejection"));
        ann = addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
        bob = addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
        // The row id returned by the insert becomes teamLeaderId in every decision().
        leader = int(db->insert(QStringLiteral("tblteamleader"),
                                {{QStringLiteral("tl_firstname"), QStringLiteral("Tina")}}));
    }
    // Ann holds D1 on d1, Bob N1 on the accepting date, each with the call that booked it.
    void bookBoth(QDate accepting = d2)
    {
        // Book leaves its status argument at the default, which gives a held row;
        // heldShiftsAreTheBookedOnes passes 0 for a row that is not held.
        book(ann, QStringLiteral("D1"), d1);
        annCall = call(ann, QStringLiteral("D1"), d1, accept);
        book(bob, QStringLiteral("N1"), accepting);
        bobCall = call(bob, QStringLiteral("N1"), accepting, accept);
        // Each call gets a fixed communication date, time and memo. The tests can then tell the
        // original values from the ones a save writes: 2026-11-01 should land in sw_cadate1 and
        // the memos in the remarks, and a delete should bring 2026-11-01 08:15 back.
        for (auto [id, memo] : {std::pair {annCall, "ann memo"}, std::pair {bobCall, "bob memo"}})
            db->update(QStringLiteral("tblcall"),
                       {{QStringLiteral("ca_commDt"), QDate(2026, 11, 1)},
                        {QStringLiteral("ca_commTime"), QTime(8, 15)},
                        {QStringLiteral("ca_Memo"), QString::fromLatin1(memo)}},
                       QStringLiteral("ca_id = ?"), {id});
    }
    // By default Ann requests D1 on d1 and Bob accepts N1 on the accepting date. If both dates are
    // equal the save records a Swap (see sameDateIsASwap).
    Switch::Decision decision(const QString &result = QStringLiteral("Approved"), QDate accepting = d2)
    {
        Switch::Decision d;
        d.requestingEmployee = ann;
        d.requestingDate = d1;
        d.requestingShift = QStringLiteral("D1");
        d.acceptingEmployee = bob;
        d.acceptingDate = accepting;
        d.acceptingShift = QStringLiteral("N1");
        // An approved save writes these into both calls' ca_commDt and ca_commTime, so the
        // expected texts read 2026-12-05 and 14:45.
        d.date = decided;
        d.time = QTime(14, 45);
        d.teamLeaderId = leader;
        d.result = result;
        return d;
    }
    // Where an employee's held bookings are: "shift date" texts.
    QStringList held(int employee)
    {
        QStringList list;
        // Only rows with sc_status = 1 are listed. A declined row on the same date therefore never
        // shows, and the results come in date order.
        Query q = db->query(QStringLiteral("SELECT sc_ShiftID, sc_Dt FROM tblSchedule WHERE sc_EmpID = ? AND "
                                           "sc_status = 1 ORDER BY sc_Dt"),
                            {employee});
        while (q.next())
            list << q.text(0) + u' ' + q.date(1).toString(Qt::ISODate);
        return list;
    }
    // Returns the shift, date, communication date, communication time and memo as texts, in that
    // order, or an empty list once the row is gone. Index 4 is the memo, which an approved save
    // replaces with the switch id.
    QStringList callOf(qint64 id)
    {
        Query q =
            db->query(QStringLiteral("SELECT ca_ShiftID, ca_Dt, ca_commDt, ca_commTime, ca_Memo FROM tblcall "
                                     "WHERE ca_id = ?"),
                      {id});
        if (!q.next())
            return {};
        return {q.text(0), q.date(1).toString(Qt::ISODate), q.date(2).toString(Qt::ISODate),
                q.time(3).toString(QStringLiteral("HH:mm")), q.text(4)};
    }
    // The column name goes into the SQL text through arg, while the id is bound as a parameter;
    // the value comes back as text, empty for null.
    QString column(qint64 id, const QString &name)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM tblswitch WHERE sw_id = ?").arg(name), {id})
            .toString();
    }
};
} // namespace

class tst_Switch : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void validate_data();
    void validate();
    void heldShiftsAreTheBookedOnes();
    void approvedSwitchExchangesBookingsAndCalls();
    void sameDateIsASwap();
    void deniedWritesOnlyTheDecision();
    void declinedRowIsNeverRevived();
    void missingCallStillMovesBothBookings();
    void bookingGoneMeanwhileChangesNothing();
    void failureHalfWayLeavesBothBookings();
    void deleteUndoesTheExchange();
    void modifyUnchangedEndsWhereTheFirstSaveDid();
    void modifyToDeniedPutsEverythingBack();
    void changedBookingsNeverStickTheSwitch_data();
    void changedBookingsNeverStickTheSwitch();
    void switchNumbersComeFromTheDatabase();
    void report_data();
    void report();
    void reportCriteriaMessages_data();
    void reportCriteriaMessages();
    void reportTellsAMissingEmployeeOnce();
};

// Each broken value makes validate() spoil one part of an otherwise passing form. message is the
// prompter's expected last text, empty when nothing is refused, and focus is the index the refusal
// should point at.
void tst_Switch::validate_data()
{
    QTest::addColumn<int>("broken");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    // Case 0 spoils nearly everything at once, yet only the same-employee message is expected, so
    // that check comes first.
    QTest::newRow("same employee, nothing else")
        << 0 << QStringLiteral("You have selected same employee") << 0;
    QTest::newRow("requesting shift") << 1 << QStringLiteral("Plese select proper shift") << 0;
    QTest::newRow("team leader") << 2 << QStringLiteral("Select proper TeamLeader name") << 1;
    QTest::newRow("team leader not listed") << 3 << QStringLiteral("Select proper TeamLeader name") << 1;
    QTest::newRow("output") << 4 << QStringLiteral("Please select proper output") << 2;
    QTest::newRow("accepting shift") << 5 << QStringLiteral("Plese select proper shift") << 0;
    QTest::newRow("name not listed") << 6 << QStringLiteral("Please fill Employee Name") << 0;
    // The fine row expects no refusal and an empty last prompter text.
    QTest::newRow("fine") << 7 << QString() << 0;
}

void tst_Switch::validate()
{
    QFETCH(int, broken);
    QFETCH(QString, message);
    QFETCH(int, focus);
    // As built, this form passes every check; each case below changes exactly one member of it.
    Switch::Form f {1,
                    2,
                    QStringLiteral("Smith Ann"),
                    QStringLiteral("Jones Bob"),
                    1,
                    1,
                    QStringLiteral("Tina"),
                    true,
                    QStringLiteral("Approved")};
    switch (broken) {
    case 0:
        // The whole form is replaced here, not one field.
        f = Switch::Form {3, 3, QString(), QString(), 0, 0, QString(), false, QString()};
        break;
    case 1:
        // One selected requesting shift passes in the base form; two are refused.
        f.requestingShiftsSelected = 2;
        break;
    case 2:
        f.teamLeader.clear();
        break;
    case 3:
        f.teamLeaderListed = false;
        break;
    case 4:
        f.output.clear();
        break;
    case 5:
        f.acceptingShiftsSelected = 0;
        break;
    case 6:
        // An unlisted accepting name is an empty optional.
        f.acceptingEmployee.reset();
        break;
    default:
        break;
    }
    ScriptedPrompter prompter;
    // An empty optional means the form may be saved; otherwise it carries the field to focus.
    const auto refusal = Switch::validate(prompter, f);
    QCOMPARE(refusal.has_value(), !message.isEmpty());
    QCOMPARE(prompter.last(), message);
    if (refusal)
        QCOMPARE(int(refusal->focus), focus);
}

// Ann has three rows: N1 on d1 not held (status 0), D1 on d1 held, and N1 held on d2. Only D1
// comes back, so heldShifts filters on both the held status and the date.
void tst_Switch::heldShiftsAreTheBookedOnes()
{
    SwitchFixture f;
    f.book(f.ann, QStringLiteral("N1"), d1, 0);
    f.book(f.ann, QStringLiteral("D1"), d1);
    f.book(f.ann, QStringLiteral("N1"), d2);
    QCOMPARE(Switch::heldShifts(*f.db, f.ann, d1), QStringList {QStringLiteral("D1")});
}

// The bookings trade places, and each call takes the other side's shift and date, the decision's
// date and time, and the switch id as its memo. The switch row keeps the old memos and
// communication date, which is what a delete restores from.
void tst_Switch::approvedSwitchExchangesBookingsAndCalls()
{
    SwitchFixture f;
    f.bookBoth();
    const Switch::SaveResult saved = Switch::save(*f.db, f.decision());
    QCOMPARE(saved.outcome, Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.held(f.bob), QStringList {QStringLiteral("D1 2026-12-07")});
    const QString id = QString::number(saved.switchId);
    QCOMPARE(f.callOf(f.annCall),
             (QStringList {QStringLiteral("N1"), QStringLiteral("2026-12-09"), QStringLiteral("2026-12-05"),
                           QStringLiteral("14:45"), id}));
    QCOMPARE(f.callOf(f.bobCall),
             (QStringList {QStringLiteral("D1"), QStringLiteral("2026-12-07"), QStringLiteral("2026-12-05"),
                           QStringLiteral("14:45"), id}));
    QCOMPARE(f.column(saved.switchId, QStringLiteral("sw_swap_switch")), QStringLiteral("Switch"));
    QCOMPARE(f.column(saved.switchId, QStringLiteral("sw_remark1")), QStringLiteral("ann memo"));
    QCOMPARE(f.column(saved.switchId, QStringLiteral("sw_remark2")), QStringLiteral("bob memo"));
    // There is no WHERE clause because this test creates only one switch row.
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT sw_cadate1 FROM tblswitch")).toDate(), QDate(2026, 11, 1));
}

// Both bookings are on d1, so the kind is Swap, and each employee ends up with the other's shift
// on the same day.
void tst_Switch::sameDateIsASwap()
{
    SwitchFixture f;
    f.bookBoth(d1);
    const Switch::SaveResult saved = Switch::save(*f.db, f.decision(QStringLiteral("Approved"), d1));
    QCOMPARE(f.column(saved.switchId, QStringLiteral("sw_swap_switch")), QStringLiteral("Swap"));
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("N1 2026-12-07")});
    QCOMPARE(f.held(f.bob), QStringList {QStringLiteral("D1 2026-12-07")});
}

// A denied decision stores the row and its result but moves no booking and keeps no remarks, so
// sw_remark1 is null.
void tst_Switch::deniedWritesOnlyTheDecision()
{
    SwitchFixture f;
    f.bookBoth();
    const Switch::SaveResult saved = Switch::save(*f.db, f.decision(QStringLiteral("Denied")));
    QCOMPARE(saved.outcome, Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.callOf(f.annCall).value(4), QStringLiteral("ann memo"));
    QCOMPARE(f.column(saved.switchId, QStringLiteral("sw_result")), QStringLiteral("Denied"));
    QVERIFY(f.db->scalar(QStringLiteral("SELECT sw_remark1 FROM tblswitch")).isNull());
    // Deleting a denied decision touches no booking.
    QCOMPARE(Switch::remove(*f.db, saved.switchId), Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
}

// Ann has a declined row with the same employee, shift and date as the held one. The save must act
// only on the held row, so the declined row keeps status 0 and D1, and its rejection call keeps
// D1.
void tst_Switch::declinedRowIsNeverRevived()
{
    SwitchFixture f;
    // Before Ann held D1, she had declined it: that row (and its call) must stay a record.
    const qint64 declined = f.book(f.ann, QStringLiteral("D1"), d1, 0);
    const qint64 refusal = f.call(f.ann, QStringLiteral("D1"), d1, f.rejection);
    f.bookBoth();
    Switch::save(*f.db, f.decision());
    QCOMPARE(
        f.db->scalar(QStringLiteral("SELECT sc_status FROM tblSchedule WHERE sc_ID = ?"), {declined}).toInt(),
        0);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT sc_ShiftID FROM tblSchedule WHERE sc_ID = ?"), {declined})
                 .toString(),
             QStringLiteral("D1"));
    QCOMPARE(f.callOf(refusal).value(0), QStringLiteral("D1"));
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.callOf(f.annCall).value(0), QStringLiteral("N1"));
}

// With Ann's call deleted, the save still exchanges both bookings and rewrites Bob's call.
// sw_remark1 and sw_cadate1 stay null because there was no call to copy them from.
void tst_Switch::missingCallStillMovesBothBookings()
{
    SwitchFixture f;
    f.bookBoth();
    f.db->execute(QStringLiteral("DELETE FROM tblcall WHERE ca_id = ?"), {f.annCall});
    const Switch::SaveResult saved = Switch::save(*f.db, f.decision());
    QCOMPARE(saved.outcome, Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.callOf(f.bobCall).value(0), QStringLiteral("D1"));
    QVERIFY(f.db->scalar(QStringLiteral("SELECT sw_remark1 FROM tblswitch")).isNull());
    QVERIFY(f.db->scalar(QStringLiteral("SELECT sw_cadate1 FROM tblswitch")).isNull());
}

// Bob's booking is released between the reading of the lists and the save. The save checks again,
// reports BookingsMoved, writes no switch row and leaves Ann's booking and call untouched.
void tst_Switch::bookingGoneMeanwhileChangesNothing()
{
    SwitchFixture f;
    f.bookBoth();
    // Another workstation released Bob's shift after the lists were read.
    f.db->execute(QStringLiteral("UPDATE tblSchedule SET sc_status = 0 WHERE sc_EmpID = ?"), {f.bob});
    QCOMPARE(Switch::save(*f.db, f.decision()).outcome, Switch::Outcome::BookingsMoved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.callOf(f.annCall).value(4), QStringLiteral("ann memo"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
}

// The refusal makes any update of Bob's call fail. By then the bookings and Ann's call would
// already be written, so the expected state shows that everything rolled back together.
void tst_Switch::failureHalfWayLeavesBothBookings()
{
    SwitchFixture f;
    f.bookBoth();
    // The accepting side's communication cannot be written: the whole exchange goes back.
    f.db.refuseWrites(QStringLiteral("refuse_bob"), QStringLiteral("BEFORE UPDATE"),
                      QStringLiteral("tblcall"), QStringLiteral("OLD.ca_id = %1").arg(f.bobCall));
    // The failure reaches the caller as a DbError and is not turned into an outcome.
    QVERIFY_THROWS_EXCEPTION(DbError, Switch::save(*f.db, f.decision()));
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.held(f.bob), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.callOf(f.annCall).value(0), QStringLiteral("D1"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
    // No transaction is left open after the throw.
    QVERIFY(!f.db->inTransaction());
}

// The delete restores both bookings and both calls to their pre-switch values, down to 2026-11-01
// 08:15 and the memos, and removes the switch row.
void tst_Switch::deleteUndoesTheExchange()
{
    SwitchFixture f;
    f.bookBoth();
    const Switch::SaveResult saved = Switch::save(*f.db, f.decision());
    QCOMPARE(Switch::remove(*f.db, saved.switchId), Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.held(f.bob), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.callOf(f.annCall),
             (QStringList {QStringLiteral("D1"), QStringLiteral("2026-12-07"), QStringLiteral("2026-11-01"),
                           QStringLiteral("08:15"), QStringLiteral("ann memo")}));
    QCOMPARE(f.callOf(f.bobCall).value(4), QStringLiteral("bob memo"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
    // A second remove of the same id finds nothing.
    QCOMPARE(Switch::remove(*f.db, saved.switchId), Switch::Outcome::NotFound);
}

// The approved decision is saved twice more under the same id. The bookings stay exchanged instead
// of flipping back, and the row count stays 1.
void tst_Switch::modifyUnchangedEndsWhereTheFirstSaveDid()
{
    SwitchFixture f;
    f.bookBoth();
    const Switch::SaveResult first = Switch::save(*f.db, f.decision());
    for (int i = 0; i < 2; ++i) {
        const Switch::SaveResult again = Switch::save(*f.db, f.decision(), first.switchId);
        QCOMPARE(again.outcome, Switch::Outcome::Saved);
        QCOMPARE(again.switchId, first.switchId);
    }
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 1);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("N1 2026-12-09")});
    QCOMPARE(f.held(f.bob), QStringList {QStringLiteral("D1 2026-12-07")});
    // What the first save kept is kept again, so a delete still restores the originals.
    QCOMPARE(f.column(first.switchId, QStringLiteral("sw_remark1")), QStringLiteral("ann memo"));
    QCOMPARE(Switch::remove(*f.db, first.switchId), Switch::Outcome::Saved);
    QCOMPARE(f.callOf(f.annCall).value(4), QStringLiteral("ann memo"));
    // Saving under an id with no row reports NotFound.
    QCOMPARE(Switch::save(*f.db, f.decision(), 99).outcome, Switch::Outcome::NotFound);
}

// Changing an approved switch to Denied undoes the exchange and restores the memos. The same row
// stays with result Denied.
void tst_Switch::modifyToDeniedPutsEverythingBack()
{
    SwitchFixture f;
    f.bookBoth();
    const Switch::SaveResult first = Switch::save(*f.db, f.decision());
    QCOMPARE(Switch::save(*f.db, f.decision(QStringLiteral("Denied")), first.switchId).outcome,
             Switch::Outcome::Saved);
    QCOMPARE(f.held(f.ann), QStringList {QStringLiteral("D1 2026-12-07")});
    QCOMPARE(f.callOf(f.bobCall).value(4), QStringLiteral("bob memo"));
    QCOMPARE(f.column(first.switchId, QStringLiteral("sw_result")), QStringLiteral("Denied"));
}

// Each row ends the switch in one of the two ways: deleted (false) or denied (true).
void tst_Switch::changedBookingsNeverStickTheSwitch_data()
{
    QTest::addColumn<bool>("deny");
    QTest::newRow("deleted") << false;
    QTest::newRow("denied") << true;
}

// After an approval Ann's new booking is released and Bob gets N1 a week after d2, on 2026-12-16.
// A re-approval cannot exchange bookings that are no longer where the switch put them.
void tst_Switch::changedBookingsNeverStickTheSwitch()
{
    QFETCH(bool, deny);
    SwitchFixture f;
    f.bookBoth();
    const qint64 id = Switch::save(*f.db, f.decision()).switchId;
    // After the approval a scheduler released the shift Ann took over and gave it to Bob.
    f.db->execute(QStringLiteral("UPDATE tblSchedule SET sc_status = 0 WHERE sc_EmpID = ?"), {f.ann});
    const qint64 bobsNew = f.book(f.bob, QStringLiteral("N1"), d2.addDays(7));
    // These snapshots are taken after the outside changes, so the checks below prove that ending
    // the switch leaves them alone.
    const QStringList annHeld = f.held(f.ann);
    const QStringList bobHeld = f.held(f.bob);
    const QStringList annCall = f.callOf(f.annCall);

    // Another approval in its place would be half an exchange: nothing changes.
    QCOMPARE(Switch::save(*f.db, f.decision(), id).outcome, Switch::Outcome::BookingsMoved);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 1);

    // Deleted or denied, the switch goes and the later bookings stay as they are.
    const Switch::Outcome outcome = deny
        ? Switch::save(*f.db, f.decision(QStringLiteral("Denied")), id).outcome
        : Switch::remove(*f.db, id);
    // Both ways remove the switch row but report that the later bookings were kept rather than
    // restored.
    QCOMPARE(outcome, Switch::Outcome::RemovedBookingsKept);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
    QCOMPARE(f.held(f.ann), annHeld);
    QCOMPARE(f.held(f.bob), bobHeld);
    QCOMPARE(f.callOf(f.annCall), annCall);
    // Bob's later booking must still exist.
    QVERIFY(f.count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_ID = ?"), {bobsNew}) == 1);
    QCOMPARE(Switch::remove(*f.db, id), Switch::Outcome::NotFound);
    QVERIFY(!f.db->inTransaction());
}

// Denied decisions are used so that no bookings are needed. Consecutive saves get consecutive ids,
// and after b is removed the next save gets b + 1, not b.
void tst_Switch::switchNumbersComeFromTheDatabase()
{
    SwitchFixture f;
    const qint64 a = Switch::save(*f.db, f.decision(QStringLiteral("Denied"))).switchId;
    const qint64 b = Switch::save(*f.db, f.decision(QStringLiteral("Denied"))).switchId;
    QVERIFY(a > 0);
    QCOMPARE(b, a + 1);
    Switch::remove(*f.db, b);
    // A number once given is not given again.
    QCOMPARE(Switch::save(*f.db, f.decision(QStringLiteral("Denied"))).switchId, b + 1);
}

// which picks the criteria set up in report(); ids lists the IdCol texts expected in row order,
// and an empty list means a "No record" message.
void tst_Switch::report_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("complete") << 0 << QStringList {QStringLiteral("1"), QStringLiteral("2")};
    // Switch 1 was decided on 2026-12-05 and switch 2 on 2026-12-06, so only switch 2 falls on
    // that date.
    QTest::newRow("particular date") << 1 << QStringList {QStringLiteral("2")};
    // Switch 1 has requester Ann Smith and acceptor Bob Jones and matches "an" and "Jo". Switch 2
    // has Bob as requester and does not match.
    QTest::newRow("requester and acceptor names") << 2 << QStringList {QStringLiteral("1")};
    // Only switch 2 is a Swap; both are Denied.
    QTest::newRow("output and kind") << 3 << QStringList {QStringLiteral("2")};
    // A last name containing quotes matches nothing, so the text is taken as a value and not as
    // SQL.
    QTest::newRow("quote in a name") << 4 << QStringList();
}

void tst_Switch::report()
{
    QFETCH(int, which);
    QFETCH(QStringList, ids);
    SwitchFixture f;
    Switch::save(*f.db, f.decision(QStringLiteral("Denied")));
    // Accepting on d1 makes both dates equal, so this second switch is a Swap. The employees are
    // exchanged so Bob requests, and it is decided a day later.
    Switch::Decision later = f.decision(QStringLiteral("Denied"), d1);
    std::swap(later.requestingEmployee, later.acceptingEmployee);
    later.date = decided.addDays(1);
    Switch::save(*f.db, later);

    SwitchReport::Request r;
    r.period = DatePeriod::Kind::Complete;
    if (which == 1) {
        r.period = DatePeriod::Kind::ParticularDate;
        r.date = decided.addDays(1);
    } else if (which == 2) {
        r.requester.byFirstName = true;
        r.requester.firstName = QStringLiteral("an");
        r.acceptor.byLastName = true;
        r.acceptor.lastName = QStringLiteral("Jo");
    } else if (which == 3) {
        r.byOutput = true;
        r.output = QStringLiteral("Denied");
        r.byKind = true;
        r.kind = QStringLiteral("Swap");
    } else if (which == 4) {
        r.requester.byLastName = true;
        r.requester.lastName = QStringLiteral("x' OR '1'='1");
    }
    const SwitchReport::Result result = SwitchReport::search(*f.db, f.prompter, r);
    QCOMPARE(result.found, !ids.isEmpty());
    if (ids.isEmpty()) {
        QCOMPARE(f.prompter.last(), QStringLiteral("No record"));
        return;
    }
    const Table &t = result.grid;
    QCOMPARE(t.cols(), 13);
    // Row 0 is the header and the last row is blank, so two switches give four rows.
    QCOMPARE(t.rows(), int(ids.size()) + 2); // header, the switches, one empty row
    QStringList found;
    for (int row = 1; row < t.rows() - 1; ++row)
        found << t.text(row, SwitchReport::IdCol);
    QCOMPARE(found, ids);
    // QStringList(13) is thirteen empty strings.
    QCOMPARE(t.rowTexts(t.rows() - 1), QStringList(13));
    if (which == 0) {
        // Names appear last name first, dates through DateText::shortDate, then the kind, result,
        // decision time and the team leader's first name.
        QCOMPARE(t.rowTexts(1),
                 (QStringList {QStringLiteral("1"), QStringLiteral("1"), DateText::shortDate(decided),
                               QStringLiteral("Smith Ann"), QStringLiteral("D1"), DateText::shortDate(d1),
                               QStringLiteral("Jones Bob"), QStringLiteral("N1"), DateText::shortDate(d2),
                               QStringLiteral("Switch"), QStringLiteral("Denied"), QStringLiteral("14:45"),
                               QStringLiteral("Tina")}));
        QCOMPARE(t.text(0, 0), QStringLiteral("Sr.No"));
        QCOMPARE(t.colWidth(3), 1800);
    }
}

// Each which switches on one criterion without a usable value and expects exactly that criterion's
// message.
void tst_Switch::reportCriteriaMessages_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("month without a month") << 0 << QStringLiteral("Please select proper Date");
    QTest::newRow("requester name") << 1 << QStringLiteral("Select proper Name");
    QTest::newRow("requester shift") << 2 << QStringLiteral("Select proper shift id ");
    QTest::newRow("acceptor shift") << 3 << QStringLiteral("Select proper Shift");
    QTest::newRow("team leader") << 4 << QStringLiteral("Please Fill ");
}

void tst_Switch::reportCriteriaMessages()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    SwitchFixture f;
    SwitchReport::Request r;
    r.period = which == 0 ? DatePeriod::Kind::Month : DatePeriod::Kind::Complete;
    // For which 0 the month kind gets a value holding only a year, which draws the date message.
    r.monthYear = QStringLiteral("2026");
    r.requester.byLastName = which == 1;
    r.requester.byShift = which == 2;
    r.acceptor.byShift = which == 3;
    r.byTeamLeader = which == 4;
    QVERIFY(!SwitchReport::search(*f.db, f.prompter, r).found);
    // texts() returns every message shown, so exactly one was shown.
    QCOMPARE(f.prompter.texts(), QStringList {message});
}

// Both denied switches have Bob as acceptor, and his employee row is gone. The search still
// returns both rows but shows "No record" only once. Bob's name cell is empty, while Ann still
// resolves as requester.
void tst_Switch::reportTellsAMissingEmployeeOnce()
{
    SwitchFixture f;
    Switch::save(*f.db, f.decision(QStringLiteral("Denied")));
    Switch::save(*f.db, f.decision(QStringLiteral("Denied")));
    f.db->execute(QStringLiteral("DELETE FROM tblemployee WHERE emp_empid = ?"), {f.bob});
    SwitchReport::Request r;
    const SwitchReport::Result result = SwitchReport::search(*f.db, f.prompter, r);
    QVERIFY(result.found);
    QCOMPARE(f.prompter.texts(), QStringList {QStringLiteral("No record")});
    QCOMPARE(result.grid.text(1, SwitchReport::AccNameCol), QString());
    QCOMPARE(result.grid.text(2, SwitchReport::ReqNameCol), QStringLiteral("Smith Ann"));
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_Switch)
#include "tst_switch.moc"
