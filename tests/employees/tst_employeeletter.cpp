/*
 * Tests EmployeeLetter::insertAddressBlock, which writes an address block into a letter file in
 * place. Each test writes a small .docx or .odt archive into a temporary directory with ZipFiles
 * and calls the function with address lines. It then reads the archive back and compares the
 * edited document part byte for byte, and the other entries' raw bytes against what was written.
 * Each refusal must return a message and leave both the file's bytes and the directory's file list
 * as they were.
 */
#include "ZipFiles.h"
#include "employees/EmployeeLetter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

void writeZip(const QString &path, const QList<ZipFiles::Entry> &entries)
{
    QVERIFY(ZipFiles::write(path, entries));
}

QList<std::tuple<QString, QByteArray, QByteArray>> readZip(const QString &path)
{
    return ZipFiles::read(path);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A minimal .docx body with non-ASCII UTF-8 text, so the test can check that the bytes on both
// sides of the insertion point come through unchanged.
const QByteArray docxBody =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p><w:r><w:t>Dear employee, caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9</w:t></w:r></w:p>"
    "<w:sectPr/></w:body></w:document>";

// Binds the text namespace to the prefix tx, so matching the inserted paragraphs shows that the
// function writes the document's own prefix.
const QByteArray odtContent =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:tx=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
    "<office:body><office:text>\n  <tx:sequence-decls><tx:sequence-decl "
    "tx:name=\"Table\"/></tx:sequence-decls>\n"
    "  <tx:p>Dear employee \xe2\x82\xac</tx:p></office:text></office:body></office:document-content>";

// The address lines contain an apostrophe, an ampersand, a double space, a comma with no space
// after it, and a trailing empty line, and each expected output below handles these in its own
// way.
const QStringList block = {"O'Brien Bob", "2 Oak & Elm  Ave", "Laval,Ontario", "K1A 0B1", ""};

} // namespace

class TestEmployeeLetter : public QObject
{
    Q_OBJECT

private slots:
    void docxGetsBlockFirstRestUnchanged();
    void odtGetsBlockAfterDeclarations();
    void odtBlockTakesOverTheFirstPageStyle();
    void refusalsLeaveFileAsItWas_data();
    void refusalsLeaveFileAsItWas();
};

// A stored, uncompressed image entry is included so that its raw bytes reveal whether an untouched
// entry was recompressed.
void TestEmployeeLetter::docxGetsBlockFirstRestUnchanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.docx"));
    // Fills the 3000 bytes with a varying pattern; for example, byte 1 is 7919 % 251 = 138.
    QByteArray image(3000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7919) % 251);
    writeZip(path,
             {{"[Content_Types].xml", "<Types/>"},
              {"word/document.xml", docxBody},
              {"word/media/image1.png", image, true},
              {"docProps/app.xml", "<Properties>x</Properties>"}});
    const auto before = readZip(path);

    QCOMPARE(EmployeeLetter::insertAddressBlock(path, block), QString());

    const auto after = readZip(path);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(std::get<0>(after[i]), std::get<0>(before[i])); // same order
        if (std::get<0>(after[i]) != QLatin1String("word/document.xml"))
            QCOMPARE(std::get<2>(after[i]), std::get<2>(before[i])); // raw bytes as they were
    }
    const QByteArray doc = std::get<1>(after[1]);
    // Each line becomes its own paragraph with xml:space="preserve" so that the double space
    // survives. The & is escaped as &amp;, and the empty last line becomes an empty paragraph.
    const QByteArray inserted = "<w:p><w:r><w:t xml:space=\"preserve\">O'Brien Bob</w:t></w:r></w:p>"
                                "<w:p><w:r><w:t xml:space=\"preserve\">2 Oak &amp; Elm  Ave</w:t></w:r></w:p>"
                                "<w:p><w:r><w:t xml:space=\"preserve\">Laval,Ontario</w:t></w:r></w:p>"
                                "<w:p><w:r><w:t xml:space=\"preserve\">K1A 0B1</w:t></w:r></w:p><w:p/>";
    // 8 is the length of <w:body>, so the block goes straight after the body's opening tag.
    const qsizetype at = docxBody.indexOf("<w:body>") + 8;
    QCOMPARE(doc, docxBody.left(at) + inserted + docxBody.mid(at));
    // Only the letter is in the directory, hidden files included, so no temporary or backup file
    // was left next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"letter.docx"});
}

// In the ODT, the block goes before the first paragraph and after the sequence declarations. The
// mimetype entry stays first, stored, with its raw bytes unchanged.
void TestEmployeeLetter::odtGetsBlockAfterDeclarations()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.odt"));
    writeZip(path,
             {{"mimetype", "application/vnd.oasis.opendocument.text", true},
              {"content.xml", odtContent},
              {"META-INF/manifest.xml", "<manifest/>"}});
    const auto before = readZip(path);

    QCOMPARE(EmployeeLetter::insertAddressBlock(path, block), QString());

    const auto after = readZip(path);
    QCOMPARE(after.size(), 3);
    QCOMPARE(std::get<0>(after[0]), QStringLiteral("mimetype"));
    QCOMPARE(std::get<2>(after[0]), std::get<2>(before[0]));
    QCOMPARE(std::get<2>(after[2]), std::get<2>(before[2]));
    // ODT collapses runs of spaces, so the second space in "Elm  Ave" is written as a tx:s element
    // with a count of 1.
    const QByteArray inserted = "<tx:p>O'Brien Bob</tx:p><tx:p>2 Oak &amp; Elm <tx:s tx:c=\"1\"/>Ave</tx:p>"
                                "<tx:p>Laval,Ontario</tx:p><tx:p>K1A 0B1</tx:p><tx:p/>";
    // The first <tx:p> in the content is the letter's own first paragraph, so the block lands
    // right before it.
    const qsizetype at = odtContent.indexOf("<tx:p>");
    QCOMPARE(std::get<1>(after[1]), odtContent.left(at) + inserted + odtContent.mid(at));
}

// Checks that the address paragraph gets a new style carrying the first paragraph's master page.
// It also checks that the first paragraph gets a copy of its old style without the master page,
// while P1 and the rest of the content stay unchanged.
void TestEmployeeLetter::odtBlockTakesOverTheFirstPageStyle()
{
    // A letterhead: the first paragraph's automatic style starts the "First Page" page style.
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:st=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:tx=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
        "<office:automatic-styles><st:style st:name=\"P1\" st:family=\"paragraph\" "
        "st:parent-style-name=\"Standard\" st:master-page-name=\"First_20_Page\">"
        "<st:paragraph-properties fo:margin-top=\"1cm\"/></st:style>"
        "<st:style st:name=\"P2\" st:family=\"paragraph\"/></office:automatic-styles>"
        "<office:body><office:text><tx:p tx:style-name=\"P1\">Dear employee</tx:p>"
        "<tx:p tx:style-name=\"P2\">Regards</tx:p></office:text></office:body></office:document-content>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letterhead.odt"));
    writeZip(path, {{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", content}});

    QCOMPARE(
        EmployeeLetter::insertAddressBlock(path, {QStringLiteral("Smith Ann"), QStringLiteral("1 Main St")}),
        QString());

    const QByteArray after = std::get<1>(readZip(path)[1]);
    QVERIFY(after.contains(
        "<st:style st:name=\"RotaweaveAddress\" st:family=\"paragraph\" st:parent-style-name=\"Standard\" "
        "st:master-page-name=\"First_20_Page\"/>"));
    // The letter's first paragraph keeps its look but no longer starts a page of its own.
    QVERIFY(after.contains("<st:style st:name=\"RotaweaveLetterStart\" st:family=\"paragraph\" "
                           "st:parent-style-name=\"Standard\"><st:paragraph-properties "
                           "fo:margin-top=\"1cm\"/></st:style></office:automatic-styles>"));
    // Only the first address line gets the new style; the second line is a plain paragraph.
    QVERIFY(
        after.contains("<office:text><tx:p tx:style-name=\"RotaweaveAddress\">Smith Ann</tx:p>"
                       "<tx:p>1 Main St</tx:p><tx:p tx:style-name=\"RotaweaveLetterStart\">Dear employee"));
    // Everything else is as it was: P1 is still there for any other paragraph using it.
    QVERIFY(after.contains("st:master-page-name=\"First_20_Page\"><st:paragraph-properties"));
    QVERIFY(after.contains("<tx:p tx:style-name=\"P2\">Regards</tx:p>"));
    // Reading the whole result with QXmlStreamReader checks that the edited content is still
    // well-formed XML.
    QXmlStreamReader xml(after);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// kind picks what is written: binary writes bytes that are not a zip archive, nopart writes a zip
// without word/document.xml, and badxml writes a document.xml cut 20 bytes short. The same binary
// bytes give different refusals for .doc, .docx and .txt, so the message also depends on the file
// name.
void TestEmployeeLetter::refusalsLeaveFileAsItWas_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("messageStart");

    QTest::newRow(".doc refused") << "old.doc"
                                  << "binary"
                                  << "The address cannot be written into a Word 97-2003";
    QTest::newRow("not a zip") << "broken.docx"
                               << "binary"
                               << "The document \"broken.docx\" could not be read";
    QTest::newRow("no document part") << "empty.docx"
                                      << "nopart"
                                      << "The document \"empty.docx\" could not be read";
    QTest::newRow("malformed xml") << "bad.docx"
                                   << "badxml"
                                   << "The document \"bad.docx\" could not be read";
    QTest::newRow("other format") << "notes.txt"
                                  << "binary"
                                  << "The address can be written only into";
}

void TestEmployeeLetter::refusalsLeaveFileAsItWas()
{
    QFETCH(QString, fileName);
    QFETCH(QString, kind);
    QFETCH(QString, messageStart);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    if (kind == QLatin1String("binary")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xd0\xcf\x11\xe0 not a zip at all");
    } else if (kind == QLatin1String("nopart")) {
        writeZip(path, {{"[Content_Types].xml", "<Types/>"}});
    } else {
        // Dropping the last 20 bytes cuts into the closing tags, so the XML cannot be parsed.
        writeZip(path, {{"word/document.xml", docxBody.left(docxBody.size() - 20)}});
    }
    // The bytes are taken before the call, so the comparison below shows that a refusal rewrote
    // nothing.
    const QByteArray original = fileBytes(path);

    const QString message = EmployeeLetter::insertAddressBlock(path, block);
    QVERIFY2(message.startsWith(messageStart), qPrintable(message));
    QCOMPARE(fileBytes(path), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {fileName});
}

QTEST_GUILESS_MAIN(TestEmployeeLetter)
#include "tst_employeeletter.moc"
