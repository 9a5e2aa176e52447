/*
 * Reads one worksheet of an .xlsx file back for the tests, using only zlib and Qt's XML reader.
 * ZipPackage loads the whole file, indexes the central directory, and inflates single entries on
 * request. readXlsx then loads the shared strings and the cell styles, finds the sheet's path
 * through workbook.xml and its relationships, and walks the sheet's XML. As it goes it fills cells
 * keyed by (row, column), column widths and hidden flags, and print settings. Last, it reads the
 * print titles from workbook.xml. A cell's s attribute indexes cellXfs, whose entries were
 * resolved against fonts and borders while styles were read.
 */
#include "support/XlsxReader.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>
#include <cmath>
#include <zlib.h>

namespace {

// What a cell's style index resolves to; boxed means all four sides of its border are thin.
struct Style
{
    bool boxed = false;
    bool bold = false;
    QString horizontal;
    QString vertical;
};

// The parts of a zip package by name. Only what a workbook needs: stored and deflated
// entries, no zip64, no encryption. Read with zlib alone, so the reader does not depend on
// which zip library the program links.
class ZipPackage
{
public:
    // Scans backwards for the end record's signature, starting where a record with no comment
    // would begin (22 bytes from the end). Its entry count sits at offset 10 and its directory
    // offset at 16. A file shorter than 22 bytes gives a negative start, so the loop never runs
    // and open fails.
    bool open(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_data = file.readAll();
        // The end-of-directory record closes the file, followed by a comment of up to 64 KiB.
        const qsizetype last = m_data.size() - 22;
        for (qsizetype at = last; at >= 0 && at >= last - 0xFFFF; --at) {
            if (u32(at) == 0x06054b50)
                return readDirectory(u16(at + 10), u32(at + 16));
        }
        return false;
    }

    bool contains(const QString &name) const { return m_entries.contains(name); }

    QByteArray entry(const QString &name) const
    {
        const auto it = m_entries.constFind(name);
        // Empty for a name not in the directory, or when no local header signature stands at the
        // recorded offset.
        if (it == m_entries.cend() || u32(it->localHeader) != 0x04034b50)
            return {};
        // The data follows the 30 fixed bytes of the local header plus that header's own name and
        // extra lengths. These can differ from the directory's copies, so they are read here.
        const qsizetype start = it->localHeader + 30 + u16(it->localHeader + 26) + u16(it->localHeader + 28);
        const QByteArray packed = m_data.mid(start, it->packedSize);
        if (it->method == 0)
            return packed;
        if (it->method != 8)
            return {};
        // The output is sized from the directory's uncompressed size and inflated in one Z_FINISH
        // call. Any result short of Z_STREAM_END, such as a buffer too small, gives an empty
        // entry.
        QByteArray out(it->size, Qt::Uninitialized);
        z_stream stream {};
        // Negative window bits select raw deflate with no zlib header, which is how zip stores
        // deflated data.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return {};
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
        stream.avail_in = uInt(packed.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        return result == Z_STREAM_END ? out : QByteArray();
    }

private:
    struct Entry
    {
        int method = 0;
        qsizetype packedSize = 0;
        qsizetype size = 0;
        qsizetype localHeader = 0;
    };

    // Little-endian; a read that would pass the end gives 0, so a truncated file fails the
    // signature checks instead of reading past the buffer.
    quint32 u16(qsizetype at) const
    {
        if (at < 0 || at + 2 > m_data.size())
            return 0;
        return quint8(m_data[at]) | quint32(quint8(m_data[at + 1])) << 8;
    }
    quint32 u32(qsizetype at) const
    {
        return at < 0 || at + 4 > m_data.size() ? 0 : u16(at) | u16(at + 2) << 16;
    }

    // Each directory record has 46 fixed bytes, then the name, the extra field (length at 30) and
    // the comment (length at 32). A bad signature stops with false, but entries already inserted
    // stay. A repeated name keeps the later entry.
    bool readDirectory(quint32 count, qsizetype at)
    {
        for (quint32 i = 0; i < count; ++i) {
            if (u32(at) != 0x02014b50)
                return false;
            const quint32 nameLength = u16(at + 28);
            Entry entry;
            entry.method = int(u16(at + 10));
            entry.packedSize = u32(at + 20);
            entry.size = u32(at + 24);
            entry.localHeader = u32(at + 42);
            m_entries.insert(QString::fromUtf8(m_data.mid(at + 46, nameLength)), entry);
            at += 46 + nameLength + u16(at + 30) + u16(at + 32);
        }
        return true;
    }

    QByteArray m_data;
    QHash<QString, Entry> m_entries;
};

// An empty value counts as true, and so does any text except "0" and "false". An absent attribute
// therefore reads as set, so a caller that needs absent to mean false must check hasAttribute
// first.
bool isTrue(QStringView value)
{
    return value.isEmpty() || (value != u"0" && value != u"false");
}

// The text of the element the reader stands on, with all nested runs joined; phonetic runs
// (rPh) are not part of the text.
QString elementText(QXmlStreamReader &xml)
{
    // Depth starts at 1 because the reader stands on the element's start; the loop ends on its
    // matching end element. The phonetic counter drops text nested anywhere inside rPh.
    QString text;
    int phonetic = 0;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"rPh")
                ++phonetic;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (xml.name() == u"rPh")
                --phonetic;
            break;
        case QXmlStreamReader::Characters:
            if (phonetic == 0)
                text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// Strings are appended in document order, so a list index equals the shared-string index a cell's
// v holds. Missing data gives an empty list.
QStringList readSharedStrings(const QByteArray &data)
{
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.append(elementText(xml));
    }
    return strings;
}

QList<Style> readStyles(const QByteArray &data)
{
    // Fonts and borders are listed in document order, so their positions match fontId and
    // borderId. Each cellXfs entry is resolved at once against what was read before it, so those
    // sections must come first. Entries under cellStyleXfs match no branch and are ignored.
    QList<bool> fontBold;
    QList<bool> borderBoxed;
    QList<Style> xfs;
    QString section; // fonts, borders or cellXfs
    // Reset at each border; counts how many of its left, right, top and bottom sides are thin.
    int sidesThin = 0;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const auto name = xml.name();
            if (name == u"fonts" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs")
                section.clear();
            else if (section == u"borders" && name == u"border")
                borderBoxed.append(sidesThin == 4);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"fonts" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs") {
            section = name.toString();
        } else if (section == u"fonts" && name == u"font") {
            fontBold.append(false);
        } else if (section == u"fonts" && name == u"b" && !fontBold.isEmpty()) {
            fontBold.last() = isTrue(attributes.value(QLatin1String("val")));
        } else if (section == u"borders" && name == u"border") {
            sidesThin = 0;
        } else if (section == u"borders"
                   && (name == u"left" || name == u"right" || name == u"top" || name == u"bottom")) {
            if (attributes.value(QLatin1String("style")) == u"thin")
                ++sidesThin;
        } else if (section == u"cellXfs" && name == u"xf") {
            Style style;
            // An unknown or out-of-range fontId or borderId gives false through value().
            style.bold = fontBold.value(attributes.value(QLatin1String("fontId")).toInt());
            style.boxed = borderBoxed.value(attributes.value(QLatin1String("borderId")).toInt());
            xfs.append(style);
        } else if (section == u"cellXfs" && name == u"alignment" && !xfs.isEmpty()) {
            xfs.last().horizontal = attributes.value(QLatin1String("horizontal")).toString();
            xfs.last().vertical = attributes.value(QLatin1String("vertical")).toString();
        }
    }
    return xfs;
}

// "C12" → (12, 3); (0, 0) when it is no cell reference.
std::pair<int, int> parseReference(QStringView reference)
{
    // Letters are read in base 26 with A as 1, so "AB" gives 1*26+2 = 28 and "C12" gives column 3,
    // row 12. With no digits after the letters, toInt fails and the result is (0, 0).
    int col = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        col = col * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    return ok && col > 0 ? std::pair {row, col} : std::pair {0, 0};
}

// The file stores the width with the cell padding, rounded to whole pixels of the default
// font (7 pixels a digit, 5 pixels padding); this gives back the width the user sees.
double shownWidth(double stored)
{
    // Example: a stored 10.7109375 times 7 is 74.98; plus 0.5 and floored gives 75 pixels, and
    // (75-5)/7 gives 10.0. Below 12 pixels, pixels/12 is used instead, so 7 pixels gives 0.58.
    const double pixels = std::floor(stored * 7.0 + 0.5);
    const double characters = pixels >= 12 ? (pixels - 5) / 7.0 : pixels / 12.0;
    return std::round(characters * 100.0) / 100.0;
}

// The path inside the package of the nth worksheet (1 = the first), through the workbook's
// relationships; empty when there is no such sheet.
QString worksheetPath(const ZipPackage &zip, int number)
{
    // The sheet's relation id is matched by local name "id", whatever its namespace prefix. A
    // first sheet with no id, or an id with no matching Relationship, falls back to the usual
    // first-sheet path.
    QString relationId;
    {
        QXmlStreamReader xml(zip.entry(QStringLiteral("xl/workbook.xml")));
        int seen = 0;
        while (relationId.isEmpty() && !xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet"
                && ++seen == number) {
                for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                    if (attribute.name() == u"id")
                        relationId = attribute.value().toString();
                }
            }
        }
        if (relationId.isEmpty() && number > 1)
            return {};
    }
    QXmlStreamReader xml(zip.entry(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!relationId.isEmpty() && !xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship"
            && xml.attributes().value(QLatin1String("Id")) == relationId) {
            const QString target = xml.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash is already package-absolute; any other is relative to
            // the xl folder.
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

} // namespace

// A reference that does not parse looks up (0, 0).
XlsxCell XlsxSheet::cell(const QString &reference) const
{
    const auto [row, col] = parseReference(reference);
    return cell(row, col);
}

// Empty for a column that no col element gave a width.
std::optional<double> XlsxSheet::columnWidth(int col) const
{
    const auto it = m_widths.constFind(col);
    return it == m_widths.cend() ? std::nullopt : std::optional<double>(*it);
}

// False for a column no col element listed.
bool XlsxSheet::columnHidden(int col) const
{
    return m_hidden.value(col);
}

// Every failure is reported in m_error on a sheet that carries whatever was read before it;
// nothing is thrown.
XlsxSheet readXlsx(const QString &path, int number)
{
    XlsxSheet sheet;
    ZipPackage zip;
    if (!zip.open(path)) {
        sheet.m_error = QStringLiteral("not a zip package: ") + path;
        return sheet;
    }
    const QStringList strings = readSharedStrings(zip.entry(QStringLiteral("xl/sharedStrings.xml")));
    const QList<Style> styles = readStyles(zip.entry(QStringLiteral("xl/styles.xml")));
    const QString sheetPath = worksheetPath(zip, number);
    const QByteArray data = zip.entry(sheetPath);
    // An empty path means the sheet number has no sheet; otherwise the relationship may name a
    // part the package does not hold.
    if (sheetPath.isEmpty() || !zip.contains(sheetPath)) {
        sheet.m_error = QStringLiteral("no worksheet %1 ").arg(number) + sheetPath;
        return sheet;
    }

    QXmlStreamReader xml(data);
    // The reference and type of the last c element carry over to its nested v or is, which have no
    // reference of their own.
    std::pair<int, int> position;
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"col") {
            const int first = attributes.value(QLatin1String("min")).toInt();
            const int last = attributes.value(QLatin1String("max")).toInt();
            // One col element covers min..max, and each column in that range gets the width and
            // the hidden flag.
            for (int c = first; c <= last; ++c) {
                if (attributes.hasAttribute(QLatin1String("width")))
                    sheet.m_widths[c] = shownWidth(attributes.value(QLatin1String("width")).toDouble());
                sheet.m_hidden[c] = attributes.hasAttribute(QLatin1String("hidden"))
                    && isTrue(attributes.value(QLatin1String("hidden")));
            }
        } else if (name == u"pageSetUpPr") {
            sheet.m_print.fitToPage = isTrue(attributes.value(QLatin1String("fitToPage")));
        } else if (name == u"pane") {
            // Only a frozen pane records its split; a split that is not frozen leaves the
            // defaults.
            if (attributes.value(QLatin1String("state")) == u"frozen") {
                sheet.m_print.frozenRows = attributes.value(QLatin1String("ySplit")).toInt();
                sheet.m_print.frozenCols = attributes.value(QLatin1String("xSplit")).toInt();
            }
        } else if (name == u"pageSetup") {
            sheet.m_print.orientation = attributes.value(QLatin1String("orientation")).toString();
            if (attributes.hasAttribute(QLatin1String("fitToWidth")))
                sheet.m_print.fitToWidth = attributes.value(QLatin1String("fitToWidth")).toInt();
            if (attributes.hasAttribute(QLatin1String("fitToHeight")))
                sheet.m_print.fitToHeight = attributes.value(QLatin1String("fitToHeight")).toInt();
        } else if (name == u"oddHeader") {
            sheet.m_print.header = xml.readElementText();
        } else if (name == u"c") {
            // Each c element creates its cell, so a styled cell with no value still exists with
            // empty text.
            position = parseReference(attributes.value(QLatin1String("r")));
            type = attributes.value(QLatin1String("t")).toString();
            XlsxCell &cell = sheet.m_cells[position];
            const Style style = styles.value(attributes.value(QLatin1String("s")).toInt());
            cell.boxed = style.boxed;
            cell.bold = style.bold;
            cell.horizontal = style.horizontal;
            cell.vertical = style.vertical;
        } else if (name == u"v") {
            const QString value = xml.readElementText();
            // Type "s" holds an index into the shared strings; any other type keeps the stored
            // text as it stands.
            sheet.m_cells[position].text = type == u"s" ? strings.value(value.toInt()) : value;
        } else if (name == u"is") {
            sheet.m_cells[position].text = elementText(xml);
        }
    }
    // The repeated rows are a name of the workbook, local to the sheet (counted from 0).
    QXmlStreamReader book(zip.entry(QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"definedName"
            && book.attributes().value(QLatin1String("name")) == u"_xlnm.Print_Titles"
            && book.attributes().value(QLatin1String("localSheetId")).toInt() == number - 1) {
            // Keeps what follows the sheet name, so "Sheet1!$1:$2" becomes "$1:$2".
            sheet.m_print.printTitles = book.readElementText().section(u'!', 1);
        }
    }
    // Only errors in the sheet's own XML are reported here, alongside everything read before the
    // error.
    if (xml.hasError())
        sheet.m_error = sheetPath + QStringLiteral(": ") + xml.errorString();
    return sheet;
}
