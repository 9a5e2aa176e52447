#include "shell/widgets/GridPrinter.h"

#include "common/Platform.h"
#include "export/ExportCatalog.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"

#include <QAction>
#include <algorithm>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace {

// A grid row on the sheet is about 255 twips high; used only to tell a wide grid from a tall one.
constexpr int rowTwips = 255;
// Columns headed "Sign-In"/"Sign-Out" are printed at least this wide, their rows twice as high,
// so there is room for a signature.
constexpr int signColumnTwips = 2200;

ExportRequest *s_capture = nullptr;
bool s_captured = false;

bool isSignColumn(const Table &table, int col)
{
    return table.rows() > 0 && table.text(0, col).startsWith(QLatin1String("Sign"), Qt::CaseInsensitive);
}

bool hasSignColumns(const Table &table)
{
    for (int col = 0; col < table.cols(); ++col) {
        if (isSignColumn(table, col))
            return true;
    }
    return false;
}

// Printed widths in twips; hidden (zero-width) columns do not print.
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

} // namespace

GridPrinter::GridPrinter(const ExportRequest &request)
{
    for (const QString &line :
         {request.title, request.subtitle, request.monthCaption, request.employeeCaption}) {
        if (!line.trimmed().isEmpty())
            m_headings << line;
    }
    switch (request.layout) {
    case ExportLayout::StackedSections:
        m_sections = request.sections;
        break;
    case ExportLayout::CodeList: {
        Table items(int(request.items.size()) + 1, 1);
        items.setText(0, 0, request.title);
        items.setColWidth(0, 4000);
        for (int i = 0; i < request.items.size(); ++i)
            items.setText(i + 1, 0, request.items.at(i));
        m_sections << ExportSection {QString(), items};
        break;
    }
    default:
        m_sections << ExportSection {QString(), request.table};
        break;
    }
}

QPageLayout::Orientation GridPrinter::orientation() const
{
    int widest = 0;
    int tall = 0;
    for (const ExportSection &section : m_sections) {
        int width = 0;
        for (int twips : printedWidths(section.table))
            width += twips;
        widest = qMax(widest, width);
        tall += section.table.rows() * rowTwips * (hasSignColumns(section.table) ? 2 : 1);
    }
    return widest > tall ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int GridPrinter::print(QPrinter &printer) const
{
    const int pages = layOut(printer, 0);
    return layOut(printer, pages) > 0 ? pages : 0;
}

// Lays out (and, with paint, draws) every page; returns the page count, 0 when the printer
// could not be opened. The first pass counts the pages for the "of m" of the page numbers.
int GridPrinter::layOut(QPrinter &printer, int totalPages) const
{
    const bool paint = totalPages > 0;
    QPainter painter;
    if (paint && !painter.begin(&printer))
        return 0;

    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont body(QStringLiteral("Sans Serif"), 9);
    QFont bold = body;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(14);
    QFont subtitle = body;
    subtitle.setPointSizeF(11);
    const QFontMetricsF bodyMetrics(body, &printer);
    const qreal lineHeight = bodyMetrics.height() * 1.5;
    const qreal padding = bodyMetrics.averageCharWidth() * 0.5;
    const qreal footerTop = area.height() - bodyMetrics.height() * 1.5;

    int page = 1;
    qreal y = 0;
    auto finishPage = [&] {
        if (!paint)
            return;
        painter.setFont(body);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, footerTop, area.width(), area.height() - footerTop), Qt::AlignCenter,
                         QStringLiteral("Page %1 of %2").arg(page).arg(totalPages));
    };
    auto newPage = [&] {
        finishPage();
        if (paint)
            printer.newPage();
        ++page;
        y = 0;
    };

    for (int i = 0; i < m_headings.size(); ++i) {
        const QFont &font = i == 0 ? title : subtitle;
        const qreal height = QFontMetricsF(font, &printer).height() * 1.4;
        if (paint) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, y, area.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                             m_headings.at(i));
        }
        y += height;
    }
    if (!m_headings.isEmpty())
        y += lineHeight * 0.5;

    for (const ExportSection &section : m_sections) {
        const Table &table = section.table;
        const QList<int> widths = printedWidths(table);
        int totalTwips = 0;
        for (int twips : widths)
            totalTwips += twips;
        const qreal scale = totalTwips > 0 ? area.width() / totalTwips : 0;
        const qreal rowHeight = lineHeight * (hasSignColumns(table) ? 2 : 1);
        const int headerRows = table.rows() > 0 ? 1 : 0;

        auto paintRow = [&](int row) {
            if (!paint)
                return;
            const bool header = row == 0;
            painter.setFont(header ? bold : body);
            qreal x = 0;
            for (int col = 0; col < table.cols(); ++col) {
                const qreal width = widths.at(col) * scale;
                if (width <= 0)
                    continue;
                const QRectF cell(x, y, width, rowHeight);
                if (header)
                    painter.fillRect(cell, QColor(0xE4, 0xE4, 0xE4));
                else if (const auto colour = table.background(row, col); colour && *colour != Colours::white)
                    painter.fillRect(cell, Colours::fromStored(*colour));
                painter.setPen(QPen(Qt::gray, 0));
                painter.drawRect(cell);
                painter.setPen(Qt::black);
                const QRectF inner = cell.adjusted(padding, 0, -padding, 0);
                const Qt::Alignment horizontal =
                    header ? Qt::AlignHCenter : (table.colAlignment(col) & Qt::AlignHorizontal_Mask);
                const QFontMetricsF metrics(painter.font(), &printer);
                painter.drawText(inner, int(horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter,
                                 metrics.elidedText(table.text(row, col), Qt::ElideRight, inner.width()));
                x += width;
            }
        };

        // A section starts on a new page unless its title, header row and first row fit.
        const qreal titleHeight = section.title.isEmpty() ? 0 : lineHeight;
        if (y > 0 && y + titleHeight + rowHeight * qMin(table.rows(), 2) > footerTop)
            newPage();
        if (!section.title.isEmpty()) {
            if (paint) {
                painter.setFont(bold);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, y, area.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 section.title);
            }
            y += titleHeight;
        }
        if (headerRows) {
            paintRow(0);
            y += rowHeight;
        }
        for (int row = 1; row < table.rows(); ++row) {
            if (y + rowHeight > footerTop) {
                newPage();
                paintRow(0);
                y += rowHeight;
            }
            paintRow(row);
            y += rowHeight;
        }
        y += lineHeight;
    }
    finishPage();
    return page;
}

bool GridPrinter::printToPdf(const QString &path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(orientation());
    printer.setDocName(m_headings.value(0));
    return print(printer) > 0;
}

void GridPrinter::preview(QWidget *parent, Prompter *prompter) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation());
    printer.setDocName(m_headings.value(0));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(m_headings.isEmpty() ? QStringLiteral("Print Preview")
                                               : QStringLiteral("Print Preview - ") + m_headings.first());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter *target) { print(*target); });
    if (auto *toolbar = dialog.findChild<QToolBar *>()) {
        toolbar->addSeparator();
        QAction *savePdf = toolbar->addAction(QStringLiteral("Save as PDF"));
        savePdf->setObjectName(QStringLiteral("actSavePdf"));
        QObject::connect(savePdf, &QAction::triggered, &dialog, [this, &dialog, prompter] {
            QString path = QFileDialog::getSaveFileName(
                &dialog, QStringLiteral("Save as PDF"),
                m_headings.value(0).trimmed() + QStringLiteral(".pdf"), QStringLiteral("PDF files (*.pdf)"));
            if (path.isEmpty())
                return;
            if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                path += QStringLiteral(".pdf");
            if (!printToPdf(path) && prompter)
                prompter->critical(QStringLiteral("The file %1 could not be written.").arg(path));
        });
    }
    dialog.exec();
}

std::optional<ExportRequest> GridPrinter::capture(const std::function<void()> &exportAction)
{
    ExportRequest request;
    s_capture = &request;
    s_captured = false;
    exportAction();
    s_capture = nullptr;
    if (!s_captured)
        return std::nullopt;
    return request;
}

bool GridPrinter::offer(const ExportRequest &request)
{
    if (!s_capture)
        return false;
    *s_capture = request;
    s_captured = true;
    return true;
}

namespace {

bool isExportButton(const QPushButton *button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    return caption.trimmed().compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0
        || button->objectName().compare(QLatin1String("cmdExport"), Qt::CaseInsensitive) == 0;
}

// The mnemonic letters the screen's buttons already use.
QString usedMnemonics(const Screen &screen)
{
    QString used;
    const auto buttons = screen.findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        const QString text = button->text();
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 2)) {
            if (text.at(i + 1) != QLatin1Char('&'))
                used += text.at(i + 1).toLower();
        }
    }
    return used;
}

QString printCaption(const Screen &screen)
{
    const QString used = usedMnemonics(screen);
    const QString word = QStringLiteral("Print");
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!used.contains(word.at(i).toLower()))
            return word.left(i) + QLatin1Char('&') + word.mid(i);
    }
    return word;
}

bool usesCtrlP(const Screen &screen)
{
    const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P);
    const auto shortcuts = screen.findChildren<QShortcut *>();
    for (const QShortcut *shortcut : shortcuts) {
        if (shortcut->key() == ctrlP)
            return true;
    }
    const auto actions = screen.findChildren<QAction *>();
    for (const QAction *action : actions) {
        if (action->shortcuts().contains(ctrlP))
            return true;
    }
    return false;
}

// Puts widget right after anchor in the box layout that holds anchor; false when none does.
bool insertAfter(QLayout *layout, QWidget *anchor, QWidget *widget)
{
    if (!layout)
        return false;
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const int index = box->indexOf(anchor);
        if (index >= 0) {
            box->insertWidget(index + 1, widget);
            return true;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (insertAfter(layout->itemAt(i)->layout(), anchor, widget))
            return true;
    }
    return false;
}

// Keeps the Print button shown and enabled as its Export button is (access rights, empty grids).
class FollowExport : public QObject
{
public:
    FollowExport(QPushButton *exportButton, QPushButton *printButton)
        : QObject(printButton)
        , m_print(printButton)
    {
        exportButton->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *exportButton = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::EnabledChange:
            m_print->setEnabled(exportButton->isEnabled());
            break;
        case QEvent::ShowToParent:
            m_print->setVisible(true);
            break;
        case QEvent::HideToParent:
            m_print->setVisible(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPushButton *m_print;
};

void printFrom(Screen &screen, QPushButton *exportButton)
{
    if (!exportButton->isEnabled())
        return;
    std::optional<ExportRequest> request = GridPrinter::capture([exportButton] { exportButton->click(); });
    if (!request) {
        // An Export button that does not go through the shared export: print the grid shown.
        const auto grids = screen.findChildren<Grid *>();
        const auto shown =
            std::find_if(grids.cbegin(), grids.cend(), [](const Grid *g) { return g->isVisible(); });
        if (shown == grids.cend())
            return;
        request =
            ExportCatalog::grid(QString::fromLatin1(screen.metaObject()->className()), (*shown)->toTable());
    }
    GridPrinter(*request).preview(&screen, &screen.prompter());
}

} // namespace

void GridPrinter::attachTo(Screen &screen)
{
    QList<QPushButton *> exports;
    const auto buttons = screen.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (isExportButton(button))
            exports << button;
    }
    if (exports.isEmpty())
        return;
    const QString caption = printCaption(screen);
    for (QPushButton *exportButton : std::as_const(exports)) {
        auto *print = new QPushButton(caption, exportButton->parentWidget());
        print->setObjectName(QStringLiteral("cmdPrint"));
        print->setToolTip(QStringLiteral("Print preview (Ctrl+P)"));
        if (!insertAfter(exportButton->parentWidget()->layout(), exportButton, print)) {
            // A button placed by hand: the Print button goes just right of it.
            print->setGeometry(exportButton->geometry().translated(exportButton->width() + 6, 0));
        }
        print->setEnabled(exportButton->isEnabled());
        print->setVisible(!exportButton->isHidden());
        new FollowExport(exportButton, print);
        QObject::connect(print, &QPushButton::clicked, &screen,
                         [&screen, exportButton] { printFrom(screen, exportButton); });
    }
    if (usesCtrlP(screen))
        return;
    auto *ctrlP = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &screen);
    ctrlP->setObjectName(QStringLiteral("printShortcut"));
    ctrlP->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(ctrlP, &QShortcut::activated, &screen, [&screen, exports] {
        for (QPushButton *exportButton : exports) {
            if (exportButton->isVisible() && exportButton->isEnabled()) {
                printFrom(screen, exportButton);
                return;
            }
        }
    });
}
