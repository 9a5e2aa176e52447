#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

class Database;

// What the communication log shows and looks up, without windows.
namespace CallLog {

struct Entry
{
    QString name;
    int id = 0;
};
struct Output
{
    QString type;
    int id = 0;
    QString category;
};

// Active employees as "last first", ordered by last name.
QList<Entry> activeEmployees(Database &db);
QList<Entry> communicationTypes(Database &db);
QList<Output> outputs(Database &db);
QStringList shiftCodes(Database &db);

// The boxes shown for the selected employee; nothing when the employee, its type or its call
// centre has no row.
struct EmployeeDetails
{
    QString telHome;
    QString telCell;
    QString consecutiveDays;
    QString maxHoursPerWeek;
    QString type;
    QString position;
};
std::optional<EmployeeDetails> employeeDetails(Database &db, int employeeId);

// Booked today on a shift running at this moment (a shift past midnight never counts).
bool isPresent(Database &db, int employeeId, const QDate &today, const QTime &now);
bool isTrained(Database &db, int employeeId, const QString &shiftId);

// A stored communication, for modify mode.
struct Call
{
    qint64 id = 0;
    int employeeId = 0;
    QString employeeName;
    QDate date;
    QString shiftId;
    QDate commDate;
    QTime commTime;
    QString commType;
    QString output;
    QString memo;
};
std::optional<Call> call(Database &db, qint64 callId);

// "Comm Search" from the log: the day before the first of this month … 30 days later.
QDate commSearchFrom(const QDate &today);

} // namespace CallLog
