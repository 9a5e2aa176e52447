/*
 * Keeps the person fields that registers share. A register describes its table with a Columns set
 * of column names, and the same routines then check, read, save and delete rows of any table laid
 * out that way. A caller validates before saving. It loads a row with loadRow and copies it with
 * read, and save inserts or updates depending on the id. confirmAndDelete asks first and lets the
 * register's own refusal veto the delete inside a transaction.
 */
#include "employees/Person.h"

#include "common/Platform.h"
#include <QCoreApplication>

namespace {

// Column names are held as Latin-1 C strings and converted at each use.
QString name(const char *column)
{
    return QString::fromLatin1(column);
}

// Whitespace-only text counts as blank, so "  " fails validation just like "".
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

namespace PersonRecords {

// Checks run in a fixed order and return at the first failure, so with both names blank only
// FirstName is reported. City and province only need to hold a value; any id passes.
std::optional<PersonRefusal> validate(const PersonDetails &p)
{
    using F = PersonField;
    if (blank(p.firstName))
        return PersonRefusal {F::FirstName, QCoreApplication::translate("Person", "Please, Fill First Name")};
    if (blank(p.lastName))
        return PersonRefusal {F::LastName, QCoreApplication::translate("Person", "Please, Fill Last Name")};
    if (!p.cityId)
        return PersonRefusal {F::City, QCoreApplication::translate("Person", "Please, Fill City Name")};
    if (!p.provinceId)
        return PersonRefusal {F::Province,
                              QCoreApplication::translate("Person", "Please, Fill Province Name")};
    if (blank(p.gender))
        return PersonRefusal {F::Gender, QCoreApplication::translate("Person", "Please, Fill Gender")};
    return std::nullopt;
}

std::optional<Query> loadRow(Database &db, const Columns &c, int id)
{
    // The table and id column are spliced into the SQL text, while the id travels as a bound
    // value.
    Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(name(c.table), name(c.id)), {id});
    // next() moves onto the first match; with no match the caller gets nothing rather than an
    // unpositioned query.
    if (!q.next())
        return std::nullopt;
    return q;
}

void read(const Query &q, const Columns &c, PersonDetails &p)
{
    p.id = q.integer(name(c.id));
    p.firstName = q.text(name(c.firstName));
    p.lastName = q.text(name(c.lastName));
    p.address = q.text(name(c.address));
    // A NULL city or province column becomes an empty optional rather than 0.
    p.cityId = optionalInt(q, name(c.cityId));
    p.provinceId = optionalInt(q, name(c.provinceId));
    p.postalCode = q.text(name(c.postalCode));
    p.telHome = q.text(name(c.telHome));
    p.telCell = q.text(name(c.telCell));
    p.birthDate = q.date(name(c.birthDate));
    p.gender = q.text(name(c.gender));
}

int save(Database &db, const Columns &c, const PersonDetails &p, Fields more)
{
    Fields fields = {
        {name(c.firstName), p.firstName},
        {name(c.lastName), p.lastName},
        {name(c.address), p.address},
        {name(c.cityId), orNull(p.cityId)},
        {name(c.provinceId), orNull(p.provinceId)},
        {name(c.postalCode), p.postalCode},
        {name(c.telHome), p.telHome},
        {name(c.telCell), p.telCell},
        {name(c.birthDate), orNull(p.birthDate)},
        {name(c.gender), p.gender},
    };
    // Register-specific columns follow the person columns in the same insert or update.
    fields.append(std::move(more));
    // Id 0 marks an unsaved person, which is inserted and the insert's result returned; any other
    // id updates that row and returns the same id.
    if (p.id == 0)
        return int(db.insert(name(c.table), fields));
    db.update(name(c.table), fields, name(c.id) + QStringLiteral("=?"), {p.id});
    return p.id;
}

bool confirmAndDelete(Database &db, Prompter &prompter, const Columns &c, int id,
                      const std::function<std::optional<QString>(Database &, int)> &refusal)
{
    if (!prompter.confirm(QCoreApplication::translate("Person", "Do you want to Delete this Record")))
        return false;
    Transaction tx(db);
    if (const auto refused = refusal(db, id)) {
        // The write lock goes before the box waits for the user.
        tx.rollback();
        prompter.information(*refused);
        return false;
    }
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name(c.table), name(c.id)), {id});
    tx.commit();
    prompter.message(QCoreApplication::translate("Person", "Record Deleted"));
    return true;
}

QVariant orNull(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant orNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

std::optional<int> optionalInt(const Query &q, const QString &column)
{
    return q.isNull(column) ? std::nullopt : std::optional<int>(q.integer(column));
}

} // namespace PersonRecords
