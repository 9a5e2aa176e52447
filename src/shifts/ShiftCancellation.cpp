/*
 * Records, lists and deletes shift cancellations in tblSftCancel. save reads the pairs already
 * cancelled in the range into a set, then walks every date and shift, keeping only the new pairs,
 * and writes those together. search builds its WHERE clause through Criteria from the request's
 * period and ticked filters, and joins the shift table for the times. It turns the rows into a
 * numbered Table that ends with a total. remove parses the id taken from a result row and deletes
 * after a confirmation.
 */
#include "shifts/ShiftCancellation.h"

#include "common/DatePeriod.h"
#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "shifts/ShiftTimes.h"

#include <QSet>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ShiftCancellation {
namespace {

// Shift codes compare without regard to case, as the database compares them.
QString pairKey(const QString &shift, const QDate &date)
{
    // Shift "AM1" and shift "am1" on the same date give the same key: the lower-cased code, a
    // newline, then the ISO date.
    return shift.toLower() + u'\n' + date.toString(Qt::ISODate);
}

// datePeriod converts from one enum to the other by casting through int, so both enums must keep
// the same numbers; this check stops the build if either one is renumbered.
static_assert(int(Period::ParticularDate) == int(DatePeriod::Kind::ParticularDate)
              && int(Period::BetweenDates) == int(DatePeriod::Kind::Between)
              && int(Period::Month) == int(DatePeriod::Kind::Month)
              && int(Period::Year) == int(DatePeriod::Kind::Year)
              && int(Period::Complete) == int(DatePeriod::Kind::Complete));

// Copies the period kind and every period box, field by field, whichever kind is chosen.
DatePeriod datePeriod(const SearchRequest &request)
{
    DatePeriod p;
    p.period = DatePeriod::Kind(int(request.period));
    p.date = request.date;
    p.from = request.from;
    p.to = request.to;
    p.month = request.month;
    p.monthYear = request.monthYear;
    p.year = request.year;
    return p;
}

} // namespace

int save(Database &db, Prompter &prompter, const QDate &from, const QDate &to, const QStringList &shifts)
{
    // The dates are refused before anything is read or written. A from equal to to is a single
    // day.
    if (to < from) {
        prompter.information(QCoreApplication::translate("ShiftCancellation", "FROM DATE should be less than or equal to TO DATE"));
        return -1;
    }
    QSet<QString> taken;
    {
        // The query sits in a block of its own so that it is finished before the inserts run.
        Query q = db.query(
            u"SELECT can_shiftid, can_date FROM tblSftCancel WHERE can_date >= ? AND can_date <= ?"_s,
            {from, to});
        while (q.next())
            taken.insert(pairKey(q.text(0), q.date(1)));
    }
    QList<std::pair<QString, QDate>> toAdd;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        for (const QString &shift : shifts) {
            const QString key = pairKey(shift, date);
            // This also catches a shift listed twice, or listed in two cases, for the same date.
            // The key is added to taken below, so the first is added and the second is told as
            // already cancelled.
            if (taken.contains(key)) {
                prompter.information(QCoreApplication::translate("ShiftCancellation", "ShiftID ") + shift + QCoreApplication::translate("ShiftCancellation", " already Cancelled for Date :: ")
                                     + DateText::shortDate(date));
                continue;
            }
            taken.insert(key);
            toAdd.append({shift, date});
        }
    }
    // An empty shift list, or a range where every pair is already cancelled, ends here: no
    // transaction runs and no "Record Saved" is shown.
    if (toAdd.isEmpty())
        return 0;
    Transaction tx(db);
    for (const auto &[shift, date] : toAdd)
        db.insert(u"tblSftCancel"_s, {{u"can_shiftid"_s, shift}, {u"can_date"_s, date}});
    tx.commit();
    prompter.message(QCoreApplication::translate("ShiftCancellation", "Record Saved"));
    return int(toAdd.size());
}

std::optional<SearchResult> search(Database &db, Prompter &prompter, const SearchRequest &request)
{
    QString tables = u" FROM tblSftCancel c, tblshift s"_s;
    // Criteria collects the clauses and their bound values in step. where() and values() are read
    // only after the last clause is added.
    Criteria where(prompter, db.dialect());
    where.addClause(u"s.sft_shiftid = c.can_shiftid"_s);

    where.addPeriod(datePeriod(request), u"c.can_date"_s);

    // A ticked filter with no choice is told but does not stop the search; the other filters still
    // apply.
    if (request.byShift) {
        if (request.shiftId.isEmpty())
            prompter.message(QCoreApplication::translate("ShiftCancellation", "Please select the Shift"));
        else
            where.addClause(u"c.can_shiftid = ?"_s, {request.shiftId});
    }
    if (request.byDepartment) {
        if (request.departmentId.isNull()) {
            prompter.message(QCoreApplication::translate("ShiftCancellation", "Please select the Department"));
        } else {
            // The department filter and the team-leader filter each join a table under its own
            // alias, so both can be ticked together.
            tables += u", tbldepartment d"_s;
            where.addClause(u"s.sft_departmentid = d.dpt_departmentid AND d.dpt_departmentid = ?"_s,
                            {request.departmentId});
        }
    }
    if (request.byTeamLeader) {
        if (request.teamLeaderId.isNull()) {
            prompter.message(QCoreApplication::translate("ShiftCancellation", "Please select the Team Leader"));
        } else {
            tables += u", tblteamleader tl"_s;
            where.addClause(u"s.sft_departmentid = tl.tl_Departmentid AND tl.tl_id = ?"_s,
                            {request.teamLeaderId});
        }
    }
    if (request.byTime) {
        if (!request.timeFrom.isValid() || !request.timeTo.isValid()) {
            prompter.message(QCoreApplication::translate("ShiftCancellation", "Please Insert the Time"));
        } else {
            // Compared to the minute, as the boxes show them.
            const QTime first(request.timeFrom.hour(), request.timeFrom.minute());
            // Seconds are dropped: a From of 08:30:45 becomes 08:30, so a shift stored as starting
            // at 08:30 still matches.
            const QTime last(request.timeTo.hour(), request.timeTo.minute());
            where.addClause(u"s.sft_starttime >= ? AND s.sft_starttime <= ?"_s, {first, last});
        }
    }

    // Rows are ordered by date and then by id, so rows for the same date come in a fixed order.
    Query q = db.query(
        u"SELECT c.can_id, c.can_shiftid, c.can_date, s.sft_starttime, s.sft_endtime, s.sft_totalhours"_s
            + tables + where.where() + u" ORDER BY c.can_date, c.can_id"_s,
        where.values());
    SearchResult result;
    Table &table = result.table;
    table.setHeader({QCoreApplication::translate("ShiftCancellation", "Sr.No."),
                     QCoreApplication::translate("ShiftCancellation", "ID"),
                     QCoreApplication::translate("ShiftCancellation", "ShiftID"),
                     QCoreApplication::translate("ShiftCancellation", "Date"),
                     QCoreApplication::translate("ShiftCancellation", "Start Time"),
                     QCoreApplication::translate("ShiftCancellation", "End Time"),
                     QCoreApplication::translate("ShiftCancellation", "Total Time")});
    // There is one width for each header column. The loop runs to table.cols(), so the header and
    // this array must keep the same seven columns.
    const int widths[] = {700, 700, 1000, 1000, 1200, 1200, 1200};
    for (int col = 0; col < table.cols(); ++col) {
        table.setColWidth(col, widths[col]);
        table.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    }
    QStringList totals;
    int n = 0;
    while (q.next()) {
        const int row = table.appendRow();
        // Sr.No. counts the shown rows from 1; it does not depend on the cancellation id in the
        // next column.
        table.setText(row, 0, QString::number(++n));
        table.setText(row, 1, q.text(0));
        table.setText(row, 2, q.text(1));
        table.setText(row, 3, DateText::shortDate(q.date(2)));
        table.setText(row, 4, DateText::hhmm(q.time(3)));
        table.setText(row, 5, DateText::hhmm(q.time(4)));
        // Each total is kept as hh:mm text so that ShiftTimes::sumHoursMinutes can add them up for
        // the total row.
        const QString total = DateText::hhmm(q.time(5));
        table.setText(row, 6, total);
        totals << total;
    }
    // When nothing matches, the result is nothing rather than an empty table with a total row.
    if (n == 0) {
        prompter.message(QCoreApplication::translate("ShiftCancellation", "No Record"));
        return std::nullopt;
    }
    // A blank row separates the data from the total. With three matches, the total row is the
    // fifth row appended, and totalRow holds its index.
    table.appendRow();
    result.totalRow = table.appendRow();
    table.setText(result.totalRow, 5, QCoreApplication::translate("ShiftCancellation", "Total Time"));
    table.setText(result.totalRow, 6, ShiftTimes::sumHoursMinutes(totals));
    return result;
}

bool remove(Database &db, Prompter &prompter, const QString &idText)
{
    bool ok = false;
    // The text is trimmed first, so " 42 " gives 42. An empty, heading or total text fails to
    // parse and returns false before any question is asked.
    const qint64 id = idText.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    if (!prompter.confirm(QCoreApplication::translate("ShiftCancellation", "Are you want to Delete?")))
        return false;
    db.execute(u"DELETE FROM tblSftCancel WHERE can_id = ?"_s, {id});
    prompter.message(QCoreApplication::translate("ShiftCancellation", "Record Deleted"));
    return true;
}

} // namespace ShiftCancellation
