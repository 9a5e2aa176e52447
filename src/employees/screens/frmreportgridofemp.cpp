#include "employees/screens/frmreportgridofemp.h"

#include "employees/Employee.h"
#include "employees/EmployeeLetter.h"
#include "reports/screens/ExportAction.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/frmNewEmp.h"
#include "reports/screens/EmployeeShortcutPanel.h"
#include "shell/FormData.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

frmreportgridofemp::frmreportgridofemp(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Search)
{
    setWindowTitle(QStringLiteral("Employee Report "));
    setOpensMaximised(true);
    auto *outer = new QVBoxLayout(this);
    MSHFlexGrid1 = new Grid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->installEventFilter(this);
    outer->addWidget(MSHFlexGrid1, 1);

    EmployeeShortcutPanel::Options options;
    options.host = QStringLiteral("frmreportgridofemp");
    options.idColumn = 1;
    options.nameColumn = 3;
    options.keepCriteriaOpen = {EmployeeShortcutPanel::Shortcut::Activity};
    options.captions = {{EmployeeShortcutPanel::Shortcut::Activity, QStringLiteral("Act&Ivity Report")},
        {EmployeeShortcutPanel::Shortcut::Performance, QStringLiteral("&Performance")}};
    shortcuts = new EmployeeShortcutPanel(main, MSHFlexGrid1, options, this);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(shortcuts);
    bottom->addStretch();
    cmdModify = EntryWidgets::button(this, "cmdModify", QStringLiteral("&Modify"));
    cmdDelete = EntryWidgets::button(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdExport = EntryWidgets::button(this, "cmdExport", QStringLiteral("&Export"));
    cmdletter = EntryWidgets::button(this, "cmdletter", QStringLiteral("&Letter"));
    cmdExit = EntryWidgets::button(this, "cmdExit", QStringLiteral("E&xit"));
    for (QPushButton *button : {cmdModify, cmdDelete, cmdExport, cmdletter, cmdExit})
        bottom->addWidget(button);
    outer->addLayout(bottom);

    connect(cmdModify, &QPushButton::clicked, this, [this] { modify(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { remove(); });
    connect(cmdExport, &QPushButton::clicked, this,
        [this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); });
    connect(cmdletter, &QPushButton::clicked, this, [this] { letter(); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] {
        if (session().isAdmin())
            modify();
    });
    applyAccess();
}

void frmreportgridofemp::applyAccess()
{
    cmdModify->setEnabled(session().isAdmin());
    cmdDelete->setEnabled(session().isAdmin());
}

void frmreportgridofemp::showResult(const EmployeeSearchRequest &request, Table table)
{
    m_request = request;
    MSHFlexGrid1->setTable(std::move(table));
    MSHFlexGrid1->setCurrent(1, 0);
    MSHFlexGrid1->setFocus();
}

void frmreportgridofemp::searchAgain()
{
    if (!m_request)
        return;
    guarded([&] {
        const auto built = EmployeeSearch::build(*m_request, db(), prompter());
        const auto *statement = std::get_if<EmployeeSearch::Statement>(&built);
        if (!statement)
            return;
        const int row = MSHFlexGrid1->row();
        const int col = std::max(0, MSHFlexGrid1->col());
        // After a change elsewhere the list shows what is stored now, even when that is nobody.
        MSHFlexGrid1->setTable(EmployeeSearch::report(db(), *statement));
        MSHFlexGrid1->setCurrent(std::clamp(row, 1, std::max(1, MSHFlexGrid1->rows() - 1)), col);
    });
}

void frmreportgridofemp::activated()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && !sub->isMaximized())
        sub->showMaximized();
    searchAgain();
    applyAccess();
    shortcuts->refreshEnabled();
    MSHFlexGrid1->setFocus();
}

bool frmreportgridofemp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MSHFlexGrid1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && session().isAdmin()) {
            modify();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

int frmreportgridofemp::currentEmployeeId() const
{
    const int row = MSHFlexGrid1->row();
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return 0;
    const QString id = MSHFlexGrid1->text(row, 1);
    return id.isEmpty() ? 0 : int(FormData::leadingNumber(id));
}

void frmreportgridofemp::modify()
{
    if (!session().isAdmin())
        return;
    const int id = currentEmployeeId();
    if (id == 0)
        return;
    // The record comes from the database by its id, never from the grid's texts.
    frmNewEmp *entry = mainWindow().show<frmNewEmp>();
    entry->modify(id);
}

void frmreportgridofemp::remove()
{
    if (!session().isAdmin())
        return;
    const int id = currentEmployeeId();
    if (id == 0)
        return;
    bool deleted = false;
    guarded([&] { deleted = Employees::confirmAndDelete(db(), prompter(), id); });
    if (deleted)
        searchAgain();
}

void frmreportgridofemp::letter()
{
    const int row = MSHFlexGrid1->row();
    if (row < 1 || row >= MSHFlexGrid1->rows() || MSHFlexGrid1->text(row, 0).isEmpty()) {
        prompter().message(QStringLiteral("Please select proper Employee"));
        return;
    }
    const QStringList block = EmployeeSearch::addressBlock(MSHFlexGrid1->toTable(), row);
    const QString path
        = services().fileChooser.chooseFileToOpen(QStringLiteral("Letter"), EmployeeLetter::fileFilter());
    if (path.isEmpty())
        return;
    const QString failure = EmployeeLetter::insertAddressBlock(path, block);
    if (!failure.isEmpty()) {
        prompter().message(failure, PromptIcon::Exclamation);
        return;
    }
    if (!services().opener.open(path))
        prompter().message(
            QStringLiteral("The address was written into \"%1\", but no program could open it.")
                .arg(QFileInfo(path).fileName()),
            PromptIcon::Exclamation);
}
