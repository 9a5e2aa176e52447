#pragma once

#include "common/Table.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Opener;
class Prompter;

// How an exported grid is placed on the sheet.
enum class ExportLayout {
    Common, // maker, title (and subtitle), the ruled grid from row 6, column widths
    TimeCard, // as common, but only the weekend day columns bold and ruled, every cell aligned
    MonthlyCalendar, // month and employee captions, only the seven weekday columns ruled
    StackedSections, // up to four grids one below another
    SelectedTab, // the grid of the selected tab of a tabbed result screen
    PendingList, // the ruled grid from row 3, no heading
    CodeList, // maker, title and the items of a code list, one per row
};

// The two tabbed result screens place the grids of tabs 1 to 6 differently.
enum class TabbedScreen { Roster, PendingShifts };

// The rows one worksheet holds.
inline constexpr int sheetRowLimit = 1048576;

struct ExportSection
{
    QString title;
    Table table;
};

// Everything one press of an Export button hands over. Only the fields of the chosen layout
// are read; the catalog of screens (ExportCatalog) fills them.
struct ExportRequest
{
    ExportLayout layout = ExportLayout::Common;
    QString title;
    // Common layout: the line under the title, written only when not empty.
    QString subtitle;
    // Monthly calendar: the captions of the month and of the employee above the grid.
    QString monthCaption;
    QString employeeCaption;
    // The grid as displayed; for the selected tab, the grid of that tab.
    Table table;
    // Stacked sections, in this order: shifts, records, tracking, communications.
    QList<ExportSection> sections;
    // Code list: the items of the code box in list order.
    QStringList items;
    int selectedTab = 0;
    TabbedScreen tabbedScreen = TabbedScreen::Roster;
    // Rows of a sheet; a longer grid goes on over further sheets (smaller only in tests).
    int rowsPerSheet = sheetRowLimit;
};

struct ExportResult
{
    QString path; // the workbook written; empty when no file could be made
    bool written = false; // the workbook is complete on disk
    bool opened = false; // a spreadsheet application took it
    QString error; // why it could not be written
    int sheets = 1; // more than one when the grid had more rows than a sheet holds

    // What to tell the user; empty when the spreadsheet opened.
    QString message() const;
};

namespace GridExport {

// Writes the workbook for the request to path, replacing that file. False (with the reason
// in error) when the file could not be written. Reads the request only.
// Rows past request.rowsPerSheet go on over further sheets; sheets receives how many.
bool writeWorkbook(const ExportRequest &request, const QString &maker, const QString &path,
                   QString *error = nullptr, int *sheets = nullptr);

// Writes the workbook into a new file of its own in exportFolder() and hands it to the
// opener. Every call makes a new file and never touches an earlier one, so a workbook the
// user still has open is safe. With a prompter, a failure is told to the user.
ExportResult exportToSpreadsheet(const ExportRequest &request, const QString &maker, Opener &opener,
                                 Prompter *prompter = nullptr);

// The folder of the user's own cache that holds the exported workbooks.
QString exportFolder();
// Makes the export folder when missing, readable by its user only; false (with the message in
// error) when it cannot be made.
bool makeExportFolder(QString *error);
// Removes exported files older than a week (run at start); returns how many went.
int clearOldExports(const QDateTime &now);

// What the printed page and the sheet's print set-up share.
// The grids of a request as they print: a stacked layout's sections, a code list as one column
// of its items, otherwise the one grid.
QList<ExportSection> printedSections(const ExportRequest &request);
// Printed widths in twips; hidden (zero-width) columns do not print, and columns headed
// "Sign-In"/"Sign-Out" print wide enough to sign in.
QList<int> printedWidths(const Table &table);
// A printed row's height in twips: twice as high when the grid has columns to sign in.
int printedRowTwips(const Table &table);
// The columns that tell whose row it is (row number, id, name), wherever they stand: repeated on
// every band of a grid printed over several pages across.
QList<int> identifyingColumns(const Table &table);
// How many of the first columns are identifying ones: the sheet freezes its panes right of them.
int leadingIdentifyingColumns(const Table &table);
// Landscape when the grids are wider (their printed widths) than they are tall, or wider than a
// portrait page.
bool widerThanTall(const ExportRequest &request);
// The sheet's page header: the title centred, "&" doubled, at most the 255 characters a
// spreadsheet keeps.
QString pageHeader(const QString &title);

QString notOpenedMessage(const QString &path);
QString notWrittenMessage(const QString &reason);
// Told after an export that needed more than one sheet.
QString continuedMessage(int sheets);

} // namespace GridExport
