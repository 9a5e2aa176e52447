/*
 * The two roster screens. frmrostermain collects the criteria and a period, runs Roster::search,
 * and hands the result to frmgridofroster. frmgridofroster shows the result in a grid, with a
 * warning blink on the last row, an employee shortcut panel and export. showRoster replaces the
 * bookings kept by the grid, so currentBooking can map a grid row back to its booking. While
 * frmrostermain exists, the host's roster-open flag is set, and it is cleared when the screen
 * closes.
 */
#include "scheduling/screens/RosterScreens.h"

#include "common/Platform.h"
#include "kits/EmployeeShortcutPanel.h"
#include "kits/ShiftScreenKit.h"
#include "scheduling/screens/RosterWarningBlink.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// Years 2005 through 2205, 201 entries.
QStringList rosterYears()
{
    QStringList years;
    for (int y = 2005; y <= 2205; ++y)
        years << QString::number(y);
    return years;
}

// Index 0 is Jan, which matches the month - 1 used by searchEmployeeMonth.
QStringList monthNames()
{
    return {QCoreApplication::translate("RosterScreens", "Jan"),
            QCoreApplication::translate("RosterScreens", "Feb"),
            QCoreApplication::translate("RosterScreens", "Mar"),
            QCoreApplication::translate("RosterScreens", "Apr"),
            QCoreApplication::translate("RosterScreens", "May"),
            QCoreApplication::translate("RosterScreens", "Jun"),
            QCoreApplication::translate("RosterScreens", "Jul"),
            QCoreApplication::translate("RosterScreens", "Aug"),
            QCoreApplication::translate("RosterScreens", "Sep"),
            QCoreApplication::translate("RosterScreens", "Oct"),
            QCoreApplication::translate("RosterScreens", "Nov"),
            QCoreApplication::translate("RosterScreens", "Dec")};
}

// The summary rows close the table: the warning is its last row.
constexpr int warningColumn = 2;

} // namespace

// ---- frmrostermain ----

frmrostermain::frmrostermain(ScreenHost &host)
    : Screen(host, Kind::Search)
    , criteria(this)
    , periodOptions(
          this,
          {tr(" Particular Date"), tr(" Between 2 Dates from"), tr(" Month"), tr(" Year"), tr(" Complete")},
          monthNames(), rosterYears(), host.services().clock.today())
{
    setWindowTitle(tr("Roster"));
    periodOptions.Combo1->setObjectName(u"cmbmonth1"_s);
    periodOptions.Combo6->setObjectName(u"cmbmonth2"_s);
    periodOptions.Combo2->setObjectName(u"cmbyear"_s);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // The screen opens on a particular date.
    periodOptions.select(DatePeriod::Kind::ParticularDate);

    auto *form = new QGridLayout;
    periodOptions.addTo(*form, 0);
    // The criteria start at grid row 5, below the rows given to the period options.
    criteria.addTo(*form, 5);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Roster"), this));
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // The lists are filled once, when the screen is made.
    guarded([this] { criteria.load(db()); });
    // Set here and cleared by the close callback below, so the flag follows this screen's
    // lifetime.
    host.setRosterOpen(true);
    whenClosed([](ScreenHost &open) { open.setRosterOpen(false); });
}

DatePeriod frmrostermain::period() const
{
    DatePeriod p;
    periodOptions.readInto(p);
    return p;
}

bool frmrostermain::search()
{
    const Roster::Result result = Roster::search(db(), prompter(), criteria.filter(), period());
    // stopped means the search refused the criteria and its prompter already showed why.
    if (result.stopped)
        return false;
    // Nothing found: the message is shown, and only an already open grid is updated.
    if (result.bookings.isEmpty()) {
        prompter().message(tr("Record Not Found"));
        // An open roster never keeps the rows of an earlier search.
        if (auto *grid = host().find<frmgridofroster>())
            grid->showRoster(result, criteria.teamLeaderCaption());
        return false;
    }
    // Rows were found, so the grid screen is shown and filled.
    host().show<frmgridofroster>()->showRoster(result, criteria.teamLeaderCaption());
    return true;
}

void frmrostermain::searchEmployeeMonth(int employeeId, int month, int year, bool keepOpen)
{
    criteria.setEmployee(employeeId);
    periodOptions.select(DatePeriod::Kind::Month);
    // Months 1 to 12 become combo indexes 0 to 11.
    periodOptions.Combo1->setCurrentIndex(month - 1);
    periodOptions.Combo6->setCurrentText(QString::number(year));
    // The search runs before the optional close, so the results stay in the grid screen.
    guarded([this] { search(); });
    if (!keepOpen)
        closeScreen();
}

void frmrostermain::searchDate(QDate date)
{
    periodOptions.select(DatePeriod::Kind::ParticularDate);
    periodOptions.DTPicker1->setValue(date);
    guarded([this] { search(); });
    // Always closes after searching, unlike searchEmployeeMonth.
    closeScreen();
}

// ---- frmgridofroster ----

frmgridofroster::frmgridofroster(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_blink(new RosterWarningBlink(this))
{
    setWindowTitle(tr("Roster"));
    setEscPrompt(tr("Do you want to Exit???"));
    Label7 = named(new QLabel(this), "Label7");
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));
    // The roster hands over the name alone (the id only to the training report).
    shortcuts =
        new EmployeeShortcutPanel(host, Flex1, EmployeeShortcutPanel::forHost(u"frmgridofroster"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label7);
    layout->addWidget(Flex1, 1);
    layout->addWidget(shortcuts);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdExit}));
    connect(cmdexport, &QPushButton::clicked, this, [this] { guarded([this] { exportGrid(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmgridofroster::showRoster(const Roster::Result &result, const QString &teamLeaderCaption)
{
    // The blink is stopped before the table it watches is replaced.
    m_blink->stop();
    m_bookings = result.bookings;
    Label7->setText(teamLeaderCaption);
    Flex1->setTable(Roster::rosterTable(result));
    // The blink watches the warning cell, column 2 of the last row, and is given the result's
    // count of unfilled entries.
    m_blink->watch(Flex1, Flex1->rows() - 1, warningColumn, result.counts.notFilled());
    Flex1->setFocus();
}

std::optional<Roster::Booking> frmgridofroster::currentBooking() const
{
    // Grid row 1 maps to m_bookings[0], so the header and any row past the bookings give nullopt;
    // with 3 bookings, row 4 gives nullopt.
    const int row = Flex1->row();
    if (row < 1 || row > m_bookings.size())
        return std::nullopt;
    return m_bookings[row - 1];
}

bool frmgridofroster::isWarningBlinking() const
{
    return m_blink->isBlinking();
}

void frmgridofroster::exportGrid()
{
    m_blink->restore(); // the warning is written whatever the blink shows at this moment
    ExportAction::exportGrid(*this, *Flex1, Label7->text());
}

void frmgridofroster::activated()
{
    // Each time the screen is activated, the shortcut panel re-checks which shortcuts are enabled.
    shortcuts->refreshEnabled();
}
