// Expected calls per call centre, weekday and interval, and each centre's staffing settings,
// from which the agents every interval needs are worked out.
#include "data/Database.h"
#include "data/SqlDialect.h"

void schemaStep_20261215_staffing_demand(Database &db)
{
    const SqlDialect &d = db.dialect();
    // One row per call centre (tblposition) that has settings; a centre without one uses the
    // defaults. Percentages are whole numbers; sg_interval is the interval length in minutes.
    db.execute(
        QStringLiteral("CREATE TABLE tblstaffgoal (sg_positionid %1 PRIMARY KEY, sg_interval %1 NOT NULL, "
                       "sg_goalpercent %1 NOT NULL, sg_goalseconds %1 NOT NULL, "
                       "sg_maxoccupancy %1 NOT NULL, sg_shrinkage %1 NOT NULL)")
            .arg(d.integerType()));
    // One row per centre, weekday (1 = Monday … 7 = Sunday) and interval start (minutes after
    // midnight) with expected calls; intervals without a row expect none.
    db.execute(QStringLiteral("CREATE TABLE tbldemand (dm_id %1, dm_positionid %2 NOT NULL, "
                              "dm_weekday %2 NOT NULL, dm_startminute %2 NOT NULL, dm_calls %3 NOT NULL, "
                              "dm_aht %3 NOT NULL)")
                   .arg(d.autoNumberPrimaryKey(), d.integerType(), d.numberType()));
    db.execute(
        QStringLiteral("CREATE UNIQUE INDEX ux_tbldemand_slot ON tbldemand (dm_positionid, dm_weekday, "
                       "dm_startminute)"));
}
