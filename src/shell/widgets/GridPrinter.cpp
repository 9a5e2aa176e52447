/*
 * Turns an export request into printed pages and adds Print buttons to screens that export.
 * capture() points s_capture at a local request and runs an export action; the shared export calls
 * offer(), which fills that request instead of letting the export write. attachTo() finds each
 * Export button, puts a Print button beside it, keeps the two in step through FollowExport, and
 * binds Ctrl+P. A Print click goes through printFrom(), which captures the request or falls back
 * to the visible grid, then opens preview(), whose pages come from print() and GridPages.
 */
#include "shell/widgets/GridPrinter.h"

#include "common/Platform.h"
#include "export/ExportCatalog.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"

#include <QCoreApplication>
#include <QAction>
#include <algorithm>
#include <QBoxLayout>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace {

// The request a capture in progress fills; it is null outside capture(), which is what makes
// offer() decline.
ExportRequest *s_capture = nullptr;
// Set by offer() so capture() can tell an offered request from its own default-constructed one.
bool s_captured = false;

} // namespace

GridPrinter::GridPrinter(const ExportRequest &request)
    : m_pages(request)
{
}

QPageLayout::Orientation GridPrinter::orientation() const
{
    return m_pages.orientation();
}

int GridPrinter::print(QPrinter &printer) const
{
    return m_pages.paint(printer);
}

bool GridPrinter::printToPdf(const QString &path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(orientation());
    // value(0) yields an empty name when there are no headings, where first() would need at least
    // one.
    printer.setDocName(headings().value(0));
    // Success rests only on print() reporting at least one page, so a paint that gives no pages
    // also counts as failure.
    return print(printer) > 0;
}

void GridPrinter::preview(QWidget *parent, Prompter *prompter) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation());
    printer.setDocName(headings().value(0));
    // The printer is declared before the dialog, so it outlives the dialog that holds its address.
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(headings().isEmpty() ? QCoreApplication::translate("GridPrinter", "Print Preview")
                                               : QCoreApplication::translate("GridPrinter", "Print Preview - ") + headings().first());
    // The dialog asks for pages whenever it needs them, and each request repaints through print();
    // capturing this holds because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter *target) { print(*target); });
    // Without a toolbar found by type, the preview still works but offers no Save as PDF.
    if (auto *toolbar = dialog.findChild<QToolBar *>()) {
        toolbar->addSeparator();
        QAction *savePdf = toolbar->addAction(QCoreApplication::translate("GridPrinter", "Save as PDF"));
        savePdf->setObjectName(QStringLiteral("actSavePdf"));
        // The dialog is captured by reference; the action lives in the dialog's toolbar, so it can
        // only fire while exec() runs.
        QObject::connect(savePdf, &QAction::triggered, &dialog, [this, &dialog, prompter] {
            // The suggested name is the first heading trimmed plus ".pdf": " Week 12 " gives "Week
            // 12.pdf", and no headings give ".pdf".
            QString path = QFileDialog::getSaveFileName(
                &dialog, QCoreApplication::translate("GridPrinter", "Save as PDF"),
                headings().value(0).trimmed() + QStringLiteral(".pdf"),
                QCoreApplication::translate("GridPrinter", "PDF files (*.pdf)"));
            // An empty path means the file dialog was cancelled.
            if (path.isEmpty())
                return;
            // "week" becomes "week.pdf"; "WEEK.PDF" is kept as it is.
            if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                path += QStringLiteral(".pdf");
            // Without a prompter a failed write goes unreported.
            if (!printToPdf(path) && prompter)
                prompter->critical(QCoreApplication::translate("GridPrinter", "The file %1 could not be written.").arg(path));
        });
    }
    dialog.exec();
}

std::optional<ExportRequest> GridPrinter::capture(const std::function<void()> &exportAction)
{
    ExportRequest request;
    // The request lives in this frame; the pointer is set before the action so offers made during
    // it land here.
    s_capture = &request;
    // Only an offer made during this call counts.
    s_captured = false;
    exportAction();
    // Cleared before returning, so later exports see no capture and write normally.
    s_capture = nullptr;
    // No offer means the action did not go through the shared export, and the caller must find the
    // data another way.
    if (!s_captured)
        return std::nullopt;
    return request;
}

bool GridPrinter::offer(const ExportRequest &request)
{
    // With no capture running the export goes ahead; a second offer in one capture overwrites the
    // first.
    if (!s_capture)
        return false;
    *s_capture = request;
    s_captured = true;
    return true;
}

namespace {

bool isExportButton(const QPushButton *button)
{
    // Mnemonic marks are dropped and spaces trimmed, so "E&xport " matches; the compare is against
    // the untranslated word, with the object name as a second test.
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
        // Each step skips past the character after '&'. In "Save && E&xit" the '&' at 5 is
        // followed by '&' (a literal ampersand, skipped), and the search from 7 finds '&' at 9,
        // adding 'x'. A trailing '&' ends the loop.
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
    // Every caption on the screen counts, including buttons whose letters are lower-cased here for
    // the compare.
    const QString used = usedMnemonics(screen);
    const QString word = QCoreApplication::translate("GridPrinter", "Print");
    // Takes the first letter of the translated word not yet used: with "p" used, "Print" becomes
    // "P&rint"; with every letter used, no mnemonic is set.
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!used.contains(word.at(i).toLower()))
            return word.left(i) + QLatin1Char('&') + word.mid(i);
    }
    return word;
}

bool usesCtrlP(const Screen &screen)
{
    // Only a QShortcut's primary key is compared, while every shortcut of an action is.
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
    // A widget or spacer item has no layout, which ends the recursion on that branch.
    if (!layout)
        return false;
    // Only a box layout can insert at an index; other layouts are only searched for nested
    // layouts.
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const int index = box->indexOf(anchor);
        if (index >= 0) {
            box->insertWidget(index + 1, widget);
            return true;
        }
    }
    // Depth-first through nested layouts until one holds the anchor.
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
    // Parented to the Print button, so the filter goes away with it.
    FollowExport(QPushButton *exportButton, QPushButton *printButton)
        : QObject(printButton)
        , m_print(printButton)
    {
        exportButton->installEventFilter(this);
    }

protected:
    // Always returns false, so the Export button still receives every event. ShowToParent and
    // HideToParent follow the button's own show and hide, not its window's.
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
    // A disabled Export button prints nothing, as its click would export nothing.
    if (!exportButton->isEnabled())
        return;
    // Clicking the Export button inside a capture makes the shared export offer its request
    // instead of writing a file.
    std::optional<ExportRequest> request = GridPrinter::capture([exportButton] { exportButton->click(); });
    if (!request) {
        // An Export button that does not go through the shared export: print the grid shown.
        const auto grids = screen.findChildren<Grid *>();
        // The first visible grid in findChildren order is the one printed; with none visible
        // nothing happens.
        const auto shown =
            std::find_if(grids.cbegin(), grids.cend(), [](const Grid *g) { return g->isVisible(); });
        if (shown == grids.cend())
            return;
        (*shown)->completeRows();
        request =
            ExportCatalog::grid(QString::fromLatin1(screen.metaObject()->className()), (*shown)->toTable());
    }
    // The temporary printer lives until the modal preview closes.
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
    // A screen without an Export button gets neither a Print button nor Ctrl+P.
    if (exports.isEmpty())
        return;
    // Worked out once, before any Print button exists, so every Print button gets the same letter.
    const QString caption = printCaption(screen);
    for (QPushButton *exportButton : std::as_const(exports)) {
        // Given the Export button's parent, so it can join the same layout.
        auto *print = new QPushButton(caption, exportButton->parentWidget());
        print->setObjectName(QStringLiteral("cmdPrint"));
        print->setToolTip(QCoreApplication::translate("GridPrinter", "Print preview (Ctrl+P)"));
        if (!insertAfter(exportButton->parentWidget()->layout(), exportButton, print)) {
            // A button placed by hand: the Print button goes just right of it.
            print->setGeometry(exportButton->geometry().translated(exportButton->width() + 6, 0));
        }
        print->setEnabled(exportButton->isEnabled());
        // isHidden() reads only the button's own state, where isVisible() would also depend on its
        // ancestors.
        print->setVisible(!exportButton->isHidden());
        new FollowExport(exportButton, print);
        // The connection ends with the screen, which keeps the captured screen reference in use
        // only while it exists.
        QObject::connect(print, &QPushButton::clicked, &screen,
                         [&screen, exportButton] { printFrom(screen, exportButton); });
    }
    // A Ctrl+P the screen already binds wins, and none is added.
    if (usesCtrlP(screen))
        return;
    auto *ctrlP = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &screen);
    ctrlP->setObjectName(QStringLiteral("printShortcut"));
    // Fires only while the focus is inside this screen, so several open screens do not clash.
    ctrlP->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(ctrlP, &QShortcut::activated, &screen, [&screen, exports] {
        // The first Export button that is visible and enabled prints; when none is, the key does
        // nothing.
        for (QPushButton *exportButton : exports) {
            if (exportButton->isVisible() && exportButton->isEnabled()) {
                printFrom(screen, exportButton);
                return;
            }
        }
    });
}
