/*
 * Tests the MDI main window MDIRotaweave on both engines: its menus and toolbar, which items the
 * user type and the screen registry enable, and how screens are opened, activated, closed and
 * exited. It also covers the two reminder timers, export from a grid, keyboard shortcuts, the
 * manual and About boxes, the saved layout and the narrow-window toolbar. TestReportScreen is a
 * small search screen the registry can open; it counts its activations and exports its grid as the
 * user report does. Prompts and opened files are caught by TestServices, so the tests read them
 * back instead of showing anything.
 */
#include "export/ExportCatalog.h"
#include "shell/widgets/ExportAction.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/DesktopServices.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"
#include "support/TestSupport.h"
#include "support/XlsxReader.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QDialog>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// A stand-in report screen; its Export button exports as the user report does.
class TestReportScreen : public Screen
{
    Q_OBJECT
public:
    // Kind::Search gives the focus colouring and the Enter and Escape handling checked in
    // escAsksAndEnterMovesOn; the object names are the ones the tests look up.
    explicit TestReportScreen(ScreenHost &main)
        : Screen(main, Kind::Search)
    {
        setWindowTitle(QStringLiteral("User Report"));
        txtname = new QLineEdit(this);
        txtname->setObjectName(QStringLiteral("txtname"));
        txtother = new QLineEdit(this);
        txtother->setObjectName(QStringLiteral("txtother"));
        grid = new Grid(this);
        grid->setObjectName(QStringLiteral("MSHflexreport1"));
        cmdExport = new QPushButton(QStringLiteral("&Export"), this);
        cmdExport->setObjectName(QStringLiteral("cmdExport"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(txtname);
        layout->addWidget(txtother);
        layout->addWidget(grid);
        layout->addWidget(cmdExport);
        // Export hands the grid's current table to ExportAction under the frmUserReport entry of
        // ExportCatalog; the written file goes to the services' opener.
        connect(cmdExport, &QPushButton::clicked, this, [this] {
            ExportAction::run(*this, ExportCatalog::grid(QStringLiteral("frmUserReport"), grid->toTable()));
        });
    }
    // Counts calls to activated(), which the window makes when this screen's subwindow becomes
    // active.
    int activations = 0;
    QLineEdit *txtname;
    QLineEdit *txtother;
    Grid *grid;
    QPushButton *cmdExport;

protected:
    void activated() override { ++activations; }
};

// Invokes the timer's timeout by name on the calling thread, so the connected slots run at once
// without waiting for the interval.
void fire(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout");
}

class TestMainWindow : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void menusHaveEveryItem();
    void adminOnlyItemsDisabledForAScheduler_data();
    void adminOnlyItemsDisabledForAScheduler();
    void toolbarHasTwentyButtons();
    void unregisteredScreensAreDisabled();
    void showGivesOneInstanceAtTheTopLeft();
    void escAsksAndEnterMovesOn();
    void aMessageBoxDoesNotActivateTheScreenAgain();
    void exitAsksFirst();
    void timersHandOverEveryThirtySeconds();
    void exportButtonWritesTheGridAndOpensIt();
    void desktopKeysManualAboutAndIcons();
    void layoutIsRememberedAcrossRestarts();
    void narrowWindowShowsPicturesOnly();
};

// The top-level captions include their & mnemonics and the trailing space of "&Communication ".
void TestMainWindow::menusHaveEveryItem()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    QStringList top;
    for (QAction *a : main.menuBar()->actions())
        top << a->text();
    QCOMPARE(top,
             (QStringList {QStringLiteral("Mas&ter"), QStringLiteral("&Communication "),
                           QStringLiteral("Tr&acking"), QStringLiteral("Rec&ord"), QStringLiteral("&Late"),
                           QStringLiteral("&Report"), QStringLiteral("Us&er"), QStringLiteral("&Help"),
                           QStringLiteral("E&xit")}));
    // Every screen the menus name, with its caption and shortcut.
    const QList<std::tuple<const char *, const char *, const char *>> spots = {
        {"frmcallmain", "&New", "Ctrl+U"},
        {"frmsch1", "&Schedule", "Ctrl+L"},
        {"frmrostermain", "&Roster", "Ctrl+S"},
        {"frmempavail", "&Availibility", "Ctrl+Y"},
        {"frmSftPending1", "&Pending Shifts", "Ctrl+G"},
        {"frmcurrentemp", "&Current  Employees", "Ctrl+K"},
        {"frmCommReport", "C&ommunication Report", "Ctrl+M"},
        {"frmseniorityreportofFT", "Seniority Report Of &FT", "Ctrl+F"},
        {"frmSpecificShiftReport", "Shift Report", "Ctrl+H"},
        {"frmSftCanReport", "Search  Canceled Shift", ""},
        {"frmuserlogs", "&User Log Histroy", ""},
        {"frmGraphCommm", "Graph", ""},
        {"payday", "Pa&yday", ""},
        {"frmcommtype", "Communication &Output", ""},
        {"frmdemand", "Staffin&g Demand", ""},
        {"frmcoverage", "Co&verage", ""},
    };
    // Each command's action is found by name; an empty shortcut string compares equal to an empty
    // QKeySequence.
    for (const auto &[command, caption, shortcut] : spots) {
        QAction *a = main.menuAction(QString::fromLatin1(command));
        QVERIFY2(a, command);
        QCOMPARE(a->text(), QString::fromLatin1(caption));
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(shortcut)));
    }
    // Counts every action whose object name starts with mnu_frm.
    QCOMPARE(main.findChildren<QAction *>(QRegularExpression(QStringLiteral("^mnu_frm"))).size(), 69);
    QCOMPARE(main.makerName(), QStringLiteral("Quorrin"));
}

void TestMainWindow::adminOnlyItemsDisabledForAScheduler_data()
{
    QTest::addColumn<bool>("admin");
    QTest::newRow("Admin") << true;
    QTest::newRow("Scheduler") << false;
}

void TestMainWindow::adminOnlyItemsDisabledForAScheduler()
{
    QFETCH(bool, admin);
    TestServices t;
    // Register every menu command, so only the user type can disable an item.
    ScreenRegistry registry;
    // The probe is built only to list the mnu_ actions; mid(4) drops that prefix to give the
    // command name, and each gets a no-op command.
    MDIRotaweave probe(t.services(), TestServices::admin(), ScreenRegistry());
    for (QAction *a : probe.findChildren<QAction *>(QRegularExpression(QStringLiteral("^mnu_"))))
        registry.addCommand(a->objectName().mid(4), [](ScreenHost &, const QVariant &) {});
    MDIRotaweave main(t.services(), admin ? TestServices::admin() : TestServices::scheduler(), registry);
    const QStringList adminOnly = {QStringLiteral("frmModifyEmp"),  QStringLiteral("frmtrainedmodify"),
                                   QStringLiteral("frmNewUser"),    QStringLiteral("frmuserdelete"),
                                   QStringLiteral("frmUserReport"), QStringLiteral("frmuserlogs")};
    int enabled = 0;
    for (QAction *a : main.findChildren<QAction *>(QRegularExpression(QStringLiteral("^mnu_")))) {
        // A scheduler loses exactly the six listed items; an admin has every item enabled.
        const bool shouldBe = admin || !adminOnly.contains(a->objectName().mid(4));
        QVERIFY2(a->isEnabled() == shouldBe, qPrintable(a->objectName()));
        enabled += a->isEnabled();
    }
    // Guards against the loop passing while finding too few actions to mean anything.
    QVERIFY(enabled > 60);
}

void TestMainWindow::toolbarHasTwentyButtons()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    // Index, text and tool tip of a sample of the buttons, with trailing spaces and spelling as
    // shown.
    const QList<std::tuple<int, const char *, const char *>> expected = {
        {0, "Call", "Communication Log"},           {4, "V", "Vacation"},
        {10, "ThisWKR", "Roster(This Week) "},      {19, "P TWK", "Pending Shift(This Week)"},
        {14, "Activity", "Employee Activity hart"}, {12, "Search", "Search Communication"}};
    // Buttons are named cmdTool_0 to cmdTool_19.
    for (int i = 0; i < 20; ++i)
        QVERIFY(main.findChild<QToolButton *>(QStringLiteral("cmdTool_%1").arg(i)));
    for (const auto &[index, label, tip] : expected) {
        QCOMPARE(main.toolButton(index)->text(), QString::fromLatin1(label));
        QCOMPARE(main.toolButton(index)->toolTip(), QString::fromLatin1(tip));
    }
}

void TestMainWindow::unregisteredScreensAreDisabled()
{
    TestServices t;
    ScreenRegistry registry;
    QDate weekStart;
    registry.addScreen<TestReportScreen>(QStringLiteral("frmUserReport"));
    // Button 11 runs the weeklyRosterFrom command with the week's start date as its argument.
    registry.addCommand(Commands::weeklyRosterFrom,
                        [&](ScreenHost &, const QVariant &date) { weekStart = date.toDate(); });
    MDIRotaweave main(t.services(), TestServices::admin(), registry);
    QVERIFY(main.menuAction(QStringLiteral("frmUserReport"))->isEnabled());
    // Items whose command is not registered are disabled, so frmcallmain and button 0 are off.
    QVERIFY(!main.menuAction(QStringLiteral("frmcallmain"))->isEnabled());
    QVERIFY(!main.toolButton(0)->isEnabled());
    QVERIFY(main.toolButton(11)->isEnabled());
    main.toolButton(11)->click(); // next week's roster
    // Next week's roster starts seven days after the clock's today.
    QCOMPARE(weekStart, t.clock.today().addDays(7));
    main.menuAction(QStringLiteral("frmUserReport"))->trigger();
    QVERIFY(main.find<TestReportScreen>());
}

void TestMainWindow::showGivesOneInstanceAtTheTopLeft()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    main.show();
    // show creates the screen, names it after its class and places its subwindow at the top left.
    TestReportScreen *first = main.show<TestReportScreen>();
    QCOMPARE(first->objectName(), QStringLiteral("TestReportScreen"));
    QCOMPARE(first->parentWidget()->pos(), QPoint(0, 0));
    // A second show returns the same instance without adding a subwindow.
    QCOMPARE(main.show<TestReportScreen>(), first);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QVERIFY(first->activations >= 1);
    // closeScreen deletes the screen later, hence the QPointer and the QTRY.
    QPointer<TestReportScreen> gone(first);
    first->closeScreen();
    QTRY_VERIFY(!gone);
    QVERIFY(!main.find<TestReportScreen>());
}

void TestMainWindow::escAsksAndEnterMovesOn()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    TestReportScreen *screen = main.show<TestReportScreen>();
    screen->txtname->setFocus();
    // Focus arrives once the window is active, so the test waits for it.
    QTRY_VERIFY(screen->txtname->hasFocus());
    // The search screen's pale green while focused, white again after.
    QCOMPARE(screen->txtname->palette().color(QPalette::Base), QColor(0xE4, 0xFC, 0xE9));
    // Return moves on to the next box and restores the white base.
    QTest::keyClick(screen->txtname, Qt::Key_Return);
    QTRY_VERIFY(screen->txtother->hasFocus());
    QCOMPARE(screen->txtname->palette().color(QPalette::Base), QColor(Qt::white));

    // With No the screen stays; with Yes, Escape closes it.
    t.prompter.answerNo();
    QTest::keyClick(screen->txtother, Qt::Key_Escape);
    QCOMPARE(t.prompter.last(), QStringLiteral("Do you want to Exit"));
    QVERIFY(main.find<TestReportScreen>());
    t.prompter.answerYes();
    QTest::keyClick(screen->txtother, Qt::Key_Escape);
    QTRY_VERIFY(!main.find<TestReportScreen>());
}

void TestMainWindow::aMessageBoxDoesNotActivateTheScreenAgain()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    TestReportScreen *screen = main.show<TestReportScreen>();
    QTRY_COMPARE(screen->activations, 1);
    // A real box takes the activation from the main window and gives it back when closed.
    QTimer::singleShot(50, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    QtPrompter(&main).message(QStringLiteral("Record Saved"));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::qWait(20);
    // Closing the box and reactivating the main window must not count as another activation.
    QCOMPARE(screen->activations, 1);
    // Another screen in between does count: the first one becomes active again.
    auto *other = new Screen(main);
    QMdiSubWindow *sub = main.mdiArea()->addSubWindow(other);
    sub->show();
    main.mdiArea()->setActiveSubWindow(sub);
    // Switching to another subwindow and back does call activated() again.
    main.mdiArea()->setActiveSubWindow(
        screen->parentWidget() ? qobject_cast<QMdiSubWindow *>(screen->parentWidget()) : nullptr);
    QCOMPARE(screen->activations, 2);
}

void TestMainWindow::exitAsksFirst()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    main.show();
    // Exit asks its question; No keeps the window and Yes hides it.
    t.prompter.answerNo();
    main.findChild<QAction *>(QStringLiteral("mnu_exit"))->trigger();
    QCOMPARE(t.prompter.last(), QStringLiteral("Do you want to Exit?? "));
    QVERIFY(main.isVisible());
    t.prompter.answerYes();
    main.findChild<QAction *>(QStringLiteral("mnu_exit"))->trigger();
    QVERIFY(!main.isVisible());
}

void TestMainWindow::timersHandOverEveryThirtySeconds()
{
    TestServices t;
    ScreenRegistry registry;
    int rebuilt = 0;
    int checks = 0;
    registry.addCommand(Commands::rebuildReminders, [&](ScreenHost &, const QVariant &) { ++rebuilt; });
    registry.addCommand(Commands::checkReminders, [&](ScreenHost &, const QVariant &) { ++checks; });
    MDIRotaweave main(t.services(), TestServices::admin(), registry);
    // The start-up makes today's reminder list once the window is there.
    QCOMPARE(rebuilt, 0);
    main.loadReminders();
    QCOMPARE(rebuilt, 1);
    auto *timer1 = main.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer5 = main.findChild<QTimer *>(QStringLiteral("Timer5"));
    QCOMPARE(timer1->interval(), 15000);
    QVERIFY(timer1->isActive() && timer5->isActive());
    // Fire them by hand in the order the clock would: 15 s (both), 30 s (Timer1), 45 s (Timer5) …
    fire(timer1);
    fire(timer5);
    QCOMPARE(checks, 1);
    QVERIFY(timer1->isActive() && !timer5->isActive());
    fire(timer1);
    QVERIFY(!timer1->isActive() && timer5->isActive());
    fire(timer5);
    QCOMPARE(checks, 2);
}

void TestMainWindow::exportButtonWritesTheGridAndOpensIt()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    TestReportScreen *screen = main.show<TestReportScreen>();
    Table table;
    table.setHeader({QStringLiteral("Sr.No"), QStringLiteral("User Name")});
    // Column widths are set so the whole table can be compared with the grid after export.
    table.setColWidth(0, 700);
    table.setColWidth(1, 2500);
    const int r = table.appendRow();
    table.setText(r, 0, QStringLiteral("1"));
    table.setText(r, 1, QStringLiteral("O'Brien"));
    screen->grid->setTable(table);
    // The click writes a workbook and hands its path to t.opener, which records it without opening
    // anything.
    QTest::mouseClick(screen->cmdExport, Qt::LeftButton);
    QCOMPARE(t.opener.opened.size(), 1);
    const XlsxSheet sheet = readXlsx(t.opener.opened.first());
    // The title block fills column 3 of rows 1 and 2, the header row is 6 and the first data row
    // 7; the user name sits in column 2.
    QCOMPARE(sheet.text(1, 3), QStringLiteral("Quorrin"));
    QCOMPARE(sheet.text(2, 3), QStringLiteral("List of User"));
    QCOMPARE(sheet.text(6, 2), QStringLiteral("User Name"));
    QCOMPARE(sheet.text(7, 2), QStringLiteral("O'Brien"));
    // Exporting leaves the grid unchanged and shows no prompt.
    QCOMPARE(screen->grid->toTable(), table);
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestMainWindow::desktopKeysManualAboutAndIcons()
{
    TestServices t;
    ScreenRegistry registry;
    registry.addScreen<TestReportScreen>(QStringLiteral("frmUserReport"));
    // A plain 16 px picture set as the application icon, compared below with the subwindow's icon
    // and reset at the end.
    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    qApp->setWindowIcon(QIcon(picture));
    MDIRotaweave main(t.services(), TestServices::admin(), std::move(registry));
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // F1 opens the manual, once, whatever has the focus.
    QTest::keyClick(&main, Qt::Key_F1);
    auto *manual = main.findChild<QWidget *>(QStringLiteral("frmManual"));
    QVERIFY(manual);
    const QString text = manual->findChild<QTextBrowser *>(QStringLiteral("txtManual"))->toPlainText();
    for (const char *section : {"Getting started", "The daily work of a scheduler", "Several workstations", "Backups"})
        QVERIFY2(text.contains(QLatin1String(section)), section);
    // A second F1 brings up the already open manual instead of a second one.
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(main.findChildren<QWidget *>(QStringLiteral("frmManual")).size(), 1);
    manual->close();

    // A child window carries the program's icon, not Qt's.
    TestReportScreen *screen = main.show<TestReportScreen>();
    QCOMPARE(screen->parentWidget()->windowIcon().pixmap(16).toImage(), picture.toImage());

    // Ctrl+Q asks as Exit does.
    t.prompter.answerNo();
    // Ctrl+Q, pressed while a screen's box has focus, asks the Exit question.
    QTest::keyClick(screen->txtname, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(t.prompter.last(), QStringLiteral("Do you want to Exit?? "));
    QVERIFY(main.isVisible());

    // About names the version, the licence and offers Qt's own box.
    QString licence;
    bool aboutQt = false;
    // The About box is modal and blocks trigger(), so a zero-time timer runs inside its loop,
    // reads the licence label and the Qt button, and accepts it.
    QTimer::singleShot(0, &main, [&] {
        auto *about = main.findChild<QDialog *>(QStringLiteral("frmAbout"));
        QVERIFY(about);
        licence = about->findChild<QLabel *>(QStringLiteral("lbllicence"))->text();
        aboutQt = about->findChild<QPushButton *>(QStringLiteral("cmdAboutQt")) != nullptr;
        about->accept();
    });
    main.findChild<QAction *>(QStringLiteral("mnu_about"))->trigger();
    QVERIFY(licence.contains(QLatin1String("GNU General Public License")));
    QVERIFY(licence.contains(QLatin1String("version 3")));
    QVERIFY(aboutQt);
    qApp->setWindowIcon(QIcon());
}

void TestMainWindow::layoutIsRememberedAcrossRestarts()
{
    TestServices t;
    // A factory, since each window takes its own registry.
    const auto registry = [] {
        ScreenRegistry r;
        r.addScreen<TestReportScreen>(QStringLiteral("frmUserReport"));
        return r;
    };
    QRect placed;
    QSize screenSize;
    {
        // The first window is closed and destroyed at the end of this scope, which stores its
        // geometry and the screen's size before the second is built.
        MDIRotaweave main(t.services(), TestServices::admin(), registry());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.setGeometry(QRect(40, 50, 900, 640));
        QTRY_COMPARE(main.size(), QSize(900, 640));
        placed = main.geometry();
        TestReportScreen *screen = main.show<TestReportScreen>();
        // Grows the subwindow by 120 x 90 so its remembered size differs from the default.
        screen->parentWidget()->resize(screen->parentWidget()->size() + QSize(120, 90));
        screenSize = screen->parentWidget()->size();
        main.close();
    }
    MDIRotaweave again(t.services(), TestServices::admin(), registry());
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.size(), placed.size());
    TestReportScreen *screen = again.show<TestReportScreen>();
    QCOMPARE(screen->parentWidget()->size(), screenSize);
}

void TestMainWindow::narrowWindowShowsPicturesOnly()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry());
    // At 1400 x 760 the buttons show text under the icon, with the plain tool tip.
    main.resize(1400, 760);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(!main.toolbarShowsPicturesOnly());
    QCOMPARE(main.toolButton(4)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(main.toolButton(4)->toolTip(), QStringLiteral("Vacation"));
    // Every button has a picture of its own.
    QSet<QByteArray> pictures;
    // Compares each button's 24 px icon by its raw pixel bytes; a repeat fails, naming the button.
    for (int i = 0; i < 20; ++i) {
        const QImage image = main.toolButton(i)->icon().pixmap(24).toImage();
        QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!pictures.contains(bytes), qPrintable(main.toolButton(i)->text()));
        pictures.insert(bytes);
    }
    // 800 x 500, as a scale of 2 gives on a 1600 x 1000 screen: pictures only, named by tool tip.
    main.resize(800, 500);
    QTRY_VERIFY(main.toolbarShowsPicturesOnly());
    QCOMPARE(main.toolButton(4)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // In icon-only mode button 4's tip joins its text and its plain tip.
    QCOMPARE(main.toolButton(4)->toolTip(), QStringLiteral("V – Vacation"));
    QCOMPARE(main.toolButton(1)->toolTip(), QStringLiteral("Schedule"));
    int across = 0;
    // The summed size hints must fit within the 800-pixel width.
    for (int i = 0; i < 20; ++i)
        across += main.toolButton(i)->sizeHint().width();
    QVERIFY(across <= 800);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
