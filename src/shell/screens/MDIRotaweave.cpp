/*
 * Main window of the program: an MDI area holding the screens, with menus and a toolbar whose
 * items name commands that the screen registry runs. Each menu item is enabled by whether the
 * registry knows its command, and admin-only items also by the session's user type. Screens arrive
 * through addWindow as subwindows that reopen at a remembered size, which the event filter stores
 * when they close. Two timers hand over to each other to run the reminder check. Closing the
 * window saves its layout, stops the timers, closes every screen and ends the session log once.
 */
#include "shell/screens/MDIRotaweave.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/Screen.h"
#include "data/SessionLog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QResizeEvent>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The program's own pictures for toolbar and menus live in the UI library's resources.
static void loadToolIcons()
{
    // Kept outside the anonymous namespace because the macro must be used at global scope; the
    // constructor calls this first, before any :/icons picture or the qrc manual is read.
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(manual);
}

namespace {
// Copied into m_makerName by load; the About and Technical Support messages show it.
const QString defaultMakerName = QStringLiteral("Quorrin");

// The desktop theme's icon where it has a fitting one, else the program's own picture.
QIcon toolIcon(const char *themeName, const char *own)
{
    // own names a file in the resources: call gives :/icons/tools/call.svg.
    const QIcon fallback(QStringLiteral(":/icons/tools/%1.svg").arg(QLatin1String(own)));
    // Without a theme name only the program's own picture is used; with one, the theme's icon is
    // used whenever the desktop theme has it.
    return themeName ? QIcon::fromTheme(QLatin1String(themeName), fallback) : fallback;
}

// The picture of a menu item, by the screen it opens or the kind of screen its caption names.
QIcon menuIcon(const QString &command, const QString &caption)
{
    struct ScreenIcon
    {
        const char *command;
        const char *theme;
        const char *own;
    };
    // Looked up first by exact command; only commands not listed here fall through to the caption
    // words below.
    static const ScreenIcon screens[] = {
        {"frmcallmain", "call-start", "call"},
        {"frmsch1", "x-office-calendar", "schedule"},
        {"frmrostermain", "x-office-spreadsheet", "roster"},
        {"frmRosterTabbed", nullptr, "week"},
        {"frmempavail", nullptr, "availability"},
        {"frmSftPending1", nullptr, "pending"},
        {"frmupcomingshift", nullptr, "pending"},
        {"frmfill", nullptr, "fill"},
        {"frmcurrentemp", "user-available", "working"},
        {"frmTimeCard", nullptr, "timecard"},
        {"frmswitch", nullptr, "switch"},
        {"frmUserModify", nullptr, "user"},
    };
    for (const ScreenIcon &screen : screens) {
        if (command == QLatin1String(screen.command))
            return toolIcon(screen.theme, screen.own);
    }
    QString words = caption;
    // Mnemonic ampersands are removed so that "&Search Engine" matches "Search".
    words.remove(QLatin1Char('&'));
    // The first matching test wins: "&Modify/Delete Employee" gets the edit picture because Modify
    // is tested before Delete, and "Report of Switch/Swap" gets the report picture.
    if (words.contains(QLatin1String("Search")))
        return toolIcon("edit-find", "search");
    if (words.startsWith(QLatin1String("New")))
        return toolIcon("document-new", "new");
    if (words.startsWith(QLatin1String("Modify")))
        return toolIcon("document-properties", "edit");
    if (words.startsWith(QLatin1String("Delete")))
        return toolIcon("edit-delete", "delete");
    if (words.contains(QLatin1String("Chart")) || words.contains(QLatin1String("Graph")))
        return toolIcon(nullptr, "chart");
    if (words.contains(QLatin1String("Report")) || words.contains(QLatin1String("Histroy")))
        return toolIcon("x-office-document", "report");
    if (command == QLatin1String("frmLateEmp"))
        return toolIcon("appointment-missed", "late");
    return toolIcon(nullptr, "list"); // the code lists
}
// The interval of Timer1 and Timer5 alike.
constexpr int reminderTimerMs = 15000;
// The interval of Timer2.
constexpr int idleTimerMs = 6000;
} // namespace

// Order counts: icons are registered before menus and toolbar use them; the toolbar exists, named,
// before restoreState looks for it; the default 1100 x 760 comes before restoreGeometry so a saved
// geometry overrides it; and load runs last because applyAccess needs the actions buildMenus
// registers.
MDIRotaweave::MDIRotaweave(AppServices services, Session session, ScreenRegistry registry, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_session(std::move(session))
    , m_registry(std::move(registry))
    , m_mdi(new QMdiArea(this))
    , Timer1(new QTimer(this))
    , Timer2(new QTimer(this))
    , Timer5(new QTimer(this))
{
    loadToolIcons();
    setObjectName(QStringLiteral("MDIRotaweave"));
    setWindowTitle(tr("Rotaweave"));
    // Closing the main window does not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // A screen is activated when it takes over from another screen, not when the main window gets
    // the focus back from a message box or another program: a refusal must not reset the screen.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        auto *screen = sub ? qobject_cast<Screen *>(sub->widget()) : nullptr;
        // A null sub (no window active) and a reactivation of the same screen are ignored, so
        // notifyActivated runs once per change of screen.
        if (!screen || screen == m_activeScreen)
            return;
        m_activeScreen = screen;
        screen->notifyActivated();
    });
    buildMenus();
    buildToolbar();
    resize(1100, 760);
    restoreLayout();
    load();
}

MDIRotaweave::~MDIRotaweave()
{
    // From here on no screen calls the main window. Its windows go while it is still whole,
    // those closed but still waiting for their deletion too: left to QWidget's destructor, they
    // would go with a main window already half destroyed.
    beginClosing();
    // The QPointer copies turn null if deleting one window deletes another, so delete is then
    // given a null pointer, which does nothing.
    const QList<QMdiSubWindow *> found = m_mdi->findChildren<QMdiSubWindow *>();
    const QList<QPointer<QMdiSubWindow>> subWindows(found.cbegin(), found.cend());
    for (const QPointer<QMdiSubWindow> &sub : subWindows)
        delete sub.data();
}

void MDIRotaweave::load()
{
    m_makerName = defaultMakerName;
    applyAccess();
    startTimers();
}

// Calls the registry directly, not through runCommand, so an exception from the command reaches
// the caller instead of a message box.
void MDIRotaweave::loadReminders()
{
    m_registry.run(Commands::rebuildReminders, *this);
}

QAction *MDIRotaweave::addItem(QMenu *menu, const QString &caption, const QString &command,
                               const QKeySequence &shortcut, bool adminOnly)
{
    QAction *action = menu->addAction(menuIcon(command, caption), caption);
    // e.g. frmNewEmp gives the object name mnu_frmNewEmp.
    action->setObjectName(QStringLiteral("mnu_") + command);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The lambda keeps its own copy of the command name.
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    // menuAction and applyAccess find the action here by its command name.
    m_actions.insert(command, action);
    // Remembered so that applyAccess can disable it for users who are not Admin.
    if (adminOnly)
        m_adminActions << action;
    return action;
}

void MDIRotaweave::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Names the adminOnly argument at the call sites below.
    const bool admin = true;

    QMenu *master = bar->addMenu(tr("Mas&ter"));
    QMenu *employee = master->addMenu(tr("&Employee"));
    addItem(employee, tr("&New Employee"), QStringLiteral("frmNewEmp"));
    addItem(employee, tr("&Modify/Delete Employee"), QStringLiteral("frmModifyEmp"), {}, admin);
    employee->addSeparator();
    addItem(employee, tr("&Search Engine"), QStringLiteral("frmEmployeeSearch"));
    QMenu *leader = master->addMenu(tr("Team &Leader"));
    addItem(leader, tr("&New Team Leader"), QStringLiteral("frmNewTL"));
    leader->addSeparator();
    addItem(leader, tr("&Search Engine"), QStringLiteral("frmteamldsearch"));
    QMenu *shift = master->addMenu(tr("&Shift"));
    addItem(shift, tr("&New Shift"), QStringLiteral("frmNewShift"));
    addItem(shift, tr("Cancel Shift"), QStringLiteral("frmSftCancel"));
    shift->addSeparator();
    addItem(shift, tr("&Search Engine"), QStringLiteral("frmshiftsearch"));
    addItem(shift, tr("Search  Canceled Shift"), QStringLiteral("frmSftCanReport"));
    QMenu *training = master->addMenu(tr("&Training"));
    addItem(training, tr("&New Training"), QStringLiteral("frmtrainedmain"));
    addItem(training, tr("&Modify Trained"), QStringLiteral("frmtrainedmodify"), {}, admin);
    training->addSeparator();
    addItem(training, tr("&Search Engine"), QStringLiteral("frmTrainingReport"));
    QMenu *reminder = master->addMenu(tr("Re&minder"));
    addItem(reminder, tr("&New Reminder"), QStringLiteral("frmRemNew"));
    addItem(reminder, tr("&Search Engine"), QStringLiteral("frmRemReport"));
    master->addSeparator();
    addItem(master, tr("&City"), QStringLiteral("frmcitymain"));
    addItem(master, tr("Call Center"), QStringLiteral("frmpositionmain"));
    addItem(master, tr("P&rovince"), QStringLiteral("frmprovincemain"));
    addItem(master, tr("Emplo&yee Type"), QStringLiteral("frmemptypemain"));
    addItem(master, tr("&Key"), QStringLiteral("frmkeymain"));
    addItem(master, tr("Pa&ger"), QStringLiteral("frmmodifydelpager"));
    addItem(master, tr("&Department"), QStringLiteral("frmdeptmain"));
    addItem(master, tr("Pa&yday"), Commands::payday);
    addItem(master, tr("&Holiday"), QStringLiteral("frmmodifydelofholiday"));
    addItem(master, tr("Communication &Output"), QStringLiteral("frmcommtype"));
    addItem(master, tr("Communication &Type"), QStringLiteral("frmcommunicationmain"));

    QMenu *communication = bar->addMenu(tr("&Communication "));
    addItem(communication, tr("&New"), QStringLiteral("frmcallmain"),
            QKeySequence(QStringLiteral("Ctrl+U")));
    addItem(communication, tr("&Search Engine"), QStringLiteral("frmreportofcall"));
    communication->addSeparator();
    addItem(communication, tr("Switch/Swap"), QStringLiteral("frmswitch"));
    addItem(communication, tr("Report of Switch/Swap"), QStringLiteral("frmswitchswapreport"));

    QMenu *tracking = bar->addMenu(tr("Tr&acking"));
    addItem(tracking, tr("&New Tracking"), QStringLiteral("frmempabsencemain"));
    addItem(tracking, tr("Tr&acking Code"), QStringLiteral("frmmodifydelAbcode"));
    tracking->addSeparator();
    addItem(tracking, tr("&Search Engine"), QStringLiteral("frmreportofabsent"));

    QMenu *record = bar->addMenu(tr("Rec&ord"));
    addItem(record, tr("&New Record"), QStringLiteral("frmempdiscmain"));
    record->addSeparator();
    addItem(record, tr("Record &Code"), QStringLiteral("frmdisccodemain"));
    addItem(record, tr("Record &Type"), QStringLiteral("frmdisctypemain"));
    record->addSeparator();
    addItem(record, tr("&Search Engine"), QStringLiteral("frmreportofdesipline"));

    QMenu *late = bar->addMenu(tr("&Late"));
    addItem(late, tr("&New Late"), QStringLiteral("frmLateEmp"));
    addItem(late, tr("Late &Reason"), QStringLiteral("frmreasonmain"));
    late->addSeparator();
    addItem(late, tr("&Search Engine"), QStringLiteral("frmreportoflate"));

    QMenu *report = bar->addMenu(tr("&Report"));
    addItem(report, tr("&Schedule"), QStringLiteral("frmsch1"),
            QKeySequence(QStringLiteral("Ctrl+L")));
    addItem(report, tr("&Time Card"), QStringLiteral("frmTimeCard"));
    addItem(report, tr("&Roster"), QStringLiteral("frmrostermain"),
            QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(report, tr("Week&ly Roster"), QStringLiteral("frmRosterTabbed"));
    addItem(report, tr("&Availibility"), QStringLiteral("frmempavail"),
            QKeySequence(QStringLiteral("Ctrl+Y")));
    addItem(report, tr("&Pending Shifts"), QStringLiteral("frmSftPending1"),
            QKeySequence(QStringLiteral("Ctrl+G")));
    addItem(report, tr("&Upcoming Pending Shift"), QStringLiteral("frmupcomingshift"));
    addItem(report, tr("&Fill Open Slots"), QStringLiteral("frmfill"));
    addItem(report, tr("&Current  Employees"), QStringLiteral("frmcurrentemp"),
            QKeySequence(QStringLiteral("Ctrl+K")));
    addItem(report, tr("C&ommunication Report"), QStringLiteral("frmCommReport"),
            QKeySequence(QStringLiteral("Ctrl+M")));
    report->addSeparator();
    addItem(report, tr("&Employee Activity Report"), QStringLiteral("frmEmployeeActivityChart"));
    addItem(report, tr("Employee Perfor&mance Report"),
            QStringLiteral("frmEmployeeactivityReport0"));
    addItem(report, tr("Employee Booking &Detail"), QStringLiteral("frmbookingdetail"));
    addItem(report, tr("&Booking Report"), QStringLiteral("frmBookingReport"));
    report->addSeparator();
    addItem(report, tr("&Weekly Chart"), QStringLiteral("frmWeeklyActivity"));
    addItem(report, tr("Mo&nthly Employee Chart"), QStringLiteral("frmEmployeeActivityCalendor"));
    addItem(report, tr("Tr&acking Chart"), QStringLiteral("frmAbsenceChart"));
    addItem(report, tr("&Holiday Working Report"), QStringLiteral("frmempholidays"));
    addItem(report, tr("Wee&kend Working Report"), QStringLiteral("frmempweekends"));
    addItem(report, tr("Sen&iority (PT/Others)"), QStringLiteral("frmreportofpt"));
    addItem(report, tr("Seniority Report Of &FT"), QStringLiteral("frmseniorityreportofFT"),
            QKeySequence(QStringLiteral("Ctrl+F")));
    addItem(report, tr("Shift Report"), QStringLiteral("frmSpecificShiftReport"),
            QKeySequence(QStringLiteral("Ctrl+H")));
    addItem(report, tr("OverTime Report"), QStringLiteral("frmOverTime"));
    report->addSeparator();
    addItem(report, tr("Graph"), QStringLiteral("frmGraphCommm"));
    report->addSeparator();
    addItem(report, tr("Staffin&g Demand"), QStringLiteral("frmdemand"));
    addItem(report, tr("Co&verage"), QStringLiteral("frmcoverage"));

    QMenu *user = bar->addMenu(tr("Us&er"));
    addItem(user, tr("&New User"), QStringLiteral("frmNewUser"), {}, admin);
    addItem(user, tr("&Modify User"), QStringLiteral("frmUserModify"));
    addItem(user, tr("&Delete User"), QStringLiteral("frmuserdelete"), {}, admin);
    user->addSeparator();
    addItem(user, tr("&Report"), QStringLiteral("frmUserReport"), {}, admin);
    addItem(user, tr("&User Log Histroy"), QStringLiteral("frmuserlogs"), {}, admin);

    QMenu *help = bar->addMenu(tr("&Help"));
    QAction *manual = help->addAction(tr("&User Manual"));
    manual->setObjectName(QStringLiteral("mnu_manual"));
    manual->setShortcut(QKeySequence::HelpContents);
    // ApplicationShortcut makes the manual's key work while any window of the program is active,
    // not only the main window.
    manual->setShortcutContext(Qt::ApplicationShortcut);
    connect(manual, &QAction::triggered, this, &MDIRotaweave::showManual);
    QAction *support = help->addAction(tr("Technical Support"));
    support->setObjectName(QStringLiteral("mnu_support"));
    connect(support, &QAction::triggered, this, &MDIRotaweave::showTechnicalSupport);
    QAction *about = help->addAction(tr("About Rotaweave"));
    about->setObjectName(QStringLiteral("mnu_about"));
    connect(about, &QAction::triggered, this, &MDIRotaweave::showAbout);

    // Exit sits on the menu bar itself as an action, not inside a menu.
    QAction *exit = bar->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_exit"));
    // Ctrl+Q quits as in every desktop program (no screen uses the key for itself).
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    connect(exit, &QAction::triggered, this, &MDIRotaweave::exitWithConfirmation);
}

// index is the button's slot in m_tools and the suffix of its object name, not its position:
// buttons appear in table order, so 13 comes before 19 and 18. Indexes run to 20, so m_tools needs
// at least 21 slots.
void MDIRotaweave::buildToolbar()
{
    struct Tool
    {
        int index;
        const char *label;
        const char *tip;
        QString command;
        QVariant argument;
        const char *theme; // the desktop theme's icon, when it has a fitting one
        const char *own; // the program's own picture
    };
    // argument holds the code passed to the quick communication command, or a day offset for the
    // dated commands.
    const QList<Tool> tools = {
        {0,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Call"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Communication Log"),
         QStringLiteral("frmcallmain"),
         {},
         "call-start",
         "call"},
        {1,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Schedule"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Schedule"),
         QStringLiteral("frmsch1"),
         {},
         "x-office-calendar",
         "schedule"},
        {2,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Avail"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Availablity"),
         QStringLiteral("frmempavail"),
         {},
         nullptr,
         "availability"},
        {3,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Working"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Currently working"),
         QStringLiteral("frmcurrentemp"),
         {},
         "user-available",
         "working"},
        {4, QT_TRANSLATE_NOOP("MDIRotaweave", "V"), QT_TRANSLATE_NOOP("MDIRotaweave", "Vacation"),
         Commands::quickCommunication, QStringLiteral("V"), nullptr, "vacation"},
        {5, QT_TRANSLATE_NOOP("MDIRotaweave", "F"), QT_TRANSLATE_NOOP("MDIRotaweave", "Book Float"),
         Commands::quickCommunication, QStringLiteral("F"), nullptr, "float"},
        {6, QT_TRANSLATE_NOOP("MDIRotaweave", "LOA"), QT_TRANSLATE_NOOP("MDIRotaweave", "LOA"),
         Commands::quickCommunication, QStringLiteral("LOA"), nullptr, "loa"},
        {7, QT_TRANSLATE_NOOP("MDIRotaweave", "B"), QT_TRANSLATE_NOOP("MDIRotaweave", "Bereavement"),
         Commands::quickCommunication, QStringLiteral("B"), nullptr, "bereavement"},
        {8, QT_TRANSLATE_NOOP("MDIRotaweave", "S"), QT_TRANSLATE_NOOP("MDIRotaweave", "Sick"),
         Commands::quickCommunication, QStringLiteral("S"), nullptr, "sick"},
        {9,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Roster"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Roster"),
         QStringLiteral("frmrostermain"),
         {},
         "x-office-spreadsheet",
         "roster"},
        {10, QT_TRANSLATE_NOOP("MDIRotaweave", "ThisWKR"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Roster(This Week) "), Commands::weeklyRosterFrom, 0, nullptr,
         "thisweek"},
        {11, QT_TRANSLATE_NOOP("MDIRotaweave", "NextWKR"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Roster(Next Week)"), Commands::weeklyRosterFrom, 7, nullptr,
         "nextweek"},
        {13,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Pending"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Pending Shift"),
         QStringLiteral("frmSftPending1"),
         {},
         nullptr,
         "pending"},
        {19, QT_TRANSLATE_NOOP("MDIRotaweave", "P TWK"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Pending Shift(This Week)"), Commands::pendingWeekFrom, 0, nullptr,
         "pendingthisweek"},
        {18, QT_TRANSLATE_NOOP("MDIRotaweave", "P NWK"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Pending Shift(Next Week)"), Commands::pendingWeekFrom, 7, nullptr,
         "pendingnextweek"},
        {20,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Fill"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Fill Open Slots"),
         QStringLiteral("frmfill"),
         {},
         nullptr,
         "fill"},
        {17,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Switch"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Switch"),
         Commands::switchFromSchedule,
         {},
         nullptr,
         "switch"},
        {16,
         QT_TRANSLATE_NOOP("MDIRotaweave", "TimeCard"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Time Card"),
         QStringLiteral("frmTimeCard"),
         {},
         nullptr,
         "timecard"},
        {15,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Late"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Late"),
         Commands::lateFromRoster,
         {},
         "appointment-missed",
         "late"},
        {14,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Activity"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Employee Activity hart"),
         QStringLiteral("frmEmployeeActivityChart"),
         {},
         nullptr,
         "chart"},
        {12,
         QT_TRANSLATE_NOOP("MDIRotaweave", "Search"),
         QT_TRANSLATE_NOOP("MDIRotaweave", "Search Communication"),
         QStringLiteral("frmreportofcall"),
         {},
         "edit-find",
         "search"},
    };
    QToolBar *toolbar = addToolBar(tr("Toolbar"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    // 615 x 495 twips at least; wider where the label needs it.
    const QSize buttonSize(Colours::twipsToPixels(615, this), Colours::twipsToPixels(495, this));
    for (const Tool &tool : tools) {
        auto *button = new QToolButton(toolbar);
        button->setObjectName(QStringLiteral("cmdTool_%1").arg(tool.index));
        // tr works on these texts because the table marks them under the MDIRotaweave context, the
        // name tr uses for this class.
        button->setText(tr(tool.label));
        button->setToolTip(tr(tool.tip));
        // Kept as properties so that fitToolbar can rebuild the tool tip from them whenever the
        // style changes.
        button->setProperty("caption", tr(tool.label));
        button->setProperty("tip", tr(tool.tip));
        button->setIcon(toolIcon(tool.theme, tool.own));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(buttonSize);
        const QString command = tool.command;
        const QVariant argument = tool.argument;
        // For dated buttons the argument is an offset in days, not the value passed on.
        const bool dated = command == Commands::weeklyRosterFrom || command == Commands::pendingWeekFrom;
        // "Late" takes the roster's booking while the roster is open, else today's bookings.
        const bool late = command == Commands::lateFromRoster;
        const QString lateToday = QStringLiteral("frmLateEmp.fromRoster");
        connect(button, &QToolButton::clicked, this, [this, command, argument, dated, late, lateToday] {
            // The Late button falls back to the late screen for today whenever the roster is
            // closed or the registry lacks the roster's late command.
            if (late && !(isRosterOpen() && m_registry.has(command))) {
                runCommand(lateToday, QVariantMap {{QStringLiteral("date"), m_services.clock.today()}});
                return;
            }
            // This week and next week are counted from the day the button is pressed.
            runCommand(command,
                       dated ? QVariant(m_services.clock.today().addDays(argument.toInt())) : argument);
        });
        // Set once, when the button is built: applyAccess does not touch toolbar buttons.
        button->setEnabled(m_registry.has(command) || (late && m_registry.has(lateToday)));
        toolbar->addWidget(button);
        m_tools[std::size_t(tool.index)] = button;
    }
}

// The admin pass must come after the registry pass, which would otherwise enable admin-only items
// again.
void MDIRotaweave::applyAccess()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(m_registry.has(it.key()));
    if (!m_session.isAdmin()) {
        for (QAction *action : std::as_const(m_adminActions))
            action->setEnabled(false);
    }
}

void MDIRotaweave::startTimers()
{
    // Timer1 and Timer5 hand over to each other, so the reminder check runs about 15
    // seconds after the window opens and then every 30 seconds.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer1->setInterval(reminderTimerMs);
    Timer5->setInterval(reminderTimerMs);
    Timer2->setInterval(idleTimerMs);
    // Drops earlier timeout connections to this window, so a second call does not run the check
    // twice per cycle.
    Timer1->disconnect(this);
    Timer5->disconnect(this);
    // Timer5 is started only when stopped, so Timer1's first timeout at about 15 seconds leaves a
    // still-running Timer5 alone.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        if (!Timer5->isActive())
            Timer5->start();
    });
    // After the first check: Timer5 stops, runs the check and starts Timer1; 15 seconds later
    // Timer1 starts Timer5, and 15 seconds after that the check runs again.
    connect(Timer5, &QTimer::timeout, this, [this] {
        Timer5->stop();
        runReminderCheck();
        Timer1->start();
    });
    Timer1->start();
    Timer5->start();
    Timer2->start();
}

void MDIRotaweave::runReminderCheck()
{
    // Through runCommand, so a failing check shows as a message instead of escaping the timer.
    runCommand(Commands::checkReminders);
}

// Any std::exception from the command is shown to the user, its text read as UTF-8, and true is
// returned; otherwise the result is whatever the registry's run returns.
bool MDIRotaweave::runCommand(const QString &name, const QVariant &argument)
{
    try {
        return m_registry.run(name, *this, argument);
    } catch (const std::exception &e) {
        m_services.prompter.critical(QString::fromUtf8(e.what()));
        return true;
    }
}

QAction *MDIRotaweave::menuAction(const QString &command) const
{
    // nullptr for a command that has no menu item.
    return m_actions.value(command);
}

QList<Screen *> MDIRotaweave::openScreens() const
{
    QList<Screen *> screens;
    // subWindowList's default order is creation order, so screens come oldest first.
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (auto *screen = qobject_cast<Screen *>(sub->widget()))
            screens << screen;
    }
    return screens;
}

void MDIRotaweave::addWindow(QWidget *window, QPoint topLeft)
{
    auto *screen = qobject_cast<Screen *>(window);
    // The class name becomes the object name and the key of the remembered size: frmupcomingshift1
    // is stored under screens/frmupcomingshift1/size.
    if (screen)
        screen->setObjectName(QString::fromLatin1(screen->metaObject()->className()));
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    // Closing the subwindow deletes it together with its screen.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    // Every window of the program carries its icon (an empty icon would show Qt's).
    sub->setWindowIcon(QApplication::windowIcon());
    // A maximised screen gets neither a remembered size nor the filter that would store one.
    if (screen && screen->opensMaximised()) {
        sub->showMaximized();
    } else {
        sub->adjustSize();
        // A screen the user resized comes back at that size, never smaller than it needs.
        if (screen && topLeft.isNull()) {
            const QSize remembered =
                QSettings().value(QStringLiteral("screens/%1/size").arg(screen->objectName())).toSize();
            if (remembered.isValid())
                sub->resize(remembered.expandedTo(sub->minimumSizeHint()));
            sub->installEventFilter(this);
        }
        // A null topLeft puts the window in the area's top-left corner.
        sub->move(topLeft);
        sub->show();
    }
    if (screen)
        screen->setFocus();
}

// QMetaObject::cast also accepts subclasses of type; the first match in subWindowList order is
// returned, nullptr when none is open.
QWidget *MDIRotaweave::openWindow(const QMetaObject &type) const
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (QWidget *window = sub->widget(); window && type.cast(window))
            return window;
    }
    return nullptr;
}

void MDIRotaweave::bringForward(QWidget *window)
{
    // Does nothing when the window is not in the MDI area; activating a different screen fires
    // subWindowActivated and so that screen's notifyActivated.
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (sub->widget() == window) {
            if (sub->isMinimized())
                sub->showNormal();
            m_mdi->setActiveSubWindow(sub);
            sub->raise();
            return;
        }
    }
}

void MDIRotaweave::exitWithConfirmation()
{
    // close, and with it closeEvent, runs only when the user confirms.
    if (m_services.prompter.confirm(tr("Do you want to Exit?? ")))
        close();
}

bool MDIRotaweave::eventFilter(QObject *watched, QEvent *event)
{
    // Only subwindows watched by addWindow arrive here with a Screen; a maximised or minimised one
    // keeps the size stored earlier, so only a normal size is remembered. The event is always
    // passed on, never consumed.
    if (event->type() == QEvent::Close) {
        auto *sub = qobject_cast<QMdiSubWindow *>(watched);
        auto *screen = sub ? qobject_cast<Screen *>(sub->widget()) : nullptr;
        if (screen && !sub->isMaximized() && !sub->isMinimized())
            QSettings().setValue(QStringLiteral("screens/%1/size").arg(screen->objectName()), sub->size());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIRotaweave::restoreLayout()
{
    const QSettings settings;
    // On the first run the stored values are empty; restoreGeometry and restoreState then leave
    // the window as it is, at the constructor's 1100 x 760.
    restoreGeometry(settings.value(QStringLiteral("mainWindow/geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("mainWindow/state")).toByteArray());
}

void MDIRotaweave::saveLayout() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("mainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindow/state"), saveState());
}

void MDIRotaweave::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Every resize decides again whether the captions fit.
    fitToolbar();
}

void MDIRotaweave::fitToolbar()
{
    // The width the buttons take with their captions, measured in that style.
    int needed = 0;
    for (QToolButton *button : m_tools) {
        if (!button)
            continue;
        // Each button is measured with its caption under the picture, whatever style it has now,
        // and then set back, so the decision does not depend on the previous one.
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // e.g. 21 buttons each needing 58 pixels add up to 21 × 60 = 1260, more than an 1100-pixel
        // window, so only pictures are shown.
        needed += std::max(button->sizeHint().width(), button->minimumWidth()) + 2;
        button->setToolButtonStyle(style);
    }
    const bool picturesOnly = needed > width();
    m_picturesOnly = picturesOnly;
    for (QToolButton *button : m_tools) {
        if (!button)
            continue;
        button->setToolButtonStyle(picturesOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        // With captions the minimum width goes back to 615 twips; without them, buttons shrink to
        // their picture.
        button->setMinimumWidth(picturesOnly ? 0 : Colours::twipsToPixels(615, this));
        // Without the caption under the picture, its tool tip names the button.
        const QString caption = button->property("caption").toString();
        const QString tip = button->property("tip").toString();
        // e.g. V gets the tip "V – Vacation", while Schedule, whose caption and tip match, keeps
        // just "Schedule".
        button->setToolTip(picturesOnly && caption != tip ? caption + QStringLiteral(" – ") + tip : tip);
    }
}

void MDIRotaweave::showManual()
{
    // An open manual window is shown and raised again instead of a second one being made.
    if (m_manual) {
        m_manual->show();
        m_manual->raise();
        m_manual->activateWindow();
        return;
    }
    auto *window = new QDialog(this);
    window->setObjectName(QStringLiteral("frmManual"));
    window->setWindowTitle(tr("Rotaweave User Manual"));
    // The dialog deletes itself when it is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(window);
    auto *browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("txtManual"));
    // Links leading outside the manual open in the desktop's browser; the manual's own pages open
    // in place.
    browser->setOpenExternalLinks(true);
    // Read from the manual resource that loadToolIcons registers.
    browser->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html")));
    layout->addWidget(browser);
    auto *close = new QPushButton(tr("&Close"), window);
    connect(close, &QPushButton::clicked, window, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    window->resize(720, 640);
    m_manual = window;
    window->show();
}

// saveLayout runs first, while the window still has its geometry; the timers stop so no reminder
// check starts during the close; closing the subwindows sends each watched one through the event
// filter, which stores its size. m_sessionClosed ends the session log once, however often
// closeEvent runs, and the close is always accepted.
void MDIRotaweave::closeEvent(QCloseEvent *event)
{
    saveLayout();
    Timer1->stop();
    Timer2->stop();
    Timer5->stop();
    m_mdi->closeAllSubWindows();
    if (!m_sessionClosed) {
        m_sessionClosed = true;
        SessionLog::close(m_services.db, m_services.clock, m_session);
    }
    event->accept();
}

void MDIRotaweave::showAbout()
{
    // Modal and on the stack: exec blocks until it closes, and the labels and buttons parented to
    // it go with it.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frmAbout"));
    dialog.setWindowTitle(tr("About"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *title = new QLabel(tr("Rotaweave"), &dialog);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(
        new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), &dialog));
    layout->addSpacing(12);
    layout->addWidget(new QLabel(tr("System Powered By:"), &dialog));
    auto *maker = new QLabel(m_makerName, &dialog);
    maker->setObjectName(QStringLiteral("lblmaker"));
    layout->addWidget(maker);
    layout->addSpacing(12);
    auto *licence = new QLabel(
        tr("Copyright © 2026 %1.\nThis program is free software: you can redistribute it and/or modify it "
           "under the terms of the GNU General Public License as published by the Free Software "
           "Foundation, either version 3 of the License, or (at your option) any later version. It comes "
           "with ABSOLUTELY NO WARRANTY.")
            .arg(m_makerName),
        &dialog);
    licence->setObjectName(QStringLiteral("lbllicence"));
    licence->setWordWrap(true);
    layout->addWidget(licence);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *info = new QPushButton(tr("&System Info..."), &dialog);
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    auto *aboutQt = new QPushButton(tr("About &Qt"), &dialog);
    aboutQt->setObjectName(QStringLiteral("cmdAboutQt"));
    // About Qt opens over the About dialog.
    connect(aboutQt, &QPushButton::clicked, &dialog, [&dialog] { QMessageBox::aboutQt(&dialog); });
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(info);
    buttons->addWidget(aboutQt);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // No system-information program is common to every desktop: show what Qt knows instead.
    connect(info, &QPushButton::clicked, &dialog, [this] {
        // The operating system, kernel, processor architecture, the Qt version in use and where
        // the database is.
        m_services.prompter.message(
            tr("Operating system: %1\nKernel: %2 %3\nProcessor: %4\nQt: %5\n"
                           "Database: %6")
                .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                     QSysInfo::currentCpuArchitecture(), QString::fromLatin1(qVersion()),
                     m_services.db.location()),
            PromptIcon::Information);
    });
    dialog.exec();
}

void MDIRotaweave::showTechnicalSupport()
{
    // The maker's name fills both %1 places.
    m_services.prompter.message(
        tr("Rotaweave technical support is provided by %1.\n\nPlease contact your %1 support "
                       "representative and quote the version shown in Help, About Rotaweave.")
            .arg(m_makerName),
        PromptIcon::Information);
}
