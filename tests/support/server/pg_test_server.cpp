// The one PostgreSQL server of a ctest run: `pg_test_server start DIR` makes and starts it and
// writes its address into DIR for the test programs (ROTAWEAVE_PG_TEST_SERVER=DIR); `pg_test_server
// stop DIR` stops it and removes DIR. Where PostgreSQL is not installed, start succeeds and says
// why the PostgreSQL rows of the tests are skipped.
#include "support/PgTestServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("start"))
        return PgTestServer::startShared(arguments.at(2));
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("stop"))
        return PgTestServer::stopShared(arguments.at(2));
    QTextStream(stderr) << "usage: pg_test_server start|stop DIR" << Qt::endl;
    return 2;
}
