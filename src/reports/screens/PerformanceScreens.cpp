/*
 * Two screens make up the employee performance report. The criteria screen narrows an employee
 * list as the user types, and a picked row fills the name box and the hidden id label. Its search,
 * once not refused, opens the report screen with the result and a repeatable search. The report
 * screen shows the four result tables on tabs and can export them. Each screen keeps a ShownRows
 * record of the data version and criteria it last read, so on activation it reloads only when that
 * record is no longer current. The criteria screen reads the version before searching and hands it
 * to showSearch, so a change made while the search runs still counts as newer.
 */
#include "reports/screens/PerformanceScreens.h"

#include "common/SilentPrompter.h"
#include "export/ExportCatalog.h"
#include "kits/ShiftScreenKit.h"
#include "reports/screens/BoldCells.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/PeriodOptions.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// Returns each year from first to last inclusive as text, so 2000 to 2099 gives 100 entries,
// "2000" through "2099"; the list is empty when first is greater than last.
QStringList years(int first, int last)
{
    QStringList list;
    for (int y = first; y <= last; ++y)
        list << QString::number(y);
    return list;
}

} // namespace

// ---- frmEmployeeactivityReport0 ----

frmEmployeeactivityReport0::frmEmployeeactivityReport0(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Employee Performance  Report"));
    txtEmpName = named(new QLineEdit(this), "txtEmpName");
    MSHFlexGrid1 = named(new Grid(this), "MSHFlexGrid1");
    // The list grid is shown without its horizontal header, and refreshList fills it with names
    // from row 1 on.
    MSHFlexGrid1->horizontalHeader()->hide();
    Label2 = named(new QLabel(this), "Label2");
    // request() converts this label's text with toInt, so empty text gives employee id 0.
    Label2->hide();
    // The period choices are five kinds, twelve month names and the years 2000 to 2099, with today
    // as the starting date.
    period = std::make_unique<PeriodOptions>(
        this,
        QStringList {tr(" &Particular Date"), tr(" &Between 2 Dates from"), tr(" &Month"), tr(" &Year"),
                     tr(" &Complete")},
        QStringList {QCoreApplication::translate("PerformanceScreens", "Jan"),
                     QCoreApplication::translate("PerformanceScreens", "Feb"),
                     QCoreApplication::translate("PerformanceScreens", "Mar"),
                     QCoreApplication::translate("PerformanceScreens", "Apr"),
                     QCoreApplication::translate("PerformanceScreens", "May"),
                     QCoreApplication::translate("PerformanceScreens", "Jun"),
                     QCoreApplication::translate("PerformanceScreens", "Jul"),
                     QCoreApplication::translate("PerformanceScreens", "Aug"),
                     QCoreApplication::translate("PerformanceScreens", "Sep"),
                     QCoreApplication::translate("PerformanceScreens", "Oct"),
                     QCoreApplication::translate("PerformanceScreens", "Nov"),
                     QCoreApplication::translate("PerformanceScreens", "Dec")},
        years(2000, 2099), clock().today());
    period->select(DatePeriod::Kind::Year);
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Employee Performance Report"), this));
    auto *name = new QGridLayout;
    name->addWidget(new QLabel(tr("Employee Name"), this), 0, 0);
    name->addWidget(txtEmpName, 0, 1);
    name->addWidget(MSHFlexGrid1, 1, 1);
    layout->addLayout(name);
    auto *options = new QGridLayout;
    period->addTo(*options);
    layout->addLayout(options);
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // textEdited fires only on the user's typing, not on setText, so a name filled in by
    // takeListRow or chooseEmployee does not filter the list again.
    connect(txtEmpName, &QLineEdit::textEdited, this, [this] { guarded([this] { refreshList(); }); });
    // Both the name box and the list go through eventFilter for arrow-key moves between them.
    txtEmpName->installEventFilter(this);
    MSHFlexGrid1->installEventFilter(this);
    // A double-click takes the clicked row, whichever column was hit.
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this](int row, int) { takeListRow(row); });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { runSearch(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // The first fill happens at construction, with whatever the name box holds.
    guarded([this] { refreshList(); });
}

frmEmployeeactivityReport0::~frmEmployeeactivityReport0() = default;

void frmEmployeeactivityReport0::activated()
{
    // The list is read again only when ShownRows says the database or the typed text has moved on
    // since the last read.
    if (!m_listShown.current(db(), txtEmpName->text()))
        guarded([this] { refreshList(); });
}

void frmEmployeeactivityReport0::refreshList()
{
    // The version is taken before the query, so a change made during the read counts as newer and
    // brings a reload on the next activation.
    const quint64 seen = db().dataVersion();
    // The table starts with one row, so appended names begin at row 1; column 0 holds the name and
    // column 1 the id.
    Table list(1, 2);
    list.setColWidth(0, 2500);
    list.setColWidth(1, 500);
    for (const Performance::Employee &e : Performance::employeesStartingWith(db(), txtEmpName->text())) {
        const int row = list.appendRow();
        list.setText(row, 0, e.name);
        list.setText(row, 1, QString::number(e.id));
    }
    ScreenParts::ShowIfChanged(*MSHFlexGrid1, list);
    // The version read before the query is recorded with the text it was read for.
    m_listShown.readAt(seen, txtEmpName->text());
}

void frmEmployeeactivityReport0::takeListRow(int row)
{
    // Row 0 is the table's starting row and holds no name, so it is ignored, as is any row past
    // the end; an empty list has only row 0 and ignores every row.
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return;
    txtEmpName->setText(MSHFlexGrid1->text(row, 0));
    Label2->setText(MSHFlexGrid1->text(row, 1));
}

bool frmEmployeeactivityReport0::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key; any other key or widget falls through to
    // Screen::eventFilter.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Down moves from the name box into the list only when the list has at least one name row
        // (rows() > 1). If no name row is current yet, it selects row 1 first.
        if (watched == txtEmpName && key == Qt::Key_Down && MSHFlexGrid1->rows() > 1) {
            MSHFlexGrid1->setFocus();
            if (MSHFlexGrid1->row() < 1)
                MSHFlexGrid1->setCurrent(1, 0);
            takeListRow(MSHFlexGrid1->row());
            return true;
        }
        if (watched == MSHFlexGrid1) {
            const int row = MSHFlexGrid1->row();
            // Up on the first name row, or above it, returns to the name box instead of leaving
            // the list.
            if (key == Qt::Key_Up && row <= 1) {
                txtEmpName->setFocus();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                takeListRow(row);
                return true;
            }
        }
    }
    // Arrow keys are taken on release because the press is passed on to the grid, which has
    // already moved its current row by then.
    if (event->type() == QEvent::KeyRelease && watched == MSHFlexGrid1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            takeListRow(MSHFlexGrid1->row());
    }
    return Screen::eventFilter(watched, event);
}

Performance::Request frmEmployeeactivityReport0::request() const
{
    // The period options write their choice into the request first, and then the name and the id
    // are set.
    Performance::Request r;
    period->readInto(r);
    r.name = txtEmpName->text();
    // An id that does not parse as a number becomes 0.
    r.employeeId = Label2->text().toInt();
    return r;
}

bool frmEmployeeactivityReport0::search()
{
    // The version is read before searching and passed on to the report screen as the baseline for
    // its later activations.
    const quint64 seen = db().dataVersion();
    const Performance::Result result = Performance::search(db(), prompter(), request());
    // A refused search leaves the label alone and opens nothing.
    if (result.refused)
        return false;
    // The label takes the employee id the result reports, so the later request() calls below carry
    // it.
    Label2->setText(QString::number(result.employeeId));
    QPointer<frmEmployeeactivityReport0> self(this);
    Database *database = &db();
    // The criteria come from this screen's current request while it exists, since the QPointer
    // becomes null once the screen is destroyed. After that they fall back to the request captured
    // here, which already holds the id just set. The run captures the database pointer rather than
    // this, so it keeps working after the criteria screen closes.
    auto repeat = repeatableSearch([self, asSearched = request()] { return self ? self->request() : asSearched; },
                                   [database](Prompter &quiet, const Performance::Request &r) {
                                       return Performance::search(*database, quiet, r);
                                   });
    host().showWith<frmEmployeeactivityReport>(
        [&](auto *report) { report->showSearch(std::move(repeat), result, seen); });
    return true;
}

bool frmEmployeeactivityReport0::runSearch()
{
    // shown stays false if guarded stops the search with a failure.
    bool shown = false;
    guarded([&] { shown = search(); });
    return shown;
}

void frmEmployeeactivityReport0::chooseEmployee(const QString &name, int employeeId)
{
    txtEmpName->setText(name);
    // An id of zero or less clears the label, so request() then gives 0.
    Label2->setText(employeeId > 0 ? QString::number(employeeId) : QString());
}

void frmEmployeeactivityReport0::selectMonth(int month, int year)
{
    period->select(DatePeriod::Kind::Month);
    // Months are 1-based and the combo is 0-based, so month 3 selects index 2, "Mar".
    period->Combo1->setCurrentIndex(month - 1);
    // The year is chosen by its text among the listed years 2000 to 2099.
    period->Combo6->setCurrentText(QString::number(year));
}

// ---- frmEmployeeactivityReport ----

frmEmployeeactivityReport::frmEmployeeactivityReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Employee Performance Report"));
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    MSHFlexGrid1 = named(new Grid(this), "MSHFlexGrid1");
    MSHFlexGrid2 = named(new Grid(this), "MSHFlexGrid2");
    MSHFlexGrid4 = named(new Grid(this), "MSHFlexGrid4");
    MSHFlexGrid5 = named(new Grid(this), "MSHFlexGrid5");
    // The communications' total row is bold.
    BoldCells::apply(MSHFlexGrid5, [grid = MSHFlexGrid5](int row, int, const QString &) {
        // The last row is worked out on each call from the grid's current row count, so it follows
        // whatever table is shown.
        return row == grid->rows() - 1;
    });
    SSTab1->addTab(MSHFlexGrid1, tr("&Shift"));
    SSTab1->addTab(MSHFlexGrid2, tr("&Record"));
    SSTab1->addTab(MSHFlexGrid4, tr("Tr&acking"));
    SSTab1->addTab(MSHFlexGrid5, tr("&Communication"));
    cmdExport = button(this, "cmdExport", tr("&Export"));
    cmdExit = button(this, "cmdExit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttonRow({cmdExport, cmdExit}));
    // Clicking any tab puts focus on the shift grid, MSHFlexGrid1.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { MSHFlexGrid1->setFocus(); });
    connect(cmdExport, &QPushButton::clicked, this, &frmEmployeeactivityReport::exportGrids);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmEmployeeactivityReport::showSearch(Search search, const Performance::Result &result, quint64 seen)
{
    // The search is stored before readAt, so the recorded criteria come from the search just
    // handed over.
    m_search = std::move(search);
    m_shown.readAt(seen, m_search.criteriaNow());
    showResult(result);
}

void frmEmployeeactivityReport::showResult(const Performance::Result &result)
{
    ScreenParts::ShowIfChanged(*MSHFlexGrid1, result.shifts);
    ScreenParts::ShowIfChanged(*MSHFlexGrid2, result.records);
    ScreenParts::ShowIfChanged(*MSHFlexGrid4, result.tracking);
    ScreenParts::ShowIfChanged(*MSHFlexGrid5, result.communications);
}

void frmEmployeeactivityReport::activated()
{
    // A report screen opened without a search has nothing to rerun.
    if (!m_search.run)
        return;
    // The criteria are taken once and used both for the check and for the record, so the record
    // matches what was checked.
    const CriteriaValue criteria = m_search.criteriaNow();
    if (m_shown.current(db(), criteria))
        return;
    guarded([&] {
        // The rerun uses a silent prompter, so activating the screen never prompts the user.
        SilentPrompter quiet;
        const quint64 seen = db().dataVersion();
        const Performance::Result result = m_search.run(quiet);
        // The read is recorded even when the rerun is refused, so it is not retried until the data
        // or the criteria change again; a refused rerun leaves the grids as they were.
        m_shown.readAt(seen, criteria);
        if (!result.refused)
            showResult(result);
    });
}

void frmEmployeeactivityReport::exportGrids()
{
    // The export takes the four grids as they are shown now, not a new search.
    ExportAction::run(*this,
                      ExportCatalog::employeeActivity(MSHFlexGrid1->toTable(), MSHFlexGrid2->toTable(),
                                                      MSHFlexGrid4->toTable(), MSHFlexGrid5->toTable()));
}
