/*
 * Shows one upcoming week of pending shifts as seven tabs, each holding a Grid. showWeek sets each
 * tab's caption and table and keeps each day's date in m_dates. Export writes the current tab's
 * table. Availability, from the button or Ctrl+V on any grid, asks the host to search employee
 * availability for the selected row's shift on that tab's date, and otherwise opens the
 * availability screen plainly.
 */
#include "scheduling/screens/frmupcomingshift1.h"

#include "export/ExportCatalog.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {
// The grids' names by tab, as the screen has always named them.
const char *const gridNames[] = {"MSHFlexGrid1", "MSHFlexGrid2", "MSHFlexGrid4", "MSHFlexGrid3",
                                 "MSHFlexGrid5", "MSHFlexGrid6", "MSHFlexGrid7"};
} // namespace

frmupcomingshift1::frmupcomingshift1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Upcoming Pending  Shifts"));
    setEscPrompt(tr("Do you want to Exit"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Seven empty tabs are made once; tab k's grid takes the k-th name in gridNames and is
    // filtered for Ctrl+V.
    for (int k = 0; k < 7; ++k) {
        auto *grid = new Grid(SSTab1);
        grid->setObjectName(QString::fromLatin1(gridNames[k]));
        grid->installEventFilter(this);
        grids[std::size_t(k)] = grid;
        SSTab1->addTab(grid, QString());
    }
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdAvailability = new QPushButton(tr("A&Vaiblity"), this);
    cmdAvailability->setObjectName(QStringLiteral("cmdAvailability"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ScreenParts::ButtonRow({cmdAvailability}));
    layout->addWidget(SSTab1, 1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdExit}));

    connect(cmdAvailability, &QPushButton::clicked, this, &frmupcomingshift1::toAvailability);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(cmdexport, &QPushButton::clicked, this, [this] {
        const int tab = SSTab1->currentIndex();
        ExportAction::run(*this,
                          ExportCatalog::selectedTab(QStringLiteral("frmupcomingshift1"),
                                                     selectedGrid()->toTable(), tab, SSTab1->tabText(tab)));
    });
}

// At most seven days are used; with fewer days the later tabs keep their earlier captions and
// tables, and m_dates stays shorter, which toAvailability checks.
void frmupcomingshift1::showWeek(const QList<PendingShifts::UpcomingDay> &week)
{
    m_dates.clear();
    for (int k = 0; k < 7 && k < week.size(); ++k) {
        m_dates << week[k].date;
        SSTab1->setTabText(k, week[k].caption);
        grids[std::size_t(k)]->setTable(week[k].table);
    }
    // Always opens the seventh tab, whatever the number of days given.
    SSTab1->setCurrentIndex(6);
}

Grid *frmupcomingshift1::selectedGrid() const
{
    // The tab index selects the grid directly; there are always seven tabs, so it stays in the
    // range 0 to 6.
    return grids[std::size_t(SSTab1->currentIndex())];
}

void frmupcomingshift1::toAvailability()
{
    const int tab = SSTab1->currentIndex();
    Grid *grid = selectedGrid();
    const int row = grid->row();
    // Row 0 and below yield no shift; the shift is the trimmed text of the row's first column.
    const QString shift = row > 0 ? grid->text(row, 0).trimmed() : QString();
    // The specific search runs only with a shift and a known date for the tab, using that one date
    // as both the start and the end.
    if (!shift.isEmpty() && tab < m_dates.size()) {
        const QDate date = m_dates[tab];
        if (host().runCommand(QStringLiteral("frmempavail.searchShift"),
                              QVariantMap {{QStringLiteral("shift"), shift},
                                           {QStringLiteral("date"), date},
                                           {QStringLiteral("to"), date}}))
            return;
    }
    // Reached when there is no shift or no date, or when the host does not run the specific
    // command: the availability screen opens without criteria.
    host().runCommand(QStringLiteral("frmempavail"));
}

bool frmupcomingshift1::eventFilter(QObject *watched, QEvent *event)
{
    // Matches Ctrl+V with no other modifier. Accepting the ShortcutOverride stops a shortcut from
    // taking the keys, so the KeyPress reaches the grid, and acting only on the KeyPress runs the
    // action once.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && qobject_cast<Grid *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_V) {
            if (event->type() == QEvent::KeyPress)
                toAvailability();
            event->accept();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}
