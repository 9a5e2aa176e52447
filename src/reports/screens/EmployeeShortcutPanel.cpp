/*
 * Builds a panel of employee shortcut buttons and their Ctrl+letter keys from a fixed table, and
 * runs a shortcut by handing an employee to the host's command of that name. The table has one
 * entry per Shortcut, in the enum's order. The constructor creates every button, hides the omitted
 * ones and lays out the rest five to a row. refreshEnabled enables each button by whether the host
 * has its command. trigger checks the omission and the command again, takes the employee from a
 * callback or from the grid's current row, and runs the command with a QVariantMap argument.
 */
#include "reports/screens/EmployeeShortcutPanel.h"

#include "data/FormData.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

// One shortcut's entry: the command name, the capital letter of its Ctrl key, the default caption
// with its & mnemonic, and the button's object name.
struct Entry
{
    const char *target;
    char key;
    const char *caption;
    const char *objectName;
};

// The table is indexed by int(Shortcut), so its order must follow the enum. Its letters C, T, A,
// D, R, I, P, B, E and O are all different, so no two Ctrl keys clash.
const Entry entries[EmployeeShortcutPanel::count] = {
    {"frmcallmain", 'C', "&Comm Log", "cmdShortcutCommLog"},
    {"frmTrainingReport", 'T', "&Training", "cmdShortcutTraining"},
    {"frmempabsencemain", 'A', "Tr&Acking", "cmdShortcutTracking"},
    {"frmempdiscmain", 'D', "Recor&D", "cmdShortcutRecord"},
    {"frmrostermain", 'R', "&Roster", "cmdShortcutRoster"},
    {"frmEmployeeActivityChart", 'I', "Act&Ivity Chart", "cmdShortcutActivity"},
    {"frmEmployeeactivityReport0", 'P', "Activity Re&Port", "cmdShortcutPerformance"},
    {"frmbookingdetail", 'B', "&Booking", "cmdShortcutBooking"},
    {"frmEmployeeActivityCalendor", 'E', "Cal&Endar", "cmdShortcutCalendar"},
    {"frmCommReport", 'O', "C&Omm Report", "cmdShortcutCommReport"},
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
    // shown counts only the visible buttons, so hidden ones leave no gap in the layout.
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const auto shortcut = Shortcut(i);
        const Entry &e = entries[i];
        auto *button =
            new QPushButton(m_options.captions.value(shortcut, QString::fromLatin1(e.caption)), this);
        button->setObjectName(QString::fromLatin1(e.objectName));
        button->setFocusPolicy(Qt::NoFocus);
        // Every button is stored, omitted ones too, so button() and refreshEnabled can index all
        // count slots.
        m_buttons[std::size_t(i)] = button;
        // An omitted shortcut keeps a hidden button but gets no click connection and no Ctrl key.
        if (m_options.omitted.contains(shortcut)) {
            button->hide();
            continue;
        }
        // The layout has five columns: the seventh visible button (shown = 6) lands at row 1,
        // column 1.
        layout->addWidget(button, shown / 5, shown % 5);
        ++shown;
        connect(button, &QPushButton::clicked, this, [this, shortcut] { trigger(shortcut); });
        // Qt's letter keys are consecutive, so Key_A plus the letter's offset gives the key; for
        // example 'O' gives Key_A + 14, which is Key_O. The shortcut is parented to owner rather
        // than the panel. With WidgetWithChildrenShortcut it fires only while focus is inside
        // owner.
        auto *keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (e.key - 'A'))), owner);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, [this, shortcut] { trigger(shortcut); });
    }
    refreshEnabled();
}

QString EmployeeShortcutPanel::target(Shortcut shortcut)
{
    // There is no bounds check; shortcut must be one of the enum's count values.
    return QString::fromLatin1(entries[int(shortcut)].target);
}

QChar EmployeeShortcutPanel::key(Shortcut shortcut)
{
    return QChar::fromLatin1(entries[int(shortcut)].key);
}

void EmployeeShortcutPanel::refreshEnabled()
{
    for (int i = 0; i < count; ++i)
        m_buttons[std::size_t(i)]->setEnabled(m_host.hasCommand(target(Shortcut(i))));
}

void EmployeeShortcutPanel::trigger(Shortcut shortcut)
{
    // This check is repeated here because a Ctrl key stays connected while its button is disabled.
    if (m_options.omitted.contains(shortcut) || !m_host.hasCommand(target(shortcut)))
        return;
    QVariantMap argument;
    // The row is read before either branch, and the shift lookup below uses it in both cases.
    const int row = m_grid->row();
    // An employee callback replaces the grid as the source of the employee. An empty result from
    // the callback cancels the shortcut.
    if (m_options.employee) {
        const auto chosen = m_options.employee();
        if (!chosen)
            return;
        argument.insert(QStringLiteral("empId"), chosen->first);
        argument.insert(QStringLiteral("empName"), chosen->second);
    } else {
        // Row 0 is the header. A row past the end, or one whose column 1 is empty, counts as no
        // employee, even when idColumn is another column.
        if (row < 1 || row >= m_grid->rows() || m_grid->text(row, 1).isEmpty())
            return;
        argument.insert(QStringLiteral("empId"),
                        int(FormData::leadingNumber(m_grid->text(row, m_options.idColumn))));
        argument.insert(QStringLiteral("empName"), m_grid->text(row, m_options.nameColumn));
    }
    argument.insert(QStringLiteral("host"), m_options.host);
    argument.insert(QStringLiteral("keepCriteriaOpen"), m_options.keepCriteriaOpen.contains(shortcut));
    // Only the comm-log shortcut hands over the shift, and only when the host set a shift column;
    // the default of -1 means there is none.
    if (shortcut == Shortcut::CommLog && m_options.shiftColumn >= 0)
        argument.insert(QStringLiteral("shift"), m_grid->text(row, m_options.shiftColumn));
    m_host.runCommand(target(shortcut), argument);
}
