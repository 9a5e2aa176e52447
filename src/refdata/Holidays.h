#pragma once

#include "common/Table.h"
#include "refdata/EntryLists.h"

#include <QDate>
#include <QString>
#include <optional>

class Database;
class Prompter;

// The holiday list: dates that count as holidays, each with a name.
namespace Holidays {

// Name, date and number of the holidays whose name starts with typed, under an empty header.
Table list(Database &db, const QString &typed);

enum class AddResult { Saved, NoDate, NoName, DateExists };
// A second holiday on a date already listed is refused.
AddResult add(Database &db, Prompter &prompter, const QDate &date, const QString &name);

enum class ModifyResult { Updated, NoName, NotLoaded };
// Moves the loaded holiday to the date and name given. Neither is tested against the other
// holidays: a name comes back every year, and moving onto a listed date is allowed.
ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QDate &date, const QString &name);

enum class DeleteResult { Deleted, NotLoaded, Cancelled };
DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &name);

} // namespace Holidays
