#pragma once

#include "scheduling/Recurrence.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// What the communication log hands to the booking engine: the fields as they stand, with the
// ids of the chosen list entries (empty when the typed text names no entry of the list).
struct BookingRequest
{
    QString employeeText; // as typed; shown in capitals in most questions
    std::optional<int> employeeId;
    QString shiftId;
    bool shiftListed = false;
    QString commTypeText;
    std::optional<int> commTypeId;
    QString outputText;
    std::optional<int> outputId;
    QString outputCategory; // "Acceptance", "Rejection", "Leave" or "Other"
    QDate commDate;
    QTime commTime;
    QString memo;
    Recurrence recurrence;
    // Modify mode: every date written updates this communication instead of adding one.
    std::optional<qint64> modifyCallId;
};

// The field a refused booking puts the focus on.
enum class BookingField { None, Employee, DailyDays, MonthDay, Month, MonthOrdinal, Week };

// Why a booking cannot start: the message, its icon and where the focus goes.
struct BookingRefusal
{
    QString text;
    bool informationIcon = false;
    BookingField focus = BookingField::None;
    // The typed employee is not in the list: this box is shown even in the check run.
    bool employeeNotListed = false;
};

// The field checks made before any date is looked at, in their fixed order.
std::optional<BookingRefusal> validateBooking(const BookingRequest &request);
