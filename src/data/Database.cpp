#include "data/Database.h"

#include "common/StorableText.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUuid>
#include <atomic>
#include <functional>
#include <dlfcn.h>
#include <sys/stat.h>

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

namespace {

int idleTimeoutSeconds = 30;
std::function<void(const QString &, const QString &)> interleaveHandler;
// Enough for every statement a session runs over and over; a rare statement past it empties the
// cache, which fills again with what is in use.
constexpr qsizetype maxPreparedStatements = 400;

QString lostText()
{
    return QCoreApplication::translate("Database", "The connection to the database server was lost. Rotaweave will reconnect when it answers.");
}

bool statementChecksOn()
{
#ifndef NDEBUG
    return true;
#else
    static const bool on = qEnvironmentVariableIntValue("ROTAWEAVE_STATEMENT_CHECKS") == 1;
    return on;
#endif
}

} // namespace

void OpenStatement::report(const QString &openSql, const QString &newSql)
{
    if (interleaveHandler) {
        interleaveHandler(openSql, newSql);
        return;
    }
    const QByteArray text =
        QStringLiteral("Rows were read from a statement after another one started on the "
                       "same connection (its unread rows are lost on PostgreSQL).\nRead: %1\nStarted: %2")
            .arg(openSql.simplified(), newSql.simplified())
            .toUtf8();
    if (statementChecksOn())
        qFatal("%s", text.constData());
    qWarning("%s", text.constData());
}

namespace {

std::atomic<quint64> statementCount {0};

// The channel a workstation's committed change is announced on.
const QString changeChannel = QStringLiteral("rotaweave_data");

// The table a statement writes, or an empty text for a statement that only reads.
QString writtenTable(const QString &sql)
{
    static const QRegularExpression write(
        QStringLiteral("^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|REPLACE\\s+INTO|UPDATE|DELETE\\s+FROM|"
                       "CREATE\\s+(?:UNIQUE\\s+)?(?:TABLE|INDEX)(?:\\s+IF\\s+NOT\\s+EXISTS)?|"
                       "DROP\\s+(?:TABLE|INDEX)(?:\\s+IF\\s+EXISTS)?|ALTER\\s+TABLE|TRUNCATE(?:\\s+TABLE)?)"
                       "\\s+\"?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = write.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isSchemaChange(const QString &sql)
{
    const QString start = sql.trimmed().left(6).toUpper();
    return start.startsWith(QLatin1String("CREATE")) || start.startsWith(QLatin1String("ALTER"))
        || start.startsWith(QLatin1String("DROP"));
}

} // namespace

void Database::setIdleTransactionTimeout(int seconds)
{
    idleTimeoutSeconds = std::max(0, seconds);
}

int Database::idleTransactionTimeout()
{
    return idleTimeoutSeconds;
}

void Database::setInterleaveHandler(std::function<void(const QString &, const QString &)> handler)
{
    interleaveHandler = std::move(handler);
}

bool Database::isStorableText(const QString &text)
{
    return TextStorage::isStorable(text);
}

void Database::injectFailure(const QString &nativeCode, const QString &text, StatementMatch when)
{
    m_injectedCode = nativeCode;
    m_injectedText = text;
    if (nativeCode.isEmpty())
        m_injectedWhen = {};
    else
        m_injectedWhen = when ? std::move(when) : [](const QString &, const QVariantList &) { return true; };
}

namespace {

// libpq's cancel request, found in the copy Qt's PostgreSQL driver loaded: the program links no
// database client library of its own.
struct PgCancel
{
    using Get = void *(*)(void *);
    using Send = int (*)(void *, char *, int);
    using Free = void (*)(void *);
    Get get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "PQgetCancel"));
    Send send = reinterpret_cast<Send>(dlsym(RTLD_DEFAULT, "PQcancel"));
    Free free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "PQfreeCancel"));
    bool found() const { return get && send && free; }
    static const PgCancel &functions()
    {
        static const PgCancel f;
        return f;
    }
};

} // namespace

Database::Database(SqlDialect::Engine engine, const DatabaseAddress &address)
    : m_dialect(SqlDialect::create(engine))
    , m_connectionName(QStringLiteral("rotaweave-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_location(address.toString())
    , m_address(address)
{
}

Database::~Database()
{
    if (m_cancelRequest)
        PgCancel::functions().free(m_cancelRequest);
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen() && !m_lost && !m_reader && m_dialect->engine() == SqlDialect::Engine::Sqlite && m_depth == 0) {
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

namespace {
// Qt's database drivers are plug-ins of their own packages: a missing one is named with the
// package that brings it, not as "Driver not loaded".
void requireDriver(const QString &driver, const QString &engine, const QString &package)
{
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DbError(QCoreApplication::translate(
                          "Database", "Qt's %1 driver (%2) is not installed: install the package %3.")
                          .arg(engine, driver, package));
}
} // namespace

void Database::connect()
{
    QSqlDatabase c = connection();
    if (m_dialect->engine() == SqlDialect::Engine::Sqlite) {
        c.setDatabaseName(m_address.path);
        // Another workstation writing the same file makes us wait for it rather than fail.
        c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!c.open())
            throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be opened: %2")
                              .arg(m_address.path, c.lastError().text()));
        QSqlQuery setup(c);
        // With WAL, NORMAL keeps the file consistent after a crash and spares a disk flush per
        // commit, which actions that commit date by date (a booking series) would otherwise pay
        // hundreds of times.
        for (const char *pragma :
             {"PRAGMA foreign_keys = OFF", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
            if (!setup.exec(QString::fromLatin1(pragma)))
                throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be opened: %2")
                                  .arg(m_address.path, setup.lastError().text()));
        }
        return;
    }
    c.setHostName(m_address.host);
    c.setPort(m_address.port);
    c.setDatabaseName(m_address.name);
    c.setUserName(m_address.user);
    // Waiting for another workstation's write is bounded, as SQLite's busy timeout is; the wait
    // ends in "busy", which the user may retry. A transaction left idle (a workstation frozen
    // mid-save) is ended by the server, so it cannot hold the others' writes for ever.
    // A centre's data lives in the server's memory, where reading a row by an index costs about
    // what reading it in sequence does: with the default cost of a random read (made for spinning
    // disks) the planner scans a whole year of calls rather than look up a team's employees.
    c.setConnectOptions(QStringLiteral("connect_timeout=10;options='-c lock_timeout=5000 "
                                       "-c idle_in_transaction_session_timeout=%1 -c random_page_cost=1.1'")
                            .arg(qint64(idleTimeoutSeconds) * 1000));
    if (!c.open())
        throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be opened: %2")
                          .arg(m_location, c.lastError().text()));
    listenForChanges();
}

std::unique_ptr<Database> Database::openSqlite(const QString &path, bool createFolder)
{
    requireDriver(QStringLiteral("QSQLITE"), QStringLiteral("SQLite"), QStringLiteral("libqt6sql6-sqlite"));
    std::unique_ptr<Database> db(new Database(SqlDialect::Engine::Sqlite, DatabaseAddress::file(path)));
    const QFileInfo info(path);
    if (!createFolder && !info.absoluteDir().exists())
        throw DbError(
            QCoreApplication::translate("Database",
                                        "The database %1 cannot be opened: its folder %2 does not exist.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(info.absolutePath())));
    if (!QDir().mkpath(info.absolutePath()))
        throw DbError(
            QCoreApplication::translate("Database", "The folder of the database cannot be created: %1")
                .arg(info.absolutePath()));
    QSqlDatabase::addDatabase(db->m_dialect->qtDriver(), db->m_connectionName);
    db->connect();
    Schema::upgrade(*db);
    return db;
}

std::unique_ptr<Database> Database::openPostgres(const DatabaseAddress &address)
{
    requireDriver(QStringLiteral("QPSQL"), QStringLiteral("PostgreSQL"), QStringLiteral("libqt6sql6-psql"));
    std::unique_ptr<Database> db(new Database(SqlDialect::Engine::Postgres, address));
    QSqlDatabase::addDatabase(db->m_dialect->qtDriver(), db->m_connectionName);
    db->connect();
    // The case-insensitive text type comes from an extension, which must exist before the first
    // table that uses it. Looked up first, so a current database is only read.
    if (!db->exists(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")))
        db->execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    Schema::upgrade(*db);
    return db;
}

std::unique_ptr<Database> Database::openForReading(const DatabaseAddress &address)
{
    const bool postgres = address.isPostgres();
    std::unique_ptr<Database> db(new Database(
        postgres ? SqlDialect::Engine::Postgres : SqlDialect::Engine::Sqlite, address));
    db->m_reader = true;
    QSqlDatabase::addDatabase(db->m_dialect->qtDriver(), db->m_connectionName);
    db->connect();
    if (postgres)
        db->prepareCancel();
    return db;
}

std::unique_ptr<Database> Database::open(const DatabaseAddress &address, bool createFolder)
{
    if (address.isPostgres())
        return openPostgres(address);
    return openSqlite(address.path, createFolder);
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::connectionAnswers()
{
    QSqlQuery probe(connection());
    if (probe.exec(QStringLiteral("SELECT 1")))
        return true;
    // A server that answers with an error of its own (a failed transaction) is still there.
    return !probe.lastError().nativeErrorCode().isEmpty();
}

void Database::fail(const QSqlError &error, const QString &sql)
{
    Q_UNUSED(sql);
    const QString code = error.nativeErrorCode();
    // SQLite's SQLITE_BUSY (5) and SQLITE_LOCKED (6); PostgreSQL's lock_not_available (55P03),
    // a lock wait cancelled by its timeout (57014) and a deadlock (40P01).
    static const QStringList busyCodes = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("55P03"),
                                          QStringLiteral("57014"), QStringLiteral("40P01")};
    if (busyCodes.contains(code))
        throw DbError(
            QCoreApplication::translate("Database", "The database reported an error: %1").arg(error.text()),
            true);
    bool lost = false;
    if (m_dialect->engine() == SqlDialect::Engine::Sqlite) {
        // SQLITE_IOERR (10, with its extended codes) and SQLITE_CANTOPEN (14): the file or the
        // disk failed; the next action opens the file again.
        bool numeric = false;
        const int primary = code.toInt(&numeric) & 0xff;
        if (numeric && (primary == 10 || primary == 14)) {
            m_lost = true;
            throw DbError(QCoreApplication::translate("Database", "The database file could not be read or written (%1). Rotaweave will open "
                             "it again with the next action.")
                              .arg(error.text()),
                          DbError::Kind::ConnectionLost);
        }
    } else {
        // The server ended a transaction this workstation left idle too long (25P03); it also
        // closes the session.
        if (code == QLatin1String("25P03") || error.text().contains(QLatin1String("idle-in-transaction"))) {
            m_lost = true;
            throw DbError(QCoreApplication::translate("Database", "The database ended this change because it waited too long; nothing of it "
                             "was saved."),
                          DbError::Kind::TimedOut);
        }
        // No answer from the server carries no SQLSTATE (or a connection one: 08…, or the
        // server shutting down: 57P01…57P03); the session is then gone.
        if (code.isEmpty() || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0")))
            lost = !connectionAnswers();
    }
    if (lost) {
        m_lost = true;
        QString text = lostText();
        if (m_committing)
            text += u' ' + QCoreApplication::translate("Database", "The change may have been saved; look before making it again.");
        else if (m_depth > 0)
            text += u' ' + QCoreApplication::translate("Database", "Nothing of this change was saved.");
        throw DbError(text, DbError::Kind::ConnectionLost);
    }
    throw DbError(
        QCoreApplication::translate("Database", "The database reported an error: %1").arg(error.text()));
}

void Database::reconnectIfLost()
{
    if (!m_lost)
        return;
    // A transaction begun on the lost connection is gone with it: its remaining statements must
    // not run on a new connection, outside it.
    if (m_depth > 0)
        throw DbError(lostText() + u' ' + QCoreApplication::translate("Database", "Nothing of this change was saved."),
                      DbError::Kind::ConnectionLost);
    m_statements.clear();
    m_open->openId = 0;
    connection().close();
    try {
        connect();
    } catch (const DbError &) {
        connection().close();
        throw DbError(lostText(), DbError::Kind::ConnectionLost);
    }
    m_lost = false;
    ++m_reconnections;
    // What others changed while the line was down was never announced to this session.
    ++m_otherChanges;
}

void Database::checkNothingOpen(const QString &sql)
{
    // The open statement may not read on: the new one takes the connection.
    if (m_open->openId != 0) {
        m_open->interrupted.insert(m_open->openId, {sql, m_open->sql});
        m_open->openId = 0;
    }
}

std::shared_ptr<QSqlQuery> Database::statementFor(const QString &sql)
{
    const auto cached = m_statements.constFind(sql);
    // A statement still held by an earlier Query (its rows dropped, the Query kept) is not shared.
    if (cached != m_statements.cend() && cached->use_count() == 1)
        return *cached;
    auto q = std::make_shared<QSqlQuery>(connection());
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        fail(q->lastError(), sql);
    if (cached == m_statements.cend()) {
        if (m_statements.size() >= maxPreparedStatements)
            m_statements.clear();
        m_statements.insert(sql, q);
    }
    return q;
}

std::shared_ptr<QSqlQuery> Database::prepare(const QString &sql, const QVariantList &values)
{
    for (const QVariant &v : values) {
        if (v.typeId() == QMetaType::QString && !isStorableText(v.toString()))
            throw DbError(QCoreApplication::translate("Database", "The text contains a character that cannot be stored."));
    }
    reconnectIfLost();
    if (m_depth == 0 && m_open->openId == 0)
        announceChange(); // a write read through query() before this statement
    checkNothingOpen(sql);
    if (m_injectedWhen && m_injectedWhen(sql, values)) {
        m_injectedWhen = {};
        fail(QSqlError(m_injectedText, m_injectedText, QSqlError::ConnectionError, m_injectedCode), sql);
    }
    // A statement without values is sent as it stands: PostgreSQL's driver prepares with SQL
    // PREPARE, which takes no DDL (CREATE, ALTER) and no transaction control.
    ++statementCount;
    if (values.isEmpty()) {
        if (isSchemaChange(sql))
            m_statements.clear(); // a prepared statement may name the tables as they were
        auto q = std::make_shared<QSqlQuery>(connection());
        q->setForwardOnly(true);
        if (!q->exec(sql))
            fail(q->lastError(), sql);
        noteWrite(sql);
        return q;
    }
    std::shared_ptr<QSqlQuery> q = statementFor(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        q->bindValue(int(i), m_dialect->toStorage(values.at(i)));
    if (!q->exec()) {
        const QSqlError error = q->lastError();
        q->finish();
        fail(error, sql);
    }
    noteWrite(sql);
    return q;
}

void Database::prepareCancel()
{
    const PgCancel &pq = PgCancel::functions();
    const QVariant handle = connection().driver()->handle();
    if (!pq.found() || !handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return;
    if (void *connection = *static_cast<void *const *>(handle.constData()))
        m_cancelRequest = pq.get(connection);
}

void Database::cancelRunningStatement()
{
    if (m_cancelRequest) {
        char error[256];
        PgCancel::functions().send(m_cancelRequest, error, int(sizeof error));
    }
}

quint64 Database::statementsRun()
{
    return statementCount.load();
}

bool Database::isWorkingTable(const QString &table)
{
    static const QStringList working = {QStringLiteral("tbldt"), QStringLiteral("tblavail"),
                                        QStringLiteral("tblRemTemp"), QStringLiteral("tblloginwait")};
    return working.contains(table, Qt::CaseInsensitive);
}

void Database::noteWrite(const QString &sql)
{
    // Reads are most statements: the first word tells them apart before any pattern runs.
    const QChar first = sql.trimmed().isEmpty() ? QChar() : sql.trimmed().at(0).toUpper();
    if (first == u'S' || first == u'W' || first == u'P' || first.isNull())
        return;
    const QString table = writtenTable(sql);
    if (table.isEmpty() || isWorkingTable(table))
        return;
    ++m_ownChanges;
    // The others hear of it once it is committed: outside a transaction as soon as the statement's
    // own result is read (a notification sent meanwhile would drop it), inside one just before its
    // commit.
    if (m_dialect->engine() == SqlDialect::Engine::Postgres)
        m_announcePending = true;
}

void Database::announceChange()
{
    if (!m_announcePending)
        return;
    m_announcePending = false;
    QSqlQuery notify(connection());
    if (!notify.exec(QStringLiteral("SELECT pg_notify('%1', '')").arg(changeChannel)))
        fail(notify.lastError(), notify.lastQuery());
}

void Database::listenForChanges()
{
    if (m_dialect->engine() != SqlDialect::Engine::Postgres || m_reader)
        return;
    QSqlDriver *driver = connection().driver();
    if (!m_listener) {
        m_listener = std::make_unique<QObject>();
        QObject::connect(driver, &QSqlDriver::notification, m_listener.get(),
                         [this](const QString &name, QSqlDriver::NotificationSource source, const QVariant &) {
                             if (name == changeChannel && source != QSqlDriver::SelfSource)
                                 ++m_otherChanges;
                         });
    }
    // A failed subscription leaves only this connection's own writes counted: screens then miss
    // other workstations' changes until their next search, as before notifications existed.
    if (!driver->subscribeToNotification(changeChannel))
        qWarning("Rotaweave: changes of other workstations cannot be followed: %s",
                 qPrintable(driver->lastError().text()));
}

quint64 Database::dataVersion()
{
    if (m_depth == 0 && m_open->openId == 0 && !m_lost)
        announceChange();
    if (m_lost)
        return m_ownChanges + ++m_otherChanges;
    if (m_dialect->engine() == SqlDialect::Engine::Sqlite) {
        // The file's data version moves with every commit of another connection, this
        // connection's own ones aside.
        QSqlQuery look(connection());
        qint64 version = -1;
        if (look.exec(QStringLiteral("PRAGMA data_version")) && look.next())
            version = look.value(0).toLongLong();
        if (version < 0 || version != m_fileVersion) {
            m_fileVersion = version;
            ++m_otherChanges;
        }
    }
    return m_ownChanges + m_otherChanges;
}

void Database::runUnprepared(const QString &sql)
{
    if (m_lost)
        throw DbError(lostText(), DbError::Kind::ConnectionLost);
    checkNothingOpen(sql);
    QSqlQuery q(connection());
    if (!q.exec(sql))
        fail(q.lastError(), sql);
}

Query Database::query(const QString &sql, const QVariantList &values)
{
    std::shared_ptr<QSqlQuery> q = prepare(sql, values);
    const quint64 id = ++m_open->lastId;
    m_open->openId = id;
    m_open->sql = sql;
    return Query(std::move(q), m_open, id);
}

int Database::execute(const QString &sql, const QVariantList &values)
{
    const std::shared_ptr<QSqlQuery> q = prepare(sql, values);
    const int changed = q->numRowsAffected();
    q->finish();
    if (m_depth == 0)
        announceChange();
    return changed;
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    const std::shared_ptr<QSqlQuery> q = prepare(sql, values);
    const QVariant value = q->next() ? q->value(0) : QVariant();
    q->finish();
    if (m_depth == 0)
        announceChange();
    return value;
}

bool Database::exists(const QString &sql, const QVariantList &values)
{
    const std::shared_ptr<QSqlQuery> q = prepare(sql, values);
    const bool found = q->next();
    q->finish();
    return found;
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
        const QString id = Schema::autoNumberColumn(table);
        if (id.isEmpty()) {
            execute(sql, values);
            return 0;
        }
        return scalar(sql + QStringLiteral(" RETURNING ") + id, values).toLongLong();
    }
    const std::shared_ptr<QSqlQuery> q = prepare(sql, values);
    const qint64 id = Schema::hasAutoNumber(table) ? q->lastInsertId().toLongLong() : 0;
    q->finish();
    return id;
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

void refuseExistingBackup(const QString &file)
{
    if (file.trimmed().isEmpty())
        throw DbError(QCoreApplication::translate("Database", "No backup file was given."));
    if (QFileInfo::exists(file))
        throw DbError(
            QCoreApplication::translate("Database", "The backup file %1 exists already; choose a new name.")
                .arg(QDir::toNativeSeparators(file)));
}

// Runs write(temporary) for a file in the backup's folder, then gives the complete file its name.
// A failure anywhere removes the temporary file, so a retry never meets a half-written copy.
void writeThenName(const QString &file, const std::function<void(const QString &)> &write)
{
    refuseExistingBackup(file);
    const QFileInfo target(file);
    if (!target.absoluteDir().exists())
        throw DbError(QCoreApplication::translate(
                          "Database", "The backup cannot be written: its folder %1 does not exist.")
                          .arg(QDir::toNativeSeparators(target.absolutePath())));
    QTemporaryFile partial(
        target.absoluteDir().filePath(u'.' + target.fileName() + QStringLiteral(".partial-XXXXXX")));
    if (!partial.open())
        throw DbError(QCoreApplication::translate("Database", "The backup cannot be written to %1: %2")
                          .arg(QDir::toNativeSeparators(target.absolutePath()), partial.errorString()));
    partial.close();
    write(partial.fileName());
    // The copy gets the permissions any new file of this user gets, not the temporary file's.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(partial.fileName()).constData(), 0666 & ~mask);
    // Never over a file that appeared meanwhile: the rename refuses an existing name.
    if (!partial.rename(target.absoluteFilePath()))
        throw DbError(QCoreApplication::translate("Database", "The backup could not be named %1: %2")
                          .arg(QDir::toNativeSeparators(file), partial.errorString()));
    partial.setAutoRemove(false);
}

void dumpPostgres(const DatabaseAddress &address, const QString &file)
{
    // pg_dump reads one snapshot while others go on working; its custom format is what
    // pg_restore reads back. The values travel as separate arguments, never through a shell.
    QStringList arguments = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                             QStringLiteral("--file"),          file,
                             QStringLiteral("--host"),          address.host,
                             QStringLiteral("--port"),          QString::number(address.port)};
    if (!address.user.isEmpty())
        arguments << QStringLiteral("--username") << address.user;
    arguments << QStringLiteral("--dbname") << address.name;
    QProcess dump;
    dump.start(QStringLiteral("pg_dump"), arguments);
    if (!dump.waitForStarted())
        throw DbError(QStringLiteral("pg_dump could not be started (install the PostgreSQL client): %1")
                          .arg(dump.errorString()));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        throw DbError(QStringLiteral("pg_dump could not copy the database: %1")
                          .arg(QString::fromLocal8Bit(dump.readAllStandardError()).trimmed()));
}

// Whether the file is a SQLite database in WAL mode (the file format's read and write versions).
bool isWalFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header.at(18) == 2
        && header.at(19) == 2;
}

} // namespace

void Database::backupTo(const QString &file)
{
    if (m_dialect->engine() == SqlDialect::Engine::Postgres) {
        writeThenName(file, [this](const QString &partial) { dumpPostgres(m_address, partial); });
        return;
    }
    writeThenName(file,
                  [this](const QString &partial) { execute(QStringLiteral("VACUUM INTO ?"), {partial}); });
}

void Database::backup(const DatabaseAddress &source, const QString &file)
{
    if (source.isPostgres()) {
        writeThenName(file, [&source](const QString &partial) { dumpPostgres(source, partial); });
        return;
    }
    const QString path = source.path;
    const QFileInfo info(path);
    if (!info.isFile())
        throw DbError(QCoreApplication::translate("Database", "The database %1 does not exist.")
                          .arg(QDir::toNativeSeparators(path)));
    refuseExistingBackup(file);
    // Reading a file in WAL mode needs its shared-memory file, which SQLite makes beside it: a
    // folder the user may not write, without that file, cannot be read without write access.
    if (isWalFile(path) && !QFileInfo::exists(path + QStringLiteral("-shm"))
        && !QFileInfo(info.absolutePath()).isWritable())
        throw DbError(QCoreApplication::translate(
                          "Database",
                          "The database %1 cannot be read by this user: it is kept in WAL mode, "
                          "which needs to write its companion file %2-shm, and the folder %3 is "
                          "not writable for this user. Back it up as a user who may write in "
                          "that folder, or while Rotaweave is open on it.")
                          .arg(QDir::toNativeSeparators(path), info.fileName(),
                               QDir::toNativeSeparators(info.absolutePath())));
    const QString connectionName =
        QStringLiteral("rotaweave-backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Removed after the connection below has gone, however the copy ends.
    const auto removeConnection =
        qScopeGuard([&connectionName] { QSqlDatabase::removeDatabase(connectionName); });
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        c.setDatabaseName(path);
        c.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        const auto close = qScopeGuard([&c] { c.close(); });
        if (!c.open())
            throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be read: %2")
                              .arg(path, c.lastError().text()));
        writeThenName(file, [&c, &path](const QString &partial) {
            QSqlQuery copy(c);
            if (!copy.prepare(QStringLiteral("VACUUM INTO ?")))
                throw DbError(QCoreApplication::translate("Database", "The database %1 cannot be read: %2")
                                  .arg(path, copy.lastError().text()));
            copy.addBindValue(partial);
            if (!copy.exec())
                throw DbError(
                    QCoreApplication::translate("Database", "The database %1 could not be copied: %2")
                        .arg(path, copy.lastError().text()),
                    copy.lastError().nativeErrorCode() == QLatin1String("5"));
        });
    }
}

void Database::begin()
{
    if (m_depth == 0)
        reconnectIfLost();
    if (m_depth++ == 0) {
        m_rollbackOnly = false;
        try {
            const QStringList statements = m_dialect->beginTransaction();
            runUnprepared(statements.first());
            try {
                for (qsizetype i = 1; i < statements.size(); ++i)
                    runUnprepared(statements.at(i));
            } catch (...) {
                runUnprepared(QStringLiteral("ROLLBACK"));
                throw;
            }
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
        runUnprepared(QStringLiteral("ROLLBACK"));
        throw DbError(
            QCoreApplication::translate("Database", "The changes were undone because part of them failed."));
    }
    m_committing = true;
    const auto committed = qScopeGuard([this] { m_committing = false; });
    try {
        announceChange();
        runUnprepared(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            if (!m_lost)
                runUnprepared(QStringLiteral("ROLLBACK"));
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
    m_announcePending = false; // nothing of it happened
    // A lost connection took its transaction with it.
    if (!m_lost)
        runUnprepared(QStringLiteral("ROLLBACK"));
}
