#include "data/Database.h"

#include "data/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

QString Query::toText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

int Query::toInteger(const QVariant &v, int fallback)
{
    if (v.isNull())
        return fallback;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        return i;
    const double d = v.toDouble(&ok);
    return ok ? int(d) : fallback;
}

double Query::toNumber(const QVariant &v, double fallback)
{
    if (v.isNull())
        return fallback;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : fallback;
}

QDate Query::toDate(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString();
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QTime Query::toTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    QString s = v.toString();
    // A stored date and time keeps its time part.
    if (s.size() > 10 && (s[10] == u'T' || s[10] == u' '))
        s = s.mid(11);
    QTime t = QTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QTime::fromString(s, Qt::ISODate);
    if (!t.isValid())
        t = QTime::fromString(s, QStringLiteral("H:mm"));
    return t;
}

Database::Database(SqlDialect::Engine engine, const QString &location)
    : m_dialect(SqlDialect::create(engine))
    , m_connectionName(QStringLiteral("rotaweave-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_location(location)
{
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen() && m_dialect->engine() == SqlDialect::Engine::Sqlite && m_depth == 0) {
            // Keeps the planner's statistics in step with tables that grew: a quick, bounded
            // look that analyses only the tables that need it. A busy database skips it.
            QSqlQuery optimize(db);
            optimize.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            optimize.exec(QStringLiteral("PRAGMA analysis_limit = 400"));
            optimize.exec(QStringLiteral("PRAGMA optimize"));
        }
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::openSqlite(const QString &path, bool createFolder)
{
    std::unique_ptr<Database> db(new Database(SqlDialect::Engine::Sqlite, path));
    const QFileInfo info(path);
    if (!createFolder && !info.absoluteDir().exists())
        throw DbError(
            QStringLiteral("The database %1 cannot be opened: its folder %2 does not exist.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(info.absolutePath())));
    if (!QDir().mkpath(info.absolutePath()))
        throw DbError(
            QStringLiteral("The folder of the database cannot be created: %1").arg(info.absolutePath()));
    QSqlDatabase c = QSqlDatabase::addDatabase(db->m_dialect->qtDriver(), db->m_connectionName);
    c.setDatabaseName(path);
    // Another workstation writing the same file makes us wait for it rather than fail.
    c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!c.open())
        throw DbError(QStringLiteral("The database %1 cannot be opened: %2").arg(path, c.lastError().text()));
    db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    // With WAL, NORMAL keeps the file consistent after a crash and spares a disk flush per commit,
    // which actions that commit date by date (a booking series) would otherwise pay hundreds of times.
    db->execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    Schema::upgrade(*db);
    return db;
}

std::unique_ptr<Database> Database::openPostgres(const QString &host, int port, const QString &name,
                                                 const QString &user, const QString &password)
{
    std::unique_ptr<Database> db(
        new Database(SqlDialect::Engine::Postgres, QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(name)));
    QSqlDatabase c = QSqlDatabase::addDatabase(db->m_dialect->qtDriver(), db->m_connectionName);
    c.setHostName(host);
    c.setPort(port);
    c.setDatabaseName(name);
    c.setUserName(user);
    c.setPassword(password);
    if (!c.open())
        throw DbError(
            QStringLiteral("The database %1 cannot be opened: %2").arg(db->m_location, c.lastError().text()));
    Schema::upgrade(*db);
    return db;
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void Database::fail(const QSqlError &error, const QString &sql) const
{
    Q_UNUSED(sql);
    // SQLite's SQLITE_BUSY (5) and SQLITE_LOCKED (6); PostgreSQL's lock_not_available (55P03).
    const QString code = error.nativeErrorCode();
    const bool busy =
        code == QLatin1String("5") || code == QLatin1String("6") || code == QLatin1String("55P03");
    throw DbError(QStringLiteral("The database reported an error: %1").arg(error.text()), busy);
}

QSqlQuery Database::prepare(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q.lastError(), sql);
    for (const QVariant &v : values)
        q.addBindValue(m_dialect->toStorage(v));
    if (!q.exec())
        fail(q.lastError(), sql);
    return q;
}

Query Database::query(const QString &sql, const QVariantList &values)
{
    return Query(prepare(sql, values));
}

int Database::execute(const QString &sql, const QVariantList &values)
{
    return prepare(sql, values).numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = prepare(sql, values);
    return q.next() ? q.value(0) : QVariant();
}

bool Database::exists(const QString &sql, const QVariantList &values)
{
    return prepare(sql, values).next();
}

qint64 Database::insert(const QString &table, const Fields &fields)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : fields) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    QString sql = fields.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u','));
    if (m_dialect->engine() == SqlDialect::Engine::Postgres) {
        // The first column of every table with an auto-number is its id.
        const QSqlRecord rec = connection().record(table);
        if (!rec.isEmpty() && Schema::hasAutoNumber(table))
            sql += QStringLiteral(" RETURNING ") + rec.fieldName(0);
        QSqlQuery q = prepare(sql, values);
        return q.next() ? q.value(0).toLongLong() : 0;
    }
    const QSqlQuery q = prepare(sql, values);
    return Schema::hasAutoNumber(table) ? q.lastInsertId().toLongLong() : 0;
}

int Database::update(const QString &table, const Fields &fields, const QString &where,
                     const QVariantList &whereValues)
{
    QStringList sets;
    QVariantList values;
    for (const auto &[name, value] : fields) {
        sets << name + QStringLiteral("=?");
        values << value;
    }
    values += whereValues;
    return execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(u','), where), values);
}

namespace {
// The same 64-bit number for the same text in every process (FNV-1a).
qint64 stableKey(const QString &text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return qint64(hash);
}
} // namespace

void Database::lockForBooking(int employeeId, const QString &shiftId, const QDate &date)
{
    if (m_dialect->engine() != SqlDialect::Engine::Postgres)
        return;
    // Always the employee first, then the shift's date: two writers never wait on each other
    // in a circle.
    const QString keys[] = {
        QStringLiteral("booking-employee:%1").arg(employeeId),
        QStringLiteral("booking-shift:%1:%2").arg(date.toString(Qt::ISODate), shiftId.toLower())};
    for (const QString &key : keys)
        query(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {stableKey(key)});
}

void Database::backupTo(const QString &file)
{
    if (m_dialect->engine() == SqlDialect::Engine::Postgres)
        throw DbError(QStringLiteral("A shared PostgreSQL database is backed up with pg_dump."));
    if (QFileInfo::exists(file))
        throw DbError(QStringLiteral("The backup file %1 exists already; choose a new name.")
                          .arg(QDir::toNativeSeparators(file)));
    execute(QStringLiteral("VACUUM INTO ?"), {QFileInfo(file).absoluteFilePath()});
}

void Database::begin()
{
    if (m_depth++ == 0) {
        m_rollbackOnly = false;
        try {
            execute(m_dialect->beginTransaction());
        } catch (...) {
            m_depth = 0;
            throw;
        }
    }
}

void Database::commit()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        execute(QStringLiteral("ROLLBACK"));
        throw DbError(QStringLiteral("The changes were undone because part of them failed."));
    }
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

void Database::rollback()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true;
        return;
    }
    execute(QStringLiteral("ROLLBACK"));
}
