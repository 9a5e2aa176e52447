#pragma once

#include "common/AppServices.h"
#include "common/Platform.h"
#include "common/Session.h"
#include "data/Database.h"
#include "scheduling/BookingQuestions.h"

#include <QDateTime>
#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A fresh database, schema applied, for one test: a file in a temporary folder, or, while a
// test runs on PostgreSQL (see runOnBothEngines), a new database on the tests' own server.
class TestDb
{
public:
    TestDb();
    // On the given engine, whichever the test runs on (two engines side by side).
    explicit TestDb(SqlDialect::Engine engine);
    ~TestDb();
    TestDb(const TestDb &) = delete;
    TestDb &operator=(const TestDb &) = delete;
    Database &operator*() { return *m_db; }
    Database *operator->() { return m_db.get(); }
    Database &db() { return *m_db; }
    // The SQLite file, or the PostgreSQL address as text.
    QString path() const { return m_path; }
    // Where to open it again (a second workstation).
    DatabaseAddress address() const { return m_db->address(); }
    bool onPostgres() const { return m_db->dialect().engine() == SqlDialect::Engine::Postgres; }

    // A trigger that makes every matching write fail with "disk full", as a full disk or a broken
    // connection would: timing is "BEFORE INSERT" or "BEFORE UPDATE", condition an SQL test on
    // OLD or NEW (empty: every row).
    void refuseWrites(const QString &name, const QString &timing, const QString &table,
                      const QString &condition = {});

    // Adds a user with a hashed password and returns its id.
    int addUser(const QString &name, const QString &password, const QString &type = QStringLiteral("Admin"));

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_db;
};

// Tests that hold for both engines run twice: call addEngineRows() from the test class's
// initTestCase_data() and useRowEngine() from its init() (BothEnginesTest does both). The
// PostgreSQL row is skipped, with the reason, where no PostgreSQL server is installed.
void addEngineRows();
void useRowEngine();
// Whether the test running now is on PostgreSQL.
bool testingOnPostgres();
// Skips (no PostgreSQL installed) or fails (installed, but its server did not start) a test that
// needs the PostgreSQL server; returns whether the server is there.
bool requirePostgres();

// The base of a test class whose every test runs on SQLite and on PostgreSQL: QTest runs each
// test function once per engine row (and, within it, once per row of its own _data table). A
// class with an init() or initTestCase_data() of its own calls these first.
class BothEnginesTest : public QObject
{
    Q_OBJECT
protected slots:
    void initTestCase_data() { addEngineRows(); }
    void init() { useRowEngine(); }
};

// Records every box shown and answers from a queue. A box that needs an answer when none is
// queued fails the test; OK boxes need none.
class ScriptedPrompter final : public Prompter
{
public:
    struct Shown
    {
        QString text;
        PromptIcon icon;
        QStringList buttons; // empty for an OK box
    };

    void message(const QString &text, PromptIcon icon = PromptIcon::None) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &buttons,
               PromptIcon icon = PromptIcon::Question) override;

    // Answers for the next Yes/No boxes (true = Yes) and button boxes (index).
    void answerYes() { m_answers.enqueue(1); }
    void answerNo() { m_answers.enqueue(0); }
    void answerButton(int index) { m_answers.enqueue(index); }

    QList<Shown> shown;
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }
    bool allAnswersUsed() const { return m_answers.isEmpty(); }
    // Fails the test when a box is shown while a change is open on db.
    void watch(Database *db) { m_watched = db; }

private:
    int nextAnswer(const QString &text);
    void checkNoChangeOpen(const QString &text) const;
    Database *m_watched = nullptr;
    QQueue<int> m_answers;
};

// Answers the booking questions by type from a queue and records each one asked. A question
// asked when no answer is queued fails the test.
class ScriptedBookingQuestions final : public BookingQuestions
{
public:
    struct Asked
    {
        std::optional<AnswerFamily> family; // empty for the Change / Overtime / Exit choice
        QString text;
    };

    std::optional<FamilyAnswer> askInFamily(AnswerFamily family, const QString &question) override;
    std::optional<BookedChoice> askBooked(const QString &text) override;

    void answer(FamilyAnswer answer) { m_family.enqueue(answer); }
    void choose(BookedChoice choice) { m_booked.enqueue(choice); }

    QList<Asked> asked;
    bool allAnswersUsed() const { return m_family.isEmpty() && m_booked.isEmpty(); }

private:
    QQueue<FamilyAnswer> m_family;
    QQueue<BookedChoice> m_booked;
};

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(9, 30)))
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSecs(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

class RecordingOpener final : public Opener
{
public:
    bool open(const QString &path) override
    {
        opened << path;
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
};

class ScriptedFileChooser final : public FileChooser
{
public:
    QString chooseFileToOpen(const QString &, const QString &) override { return next; }
    QString chooseFileToSave(const QString &, const QString &suggestedName, const QString &) override
    {
        suggested << suggestedName;
        return nextSave;
    }
    QString next;
    QString nextSave; // the path "chosen" in the save dialog; empty: cancelled
    QStringList suggested;
};

// Everything a screen or the main window needs, scripted.
struct TestServices
{
    TestServices() { prompter.watch(&db.db()); }
    TestDb db;
    ScriptedPrompter prompter;
    FixedClock clock;
    RecordingOpener opener;
    ScriptedFileChooser fileChooser;

    AppServices services() { return AppServices {*db, prompter, clock, opener, fileChooser}; }
    static Session admin() { return Session {QStringLiteral("admin"), QStringLiteral("Admin"), 1, 1}; }
    static Session scheduler()
    {
        return Session {QStringLiteral("sched"), QStringLiteral("Scheduler"), 2, 1};
    }
};

// Pins the locale the expected texts are written in.
void useTestLocale();
