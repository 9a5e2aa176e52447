#include "employees/TeamLeader.h"

#include "data/Criteria.h"
#include "data/Database.h"
#include "shell/DateText.h"
#include "shell/FormData.h"
#include "shell/Platform.h"

namespace {

QVariant orNull(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<int> optionalInt(const Query &q, const QString &column)
{
    return q.isNull(column) ? std::nullopt : std::optional<int>(q.integer(column));
}

} // namespace

namespace TeamLeaders {

std::optional<TeamLeaderRefusal> validate(const TeamLeader &t)
{
    using F = TeamLeaderField;
    if (t.firstName.trimmed().isEmpty())
        return TeamLeaderRefusal {F::FirstName, QStringLiteral("Please, Fill First Name")};
    if (t.lastName.trimmed().isEmpty())
        return TeamLeaderRefusal {F::LastName, QStringLiteral("Please, Fill Last Name")};
    if (!t.cityId)
        return TeamLeaderRefusal {F::City, QStringLiteral("Please, Fill City Name")};
    if (!t.provinceId)
        return TeamLeaderRefusal {F::Province, QStringLiteral("Please, Fill Province Name")};
    if (t.gender.trimmed().isEmpty())
        return TeamLeaderRefusal {F::Gender, QStringLiteral("Please, Fill Gender")};
    return std::nullopt;
}

std::optional<TeamLeader> load(Database &db, int id)
{
    Query q = db.query(QStringLiteral("SELECT * FROM tblteamleader WHERE tl_id=?"), {id});
    if (!q.next())
        return std::nullopt;
    TeamLeader t;
    t.id = q.integer(QStringLiteral("tl_id"));
    t.firstName = q.text(QStringLiteral("tl_firstname"));
    t.lastName = q.text(QStringLiteral("tl_lastname"));
    t.address = q.text(QStringLiteral("tl_Address"));
    t.cityId = optionalInt(q, QStringLiteral("tl_cityid"));
    t.provinceId = optionalInt(q, QStringLiteral("tl_provinceid"));
    t.postalCode = q.text(QStringLiteral("tl_postalcode"));
    t.telHome = q.text(QStringLiteral("tl_TelHome"));
    t.telCell = q.text(QStringLiteral("tl_TelCell"));
    t.birthDate = q.date(QStringLiteral("tl_birthdate"));
    t.gender = q.text(QStringLiteral("tl_gender"));
    t.active = q.integer(QStringLiteral("tl_Active")) == 1;
    return t;
}

int save(Database &db, const TeamLeader &t)
{
    const Fields fields = {
        {QStringLiteral("tl_firstname"), t.firstName},
        {QStringLiteral("tl_lastname"), t.lastName},
        {QStringLiteral("tl_Address"), t.address},
        {QStringLiteral("tl_cityid"), orNull(t.cityId)},
        {QStringLiteral("tl_provinceid"), orNull(t.provinceId)},
        {QStringLiteral("tl_postalcode"), t.postalCode},
        {QStringLiteral("tl_TelHome"), t.telHome},
        {QStringLiteral("tl_TelCell"), t.telCell},
        {QStringLiteral("tl_birthdate"), t.birthDate.isValid() ? QVariant(t.birthDate) : QVariant()},
        {QStringLiteral("tl_gender"), t.gender},
        {QStringLiteral("tl_Active"), int(t.active)},
    };
    if (t.id == 0)
        return int(db.insert(QStringLiteral("tblteamleader"), fields));
    db.update(QStringLiteral("tblteamleader"), fields, QStringLiteral("tl_id=?"), {t.id});
    return t.id;
}

std::optional<QString> deleteRefusal(Database &db, int id)
{
    if (db.exists(QStringLiteral("SELECT 1 FROM tblshift WHERE sft_teamleaderid=?"), {id}))
        return QStringLiteral(
            "Sorry, Can't delete the Team Leader as some Shift is registered for this Team Leader");
    if (db.exists(QStringLiteral("SELECT 1 FROM tblemployee WHERE emp_teamleaderid=?"), {id}))
        return QStringLiteral(
            "Sorry, Can't delete the Team Leader as some Employee is registered for this Team Leader");
    return std::nullopt;
}

bool confirmAndDelete(Database &db, Prompter &prompter, int id)
{
    if (!prompter.confirm(QStringLiteral("Do you want to Delete this Record")))
        return false;
    Transaction tx(db);
    if (const auto refusal = deleteRefusal(db, id)) {
        prompter.information(*refusal);
        return false;
    }
    db.execute(QStringLiteral("DELETE FROM tblteamleader WHERE tl_id=?"), {id});
    tx.commit();
    prompter.message(QStringLiteral("Record Deleted"));
    return true;
}

} // namespace TeamLeaders

namespace TeamLeaderSearch {

std::variant<Statement, Stop> build(const TeamLeaderSearchRequest &r, Database &db, Prompter &prompter)
{
    Criteria c(prompter, db.dialect());
    c.addClause(QStringLiteral("t.tl_cityid=c.ci_cityid AND t.tl_provinceid=pe.pr_provinceid"));
    auto stop = [&](const char *control, const char *message) -> Stop {
        prompter.message(QString::fromLatin1(message));
        return Stop {QString::fromLatin1(control)};
    };
    // The shared routine's own message; the search goes on without the criterion.
    auto like = [&](const TeamLeaderSearchRequest::Text &t, const char *column) {
        if (t.on)
            c.addLike(QString::fromLatin1(column), t.value);
    };

    if (r.idOn) {
        if (r.idFrom.trimmed().isEmpty())
            return stop("txttlID1", "Please Insert Team Leader ID.");
        if (r.idTo.trimmed().isEmpty())
            return stop("txttlID2", "Please Insert Team Leader ID.");
        c.addClause(QStringLiteral("t.tl_id>=? AND t.tl_id<=?"),
            {FormData::leadingNumber(r.idFrom), FormData::leadingNumber(r.idTo)});
    }
    if (r.firstName.on) {
        if (r.firstName.value.isEmpty())
            return stop("txtfirstname", "Please Insert FirstName");
        c.addLike(QStringLiteral("t.tl_firstname"), r.firstName.value);
    }
    like(r.lastName, "t.tl_lastname");
    if (r.birthDateOn && r.birthFrom.isValid() && r.birthTo.isValid())
        c.addClause(QStringLiteral("t.tl_birthdate>=? AND t.tl_birthdate<=?"), {r.birthFrom, r.birthTo});
    like(r.postalCode, "t.tl_postalcode");
    like(r.address, "t.tl_address");
    if (r.city.on) {
        if (r.city.id)
            c.addClause(QStringLiteral("c.ci_cityid=?"), {*r.city.id});
        else
            prompter.message(QStringLiteral("Please Insert city"));
    }
    like(r.telHome, "t.tl_telhome");
    like(r.telCell, "t.tl_telcell");
    if (r.gender.on)
        c.addEquals(QStringLiteral("t.tl_gender"), r.gender.value);
    if (r.status.on) {
        if (r.status.value.isEmpty())
            return stop("cmbActive", "Please Insert Active Status.");
        if (r.status.value == QLatin1String("Active"))
            c.addClause(QStringLiteral("t.tl_Active=1"));
        else if (r.status.value == QLatin1String("Non-Active"))
            c.addClause(QStringLiteral("t.tl_Active=0"));
    }
    if (r.province.on) {
        if (!r.province.id)
            return stop("cmbprovince", "Please Insert province");
        c.addClause(QStringLiteral("pe.pr_provinceid=?"), {*r.province.id});
    }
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
        const QDate birth = q.date(10);
        rows.append({QString::number(rows.size() + 1), q.text(0), q.text(1) + u' ' + q.text(2), q.text(3),
            q.text(4), q.text(5), q.text(6), q.text(7), q.text(8), q.text(9),
            birth.isValid() ? DateText::shortDate(birth) : QString(),
            q.isNull(11)             ? QString()
                : q.integer(11) == 1 ? QStringLiteral("Active")
                                     : QStringLiteral("Non-Active")});
    }
    static const int widths[] = {700, 700, 3000, 3000, 1500, 1200, 1200, 1500, 1500, 1000, 1200, 1000};
    Table table(int(rows.size()) + 2, 12);
    table.setHeader({QStringLiteral("Sr.No."), QStringLiteral("ID"), QStringLiteral("Team Leader Name"),
        QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("Postal Code"),
        QStringLiteral("Province"), QStringLiteral("Tele Home"), QStringLiteral("Tele Cell"),
        QStringLiteral("Gender"), QStringLiteral("Birth Date"), QStringLiteral("Status")});
    for (int c = 0; c < 12; ++c)
        table.setColWidth(c, widths[c]);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 12; ++c)
            table.setText(r + 1, c, rows[r][c]);
    }
    return table;
}

} // namespace TeamLeaderSearch
