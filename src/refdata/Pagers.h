#pragma once

#include "common/Table.h"
#include "refdata/EntryLists.h"

#include <QString>
#include <optional>

class Database;
class Prompter;

// Pagers: an identifier, unique without regard to case, and a number. Shifts hold the
// pager's row number.
namespace Pagers {

// Identifier, number and row number of the pagers whose identifier starts with typed.
Table list(Database &db, const QString &typed);

enum class AddResult { Saved, NoIdentifier, NoNumber, Exists };
AddResult add(Database &db, Prompter &prompter, const QString &identifier, const QString &number);

enum class ModifyResult { Updated, Blank, Exists, NotFound };
// A changed identifier must not be held by any pager (the loaded one included, so a change
// of letter case alone is refused); an unchanged one is not tested.
ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &identifier, const QString &number);

enum class DeleteResult { Deleted, Cancelled, NotLoaded, InUse };
DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded);

} // namespace Pagers
