/*
 * Builds the criteria and result screens of four charts: a date-range chart of every employee, one
 * employee's monthly calendar, a weekly chart and a tracking chart. Each criteria screen reads its
 * widgets into arguments for ActivityCharts inside guarded, then opens its result screen through
 * the host and hands it the Table. The tracking chart instead shows its own grid under its
 * criteria. ActivityGridScreen gives the result screens a grid with Export and Exit, and each
 * subclass installs a BoldCells rule for its emphasis. DetailBoxes carries the six detail flags
 * shared by the calendar and weekly criteria.
 */
#include "reports/screens/ActivityScreens.h"

#include "common/DatePeriod.h"
#include "common/DateText.h"
#include "data/Database.h"
#include "export/ExportCatalog.h"
#include "kits/ShiftScreenKit.h"
#include "reports/screens/BoldCells.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// QT_TRANSLATE_NOOP gathers the text for translation without translating it here. Each grid screen
// translates it when used, in the same "ActivityScreens" context, and that context must stay in
// step with this marker.
const char *const exitQuestion = QT_TRANSLATE_NOOP("ActivityScreens", "Do you Want to Exit???");

// Adds every year from first to last inclusive as text, then selects current by its text. For 2004
// to 2099 that is 96 entries. A current year outside the range makes findText return -1, which
// leaves no year selected.
void fillYears(QComboBox *box, int first, int last, int current)
{
    for (int y = first; y <= last; ++y)
        box->addItem(QString::number(y));
    box->setCurrentIndex(box->findText(QString::number(current)));
}

} // namespace

// ---- ActivityGridScreen ----

ActivityGridScreen::ActivityGridScreen(ScreenHost &host, const QString &caption)
    : Screen(host, Kind::Search)
{
    setWindowTitle(caption);
    MSHFlexGrid1 = named(new Grid(this), "MSHFlexGrid1");
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));
    // Export goes through the virtual exportGrid, so a subclass that overrides it, such as the
    // calendar grid, changes what this button exports.
    connect(cmdexport, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Each subclass constructor calls this once its own widgets exist, because the heading is passed
// in and the layout is set on the screen itself.
void ActivityGridScreen::layOut(QWidget *heading)
{
    auto *layout = new QVBoxLayout(this);
    if (heading)
        layout->addWidget(heading);
    layout->addWidget(MSHFlexGrid1);
    layout->addLayout(buttonRow({cmdexport, cmdexit}));
}

void ActivityGridScreen::showTable(const Table &table)
{
    MSHFlexGrid1->setTable(table);
}

void ActivityGridScreen::exportGrid()
{
    ExportAction::exportGrid(*this, *MSHFlexGrid1);
}

// ---- DetailBoxes ----

DetailBoxes::DetailBoxes(Screen *screen)
{
    // The check boxes live in m_box, which the screen owns as a child widget. DetailBoxes itself
    // is a plain member, and its button connections use m_box as their context, so they end when
    // that widget is destroyed.
    m_box = new QWidget(screen);
    chkshiftid = checkBox(m_box, "chkshiftid", QCoreApplication::translate("ActivityScreens", "Shi&ft Id"));
    chkdescription = checkBox(m_box, "chkdescription",
                              QCoreApplication::translate("ActivityScreens", "Shift &Description"));
    chkstime = checkBox(m_box, "chkstime", QCoreApplication::translate("ActivityScreens", "Start &Time"));
    chketime = checkBox(m_box, "chketime", QCoreApplication::translate("ActivityScreens", "&End Time"));
    chktoth = checkBox(m_box, "chktoth", QCoreApplication::translate("ActivityScreens", "Total &Hours"));
    chkdept = checkBox(m_box, "chkdept", QCoreApplication::translate("ActivityScreens", "Department &Name"));
    Command1 = button(m_box, "Command1", QCoreApplication::translate("ActivityScreens", "Select &All"));
    Command2 = button(m_box, "Command2", QCoreApplication::translate("ActivityScreens", "&Clear All"));
    auto *grid = new QGridLayout(m_box);
    int i = 0;
    for (QCheckBox *box : {chkshiftid, chkdescription, chkstime, chketime, chktoth, chkdept}) {
        // Two columns, filled left to right: index i lands in row i / 2, column i % 2. So chketime
        // (index 3) goes to row 1, column 1, and the six boxes take rows 0 to 2, leaving row 3 for
        // the buttons.
        grid->addWidget(box, i / 2, i % 2);
        ++i;
    }
    grid->addLayout(buttonRow({Command1, Command2}), 3, 0, 1, 2);
    QObject::connect(Command1, &QPushButton::clicked, m_box, [this] { setAll(true); });
    QObject::connect(Command2, &QPushButton::clicked, m_box, [this] { setAll(false); });
}

ActivityCharts::Details DetailBoxes::details() const
{
    ActivityCharts::Details d;
    d.shiftId = chkshiftid->isChecked();
    d.description = chkdescription->isChecked();
    d.startTime = chkstime->isChecked();
    d.endTime = chketime->isChecked();
    d.totalHours = chktoth->isChecked();
    d.department = chkdept->isChecked();
    return d;
}

void DetailBoxes::setAll(bool on)
{
    for (QCheckBox *box : {chkshiftid, chkdescription, chkstime, chketime, chktoth, chkdept})
        box->setChecked(on);
}

// ---- frmEmployeeActivityChart ----

frmEmployeeActivityChart::frmEmployeeActivityChart(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Employees Activity Chart"));
    dtpFrom = named(new DatePicker(this), "dtpFrom");
    dtpTo = named(new DatePicker(this), "dtpTo");
    dtpFrom->setValue(clock().today());
    dtpTo->setValue(clock().today());
    Chkposition = checkBox(this, "Chkposition", tr("&Call Center"));
    cmbpo = combo(this, "cmbpo", false);
    Chkemptype = checkBox(this, "Chkemptype", tr("E&mployee Type"));
    cmbemptype = combo(this, "cmbemptype", false);
    Check1 = checkBox(this, "Check1", tr("Employee T&ype"));
    Check2 = checkBox(this, "Check2", tr("Positio&n "));
    Check4 = checkBox(this, "Check4", tr("&Total Shift/Time"));
    Check5 = checkBox(this, "Check5", tr("&Communication Log"));
    Check6 = checkBox(this, "Check6", tr("Tr&acking"));
    Check3 = checkBox(this, "Check3", tr("&Weekend"));
    Command1 = button(this, "Command1", tr("S&elect all"));
    Command2 = button(this, "Command2", tr("&Clear All"));
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("From Date"), this), 0, 0);
    grid->addWidget(dtpFrom, 0, 1);
    grid->addWidget(new QLabel(tr("To Date"), this), 0, 2);
    grid->addWidget(dtpTo, 0, 3);
    grid->addWidget(Chkposition, 1, 0);
    grid->addWidget(cmbpo, 1, 1, 1, 3);
    grid->addWidget(Chkemptype, 2, 0);
    grid->addWidget(cmbemptype, 2, 1, 1, 3);
    int i = 0;
    for (QCheckBox *box : {Check1, Check2, Check4, Check5, Check6, Check3}) {
        // Three boxes per row, starting at row 3: Check1, Check2 and Check4 fill row 3, and
        // Check5, Check6 and Check3 fill row 4. The Weekend box therefore comes last even though
        // its name is Check3.
        grid->addWidget(box, 3 + i / 3, i % 3);
        ++i;
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({Command1, Command2}));
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        FormHelpers::FillTwoLists(db(), u"tblposition"_s, cmbpo, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillTwoLists(db(), u"tblEmpType"_s, cmbemptype, u"typ_emptype"_s, u"typ_emptypecode"_s);
        // Setting index -1 after filling leaves both combos with nothing chosen, so no call center
        // or employee type is preset.
        cmbpo->setCurrentIndex(-1);
        cmbemptype->setCurrentIndex(-1);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { setAllGroups(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { setAllGroups(false); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmEmployeeActivityChart::setAllGroups(bool on)
{
    for (QCheckBox *box : {Check1, Check2, Check4, Check5, Check6, Check3})
        box->setChecked(on);
}

// The combo ids are read whether or not their boxes are ticked. byCallCenter and byEmployeeType
// carry the ticks alongside them.
ActivityCharts::ChartRequest frmEmployeeActivityChart::request() const
{
    ActivityCharts::ChartRequest r;
    r.from = dtpFrom->value();
    r.to = dtpTo->value();
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpo);
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    r.employeeType = Check1->isChecked();
    r.position = Check2->isChecked();
    r.totals = Check4->isChecked();
    r.communications = Check5->isChecked();
    r.tracking = Check6->isChecked();
    r.weekend = Check3->isChecked();
    return r;
}

// shown becomes true only at the end of the guarded body, after the grid screen has been shown. A
// refused chart, or a body that stops before that line, returns false, and the registration then
// keeps the criteria screen open.
bool frmEmployeeActivityChart::search()
{
    bool shown = false;
    guarded([&] {
        const ActivityCharts::ChartResult result = ActivityCharts::activityChart(db(), prompter(), request());
        if (result.refused)
            return;
        host().show<frmEmployeeActivityChartGrid>()->showTable(result.table);
        shown = true;
    });
    return shown;
}

// Sets both pickers to the window monthWindow gives for today and ticks all six column groups,
// then runs the same search, so the return value means the same as search's.
bool frmEmployeeActivityChart::searchMonth(const QDate &today)
{
    const ActivityCharts::Window window = ActivityCharts::monthWindow(today);
    dtpFrom->setValue(window.from);
    dtpTo->setValue(window.to);
    setAllGroups(true);
    return search();
}

frmEmployeeActivityChartGrid::frmEmployeeActivityChartGrid(ScreenHost &host)
    : ActivityGridScreen(host, tr("Employees Activity Chart"))
{
    setOpensMaximised(true);
    setEscPrompt(QCoreApplication::translate("ActivityScreens", exitQuestion));
    layOut();
    // The labels of the Total and Average rows are bold.
    BoldCells::apply(MSHFlexGrid1, [grid = MSHFlexGrid1](int row, int col, const QString &) {
        return col == 0 && row >= grid->rows() - 2;
    });
}

// ---- frmEmployeeActivityCalendor ----

frmEmployeeActivityCalendor::frmEmployeeActivityCalendor(ScreenHost &host)
    : Screen(host, Kind::Search)
    , details(this)
{
    setWindowTitle(tr("Monthly Employee's Time Table"));
    cmbemp = combo(this, "cmbemp", true);
    cmbmonth = combo(this, "cmbmonth", false);
    cmbyear = combo(this, "cmbyear", true);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    const QDate today = clock().today();
    // Month names fill indexes 0 to 11, so today's month m selects index m - 1, and search later
    // passes index + 1 back as the month number.
    cmbmonth->addItems(ActivityCharts::monthNames());
    cmbmonth->setCurrentIndex(today.month() - 1);
    fillYears(cmbyear, 2004, 2099, today.year());

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Select Employee"), this), 0, 0);
    grid->addWidget(cmbemp, 0, 1);
    grid->addWidget(new QLabel(tr("Select Month"), this), 1, 0);
    grid->addWidget(cmbmonth, 1, 1);
    grid->addWidget(new QLabel(tr("Select Year"), this), 2, 0);
    grid->addWidget(cmbyear, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(details.widget());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // Each entry shows last name then first name, with the employee id as item data, which
    // SelectedId and SelectId read. Index -1 and empty edit text leave the box blank.
    guarded([this] {
        Query q = db().query(u"SELECT emp_empid, emp_emplastname, emp_empfirstname FROM tblemployee "
                             "ORDER BY emp_emplastname, emp_empfirstname"_s);
        while (q.next())
            cmbemp->addItem(q.text(1) + u' ' + q.text(2), q.integer(0));
        cmbemp->setCurrentIndex(-1);
        cmbemp->setEditText(QString());
        if (QLineEdit *edit = cmbemp->lineEdit())
            FormHelpers::AutoCompleteTwoColumns(edit, db(), u"emp_emplastname"_s, u"emp_empfirstname"_s,
                                                u"tblemployee"_s);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// Validation runs in order. Typed text that matches no entry gets its own message and focus.
// SelectMatchingListEntry then aligns the selection with the text. An empty name, a missing id, no
// month or an unparsable year then gets the general message. Only after all of that does the
// calendar query run.
bool frmEmployeeActivityCalendor::search()
{
    const QString name = cmbemp->currentText();
    if (!name.isEmpty() && cmbemp->findText(name, Qt::MatchExactly) < 0) {
        prompter().information(tr("Sorry, Selected Employee not available"));
        cmbemp->setFocus();
        return false;
    }
    FormHelpers::SelectMatchingListEntry(cmbemp);
    const std::optional<int> year = DatePeriod::parseYear(cmbyear->currentText());
    const QVariant id = FormHelpers::SelectedId(cmbemp);
    if (name.isEmpty() || id.isNull() || cmbmonth->currentIndex() < 0 || !year) {
        prompter().message(tr("Please select proper option"));
        return false;
    }
    bool shown = false;
    guarded([&] {
        // Month index 2 is passed as month 3. The heading's month text is the combo text followed
        // by the parsed year.
        const Table table = ActivityCharts::monthlyCalendar(db(), id.toInt(), *year,
                                                            cmbmonth->currentIndex() + 1, details.details());
        host().show<frmEmployeeActivityCalendorgrid>()->showCalendar(
            table, name, cmbmonth->currentText() + u' ' + QString::number(*year));
        shown = true;
    });
    return shown;
}

// An id above zero that is found in the list is selected directly. Otherwise the name is typed
// into the box and matched, and if it matches no entry, search reports the employee unavailable
// and returns false.
bool frmEmployeeActivityCalendor::searchEmployeeMonth(int employeeId, const QString &name, const QDate &today)
{
    if (employeeId <= 0 || FormHelpers::SelectId(cmbemp, employeeId) < 0) {
        cmbemp->setEditText(name);
        FormHelpers::SelectMatchingListEntry(cmbemp);
    }
    cmbmonth->setCurrentIndex(today.month() - 1);
    cmbyear->setCurrentText(QString::number(today.year()));
    // Every detail line is ticked before the search, replacing whatever the user had left.
    details.setAll(true);
    return search();
}

frmEmployeeActivityCalendorgrid::frmEmployeeActivityCalendorgrid(ScreenHost &host)
    : ActivityGridScreen(host, tr("Monthly Employee's Time Table"))
{
    setOpensMaximised(true);
    setEscPrompt(QCoreApplication::translate("ActivityScreens", exitQuestion));
    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    auto *heading = new QWidget(this);
    auto *row = new QHBoxLayout(heading);
    row->addWidget(Label1);
    row->addStretch();
    row->addWidget(Label2);
    layOut(heading);
    // Each day's date is bold.
    BoldCells::apply(MSHFlexGrid1, [](int, int, const QString &text) {
        // Bolds any non-empty cell whose text parses as a short date, which is how the day
        // headings are told apart from booking details.
        return !text.isEmpty() && DateText::parseShortDate(text).isValid();
    });
}

// Both labels keep a fixed prefix before the value, and exportGrid passes these full label texts
// on.
void frmEmployeeActivityCalendorgrid::showCalendar(const Table &table, const QString &employee,
                                                   const QString &month)
{
    Label1->setText(tr("Employee Name ::-") + employee);
    Label2->setText(tr("Month ::-") + month);
    showTable(table);
}

// Replaces the base export with the calendar layout, passing the month label before the employee
// label, both with their prefixes.
void frmEmployeeActivityCalendorgrid::exportGrid()
{
    ExportAction::run(
        *this, ExportCatalog::monthlyCalendar(MSHFlexGrid1->toTable(), Label2->text(), Label1->text()));
}

// ---- frmWeeklyActivity ----

frmWeeklyActivity::frmWeeklyActivity(ScreenHost &host)
    : Screen(host, Kind::Search)
    , details(this)
{
    setWindowTitle(tr("Weekly Chart"));
    DTPicker1 = named(new DatePicker(this), "DTPicker1");
    DTPicker1->setValue(clock().today());
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Select Week"), this));
    top->addWidget(DTPicker1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(details.widget());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// The picked date goes to weeklyChart as it is; which week it falls in is decided there.
void frmWeeklyActivity::search()
{
    host().show<frmWeeklyActivityGrid>()->showTable(
        ActivityCharts::weeklyChart(db(), DTPicker1->value(), details.details()));
}

frmWeeklyActivityGrid::frmWeeklyActivityGrid(ScreenHost &host)
    : ActivityGridScreen(host, tr("Weekly Chart"))
{
    setOpensMaximised(true);
    setEscPrompt(QCoreApplication::translate("ActivityScreens", exitQuestion));
    layOut();
    // Each booking's employee name is bold; its detail lines read "label ::value".
    BoldCells::apply(MSHFlexGrid1, [](int, int, const QString &text) {
        // The empty-text check keeps blank cells regular, since an empty string contains no "::"
        // and would otherwise match.
        return !text.isEmpty() && !text.contains(u"::"_s);
    });
}

// ---- frmAbsenceChart ----

frmAbsenceChart::frmAbsenceChart(ScreenHost &host)
    : ActivityGridScreen(host, tr("Tracking Chart"))
{
    // The criteria sit in a widget handed to layOut as the heading, so the search row appears
    // above the grid on this same screen. Years run from 2005 to 2105.
    cmbmonth = combo(this, "cmbmonth", false);
    cmbyear = combo(this, "cmbyear", true);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    const QDate today = clock().today();
    cmbmonth->addItems(ActivityCharts::monthNames());
    cmbmonth->setCurrentIndex(today.month() - 1);
    fillYears(cmbyear, 2005, 2105, today.year());
    auto *criteria = new QWidget(this);
    auto *row = new QHBoxLayout(criteria);
    row->addWidget(new QLabel(tr("Month"), this));
    row->addWidget(cmbmonth);
    row->addWidget(new QLabel(tr("Year"), this));
    row->addWidget(cmbyear);
    row->addWidget(cmdsearch);
    row->addStretch();
    layOut(criteria);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
}

void frmAbsenceChart::search()
{
    // The year box is editable, so its text is parsed. Unparsable text or no selected month stops
    // with a message, and the grid keeps its previous table.
    const std::optional<int> year = DatePeriod::parseYear(cmbyear->currentText());
    if (!year || cmbmonth->currentIndex() < 0) {
        prompter().message(tr("Please select proper option"));
        return;
    }
    showTable(ActivityCharts::trackingChart(db(), *year, cmbmonth->currentIndex() + 1));
}
