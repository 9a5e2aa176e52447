#pragma once

#include "shell/widgets/Named.h"
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QFormLayout;
class QHBoxLayout;

// A simple combo box: a text box above an always-open list. Picking an entry puts it into the
// text box; the user may also type a text that is not in the list.
class SimpleCombo : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QListWidget *listWidget() const { return m_list; }

    QString currentText() const { return m_edit->text(); }
    void setEditText(const QString &text);
    int count() const { return m_list->count(); }
    QString itemText(int index) const;
    QStringList items() const;
    void addItem(const QString &text) { m_list->addItem(text); }
    void addItems(const QStringList &texts) { m_list->addItems(texts); }
    // Empties the list and the text box.
    void clear();

signals:
    void textEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick(int row);

    QLineEdit *m_edit;
    QListWidget *m_list;
};

// A button painted with a stored colour number; a click opens the colour dialog. A cancelled
// dialog leaves the colour as it was.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColourButton(QWidget *parent = nullptr);

    int colour() const { return m_colour; }
    void setColour(int stored);
    void chooseColour();

private:
    int m_colour = 0xFFFFFF;
};

namespace RefdataWidgets {

using ::named;

// Labels and the fields they name, in the order shown.
using FieldRows = QList<QPair<QString, QWidget *>>;
QFormLayout *fieldForm(const FieldRows &rows);
// A row of buttons pushed to the right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);

// Calls filter with each key pressed in widget; a true answer swallows the key.
void onKey(QWidget *widget, std::function<bool(int key)> filter);
// After the focus has left widget (not to another window or a popup) and settled elsewhere,
// calls action with the widget that holds it.
void onLeave(QWidget *widget, std::function<void(QWidget *next)> action);
// Code-list windows have a fixed border and no minimise or maximise button.
void fixedBorder(QWidget *screen);

} // namespace RefdataWidgets
