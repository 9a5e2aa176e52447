/*
 * Implements the prompter, file chooser and opener on Qt. Prompts become modal message boxes
 * titled with the application name and parented to a given widget or the active window. File
 * choices go through Qt's file dialogs, and the save dialog remembers the folder last saved to in
 * QSettings between runs. Opening hands a local file URL to the desktop's default application.
 */
#include "shell/widgets/DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
const QString boxTitle = QStringLiteral("Rotaweave");

// Maps the prompt icons onto Qt's; None, and any value not listed, gives no icon.
QMessageBox::Icon toIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// The parent given at construction or through setParent, while that widget still exists (the
// QPointer clears when it is destroyed); otherwise the active window, which may be null and leaves
// the box without a parent.
QWidget *QtPrompter::parentWidget() const
{
    if (m_parent)
        return m_parent;
    return QApplication::activeWindow();
}

void QtPrompter::message(const QString &text, PromptIcon icon)
{
    QMessageBox box(toIcon(icon), boxTitle, text, QMessageBox::Ok, parentWidget());
    box.exec();
}

bool QtPrompter::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, boxTitle, text, QMessageBox::Yes | QMessageBox::No,
                    parentWidget());
    // Yes is the default, so Enter confirms; any other way of closing the box returns false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

int QtPrompter::choose(const QString &text, const QStringList &buttons, PromptIcon icon)
{
    QMessageBox box(toIcon(icon), boxTitle, text, QMessageBox::NoButton, parentWidget());
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added << box.addButton(caption, QMessageBox::ActionRole);
    box.exec();
    // The index of the clicked caption in buttons; -1 when the clicked button is none of the added
    // ones, since indexOf then finds nothing.
    return int(added.indexOf(box.clickedButton()));
}

QString DialogFileChooser::chooseFileToOpen(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

QString DialogFileChooser::chooseFileToSave(const QString &caption, const QString &suggestedName,
                                           const QString &filter)
{
    // The folder saved to last, kept in the user's settings; his documents at first.
    const QString key = QStringLiteral("files/lastSaveFolder");
    QSettings settings;
    QString folder = settings.value(key).toString();
    // A stored folder that has since been removed also falls back to the documents folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption,
                                                      QDir(folder).filePath(suggestedName), filter);
    // A cancelled dialog returns an empty path and leaves the stored folder as it was.
    if (!path.isEmpty())
        settings.setValue(key, QFileInfo(path).absolutePath());
    return path;
}

bool DesktopOpener::open(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
