/*
 * Runs the booking report and the booking detail search, and shows their results in grids that
 * refresh themselves. frmBookingReport reads its CriteriaForm into a BookingReport::Request and
 * gets a Plan that may refuse and may name a field to focus. It then opens a RowStream and hands
 * it to frmbookingreportgrid, whose GridFeed fills the grid as rows arrive. frmbookingdetail
 * resolves the typed name to an employee id and passes the BookingDetail table to
 * frmgridofbookingdetails. Each result grid stores its request in m_shown with the dataVersion
 * taken before reading, and on activation reads again when m_shown says its rows are no longer
 * current.
 */
#include "reports/screens/BookingScreens.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "kits/EmployeeShortcutPanel.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "kits/ShiftScreenKit.h"
#include "reports/ActivityCharts.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

// ---- frmBookingReport ----

namespace {

// The object names given here are the keys that request() and search() use to read and focus the
// inputs, so a renamed row must be renamed there too. Rows written in braces give the check box,
// label, input kind and input. The shift row is filled from the sft_shiftid column of tblShift.
QList<CriteriaForm::Row> bookingRows()
{
    using C = CriteriaForm;
    using I = CriteriaForm::Input;
    return {
        C::employeeId("chkempid", "txtempID1", "txtempID2"),
        C::firstName("chkfirstname", "txtfirstname", u"tblEmployee"_s),
        C::lastName("chklastname", "txtlastname", u"tblEmployee"_s),
        C::dateRange("chkdate", QCoreApplication::translate("BookingScreens", "D&ate"), "dtp1", "dtp2"),
        {"chkpc", QCoreApplication::translate("BookingScreens", "&Postal code"), I::Text, "txtpc"},
        C::codeList("chkpositions", QCoreApplication::translate("BookingScreens", "Call Ce&nter"),
                    "cmbpositions", u"tblposition"_s, u"po_position"_s, u"po_positionid"_s),
        {"chkaddress", QCoreApplication::translate("BookingScreens", "A&ddress"), I::TypedList, "cmbaddress"},
        C::codeList("chkcity", QCoreApplication::translate("BookingScreens", "C&ity"), "cmbcity",
                    u"tblcity"_s, u"ci_city"_s, u"ci_cityid"_s),
        C::codeList("chkteamleader", QCoreApplication::translate("BookingScreens", "Tea&m Leader"),
                    "cmbteamleader", u"tblteamleader"_s, u"tl_lastname"_s, u"tl_id"_s),
        {"chktelehome", QCoreApplication::translate("BookingScreens", "Tel H&ome"), I::Text, "txttelhome"},
        {"chktelecell", QCoreApplication::translate("BookingScreens", "Tel &Cell"), I::Text, "txttelcell"},
        C::codeList("chkprovince", QCoreApplication::translate("BookingScreens", "Pro&vince"), "cmbprovince",
                    u"tblProvince"_s, u"pr_province"_s, u"pr_provinceid"_s),
        {"chkshiftID", QCoreApplication::translate("BookingScreens", "S&hift ID"), I::List, "cmbShiftId",
         nullptr, C::Fill::Column, u"tblShift"_s, u"sft_shiftid"_s},
        {"chkdescription", QCoreApplication::translate("BookingScreens", "Desc&ription"), I::TypedList,
         "cmbdescription"},
        C::codeList("chkDepartment", QCoreApplication::translate("BookingScreens", "Depar&tment"),
                    "cmbDepartment", u"tbldepartment"_s, u"dpt_departmentname"_s, u"dpt_departmentid"_s),
    };
}

} // namespace

frmBookingReport::frmBookingReport(ScreenHost &host)
    : Screen(host, Kind::Search)
    , m_form(this, bookingRows())
{
    setWindowTitle(tr("Booking Report"));
    m_form.setDates(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    auto *rows = new QGridLayout;
    m_form.addTo(*rows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Booking Report"), this));
    layout->addLayout(rows);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    guarded([this] { m_form.load(db()); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Every input is read whatever its tick. Each by... flag carries the tick, and ids come from the
// combos through m_form.id.
BookingReport::Request frmBookingReport::request() const
{
    BookingReport::Request r;
    r.byEmployeeId = m_form.ticked("chkempid");
    r.employeeIdFrom = m_form.text("txtempID1");
    r.employeeIdTo = m_form.text("txtempID2");
    r.byFirstName = m_form.ticked("chkfirstname");
    r.firstName = m_form.text("txtfirstname");
    r.byLastName = m_form.ticked("chklastname");
    r.lastName = m_form.text("txtlastname");
    r.byDate = m_form.ticked("chkdate");
    r.from = m_form.date("dtp1");
    r.to = m_form.date("dtp2");
    r.byPostalCode = m_form.ticked("chkpc");
    r.postalCode = m_form.text("txtpc");
    r.byCallCenter = m_form.ticked("chkpositions");
    r.callCenterId = m_form.id("cmbpositions");
    r.byAddress = m_form.ticked("chkaddress");
    r.address = m_form.text("cmbaddress");
    r.byCity = m_form.ticked("chkcity");
    r.cityId = m_form.id("cmbcity");
    r.byTeamLeader = m_form.ticked("chkteamleader");
    r.teamLeaderId = m_form.id("cmbteamleader");
    r.byTelHome = m_form.ticked("chktelehome");
    r.telHome = m_form.text("txttelhome");
    r.byTelCell = m_form.ticked("chktelecell");
    r.telCell = m_form.text("txttelcell");
    r.byProvince = m_form.ticked("chkprovince");
    r.provinceId = m_form.id("cmbprovince");
    r.byShift = m_form.ticked("chkshiftID");
    r.shift = m_form.text("cmbShiftId");
    r.byDescription = m_form.ticked("chkdescription");
    r.description = m_form.text("cmbdescription");
    r.byDepartment = m_form.ticked("chkDepartment");
    r.departmentId = m_form.id("cmbDepartment");
    return r;
}

void frmBookingReport::search()
{
    const BookingReport::Request r = request();
    // The version is taken before planning and reading, so it is no newer than the rows the grid
    // will show.
    const quint64 seen = db().dataVersion();
    BookingReport::Plan plan = BookingReport::plan(db(), prompter(), r);
    // The named field takes focus before the refusal check, so it is focused whether or not the
    // plan was refused.
    switch (plan.focus) {
    case BookingReport::Focus::EmployeeId:
        m_form.focus("txtempID1");
        break;
    case BookingReport::Focus::Province:
        m_form.focus("cmbprovince");
        break;
    case BookingReport::Focus::Department:
        m_form.focus("cmbDepartment");
        break;
    case BookingReport::Focus::None:
        break;
    }
    if (plan.refused)
        return;
    // Years of bookings are read beside this screen's connection: the list opens with its first
    // rows and the rest follows.
    std::unique_ptr<RowStream> stream = RowStream::firstRowsOf(db().address(), std::move(plan.report));
    // Nothing found: nothing happens.
    if (stream->rowsRead() == 0)
        return;
    // The lambda runs while stream is still in scope and moves it into the grid screen, whose feed
    // holds it from then on.
    host().showWith<frmbookingreportgrid>([&](auto *grid) { grid->showStream(r, std::move(stream), seen); });
}

// ---- frmbookingreportgrid ----

frmbookingreportgrid::frmbookingreportgrid(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Booking Report"));
    setOpensMaximised(true);
    MSHFlexGrid1 = named(new Grid(this), "MSHFlexGrid1");
    lblLoading = named(new QLabel(this), "lblLoading");
    // GridFeed fills the grid and the loading label from a stream. A non-empty failure text on
    // finished raises a critical prompt; empty text shows nothing.
    m_feed = new GridFeed(*MSHFlexGrid1, *lblLoading, this);
    connect(m_feed, &GridFeed::finished, this, [this](const QString &failure) {
        if (!failure.isEmpty())
            prompter().critical(failure);
    });
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    shortcuts = new EmployeeShortcutPanel(host, MSHFlexGrid1,
                                          EmployeeShortcutPanel::forHost(u"frmbookingreportgrid"_s), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Booking Report"), this));
    layout->addWidget(MSHFlexGrid1);
    layout->addWidget(lblLoading);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Takes a complete table instead of a stream. Like showStream, it records the request with the
// version read before the search, which activated later checks against.
void frmbookingreportgrid::showResult(const BookingReport::Request &request, const Table &table, quint64 seen)
{
    m_request = request;
    m_shown.readAt(seen, request);
    MSHFlexGrid1->setTable(table);
    MSHFlexGrid1->setFocus();
}

void frmbookingreportgrid::showStream(const BookingReport::Request &request, std::unique_ptr<RowStream> stream,
                                      quint64 seen)
{
    m_request = request;
    m_shown.readAt(seen, request);
    m_feed->start(std::move(stream));
    MSHFlexGrid1->setFocus();
}

// Each activation first refreshes the shortcut buttons, then takes the latest request. When no
// search has run yet, m_request is empty and nothing is read.
void frmbookingreportgrid::activated()
{
    showMaximized();
    shortcuts->refreshEnabled();
    // The criteria as they stand; once the criteria screen is gone, as the search last ran.
    if (auto *criteria = host().find<frmBookingReport>())
        m_request = criteria->request();
    // Rows read since the last change of the data or the criteria are still current.
    if (!m_request || m_shown.current(db(), *m_request))
        return;
    guarded([this] {
        // A SilentPrompter keeps the plan's refusal messages from reappearing on every activation.
        // A refused plan leaves the old rows showing.
        SilentPrompter silent;
        const quint64 seen = db().dataVersion();
        BookingReport::Plan plan = BookingReport::plan(db(), silent, *m_request);
        if (plan.refused)
            return;
        // Read again beside the screen's connection, the rows showing as they come.
        m_feed->start(std::make_unique<RowStream>(db().address(), std::move(plan.report)));
        // The version recorded is the one read before planning, even though it is stored after the
        // feed starts.
        m_shown.readAt(seen, *m_request);
    });
}

// ---- frmbookingdetail ----

frmbookingdetail::frmbookingdetail(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Booking Detail"));
    cmbemptype = combo(this, "cmbemptype", true);
    dtpFrom = named(new DatePicker(this), "dtpFrom");
    dtpTo = named(new DatePicker(this), "dtpTo");
    dtpFrom->setValue(clock().today());
    dtpTo->setValue(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Employee  Name"), this), 0, 0);
    form->addWidget(cmbemptype, 0, 1, 1, 3);
    form->addWidget(new QLabel(tr("From Date"), this), 1, 0);
    form->addWidget(dtpFrom, 1, 1);
    form->addWidget(new QLabel(tr("To Date"), this), 1, 2);
    form->addWidget(dtpTo, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Booking Detail"), this));
    layout->addLayout(form);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    // Entries show last name then first name, ordered by last name and id, with the employee id as
    // item data. Index -1 leaves nobody chosen.
    guarded([this] {
        Query q = db().query(u"SELECT emp_empid, emp_empfirstname, emp_emplastname FROM tblemployee "
                             "ORDER BY emp_emplastname, emp_empid"_s);
        while (q.next())
            cmbemptype->addItem(q.text(2) + u' ' + q.text(1), q.integer(0));
        cmbemptype->setCurrentIndex(-1);
        FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), db(), u"emp_emplastname"_s,
                                            u"emp_empfirstname"_s, u"tblemployee"_s);
    });
    // Enter moves from the From date to the To date, and then to the name box.
    FormHelpers::EnterMovesTo(dtpFrom, dtpTo);
    FormHelpers::EnterMovesTo(dtpTo, cmbemptype);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// An id is looked up first, then the exact, case-sensitive name. When both miss, index -1 clears
// the selection and the name is typed in, so search reports it unavailable. The handed dates are
// used only when both from and to are valid; a caller that sends just one of them gets this
// month's window for both.
void frmbookingdetail::searchEmployee(const QVariantMap &argument)
{
    const int id = argument.value(u"empId"_s).toInt();
    const QString name = argument.value(u"empName"_s).toString();
    // Hosts that know only the name send id 0.
    int index = id != 0 ? FormHelpers::SelectId(cmbemptype, id) : -1;
    if (index < 0)
        index = cmbemptype->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cmbemptype->setCurrentIndex(index);
    if (index < 0)
        cmbemptype->setEditText(name);
    // The period the panel hands over (this month, from its first to its last day), as every
    // target of the panel searches; this month's when a caller sends none.
    const ActivityCharts::Window month = ActivityCharts::monthWindow(clock().today());
    const QDate from = argument.value(u"from"_s).toDate();
    const QDate to = argument.value(u"to"_s).toDate();
    const bool handed = from.isValid() && to.isValid();
    dtpFrom->setValue(handed ? from : month.from);
    dtpTo->setValue(handed ? to : month.to);
    guarded([this] { search(); });
}

// The current index can lag the text when the user edits after choosing. So if the chosen item's
// text differs from the typed text, an exact, case-sensitive lookup runs instead. Blank or
// whitespace-only text, and text with no matching entry, each stop with a message and focus on the
// box.
std::optional<int> frmbookingdetail::chosenEmployee()
{
    const QString typed = cmbemptype->currentText();
    if (typed.trimmed().isEmpty()) {
        prompter().message(tr("Please fill the Employee Name"));
        cmbemptype->setFocus();
        return std::nullopt;
    }
    int index = cmbemptype->currentIndex();
    if (index < 0 || cmbemptype->itemText(index) != typed)
        index = cmbemptype->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        prompter().message(tr("Sorry, Selected item not available"), PromptIcon::Information);
        cmbemptype->setFocus();
        return std::nullopt;
    }
    return cmbemptype->itemData(index).toInt();
}

void frmbookingdetail::search()
{
    const std::optional<int> employee = chosenEmployee();
    if (!employee)
        return;
    const BookingDetail::Request r {*employee, dtpFrom->value(), dtpTo->value()};
    // Taken before the query, as in the booking report, so the stored version is never newer than
    // the table.
    const quint64 seen = db().dataVersion();
    const Table table = BookingDetail::search(db(), r);
    // A table of one row holds only its header, so nothing was found.
    if (table.rows() <= 1) {
        prompter().message(tr("Record Not Found"));
        return;
    }
    host().showWith<frmgridofbookingdetails>(
        [&](auto *grid) { grid->showResult(r, cmbemptype->currentText(), table, seen); });
}

// ---- frmgridofbookingdetails ----

frmgridofbookingdetails::frmgridofbookingdetails(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Booking Detail"));
    setOpensMaximised(true);
    txtEmpName = named(new QLineEdit(this), "txtEmpName");
    txtdate1 = named(new QLineEdit(this), "txtdate1");
    txtdate2 = named(new QLineEdit(this), "txtdate2");
    for (QLineEdit *box : {txtEmpName, txtdate1, txtdate2})
        box->setReadOnly(true);
    Flex1 = named(new Grid(this), "Flex1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // The panel's chosen employee is the searched one: the request's id with the name in the
    // header box. Before any result is shown, the id is 0.
    EmployeeShortcutPanel::Options options = EmployeeShortcutPanel::forHost(u"frmgridofbookingdetails"_s);
    // The shortcuts act for the employee of the search shown.
    options.chosenEmployee = [this] {
        return std::pair {m_request ? m_request->employeeId : 0, txtEmpName->text()};
    };
    shortcuts = new EmployeeShortcutPanel(host, Flex1, options, this);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(txtEmpName, 2);
    boxes->addWidget(txtdate1, 1);
    boxes->addWidget(txtdate2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Booking Detail"), this));
    layout->addLayout(boxes);
    layout->addWidget(Flex1);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));
    layout->addWidget(shortcuts);
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Fills the read-only header with the name the caller passed and the request's dates as short-date
// text.
void frmgridofbookingdetails::showResult(const BookingDetail::Request &request, const QString &name,
                                         const Table &table, quint64 seen)
{
    m_request = request;
    m_shown.readAt(seen, request);
    txtEmpName->setText(name);
    txtdate1->setText(DateText::shortDate(request.from));
    txtdate2->setText(DateText::shortDate(request.to));
    Flex1->setTable(table);
    Flex1->setFocus();
}

// Runs again only when m_shown says the stored request's rows are out of date. ShowIfChanged then
// decides whether the grid needs replacing, and the version is recorded again either way.
void frmgridofbookingdetails::activated()
{
    showMaximized();
    shortcuts->refreshEnabled();
    // Searches again for the employee and dates shown, so bookings changed since show.
    if (!m_request || m_shown.current(db(), *m_request))
        return;
    // Bookings gone since leave the header alone.
    guarded([this] {
        const quint64 seen = db().dataVersion();
        ScreenParts::ShowIfChanged(*Flex1, BookingDetail::search(db(), *m_request));
        m_shown.readAt(seen, *m_request);
    });
}
