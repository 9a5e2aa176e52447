#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <array>
#include <optional>

class Database;
class Prompter;

// The shift record: creating and changing it, loading it for change, and deleting it while
// nothing refers to it.
namespace ShiftDefinitions {

// The fields a refusal sends the focus to.
enum class Field {
    None,
    ShiftId,
    Department,
    Description,
    Key,
    TeamLeader,
    Pager,
    StartTime,
    EndTime,
    TimeCard
};

// Sunday first, as the day columns sft_sun … sft_sat.
using WeekDays = std::array<bool, 7>;
extern const std::array<const char *, 7> dayColumns;

// What the shift screen holds. A code list's id is set only when the box's text is exactly one
// of the list's entries (letter case counts); a text typed in another case has no id.
struct ShiftForm
{
    QString shiftId;
    QString description;
    QVariant departmentId;
    QString keyText;
    QVariant keyId;
    QString pagerText;
    QVariant pagerId;
    QString teamLeaderText;
    QVariant teamLeaderId;
    // The time boxes' texts, "HH:MM" or with "_" where nothing was typed.
    QString start;
    QString end;
    QString timeCard;
    WeekDays days {};
};

enum class Mode { New, Modify };

struct SaveOutcome
{
    bool saved = false;
    Field focus = Field::None;
};

// Checks the form in order (the first failure is told and nothing is written), then adds the
// shift (New) or changes the one with the form's identifier (Modify) and says "Record Saved".
SaveOutcome save(Database &db, Prompter &prompter, const ShiftForm &form, Mode mode);

struct ShiftRecord
{
    QString shiftId;
    QString description;
    QVariant departmentId;
    QVariant keyId;
    QVariant pagerId;
    QVariant teamLeaderId;
    QTime start;
    QTime end;
    QTime total;
    QTime timeCard;
    QString score;
    WeekDays days {};
};
// The shift by its identifier (letter case ignored).
std::optional<ShiftRecord> load(Database &db, const QString &shiftId);

// Asks, refuses while training, communications, bookings or late entries name the shift (in
// that order), else deletes it and says "Record Deleted". True when it was deleted.
bool remove(Database &db, Prompter &prompter, const QString &shiftId);

} // namespace ShiftDefinitions
