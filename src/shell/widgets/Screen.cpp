/*
 * Holds the behaviour every child window shares. The constructor binds Esc; the destructor runs
 * the whenClosed() farewells while the host link still yields a host. The first showEvent() adds
 * Print buttons, then hooks the focus filter and storable-text guard onto every input and button,
 * sizes the window to its text, and queues the first focus. eventFilter() then turns Enter on a
 * button into a click, colours focused fields by screen kind, and turns a plain Enter into a move
 * to the next field.
 */
#include "shell/widgets/Screen.h"

#include "shell/widgets/Inputs.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/GridPrinter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

Screen::Screen(ScreenHost &host, Kind kind)
    : QWidget(nullptr)
    , m_host(host)
    , m_hostLink(host)
    , m_kind(kind)
{
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Fires only while the focus is inside this screen, so each open screen handles its own Esc.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &Screen::escape);
}

Screen::~Screen()
{
    for (const auto &farewell : std::as_const(m_farewells)) {
        // The link is checked before each farewell; once the host is gone, none of them runs.
        if (ScreenHost *host = m_hostLink.get())
            farewell(*host);
    }
}

void Screen::whenClosed(std::function<void(ScreenHost &)> farewell)
{
    m_farewells.append(std::move(farewell));
}

const AppServices &Screen::services() const
{
    return m_host.services();
}

Database &Screen::db() const
{
    return m_host.services().db;
}

Prompter &Screen::prompter() const
{
    return m_host.services().prompter;
}

const Clock &Screen::clock() const
{
    return m_host.services().clock;
}

const Session &Screen::session() const
{
    return m_host.session();
}

void Screen::closeScreen()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void Screen::escape()
{
    if (!m_escEnabled)
        return;
    // A question is asked only when the screen set m_escAsks, and a refusal leaves the screen
    // open.
    if (!m_escAsks || prompter().confirm(m_escPrompt))
        closeScreen();
}

bool Screen::guarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const DbError &e) {
        prompter().critical(e.message());
    } catch (const std::exception &e) {
        prompter().critical(QString::fromUtf8(e.what()));
    }
    return false;
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs once, on the first show. Print buttons are added before the children are watched so
    // they get the filter too, and before sizing so they count in the width.
    if (!m_watching) {
        m_watching = true;
        GridPrinter::attachTo(*this);
        watchChildren();
        fitToText();
        // After the main window has placed the screen and any command has filled it.
        QTimer::singleShot(0, this, &Screen::focusFirstField);
    }
}

void Screen::fitToText()
{
    FormHelpers::FitToText(this);
    // Activating the layout first makes minimumSizeHint() reflect the fitted text.
    if (layout())
        layout()->activate();
    QSize needed = minimumSizeHint();
    if (!layout()) {
        // Controls placed by hand: the window holds them all.
        const QRect children = childrenRect();
        // Children reaching x=400 and y=300 give 408x308, a margin of 8 to the right and below.
        needed = QSize(children.right() + 8, children.bottom() + 8);
    }
    QWidget *window = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (window != this && needed.isValid()) {
        // The frame around the screen, and a title bar that shows the whole caption.
        const QSize frame = window->size() - size();
        // The frame is what the subwindow has beyond the screen, floored at zero.
        needed += frame.expandedTo(QSize(0, 0));
        // Room beside the caption for the window's icon and its three buttons.
        const int titleWidth = QFontMetrics(window->font()).horizontalAdvance(window->windowTitle())
            + 5 * QFontMetrics(window->font()).height() + 24;
        needed.setWidth(qMax(needed.width(), titleWidth));
    }
    // The window only grows, never shrinks, and a maximised window is left alone.
    if (needed.isValid() && !window->isMaximized())
        window->resize(window->size().expandedTo(needed));
}

void Screen::focusFirstField()
{
    // A screen opened behind another one (a criteria screen that showed its results) leaves
    // the focus where it is.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && sub->mdiArea()
        && sub->mdiArea()->currentSubWindow() && sub->mdiArea()->currentSubWindow() != sub)
        return;
    // The focus the screen or a command gave, also while the main window is not the active one.
    QWidget *focused = QApplication::focusWidget();
    // When the application's focus widget lies outside the screen, the screen's own remembered
    // focus widget is used.
    if (!focused || focused == this || !isAncestorOf(focused))
        focused = focusWidget();
    // A control the screen or a command chose keeps it; only a focus on the bare window moves.
    if (focused && focused != this && isAncestorOf(focused))
        return;
    // The QPointer is null once the chosen field is deleted, and a hidden or disabled field falls
    // back to the first input.
    QWidget *field = m_firstField && m_firstField->isVisible() && m_firstField->isEnabled()
        ? m_firstField.data()
        : FormHelpers::FirstInput(this);
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

void Screen::watchChildren()
{
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children)
        watchFocus(child);
}

void Screen::watchFocus(QWidget *widget)
{
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
        || qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
        || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractButton *>(widget)) {
        // Removing first leaves one filter per widget when watchFocus() is called again for the
        // same child.
        widget->removeEventFilter(this);
        widget->installEventFilter(this);
        // Only line, text and plain text edits are changed by this; other widgets are left alone.
        StorableText::keep(widget);
    }
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Enter on a focused button presses it, as Space does.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
                button->click();
                // Consuming the key keeps the button from also handling Enter itself.
                return true;
            }
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // A control with this property set keeps its own colours.
        if (!widget->property(FormHelpers::noFocusColourProperty).toBool()) {
            if (m_kind == Kind::Entry)
                FormHelpers::SetEntryFocusColour(widget);
            else
                FormHelpers::SetSearchFocusColour(widget);
        }
        break;
    case QEvent::FocusOut:
        if (!widget->property(FormHelpers::noFocusColourProperty).toBool())
            FormHelpers::ClearFocusColour(widget);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool multiLine = qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
        // Only an unmodified Enter in a single-line control moves on, so multi-line boxes keep
        // their new lines; the filter still returns false, so the widget also receives the key.
        if (enter && m_enterSendsTab && !multiLine && key->modifiers() == Qt::NoModifier
            && !widget->property(FormHelpers::noEnterTabProperty).toBool())
            FormHelpers::EnterSendsTab(widget);
        break;
    }
    default:
        break;
    }
    return false;
}
