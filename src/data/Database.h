#pragma once

#include "data/DatabaseAddress.h"
#include "data/SqlDialect.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

// A statement or connection failure, with the engine's text for the user.
class DbError : public std::runtime_error
{
public:
    // What a caller may do about the failure beyond showing it.
    enum class Kind {
        Statement, // the statement itself failed
        Busy, // another workstation held the database longer than the busy timeout: trying again
              // later may succeed. Busy is not empty and not broken.
        ConnectionLost, // the server went away (or the file failed): the next action reconnects
        TimedOut // the server ended a transaction left open too long; nothing of it was saved
    };
    explicit DbError(const QString &message, bool busy = false)
        : DbError(message, busy ? Kind::Busy : Kind::Statement)
    {
    }
    DbError(const QString &message, Kind kind)
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_kind(kind)
    {
    }
    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool isBusy() const { return m_kind == Kind::Busy; }
    bool connectionLost() const { return m_kind == Kind::ConnectionLost || m_kind == Kind::TimedOut; }

private:
    QString m_message;
    Kind m_kind = Kind::Statement;
};

// Which statement of a connection still has rows to be read. On one connection a statement is
// read to its end (or closed) before the next one starts: PostgreSQL's driver streams rows and
// silently drops the unread rest of a result when another statement starts. A statement started
// meanwhile is allowed while nobody reads on (a one-row look-up whose row was read); reading on
// from an interrupted statement is reported, as that is where rows get lost.
struct OpenStatement
{
    quint64 openId = 0; // 0: none open
    quint64 lastId = 0;
    QString sql;
    // Statements another one started over, by id: the statement that interrupted each, and its own text.
    QHash<quint64, std::pair<QString, QString>> interrupted;
    // Called with the interrupted statement's text and the one that started over it.
    static void report(const QString &openSql, const QString &newSql);
};

// One executed statement's rows, read forward. Readers treat null as empty / zero. A Query
// holds its connection until its rows are read to the end, close() is called or it is dropped;
// it can be moved, not copied.
class Query
{
public:
    Query(std::shared_ptr<QSqlQuery> query, std::shared_ptr<OpenStatement> open, quint64 id)
        : m_query(std::move(query))
        , m_open(std::move(open))
        , m_id(id)
    {
    }
    Query(Query &&other) noexcept
        : m_query(std::move(other.m_query))
        , m_open(std::move(other.m_open))
        , m_id(std::exchange(other.m_id, 0))
    {
    }
    Query &operator=(Query &&other) noexcept
    {
        if (this != &other) {
            close();
            m_query = std::move(other.m_query);
            m_open = std::move(other.m_open);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    ~Query() { close(); }

    // The next row; false at the end, which also frees the connection for the next statement.
    bool next()
    {
        if (m_id == 0)
            return false;
        if (m_open && !m_open->interrupted.isEmpty()) {
            const auto by = m_open->interrupted.constFind(m_id);
            if (by != m_open->interrupted.cend())
                OpenStatement::report(by->second, by->first);
        }
        if (m_query->next())
            return true;
        close();
        return false;
    }
    // Drops the rows not read yet and frees the connection.
    void close()
    {
        if (m_id == 0)
            return;
        m_query->finish();
        if (m_open) {
            if (m_open->openId == m_id)
                m_open->openId = 0;
            m_open->interrupted.remove(m_id);
        }
        m_id = 0;
    }
    QVariant value(int column) const { return m_query->value(column); }
    QVariant value(const QString &column) const { return m_query->value(column); }
    bool isNull(int column) const { return m_query->isNull(column); }
    bool isNull(const QString &column) const { return m_query->isNull(column); }

    QString text(int column) const { return toText(value(column)); }
    QString text(const QString &column) const { return toText(value(column)); }
    int integer(int column, int fallback = 0) const { return toInteger(value(column), fallback); }
    int integer(const QString &column, int fallback = 0) const { return toInteger(value(column), fallback); }
    double number(int column, double fallback = 0) const { return toNumber(value(column), fallback); }
    double number(const QString &column, double fallback = 0) const
    {
        return toNumber(value(column), fallback);
    }
    // An invalid QDate / QTime stands for null.
    QDate date(int column) const { return toDate(value(column)); }
    QDate date(const QString &column) const { return toDate(value(column)); }
    QTime time(int column) const { return toTime(value(column)); }
    QTime time(const QString &column) const { return toTime(value(column)); }

    int numRowsAffected() const { return m_query->numRowsAffected(); }
    QVariant lastInsertId() const { return m_query->lastInsertId(); }

    static QString toText(const QVariant &v);
    static int toInteger(const QVariant &v, int fallback = 0);
    static double toNumber(const QVariant &v, double fallback = 0);
    static QDate toDate(const QVariant &v);
    static QTime toTime(const QVariant &v);

private:
    std::shared_ptr<QSqlQuery> m_query;
    std::shared_ptr<OpenStatement> m_open;
    quint64 m_id = 0;
};

using Fields = QList<std::pair<QString, QVariant>>;

// The one database connection of a run. Every value reaches SQL as a bound parameter:
// statements carry "?" placeholders and the values travel beside them.
class Database
{
public:
    // Opens (creating if needed) the SQLite file and brings its schema up to date. The file's
    // folder must exist unless createFolder (the program's own default place): a mistyped
    // path must not start a new, empty centre.
    static std::unique_ptr<Database> openSqlite(const QString &path, bool createFolder = false);
    // Opens a shared PostgreSQL database and brings its schema up to date. The password, when
    // the server asks for one, comes from PGPASSFILE or ~/.pgpass as for every libpq program.
    static std::unique_ptr<Database> openPostgres(const DatabaseAddress &address);
    // A file or a PostgreSQL database, whichever the address names.
    static std::unique_ptr<Database> open(const DatabaseAddress &address, bool createFolder = false);
    // Another connection to a database the program already has open, for reading a long result
    // beside the screens' own connection (in a thread of its own): no schema upgrade, no
    // listening for other workstations' changes.
    static std::unique_ptr<Database> openForReading(const DatabaseAddress &address);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const SqlDialect &dialect() const { return *m_dialect; }
    // What the schema upgrade of this opening changed in existing rows, for the user to read.
    QStringList upgradeNotes() const { return m_upgradeNotes; }
    void addUpgradeNote(const QString &note) { m_upgradeNotes << note; }
    QSqlDatabase connection() const;
    QString location() const { return m_location; }
    // Where this database was opened from, to open it again (another connection, a backup).
    DatabaseAddress address() const { return m_address; }

    // Runs one statement with its values; throws DbError on failure.
    Query query(const QString &sql, const QVariantList &values = {});
    // Runs a statement that returns no rows; returns the number of rows it changed.
    int execute(const QString &sql, const QVariantList &values = {});
    // The first column of the first row, or a null QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    bool exists(const QString &sql, const QVariantList &values = {});
    // Adds a row and returns the auto-number the database gave it (0 when the table has none).
    qint64 insert(const QString &table, const Fields &fields);
    // Changes the given fields of the rows matching where (with its own placeholders).
    int update(const QString &table, const Fields &fields, const QString &where,
               const QVariantList &whereValues);

    // Transactions nest: the outermost one commits; any inner failure rolls the whole back.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }
    // Writes a consistent copy of the whole database to a new file while others go on working
    // (a read transaction). An existing file is refused. The copy is written under a temporary
    // name in the same folder and takes its name only when complete: a failed backup leaves no
    // file behind.
    void backupTo(const QString &file);
    // The same without opening the database for work: a SQLite file is only read (no journal
    // switch, no schema upgrade), so a user who may read it but not write it can back it up;
    // a PostgreSQL database is copied by pg_dump.
    static void backup(const DatabaseAddress &source, const QString &file);

    // How long the PostgreSQL server lets a transaction stay idle before it ends it (a workstation
    // frozen mid-save must not hold the others' writes for ever). Applies to connections opened
    // afterwards; 0 turns it off.
    static void setIdleTransactionTimeout(int seconds);
    static int idleTransactionTimeout();
    // Whether a statement started while another one's rows are unread stops the program (set by
    // ROTAWEAVE_STATEMENT_CHECKS=1 and in debug builds); otherwise it is logged. A test may put a
    // handler of its own in place; an empty one restores the default.
    static void setInterleaveHandler(std::function<void(const QString &openSql, const QString &newSql)> handler);
    // The text no engine can store unchanged: a NUL character or half of a surrogate pair.
    static bool isStorableText(const QString &text);
    // For tests: a failure that the first statement to match when (the next one, when empty)
    // reports instead of running, with the engine's error code and text, as a disk or a network
    // would give it. It fails once.
    using StatementMatch = std::function<bool(const QString &sql, const QVariantList &values)>;
    void injectFailure(const QString &nativeCode, const QString &text, StatementMatch when = {});
    // Asks the PostgreSQL server to stop the statement a connection opened for reading is
    // reading, so that closing it does not wait for the rows still to come; SQLite stops at the
    // next row anyway. Safe to call from another thread while the connection is open.
    void cancelRunningStatement();
    // How often the connection was opened again after it was lost.
    int reconnections() const { return m_reconnections; }

    // Where the data stands: a number that moves whenever a row the program shows may have
    // changed since it was last asked, by a write of this connection or by another one (another
    // workstation, another window's connection) as far as the engine tells: SQLite's data version
    // of the file, PostgreSQL's notifications. A screen keeps the number read before its search
    // with the rows, and searches again only when it moved. Writes to the working tables (the
    // remembered period, the availability worked out for a call, the reminders due) do not count.
    // On PostgreSQL another workstation's change arrives through the event loop.
    quint64 dataVersion();
    // How many statements every connection of the process ran through query(), execute() and
    // the others: a test's measure of whether a screen went to the database (also through a
    // connection of its own). The data version's own look does not count.
    static quint64 statementsRun();
    // The tables that hold a screen's working rows rather than the centre's data.
    static bool isWorkingTable(const QString &table);

private:
    Database(SqlDialect::Engine engine, const DatabaseAddress &address);
    // Opens the connection named m_connectionName and sets up the session.
    void connect();
    // Before a statement: a lost connection is opened again, unless a transaction was open on it.
    void reconnectIfLost();
    std::shared_ptr<QSqlQuery> prepare(const QString &sql, const QVariantList &values);
    std::shared_ptr<QSqlQuery> statementFor(const QString &sql);
    void checkNothingOpen(const QString &sql);
    // A statement sent as it stands, unprepared: transaction control, which PostgreSQL does
    // not take as a prepared statement.
    void runUnprepared(const QString &sql);
    [[noreturn]] void fail(const QSqlError &error, const QString &sql);
    bool connectionAnswers();
    // After a statement ran: a write to a table the screens show moves the data version, and on
    // PostgreSQL tells the other workstations (at commit, when inside a transaction).
    void noteWrite(const QString &sql);
    void announceChange();
    void prepareCancel();
    void listenForChanges();

    std::unique_ptr<SqlDialect> m_dialect;
    QString m_connectionName;
    QString m_location;
    DatabaseAddress m_address;
    int m_depth = 0;
    QStringList m_upgradeNotes;
    bool m_rollbackOnly = false;
    std::shared_ptr<OpenStatement> m_open = std::make_shared<OpenStatement>();
    // Statements prepared on this connection, reused by their text: one round trip each on
    // PostgreSQL instead of prepare, execute and deallocate.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    bool m_lost = false;
    bool m_committing = false;
    int m_reconnections = 0;
    quint64 m_ownChanges = 0;
    quint64 m_otherChanges = 0;
    qint64 m_fileVersion = -1; // SQLite's data_version when last looked at
    bool m_announcePending = false; // a write of this connection not yet announced to the others
    std::unique_ptr<QObject> m_listener; // receives PostgreSQL's notifications
    bool m_reader = false; // opened for reading beside another connection
    void *m_cancelRequest = nullptr; // libpq's, for a PostgreSQL connection opened for reading
    QString m_injectedCode;
    QString m_injectedText;
    StatementMatch m_injectedWhen;
};

// Rolls back unless committed, so an error or an early return leaves no half-done action.
class Transaction
{
public:
    explicit Transaction(Database &db)
        : m_db(db)
    {
        m_db.begin();
    }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.rollback();
            } catch (...) {
                // A failed rollback leaves the engine to discard the transaction itself.
            }
        }
    }
    void commit()
    {
        m_done = true;
        m_db.commit();
    }
    // Ends the transaction now without its changes (before telling the user, say).
    void rollback()
    {
        m_done = true;
        m_db.rollback();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};
