// The acceptance chain: the checks a booking of an accepted shift passes, date by date, and
// the booking itself.
#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/BookingRun.h"

namespace {

QString dayInCapitals(const QDate &date)
{
    return Recurrence::weekdays().at(RecurrenceWalk::weekdayIndex(date)).toUpper();
}

} // namespace

BookingRun::Next BookingRun::accept(const QDate &date)
{
    // Each step runs only when the ones before it let the date go on.
    Next next = notAvailableBetweenDates(date);
    if (next == Next::Go)
        next = daysBookedInWeek(date);
    if (next == Next::Go)
        next = hoursBookedInWeek(date);
    if (next == Next::Go)
        next = shiftRunsOnWeekday(date);
    if (next == Next::Go)
        next = shiftCancelled(date);
    if (next == Next::Go)
        next = timeOfDay();
    if (next == Next::Go)
        next = availableOnWeekday(date);
    if (next == Next::Go)
        next = trained();
    if (next == Next::Go)
        next = onLeave(date);
    QString changeFrom;
    int overtime = 0;
    if (next == Next::Go)
        next = existingBookings(date, changeFrom, overtime);
    if (next == Next::Go)
        book(date, changeFrom, overtime);
    return next;
}

BookingRun::Next BookingRun::notAvailableBetweenDates(const QDate &date)
{
    const BookingFacts::Employee &e = m_facts->employee();
    if (!e.notAvailableBetween || !e.notAvailableFrom.isValid() || !e.notAvailableTo.isValid()
        || date < e.notAvailableFrom || date > e.notAvailableTo)
        return Next::Go;
    const Next next = askInFamily(AnswerFamily::NotAvailable,
                                  name() + QStringLiteral(" is not available on ") + DateText::shortDate(date)
                                      + QStringLiteral(". Do you want to continue??"));
    if (next == Next::Skip && m_outcome.flags.isSet(AnswerFamily::NotAvailable, FamilyAnswer::NoToAll)) {
        m_prompter.critical(QStringLiteral("Can't proceed ahead, Employee Not Available"));
        return Next::EndRun;
    }
    return next;
}

BookingRun::Next BookingRun::daysBookedInWeek(const QDate &date)
{
    const double limit = m_facts->employee().consecutiveDays;
    if (limit >= 7 || m_facts->bookedDaysInWeek(date) <= limit)
        return Next::Go;
    return askInFamily(
        AnswerFamily::ConsecutiveDays,
        QStringLiteral("Employee Booking is crossing Maximum Consecutive working days MARK. Do you "
                       "want to Procced??"));
}

BookingRun::Next BookingRun::hoursBookedInWeek(const QDate &date)
{
    if (m_hoursChecked)
        return Next::Go;
    const std::optional<BookingFacts::WeekHours> sums = m_facts->bookedHoursInWeek(date);
    if (!sums)
        return Next::Go;
    // Only the hours already booked count, not the shift being booked.
    const int hours = sums->hours + sums->minutes / 60;
    const int minutes = sums->minutes % 60;
    if (hours <= m_facts->employee().maxHoursPerWeek)
        return Next::Go;
    m_hoursChecked = true;
    return askInFamily(
        AnswerFamily::WeeklyHours,
        QStringLiteral("Employee Booking is crossing Maximum Working hour in a week MARK, Total working "
                       "hour in current week :: %1:%2, Do you want to proceed??")
            .arg(hours)
            .arg(minutes));
}

BookingRun::Next BookingRun::shiftRunsOnWeekday(const QDate &date)
{
    const BookingFacts::Shift &shift = m_facts->shift();
    if (!shift.found || shift.weekdays[std::size_t(RecurrenceWalk::weekdayIndex(date))])
        return Next::Go;
    return yesNo(QStringLiteral("Shift ID :: ") + m_request.shiftId
                 + QStringLiteral(" is not allowed to be scheduled on ") + dayInCapitals(date)
                 + QStringLiteral(". Do you want to Schedule it??"))
        ? Next::Go
        : Next::Skip;
}

BookingRun::Next BookingRun::shiftCancelled(const QDate &date)
{
    if (!m_facts->cancelled(date))
        return Next::Go;
    return yesNo(QStringLiteral("Shift ID :: ") + m_request.shiftId
                 + QStringLiteral(" is cancelled for DATE :: ") + DateText::shortDate(date)
                 + QStringLiteral(". Do you want to proceed??"))
        ? Next::Go
        : Next::Skip;
}

BookingRun::Next BookingRun::timeOfDay()
{
    if (m_timeOfDayPassed)
        return Next::Go;
    const BookingFacts::Employee &e = m_facts->employee();
    const QTime start = m_facts->shift().start;
    Next next = Next::Go;
    if (e.found && !e.fullAvail && m_facts->shift().found && start.isValid()) {
        // Starts between 03:00 and 04:00, or between 11:59 and 12:00, belong to no period.
        if (start >= QTime(4, 0) && start <= QTime(11, 59)) {
            if (!e.morning)
                next = askInFamily(
                    AnswerFamily::Morning,
                    name() + QStringLiteral(" is not available for MORNING shift. Do you want to proceed??"));
        } else if (start >= QTime(12, 0) && start <= QTime(20, 59)) {
            if (!e.noon)
                next = askInFamily(
                    AnswerFamily::Noon,
                    name() + QStringLiteral(" is not available for NOON shift. Do you want to proceed??"));
        } else if (start <= QTime(3, 0) || start >= QTime(21, 0)) {
            if (!e.night)
                next = askInFamily(
                    AnswerFamily::Night,
                    name() + QStringLiteral(" is not available for NIGHT shift. Do you want to proceed??"));
        }
    }
    if (next == Next::Go)
        m_timeOfDayPassed = true;
    return next;
}

BookingRun::Next BookingRun::availableOnWeekday(const QDate &date)
{
    if (m_facts->employee().weekdays[std::size_t(RecurrenceWalk::weekdayIndex(date))])
        return Next::Go;
    return askInFamily(AnswerFamily::EmployeeDay,
                       name() + QStringLiteral(" is not available on ") + dayInCapitals(date)
                           + QStringLiteral(". Do you want to continue??"));
}

BookingRun::Next BookingRun::trained()
{
    if (m_trainingAsked || m_facts->trained())
        return Next::Go;
    m_trainingAsked = true;
    // No ends the whole run; Yes is not asked again.
    return yesNo(name() + QStringLiteral(" is not trained for ShiftID :: ") + m_request.shiftId
                 + QStringLiteral(". Still you want to assign the Shift??"))
        ? Next::Go
        : Next::EndRun;
}

BookingRun::Next BookingRun::onLeave(const QDate &date)
{
    const std::optional<QString> leave = m_facts->leaveOn(date);
    if (!leave)
        return Next::Go;
    const QString day = DateText::shortDate(date);
    // The box says the shift can't be assigned, so the date is not booked.
    inform(name() + QStringLiteral(" is ") + leave->toUpper() + QStringLiteral(" on ") + day
           + QStringLiteral(", can't assign the shift for ") + day);
    return Next::Skip;
}

BookingRun::Next BookingRun::existingBookings(const QDate &date, QString &changeFrom, int &overtime)
{
    const QString day = DateText::shortDate(date);
    if (const std::optional<int> holder = m_facts->holderOn(date)) {
        if (*holder != employeeId())
            inform(QStringLiteral("Shift :: ") + m_request.shiftId + QStringLiteral(" ON Date :: ") + day
                   + QStringLiteral(" already assigend to another employee!!"));
        else
            inform(QStringLiteral("This shift is already assigned to ") + name() + QStringLiteral(" on date ")
                   + day);
        return Next::Skip;
    }
    overtime = 0;
    const std::optional<QString> other = m_facts->bookedShiftOn(date);
    if (!other)
        return Next::Go;
    const QString text =
        QStringLiteral("Employee :: ") + m_request.employeeText
        + QStringLiteral(" already booked for Shift :: ") + *other + QStringLiteral(" on Date :: ") + day
        + QStringLiteral(
            ", is it a OVERTIME shift or the Employee wants to change the shift??? Do you want to "
            "continue? ");
    if (m_mode == Mode::Check) {
        collect(text);
        return Next::Skip;
    }
    const std::optional<BookedChoice> choice = m_questions.askBooked(text);
    if (!choice) // closed without a button: booked as it stands
        return Next::Go;
    switch (*choice) {
    case BookedChoice::Change:
        changeFrom = *other;
        return Next::Go;
    case BookedChoice::Overtime:
        overtime = 1;
        return Next::Go;
    case BookedChoice::Exit:
        return Next::Skip;
    }
    return Next::Skip;
}

void BookingRun::book(const QDate &date, const QString &changeFrom, int overtime)
{
    // The check run writes nothing, so its later dates count the week as it is stored.
    if (m_mode == Mode::Check)
        return;
    Transaction tx(m_db);
    if (!changeFrom.isEmpty()) {
        const QVariantList match = {date, employeeId(), changeFrom};
        m_db.execute(
            QStringLiteral("DELETE FROM tblcall WHERE ca_Dt = ? AND ca_EmpID = ? AND ca_ShiftID = ?"), match);
        m_db.execute(
            QStringLiteral("DELETE FROM tblSchedule WHERE sc_Dt = ? AND sc_EmpID = ? AND sc_ShiftID = ?"),
            match);
    }
    writeCommunication(date);
    const qint64 id = writeBooking(date, 1, overtime);
    tx.commit();
    if (!changeFrom.isEmpty())
        m_facts->removeBookings(date, changeFrom);
    m_facts->addBooking(date, id);
}
