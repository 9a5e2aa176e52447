#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;
class Prompter;

// The short named code lists (cities, provinces, call centres, employee types, keys,
// departments, late reasons, record codes and types, communication types) and the pay days.
// One description per list drives the list screen, the add and rename dialogs and the rules
// below; the lists differ only in what their description says.

enum class CodeListKind {
    City,
    Province,
    CallCenter,
    EmployeeType,
    Key,
    Department,
    LateReason,
    RecordCode,
    RecordType,
    CommunicationType,
    PayDay,
};

// The steps of a delete; each list runs them in its own order.
enum class DeleteStep { Confirm, Check, Dependants, Delete };

// Rows of another table that still hold an item's number forbid its delete.
struct DependantTest
{
    QString table;
    QString column;
    QString refusal; // followed by the picked name
};

struct CodeListInfo
{
    CodeListKind kind = CodeListKind::City;
    QString screen; // the list screen's class name
    QString caption; // the list screen's caption
    QString table;
    QString idColumn;
    QString nameColumn;
    bool orderedByName = true; // otherwise the stored order
    QString headingLabel; // object name of the heading label
    QString heading; // its caption
    QString nameList; // object names of the visible name list and the hidden number list
    QString idList;

    // Add dialog
    QString addCaption;
    QString addLabel;
    QString addExists;
    // Rename dialog
    QString renameCaption;
    QString oldLabel;
    QString newLabel;
    QString renameExists;

    // Delete
    QList<DeleteStep> deleteOrder;
    QString confirmText; // followed by the picked name
    QList<DependantTest> dependants;

    QString exportTitle;
    bool everyoneMayChange = false; // rename and delete open to every user, not only Admin
    bool hasColour = false; // employee types carry a row colour
    bool isDate = false; // pay days: a date in place of the name
    QString emptyModifyMessage; // shown before anything else when the text box is empty
    QString emptyDeleteMessage;
    bool refreshAfterRefusedDelete = false;
};

namespace CodeLists {

inline constexpr int white = 16777215;

const QList<CodeListInfo> &all();
const CodeListInfo &info(CodeListKind kind);
const CodeListInfo *byScreen(const QString &screen);

// What a list screen shows: the names (pay days as short dates) and, at the same positions,
// the numbers.
struct Items
{
    QStringList names;
    QList<qint64> ids;
    QList<QDate> dates; // pay days only
    int indexOf(const QString &text) const { return names.indexOf(text); }
};
Items load(Database &db, const CodeListInfo &list);

// The selection check: the typed text must be one of the names exactly, letter case included.
// Returns its index, or -1 after telling the user.
int checkSelection(Prompter &prompter, const Items &items, const QString &typed);

// Whether a row other than except already holds the name, letter case ignored in every script.
bool nameExists(Database &db, const CodeListInfo &list, const QString &name,
                std::optional<qint64> except = {});
bool dateExists(Database &db, const QDate &date);

// The built-in employee types whose names other parts of the program rely on.
bool isLockedName(const CodeListInfo &list, const QString &name);

// The colour stored for an employee type, or nullopt when it has none.
std::optional<int> storedColour(Database &db, qint64 id);

enum class SaveResult { Saved, Blank, Exists };

// Adds the typed name (stored as typed) or, for pay days, the date; tells the user what went
// wrong or "Record Saved".
SaveResult add(Database &db, Prompter &prompter, const CodeListInfo &list, const QString &name,
               const QDate &date = {}, int colour = white);

// Renames the item id. A locked name keeps its name; its colour still changes.
SaveResult rename(Database &db, Prompter &prompter, const CodeListInfo &list, qint64 id,
                  const QString &oldName, const QString &newName, const QDate &date = {}, int colour = white);

// Before the rename dialog opens: the picked item's index, or -1 after telling the user.
int pickForRename(Prompter &prompter, const CodeListInfo &list, const Items &items, const QString &typed);

enum class DeleteResult { Deleted, Cancelled, NotSelected, InUse };

// Runs the list's delete steps in its order; the first refusal ends it.
DeleteResult remove(Database &db, Prompter &prompter, const CodeListInfo &list, const Items &items,
                    const QString &typed);

} // namespace CodeLists
