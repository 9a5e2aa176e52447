#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class Grid;
class QLabel;
class RowStream;

// Fills a grid from a report read in parts (RowStream): the heading and the rows read so far at
// once, each further part as it arrives, and meanwhile a status line "Loading… N rows". An
// export or a print of the grid waits for the rest. Destroying the feed (closing its screen)
// stops the reading.
class GridFeed : public QObject
{
    Q_OBJECT
public:
    GridFeed(Grid &grid, QLabel &status, QObject *parent);
    ~GridFeed() override;

    // Shows the stream's rows in the grid, from its heading on; a stream fed before stops.
    void start(std::unique_ptr<RowStream> stream);
    bool loading() const { return m_stream != nullptr; }
    // Waits for the rest of the rows and shows them.
    void finishNow();

signals:
    // Every row is shown; failure holds the database's message when the reading broke off.
    void finished(const QString &failure);

private:
    void takeParts();

    Grid &m_grid;
    QLabel &m_status;
    std::unique_ptr<RowStream> m_stream;
};
