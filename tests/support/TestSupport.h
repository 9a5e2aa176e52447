#pragma once

#include "data/Database.h"
#include "shell/AppServices.h"
#include "shell/Platform.h"
#include "shell/Session.h"

#include <QDateTime>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A fresh database in a temporary folder, schema applied, for one test.
class TestDb
{
public:
    TestDb();
    Database &operator*() { return *m_db; }
    Database *operator->() { return m_db.get(); }
    Database &db() { return *m_db; }
    QString path() const { return m_path; }

    // Adds a user with a hashed password and returns its id.
    int addUser(const QString &name, const QString &password, const QString &type = QStringLiteral("Admin"));

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_db;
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

private:
    int nextAnswer(const QString &text);
    QQueue<int> m_answers;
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
    QString next;
};

// Everything a screen or the main window needs, scripted.
struct TestServices
{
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
