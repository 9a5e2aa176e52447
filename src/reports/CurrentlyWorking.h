#pragma once

#include "common/Table.h"

#include <QDateTime>

class Database;

// Who is on a shift at a moment: every held booking whose shift has started and not yet
// ended. A shift that ends before it starts runs past midnight: it is on from its start until
// midnight on its own date, and from midnight until its end on the next day.
namespace CurrentlyWorking {

// The list of the screen, header row 0 and one row per booking; the header alone when
// nobody is on a shift.
Table list(Database &db, const QDateTime &now);

} // namespace CurrentlyWorking
