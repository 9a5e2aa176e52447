// Failed logins slow down further guesses at the same name, on every workstation. The waiting
// state is kept per typed name, but the name itself is never stored (people type passwords into
// the name box by mistake): only a keyed digest of it. Each failed attempt also leaves a row the
// Admin can list beside the sessions of the user log.
#include "data/Database.h"
#include "data/SqlDialect.h"

void schemaStep_20261214_users_login_attempts(Database &db)
{
    const SqlDialect &d = db.dialect();
    // lw_NextAllowed: milliseconds since the epoch (UTC), so workstations in any time zone agree.
    db.execute(
        QStringLiteral("CREATE TABLE tblloginwait (lw_NameDigest %1 PRIMARY KEY, lw_Failures %2 NOT NULL, "
                       "lw_NextAllowed BIGINT NOT NULL)")
            .arg(d.textType(), d.integerType()));
    // lf_UserID is the user the typed name matched, null when it matched none.
    db.execute(QStringLiteral("CREATE TABLE tblloginfail (lf_ID %1, lf_UserID %2, lf_Dt %3, lf_Time %4)")
                   .arg(d.autoNumberPrimaryKey(), d.integerType(), d.dateType(), d.timeType()));
    db.execute(QStringLiteral("CREATE INDEX ix_tblloginfail_lf_Dt ON tblloginfail (lf_Dt)"));
    db.execute(QStringLiteral("CREATE INDEX ix_tblloginfail_lf_UserID ON tblloginfail (lf_UserID)"));
}
