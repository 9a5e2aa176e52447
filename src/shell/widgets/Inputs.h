#pragma once

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

// A masked box that keeps "_" in the places not typed, as the stored phones and postal
// codes have them: phones "(999)999-9999", postal codes "AAA AAA" in capitals, times "__:__".
class MaskedEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum class Kind { Phone, PostalCode, Time };
    explicit MaskedEdit(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    // The text with "_" where nothing was typed, e.g. "(514)555-____".
    QString maskedText() const { return displayText(); }
    void setMaskedText(const QString &text);
    // Nothing at all typed.
    bool isBlank() const;
    // Every place typed (a time box still holding "_" counts as empty).
    bool isComplete() const { return !maskedText().contains(u'_'); }

private:
    Kind m_kind;
};

// A date picker whose value may be empty (shown blank): date() is then an invalid QDate.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr, bool allowEmpty = false);

    QDate value() const;
    void setValue(const QDate &date); // an invalid date empties an empty-able picker
    bool isEmpty() const { return !value().isValid(); }
    bool allowsEmpty() const { return m_allowEmpty; }

private:
    bool m_allowEmpty;
};

// Text boxes drop, as they are typed or pasted, the characters no database can store (a NUL,
// half of a surrogate pair), so what the user sees is what will be saved.
namespace StorableText {
// The text without those characters.
QString cleaned(const QString &text);
// Keeps a line edit, text edit or plain text edit free of them (once per widget; others are left alone).
void keep(QWidget *editor);
} // namespace StorableText
