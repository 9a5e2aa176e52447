#include "shell/widgets/Inputs.h"

#include "common/DateText.h"

#include <QCalendarWidget>

namespace {
QString maskFor(MaskedEdit::Kind kind)
{
    switch (kind) {
    case MaskedEdit::Kind::Phone:
        return QStringLiteral("(999)999-9999;_");
    case MaskedEdit::Kind::PostalCode:
        // Letters or digits, shown in capitals.
        return QStringLiteral(">NNN NNN;_");
    case MaskedEdit::Kind::Time:
        return QStringLiteral("99:99;_");
    }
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
    plain.replace(u'_', u' ');
    setText(plain);
}

bool MaskedEdit::isBlank() const
{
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
        setMinimumDate(emptyMarker);
        setSpecialValueText(QStringLiteral(" "));
    }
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
        if (m_allowEmpty)
            setDate(emptyMarker);
        return;
    }
    setDate(date);
}
