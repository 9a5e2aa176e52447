#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <utility>

// One cell of a produced workbook as a user would see it.
struct XlsxCell
{
    QString text; // shared and inline strings resolved; a number's text as stored
    bool boxed = false; // a thin line on all four sides
    bool bold = false;
    QString horizontal; // "left", "center", …; empty for the default (general)
    QString vertical; // "center", "top", …; empty for the default (bottom)

    bool operator==(const XlsxCell &other) const = default;
};

// How a worksheet prints, as its XML and the workbook's defined names say.
struct XlsxPrint
{
    QString orientation; // "landscape", "portrait" or empty (the default, portrait)
    bool fitToPage = false;
    int fitToWidth = 1; // pages across (the file omits the default 1)
    int fitToHeight = 1; // pages down; 0: as many as needed
    QString header; // the odd pages' header as stored ("&C…")
    int frozenRows = 0; // rows kept in view above the frozen pane
    int frozenCols = 0;
    QString printTitles; // the rows repeated on every page, e.g. "$1:$6"; empty when none
};

// One worksheet of a workbook. Rows and columns are counted from 1, as the user sees them.
class XlsxSheet
{
public:
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // A cell that is not in the sheet reads as an empty, unformatted cell.
    XlsxCell cell(int row, int col) const { return m_cells.value({row, col}); }
    XlsxCell cell(const QString &reference) const; // "C2"
    QString text(int row, int col) const { return cell(row, col).text; }

    // Every cell the sheet holds (a text or a format), by (row, column).
    const QMap<std::pair<int, int>, XlsxCell> &cells() const { return m_cells; }

    // The width the spreadsheet shows for the column (characters of the default font), or
    // nothing when the column keeps the default width.
    std::optional<double> columnWidth(int col) const;
    bool columnHidden(int col) const;
    // How many columns carry a width of their own.
    int widthCount() const { return int(m_widths.size()); }
    const XlsxPrint &print() const { return m_print; }

private:
    friend XlsxSheet readXlsx(const QString &path, int sheet);

    QString m_error;
    QMap<std::pair<int, int>, XlsxCell> m_cells;
    QMap<int, double> m_widths;
    QMap<int, bool> m_hidden;
    XlsxPrint m_print;
};

// Opens a worksheet (1 = the first) of a workbook written by the export; on failure, or when the
// workbook has no such sheet, the sheet is not valid and says why.
XlsxSheet readXlsx(const QString &path, int sheet = 1);
