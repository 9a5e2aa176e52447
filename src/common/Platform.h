#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

// The seams between the logic and the desktop: everything a rule must ask the user,
// the clock it reads, the file it lets the user choose and the file it hands to another
// program. The windows implement them; tests implement them with scripted answers.

enum class PromptIcon { None, Information, Question, Exclamation, Critical };

class Prompter
{
public:
    virtual ~Prompter() = default;

    // An OK box.
    virtual void message(const QString &text, PromptIcon icon = PromptIcon::None) = 0;
    // A Yes/No box with the question icon; true only for Yes.
    virtual bool confirm(const QString &text) = 0;
    // A box with the given buttons (captions with their & accelerators); returns the index
    // of the one pressed, or -1 when the box was closed without a button.
    virtual int choose(const QString &text, const QStringList &buttons,
                       PromptIcon icon = PromptIcon::Question) = 0;

    void information(const QString &text) { message(text, PromptIcon::Information); }
    void critical(const QString &text) { message(text, PromptIcon::Critical); }
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    // The time of day to the second.
    QTime timeOfDay() const { return now().time(); }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The path of an existing file the user picked, or an empty string when he cancelled.
    // filter is in the usual "Documents (*.docx *.odt)" form.
    virtual QString chooseFileToOpen(const QString &caption, const QString &filter) = 0;
    // The path the user chose to save a new file under, or an empty string when he cancelled.
    // suggestedName is a file name; the choice starts in the folder saved to last (the user's
    // documents at first).
    virtual QString chooseFileToSave(const QString &caption, const QString &suggestedName,
                                     const QString &filter) = 0;
};

class Opener
{
public:
    virtual ~Opener() = default;
    // Hands the file to the desktop's default application; false when none could open it.
    virtual bool open(const QString &path) = 0;
};
