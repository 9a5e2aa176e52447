#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Screen.h"
#include "support/TestSupport.h"

#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>

// Every registered screen, by name, opens, becomes active again and closes without a failure,
// for an Admin and for a Scheduler, on an empty database.
class TestAllScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void registryHasNoNameTwice();
    void everyScreenOpensActivatesAndCloses_data();
    void everyScreenOpensActivatesAndCloses();
};

void TestAllScreens::registryHasNoNameTwice()
{
    const ScreenRegistry registry = ScreenRegistry::withAllScreens();
    QCOMPARE(registry.duplicates(), QStringList());
}

void TestAllScreens::everyScreenOpensActivatesAndCloses_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("screen");
    for (const QString &screen : ScreenRegistry::withAllScreens().screenNames()) {
        for (const char *type : {"Admin", "Scheduler"})
            QTest::addRow("%s %s", type, qPrintable(screen)) << QString::fromLatin1(type) << screen;
    }
}

void TestAllScreens::everyScreenOpensActivatesAndCloses()
{
    QFETCH(QString, type);
    QFETCH(QString, screen);
    TestServices t;
    const int id = t.db.addUser(QStringLiteral("someone"), QStringLiteral("secret"), type);
    MDIRotaweave main(t.services(), Session {QStringLiteral("someone"), type, id, 1},
                      ScreenRegistry::withAllScreens());
    main.show();
    QVERIFY(main.runCommand(screen));
    QCoreApplication::processEvents();
    const QList<Screen *> screens = main.openScreens();
    if (screens.isEmpty()) {
        // Only a Scheduler may be turned away, and then he is told why.
        QCOMPARE(type, QStringLiteral("Scheduler"));
        QVERIFY(!t.prompter.shown.isEmpty());
        return;
    }
    // A screen registered under its class name opens that class.
    if (screen.startsWith(QLatin1String("frm"))) {
        const bool found = std::any_of(screens.cbegin(), screens.cend(),
                                       [&](const Screen *open) { return open->objectName() == screen; });
        QVERIFY(found);
    }
    // Activating again (as after another screen had the focus) runs each result screen's search.
    for (Screen *open : screens)
        open->notifyActivated();
    main.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QVERIFY(main.openScreens().isEmpty());
    QVERIFY(t.prompter.allAnswersUsed());
}

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
