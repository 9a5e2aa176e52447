/*
 * Team-leader register built on the shared person routines plus an active flag, with a search that
 * turns a ticked-criteria request into one SQL statement and a report table. load, save and
 * confirmAndDelete hand the fixed column map to the person routines. They add tl_Active on load
 * and save, and the shift and employee checks on delete. build returns either the statement or the
 * input to focus, and report runs that statement and lays its rows into a twelve-column table.
 */
#include "employees/TeamLeader.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"
#include <QCoreApplication>

namespace {

// Entries follow the Columns order: table, id, then the person fields in declaration order. A
// swapped entry would read and write the wrong column without any error.
const PersonRecords::Columns columns {"tblteamleader", "tl_id",      "tl_firstname",  "tl_lastname",
                                      "tl_Address",    "tl_cityid",  "tl_provinceid", "tl_postalcode",
                                      "tl_TelHome",    "tl_TelCell", "tl_birthdate",  "tl_gender"};

} // namespace

namespace TeamLeaders {

std::optional<TeamLeaderRefusal> validate(const TeamLeader &t)
{
    return PersonRecords::validate(t);
}

std::optional<TeamLeader> load(Database &db, int id)
{
    const auto row = PersonRecords::loadRow(db, columns, id);
    if (!row)
        return std::nullopt;
    TeamLeader t;
    PersonRecords::read(*row, columns, t);
    // Only the value 1 counts as active, so 0 or any other stored value loads as inactive.
    t.active = row->integer(QStringLiteral("tl_Active")) == 1;
    return t;
}

int save(Database &db, const TeamLeader &t)
{
    // The flag is stored as 1 or 0 through save's extra fields, so it is written in the same
    // insert or update as the person fields.
    return PersonRecords::save(db, columns, t, {{QStringLiteral("tl_Active"), int(t.active)}});
}

std::optional<QString> deleteRefusal(Database &db, int id)
{
    // Shifts are checked before employees, so a leader named by both gets the shift message.
    if (db.exists(QStringLiteral("SELECT 1 FROM tblshift WHERE sft_teamleaderid=?"), {id}))
        return QCoreApplication::translate(
            "TeamLeader",
            "Sorry, Can't delete the Team Leader as some Shift is registered for this Team Leader");
    if (db.exists(QStringLiteral("SELECT 1 FROM tblemployee WHERE emp_teamleaderid=?"), {id}))
        return QCoreApplication::translate(
            "TeamLeader",
            "Sorry, Can't delete the Team Leader as some Employee is registered for this Team Leader");
    return std::nullopt;
}

bool confirmAndDelete(Database &db, Prompter &prompter, int id)
{
    // deleteRefusal runs inside the delete's transaction, after the user has confirmed.
    return PersonRecords::confirmAndDelete(db, prompter, columns, id, deleteRefusal);
}

} // namespace TeamLeaders

namespace TeamLeaderSearch {

std::variant<Statement, Stop> build(const TeamLeaderSearchRequest &r, Database &db, Prompter &prompter)
{
    Criteria c(prompter, db.dialect());
    // This join is always present; by SQL equality, a team leader whose city or province is NULL
    // never matches and never appears in the results.
    c.addClause(QStringLiteral("t.tl_cityid=c.ci_cityid AND t.tl_provinceid=pe.pr_provinceid"));
    auto stop = [&](const char *control, const char *message) -> Stop {
        prompter.message(QCoreApplication::translate("TeamLeader", message));
        return Stop {QString::fromLatin1(control)};
    };
    // The shared routine's own message; the search goes on without the criterion.
    auto like = [&](const TeamLeaderSearchRequest::Text &t, const char *column) {
        if (t.on)
            c.addLike(QString::fromLatin1(column), t.value);
    };

    // An empty bound stops the search with focus on that box. Non-empty bounds go through
    // leadingNumber, and both ends are inclusive.
    if (r.idOn) {
        if (r.idFrom.trimmed().isEmpty())
            return stop("txttlID1", QT_TRANSLATE_NOOP("TeamLeader", "Please Insert Team Leader ID."));
        if (r.idTo.trimmed().isEmpty())
            return stop("txttlID2", QT_TRANSLATE_NOOP("TeamLeader", "Please Insert Team Leader ID."));
        c.addClause(QStringLiteral("t.tl_id>=? AND t.tl_id<=?"),
                    {FormData::leadingNumber(r.idFrom), FormData::leadingNumber(r.idTo)});
    }
    // Unlike the other text criteria, a ticked first name with an empty value stops the search.
    // The check is not trimmed, so a single space passes.
    if (r.firstName.on) {
        if (r.firstName.value.isEmpty())
            return stop("txtfirstname", QT_TRANSLATE_NOOP("TeamLeader", "Please Insert FirstName"));
        c.addLike(QStringLiteral("t.tl_firstname"), r.firstName.value);
    }
    like(r.lastName, "t.tl_lastname");
    // The birth range applies only when both dates are valid; otherwise it is dropped without any
    // message.
    if (r.birthDateOn && r.birthFrom.isValid() && r.birthTo.isValid())
        c.addClause(QStringLiteral("t.tl_birthdate>=? AND t.tl_birthdate<=?"), {r.birthFrom, r.birthTo});
    like(r.postalCode, "t.tl_postalcode");
    like(r.address, "t.tl_address");
    // A ticked city with none chosen shows a message and the search continues without a city
    // filter. A province in the same state stops the search instead.
    if (r.city.on) {
        if (r.city.id)
            c.addClause(QStringLiteral("c.ci_cityid=?"), {*r.city.id});
        else
            prompter.message(QCoreApplication::translate("TeamLeader", "Please Insert city"));
    }
    like(r.telHome, "t.tl_telhome");
    like(r.telCell, "t.tl_telcell");
    if (r.gender.on)
        c.addEquals(QStringLiteral("t.tl_gender"), r.gender.value);
    if (r.status.on) {
        if (r.status.value.isEmpty())
            return stop("cmbActive", QT_TRANSLATE_NOOP("TeamLeader", "Please Insert Active Status."));
        // Any non-empty status other than these two words adds no clause, so every team leader
        // matches on status.
        if (r.status.value == QLatin1String("Active"))
            c.addClause(QStringLiteral("t.tl_Active=1"));
        else if (r.status.value == QLatin1String("Non-Active"))
            c.addClause(QStringLiteral("t.tl_Active=0"));
    }
    if (r.province.on) {
        if (!r.province.id)
            return stop("cmbprovince", QT_TRANSLATE_NOOP("TeamLeader", "Please Insert province"));
        c.addClause(QStringLiteral("pe.pr_provinceid=?"), {*r.province.id});
    }
    // where() and values() come from the same Criteria, so placeholders and bound values stay in
    // the same order.
    return Statement {
        QStringLiteral("SELECT t.tl_id, t.tl_lastname, t.tl_firstname, t.tl_Address, c.ci_city, "
                       "t.tl_postalcode, pe.pr_province, t.tl_TelHome, t.tl_TelCell, t.tl_gender, "
                       "t.tl_birthdate, t.tl_Active FROM tblcity c, tblProvince pe, tblteamleader t")
            + c.where() + QStringLiteral(" ORDER BY t.tl_id"),
        c.values()};
}

Table report(Database &db, const Statement &statement)
{
    QList<QStringList> rows;
    Query q = db.query(statement.sql, statement.values);
    while (q.next()) {
        // Index 10 is tl_birthdate in the SELECT order; an invalid date shows as empty text.
        const QDate birth = q.date(10);
        // The serial is taken before the append, so the first row gets 1. Last and first name join
        // into one cell, so the 12 selected columns plus the serial still make 12 cells.
        rows.append({QString::number(rows.size() + 1), q.text(0), q.text(1) + u' ' + q.text(2), q.text(3),
                     q.text(4), q.text(5), q.text(6), q.text(7), q.text(8), q.text(9),
                     birth.isValid() ? DateText::shortDate(birth) : QString(),
                     q.isNull(11)             ? QString()
                         : q.integer(11) == 1 ? QStringLiteral("Active")
                                              : QStringLiteral("Non-Active")});
    }
    // One width per column, in header order.
    static const int widths[] = {700, 700, 3000, 3000, 1500, 1200, 1200, 1500, 1500, 1000, 1200, 1000};
    // Rows are header, data, then one more: with 3 leaders the table has 5 rows, with data in rows
    // 1 to 3 and row 4 left empty.
    Table table(int(rows.size()) + 2, 12);
    table.setHeader({QCoreApplication::translate("TeamLeader", "Sr.No."),
                     QCoreApplication::translate("TeamLeader", "ID"),
                     QCoreApplication::translate("TeamLeader", "Team Leader Name"),
                     QCoreApplication::translate("TeamLeader", "Address"),
                     QCoreApplication::translate("TeamLeader", "City"),
                     QCoreApplication::translate("TeamLeader", "Postal Code"),
                     QCoreApplication::translate("TeamLeader", "Province"),
                     QCoreApplication::translate("TeamLeader", "Tele Home"),
                     QCoreApplication::translate("TeamLeader", "Tele Cell"),
                     QCoreApplication::translate("TeamLeader", "Gender"),
                     QCoreApplication::translate("TeamLeader", "Birth Date"),
                     QCoreApplication::translate("TeamLeader", "Status")});
    for (int c = 0; c < 12; ++c)
        table.setColWidth(c, widths[c]);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 12; ++c)
            table.setText(r + 1, c, rows[r][c]);
    }
    return table;
}

} // namespace TeamLeaderSearch
