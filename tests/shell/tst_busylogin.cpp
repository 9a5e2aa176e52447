#include "shell/StartupOptions.h"
#include "shell/screens/MDIRotaweave.h"
#include "app/Startup.h"
#include "support/TestSupport.h"
#include "users/screens/frmlogin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// A user logs in while another workstation holds the database. Whichever step of the login
// meets the lock (today's reminder list, the session's row in the user log), the user sees the
// one busy question with Retry, never the database's own "locked" text; Retry goes on once the
// other workstation has finished, Cancel stops the program.
class TestBusyLogin : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void oneBusyQuestionWhateverStepMeetsTheLock_data();
    void oneBusyQuestionWhateverStepMeetsTheLock();
};

namespace {

// Records every box; the busy question is answered Retry (after the other workstation let go)
// or Cancel.
class BusyPrompter final : public Prompter
{
public:
    std::function<void()> release;
    bool retry = true;
    QStringList shown;
    void message(const QString &text, PromptIcon) override { shown << text; }
    bool confirm(const QString &text) override
    {
        shown << text;
        return false;
    }
    int choose(const QString &text, const QStringList &buttons, PromptIcon) override
    {
        shown << text;
        if (buttons != retryButtons())
            return -1;
        if (!retry)
            return 1;
        release();
        return 0;
    }
};

} // namespace

void TestBusyLogin::oneBusyQuestionWhateverStepMeetsTheLock_data()
{
    QTest::addColumn<bool>("reminders"); // the reminder list is made at login (it is registered)
    QTest::addColumn<bool>("retry");
    QTest::newRow("reminder list meets the lock, Retry") << true << true;
    QTest::newRow("reminder list meets the lock, Cancel") << true << false;
    QTest::newRow("session row meets the lock, Retry") << false << true;
    QTest::newRow("session row meets the lock, Cancel") << false << false;
}

void TestBusyLogin::oneBusyQuestionWhateverStepMeetsTheLock()
{
    QFETCH(bool, reminders);
    QFETCH(bool, retry);
    TestServices t;
    t.db.addUser(QStringLiteral("Manager"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    t.db->insert(QStringLiteral("tblRem"),
                 {{QStringLiteral("Rem_DT"), t.clock.today()},
                  {QStringLiteral("Rem_Time"), QTime(17, 0)},
                  {QStringLiteral("Rem_Memo"), QStringLiteral("Call back")},
                  {QStringLiteral("Rem_UserName"), QStringLiteral("Manager")},
                  {QStringLiteral("Rem_Status"), 1}});
    // This workstation gives up on the lock after a moment rather than the usual 5 s.
    t.db->execute(t.db.onPostgres() ? QStringLiteral("SET lock_timeout = 200")
                                    : QStringLiteral("PRAGMA busy_timeout = 200"));
    // Another workstation is in the middle of a write.
    auto other = Database::open(t.db.address());
    auto writing = std::make_unique<Transaction>(*other);
    other->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}});

    BusyPrompter prompter;
    prompter.retry = retry;
    prompter.release = [&] { writing->commit(); };
    ScreenRegistry registry;
    if (reminders)
        registry = ScreenRegistry::withAllScreens();
    Startup startup(AppServices {*t.db, prompter, t.clock, t.opener, t.fileChooser}, registry, 0);
    QSignalSpy finished(&startup, &Startup::finished);
    startup.showLogin();
    startup.loginScreen()->txtusername->setText(QStringLiteral("Manager"));
    startup.loginScreen()->txtpassword->setText(QStringLiteral("Secret1"));
    QTest::mouseClick(startup.loginScreen()->cmdlogin, Qt::LeftButton);

    QVERIFY2(!prompter.shown.isEmpty(), "no busy question");
    QVERIFY2(
        prompter.shown.first().startsWith(QStringLiteral("Another workstation is holding the database.")),
        qPrintable(prompter.shown.join(QLatin1Char('\n'))));
    const int sessions = t.db->scalar(QStringLiteral("SELECT COUNT(*) FROM tbluserlogs")).toInt();
    const int copied = t.db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblRemTemp")).toInt();
    if (retry) {
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(sessions, 1);
        QCOMPARE(copied, reminders ? 1 : 0);
        QVERIFY(startup.mainWindow());
        startup.mainWindow()->close();
    } else {
        // The login's own check meets the lock first (it counts failed attempts): Cancel leaves
        // the login screen as it was, nothing recorded.
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(sessions, 0);
        QVERIFY(!startup.mainWindow());
        QCOMPARE(finished.count(), 0);
    }
}

QTEST_MAIN(TestBusyLogin)
#include "tst_busylogin.moc"
