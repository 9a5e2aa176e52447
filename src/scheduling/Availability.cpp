/*
 * Finds and ranks the employees who could take a shift in a period. search checks the request step
 * by step and gathers the employee criteria as WHERE text with bound values in one
 * EmployeeConditions. It reads every candidate in one query with booked and leave marks, and drops
 * those the chosen rules bar. The same conditions then narrow countBookings' per-shift counts,
 * which readShiftFacts' scores and lengths weigh into scores or hours before a stable sort fills
 * the Table. totalShiftScores sums the same scores for all active employees.
 */
#include "scheduling/Availability.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/Database.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <QCoreApplication>

namespace Availability {

namespace {

// One employee row of the candidate query; score and hours stay 0 until search adds them. The day
// and time flags keep their QVariant so that barred can tell an empty flag from 0.
struct Candidate
{
    int id = 0;
    QString name, telHome, telCell;
    QDate ftDate;
    double openingHours = 0;
    QVariant openingScore;
    bool unavailableBetween = false;
    QDate unavailableFrom, unavailableTo;
    std::array<QVariant, 3> timeFlags; // morning, noon, night
    std::array<QVariant, 7> dayFlags; // Sunday … Saturday
    bool fullyAvailable = false;
    bool booked = false;
    bool onLeave = false;
    double score = 0;
    qint64 hours = 0;
};

// Only the text "FT", with blanks around it ignored, is full time; it decides both the columns and
// the ranking.
bool isFullTime(const QString &typeText)
{
    return typeText.trimmed() == QLatin1String("FT");
}

// A flag that holds 0; an empty flag does not bar the employee.
bool barred(const QVariant &flag)
{
    // Examples: null or empty allows, "0" bars, "1" allows.
    return flag.isValid() && !flag.isNull() && !flag.toString().isEmpty() && flag.toInt() == 0;
}

// The labels are cut at each '|' with their blanks kept. emptyTable widens each column by its
// label's length, so the blanks set the widths.
QStringList headers(Ranking ranking, bool fullTime)
{
    // The blanks belong to the headers, as the grid has always shown them.
    QString format;
    switch (ranking) {
    case Ranking::TotalShifts:
        format = QCoreApplication::translate(
            "Availability",
            " EmpID        |Name                          |TelHome              |TelCell "
            "                 |Total Shifts");
        break;
    case Ranking::Seniority:
        format = fullTime ? QCoreApplication::translate(
                     "Availability",
                     " EmpID        |Name                          |TelHome              "
                     "|TelCell                 |FT Date     ")
                          : QCoreApplication::translate(
                              "Availability",
                              " EmpID        |Name                          |TelHome              "
                              "|TelCell                 |Total Hrs");
        break;
    case Ranking::Both:
        format = fullTime ? QCoreApplication::translate(
                     "Availability",
                     " EmpID        |Name                          |TelHome              "
                     "|TelCell                 |Total Shift |FT Date     ")
                          : QCoreApplication::translate(
                              "Availability",
                              " EmpID         |Name                          |TelHome              "
                              "|TelCell                 |Total Shift |Total hrs");
        break;
    }
    return format.split(u'|');
}

QString scoreText(double score)
{
    return HoursText::score(score);
}

// Where the employee conditions of the request go, with their bound values.
struct EmployeeConditions
{
    // The active filter comes first, so each condition added is ANDed onto it.
    QString where = QStringLiteral(" WHERE e.emp_active = 1");
    QVariantList values;
    // The ? marks in condition take bound in the order added, since values grows in the same order
    // as where.
    void add(const QString &condition, const QVariantList &bound)
    {
        where += QStringLiteral(" AND ") + condition;
        values += bound;
    }
};

// Step by step as the screen checks its criteria; false after a refusal was shown.
bool buildConditions(Prompter &prompter, const Request &r, EmployeeConditions &c)
{
    if (r.byTrained) {
        if (r.trained == QLatin1String("Yes"))
            c.add(QStringLiteral("EXISTS (SELECT 1 FROM tbltrained t WHERE t.tr_empid = e.emp_empid "
                                 "AND t.tr_shiftid = ?)"),
                  {r.shiftId});
        else if (r.trained != QLatin1String("No")) {
            prompter.message(QCoreApplication::translate("Availability", "Please Select Trained??"), PromptIcon::Information);
            return false;
        }
    }
    if (r.byEmployeeType) {
        if (r.employeeTypeText.trimmed().isEmpty()) {
            prompter.message(QCoreApplication::translate("Availability", "Please Select Employee Type"), PromptIcon::Information);
            return false;
        }
        // PT & Others keeps every employee whose type name is not FT; any other entry matches the
        // type code exactly.
        if (r.employeeTypeText == ptAndOthers)
            c.add(QStringLiteral("EXISTS (SELECT 1 FROM tblemptype y WHERE y.typ_emptypecode = e.emp_emptype "
                                 "AND y.typ_emptype <> ?)"),
                  {QStringLiteral("FT")});
        else
            c.add(QStringLiteral("e.emp_emptype = ?"), {r.employeeTypeCode});
    }
    if (r.byCallCenter) {
        if (!r.callCenterId.isValid() || r.callCenterId.toString().isEmpty()) {
            prompter.message(QCoreApplication::translate("Availability", "Please Select Employee Call Center"), PromptIcon::Information);
            return false;
        }
        c.add(QStringLiteral("e.emp_positionid = ?"), {r.callCenterId});
    }
    if (r.byTeamLeader) {
        if (!r.teamLeaderId.isValid() || r.teamLeaderId.toString().isEmpty()) {
            prompter.message(QCoreApplication::translate("Availability", "Please select the team leader"), PromptIcon::Information);
            return false;
        }
        c.add(QStringLiteral("e.emp_teamleaderid = ?"), {r.teamLeaderId});
    }
    return true;
}

QList<Candidate> readCandidates(Database &db, const Request &r, const EmployeeConditions &c)
{
    // The five leading values belong to the two EXISTS marks of the select list: a booking with
    // status 1 in from … to, and a Leave communication in from … to. The conditions' values follow
    // for the WHERE. The last name, id order is the one the stable sorts keep for ties.
    QVariantList values = {r.from, r.to, r.from, r.to, QStringLiteral("Leave")};
    values += c.values;
    Query q = db.query(
        QStringLiteral(
            "SELECT e.emp_empid, e.emp_emplastname, e.emp_empfirstname, e.emp_ftdate, e.emp_telhome, "
            "e.emp_telcell, e.emp_openinghrs, e.emp_av_2dtstatus, e.emp_av_startdt, e.emp_av_enddt, "
            "e.emp_av_morning, e.emp_av_noon, e.emp_av_night, e.emp_av_sun, e.emp_av_mon, e.emp_av_tue, "
            "e.emp_av_wed, e.emp_av_thr, e.emp_av_fri, e.emp_av_sat, e.emp_av_fullavail, e.emp_openingsft, "
            "EXISTS (SELECT 1 FROM tblSchedule s WHERE s.sc_EmpID = e.emp_empid AND s.sc_Dt >= ? "
            "AND s.sc_Dt <= ? AND s.sc_status = 1), "
            "EXISTS (SELECT 1 FROM tblcall a JOIN tblcommoutput o ON a.ca_output = o.comm_id "
            "WHERE a.ca_EmpID = e.emp_empid AND a.ca_Dt >= ? AND a.ca_Dt <= ? AND o.comm_category = ?) "
            "FROM tblemployee e")
            + c.where + QStringLiteral(" ORDER BY e.emp_emplastname, e.emp_empid"),
        values);
    QList<Candidate> list;
    while (q.next()) {
        Candidate e;
        // Column indexes follow the select list: 10 to 12 are the time flags, 13 to 19 Sunday …
        // Saturday, and 22 and 23 the two marks.
        e.id = q.integer(0);
        e.name = q.text(1) + u' ' + q.text(2);
        e.ftDate = q.date(3);
        e.telHome = q.text(4);
        e.telCell = q.text(5);
        e.openingHours = q.number(6);
        e.unavailableBetween = q.integer(7) == 1;
        e.unavailableFrom = q.date(8);
        e.unavailableTo = q.date(9);
        for (int i = 0; i < 3; ++i)
            e.timeFlags[std::size_t(i)] = q.value(10 + i);
        for (int i = 0; i < 7; ++i)
            e.dayFlags[std::size_t(i)] = q.value(13 + i);
        e.fullyAvailable = q.integer(20) == 1;
        e.openingScore = q.value(21);
        e.booked = q.integer(22) != 0;
        e.onLeave = q.integer(23) != 0;
        list << e;
    }
    return list;
}

bool dropped(const Candidate &e, const Request &r, const QString &shiftClass)
{
    // Anyone booked or on leave in the period is dropped, whatever rules are chosen.
    if (e.booked || e.onLeave)
        return true;
    // The unavailable window drops the employee only when it covers the whole period; a period it
    // covers only in part keeps them.
    if (r.betweenDatesRule && e.unavailableBetween && e.unavailableFrom.isValid() && e.unavailableTo.isValid()
        && r.from >= e.unavailableFrom && r.to <= e.unavailableTo)
        return true;
    if (r.dayRule) {
        // A week or more touches every weekday; a shorter period only its own.
        for (QDate d = r.from; d.isValid() && d <= r.to && d < r.from.addDays(7); d = d.addDays(1)) {
            if (barred(e.dayFlags[std::size_t(d.dayOfWeek() % 7)]))
                return true;
        }
    }
    // A fully available employee skips the time flags, and a shift with no time class bars no one.
    if (r.shiftTimingRule && !e.fullyAvailable) {
        const int flag = shiftClass == QLatin1String("MO") ? 0
            : shiftClass == QLatin1String("NO")            ? 1
            : shiftClass == QLatin1String("NI")            ? 2
                                                           : -1;
        if (flag >= 0 && barred(e.timeFlags[std::size_t(flag)]))
            return true;
    }
    return false;
}

struct ShiftFacts
{
    double score = 0;
    int minutes = 0;
};

// Keyed by the case-folded shift id so booking rows match whatever their case. A score that isn't
// a number counts as 0. The length is the total hours' time in minutes (08:30 gives 510), or 0
// when that time is invalid.
QHash<QString, ShiftFacts> readShiftFacts(Database &db)
{
    QHash<QString, ShiftFacts> facts;
    Query q = db.query(QStringLiteral("SELECT sft_shiftid, sft_score, sft_totalhours FROM tblshift"));
    while (q.next()) {
        const QTime total = q.time(2);
        facts.insert(
            q.text(0).toCaseFolded(),
            {q.text(1).trimmed().toDouble(), total.isValid() ? total.hour() * 60 + total.minute() : 0});
    }
    return facts;
}

// The bookings of the listed employees counted per shift, in one query; each count is then
// weighed by the shift's score or length.
template<class Add>
void countBookings(Database &db, const QString &condition, const QVariantList &bound,
                   const EmployeeConditions &c, Add add)
{
    // The condition's values go before the conditions' values because its text comes before the IN
    // subquery. The subquery repeats the list's WHERE, so only employees that meet the same
    // criteria are counted. add gets each employee, folded shift id and count.
    Query q =
        db.query(QStringLiteral("SELECT s.sc_EmpID, s.sc_ShiftID, COUNT(*) FROM tblSchedule s WHERE ")
                     + condition + QStringLiteral(" AND s.sc_EmpID IN (SELECT e.emp_empid FROM tblemployee e")
                     + c.where + QStringLiteral(") GROUP BY s.sc_EmpID, s.sc_ShiftID"),
                 bound + c.values);
    while (q.next())
        add(q.integer(0), q.text(1).toCaseFolded(), q.integer(2));
}

} // namespace

// 04:00–11:59 is MO, 12:00–20:59 NO, and 21:00–03:00 NI. A start from 03:01 to 03:59 gets no
// class, so the time rule bars no one for it.
QString timeClass(QTime start)
{
    if (!start.isValid())
        return {};
    const int minutes = start.hour() * 60 + start.minute();
    if (minutes >= 4 * 60 && minutes <= 11 * 60 + 59)
        return QStringLiteral("MO");
    if (minutes >= 12 * 60 && minutes <= 20 * 60 + 59)
        return QStringLiteral("NO");
    if (minutes <= 3 * 60 || minutes >= 21 * 60)
        return QStringLiteral("NI");
    return {};
}

Table emptyTable(Ranking ranking, const QString &employeeTypeText)
{
    Table t;
    const QStringList header = headers(ranking, isFullTime(employeeTypeText));
    t.setHeader(header);
    for (int c = 0; c < header.size(); ++c) {
        // The width is the label's length times 110 plus 100: a 12-character label gets 1420.
        t.setColWidth(c, int(header[c].size()) * 110 + 100);
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return t;
}

// Each early stop shows one message and sets stopped; a missing shift also asks for focus on the
// shift field. replacesGrid is set only once the criteria pass, so "no record found", or everyone
// dropped, still shows the empty table.
Result search(Database &db, Prompter &prompter, const Request &r)
{
    Result result;
    result.table = emptyTable(r.ranking, r.employeeTypeText);
    const QString shift = r.shiftId.trimmed();
    if (shift.isEmpty()) {
        prompter.message(QCoreApplication::translate("Availability", "Please fill ShiftID"));
        result.stopped = true;
        return result;
    }
    // A period that ends before it starts is refused as the schedule refuses it, before anyone
    // booked or away in between could be listed as free.
    if (r.from.isValid() && r.to.isValid() && r.to < r.from) {
        prompter.information(QCoreApplication::translate("Availability", "From Date should be greater than or equal to To Date"));
        result.stopped = true;
        return result;
    }
    Query s = db.query(QStringLiteral("SELECT sft_starttime FROM tblshift WHERE sft_shiftid = ?"), {shift});
    if (!s.next()) {
        prompter.message(QCoreApplication::translate("Availability", "Sorry, Selected Shift is not available"), PromptIcon::Information);
        result.stopped = true;
        result.focus = Focus::Shift;
        return result;
    }
    const QString shiftClass = timeClass(s.time(0));
    // The copy carries the trimmed shift id into the trained condition.
    Request request = r;
    request.shiftId = shift;
    EmployeeConditions conditions;
    if (!buildConditions(prompter, request, conditions)) {
        result.stopped = true;
        return result;
    }
    result.replacesGrid = true;
    QList<Candidate> candidates = readCandidates(db, request, conditions);
    if (candidates.isEmpty()) {
        prompter.message(QCoreApplication::translate("Availability", "Sorry,No record found"));
        result.stopped = true;
        return result;
    }
    candidates.removeIf([&](const Candidate &e) { return dropped(e, request, shiftClass); });
    // When everyone is dropped there is no message and no stop, and the empty table replaces the
    // grid.
    if (candidates.isEmpty())
        return result;

    const bool fullTime = isFullTime(r.employeeTypeText);
    // The score is needed for TotalShifts and Both. Hours are needed only for Seniority and Both
    // when not full time, since full time ranks by FT date instead.
    const bool wantsScore = r.ranking != Ranking::Seniority;
    const bool wantsHours = r.ranking != Ranking::TotalShifts && !fullTime;
    // Checked only when the score range is used.
    if (wantsScore && r.scoreFrom > r.scoreTo) {
        prompter.message(QCoreApplication::translate("Availability", "Please Select proper date"));
        result.stopped = true;
        return result;
    }
    // The pointers are used only in the counting callbacks, before the sort moves the elements.
    QHash<int, Candidate *> byId;
    for (Candidate &e : candidates)
        byId.insert(e.id, &e);
    const QHash<QString, ShiftFacts> facts =
        wantsScore || wantsHours ? readShiftFacts(db) : QHash<QString, ShiftFacts> {};
    // Score = each booking in scoreFrom … scoreTo, of any status, times its shift's score, plus
    // the opening score. Example: three bookings of a shift scored 1.5 and an opening score of 2
    // make 6.5. Shifts missing from tblshift add nothing.
    if (wantsScore) {
        countBookings(db, QStringLiteral("s.sc_Dt >= ? AND s.sc_Dt <= ?"), {r.scoreFrom, r.scoreTo},
                      conditions, [&](int id, const QString &code, int count) {
                          if (Candidate *e = byId.value(id); e && facts.contains(code))
                              e->score += facts.value(code).score * count;
                      });
        for (Candidate &e : candidates) {
            if (e.openingScore.isValid() && !e.openingScore.isNull())
                e.score += e.openingScore.toDouble();
        }
    }
    // Hours count every booking with status 1, at any date, by its shift's minutes.
    if (wantsHours) {
        QHash<int, qint64> minutes;
        countBookings(db, QStringLiteral("s.sc_status = ?"), {1}, conditions,
                      [&](int id, const QString &code, int count) {
                          if (facts.contains(code))
                              minutes[id] += qint64(facts.value(code).minutes) * count;
                      });
        // Whole hours: the minutes of the bookings are dropped, as are those of the opening hours.
        for (Candidate &e : candidates)
            e.hours = minutes.value(e.id) / 60 + qint64(std::trunc(e.openingHours));
    }

    // Ties keep the last-name order.
    auto byFtDate = [](const Candidate &a, const Candidate &b) { return a.ftDate < b.ftDate; };
    // TotalShifts puts the highest score first. Seniority puts the latest FT date first for full
    // time, and the fewest hours first for others. Both puts the earliest FT date first for full
    // time; for others, the lowest score first, then the most hours first on equal scores.
    switch (r.ranking) {
    case Ranking::TotalShifts:
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
        break;
    case Ranking::Seniority:
        if (fullTime)
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const Candidate &a, const Candidate &b) { return byFtDate(b, a); });
        else
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate &a, const Candidate &b) { return a.hours < b.hours; });
        break;
    case Ranking::Both:
        if (fullTime)
            std::stable_sort(candidates.begin(), candidates.end(), byFtDate);
        else
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate &a, const Candidate &b) {
                                 return a.score != b.score ? a.score < b.score : a.hours > b.hours;
                             });
        break;
    }

    // Cells follow the header: id, name, both phones, the score when wanted, then FT date or hours
    // unless ranking by total shifts. employeeIds grows in step with the data rows.
    for (const Candidate &e : std::as_const(candidates)) {
        QStringList cells = {QString::number(e.id), e.name, e.telHome, e.telCell};
        if (wantsScore)
            cells << scoreText(e.score);
        if (r.ranking != Ranking::TotalShifts)
            cells << (fullTime ? DateText::shortDate(e.ftDate) : QString::number(e.hours));
        const int row = result.table.appendRow();
        for (int c = 0; c < cells.size(); ++c)
            result.table.setText(row, c, cells[c]);
        result.employeeIds << e.id;
    }
    return result;
}

// Uses the same weighing as search's score, over active employees only through EmployeeConditions'
// default WHERE, and bookings of any status count. The opening score is added only where it is not
// null, so an employee with neither bookings nor an opening score is absent from the hash.
QHash<int, double> totalShiftScores(Database &db, QDate from, QDate to)
{
    const EmployeeConditions active;
    const QHash<QString, ShiftFacts> facts = readShiftFacts(db);
    QHash<int, double> scores;
    countBookings(db, QStringLiteral("s.sc_Dt >= ? AND s.sc_Dt <= ?"), {from, to}, active,
                  [&](int id, const QString &code, int count) {
                      if (facts.contains(code))
                          scores[id] += facts.value(code).score * count;
                  });
    Query q = db.query(QStringLiteral("SELECT e.emp_empid, e.emp_openingsft FROM tblemployee e") + active.where
                           + QStringLiteral(" AND e.emp_openingsft IS NOT NULL"),
                       active.values);
    while (q.next())
        scores[q.integer(0)] += q.number(1);
    return scores;
}

} // namespace Availability
