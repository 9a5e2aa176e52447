#include "scheduling/screens/frmSftPending1.h"

#include "common/Platform.h"
#include "data/FormData.h"
#include "scheduling/screens/IdLists.h"
#include "scheduling/screens/frmSftPending2.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "shell/widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSftPending1::frmSftPending1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Pending Shift"));
    setEscPrompt(QStringLiteral("Do You Exit "));
    dtp1 = named(new DatePicker(this), "dtp1");
    optWeek = named(new QRadioButton(tr("Weekly"), this), "optWeek");
    OptMonth = named(new QRadioButton(tr("Monthly"), this), "OptMonth");
    chkTeamLeader = named(new QCheckBox(tr("Tea&m Leader"), this), "chkTeamLeader");
    lstteamleader = IdLists::create(this, "lstteamleader");
    cmdTlSelectAll = named(new QPushButton(tr("Select &all"), this), "cmdTlSelectAll");
    cmdTlClearAll = named(new QPushButton(tr("&Clear all"), this), "cmdTlClearAll");
    chkDepartment = named(new QCheckBox(tr("Depar&tment"), this), "chkDepartment");
    lstdept = IdLists::create(this, "lstdept");
    cmdDeptSelectAll = named(new QPushButton(tr("Select &all"), this), "cmdDeptSelectAll");
    cmdDeptClearAll = named(new QPushButton(tr("&Clear all"), this), "cmdDeptClearAll");
    chkShiftId = named(new QCheckBox(tr("S&hift ID"), this), "chkShiftId");
    cmbShiftId = named(new QComboBox(this), "cmbShiftId");
    cmbShiftId->setEditable(true);
    chkDescription = named(new QCheckBox(tr("&Description"), this), "chkDescription");
    cmbdescription = named(new QComboBox(this), "cmbdescription");
    cmbdescription->setEditable(true);
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    cmdexit = named(new QPushButton(tr(" E&xit"), this), "cmdexit");
    ScreenParts::OptionGroup(this, {optWeek, OptMonth});
    optWeek->setChecked(true);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Date"), this), 0, 0);
    form->addWidget(dtp1, 0, 1);
    form->addWidget(optWeek, 0, 2);
    form->addWidget(OptMonth, 0, 3);
    form->addWidget(chkTeamLeader, 1, 0);
    form->addWidget(lstteamleader, 2, 0, 1, 2);
    form->addLayout(ScreenParts::ButtonRow({cmdTlSelectAll, cmdTlClearAll}), 3, 0, 1, 2);
    form->addWidget(chkDepartment, 1, 2);
    form->addWidget(lstdept, 2, 2, 1, 2);
    form->addLayout(ScreenParts::ButtonRow({cmdDeptSelectAll, cmdDeptClearAll}), 3, 2, 1, 2);
    form->addWidget(chkShiftId, 4, 0);
    form->addWidget(cmbShiftId, 4, 1);
    form->addWidget(chkDescription, 4, 2);
    form->addWidget(cmbdescription, 4, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    IdLists::connectSelectButtons(lstteamleader, cmdTlSelectAll, cmdTlClearAll);
    IdLists::connectSelectButtons(lstdept, cmdDeptSelectAll, cmdDeptClearAll);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    dtp1->setValue(clock().today());
    guarded([this] { load(); });
}

void frmSftPending1::load()
{
    Database &d = db();
    IdLists::fill(lstteamleader,
                  FormData::namesAndIds(d, QStringLiteral("tblteamleader"), QStringLiteral("tl_lastname"),
                                        QStringLiteral("tl_id")));
    IdLists::fill(lstdept,
                  FormData::namesAndIds(d, QStringLiteral("tbldepartment"),
                                        QStringLiteral("dpt_departmentname"),
                                        QStringLiteral("dpt_departmentid")));
    FormHelpers::FillListDistinct(d, QStringLiteral("tblshift"), cmbShiftId, QStringLiteral("sft_shiftid"));
    FormHelpers::FillListDistinct(d, QStringLiteral("tblshift"), cmbdescription,
                                  QStringLiteral("sft_description"));
    cmbShiftId->setCurrentIndex(-1);
    cmbdescription->setCurrentIndex(-1);
}

PendingShifts::Filter frmSftPending1::filter() const
{
    PendingShifts::Filter f;
    f.byTeamLeader = chkTeamLeader->isChecked();
    f.teamLeaderIds = IdLists::selectedIds(lstteamleader);
    f.byDepartment = chkDepartment->isChecked();
    f.departmentIds = IdLists::selectedIds(lstdept);
    f.byShift = chkShiftId->isChecked();
    f.shiftId = cmbShiftId->currentText().trimmed();
    f.byDescription = chkDescription->isChecked();
    f.description = cmbdescription->currentText();
    return f;
}

bool frmSftPending1::search()
{
    const auto span = OptMonth->isChecked() ? PendingShifts::Span::Month : PendingShifts::Span::Week;
    auto grid = PendingShifts::search(db(), prompter(), filter(), dtp1->value(), span);
    if (!grid)
        return false;
    host().show<frmSftPending2>()->showPending(std::move(*grid));
    return true;
}

void frmSftPending1::searchDateAndClose(QDate date)
{
    dtp1->setValue(date);
    guarded([this] { search(); });
    closeScreen();
}

void frmSftPending1::searchWeek(QDate date)
{
    optWeek->setChecked(true);
    dtp1->setValue(date);
    guarded([this] { search(); });
}
