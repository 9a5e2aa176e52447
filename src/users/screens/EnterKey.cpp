/*
 * Turns Enter and Return in a widget into a call of the given action. attach marks the widget with
 * the noEnterTab property and installs a filter parented to that widget, so the filter lives as
 * long as the widget does. onEnter also attaches the filter to an editable combo box's line edit.
 */
#include "users/screens/EnterKey.h"

#include "shell/widgets/FormHelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace UserScreenKeys {
namespace {

class EnterFilter final : public QObject
{
public:
    EnterFilter(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        // Returning true swallows the key, so the widget itself never sees Enter.
        return true;
    }

private:
    std::function<void()> m_action;
};

void attach(QWidget *widget, const std::function<void()> &action)
{
    widget->setProperty(FormHelpers::noEnterTabProperty, true);
    widget->installEventFilter(new EnterFilter(widget, action));
}

} // namespace

void onEnter(QWidget *widget, std::function<void()> action)
{
    attach(widget, action);
    // An editable combo box may pass the key on from its line edit.
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
        attach(combo->lineEdit(), action);
}

} // namespace UserScreenKeys
