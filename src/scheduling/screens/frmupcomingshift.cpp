/*
 * Collects the criteria for the upcoming pending shifts: a date and two multi-select lists of
 * departments and team leaders, held in a CriteriaForm. The form finds its lists by the names
 * "lstdept" and "lstteamleader" given in upcomingRows, and filter reads them back by the same
 * names, so the two must stay equal. search passes the filter and date to PendingShifts::upcoming
 * and hands the resulting days to a newly shown frmupcomingshift1.
 */
#include "scheduling/screens/frmupcomingshift.h"

#include "common/Platform.h"
#include "scheduling/screens/frmupcomingshift1.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/Named.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The departments' and team leaders' lists side by side, each named by a caption: a list acts
// once something is selected in it.
QList<CriteriaForm::Row> upcomingRows()
{
    using C = CriteriaForm;
    // Both lists share the same two button captions.
    const QStringList buttons = {QCoreApplication::translate("frmupcomingshift", "Select &all"),
                                 QCoreApplication::translate("frmupcomingshift", "&Clear all")};
    return {
        C::choices(nullptr, QCoreApplication::translate("frmupcomingshift", "&Department"), "lstdept",
                   QStringLiteral("tbldepartment"), QStringLiteral("dpt_departmentname"),
                   QStringLiteral("dpt_departmentid"), "cmdDeptSelectAll", "cmdDeptClearAll", buttons,
                   C::Tick::Label),
        C::choices(nullptr, QCoreApplication::translate("frmupcomingshift", "Tea&m Leader"), "lstteamleader",
                   QStringLiteral("tblteamleader"), QStringLiteral("tl_lastname"), QStringLiteral("tl_id"),
                   "cmdTlSelectAll", "cmdTlClearAll", buttons, C::Tick::Label),
    };
}

} // namespace

frmupcomingshift::frmupcomingshift(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Upcoming Shifts"));
    setEscPrompt(tr("Do you want to Exit"));
    dtp1 = named(new DatePicker(this), "dtp1");
    // Rows are given no parent; the form is built with this screen as its owner.
    const CriteriaForm &form = m_form.emplace(this, upcomingRows());
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Date"), this), 0, 0);
    grid->addWidget(dtp1, 0, 1);
    // The criteria rows start at grid row 1, below the date.
    form.addTo(*grid, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    dtp1->setValue(clock().today());
    // The lists are filled from the database after the date is set, inside guarded.
    guarded([this] { m_form->load(db()); });
}

// Each list's tick and selected ids are read by the list name given in upcomingRows.
PendingShifts::Filter frmupcomingshift::filter() const
{
    const CriteriaForm &c = *m_form;
    PendingShifts::Filter f;
    f.byDepartment = c.ticked("lstdept");
    f.departmentIds = c.ids("lstdept");
    f.byTeamLeader = c.ticked("lstteamleader");
    f.teamLeaderIds = c.ids("lstteamleader");
    return f;
}

void frmupcomingshift::search()
{
    const auto week = PendingShifts::upcoming(db(), filter(), dtp1->value());
    host().show<frmupcomingshift1>()->showWeek(week);
}
