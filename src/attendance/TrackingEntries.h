#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

class Database;
class Prompter;

// Tracking entries: an attendance event (an absence, a sick call …) of an employee on a day he
// is booked, with the hours it concerns. At most one entry per employee and date.
namespace TrackingEntries {

enum class Field { None, Employee, Date, Description, Hours };

struct Form
{
    int entryId = 0; // the entry being changed; 0 adds a new one
    QString employeeText;
    QVariant employeeId; // set only when the text is exactly one of the listed employees
    QDate date;
    QString description;
    QVariant code; // the tracking code at the description's list position
    QString hours; // the hour box as shown, "__:__" when untyped
    QString comments;
};

struct Outcome
{
    bool saved = false;
    int entryId = 0;
    Field focus = Field::None;
};
// Checks the form in the screen's order, then adds the entry or changes the one being
// modified: "Record Saved". A refusal is told and writes nothing.
Outcome save(Database &db, Prompter &prompter, const Form &form);

struct Entry
{
    int id = 0;
    int employeeId = 0;
    QDate date;
    QString code;
    QTime hours;
    QString comments;
};
std::optional<Entry> load(Database &db, int entryId);

// Deletes the entries; returns how many went.
int remove(Database &db, const QList<int> &entryIds);

} // namespace TrackingEntries
