/*
 * Turns an approved proposal into bookings. defaultCommunication looks up the outgoing-call type
 * and the first Acceptance output, which bookRows then stamps on every booking. bookRows saves
 * each chosen slot through the booking engine, with one Refusing object serving as both the
 * prompter and the booking questions. Call defaultCommunication first, since bookRows needs its
 * result; a slot with no chosen candidate comes back unbooked with no text.
 */
#include "fill/FillBooking.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/BookingEngine.h"

namespace Fill {

namespace {

// No box while a list is booked: what the engine tells is kept for the report, and anything it
// would ask (a rule crossed since the proposal) is answered No, so nothing is forced.
class Refusing final : public Prompter, public BookingQuestions
{
public:
    void message(const QString &text, PromptIcon) override { told << text; }
    bool confirm(const QString &text) override
    {
        told << text;
        return false;
    }
    int choose(const QString &text, const QStringList &buttons, PromptIcon) override
    {
        told << text;
        // With two or more buttons, the second (index 1) is the answer given; with fewer, -1 is
        // returned.
        return int(buttons.size()) > 1 ? 1 : -1; // No
    }
    std::optional<FamilyAnswer> askInFamily(AnswerFamily, const QString &text) override
    {
        told << text;
        return FamilyAnswer::No;
    }
    std::optional<BookedChoice> askBooked(const QString &text) override
    {
        told << text;
        // Every question about an existing booking is answered Exit, and its text is kept like the
        // others.
        return BookedChoice::Exit;
    }
    QStringList told;
};

} // namespace

std::optional<Communication> defaultCommunication(Database &db, const QDate &date, const QTime &time)
{
    Communication c;
    c.date = date;
    c.time = time;
    {
        // Several rows of this type resolve to the lowest com_id, so repeated runs stamp the same
        // type; no such row means no communication and nothing can be booked.
        Query q = db.query(QStringLiteral("SELECT com_id, com_commtype FROM tblcommunication "
                                          "WHERE com_commtype = ? ORDER BY com_id"),
                           {QStringLiteral("Outgoing Call")});
        if (!q.next())
            return std::nullopt;
        c.typeId = q.integer(0);
        c.typeText = q.text(1);
    }
    // Likewise the lowest comm_id of the Acceptance category; a list without one gives no
    // communication.
    Query q = db.query(
        QStringLiteral("SELECT comm_id, comm_type FROM tblcommoutput WHERE comm_category = ? ORDER BY comm_id"),
        {QStringLiteral("Acceptance")});
    if (!q.next())
        return std::nullopt;
    c.outputId = q.integer(0);
    c.outputText = q.text(1);
    return c;
}

QList<BookedRow> bookRows(Database &db, const Problem &p, const Proposal &proposal, const QList<int> &openSlots,
                          const Communication &comm)
{
    QList<BookedRow> rows;
    for (int s : openSlots) {
        BookedRow row;
        row.slot = s;
        // proposal.chosen is indexed by the slot's position in p.openSlots; a negative value means
        // no candidate, so the row goes back unbooked with an empty told.
        const int c = proposal.chosen[std::size_t(s)];
        if (c < 0) {
            rows << row;
            continue;
        }
        const Candidate &who = p.candidates[c];
        BookingRequest r;
        r.employeeText = who.name;
        r.employeeId = who.id;
        r.shiftId = p.shifts[p.openSlots[s].shift].code;
        r.shiftListed = true;
        r.commTypeText = comm.typeText;
        r.commTypeId = comm.typeId;
        r.outputText = comm.outputText;
        r.outputId = comm.outputId;
        r.outputCategory = QStringLiteral("Acceptance");
        r.commDate = comm.date;
        r.commTime = comm.time;
        // From and to are the same date and the end is ToDate, so the recurrence covers exactly
        // the slot's one day.
        r.recurrence.from = p.openSlots[s].date;
        r.recurrence.to = p.openSlots[s].date;
        r.recurrence.end = Recurrence::End::ToDate;
        // A fresh Refusing for each booking, so told holds only what the engine said about this
        // row.
        Refusing refusing;
        const BookingOutcome outcome = BookingEngine(db, refusing, refusing).save(r);
        // Only exactly one written booking counts as booked; any other count leaves the row
        // unbooked.
        row.booked = outcome.written == 1;
        // The engine's messages are joined one per line and kept only for a refused row.
        if (!row.booked)
            row.told = refusing.told.join(u'\n');
        rows << row;
    }
    return rows;
}

} // namespace Fill
