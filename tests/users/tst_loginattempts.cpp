// Guessing at the login: an unknown name costs the same password check as a known one, failed
// attempts make the next ones wait (shared by every workstation, counted per name, kept only as
// a keyed digest), and the Admin can list them in the user log.
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "support/TestSupport.h"
#include "users/LoginAttempts.h"
#include "users/LoginService.h"
#include "users/Passwords.h"
#include "users/UserLogs.h"
#include "users/screens/frmlogin.h"
#include "users/screens/frmuserlogs.h"
#include "users/screens/frmuserlogsgrid.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the password checks the login makes and remembers the hashes it checked against.
// real: the Argon2id check itself; otherwise "Secret1" is the one right password.
struct CountingCheck
{
    bool real = false;
    int calls = 0;
    QStringList hashes;

    LoginService::PasswordCheck function()
    {
        return [this](const QString &password, const QString &storedHash) {
            ++calls;
            hashes << storedHash;
            return real ? Passwords::verify(password, storedHash) : password == QLatin1String("Secret1");
        };
    }
};

// "$argon2id$v=19$m=…,t=…,p=…": the algorithm and its cost, without salt and hash.
QString costOf(const QString &hash)
{
    return hash.section(u'$', 0, 3);
}

QString tooMany(int seconds)
{
    return LoginService::tooManyAttemptsMessage(seconds);
}

} // namespace

class TestLoginAttempts : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void everyAnswerCostsOnePasswordCheck_data();
    void everyAnswerCostsOnePasswordCheck();
    void failuresFromTwoWorkstationsMakeTheNextAttemptWait();
    void theRightPasswordClearsTheCount();
    void waitSetByAClockFarAheadLocksNobodyOut();
    void nameIsKeptOnlyAsAKeyedDigest();
    void userLogListsFailedAttemptsOnRequest();
    void userLogScreensShowAndDeleteFailedAttempts();
    void loginScreenRefusesWithoutChecking();
};

void TestLoginAttempts::everyAnswerCostsOnePasswordCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("outcome");
    const int ok = int(LoginService::Outcome::LoggedIn);
    const int denied = int(LoginService::Outcome::Denied);
    QTest::newRow("right password") << "manager"
                                    << "Secret1" << ok;
    QTest::newRow("wrong password") << "manager"
                                    << "nope!" << denied;
    QTest::newRow("unknown name") << "nobody"
                                  << "Secret1" << denied;
    QTest::newRow("unknown name, wrong password") << "nobody"
                                                  << "nope!" << denied;
}

void TestLoginAttempts::everyAnswerCostsOnePasswordCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, outcome);
    TestDb db;
    db.addUser(QStringLiteral("manager"), QStringLiteral("Secret1"));
    const QString stored = db->scalar(QStringLiteral("SELECT us_PW FROM tbluser")).toString();
    FixedClock clock;
    CountingCheck check;
    check.real = true;
    LoginService login(*db, clock, check.function());
    QCOMPARE(int(login.authenticate(name, password).outcome), outcome);
    // One Argon2id check at the same cost, whether the name exists or not.
    QCOMPARE(check.calls, 1);
    QCOMPARE(costOf(check.hashes.first()), costOf(stored));
    QVERIFY(check.hashes.first().startsWith(QLatin1String("$argon2id$")));
    // The hash of no password a user could type: it is not one of the users' hashes.
    if (name == QLatin1String("nobody"))
        QVERIFY(check.hashes.first() != stored);
}

void TestLoginAttempts::failuresFromTwoWorkstationsMakeTheNextAttemptWait()
{
    TestDb db;
    db.addUser(QStringLiteral("chief"), QStringLiteral("Secret1"));
    auto other = Database::open(db.address());
    FixedClock clock;
    CountingCheck check;
    LoginService first(*db, clock, check.function());
    LoginService second(*other, clock, check.function());
    using O = LoginService::Outcome;

    // Three failures are free, whichever workstation makes them and however the name is cased.
    QCOMPARE(first.authenticate(QStringLiteral("chief"), QStringLiteral("guess1")).outcome, O::Denied);
    QCOMPARE(second.authenticate(QStringLiteral(" Chief "), QStringLiteral("guess2")).outcome, O::Denied);
    QCOMPARE(first.authenticate(QStringLiteral("CHIEF"), QStringLiteral("guess3")).outcome, O::Denied);
    QCOMPARE(check.calls, 3);

    // Then each attempt waits twice as long as the one before, up to a minute; an early attempt
    // is refused on either workstation, even with the right password, and checks nothing.
    const QList<int> waits {2, 4, 8, 16, 32, 60, 60};
    for (qsizetype i = 0; i < waits.size(); ++i) {
        const LoginService::Result refused =
            second.authenticate(QStringLiteral("chief"), QStringLiteral("Secret1"));
        QCOMPARE(refused.outcome, O::TooManyAttempts);
        QCOMPARE(refused.message, tooMany(waits[i]));
        clock.set(clock.now().addMSecs(qint64(waits[i]) * 1000 - 1500)); // 1.5 s left: "2 s", rounded up
        QCOMPARE(first.authenticate(QStringLiteral("chief"), QStringLiteral("Secret1")).message, tooMany(2));
        clock.set(clock.now().addMSecs(1500));
        QCOMPARE(check.calls, 3 + i);
        // The time has passed: another failure, on either workstation, sets the next wait.
        LoginService &either = i % 2 ? first : second;
        QCOMPARE(either.authenticate(QStringLiteral("chief"), QStringLiteral("x")).outcome, O::Denied);
    }
    // Another name is not held up by this one's failures.
    QCOMPARE(first.authenticate(QStringLiteral("deputy"), QStringLiteral("guess")).outcome, O::Denied);
    // The account is never locked: once the wait has passed, the right password opens it.
    clock.advanceSecs(60);
    QCOMPARE(second.authenticate(QStringLiteral("chief"), QStringLiteral("Secret1")).outcome, O::LoggedIn);
}

void TestLoginAttempts::theRightPasswordClearsTheCount()
{
    TestDb db;
    db.addUser(QStringLiteral("chief"), QStringLiteral("Secret1"));
    FixedClock clock;
    CountingCheck check;
    LoginService login(*db, clock, check.function());
    using O = LoginService::Outcome;
    for (int i = 0; i < 2; ++i)
        QCOMPARE(login.authenticate(QStringLiteral("chief"), QStringLiteral("guess")).outcome, O::Denied);
    QCOMPARE(login.authenticate(QStringLiteral("Chief"), QStringLiteral("Secret1")).outcome, O::LoggedIn);
    // Three free failures again, not one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(login.authenticate(QStringLiteral("chief"), QStringLiteral("guess")).outcome, O::Denied);
    QCOMPARE(login.authenticate(QStringLiteral("chief"), QStringLiteral("guess")).outcome,
             O::TooManyAttempts);
    // An empty box is told as before and counts nothing.
    QCOMPARE(login.authenticate(QStringLiteral("chief"), QString()).outcome, O::EmptyFields);
    QCOMPARE(db->scalar(QStringLiteral("SELECT lw_Failures FROM tblloginwait")).toInt(), 3);
}

void TestLoginAttempts::waitSetByAClockFarAheadLocksNobodyOut()
{
    TestDb db;
    db.addUser(QStringLiteral("chief"), QStringLiteral("Secret1"));
    CountingCheck check;
    FixedClock ahead(QDateTime(QDate(2026, 12, 13), QTime(10, 30))); // an hour fast
    FixedClock right;
    LoginService fast(*db, ahead, check.function());
    for (int i = 0; i < 3; ++i)
        fast.authenticate(QStringLiteral("chief"), QStringLiteral("guess"));
    // The wait written from the fast clock would last an hour here; it is never longer than
    // the count sets.
    QCOMPARE(LoginService(*db, right, check.function())
                 .authenticate(QStringLiteral("chief"), QStringLiteral("Secret1"))
                 .outcome,
             LoginService::Outcome::LoggedIn);
}

void TestLoginAttempts::nameIsKeptOnlyAsAKeyedDigest()
{
    TestDb db;
    FixedClock clock;
    CountingCheck check;
    // A password typed into the name box by mistake.
    const QString typed = QStringLiteral("Secret1Password");
    LoginService(*db, clock, check.function()).authenticate(typed, QStringLiteral("Secret1Password"));
    Query rows = db->query(QStringLiteral("SELECT lw_NameDigest, lw_Failures FROM tblloginwait"));
    QVERIFY(rows.next());
    const QString stored = rows.text(0);
    QCOMPARE(rows.integer(1), 1);
    QVERIFY(!rows.next());
    QVERIFY(!stored.contains(typed, Qt::CaseInsensitive));
    QCOMPARE(stored.size(), 64);

    // The key is the database's own, read alike by another workstation; with it the digest
    // is made from the name folded as the login matches it.
    auto other = Database::open(db.address());
    QByteArray key;
    {
        Transaction tx(*other);
        key = LoginAttempts::key(*other);
        tx.commit();
    }
    QCOMPARE(key.size(), 32);
    QCOMPARE(LoginAttempts::digest(key, QStringLiteral("  secret1PASSWORD ")), stored);
    QVERIFY(LoginAttempts::digest(key, QStringLiteral("Secret1 Password")) != stored);
    // No name is kept in the failed attempt's row either.
    QVERIFY(db->scalar(QStringLiteral("SELECT lf_UserID FROM tblloginfail")).isNull());

    // Another database has another key, so the same name leaves another digest.
    TestDb second;
    Transaction tx(*second);
    QVERIFY(LoginAttempts::key(*second) != key);
}

void TestLoginAttempts::userLogListsFailedAttemptsOnRequest()
{
    TestDb db;
    const int ana = db.addUser(QStringLiteral("ana01"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    const int ben =
        db.addUser(QStringLiteral("ben01"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    FixedClock clock;
    CountingCheck check;
    LoginService login(*db, clock, check.function());
    Session session;
    const auto attempt = [&](const QString &name, const QString &password, int userId, QDateTime at) {
        clock.set(at);
        if (login.authenticate(name, password).outcome == LoginService::Outcome::LoggedIn) {
            session.userID = userId;
            login.openSession(session);
        }
    };
    const QDate day(2026, 3, 5);
    attempt(QStringLiteral("ANA01"), QStringLiteral("wrong"), ana, QDateTime(day, QTime(8, 0)));
    attempt(QStringLiteral("ana01"), QStringLiteral("Secret1"), ana, QDateTime(day, QTime(8, 0)));
    attempt(QStringLiteral("nobody"), QStringLiteral("Secret1"), 0, QDateTime(day, QTime(9, 15)));
    attempt(QStringLiteral("ben01"), QStringLiteral("Secret1"), ben, QDateTime(day, QTime(10, 0)));
    attempt(QStringLiteral("ben01"), QStringLiteral("oops"), ben, QDateTime(day, QTime(11, 45)));
    attempt(QStringLiteral("ana01"), QStringLiteral("wrong"), ana, QDateTime(day.addDays(1), QTime(7, 0)));

    ScriptedPrompter prompter;
    UserLogs::Search s;
    s.period = UserLogs::Period::ParticularDate;
    s.date = QDate(2026, 3, 5);
    // Unticked, the sessions alone, as always.
    const UserLogs::Result sessions = UserLogs::search(*db, prompter, s);
    QCOMPARE(sessions.table.cols(), 9);
    QCOMPARE(sessions.table.rows(), 4);
    QCOMPARE(sessions.failedLogins, 0);

    s.withFailedLogins = true;
    const UserLogs::Result r = UserLogs::search(*db, prompter, s);
    QVERIFY(prompter.shown.isEmpty());
    QCOMPARE(r.sessions, 2);
    QCOMPARE(r.failedLogins, 3);
    const Table &t = r.table;
    QCOMPARE(t.rowTexts(0),
             (QStringList {"Sr. NO", "Date ", "ID", "User Name", "User Type", "Time In", "Time Out", "Diff",
                           "LogID", "Kind"}));
    const QString anaId = QString::number(ana);
    const QString benId = QString::number(ben);
    // By date and time; the failed attempt of 08:00 before the session it led to.
    QCOMPARE(t.rowTexts(1),
             (QStringList {"1", "3/5/2026", anaId, "ana01", "Admin", "08:00", "", "", "", "Failed login"}));
    QCOMPARE(t.rowTexts(2).at(9), QStringLiteral("Session"));
    QCOMPARE(t.rowTexts(2).at(5), QStringLiteral("08:00"));
    QVERIFY(!t.text(2, 8).isEmpty());
    QCOMPARE(t.rowTexts(3), (QStringList {"3", "3/5/2026", "", "", "", "09:15", "", "", "", "Failed login"}));
    QCOMPARE(t.rowTexts(4).at(9), QStringLiteral("Session"));
    QCOMPARE(
        t.rowTexts(5),
        (QStringList {"5", "3/5/2026", benId, "ben01", "Scheduler", "11:45", "", "", "", "Failed login"}));
    QCOMPARE(t.rows(), 7);

    // A name or type asked for leaves out the attempts that matched no user.
    s.byType = true;
    s.userType = QStringLiteral("scheduler");
    const Table byType = UserLogs::search(*db, prompter, s).table;
    QCOMPARE(byType.rows(), 4);
    QCOMPARE(byType.text(1, 5), QStringLiteral("10:00"));
    QCOMPARE(byType.text(2, 9), QStringLiteral("Failed login"));

    // Deleting rows 2 to 3 removes ana's session and the unknown name's attempt only.
    const QList<int> failed = UserLogs::failedLoginsInRows(r.failedLoginIds, 3, 2);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(UserLogs::deleteRows(*db, UserLogs::idsInRows(t, UserLogs::logIdColumn, 3, 2), failed), 2);
    s.byType = false;
    const UserLogs::Result after = UserLogs::search(*db, prompter, s);
    QCOMPARE(after.sessions, 1);
    QCOMPARE(after.failedLogins, 2);
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblloginfail")).toInt(), 3);
}

void TestLoginAttempts::userLogScreensShowAndDeleteFailedAttempts()
{
    TestServices t;
    t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    CountingCheck check;
    LoginService login(*t.db, t.clock, check.function());
    login.authenticate(QStringLiteral("intruder"), QStringLiteral("guess"));

    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *search = main.show<frmuserlogs>();
    auto *failed = search->findChild<QCheckBox *>(QStringLiteral("chkfailedlogins"));
    QVERIFY(failed && !failed->isChecked());
    // No session this year: unticked, nothing to show.
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("cmdsearch")), Qt::LeftButton);
    QVERIFY(!main.find<frmuserlogsgrid>());

    failed->setChecked(true);
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("cmdsearch")), Qt::LeftButton);
    auto *result = main.find<frmuserlogsgrid>();
    QVERIFY(result);
    auto *grid = result->findChild<Grid *>(QStringLiteral("MSHflexreport1"));
    QCOMPARE(grid->rows(), 3);
    QCOMPARE(grid->text(1, 9), QStringLiteral("Failed login"));
    QCOMPARE(grid->text(1, 5), QStringLiteral("09:30"));

    grid->setCurrent(1, 0);
    t.prompter.answerYes();
    QTest::mouseClick(result->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
    QCOMPARE(t.prompter.texts(), (QStringList {"Do you want to Delete Selected Records", "Records Deleted"}));
    QCOMPARE(grid->rows(), 2);
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblloginfail")).toInt(), 0);
}

void TestLoginAttempts::loginScreenRefusesWithoutChecking()
{
    TestServices t;
    t.db.addUser(QStringLiteral("manager"), QStringLiteral("Secret1"));
    CountingCheck check;
    LoginService service(*t.db, t.clock, check.function());
    frmlogin login(service, t.prompter);
    QSignalSpy entered(&login, &frmlogin::loggedIn);
    login.txtusername->setText(QStringLiteral("manager"));
    login.txtpassword->setText(QStringLiteral("wrong"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(login.cmdlogin, Qt::LeftButton);
    login.txtpassword->setText(QStringLiteral("Secret1"));
    QTest::mouseClick(login.cmdlogin, Qt::LeftButton);
    QCOMPARE(t.prompter.texts(),
             (QStringList {"Access Denied", "Access Denied", "Access Denied", tooMany(2)}));
    QCOMPARE(check.calls, 3);
    QCOMPARE(entered.count(), 0);
    QCOMPARE(login.txtusername->text(), QStringLiteral("manager"));
    // No waiting in the window: once the time has passed, the next click logs in.
    t.clock.advanceSecs(2);
    QTest::mouseClick(login.cmdlogin, Qt::LeftButton);
    QCOMPARE(entered.count(), 1);
}

QTEST_MAIN(TestLoginAttempts)
#include "tst_loginattempts.moc"
