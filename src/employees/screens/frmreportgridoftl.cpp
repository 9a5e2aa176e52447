#include "employees/screens/frmreportgridoftl.h"

#include "reports/screens/ExportAction.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/frmNewTL.h"
#include "shell/FormData.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Searching again asks nothing: the messages were shown when the search first ran.
class SilentPrompter final : public Prompter
{
public:
    void message(const QString &, PromptIcon) override { }
    bool confirm(const QString &) override { return false; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return -1; }
};
} // namespace

frmreportgridoftl::frmreportgridoftl(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Search)
{
    setWindowTitle(QStringLiteral("Team Leader Report"));
    setOpensMaximised(true);
    auto *outer = new QVBoxLayout(this);
    MSHFlexGrid1 = new Grid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->installEventFilter(this);
    outer->addWidget(MSHFlexGrid1, 1);
    auto *buttons = new QHBoxLayout;
    cmdModify = EntryWidgets::button(this, "cmdModify", QStringLiteral("&Modify"));
    cmdDelete = EntryWidgets::button(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdExport = EntryWidgets::button(this, "cmdExport", QStringLiteral("&Export"));
    cmdExit = EntryWidgets::button(this, "cmdExit", QStringLiteral("E&xit"));
    buttons->addStretch();
    for (QPushButton *button : {cmdModify, cmdDelete, cmdExport, cmdExit})
        buttons->addWidget(button);
    outer->addLayout(buttons);

    connect(cmdModify, &QPushButton::clicked, this, [this] { modify(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { remove(); });
    connect(cmdExport, &QPushButton::clicked, this,
        [this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] { modify(); });
    applyAccess();
}

void frmreportgridoftl::applyAccess()
{
    cmdModify->setEnabled(session().isAdmin());
    cmdDelete->setEnabled(session().isAdmin());
}

void frmreportgridoftl::showResult(const TeamLeaderSearchRequest &request, Table table)
{
    m_request = request;
    MSHFlexGrid1->setTable(std::move(table));
    MSHFlexGrid1->setCurrent(1, 0);
    MSHFlexGrid1->setFocus();
}

void frmreportgridoftl::searchAgain()
{
    if (!m_request)
        return;
    guarded([&] {
        SilentPrompter silent;
        const auto built = TeamLeaderSearch::build(*m_request, db(), silent);
        const auto *statement = std::get_if<TeamLeaderSearch::Statement>(&built);
        if (!statement)
            return;
        const int row = MSHFlexGrid1->row();
        const int col = std::max(0, MSHFlexGrid1->col());
        MSHFlexGrid1->setTable(TeamLeaderSearch::report(db(), *statement));
        MSHFlexGrid1->setCurrent(std::clamp(row, 1, std::max(1, MSHFlexGrid1->rows() - 1)), col);
    });
}

void frmreportgridoftl::activated()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && !sub->isMaximized())
        sub->showMaximized();
    searchAgain();
    applyAccess();
}

bool frmreportgridoftl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MSHFlexGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            modify();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

int frmreportgridoftl::currentLeaderId() const
{
    const int row = MSHFlexGrid1->row();
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return 0;
    const QString id = MSHFlexGrid1->text(row, 1);
    return id.isEmpty() ? 0 : int(FormData::leadingNumber(id));
}

void frmreportgridoftl::modify()
{
    if (!session().isAdmin())
        return;
    const int id = currentLeaderId();
    if (id == 0)
        return;
    frmNewTL *entry = mainWindow().show<frmNewTL>();
    entry->modify(id);
}

void frmreportgridoftl::remove()
{
    if (!session().isAdmin())
        return;
    const int id = currentLeaderId();
    if (id == 0)
        return;
    bool deleted = false;
    guarded([&] { deleted = TeamLeaders::confirmAndDelete(db(), prompter(), id); });
    if (deleted)
        searchAgain();
}
