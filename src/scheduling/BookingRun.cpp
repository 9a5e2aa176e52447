/*
 * Carries out one Save or Check of a booking series. run() validates the request, chooses how much
 * BookingFacts must load from the output category, preloads the series' range and walks the
 * recurrence dates. It sends each date to the handler for its category and counts the dates that
 * succeed. In Check mode every question counts as yes and every text goes to the outcome's
 * collected text instead of the prompter. A database failure after some dates were saved ends the
 * run with a list of the dates left unbooked.
 */
#include "scheduling/BookingRun.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace {

// The categories of the outputs, as the code list stores them.
const QString acceptance = QStringLiteral("Acceptance");
// Categories are compared exactly; an output whose category matches none of these four writes
// nothing for any date.
const QString rejection = QStringLiteral("Rejection");
const QString leaveCategory = QStringLiteral("Leave");
const QString otherCategory = QStringLiteral("Other");

} // namespace

BookingRun::BookingRun(Database &db, Prompter &prompter, BookingQuestions &questions, Mode mode,
                       const BookingRequest &request)
    : m_db(db)
    , m_prompter(prompter)
    , m_questions(questions)
    , m_mode(mode)
    , m_request(request)
{
}

// The refusal and its focus are kept in the outcome, and the run stops before any facts are
// loaded.
bool BookingRun::refused()
{
    const std::optional<BookingRefusal> refusal = validateBooking(m_request);
    if (!refusal)
        return false;
    m_outcome.refusal = refusal;
    m_outcome.focus = refusal->focus;
    // The unknown employee is always told in a box, even by the check run.
    if (m_mode == Mode::Save || refusal->employeeNotListed)
        m_prompter.message(refusal->text,
                           refusal->informationIcon ? PromptIcon::Information : PromptIcon::None);
    else
        collect(refusal->text);
    return true;
}

BookingOutcome BookingRun::run()
{
    if (refused())
        return m_outcome;

    const QString &category = m_request.outputCategory;
    // Acceptance needs every fact, Rejection needs only who holds the shift, and Leave and Other
    // need none.
    const BookingFacts::Needs needs = category == acceptance ? BookingFacts::Needs::Everything
        : category == rejection                              ? BookingFacts::Needs::Holders
                                                             : BookingFacts::Needs::Nothing;
    m_facts = std::make_unique<BookingFacts>(m_db, employeeId(), m_request.shiftId, needs);

    const Recurrence &rec = m_request.recurrence;
    // Load what the checks read for the whole series at once: up to the To Date, or up to
    // the date the count would end on when every date is written.
    if (rec.end == Recurrence::End::ToDate) {
        if (rec.from <= rec.to)
            m_facts->cover(rec.from, rec.to);
    } else {
        // The preload reaches the date the count would end on if every date were written. When
        // dates are skipped, the later ones fall past that range, and coverDate loads them as the
        // walk reaches them.
        const QList<QDate> expected = recurrenceDates(rec, rec.count);
        if (!expected.isEmpty())
            m_facts->cover(rec.from, expected.last());
    }

    RecurrenceWalk walk(rec);
    // Skipped dates do not count, so a count-ended series keeps walking until the count is
    // written. For example, with a count of 3 and the second date skipped, four dates are walked.
    while (rec.end == Recurrence::End::ToDate || m_outcome.written < rec.count) {
        const std::optional<QDate> date = walk.next();
        if (!date)
            break;
        try {
            m_facts->coverDate(*date);
            if (handle(*date))
                ++m_outcome.written;
        } catch (const DbError &e) {
            // Each date is committed on its own: what was booked before the failure stays
            // booked, and the user must learn that as well as what was not.
            if (m_mode != Mode::Save || m_outcome.written == 0)
                throw;
            tellCutOff(e, *date, walk);
            return m_outcome;
        }
        // Set only when the acceptance handler returns EndRun.
        if (m_outcome.endedByUser)
            break;
    }
    m_outcome.reachedLimit = walk.reachedLimit();
    if (m_outcome.reachedLimit)
        inform(QCoreApplication::translate(
                   "BookingRun",
                   "Only %1 of the %2 dates could be written within ten years of the From Date; "
                   "the series stops there.")
                   .arg(m_outcome.written)
                   .arg(rec.count));
    // Once the run has looked at its dates, the focus always returns to the employee field.
    m_outcome.focus = BookingField::Employee;
    if (m_outcome.written > 0)
        plain(QCoreApplication::translate("BookingRun", "Record Saved"));
    return m_outcome;
}

// The walk continues past the failed date to list every date left unbooked. For a count-ended
// series it stops once the written and unbooked dates together reach the count: with a count of 10
// and 4 written, six dates are listed, the failed date included.
void BookingRun::tellCutOff(const DbError &error, const QDate &failed, RecurrenceWalk &walk)
{
    const Recurrence &rec = m_request.recurrence;
    QList<QDate> notBooked = {failed};
    while (rec.end == Recurrence::End::ToDate || m_outcome.written + notBooked.size() < rec.count) {
        const std::optional<QDate> date = walk.next();
        if (!date)
            break;
        notBooked << *date;
    }
    m_outcome.cutOffDates = notBooked;
    // The message names at most ten dates and gives the rest as a number; cutOffDates still holds
    // them all.
    constexpr int listed = 10;
    QStringList dates;
    for (qsizetype i = 0; i < notBooked.size() && i < listed; ++i)
        dates << DateText::shortDate(notBooked.at(i));
    QString notBookedText = dates.join(QStringLiteral(", "));
    if (notBooked.size() > listed)
        notBookedText += QCoreApplication::translate("BookingRun", " and %n more", nullptr,
                                                     int(notBooked.size() - listed));
    m_prompter.message(
        QCoreApplication::translate("BookingRun",
                                    "The series was cut off by the database: %1\n\n"
                                    "%n date(s) were booked. Not booked: %2.\n"
                                    "Save again from %3 to book the rest.",
                                    nullptr, m_outcome.written)
            .arg(error.message(), notBookedText, DateText::shortDate(failed)),
        PromptIcon::Critical);
}

// Only a date a handler reports as done adds to the written count.
bool BookingRun::handle(const QDate &date)
{
    const QString &category = m_request.outputCategory;
    if (category == acceptance) {
        const Next next = accept(date);
        if (next == Next::EndRun)
            m_outcome.endedByUser = true;
        return next == Next::Go;
    }
    if (category == rejection)
        return reject(date);
    if (category == leaveCategory)
        return leave(date);
    if (category == otherCategory)
        return other(date);
    return false;
}

// Only the exact type "FT" counts as full-time; an employee not found has an empty type.
bool BookingRun::isFullTimer() const
{
    return m_facts->employee().type == QLatin1String("FT");
}

bool BookingRun::reject(const QDate &date)
{
    // Anyone holding the shift on the date, the employee included, stops the rejection for that
    // date.
    if (m_facts->holderOn(date)) {
        inform(QCoreApplication::translate("BookingRun", "ShiftID :: ") + m_request.shiftId.toUpper()
               + QCoreApplication::translate("BookingRun", " is already assigned for date :: ")
               + DateText::shortDate(date)
               + QCoreApplication::translate("BookingRun", ". Sorry, Can't proceed ahead"));
        return false;
    }
    if (m_mode == Mode::Save) {
        // The communication and the declined booking are committed together, or neither is.
        Transaction tx(m_db);
        writeCommunication(date);
        // A full-timer's refusal is only noted; anyone else's is kept as a declined offer.
        if (!isFullTimer())
            writeBooking(date, 0, 0);
        tx.commit();
    }
    return true;
}

bool BookingRun::leave(const QDate &date)
{
    // Only the exact type "PT" with the exact output text "Float" is refused.
    if (m_facts->employee().type == QLatin1String("PT") && m_request.outputText == QLatin1String("Float")) {
        inform(QCoreApplication::translate("BookingRun", "Sorry a PART TIMER CAN't CALL FLOAT"));
        return false;
    }
    if (m_mode == Mode::Save) {
        Transaction tx(m_db);
        const QVariantList match = {employeeId(), date, m_request.shiftId};
        if (!isFullTimer()) {
            // The booking stays as a record with status 0 (its first row), or one is added.
            const int changed = m_db.execute(
                QStringLiteral(
                    "UPDATE tblSchedule SET sc_status = 0 WHERE sc_ID = (SELECT min(sc_ID) FROM tblSchedule "
                    "WHERE sc_EmpID = ? AND sc_Dt = ? AND sc_ShiftID = ?)"),
                match);
            if (changed == 0)
                writeBooking(date, 0, 0);
        } else {
            // The deletions run before the leave communication is written, so the new row is not
            // removed with the date's older ones.
            m_db.execute(
                QStringLiteral("DELETE FROM tblSchedule WHERE sc_EmpID = ? AND sc_Dt = ? AND sc_ShiftID = ?"),
                match);
            m_db.execute(
                QStringLiteral("DELETE FROM tblcall WHERE ca_EmpID = ? AND ca_Dt = ? AND ca_ShiftID = ?"),
                match);
        }
        writeCommunication(date);
        tx.commit();
    }
    return true;
}

bool BookingRun::other(const QDate &date)
{
    // A single insert or update, written without a transaction.
    if (m_mode == Mode::Save)
        writeCommunication(date);
    return true;
}

void BookingRun::writeCommunication(const QDate &date)
{
    const Fields fields = {
        {QStringLiteral("ca_EmpID"), employeeId()},
        {QStringLiteral("ca_Dt"), date},
        {QStringLiteral("ca_ShiftID"), m_request.shiftId},
        {QStringLiteral("ca_commDt"), m_request.commDate},
        {QStringLiteral("ca_commTime"), m_request.commTime},
        {QStringLiteral("ca_commtype"), m_request.commTypeId.value_or(0)},
        {QStringLiteral("ca_output"), m_request.outputId.value_or(0)},
        {QStringLiteral("ca_Memo"), m_request.memo},
    };
    // Every date of a modify run rewrites the same row. The call is then dropped from the cached
    // leaves, since its output may no longer be a leave.
    if (m_request.modifyCallId) {
        // Modify mode rewrites the one communication; a row deleted meanwhile is not brought back.
        m_db.update(QStringLiteral("tblcall"), fields, QStringLiteral("ca_id = ?"),
                    {*m_request.modifyCallId});
        m_facts->forgetCall(*m_request.modifyCallId);
    } else {
        m_db.insert(QStringLiteral("tblcall"), fields);
    }
}

// Returns the id the insert reports.
qint64 BookingRun::writeBooking(const QDate &date, int status, int overtime)
{
    return m_db.insert(QStringLiteral("tblSchedule"),
                       {{QStringLiteral("sc_Dt"), date},
                        {QStringLiteral("sc_EmpID"), employeeId()},
                        {QStringLiteral("sc_ShiftID"), m_request.shiftId},
                        {QStringLiteral("sc_status"), status},
                        {QStringLiteral("sc_overtime"), overtime}});
}

BookingRun::Next BookingRun::askInFamily(AnswerFamily family, const QString &question)
{
    // An earlier To All answer in the same family settles the question without asking. Flags are
    // set only by real answers, so a Check run never has any and always collects the question and
    // goes on.
    AnswerFlags &flags = m_outcome.flags;
    if (flags.isSet(family, FamilyAnswer::YesToAll))
        return Next::Go;
    if (flags.isSet(family, FamilyAnswer::NoToAll))
        return Next::Skip;
    if (m_mode == Mode::Check) {
        collect(question);
        return Next::Go;
    }
    const std::optional<FamilyAnswer> answered = m_questions.askInFamily(family, question);
    // A question closed without an answer books nothing for the date, as No would.
    if (!answered)
        return Next::Skip;
    const FamilyAnswer answer = *answered;
    flags.set(family, answer);
    const bool yes = answer == FamilyAnswer::Yes || answer == FamilyAnswer::YesToAll;
    // The family is recorded in m_allowedToday only when the answer was Yes or Yes To All.
    if (yes)
        m_allowedToday.insert(family);
    return yes ? Next::Go : Next::Skip;
}

bool BookingRun::yesNo(const QString &question)
{
    if (m_mode == Mode::Check) {
        collect(question);
        return true;
    }
    // Only the first button, Yes, counts as agreement; closing the box counts as No.
    return m_prompter.choose(question, BookingEngine::yesNoButtons(), PromptIcon::None) == 0;
}

// Shown with the information icon, where plain() shows a box without one.
void BookingRun::inform(const QString &text)
{
    if (m_mode == Mode::Check)
        collect(text);
    else
        m_prompter.information(text);
}

void BookingRun::plain(const QString &text)
{
    if (m_mode == Mode::Check)
        collect(text);
    else
        m_prompter.message(text);
}

void BookingRun::collect(const QString &text)
{
    // Each text is preceded by a line break, so collected begins with one. For example, "A" then
    // "B" gives "\nA\nB".
    m_outcome.collected += u'\n' + text;
}
