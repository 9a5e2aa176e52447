/*
 * Exercises login and start-up on each database engine through BothEnginesTest: LoginService's
 * authentication and session log, the login and first-admin screens driven through Startup, the
 * command-line admin and password tools, opening a busy or missing database, and parsing and
 * choosing a database address. Most tests build a fresh TestDb or TestServices, add users with
 * addUser, then act through the service or the widgets. Results are read back from tbluserlogs or
 * from the prompter's recorded messages. FixedClock makes the recorded dates and times exact.
 */
#include "data/Schema.h"
#include "shell/StartupOptions.h"
#include "shell/screens/MDIRotaweave.h"
#include "app/Startup.h"
#include "support/TestSupport.h"
#include "users/AdminCommands.h"
#include "users/LoginService.h"
#include "users/screens/frmlogin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

class TestLogin : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void authenticate_data();
    void authenticate();
    void sessionsAreNumberedPerUser();
    void closingTheMainWindowRecordsTheTimeOut();
    void loginScreenKeepsTextsOnDenial();
    void loginScreenOpensTheMainWindowAndRecordsTheSession();
    void emptyDatabaseAsksForTheFirstAdmin();
    void firstAdmin_data();
    void firstAdmin();
    void initAdminRunsWithoutAWindow();
    void namedDatabaseFolderMustExist();
    void startsWhileAnotherWorkstationWrites();
    void busyDatabaseIsOfferedAgain();
    void loginStopsWhenItCannotBeRecorded();
    void forgottenPasswordIsResetFromTheCommandLine();
    void databaseAddress_data();
    void databaseAddress();
    void loginScreenSwitchesDatabaseAndRemembersIt();
    void databaseChoiceRefusesAPasswordInTheAddress();
};

// Each row gives typed credentials and the expected outcome and message; the only stored user is
// "manager" with password "Secret1", added in authenticate(). Names match without regard to case
// and passwords with it, so "MANAGER" logs in while "secret1" is denied.
void TestLogin::authenticate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    const int ok = int(LoginService::Outcome::LoggedIn);
    const int denied = int(LoginService::Outcome::Denied);
    const int empty = int(LoginService::Outcome::EmptyFields);
    QTest::newRow("exact") << "manager"
                           << "Secret1" << ok << "";
    QTest::newRow("name in other case") << "MANAGER"
                                        << "Secret1" << ok << "";
    QTest::newRow("password in other case") << "manager"
                                            << "secret1" << denied << "Access Denied";
    QTest::newRow("wrong password") << "manager"
                                    << "nope!" << denied << "Access Denied";
    QTest::newRow("unknown user") << "nobody"
                                  << "Secret1" << denied << "Access Denied";
    // Quote characters are taken as plain data: a name or password containing them matches no user
    // and is denied like any other mismatch.
    QTest::newRow("quote in name") << "man'ager"
                                   << "Secret1" << denied << "Access Denied";
    QTest::newRow("quote in password") << "manager"
                                       << "' OR '1'='1" << denied << "Access Denied";
    // A blank field gives EmptyFields with its own message, not Denied.
    QTest::newRow("blank name") << ""
                                << "Secret1" << empty << "Please fill the details";
    QTest::newRow("blank password") << "manager"
                                    << "" << empty << "Please fill the details";
    // A user is created with name and password trimmed; logging in trims them the same way.
    QTest::newRow("outer blanks ignored") << " manager "
                                          << " Secret1 " << ok << "";
    // Only the ends are trimmed, so "man ager" still differs from "manager".
    QTest::newRow("inner blank counts") << "man ager"
                                        << "Secret1" << denied << "Access Denied";
}

void TestLogin::authenticate()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    TestDb db;
    const int id =
        db.addUser(QStringLiteral("manager"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    FixedClock clock;
    // A fresh LoginService per row; authenticate returns the outcome, the message and, on success,
    // the session fields checked below.
    const LoginService::Result r = LoginService(*db, clock).authenticate(name, password);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.message, message);
    // Session fields are compared only on success; other outcomes leave them unchecked.
    if (r.outcome == LoginService::Outcome::LoggedIn) {
        QCOMPARE(r.session.username, name.trimmed()); // as typed, not as stored
        QCOMPARE(r.session.usertype, QStringLiteral("Scheduler"));
        QCOMPARE(r.session.userID, id);
    }
}

void TestLogin::sessionsAreNumberedPerUser()
{
    TestDb db;
    // The fixed clock makes the log row's date and time in equal the values given here.
    FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(8, 15, 0)));
    LoginService login(*db, clock);
    const int ann = db.addUser(QStringLiteral("annette"), QStringLiteral("pass1"));
    const int bob = db.addUser(QStringLiteral("bobby"), QStringLiteral("pass2"));
    // A session number is the user's largest + 1, whatever other users hold.
    db->insert(QStringLiteral("tbluserlogs"),
               {{QStringLiteral("ul_UserID"), bob}, {QStringLiteral("ul_sessionID"), 41}});
    QList<int> numbers;
    // Trace: annette has no rows, so 1 then 2; bobby's largest is the inserted 41, so 42; annette
    // again gets 3. Each call writes a row and stores the number in s.sessionid.
    for (int userId : {ann, ann, bob, ann}) {
        Session s;
        s.userID = userId;
        login.openSession(s);
        numbers << s.sessionid;
    }
    QCOMPARE(numbers, (QList<int> {1, 2, 42, 3}));
    // The first session's row holds the clock's date and time and a null time out, since nothing
    // closed it.
    Query q = db->query(
        QStringLiteral("SELECT ul_Dt, ul_TimeIN, ul_TimeOut FROM tbluserlogs WHERE ul_UserID = ? AND "
                       "ul_sessionID = 1"),
        {ann});
    QVERIFY(q.next());
    QCOMPARE(q.date(0), QDate(2026, 3, 1));
    QCOMPARE(q.time(1), QTime(8, 15));
    QVERIFY(q.isNull(2));
}

void TestLogin::closingTheMainWindowRecordsTheTimeOut()
{
    TestServices t;
    // Session fields in order: username, usertype, userID and a sessionid of 0, which openSession
    // overwrites.
    Session s {QStringLiteral("Admin1"), QStringLiteral("Admin"),
               t.db.addUser(QStringLiteral("admin1"), QStringLiteral("pw123")), 0};
    LoginService(*t.db, t.clock).openSession(s);
    // The second openSession numbers s as session 2; the window below is built on s, so its close
    // stamps session 2 only.
    LoginService(*t.db, t.clock).openSession(s); // a second, still open session
    {
        // The inner scope destroys the window before the log is read.
        MDIRotaweave main(t.services(), s, ScreenRegistry());
        main.show();
        // The expected 10:30 below is the TestServices clock's start plus these 3600 s.
        t.clock.advanceSecs(3600);
        main.close(); // the close box asks nothing
    }
    // Closing the window shows no prompt at all.
    QVERIFY(t.prompter.shown.isEmpty());
    Query q =
        t.db->query(QStringLiteral("SELECT ul_sessionID, ul_TimeOut FROM tbluserlogs ORDER BY ul_sessionID"));
    QVERIFY(q.next());
    QVERIFY(q.isNull(1)); // an earlier session keeps its empty time out
    QVERIFY(q.next());
    QCOMPARE(q.integer(0), 2);
    QCOMPARE(q.time(1), QTime(10, 30));
}

void TestLogin::loginScreenKeepsTextsOnDenial()
{
    TestServices t;
    t.db.addUser(QStringLiteral("manager"), QStringLiteral("Secret1"));
    LoginService service(*t.db, t.clock);
    // The form works on the service and shows every message through t.prompter, whose texts() are
    // checked below.
    frmlogin login(service, t.prompter);
    QSignalSpy entered(&login, &frmlogin::loggedIn);
    QTest::keyClicks(login.txtusername, QStringLiteral("manager"));
    QTest::keyClick(login.txtusername, Qt::Key_Return);
    // Return in the name box moves focus to the password; focus can only be checked while the form
    // is the active window, hence the alternative.
    QVERIFY(login.txtpassword->hasFocus() || !login.isActiveWindow());
    QTest::keyClicks(login.txtpassword, QStringLiteral("wrong"));
    QTest::keyClick(login.txtpassword, Qt::Key_Return); // Enter logs in
    QCOMPARE(t.prompter.texts(), QStringList {QStringLiteral("Access Denied")});
    QCOMPARE(login.txtusername->text(), QStringLiteral("manager"));
    QCOMPARE(login.txtpassword->text(), QStringLiteral("wrong"));
    // A denial leaves both boxes as typed and emits no loggedIn.
    QCOMPARE(entered.count(), 0);
    // With the name emptied, the button gives the empty-fields message instead of Denied.
    login.txtusername->clear();
    QTest::mouseClick(login.cmdlogin, Qt::LeftButton);
    QCOMPARE(t.prompter.last(), QStringLiteral("Please fill the details"));
}

void TestLogin::loginScreenOpensTheMainWindowAndRecordsTheSession()
{
    TestServices t;
    const int id =
        t.db.addUser(QStringLiteral("Manager"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    // Startup runs the login screen, then the main window; finished comes once the main window
    // closes.
    Startup startup(t.services(), ScreenRegistry(), 0);
    startup.showLogin();
    QVERIFY(startup.loginScreen());
    // Typed in another case than the stored "Manager"; the session keeps the typed form.
    startup.loginScreen()->txtusername->setText(QStringLiteral("MANAGER"));
    startup.loginScreen()->txtpassword->setText(QStringLiteral("Secret1"));
    QTest::mouseClick(startup.loginScreen()->cmdlogin, Qt::LeftButton);
    MDIRotaweave *main = startup.mainWindow();
    QVERIFY(main);
    QCOMPARE(main->session().username, QStringLiteral("MANAGER"));
    QCOMPARE(main->session().usertype, QStringLiteral("Scheduler"));
    QCOMPARE(main->session().userID, id);
    // First session of this user, so number 1.
    QCOMPARE(main->session().sessionid, 1);
    // The login screen is deleted later, not at once, hence the QTRY.
    QTRY_VERIFY(!startup.loginScreen()); // closed and gone
    QSignalSpy finished(&startup, &Startup::finished);
    main->close();
    QTRY_COMPARE(finished.count(), 1);
    // Closing wrote the time out into the user's single log row.
    QVERIFY(!t.db->scalar(QStringLiteral("SELECT ul_TimeOut FROM tbluserlogs WHERE ul_UserID = ?"), {id})
                 .isNull());
}

void TestLogin::emptyDatabaseAsksForTheFirstAdmin()
{
    TestServices t;
    // With no users, showLogin first opens the modal frmfirstadmin dialog, then the login screen.
    Startup startup(t.services(), ScreenRegistry(), 0);
    bool asked = false;
    // The dialog runs its own event loop: answer it from a timer that looks for it.
    QTimer answer;
    // Polls every 10 ms; the lambda stops the timer on the first tick that finds the dialog, so
    // the form is filled and saved once.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<frmfirstadmin *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        asked = true;
        // The padded name checks trimming: the login screen is then prefilled with "chief".
        dialog->txtusername->setText(QStringLiteral("  chief  "));
        dialog->txtpassword->setText(QStringLiteral("s3cret"));
        dialog->txtretypepw->setText(QStringLiteral("s3cret"));
        dialog->cmdSave->click();
    });
    answer.start();
    startup.showLogin();
    QTRY_VERIFY(asked);
    QTRY_COMPARE(startup.loginScreen()->txtusername->text(), QStringLiteral("chief"));
    // Saving shows only "Record Saved"; the first user is an Admin, checked after logging in.
    QCOMPARE(t.prompter.texts(), QStringList {QStringLiteral("Record Saved")});
    startup.loginScreen()->txtpassword->setText(QStringLiteral("s3cret"));
    startup.loginScreen()->cmdlogin->click();
    QVERIFY(startup.mainWindow());
    QCOMPARE(startup.mainWindow()->session().usertype, QStringLiteral("Admin"));
    startup.mainWindow()->close();
}

// Rows give name, password, retyped password and the exact refusal text, empty when accepted. Five
// characters pass and four fail; the refusal texts keep their leading space and spelling as
// returned.
void TestLogin::firstAdmin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("accepted, exactly five") << "admin"
                                            << "12345"
                                            << "12345"
                                            << "";
    QTest::newRow("blank") << "admin"
                           << "   "
                           << "12345"
                           << " Please fill the Details";
    QTest::newRow("short name") << "adm"
                                << "123456"
                                << "123456"
                                << " Please type User name and Password above 5 charecter";
    // "1234 " trims to four characters and is refused like the short name.
    QTest::newRow("short password") << "admin"
                                    << "1234 "
                                    << "1234 "
                                    << " Please type User name and Password above 5 charecter";
    // The retype comparison is case-sensitive.
    QTest::newRow("retype differs in case") << "admin"
                                            << "Secret"
                                            << "secret"
                                            << "Re-type Password is not same";
}

void TestLogin::firstAdmin()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, retyped);
    QFETCH(QString, refusal);
    TestDb db;
    // createFirstAdmin returns the refusal, empty on success, and a user exists exactly when it
    // succeeded.
    QCOMPARE(UserSetup::createFirstAdmin(*db, name, password, retyped), refusal);
    QCOMPARE(UserSetup::hasUsers(*db), refusal.isEmpty());
    if (refusal.isEmpty()) {
        FixedClock clock;
        QCOMPARE(LoginService(*db, clock).authenticate(name, password).outcome,
                 LoginService::Outcome::LoggedIn);
        // The stored us_PW does not contain the plain password.
        QVERIFY(!db->scalar(QStringLiteral("SELECT us_PW FROM tbluser")).toString().contains(password));
        // Once any user exists, a further first admin is refused.
        QVERIFY(!UserSetup::createFirstAdmin(*db, QStringLiteral("second"), password, password).isEmpty());
    }
}

void TestLogin::initAdminRunsWithoutAWindow()
{
    // A new SQLite file, or an empty PostgreSQL database given by its address.
    QTemporaryDir dir;
    // On PostgreSQL, TestDb supplies an empty server database and its address; on SQLite the path
    // names a file not yet there.
    std::optional<TestDb> server;
    if (testingOnPostgres())
        server.emplace();
    const QString path = server ? server->path() : dir.filePath(QStringLiteral("new.db"));
    // Runs the real executable with --database and --init-admin, feeding the password lines on
    // standard input and closing it, so a missing second line reads as end of input. The display
    // variables are removed so the child cannot reach a window system. Returns the exit code and
    // standard error.
    auto run = [&](const QString &name, const QByteArray &input) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ROTAWEAVE_EXECUTABLE),
                {QStringLiteral("--database"), path, QStringLiteral("--init-admin"), name});
        p.write(input);
        p.closeWriteChannel();
        // Waits at most 30 s for the child.
        p.waitForFinished(30000);
        return std::pair {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    };
    // The password comes twice, as a script writes it: printf '%s\n%s\n' "$pw" "$pw".
    const auto [shortCode, shortErr] = run(QStringLiteral("boss"), "longenough\nlongenough\n");
    QVERIFY(shortCode != 0);
    QVERIFY(shortErr.contains(QStringLiteral("above 5 charecter")));
    // A mismatched retype and a single line both exit with code 2.
    const auto [differCode, differErr] = run(QStringLiteral("bossman"), "topsecret\ntopsecrets\n");
    QCOMPARE(differCode, 2);
    QVERIFY(differErr.contains(QStringLiteral("Re-type Password is not same")));
    const auto [onceCode, onceErr] = run(QStringLiteral("bossman"), "topsecret\n");
    QCOMPARE(onceCode, 2);
    // A valid run exits 0 and creates the admin; a second run on the same database is refused
    // because users exist.
    QCOMPARE(run(QStringLiteral("bossman"), "topsecret\ntopsecret\n").first, 0);
    const auto [againCode, againErr] = run(QStringLiteral("another"), "topsecret\ntopsecret\n");
    QVERIFY(againCode != 0);
    QVERIFY(againErr.contains(QStringLiteral("already has users")));
    // The created user logs in and is an Admin.
    auto db = Database::open(DatabaseAddress::parse(path));
    FixedClock clock;
    QCOMPARE(LoginService(*db, clock)
                 .authenticate(QStringLiteral("bossman"), QStringLiteral("topsecret"))
                 .session.usertype,
             QStringLiteral("Admin"));
}

void TestLogin::namedDatabaseFolderMustExist()
{
    // A mistyped path must not start a new, empty centre: refused by the window and by
    // --init-admin alike, naming the path, and nothing is created.
    QTemporaryDir dir;
    // The folder in the path is never created, so the file's parent is missing.
    const QString path = dir.filePath(QStringLiteral("no-such-folder/centre.db"));
    StartupOptions options =
        StartupOptions::parse({QStringLiteral("rotaweave"), QStringLiteral("--database"), path});
    ScriptedPrompter prompter;
    // openDatabase must throw a DbError naming the path in native separators.
    try {
        openDatabase(options, prompter);
        QFAIL("opened");
    } catch (const DbError &e) {
        QVERIFY(e.message().contains(QDir::toNativeSeparators(path)));
    }
    QString out, err;
    QTextStream input(QByteArray("topsecret\ntopsecret\n")), output(&out), errors(&err);
    // runInitAdmin reports through the errors stream and returns 1.
    QCOMPARE(runInitAdmin(DatabaseAddress::file(path), false, QStringLiteral("chief"), input, output, errors),
             1);
    QVERIFY(err.contains(QDir::toNativeSeparators(path)));
    // Neither refusal created the folder.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("no-such-folder"))));
}

void TestLogin::startsWhileAnotherWorkstationWrites()
{
    TestDb db;
    db.addUser(QStringLiteral("manager"), QStringLiteral("Secret1"));
    // Another workstation is in the middle of a write (and holds SQLite's write lock).
    Transaction writing(*db);
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}});
    // Opening takes no write lock: a wait for it would end busy (the time it takes is
    // bench_screens' open_while_writing).
    auto second = Database::open(db.address());
    // The second connection still reads the user table and finds the user, rather than taking the
    // database for empty.
    QVERIFY(UserSetup::hasUsers(*second)); // busy is not empty
}

void TestLogin::busyDatabaseIsOfferedAgain()
{
    // A database that needs an upgrade step while another workstation holds it.
    TestDb db;
    // Dropping the index and its step record makes opening reapply that schema step, which needs
    // the write lock.
    db->execute(QStringLiteral("DROP INDEX ux_tblSchedule_one_holder"));
    db->execute(
        QStringLiteral("DELETE FROM tblschema_step WHERE step_name = '20261213_scheduling_one_holder'"));
    const QString path = db.path();
    // Held in a unique_ptr so the prompter's callback can commit it from inside openDatabase.
    auto writing = std::make_unique<Transaction>(*db);
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}});

    // The question's Retry comes after the other workstation has finished.
    class RetryAfterRelease final : public Prompter
    {
    public:
        std::function<void()> release;
        QStringList asked;
        void message(const QString &, PromptIcon) override { }
        bool confirm(const QString &) override { return false; }
        // Records each question; for the retry button set it commits the blocking transaction and
        // picks button 0, so openDatabase tries again and succeeds; any other set returns -1.
        int choose(const QString &text, const QStringList &buttons, PromptIcon) override
        {
            asked << text;
            if (buttons != retryButtons())
                return -1;
            release();
            return 0;
        }
    } prompter;
    prompter.release = [&] { writing->commit(); };
    const StartupOptions options =
        StartupOptions::parse({QStringLiteral("rotaweave"), QStringLiteral("--database"), path});
    auto opened = openDatabase(options, prompter);
    // Exactly one retry question, and the step was applied once the lock was released.
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(
        prompter.asked.first().startsWith(QStringLiteral("Another workstation is holding the database.")));
    QVERIFY(Schema::appliedSteps(*opened).contains(QStringLiteral("20261213_scheduling_one_holder")));
}

void TestLogin::loginStopsWhenItCannotBeRecorded()
{
    TestServices t;
    t.db.addUser(QStringLiteral("Manager"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    // The user log cannot take the session's row (as in a read-only or full database).
    t.db.refuseWrites(QStringLiteral("no_log"), QStringLiteral("BEFORE INSERT"),
                      QStringLiteral("tbluserlogs"));
    Startup startup(t.services(), ScreenRegistry(), 0);
    QSignalSpy finished(&startup, &Startup::finished);
    startup.showLogin();
    startup.loginScreen()->txtusername->setText(QStringLiteral("Manager"));
    startup.loginScreen()->txtpassword->setText(QStringLiteral("Secret1"));
    QTest::mouseClick(startup.loginScreen()->cmdlogin, Qt::LeftButton);
    // The failure is shown as a critical message, Startup finishes and no main window remains.
    QVERIFY(t.prompter.last().startsWith(QStringLiteral("The login could not be recorded in the user log")));
    QCOMPARE(t.prompter.shown.last().icon, PromptIcon::Critical);
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(!startup.mainWindow());
}

void TestLogin::forgottenPasswordIsResetFromTheCommandLine()
{
    TestDb db;
    db.addUser(QStringLiteral("Chief"), QStringLiteral("forgotten"));
    // Runs runResetPassword on the database with the typed input lines and returns its exit code
    // and error text.
    const auto reset = [&](const QString &name, const QByteArray &typed) {
        QString out, err;
        QTextStream input(typed), output(&out), errors(&err);
        return std::pair {runResetPassword(db.address(), false, name, input, output, errors), err};
    };
    // A retype mismatch gives code 2.
    QCOMPARE(reset(QStringLiteral("chief"), "newsecret\nnewsecrets\n").first, 2);
    const auto [unknownCode, unknownErr] = reset(QStringLiteral("nobody"), "newsecret\nnewsecret\n");
    // An unknown name also gives 2 and is named in the error text.
    QCOMPARE(unknownCode, 2);
    QVERIFY(unknownErr.contains(QStringLiteral("nobody")));
    // The name matches without regard to case; afterwards only the new password logs in.
    QCOMPARE(reset(QStringLiteral("CHIEF"), "newsecret\nnewsecret\n").first, 0);
    FixedClock clock;
    LoginService login(*db, clock);
    QCOMPARE(login.authenticate(QStringLiteral("chief"), QStringLiteral("newsecret")).outcome,
             LoginService::Outcome::LoggedIn);
    QCOMPARE(login.authenticate(QStringLiteral("chief"), QStringLiteral("forgotten")).outcome,
             LoginService::Outcome::Denied);
}

void TestLogin::databaseAddress_data()
{
    // Each row gives the typed text, whether it is taken for a PostgreSQL address, its
    // written-back form and a piece of the expected refusal.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("written"); // as written back; empty when refused
    QTest::addColumn<QString>("error"); // a part of the refusal

    QTest::newRow("file") << QStringLiteral("/srv/centre.db") << false << QStringLiteral("/srv/centre.db")
                          << QString();
    QTest::newRow("server, all parts")
        << QStringLiteral("postgresql://sched@db.example:5433/centre") << true
        << QStringLiteral("postgresql://sched@db.example:5433/centre") << QString();
    // The "postgres" scheme is written back as "postgresql", and the missing port becomes 5432.
    QTest::newRow("server, default port") << QStringLiteral("postgres://sched@db/centre") << true
                                          << QStringLiteral("postgresql://sched@db:5432/centre") << QString();
    // looksLikePostgres is still true for refused texts; only parse refuses.
    QTest::newRow("password refused") << QStringLiteral("postgresql://sched:pw@db/centre") << true
                                      << QString() << QStringLiteral("must not carry a password");
    QTest::newRow("no database name") << QStringLiteral("postgresql://sched@db/") << true << QString()
                                      << QStringLiteral("names no database");
}

void TestLogin::databaseAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, postgres);
    QFETCH(QString, written);
    QFETCH(QString, error);
    QString refusal;
    // parse fills refusal when it rejects the text; the address is then not checked.
    const DatabaseAddress address = DatabaseAddress::parse(text, &refusal);
    QCOMPARE(DatabaseAddress::looksLikePostgres(text), postgres);
    if (error.isEmpty()) {
        QCOMPARE(refusal, QString());
        QCOMPARE(address.isPostgres(), postgres);
        QCOMPARE(address.toString(), written);
    } else {
        QVERIFY2(refusal.contains(error), qPrintable(refusal));
        // The refusal must not repeat the password part of the text.
        QVERIFY(!refusal.contains(QStringLiteral("pw@")));
    }
}

void TestLogin::loginScreenSwitchesDatabaseAndRemembersIt()
{
    // Keeps QStandardPaths in its test locations, so the remembered database is written there and
    // not in the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    TestServices t;
    t.db.addUser(QStringLiteral("First"), QStringLiteral("Secret1"));
    TestDb other;
    other.addUser(QStringLiteral("Second"), QStringLiteral("Secret2"));
    Startup startup(t.services(), ScreenRegistry(), 0);
    QString asked;
    // The chooser records the address it was asked for and hands back the other database, which
    // Startup then uses.
    startup.allowDatabaseChoice([&](const DatabaseAddress &address) -> Database * {
        asked = address.toString();
        return &*other;
    });
    startup.showLogin();
    QPointer<frmlogin> first = startup.loginScreen();
    QVERIFY(first->lbldatabase->toolTip().contains(QDir::toNativeSeparators(t.db.path())));
    QVERIFY(!first->cmddatabase->isHidden());

    // Emitting databaseChosen as the database button would; the first login screen is replaced by
    // a new one showing the other path.
    emit first->databaseChosen(other.path());
    QCOMPARE(asked, other.path());
    QTRY_VERIFY(!first);
    frmlogin *second = startup.loginScreen();
    QVERIFY(second);
    QVERIFY(second->lbldatabase->toolTip().contains(QDir::toNativeSeparators(other.path())));
    // Remembered for the next start without --database.
    QCOMPARE(StartupOptions::parse({QStringLiteral("rotaweave")}).effectiveDatabasePath(), other.path());
    // The login now checks the other database's users.
    second->txtusername->setText(QStringLiteral("Second"));
    second->txtpassword->setText(QStringLiteral("Secret2"));
    second->cmdlogin->click();
    QVERIFY(startup.mainWindow());
    QCOMPARE(startup.mainWindow()->session().username, QStringLiteral("Second"));
    // The session row goes to the chosen database only.
    QCOMPARE(other->scalar(QStringLiteral("SELECT count(*) FROM tbluserlogs")).toInt(), 1);
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM tbluserlogs")).toInt(), 0);
    startup.mainWindow()->close();
    // Undoes the remembered choice made above, so later starts without --database are unaffected.
    StartupOptions::rememberDatabase(QString());
}

void TestLogin::databaseChoiceRefusesAPasswordInTheAddress()
{
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    // Starting from a file path selects the file option, with the path shown in native separators.
    frmdatabase dialog(QStringLiteral("/srv/centre.db"), files, prompter);
    QVERIFY(dialog.optfile->isChecked());
    QCOMPARE(dialog.txtfile->text(), QDir::toNativeSeparators(QStringLiteral("/srv/centre.db")));
    dialog.optserver->setChecked(true);
    // Choosing the server option disables the file box.
    QVERIFY(!dialog.txtfile->isEnabled());
    dialog.txtserver->setText(QStringLiteral("postgresql://sched:secret@db/centre"));
    dialog.cmdok->click();
    // An address carrying a password is refused with a message, and the dialog is not accepted.
    QVERIFY(prompter.last().contains(QStringLiteral("must not carry a password")));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.txtserver->setText(QStringLiteral("postgresql://sched@db/centre"));
    dialog.cmdok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The accepted address comes back written with the default port.
    QCOMPARE(dialog.chosen(), QStringLiteral("postgresql://sched@db:5432/centre"));
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
