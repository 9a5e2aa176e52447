#pragma once

#include "common/Table.h"

#include <QString>
#include <optional>

class Database;

// What the type-ahead list screens (holidays, pagers, tracking codes, outputs) share.

// The entry last loaded from a list screen's grid into its fields: Modify and Delete act on
// this entry only, whatever has been typed into the search box since.
struct LoadedEntry
{
    qint64 id = 0;
    QString name; // the identifier, code, output or holiday name as stored when loaded
};

namespace EntryLists {

// The rows of table whose column starts with typed (letters as typed, % and _ literal), the
// given columns in order, under an empty header row 0; an empty text lists every row.
// Columns named in dateColumns are shown as short dates.
Table startingWith(Database &db, const QString &table, const QStringList &columns,
                   const QString &searchColumn, const QString &typed, const QString &orderBy,
                   const QList<int> &widths, const QList<int> &dateColumns = {});

} // namespace EntryLists
