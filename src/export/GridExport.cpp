#include "export/GridExport.h"

#include "common/DateText.h"
#include "common/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>
#include <xlsxwriter.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rule line that separates a section's heading from its grid.
const QString hyphenLine(152, u'-');

// How the sheets print: landscape or portrait, one page wide, the title and the grid's header
// rows repeated on every page of the first sheet, the panes frozen below them and right of the
// identifying columns, the title as the page header. Rows and columns counted from 1; 0: none.
struct SheetPrint
{
    bool landscape = false;
    QString header;
    int repeatRows = 0; // rows 1 to repeatRows print on every page
    int freezeRow = 0; // the rows up to this one stay in view
    int freezeCol = 0; // and the columns up to this one
};

// Writes the workbook's sheets. Rows and columns are counted from 1, as the user sees them;
// rows are written top to bottom (the cells of one row in any order). A grid longer than a
// sheet holds goes on over further sheets: overall row rowsPerSheet + 1 is row 1 of the second
// sheet, and so on; each sheet gets the column widths. A cell or width the library refuses (a
// text too long for a cell) is left out and the rest is still written; only a failure to save
// the file counts.
class SheetWriter
{
public:
    SheetWriter(const QString &path, int rowsPerSheet)
        : m_rowsPerSheet(std::clamp(rowsPerSheet, 1, int(LXW_ROW_MAX)))
    {
        const QByteArray fileName = QFile::encodeName(path);
        // Rows go to disk as they are finished, so the export of a grid of a million rows
        // needs no more memory than one of ten. Every layout writes its cells top to bottom.
        lxw_workbook_options options {};
        options.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(fileName.constData(), &options);
        if (!m_book)
            return;
        addSheet();

        // Formats are made once per workbook and shared by every cell that uses them.
        m_boxed = workbook_add_format(m_book);
        format_set_border(m_boxed, LXW_BORDER_THIN);
        m_aligned = workbook_add_format(m_book);
        format_set_align(m_aligned, LXW_ALIGN_LEFT);
        format_set_align(m_aligned, LXW_ALIGN_VERTICAL_CENTER);
        m_alignedBoldBoxed = workbook_add_format(m_book);
        format_set_align(m_alignedBoldBoxed, LXW_ALIGN_LEFT);
        format_set_align(m_alignedBoldBoxed, LXW_ALIGN_VERTICAL_CENTER);
        format_set_bold(m_alignedBoldBoxed);
        format_set_border(m_alignedBoldBoxed, LXW_BORDER_THIN);
    }

    ~SheetWriter()
    {
        if (m_book)
            workbook_close(m_book);
    }

    SheetWriter(const SheetWriter &) = delete;
    SheetWriter &operator=(const SheetWriter &) = delete;

    bool isReady() const { return m_book && !m_sheets.isEmpty() && m_sheets.first(); }
    int sheetCount() const { return int(m_sheets.size()); }

    lxw_format *boxed() const { return m_boxed; }
    lxw_format *aligned() const { return m_aligned; }
    lxw_format *alignedBoldBoxed() const { return m_alignedBoldBoxed; }

    // Every value goes in as text, exactly as the grid shows it.
    void put(int row, int col, const QString &text, lxw_format *format = nullptr)
    {
        if (row < 1 || col < 1)
            return;
        const int index = (row - 1) / m_rowsPerSheet;
        while (sheetCount() <= index)
            addSheet();
        lxw_worksheet *sheet = m_sheets.at(index);
        if (!sheet)
            return;
        // A finished row cannot be written again; a layout that went back up would lose cells.
        Q_ASSERT(row >= m_lastRow);
        m_lastRow = row;
        const QByteArray utf8 = text.toUtf8();
        worksheet_write_string(sheet, lxw_row_t((row - 1) % m_rowsPerSheet), lxw_col_t(col - 1),
                               utf8.constData(), format);
    }

    // The print set-up of every sheet, those made later included; only the first sheet holds the
    // title and header rows, so only it repeats and freezes them.
    void setPrint(const SheetPrint &print)
    {
        m_print = print;
        for (int i = 0; i < m_sheets.size(); ++i)
            applyPrint(m_sheets.at(i), i == 0);
    }

    // A column of width 0 is hidden, as it is in the grid.
    void setWidth(int col, double width)
    {
        if (col < 1)
            return;
        m_widths.insert(col, width);
        for (lxw_worksheet *sheet : std::as_const(m_sheets))
            applyWidth(sheet, col, width);
    }

    // Saves the file; the writer is spent afterwards.
    bool finish(QString *error)
    {
        const lxw_error result = workbook_close(m_book);
        m_book = nullptr;
        if (result != LXW_NO_ERROR && error)
            *error = QString::fromUtf8(lxw_strerror(result));
        return result == LXW_NO_ERROR;
    }

private:
    void addSheet()
    {
        lxw_worksheet *sheet = workbook_add_worksheet(m_book, nullptr);
        m_sheets << sheet;
        if (m_print)
            applyPrint(sheet, m_sheets.size() == 1);
        for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
            applyWidth(sheet, it.key(), it.value());
    }

    void applyPrint(lxw_worksheet *sheet, bool first) const
    {
        if (!sheet || !m_print)
            return;
        if (m_print->landscape)
            worksheet_set_landscape(sheet);
        else
            worksheet_set_portrait(sheet);
        worksheet_fit_to_pages(sheet, 1, 0);
        if (!m_print->header.isEmpty()) {
            const QByteArray header = m_print->header.toUtf8();
            worksheet_set_header(sheet, header.constData());
        }
        if (first && m_print->repeatRows > 0)
            worksheet_repeat_rows(sheet, 0, lxw_row_t(m_print->repeatRows - 1));
        const int freezeRow = first ? m_print->freezeRow : 0;
        if (freezeRow > 0 || m_print->freezeCol > 0)
            worksheet_freeze_panes(sheet, lxw_row_t(freezeRow), lxw_col_t(m_print->freezeCol));
    }

    static void applyWidth(lxw_worksheet *sheet, int col, double width)
    {
        if (!sheet)
            return;
        lxw_row_col_options hidden {};
        hidden.hidden = 1;
        worksheet_set_column_opt(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr,
                                 width <= 0 ? &hidden : nullptr);
    }

    int m_rowsPerSheet;
    int m_lastRow = 0;
    lxw_workbook *m_book = nullptr;
    QList<lxw_worksheet *> m_sheets;
    QMap<int, double> m_widths;
    std::optional<SheetPrint> m_print;
    lxw_format *m_boxed = nullptr;
    lxw_format *m_aligned = nullptr;
    lxw_format *m_alignedBoldBoxed = nullptr;
};

// Grid cell (r, c) goes to sheet cell (firstRow + r, c + 1), for the first colLimit columns.
void writeBlock(SheetWriter &sheet, const Table &table, int firstRow, lxw_format *format, int colLimit = -1)
{
    const int cols = colLimit < 0 ? table.cols() : qMin(colLimit, table.cols());
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < cols; ++c)
            sheet.put(firstRow + r, c + 1, table.text(r, c), format);
    }
}

// The sheet keeps the grid's widths: twips / 100 in the sheet's column-width units.
void writeWidths(SheetWriter &sheet, const Table &table)
{
    for (int c = 0; c < table.cols(); ++c)
        sheet.setWidth(c + 1, table.colWidth(c) / 100.0);
}

void writeHeading(SheetWriter &sheet, const QString &maker, const QString &title, int row = 1, int col = 3)
{
    sheet.put(row, col, maker);
    sheet.put(row + 1, col, title);
}

// The first data cell decides whether a grid of the stacked and tabbed screens has anything
// to export.
bool hasData(const Table &table)
{
    return !table.text(1, 0).isEmpty();
}

void writeCommon(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    writeHeading(sheet, maker, request.title);
    if (!request.subtitle.isEmpty())
        sheet.put(3, 3, request.subtitle);
    writeBlock(sheet, request.table, 6, sheet.boxed());
    writeWidths(sheet, request.table);
}

bool isWeekendDate(const QString &text)
{
    const QDate date = DateText::parseShortDate(text);
    return date.isValid() && (date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday);
}

void writeTimeCard(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    const Table &table = request.table;
    writeHeading(sheet, maker, request.title);
    // A column is a weekend day column when its header is a Saturday or Sunday date; the
    // employee and total columns never are, whatever they hold.
    QList<bool> weekend(table.cols(), false);
    if (table.rows() > 0) {
        for (int c = 0; c < table.cols(); ++c)
            weekend[c] = isWeekendDate(table.text(0, c));
    }
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c)
            sheet.put(r + 6, c + 1, table.text(r, c),
                      weekend[c] ? sheet.alignedBoldBoxed() : sheet.aligned());
    }
    writeWidths(sheet, table);
}

void writeMonthlyCalendar(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    writeHeading(sheet, maker, request.title, 1, 2);
    sheet.put(3, 1, request.monthCaption);
    sheet.put(3, 4, request.employeeCaption);
    // Only the seven weekday columns are ruled; any further columns only lend their widths.
    writeBlock(sheet, request.table, 6, sheet.boxed(), 7);
    writeWidths(sheet, request.table);
}

void writeStackedSections(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    // Sections without data are left out and the next one moves up into their place.
    int start = 1;
    for (int i = 0; i < request.sections.size() && i < 4; ++i) {
        const ExportSection &section = request.sections[i];
        const Table &table = section.table;
        if (!hasData(table))
            continue;
        writeHeading(sheet, maker, section.title, start);
        switch (i) {
        case 0: // shifts: ruled, from the fifth row under the heading, with widths
            writeBlock(sheet, table, start + 5, sheet.boxed());
            writeWidths(sheet, table);
            start += table.rows() + 9;
            break;
        case 1: // records: a rule line, then the plain grid; its widths replace the earlier ones
            sheet.put(start + 3, 1, hyphenLine);
            writeBlock(sheet, table, start + 6, nullptr);
            writeWidths(sheet, table);
            start += table.rows() + 13;
            break;
        default: // tracking and communications: a rule line, then the plain grid
            sheet.put(start + 4, 1, hyphenLine);
            writeBlock(sheet, table, start + 7, nullptr);
            start += table.rows() + 8;
            break;
        }
    }
}

void writeSelectedTab(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    const Table &table = request.table;
    if (!hasData(table))
        return; // a blank sheet
    const int tab = request.selectedTab;
    if (tab == 0) {
        ExportRequest common = request;
        common.subtitle.clear();
        writeCommon(sheet, common, maker);
        return;
    }
    writeHeading(sheet, maker, request.title);
    if (request.tabbedScreen == TabbedScreen::Roster) {
        writeBlock(sheet, table, (tab == 3 || tab == 4) ? 8 : 7, sheet.boxed());
    } else {
        sheet.put(tab == 1 ? 4 : 5, 1, hyphenLine);
        writeBlock(sheet, table, tab == 1 ? 7 : 8, nullptr);
    }
}

void writePendingList(SheetWriter &sheet, const ExportRequest &request)
{
    writeBlock(sheet, request.table, 3, sheet.boxed());
}

void writeCodeList(SheetWriter &sheet, const ExportRequest &request, const QString &maker)
{
    writeHeading(sheet, maker, request.title);
    for (int i = 0; i < request.items.size(); ++i)
        sheet.put(i + 6, 1, request.items[i], sheet.boxed());
}

// The print set-up of a request: the sheet row of the (first) grid's header mirrors where each
// layout above writes it.
SheetPrint printSetup(const ExportRequest &request)
{
    SheetPrint print;
    print.landscape = GridExport::widerThanTall(request);
    QString title = request.title;
    const Table *grid = &request.table;
    int headerRow = 0;
    switch (request.layout) {
    case ExportLayout::Common:
    case ExportLayout::TimeCard:
    case ExportLayout::MonthlyCalendar:
        headerRow = 6;
        break;
    case ExportLayout::StackedSections:
        // Only the first grid written repeats its rows: the later ones start lower on the sheet.
        for (int i = 0; i < request.sections.size() && i < 4; ++i) {
            if (!hasData(request.sections[i].table))
                continue;
            title = request.sections[i].title;
            grid = &request.sections[i].table;
            headerRow = i == 0 ? 6 : i == 1 ? 7 : 8;
            break;
        }
        if (headerRow == 0 && !request.sections.isEmpty())
            title = request.sections.first().title;
        break;
    case ExportLayout::SelectedTab:
        if (!hasData(request.table))
            break;
        if (request.selectedTab == 0)
            headerRow = 6;
        else if (request.tabbedScreen == TabbedScreen::Roster)
            headerRow = (request.selectedTab == 3 || request.selectedTab == 4) ? 8 : 7;
        else
            headerRow = request.selectedTab == 1 ? 7 : 8;
        break;
    case ExportLayout::PendingList:
        headerRow = 3;
        break;
    case ExportLayout::CodeList:
        // The items have no header row: the maker and title repeat.
        print.repeatRows = 2;
        print.freezeRow = 5;
        break;
    }
    if (headerRow > 0) {
        print.repeatRows = headerRow;
        print.freezeRow = headerRow;
        print.freezeCol = GridExport::leadingIdentifyingColumns(*grid);
    }
    print.header = GridExport::pageHeader(title);
    return print;
}

// A file name the user recognises in the spreadsheet's title bar, safe on every file system.
QString fileNameStem(const QString &title)
{
    QString stem;
    for (const QChar ch : title)
        stem += (ch.isPrint() && !QStringLiteral("<>:\"/\\|?*").contains(ch)) ? ch : u'-';
    stem = stem.simplified().left(60).trimmed();
    return stem.isEmpty() ? QStringLiteral("Rotaweave export") : stem;
}

} // namespace

QString ExportResult::message() const
{
    if (!written)
        return GridExport::notWrittenMessage(error);
    if (!opened)
        return GridExport::notOpenedMessage(path);
    return {};
}

namespace GridExport {

bool writeWorkbook(const ExportRequest &request, const QString &maker, const QString &path, QString *error,
                   int *sheets)
{
    SheetWriter sheet(path, request.rowsPerSheet);
    if (!sheet.isReady()) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "The workbook could not be created.");
        return false;
    }
    sheet.setPrint(printSetup(request));
    switch (request.layout) {
    case ExportLayout::Common:
        writeCommon(sheet, request, maker);
        break;
    case ExportLayout::TimeCard:
        writeTimeCard(sheet, request, maker);
        break;
    case ExportLayout::MonthlyCalendar:
        writeMonthlyCalendar(sheet, request, maker);
        break;
    case ExportLayout::StackedSections:
        writeStackedSections(sheet, request, maker);
        break;
    case ExportLayout::SelectedTab:
        writeSelectedTab(sheet, request, maker);
        break;
    case ExportLayout::PendingList:
        writePendingList(sheet, request);
        break;
    case ExportLayout::CodeList:
        writeCodeList(sheet, request, maker);
        break;
    }
    if (sheets)
        *sheets = sheet.sheetCount();
    return sheet.finish(error);
}

ExportResult exportToSpreadsheet(const ExportRequest &request, const QString &maker, Opener &opener,
                                 Prompter *prompter)
{
    ExportResult result;
    const QString folder = exportFolder();
    if (makeExportFolder(&result.error)) {
        // The temporary file reserves a name no other export has; it stays as the workbook.
        QString title = request.title;
        if (request.layout == ExportLayout::StackedSections && !request.sections.isEmpty())
            title = request.sections.first().title;
        QTemporaryFile reserved(QDir(folder).filePath(fileNameStem(title) + QStringLiteral("-XXXXXX.xlsx")));
        reserved.setAutoRemove(false);
        if (!reserved.open()) {
            result.error = reserved.errorString();
        } else {
            result.path = reserved.fileName();
            reserved.close();
            result.written = writeWorkbook(request, maker, result.path, &result.error, &result.sheets);
            if (!result.written) {
                QFile::remove(result.path);
                result.path.clear();
            }
        }
    }
    if (result.written)
        result.opened = opener.open(result.path);

    // Told even when the spreadsheet opened: the user sees only the first sheet at first.
    if (prompter && result.written && result.sheets > 1)
        prompter->information(continuedMessage(result.sheets));
    if (prompter && !result.opened) {
        if (result.written)
            prompter->information(result.message());
        else
            prompter->critical(result.message());
    }
    return result;
}

QString exportFolder()
{
    // The user's own cache, never a folder shared between users: another user's folder of the
    // same name would refuse the writes, or let him read the exports.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("exports"));
}

bool makeExportFolder(QString *error)
{
    const QString folder = exportFolder();
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "The folder %1 could not be created.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

int clearOldExports(const QDateTime &now)
{
    // A workbook opened a week ago has been read or saved elsewhere by now.
    const QDateTime cutoff = now.addDays(-7);
    int removed = 0;
    const QFileInfoList files = QDir(exportFolder()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (file.lastModified() < cutoff && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QList<ExportSection> printedSections(const ExportRequest &request)
{
    switch (request.layout) {
    case ExportLayout::StackedSections:
        return request.sections;
    case ExportLayout::CodeList: {
        Table items(int(request.items.size()) + 1, 1);
        items.setText(0, 0, request.title);
        items.setColWidth(0, 4000);
        for (int i = 0; i < request.items.size(); ++i)
            items.setText(i + 1, 0, request.items.at(i));
        return {ExportSection {QString(), items}};
    }
    default:
        return {ExportSection {QString(), request.table}};
    }
}

namespace {
// Columns headed "Sign-In"/"Sign-Out" are printed at least this wide, their rows twice as high,
// so there is room for a signature.
constexpr int signColumnTwips = 2200;
// A grid row on the sheet is about 255 twips high.
constexpr int rowTwips = 255;

bool isSignColumn(const Table &table, int col)
{
    return table.rows() > 0 && table.text(0, col).startsWith(QLatin1String("Sign"), Qt::CaseInsensitive);
}

// A header reduced to its letters, so "Emp_ID", "Emp ID" and "EmpID" read alike.
QString headerKey(const QString &header)
{
    QString key;
    for (const QChar c : header) {
        if (c.isLetterOrNumber())
            key += c.toLower();
    }
    return key;
}

bool isIdentifying(const Table &table, int col)
{
    static const QStringList keys = {u"srno"_s,     u"id"_s,       u"empid"_s,    u"employeeid"_s,
                                     u"name"_s,     u"employeename"_s, u"empname"_s, u"lastname"_s,
                                     u"firstname"_s};
    return table.rows() > 0 && table.colWidth(col) > 0 && keys.contains(headerKey(table.text(0, col)));
}
} // namespace

QList<int> printedWidths(const Table &table)
{
    QList<int> widths;
    for (int col = 0; col < table.cols(); ++col) {
        int twips = qMax(0, table.colWidth(col));
        if (twips > 0 && isSignColumn(table, col))
            twips = qMax(twips, signColumnTwips);
        widths << twips;
    }
    return widths;
}

int printedRowTwips(const Table &table)
{
    for (int col = 0; col < table.cols(); ++col) {
        if (isSignColumn(table, col))
            return rowTwips * 2;
    }
    return rowTwips;
}

QList<int> identifyingColumns(const Table &table)
{
    QList<int> columns;
    for (int col = 0; col < table.cols(); ++col) {
        if (isIdentifying(table, col))
            columns << col;
    }
    return columns;
}

int leadingIdentifyingColumns(const Table &table)
{
    int count = 0;
    while (count < table.cols() && isIdentifying(table, count))
        ++count;
    return count;
}

bool widerThanTall(const ExportRequest &request)
{
    int widest = 0;
    int tall = 0;
    for (const ExportSection &section : printedSections(request)) {
        int width = 0;
        for (int twips : printedWidths(section.table))
            width += twips;
        widest = qMax(widest, width);
        tall += section.table.rows() * printedRowTwips(section.table);
    }
    // A grid wider than a portrait page's printable width (7.5 inches) prints across too, however
    // long it is: a week's roster is taller than wide, but its columns need the room.
    constexpr int portraitTwips = 7 * 1440 + 720;
    return widest > tall || widest > portraitTwips;
}

QString pageHeader(const QString &title)
{
    const QString centred = QStringLiteral("&C");
    QString header = centred;
    for (const QChar c : title.simplified()) {
        const QString piece = c == u'&' ? QStringLiteral("&&") : QString(c);
        // The limit counts UTF-16 units as the spreadsheet does; a pair is never split.
        if (header.size() + piece.size() > 255 || (c.isHighSurrogate() && header.size() + 2 > 255))
            break;
        header += piece;
    }
    return header == centred ? QString() : header;
}

QString notOpenedMessage(const QString &path)
{
    return QCoreApplication::translate("GridExport", "The spreadsheet could not be opened. It was saved as ")
        + QDir::toNativeSeparators(path);
}

QString continuedMessage(int sheets)
{
    return QCoreApplication::translate(
               "GridExport", "The grid has more rows than one sheet holds; it goes on over %1 sheets.")
        .arg(sheets);
}

QString notWrittenMessage(const QString &reason)
{
    return QCoreApplication::translate("GridExport", "The spreadsheet could not be written: ") + reason;
}

} // namespace GridExport
