/*
 * Shows a panel of buttons, each also bound to Ctrl and a letter, that opens another screen for
 * the employee on the host's current grid row or for the employee a callback picks. The entries
 * table gives each Shortcut index its default target command, letter, caption and object name.
 * Options, usually built by forHost, override targets, captions and grid columns, and decide which
 * shortcuts are hidden or send only a name. trigger checks that the host has the target command,
 * builds the argument map, and runs the command only when the map is not empty.
 */
#include "kits/EmployeeShortcutPanel.h"

#include "common/AppServices.h"
#include "common/Platform.h"
#include "data/FormData.h"
#include "reports/ActivityCharts.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <tuple>

namespace {

// One shortcut's defaults: target command, shortcut letter, caption before translation, and button
// object name.
struct Entry
{
    const char *target;
    char key;
    const char *caption;
    const char *objectName;
};

// Indexed by int(shortcut), so the order of the entries must follow the Shortcut enum.
const Entry entries[EmployeeShortcutPanel::count] = {
    {"frmcallmain", 'C', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "&Comm Log"), "cmdShortcutCommLog"},
    {"frmTrainingReport", 'T', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "&Training"),
     "cmdShortcutTraining"},
    {"frmempabsencemain", 'A', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "Tr&Acking"),
     "cmdShortcutTracking"},
    {"frmempdiscmain", 'D', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "Recor&D"), "cmdShortcutRecord"},
    {"frmrostermain", 'R', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "&Roster"), "cmdShortcutRoster"},
    {"frmEmployeeActivityChart", 'I', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "Act&Ivity Chart"),
     "cmdShortcutActivity"},
    {"frmEmployeeactivityReport0", 'P', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "Activity Re&Port"),
     "cmdShortcutPerformance"},
    {"frmbookingdetail", 'B', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "&Booking"), "cmdShortcutBooking"},
    {"frmEmployeeActivityCalendor", 'E', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "Cal&Endar"),
     "cmdShortcutCalendar"},
    {"frmCommReport", 'O', QT_TRANSLATE_NOOP("EmployeeShortcutPanel", "C&Omm Report"),
     "cmdShortcutCommReport"},
};

} // namespace

EmployeeShortcutPanel::EmployeeShortcutPanel(ScreenHost &host, Grid *grid, Options options, QWidget *owner)
    : QWidget(owner)
    , m_host(host)
    , m_grid(grid)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("EmployeeShortcutPanel"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    int shown = 0;
    // Every button is created and stored, even a hidden one, so that refreshEnabled can address
    // all count of them. Only shown buttons get a grid cell and a click or key binding.
    for (int i = 0; i < count; ++i) {
        const auto shortcut = Shortcut(i);
        const Entry &e = entries[i];
        auto *button = new QPushButton(m_options.captions.value(shortcut, tr(e.caption)), this);
        button->setObjectName(QString::fromLatin1(e.objectName));
        // The buttons never take keyboard focus, so clicking one leaves focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons[std::size_t(i)] = button;
        if (m_options.omitted.contains(shortcut)) {
            button->hide();
            continue;
        }
        // Five buttons a row, counted over shown buttons only. Example: with two omitted, eight
        // shown buttons fill row 0, columns 0-4, and row 1, columns 0-2.
        layout->addWidget(button, shown / 5, shown % 5);
        ++shown;
        connect(button, &QPushButton::clicked, this, [this, shortcut] { trigger(shortcut); });
        // The letter maps onto Qt's consecutive letter keys, for example 'C' to Key_C. The
        // shortcut belongs to owner and fires only while focus is inside owner.
        auto *keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (e.key - 'A'))), owner);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, [this, shortcut] { trigger(shortcut); });
    }
    // Runs once all buttons exist, since it touches every slot of m_buttons.
    refreshEnabled();
}

QString EmployeeShortcutPanel::target(Shortcut shortcut)
{
    return QString::fromLatin1(entries[int(shortcut)].target);
}

QString EmployeeShortcutPanel::targetOf(Shortcut shortcut) const
{
    return m_options.targets.value(shortcut, target(shortcut));
}

QChar EmployeeShortcutPanel::key(Shortcut shortcut)
{
    return QChar::fromLatin1(entries[int(shortcut)].key);
}

// A host name not listed here keeps the default Options.
EmployeeShortcutPanel::Options EmployeeShortcutPanel::forHost(const QString &host)
{
    Options o;
    o.host = host;
    // Roster hosts take the id from the given column and the name from column 8, hide Roster and
    // Performance, and send only a name for every shortcut except Training.
    const auto rosterHost = [&o](int trainingIdColumn) {
        o.idColumn = trainingIdColumn;
        o.nameColumn = 8;
        o.omitted = {Shortcut::Roster, Shortcut::Performance};
        for (int i = 0; i < count; ++i) {
            if (Shortcut(i) != Shortcut::Training)
                o.nameOnly.insert(Shortcut(i));
        }
    };
    if (host == QLatin1String("frmbookingreportgrid")) {
        o.nameColumn = 5;
    } else if (host == QLatin1String("frmreportgridofdisc")) {
        o.keepCriteriaOpen = {Shortcut::Roster};
    } else if (host == QLatin1String("frmreportgridofemp")) {
        o.nameColumn = 3;
        o.nameColumns = {{Shortcut::Record, 2}, {Shortcut::Performance, 2}};
        o.keepCriteriaOpen = {Shortcut::Activity};
        o.captions = {{Shortcut::Activity, tr("Act&Ivity Report")},
                      {Shortcut::Performance, tr("&Performance")}};
    } else if (host == QLatin1String("frmreportgridoftrained")) {
        o.idColumn = 2;
        o.nameColumn = 3;
        o.shiftColumn = 4;
        o.targets = {{Shortcut::Training, QStringLiteral("frmtrainedmain")}};
        o.nameOnly = {Shortcut::Calendar};
    } else if (host == QLatin1String("frmgridofroster")) {
        rosterHost(9);
        o.captions = {{Shortcut::Activity, tr("Act&Ivity Report")}, {Shortcut::Calendar, tr("Cal&Ender")}};
    } else if (host == QLatin1String("frmRosterTabbed1")) {
        rosterHost(7);
        o.captions = {{Shortcut::Activity, tr("Act&Ivity Report")}};
    } else if (host == QLatin1String("frmgridofbookingdetails")) {
        o.omitted = {Shortcut::Booking};
        o.keepCriteriaOpen = {Shortcut::Performance};
    }
    return o;
}

// Each button, hidden ones too, is enabled only while the host has its target command.
void EmployeeShortcutPanel::refreshEnabled()
{
    for (int i = 0; i < count; ++i)
        m_buttons[std::size_t(i)]->setEnabled(m_host.hasCommand(targetOf(Shortcut(i))));
}

// An empty map means there is nothing to open; trigger relies on this, and omitted shortcuts
// always get one.
QVariantMap EmployeeShortcutPanel::argument(Shortcut shortcut) const
{
    QVariantMap argument;
    if (m_options.omitted.contains(shortcut))
        return argument;
    int empId = 0;
    QString empName;
    QString shift;
    // A chosenEmployee callback takes precedence over the grid; an empty name from it cancels the
    // shortcut.
    if (m_options.chosenEmployee) {
        std::tie(empId, empName) = m_options.chosenEmployee();
        if (empName.isEmpty())
            return argument;
    } else {
        const Grid *grid = m_options.currentGrid ? m_options.currentGrid() : m_grid;
        if (!grid)
            return argument;
        const int row = grid->row();
        // Row 0 and rows past the end are rejected, as is a row whose column 1 is empty.
        if (row < 1 || row >= grid->rows() || grid->text(row, 1).isEmpty())
            return argument;
        // Only the leading digits of the id cell count. A per-shortcut column overrides the
        // default id or name column.
        empId = int(FormData::leadingNumber(
            grid->text(row, m_options.idColumns.value(shortcut, m_options.idColumn))));
        empName = grid->text(row, m_options.nameColumns.value(shortcut, m_options.nameColumn));
        if (m_options.shiftColumn >= 0)
            shift = grid->text(row, m_options.shiftColumn);
    }
    // Name-only shortcuts still send empId, set to 0.
    if (m_options.nameOnly.contains(shortcut))
        empId = 0;
    argument.insert(QStringLiteral("empId"), empId);
    argument.insert(QStringLiteral("empName"), empName);
    argument.insert(QStringLiteral("host"), m_options.host);
    argument.insert(QStringLiteral("keepCriteriaOpen"), m_options.keepCriteriaOpen.contains(shortcut));
    if (shortcut == Shortcut::CommLog && m_options.shiftColumn >= 0)
        argument.insert(QStringLiteral("shift"), shift);
    if (shortcut == Shortcut::Activity || shortcut == Shortcut::Booking) {
        // This month, from its first to its last day, as the calendar counts them.
        const ActivityCharts::Window window = ActivityCharts::monthWindow(m_host.services().clock.today());
        argument.insert(QStringLiteral("from"), window.from);
        argument.insert(QStringLiteral("to"), window.to);
    }
    return argument;
}

// The command is checked again here because a key shortcut fires even while its button is
// disabled.
void EmployeeShortcutPanel::trigger(Shortcut shortcut)
{
    if (!m_host.hasCommand(targetOf(shortcut)))
        return;
    const QVariantMap values = argument(shortcut);
    if (!values.isEmpty())
        m_host.runCommand(targetOf(shortcut), values);
}
