// The month schedule, the roster and the time card of a small centre printed to PDF and read back
// as text: every cell's text is there whole (nothing cut to "…"), the identifying columns head
// every page, the pages are numbered, and a wide grid prints across.
#include "common/SilentPrompter.h"
#include "export/ExportCatalog.h"
#include "reports/TimeCard.h"
#include "sample/SampleCentre.h"
#include "scheduling/Roster.h"
#include "scheduling/Schedule.h"
#include "shell/widgets/GridPages.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDate today(2027, 3, 17);
const QDate monthStart(2027, 3, 1);
const QDate monthEnd(2027, 3, 31);

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page (pdftotext separates pages with a form feed). The font joins letters
// such as "fi" into one glyph, which reads back as one ligature character: spelled out again.
QStringList pdfPages(const QString &path)
{
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const std::pair<char16_t, const char *> ligatures[] = {
        {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
    for (const auto &[ligature, letters] : ligatures)
        text.replace(QChar(ligature), QString::fromLatin1(letters));
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Whether the text holds the words of text whole, with nothing of another word glued on.
bool holdsWhole(const QString &page, const QString &text)
{
    const QRegularExpression whole(QStringLiteral("(?<!\\S)") + QRegularExpression::escape(text.simplified())
                                   + QStringLiteral("(?!\\S)"));
    return whole.match(page).hasMatch();
}

} // namespace

class TestReadablePrints : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCellWholeAndIdentifiedOnEveryPage_data();
    void everyCellWholeAndIdentifiedOnEveryPage();
};

void TestReadablePrints::initTestCase()
{
    useTestLocale();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, see scripts/install-deps) is not installed");
}

void TestReadablePrints::everyCellWholeAndIdentifiedOnEveryPage_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("identifying"); // header texts every page must show
    QTest::addColumn<bool>("landscape");
    QTest::newRow("month schedule") << "schedule" << QStringList {u"EmpID"_s, u"Name"_s} << true;
    // The roster heads its id column "EMP ID", which wraps onto two lines.
    QTest::newRow("roster") << "roster" << QStringList {u"EMP"_s, u"Name"_s} << true;
    QTest::newRow("time card") << "timecard" << QStringList {u"Sr.No"_s, u"Emp_ID"_s} << true;
}

void TestReadablePrints::everyCellWholeAndIdentifiedOnEveryPage()
{
    QFETCH(QString, report);
    QFETCH(QStringList, identifying);
    QFETCH(bool, landscape);
    TestDb db;
    SampleOptions options;
    options.employees = 30;
    options.seed = 7;
    options.today = today;
    SampleCentre::fill(*db, options);
    SilentPrompter prompter;

    ExportRequest request;
    if (report == QLatin1String("schedule")) {
        Schedule::Request r;
        r.from = monthStart;
        r.to = monthEnd;
        const Schedule::Result result = Schedule::searchAgain(*db, prompter, r);
        request = ExportCatalog::grid(u"frmSchMain"_s, result.grid, result.teamLeaderCaption);
    } else if (report == QLatin1String("roster")) {
        DatePeriod period;
        period.period = DatePeriod::Kind::Between;
        period.from = QDate(2027, 3, 15);
        period.to = QDate(2027, 3, 21);
        request = ExportCatalog::grid(u"frmgridofroster"_s,
                                      Roster::rosterTable(Roster::search(*db, prompter, Roster::Filter {}, period)));
    } else {
        TimeCard::Request r;
        r.from = monthStart;
        r.to = monthEnd;
        const TimeCard::Result result = TimeCard::search(*db, prompter, r);
        request = ExportCatalog::timeCard(result.table, result.from, result.to);
    }
    const Table &table = request.table;
    QVERIFY(table.rows() > 10);

    const GridPages pages(request);
    QCOMPARE(pages.orientation() == QPageLayout::Landscape, landscape);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"print.pdf"_s);
    QString error;
    QVERIFY2(pages.writePdf(path, &error), qPrintable(error));
    if (landscape) {
        const QRegularExpressionMatch size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s)
                                                 .match(run(u"pdfinfo"_s, {path}));
        QVERIFY(size.hasMatch());
        QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), "printed across");
    }

    const QStringList printed = pdfPages(path);
    QVERIFY(!printed.isEmpty());
    const QString all = printed.join(u'\n');
    QVERIFY2(!all.contains(u'…'), "no text is cut");
    for (int i = 0; i < printed.size(); ++i) {
        QVERIFY2(printed[i].contains(u"Page %1 of %2"_s.arg(i + 1).arg(printed.size())),
                 qPrintable(u"page %1 is numbered"_s.arg(i + 1)));
        for (const QString &header : identifying)
            QVERIFY2(holdsWhole(printed[i], header),
                     qPrintable(u"page %1 lacks the column %2:\n%3"_s.arg(i + 1).arg(header, printed[i].left(1500))));
    }
    // Every data cell's text, whole.
    for (int r = 1; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            const QString text = table.text(r, c).simplified();
            if (!text.isEmpty() && table.colWidth(c) > 0)
                QVERIFY2(holdsWhole(all, text), qPrintable(u"row %1 column %2: \"%3\" is not printed whole"_s
                                                               .arg(r)
                                                               .arg(c)
                                                               .arg(text)));
        }
    }
    // A grid wider than the page goes on over pages across, each row's id printed beside its
    // cells on every one of them: the first employee's id heads a row on the first two pages.
    if (report == QLatin1String("schedule")) {
        QVERIFY2(printed.size() >= 2, "a month of days does not fit across one page");
        const QString firstId = table.text(Schedule::firstEmployeeRow, Schedule::idColumn);
        const QString firstName = table.text(Schedule::firstEmployeeRow, Schedule::nameColumn);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(holdsWhole(printed[i], firstName));
            QVERIFY(QRegularExpression(u"(?m)^\\s*"_s + firstId + u"\\s"_s).match(printed[i]).hasMatch());
        }
        QVERIFY(holdsWhole(printed[0], table.text(0, Schedule::firstDateColumn)));
        QVERIFY(!holdsWhole(printed[0], table.text(0, table.cols() - 2)));
    }
}

QTEST_MAIN(TestReadablePrints)
#include "tst_readableprints.moc"
