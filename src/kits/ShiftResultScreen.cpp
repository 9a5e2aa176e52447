/*
 * Base of the shift result lists: a subclass makes its buttons through the helpers here, calls
 * layOut, then hands rows to showTable or showStream. Each time the list becomes active, refresh
 * runs the subclass's searchAgain with a silent prompter. Inside it, searchNeeded checks m_shown,
 * so the search can be skipped while the criteria and the data version match those the rows were
 * read with.
 */
#include "kits/ShiftResultScreen.h"

#include "common/SilentPrompter.h"
#include "data/RowStream.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/GridFeed.h"
#include "shell/widgets/Grid.h"
#include "kits/ShiftScreenKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

ShiftResultScreen::ShiftResultScreen(ScreenHost &host, const QString &caption, const char *gridName)
    : Screen(host, Kind::Search)
    , m_grid(named(new Grid(this), gridName))
{
    setWindowTitle(caption);
}

void ShiftResultScreen::showTable(const Table &table)
{
    m_grid->setTable(table);
    m_grid->setFocus();
}

void ShiftResultScreen::showTable(const Table &table, quint64 seen, const CriteriaValue &criteria)
{
    m_shown.readAt(seen, criteria);
    showTable(table);
}

void ShiftResultScreen::showStream(std::unique_ptr<RowStream> stream)
{
    // The loading label and the feed are made on the first stream and reused by later ones. The
    // label lands just below the grid only when the layout is the QVBoxLayout that layOut makes;
    // otherwise it is created but placed in no layout.
    if (!m_feed) {
        m_loading = named(new QLabel(this), "lblLoading");
        if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
            box->insertWidget(box->indexOf(m_grid) + 1, m_loading);
        m_feed = new GridFeed(*m_grid, *m_loading, this);
        connect(m_feed, &GridFeed::finished, this, [this](const QString &failure) {
            // An empty failure text means the stream ended normally; only a failure is shown.
            if (!failure.isEmpty())
                prompter().critical(failure);
        });
    }
    m_feed->start(std::move(stream));
    m_grid->setFocus();
}

bool ShiftResultScreen::searchNeeded(const CriteriaValue &criteria)
{
    // When the rows are current nothing is noted. Otherwise the data version is noted with these
    // criteria before the caller's search runs.
    if (m_shown.current(db(), criteria))
        return false;
    m_shown.readAt(db().dataVersion(), criteria);
    return true;
}

QString ShiftResultScreen::currentKey() const
{
    const int row = m_grid->row();
    // Row 0 is the heading row, so only rows from 1 on yield a key.
    return row > 0 ? m_grid->text(row, 1) : QString();
}

QPushButton *ShiftResultScreen::actionButton(const char *name, const QString &caption,
                                             std::function<void()> action)
{
    QPushButton *b = button(this, name, caption);
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] { guarded(action); });
    return b;
}

void ShiftResultScreen::doubleClickRuns(QPushButton *button)
{
    // click() does nothing on a disabled button.
    connect(m_grid, &Grid::cellDoubleClicked, button, &QPushButton::click);
}

QPushButton *ShiftResultScreen::exportButton(const char *name)
{
    QPushButton *b = button(this, name, tr("&Export"));
    connect(b, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *m_grid); });
    return b;
}

QPushButton *ShiftResultScreen::exitButton(const char *name)
{
    QPushButton *b = button(this, name, tr("E&xit"));
    connect(b, &QPushButton::clicked, this, &Screen::closeScreen);
    return b;
}

void ShiftResultScreen::layOut(std::initializer_list<QPushButton *> buttons, QWidget *heading)
{
    auto *layout = new QVBoxLayout(this);
    if (heading)
        layout->addWidget(heading);
    layout->addWidget(m_grid);
    layout->addLayout(buttonRow(buttons));
}

void ShiftResultScreen::refresh()
{
    // A refresh started while another is still running returns at once.
    if (m_refreshing)
        return;
    m_refreshing = true;
    guarded([this] {
        SilentPrompter quiet;
        searchAgain(quiet);
    });
    m_refreshing = false;
}

// The base has no criteria to repeat, so a list that does not override this keeps its rows on
// refresh.
void ShiftResultScreen::searchAgain(Prompter &) { }

void ShiftResultScreen::activated()
{
    // A list that opens maximised comes back maximised.
    if (opensMaximised()) {
        if (auto *sub = parentWidget(); sub && !sub->isMaximized())
            sub->showMaximized();
    }
    refresh();
}
