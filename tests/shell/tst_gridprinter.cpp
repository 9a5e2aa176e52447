#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/GridPrinter.h"
#include "shell/widgets/Screen.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

Table numberedTable(int dataRows, int cols, int colTwips)
{
    Table table(dataRows + 1, cols);
    for (int col = 0; col < cols; ++col) {
        table.setText(0, col, QStringLiteral("Head%1").arg(col));
        table.setColWidth(col, colTwips);
        for (int row = 1; row <= dataRows; ++row)
            table.setText(row, col, QStringLiteral("r%1c%2").arg(row).arg(col));
    }
    return table;
}

// The text of a PDF file, page by page (pdftotext separates pages with a form feed).
QStringList pdfPages(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A result screen of the usual kind: a grid, then Export and Exit in a row; its Export
// hands the request to the shared export action.
class ResultScreen : public Screen
{
public:
    ResultScreen(ScreenHost &host, bool panelTakesCtrlP)
        : Screen(host, Kind::Search)
    {
        grid = new Grid(this);
        grid->setTable(numberedTable(3, 2, 1500));
        exportButton = new QPushButton(QStringLiteral("&Export"), this);
        exportButton->setObjectName(QStringLiteral("cmdExport"));
        auto *exitButton = new QPushButton(QStringLiteral("E&xit"), this);
        auto *row = new QHBoxLayout;
        row->addWidget(exportButton);
        row->addWidget(exitButton);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        layout->addLayout(row);
        connect(exportButton, &QPushButton::clicked, this, [this] {
            ExportRequest request;
            request.title = QStringLiteral("Report On Something");
            request.subtitle = QStringLiteral("From 01/06/2026 To 30/06/2026");
            request.table = grid->toTable();
            ExportAction::run(*this, request);
        });
        if (panelTakesCtrlP)
            new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    }
    Grid *grid;
    QPushButton *exportButton;
};

} // namespace

class TestGridPrinter : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void pdfHoldsTitleHeaderOnEveryPageAndLastRow();
    void orientation_data();
    void orientation();
    void signColumnsGetRoomToSign();
    void everyExportButtonGetsAPrintButton();
    void printCapturesTheExportInsteadOfWriting();
};

void TestGridPrinter::pdfHoldsTitleHeaderOnEveryPageAndLastRow()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, see scripts/install-deps) is not installed");
    ExportRequest request;
    request.title = QStringLiteral("Report On Roster");
    request.subtitle = QStringLiteral("Between 01/06/2026 and 30/06/2026");
    request.table = numberedTable(150, 4, 2000);
    request.table.setText(150, 0, QStringLiteral("LastRowMarker"));
    const GridPrinter printer(request);
    QCOMPARE(printer.orientation(), QPageLayout::Portrait);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    QVERIFY(printer.printToPdf(path));
    const QStringList pages = pdfPages(path);
    QVERIFY2(pages.size() > 1, "150 rows run over more than one page");
    QVERIFY(pages.first().contains(request.title));
    QVERIFY(pages.first().contains(request.subtitle));
    QVERIFY(!pages.at(1).contains(request.title)); // the title only heads the first page
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i).contains(QStringLiteral("Head3")), "the header row repeats on every page");
        QVERIFY(pages.at(i).contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
    }
    QVERIFY(pages.last().contains(QStringLiteral("LastRowMarker")));
    QVERIFY(pages.last().contains(QStringLiteral("r150c3")));
    // Every row is printed once.
    int printedRows = 0;
    for (const QString &page : pages)
        printedRows += page.count(QRegularExpression(QStringLiteral("\\br\\d+c3\\b")));
    QCOMPARE(printedRows, 150);

    // An unwritable file is a failure, not a silent success.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!printer.printToPdf(dir.filePath(QStringLiteral("missing/folder/grid.pdf"))));
}

void TestGridPrinter::orientation_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("schedule of a month: wide") << 5 << 33 << true;
    QTest::newRow("long list: tall") << 200 << 6 << false;
    QTest::newRow("empty grid") << 0 << 0 << false;
}

void TestGridPrinter::orientation()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, landscape);
    ExportRequest request;
    request.table = numberedTable(rows, cols, 1000);
    QCOMPARE(GridPrinter(request).orientation() == QPageLayout::Landscape, landscape);
}

void TestGridPrinter::signColumnsGetRoomToSign()
{
    // The same rows take more pages when a roster's sign columns need room for signatures.
    ExportRequest plain;
    plain.table = numberedTable(120, 3, 1500);
    ExportRequest roster = plain;
    roster.table.setText(0, 1, QStringLiteral("Sign-In"));
    roster.table.setText(0, 2, QStringLiteral("Sign-Out"));
    QTemporaryDir dir;
    QPrinter a(QPrinter::HighResolution);
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setOutputFileName(dir.filePath(QStringLiteral("a.pdf")));
    QPrinter b(QPrinter::HighResolution);
    b.setOutputFormat(QPrinter::PdfFormat);
    b.setOutputFileName(dir.filePath(QStringLiteral("b.pdf")));
    const int plainPages = GridPrinter(plain).print(a);
    const int rosterPages = GridPrinter(roster).print(b);
    QVERIFY(plainPages > 1);
    QVERIFY(rosterPages >= 2 * plainPages - 1);
}

void TestGridPrinter::everyExportButtonGetsAPrintButton()
{
    TestServices t;
    for (const bool panelTakesCtrlP : {false, true}) {
        TestHost host(t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), 1, 1});
        ResultScreen screen(host, panelTakesCtrlP);
        screen.show();
        QCoreApplication::processEvents();
        auto *print = screen.findChild<QPushButton *>(QStringLiteral("cmdPrint"));
        QVERIFY(print);
        QVERIFY(print->isVisible());
        // Beside the Export button, in its row.
        QCOMPARE(print->geometry().top(), screen.exportButton->geometry().top());
        QVERIFY(print->geometry().left() > screen.exportButton->geometry().right());
        QCOMPARE(print->text(), QStringLiteral("&Print"));
        // A screen whose panel already answers Ctrl+P keeps it.
        QCOMPARE(screen.findChild<QShortcut *>(QStringLiteral("printShortcut")) != nullptr, !panelTakesCtrlP);
        // The Print button follows the Export button's access.
        screen.exportButton->setEnabled(false);
        QVERIFY(!print->isEnabled());
        screen.exportButton->hide();
        QVERIFY(!print->isVisible());
    }
}

void TestGridPrinter::printCapturesTheExportInsteadOfWriting()
{
    TestServices t;
    TestHost host(t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), 1, 1});
    ResultScreen screen(host, false);
    screen.show();
    const std::optional<ExportRequest> request = GridPrinter::capture([&] { screen.exportButton->click(); });
    QVERIFY(request);
    QCOMPARE(request->title, QStringLiteral("Report On Something"));
    QCOMPARE(request->subtitle, QStringLiteral("From 01/06/2026 To 30/06/2026"));
    QCOMPARE(request->table, screen.grid->toTable());
    QVERIFY(t.opener.opened.isEmpty()); // nothing was written or opened
    QCOMPARE(GridPrinter(*request).headings(), QStringList({request->title, request->subtitle}));
    // Outside a capture the export writes as before.
    QVERIFY(!GridPrinter::offer(*request));
}

QTEST_MAIN(TestGridPrinter)
#include "tst_gridprinter.moc"
