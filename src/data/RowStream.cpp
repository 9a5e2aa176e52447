#include "data/RowStream.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

RowStream::RowStream(const DatabaseAddress &address, std::unique_ptr<RowReport> report, QObject *parent)
    : QObject(parent)
    , m_address(address)
    , m_report(std::move(report))
    , m_heading(m_report->heading())
{
    m_thread = QThread::create([this] { read(); });
    m_thread->start();
}

RowStream::~RowStream()
{
    m_stop = true;
    {
        // Rows still on their way are not waited for.
        QMutexLocker lock(&m_mutex);
        if (m_reading)
            m_reading->cancelRunningStatement();
    }
    m_thread->wait();
    delete m_thread;
}

std::unique_ptr<RowStream> RowStream::firstRowsOf(const DatabaseAddress &address, std::unique_ptr<RowReport> report)
{
    auto stream = std::make_unique<RowStream>(address, std::move(report));
    stream->waitForFirstRows();
    if (const QString failure = stream->failure(); !failure.isEmpty())
        throw DbError(failure);
    return stream;
}

void RowStream::read()
{
    try {
        const std::unique_ptr<Database> db = Database::openForReading(m_address);
        // PostgreSQL plans a statement for its last row: years of bookings in date order are all
        // fetched and sorted before the first one is sent. This connection only streams, so its
        // plans are made for the first rows: in the order an index gives, the rest sorted within
        // each date as it comes.
        if (db->dialect().engine() == SqlDialect::Engine::Postgres)
            db->execute(QStringLiteral("SET enable_sort = off"));
        {
            QMutexLocker lock(&m_mutex);
            m_reading = db.get();
        }
        const auto notReading = qScopeGuard([this] {
            QMutexLocker lock(&m_mutex);
            m_reading = nullptr;
        });
        m_report->prepare(*db);
        Table empty = m_heading;
        empty.setRows(0);
        Table part = empty;
        int wanted = firstPartRows;
        QElapsedTimer since;
        since.start();
        Query q = db->query(m_report->sql(), m_report->values());
        while (!m_stop && q.next()) {
            m_report->countRow();
            m_report->addRow(part, q);
            ++m_rowsRead;
            // A part is handed over when full, or a tenth of a second after its first row (not
            // after the statement began: a server that sorts first sends nothing until then).
            if (part.rows() == 1)
                since.restart();
            if (part.rows() >= wanted || since.elapsed() >= 100) {
                hand(std::exchange(part, empty), false);
                m_report->newPart();
                wanted = partRows;
                since.restart();
            }
        }
        q.close();
        if (!m_stop && m_report->rowsRead() > 0)
            m_report->finish(part);
        hand(std::move(part), true);
    } catch (const DbError &e) {
        {
            QMutexLocker lock(&m_mutex);
            m_failure = e.message();
        }
        hand({}, true);
    } catch (const std::exception &e) {
        {
            QMutexLocker lock(&m_mutex);
            m_failure = QString::fromUtf8(e.what());
        }
        hand({}, true);
    }
}

void RowStream::hand(Table part, bool last)
{
    bool tell = false;
    {
        QMutexLocker lock(&m_mutex);
        if (part.rows() > 0)
            m_parts.append(std::move(part));
        m_done = last;
        tell = !m_told;
        m_told = true;
    }
    m_arrived.wakeAll();
    if (tell)
        emit partsReady();
}

void RowStream::waitForFirstRows()
{
    QMutexLocker lock(&m_mutex);
    while (!m_done && m_parts.isEmpty())
        m_arrived.wait(&m_mutex);
}

void RowStream::waitForAll()
{
    QMutexLocker lock(&m_mutex);
    while (!m_done)
        m_arrived.wait(&m_mutex);
}

QList<Table> RowStream::takeParts()
{
    QMutexLocker lock(&m_mutex);
    m_told = false;
    return std::exchange(m_parts, {});
}

bool RowStream::done() const
{
    QMutexLocker lock(&m_mutex);
    return m_done;
}

QString RowStream::failure() const
{
    QMutexLocker lock(&m_mutex);
    return m_failure;
}
