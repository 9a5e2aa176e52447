#pragma once

#include "common/Table.h"
#include "refdata/EntryLists.h"

#include <QString>
#include <optional>

class Database;
class Prompter;

// Tracking codes: a code, unique without regard to case, and a description. Tracking entries
// hold the code text itself.
namespace TrackingCodes {

// Code, description and row number of the codes starting with typed.
Table list(Database &db, const QString &typed);

enum class AddResult { Saved, NoCode, NoDescription, Exists };
AddResult add(Database &db, Prompter &prompter, const QString &code, const QString &description);

enum class ModifyResult { Updated, Blank, Exists };
// A changed code must not be held by any code (the loaded one included). Entries that hold the
// old code keep it.
ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &code, const QString &description);

enum class DeleteResult { Deleted, InUse, NotLoaded, Cancelled };
// The in-use test reads the loaded code as stored, not the code box, so an edited box cannot
// let a code in use be deleted.
DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded);

} // namespace TrackingCodes
