/*
 * Backs the masked text boxes, the date picker that may be empty, and the guard that keeps
 * unstorable characters out of text boxes. A box's kind picks its input mask, with '_' as the
 * blank character. An empty-able picker stands for "no date" with its minimum date, shown blank
 * through special value text. StorableText hooks each editor's edit signal, and whenever
 * TextStorage rejects the text it swaps in the cleaned text while keeping the cursor as near its
 * old place as the new length allows.
 */
#include "shell/widgets/Inputs.h"

#include "common/DateText.h"
#include "common/StorableText.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {
QString maskFor(MaskedEdit::Kind kind)
{
    // In Qt mask syntax '9' is a required digit, 'N' a required letter or digit, '>' upper-cases
    // what follows, and ";_" makes '_' the blank character.
    switch (kind) {
    case MaskedEdit::Kind::Phone:
        return QStringLiteral("(999)999-9999;_");
    case MaskedEdit::Kind::PostalCode:
        // Letters or digits, shown in capitals.
        return QStringLiteral(">NNN NNN;_");
    case MaskedEdit::Kind::Time:
        return QStringLiteral("99:99;_");
    }
    // A Kind value outside the switch gets no mask.
    return {};
}

// The picker's lowest date stands for "no date".
const QDate emptyMarker(1752, 9, 14);
} // namespace

MaskedEdit::MaskedEdit(Kind kind, QWidget *parent)
    : QLineEdit(parent)
    , m_kind(kind)
{
    setInputMask(maskFor(kind));
}

void MaskedEdit::setMaskedText(const QString &text)
{
    QString plain = text;
    // Each '_' becomes a space before the text goes to the mask.
    plain.replace(u'_', u' ');
    setText(plain);
}

bool MaskedEdit::isBlank() const
{
    // Mask literals and '_' are not letters or digits, so "(___)___-____" is blank while any typed
    // digit makes it not blank.
    for (const QChar ch : maskedText()) {
        if (ch.isLetterOrNumber())
            return false;
    }
    return true;
}

DatePicker::DatePicker(QWidget *parent, bool allowEmpty)
    : QDateEdit(parent)
    , m_allowEmpty(allowEmpty)
{
    setCalendarPopup(true);
    setDisplayFormat(DateText::shortDateFormat());
    if (allowEmpty) {
        // The special value text shows when the date equals the minimum, so the marker shows as a
        // blank.
        setMinimumDate(emptyMarker);
        setSpecialValueText(QStringLiteral(" "));
    }
    // Even an empty-able picker starts at today; it becomes empty only through setValue() with an
    // invalid date.
    setDate(QDate::currentDate());
}

QDate DatePicker::value() const
{
    const QDate d = date();
    return m_allowEmpty && d == emptyMarker ? QDate() : d;
}

void DatePicker::setValue(const QDate &date)
{
    if (!date.isValid()) {
        // A picker that cannot be empty keeps its current date on an invalid one.
        if (m_allowEmpty)
            setDate(emptyMarker);
        return;
    }
    setDate(date);
}

QString StorableText::cleaned(const QString &text)
{
    return TextStorage::storable(text);
}

namespace {
// Marks a widget already hooked, so keep() adds only one connection to each.
const char keptProperty[] = "rotaweaveStorableText";

template<typename Edit> void keepDocument(Edit *edit)
{
    // textChanged also fires for setPlainText below; when the cleaned text passes isStorable, that
    // nested call stops at the check.
    QObject::connect(edit, &Edit::textChanged, edit, [edit] {
        const QString text = edit->toPlainText();
        if (TextStorage::isStorable(text))
            return;
        const int position = edit->textCursor().position();
        const QString kept = StorableText::cleaned(text);
        edit->setPlainText(kept);
        QTextCursor cursor = edit->textCursor();
        // The cursor is clamped to the new length: position 10 in text cleaned to 8 characters
        // goes to 8.
        cursor.setPosition(std::min<int>(position, int(kept.size())));
        edit->setTextCursor(cursor);
    });
}
} // namespace

void StorableText::keep(QWidget *editor)
{
    if (!editor || editor->property(keptProperty).toBool())
        return;
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // textEdited fires only for user edits, so the setText below does not call this again.
        QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString &text) {
            if (TextStorage::isStorable(text))
                return;
            const int position = line->cursorPosition();
            const QString kept = cleaned(text);
            line->setText(kept);
            line->setCursorPosition(std::min<int>(position, int(kept.size())));
        });
    } else if (auto *rich = qobject_cast<QTextEdit *>(editor)) {
        keepDocument(rich);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
        keepDocument(plain);
    } else {
        // Other widgets are not marked, so a later call checks them again.
        return;
    }
    editor->setProperty(keptProperty, true);
}
