/*
 * Builds the reference report screens: a shared result screen that shows a table in a grid with
 * Export and Exit, and the criteria screens for holidays, pagers, communication outputs and
 * tracking codes. Each criteria screen fills its pick lists in its constructor, reads its ticks
 * and box texts when Search is clicked, and passes them to a ReferenceReports function inside
 * guarded. When guarded reports success, the screen opens its result screen through host().show
 * and hands it the table with showTable. PairReportScreen holds the shared two-tick layout and
 * criteria(); each subclass supplies only its lists and its search().
 */
#include "refdata/screens/ReferenceReportScreens.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/CommOutputs.h"
#include "refdata/screens/RefdataWidgets.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using RefdataWidgets::buttonRow;
using RefdataWidgets::named;

// ---- result screens ----

ReferenceResultScreen::ReferenceResultScreen(ScreenHost &host, const QString &caption, const QString &heading,
                                             const QString &exportName)
    : Screen(host, Screen::Kind::Search)
{
    setWindowTitle(caption);
    Label1 = named(new QLabel(heading, this), QStringLiteral("Label1"));
    // The heading is bold and 1.3 times the label's default size, so a 10 pt font becomes 13 pt.
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Label1->setFont(big);
    MSHflexreport1 = named(new Grid(this), QStringLiteral("MSHflexreport1"));
    // The caption is always Export. The object name comes from the caller, so each result screen
    // keeps its own button name.
    exportButton = named(new QPushButton(tr("&Export"), this), exportName);
    cmdexit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdexit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(MSHflexreport1);
    layout->addLayout(buttonRow({exportButton, cmdexit}));
    // Export works on whatever table the last showTable call put into this screen's grid.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHflexreport1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Replaces the grid's contents with the table. The criteria screens call it only after a search
// has produced a table.
void ReferenceResultScreen::showTable(const Table &table)
{
    MSHflexreport1->setTable(table);
}

// Only the holiday result screen names its export button Command1. The other three use cmdexport.
frmrepgridofholiday::frmrepgridofholiday(ScreenHost &host)
    : ReferenceResultScreen(host, tr("Holiday Report"), tr("Holiday Report"), QStringLiteral("Command1"))
{
}

frmrepgridofpager::frmrepgridofpager(ScreenHost &host)
    : ReferenceResultScreen(host, tr("Pager Report"), tr("Pager Report"), QStringLiteral("cmdexport"))
{
}

// Here the window caption and the heading differ; the other result screens use one text for both.
frmreportgridofcommtype::frmreportgridofcommtype(ScreenHost &host)
    : ReferenceResultScreen(host, tr("Report of Communication Type"), tr("Communication Type Report"),
                            QStringLiteral("cmdexport"))
{
}

frmreportgridofAbCode::frmreportgridofAbCode(ScreenHost &host)
    : ReferenceResultScreen(host, tr("Tracking Code  Report"), tr("Tracking Code Report "),
                            QStringLiteral("cmdexport"))
{
}

// ---- holiday criteria ----

frmreportofholiday::frmreportofholiday(ScreenHost &host)
    : Screen(host, Screen::Kind::Search)
{
    setWindowTitle(tr("Holiday Report"));
    chkdate = named(new QCheckBox(tr("&Holiday Date"), this), QStringLiteral("chkdate"));
    DTPhd1 = named(new DatePicker(this, true), QStringLiteral("DTPhd1"));
    DTPhd2 = named(new DatePicker(this, true), QStringLiteral("DTPhd2"));
    chkdescription =
        named(new QCheckBox(tr("&Description"), this), QStringLiteral("chkdescription"));
    cmbholidescp = named(new QComboBox(this), QStringLiteral("cmbholidescp"));
    // The box is editable, so the user may type a description that the list does not hold.
    cmbholidescp->setEditable(true);
    cmdsearch = named(new QPushButton(tr("&Search"), this), QStringLiteral("cmdsearch"));
    cmdexit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdexit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(chkdate, 0, 0);
    layout->addWidget(DTPhd1, 0, 1);
    layout->addWidget(new QLabel(tr("To"), this), 0, 2);
    layout->addWidget(DTPhd2, 0, 3);
    layout->addWidget(chkdescription, 1, 0);
    layout->addWidget(cmbholidescp, 1, 1, 1, 3);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}), 2, 0, 1, 4);

    // The list holds the distinct ho_Description values of tblHoliday. The constructor goes on to
    // set the edit text and connect the buttons whatever guarded returns.
    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblHoliday"), cmbholidescp,
                                      QStringLiteral("ho_Description"));
    });
    // Setting the edit text after the fill makes the box start as one space instead of the first
    // listed value. A ticked description search with nothing typed therefore sends " ".
    cmbholidescp->setEditText(QStringLiteral(" "));
    connect(cmdsearch, &QPushButton::clicked, this, &frmreportofholiday::search);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmreportofholiday::search()
{
    // Both values of each criterion are copied even when its tick is off.
    // ReferenceReports::holidays gets the tick flags along with them.
    ReferenceReports::HolidayCriteria c;
    c.byDate = chkdate->isChecked();
    c.from = DTPhd1->value();
    c.to = DTPhd2->value();
    c.byDescription = chkdescription->isChecked();
    c.description = cmbholidescp->currentText();
    Table table;
    // The result screen opens only when guarded reports success. A failed search opens no result
    // screen.
    if (guarded([&] { table = ReferenceReports::holidays(db(), prompter(), c); }))
        host().show<frmrepgridofholiday>()->showTable(table);
}

// ---- two-value criteria ----

PairReportScreen::PairReportScreen(ScreenHost &host, const Setup &setup)
    : Screen(host, Screen::Kind::Search)
{
    setWindowTitle(setup.caption);
    // Each Setup string gives a check box's caption or a widget's object name, so subclasses
    // differ only in these texts and in their lists.
    firstCheck = named(new QCheckBox(setup.firstCheck, this), setup.firstCheckName);
    firstBox = named(new QComboBox(this), setup.firstBox);
    secondCheck = named(new QCheckBox(setup.secondCheck, this), setup.secondCheckName);
    secondBox = named(new QComboBox(this), setup.secondBox);
    // When dropDownLists is set, both boxes are not editable, so the user can only pick listed
    // values.
    firstBox->setEditable(!setup.dropDownLists);
    secondBox->setEditable(!setup.dropDownLists);
    cmdsearch = named(new QPushButton(tr("&Search"), this), QStringLiteral("cmdsearch"));
    cmdexit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdexit"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(firstCheck, 0, 0);
    layout->addWidget(firstBox, 0, 1);
    layout->addWidget(secondCheck, 1, 0);
    layout->addWidget(secondBox, 1, 1);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}), 2, 0, 1, 2);
    // search is pure virtual here. The lambda calls it at click time, so each subclass's override
    // runs.
    connect(cmdsearch, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Reads both tick states and both boxes' current text, even for an unticked criterion.
ReferenceReports::PairCriteria PairReportScreen::criteria() const
{
    ReferenceReports::PairCriteria c;
    c.first = firstCheck->isChecked();
    c.firstValue = firstBox->currentText();
    c.second = secondCheck->isChecked();
    c.secondValue = secondBox->currentText();
    return c;
}

frmreportofpager::frmreportofpager(ScreenHost &host)
    : PairReportScreen(host,
                       {tr("Pager Report"), tr("Pager &ID"), QStringLiteral("chkpagerID"),
                        QStringLiteral("cmbpagerID"), tr("Pager &NR."), QStringLiteral("chkpagerNr"),
                        QStringLiteral("cmbpagerNr")})
{
    // Both pager lists come from the distinct values of two tblPager columns. dropDownLists stays
    // false, so both boxes remain editable.
    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblPager"), firstBox,
                                      QStringLiteral("pg_PagerID"));
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblPager"), secondBox,
                                      QStringLiteral("pg_PagerNr"));
    });
    // Both boxes start as one space, not the first listed value.
    firstBox->setEditText(QStringLiteral(" "));
    secondBox->setEditText(QStringLiteral(" "));
}

void frmreportofpager::search()
{
    Table table;
    if (guarded([&] { table = ReferenceReports::pagers(db(), prompter(), criteria()); }))
        host().show<frmrepgridofpager>()->showTable(table);
}

frmreportofcommtype::frmreportofcommtype(ScreenHost &host)
    : PairReportScreen(host,
                       {tr("Communication Output Report"), tr("C&ommunication Output"),
                        QStringLiteral("chkcommtype"), QStringLiteral("cmbcommtype"),
                        tr("&Communication Category"), QStringLiteral("chkcategory"),
                        QStringLiteral("cmbcategory"), true})
{
    // Only the first list is read from the database. The categories come from
    // CommOutputs::categories() outside guarded, so they are added even if the read fails.
    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblcommoutput"), firstBox,
                                      QStringLiteral("comm_type"));
    });
    secondBox->addItems(CommOutputs::categories());
}

void frmreportofcommtype::search()
{
    // Unlike the other searches, this one opens the result screen before searching. It therefore
    // appears even when guarded reports failure, and its grid is then left unchanged.
    auto *result = host().show<frmreportgridofcommtype>();
    Table table;
    if (guarded([&] { table = ReferenceReports::outputs(db(), prompter(), criteria()); }))
        result->showTable(table);
}

frmreportAbCode::frmreportAbCode(ScreenHost &host)
    : PairReportScreen(host,
                       {tr("Tracking Code Report"), tr("Track Code"), QStringLiteral("chkAbCode"),
                        QStringLiteral("cmbAbCode"), tr("Description"), QStringLiteral("chkAbdescription"),
                        QStringLiteral("cmbAbdescription")})
{
    // The code and description lists come from distinct tblAbsentCode columns. Both boxes are
    // editable and start as one space, as on the pager screen.
    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblAbsentCode"), firstBox,
                                      QStringLiteral("abco_AbCode"));
        FormHelpers::FillListDistinct(db(), QStringLiteral("tblAbsentCode"), secondBox,
                                      QStringLiteral("abco_AbDescription"));
    });
    firstBox->setEditText(QStringLiteral(" "));
    secondBox->setEditText(QStringLiteral(" "));
}

void frmreportAbCode::search()
{
    Table table;
    if (guarded([&] { table = ReferenceReports::trackingCodes(db(), prompter(), criteria()); }))
        host().show<frmreportgridofAbCode>()->showTable(table);
}
