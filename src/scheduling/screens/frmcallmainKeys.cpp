// The communication log's keys: its Ctrl shortcuts seen before anything else, the fixed Enter
// moves, Ctrl+N and F5 in the list boxes, and the memo box's focus colour.
#include "scheduling/screens/frmcallmain.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <functional>

namespace {

// Sees every key before the widget it is meant for, as a form with key preview does.
class KeyPreview final : public QObject
{
public:
    // The preview is parented to the screen, so it is deleted with it. It is installed on the
    // whole application, so it sees key events before their target widget does.
    KeyPreview(frmcallmain *screen, std::function<bool(QWidget *, QKeyEvent *)> handler)
        : QObject(screen)
        , m_screen(screen)
        , m_handler(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShortcutOverride is handled too. Accepting it makes Qt deliver the key as a KeyPress
        // instead of firing a menu shortcut.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Keys aimed at widgets outside this screen pass through untouched.
        if (!widget || (widget != m_screen && !m_screen->isAncestorOf(widget)))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!m_handler(widget, key))
            return false;
        event->accept();
        return true;
    }

private:
    frmcallmain *m_screen;
    std::function<bool(QWidget *, QKeyEvent *)> m_handler;
};

} // namespace

void frmcallmain::installKeyPreview()
{
    m_keyPreview = new KeyPreview(this, [this](QWidget *widget, QKeyEvent *key) {
        // The screen's Ctrl shortcuts come before its controls and before the main window's menus.
        static const int keys[] = {Qt::Key_O, Qt::Key_S, Qt::Key_R, Qt::Key_V,
                                   Qt::Key_F, Qt::Key_W, Qt::Key_P};
        // Only Ctrl on its own counts; Ctrl+Shift+S is not taken. The override event is claimed
        // without acting, and the shortcut runs on the KeyPress alone, so it runs once.
        if (key->modifiers() == Qt::ControlModifier && shortcutKey(key->key())) {
            if (key->type() == QEvent::KeyPress) {
                for (int i = 0; i < 7; ++i) {
                    if (keys[i] == key->key())
                        runShortcut(i);
                }
            }
            return true;
        }
        if (key->type() != QEvent::KeyPress)
            return false;
        return controlKey(widget, key);
    });
}

bool frmcallmain::controlKey(QWidget *widget, QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers() == Qt::NoModifier) {
        // Fixed moves of Enter; everything else walks the tab order.
        QWidget *next = nullptr;
        // isAncestorOf covers the editor widgets inside the date and time pickers, which are the
        // ones that actually hold the focus.
        if (widget == DTPDate || DTPDate->isAncestorOf(widget))
            next = DTPTime;
        else if (widget == DTPTime || DTPTime->isAncestorOf(widget))
            next = cmbcomm;
        else if (widget == dtpfrom || dtpfrom->isAncestorOf(widget))
            next = Opttodate;
        else if (widget == Opttodate)
            next = dtpto;
        else if (widget == dtpto || dtpto->isAncestorOf(widget))
            next = cmbshiftid;
        else if (widget == Optdailyr || widget == optweekly || widget == optmothly)
            next = dtpfrom;
        else if (widget == Optenddate)
            next = txtretimes;
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Enter in any other widget is not consumed and goes on to that widget.
        return false;
    }
    const auto in = [widget](QComboBox *box) { return widget == box || box->isAncestorOf(widget); };
    if (key->key() == Qt::Key_N && key->modifiers() == Qt::ControlModifier) {
        if (in(cmbtype))
            return host().runCommand(QStringLiteral("frmcommtype")), true;
        if (in(cmbcomm))
            return host().runCommand(QStringLiteral("frmcommunicationmain")), true;
        if (in(cmbshiftid))
            return host().runCommand(QStringLiteral("frmNewShift")), true;
    }
    if (key->key() == Qt::Key_F5 && key->modifiers() == Qt::NoModifier) {
        // F5 reloads only the list the focus is in, under guarded.
        if (in(cmbtype))
            return guarded([this] { fillOutputs(); }), true;
        if (in(cmbcomm))
            return guarded([this] { fillCommunicationTypes(); }), true;
        if (in(cmbshiftid))
            return guarded([this] { fillShifts(); }), true;
    }
    return false;
}

bool frmcallmain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // On FocusOut the base colour goes back to the screen's window colour, not to the box's
    // earlier base.
    if (watched == txtmemo && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        // The memo box takes the pale green while it has the focus.
        QPalette palette = txtmemo->palette();
        palette.setColor(QPalette::Base,
                         type == QEvent::FocusIn ? Colours::fromStored(Colours::searchFocus)
                                                 : this->palette().color(QPalette::Window));
        txtmemo->setPalette(palette);
    }
    // Every event, the memo's focus events included, still goes on to Screen's own filter.
    return Screen::eventFilter(watched, event);
}

// Must name exactly the keys in the preview's keys array; a key listed here but missing there
// would be claimed and do nothing.
bool frmcallmain::shortcutKey(int key)
{
    switch (key) {
    case Qt::Key_O:
    case Qt::Key_S:
    case Qt::Key_R:
    case Qt::Key_V:
    case Qt::Key_F:
    case Qt::Key_W:
    case Qt::Key_P:
        return true;
    default:
        return false;
    }
}
