#pragma once

#include "data/Database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Prompter;

// What every person register (employees, team leaders) holds about a person: name, address,
// phones, birth date and gender. Code-list references are empty when nothing was chosen.
struct PersonDetails
{
    int id = 0; // 0 until the database gives one
    QString firstName;
    QString lastName;
    QString address;
    std::optional<int> cityId;
    std::optional<int> provinceId;
    QString postalCode; // masked text, "_" in untyped places
    QString telHome;
    QString telCell;
    QDate birthDate;
    QString gender;
};

// The person fields a refused save puts the focus on.
enum class PersonField { FirstName, LastName, City, Province, Gender };

struct PersonRefusal
{
    PersonField field;
    QString message;
};

namespace PersonRecords {

// Where one register keeps the person fields.
struct Columns
{
    const char *table;
    const char *id;
    const char *firstName;
    const char *lastName;
    const char *address;
    const char *cityId;
    const char *provinceId;
    const char *postalCode;
    const char *telHome;
    const char *telCell;
    const char *birthDate;
    const char *gender;
};

// The first person field that stops a save: first name, last name, city, province, gender.
std::optional<PersonRefusal> validate(const PersonDetails &person);

// The stored row with the id (all columns), positioned on it; nothing when no row has the id.
std::optional<Query> loadRow(Database &db, const Columns &columns, int id);
// Reads the person fields of the current row.
void read(const Query &row, const Columns &columns, PersonDetails &person);
// Adds the person (id 0) with the person fields and `more`, or updates the row with its id;
// returns the id.
int save(Database &db, const Columns &columns, const PersonDetails &person, Fields more);

// Asks "Do you want to Delete this Record"; the first refusal (if any) is shown and nothing
// is deleted; otherwise the row goes and "Record Deleted" is shown. True when deleted.
bool confirmAndDelete(Database &db, Prompter &prompter, const Columns &columns, int id,
                      const std::function<std::optional<QString>(Database &, int)> &refusal);

// Null for an empty reference or an invalid date, so the column stays empty.
QVariant orNull(const std::optional<int> &value);
QVariant orNull(const QDate &date);
std::optional<int> optionalInt(const Query &row, const QString &column);

} // namespace PersonRecords
