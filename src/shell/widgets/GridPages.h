#pragma once

#include "export/GridExport.h"

#include <QPageLayout>
#include <QStringList>

class QPagedPaintDevice;

// The printed pages of what an Export button writes, painted on any paged device: a printer, a
// print preview or a PDF file (QPdfWriter, which needs no display, only a QGuiApplication on
// the offscreen platform).
//
// No cell's text is cut: every column is as wide as its widest text at a legible type size
// (9 pt, down to 7 pt when that makes the columns fit across). When they still do not fit, the
// columns go on over further pages, each with the identifying columns (row number, id, name)
// repeated at its left, and the pages are numbered across, then down. A header may wrap onto
// two lines; cells keep the colours the grid shows.
class GridPages
{
public:
    explicit GridPages(const ExportRequest &request);

    // The lines above the first grid: title, subtitle, month and employee captions.
    const QStringList &headings() const { return m_headings; }
    // The grids in printing order; a code list prints as one column of its items.
    const QList<ExportSection> &sections() const { return m_sections; }

    // Landscape when the grids are wider than they are tall, portrait otherwise.
    QPageLayout::Orientation orientation() const;

    // Paints every page onto the device (already set to its page size and orientation) and
    // returns how many; 0 when the device could not be painted on.
    int paint(QPagedPaintDevice &device) const;

    // Writes the pages to a PDF file in the right orientation, through a temporary file that
    // replaces path only when complete. False (with the reason in error) when it could not.
    bool writePdf(const QString &path, QString *error = nullptr) const;

private:
    struct Layout;
    Layout layOut(QPagedPaintDevice &device) const;

    QStringList m_headings;
    QList<ExportSection> m_sections;
    QList<QList<bool>> m_boldColumns; // per section: columns printed bold (the time card's weekends)
};
