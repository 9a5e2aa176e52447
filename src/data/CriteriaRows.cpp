/*
 * Turns a criteria screen's rows into conditions on a Criteria. Factory functions build each Row
 * and decide up front whether its value counts as empty. add then walks the rows in order: it
 * skips unticked ones, handles empty ones by their WhenEmpty rule, and passes the rest to Like,
 * Equals or a raw clause. A refusing row stops the walk, and the conditions already added by
 * earlier rows stay on the Criteria.
 */
#include "data/CriteriaRows.h"

#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/FormData.h"

#include <QDate>
#include <QTime>

namespace CriteriaRows {

namespace {

// A date or time counts as missing when invalid, a text when empty, and any other type only when
// null.
bool missing(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QTime:
        return !value.toTime().isValid();
    default:
        return value.isNull();
    }
}

} // namespace

Row value(int field, bool ticked, const QVariant &value, Test test, const QString &condition,
          const QString &message, WhenEmpty whenEmpty)
{
    // Only a null or an empty text counts as empty here, so a text of spaces is searched for.
    const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    return Row {field, ticked, {value}, empty, test, condition, message, whenEmpty};
}

Row numberRange(int field, bool ticked, const QString &from, const QString &to, const QString &condition,
                const QString &message)
{
    const bool empty = from.trimmed().isEmpty() || to.trimmed().isEmpty();
    return Row {field,   ticked,           {FormData::leadingNumber(from), FormData::leadingNumber(to)},
                empty,   Test::Clause,     condition,
                message, WhenEmpty::Refuse};
}

Row range(int field, bool ticked, const QVariant &from, const QVariant &to, const QString &condition,
          const QString &message, WhenEmpty whenEmpty)
{
    return Row {field, ticked, {from, to}, missing(from) || missing(to), Test::Clause, condition, message, whenEmpty};
}

Row span(bool ticked, const QVariant &from, const QVariant &to, const QString &condition)
{
    return Row {noField, ticked, {from, to}, false, Test::Clause, condition};
}

Row activeStatus(int field, bool ticked, const QString &status, const QString &column, const QString &message,
                 WhenEmpty whenEmpty)
{
    const bool active = status == QStringLiteral("Active");
    const bool inactive = status == QStringLiteral("Non-Active");
    // Any status other than the two known ones still gets the " = 0" condition text. The row is
    // marked empty, though, so its WhenEmpty rule decides, which by default skips it.
    return Row {field, ticked, {}, !active && !inactive, Test::Clause,
                column + (active ? QStringLiteral(" = 1") : QStringLiteral(" = 0")), message, whenEmpty};
}

int add(Criteria &where, Prompter &prompter, const QList<Row> &rows)
{
    for (const Row &row : rows) {
        if (!row.ticked)
            continue;
        if (row.empty) {
            switch (row.whenEmpty) {
            case WhenEmpty::Refuse:
                if (!row.message.isEmpty())
                    prompter.message(row.message);
                // A Refuse row with no message stops the search silently. The caller gets the
                // field so it can put the focus there.
                return row.field;
            case WhenEmpty::TellAndSkip:
                prompter.message(row.message);
                continue;
            case WhenEmpty::Skip:
                continue;
            case WhenEmpty::Builder:
                // Builder falls through to the test below. For Like and Equals, the builder sees
                // the empty value, says "Please Fill " with the row's condition as the column
                // name, raises the error flag and adds nothing. The walk then goes on to the next
                // rows.
                break; // the builder below tells and marks the search
            }
        }
        switch (row.test) {
        case Test::Like:
            where.addLike(row.condition, row.values.value(0).toString());
            break;
        case Test::Equals:
            where.addEquals(row.condition, row.values.value(0).toString());
            break;
        case Test::Clause:
            where.addClause(row.condition, row.values);
            break;
        }
    }
    return noField;
}

} // namespace CriteriaRows
