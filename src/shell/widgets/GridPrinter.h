#pragma once

#include "export/GridExport.h"
#include "shell/widgets/GridPages.h"

#include <QPageLayout>
#include <QStringList>
#include <functional>
#include <optional>

class Prompter;
class QPrinter;
class QWidget;
class Screen;

// The printed form of what an Export button writes: the same title and subtitle (or captions)
// at the top of the first page, each grid with its columns fitted to the page width and its
// header row repeated on every page it runs over, and "Page n of m" at the foot of each page
// (GridPages lays the pages out).
class GridPrinter
{
public:
    explicit GridPrinter(const ExportRequest &request);

    // The lines above the first grid: title, subtitle, month and employee captions.
    const QStringList &headings() const { return m_pages.headings(); }
    // The grids in printing order; a code list prints as one column of its items.
    const QList<ExportSection> &sections() const { return m_pages.sections(); }

    // Landscape when the grids are wider than they are tall, portrait otherwise.
    QPageLayout::Orientation orientation() const;

    // Paints every page onto the printer (which may be a PDF file) and returns how many.
    int print(QPrinter &printer) const;
    // Writes a PDF file in the right orientation; false when the file cannot be written.
    bool printToPdf(const QString &path) const;

    // The print preview: print from there, or "Save as PDF" (a file that cannot be written
    // is told through the prompter).
    void preview(QWidget *parent, Prompter *prompter = nullptr) const;

    // The request an Export action would write, without writing it: runs exportAction and
    // returns what it handed to offer(), if anything.
    static std::optional<ExportRequest> capture(const std::function<void()> &exportAction);
    // Called by the export with each request; true when a print is capturing it, and then
    // the export must write nothing.
    static bool offer(const ExportRequest &request);

    // Gives a screen that exports a grid a "Print" button beside each Export button, and Ctrl+P
    // when the screen has no shortcut of its own on that key. Called once, when it is first shown.
    static void attachTo(Screen &screen);

private:
    GridPages m_pages;
};
