/*
 * Building blocks that the reference lists' add, modify and delete operations call: a blank-text
 * refusal, an in-use refusal, an insert and a delete. Each reports to the user through the
 * Prompter. The two refusals return true only after showing their text, so a caller can stop at
 * the first one that fires.
 */
#include "refdata/EntrySteps.h"

#include "common/Platform.h"
#include "data/Database.h"
#include <QCoreApplication>

namespace EntrySteps {

// Table and column names are the program's own constants; every value is bound.

bool refuseBlank(Prompter &prompter, const QString &text, const QString &message)
{
    // Text made only of whitespace counts as blank, e.g. "   " is refused.
    if (!text.trimmed().isEmpty())
        return false;
    prompter.information(message);
    return true;
}

bool refuseIfHeld(Database &db, Prompter &prompter, const QString &table, const QString &column,
                  const QVariant &value, const QString &refusal)
{
    if (!db.exists(QStringLiteral("select %1 from %2 where %1 = ?").arg(column, table), {value}))
        return false;
    prompter.information(refusal);
    return true;
}

void insertRow(Database &db, Prompter &prompter, const QString &table, const Fields &fields)
{
    db.insert(table, fields);
    prompter.message(QCoreApplication::translate("EntrySteps", "Record Saved"));
}

bool confirmDelete(Prompter &prompter)
{
    return prompter.confirm(QCoreApplication::translate("EntrySteps", "Do you Want to Delete"));
}

void deleteRow(Database &db, Prompter &prompter, const QString &table, const QString &idColumn, qint64 id)
{
    db.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table, idColumn), {id});
    prompter.message(QCoreApplication::translate("EntrySteps", "Record Deleted"));
}

} // namespace EntrySteps
