/*
 * Runs the pending-shift criteria screen: a date, a weekly or monthly span and a CriteriaForm of
 * team leader, department, shift and description rows, whose lists are loaded from the database
 * when the screen is built. search() gathers the form through filter() and passes it, with the
 * date and span, to PendingShifts::search. When that search gives a grid, the host brings up
 * frmSftPending2 and hands the grid to it. searchDateAndClose and searchWeek let other screens set
 * the date, and for the toolbar force the weekly span, before running that same search.
 */
#include "scheduling/screens/frmSftPending1.h"

#include "common/Platform.h"
#include "scheduling/screens/frmSftPending2.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "shell/widgets/Named.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The team leaders' and departments' lists side by side, then the shift and its description.
QList<CriteriaForm::Row> pendingRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    // Both list rows get the same two captions, so each list has its own select-all and clear-all
    // buttons with these labels.
    const QStringList buttons = {QCoreApplication::translate("frmSftPending1", "Select &all"),
                                 QCoreApplication::translate("frmSftPending1", "&Clear all")};
    // The order here is the order on screen; with two rows per line in the constructor, team
    // leader and department share the first line and shift and description the second.
    return {
        C::choices("chkTeamLeader", QCoreApplication::translate("frmSftPending1", "Tea&m Leader"), "lstteamleader",
                   QStringLiteral("tblteamleader"), QStringLiteral("tl_lastname"), QStringLiteral("tl_id"),
                   "cmdTlSelectAll", "cmdTlClearAll", buttons),
        C::choices("chkDepartment", QCoreApplication::translate("frmSftPending1", "Depar&tment"), "lstdept",
                   QStringLiteral("tbldepartment"), QStringLiteral("dpt_departmentname"),
                   QStringLiteral("dpt_departmentid"), "cmdDeptSelectAll", "cmdDeptClearAll", buttons),
        {"chkShiftId", QCoreApplication::translate("frmSftPending1", "S&hift ID"), I::OpenList, "cmbShiftId",
         nullptr, C::Fill::Distinct, QStringLiteral("tblshift"), QStringLiteral("sft_shiftid")},
        {"chkDescription", QCoreApplication::translate("frmSftPending1", "&Description"), I::OpenList,
         "cmbdescription", nullptr, C::Fill::Distinct, QStringLiteral("tblshift"), QStringLiteral("sft_description")},
    };
}

} // namespace

frmSftPending1::frmSftPending1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Pending Shift"));
    setEscPrompt(tr("Do You Exit "));
    dtp1 = named(new DatePicker(this), "dtp1");
    optWeek = named(new QRadioButton(tr("Weekly"), this), "optWeek");
    OptMonth = named(new QRadioButton(tr("Monthly"), this), "OptMonth");
    const CriteriaForm &form = m_form.emplace(this, pendingRows());
    // These two are looked up by the names given in pendingRows, so renaming a row there must be
    // followed here.
    chkShiftId = form.check("chkShiftId");
    cmbShiftId = form.input<QComboBox>("cmbShiftId");
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    cmdexit = named(new QPushButton(tr(" E&xit"), this), "cmdexit");
    ScreenParts::OptionGroup(this, {optWeek, OptMonth});
    // Weekly starts checked; search() chooses Month only when OptMonth is checked, and any other
    // state means Week.
    optWeek->setChecked(true);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Date"), this), 0, 0);
    grid->addWidget(dtp1, 0, 1);
    grid->addWidget(optWeek, 0, 2);
    grid->addWidget(OptMonth, 0, 3);
    form.addTo(*grid, 1, {.perLine = 2});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    // The boolean from search() is dropped here; a stopped search simply leaves this screen as it
    // is.
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    dtp1->setValue(clock().today());
    // The lists are filled last, once every widget of the form exists.
    guarded([this] { m_form->load(db()); });
}

PendingShifts::Filter frmSftPending1::filter() const
{
    const CriteriaForm &c = *m_form;
    PendingShifts::Filter f;
    f.byTeamLeader = c.ticked("chkTeamLeader");
    f.teamLeaderIds = c.ids("lstteamleader");
    f.byDepartment = c.ticked("chkDepartment");
    f.departmentIds = c.ids("lstdept");
    f.byShift = c.ticked("chkShiftId");
    // Only the shift code is trimmed; the description reaches the filter exactly as typed.
    f.shiftId = c.text("cmbShiftId").trimmed();
    f.byDescription = c.ticked("chkDescription");
    f.description = c.text("cmbdescription");
    return f;
}

bool frmSftPending1::search()
{
    const auto span = OptMonth->isChecked() ? PendingShifts::Span::Month : PendingShifts::Span::Week;
    auto grid = PendingShifts::search(db(), prompter(), filter(), dtp1->value(), span);
    // An empty result means the criteria stopped the search, so nothing is shown and the caller
    // gets false.
    if (!grid)
        return false;
    // The results screen's table is replaced wholesale by this grid.
    host().show<frmSftPending2>()->showPending(std::move(*grid));
    return true;
}

void frmSftPending1::searchDateAndClose(QDate date)
{
    dtp1->setValue(date);
    guarded([this] { search(); });
    // The screen closes whether or not the search found anything, because closeScreen runs after
    // guarded returns.
    closeScreen();
}

void frmSftPending1::searchWeek(QDate date)
{
    // Unlike searchDateAndClose, this forces the weekly span even if Monthly was chosen, and the
    // screen stays open.
    optWeek->setChecked(true);
    dtp1->setValue(date);
    guarded([this] { search(); });
}
