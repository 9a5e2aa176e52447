#pragma once

#include "common/Session.h"

class Clock;
class Database;

// The rows of the user log: one per session, from its start to its end. The login opens the
// row; the main window writes its end when it closes, whoever started it.
namespace SessionLog {

// Adds the session row (the user's highest session number + 1, read and written in one
// transaction) and stores the number in session.sessionid.
void open(Database &db, const Clock &clock, Session &session);
// Writes the time out of the session. Never fails: closing the program must not.
void close(Database &db, const Clock &clock, const Session &session) noexcept;

} // namespace SessionLog
