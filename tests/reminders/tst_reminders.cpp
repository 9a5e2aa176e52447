/*
 * Tests the reminder logic without widgets, pinning time with FixedClock and recording messages
 * with ScriptedPrompter. Due checks read a per-user working copy in tblRemTemp, built by
 * rebuildToday or DayWatch::rebuild. A reminder added to tblRem after a rebuild is not due until
 * the next rebuild, while a deletion is seen at once. Each Due entry carries the tblRem id and the
 * working-copy id, and close and snooze take both. Search returns a Table with a header in row 0,
 * and its count of reminders tells how many data rows follow.
 */
#include "reminders/ReminderSearch.h"
#include "reminders/Reminders.h"
#include "support/TestSupport.h"

#include <QTest>

using ReminderSearch::Period;

namespace {
// Two user names; ann.toUpper() is used later to show that the due check matches users without
// regard to case.
const QString ann = QStringLiteral("ann01");
const QString bob = QStringLiteral("bob01");

// Inserts straight into tblRem, past the checks of Reminders::save, so reminders in the past or of
// other users can be staged. Status 1 is active and 0 is closed; the inserted id is returned.
int addReminder(TestDb &db, const QString &user, QDate date, QTime time, const QString &memo, int status = 1)
{
    return int(db->insert(QStringLiteral("tblRem"),
                          {{QStringLiteral("Rem_DT"), date},
                           {QStringLiteral("Rem_Time"), time},
                           {QStringLiteral("Rem_Memo"), memo},
                           {QStringLiteral("Rem_UserName"), user},
                           {QStringLiteral("Rem_Status"), status}}));
}

// Keeps the order of the due list, so comparisons check order as well as content.
QStringList memos(const QList<Reminders::Due> &due)
{
    QStringList list;
    for (const Reminders::Due &d : due)
        list << d.memo;
    return list;
}
} // namespace

class TestReminders : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void saveRefusals_data();
    void saveRefusals();
    void savedForLaterTodayIsDue();
    void modifyMovesReminder();

    void modifyOfADeletedReminderSaysSo();
    void snooze_data();
    void snooze();
    void snoozePastMidnightComesBackTheNextDay();
    void sessionOpenOvernightSeesTheNewDay();
    void deletedReminderDoesNotPopUp();

    void checkFindsDueReminders();
    void rebuildKeepsOtherUsers();
    void closeAndSnoozeSurviveRebuild();

    void searchFilters_data();
    void searchFilters();
    void searchStopsAndSkips();
    void deleteOnlyOwnListed();
    void yearsCoverReminders();
    void forthcomingList();
};

// An empty message means the save must succeed and add one row.
void TestReminders::saveRefusals_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("message"); // empty: saved
    // The clock stands at 2026-12-13 09:30:40.
    const QDate today(2026, 12, 13);
    // The memo is checked before the date: the first row has neither and gets the memo message.
    // The blank memo shows that spaces alone count as empty.
    const QString past = QStringLiteral("You are Entering the Reminder in the Previous Date or Time.");
    QTest::newRow("empty memo first") << QDate() << QTime(10, 0) << ""
                                      << "Please fill the Reminder Memo";
    QTest::newRow("blank memo") << today << QTime(10, 0) << "  "
                                << "Please fill the Reminder Memo";
    QTest::newRow("no date") << QDate() << QTime(10, 0) << "call"
                             << "Please fill the Reminder Date";
    QTest::newRow("yesterday") << today.addDays(-1) << QTime(23, 0) << "call" << past;
    QTest::newRow("today, past minute") << today << QTime(9, 29) << "call" << past;
    // Seconds are ignored. 9:30:59 is refused with the clock at 9:30:40, because a reminder must
    // fall in a later minute than the current one; 9:31 is accepted.
    QTest::newRow("today, this minute") << today << QTime(9, 30, 59) << "call" << past;
    QTest::newRow("today, next minute") << today << QTime(9, 31) << "call"
                                        << "";
    QTest::newRow("tomorrow, early") << today.addDays(1) << QTime(0, 0) << "call"
                                     << "";
}

void TestReminders::saveRefusals()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, memo);
    QFETCH(QString, message);
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 40)));
    // save returns a message only when it refuses; value_or turns a success into the empty text
    // the data rows expect.
    const auto refused = Reminders::save(*db, clock, ann, {date, time, memo});
    QCOMPARE(refused.value_or(QString()), message);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblRem")).toInt(), message.isEmpty() ? 1 : 0);
}

void TestReminders::savedForLaterTodayIsDue()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 14, 20)));
    // The working copy is built before the save and not rebuilt after it, yet the reminder still
    // becomes due, so a save for today reaches the copy itself.
    Reminders::rebuildToday(*db, clock, ann);
    QVERIFY(
        !Reminders::save(*db, clock, ann, {clock.today(), QTime(10, 15, 33), QStringLiteral("stand-up")}));
    // At 10:14:20 the 10:15 reminder is not yet due. The due entry's time drops seconds, so
    // 10:15:33 is reported as 10:15.
    QVERIFY(Reminders::dueNow(*db, clock, ann).isEmpty());
    clock.set(QDateTime(clock.today(), QTime(10, 15, 45)));
    const QList<Reminders::Due> due = Reminders::dueNow(*db, clock, ann);
    QCOMPARE(due.size(), 1);
    QCOMPARE(due[0].memo, QStringLiteral("stand-up"));
    QCOMPARE(due[0].time, QTime(10, 15));
    QCOMPARE(due[0].date, clock.today());
    QVERIFY(due[0].reminderId > 0 && due[0].tempId > 0);
    // Another user sees nothing of it.
    QVERIFY(Reminders::dueNow(*db, clock, bob).isEmpty());
}

void TestReminders::modifyMovesReminder()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    const int id = addReminder(db, ann, clock.today(), QTime(11, 0), QStringLiteral("old"));
    Reminders::rebuildToday(*db, clock, ann);
    // Passing an id modifies that row instead of adding one. The copy built before the save no
    // longer fires at 11:00, and it fires the new text at 12:00.
    QVERIFY(!Reminders::save(*db, clock, ann, {clock.today(), QTime(12, 0), QStringLiteral("new")}, id));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblRem")).toInt(), 1);
    clock.set(QDateTime(clock.today(), QTime(11, 0)));
    QVERIFY(Reminders::dueNow(*db, clock, ann).isEmpty());
    clock.set(QDateTime(clock.today(), QTime(12, 0)));
    QCOMPARE(memos(Reminders::dueNow(*db, clock, ann)), QStringList {QStringLiteral("new")});
}

void TestReminders::modifyOfADeletedReminderSaysSo()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    const int id = addReminder(db, ann, clock.today(), QTime(11, 0), QStringLiteral("old"));
    db->execute(QStringLiteral("DELETE FROM tblRem WHERE Rem_ID = ?"), {id}); // another workstation
    // A modify whose row has vanished returns the deletedMeanwhile message and inserts nothing in
    // its place.
    const auto refused =
        Reminders::save(*db, clock, ann, {clock.today(), QTime(12, 0), QStringLiteral("new")}, id);
    QCOMPARE(refused, std::optional<QString>(Reminders::deletedMeanwhile()));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblRem")).toInt(), 0);
}

// snoozedUntil drops the seconds of the current time and adds the minutes. For example, 10:00:30
// plus 5 gives 10:05, and 10:50 plus 75 gives 12:05. "2.9" counts as 2 whole minutes. 1450 minutes
// is one day and 10 minutes, so 8:00 becomes 8:10 the next day.
void TestReminders::snooze_data()
{
    const QDate today(2026, 12, 13);
    const QDate tomorrow = today.addDays(1);
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("result");
    QTest::newRow("5 minutes") << QTime(10, 0, 30) << "5" << QDateTime(today, QTime(10, 5));
    QTest::newRow("carried into hours") << QTime(10, 50) << "75" << QDateTime(today, QTime(12, 5));
    QTest::newRow("past midnight") << QTime(23, 58) << "5" << QDateTime(tomorrow, QTime(0, 3));
    QTest::newRow("exactly to midnight") << QTime(23, 55) << "5" << QDateTime(tomorrow, QTime(0, 0));
    QTest::newRow("whole minutes") << QTime(8, 0) << "2.9" << QDateTime(today, QTime(8, 2));
    QTest::newRow("more than a day") << QTime(8, 0) << "1450" << QDateTime(tomorrow, QTime(8, 10));
}

void TestReminders::snooze()
{
    QFETCH(QTime, now);
    QFETCH(QString, text);
    QFETCH(QDateTime, result);
    QCOMPARE(Reminders::snoozedUntil(QDateTime(QDate(2026, 12, 13), now), Reminders::snoozeMinutes(text)),
             result);
}

void TestReminders::snoozePastMidnightComesBackTheNextDay()
{
    TestDb db;
    const QDate today(2026, 12, 13);
    FixedClock clock(QDateTime(today, QTime(23, 58)));
    const int id = addReminder(db, ann, today, QTime(23, 58), QStringLiteral("late call"));
    // DayWatch holds the user and the day its copy was built for. Snoozing past midnight moves
    // Rem_DT in tblRem to the next day, and the same watch reports the reminder at 0:03 that day.
    Reminders::DayWatch watch(ann);
    watch.rebuild(*db, clock);
    const QList<Reminders::Due> due = watch.due(*db, clock);
    QCOMPARE(due.size(), 1);
    Reminders::snooze(*db, id, due[0].tempId, Reminders::snoozedUntil(clock.now(), 5));
    QCOMPARE(db->scalar(QStringLiteral("SELECT Rem_DT FROM tblRem")).toDate(), today.addDays(1));
    clock.set(QDateTime(today.addDays(1), QTime(0, 3)));
    QCOMPARE(memos(watch.due(*db, clock)), QStringList {QStringLiteral("late call")});
}

// The watch is built at 22:00 and the reminder is added afterwards for the next day. Once the
// clock passes midnight, due() rebuilds the copy for the new day, so it sees the reminder;
// copiedFor shows the day it rebuilt for.
void TestReminders::sessionOpenOvernightSeesTheNewDay()
{
    TestDb db;
    const QDate today(2026, 12, 13);
    FixedClock clock(QDateTime(today, QTime(22, 0)));
    Reminders::DayWatch watch(ann);
    watch.rebuild(*db, clock);
    addReminder(db, ann, today.addDays(1), QTime(0, 30), QStringLiteral("night shift handover"));
    clock.set(QDateTime(today.addDays(1), QTime(0, 30, 10)));
    QCOMPARE(memos(watch.due(*db, clock)), QStringList {QStringLiteral("night shift handover")});
    QCOMPARE(watch.copiedFor(), today.addDays(1));
}

void TestReminders::deletedReminderDoesNotPopUp()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    // Both reminders share one time. Deleting one from tblRem after the rebuild keeps it out of
    // the due list at once.
    const int id = addReminder(db, ann, clock.today(), QTime(9, 30), QStringLiteral("gone"));
    addReminder(db, ann, clock.today(), QTime(9, 30), QStringLiteral("kept"));
    Reminders::rebuildToday(*db, clock, ann);
    db->execute(QStringLiteral("DELETE FROM tblRem WHERE Rem_ID = ?"), {id});
    clock.set(QDateTime(clock.today(), QTime(9, 30)));
    QCOMPARE(memos(Reminders::dueNow(*db, clock, ann)), QStringList {QStringLiteral("kept")});
}

void TestReminders::checkFindsDueReminders()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    const QDate today = clock.today();
    // The six rows are one due, one a minute later, one closed, one tomorrow, one for another
    // user, and one whose user name differs only in case. Only the first and last are due for ann,
    // in the order they were added.
    addReminder(db, ann, today, QTime(9, 30), QStringLiteral("due 1"));
    addReminder(db, ann, today, QTime(9, 31), QStringLiteral("next minute"));
    addReminder(db, ann, today, QTime(9, 30), QStringLiteral("closed"), 0);
    addReminder(db, ann, today.addDays(1), QTime(9, 30), QStringLiteral("tomorrow"));
    addReminder(db, bob, today, QTime(9, 30), QStringLiteral("bob's"));
    addReminder(db, ann.toUpper(), today, QTime(9, 30), QStringLiteral("due 2"));
    Reminders::rebuildToday(*db, clock, ann);
    Reminders::rebuildToday(*db, clock, bob);

    // A reminder stays due through its whole minute, from :00 to :59, and not in the second before
    // it.
    for (int second : {0, 30, 59}) {
        clock.set(QDateTime(today, QTime(9, 30, second)));
        QCOMPARE(memos(Reminders::dueNow(*db, clock, ann)), (QStringList {"due 1", "due 2"}));
    }
    QCOMPARE(memos(Reminders::dueNow(*db, clock, bob)), QStringList {"bob's"});
    clock.set(QDateTime(today, QTime(9, 29, 59)));
    QVERIFY(Reminders::dueNow(*db, clock, ann).isEmpty());
    // A reminder added after the rebuild (another workstation) waits for the next rebuild.
    addReminder(db, ann, today, QTime(9, 29), QStringLiteral("late"));
    // At 9:29:59 the new 9:29 reminder would be due, but it is missing from the copy.
    QVERIFY(Reminders::dueNow(*db, clock, ann).isEmpty());
}

void TestReminders::rebuildKeepsOtherUsers()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    addReminder(db, ann, clock.today(), QTime(9, 0), QStringLiteral("ann"));
    addReminder(db, bob, clock.today(), QTime(9, 0), QStringLiteral("bob"));
    // Rebuilding ann twice leaves one copied row for her, not two, and does not remove bob's
    // copied row.
    Reminders::rebuildToday(*db, clock, bob);
    Reminders::rebuildToday(*db, clock, ann);
    Reminders::rebuildToday(*db, clock, ann);
    QCOMPARE(
        db->scalar(QStringLiteral("SELECT count(*) FROM tblRemTemp WHERE Rem_UserName = ?"), {bob}).toInt(),
        1);
    QCOMPARE(
        db->scalar(QStringLiteral("SELECT count(*) FROM tblRemTemp WHERE Rem_UserName = ?"), {ann}).toInt(),
        1);
}

void TestReminders::closeAndSnoozeSurviveRebuild()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 10)));
    const int a = addReminder(db, ann, clock.today(), QTime(9, 0), QStringLiteral("a"));
    const int b = addReminder(db, ann, clock.today(), QTime(9, 0), QStringLiteral("b"));
    Reminders::rebuildToday(*db, clock, ann);
    const QList<Reminders::Due> due = Reminders::dueNow(*db, clock, ann);
    QCOMPARE(due.size(), 2);
    // The working copy is rebuilt (a save elsewhere) while both pop-ups are showing.
    Reminders::rebuildToday(*db, clock, ann);
    // tempIds were taken before the second rebuild. Close and snooze still reach the right
    // reminders: close sets status 0, and snooze keeps status 1 and moves the time to 9:00:10
    // without seconds plus 5, which is 9:05. Neither needs another rebuild to show in the due
    // list.
    Reminders::close(*db, due[0].reminderId, due[0].tempId);
    Reminders::snooze(*db, due[1].reminderId, due[1].tempId, Reminders::snoozedUntil(clock.now(), 5));
    QVERIFY(Reminders::dueNow(*db, clock, ann).isEmpty());
    QCOMPARE(db->scalar(QStringLiteral("SELECT Rem_Status FROM tblRem WHERE Rem_ID = ?"), {a}).toInt(), 0);
    QCOMPARE(db->scalar(QStringLiteral("SELECT Rem_Status FROM tblRem WHERE Rem_ID = ?"), {b}).toInt(), 1);
    clock.set(QDateTime(clock.today(), QTime(9, 5, 1)));
    QCOMPARE(memos(Reminders::dueNow(*db, clock, ann)), QStringList {"b"});
}

// found lists the expected memos in result order.
void TestReminders::searchFilters_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("status"); // empty: not ticked
    QTest::addColumn<QString>("memo"); // empty: not ticked
    QTest::addColumn<QTime>("from"); // invalid: not ticked
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QStringList>("found");

    // A particular date lists ann's three reminders of that day, the closed one included.
    // Reminders of bob and of the user named "pay 50x" never appear.
    QTest::newRow("particular date") << int(Period::ParticularDate) << 0 << ""
                                     << ""
                                     << "" << QTime() << QTime()
                                     << QStringList {"Call Pat", "pay 50%", "closed one"};
    QTest::newRow("particular date, active")
        << int(Period::ParticularDate) << 0 << ""
        << "Active"
        << "" << QTime() << QTime() << QStringList {"Call Pat", "pay 50%"};
    QTest::newRow("particular date, closed") << int(Period::ParticularDate) << 0 << ""
                                             << "Closed"
                                             << "" << QTime() << QTime() << QStringList {"closed one"};
    // Between includes both end days, so "call Lee", three days on, is found.
    QTest::newRow("between") << int(Period::Between) << 0 << ""
                             << ""
                             << "" << QTime() << QTime()
                             << QStringList {"Call Pat", "pay 50%", "closed one", "call Lee"};
    QTest::newRow("month") << int(Period::Month) << 2 << "2027"
                           << ""
                           << "" << QTime() << QTime() << QStringList {"Feb"};
    QTest::newRow("year") << int(Period::Year) << 0 << "2027"
                          << ""
                          << "" << QTime() << QTime() << QStringList {"new year", "Feb"};
    // The memo matches as a prefix and ignores case, so "CALL" finds "Call Pat" and "call Lee".
    QTest::newRow("complete, memo prefix any case")
        << int(Period::Complete) << 0 << ""
        << ""
        << "CALL" << QTime() << QTime() << QStringList {"Call Pat", "call Lee"};
    // A memo filter with a percent sign still finds the reminder whose memo contains it.
    QTest::newRow("memo with %") << int(Period::Complete) << 0 << ""
                                 << ""
                                 << "pay 50%" << QTime() << QTime() << QStringList {"pay 50%"};
    // Both ends of the time range are included, across all dates: 9:00, 10:00 and 9:30 qualify,
    // while 8:00, 11:00 and 0:00 do not.
    QTest::newRow("time range inclusive")
        << int(Period::Complete) << 0 << ""
        << ""
        << "" << QTime(9, 0) << QTime(10, 0) << QStringList {"Call Pat", "pay 50%", "Feb"};
}

void TestReminders::searchFilters()
{
    QFETCH(int, period);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, status);
    QFETCH(QString, memo);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QStringList, found);
    TestDb db;
    const QDate day(2026, 12, 13);
    addReminder(db, ann, day, QTime(9, 0), QStringLiteral("Call Pat"));
    addReminder(db, ann, day, QTime(10, 0), QStringLiteral("pay 50%"));
    addReminder(db, ann, day, QTime(11, 0), QStringLiteral("closed one"), 0);
    addReminder(db, ann, day.addDays(3), QTime(8, 0), QStringLiteral("call Lee"));
    addReminder(db, ann, QDate(2027, 2, 10), QTime(9, 30), QStringLiteral("Feb"));
    addReminder(db, ann, QDate(2027, 1, 1), QTime(0, 0), QStringLiteral("new year"));
    addReminder(db, bob, day, QTime(9, 0), QStringLiteral("Call bob"));
    addReminder(db, QStringLiteral("pay 50x"), day, QTime(9, 0), QStringLiteral("pay 50x"));

    // The request is filled for every period; each data row's period and ticks decide which of
    // these parts matter.
    ReminderSearch::Request r;
    r.period = Period(period);
    r.date = day;
    r.from = day;
    r.to = day.addDays(3);
    r.month = month;
    r.monthYear = year;
    r.year = year;
    r.byStatus = !status.isEmpty();
    r.status = status;
    r.byMemo = !memo.isEmpty();
    r.memo = memo;
    r.byTime = from.isValid();
    r.time1 = from;
    r.time2 = to;
    ScriptedPrompter prompter;
    const auto result = ReminderSearch::search(*db, prompter, ann, r);
    QVERIFY(result);
    QVERIFY(prompter.shown.isEmpty());
    QStringList got;
    // Data rows run from 1 to result->reminders and column 4 holds the memo; the table has two
    // rows beyond the found memos, one of them the header.
    for (int row = 1; row <= result->reminders; ++row)
        got << result->table.text(row, 4);
    QCOMPARE(got, found);
    QCOMPARE(result->table.rows(), found.size() + 2);
}

void TestReminders::searchStopsAndSkips()
{
    TestDb db;
    // A closed reminder is used, and with no status filter it is still listed.
    const int id = addReminder(db, ann, QDate(2026, 12, 13), QTime(9, 5), QStringLiteral("memo"), 0);
    ScriptedPrompter prompter;
    ReminderSearch::Request r;
    r.period = Period::Complete;
    r.byMemo = true;
    // A ticked memo filter with no memo refuses the search outright.
    QVERIFY(!ReminderSearch::search(*db, prompter, ann, r));
    QCOMPARE(prompter.texts(), QStringList {QStringLiteral("Please fill the Memo")});

    prompter.clear();
    r.byMemo = false;
    r.byStatus = true;
    r.byTime = true;
    r.time1 = QTime(9, 0);
    const auto result = ReminderSearch::search(*db, prompter, ann, r);
    // A ticked status without a status and a time range without an end only prompt, and the search
    // still runs and lists the row. The row reads serial number, id, month/day/year date, hh:mm
    // time and memo.
    QVERIFY(result);
    QCOMPARE(prompter.texts(), (QStringList {"Please select the Status", "Please Insert the Time"}));
    QCOMPARE(result->table.rowTexts(1),
             (QStringList {"1", QString::number(id), "12/13/2026", "09:05", "memo"}));
    QCOMPARE(result->table.rowTexts(0), (QStringList {"Sr.No.", "Rem_ID", "Date", "Time", "Reminder Memo"}));
    // The skipped conditions are dropped, so the search runs again silently.
    prompter.clear();
    QVERIFY(ReminderSearch::search(*db, prompter, ann, r));
    QVERIFY(prompter.shown.isEmpty());
}

void TestReminders::deleteOnlyOwnListed()
{
    TestDb db;
    const QDate day(2026, 12, 13);
    const int a1 = addReminder(db, ann, day, QTime(9, 0), QStringLiteral("a1"));
    const int a2 = addReminder(db, ann, day, QTime(10, 0), QStringLiteral("a2"));
    const int a3 = addReminder(db, ann, day, QTime(11, 0), QStringLiteral("a3"));
    const int b1 = addReminder(db, bob, day, QTime(9, 0), QStringLiteral("b1"));
    ScriptedPrompter prompter;
    ReminderSearch::Request r;
    r.date = day;
    const Table t = ReminderSearch::search(*db, prompter, ann, r)->table;
    // Selected upwards from row 3 to row 2, and an id of another user slipped in.
    QList<int> ids = ReminderSearch::idsInRows(t, ReminderSearch::idColumn, 3, 2);
    // Rows selected from 3 up to 2 still give ids in ascending row order. deleteReminders removes
    // only ann's ids, returns 2, and leaves b1.
    QCOMPARE(ids, (QList<int> {a2, a3}));
    ids << b1;
    QCOMPARE(ReminderSearch::deleteReminders(*db, ann, ids), 2);
    QList<int> left;
    Query q = db->query(QStringLiteral("SELECT Rem_ID FROM tblRem ORDER BY Rem_ID"));
    while (q.next())
        left << q.integer(0);
    QCOMPARE(left, (QList<int> {a1, b1}));
}

void TestReminders::yearsCoverReminders()
{
    TestDb db;
    // With no reminders only the given year is listed. Otherwise every year from the earliest to
    // the latest of this user's reminders is listed, the given year included; bob's reminder adds
    // nothing.
    QCOMPARE(ReminderSearch::years(*db, ann, 2026), QStringList {"2026"});
    addReminder(db, ann, QDate(2024, 5, 1), QTime(9, 0), QStringLiteral("old"));
    addReminder(db, ann, QDate(2028, 5, 1), QTime(9, 0), QStringLiteral("far"));
    addReminder(db, bob, QDate(1999, 5, 1), QTime(9, 0), QStringLiteral("bob"));
    QCOMPARE(ReminderSearch::years(*db, ann, 2026), (QStringList {"2024", "2025", "2026", "2027", "2028"}));
}

void TestReminders::forthcomingList()
{
    TestDb db;
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    // Only active reminders of this user from today onward are listed, ordered by date and then
    // time. The 07:00 reminder counts even though the clock reads 12:00; yesterday's, the closed
    // one and bob's are left out.
    addReminder(db, ann, clock.today().addDays(1), QTime(8, 0), QStringLiteral("tomorrow"));
    addReminder(db, ann, clock.today(), QTime(7, 0), QStringLiteral("earlier today"));
    addReminder(db, ann, clock.today().addDays(-1), QTime(8, 0), QStringLiteral("yesterday"));
    addReminder(db, ann, clock.today(), QTime(8, 0), QStringLiteral("closed"), 0);
    addReminder(db, bob, clock.today(), QTime(8, 0), QStringLiteral("bob"));
    const Table t = Reminders::forthcoming(*db, clock, ann);
    QCOMPARE(t.rowTexts(0), (QStringList {"Sr. No.", "Date", "Time", "Reminder Memo "}));
    QCOMPARE(t.rows(), 4);
    QCOMPARE(t.rowTexts(1), (QStringList {"1", "12/13/2026", "07:00", "earlier today"}));
    QCOMPARE(t.rowTexts(2), (QStringList {"2", "12/14/2026", "08:00", "tomorrow"}));
    QCOMPARE(t.colWidth(3), 3400);
}

// The reminder logic needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
