#include "data/Database.h"
#include "support/PgTestServer.h"
#include "support/TestSupport.h"

#include <QTest>
#include <QThread>

// The connection itself: one statement's rows at a time, text the engines cannot store,
// a failing file or server, prepared statements kept.
class TestConnection : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void cleanup() { Database::setInterleaveHandler({}); }

    void statementStartedOverUnreadRowsIsCaught();
    void unstorableTextIsRefused_data();
    void unstorableTextIsRefused();
    void storableTextRoundTrips();
    void failedFileOrLineIsReopenedByTheNextAction();
    void failureInsideAChangeSaysNothingWasSaved();
    void statementsArePreparedOncePerConnection();
    void idleChangeIsEndedByTheServer();
    void serverRestartUnderASession();
    void dataVersionMovesWithWritesOfShownTables();
    void dataVersionFollowsOtherConnections();
};

namespace {
void addRows(Database &db, int count)
{
    for (int i = 1; i <= count; ++i)
        db.insert(QStringLiteral("tblcall"),
                  {{QStringLiteral("ca_EmpID"), i}, {QStringLiteral("ca_Memo"), QStringLiteral("m%1").arg(i)}});
}
} // namespace

void TestConnection::statementStartedOverUnreadRowsIsCaught()
{
    TestDb db;
    addRows(*db, 3);
    QStringList caught;
    Database::setInterleaveHandler([&](const QString &open, const QString &started) {
        caught << open.section(u' ', 0, 1) + u'|' + started.section(u' ', 0, 1);
    });
    const QString rows = QStringLiteral("SELECT ca_EmpID FROM tblcall ORDER BY ca_EmpID");
    {
        // A look-up while the first row is read is harmless until the rows are read on: that is
        // where PostgreSQL's driver has dropped them.
        Query q = db->query(rows);
        QVERIFY(q.next());
        QCOMPARE(q.integer(0), 1);
        db->scalar(QStringLiteral("SELECT count(*) FROM tblcall"));
        QCOMPARE(q.integer(0), 1);
        QVERIFY(caught.isEmpty());
        q.next();
        QCOMPARE(caught, QStringList {QStringLiteral("SELECT ca_EmpID|SELECT count(*)")});
    }
    // Read to the end, closed, dropped or moved away: the connection is free again.
    caught.clear();
    {
        Query q = db->query(rows);
        int n = 0;
        while (q.next())
            ++n;
        QCOMPARE(n, 3);
        db->scalar(QStringLiteral("SELECT count(*) FROM tblcall"));
    }
    {
        Query q = db->query(rows);
        QVERIFY(q.next());
        q.close();
        QVERIFY(!q.next());
        db->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"), {QStringLiteral("x"), 1});
    }
    {
        Query outer = db->query(rows);
        Query moved = std::move(outer);
        QVERIFY(moved.next());
        // A Query given a new statement lets go of the old one's rows.
        moved = db->query(QString(rows).replace(QStringLiteral("ORDER BY"), QStringLiteral("WHERE ca_EmpID > 1 ORDER BY")));
        QVERIFY(moved.next());
        QCOMPARE(moved.integer(0), 2);
    }
    QVERIFY2(caught.isEmpty(), qPrintable(caught.join(u'\n')));
    Query q = db->query(QStringLiteral("SELECT ca_Memo FROM tblcall WHERE ca_EmpID = ?"), {1});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("x"));
}

void TestConnection::unstorableTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("nul alone") << QString(QChar(0));
    QTest::newRow("nul inside") << (QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"));
    QTest::newRow("lone low surrogate") << (QStringLiteral("a") + QChar(0xDE00));
    QTest::newRow("high at the end") << (QStringLiteral("ab") + QChar(0xD83D));
}

void TestConnection::unstorableTextIsRefused()
{
    QFETCH(QString, text);
    TestDb db;
    addRows(*db, 1);
    const QString refusal = QStringLiteral("The text contains a character that cannot be stored.");
    // A write and a criterion are refused alike, before anything reaches the engine.
    for (const auto &run : std::initializer_list<std::function<void()>> {
             [&] { db->insert(QStringLiteral("tblcall"), {{QStringLiteral("ca_Memo"), text}}); },
             [&] { db->query(QStringLiteral("SELECT ca_id FROM tblcall WHERE ca_Memo = ?"), {text}); },
         }) {
        try {
            run();
            QFAIL("the text was taken");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), refusal);
        }
    }
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcall")).toInt(), 1);
    // The connection goes on working.
    QCOMPARE(db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall")).toString(), QStringLiteral("m1"));
}

void TestConnection::storableTextRoundTrips()
{
    TestDb db;
    const QString text = QStringLiteral("Zoë 😀 \t tab, \"quote\" 'single' \\ back");
    QVERIFY(Database::isStorableText(text));
    db->insert(QStringLiteral("tblcall"), {{QStringLiteral("ca_EmpID"), 1}, {QStringLiteral("ca_Memo"), text}});
    QCOMPARE(db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall")).toString(), text);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcall WHERE ca_Memo = ?"), {text}).toInt(), 1);
}

void TestConnection::failedFileOrLineIsReopenedByTheNextAction()
{
    TestDb db;
    addRows(*db, 2);
    // A disk's I/O error on SQLite; on PostgreSQL a line that gives no answer (no SQLSTATE)
    // counts as lost only when the server does not answer a probe either, so the injected
    // failure is an I/O error there too only for SQLite.
    if (db.onPostgres())
        QSKIP("the server going away is tested by restarting a server of the test's own");
    db->injectFailure(QStringLiteral("10"), QStringLiteral("disk I/O error"));
    try {
        db->scalar(QStringLiteral("SELECT count(*) FROM tblcall"));
        QFAIL("the injected failure did not fail the statement");
    } catch (const DbError &e) {
        QVERIFY(e.connectionLost());
        QVERIFY2(e.message().contains(QLatin1String("will open it again")), qPrintable(e.message()));
    }
    QCOMPARE(db->reconnections(), 0);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcall")).toInt(), 2);
    QCOMPARE(db->reconnections(), 1);
    // The reopened connection has the session's settings again.
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
}

void TestConnection::failureInsideAChangeSaysNothingWasSaved()
{
    TestDb db;
    if (db.onPostgres())
        QSKIP("the server going away is tested by restarting a server of the test's own");
    try {
        Transaction tx(*db);
        addRows(*db, 1);
        db->injectFailure(QStringLiteral("10"), QStringLiteral("disk I/O error"));
        addRows(*db, 1);
        tx.commit();
        QFAIL("the change went through");
    } catch (const DbError &e) {
        QVERIFY(e.connectionLost());
    }
    QVERIFY(!db->inTransaction());
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcall")).toInt(), 0);
    addRows(*db, 1);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcall")).toInt(), 1);
}

void TestConnection::statementsArePreparedOncePerConnection()
{
    TestDb db;
    if (!db.onPostgres())
        QSKIP("SQLite keeps no list of prepared statements to look at");
    addRows(*db, 3);
    const QString sql = QStringLiteral("SELECT ca_Memo FROM tblcall WHERE ca_EmpID = ?");
    for (int round = 0; round < 5; ++round)
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(db->scalar(sql, {id}).toString(), QStringLiteral("m%1").arg(id));
    const int prepared = db->scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements "
                                                   "WHERE statement ILIKE ?"),
                                    {QStringLiteral("%ca_Memo FROM tblcall WHERE ca_EmpID%")})
                             .toInt();
    QCOMPARE(prepared, 1);
}

void TestConnection::idleChangeIsEndedByTheServer()
{
    if (!testingOnPostgres())
        QSKIP("SQLite has no server to end a change; its writers never wait for the user inside one");
    Database::setIdleTransactionTimeout(1);
    TestDb db;
    Database::setIdleTransactionTimeout(30);
    auto other = Database::open(db.address());
    addRows(*db, 1);
    try {
        Transaction tx(*db);
        db->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"), {QStringLiteral("frozen"), 1});
        // The lid is closed: nothing happens on this workstation for longer than the timeout.
        QThread::msleep(1800);
        db->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"), {QStringLiteral("late"), 1});
        tx.commit();
        QFAIL("the frozen change was saved");
    } catch (const DbError &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("The database ended this change because it waited too long; nothing of it was saved."));
    }
    // The others went on: the row is theirs to change, and nothing of the frozen change is there.
    QCOMPARE(other->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"),
                            {QStringLiteral("other"), 1}),
             1);
    // The woken workstation works again with its next action.
    QCOMPARE(db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall WHERE ca_EmpID = ?"), {1}).toString(),
             QStringLiteral("other"));
    QCOMPARE(db->reconnections(), 1);
}

void TestConnection::serverRestartUnderASession()
{
    if (!testingOnPostgres())
        QSKIP("a server restart is PostgreSQL's; SQLite's failing file is tested above");
    // A server of the test's own: restarting the shared one would cut every other test off.
    const std::unique_ptr<PgTestServer::PrivateServer> server = PgTestServer::startPrivate();
    QVERIFY2(server->unavailableReason().isEmpty(), qPrintable(server->unavailableReason()));
    auto db = Database::open(server->address());
    addRows(*db, 2);
    const QString count = QStringLiteral("SELECT count(*) FROM tblcall");
    QCOMPARE(db->scalar(count).toInt(), 2);
    const QString lost =
        QStringLiteral("The connection to the database server was lost. Rotaweave will reconnect when it answers.");

    // Outside a change: told once in plain words; the next action after the server is back works.
    QVERIFY(server->restart());
    try {
        db->scalar(count);
        QFAIL("the statement ran over a restarted server");
    } catch (const DbError &e) {
        QCOMPARE(e.message(), lost);
        QVERIFY(e.connectionLost());
    }
    QCOMPARE(db->scalar(count).toInt(), 2);
    QCOMPARE(db->reconnections(), 1);
    // Prepared statements start over on the new session.
    QCOMPARE(db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall WHERE ca_EmpID = ?"), {2}).toString(),
             QStringLiteral("m2"));

    // Inside a change, before COMMIT: nothing of it is saved, and it says so.
    try {
        Transaction tx(*db);
        addRows(*db, 1);
        QVERIFY(server->restart());
        addRows(*db, 1);
        tx.commit();
        QFAIL("the change went through a restart");
    } catch (const DbError &e) {
        QCOMPARE(e.message(), lost + QStringLiteral(" Nothing of this change was saved."));
    }
    QCOMPARE(db->scalar(count).toInt(), 2);

    // The server away for a while: every action says the same until it answers again.
    QVERIFY(server->stop());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db->scalar(count);
            QFAIL("a statement ran without a server");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), lost);
        }
    }
    QVERIFY(server->start());
    QCOMPARE(db->scalar(count).toInt(), 2);
    addRows(*db, 1);
    QCOMPARE(db->scalar(count).toInt(), 3);
}

void TestConnection::dataVersionMovesWithWritesOfShownTables()
{
    TestDb db;
    addRows(*db, 1);
    const quint64 start = db->dataVersion();
    QCOMPARE(db->dataVersion(), start);

    // Reads move nothing, nor do the working tables a search fills for itself.
    db->scalar(QStringLiteral("SELECT count(*) FROM tblcall"));
    db->insert(QStringLiteral("tbldt"), {{QStringLiteral("dt_from"), QDate(2026, 1, 1)},
                                         {QStringLiteral("dt_to"), QDate(2026, 1, 31)}});
    db->execute(QStringLiteral("DELETE FROM tbldt"));
    QCOMPARE(db->dataVersion(), start);

    // Every kind of write to a table the screens show does, inside a change or not.
    db->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"), {QStringLiteral("x"), 1});
    const quint64 updated = db->dataVersion();
    QVERIFY(updated != start);
    {
        Transaction tx(*db);
        addRows(*db, 1);
        tx.commit();
    }
    const quint64 inserted = db->dataVersion();
    QVERIFY(inserted != updated);
    db->execute(QStringLiteral("  delete from tblcall WHERE ca_EmpID = ?"), {2});
    QVERIFY(db->dataVersion() != inserted);
}

void TestConnection::dataVersionFollowsOtherConnections()
{
    TestDb db;
    auto other = Database::open(db.address());
    addRows(*db, 1);
    const quint64 start = db->dataVersion();

    // Another workstation's change that was undone is no change.
    {
        Transaction tx(*other);
        addRows(*other, 1);
        tx.rollback();
    }
    QTest::qWait(200); // time for a notification that should not come
    QCOMPARE(db->dataVersion(), start);
    // Looking costs no statement of ours.
    const quint64 statements = Database::statementsRun();
    db->dataVersion();
    QCOMPARE(Database::statementsRun(), statements);

    // A committed one shows, from PostgreSQL through the event loop as the program's screens see it.
    other->execute(QStringLiteral("UPDATE tblcall SET ca_Memo = ? WHERE ca_EmpID = ?"), {QStringLiteral("theirs"), 1});
    QTRY_VERIFY_WITH_TIMEOUT(db->dataVersion() != start, 5000);
    const quint64 afterUpdate = db->dataVersion();
    {
        Transaction tx(*other);
        addRows(*other, 2);
        tx.commit();
    }
    QTRY_VERIFY_WITH_TIMEOUT(db->dataVersion() != afterUpdate, 5000);

    // A working table written elsewhere moves nothing on PostgreSQL, where the writer tells; a
    // SQLite file's data version moves with any commit, which only costs a search.
    const quint64 settled = db->dataVersion();
    other->insert(QStringLiteral("tbldt"), {{QStringLiteral("dt_from"), QDate(2026, 1, 1)},
                                            {QStringLiteral("dt_to"), QDate(2026, 1, 31)}});
    if (db.onPostgres()) {
        QTest::qWait(200);
        QCOMPARE(db->dataVersion(), settled);
    }
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
