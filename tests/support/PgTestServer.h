#pragma once

#include "data/DatabaseAddress.h"

#include <QString>

// A throwaway PostgreSQL server for the tests: its own temporary folder, a port on 127.0.0.1,
// started from the installed server's initdb and pg_ctl at first use and stopped when the test
// program ends. Run as root (a CI machine), the server runs as the postgres user.
namespace PgTestServer {

// Empty when the server runs; otherwise why it cannot.
QString unavailableReason();
// False where PostgreSQL is not installed at all (its tests are then skipped, not failed).
bool installed();
// A new, empty database on the server with the current schema (copied from a template made
// once), and its address.
DatabaseAddress createDatabase();

} // namespace PgTestServer
