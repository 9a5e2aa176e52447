/*
 * Checks GridExport's xlsx writer and the ExportRequests that ExportCatalog builds for each
 * screen, by reading the written sheets back with readXlsx. placement compares whole sheets
 * against an Expected built with chained helpers, and difference returns the first mismatch in
 * either direction, or a mismatch in column widths. Other cases cover fresh file names, opener and
 * prompter outcomes, unwritable folders, catalog titles, a large grid, hidden columns, rows that
 * spill onto further sheets, print set-up and the page-header length limit. initTestCase sends
 * exports to a temporary folder and fixes a US English locale for the expected date texts.
 */
#include "common/Platform.h"
#include "export/ExportCatalog.h"
#include "export/GridExport.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Passed as the maker to every export; heading() expects it on the row above the title.
const QString maker = QStringLiteral("Quorrin");
// The 152-dash rule that the stacked and tabbed layouts place above some grids, in column 1.
const QString hyphens(152, u'-');

// Records every path it is asked to open and returns a fixed answer, so a test can make opening
// the file fail.
class RecordingOpener final : public Opener
{
public:
    explicit RecordingOpener(bool answer = true)
        : m_answer(answer)
    {
    }
    bool open(const QString &path) override
    {
        paths.append(path);
        return m_answer;
    }
    QStringList paths;

private:
    bool m_answer;
};

// Keeps every message with its icon; confirm always answers no and choose always returns -1, so no
// export case can depend on the user agreeing or choosing.
class RecordingPrompter final : public Prompter
{
public:
    void message(const QString &text, PromptIcon icon) override { shown.append({text, icon}); }
    bool confirm(const QString &) override { return false; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return -1; }
    QList<std::pair<QString, PromptIcon>> shown;
};

// A grid whose header reads H0, H1 … and whose cells read "r.c", with the given widths.
Table grid(int rows, const QList<int> &widths, const QString &prefix = {})
{
    Table table(rows, int(widths.size()));
    for (int c = 0; c < table.cols(); ++c) {
        table.setColWidth(c, widths[c]);
        if (rows > 0)
            table.setText(0, c, prefix + QStringLiteral("H%1").arg(c));
        for (int r = 1; r < rows; ++r)
            table.setText(r, c, prefix + QStringLiteral("%1.%2").arg(r).arg(c));
    }
    return table;
}

// The cells and widths a sheet must hold, and nothing else.
struct Expected
{
    QMap<std::pair<int, int>, XlsxCell> cells;
    QMap<int, double> widths;

    // An empty unboxed text adds nothing, since the sheet holds no such cell, while an empty boxed
    // cell is expected as a ruled cell. Every cell is expected not bold and with no alignment.
    Expected &text(int row, int col, const QString &text, bool boxed = false)
    {
        if (!text.isEmpty() || boxed)
            cells[{row, col}] = XlsxCell {text, boxed, false, {}, {}};
        return *this;
    }
    // The maker goes on row `row` and the title one row below, both in column 3 by default, which
    // is C1 and C2.
    Expected &heading(const QString &title, int row = 1, int col = 3)
    {
        text(row, col, maker);
        return text(row + 1, col, title);
    }
    // Grid cell (r, c) at (firstRow + r, c + 1).
    Expected &block(const Table &table, int firstRow, bool boxed, int colLimit = 1000)
    {
        for (int r = 0; r < table.rows(); ++r) {
            for (int c = 0; c < qMin(colLimit, table.cols()); ++c)
                text(firstRow + r, c + 1, table.text(r, c), boxed);
        }
        return *this;
    }
    // Grid widths are hundredths of a character, so 1500 becomes 15.0 for sheet column c + 1.
    Expected &widthsOf(const Table &table)
    {
        for (int c = 0; c < table.cols(); ++c)
            widths[c + 1] = table.colWidth(c) / 100.0;
        return *this;
    }
};

// Long texts are cut to 20 characters and followed by their length, so a hyphen rule shows as 20
// dashes and "(152 characters)".
QString describe(const std::pair<int, int> &at, const XlsxCell &cell)
{
    QString text = QStringLiteral("(%1,%2) \"%3\"").arg(at.first).arg(at.second).arg(cell.text.left(20));
    if (cell.text.size() > 20)
        text += QStringLiteral(" (%1 characters)").arg(cell.text.size());
    if (cell.boxed)
        text += QStringLiteral(" boxed");
    if (cell.bold)
        text += QStringLiteral(" bold");
    if (!cell.horizontal.isEmpty() || !cell.vertical.isEmpty())
        text += u' ' + cell.horizontal + u'/' + cell.vertical;
    return text;
}

// Empty when the sheet holds exactly the expected cells and widths; else the first difference.
QString difference(const XlsxSheet &sheet, const Expected &expected)
{
    // An unreadable sheet reports the reader's own error.
    if (!sheet.isValid())
        return sheet.error();
    for (auto it = expected.cells.cbegin(); it != expected.cells.cend(); ++it) {
        if (!sheet.cells().contains(it.key()))
            return QStringLiteral("missing ") + describe(it.key(), it.value());
        if (sheet.cells().value(it.key()) != it.value())
            return QStringLiteral("expected ") + describe(it.key(), it.value()) + QStringLiteral(", found ")
                + describe(it.key(), sheet.cells().value(it.key()));
    }
    // The second pass catches cells the sheet has that were never expected, such as a stray
    // heading.
    for (auto it = sheet.cells().cbegin(); it != sheet.cells().cend(); ++it) {
        if (!expected.cells.contains(it.key()))
            return QStringLiteral("unexpected ") + describe(it.key(), it.value());
    }
    // The counts must match, so a sheet with widths for extra columns fails even when every
    // expected width is right.
    if (sheet.widthCount() != expected.widths.size())
        return QStringLiteral("%1 column widths, expected %2")
            .arg(sheet.widthCount())
            .arg(expected.widths.size());
    for (auto it = expected.widths.cbegin(); it != expected.widths.cend(); ++it) {
        const std::optional<double> width = sheet.columnWidth(it.key());
        // The sheet keeps widths in whole pixels of its font, 7 to a character.
        if (!width || qAbs(*width - it.value()) > 0.5 / 7)
            return QStringLiteral("column %1 width %2, expected %3")
                .arg(it.key())
                .arg(width ? QString::number(*width) : QStringLiteral("default"))
                .arg(it.value());
    }
    return {};
}

} // namespace

// Lets QTest data columns hold requests and expectations.
Q_DECLARE_METATYPE(ExportRequest)
Q_DECLARE_METATYPE(Expected)

class TestGridExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placement_data();
    void placement();
    void timeCardMarksOnlyWeekendDateColumns();
    void exportMakesAFreshFileAndLeavesTheGridAlone();
    void unopenedWorkbookTellsWhereItWasSaved();
    void unwritableFolderIsReportedAndNothingOpened();
    void catalogTitles_data();
    void catalogTitles();
    void largeGridExportsEveryCell();
    void zeroWidthColumnIsHidden();
    void rowsPastASheetGoOnOverFurtherSheets();
    void printSetUp_data();
    void printSetUp();
    void pageHeaderKeepsTheTitleWithinTheLimit();

private:
    // Writes the request to a new numbered file in m_dir and reads it back. A failed write only
    // logs a warning; the unreadable sheet then carries the failure into the checks.
    XlsxSheet written(const ExportRequest &request);
    QTemporaryDir m_dir;
    // Numbers the files, so a second write in the same case never overwrites the first.
    int m_count = 0;
};

void TestGridExport::initTestCase()
{
    // US English, so dates such as 1/6/2024 and titles like "Report Time Card From 1/5/2024" read
    // as expected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // Exports land in a temporary folder of their own that goes away with the test.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestGridExport::cleanupTestCase()
{
    // Puts back the C locale as the default once all cases have run.
    QLocale::setDefault(QLocale::c());
}

XlsxSheet TestGridExport::written(const ExportRequest &request)
{
    const QString path = m_dir.filePath(QStringLiteral("sheet%1.xlsx").arg(++m_count));
    QString error;
    if (!GridExport::writeWorkbook(request, maker, path, &error))
        qWarning("write failed: %s", qPrintable(error));
    return readXlsx(path);
}

void TestGridExport::placement_data()
{
    QTest::addColumn<ExportRequest>("request");
    QTest::addColumn<Expected>("expected");

    {
        // Texts that look like numbers or dates stay texts; empty cells are still ruled; a
        // hidden column keeps its width of 0.
        Table table = grid(3, {1500, 700, 0, 1234});
        // "0012" would lose its zeros and "1/6/2024" would become a date if stored as values; both
        // must stay text.
        table.setText(1, 1, QStringLiteral("0012"));
        table.setText(1, 2, QStringLiteral("1/6/2024"));
        table.setText(2, 3, QString());
        const ExportRequest request = ExportCatalog::grid(QStringLiteral("frmbookingreportgrid"), table);
        // The common layout puts the catalog title in C2 and the grid, boxed, from row 6; widths
        // come from every column, the zero-width one included.
        QTest::newRow("common") << request
                                << Expected().heading("Booking Report").block(table, 6, true).widthsOf(table);
    }
    {
        const Table table = grid(2, {1000, 2000});
        // frmSchMain has a subtitle, which goes in C3.
        QTest::newRow("common with subtitle")
            << ExportCatalog::grid(QStringLiteral("frmSchMain"), table, QStringLiteral("From 1/1/2024"))
            << Expected()
                   .heading("Schedule")
                   .text(3, 3, QStringLiteral("From 1/1/2024"))
                   .block(table, 6, true)
                   .widthsOf(table);
        // frmreportgridofshift has no subtitle, so the text passed in is not written.
        QTest::newRow("subtitle only where the screen has one")
            << ExportCatalog::grid(QStringLiteral("frmreportgridofshift"), table, QStringLiteral("ignored"))
            << Expected().heading("Shifts Report").block(table, 6, true).widthsOf(table);
    }
    {
        const Table header = grid(1, {1500, 900});
        QTest::newRow("header only") << ExportCatalog::grid(
            QStringLiteral("frmUserReport"),
            header) << Expected().heading("List of User").block(header, 6, true).widthsOf(header);
        const Table none = grid(0, {1500, 900});
        // With no rows, only the heading and the widths are written.
        QTest::newRow("zero rows") << ExportCatalog::grid(QStringLiteral("frmUserReport"), none)
                                   << Expected().heading("List of User").widthsOf(none);
    }
    {
        // Seven weekday columns and two more: only the seven are written, all nine lend widths.
        const Table table = grid(3, {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800});
        // The calendar's heading starts in column 2, and its month and employee name go in A3 and
        // D3.
        QTest::newRow("monthly calendar") << ExportCatalog::monthlyCalendar(
            table, QStringLiteral("January 2024"), QStringLiteral("Smith, Ann"))
                                          << Expected()
                                                 .heading("Employee Monthly Calender", 1, 2)
                                                 .text(3, 1, QStringLiteral("January 2024"))
                                                 .text(3, 4, QStringLiteral("Smith, Ann"))
                                                 .block(table, 6, true, 7)
                                                 .widthsOf(table);
    }
    {
        const Table shifts = grid(2, {1000, 2000, 3000}, QStringLiteral("s"));
        const Table records = grid(3, {500, 600}, QStringLiteral("r"));
        const Table tracking = grid(2, {9900}, QStringLiteral("t"));
        const Table comms = grid(2, {9900, 9900}, QStringLiteral("c"));
        // Each heading sits below the previous section's last row, at the distances the report
        // has always used; the records' widths replace the shifts' ones where both have a column.
        Expected all;
        all.heading("Employee's Shift Report").block(shifts, 6, true);
        all.heading("Employee's Record Report", 12).text(15, 1, hyphens).block(records, 18, false);
        all.heading("Employee's Tracking Report", 28).text(32, 1, hyphens).block(tracking, 35, false);
        all.heading("Employee's Communication Report", 38).text(42, 1, hyphens).block(comms, 45, false);
        // Columns 1 and 2 take the records' 500 and 600 (5 and 6); column 3 keeps the shifts' 3000
        // (30). The tracking and communication grids set no widths.
        all.widths = {{1, 5.0}, {2, 6.0}, {3, 30.0}};
        QTest::newRow("stacked, all four")
            << ExportCatalog::employeeActivity(shifts, records, tracking, comms) << all;

        // A shift grid holding only its header counts as empty, so the record section moves to the
        // top. Its heading goes on rows 1–2, the rule on row 4 and the grid from row 7, and the
        // widths come from the records.
        Expected noShifts;
        noShifts.heading("Employee's Record Report")
            .text(4, 1, hyphens)
            .block(records, 7, false)
            .widthsOf(records);
        noShifts.heading("Employee's Tracking Report", 17).text(21, 1, hyphens).block(tracking, 24, false);
        noShifts.heading("Employee's Communication Report", 27).text(31, 1, hyphens).block(comms, 34, false);
        QTest::newRow("stacked, empty shift grid")
            << ExportCatalog::employeeActivity(grid(1, {1000}), records, tracking, comms) << noShifts;

        // A grid with rows but an empty first data cell counts as empty too.
        Table blankFirst = grid(3, {1000, 1000});
        blankFirst.setText(1, 0, QString());
        // With no shifts, records whose first data cell is blank, and tracking holding only a
        // header, communications come first: heading on rows 1–2, rule on row 5, grid from row 8.
        // No widths are written.
        QTest::newRow("stacked, only communications")
            << ExportCatalog::employeeActivity(Table(), blankFirst, grid(1, {100}), comms)
            << Expected()
                   .heading("Employee's Communication Report")
                   .text(5, 1, hyphens)
                   .block(comms, 8, false);
        QTest::newRow("stacked, nothing")
            << ExportCatalog::employeeActivity(Table(), Table(), Table(), Table()) << Expected();
    }
    {
        const Table table = grid(3, {1200, 1300});
        // The last argument is the day named in the title, "Employee's Roster on Tue".
        const auto roster = [&](int tab) {
            return ExportCatalog::selectedTab(QStringLiteral("frmRosterTabbed1"), table, tab,
                                              QStringLiteral("Tue"));
        };
        const auto pending = [&](int tab) {
            return ExportCatalog::selectedTab(QStringLiteral("frmupcomingshift1"), table, tab,
                                              QStringLiteral("Tue"));
        };
        const char *rosterTitle = "Employee's Roster on Tue";
        const char *pendingTitle = "Employee's Pending Shifts on Tue";
        // Only tab 0 writes widths. The roster's grid starts on row 6, 7 or 8 depending on the
        // tab, and stays boxed.
        QTest::newRow("roster tab 0")
            << roster(0) << Expected().heading(rosterTitle).block(table, 6, true).widthsOf(table);
        QTest::newRow("roster tab 1") << roster(1) << Expected().heading(rosterTitle).block(table, 7, true);
        QTest::newRow("roster tab 3") << roster(3) << Expected().heading(rosterTitle).block(table, 8, true);
        QTest::newRow("roster tab 4") << roster(4) << Expected().heading(rosterTitle).block(table, 8, true);
        QTest::newRow("roster tab 6") << roster(6) << Expected().heading(rosterTitle).block(table, 7, true);
        QTest::newRow("pending tab 0")
            << pending(0) << Expected().heading(pendingTitle).block(table, 6, true).widthsOf(table);
        // Pending tabs past 0 add a rule on row 4 or 5 and write the grid unboxed.
        QTest::newRow("pending tab 1")
            << pending(1) << Expected().heading(pendingTitle).text(4, 1, hyphens).block(table, 7, false);
        QTest::newRow("pending tab 5")
            << pending(5) << Expected().heading(pendingTitle).text(5, 1, hyphens).block(table, 8, false);

        Table emptyFirst = table;
        emptyFirst.setText(1, 0, QString());
        // A tab whose first data cell is empty, or that holds only a header, writes nothing at
        // all, not even the heading.
        QTest::newRow("tab with empty first cell") << ExportCatalog::selectedTab(
            QStringLiteral("frmRosterTabbed1"), emptyFirst, 0, QStringLiteral("Mon"))
                                                   << Expected();
        QTest::newRow("tab with header only") << ExportCatalog::selectedTab(
            QStringLiteral("frmupcomingshift1"), grid(1, {1000}), 2, QStringLiteral("Mon"))
                                              << Expected();
    }
    {
        const Table table = grid(3, {1500, 1500});
        // The pending list has no heading; its grid starts at row 3, boxed, with no widths.
        QTest::newRow("pending list") << ExportCatalog::grid(QStringLiteral("frmSftPending2"), table)
                                      << Expected().block(table, 3, true);
    }
    {
        const QStringList items {QStringLiteral("Halifax"), QStringLiteral("Moncton"),
                                 QStringLiteral("Truro")};
        // Each item goes boxed in column 1 from row 6, with no header row and no widths.
        QTest::newRow("code list") << ExportCatalog::codeList(QStringLiteral("frmcitymain"), items)
                                   << Expected()
                                          .heading("List of City")
                                          .text(6, 1, items[0], true)
                                          .text(7, 1, items[1], true)
                                          .text(8, 1, items[2], true);
        QTest::newRow("code list without items") << ExportCatalog::codeList(QStringLiteral("frmkeymain"), {})
                                                 << Expected().heading("List of Keys");
    }
}

void TestGridExport::placement()
{
    QFETCH(ExportRequest, request);
    QFETCH(Expected, expected);
    const QString diff = difference(written(request), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Columns 3 and 4 hold Saturday and Sunday, so only they are boxed and bold. Every cell is aligned
// left and centred vertically, empty ones included.
void TestGridExport::timeCardMarksOnlyWeekendDateColumns()
{
    // Friday 5 to Monday 8 January 2024, then a column that is no date although its cells are.
    Table table(3, 0);
    table.setHeader({QStringLiteral("Sr.No"), QStringLiteral("Employee Name"), QStringLiteral("1/5/2024"),
                     QStringLiteral("1/6/2024"), QStringLiteral("1/7/2024"), QStringLiteral("1/8/2024"),
                     QStringLiteral("Saturday"), QStringLiteral("Total Count")});
    const QList<int> widths {700, 3000, 1400, 1400, 1400, 1400, 1200, 1200};
    for (int c = 0; c < table.cols(); ++c)
        table.setColWidth(c, widths[c]);
    table.setText(1, 0, QStringLiteral("1"));
    table.setText(1, 1, QStringLiteral("1/6/2024"));
    table.setText(1, 3, QStringLiteral("08:00*"));
    table.setText(1, 6, QStringLiteral("1/7/2024"));
    table.setText(2, 4, QStringLiteral("Vacation"));

    const ExportRequest request = ExportCatalog::timeCard(table, QDate(2024, 1, 5), QDate(2024, 1, 8));
    // Dates follow the US locale, and "to" has two spaces on each side.
    QCOMPARE(request.title, QStringLiteral("Report Time Card From 1/5/2024  to  1/8/2024"));

    Expected expected;
    expected.heading(request.title).widthsOf(table);
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            const bool weekend = c == 3 || c == 4;
            expected.cells[{r + 6, c + 1}] = XlsxCell {table.text(r, c), weekend, weekend, "left", "center"};
        }
    }
    const QString diff = difference(written(request), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestGridExport::exportMakesAFreshFileAndLeavesTheGridAlone()
{
    Table table = grid(3, {1000, 1000});
    // A coloured cell, to check that exporting leaves the grid's state, background included, as it
    // was.
    table.setBackground(1, 1, 255);
    const Table before = table;
    const ExportRequest request = ExportCatalog::grid(QStringLiteral("frmreportgridofemp"), table);
    RecordingOpener opener;

    const ExportResult first = GridExport::exportToSpreadsheet(request, maker, opener);
    // The first file's bytes are read before the second export, to show that the second export
    // does not touch the first file.
    const QByteArray firstBytes = [&] {
        QFile f(first.path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const ExportResult second = GridExport::exportToSpreadsheet(request, maker, opener);

    QVERIFY(first.written && first.opened && second.written && second.opened);
    // No message follows a workbook that was both written and opened.
    QVERIFY(first.message().isEmpty());
    QVERIFY(first.path != second.path);
    QCOMPARE(opener.paths, QStringList({first.path, second.path}));
    for (const QString &path : opener.paths) {
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(GridExport::exportFolder()).absoluteFilePath());
        QVERIFY(path.endsWith(QStringLiteral(".xlsx")));
        // Row 2, column 3 holds the catalog title of frmreportgridofemp.
        QCOMPARE(readXlsx(path).text(2, 3), QStringLiteral("Employee's Report"));
    }
    QFile again(first.path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), firstBytes);
    QCOMPARE(table, before);
}

void TestGridExport::unopenedWorkbookTellsWhereItWasSaved()
{
    // The opener fails, so the file is written but reported as not opened.
    RecordingOpener opener(false);
    RecordingPrompter prompter;
    const ExportResult result = GridExport::exportToSpreadsheet(
        ExportCatalog::codeList(QStringLiteral("frmdeptmain"), {QStringLiteral("Sales")}), maker, opener,
        &prompter);

    QVERIFY(result.written);
    QVERIFY(!result.opened);
    QCOMPARE(opener.paths, QStringList {result.path});
    const QString expected = QStringLiteral("The spreadsheet could not be opened. It was saved as ")
        + QDir::toNativeSeparators(result.path);
    // The message gives the path with native separators and is shown once, as information.
    QCOMPARE(result.message(), expected);
    QCOMPARE(prompter.shown.size(), 1);
    QCOMPARE(prompter.shown[0].first, expected);
    QCOMPARE(prompter.shown[0].second, PromptIcon::Information);
    // Nothing is lost: the workbook is complete where the message says.
    QCOMPARE(readXlsx(result.path).text(6, 1), QStringLiteral("Sales"));
}

void TestGridExport::zeroWidthColumnIsHidden()
{
    ExportRequest request;
    request.title = QStringLiteral("Hidden");
    // A request built without the catalog still places the grid from row 6, as the read of row 7
    // shows.
    request.table = grid(3, {1500, 0, 700});
    const XlsxSheet sheet = written(request);
    QVERIFY(sheet.isValid());
    QVERIFY(!sheet.columnHidden(1));
    QVERIFY(sheet.columnHidden(2));
    QVERIFY(!sheet.columnHidden(3));
    // Grid row 1, column 1 lands on sheet row 7, column 2.
    QCOMPARE(sheet.text(7, 2), QStringLiteral("1.1")); // hidden, not lost
}

void TestGridExport::rowsPastASheetGoOnOverFurtherSheets()
{
    // The grid's rows 0 … 24 land on overall rows 6 … 30; ten rows a sheet make three sheets.
    ExportRequest request;
    request.title = QStringLiteral("Long");
    request.table = grid(25, {1000, 0});
    // With 10 rows a sheet, the first sheet ends at row 10, which holds grid row 4, "4.0".
    request.rowsPerSheet = 10;
    RecordingOpener opener(true);
    RecordingPrompter prompter;
    const ExportResult result = GridExport::exportToSpreadsheet(request, maker, opener, &prompter);
    QVERIFY(result.written && result.opened);
    QCOMPARE(result.sheets, 3);
    QCOMPARE(prompter.shown.size(), 1);
    // One message, whose text continuedMessage builds from the sheet count, tells the user the
    // rows went on over three sheets.
    QCOMPARE(prompter.shown[0].first, GridExport::continuedMessage(3));

    const XlsxSheet first = readXlsx(result.path, 1);
    QCOMPARE(first.text(2, 3), QStringLiteral("Long"));
    QCOMPARE(first.text(10, 1), QStringLiteral("4.0"));
    const XlsxSheet second = readXlsx(result.path, 2);
    QVERIFY(second.isValid());
    // The second sheet starts at its own row 1 with grid row 5, still boxed, with the same widths
    // and the hidden second column.
    QCOMPARE(second.text(1, 1), QStringLiteral("5.0"));
    QCOMPARE(second.text(10, 1), QStringLiteral("14.0"));
    QVERIFY(second.cell(1, 1).boxed);
    QCOMPARE(second.columnWidth(1), first.columnWidth(1));
    QVERIFY(second.columnHidden(2));
    const XlsxSheet third = readXlsx(result.path, 3);
    QCOMPARE(third.text(10, 1), QStringLiteral("24.0"));
    QCOMPARE(third.text(10, 2), QStringLiteral("24.1"));
    // Grid row 24, "24.0", is the tenth row of the third sheet, and there is no fourth sheet.
    QVERIFY(!readXlsx(result.path, 4).isValid());
}

void TestGridExport::unwritableFolderIsReportedAndNothingOpened()
{
    // An export folder below a plain file cannot be made, even by an administrator.
    const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // XDG_CACHE_HOME is saved, and the scope guard restores or unsets it even if a check below
    // fails.
    const bool hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker));
    const auto restoreCache = qScopeGuard([&] {
        if (hadCache)
            qputenv("XDG_CACHE_HOME", oldCache);
        else
            qunsetenv("XDG_CACHE_HOME");
    });

    RecordingOpener opener;
    RecordingPrompter prompter;
    const ExportResult result = GridExport::exportToSpreadsheet(
        ExportCatalog::grid(QStringLiteral("frmOverTime1"), grid(2, {1000})), maker, opener, &prompter);

    // The write fails before any opening is attempted, so the opener is never called.
    QVERIFY(!result.written);
    QVERIFY(!result.opened);
    QVERIFY(opener.paths.isEmpty());
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.shown[0].first.startsWith(QStringLiteral("The spreadsheet could not be written: ")));
    // The failure is shown once, with the Critical icon and the writer's reason after the colon.
    QCOMPARE(prompter.shown[0].second, PromptIcon::Critical);

    QString error;
    // writeWorkbook called directly fails the same way and fills in its error text.
    QVERIFY(!GridExport::writeWorkbook(ExportRequest(), maker, blocker + QStringLiteral("/x.xlsx"), &error));
    QVERIFY(!error.isEmpty());
}

void TestGridExport::catalogTitles_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("layout");
    // Titles are compared exactly, trailing blanks and odd capitals included; the pending list's
    // title is empty.
    QTest::newRow("trailing blank kept") << "frmrepgridofholiday"
                                         << "List oF Holidays " << int(ExportLayout::Common);
    QTest::newRow("seniority PT") << "frmreportofpt"
                                  << "Seniority Report for PT/Others " << int(ExportLayout::Common);
    QTest::newRow("pending list has no title") << "frmSftPending2"
                                               << "" << int(ExportLayout::PendingList);
    QTest::newRow("discipline codes") << "frmdisccodemain"
                                      << "List of Discipline Codes" << int(ExportLayout::CodeList);
    QTest::newRow("calendar") << "frmEmployeeActivityCalendorgrid"
                              << "Employee Monthly Calender" << int(ExportLayout::MonthlyCalendar);
}

void TestGridExport::catalogTitles()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QFETCH(int, layout);
    const ExportEntry *entry = ExportCatalog::entry(screen);
    QVERIFY(entry);
    QCOMPARE(entry->title, title);
    QCOMPARE(int(entry->layout), layout);
    // Only common-layout screens are written here, where the title lands in C2.
    if (entry->layout == ExportLayout::Common) {
        // The title reaches the sheet exactly, blanks included.
        QCOMPARE(written(ExportCatalog::grid(screen, grid(2, {1000}))).text(2, 3), title);
    }
    // An unknown screen name has no catalog entry.
    QCOMPARE(ExportCatalog::entry(QStringLiteral("frmNoSuchScreen")), nullptr);
}

void TestGridExport::largeGridExportsEveryCell()
{
    QList<int> widths(40, 1200);
    // 500 rows of 40 columns, each column 1200 wide.
    const Table table = grid(500, widths);
    RecordingOpener opener;
    const ExportResult result = GridExport::exportToSpreadsheet(
        ExportCatalog::grid(QStringLiteral("frmSchMain"), table), maker, opener);
    QVERIFY(result.opened);

    const XlsxSheet sheet = readXlsx(result.path);
    // The grid's last cell, row 499 column 39, lands on sheet row 505, column 40, boxed.
    QCOMPARE(sheet.cell(505, 40), (XlsxCell {QStringLiteral("499.39"), true, false, {}, {}}));
    // Every grid cell plus the two heading cells, and no other cells.
    QCOMPARE(sheet.cells().size(), 2 + 500 * 40);
}


// A schedule-like grid: an id and a name, then as many day columns as asked.
static Table wideGrid(int rows, int days)
{
    Table table(rows, 2 + days);
    table.setText(0, 0, QStringLiteral("EmpID"));
    table.setText(0, 1, QStringLiteral("Name"));
    table.setColWidth(0, 700);
    table.setColWidth(1, 2500);
    for (int d = 0; d < days; ++d) {
        table.setText(0, 2 + d, QStringLiteral("12/%1/2026").arg(d + 1));
        table.setColWidth(2 + d, 1200);
    }
    for (int r = 1; r < rows; ++r) {
        table.setText(r, 0, QString::number(r));
        table.setText(r, 1, QStringLiteral("Worker %1").arg(r));
    }
    return table;
}

void TestGridExport::printSetUp_data()
{
    // Each row gives a request and the page set-up its sheet must have: orientation, the rows
    // repeated on each page, the frozen rows and columns, and the page header.
    QTest::addColumn<ExportRequest>("request");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("printTitles");
    QTest::addColumn<int>("frozenRows");
    QTest::addColumn<int>("frozenCols");
    QTest::addColumn<QString>("header");

    // 33 columns are printed landscape. Rows 1–6 repeat and freeze, the id and name columns
    // freeze, and the header holds only the title, not the subtitle.
    ExportRequest month = ExportCatalog::grid(QStringLiteral("frmSchMain"), wideGrid(12, 31),
                                              QStringLiteral("Team Leader :: R&D"));
    QTest::newRow("month schedule: wide, id and name frozen")
        << month << "landscape" << "$1:$6" << 6 << 2 << "&CSchedule";

    // Four columns over 200 rows print portrait.
    ExportRequest tall = ExportCatalog::grid(QStringLiteral("frmOverTime1"), wideGrid(200, 2));
    QTest::newRow("long list: portrait") << tall << "portrait" << "$1:$6" << 6 << 2
                                         << "&CReport On Over Time Shifts";

    // Records first (the shifts grid is empty): its rows repeat, not those of a later grid.
    Table empty(2, 2);
    empty.setHeader({QStringLiteral("Date"), QStringLiteral("Shift")});
    ExportRequest stacked = ExportCatalog::employeeActivity(empty, wideGrid(5, 2), wideGrid(4, 2), empty);
    QTest::newRow("stacked: the first grid written") << stacked << "landscape" << "$1:$7" << 7 << 2
                                                     << "&CEmployee's Record Report";

    // The roster's grid starts on row 8 for tab 3, so 8 rows repeat. No columns are frozen because
    // the first column is a date, and the "&" in the title is doubled in the header.
    Table roster(4, 0);
    roster.setHeader({QStringLiteral("Date"), QStringLiteral("Shift"), QStringLiteral("Name"),
                      QStringLiteral("EmpID")});
    for (int c = 0; c < 4; ++c)
        roster.setColWidth(c, 1500);
    roster.setText(1, 0, QStringLiteral("x"));
    ExportRequest tab = ExportCatalog::selectedTab(QStringLiteral("frmRosterTabbed1"), roster, 3,
                                                   QStringLiteral("Wednesday & Thursday"));
    QTest::newRow("roster tab: no identifying column first")
        << tab << "landscape" << "$1:$8" << 8 << 0 << "&CEmployee's Roster on Wednesday && Thursday";

    ExportRequest pending;
    pending.layout = ExportLayout::PendingList;
    pending.table = wideGrid(3, 7);
    // The pending list's grid starts on row 3, so 3 rows repeat and freeze, and with no title the
    // page header is empty.
    QTest::newRow("pending list: no title") << pending << "landscape" << "$1:$3" << 3 << 2 << "";

    QStringList cities;
    for (int i = 0; i < 20; ++i)
        cities << QStringLiteral("City %1").arg(i);
    ExportRequest codes = ExportCatalog::codeList(QStringLiteral("frmcitymain"), cities);
    // Twenty cities print portrait. Only the two heading rows repeat, while five rows are frozen,
    // above the first item on row 6.
    QTest::newRow("code list") << codes << "portrait" << "$1:$2" << 5 << 0 << "&CList of City";
}

void TestGridExport::printSetUp()
{
    QFETCH(ExportRequest, request);
    QFETCH(QString, orientation);
    const XlsxSheet sheet = written(request);
    QVERIFY2(sheet.isValid(), qPrintable(sheet.error()));
    const XlsxPrint &print = sheet.print();
    QCOMPARE(print.orientation, orientation);
    // Each page is fitted to one page wide; a height of 0 lets it run over as many pages as
    // needed.
    QVERIFY(print.fitToPage);
    QCOMPARE(print.fitToWidth, 1);
    QCOMPARE(print.fitToHeight, 0);
    QTEST(print.printTitles, "printTitles");
    QTEST(print.frozenRows, "frozenRows");
    QTEST(print.frozenCols, "frozenCols");
    QTEST(print.header, "header");

    // The set-up changes no cell: the same request written by itself reads the same.
    const XlsxSheet again = written(request);
    QCOMPARE(again.cells(), sheet.cells());
}

void TestGridExport::pageHeaderKeepsTheTitleWithinTheLimit()
{
    // The header is the title centred with "&C", and each "&" is doubled; an empty title gives an
    // empty header, not a bare "&C".
    QCOMPARE(GridExport::pageHeader(QStringLiteral("A & B")), QStringLiteral("&CA && B"));
    QCOMPARE(GridExport::pageHeader(QString()), QString());
    // A long title is cut to what the spreadsheet keeps, never inside a doubled "&".
    const QString header = GridExport::pageHeader(QString(252, u'x') + QStringLiteral("&&&"));
    // 252 x's fill 254 characters with "&C". Doubling "&&&" would overrun 255, and one lone "&"
    // would split a pair, so all of it is dropped.
    QVERIFY(header.size() <= 255);
    QCOMPARE(header, QStringLiteral("&C") + QString(252, u'x'));
    const QString ampersands = GridExport::pageHeader(QString(300, u'&'));
    QVERIFY(ampersands.size() <= 255);
    // 300 ampersands double to 600; the cut keeps an even count, so no pair is broken.
    QCOMPARE(ampersands.mid(2).count(u'&') % 2, 0);

    // A continuation sheet prints as the first, without the first sheet's repeated rows.
    ExportRequest request = ExportCatalog::grid(QStringLiteral("frmSchMain"), wideGrid(30, 31));
    // Thirty rows at ten a sheet give the workbook a second sheet.
    request.rowsPerSheet = 10;
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("continued.xlsx"));
    QVERIFY(GridExport::writeWorkbook(request, maker, path));
    const XlsxSheet second = readXlsx(path, 2);
    QCOMPARE(second.print().orientation, QStringLiteral("landscape"));
    QCOMPARE(second.print().printTitles, QString());
    QCOMPARE(second.print().frozenRows, 0);
    // The continuation sheet still freezes the id and name columns.
    QCOMPARE(second.print().frozenCols, 2);
    QCOMPARE(readXlsx(path, 1).print().printTitles, QStringLiteral("$1:$6"));
}

// Runs without a GUI application object, since only files are written and read.
QTEST_GUILESS_MAIN(TestGridExport)
#include "tst_gridexport.moc"
