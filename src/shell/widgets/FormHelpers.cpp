/*
 * Implements the shared form helpers on Qt widgets and FormData queries. Most behaviours are
 * attached by creating a KeyFilter, an event filter owned by the watched widget that calls a
 * handler for one event type and swallows the event when the handler returns true. Focus colours
 * repaint the palette's Base role; list fillers fetch values through FormData and refill combos
 * and lists; the row colourers copy the grid's table, colour it and set it back; the fitting and
 * focus routines walk a widget tree.
 */
#include "shell/widgets/FormHelpers.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

namespace FormHelpers {
namespace {

// Only the Base role changes, the background of a text entry; a null control is ignored.
void setBase(QWidget *control, const QColor &colour)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

// Handles the keys of one box for its lifetime; a child of the box, so it goes with it.
class KeyFilter final : public QObject
{
public:
    using Handler = std::function<bool(QKeyEvent *)>;
    // Parented to box, so Qt deletes the filter and its handler with the box; when a box has
    // several filters, Qt asks the most recently installed one first.
    KeyFilter(QWidget *box, QEvent::Type type, Handler handler)
        : QObject(box)
        , m_type(type)
        , m_handler(std::move(handler))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true swallows the event; events of any other type always pass on to the box.
        return event->type() == m_type && m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    QEvent::Type m_type;
    Handler m_handler;
};

// Example: typed "  Smi" (two leading blanks) with match "Smith": lead is 2, n is 3, the box shows
// "Smith" with "th" selected from position 3, so the next key typed replaces the completed tail.
void completeWith(QLineEdit *box, const std::optional<QString> &match)
{
    // No match leaves the text and cursor as typed.
    if (!match)
        return;
    // n is the length of what was typed, leading blanks left out.
    const QString typed = box->text();
    qsizetype lead = 0;
    while (lead < typed.size() && typed[lead] == u' ')
        ++lead;
    const int n = int(typed.size() - lead);
    box->setText(*match);
    box->setSelection(n, int(match->size()) - n);
}

void autoComplete(QLineEdit *box, std::function<std::optional<QString>(const QString &)> lookUp)
{
    // An editable combo keeps the focus and hands its keys straight to its line edit, past any
    // filter there: watch the combo instead.
    QWidget *keys = box;
    if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        keys = combo;
    // Runs on key release, after the box has taken the character. Backspace, Delete and
    // non-printing keys are skipped so deleting the completed tail does not bring it back; an
    // empty or blank box is not looked up. The event is never swallowed.
    new KeyFilter(keys, QEvent::KeyRelease, [box, lookUp = std::move(lookUp)](QKeyEvent *key) {
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->text().isEmpty()
            || !key->text().at(0).isPrint())
            return false;
        if (box->text().trimmed().isEmpty())
            return false;
        try {
            completeWith(box, lookUp(box->text()));
        } catch (const DbError &) {
            // A failed look-up leaves the text as typed.
        }
        return false;
    });
}

} // namespace

void SetEntryFocusColour(QWidget *control)
{
    setBase(control, Colours::fromStored(Colours::entryFocus));
}

void SetSearchFocusColour(QWidget *control)
{
    setBase(control, Colours::fromStored(Colours::searchFocus));
}

void ClearFocusColour(QWidget *control)
{
    setBase(control, Colours::fromStored(Colours::white));
}

void EnterSendsTab(QWidget *from)
{
    // The synthetic Tab has no modifiers, so the receiver treats it as a forward Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // A date picker spends Tab on its own day, month and year parts: the window moves on instead.
    QWidget *target =
        qobject_cast<QDateTimeEdit *>(from) && from->parentWidget() ? from->parentWidget() : from;
    QApplication::sendEvent(target, &tab);
}

void OnEnter(QWidget *control, std::function<void()> action)
{
    auto attach = [&action](QWidget *widget) {
        widget->setProperty(noEnterTabProperty, true);
        // Each attached widget gets its own filter holding a copy of action; Return and keypad
        // Enter both run it and are swallowed, every other key passes.
        new KeyFilter(widget, QEvent::KeyPress, [action](QKeyEvent *key) {
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                return false;
            action();
            return true;
        });
    };
    attach(control);
    // For an editable combo the line edit is marked and filtered as well; a non-editable combo has
    // no line edit and gets one filter.
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        attach(combo->lineEdit());
}

void EnterMovesTo(QWidget *control, QWidget *target)
{
    OnEnter(control, [target] { target->setFocus(Qt::TabFocusReason); });
}

void DigitsOnlyKey(QLineEdit *box, QWidget *next)
{
    // The validator also rejects pasted text holding anything but ASCII digits and dots; the
    // filter below drops typed characters before the validator sees them.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
    new KeyFilter(box, QEvent::KeyPress, [next](QKeyEvent *key) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (next)
                next->setFocus(Qt::TabFocusReason);
            // Enter is swallowed even when next is null, so it never reaches the box or the form.
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false; // Backspace, arrows and other editing keys
        for (const QChar ch : text) {
            // Only ASCII 0 to 9 and "." pass; a digit of another script is swallowed although
            // isDigit accepts it.
            if (!(ch.isDigit() && ch.unicode() < 128) && ch != u'.')
                return true;
        }
        return false;
    });
}

void SelectMatchingListEntry(QComboBox *combo)
{
    const QString text = combo->currentText();
    // An entry already chosen with this text stays chosen (one of two namesakes).
    if (text.isEmpty() || combo->itemText(combo->currentIndex()) == text)
        return;
    // Exact and case-sensitive: the text "smith" does not select "Smith".
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QLabel *HintLabel(const QString &caption, QWidget *parent)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto *label = new QLabel(text, parent);
    // Plain text keeps a caption such as "<b>" shown literally instead of letting the label detect
    // it as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FillListDistinct(Database &db, const QString &table, QComboBox *list, const QString &column)
{
    list->addItems(FormData::distinctValues(db, table, column));
}

void FillListDistinct(Database &db, const QString &table, QListWidget *list, const QString &column)
{
    list->addItems(FormData::distinctValues(db, table, column));
}

void FillListColumn(Database &db, const QString &table, QComboBox *list, const QString &column)
{
    // The values are read before the list is cleared, so if the query throws, the old entries are
    // still there.
    const QStringList values = FormData::columnValues(db, table, column);
    list->clear();
    list->addItems(values);
}

void FillListColumn(Database &db, const QString &table, QListWidget *list, const QString &column)
{
    const QStringList values = FormData::columnValues(db, table, column);
    list->clear();
    list->addItems(values);
}

void FillTwoLists(Database &db, const QString &table, QComboBox *names, const QString &nameColumn,
                  const QString &idColumn)
{
    const FormData::NamedIds lists = FormData::namesAndIds(db, table, nameColumn, idColumn);
    if (lists.isEmpty())
        return;
    // Refilling keeps what was typed or chosen when it is still in the list.
    const QString text = names->currentText();
    // Signals are blocked for the whole refill, so neither the clearing nor the final selection
    // reports a change to the screen's handlers.
    const QSignalBlocker block(names);
    names->clear();
    for (qsizetype i = 0; i < lists.names.size(); ++i)
        names->addItem(lists.names[i], lists.ids[i]);
    // Example: "Lee" still listed at index 4 selects 4; gone, findText gives -1 and nothing is
    // selected, while an editable combo still shows "Lee" as its text.
    const int again = names->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    names->setCurrentIndex(again);
    if (names->isEditable())
        names->setEditText(text);
}

QVariant SelectedId(const QComboBox *names)
{
    const int index = names->currentIndex();
    // In an editable combo, text edited away from the selected entry's name counts as no choice,
    // so a typed name that matches no entry never carries the old id.
    if (index < 0 || (names->isEditable() && names->itemText(index) != names->currentText()))
        return {};
    return names->itemData(index);
}

int SelectId(QComboBox *names, const QVariant &id)
{
    // A null id, or one not in the list, clears the selection and returns -1.
    const int index = id.isNull() ? -1 : names->findData(id);
    names->setCurrentIndex(index);
    return index;
}

void AttachCodeListKeys(QComboBox *combo, ScreenHost &host, const QString &editor, const QString &table,
                        const QString &nameColumn, const QString &idColumn)
{
    // The host is reached through HostLink and looked up on every key; when link.get() gives null
    // the handler passes every key on.
    const HostLink link(host);
    auto handler = [combo, link, editor, table, nameColumn, idColumn](QKeyEvent *key) {
        ScreenHost *owner = link.get();
        if (!owner)
            return false;
        // Ctrl+N acts on the press and needs Ctrl alone: Ctrl+Shift+N passes through.
        if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_N
            && key->modifiers() == Qt::ControlModifier) {
            owner->runCommand(editor);
            return true;
        }
        // F5 acts on the release and is swallowed; its press passes through. A database error is
        // shown as a critical message instead of leaving the handler.
        if (key->type() == QEvent::KeyRelease && key->key() == Qt::Key_F5) {
            try {
                FillTwoLists(owner->services().db, table, combo, nameColumn, idColumn);
            } catch (const DbError &e) {
                owner->services().prompter.critical(e.message());
            }
            return true;
        }
        return false;
    };
    // One handler is copied into two filters, one per event type, since each KeyFilter watches a
    // single type.
    new KeyFilter(combo, QEvent::KeyPress, handler);
    new KeyFilter(combo, QEvent::KeyRelease, handler);
}

void AutoCompleteColumn(QLineEdit *box, Database &db, const QString &column, const QString &table)
{
    // db is captured by reference, so the database must outlive the box and its filter.
    autoComplete(box, [&db, column, table](const QString &typed) {
        return FormData::firstStartingWith(db, table, column, typed);
    });
}

void AutoCompleteTwoColumns(QLineEdit *box, Database &db, const QString &column1, const QString &column2,
                            const QString &table)
{
    autoComplete(box, [&db, column1, column2, table](const QString &typed) {
        return FormData::firstStartingWith(db, table, column1, column2, typed);
    });
}

void ColourRowsByOutput(Database &db, Grid &grid, int column)
{
    // The grid's whole table is copied, coloured and set back, which resets the model and clears
    // the grid's selection anchor.
    Table table = grid.toTable();
    FormData::colourRowsByOutput(db, table, column);
    grid.setTable(std::move(table));
}

void ColourRowsByEmployeeType(Database &db, Grid &grid, int column)
{
    Table table = grid.toTable();
    FormData::colourRowsByEmployeeType(db, table, column);
    grid.setTable(std::move(table));
}

namespace {

void growTo(QWidget *widget, QSize needed)
{
    // Only grows: a widget already at least needed in both directions is left alone. The maximum
    // is raised first so it never falls below the new minimum.
    const QSize minimum = widget->minimumSize().expandedTo(needed);
    if (minimum == widget->minimumSize())
        return;
    widget->setMaximumSize(widget->maximumSize().expandedTo(minimum));
    widget->setMinimumSize(minimum); // also grows a widget placed by hand
}

} // namespace

void FitToText(QWidget *root)
{
    const auto labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            if (label->hasHeightForWidth())
                growTo(label, QSize(0, label->heightForWidth(qMax(label->width(), label->minimumWidth()))));
        } else {
            growTo(label, label->sizeHint());
        }
    }
    const auto buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // Only push buttons, check boxes and option buttons with a caption are grown; other
        // buttons such as tool buttons keep their size.
        if (!button->text().isEmpty()
            && (qobject_cast<QPushButton *>(button) || qobject_cast<QCheckBox *>(button)
                || qobject_cast<QRadioButton *>(button)))
            growTo(button, button->sizeHint());
    }
}

bool IsInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
}

QWidget *FirstInput(QWidget *root)
{
    // Walks the focus chain from root until it wraps back to root; widgets outside root, hidden,
    // disabled or not reachable by Tab are skipped.
    for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || !w->isVisible() || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // The text box inside a combo or spin box stands for its owner.
        QWidget *owner = w;
        if (auto *parent = w->parentWidget();
            parent && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)))
            owner = parent;
        // The first input in chain order wins; a push button or label met first is passed over
        // because IsInput rejects it.
        if (IsInput(owner))
            return owner;
    }
    return nullptr;
}

} // namespace FormHelpers
