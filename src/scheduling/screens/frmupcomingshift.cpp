#include "scheduling/screens/frmupcomingshift.h"

#include "common/Platform.h"
#include "data/FormData.h"
#include "scheduling/screens/IdLists.h"
#include "scheduling/screens/frmupcomingshift1.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

frmupcomingshift::frmupcomingshift(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Upcoming Shifts"));
    setEscPrompt(QStringLiteral("Do you want to Exit"));
    dtp1 = new DatePicker(this);
    dtp1->setObjectName(QStringLiteral("dtp1"));
    lstdept = IdLists::create(this, "lstdept");
    cmdDeptSelectAll = button(QStringLiteral("Select &all"), "cmdDeptSelectAll", this);
    cmdDeptClearAll = button(QStringLiteral("&Clear all"), "cmdDeptClearAll", this);
    lstteamleader = IdLists::create(this, "lstteamleader");
    cmdTlSelectAll = button(QStringLiteral("Select &all"), "cmdTlSelectAll", this);
    cmdTlClearAll = button(QStringLiteral("&Clear all"), "cmdTlClearAll", this);
    cmdsearch = button(QStringLiteral("&Search"), "cmdsearch", this);
    cmdexit = button(QStringLiteral("E&xit"), "cmdexit", this);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Date"), this), 0, 0);
    form->addWidget(dtp1, 0, 1);
    auto *deptLabel = new QLabel(tr("&Department"), this);
    deptLabel->setBuddy(lstdept);
    auto *tlLabel = new QLabel(tr("Tea&m Leader"), this);
    tlLabel->setBuddy(lstteamleader);
    form->addWidget(deptLabel, 1, 0);
    form->addWidget(lstdept, 2, 0);
    form->addLayout(ScreenParts::ButtonRow({cmdDeptSelectAll, cmdDeptClearAll}), 3, 0);
    form->addWidget(tlLabel, 1, 1);
    form->addWidget(lstteamleader, 2, 1);
    form->addLayout(ScreenParts::ButtonRow({cmdTlSelectAll, cmdTlClearAll}), 3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    IdLists::connectSelectButtons(lstdept, cmdDeptSelectAll, cmdDeptClearAll);
    IdLists::connectSelectButtons(lstteamleader, cmdTlSelectAll, cmdTlClearAll);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    dtp1->setValue(clock().today());
    guarded([this] {
        IdLists::fill(lstdept,
                      FormData::namesAndIds(db(), QStringLiteral("tbldepartment"),
                                            QStringLiteral("dpt_departmentname"),
                                            QStringLiteral("dpt_departmentid")));
        IdLists::fill(lstteamleader,
                      FormData::namesAndIds(db(), QStringLiteral("tblteamleader"),
                                            QStringLiteral("tl_lastname"), QStringLiteral("tl_id")));
    });
}

PendingShifts::Filter frmupcomingshift::filter() const
{
    // The lists act once something is selected in them.
    PendingShifts::Filter f;
    f.departmentIds = IdLists::selectedIds(lstdept);
    f.byDepartment = !f.departmentIds.isEmpty();
    f.teamLeaderIds = IdLists::selectedIds(lstteamleader);
    f.byTeamLeader = !f.teamLeaderIds.isEmpty();
    return f;
}

void frmupcomingshift::search()
{
    const auto week = PendingShifts::upcoming(db(), filter(), dtp1->value());
    host().show<frmupcomingshift1>()->showWeek(week);
}
