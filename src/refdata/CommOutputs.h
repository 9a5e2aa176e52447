#pragma once

#include "common/Table.h"
#include "refdata/EntryLists.h"

#include <QString>
#include <QStringList>
#include <optional>

class Database;
class Prompter;

// Communication outputs: the outcome of a logged communication, its category (which decides
// what a save books) and the colour its communications are painted in.
namespace CommOutputs {

// "Acceptance", "Rejection", "Leave", "Other", in the order the boxes list them.
const QStringList &categories();
// The category must be one of them exactly, letter case included.
bool isCategory(const QString &text);

// Output, category, row number and colour number ("0" when none is stored) of the outputs
// starting with typed, ordered by output.
Table list(Database &db, const QString &typed);

enum class AddResult { Saved, BadCategory, NoName, Exists };
AddResult add(Database &db, Prompter &prompter, const QString &output, const QString &category, int colour);

enum class ModifyResult { Updated, BadCategory, NotLoaded, Blank };
// Renaming onto another output's name is allowed; only an add tests the name.
ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &output, const QString &category, int colour);

enum class DeleteResult { Deleted, NotLoaded, InUse, Cancelled };
DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded);

} // namespace CommOutputs
