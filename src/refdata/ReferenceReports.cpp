/*
 * Builds the four reference reports. Each fills a Layout with a table, two columns, their headers,
 * widths and sort order, collects optional filters into a Criteria, and hands both to run, which
 * queries the two columns and copies them into a Table. The pager, output and tracking-code
 * reports share pair, which adds one equality filter per ticked value. The holiday report builds
 * its own date-range and description filters.
 */
#include "refdata/ReferenceReports.h"

#include "common/DateText.h"
#include "data/Criteria.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace ReferenceReports {
namespace {

// One two-column report; table, column and order names are spliced into the SQL text, while only
// the criteria values are bound.
struct Layout
{
    QString table;
    QString firstColumn;
    QString secondColumn;
    QString firstHeader;
    QString secondHeader;
    int firstWidth;
    int secondWidth;
    QString orderBy;
    // Only the pager report sets this; the others keep the Table's default alignment.
    bool leftAligned = false;
};

Table emptyResult(const Layout &layout)
{
    Table table;
    table.setHeader({layout.firstHeader, layout.secondHeader});
    table.setColWidth(0, layout.firstWidth);
    table.setColWidth(1, layout.secondWidth);
    if (layout.leftAligned) {
        table.setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        table.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return table;
}

Table run(Database &db, const Layout &layout, const Criteria &criteria, bool secondIsDate = false)
{
    Table table = emptyResult(layout);
    // The criteria text goes between the from clause and the order by, and its values are passed
    // alongside for binding.
    Query q = db.query(
        QStringLiteral("select %1, %2 from %3").arg(layout.firstColumn, layout.secondColumn, layout.table)
            + criteria.where() + QStringLiteral(" order by ") + layout.orderBy,
        criteria.values());
    while (q.next()) {
        const int row = table.appendRow();
        table.setText(row, 0, q.text(0));
        // Only the holidays report passes true, so its second column shows in the short date form.
        table.setText(row, 1, secondIsDate ? DateText::shortDate(q.date(1)) : q.text(1));
    }
    // The empty row is added even when nothing matched, so an empty result is the header plus one
    // blank row.
    table.appendRow();
    return table;
}

Table pair(Database &db, Prompter &prompter, const Layout &layout, const PairCriteria &c)
{
    Criteria criteria(prompter, db.dialect());
    // Each ticked value adds one equality on its own column, e.g. both ticked on the pager report
    // gives one condition on pg_pagerID and one on pg_pagerNr.
    if (c.first)
        criteria.addEquals(layout.firstColumn, c.firstValue);
    if (c.second)
        criteria.addEquals(layout.secondColumn, c.secondValue);
    // A criterion left empty was announced and is simply left out.
    return run(db, layout, criteria);
}

} // namespace

Table holidays(Database &db, Prompter &prompter, const HolidayCriteria &c)
{
    const Layout layout {QStringLiteral("tblHoliday"),
                         QStringLiteral("ho_Description"),
                         QStringLiteral("ho_Dt"),
                         QCoreApplication::translate("ReferenceReports", "Description"),
                         QCoreApplication::translate("ReferenceReports", "Holiday Date"),
                         1500,
                         1500,
                         QStringLiteral("ho_Dt")};
    Criteria criteria(prompter, db.dialect());
    // The range includes both ends and is dropped entirely unless both dates are valid.
    if (c.byDate && c.from.isValid() && c.to.isValid())
        criteria.addClause(QStringLiteral("ho_Dt >= ? and ho_Dt <= ?"), {c.from, c.to});
    if (c.byDescription)
        criteria.addEquals(QStringLiteral("ho_Description"), c.description);
    // Passing true formats ho_Dt, the second column, as a date.
    return run(db, layout, criteria, true);
}

Table pagers(Database &db, Prompter &prompter, const PairCriteria &criteria)
{
    // The column names as the "Please Fill" message shows them.
    Layout layout {QStringLiteral("tblPager"),
                   QStringLiteral("pg_pagerID"),
                   QStringLiteral("pg_pagerNr"),
                   QCoreApplication::translate("ReferenceReports", "PagerID"),
                   QCoreApplication::translate("ReferenceReports", "PagerNr"),
                   1500,
                   1500,
                   QStringLiteral("pg_PagerID")};
    layout.leftAligned = true;
    return pair(db, prompter, layout, criteria);
}

Table outputs(Database &db, Prompter &prompter, const PairCriteria &criteria)
{
    const Layout layout {QStringLiteral("tblcommoutput"),
                         QStringLiteral("comm_Type"),
                         QStringLiteral("comm_category"),
                         QCoreApplication::translate("ReferenceReports", "Comm Type"),
                         QCoreApplication::translate("ReferenceReports", "Comm Category"),
                         1500,
                         2500,
                         QStringLiteral("comm_type")};
    return pair(db, prompter, layout, criteria);
}

Table trackingCodes(Database &db, Prompter &prompter, const PairCriteria &criteria)
{
    const Layout layout {QStringLiteral("tblAbsentCode"),
                         QStringLiteral("abco_AbCode"),
                         QStringLiteral("abco_AbDescription"),
                         QCoreApplication::translate("ReferenceReports", "Tracking Code"),
                         QCoreApplication::translate("ReferenceReports", "Description"),
                         1500,
                         2500,
                         QStringLiteral("abco_AbCode")};
    return pair(db, prompter, layout, criteria);
}

} // namespace ReferenceReports
