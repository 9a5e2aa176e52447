#include "shell/widgets/GridPages.h"

#include "common/DateText.h"
#include "shell/widgets/Colours.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal largestPoints = 9;
constexpr qreal smallestPoints = 7;

QFont bodyFont(qreal points)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(points);
    return font;
}

QFont boldFont(qreal points)
{
    QFont font = bodyFont(points);
    font.setBold(true);
    return font;
}

bool isWeekendDate(const QString &text)
{
    const QDate date = DateText::parseShortDate(text);
    return date.isValid() && (date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday);
}

// The width a header needs to show on at most two lines.
qreal twoLineWidth(const QString &text, const QFontMetricsF &metrics)
{
    const qreal whole = metrics.horizontalAdvance(text);
    qreal longestWord = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        longestWord = qMax(longestWord, metrics.horizontalAdvance(word));
    qreal width = qMax(longestWord, whole / 2);
    while (width < whole
           && metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height()
               > metrics.height() * 2.2)
        width *= 1.1;
    return qMin(width, whole);
}

} // namespace

// Where every grid goes: its columns' widths and bands at the chosen type size, and the pages
// as blocks of rows, so the first pass counts the pages and the second paints them.
struct GridPages::Layout
{
    struct Section
    {
        qreal points = largestPoints;
        QList<qreal> widths; // per table column, device pixels; 0: not printed
        QList<QList<int>> bands; // the columns of each band of pages across, in printing order
        qreal rowHeight = 0;
        qreal headerHeight = 0;
        qreal titleHeight = 0;
    };
    struct Block
    {
        int section = 0;
        int band = 0;
        int firstRow = 1; // data rows firstRow … lastRow - 1
        int lastRow = 1;
        qreal y = 0;
        bool title = false; // the section's title heads the block
    };
    QRectF area;
    qreal padding = 0;
    qreal footerTop = 0;
    QList<Section> sections;
    QList<QList<Block>> pages;
};

GridPages::GridPages(const ExportRequest &request)
    : m_sections(GridExport::printedSections(request))
{
    for (const QString &line :
         {request.title, request.subtitle, request.monthCaption, request.employeeCaption}) {
        if (!line.trimmed().isEmpty())
            m_headings << line;
    }
    for (const ExportSection &section : std::as_const(m_sections)) {
        QList<bool> bold(section.table.cols(), false);
        // The time card shows its weekend day columns bold; so does its print.
        if (request.layout == ExportLayout::TimeCard && section.table.rows() > 0) {
            for (int c = 0; c < section.table.cols(); ++c)
                bold[c] = isWeekendDate(section.table.text(0, c));
        }
        m_boldColumns << bold;
    }
}

QPageLayout::Orientation GridPages::orientation() const
{
    ExportRequest request;
    request.layout = ExportLayout::StackedSections;
    request.sections = m_sections;
    return GridExport::widerThanTall(request) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

GridPages::Layout GridPages::layOut(QPagedPaintDevice &device) const
{
    Layout layout;
    const qreal dpi = device.logicalDpiY();
    layout.area = QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(int(dpi)).size());
    const QFontMetricsF largeMetrics(bodyFont(largestPoints), &device);
    layout.padding = largeMetrics.averageCharWidth() * 0.5;
    layout.footerTop = layout.area.height() - largeMetrics.height() * 1.5;
    const qreal pageWidth = layout.area.width();

    // Each section's columns: as wide as their widest text at 9 pt; when they do not fit across,
    // the largest size down to 7 pt at which they do; else 9 pt in bands.
    for (int s = 0; s < m_sections.size(); ++s) {
        const Table &table = m_sections[s].table;
        const QList<int> twips = GridExport::printedWidths(table);
        // Each printed column's width at a type size: its widest text, the header on at most two
        // lines, measured at that size (glyphs do not scale exactly with it).
        const auto naturalWidths = [&](qreal points) {
            const QFontMetricsF body(bodyFont(points), &device);
            const QFontMetricsF bold(boldFont(points), &device);
            QList<qreal> widths(table.cols(), 0);
            for (int c = 0; c < table.cols(); ++c) {
                if (twips[c] <= 0)
                    continue;
                const QFontMetricsF &cellMetrics = m_boldColumns[s].value(c) ? bold : body;
                qreal widest = table.rows() > 0 ? twoLineWidth(table.text(0, c), bold) : 0;
                for (int r = 1; r < table.rows(); ++r)
                    widest = qMax(widest, cellMetrics.horizontalAdvance(table.text(r, c)));
                // Room for the rounding of glyph advances, and never narrower than a letter.
                widths[c] = qMax(widest * 1.05, body.averageCharWidth()) + 2 * layout.padding;
            }
            return widths;
        };
        const auto sum = [](const QList<qreal> &widths) {
            qreal total = 0;
            for (qreal w : widths)
                total += w;
            return total;
        };

        Layout::Section section;
        section.widths = naturalWidths(largestPoints);
        for (qreal points = largestPoints - 1; sum(section.widths) > pageWidth && points >= smallestPoints;
             points -= 1) {
            QList<qreal> smaller = naturalWidths(points);
            if (sum(smaller) <= pageWidth) {
                section.points = points;
                section.widths = smaller;
            }
        }
        qreal total = sum(section.widths);

        QList<int> printed;
        for (int c = 0; c < table.cols(); ++c) {
            if (section.widths[c] > 0)
                printed << c;
        }
        if (total <= pageWidth) {
            // One band: the room left is shared out as the grid shares its widths.
            int twipsTotal = 0;
            for (int c : std::as_const(printed))
                twipsTotal += twips[c];
            for (int c : std::as_const(printed))
                section.widths[c] += twipsTotal > 0 ? (pageWidth - total) * twips[c] / twipsTotal : 0;
            section.bands << printed;
        } else {
            // Bands of columns across, each led by the identifying columns unless those alone
            // would fill half the page.
            QList<int> identifying;
            qreal identifyingWidth = 0;
            for (int c : GridExport::identifyingColumns(table)) {
                if (section.widths[c] > 0) {
                    identifying << c;
                    identifyingWidth += section.widths[c];
                }
            }
            if (identifyingWidth > pageWidth / 2) {
                identifying.clear();
                identifyingWidth = 0;
            }
            const qreal room = pageWidth - identifyingWidth;
            QList<int> band;
            qreal used = 0;
            for (int c : std::as_const(printed)) {
                if (identifying.contains(c))
                    continue;
                // A text wider than a whole page is the one thing that is cut.
                section.widths[c] = qMin(section.widths[c], room);
                if (!band.isEmpty() && used + section.widths[c] > room) {
                    section.bands << identifying + band;
                    band.clear();
                    used = 0;
                }
                band << c;
                used += section.widths[c];
            }
            if (!band.isEmpty() || section.bands.isEmpty())
                section.bands << identifying + band;
        }

        const QFontMetricsF sized(bodyFont(section.points), &device);
        const QFontMetricsF sizedBold(boldFont(section.points), &device);
        const bool signs = GridExport::printedRowTwips(table) > 255;
        section.rowHeight = sized.height() * 1.5 * (signs ? 2 : 1);
        bool wraps = false;
        for (int c : std::as_const(printed)) {
            if (table.rows() > 0
                && sizedBold.horizontalAdvance(table.text(0, c)) > section.widths[c] - 2 * layout.padding)
                wraps = true;
        }
        section.headerHeight = table.rows() > 0 ? (wraps ? sizedBold.height() * 2.5 : sized.height() * 1.5) : 0;
        section.titleHeight = m_sections[s].title.isEmpty() ? 0 : largeMetrics.height() * 1.5;
        layout.sections << section;
    }

    // The pages: the headings on the first, then each grid, its header on every page it runs
    // over; a grid in bands across is numbered across, then down.
    layout.pages << QList<Layout::Block>();
    qreal y = 0;
    for (int i = 0; i < m_headings.size(); ++i)
        y += QFontMetricsF(i == 0 ? boldFont(14) : bodyFont(11), &device).height() * 1.4;
    if (!m_headings.isEmpty())
        y += largeMetrics.height() * 0.75;
    const qreal gap = largeMetrics.height() * 1.5;

    auto newPage = [&] {
        layout.pages << QList<Layout::Block>();
        y = 0;
    };

    for (int s = 0; s < m_sections.size(); ++s) {
        const Layout::Section &section = layout.sections[s];
        const int rows = m_sections[s].table.rows();
        const qreal firstNeed = section.titleHeight + section.headerHeight + section.rowHeight * qMin(rows - 1, 1);
        const bool bands = section.bands.size() > 1;
        // A grid starts on a new page unless its title, header and first row fit; a grid in
        // bands needs the page to itself.
        if ((y > 0 && y + firstNeed > layout.footerTop) || (bands && !layout.pages.last().isEmpty()))
            newPage();
        int row = 1;
        bool first = true;
        qreal top = y;
        do {
            const qreal start = top + (first ? section.titleHeight : 0) + section.headerHeight;
            const int fit = qMax(1, int((layout.footerTop - start) / section.rowHeight));
            const int last = qMin(qMax(rows, 1), row + fit);
            for (int b = 0; b < section.bands.size(); ++b) {
                if (!(first && b == 0))
                    newPage();
                layout.pages.last() << Layout::Block {s, b, row, last, first ? top : 0, first};
            }
            y = (first ? top : 0) + (first ? section.titleHeight : 0) + section.headerHeight
                + (last - row) * section.rowHeight;
            row = last;
            first = false;
            top = 0;
        } while (row < rows);
        y += gap;
    }
    return layout;
}

int GridPages::paint(QPagedPaintDevice &device) const
{
    const Layout layout = layOut(device);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int total = int(layout.pages.size());
    for (int p = 0; p < total; ++p) {
        if (p > 0)
            device.newPage();
        if (p == 0) {
            qreal y = 0;
            for (int i = 0; i < m_headings.size(); ++i) {
                const QFont font = i == 0 ? boldFont(14) : bodyFont(11);
                const qreal height = QFontMetricsF(font, &device).height() * 1.4;
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, y, layout.area.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                                 m_headings.at(i));
                y += height;
            }
        }
        for (const Layout::Block &block : layout.pages[p]) {
            const Layout::Section &section = layout.sections[block.section];
            const Table &table = m_sections[block.section].table;
            qreal y = block.y;
            if (block.title) {
                if (!m_sections[block.section].title.isEmpty()) {
                    painter.setFont(boldFont(largestPoints));
                    painter.setPen(Qt::black);
                    painter.drawText(QRectF(0, y, layout.area.width(), section.titleHeight),
                                     Qt::AlignLeft | Qt::AlignVCenter, m_sections[block.section].title);
                }
                y += section.titleHeight;
            }
            if (table.rows() == 0)
                continue;
            const QList<int> &columns = section.bands[block.band];
            auto paintRow = [&](int row, qreal height) {
                const bool header = row == 0;
                qreal x = 0;
                for (int col : columns) {
                    const qreal width = section.widths[col];
                    const QRectF cell(x, y, width, height);
                    if (header)
                        painter.fillRect(cell, QColor(0xE4, 0xE4, 0xE4));
                    else if (const auto colour = table.background(row, col); colour && *colour != Colours::white)
                        painter.fillRect(cell, Colours::fromStored(*colour));
                    painter.setPen(QPen(Qt::gray, 0));
                    painter.drawRect(cell);
                    painter.setPen(Qt::black);
                    painter.setFont(header || m_boldColumns[block.section].value(col) ? boldFont(section.points)
                                                                                       : bodyFont(section.points));
                    const QRectF inner = cell.adjusted(layout.padding, 0, -layout.padding, 0);
                    const Qt::Alignment horizontal =
                        header ? Qt::AlignHCenter : (table.colAlignment(col) & Qt::AlignHorizontal_Mask);
                    const QString text = table.text(row, col);
                    const QFontMetricsF metrics(painter.font(), &device);
                    // Only a text wider than a whole page is elided; a header wraps instead.
                    painter.drawText(inner,
                                     int(horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter
                                         | (header ? Qt::TextWordWrap : 0),
                                     header ? text : metrics.elidedText(text, Qt::ElideRight, inner.width() + 1));
                    x += width;
                }
                y += height;
            };
            paintRow(0, section.headerHeight);
            for (int row = block.firstRow; row < block.lastRow; ++row)
                paintRow(row, section.rowHeight);
        }
        painter.setFont(bodyFont(largestPoints));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, layout.footerTop, layout.area.width(), layout.area.height() - layout.footerTop),
                         Qt::AlignCenter, QCoreApplication::translate("GridPages", "Page %1 of %2").arg(p + 1).arg(total));
    }
    painter.end();
    return total;
}

bool GridPages::writePdf(const QString &path, QString *error) const
{
    // Written beside the target and renamed when complete: a failure leaves an earlier file.
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        if (error)
            *error = QCoreApplication::translate("GridPages", "The folder %1 does not exist.").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        // The paper of the user's country, as a printer set up there would have.
        const QPageSize paper(QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4
                                                                                     : QPageSize::Letter);
        writer.setPageLayout(QPageLayout(paper, orientation(), QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setTitle(m_headings.value(0));
        writer.setCreator(QStringLiteral("Rotaweave"));
        pages = paint(writer);
    }
    if (pages == 0 || !file.commit()) {
        if (error)
            *error = pages == 0 ? QCoreApplication::translate("GridPages", "The pages could not be painted.") : file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
