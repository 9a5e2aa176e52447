#pragma once

#include "data/Database.h"

#include <QString>
#include <QVariant>

class Prompter;

// The steps the reference lists' add, modify and delete operations are made of; each list
// runs them in its own order with its own texts.
namespace EntrySteps {

// True, after showing message, when text is blank.
bool refuseBlank(Prompter &prompter, const QString &text, const QString &message);

// True, after showing refusal, when a row of table still holds value in column.
bool refuseIfHeld(Database &db, Prompter &prompter, const QString &table, const QString &column,
                  const QVariant &value, const QString &refusal);

// Adds the row and says "Record Saved".
void insertRow(Database &db, Prompter &prompter, const QString &table, const Fields &fields);

// Asks "Do you Want to Delete".
bool confirmDelete(Prompter &prompter);

// Deletes the row whose idColumn is id and says "Record Deleted".
void deleteRow(Database &db, Prompter &prompter, const QString &table, const QString &idColumn, qint64 id);

} // namespace EntrySteps
