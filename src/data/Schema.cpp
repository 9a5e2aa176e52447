/*
 * Defines the application's tables once, turns them into SQL for whichever engine the database
 * uses, and brings a database up to date. buildTables fills the cached tables(). createVersion1
 * walks that list through columnType and the dialect to emit CREATE TABLE statements, then creates
 * the indexes and seeds two employee types. upgrade works in a fixed order: make sure tblmeta
 * exists, refuse a newer stored version, create the base schema when the version is below 1, make
 * sure tblschema_step exists, refuse recorded steps it does not know, then apply each missing
 * package step. Every write runs inside a Transaction that checks its condition again.
 */
#include "data/Schema.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <algorithm>
#include <functional>

namespace Schema {
namespace {

using T = ColumnType;

// Columns keep the order given, and that order matters: it is the column order of CREATE TABLE,
// and a table counts as having an auto-number only when its first column is AutoNumber.
Table table(const char *name, std::initializer_list<std::pair<const char *, ColumnType>> cols)
{
    Table t {QString::fromLatin1(name), {}};
    for (const auto &[n, type] : cols)
        t.columns.append({QString::fromLatin1(n), type});
    return t;
}

// Tables whose first column is not AutoNumber have no auto-number column, so hasAutoNumber and
// autoNumberColumn report none for them: tblshift (first column sft_shiftid is Text), tblswitch
// (sw_id is Long), tblavail and tbldt. Names keep their mixed case here, and every lookup below
// compares them without regard to case.
QList<Table> buildTables()
{
    return {
        table("tblemployee",
              {{"emp_empid", T::AutoNumber},
               {"emp_empfirstname", T::Text},
               {"emp_emplastname", T::Text},
               {"emp_Address", T::Text},
               {"emp_cityid", T::Long},
               {"emp_provinceid", T::Long},
               {"emp_postalcode", T::Text},
               {"emp_TelHome", T::Text},
               {"emp_TelCell", T::Text},
               {"emp_birthdate", T::Date},
               {"emp_gender", T::Text},
               {"emp_emptype", T::Long},
               {"emp_teamleaderid", T::Long},
               {"emp_positionid", T::Long},
               {"emp_HireDate", T::Date},
               {"emp_Etermdate", T::Date},
               {"emp_FTDate", T::Date},
               {"emp_ConsecutiveDays", T::Number},
               {"emp_MaxHourPerWeek", T::Number},
               {"emp_openinghrs", T::Number},
               {"emp_openingsft", T::Number},
               {"emp_empno", T::Text},
               {"emp_sickcode", T::Text},
               {"emp_deptcode", T::Text},
               {"emp_Active", T::Flag},
               {"emp_ppb", T::Flag},
               {"emp_pa", T::Flag},
               {"emp_av_2dtstatus", T::Flag},
               {"emp_av_startdt", T::Date},
               {"emp_av_enddt", T::Date},
               {"emp_av_fullavail", T::Flag},
               {"emp_av_morning", T::Flag},
               {"emp_av_noon", T::Flag},
               {"emp_av_night", T::Flag},
               {"emp_av_workingother", T::Flag},
               {"emp_av_sun", T::Flag},
               {"emp_av_mon", T::Flag},
               {"emp_av_tue", T::Flag},
               {"emp_av_wed", T::Flag},
               {"emp_av_thr", T::Flag},
               {"emp_av_fri", T::Flag},
               {"emp_av_sat", T::Flag},
               {"emp_av_restriction", T::Text},
               {"emp_av_memo", T::Memo}}),
        table("tblteamleader",
              {{"tl_id", T::AutoNumber},
               {"tl_firstname", T::Text},
               {"tl_lastname", T::Text},
               {"tl_Address", T::Text},
               {"tl_cityid", T::Long},
               {"tl_provinceid", T::Long},
               {"tl_postalcode", T::Text},
               {"tl_TelHome", T::Text},
               {"tl_TelCell", T::Text},
               {"tl_birthdate", T::Date},
               {"tl_gender", T::Text},
               {"tl_Active", T::Flag},
               {"tl_Departmentid", T::Long}}),
        table("tblcity", {{"ci_cityid", T::AutoNumber}, {"ci_city", T::Text}}),
        table("tblProvince", {{"pr_provinceid", T::AutoNumber}, {"pr_province", T::Text}}),
        table("tblposition", {{"po_positionid", T::AutoNumber}, {"po_position", T::Text}}),
        table("tblEmpType",
              {{"typ_emptypecode", T::AutoNumber}, {"typ_emptype", T::Text}, {"typ_color", T::Colour}}),
        table("tbldepartment", {{"dpt_departmentid", T::AutoNumber}, {"dpt_departmentname", T::Text}}),
        table("tblKey", {{"ky_keyid", T::AutoNumber}, {"ky_key", T::Text}}),
        table("tblPager", {{"pg_ID", T::AutoNumber}, {"pg_PagerID", T::Text}, {"pg_PagerNr", T::Text}}),
        table("tblshift",
              {{"sft_shiftid", T::Text},
               {"sft_description", T::Text},
               {"sft_departmentid", T::Long},
               {"sft_keyid", T::Long},
               {"sft_pagerid", T::Long},
               {"sft_teamleaderid", T::Long},
               {"sft_starttime", T::Time},
               {"sft_endtime", T::Time},
               {"sft_totalhours", T::Time},
               {"sft_timecard", T::Time},
               {"sft_score", T::Text},
               {"sft_sun", T::Flag},
               {"sft_mon", T::Flag},
               {"sft_tue", T::Flag},
               {"sft_wed", T::Flag},
               {"sft_thu", T::Flag},
               {"sft_fri", T::Flag},
               {"sft_sat", T::Flag}}),
        table("tblcommunication", {{"com_id", T::AutoNumber}, {"com_commtype", T::Text}}),
        table("tblcommoutput",
              {{"comm_id", T::AutoNumber},
               {"comm_type", T::Text},
               {"comm_category", T::Text},
               {"comm_color", T::Colour}}),
        table("tblcall",
              {{"ca_id", T::AutoNumber},
               {"ca_EmpID", T::Long},
               {"ca_Dt", T::Date},
               {"ca_ShiftID", T::Text},
               {"ca_commDt", T::Date},
               {"ca_commTime", T::Time},
               {"ca_commtype", T::Long},
               {"ca_output", T::Long},
               {"ca_Memo", T::Memo}}),
        table("tblSchedule",
              {{"sc_ID", T::AutoNumber},
               {"sc_Dt", T::Date},
               {"sc_EmpID", T::Long},
               {"sc_ShiftID", T::Text},
               {"sc_status", T::Integer},
               {"sc_overtime", T::Flag},
               {"sc_remark", T::Text}}),
        table("tblSftCancel", {{"can_id", T::AutoNumber}, {"can_shiftid", T::Text}, {"can_date", T::Date}}),
        table("tblTrained",
              {{"tr_ID", T::AutoNumber}, {"tr_EmpID", T::Long}, {"tr_ShiftID", T::Text}, {"tr_Dt", T::Date}}),
        table("tblswitch", {{"sw_id", T::Long},         {"sw_date", T::Date},    {"Sw_time", T::Time},
                            {"sw_Teamleader", T::Long}, {"sw_result", T::Text},  {"sw_swap_switch", T::Text},
                            {"sw_EmpID1", T::Long},     {"sw_EmpID2", T::Long},  {"sw_sft1", T::Text},
                            {"sw_sft2", T::Text},       {"sw_dt1", T::Date},     {"sw_dt2", T::Date},
                            {"sw_dept1", T::Long},      {"sw_dept2", T::Long},   {"sw_cadate1", T::Date},
                            {"sw_cadate2", T::Date},    {"Sw_catime1", T::Time}, {"Sw_catime2", T::Time},
                            {"sw_remark1", T::Memo},    {"sw_remark2", T::Memo}}),
        table("tblavail",
              {{"av_empid", T::Long},
               {"av_empname", T::Text},
               {"av_telhome", T::Text},
               {"av_telcell", T::Text},
               {"av_totalshifts", T::Number},
               {"av_FTDate", T::Date},
               {"av_Totalhrs", T::Number}}),
        table("tbldt", {{"dt_from", T::Date}, {"dt_to", T::Date}}),
        table("tblAbsentCode",
              {{"abco_ID", T::AutoNumber}, {"abco_AbCode", T::Text}, {"abco_AbDescription", T::Text}}),
        table("tblEmpAbsense",
              {{"eab_ID", T::AutoNumber},
               {"eab_EmpID", T::Long},
               {"eab_AbDate", T::Date},
               {"eab_AbCode", T::Text},
               {"eab_Hour", T::Time},
               {"eab_Points", T::Number},
               {"eab_Comments", T::Memo}}),
        table("tblDiscCode", {{"dc_ID", T::AutoNumber}, {"dc_Reason", T::Text}}),
        table("tblDiscType", {{"dt_ID", T::AutoNumber}, {"dt_DiscType", T::Text}}),
        table("tblEmpDisc",
              {{"edi_ID", T::AutoNumber},
               {"edi_EmpID", T::Long},
               {"edi_Dt", T::Date},
               {"edi_Dc_ID", T::Long},
               {"edi_Dt_ID", T::Long},
               {"edi_Action_Dt", T::Date},
               {"edi_comments", T::Memo}}),
        table("tblltreason", {{"ltr_id", T::AutoNumber}, {"ltr_reason", T::Text}}),
        table("tbllateemp",
              {{"lt_id", T::AutoNumber},
               {"lt_EmpID", T::Long},
               {"lt_dt", T::Date},
               {"lt_ShiftID", T::Text},
               {"lt_lateby", T::Time},
               {"lt_reasonid", T::Long},
               {"lt_remark", T::Text}}),
        table("tblHoliday", {{"ho_ID", T::AutoNumber}, {"ho_Dt", T::Date}, {"ho_Description", T::Text}}),
        table("tblPayday", {{"pd_ID", T::AutoNumber}, {"pd_Dt", T::Date}}),
        table("tblFoatCode", {{"flco_ID", T::AutoNumber}, {"flco_FloatCode", T::Text}}),
        // us_PW holds an Argon2id hash string, never the password itself.
        table("tbluser",
              {{"us_ID", T::AutoNumber}, {"us_UN", T::Text}, {"us_PW", T::Text}, {"us_Type", T::Text}}),
        table("tbluserlogs",
              {{"ul_ID", T::AutoNumber},
               {"ul_UserID", T::Long},
               {"ul_sessionID", T::Long},
               {"ul_Dt", T::Date},
               {"ul_TimeIN", T::Time},
               {"ul_TimeOut", T::Time}}),
        table("tblRem",
              {{"Rem_ID", T::AutoNumber},
               {"Rem_DT", T::Date},
               {"Rem_Time", T::Time},
               {"Rem_Memo", T::Memo},
               {"Rem_UserName", T::Text},
               {"Rem_Status", T::Integer}}),
        table("tblRemTemp",
              {{"Rem_ID", T::AutoNumber},
               {"Rem_DT", T::Date},
               {"Rem_Time", T::Time},
               {"Rem_Memo", T::Memo},
               {"Rem_UserName", T::Text},
               {"Rem_Status", T::Integer},
               {"Rem_RemID", T::Long}}),
    };
}

// The columns that views and checks join and filter on.
const char *const indexes[][2] = {
    {"tblemployee", "emp_emplastname"},
    {"tblemployee", "emp_emptype"},
    {"tblemployee", "emp_teamleaderid"},
    {"tblemployee", "emp_positionid"},
    {"tblemployee", "emp_cityid"},
    {"tblemployee", "emp_provinceid"},
    {"tblteamleader", "tl_cityid"},
    {"tblteamleader", "tl_provinceid"},
    {"tblshift", "sft_shiftid"},
    {"tblshift", "sft_departmentid"},
    {"tblshift", "sft_keyid"},
    {"tblshift", "sft_pagerid"},
    {"tblshift", "sft_teamleaderid"},
    {"tblcommoutput", "comm_type"},
    {"tblcall", "ca_EmpID, ca_Dt"},
    {"tblcall", "ca_Dt"},
    {"tblcall", "ca_ShiftID"},
    {"tblcall", "ca_output"},
    {"tblcall", "ca_commDt"},
    {"tblcall", "ca_commtype"},
    {"tblSchedule", "sc_Dt, sc_ShiftID"},
    {"tblSchedule", "sc_EmpID, sc_Dt"},
    {"tblSchedule", "sc_ShiftID"},
    {"tblSftCancel", "can_shiftid, can_date"},
    {"tblSftCancel", "can_date"},
    {"tblTrained", "tr_EmpID, tr_ShiftID"},
    {"tblTrained", "tr_ShiftID"},
    {"tblswitch", "sw_EmpID1"},
    {"tblswitch", "sw_EmpID2"},
    {"tblswitch", "sw_date"},
    {"tblEmpAbsense", "eab_EmpID, eab_AbDate"},
    {"tblEmpAbsense", "eab_AbDate"},
    {"tblEmpAbsense", "eab_AbCode"},
    {"tblEmpDisc", "edi_EmpID, edi_Dt"},
    {"tblEmpDisc", "edi_Dt"},
    {"tbllateemp", "lt_EmpID, lt_dt"},
    {"tbllateemp", "lt_dt"},
    {"tbllateemp", "lt_ShiftID"},
    {"tblHoliday", "ho_Dt"},
    {"tblPayday", "pd_Dt"},
    {"tbluser", "us_UN"},
    {"tbluserlogs", "ul_UserID, ul_sessionID"},
    {"tbluserlogs", "ul_Dt"},
    {"tblRem", "Rem_UserName, Rem_DT"},
    {"tblRem", "Rem_DT"},
    {"tblRemTemp", "Rem_UserName, Rem_DT"},
};

// Several logical types share one storage type. Long, Integer, Flag and Colour all become the
// dialect's integer type, and Memo is stored exactly like Text. The type therefore only matters to
// code that reads the Schema list, not to the database.
QString columnType(const SqlDialect &d, ColumnType type)
{
    // The switch covers every enumerator; the return after it only serves a value outside the
    // enum, which then gets the text type.
    switch (type) {
    case T::AutoNumber:
        return d.autoNumberPrimaryKey();
    case T::Long:
    case T::Integer:
    case T::Flag:
    case T::Colour:
        return d.integerType();
    case T::Number:
        return d.numberType();
    case T::Text:
    case T::Memo:
        return d.textType();
    case T::Date:
        return d.dateType();
    case T::Time:
        return d.timeType();
    }
    // Reached only for a value that no case above matches.
    return d.textType();
}

// Example: tblcity becomes "CREATE TABLE tblcity (ci_cityid <autoNumberPrimaryKey>, ci_city
// <textType>)", with each part taken from the dialect. Tables are created before their indexes,
// because CREATE INDEX needs the table to exist. upgrade calls this only inside its write
// transaction, after checking the version again.
void createVersion1(Database &db)
{
    const SqlDialect &d = db.dialect();
    for (const Table &t : tables()) {
        QStringList cols;
        for (const Column &c : t.columns)
            cols << c.name + u' ' + columnType(d, c.type);
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, cols.join(QStringLiteral(", "))));
    }
    // Each entry is a table name and a comma-separated column list, so one entry may give a
    // composite index.
    for (const auto &[tableName, columns] : indexes) {
        const QString t = QString::fromLatin1(tableName);
        const QString c = QString::fromLatin1(columns);
        // Example: {"tblcall", "ca_EmpID, ca_Dt"} first gives "ix_tblcall_ca_EmpID, ca_Dt", and
        // the replace turns it into "ix_tblcall_ca_EmpID_ca_Dt". The replace keeps the name one
        // bare identifier, which the comma and space would break. Because the table name is part
        // of the name, the same column list on tblRem and tblRemTemp still gives distinct index
        // names.
        QString name = QStringLiteral("ix_%1_%2").arg(t, c);
        name.replace(QStringLiteral(", "), QStringLiteral("_"));
        db.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name, t, c));
    }
    // The two employee types that booking and seniority know by name, white.
    for (const char *type : {"FT", "PT"})
        db.insert(QStringLiteral("tblEmpType"),
                  {{QStringLiteral("typ_emptype"), QString::fromLatin1(type)},
                   {QStringLiteral("typ_color"), 16777215}});
}

// Deleting first keeps a single schema_version row; meta_key is the primary key, so a plain insert
// over an existing row would fail. The number is written into meta_value, which is created with
// the text type, and storedVersion converts it back with Query::toInteger.
void setStoredVersion(Database &db, int version)
{
    db.execute(QStringLiteral("DELETE FROM tblmeta WHERE meta_key = ?"), {QStringLiteral("schema_version")});
    db.insert(QStringLiteral("tblmeta"),
              {{QStringLiteral("meta_key"), QStringLiteral("schema_version")},
               {QStringLiteral("meta_value"), version}});
}

} // namespace

// Built on first use as a function-local static, which C++ initialises once even when threads
// race. The reference stays valid for the rest of the program.
const QList<Table> &tables()
{
    static const QList<Table> all = buildTables();
    return all;
}

// Built once, keyed by the lower-cased table name. Example: "TBLSHIFT" is looked up as "tblshift"
// and gives false, because sft_shiftid is Text. A name not in the list also gives false.
bool hasAutoNumber(const QString &tableName)
{
    static const QHash<QString, bool> byName = [] {
        QHash<QString, bool> h;
        for (const Table &t : tables())
            h.insert(t.name.toLower(), !t.columns.isEmpty() && t.columns.first().type == T::AutoNumber);
        return h;
    }();
    return byName.value(tableName.toLower(), false);
}

// tblshift has no auto-number, so its order comes from sft_order. Every other table falls back to
// its auto-number column, or an empty string when it has none (tblswitch, for instance).
QString insertionOrderColumn(const QString &tableName)
{
    if (tableName.compare(QStringLiteral("tblshift"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("sft_order");
    return autoNumberColumn(tableName);
}

// A linear scan that stops at the first matching name. A matched table without a leading
// AutoNumber column returns empty at once, and an unknown name falls through to the empty return.
QString autoNumberColumn(const QString &tableName)
{
    for (const Table &t : tables()) {
        if (t.name.compare(tableName, Qt::CaseInsensitive) == 0)
            return !t.columns.isEmpty() && t.columns.first().type == T::AutoNumber ? t.columns.first().name
                                                                                   : QString();
    }
    return {};
}

int currentVersion()
{
    return 1;
}

// Returns an empty list while tblschema_step does not exist yet, so a database that has never had
// a step reports none. Names are sorted by step_name.
QStringList appliedSteps(Database &db)
{
    if (!db.connection().tables().contains(QStringLiteral("tblschema_step"), Qt::CaseInsensitive))
        return {};
    QStringList names;
    Query q = db.query(QStringLiteral("SELECT step_name FROM tblschema_step ORDER BY step_name"));
    while (q.next())
        names << q.text(0);
    return names;
}

// Reports 0 when tblmeta is missing; otherwise it reads the schema_version row that
// setStoredVersion keeps.
int storedVersion(Database &db)
{
    if (!db.connection().tables().contains(QStringLiteral("tblmeta"), Qt::CaseInsensitive))
        return 0;
    return Query::toInteger(db.scalar(QStringLiteral("SELECT meta_value FROM tblmeta WHERE meta_key = ?"),
                                      {QStringLiteral("schema_version")}));
}

namespace {

// The comparison ignores case because PostgreSQL folds unquoted identifiers to lower case:
// tblEmpType, created unquoted, is listed as tblemptype.
bool hasTable(Database &db, const QString &table)
{
    return db.connection().tables().contains(table, Qt::CaseInsensitive);
}

// Queried inside the step's own transaction, so it sees whether another program recorded the step
// after appliedSteps was read.
bool stepApplied(Database &db, const QString &name)
{
    return db.exists(QStringLiteral("SELECT step_name FROM tblschema_step WHERE step_name = ?"), {name});
}

} // namespace

void upgrade(Database &db)
{
    // A database whose schema is current is only read here: a workstation starts while another
    // one writes. Each change is made in a write transaction that looks again first, so two
    // programs upgrading the same file at once do each change once.
    if (!hasTable(db, QStringLiteral("tblmeta"))) {
        // IF NOT EXISTS lets two programs that both passed the hasTable check each run this
        // statement without the second one failing.
        Transaction tx(db);
        db.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS tblmeta (meta_key %1 PRIMARY KEY, meta_value %1)")
                .arg(db.dialect().textType()));
        tx.commit();
    }
    const int stored = storedVersion(db);
    // This check comes before any write beyond tblmeta, so a program that is too old leaves a
    // newer database untouched.
    if (stored > currentVersion())
        throw DbError(QCoreApplication::translate(
                          "Schema",
                          "The database was written by a newer version of Rotaweave (schema %1; this "
                          "program knows %2). Please update Rotaweave.")
                          .arg(stored)
                          .arg(currentVersion()));
    if (stored < 1) {
        Transaction tx(db);
        // The version is read again under the write transaction. Another workstation may have
        // created the base schema since stored was read, and running createVersion1 a second time
        // would fail on tables that already exist.
        if (storedVersion(db) < 1) {
            createVersion1(db);
            setStoredVersion(db, 1);
        }
        tx.commit();
    }

    if (!hasTable(db, QStringLiteral("tblschema_step"))) {
        Transaction tx(db);
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS tblschema_step (step_name %1 PRIMARY KEY)")
                       .arg(db.dialect().textType()));
        tx.commit();
    }
    // Read once and used both for the unknown-step check and to skip steps already done; the
    // per-step recheck further down covers changes made after this read.
    const QStringList applied = appliedSteps(db);
    QStringList unknown;
    // A step recorded in the database but missing from packageSteps means a newer program wrote
    // the file. Every such name is collected, and the database is refused before any step runs, so
    // it is never partly altered by an older program.
    for (const QString &name : applied) {
        const bool known = std::any_of(packageSteps().cbegin(), packageSteps().cend(),
                                       [&](const NamedStep &step) { return step.name == name; });
        if (!known)
            unknown << name;
    }
    if (!unknown.isEmpty())
        throw DbError(
            QCoreApplication::translate("Schema",
                                        "The database was written by a newer version of Rotaweave (it has "
                                        "the schema steps %1, which this program does not know). Please "
                                        "update Rotaweave.")
                .arg(unknown.join(QStringLiteral(", "))));
    // Steps run in the order packageSteps returns, each in a transaction of its own, so one
    // failing step does not undo the steps committed before it.
    for (const NamedStep &step : packageSteps()) {
        if (applied.contains(step.name))
            continue;
        Transaction tx(db);
        // Checked again under the lock, because another program may have applied this step since
        // applied was read. The step's changes and its row in tblschema_step are written in the
        // same transaction.
        if (!stepApplied(db, step.name)) {
            step.apply(db);
            db.execute(QStringLiteral("INSERT INTO tblschema_step (step_name) VALUES (?)"), {step.name});
        }
        tx.commit();
    }
}

} // namespace Schema
