/*
 * The schedule screen: a grid of employees against dates, ending in a Total Shifts column. A
 * shortcut bar, an Add/Delete menu and Ctrl keys send the current cell's employee, shift and dates
 * as host commands to the communication log and other screens. showSchedule() takes each search
 * result and keeps the current cell and scroll position. On activation, searchAgain() reruns the
 * stored request only when the data version read with the grid is no longer current. The host's
 * schedule flag is set while the screen is open.
 */
#include "scheduling/screens/frmSchMain.h"

#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "reports/BookingCalendar.h"
#include "shell/widgets/ExportAction.h"
#include "scheduling/ScheduleEdits.h"
#include "scheduling/ScheduleCommands.h"
#include "scheduling/screens/frmcallmain.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The shortcut keys in the order of their buttons.
const Qt::Key shortcutKeys[] = {Qt::Key_V, Qt::Key_W, Qt::Key_F, Qt::Key_O, Qt::Key_R, Qt::Key_T};

} // namespace

frmSchMain::frmSchMain(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Schedule "));
    setOpensMaximised(true);
    setEscClosesWithoutAsking();
    M = new Grid(this);
    M->setObjectName(QStringLiteral("M"));
    // A custom context menu policy makes the grid emit customContextMenuRequested, which opens the
    // Edit menu.
    M->setContextMenuPolicy(Qt::CustomContextMenu);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    cmdCalendar = new QPushButton(tr("Ca&lendar"), this);
    cmdCalendar->setObjectName(QStringLiteral("cmdCalendar"));
    cmdCalendar->setToolTip(
        tr("The selected employees' shifts of the period as a calendar file (.ics)"));

    Frame1 = new QGroupBox(tr("SHORTCUTS"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *shortcuts = new QGridLayout(Frame1);
    const char *const captions[] = {
        QT_TRANSLATE_NOOP("frmSchMain", "A&vailability"),   QT_TRANSLATE_NOOP("frmSchMain", "&Working"),
        QT_TRANSLATE_NOOP("frmSchMain", "Pending Shi&fts"), QT_TRANSLATE_NOOP("frmSchMain", "C&omm Report"),
        QT_TRANSLATE_NOOP("frmSchMain", "&Roster"),         QT_TRANSLATE_NOOP("frmSchMain", "&Training")};
    // The six buttons follow the order of shortcutKeys, so button i and Ctrl with the i-th key
    // both run runShortcut(i).
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(tr(captions[i]), Frame1);
        b->setObjectName(QStringLiteral("cmdShortcut_%1").arg(i));
        b->setFlat(true);
        // NoFocus stops a clicked button from taking focus away from the grid, whose current cell
        // the shortcut reads.
        b->setFocusPolicy(Qt::NoFocus);
        shortcuts->addWidget(b, 0, i);
        cmdShortcut[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { runShortcut(i); });
    }
    shortcuts->addWidget(new QLabel(tr("Press Ctrl key with shortcut key"), Frame1), 1, 0, 1, 6);

    mnuEdit = new QMenu(tr("&Edit"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuAdd = mnuEdit->addAction(tr("&Add"));
    mnuAdd->setObjectName(QStringLiteral("mnuAdd"));
    mnuDelete = mnuEdit->addAction(tr("&Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(M, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Frame1);
    bottom->addLayout(ScreenParts::ButtonRow({cmdexport, cmdCalendar, cmdexit}));
    layout->addLayout(bottom);

    FormHelpers::OnEnter(M, [this] { addBooking(); });
    connect(M, &Grid::cellDoubleClicked, this, [this] { addBooking(); });
    // A click that brings the Total Shifts column into the current cell or selection is warned
    // about at once.
    connect(M, &Grid::cellClicked, this, [this] {
        if (selectionReachesTotal())
            prompter().information(tr("You have selected Total Shift Column also "));
    });
    connect(M, &QWidget::customContextMenuRequested, this, &frmSchMain::showEditMenu);
    connect(mnuAdd, &QAction::triggered, this, &frmSchMain::addBooking);
    connect(mnuDelete, &QAction::triggered, this, &frmSchMain::deleteCurrent);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { guarded([this] { ExportAction::exportGrid(*this, *M, Label2->text()); }); });
    connect(cmdCalendar, &QPushButton::clicked, this, [this] { guarded([this] { saveCalendar(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    M->installEventFilter(this);
    // The host's flag tells the toolbar commands that a schedule is open. The whenClosed callback
    // receives the host, so it clears the flag without touching this screen.
    host.setScheduleOpen(true);
    whenClosed([](ScreenHost &open) { open.setScheduleOpen(false); });
}

void frmSchMain::bringForwardQuietly()
{
    // While m_quiet is set, activated() does not search again, so bringing the screen forward here
    // shows the grid as it is.
    m_quiet = true;
    host().bringForward(this);
    m_quiet = false;
}

void frmSchMain::showSchedule(const Schedule::Request &request, Schedule::Result result, quint64 seen)
{
    m_request = request;
    // The data version read before the search is kept with the request, so searchAgain() can later
    // tell whether anything was written since.
    m_shown.readAt(seen, request);
    fromdt = request.from;
    todt = request.to;
    Label2->setText(result.teamLeaderCaption);
    if (result.grid == M->toTable())
        return;
    // A fresh grid keeps the scheduler's place: the current cell and the scroll position.
    const int row = M->row();
    const int col = M->col();
    const int across = M->horizontalScrollBar()->value();
    const int down = M->verticalScrollBar()->value();
    M->setTable(std::move(result.grid));
    M->setCurrent(row, col);
    M->horizontalScrollBar()->setValue(across);
    M->verticalScrollBar()->setValue(down);
}

void frmSchMain::activated()
{
    if (!m_quiet)
        searchAgain();
}

void frmSchMain::searchAgain()
{
    // Nothing written since the grid was read (here or elsewhere): it is current.
    if (!m_request || m_shown.current(db(), *m_request))
        return;
    guarded([this] {
        // The search was told once; coming back to the grid shows no box again.
        SilentPrompter silent;
        // The version is read before the search, so a write that lands during it makes the next
        // check treat the grid as stale rather than current.
        const quint64 seen = db().dataVersion();
        Schedule::Result result = Schedule::searchAgain(db(), silent, *m_request);
        // A search that now finds nothing leaves the previous grid shown.
        if (result.found)
            showSchedule(*m_request, std::move(result), seen);
    });
}

QDate frmSchMain::dateOf(int col) const
{
    // Columns before Schedule::firstDateColumn, and the total column onwards, give an invalid
    // QDate, as does an unset period. Otherwise there is one date per column: with fromdt a
    // Monday, column firstDateColumn + 2 is that Wednesday.
    if (!fromdt.isValid() || col < Schedule::firstDateColumn || col >= totalColumn())
        return {};
    return fromdt.addDays(col - Schedule::firstDateColumn);
}

int frmSchMain::totalColumn() const
{
    return M->cols() - 1;
}

bool frmSchMain::isEmployeeRow(int row) const
{
    // Rows before firstEmployeeRow and rows whose id cell is empty are not employee rows.
    return row >= Schedule::firstEmployeeRow && row < M->rows()
        && !M->text(row, Schedule::idColumn).isEmpty();
}

int frmSchMain::lastSelectedDateColumn() const
{
    const int last = M->colSel();
    // A selection dragged onto the total column stops one column earlier: with the total in column
    // 32 and colSel 32, the result is 31.
    return last == totalColumn() ? last - 1 : last;
}

bool frmSchMain::selectionReachesTotal() const
{
    // The cols() check keeps an empty grid, whose totalColumn() is -1, from matching a current
    // column of -1.
    return M->cols() > 0 && (M->col() == totalColumn() || M->colSel() == totalColumn());
}

QString frmSchMain::currentEmployeeName() const
{
    return M->row() >= Schedule::firstEmployeeRow ? M->text(M->row(), Schedule::nameColumn) : QString();
}

QVariantMap frmSchMain::employeeOfRow() const
{
    const int row = M->row();
    return {{QStringLiteral("empId"), M->text(row, Schedule::idColumn).toInt()},
            {QStringLiteral("empName"), M->text(row, Schedule::nameColumn)},
            {QStringLiteral("host"), QStringLiteral("frmSchMain")},
            {QStringLiteral("keepCriteriaOpen"), false}};
}

void frmSchMain::addBooking()
{
    const int row = M->row();
    const int col = M->col();
    // A selection that reaches "Total Shifts" books up to the last date before it.
    if (!isEmployeeRow(row) || !isDateColumn(col))
        return;
    // The shift is the cell's text trimmed, and the period runs from the current column's date to
    // that of the last selected date column. The log receives it as an accepted outgoing call, so
    // three selected date columns give three days.
    host().runCommand(ScheduleCommands::fillBooking,
                      QVariantMap {{QStringLiteral("employeeId"), M->text(row, Schedule::idColumn).toInt()},
                                   {QStringLiteral("shift"), M->text(row, col).trimmed()},
                                   {QStringLiteral("from"), dateOf(col)},
                                   {QStringLiteral("to"), dateOf(lastSelectedDateColumn())},
                                   {QStringLiteral("commType"), QStringLiteral("Outgoing call")},
                                   {QStringLiteral("output"), QStringLiteral("Accept")}});
}

void frmSchMain::copyShift()
{
    const int row = M->row();
    const int col = M->col();
    if (!isEmployeeRow(row) || !isDateColumn(col))
        return;
    // Unlike addBooking, the shift text goes untrimmed, and only the shift and dates are sent,
    // with no employee.
    host().runCommand(ScheduleCommands::fillShift,
                      QVariantMap {{QStringLiteral("shift"), M->text(row, col)},
                                   {QStringLiteral("from"), dateOf(col)},
                                   {QStringLiteral("to"), dateOf(lastSelectedDateColumn())}});
}

void frmSchMain::deleteCurrent()
{
    const int row = M->row();
    const int col = M->col();
    if (!isEmployeeRow(row) || !isDateColumn(col) || M->text(row, col).isEmpty())
        return;
    guarded([&] {
        // The id, the cell text and the column's date name the booking to remove, and the clock's
        // current time goes along to ScheduleEdits.
        const ScheduleEdits::DeleteOutcome outcome = ScheduleEdits::deleteCell(
            db(), prompter(), clock().now(), M->text(row, Schedule::idColumn).toInt(), M->text(row, col),
            dateOf(col));
        // A cell that stood for nothing any more was changed on another workstation: the
        // grid shows what there is now.
        if (outcome == ScheduleEdits::DeleteOutcome::Deleted
            || outcome == ScheduleEdits::DeleteOutcome::NothingFound)
            searchAgain();
    });
}

void frmSchMain::runShortcut(int index)
{
    const int col = M->col();
    const QDate date = dateOf(col);
    switch (index) {
    case 0: // Availability for the date of the column
        // When the cell has no date, or the period command returns false, the availability screen
        // opens by name without a period.
        if (!date.isValid()
            || !host().runCommand(ScheduleCommands::availabilityPeriod,
                                  QVariantMap {{QStringLiteral("from"), date}, {QStringLiteral("to"), date}}))
            host().runCommand(QStringLiteral("frmempavail"));
        break;
    case 1:
        host().runCommand(QStringLiteral("frmcurrentemp"));
        break;
    case 2: // Pending shifts of the date
        if (!date.isValid() || !host().runCommand(ScheduleCommands::pendingDate, date))
            host().runCommand(QStringLiteral("frmSftPending1"));
        break;
    case 3:
        // The comm and training reports need an employee, so on other rows these shortcuts do
        // nothing.
        if (isEmployeeRow(M->row()))
            host().runCommand(QStringLiteral("frmCommReport"), employeeOfRow());
        break;
    case 4: // The roster of the date
        if (!date.isValid() || !host().runCommand(ScheduleCommands::rosterDate, date))
            host().runCommand(QStringLiteral("frmrostermain"));
        break;
    case 5:
        if (isEmployeeRow(M->row()))
            host().runCommand(QStringLiteral("frmTrainingReport"), employeeOfRow());
        break;
    default:
        break;
    }
}

void frmSchMain::quickCommunication(const QString &letter)
{
    const int col = M->col();
    // Off the date columns there are no dates to give, so the log gets the letter alone.
    if (!isDateColumn(col)) {
        host().show<frmcallmain>()->quickCommunication(letter);
        return;
    }
    // The weekday row names no employee and no shift.
    const int row = isEmployeeRow(M->row()) ? M->row() : -1;
    host().runCommand(ScheduleCommands::logQuickCommunication,
                      QVariantMap {{QStringLiteral("output"), letter},
                                   {QStringLiteral("from"), dateOf(col)},
                                   {QStringLiteral("to"), dateOf(lastSelectedDateColumn())},
                                   {QStringLiteral("empName"), M->text(row, Schedule::nameColumn)},
                                   {QStringLiteral("shift"), M->text(row, col)}});
}

void frmSchMain::showEditMenu(const QPoint &position)
{
    const QModelIndex index = M->indexAt(position);
    if (!index.isValid())
        return;
    if (selectionReachesTotal()) {
        prompter().information(tr("You have selected Total Shift Column also "));
        return;
    }
    const int row = index.row() + 1;
    const int col = index.column();
    if (!isEmployeeRow(row) || !isDateColumn(col))
        return;
    // Add is offered only on an empty cell and Delete only on a filled one; blank spaces count as
    // empty.
    const bool empty = M->text(row, col).trimmed().isEmpty();
    mnuAdd->setEnabled(empty);
    mnuDelete->setEnabled(!empty);
    mnuEdit->popup(M->viewport()->mapToGlobal(position));
}

bool frmSchMain::handleKey(QKeyEvent *key)
{
    // Only Ctrl alone counts; Ctrl combined with Shift or Alt leaves the key to others.
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    if (key->key() == Qt::Key_C) {
        // ShortcutOverride and KeyPress both arrive for one key; both are claimed, but the action
        // runs only on the press, so it runs once.
        if (key->type() == QEvent::KeyPress)
            copyShift();
        return true;
    }
    for (int i = 0; i < 6; ++i) {
        if (key->key() == shortcutKeys[i]) {
            if (key->type() == QEvent::KeyPress)
                runShortcut(i);
            return true;
        }
    }
    return false;
}

bool frmSchMain::eventFilter(QObject *watched, QEvent *event)
{
    // The grid's Ctrl keys come before the main window's menu shortcuts of the same letters.
    if (watched == M && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        // Accepting the override makes Qt deliver the key as a KeyPress instead of triggering a
        // shortcut; the filter sees that press too and acts on it.
        if (handleKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void frmSchMain::saveCalendar()
{
    // The selected employees, or the one of the current row.
    QList<int> ids;
    QString firstName;
    QList<int> rows = M->selectedRows();
    // With no whole rows selected, the current row stands in, but row 0 is never taken this way.
    if (rows.isEmpty() && M->row() > 0)
        rows << M->row();
    for (int row : std::as_const(rows)) {
        if (!isEmployeeRow(row))
            continue;
        if (ids.isEmpty())
            firstName = M->text(row, Schedule::nameColumn);
        ids << M->text(row, Schedule::idColumn).toInt();
    }
    if (ids.isEmpty() || !fromdt.isValid() || !todt.isValid()) {
        prompter().information(tr("Select the employees whose shifts the calendar holds."));
        return;
    }
    // A calendar that only cancels bookings gone since the last export is still worth saving.
    if (BookingCalendar::calendar(db(), ids, fromdt, todt).events.isEmpty()) {
        prompter().information(tr("The selected employees hold no shift in this period."));
        return;
    }
    // The current time in UTC goes along with the chosen ids and period; one employee gives their
    // name, while several give "Schedule".
    BookingCalendar::saveChosen(db(), ids, fromdt, todt, clock().now().toUTC(),
                                ids.size() == 1 ? firstName : tr("Schedule"), services().fileChooser,
                                prompter());
}
