/*
 * Collects the time card criteria: a date range, a range of employee ids, and an employee type,
 * call center and team leaders, each filter with its own tick. search() hands them to
 * TimeCard::search, which may point focus back at the type or call-center list, and opens the
 * result screen when something is found. The result screen shows the table with the weekend
 * columns bold in both header and cells. It keeps the shown date range for the export title.
 */
#include "reports/screens/TimeCardScreens.h"

#include "data/FormData.h"
#include "export/ExportCatalog.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// The day columns of Saturdays and Sundays are written bold, header included.
class BoldColumnDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Bolds every cell it paints; it is installed only on the weekend columns, so which columns
    // are bold depends on where it is installed.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(true);
    }
};

} // namespace

// ---- frmTimeCard ----

frmTimeCard::frmTimeCard(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Time Card"));
    Option1_1 = named(new QRadioButton(tr(" Between 2 Dates from"), this), "Option1_1");
    // The group holds a single option, which is always checked; activated() checks it again.
    ScreenParts::OptionGroup(this, {Option1_1});
    Option1_1->setChecked(true);
    DTP1 = named(new DatePicker(this), "DTP1");
    DTP2 = named(new DatePicker(this), "DTP2");
    DTP1->setValue(clock().today());
    DTP2->setValue(clock().today());
    chkempid = checkBox(this, "chkempid", tr("&Employee ID"));
    txtempID1 = named(new QLineEdit(this), "txtempID1");
    txtempID2 = named(new QLineEdit(this), "txtempID2");
    Chkemptype = checkBox(this, "Chkemptype", tr("Employee &Type"));
    cmbemptype = combo(this, "cmbemptype", false);
    Chkposition = checkBox(this, "Chkposition", tr("Call Center"));
    cmbpo = combo(this, "cmbpo", false);
    chkteamleader = checkBox(this, "chkteamleader", tr("Tea&m Leader"));
    lstteamleader = named(new QListWidget(this), "lstteamleader");
    lstteamleader->setSelectionMode(QAbstractItemView::MultiSelection);
    Command1 = button(this, "Command1", tr("Select All"));
    Command2 = button(this, "Command2", tr("Clear All"));
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    for (QWidget *w : {static_cast<QWidget *>(txtempID1), static_cast<QWidget *>(txtempID2)})
        watchFocus(w);

    auto *period = new QHBoxLayout;
    period->addWidget(Option1_1);
    period->addWidget(DTP1);
    period->addWidget(new QLabel(tr("To"), this));
    period->addWidget(DTP2);
    period->addStretch();
    CriteriaRows rows(this);
    rows.range(chkempid, txtempID1, txtempID2);
    rows.single(Chkemptype, cmbemptype);
    rows.single(Chkposition, cmbpo);
    rows.single(chkteamleader, lstteamleader);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Time Card"), this));
    layout->addLayout(period);
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({Command1, Command2}));
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // Both combos are filled and then cleared, so neither type nor call center is chosen at first.
    guarded([this] {
        FormHelpers::FillTwoLists(db(), u"tblEmpType"_s, cmbemptype, u"typ_EmpType"_s, u"typ_EmpTypeCode"_s);
        FormHelpers::FillTwoLists(db(), u"tblPosition"_s, cmbpo, u"po_Position"_s, u"po_PositionID"_s);
        cmbemptype->setCurrentIndex(-1);
        cmbpo->setCurrentIndex(-1);
        const FormData::NamedIds leaders =
            FormData::namesAndIds(db(), u"tblteamleader"_s, u"tl_lastname"_s, u"tl_ID"_s);
        // Leader names and ids are paired by index, and each item keeps its id under Qt::UserRole
        // for request().
        for (int i = 0; i < leaders.names.size(); ++i) {
            auto *item = new QListWidgetItem(leaders.names[i], lstteamleader);
            item->setData(Qt::UserRole, leaders.ids[i]);
        }
    });
    // Finishing the first id copies it into the second, so typing 42 gives the range 42 to 42
    // until the second box is changed.
    connect(txtempID1, &QLineEdit::editingFinished, this, [this] { txtempID2->setText(txtempID1->text()); });
    connect(Command1, &QPushButton::clicked, lstteamleader, &QListWidget::selectAll);
    connect(Command2, &QPushButton::clicked, lstteamleader, &QListWidget::clearSelection);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmTimeCard::activated()
{
    Option1_1->setChecked(true);
}

TimeCard::Request frmTimeCard::request() const
{
    TimeCard::Request r;
    r.from = DTP1->value();
    r.to = DTP2->value();
    r.byEmployeeId = chkempid->isChecked();
    r.employeeIdFrom = txtempID1->text();
    r.employeeIdTo = txtempID2->text();
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeCode = FormHelpers::SelectedId(cmbemptype);
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpo);
    r.byTeamLeader = chkteamleader->isChecked();
    // Selected leaders are collected in list order; with none selected the id list is empty.
    for (int i = 0; i < lstteamleader->count(); ++i) {
        if (lstteamleader->item(i)->isSelected())
            r.teamLeaderIds << lstteamleader->item(i)->data(Qt::UserRole).toInt();
    }
    return r;
}

void frmTimeCard::search()
{
    const TimeCard::Result result = TimeCard::search(db(), prompter(), request());
    // Focus goes to the list the result points at before the found check, so it moves even when
    // nothing is shown.
    if (result.focus == TimeCard::Focus::EmployeeType)
        cmbemptype->setFocus();
    else if (result.focus == TimeCard::Focus::CallCenter)
        cmbpo->setFocus();
    if (!result.found())
        return;
    host().show<frmTimeCard1>()->showResult(result);
}

// ---- frmTimeCard1 ----

frmTimeCard1::frmTimeCard1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Time Card"));
    // The result screen opens maximised, and activated() maximises it again on each activation.
    setOpensMaximised(true);
    lblTitle =
        named(new QLabel(tr("Time Card of Employee Worked on the Corresponding Days"), this), "lblTitle");
    M1 = named(new Grid(this), "M1");
    // One delegate is shared by all weekend columns, and M1 owns it as its parent.
    m_bold = new BoldColumnDelegate(M1);
    cmdExport = button(this, "cmdExport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(M1);
    layout->addLayout(buttonRow({cmdExport, cmdexit}));
    connect(cmdExport, &QPushButton::clicked, this, &frmTimeCard1::exportGrid);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmTimeCard1::activated()
{
    showMaximized();
}

void frmTimeCard1::showResult(const TimeCard::Result &result)
{
    m_from = result.from;
    m_boldColumns = result.weekendColumns;
    m_to = result.to;
    // Delegates are removed from every column of the table shown so far before the new table is
    // set. Otherwise a column that was a weekend in an earlier result would stay bold.
    for (int col = 0; col < M1->cols(); ++col)
        M1->setItemDelegateForColumn(col, nullptr);
    M1->setTable(result.table);
    // The weekend columns are bold from their header down, as in the export.
    M1->setBoldHeaderColumns(result.weekendColumns);
    // The delegate is set after setTable, on the new result's weekend columns only.
    for (int col : result.weekendColumns)
        M1->setItemDelegateForColumn(col, m_bold);
    M1->setFocus();
}

void frmTimeCard1::exportGrid()
{
    // The title names the range of the card shown, whatever the criteria screen holds now.
    ExportAction::run(*this, ExportCatalog::timeCard(M1->toTable(), m_from, m_to));
}
