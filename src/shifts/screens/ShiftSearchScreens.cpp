/*
 * Four shift screens. frmshiftsearch gathers ticked criteria and weekday ticks into a
 * ShiftReports::ShiftSearchRequest, runs searchShifts and opens frmreportgridofshift with the
 * table, the data version read beforehand and the request. That grid lets an admin open the
 * current shift in frmNewShift or delete it through ShiftDefinitions::remove. Its searchAgain
 * reruns the criteria still on the search screen. frmSpecificShiftReport builds a
 * BookingSheetRequest, gets a RowReport and wraps it in a RowStream. The stream is handed to
 * frmspecificshiftreportgrid only when its first read brought at least one row.
 */
#include "shifts/screens/ShiftSearchScreens.h"

#include "data/Database.h"
#include "data/RowStream.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shifts/ShiftDefinitions.h"
#include "kits/ShiftScreenKit.h"
#include "shifts/screens/frmNewShift.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {
// Sunday comes first. Index i names chkDay[i], and request() copies that box into days[i], so this
// order decides which day each tick sends.
const char *const dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
} // namespace

// ---- frmshiftsearch ----

frmshiftsearch::frmshiftsearch(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Shifts Report"));
    chkshiftID = checkBox(this, "chkshiftID", tr("S&hift ID"));
    cmbShiftId = combo(this, "cmbShiftId", false);
    chkdescription = checkBox(this, "chkdescription", tr("&Description"));
    cmbdescription = combo(this, "cmbdescription", true);
    chktl = checkBox(this, "chktl", tr("Team &Leader"));
    cmbtl = combo(this, "cmbtl", false);
    chkDepartment = checkBox(this, "chkDepartment", tr("Depar&tment"));
    cmbDepartment = combo(this, "cmbDepartment", false);
    chkkey = checkBox(this, "chkkey", tr("&Key"));
    cmbkey = combo(this, "cmbkey", false);
    chkpager = checkBox(this, "chkpager", tr("&Pager"));
    cmbpager = combo(this, "cmbpager", false);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    // Only the boxes named for it take the search colour.
    for (QWidget *w : std::initializer_list<QWidget *> {cmbShiftId, cmbtl})
        w->setProperty(FormHelpers::noFocusColourProperty, true);

    // Each criterion pairs a tick box in column 0 with its box in column 1, one grid row per pair:
    // six rows, 0 to 5.
    auto *grid = new QGridLayout;
    const std::pair<QCheckBox *, QComboBox *> rows[] = {
        {chkshiftID, cmbShiftId}, {chkdescription, cmbdescription},
        {chktl, cmbtl},           {chkDepartment, cmbDepartment},
        {chkkey, cmbkey},         {chkpager, cmbpager}};
    int r = 0;
    for (const auto &[check, box] : rows) {
        grid->addWidget(check, r, 0);
        grid->addWidget(box, r++, 1);
    }
    auto *days = new QHBoxLayout;
    // The day boxes are named chkDay_0 to chkDay_6, matching their array index.
    for (int i = 0; i < 7; ++i) {
        chkDay[std::size_t(i)] = new QCheckBox(QString::fromLatin1(dayNames[i]), this);
        chkDay[std::size_t(i)]->setObjectName(u"chkDay_%1"_s.arg(i));
        days->addWidget(chkDay[std::size_t(i)]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(named(heading(this, tr("Shifts Report")), "lblheading"));
    layout->addLayout(grid);
    layout->addLayout(days);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // Shift ids and descriptions are filled with distinct values. Team leaders, departments, keys
    // and pagers are filled with a shown column and an id column, which SelectedId reads back in
    // request().
    guarded([this] {
        Database &d = db();
        FormHelpers::FillListDistinct(d, u"tblshift"_s, cmbShiftId, u"sft_shiftid"_s);
        FormHelpers::FillListDistinct(d, u"tblshift"_s, cmbdescription, u"sft_description"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbtl, u"tl_lastname"_s, u"tl_ID"_s);
        FormHelpers::FillTwoLists(d, u"tbldepartment"_s, cmbDepartment, u"dpt_departmentname"_s,
                                  u"dpt_departmentID"_s);
        FormHelpers::FillTwoLists(d, u"tblKey"_s, cmbkey, u"ky_key"_s, u"ky_keyID"_s);
        FormHelpers::FillTwoLists(d, u"tblPager"_s, cmbpager, u"pg_PagerID"_s, u"pg_ID"_s);
        // The shift id and description start blank. The description also has its edit text
        // cleared, so request() sends an empty description until one is picked or typed.
        cmbShiftId->setCurrentIndex(-1);
        cmbdescription->setCurrentIndex(-1);
        cmbdescription->setEditText(QString());
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Runs the same search as search() but reports through the caller's prompter. It neither moves
// focus nor opens the result grid.
ShiftReports::ShiftSearchResult frmshiftsearch::runSearch(Prompter &prompter)
{
    return ShiftReports::searchShifts(db(), prompter, request());
}

// Every criterion is read whether ticked or not; the by flags tell searchShifts which count. The
// shift id is empty while nothing is selected, and the description is whatever text the box shows.
ShiftReports::ShiftSearchRequest frmshiftsearch::request() const
{
    ShiftReports::ShiftSearchRequest r;
    r.byShiftId = chkshiftID->isChecked();
    r.shiftId = cmbShiftId->currentIndex() >= 0 ? cmbShiftId->currentText() : QString();
    r.byDescription = chkdescription->isChecked();
    r.description = cmbdescription->currentText();
    r.byTeamLeader = chktl->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbtl);
    r.byDepartment = chkDepartment->isChecked();
    r.departmentId = FormHelpers::SelectedId(cmbDepartment);
    r.byKey = chkkey->isChecked();
    r.keyId = FormHelpers::SelectedId(cmbkey);
    r.byPager = chkpager->isChecked();
    r.pagerId = FormHelpers::SelectedId(cmbpager);
    for (std::size_t i = 0; i < chkDay.size(); ++i)
        r.days[i] = chkDay[i]->isChecked();
    return r;
}

// The data version is read before searching and handed to the result grid with the request. A
// refusal tied to the team leader puts focus on that box. Any refusal or an empty result opens
// nothing.
void frmshiftsearch::search()
{
    const ShiftReports::ShiftSearchRequest r = request();
    const quint64 seen = db().dataVersion();
    const ShiftReports::ShiftSearchResult result = ShiftReports::searchShifts(db(), prompter(), r);
    if (result.refused) {
        if (result.focus == ShiftDefinitions::Field::TeamLeader)
            cmbtl->setFocus();
        return;
    }
    if (!result.found())
        return;
    host().showWith<frmreportgridofshift>([&](auto *report) { report->showTable(result.table, seen, r); });
}

// ---- frmreportgridofshift ----

frmreportgridofshift::frmreportgridofshift(ScreenHost &host)
    : ShiftResultScreen(host, tr("Shifts Report"), "MSHFlexGrid1")
{
    // The result grid opens maximised.
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmdmodify = actionButton("cmdmodify", tr("&Modify"), [this] { modify(); });
    cmdDelete = actionButton("cmdDelete", tr("&Delete"), [this] { deleteShift(); });
    cmdExport = exportButton("cmdExport");
    cmdExit = exitButton("cmdExit");
    layOut({cmdmodify, cmdDelete, cmdExport, cmdExit});

    // Modify and Delete are enabled only for an admin session.
    const bool admin = session().isAdmin();
    cmdmodify->setEnabled(admin);
    cmdDelete->setEnabled(admin);
    doubleClickRuns(cmdmodify);
}

// Reruns only while the search screen is open and searchNeeded accepts its current criteria. A
// refused rerun leaves the grid as it was.
void frmreportgridofshift::searchAgain(Prompter &quiet)
{
    auto *searchScreen = host().find<frmshiftsearch>();
    if (!searchScreen)
        return;
    const ShiftReports::ShiftSearchRequest r = searchScreen->request();
    if (!searchNeeded(r))
        return;
    const ShiftReports::ShiftSearchResult result = ShiftReports::searchShifts(db(), quiet, r);
    // Nothing matching any more (the last one deleted) leaves only the heading row.
    if (!result.refused)
        MSHFlexGrid1->setTable(result.table);
}

// An empty current key opens no shift. Otherwise frmNewShift is shown and then loaded with that
// shift for change.
void frmreportgridofshift::modify()
{
    const QString shiftId = currentKey();
    if (shiftId.isEmpty())
        return;
    auto *screen = host().show<frmNewShift>();
    screen->openForModify(shiftId);
}

// The grid is refreshed only when ShiftDefinitions::remove reports true.
void frmreportgridofshift::deleteShift()
{
    if (ShiftDefinitions::remove(db(), prompter(), currentKey()))
        refresh();
}

// ---- frmSpecificShiftReport ----

frmSpecificShiftReport::frmSpecificShiftReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr(" Shift Report"));
    chksftid = checkBox(this, "chksftid", tr("S&hift ID"));
    cmbshiftid = combo(this, "cmbshiftid", true);
    chkfirstname = checkBox(this, "chkfirstname", tr("&First Name"));
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = checkBox(this, "chklastname", tr("&Last Name"));
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkdate = checkBox(this, "chkdate", tr("D&ate"));
    dtp1 = named(new DatePicker(this), "dtp1");
    dtp2 = named(new DatePicker(this), "dtp2");
    dtp1->setValue(clock().today());
    dtp2->setValue(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    // The two date pickers are exempt from the focus colour.
    dtp1->setProperty(FormHelpers::noFocusColourProperty, true);
    dtp2->setProperty(FormHelpers::noFocusColourProperty, true);

    // CriteriaRows lays out one tick per criterion: single puts one input beside its tick, and
    // range puts the two date pickers beside chkdate.
    CriteriaRows rows(this);
    rows.single(chksftid, cmbshiftid);
    rows.single(chkfirstname, txtfirstname);
    rows.single(chklastname, txtlastname);
    rows.range(chkdate, dtp1, dtp2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(named(heading(this, tr(" Shift Report")), "lblheading"));
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Database &d = db();
        // Shift ids are listed with the shift's department id as the second column. The box then
        // starts blank. The shift id edit and both name fields get completion from their table
        // columns.
        FormHelpers::FillTwoLists(d, u"tblshift"_s, cmbshiftid, u"sft_shiftid"_s, u"sft_DepartmentID"_s);
        cmbshiftid->setCurrentIndex(-1);
        cmbshiftid->setEditText(QString());
        FormHelpers::AutoCompleteColumn(cmbshiftid->lineEdit(), d, u"sft_ShiftID"_s, u"tblshift"_s);
        FormHelpers::AutoCompleteColumn(txtfirstname, d, u"emp_empfirstname"_s, u"tblemployee"_s);
        FormHelpers::AutoCompleteColumn(txtlastname, d, u"emp_emplastname"_s, u"tblemployee"_s);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// All criteria are read whether ticked or not; bookingSheetReport decides which count. A null
// report opens nothing.
void frmSpecificShiftReport::search()
{
    ShiftReports::BookingSheetRequest r;
    r.byShiftId = chksftid->isChecked();
    r.shiftId = cmbshiftid->currentText();
    r.byFirstName = chkfirstname->isChecked();
    r.firstName = txtfirstname->text();
    r.byLastName = chklastname->isChecked();
    r.lastName = txtlastname->text();
    r.byDate = chkdate->isChecked();
    r.from = dtp1->value();
    r.to = dtp2->value();
    std::unique_ptr<RowReport> report = ShiftReports::bookingSheetReport(db(), prompter(), r);
    if (!report)
        return;
    // Years of bookings are read beside this screen's connection: the sheet opens with its first
    // rows and the rest follows.
    std::unique_ptr<RowStream> stream = RowStream::firstRowsOf(db().address(), std::move(report));
    // When the first read brings no rows, "No Record" is shown and the stream is dropped without
    // opening the sheet.
    if (stream->rowsRead() == 0) {
        prompter().message(tr("No Record"));
        return;
    }
    // The stream is moved into the sheet, which keeps it while the rest of the rows arrive.
    host().show<frmspecificshiftreportgrid>()->showStream(std::move(stream));
}

// ---- frmspecificshiftreportgrid ----

frmspecificshiftreportgrid::frmspecificshiftreportgrid(ScreenHost &host)
    : ShiftResultScreen(host, tr(" Shift Report"), "Flex1")
{
    Flex1 = resultGrid();
    cmdexport = exportButton("cmdexport");
    cmdexit = exitButton("cmdexit");
    layOut({cmdexport, cmdexit});
    // The sheet opens at 1100 by 500.
    resize(1100, 500);
}
