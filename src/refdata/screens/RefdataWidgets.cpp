/*
 * Provides the small widgets and helpers the reference screens are built from. SimpleCombo is a
 * text box stacked over an always-visible list that it searches as the user types. ColourButton is
 * a push button painted in its stored colour that opens a colour dialog. Free functions attach key
 * and focus-leave filters, build label-and-field forms and right-aligned button rows, and give an
 * MDI subwindow a fixed frame once it exists.
 */
#include "refdata/screens/RefdataWidgets.h"

#include "shell/widgets/Colours.h"
#include "shell/widgets/FormHelpers.h"

#include <QApplication>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

SimpleCombo::SimpleCombo(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list);
    // The list never takes focus, and focus meant for the combo goes to the text box, so arrow
    // keys always reach the event filter below.
    m_list->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pick(m_list->row(item)); });
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Show the first entry that starts with what is typed, without changing the text.
        for (int row = 0; row < m_list->count(); ++row) {
            // For example, typing "ca" over Bern, Cairo and Calgary selects Cairo, ignoring case.
            // Empty text selects nothing new and keeps the previous row.
            if (!text.isEmpty() && m_list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
                m_list->setCurrentRow(row);
                m_list->scrollToItem(m_list->item(row));
                break;
            }
        }
        // The signal is re-emitted for every user edit, even when no row matched.
        emit textEdited(text);
    });
}

void SimpleCombo::setEditText(const QString &text)
{
    m_edit->setText(text);
}

QString SimpleCombo::itemText(int index) const
{
    // An index outside the list gives empty text.
    const QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

QStringList SimpleCombo::items() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts << m_list->item(row)->text();
    return texts;
}

void SimpleCombo::clear()
{
    m_list->clear();
    m_edit->clear();
}

void SimpleCombo::pick(int row)
{
    // Rows outside the list are ignored, which covers an empty list.
    if (row < 0 || row >= m_list->count())
        return;
    m_list->setCurrentRow(row);
    m_edit->setText(m_list->item(row)->text());
    // Focus returns to the text box after a click on the list.
    m_edit->setFocus();
}

bool SimpleCombo::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the text box walk the list. From row 2, Down picks row 3, and with no current
    // row either key picks row 0. qBound holds the row at the ends, so Down on the last row picks
    // it again. On an empty list the row becomes 0, which pick ignores.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int current = m_list->currentRow();
            int row = key == Qt::Key_Down ? current + 1 : current - 1;
            if (current < 0)
                row = 0;
            pick(qBound(0, row, m_list->count() - 1));
            // The arrow key is consumed, so the text box itself never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

ColourButton::ColourButton(QWidget *parent)
    : QPushButton(parent)
{
    setColour(Colours::white);
    connect(this, &QPushButton::clicked, this, &ColourButton::chooseColour);
}

void ColourButton::setColour(int stored)
{
    m_colour = stored;
    // The stored integer is converted through Colours::fromStored to a colour name for the style
    // sheet.
    setStyleSheet(QStringLiteral("background-color: %1;").arg(Colours::fromStored(stored).name()));
}

void ColourButton::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(Colours::fromStored(m_colour), this);
    // An invalid colour means the dialog was cancelled, and the stored colour then stays.
    if (chosen.isValid())
        setColour(Colours::toStored(chosen));
}

namespace RefdataWidgets {
namespace {

class KeyFilter final : public QObject
{
public:
    KeyFilter(QObject *parent, std::function<bool(int)> filter)
        : QObject(parent)
        , m_filter(std::move(filter))
    {
    }

protected:
    // Only key presses with no modifier except the keypad flag reach the filter, and its return
    // value decides whether the key is swallowed. Shift+A passes through untouched, while keypad 5
    // is filtered.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return m_filter(static_cast<QKeyEvent *>(event)->key());
        return false;
    }

private:
    std::function<bool(int)> m_filter;
};

class LeaveFilter final : public QObject
{
public:
    // Parented to the watched widget, so the filter is deleted along with it.
    LeaveFilter(QWidget *widget, std::function<void(QWidget *)> action)
        : QObject(widget)
        , m_widget(widget)
        , m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to another window or to a popup does not count as leaving.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // A move can pass through several widgets (the window frame on Shift+Tab) and a click
        // on a button runs its action after the focus has moved: look where it settled once
        // all that is done.
        QTimer::singleShot(0, m_widget, [this] {
            // If focus has come back to the widget in the meantime, nothing runs. Otherwise the
            // action gets the widget now holding focus, which may be null.
            if (!m_widget->hasFocus())
                m_action(QApplication::focusWidget());
        });
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void(QWidget *)> m_action;
};

} // namespace

void onLeave(QWidget *widget, std::function<void(QWidget *next)> action)
{
    // The filter is owned by the widget, so each call adds another filter alongside any earlier
    // ones.
    widget->installEventFilter(new LeaveFilter(widget, std::move(action)));
}

void onKey(QWidget *widget, std::function<bool(int key)> filter)
{
    widget->installEventFilter(new KeyFilter(widget, std::move(filter)));
}

QFormLayout *fieldForm(const FieldRows &rows)
{
    auto *form = new QFormLayout;
    // Rows appear in the order given. An empty label still takes a row, with no caption beside its
    // field.
    for (const auto &[label, field] : rows)
        form->addRow(label, field);
    return form;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge, in the order given.
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

void fixedBorder(QWidget *screen)
{
    // The work is deferred to the event loop so the screen already sits in its QMdiSubWindow. A
    // screen shown without one is left alone.
    QTimer::singleShot(0, screen, [screen] {
        auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
        if (!sub)
            return;
        // The title, system menu and close button are kept, but no minimise or maximise buttons.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // The frame is fixed to its size hint so it cannot be resized. It is shown again because
        // changing window flags hides a widget.
        sub->setFixedSize(sub->sizeHint());
        sub->show();
    });
}

} // namespace RefdataWidgets
