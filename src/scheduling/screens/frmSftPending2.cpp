/*
 * Shows a PendingShifts grid in Grid M and turns a cell into a jump to another screen. showPending
 * keeps the grid's column dates in m_dates and gives the table to M; dateOf maps a column back to
 * its date. toCommunicationLog and toAvailability read the current cell, its column's date and the
 * date of the selection's other end, and send them to the host as named commands. eventFilter
 * catches Enter and Ctrl+C, Ctrl+V and Ctrl+W on the grid before the main window's shortcuts,
 * routing them to the same actions as the three buttons. Each activation maximises the MDI
 * sub-window.
 */
#include "scheduling/screens/frmSftPending2.h"

#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {
// The first two rows hold the weekday names and the dates; shifts start below them.
constexpr int firstShiftRow = 2;
} // namespace

frmSftPending2::frmSftPending2(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Pending Shifts"));
    // Escape closes without a question, and the screen opens maximised.
    setEscClosesWithoutAsking();
    setOpensMaximised(true);
    M = new Grid(this);
    M->setObjectName(QStringLiteral("M"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // QT_TRANSLATE_NOOP only marks these captions; tr() in the loop translates them at run time
    // under the same context name.
    const char *captions[] = {QT_TRANSLATE_NOOP("frmSftPending2", "&Comm Log"),
                              QT_TRANSLATE_NOOP("frmSftPending2", "A&Vaiblity"),
                              QT_TRANSLATE_NOOP("frmSftPending2", "&Working")};
    auto *shortcuts = new QHBoxLayout;
    // Buttons are wired below by index, 0 to the communication log, 1 to availability and 2 to the
    // working screen, so the captions' order must match those connects.
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(tr(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdShortcut_%1").arg(i));
        cmdShortcut[std::size_t(i)] = b;
        shortcuts->addWidget(b);
    }
    shortcuts->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(shortcuts);
    layout->addWidget(M, 1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdExit}));

    connect(cmdShortcut[0], &QPushButton::clicked, this, &frmSftPending2::toCommunicationLog);
    connect(cmdShortcut[1], &QPushButton::clicked, this, &frmSftPending2::toAvailability);
    connect(cmdShortcut[2], &QPushButton::clicked, this,
            [this] { this->host().runCommand(QStringLiteral("frmcurrentemp")); });
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *M); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    // Without this filter eventFilter would never see the grid's keys.
    M->installEventFilter(this);
}

void frmSftPending2::showPending(PendingShifts::Grid grid)
{
    // m_dates is indexed by grid column, so it must describe the same columns as the table given
    // to M.
    m_dates = grid.dates;
    M->setTable(std::move(grid.table)); // cells of an earlier search never stay behind
}

QDate frmSftPending2::dateOf(int col) const
{
    // A column outside m_dates, including a negative one, gives an invalid QDate, which callers
    // read as not being a date column.
    return col >= 0 && col < m_dates.size() ? m_dates[col] : QDate();
}

void frmSftPending2::toCommunicationLog()
{
    const int row = M->row();
    const int col = M->col();
    // The weekday and date header rows and any column without a date do nothing; for example a
    // cell in the date row returns at once.
    if (row < firstShiftRow || !dateOf(col).isValid())
        return;
    // The from date is the current column's; the to date is the date of the selection's other end,
    // as dateOf gives it.
    host().runCommand(QStringLiteral("frmcallmain.fillShift"),
                      QVariantMap {{QStringLiteral("shift"), M->text(row, col).trimmed()},
                                   {QStringLiteral("from"), dateOf(col)},
                                   {QStringLiteral("to"), dateOf(M->colSel())}});
}

void frmSftPending2::toAvailability()
{
    const int row = M->row();
    const int col = M->col();
    const QDate from = dateOf(col);
    // When the other end of the selection has no date, the span collapses to the current column's
    // single day.
    const QDate to = dateOf(M->colSel()).isValid() ? dateOf(M->colSel()) : from;
    const QString shift = M->text(row, col).trimmed();
    bool done = false;
    // A cell holding a shift code asks availability to rank for that shift; a header row or empty
    // cell only sets the period.
    if (from.isValid() && row >= firstShiftRow && !shift.isEmpty()) {
        done = host().runCommand(QStringLiteral("frmempavail.searchShift"),
                                 QVariantMap {{QStringLiteral("shift"), shift},
                                              {QStringLiteral("date"), from},
                                              {QStringLiteral("to"), to}});
    } else if (from.isValid()) {
        done = host().runCommand(QStringLiteral("frmempavail.setPeriod"),
                                 QVariantMap {{QStringLiteral("from"), from}, {QStringLiteral("to"), to}});
    }
    // When no command ran, or the command reports it did not run, the availability screen is
    // opened plainly.
    if (!done)
        host().runCommand(QStringLiteral("frmempavail"));
}

void frmSftPending2::activated()
{
    // Only a parent that is an MDI sub-window is maximised; any other parent is left as it is.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMaximized();
}

bool frmSftPending2::handleKey(QKeyEvent *key)
{
    // Both ShortcutOverride and KeyPress come through here; the action runs only on the press, but
    // both are claimed so the matching menu shortcut never fires.
    const bool press = key->type() == QEvent::KeyPress;
    // Enter counts only with no modifier held.
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (press)
            toCommunicationLog();
        return true;
    }
    // Only Ctrl on its own qualifies; Ctrl+Shift+C, for example, falls through to the default
    // handling.
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_C:
        if (press)
            toCommunicationLog();
        return true;
    case Qt::Key_V:
        if (press)
            toAvailability();
        return true;
    case Qt::Key_W:
        if (press)
            host().runCommand(QStringLiteral("frmcurrentemp"));
        return true;
    default:
        return false;
    }
}

bool frmSftPending2::eventFilter(QObject *watched, QEvent *event)
{
    // The grid's keys come before the main window's menu shortcuts of the same letters.
    if (watched == M && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        // The cast holds because both accepted event types are delivered as QKeyEvent.
        if (handleKey(static_cast<QKeyEvent *>(event))) {
            // Accepting the ShortcutOverride tells Qt the grid wants the key, so it arrives as a
            // key press instead of triggering a shortcut.
            event->accept();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}
