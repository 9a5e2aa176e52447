#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Screen.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>

// Every screen the menus offer opens, becomes active again and closes without a failure, for
// an Admin and for a Scheduler, on an empty database.
class TestAllScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void everyMenuScreenOpensAndCloses_data();
    void everyMenuScreenOpensAndCloses();
};

void TestAllScreens::everyMenuScreenOpensAndCloses_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("Admin") << QStringLiteral("Admin");
    QTest::newRow("Scheduler") << QStringLiteral("Scheduler");
}

void TestAllScreens::everyMenuScreenOpensAndCloses()
{
    QFETCH(QString, type);
    TestServices t;
    const int id = t.db.addUser(QStringLiteral("someone"), QStringLiteral("secret"), type);
    MDIRotaweave main(t.services(), Session {QStringLiteral("someone"), type, id, 1},
                      ScreenRegistry::withAllScreens());
    main.show();
    int opened = 0;
    const auto actions =
        main.findChildren<QAction *>(QRegularExpression(QStringLiteral("^mnu_(frm|payday)")));
    for (QAction *action : actions) {
        if (!action->isEnabled())
            continue;
        action->trigger();
        QCoreApplication::processEvents();
        const QList<Screen *> screens = main.openScreens();
        // A screen may refuse to stay open for this user (it closes itself after telling why).
        if (screens.isEmpty())
            continue;
        ++opened;
        // Activating again (as after another screen had the focus) runs each result screen's search.
        for (Screen *screen : screens)
            screen->notifyActivated();
        main.mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QVERIFY2(main.openScreens().isEmpty(), qPrintable(action->objectName()));
    }
    QVERIFY2(opened >= 25, qPrintable(QString::number(opened)));
    QVERIFY(t.prompter.allAnswersUsed());
}

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
