/*
 * Holds the two weekly roster screens. frmRosterTabbed collects the filters and a date, asks
 * Roster::weekly for that week's days and hands them to frmRosterTabbed1, which shows each day in
 * one of seven grid tabs. Each tab has its own RosterWarningBlink, stopped before its grid takes a
 * new table and pointed at the grid's last row afterwards. The shortcut panel follows the tab in
 * front, and exporting first restores that tab's blinking cell.
 */
#include "scheduling/screens/WeeklyRosterScreens.h"

#include "common/Platform.h"
#include "export/ExportCatalog.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/ExportAction.h"
#include "scheduling/screens/RosterWarningBlink.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- frmRosterTabbed ----

frmRosterTabbed::frmRosterTabbed(ScreenHost &host)
    : Screen(host, Kind::Search)
    , criteria(this)
{
    setWindowTitle(tr("Weekly Roster"));
    optWeek_0 = named(new QRadioButton(tr("Date"), this), "optWeek_0");
    ScreenParts::OptionGroup(this, {optWeek_0});
    optWeek_0->setChecked(true);
    DTP1 = named(new DatePicker(this), "DTP1");
    DTP1->setValue(host.services().clock.today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *form = new QGridLayout;
    form->addWidget(optWeek_0, 0, 0);
    form->addWidget(DTP1, 0, 1);
    criteria.addTo(*form, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Weekly Roster"), this));
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    guarded([this] { criteria.load(db()); });
}

bool frmRosterTabbed::search()
{
    // With the Date option off there is no date to search by, and the search reports false.
    if (!optWeek_0->isChecked())
        return false;
    bool stopped = false;
    const Roster::Filter filter = criteria.filter();
    const QList<Roster::WeekDay> week = Roster::weekly(db(), prompter(), filter, DTP1->value(), &stopped);
    if (stopped) {
        // A shift filter with no chosen shift is the one stop this screen can point at, so focus
        // moves to the shift list.
        if (filter.byShift && filter.shiftId.isEmpty())
            criteria.cmbshiftid->setFocus();
        return false;
    }
    host().show<frmRosterTabbed1>()->showWeek(week, criteria.teamLeaderCaption());
    return true;
}

// ---- frmRosterTabbed1 ----

frmRosterTabbed1::frmRosterTabbed1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Weekly Roster"));
    setEscPrompt(tr("Do you want to Exit???"));
    setOpensMaximised(true);
    Label7 = named(new QLabel(this), "Label7");
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    // Seven tabs, one per day, each grid named Flex1 to Flex7 and given its own blinker.
    for (int k = 0; k < 7; ++k) {
        auto *grid = new Grid(SSTab1);
        grid->setObjectName(u"Flex%1"_s.arg(k + 1));
        grids[std::size_t(k)] = grid;
        SSTab1->addTab(grid, QString());
        m_blinks[std::size_t(k)] = new RosterWarningBlink(this);
    }
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));
    // The roster hands over the name alone (the id only to the training report).
    shortcuts = new EmployeeShortcutPanel(host, grids[0],
                                          EmployeeShortcutPanel::forHost(u"frmRosterTabbed1"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label7);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(shortcuts);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdExit}));

    // The panel acts on the grid of the tab shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { shortcuts->setGrid(selectedGrid()); });
    connect(cmdexport, &QPushButton::clicked, this, [this] { guarded([this] { exportSelectedTab(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmRosterTabbed1::showWeek(const QList<Roster::WeekDay> &week, const QString &teamLeaderCaption)
{
    Label7->setText(teamLeaderCaption);
    // A week shorter than seven days leaves the later tabs with their earlier contents.
    for (int k = 0; k < 7 && k < week.size(); ++k) {
        Grid *grid = grids[std::size_t(k)];
        RosterWarningBlink *blink = m_blinks[std::size_t(k)];
        // Stopped before setTable so the recorded text goes back into the old table and not over a
        // cell of the new one.
        blink->stop();
        SSTab1->setTabText(k, week[k].caption);
        // A day without bookings shows its headers and counts, never an earlier week's rows.
        grid->setTable(week[k].table);
        // The warning cell is column 0 of the grid's last row; with no open shifts, watch()
        // records it without blinking.
        blink->watch(grid, grid->rows() - 1, 0, week[k].result.counts.notFilled());
    }
    // The last tab, index 6, comes to the front. The panel is set here because currentChanged does
    // not fire when the index was already 6.
    SSTab1->setCurrentIndex(6);
    shortcuts->setGrid(selectedGrid());
}

Grid *frmRosterTabbed1::selectedGrid() const
{
    // currentIndex() is -1 with no tabs; clamping to 0 keeps the array index in range.
    return grids[std::size_t(std::max(0, SSTab1->currentIndex()))];
}

bool frmRosterTabbed1::isWarningBlinking(int tab) const
{
    return m_blinks[std::size_t(tab)]->isBlinking();
}

void frmRosterTabbed1::exportSelectedTab()
{
    const int tab = SSTab1->currentIndex();
    // The blinking cell may be empty at this instant, so its text is written back before the grid
    // is read for export.
    m_blinks[std::size_t(tab)]->restore();
    ExportAction::run(*this,
                      ExportCatalog::selectedTab(u"frmRosterTabbed1"_s, selectedGrid()->toTable(), tab,
                                                 SSTab1->tabText(tab)));
}

void frmRosterTabbed1::activated()
{
    shortcuts->refreshEnabled();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMaximized();
}
