#include "reports/screens/CommunicationScreens.h"
#include "scheduling/screens/RosterScreens.h"
#include "scheduling/screens/frmSchMain.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Screen.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>

// A host that closes before its screens: from the moment it begins to close no screen calls it.
// In the main window such a call landed in a half-destroyed object (a pure virtual call), from a
// screen that told the main window it was going as it was destroyed.
class TestHostClosing : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void noScreenCallsAClosingHost_data();
    void noScreenCallsAClosingHost();
    void mainWindowGoesBeforeItsScreens();
    void screensStillTellAnOpenHost();
};

void TestHostClosing::noScreenCallsAClosingHost_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : ScreenRegistry::withAllScreens().screenNames())
        QTest::addRow("%s", qPrintable(screen)) << screen;
}

// Each screen, with whatever it opened beside it, goes after its host began to close.
void TestHostClosing::noScreenCallsAClosingHost()
{
    QFETCH(QString, screen);
    TestServices t;
    TestHost host(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    QVERIFY(host.runCommand(screen));
    QCoreApplication::processEvents();
    QVERIFY(!host.openScreens().isEmpty());
    host.closeHost();
    QCOMPARE(host.callsWhileClosing(), QStringList());
}

// The main window goes with screens open and with screens closed but not yet deleted: the
// schedule and the roster, which tell the main window they are open, and the graph's chart,
// which closes its grid as it goes. Every one goes with it, and none calls it then.
void TestHostClosing::mainWindowGoesBeforeItsScreens()
{
    TestServices t;
    auto *main = new MDIRotaweave(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main->show();
    QList<QPointer<Screen>> screens;
    for (int round = 0; round < 2; ++round) {
        screens << main->show<frmSchMain>() << main->show<frmrostermain>() << main->show<frmGraphCommm1>()
                << main->show<frmGraphCommm2>();
        QCoreApplication::processEvents();
        if (round == 0) {
            // Closed: deleted later, by an event loop that never comes.
            main->mdiArea()->closeAllSubWindows();
            QCoreApplication::processEvents();
        }
    }
    QCOMPARE(main->openScreens().size(), 4);
    QCOMPARE(QSet<Screen *>(screens.cbegin(), screens.cend()).size(), 8);
    QVERIFY(main->isScheduleOpen());
    QVERIFY(main->isRosterOpen());
    delete main;
    for (const QPointer<Screen> &screen : std::as_const(screens))
        QVERIFY(!screen);
}

// While the host is open, a screen that goes still tells it: the schedule and the roster are no
// longer open, and the graph's grid closes with its chart.
void TestHostClosing::screensStillTellAnOpenHost()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.show();
    main.show<frmSchMain>();
    main.show<frmrostermain>();
    QPointer<frmGraphCommm1> grid = main.show<frmGraphCommm1>();
    main.show<frmGraphCommm2>()->closeScreen();
    main.find<frmSchMain>()->closeScreen();
    main.find<frmrostermain>()->closeScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!main.isScheduleOpen());
    QVERIFY(!main.isRosterOpen());
    QVERIFY(!grid);
    QVERIFY(main.openScreens().isEmpty());
}

QTEST_MAIN(TestHostClosing)
#include "tst_hostclosing.moc"
