/*
 * Checks a booking request's fields before any date is looked at, names the run's answer flags and
 * starts Save and Check runs. validateBooking tests presence first, then the recurrence numbers,
 * then whether the typed texts resolved to list entries, and returns the first refusal it meets.
 * BookingEngine keeps only references and its own prompted questions object. Each save() or
 * check() builds a fresh BookingRun, so answer flags and collected texts never carry over from one
 * call to the next.
 */
#include "scheduling/BookingEngine.h"

#include "data/Database.h"
#include "scheduling/BookingRun.h"

#include <QCoreApplication>

namespace {

// Every refusal built here has employeeNotListed false. Only the unlisted-employee case builds its
// struct directly, because that flag makes the box show even in a Check run.
BookingRefusal refusal(const QString &text, bool information, BookingField focus = BookingField::None)
{
    return BookingRefusal {text, information, focus, false};
}

} // namespace

QString AnswerFlags::familyName(AnswerFamily family)
{
    // Indexed by the AnswerFamily value, so the order must follow the enum: Leave is 7 and gives
    // "LEAVE". A family added to the enum without a name here would index past the array.
    static const char *const names[] = {"NOTAV", "CONSDAY", "CONSHRS", "MORN",
                                        "NOON",  "NIGHT",   "EMPDAY",  "LEAVE"};
    return QString::fromLatin1(names[index(family)]);
}

QString AnswerFlags::flagName(AnswerFamily family, FamilyAnswer answer)
{
    // Indexed by FamilyAnswer. For example, flagName(WeeklyHours, NoToAll) is "CONSHRS" plus
    // "_NOALL", giving "CONSHRS_NOALL".
    static const char *const answers[] = {"_YES", "_YESALL", "_NO", "_NOALL"};
    return familyName(family) + QString::fromLatin1(answers[index(answer)]);
}

std::optional<BookingRefusal> validateBooking(const BookingRequest &r)
{
    using P = Recurrence::Pattern;
    const Recurrence &rec = r.recurrence;
    // Only the employee text is trimmed. A shift id of spaces passes this step and is judged later
    // by shiftListed.
    if (r.employeeText.trimmed().isEmpty())
        return refusal(QCoreApplication::translate("BookingEngine", "Please fill Employee Name"), true);
    if (r.shiftId.isEmpty())
        return refusal(QCoreApplication::translate("BookingEngine", "Please fill ShiftID "), true);
    if (r.commTypeText.isEmpty())
        return refusal(QCoreApplication::translate("BookingEngine", "Please fill Communication "), true);
    if (r.outputText.isEmpty())
        return refusal(QCoreApplication::translate("BookingEngine", "Please fill Output Type "), true);
    // The count matters only when the series ends after a count; a To Date series never reads it.
    if (rec.end == Recurrence::End::AfterCount && rec.count <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill recurrence time"), false);
    // Each interval is tested only for its own pattern, so a zero in another pattern's field is
    // ignored.
    if (rec.pattern == P::DailyEvery && rec.everyDays <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill Days"), false,
                       BookingField::DailyDays);
    if (rec.pattern == P::MonthlyDay && rec.monthDay <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill Day"), false,
                       BookingField::MonthDay);
    if (rec.pattern == P::MonthlyDay && rec.everyMonths <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill month"), false,
                       BookingField::Month);
    if (rec.pattern == P::MonthlyOrdinal && rec.everyMonthsOrdinal <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill month"), false,
                       BookingField::MonthOrdinal);
    if (rec.pattern == P::Weekly && rec.everyWeeks <= 0)
        return refusal(QCoreApplication::translate("BookingEngine", "Please Fill week"), false,
                       BookingField::Week);
    // The list-resolution checks come last: a request with both an empty memo-free shift and an
    // unknown employee is refused for the shift, not the employee.
    if (!r.employeeId)
        return BookingRefusal {
            QCoreApplication::translate("BookingEngine", "Sorry, Selected item not available"), true,
            BookingField::Employee, true};
    if (!r.shiftListed)
        return refusal(QCoreApplication::translate("BookingEngine", "Please SELECT proper SHIFTID"), true);
    if (!r.commTypeId)
        return refusal(
            QCoreApplication::translate("BookingEngine", "Please SELECT proper Communication Type"), true);
    if (!r.outputId)
        return refusal(QCoreApplication::translate("BookingEngine", "Please SELECT proper Output"), true);
    return std::nullopt;
}

// m_promptedQuestions is declared before m_questions, so it is built before m_questions is bound
// to it. Reordering those members would bind m_questions to an object not yet constructed.
BookingEngine::BookingEngine(Database &db, Prompter &prompter)
    : m_db(db)
    , m_prompter(prompter)
    , m_promptedQuestions(prompter)
    , m_questions(m_promptedQuestions)
{
}

// The given questions are used in place of the engine's prompted ones, which are still built but
// not asked.
BookingEngine::BookingEngine(Database &db, Prompter &prompter, BookingQuestions &questions)
    : m_db(db)
    , m_prompter(prompter)
    , m_promptedQuestions(prompter)
    , m_questions(questions)
{
}

// Only Save writes rows and asks questions; the outcome counts the dates it wrote.
BookingOutcome BookingEngine::save(const BookingRequest &request)
{
    return BookingRun(m_db, m_prompter, m_questions, BookingRun::Mode::Save, request).run();
}

// The same walk and rules as save(), with every question counted as yes and every text appended to
// collected.
BookingOutcome BookingEngine::check(const BookingRequest &request)
{
    return BookingRun(m_db, m_prompter, m_questions, BookingRun::Mode::Check, request).run();
}

// Built once, on the first call, so the captions stay in the language active at that moment.
// BookingRun treats index 0 as Yes and any other result as No.
const QStringList &BookingEngine::yesNoButtons()
{
    static const QStringList captions = {QCoreApplication::translate("BookingEngine", "&Yes"),
                                         QCoreApplication::translate("BookingEngine", "&No")};
    return captions;
}
