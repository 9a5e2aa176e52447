/*
 * Runs every screen registered by ScreenRegistry::withAllScreens through the main window. Each
 * screen must open, become active again and close for both user types, keep exactly one checked
 * radio button per group, give its Export button the name ExportCatalog expects, and write a
 * workbook that reads back. Most slots are data-driven: eachScreen supplies one row per registered
 * name, and OpenScreen builds an Admin main window with that screen open on an empty database.
 * everyResultExportsWhatItShows fills a sample centre instead, runs each screen's search and
 * compares exported cells with the grid the screen shows.
 */
#include "export/ExportCatalog.h"
#include "sample/SampleCentre.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"
#include "support/TestSupport.h"
#include "support/XlsxReader.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>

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
    void everyOptionGroupKeepsOneChoice_data() { eachScreen(); }
    void everyOptionGroupKeepsOneChoice();
    void exportButtonsAreNamedAsEverywhere_data() { eachScreen(); }
    void exportButtonsAreNamedAsEverywhere();
    void everyExportWritesItsWorkbook_data() { eachScreen(); }
    void everyExportWritesItsWorkbook();
    void monthPeriodBoxesAreNamed_data();
    void monthPeriodBoxesAreNamed();
    void everyResultExportsWhatItShows();

private:
    static void eachScreen();
};

namespace {

// A main window for an Admin with one registered screen open.
struct OpenScreen
{
    // t owns the database, prompter and opener. As it is declared before main, it is built first
    // and destroyed after the main window that uses its services.
    TestServices t;
    std::unique_ptr<MDIRotaweave> main;
    explicit OpenScreen(const QString &screen)
    {
        const int id = t.db.addUser(QStringLiteral("someone"), QStringLiteral("secret"));
        main = std::make_unique<MDIRotaweave>(
            t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), id, 1},
            ScreenRegistry::withAllScreens());
        main->show();
        main->runCommand(screen);
        // Lets the work posted while the screen opens run before a test inspects it.
        QCoreApplication::processEvents();
    }
};

} // namespace

void TestAllScreens::eachScreen()
{
    QTest::addColumn<QString>("screen");
    // Each data row is named after the screen, so a failure reports which screen caused it.
    for (const QString &screen : ScreenRegistry::withAllScreens().screenNames())
        QTest::newRow(qPrintable(screen)) << screen;
}

void TestAllScreens::registryHasNoNameTwice()
{
    const ScreenRegistry registry = ScreenRegistry::withAllScreens();
    // duplicates() must return an empty list: no screen name is registered twice.
    QCOMPARE(registry.duplicates(), QStringList());
}

void TestAllScreens::everyScreenOpensActivatesAndCloses_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("screen");
    // Each screen gets two rows, for example "Admin frmswitch" and "Scheduler frmswitch".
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
    // runCommand must accept every registered name, even when the screen then refuses the user.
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
    // Every answer scripted on the prompter must have been consumed.
    QVERIFY(t.prompter.allAnswersUsed());
}

void TestAllScreens::everyOptionGroupKeepsOneChoice()
{
    QFETCH(QString, screen);
    OpenScreen open(screen);
    for (Screen *shown : open.main->openScreens()) {
        const QList<QRadioButton *> options = shown->findChildren<QRadioButton *>();
        // Captures the checked state of each radio button in the order of options, so two
        // snapshots compare index by index.
        const auto states = [&options] {
            QList<bool> checked;
            for (const QRadioButton *option : options)
                checked << option->isChecked();
            return checked;
        };
        QList<QButtonGroup *> groups;
        for (QRadioButton *option : options) {
            // Every radio button must belong to a QButtonGroup; the failure message names the
            // button.
            QVERIFY2(option->group(), qPrintable(option->objectName() + QStringLiteral(" has no group")));
            if (!groups.contains(option->group()))
                groups << option->group();
        }
        for (const QButtonGroup *group : std::as_const(groups)) {
            const qsizetype chosen = std::count_if(group->buttons().cbegin(), group->buttons().cend(),
                                                   [](const QAbstractButton *b) { return b->isChecked(); });
            // Each group must have exactly one checked button; a failure names the group's first
            // button.
            QVERIFY2(chosen == 1, qPrintable(group->buttons().first()->objectName()));
        }
        // A click on, or Space over, the chosen option keeps it and every other group as it was.
        for (QRadioButton *option : options) {
            if (!option->isChecked() || !option->isEnabled())
                continue;
            const QList<bool> before = states();
            option->click();
            QCOMPARE(states(), before);
            QTest::keyClick(option, Qt::Key_Space);
            QCOMPARE(states(), before);
        }
        // Choosing another option changes its own group only.
        for (QRadioButton *option : options) {
            if (option->isChecked() || !option->isEnabled())
                continue;
            // Expected state: within the clicked option's group only that option is checked, and
            // every other group is unchanged. For example, in a group {a, b} with a checked,
            // clicking b expects a false and b true.
            QList<bool> expected = states();
            for (qsizetype i = 0; i < options.size(); ++i) {
                if (options.at(i)->group() == option->group())
                    expected[i] = options.at(i) == option;
            }
            option->click();
            QCOMPARE(states(), expected);
        }
    }
    QVERIFY(open.t.prompter.allAnswersUsed());
}

void TestAllScreens::exportButtonsAreNamedAsEverywhere()
{
    QFETCH(QString, screen);
    // The Export button is cmdexport but where a screen's own description names it otherwise.
    static const QHash<QString, QString> otherwise = {
        {QStringLiteral("frmTimeCard1"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmEmployeeactivityReport"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmrepgridofholiday"), QStringLiteral("Command1")},
        {QStringLiteral("frmreportgridofemp"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmreportgridoftl"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmreportgridofshift"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmSftCanReport1"), QStringLiteral("cmdExport")},
        {QStringLiteral("frmreportgridoftrained"), QStringLiteral("cmdExport")},
    };
    OpenScreen open(screen);
    for (Screen *shown : open.main->openScreens()) {
        const QString name = shown->objectName();
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        for (const QPushButton *button : buttons) {
            if (button->text() != QStringLiteral("&Export"))
                continue;
            // The button is named cmdexport unless the table gives another name, such as Command1
            // for frmrepgridofholiday.
            QCOMPARE(button->objectName(), otherwise.value(name, QStringLiteral("cmdexport")));
            // When the catalogue has an entry for the screen, its recorded button name must match
            // the name on the screen.
            if (const ExportEntry *entry = ExportCatalog::entry(name))
                QCOMPARE(entry->button, button->objectName());
        }
    }
}

void TestAllScreens::everyExportWritesItsWorkbook()
{
    QFETCH(QString, screen);
    OpenScreen open(screen);
    for (Screen *shown : open.main->openScreens()) {
        const QString name = shown->objectName();
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // (The pay days' list hides its Export: there is no title to export them under.)
            if (button->text() != QStringLiteral("&Export") || button->isHidden())
                continue;
            const ExportEntry *entry = ExportCatalog::entry(name);
            QVERIFY2(entry, qPrintable(name + QStringLiteral(" exports without a catalogue entry")));
            // Clearing the opener's list means the size check counts only the file written by this
            // click.
            open.t.opener.opened.clear();
            button->click();
            // The workbook is written and opened at once, and reads back as the layout puts it.
            QCOMPARE(open.t.opener.opened.size(), 1);
            const XlsxSheet sheet = readXlsx(open.t.opener.opened.first());
            QVERIFY2(sheet.isValid(), qPrintable(sheet.error()));
            // The layout decides where the heading sits. Common, TimeCard and CodeList put the
            // fixed text at (1,3) and the title at the start of (2,3). MonthlyCalendar uses column
            // 2 and requires an exact title.
            switch (entry->layout) {
            case ExportLayout::Common:
            case ExportLayout::TimeCard:
            case ExportLayout::CodeList:
                QCOMPARE(sheet.text(1, 3), QStringLiteral("Quorrin"));
                QVERIFY2(sheet.text(2, 3).startsWith(entry->title), qPrintable(sheet.text(2, 3)));
                break;
            case ExportLayout::MonthlyCalendar:
                QCOMPARE(sheet.text(1, 2), QStringLiteral("Quorrin"));
                QCOMPARE(sheet.text(2, 2), entry->title);
                break;
            case ExportLayout::StackedSections:
            case ExportLayout::SelectedTab:
            case ExportLayout::PendingList:
                // Nothing to write from an empty result: a blank sheet.
                break;
            }
        }
    }
    QVERIFY(open.t.prompter.allAnswersUsed());
}

void TestAllScreens::monthPeriodBoxesAreNamed_data()
{
    QTest::addColumn<QString>("screen");
    // These five screens carry month and year combo boxes for choosing a period.
    for (const char *screen :
         {"frmrostermain", "frmswitchswapreport", "frmOverTime", "frmempholidays", "frmempweekends"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestAllScreens::monthPeriodBoxesAreNamed()
{
    QFETCH(QString, screen);
    OpenScreen open(screen);
    const QList<Screen *> screens = open.main->openScreens();
    // Each of these commands must open exactly one screen.
    QCOMPARE(screens.size(), 1);
    // The month, the month's year and the year of the period options.
    for (const char *name : {"cmbmonth1", "cmbmonth2", "cmbyear"})
        QVERIFY2(screens.first()->findChild<QComboBox *>(QString::fromLatin1(name)), name);
}

void TestAllScreens::everyResultExportsWhatItShows()
{
    // A small sample centre, every registered screen opened and its search run as it opens:
    // each screen then showing an Export button writes a workbook that reads back as it shows.
    TestServices t;
    SampleOptions options;
    // The sample's today comes from the test clock, so the sample's dates line up with the today
    // the screens use.
    options.employees = 20;
    options.today = t.clock.today();
    SampleCentre::fill(*t.db, options);
    const int id = t.db.addUser(QStringLiteral("someone"), QStringLiteral("secret"));
    MDIRotaweave main(t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), id, 1},
                      ScreenRegistry::withAllScreens());
    main.show();
    // Records each exported screen name. A result screen that later searches open again is then
    // not exported a second time.
    QSet<QString> exported;
    for (const QString &screen : ScreenRegistry::withAllScreens().screenNames()) {
        main.runCommand(screen);
        QCoreApplication::processEvents();
        for (Screen *shown : main.openScreens()) {
            auto *search = shown->findChild<QPushButton *>(QStringLiteral("cmdsearch"));
            // Only a visible, enabled cmdsearch is clicked. Searches may open result screens, so
            // openScreens is read again after processEvents.
            if (search && search->isEnabled() && !search->isHidden())
                search->click();
        }
        QCoreApplication::processEvents();
        for (Screen *shown : main.openScreens()) {
            const QString name = shown->objectName();
            const ExportEntry *entry = ExportCatalog::entry(name);
            // The Export button is looked up by the name in the screen's catalogue entry. Screens
            // with no entry, or with a hidden button, are skipped.
            auto *button = entry ? shown->findChild<QPushButton *>(entry->button) : nullptr;
            if (!button || button->isHidden() || exported.contains(name))
                continue;
            t.opener.opened.clear();
            button->click();
            QCOMPARE(t.opener.opened.size(), 1);
            const XlsxSheet sheet = readXlsx(t.opener.opened.first());
            QVERIFY2(sheet.isValid(), qPrintable(name + u' ' + sheet.error()));
            if (entry->layout == ExportLayout::Common || entry->layout == ExportLayout::TimeCard) {
                QCOMPARE(sheet.text(1, 3), QStringLiteral("Quorrin"));
                QVERIFY2(sheet.text(2, 3).startsWith(entry->title), qPrintable(name));
                // The header row and the first row as the grid shows them.
                const Grid *grid = shown->findChild<Grid *>(entry->source);
                QVERIFY2(grid, qPrintable(name));
                // Compares the header row and the first data row. Grid cell (row, col) appears at
                // sheet cell (row + 6, col + 1), so grid header (0, 0) is sheet (6, 1).
                for (int row = 0; row < std::min(grid->rows(), 2); ++row) {
                    for (int col = 0; col < grid->cols(); ++col)
                        QCOMPARE(sheet.text(row + 6, col + 1), grid->text(row, col));
                }
            }
            exported << name;
        }
        // Closing all windows and flushing deferred deletes makes the next command start with no
        // screens open.
        main.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The result screens the searches reach on the sample centre, each exported once.
    qInfo("exported: %s", qPrintable(QStringList(exported.cbegin(), exported.cend()).join(u' ')));
    // Each of these result screens must have been exported at least once during the loop.
    const char *const results[] = {"frmTimeCard1",
                                   "frmbookingreportgrid",
                                   "frmEmployeeactivityReport",
                                   "frmEmployeeActivityChartGrid",
                                   "frmEmployeeActivityCalendorgrid",
                                   "frmWeeklyActivityGrid",
                                   "frmAbsenceChart",
                                   "frmSeniorityreportgridofFT",
                                   "frmreportofpt",
                                   "frmgridofempholidays",
                                   "frmgridofempweekends",
                                   "frmreportgridofcall",
                                   "frmGraphCommm1",
                                   "frmgridoflate",
                                   "frmreportgridofabsent",
                                   "frmreportgridofdisc",
                                   "frmrepgridofholiday",
                                   "frmrepgridofpager",
                                   "frmreportgridofcommtype",
                                   "frmreportgridofAbCode",
                                   "frmcurrentemp",
                                   "frmreportgridofemp",
                                   "frmreportgridoftl",
                                   "frmreportgridofshift",
                                   "frmspecificshiftreportgrid",
                                   "frmreportgridoftrained",
                                   "frmSchMain",
                                   "frmempavail",
                                   "frmgridofroster",
                                   "frmRosterTabbed1",
                                   "frmupcomingshift1",
                                   "frmSftPending2",
                                   "frmcoverage",
                                   "frmreportofswitch",
                                   "frmUserReport"};
    for (const char *result : results)
        QVERIFY2(exported.contains(QString::fromLatin1(result)), result);
}

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
