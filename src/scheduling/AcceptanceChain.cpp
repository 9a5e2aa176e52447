// The acceptance chain: the checks a booking of an accepted shift passes, date by date, and
// the booking itself.
#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/BookingRun.h"
#include <QCoreApplication>

namespace {

// Looks the weekday's name up in Recurrence::weekdays by the same index that RecurrenceWalk gives
// the shift's weekday flags, and upper-cases it for the questions that name a weekday.
QString dayInCapitals(const QDate &date)
{
    return Recurrence::weekdays().at(RecurrenceWalk::weekdayIndex(date)).toUpper();
}

} // namespace

// Runs the checks in a fixed order and stops at the first that returns anything but Go: Skip
// leaves this date unbooked and EndRun ends the whole run. existingBookings fills changeFrom and
// overtime, which book then uses. A date that book refuses inside its transaction is returned as
// Skip, so the run goes on with the next date.
BookingRun::Next BookingRun::accept(const QDate &date)
{
    // The questions of a date are asked from its rows as they stand now, not from the copy
    // read when the series started: another workstation may have booked meanwhile.
    m_allowedToday.clear();
    m_bookedAnsweredToday.clear();
    // In Check mode nothing is written, so the rows read at the start are kept.
    if (m_mode == Mode::Save)
        m_facts->refreshDay(date);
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
    // Empty means no shift of the employee is replaced; overtime stays 0 unless the user picks
    // Overtime.
    QString changeFrom;
    int overtime = 0;
    if (next == Next::Go)
        next = existingBookings(date, changeFrom, overtime);
    if (next == Next::Go && !book(date, changeFrom, overtime))
        next = Next::Skip;
    return next;
}

BookingRun::Next BookingRun::notAvailableBetweenDates(const QDate &date)
{
    if (!BookingFacts::inNotAvailableWindow(m_facts->employee(), date))
        return Next::Go;
    const Next next =
        askInFamily(AnswerFamily::NotAvailable,
                    name() + QCoreApplication::translate("AcceptanceChain", " is not available on ")
                        + DateText::shortDate(date)
                        + QCoreApplication::translate("AcceptanceChain", ". Do you want to continue??"));
    // Skip with No to all already set for this family ends the run with an error box, instead of
    // skipping each later date one by one.
    if (next == Next::Skip && m_outcome.flags.isSet(AnswerFamily::NotAvailable, FamilyAnswer::NoToAll)) {
        m_prompter.critical(QCoreApplication::translate("AcceptanceChain", "Can't proceed ahead, Employee Not Available"));
        return Next::EndRun;
    }
    return next;
}

QString BookingRun::daysText()
{
    return QCoreApplication::translate(
        "AcceptanceChain",
        "Employee Booking is crossing Maximum Consecutive working days MARK. Do you want to Procced??");
}

QString BookingRun::hoursText(int hours, int minutes)
{
    return QCoreApplication::translate(
               "AcceptanceChain",
               "Employee Booking is crossing Maximum Working hour in a week MARK, Total working "
               "hour in current week :: %1:%2, Do you want to proceed??")
        .arg(hours)
        .arg(minutes);
}

// The booked days are those of the week that holds date, as BookingFacts counts them; BookingFacts
// also compares them with the employee's limit.
bool BookingRun::daysOverLimit(const QDate &date) const
{
    return BookingFacts::daysOverLimit(m_facts->employee(), m_facts->bookedDaysInWeek(date));
}

// Returns the week's booked time as hours and minutes, with the whole hours of the minute sum
// carried over, and only when the employee's limit is already crossed. Example: 38 hours and 95
// minutes give 39 and 35, shown as 39:35.
std::optional<std::pair<int, int>> BookingRun::hoursOverLimit(const QDate &date) const
{
    const std::optional<BookingFacts::WeekHours> sums = m_facts->bookedHoursInWeek(date);
    if (!sums)
        return std::nullopt;
    // Only the hours already booked count, not the shift being booked.
    if (!BookingFacts::hoursOverLimit(m_facts->employee(), *sums))
        return std::nullopt;
    return std::pair {sums->hours + sums->minutes / 60, sums->minutes % 60};
}

BookingRun::Next BookingRun::daysBookedInWeek(const QDate &date)
{
    if (!daysOverLimit(date))
        return Next::Go;
    return askInFamily(AnswerFamily::ConsecutiveDays, daysText());
}

// Asked at most once a run. m_hoursChecked is set as soon as the question is asked, whatever the
// answer, so later dates pass this step and crossedSinceAsked leaves the hours out too.
BookingRun::Next BookingRun::hoursBookedInWeek(const QDate &date)
{
    if (m_hoursChecked)
        return Next::Go;
    const std::optional<std::pair<int, int>> over = hoursOverLimit(date);
    if (!over)
        return Next::Go;
    m_hoursChecked = true;
    return askInFamily(AnswerFamily::WeeklyHours, hoursText(over->first, over->second));
}

// A shift not found in the facts passes; otherwise its weekday flag for the date decides. The
// question is a plain Yes/No, so it comes again on each date the shift doesn't run.
BookingRun::Next BookingRun::shiftRunsOnWeekday(const QDate &date)
{
    const BookingFacts::Shift &shift = m_facts->shift();
    if (!shift.found || shift.weekdays[std::size_t(RecurrenceWalk::weekdayIndex(date))])
        return Next::Go;
    return yesNo(QCoreApplication::translate("AcceptanceChain", "Shift ID :: ") + m_request.shiftId
                 + QCoreApplication::translate("AcceptanceChain", " is not allowed to be scheduled on ")
                 + dayInCapitals(date)
                 + QCoreApplication::translate("AcceptanceChain", ". Do you want to Schedule it??"))
        ? Next::Go
        : Next::Skip;
}

// The same Yes/No as the weekday check, asked for each cancelled date.
BookingRun::Next BookingRun::shiftCancelled(const QDate &date)
{
    if (!m_facts->cancelled(date))
        return Next::Go;
    return yesNo(QCoreApplication::translate("AcceptanceChain", "Shift ID :: ") + m_request.shiftId
                 + QCoreApplication::translate("AcceptanceChain", " is cancelled for DATE :: ")
                 + DateText::shortDate(date)
                 + QCoreApplication::translate("AcceptanceChain", ". Do you want to proceed??"))
        ? Next::Go
        : Next::Skip;
}

// Doesn't depend on the date. Once the step lets a date go on, m_timeOfDayPassed makes later dates
// pass without asking; after a Skip the next date runs it again.
BookingRun::Next BookingRun::timeOfDay()
{
    if (m_timeOfDayPassed)
        return Next::Go;
    Next next = Next::Go;
    if (const std::optional<AnswerFamily> barred =
            BookingFacts::timeOfDayBarred(m_facts->employee(), m_facts->shift())) {
        // The family decides the word: Morning gives MORNING, Noon gives NOON, and any other
        // family NIGHT.
        const QString period = *barred == AnswerFamily::Morning
            ? QCoreApplication::translate("AcceptanceChain", "MORNING")
            : *barred == AnswerFamily::Noon ? QCoreApplication::translate("AcceptanceChain", "NOON")
                                            : QCoreApplication::translate("AcceptanceChain", "NIGHT");
        next = askInFamily(
            *barred,
            name() + QCoreApplication::translate("AcceptanceChain", " is not available for ") + period
                + QCoreApplication::translate("AcceptanceChain", " shift. Do you want to proceed??"));
    }
    if (next == Next::Go)
        m_timeOfDayPassed = true;
    return next;
}

BookingRun::Next BookingRun::availableOnWeekday(const QDate &date)
{
    if (BookingFacts::availableOnWeekday(m_facts->employee(), date))
        return Next::Go;
    return askInFamily(AnswerFamily::EmployeeDay,
                       name() + QCoreApplication::translate("AcceptanceChain", " is not available on ")
                           + dayInCapitals(date)
                           + QCoreApplication::translate("AcceptanceChain", ". Do you want to continue??"));
}

// Asked at most once a run, since m_trainingAsked is set before the question; after Yes, later
// dates pass here too.
BookingRun::Next BookingRun::trained()
{
    if (m_trainingAsked || m_facts->trained())
        return Next::Go;
    m_trainingAsked = true;
    // No ends the whole run; Yes is not asked again.
    return yesNo(name() + QCoreApplication::translate("AcceptanceChain", " is not trained for ShiftID :: ")
                 + m_request.shiftId
                 + QCoreApplication::translate("AcceptanceChain", ". Still you want to assign the Shift??"))
        ? Next::Go
        : Next::EndRun;
}

// Leave is not a question: the user is told and the date is skipped.
BookingRun::Next BookingRun::onLeave(const QDate &date)
{
    const std::optional<QString> leave = m_facts->leaveOn(date);
    if (!leave)
        return Next::Go;
    const QString day = DateText::shortDate(date);
    // The box says the shift can't be assigned, so the date is not booked.
    inform(name() + QCoreApplication::translate("AcceptanceChain", " is ") + leave->toUpper()
           + QCoreApplication::translate("AcceptanceChain", " on ") + day
           + QCoreApplication::translate("AcceptanceChain", ", can't assign the shift for ") + day);
    return Next::Skip;
}

// A booking of this shift on the date by anyone, this employee included, skips the date with
// heldText. Another shift of this employee on that date is collected and skipped in Check mode. In
// Save mode the user chooses to change it, book as overtime or leave the date.
BookingRun::Next BookingRun::existingBookings(const QDate &date, QString &changeFrom, int &overtime)
{
    if (const std::optional<int> holder = m_facts->holderOn(date)) {
        inform(heldText(date, *holder));
        return Next::Skip;
    }
    overtime = 0;
    const std::optional<QString> other = m_facts->bookedShiftOn(date);
    if (!other)
        return Next::Go;
    const QString text = bookedText(date, *other);
    if (m_mode == Mode::Check) {
        collect(text);
        return Next::Skip;
    }
    const std::optional<BookedChoice> choice = m_questions.askBooked(text);
    // Recorded whatever the answer, so crossedSinceAsked in book does not refuse the date for the
    // very shift the user was asked about.
    m_bookedAnsweredToday = *other;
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
    // Reached only for a value outside the three choices; the date is then skipped.
    return Next::Skip;
}

// Two wordings: the shift is held by another employee, or it is already held by this one.
QString BookingRun::heldText(const QDate &date, int holder) const
{
    const QString day = DateText::shortDate(date);
    if (holder != employeeId())
        return QCoreApplication::translate("AcceptanceChain", "Shift :: ") + m_request.shiftId
            + QCoreApplication::translate("AcceptanceChain", " ON Date :: ") + day
            + QCoreApplication::translate("AcceptanceChain", " already assigend to another employee!!");
    return QCoreApplication::translate("AcceptanceChain", "This shift is already assigned to ") + name()
        + QCoreApplication::translate("AcceptanceChain", " on date ") + day;
}

QString BookingRun::bookedText(const QDate &date, const QString &other) const
{
    return QCoreApplication::translate("AcceptanceChain", "Employee :: ") + m_request.employeeText
        + QCoreApplication::translate("AcceptanceChain", " already booked for Shift :: ") + other
        + QCoreApplication::translate("AcceptanceChain", " on Date :: ") + DateText::shortDate(date)
        + QStringLiteral(
               ", is it a OVERTIME shift or the Employee wants to change the shift??? Do you want to "
               "continue? ");
}

// Lets a family pass either for this date alone, through m_allowedToday, or for the whole run,
// through its Yes to all flag.
bool BookingRun::allowed(AnswerFamily family) const
{
    return m_allowedToday.contains(family) || m_outcome.flags.isSet(family, FamilyAnswer::YesToAll);
}

// Runs again, on the rows just reread, the checks whose result another workstation's booking can
// change. In order: the shift is held that date, another shift of the employee was not asked
// about, the consecutive days are crossed unless allowed, the weekly hours are crossed unless
// already asked. Returns the text of the first that now fails, or nothing when the date may be
// written.
std::optional<QString> BookingRun::crossedSinceAsked(const QDate &date) const
{
    if (const std::optional<int> holder = m_facts->holderOn(date))
        return heldText(date, *holder);
    // Another shift of the employee that date that the user was not asked about.
    if (const std::optional<QString> other = m_facts->bookedShiftOn(date)) {
        // The shift ids compare without regard to case. A different shift, or any shift when none
        // was asked about, refuses the date.
        if (other->compare(m_bookedAnsweredToday, Qt::CaseInsensitive) != 0)
            return bookedText(date, *other);
    }
    if (daysOverLimit(date) && !allowed(AnswerFamily::ConsecutiveDays))
        return daysText();
    // The weekly hours are asked once a run; a run that has asked lets them pass.
    if (!m_hoursChecked) {
        if (const std::optional<std::pair<int, int>> over = hoursOverLimit(date))
            return hoursText(over->first, over->second);
    }
    return std::nullopt;
}

bool BookingRun::book(const QDate &date, const QString &changeFrom, int overtime)
{
    // The check run writes nothing, so its later dates count the week as it is stored.
    if (m_mode == Mode::Check)
        return true;
    // Write transactions take turns (SQLite: BEGIN IMMEDIATE; PostgreSQL: one advisory
    // lock taken at BEGIN), so no other booking is written meanwhile. Inside it the rows are read
    // again: a workstation that booked since the questions were asked wins, and this date is
    // refused with the rule's usual text; no question is ever open while the lock is held.
    Transaction tx(m_db);
    m_facts->refreshDay(date);
    if (const std::optional<QString> crossed = crossedSinceAsked(date)) {
        // The rollback comes before the box, and the date is listed in m_outcome.refusedDates.
        tx.rollback();
        m_outcome.refusedDates << date;
        inform(*crossed);
        return false;
    }
    // For a Change answer, the old shift's communication and schedule rows for this employee and
    // date are deleted in the same transaction, so the swap is written whole or not at all.
    if (!changeFrom.isEmpty()) {
        const QVariantList match = {date, employeeId(), changeFrom};
        m_db.execute(
            QStringLiteral("DELETE FROM tblcall WHERE ca_Dt = ? AND ca_EmpID = ? AND ca_ShiftID = ?"), match);
        m_db.execute(
            QStringLiteral("DELETE FROM tblSchedule WHERE sc_Dt = ? AND sc_EmpID = ? AND sc_ShiftID = ?"),
            match);
    }
    // The communication row is written before the booking. The booking gets status 1 and the
    // overtime mark, and its id is kept for the facts.
    writeCommunication(date);
    const qint64 id = writeBooking(date, 1, overtime);
    tx.commit();
    // The in-memory facts follow only after the commit, in the same order as the rows: the
    // replaced shift is removed first, then the new booking is added.
    if (!changeFrom.isEmpty())
        m_facts->removeBookings(date, changeFrom);
    m_facts->addBooking(date, id);
    return true;
}
