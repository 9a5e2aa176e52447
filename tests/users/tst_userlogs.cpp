/*
 * Checks UserLogs::duration and UserLogs::search against six sessions that fill() writes into a
 * fresh TestDb for each case. Each search case builds a UserLogs::Search, runs it and reads the
 * returned Table. In that table row 0 is the header, and one extra row follows the data, so n
 * sessions give n + 2 rows. Deletion cases take log ids from chosen table rows with idsInRows,
 * pass them to deleteSessions and then read back the ids that remain.
 */
#include "support/TestSupport.h"
#include "users/UserLogs.h"

#include <QTest>

using UserLogs::Period;

class TestUserLogs : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // The expected date texts, such as 3/5/2026, depend on the locale set here.
    void initTestCase() { useTestLocale(); }

    void duration_data();
    void duration();

    void periods_data();
    void periods();
    void emptyNameAsksAndListsAll();
    void gridRowsAndNoTimeOut();

    void deleteRange_data();
    void deleteRange();

private:
    // Sessions: ana (Admin) and ben (Scheduler) on several dates.
    static void fill(TestDb &db);
};

// When the out time is earlier than the in time, it counts as the next day: 23:50 to 00:10 gives
// 00:20, and 22:15 to 06:45 gives 08:30. An empty out time yields a single space, not an empty
// string.
void TestUserLogs::duration_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("diff");
    QTest::newRow("same hour") << "09:10"
                               << "09:55"
                               << "00:45";
    QTest::newRow("borrow minutes") << "09:50"
                                    << "11:05"
                                    << "01:15";
    QTest::newRow("past midnight") << "23:50"
                                   << "00:10"
                                   << "00:20";
    QTest::newRow("past midnight, hours") << "22:15"
                                          << "06:45"
                                          << "08:30";
    QTest::newRow("zero") << "12:00"
                          << "12:00"
                          << "00:00";
    QTest::newRow("no time out") << "08:00"
                                 << ""
                                 << " ";
}

void TestUserLogs::duration()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(QString, diff);
    QCOMPARE(UserLogs::duration(in, out), diff);
}

// The six rows get session ids 1 to 6 in array order, and the log ids read back later follow the
// same order. Ben's session on 3/5/2026 has no time out and is stored as NULL. The dates cross a
// year end and a month end so that period bounds can be checked.
void TestUserLogs::fill(TestDb &db)
{
    const int ana = db.addUser(QStringLiteral("ana01"), QStringLiteral("secret"), QStringLiteral("Admin"));
    const int ben =
        db.addUser(QStringLiteral("ben01"), QStringLiteral("secret"), QStringLiteral("Scheduler"));
    struct Row
    {
        int user;
        QDate date;
        QTime in;
        QTime out;
    };
    const Row rows[] = {
        {ana, QDate(2025, 12, 31), QTime(8, 0), QTime(16, 0)},
        {ben, QDate(2026, 1, 1), QTime(23, 50), QTime(0, 10)},
        {ana, QDate(2026, 3, 5), QTime(9, 0), QTime(9, 30)},
        {ben, QDate(2026, 3, 5), QTime(7, 0), QTime()},
        {ana, QDate(2026, 3, 31), QTime(10, 0), QTime(12, 0)},
        {ben, QDate(2026, 4, 1), QTime(10, 0), QTime(11, 0)},
    };
    int session = 0;
    for (const Row &r : rows) {
        db->insert(QStringLiteral("tbluserlogs"),
                   {{QStringLiteral("ul_UserID"), r.user},
                    {QStringLiteral("ul_sessionID"), ++session},
                    {QStringLiteral("ul_Dt"), r.date},
                    {QStringLiteral("ul_TimeIN"), r.in},
                    {QStringLiteral("ul_TimeOut"), r.out.isValid() ? QVariant(r.out) : QVariant()}});
    }
}

// periods() fixes the other bounds: the particular date 3/5/2026 and the range 1/1/2026 to
// 3/31/2026, with both ends included, which gives four sessions. A month of 0, or a year that is
// not a number, applies no date filter and lists all six sessions. Name matching ignores case.
void TestUserLogs::periods_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("monthYear"); // month option's year; also the year option's
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name"); // empty: not ticked
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("dates"); // column 1 of the rows, in order

    QTest::newRow("particular date") << int(Period::ParticularDate) << "" << 0 << ""
                                     << "" << QStringList {"3/5/2026", "3/5/2026"};
    QTest::newRow("between, inclusive")
        << int(Period::Between) << "" << 0 << ""
        << "" << QStringList {"1/1/2026", "3/5/2026", "3/5/2026", "3/31/2026"};
    QTest::newRow("month") << int(Period::Month) << "2026" << 3 << ""
                           << "" << QStringList {"3/5/2026", "3/5/2026", "3/31/2026"};
    QTest::newRow("month without month")
        << int(Period::Month) << "2026" << 0 << ""
        << "" << QStringList {"12/31/2025", "1/1/2026", "3/5/2026", "3/5/2026", "3/31/2026", "4/1/2026"};
    QTest::newRow("year") << int(Period::Year) << "2026" << 0 << ""
                          << "" << QStringList {"1/1/2026", "3/5/2026", "3/5/2026", "3/31/2026", "4/1/2026"};
    QTest::newRow("year not a number")
        << int(Period::Year) << "20x6" << 0 << ""
        << "" << QStringList {"12/31/2025", "1/1/2026", "3/5/2026", "3/5/2026", "3/31/2026", "4/1/2026"};
    QTest::newRow("complete, name in other case")
        << int(Period::Complete) << "" << 0 << "ANA01"
        << "" << QStringList {"12/31/2025", "3/5/2026", "3/31/2026"};
    // Scheduler is ben's type, and all three of his sessions fall in 2026.
    QTest::newRow("year and type") << int(Period::Year) << "2026" << 0 << ""
                                   << "Scheduler" << QStringList {"1/1/2026", "3/5/2026", "4/1/2026"};
}

void TestUserLogs::periods()
{
    QFETCH(int, period);
    QFETCH(QString, monthYear);
    QFETCH(int, month);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QStringList, dates);
    TestDb db;
    fill(db);
    ScriptedPrompter prompter;
    UserLogs::Search s;
    s.period = Period(period);
    s.date = QDate(2026, 3, 5);
    s.from = QDate(2026, 1, 1);
    s.to = QDate(2026, 3, 31);
    s.month = month;
    s.monthYear = monthYear;
    s.year = monthYear;
    s.byName = !name.isEmpty();
    s.userName = name;
    s.byType = !type.isEmpty();
    s.userType = type;
    const UserLogs::Result r = UserLogs::search(*db, prompter, s);
    // No case here should prompt, because any ticked name is filled in.
    QVERIFY(prompter.shown.isEmpty());
    QCOMPARE(r.sessions, dates.size());
    QCOMPARE(r.table.rows(), dates.size() + 2);
    QStringList got;
    for (int row = 1; row <= r.sessions; ++row)
        got << r.table.text(row, 1);
    QCOMPARE(got, dates);
}

// With the name option ticked but no name given, the search warns about the empty field and still
// lists all six sessions. Running the same request a second time is expected to prompt nothing.
void TestUserLogs::emptyNameAsksAndListsAll()
{
    TestDb db;
    fill(db);
    ScriptedPrompter prompter;
    UserLogs::Search s;
    s.period = Period::Complete;
    s.byName = true;
    const UserLogs::Result r = UserLogs::search(*db, prompter, s);
    QCOMPARE(prompter.texts(), QStringList {QStringLiteral("Please Fill u.us_UN")});
    QCOMPARE(r.sessions, 6);
    // Searching again with the same request asks nothing more.
    prompter.clear();
    QCOMPARE(UserLogs::search(*db, prompter, s).sessions, 6);
    QVERIFY(prompter.shown.isEmpty());
}

// Both sessions on 3/5/2026 are ordered by time in, not by log id. Ben's log 4 at 07:00 comes
// before ana's log 3 at 09:00. A session with no end shows an empty Time Out and a single space in
// Diff, as duration() returns. ID holds the user id.
void TestUserLogs::gridRowsAndNoTimeOut()
{
    TestDb db;
    fill(db);
    ScriptedPrompter prompter;
    UserLogs::Search s;
    s.period = Period::ParticularDate;
    s.date = QDate(2026, 3, 5);
    const Table t = UserLogs::search(*db, prompter, s).table;
    QCOMPARE(t.rowTexts(0),
             (QStringList {"Sr. NO", "Date ", "ID", "User Name", "User Type", "Time In", "Time Out", "Diff",
                           "LogID"}));
    // Ordered by time in: ben's 07:00 session (never ended) first.
    QCOMPARE(t.rowTexts(1),
             (QStringList {"1", "3/5/2026", "2", "ben01", "Scheduler", "07:00", "", " ", "4"}));
    QCOMPARE(t.rowTexts(2),
             (QStringList {"2", "3/5/2026", "1", "ana01", "Admin", "09:00", "09:30", "00:30", "3"}));
    QCOMPARE(t.colWidth(6), 1050);
}

// The complete listing places logs 1, 2, 4, 3, 5 and 6 in rows 1 to 6, with an empty row 7. Rows 2
// to 4 delete logs 2, 4 and 3 whichever end is given first. Row 3 alone deletes log 4. Rows 6 to 7
// delete log 6, and the empty row adds no id.
void TestUserLogs::deleteRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<QList<int>>("left"); // log ids still there
    QTest::newRow("downwards") << 2 << 4 << QList<int> {1, 5, 6};
    QTest::newRow("upwards, same rows") << 4 << 2 << QList<int> {1, 5, 6};
    QTest::newRow("one row") << 3 << 3 << QList<int> {1, 2, 3, 5, 6};
    QTest::newRow("into the empty row") << 6 << 7 << QList<int> {1, 2, 3, 4, 5};
}

void TestUserLogs::deleteRange()
{
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(QList<int>, left);
    TestDb db;
    fill(db);
    ScriptedPrompter prompter;
    UserLogs::Search s;
    s.period = Period::Complete;
    const Table t = UserLogs::search(*db, prompter, s).table;
    const QList<int> ids = UserLogs::idsInRows(t, UserLogs::logIdColumn, row, rowSel);
    UserLogs::deleteSessions(*db, ids);
    QList<int> remaining;
    Query q = db->query(QStringLiteral("SELECT ul_ID FROM tbluserlogs ORDER BY ul_ID"));
    while (q.next())
        remaining << q.integer(0);
    QCOMPARE(remaining, left);
}

QTEST_GUILESS_MAIN(TestUserLogs)
#include "tst_userlogs.moc"
