#include "TestSupport.h"

#include "PgTestServer.h"
#include "users/Passwords.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTest>

namespace {
bool onPostgresNow = false;
}

void addEngineRows()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

bool requirePostgres()
{
    const QString reason = PgTestServer::unavailableReason();
    if (reason.isEmpty())
        return true;
    // A CI machine installs PostgreSQL (scripts/install-deps): there its absence is a fault.
    if (!PgTestServer::installed() && qEnvironmentVariable("CI") != QLatin1String("true"))
        QTest::qSkip(qPrintable(reason), __FILE__, __LINE__);
    else
        QTest::qFail(qPrintable(reason), __FILE__, __LINE__);
    return false;
}

void useRowEngine()
{
    QFETCH_GLOBAL(bool, postgres);
    onPostgresNow = false;
    if (postgres) {
        if (!requirePostgres())
            return;
        onPostgresNow = true;
    }
}

bool testingOnPostgres()
{
    return onPostgresNow;
}

TestDb::TestDb()
    : TestDb(onPostgresNow ? SqlDialect::Engine::Postgres : SqlDialect::Engine::Sqlite)
{
}

TestDb::TestDb(SqlDialect::Engine engine)
{
    if (engine == SqlDialect::Engine::Postgres) {
        m_db = Database::openPostgres(PgTestServer::createDatabase());
        m_path = m_db->location();
        return;
    }
    if (!m_dir.isValid())
        qFatal("no temporary folder for the test database");
    m_path = m_dir.filePath(QStringLiteral("test.db"));
    m_db = Database::openSqlite(m_path);
}

TestDb::~TestDb()
{
    if (!onPostgres())
        return;
    // Hundreds of test databases would fill the disk: each goes with its test.
    const DatabaseAddress address = m_db->address();
    m_db.reset();
    try {
        PgTestServer::dropDatabase(address);
    } catch (const DbError &e) {
        qWarning("the test database %s was not dropped: %s", qPrintable(address.name),
                 qPrintable(e.message()));
    }
}

void TestDb::refuseWrites(const QString &name, const QString &timing, const QString &table,
                          const QString &condition)
{
    if (onPostgres()) {
        m_db->execute(QStringLiteral("CREATE FUNCTION %1_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$BEGIN RAISE EXCEPTION 'disk full'; END$$")
                          .arg(name));
        m_db->execute(
            QStringLiteral("CREATE TRIGGER %1 %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION %1_refuse()")
                .arg(name, timing, table,
                     condition.isEmpty() ? QString() : QStringLiteral("WHEN (%1)").arg(condition)));
        return;
    }
    m_db->execute(QStringLiteral("CREATE TRIGGER %1 %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                      .arg(name, timing, table,
                           condition.isEmpty() ? QString() : QStringLiteral("WHEN %1").arg(condition)));
}

int TestDb::addUser(const QString &name, const QString &password, const QString &type)
{
    // A password hash is made to be slow (most of a test that opens every screen went into
    // hashing); users with the same password share one hash, which still verifies.
    static QHash<QString, QString> hashes;
    auto hash = hashes.constFind(password);
    if (hash == hashes.cend())
        hash = hashes.insert(password, Passwords::hash(password));
    return int(m_db->insert(QStringLiteral("tbluser"),
                            {{QStringLiteral("us_UN"), name},
                             {QStringLiteral("us_PW"), *hash},
                             {QStringLiteral("us_Type"), type}}));
}

void ScriptedPrompter::checkNoChangeOpen(const QString &text) const
{
    // A box waits for the user for as long as he likes; a change left open meanwhile would hold
    // every other workstation's writes (SQLite's write lock, PostgreSQL's row locks).
    if (m_watched && m_watched->inTransaction())
        QTest::qFail(qPrintable(QStringLiteral("a box was shown while a change was open on the database: ") + text),
                     __FILE__, __LINE__);
}

void ScriptedPrompter::message(const QString &text, PromptIcon icon)
{
    checkNoChangeOpen(text);
    shown.append({text, icon, {}});
}

int ScriptedPrompter::nextAnswer(const QString &text)
{
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + text), __FILE__, __LINE__);
        return -1;
    }
    return m_answers.dequeue();
}

std::optional<FamilyAnswer> ScriptedBookingQuestions::askInFamily(AnswerFamily family,
                                                                  const QString &question)
{
    asked.append({family, question});
    if (m_family.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected booking question: ") + question), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    return m_family.dequeue();
}

std::optional<BookedChoice> ScriptedBookingQuestions::askBooked(const QString &text)
{
    asked.append({std::nullopt, text});
    if (m_booked.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected booking question: ") + text), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_booked.dequeue();
}

bool ScriptedPrompter::confirm(const QString &text)
{
    checkNoChangeOpen(text);
    shown.append({text, PromptIcon::Question, {QStringLiteral("Yes"), QStringLiteral("No")}});
    return nextAnswer(text) == 1;
}

int ScriptedPrompter::choose(const QString &text, const QStringList &buttons, PromptIcon icon)
{
    checkNoChangeOpen(text);
    shown.append({text, icon, buttons});
    return nextAnswer(text);
}

QStringList ScriptedPrompter::texts() const
{
    QStringList all;
    for (const Shown &s : shown)
        all << s.text;
    return all;
}

void useTestLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

namespace {
// Every test program keeps its settings (window places, remembered choices) in a folder of its
// own, gone when it ends: one run never sees what another left.
void isolateSettings()
{
    static QTemporaryDir folder;
    if (folder.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(isolateSettings)
