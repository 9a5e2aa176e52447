/*
 * Shows an employee search result as a grid and reruns the stored search each time the report
 * becomes active again. It adds Letter and Calendar buttons. showResult stores the request;
 * rerunSearch rebuilds the statement from it and returns nothing when no request is held or the
 * build stops. The row actions of PersonReportScreen open frmNewEmp in modify mode, or delete
 * through Employees. Letter and Calendar skip row 0 and any row with an empty first column, and
 * read the id from column 1 and the name from column 3.
 */
#include "employees/screens/frmreportgridofemp.h"

#include "common/Platform.h"
#include "employees/Employee.h"
#include "employees/EmployeeLetter.h"
#include "employees/screens/frmNewEmp.h"
#include "reports/BookingCalendar.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

frmreportgridofemp::frmreportgridofemp(ScreenHost &host)
    : PersonReportScreen(host, tr("Employee Report "), EnterModifies::OnRelease)
{
    // The panel works on the same grid and is configured by this screen's name.
    shortcuts = new EmployeeShortcutPanel(
        host, MSHFlexGrid1, EmployeeShortcutPanel::forHost(QStringLiteral("frmreportgridofemp")), this);

    cmdletter = addButtonRow(shortcuts, "cmdletter", tr("&Letter"));
    connect(cmdletter, &QPushButton::clicked, this, [this] { letter(); });
    cmdcalendar = addButtonBeforeExit("cmdcalendar", tr("Ca&lendar"));
    connect(cmdcalendar, &QPushButton::clicked, this, [this] { calendar(); });
}

void frmreportgridofemp::showResult(const EmployeeSearchRequest &request, Table table, quint64 seen)
{
    m_request = request;
    showTable(std::move(table), seen);
}

std::optional<Table> frmreportgridofemp::rerunSearch(Prompter &silent)
{
    if (!m_request)
        return std::nullopt;
    // build yields either a statement or a stop; the silent prompter is what the base supplies for
    // the rerun.
    const auto built = EmployeeSearch::build(*m_request, db(), silent);
    const auto *statement = std::get_if<EmployeeSearch::Statement>(&built);
    if (!statement)
        return std::nullopt;
    return EmployeeSearch::report(db(), *statement);
}

void frmreportgridofemp::openForModify(int id)
{
    // The host shows frmNewEmp, which loads the chosen id in modify mode.
    host().show<frmNewEmp>()->modify(id);
}

bool frmreportgridofemp::confirmAndDelete(int id)
{
    return Employees::confirmAndDelete(db(), prompter(), id);
}

void frmreportgridofemp::activated()
{
    // The base handles the rerun first; the shortcut panel's enabled state is then refreshed, and
    // the focus goes to the grid.
    PersonReportScreen::activated();
    shortcuts->refreshEnabled();
    MSHFlexGrid1->setFocus();
}

void frmreportgridofemp::letter()
{
    const int row = MSHFlexGrid1->row();
    // Row 0 is excluded, and rows past the end or with an empty first cell count as no selection.
    if (row < 1 || row >= MSHFlexGrid1->rows() || MSHFlexGrid1->text(row, 0).isEmpty()) {
        prompter().message(tr("Please select proper Employee"));
        return;
    }
    // The address block is taken from a table snapshot of the grid at the chosen row.
    const QStringList block = EmployeeSearch::addressBlock(MSHFlexGrid1->toTable(), row);
    const QString path = services().fileChooser.chooseFileToOpen(tr("Letter"), EmployeeLetter::fileFilter());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // insertAddressBlock returns an empty string on success, or else the text to show.
    const QString failure = EmployeeLetter::insertAddressBlock(path, block);
    if (!failure.isEmpty()) {
        prompter().message(failure, PromptIcon::Exclamation);
        return;
    }
    // By this point the file has already been changed, so the message says the address was written
    // even though nothing opened it.
    if (!services().opener.open(path))
        prompter().message(
            tr("The address was written into \"%1\", but no program could open it.")
                .arg(QFileInfo(path).fileName()),
            PromptIcon::Exclamation);
}

void frmreportgridofemp::calendar()
{
    // The selected employees, or the one of the current row: their held shifts from today for
    // a year, as one iCalendar file the desktop hands to the calendar program.
    QList<int> rows = MSHFlexGrid1->selectedRows();
    if (rows.isEmpty())
        rows << MSHFlexGrid1->row();
    QList<int> ids;
    QString name;
    for (int row : std::as_const(rows)) {
        if (row < 1 || row >= MSHFlexGrid1->rows() || MSHFlexGrid1->text(row, 0).isEmpty())
            continue;
        // The name is taken from the first valid row and is used only when exactly one employee is
        // chosen.
        if (ids.isEmpty())
            name = MSHFlexGrid1->text(row, 3);
        ids << MSHFlexGrid1->text(row, 1).toInt();
    }
    if (ids.isEmpty()) {
        prompter().message(tr("Please select proper Employee"));
        return;
    }
    const QDate from = clock().now().date();
    // One year less a day, so the inclusive range from today covers exactly one year.
    const QDate to = from.addYears(1).addDays(-1);
    // The events are computed here only to check that there is something to save before asking for
    // a file.
    if (BookingCalendar::calendar(db(), ids, from, to).events.isEmpty()) {
        prompter().information(tr("The selected employees hold no shift in the coming year."));
        return;
    }
    BookingCalendar::saveChosen(db(), ids, from, to, clock().now().toUTC(),
                                ids.size() == 1 ? name : tr("Employees"), services().fileChooser, prompter());
}
