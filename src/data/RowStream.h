#pragma once

#include "data/DatabaseAddress.h"
#include "data/RowReport.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>
#include <memory>

class Database;
class QThread;

// Reads a RowReport on a connection and in a thread of its own and hands its rows over in parts
// while they are read: the first part as soon as a screenful is read, the next ones as they
// fill up or a tenth of a second passes, the totals with the last. The connection of the screen
// that started it stays free meanwhile. Destroying the stream stops the reading.
class RowStream : public QObject
{
    Q_OBJECT
public:
    static constexpr int firstPartRows = 50;
    static constexpr int partRows = 5000;

    RowStream(const DatabaseAddress &address, std::unique_ptr<RowReport> report, QObject *parent = nullptr);
    ~RowStream() override;
    // A screen's search: the stream started and its first rows read (rowsRead() is 0 when the
    // report found nothing); throws DbError when the reading failed before them.
    static std::unique_ptr<RowStream> firstRowsOf(const DatabaseAddress &address, std::unique_ptr<RowReport> report);

    // Waits until the first part is read, or the whole report when it is shorter.
    void waitForFirstRows();
    // Waits until every row is read.
    void waitForAll();
    // The parts read since the last call, in order.
    QList<Table> takeParts();
    // Every row is read (or the reading failed or stopped).
    bool done() const;
    // The data rows read so far.
    int rowsRead() const { return m_rowsRead.load(); }
    // The database's message when the reading failed; empty otherwise.
    QString failure() const;
    // The report's heading row and columns, for the grid the parts go into.
    const Table &heading() const { return m_heading; }

signals:
    // Parts are waiting to be taken; sent to the stream's own thread, once until they are taken.
    void partsReady();

private:
    void read();
    void hand(Table part, bool last);

    const DatabaseAddress m_address;
    const std::unique_ptr<RowReport> m_report;
    Database *m_reading = nullptr; // the worker's connection while it reads; guarded by m_mutex
    const Table m_heading;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_rowsRead {0};
    mutable QMutex m_mutex;
    QWaitCondition m_arrived;
    QList<Table> m_parts; // guarded by m_mutex, as the three below
    bool m_done = false;
    bool m_told = false; // partsReady sent and the parts not yet taken
    QString m_failure;
};
