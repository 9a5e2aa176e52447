/*
 * Fills a grid from a RowStream as its parts arrive. start() shows the heading, then takeParts()
 * runs at once and on each partsReady to append parts and update the status. The grid's completion
 * hook points at finishNow(), which blocks until the stream is done, so an export gets every row.
 * Once the stream is done, the feed drops it and emits finished.
 */
#include "shell/widgets/GridFeed.h"

#include "data/RowStream.h"
#include "shell/widgets/Grid.h"

#include <QLabel>
#include <QLocale>

GridFeed::GridFeed(Grid &grid, QLabel &status, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_status(status)
{
    m_status.hide();
}

GridFeed::~GridFeed()
{
    // The hook captures this; clearing it keeps the grid from calling into a destroyed feed.
    m_grid.setCompletion({});
}

void GridFeed::start(std::unique_ptr<RowStream> stream)
{
    m_stream = std::move(stream);
    m_grid.setTable(m_stream->heading());
    m_grid.setCompletion([this] { finishNow(); });
    connect(m_stream.get(), &RowStream::partsReady, this, &GridFeed::takeParts);
    takeParts();
    // Row 0 is the header, so only a data row becomes current.
    if (m_grid.rows() > 1)
        m_grid.setCurrent(1, 0);
}

void GridFeed::finishNow()
{
    if (!m_stream)
        return;
    m_stream->waitForAll();
    takeParts();
}

void GridFeed::takeParts()
{
    if (!m_stream)
        return;
    // Done is read before the parts: parts handed over after the look arrive with the next call.
    const bool done = m_stream->done();
    const QList<Table> parts = m_stream->takeParts();
    for (const Table &part : parts)
        m_grid.appendRows(part);
    if (!done) {
        m_status.setText(tr("Loading… %1 rows").arg(QLocale().toString(m_stream->rowsRead())));
        m_status.show();
        return;
    }
    const QString failure = m_stream->failure();
    // Dropping the stream makes loading() false and later calls return early.
    m_stream.reset();
    m_grid.setCompletion({});
    m_status.hide();
    emit finished(failure);
}
