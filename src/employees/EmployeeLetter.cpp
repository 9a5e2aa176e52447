/*
 * Writes an address block at the start of a .docx or .odt letter by rewriting one XML part inside
 * the document's zip archive. insertAddressBlock chooses the part name and a locator by file
 * suffix. rewrite copies every archive entry into a temporary file next to the document: other
 * entries pass through as raw compressed bytes, and only the chosen part is unpacked and handed to
 * editPart. editPart parses the part with QXmlStreamReader, asks the locator for character-offset
 * edits, and splices the new XML into the original bytes. The copy then replaces the document by
 * rename; the result is an empty string on success or a message for the user.
 */
#include "employees/EmployeeLetter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <optional>
#include <system_error>

namespace {

// Namespace URIs compared with the reader's namespaceUri(), so elements are found whatever prefix
// a document binds to them.
const QString wordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");

// Text as XML character data: markup characters escaped, characters XML cannot hold dropped.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'&')
            out += QStringLiteral("&amp;");
        else if (u == u'<')
            out += QStringLiteral("&lt;");
        else if (u == u'>')
            out += QStringLiteral("&gt;");
        else if (u == u'"')
            out += QStringLiteral("&quot;");
        else if (u >= 0x20 || u == u'\t')
            out += ch;
    }
    return out;
}

QString docxParagraphs(const QStringList &lines, const QString &prefix)
{
    // The body's own prefix is reused. An empty prefix means a default namespace, so the elements
    // are written unprefixed.
    const QString w = prefix.isEmpty() ? QString() : prefix + u':';
    QString xml;
    for (const QString &line : lines) {
        // An empty line becomes an empty paragraph, which keeps the blank lines of the address.
        // xml:space="preserve" keeps leading and trailing blanks in the run.
        if (line.isEmpty())
            xml += QStringLiteral("<%1p/>").arg(w);
        else
            xml += QStringLiteral("<%1p><%1r><%1t xml:space=\"preserve\">%2</%1t></%1r></%1p>")
                       .arg(w, escaped(line));
    }
    return xml;
}

// ODF collapses runs of blanks: every blank after the first (and a leading one) is written
// as a counted space element so the line keeps its spacing.
QString odfText(const QString &line, const QString &t)
{
    QString out;
    int i = 0;
    while (i < line.size()) {
        if (line[i] == u' ') {
            int n = 0;
            while (i + n < line.size() && line[i + n] == u' ')
                ++n;
            // Example: "  a  b" gives a leading run of 2, written as one counted element with
            // c="2", then "a". The inner run of 2 gives a literal blank plus a counted element
            // with c="1", then "b". A single inner blank has counted 0 and is written as a plain
            // space.
            const bool leading = i == 0;
            const int counted = leading ? n : n - 1;
            if (!leading)
                out += u' ';
            if (counted > 0)
                out += QStringLiteral("<%1s %1c=\"%2\"/>").arg(t).arg(counted);
            i += n;
        } else if (line[i] == u'\t') {
            out += QStringLiteral("<%1tab/>").arg(t);
            ++i;
        } else {
            out += escaped(QString(line[i]));
            ++i;
        }
    }
    return out;
}

// The first paragraph takes firstStyle when one is given (the letter's first page style).
QString odtParagraphs(const QStringList &lines, const QString &prefix, bool declare,
                      const QString &firstStyle = {})
{
    const QString t = prefix + u':';
    // When the document bound no prefix to the text namespace, each paragraph declares "text"
    // itself so the inserted elements still resolve.
    const QString ns = declare ? QStringLiteral(" xmlns:%1=\"%2\"").arg(prefix, textNs) : QString();
    QString xml;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Only the first paragraph gets the style attribute; the rest of the address uses the
        // default paragraph style.
        const QString attributes = i == 0 && !firstStyle.isEmpty()
            ? ns + QStringLiteral(" %1style-name=\"%2\"").arg(t, escaped(firstStyle))
            : ns;
        if (line.isEmpty())
            xml += QStringLiteral("<%1p%2/>").arg(t, attributes);
        else
            xml += QStringLiteral("<%1p%2>%3</%1p>").arg(t, attributes, odfText(line, t));
    }
    return xml;
}

// One change to a part: length characters at offset replaced by xml.
struct Edit
{
    qsizetype offset = -1; // in characters of the decoded part
    qsizetype length = 0;
    QString xml;
};
using Insertion = QList<Edit>;

using Locator =
    std::function<std::optional<Insertion>(QXmlStreamReader &, const QString &text, const QStringList &)>;

// Where the tag the reader has just read begins: the last "<" before the reader's position
// (the reader may have looked one character ahead; "<" never stands inside a tag).
qsizetype tagBegin(const QXmlStreamReader &xml, const QString &text)
{
    // characterOffset counts QString characters, the same unit as every Edit offset; editPart
    // turns them into bytes later.
    return text.lastIndexOf(u'<', qsizetype(xml.characterOffset()) - 1);
}

// Just after the start tag that begins at begin, or -1 when it closes itself ("<x/>").
qsizetype afterStartTag(const QString &text, qsizetype begin)
{
    QChar quote;
    // Quoted attribute values are skipped, so a '>' inside one does not end the tag.
    for (qsizetype i = begin; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == u'"' || ch == u'\'') {
            quote = ch;
        } else if (ch == u'>') {
            // A '/' just before '>' marks a self-closing tag, which has no inside to insert into.
            return text[i - 1] == u'/' ? -1 : i + 1;
        }
    }
    return -1;
}

// Right after the opening tag of the document body, with the body's own prefix.
std::optional<Insertion> locateDocx(QXmlStreamReader &xml, const QString &text, const QStringList &lines)
{
    // Reads up to the first body element in the WordprocessingML namespace. A missing or
    // self-closing body leaves nothing to insert into, and the part is refused.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("body") && xml.namespaceUri() == wordNs) {
            const qsizetype offset = afterStartTag(text, tagBegin(xml, text));
            if (offset < 0)
                return std::nullopt;
            // Length 0 inserts without replacing anything, so the address goes before any existing
            // body content.
            return Insertion {Edit {offset, 0, docxParagraphs(lines, xml.prefix().toString())}};
        }
    }
    return std::nullopt;
}

// A paragraph style of the document's automatic styles, where it stands in the part.
struct AutomaticStyle
{
    qsizetype begin = -1; // its whole element, from "<" to the end of its end tag
    qsizetype end = -1;
    QString nameAttribute; // the qualified names of its name and master page attributes
    QString masterAttribute;
    QString masterPage; // the page style a paragraph of this style starts; empty for none
    QString parentAttribute;
    // Copied onto the new address style, so the address block inherits the same named style as the
    // letter's first paragraph.
    QString parent;
};

QString uniqueStyleName(const QString &wanted, const QHash<QString, AutomaticStyle> &styles)
{
    QString name = wanted;
    // Appends 2, 3, … until the name is free among the automatic styles read so far. With
    // RotaweaveAddress taken, the result is RotaweaveAddress2.
    for (int n = 2; styles.contains(name); ++n)
        name = wanted + QString::number(n);
    return name;
}

// The style element's text with another name and no page style of its own.
QString restyled(const QString &element, const AutomaticStyle &style, const QString &newName)
{
    QString copy = element;
    // The master page attribute is removed along with its leading whitespace. Both patterns are
    // built from the qualified attribute names recorded while reading, so the document's own
    // prefix is matched.
    const QRegularExpression master(QStringLiteral("\\s+%1\\s*=\\s*(\"[^\"]*\"|'[^']*')")
                                        .arg(QRegularExpression::escape(style.masterAttribute)));
    copy.remove(master);
    const QRegularExpression name(QStringLiteral("(\\s%1\\s*=\\s*)(\"[^\"]*\"|'[^']*')")
                                      .arg(QRegularExpression::escape(style.nameAttribute)));
    // Only the value is swapped; \1 keeps the attribute name and its "=", and the new value always
    // goes in double quotes.
    copy.replace(name, QStringLiteral("\\1\"") + escaped(newName) + u'"');
    return copy;
}

// Inside <office:text>, after the declarations that must open it and before the first content.
// When the letter's first paragraph starts a page style of its own (a letterhead's first page),
// the address block takes that page style over and the first paragraph keeps everything of its
// style but the page break, so the letter stays on page one.
std::optional<Insertion> locateOdt(QXmlStreamReader &xml, const QString &text, const QStringList &lines)
{
    // Elements of this set that open office:text are skipped with their whole subtree, so the
    // address lands after them.
    static const QSet<std::pair<QString, QString>> prelude = {
        {officeNs, QStringLiteral("forms")},
        {textNs, QStringLiteral("tracked-changes")},
        {textNs, QStringLiteral("variable-decls")},
        {textNs, QStringLiteral("sequence-decls")},
        {textNs, QStringLiteral("user-field-decls")},
        {textNs, QStringLiteral("dde-connection-decls")},
        {textNs, QStringLiteral("alphabetical-index-auto-mark-file")},
        {tableNs, QStringLiteral("calculation-settings")},
        {tableNs, QStringLiteral("content-validations")},
        {tableNs, QStringLiteral("label-ranges")},
    };
    // The first prefixes bound to the text and style namespaces anywhere in the part so far; they
    // stay empty when none has been seen.
    QString textPrefix;
    QString stylePrefix;
    QHash<QString, AutomaticStyle> styles;
    QString openStyle; // the automatic style whose element is being read
    qsizetype stylesEnd = -1; // where </office:automatic-styles> begins
    bool inStyles = false;
    bool inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations()) {
                if (d.namespaceUri() == textNs && textPrefix.isEmpty())
                    textPrefix = d.prefix().toString();
                if (d.namespaceUri() == styleNs && stylePrefix.isEmpty())
                    stylePrefix = d.prefix().toString();
            }
        }
        // Until office:text opens, the reader only collects automatic paragraph styles and the
        // position where their section closes.
        if (!inText) {
            const bool automaticStyles =
                xml.name() == QLatin1String("automatic-styles") && xml.namespaceUri() == officeNs;
            if (automaticStyles && xml.isStartElement()) {
                inStyles = true;
            } else if (automaticStyles && xml.isEndElement()) {
                inStyles = false;
                stylesEnd = tagBegin(xml, text);
            } else if (inStyles && xml.isStartElement() && xml.name() == QLatin1String("style")
                       && xml.namespaceUri() == styleNs) {
                AutomaticStyle style;
                // The start of the <style:style> tag, so text.mid(begin, end - begin) later gives
                // the whole element.
                style.begin = tagBegin(xml, text);
                QString name;
                for (const QXmlStreamAttribute &a : xml.attributes()) {
                    if (a.namespaceUri() != styleNs)
                        continue;
                    if (a.name() == QLatin1String("name")) {
                        name = a.value().toString();
                        style.nameAttribute = a.qualifiedName().toString();
                    } else if (a.name() == QLatin1String("master-page-name")) {
                        style.masterPage = a.value().toString();
                        style.masterAttribute = a.qualifiedName().toString();
                    } else if (a.name() == QLatin1String("parent-style-name")) {
                        style.parent = a.value().toString();
                        style.parentAttribute = a.qualifiedName().toString();
                    }
                }
                // Keyed by style:name; a later style with the same name replaces the earlier
                // entry.
                styles.insert(name, style);
                openStyle = name;
            } else if (inStyles && xml.isEndElement() && xml.name() == QLatin1String("style")
                       && xml.namespaceUri() == styleNs && styles.contains(openStyle)) {
                // Just past the '>' of the end tag. For a self-closing style element, tagBegin
                // finds that same tag's '<', so end still covers the whole element.
                styles[openStyle].end = text.indexOf(u'>', tagBegin(xml, text)) + 1;
                openStyle.clear();
            }
            if (xml.isStartElement() && xml.name() == QLatin1String("text")
                && xml.namespaceUri() == officeNs) {
                if (afterStartTag(text, tagBegin(xml, text)) < 0)
                    return std::nullopt; // <office:text/>
                inText = true;
            }
            continue;
        }
        // Prelude elements are checked only while the reader is directly at them, before any other
        // start or end tag has stopped the loop.
        if (xml.isStartElement()
            && prelude.contains({xml.namespaceUri().toString(), xml.name().toString()})) {
            xml.skipCurrentElement();
            continue;
        }
        // Text, comments and processing instructions are passed over. The first start or end tag
        // after the prelude is the insertion point, so an empty office:text gets the address just
        // before its end tag.
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;

        const bool declare = textPrefix.isEmpty();
        const QString prefix = declare ? QStringLiteral("text") : textPrefix;
        const qsizetype at = tagBegin(xml, text);
        // The first paragraph's style, when it starts a page style of its own.
        const bool paragraph = xml.isStartElement() && xml.namespaceUri() == textNs
            && (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h"));
        const QString firstStyle =
            paragraph ? xml.attributes().value(textNs, QStringLiteral("style-name")).toString() : QString();
        const auto found = styles.constFind(firstStyle);
        // Any missing piece falls back to a plain insertion before the first element: no paragraph
        // style, a style that is not automatic, no page style, no recorded end, no
        // automatic-styles section, or no style prefix.
        if (firstStyle.isEmpty() || found == styles.cend() || found->masterPage.isEmpty() || found->end < 0
            || stylesEnd < 0 || stylePrefix.isEmpty())
            return Insertion {Edit {at, 0, odtParagraphs(lines, prefix, declare)}};

        const AutomaticStyle &style = *found;
        // The address style carries the page style, so page one keeps its first-page layout. The
        // letter's first paragraph gets a copy of its old style minus the page style, so it no
        // longer starts a page after the address.
        const QString addressName = uniqueStyleName(QStringLiteral("RotaweaveAddress"), styles);
        const QString letterName = uniqueStyleName(QStringLiteral("RotaweaveLetterStart"), styles);
        const QString sp = stylePrefix + u':';
        QString addressStyle =
            QStringLiteral("<%1style %1name=\"%2\" %1family=\"paragraph\"").arg(sp, addressName);
        if (!style.parent.isEmpty())
            addressStyle += QStringLiteral(" %1parent-style-name=\"%2\"").arg(sp, escaped(style.parent));
        addressStyle += QStringLiteral(" %1master-page-name=\"%2\"/>").arg(sp, escaped(style.masterPage));
        const QString letterStyle =
            restyled(text.mid(style.begin, style.end - style.begin), style, letterName);

        // The first paragraph's style attribute, found in its start tag.
        const qsizetype tagEnd = text.indexOf(u'>', at);
        // Matches the first style-name attribute of any prefix in the start tag; capture 2 is the
        // value together with its quotes.
        const QRegularExpression attribute(
            QStringLiteral("\\s(\\w[\\w.-]*:)?style-name\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
        const QRegularExpressionMatch match = attribute.match(text.mid(at, tagEnd - at));
        if (!match.hasMatch())
            return Insertion {Edit {at, 0, odtParagraphs(lines, prefix, declare)}};
        // valueAt is the opening quote, and the edit replaces the value with its quotes, which is
        // why the new value is written with quotes of its own.
        const qsizetype valueAt = at + match.capturedStart(2);
        // Three edits: two styles added just before the automatic-styles end tag, the address
        // before the first paragraph, and that paragraph's style renamed. editPart applies them
        // from the last offset back.
        return Insertion {
            Edit {stylesEnd, 0, addressStyle + letterStyle},
            Edit {at, 0, odtParagraphs(lines, prefix, declare, addressName)},
            Edit {valueAt, match.capturedLength(2), u'"' + escaped(letterName) + u'"'},
        };
    }
    return std::nullopt;
}

// The part with the paragraphs inserted; every byte before and after the insertion point kept.
std::optional<QByteArray> editPart(const QByteArray &part, const QStringList &lines, const Locator &locate)
{
    const QString text = QString::fromUtf8(part);
    // Locator offsets count characters. Only when a UTF-8 round trip reproduces the bytes exactly
    // can those offsets be mapped back to byte positions.
    if (text.toUtf8() != part)
        return std::nullopt; // not UTF-8: cannot splice safely
    QXmlStreamReader xml(text);
    std::optional<Insertion> at = locate(xml, text, lines);
    // A part that is not well-formed is left alone.
    while (!xml.atEnd())
        xml.readNext();
    // The reader runs on past the locator's position to the end of the part, so a well-formedness
    // error anywhere refuses the edit, not only one before the insertion point.
    if (!at || xml.hasError())
        return std::nullopt;
    // Applied from the last to the first, so the earlier offsets still hold; bytes outside the
    // edits are kept as they were.
    Insertion edits = *at;
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.offset > b.offset; });
    QByteArray result = part;
    for (const Edit &edit : edits) {
        // The byte offset is the UTF-8 length of the text before the character offset. "é" is 1
        // character but 2 bytes, so character 5 after one "é" is byte 6.
        const qsizetype from = text.left(edit.offset).toUtf8().size();
        const qsizetype length = text.mid(edit.offset, edit.length).toUtf8().size();
        result.replace(from, length, edit.xml.toUtf8());
    }
    return result;
}

// Deletes the temporary copy when rewrite returns early. release() after the rename keeps it from
// touching the path, which by then has been moved onto the document.
class TempFileRemover
{
public:
    explicit TempFileRemover(QString path)
        : m_path(std::move(path))
    {
    }
    ~TempFileRemover()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

// Closes the archives on every way out.
struct ZipReader
{
    unzFile handle = nullptr;
    ~ZipReader()
    {
        if (handle)
            unzClose(handle);
    }
};
// finish() clears the handle, so the destructor does not close the archive a second time. The
// destructor only runs zipClose on paths that bail out before finish.
struct ZipWriter
{
    zipFile handle = nullptr;
    ~ZipWriter()
    {
        if (handle)
            zipClose(handle, nullptr);
    }
    // Closes with the archive comment; false when the archive could not be completed.
    bool finish(const QByteArray &comment)
    {
        // An empty comment is passed as null, so the new archive has none.
        const int result = zipClose(handle, comment.isEmpty() ? nullptr : comment.constData());
        handle = nullptr;
        return result == ZIP_OK;
    }
};

QByteArray readCurrent(unzFile zip, qint64 size, bool *ok)
{
    // size only reserves space; the data is read in 64 KiB chunks until unzReadCurrentFile returns
    // 0. A negative return is a read error and sets *ok to false.
    QByteArray data;
    data.reserve(size > 0 ? qsizetype(size) : 0);
    char buffer[65536];
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n < 0) {
            *ok = false;
            return {};
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    *ok = true;
    return data;
}

// Returns an empty string on success. It returns the unreadable message when the source archive or
// part cannot be read or parsed, and the unwritable message when the copy cannot be written or put
// in place. The document itself changes only at the final rename.
QString rewrite(const QString &path, const QString &partName, const QString &kind, const QStringList &lines,
                const Locator &locate)
{
    const QString name = QFileInfo(path).fileName();
    const QString unreadable =
        QCoreApplication::translate(
            "EmployeeLetter", "The document \"%1\" could not be read as a %2 document. It was not changed.")
            .arg(name, kind);
    const QString unwritable =
        QCoreApplication::translate(
            "EmployeeLetter", "The address could not be written into \"%1\". The document was not changed.")
            .arg(name);

    ZipReader in;
    in.handle = unzOpen64(QFile::encodeName(path).constData());
    if (!in.handle)
        return unreadable;
    // Case-sensitive lookup (third argument 1). A file without this part is not taken as this kind
    // of document.
    if (unzLocateFile(in.handle, partName.toUtf8().constData(), 1) != UNZ_OK)
        return unreadable;
    unz_global_info64 global {};
    if (unzGetGlobalInfo64(in.handle, &global) != UNZ_OK)
        return unreadable;
    // One byte more than the comment, for the library's terminator; the truncate below drops it
    // again.
    QByteArray comment(int(global.size_comment) + 1, '\0');
    if (global.size_comment > 0 && unzGetGlobalComment(in.handle, comment.data(), uLong(comment.size())) < 0)
        return unreadable;
    comment.truncate(int(global.size_comment));

    // A complete new copy is written next to the document, then takes its place.
    const QFileInfo info(path);
    QString tempPath;
    {
        // The copy is made in the same directory, so the final rename stays on one file system.
        // The QTemporaryFile only reserves a unique name; with autoRemove off, the file outlives
        // the block.
        QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.~") + info.fileName()
                            + QStringLiteral(".XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            return unwritable;
        tempPath = temp.fileName();
    }
    TempFileRemover remover(tempPath);
    ZipWriter out;
    // APPEND_STATUS_CREATE writes a new archive over the reserved empty file.
    out.handle = zipOpen64(QFile::encodeName(tempPath).constData(), APPEND_STATUS_CREATE);
    if (!out.handle)
        return unwritable;

    bool edited = false;
    int status = unzGoToFirstFile(in.handle);
    for (; status == UNZ_OK; status = unzGoToNextFile(in.handle)) {
        unz_file_info64 entry {};
        // The first call only learns the sizes of the name, extra field and comment; the second
        // fills buffers of those sizes.
        if (unzGetCurrentFileInfo64(in.handle, &entry, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return unreadable;
        QByteArray entryName(int(entry.size_filename) + 1, '\0');
        QByteArray extraGlobal(int(entry.size_file_extra), '\0');
        QByteArray entryComment(int(entry.size_file_comment) + 1, '\0');
        if (unzGetCurrentFileInfo64(in.handle, &entry, entryName.data(), uLong(entryName.size()),
                                    extraGlobal.data(), uLong(extraGlobal.size()), entryComment.data(),
                                    uLong(entryComment.size()))
            != UNZ_OK)
            return unreadable;
        entryName.truncate(int(entry.size_filename));
        entryComment.truncate(int(entry.size_file_comment));

        zip_fileinfo fileInfo {};
        fileInfo.dosDate = entry.dosDate;
        fileInfo.internal_fa = entry.internal_fa;
        fileInfo.external_fa = entry.external_fa;
        // Sizes at or above 0xffffffff need zip64 headers in the new entry.
        const int zip64 =
            entry.uncompressed_size >= 0xffffffffu || entry.compressed_size >= 0xffffffffu ? 1 : 0;
        const bool isPart = QString::fromUtf8(entryName) == partName;

        int method = 0;
        int level = 0;
        // raw is 0 for the part, so it is decompressed. Every other entry is opened raw (1) and
        // read still compressed, with method and level reported for the copy.
        if (unzOpenCurrentFile2(in.handle, &method, &level, isPart ? 0 : 1) != UNZ_OK)
            return unreadable;
        // Called with a null buffer, it returns the size of the local extra field.
        QByteArray extraLocal(unzGetLocalExtrafield(in.handle, nullptr, 0), '\0');
        if (!extraLocal.isEmpty()
            && unzGetLocalExtrafield(in.handle, extraLocal.data(), unsigned(extraLocal.size())) < 0)
            return unreadable;
        bool ok = false;
        // The size hint matches what each read returns: unpacked bytes for the part, compressed
        // bytes for raw entries.
        const QByteArray data =
            readCurrent(in.handle, qint64(isPart ? entry.uncompressed_size : entry.compressed_size), &ok);
        // Closing checks the contents against their CRC (for the part that is unpacked).
        if (unzCloseCurrentFile(in.handle) != UNZ_OK || !ok)
            return unreadable;

        const char *commentText = entryComment.isEmpty() ? nullptr : entryComment.constData();
        const void *localData = extraLocal.isEmpty() ? nullptr : extraLocal.constData();
        const void *globalData = extraGlobal.isEmpty() ? nullptr : extraGlobal.constData();
        // The edited part is recompressed with deflate at the default level; the library computes
        // its CRC and sizes while it is written.
        if (isPart) {
            const std::optional<QByteArray> changed = editPart(data, lines, locate);
            if (!changed)
                return unreadable;
            if (zipOpenNewFileInZip2_64(out.handle, entryName.constData(), &fileInfo, localData,
                                        uInt(extraLocal.size()), globalData, uInt(extraGlobal.size()),
                                        commentText, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, zip64)
                != ZIP_OK)
                return unwritable;
            if (zipWriteInFileInZip(out.handle, changed->constData(), unsigned(changed->size())) != ZIP_OK
                || zipCloseFileInZip(out.handle) != ZIP_OK)
                return unwritable;
            edited = true;
        } else {
            // Every other part is copied as it is stored, byte for byte.
            if (zipOpenNewFileInZip2_64(out.handle, entryName.constData(), &fileInfo, localData,
                                        uInt(extraLocal.size()), globalData, uInt(extraGlobal.size()),
                                        commentText, method, level, 1, zip64)
                != ZIP_OK)
                return unwritable;
            // Raw bytes need the original uncompressed size and CRC on close, since the library
            // cannot compute them from compressed data. An empty entry writes nothing before
            // closing.
            if ((!data.isEmpty()
                 && zipWriteInFileInZip(out.handle, data.constData(), unsigned(data.size())) != ZIP_OK)
                || zipCloseFileInZipRaw64(out.handle, entry.uncompressed_size, entry.crc) != ZIP_OK)
                return unwritable;
        }
    }
    // Stopping on anything but the end-of-list status means the directory could not be walked;
    // edited false means the part was never met.
    if (status != UNZ_END_OF_LIST_OF_FILE || !edited)
        return unreadable;
    if (!out.finish(comment))
        return unwritable;

    // The copy takes the document's permissions before it replaces it.
    QFile::setPermissions(tempPath, QFile::permissions(path));
    std::error_code error;
    // std::filesystem::rename replaces an existing file, so the document is swapped in one step.
    // On failure the remover deletes the copy and the document stays as it was.
    std::filesystem::rename(QFile::encodeName(tempPath).toStdString(), QFile::encodeName(path).toStdString(),
                            error);
    if (error)
        return unwritable;
    remover.release();
    return {};
}

} // namespace

namespace EmployeeLetter {

QString fileFilter()
{
    // .doc stays in the filter, so such a file can still be picked and then gets the explanation
    // from insertAddressBlock.
    return QCoreApplication::translate("EmployeeLetter", "Documents (*.docx *.odt *.doc)");
}

QString insertAddressBlock(const QString &path, const QStringList &lines)
{
    // Compared lower-cased, so LETTER.DOCX counts as .docx. A .doc file is refused before it is
    // opened, and any other suffix gets a message instead of a rewrite.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("doc"))
        return QCoreApplication::translate(
            "EmployeeLetter",
            "The address cannot be written into a Word 97-2003 document (.doc) without risk of "
            "damaging it. Please save the document as .docx or .odt and choose that file.");
    if (suffix == QLatin1String("docx"))
        return rewrite(path, QStringLiteral("word/document.xml"), QStringLiteral(".docx"), lines, locateDocx);
    if (suffix == QLatin1String("odt"))
        return rewrite(path, QStringLiteral("content.xml"), QStringLiteral(".odt"), lines, locateOdt);
    return QCoreApplication::translate("EmployeeLetter",
                                       "The address can be written only into .docx and .odt documents.");
}

} // namespace EmployeeLetter
