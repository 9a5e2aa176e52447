/*
 * Declares the Qt-backed implementations of the Prompter, FileChooser and Opener interfaces. The
 * prompter holds an optional parent widget as a QPointer, so a destroyed parent is never used; the
 * chooser and opener keep no state.
 */
#pragma once

#include "common/Platform.h"

#include <QPointer>
#include <QWidget>

// The real desktop behind the seams: message boxes, the file dialog and the desktop's
// default application for a file.
class QtPrompter final : public Prompter
{
public:
    explicit QtPrompter(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }
    // Replaces the parent for later prompts; nullptr makes them fall back to the active window.
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, PromptIcon icon = PromptIcon::None) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &buttons,
               PromptIcon icon = PromptIcon::Question) override;

private:
    QWidget *parentWidget() const;
    QPointer<QWidget> m_parent;
};

class DialogFileChooser final : public FileChooser
{
public:
    QString chooseFileToOpen(const QString &caption, const QString &filter) override;
    QString chooseFileToSave(const QString &caption, const QString &suggestedName, const QString &filter) override;
};

class DesktopOpener final : public Opener
{
public:
    bool open(const QString &path) override;
};
