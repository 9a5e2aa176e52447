#pragma once

#include "data/DatabaseAddress.h"
#include "data/SqlDialect.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <utility>

// A statement or connection failure, with the engine's text for the user.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message, bool busy = false)
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_busy(busy)
    {
    }
    QString message() const { return m_message; }
    // Another workstation held the database longer than the busy timeout: trying again later
    // may succeed. Busy is not empty and not broken.
    bool isBusy() const { return m_busy; }

private:
    QString m_message;
    bool m_busy = false;
};

// One executed statement's rows, read forward. Readers treat null as empty / zero.
class Query
{
public:
    explicit Query(QSqlQuery query)
        : m_query(std::move(query))
    {
    }

    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    QVariant value(const QString &column) const { return m_query.value(column); }
    bool isNull(int column) const { return m_query.isNull(column); }
    bool isNull(const QString &column) const { return m_query.isNull(column); }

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

    int numRowsAffected() const { return m_query.numRowsAffected(); }
    QVariant lastInsertId() const { return m_query.lastInsertId(); }

    static QString toText(const QVariant &v);
    static int toInteger(const QVariant &v, int fallback = 0);
    static double toNumber(const QVariant &v, double fallback = 0);
    static QDate toDate(const QVariant &v);
    static QTime toTime(const QVariant &v);

private:
    QSqlQuery m_query;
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

private:
    Database(SqlDialect::Engine engine, const DatabaseAddress &address);
    QSqlQuery prepare(const QString &sql, const QVariantList &values);
    // A statement sent as it stands, unprepared: transaction control, which PostgreSQL does
    // not take as a prepared statement.
    void runUnprepared(const QString &sql);
    [[noreturn]] void fail(const QSqlError &error, const QString &sql) const;

    std::unique_ptr<SqlDialect> m_dialect;
    QString m_connectionName;
    QString m_location;
    DatabaseAddress m_address;
    int m_depth = 0;
    QStringList m_upgradeNotes;
    bool m_rollbackOnly = false;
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
