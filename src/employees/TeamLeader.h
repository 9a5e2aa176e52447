#pragma once

#include "common/Table.h"
#include "employees/Person.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>
#include <variant>

class Database;
class Prompter;

// One row of the team-leader register: the person fields and the active flag.
struct TeamLeader : PersonDetails
{
    bool active = true;
};

// A team leader's save is refused only for a person field.
using TeamLeaderField = PersonField;
using TeamLeaderRefusal = PersonRefusal;

namespace TeamLeaders {

std::optional<TeamLeaderRefusal> validate(const TeamLeader &leader);
std::optional<TeamLeader> load(Database &db, int id);
// Adds (id 0) or updates; returns the id.
int save(Database &db, const TeamLeader &leader);

// A shift or an employee still naming the team leader refuses the delete.
std::optional<QString> deleteRefusal(Database &db, int id);
bool confirmAndDelete(Database &db, Prompter &prompter, int id);

} // namespace TeamLeaders

// The team-leader search: each criterion is used only while its box is ticked.
struct TeamLeaderSearchRequest
{
    struct Text
    {
        bool on = false;
        QString value;
    };
    struct Id
    {
        bool on = false;
        std::optional<int> id;
    };

    bool idOn = false;
    QString idFrom;
    QString idTo;
    Text firstName;
    Text lastName;
    bool birthDateOn = false;
    QDate birthFrom;
    QDate birthTo;
    Text postalCode;
    Text address;
    Id city;
    Text telHome;
    Text telCell;
    Text gender;
    Text status {true, QStringLiteral("Active")};
    Id province;
};

namespace TeamLeaderSearch {

struct Statement
{
    QString sql;
    QVariantList values;
};
struct Stop
{
    QString control; // the input that takes the focus
};

// Some empty inputs stop the search (their message shown), others show a message and the
// search goes on without them.
std::variant<Statement, Stop> build(const TeamLeaderSearchRequest &request, Database &db, Prompter &prompter);

// Header row, one row per team leader, an empty row after the last.
Table report(Database &db, const Statement &statement);

} // namespace TeamLeaderSearch
