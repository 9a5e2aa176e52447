#include "employees/EmployeeLetter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <functional>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <system_error>

namespace {

const QString wordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");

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
    const QString w = prefix.isEmpty() ? QString() : prefix + u':';
    QString xml;
    for (const QString &line : lines) {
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

QString odtParagraphs(const QStringList &lines, const QString &prefix, bool declare)
{
    const QString t = prefix + u':';
    const QString ns = declare ? QStringLiteral(" xmlns:%1=\"%2\"").arg(prefix, textNs) : QString();
    QString xml;
    for (const QString &line : lines) {
        if (line.isEmpty())
            xml += QStringLiteral("<%1p%2/>").arg(t, ns);
        else
            xml += QStringLiteral("<%1p%2>%3</%1p>").arg(t, ns, odfText(line, t));
    }
    return xml;
}

struct Insertion
{
    qsizetype offset = -1; // in characters of the decoded part
    QString xml;
};

using Locator
    = std::function<std::optional<Insertion>(QXmlStreamReader &, const QString &text, const QStringList &)>;

// Where the tag the reader has just read begins: the last "<" before the reader's position
// (the reader may have looked one character ahead; "<" never stands inside a tag).
qsizetype tagBegin(const QXmlStreamReader &xml, const QString &text)
{
    return text.lastIndexOf(u'<', qsizetype(xml.characterOffset()) - 1);
}

// Just after the start tag that begins at begin, or -1 when it closes itself ("<x/>").
qsizetype afterStartTag(const QString &text, qsizetype begin)
{
    QChar quote;
    for (qsizetype i = begin; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == u'"' || ch == u'\'') {
            quote = ch;
        } else if (ch == u'>') {
            return text[i - 1] == u'/' ? -1 : i + 1;
        }
    }
    return -1;
}

// Right after the opening tag of the document body, with the body's own prefix.
std::optional<Insertion> locateDocx(QXmlStreamReader &xml, const QString &text, const QStringList &lines)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("body") && xml.namespaceUri() == wordNs) {
            const qsizetype offset = afterStartTag(text, tagBegin(xml, text));
            if (offset < 0)
                return std::nullopt;
            return Insertion {offset, docxParagraphs(lines, xml.prefix().toString())};
        }
    }
    return std::nullopt;
}

// Inside <office:text>, after the declarations that must open it and before the first content.
std::optional<Insertion> locateOdt(QXmlStreamReader &xml, const QString &text, const QStringList &lines)
{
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
    QString textPrefix;
    bool inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations()) {
                if (d.namespaceUri() == textNs && textPrefix.isEmpty())
                    textPrefix = d.prefix().toString();
            }
        }
        if (!inText) {
            if (xml.isStartElement() && xml.name() == QLatin1String("text")
                && xml.namespaceUri() == officeNs) {
                if (afterStartTag(text, tagBegin(xml, text)) < 0)
                    return std::nullopt; // <office:text/>
                inText = true;
            }
            continue;
        }
        if (xml.isStartElement()
            && prelude.contains({xml.namespaceUri().toString(), xml.name().toString()})) {
            xml.skipCurrentElement();
            continue;
        }
        if (xml.isStartElement() || xml.isEndElement()) {
            const bool declare = textPrefix.isEmpty();
            return Insertion {tagBegin(xml, text),
                odtParagraphs(lines, declare ? QStringLiteral("text") : textPrefix, declare)};
        }
    }
    return std::nullopt;
}

// The part with the paragraphs inserted; every byte before and after the insertion point kept.
std::optional<QByteArray> editPart(const QByteArray &part, const QStringList &lines, const Locator &locate)
{
    const QString text = QString::fromUtf8(part);
    if (text.toUtf8() != part)
        return std::nullopt; // not UTF-8: cannot splice safely
    QXmlStreamReader xml(text);
    std::optional<Insertion> at = locate(xml, text, lines);
    // A part that is not well-formed is left alone.
    while (!xml.atEnd())
        xml.readNext();
    if (!at || xml.hasError())
        return std::nullopt;
    const qsizetype bytes = text.left(at->offset).toUtf8().size();
    return part.left(bytes) + at->xml.toUtf8() + part.mid(bytes);
}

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

QString rewrite(const QString &path, const QString &partName, const QString &kind, const QStringList &lines,
    const Locator &locate)
{
    const QString name = QFileInfo(path).fileName();
    const QString unreadable
        = QStringLiteral("The document \"%1\" could not be read as a %2 document. It was not changed.")
              .arg(name, kind);
    const QString unwritable
        = QStringLiteral("The address could not be written into \"%1\". The document was not changed.")
              .arg(name);

    QuaZip in(path);
    if (!in.open(QuaZip::mdUnzip))
        return unreadable;
    if (!in.setCurrentFile(partName))
        return unreadable;

    // A complete new copy is written next to the document, then takes its place.
    const QFileInfo info(path);
    QString tempPath;
    {
        QTemporaryFile temp(
            info.absolutePath() + QStringLiteral("/.~") + info.fileName() + QStringLiteral(".XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            return unwritable;
        tempPath = temp.fileName();
    }
    TempFileRemover remover(tempPath);

    QuaZip out(tempPath);
    if (!out.open(QuaZip::mdCreate))
        return unwritable;
    out.setComment(in.getComment());

    bool edited = false;
    for (bool more = in.goToFirstFile(); more; more = in.goToNextFile()) {
        QuaZipFileInfo64 entry;
        if (!in.getCurrentFileInfo(&entry))
            return unreadable;
        QuaZipFile source(&in);
        QuaZipFile target(&out);
        const QuaZipNewInfo newInfo(entry);
        if (entry.name == partName) {
            if (!source.open(QIODevice::ReadOnly))
                return unreadable;
            const QByteArray original = source.readAll();
            source.close();
            if (source.getZipError() != UNZ_OK)
                return unreadable;
            const std::optional<QByteArray> changed = editPart(original, lines, locate);
            if (!changed)
                return unreadable;
            if (!target.open(QIODevice::WriteOnly, newInfo, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
                return unwritable;
            if (target.write(*changed) != changed->size())
                return unwritable;
            target.close();
            edited = true;
        } else {
            int method = 0;
            int level = 0;
            if (!source.open(QIODevice::ReadOnly, &method, &level, true))
                return unreadable;
            const QByteArray raw = source.readAll();
            source.close();
            if (!target.open(QIODevice::WriteOnly, newInfo, nullptr, entry.crc, method, level, true))
                return unwritable;
            if (target.write(raw) != raw.size())
                return unwritable;
            target.close();
        }
        if (target.getZipError() != ZIP_OK)
            return unwritable;
    }
    if (in.getZipError() != UNZ_OK || !edited)
        return unreadable;
    in.close();
    out.close();
    if (out.getZipError() != ZIP_OK)
        return unwritable;

    QFile::setPermissions(tempPath, QFile::permissions(path));
    std::error_code error;
    std::filesystem::rename(
        QFile::encodeName(tempPath).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error)
        return unwritable;
    remover.release();
    return {};
}

} // namespace

namespace EmployeeLetter {

QString fileFilter()
{
    return QStringLiteral("Documents (*.docx *.odt *.doc)");
}

QString insertAddressBlock(const QString &path, const QStringList &lines)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("doc"))
        return QStringLiteral(
            "The address cannot be written into a Word 97-2003 document (.doc) without risk of "
            "damaging it. Please save the document as .docx or .odt and choose that file.");
    if (suffix == QLatin1String("docx"))
        return rewrite(path, QStringLiteral("word/document.xml"), QStringLiteral(".docx"), lines, locateDocx);
    if (suffix == QLatin1String("odt"))
        return rewrite(path, QStringLiteral("content.xml"), QStringLiteral(".odt"), lines, locateOdt);
    return QStringLiteral("The address can be written only into .docx and .odt documents.");
}

} // namespace EmployeeLetter
