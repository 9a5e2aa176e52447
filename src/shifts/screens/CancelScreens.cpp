/*
 * Three screens for shift cancellations. frmSftCancel takes a date range and the ticked shifts and
 * passes them to ShiftCancellation::save. frmSftCanReport turns its period radio buttons, month
 * and year boxes and ticked filters into a ShiftCancellation::SearchRequest and runs
 * ShiftCancellation::search. frmSftCanReport1 shows the resulting table. The report screen reads
 * the database's dataVersion before it searches and hands it, with the request, to the result
 * screen before that screen shows the rows. Later, searchAgain on the result screen re-reads the
 * criteria from the search screen, if it is still open, and reruns the search with a quiet
 * prompter. Database work in constructors and button handlers runs inside guarded.
 */
#include "shifts/screens/CancelScreens.h"

#include "data/Database.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {
// Year texts for the month-year and year boxes: 2000 through 2050 inclusive, 51 entries in
// ascending order.
QStringList years()
{
    QStringList list;
    for (int y = 2000; y <= 2050; ++y)
        list << QString::number(y);
    return list;
}
} // namespace

// ---- frmSftCancel ----

frmSftCancel::frmSftCancel(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Cancel Shift"));
    DTPicker1 = named(new DatePicker(this), "DTPicker1");
    DTPicker2 = named(new DatePicker(this), "DTPicker2");
    // Both pickers start on the screen clock's today, so a save with untouched dates passes the
    // same day as both ends of the range.
    DTPicker1->setValue(clock().today());
    DTPicker2->setValue(clock().today());
    lstShiftID = named(new QListWidget(this), "lstShiftID");
    cmdSelect = button(this, "cmdSelect", tr("S&elect All"));
    cmdClear = button(this, "cmdClear", tr("&Clear All"));
    cmdSave = button(this, "cmdSave", tr("&Save"));
    cmdAddNew = button(this, "cmdAddNew", tr("&Add New"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("From Date"), this), 0, 0);
    grid->addWidget(DTPicker1, 0, 1);
    grid->addWidget(new QLabel(tr("To Date"), this), 1, 0);
    grid->addWidget(DTPicker2, 1, 1);
    grid->addWidget(new QLabel(tr("Shift"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(lstShiftID, 2, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(cmdSelect);
    side->addWidget(cmdClear);
    side->addStretch();
    grid->addLayout(side, 2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({cmdSave, cmdAddNew, cmdExit}));

    // The shift list is filled with the sft_shiftid column of tblshift. Each item is then made
    // checkable and given an explicit Unchecked state. In a QListWidget the tick box only appears
    // once a check state is set, and save compares against Qt::Checked.
    guarded([this] {
        FormHelpers::FillListColumn(db(), u"tblshift"_s, lstShiftID, u"sft_shiftid"_s);
        for (int i = 0; i < lstShiftID->count(); ++i) {
            QListWidgetItem *item = lstShiftID->item(i);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { tickAll(false); });
    // Add New only clears the ticks. The two dates keep whatever was picked.
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { tickAll(false); });
    // The save runs inside guarded, like the constructor's database fill.
    connect(cmdSave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmSftCancel::tickAll(bool ticked)
{
    for (int i = 0; i < lstShiftID->count(); ++i)
        lstShiftID->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Collects the texts of the ticked items in list order. With nothing ticked, an empty list is
// still passed to ShiftCancellation::save, which decides how to answer that.
void frmSftCancel::save()
{
    QStringList shifts;
    for (int i = 0; i < lstShiftID->count(); ++i) {
        if (lstShiftID->item(i)->checkState() == Qt::Checked)
            shifts << lstShiftID->item(i)->text();
    }
    ShiftCancellation::save(db(), prompter(), DTPicker1->value(), DTPicker2->value(), shifts);
}

// ---- frmSftCanReport ----

frmSftCanReport::frmSftCanReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Report of Cancel Shift"));
    // The caption index is also the button's id in the group, and request() turns that same index
    // into ShiftCancellation::Period. Reordering these captions changes which period each button
    // sends.
    const char *const captions[] = {" &Particular Date", " &Between 2 Dates from", " &Month", " &Year",
                                    " &Complete"};
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[std::size_t(i)]->setObjectName(u"Option1_%1"_s.arg(i));
        group->addButton(Option1[std::size_t(i)], i);
    }
    // Complete starts checked. A QButtonGroup is exclusive by default, so exactly one option is
    // checked whenever request() runs.
    Option1[4]->setChecked(true);
    DTPicker1 = named(new DatePicker(this), "DTPicker1");
    DTPicker2 = named(new DatePicker(this), "DTPicker2");
    DTPicker3 = named(new DatePicker(this), "DTPicker3");
    for (DatePicker *p : {DTPicker1, DTPicker2, DTPicker3})
        p->setValue(clock().today());
    Combo1 = combo(this, "Combo1", false);
    // Index 0 to 11 of this box becomes month 1 to 12 in request(). The names are translated under
    // the CancelScreens context.
    Combo1->addItems({QCoreApplication::translate("CancelScreens", "Jan"),
                      QCoreApplication::translate("CancelScreens", "Feb"),
                      QCoreApplication::translate("CancelScreens", "Mar"),
                      QCoreApplication::translate("CancelScreens", "Apr"),
                      QCoreApplication::translate("CancelScreens", "May"),
                      QCoreApplication::translate("CancelScreens", "Jun"),
                      QCoreApplication::translate("CancelScreens", "Jul"),
                      QCoreApplication::translate("CancelScreens", "Aug"),
                      QCoreApplication::translate("CancelScreens", "Sep"),
                      QCoreApplication::translate("CancelScreens", "Oct"),
                      QCoreApplication::translate("CancelScreens", "Nov"),
                      QCoreApplication::translate("CancelScreens", "Dec")});
    // No month is preselected. While the index stays at -1, request() sends month 0.
    Combo1->setCurrentIndex(-1);
    Combo6 = combo(this, "Combo6", true);
    Combo2 = combo(this, "Combo2", true);
    // Combo6 is the year of the month period and Combo2 is the year of the year period. Both start
    // with no selection and empty text, and request() passes their current text as is.
    for (QComboBox *box : {Combo6, Combo2}) {
        box->addItems(years());
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    chkShiftID = checkBox(this, "chkShiftID", tr("S&hiftID"));
    cmbShiftID = combo(this, "cmbShiftID", false);
    chkDept = checkBox(this, "chkDept", tr("&Department"));
    cmbDept = combo(this, "cmbDept", false);
    chkTl = checkBox(this, "chkTl", tr("Team &Leader"));
    cmbtl = combo(this, "cmbtl", false);
    chkTime = checkBox(this, "chkTime", tr("Start &Time"));
    time1 = named(new QTimeEdit(this), "time1");
    time2 = named(new QTimeEdit(this), "time2");
    for (QTimeEdit *t : {time1, time2})
        t->setDisplayFormat(u"HH:mm"_s);
    cmdSearch = button(this, "cmdSearch", tr("&Search"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));

    auto *grid = new QGridLayout;
    grid->addWidget(Option1[0], 0, 0);
    grid->addWidget(DTPicker1, 0, 1);
    grid->addWidget(Option1[1], 1, 0);
    grid->addWidget(DTPicker2, 1, 1);
    grid->addWidget(new QLabel(tr("  to"), this), 1, 2);
    grid->addWidget(DTPicker3, 1, 3);
    grid->addWidget(Option1[2], 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(Combo6, 2, 3);
    grid->addWidget(Option1[3], 3, 0);
    grid->addWidget(Combo2, 3, 1);
    grid->addWidget(new QLabel(tr(" year"), this), 3, 2);
    grid->addWidget(Option1[4], 4, 0);
    grid->addWidget(chkShiftID, 5, 0);
    grid->addWidget(cmbShiftID, 5, 1);
    grid->addWidget(chkDept, 6, 0);
    grid->addWidget(cmbDept, 6, 1);
    grid->addWidget(chkTl, 7, 0);
    grid->addWidget(cmbtl, 7, 1);
    grid->addWidget(chkTime, 8, 0);
    grid->addWidget(time1, 8, 1);
    grid->addWidget(new QLabel(tr("  to"), this), 8, 2);
    grid->addWidget(time2, 8, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({cmdSearch, cmdExit}));

    // Shift ids come from tblshift. Departments and team leaders are filled from their tables with
    // a shown column and an id column, which FormHelpers::SelectedId reads back in request().
    guarded([this] {
        Database &d = db();
        FormHelpers::FillListColumn(d, u"tblshift"_s, cmbShiftID, u"sft_shiftid"_s);
        // The shift box starts unselected. request() sends an empty shift id while the index is
        // -1.
        cmbShiftID->setCurrentIndex(-1);
        FormHelpers::FillTwoLists(d, u"tbldepartment"_s, cmbDept, u"dpt_departmentname"_s,
                                  u"dpt_departmentid"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbtl, u"tl_lastname"_s, u"tl_id"_s);
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Reads every widget whether or not its option or tick is set; ShiftCancellation::search decides
// what counts. Example: with Month checked (index 2) and Mar picked (index 2), period is Period(2)
// and month is 3.
ShiftCancellation::SearchRequest frmSftCanReport::request() const
{
    ShiftCancellation::SearchRequest r;
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            r.period = ShiftCancellation::Period(int(i));
    }
    r.date = DTPicker1->value();
    r.from = DTPicker2->value();
    r.to = DTPicker3->value();
    r.month = Combo1->currentIndex() + 1;
    r.monthYear = Combo6->currentText();
    r.year = Combo2->currentText();
    r.byShift = chkShiftID->isChecked();
    r.shiftId = cmbShiftID->currentIndex() >= 0 ? cmbShiftID->currentText() : QString();
    r.byDepartment = chkDept->isChecked();
    r.departmentId = FormHelpers::SelectedId(cmbDept);
    r.byTeamLeader = chkTl->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbtl);
    r.byTime = chkTime->isChecked();
    r.timeFrom = time1->time();
    r.timeTo = time2->time();
    return r;
}

// The data version is read before the search, so the result screen is told the state of the data
// its rows were read from. A false result opens no result screen.
void frmSftCanReport::search()
{
    const ShiftCancellation::SearchRequest r = request();
    const quint64 seen = db().dataVersion();
    const auto result = ShiftCancellation::search(db(), prompter(), r);
    if (!result)
        return;
    // rowsRead gets the version and request first, then showResult fills the grid.
    host().showWith<frmSftCanReport1>([&](auto *grid) {
        grid->rowsRead(seen, r);
        grid->showResult(*result);
    });
}

// ---- frmSftCanReport1 ----

frmSftCanReport1::frmSftCanReport1(ScreenHost &host)
    : ShiftResultScreen(host, tr("Report of  Canceled Shift"), "sftcanGrid")
{
    lblheading = named(heading(this, tr("List of Canceled Shift")), "lblheading");
    sftcanGrid = resultGrid();
    cmdDelete = actionButton("cmdDelete", tr("&Delete"), [this] { deleteCurrent(); });
    cmdExport = exportButton("cmdExport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdDelete, cmdExport, cmdExit}, lblheading);
    resize(800, 500);
}

// The table is set before setCurrent, so totalRow refers to a row of the new table.
void frmSftCanReport1::showResult(const ShiftCancellation::SearchResult &result)
{
    sftcanGrid->setTable(result.table);
    sftcanGrid->setCurrent(result.totalRow, 6);
}

// Reruns only while the search screen is still open and searchNeeded accepts its current criteria.
// Messages go to the quiet prompter.
void frmSftCanReport1::searchAgain(Prompter &quiet)
{
    auto *searchScreen = host().find<frmSftCanReport>();
    if (!searchScreen)
        return;
    const ShiftCancellation::SearchRequest r = searchScreen->request();
    if (!searchNeeded(r))
        return;
    const auto result = ShiftCancellation::search(db(), quiet, r);
    if (result) {
        showResult(*result);
    } else {
        // Nothing left: the heading row alone.
        Table table = sftcanGrid->toTable();
        // qMin keeps an already empty table empty. Example: 12 rows shrink to 1, the heading; 0
        // rows stay 0.
        table.setRows(qMin(table.rows(), 1));
        sftcanGrid->setTable(table);
    }
}

// Only a key that parses as an integer is treated as a cancellation id.
void frmSftCanReport1::deleteCurrent()
{
    const QString key = currentKey();
    bool isCancellation = false;
    key.toLongLong(&isCancellation);
    // The heading, the empty row and the total row hold no cancellation: nothing to delete.
    if (!isCancellation)
        return;
    // The grid is refreshed after ShiftCancellation::remove returns.
    ShiftCancellation::remove(db(), prompter(), key);
    refresh();
}
