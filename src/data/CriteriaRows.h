#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Criteria;
class Prompter;

// A criteria screen's ticked rows turned into bound conditions, described as data: each row
// says how it filters and what an empty value of a ticked row does. The screens' differences
// (a refusal that stops the search, one that is told and skipped, the builder's own "Please
// Fill <column>", a list left out without a word) are columns of the rows, not copies of code.
namespace CriteriaRows {

enum class Test {
    Like, // the column starts with the text (Criteria::addLike)
    Equals, // the column is the text (Criteria::addEquals)
    Clause // the row's condition with its own placeholders, bound to the row's values
};

enum class WhenEmpty {
    Refuse, // the message (if any) is shown and the search stops, the focus on the row's field
    TellAndSkip, // the message is shown and the row left out; the search goes on
    Builder, // Like and Equals: the builder tells "Please Fill <column>" and marks the search refused
    Skip // left out without a word
};

struct Row
{
    int field = 0; // the screen's name for the row's control, handed back when it refuses
    bool ticked = false;
    QVariantList values; // one value, or two for a range
    bool empty = false; // nothing to search for
    Test test = Test::Clause;
    QString condition = {}; // the column of Like and Equals, the whole condition of Clause
    QString message = {}; // what an empty ticked row says (Refuse, TellAndSkip)
    WhenEmpty whenEmpty = WhenEmpty::Refuse;
};

// A text or a list's choice: empty when the text is empty or nothing is chosen (null).
Row value(int field, bool ticked, const QVariant &value, Test test, const QString &condition,
          const QString &message, WhenEmpty whenEmpty);
// A number range typed in two boxes ("12" … "20"): empty when either box is blank; each bound is
// the number the box starts with.
Row numberRange(int field, bool ticked, const QString &from, const QString &to, const QString &condition,
                const QString &message);

// A range of two values (dates, times): empty when either bound is missing (null, an empty text,
// an invalid date or time).
Row range(int field, bool ticked, const QVariant &from, const QVariant &to, const QString &condition,
          const QString &message = {}, WhenEmpty whenEmpty = WhenEmpty::Refuse);
// A range with no empty test: its values are bound as they are.
Row span(bool ticked, const QVariant &from, const QVariant &to, const QString &condition);
// The employee's status: "Active" is column = 1, "Non-Active" column = 0, anything else empty.
Row activeStatus(int field, bool ticked, const QString &status, const QString &column, const QString &message = {},
                 WhenEmpty whenEmpty = WhenEmpty::Skip);

// Adds the ticked rows in their order; returns the field of the row that stopped the search,
// or noField.
constexpr int noField = -1;
int add(Criteria &where, Prompter &prompter, const QList<Row> &rows);

} // namespace CriteriaRows
