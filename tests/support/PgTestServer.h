#pragma once

#include "data/DatabaseAddress.h"

#include <QString>
#include <memory>

// Throwaway PostgreSQL servers for the tests, made from the installed server's initdb and
// pg_ctl in a temporary folder, listening on 127.0.0.1 (as the postgres user when the tests run
// as root, since the server refuses to run as root).
//
// A ctest run starts one server for all its test programs (the pg_server_start test runs
// `pg_test_server start DIR`) and names its folder in ROTAWEAVE_PG_TEST_SERVER; a test program
// run by hand, without that variable, starts a server of its own at first use and stops it when
// it ends. Either way each test gets a database of its own, copied from a template that holds
// the schema.
namespace PgTestServer {

// Empty when the server runs; otherwise why it cannot.
QString unavailableReason();
// False where PostgreSQL is not installed at all (its tests are then skipped, not failed).
bool installed();
// A new database with the current schema (a copy of the template) and its address. Its name
// carries the process id, so test programs running side by side on one server never meet.
DatabaseAddress createDatabase();
// Drops a database made by createDatabase, closing whatever connections still use it.
void dropDatabase(const DatabaseAddress &address);

// A server of one test's own, for a test that stops or restarts it: others sharing a server
// would lose their connections. Stopped and removed when the object goes.
class PrivateServer
{
public:
    virtual ~PrivateServer() = default;
    // Empty when the server runs; otherwise why it cannot (see installed()).
    virtual QString unavailableReason() const = 0;
    // A database on this server with the current schema.
    virtual DatabaseAddress address() const = 0;
    // pg_ctl restart -m fast -w: every connection is cut, the server is back when it returns.
    virtual bool restart() = 0;
    // pg_ctl stop -m fast and start again after the given time, without waiting (a server that
    // is away for a while).
    virtual bool stop() = 0;
    virtual bool start() = 0;
};
std::unique_ptr<PrivateServer> startPrivate();

// The pg_test_server program: starts the shared server of a ctest run and writes its address
// into dir, or stops the one dir names and removes dir. Returns the exit code.
int startShared(const QString &dir);
int stopShared(const QString &dir);

} // namespace PgTestServer
