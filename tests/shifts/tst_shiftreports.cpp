/*
 * Tests the shift search and booking sheet reports against fixture data. Each test builds fresh
 * services and a ShiftFixture on their database. It adds shifts, employees or bookings, calls
 * searchShifts or bookingSheet with a request, then checks the returned table cell by cell and the
 * messages the test prompter recorded. Result tables keep a header in row 0 and end with an empty
 * row, and the booking sheet adds a total row after that. Refusals and empty results come back
 * through the refused flag, found(), a null table or prompter messages.
 */
#include "ShiftFixture.h"
#include "shifts/ShiftReports.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace ShiftReports;

namespace {
// Collects one column from every row after the header. The trailing empty row is included, so the
// expected lists below end in an empty string.
QStringList column(const Table &table, int col)
{
    QStringList texts;
    for (int r = 1; r < table.rows(); ++r)
        texts << table.text(r, col);
    return texts;
}
} // namespace

class TestShiftReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void searchWithNothingTickedListsEveryShiftInCodeOrder()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // B2 runs only on the first day of the week array and crosses midnight, from 22:00 to
        // 06:00.
        f.addShift(QStringLiteral("B2"), {true, false, false, false, false, false, false}, QTime(22, 0),
                   QTime(6, 0));
        f.addShift(QStringLiteral("A1"));
        // An empty request ticks no criterion, so every shift with its code rows present is
        // listed.
        const ShiftSearchResult r = searchShifts(*t.db, t.prompter, {});
        QVERIFY(!r.refused);
        // Two shifts give header plus two rows plus the trailing empty row, so 4 rows.
        QCOMPARE(r.table.rows(), 4); // header, two shifts, one empty row
        QCOMPARE(r.table.cols(), 19);
        // A1 comes first although B2 was added first, because rows are ordered by shift code.
        QCOMPARE(column(r.table, 1), (QStringList {"A1", "B2", ""}));
        // Column 0 is a running row number. The first element of the day array appears in the last
        // column, headed Sun, so B2's only ticked day shows as the final Yes. The 22:00 to 06:00
        // span gives a total of 08:00 and a score of 1.0.
        QCOMPARE(r.table.rowTexts(2),
                 (QStringList {"2", "B2", "Desc B2", "Sales", "Lead", "22:00", "06:00", "08:00", "08:00",
                               "Blue", "P1", "1.0", "No", "No", "No", "No", "No", "No", "Yes"}));
        QCOMPARE(r.table.colWidth(2), 2000);
        QCOMPARE(r.table.text(0, 18), QStringLiteral("Sun"));
    }

    void tickedDaysMustAllBeRun()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("MF"), {false, true, false, false, false, true, false});
        f.addShift(QStringLiteral("M"), {false, true, false, false, false, false, false});
        f.addShift(QStringLiteral("ALL"));
        ShiftSearchRequest request;
        // Days 1 and 5 are ticked. A shift must run on both of them, so M (day 1 only) is left
        // out, while ALL and MF stay.
        request.days = {false, true, false, false, false, true, false};
        QCOMPARE(column(searchShifts(*t.db, t.prompter, request).table, 1), (QStringList {"ALL", "MF", ""}));
    }

    // The criterion index matches the position in the ticks array built in refusalsStopTheSearch.
    void refusalsStopTheSearch_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("message");
        QTest::newRow("shift") << 0 << "Please Insert Shift ID.";
        QTest::newRow("description") << 1 << "Please Fill sft_Description";
        QTest::newRow("team leader") << 2 << "Please fill Teamleader";
        QTest::newRow("department") << 3 << "Please Select the Department";
        QTest::newRow("key") << 4 << "Please Select key";
        QTest::newRow("pager") << 5 << "Please Select Pager";
    }
    void refusalsStopTheSearch()
    {
        QFETCH(int, criterion);
        QFETCH(QString, message);
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A1"));
        ShiftSearchRequest request;
        // The ticks array follows the same order as the data rows, so criterion n ticks the n-th
        // filter while its value stays empty.
        bool *ticks[] = {&request.byShiftId,    &request.byDescription, &request.byTeamLeader,
                         &request.byDepartment, &request.byKey,         &request.byPager};
        *ticks[criterion] = true;
        // A ticked criterion with no value refuses before any row is read, so exactly one message
        // is recorded.
        const ShiftSearchResult r = searchShifts(*t.db, t.prompter, request);
        QVERIFY(r.refused);
        QVERIFY(!r.found());
        QCOMPARE(t.prompter.texts(), QStringList {message});
    }

    void criteriaNarrowAndMissingCodeRowsHide()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // A second pager lets the pager filter separate A2 from A1, which keeps the fixture's
        // default pager.
        const qint64 otherPager = t.db->insert(QStringLiteral("tblPager"), {{"pg_PagerID", "P2"}});
        f.addShift(QStringLiteral("A1"));
        f.addShift(QStringLiteral("A2"), {true, true, true, true, true, true, true}, QTime(9, 0),
                   QTime(17, 0), QTime(8, 0), otherPager);
        f.addShift(QStringLiteral("GONE"), {true, true, true, true, true, true, true}, QTime(9, 0),
                   QTime(17, 0), QTime(8, 0), 999); // its pager row does not exist
        ShiftSearchRequest request;
        request.byPager = true;
        request.pagerId = otherPager;
        request.byDescription = true;
        request.description = QStringLiteral("desc a"); // prefix, letter case ignored
        // A1's description also matches the prefix, but the pager filter drops it: ticked criteria
        // combine, and every one must hold.
        QCOMPARE(column(searchShifts(*t.db, t.prompter, request).table, 1), (QStringList {"A2", ""}));
        // GONE is missing from the unfiltered search too, because its pager row does not exist.
        QCOMPARE(column(searchShifts(*t.db, t.prompter, {}).table, 1), (QStringList {"A1", "A2", ""}));
        request = {};
        request.byShiftId = true;
        request.shiftId = QStringLiteral("GONE");
        // Even an exact code match cannot reach GONE. Unlike bookingSheet, this search records no
        // message when nothing is found.
        QVERIFY(!searchShifts(*t.db, t.prompter, request).found());
        QVERIFY(t.prompter.shown.isEmpty()); // nothing found: no message
    }

    void bookingSheetListsHeldBookingsWithTotal()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 coloured =
            t.db->insert(QStringLiteral("tblEmpType"), {{"typ_emptype", "X"}, {"typ_color", 255}});
        f.addShift(QStringLiteral("S1"), {true, true, true, true, true, true, true}, QTime(22, 0),
                   QTime(6, 0));
        f.addShift(QStringLiteral("S2"));
        f.addShift(QStringLiteral("T1"));
        // Ann is given the employee type that carries a colour, which the background check below
        // reads.
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), true, int(coloured));
        const qint64 bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Jones"));
        const QDate d(2026, 3, 10);
        f.book(ann, QStringLiteral("S1"), d.addDays(1));
        f.book(bob, QStringLiteral("S2"), d);
        // This booking uses the lower-case code s1. With S1, S2 and the second S1, it makes five
        // bookings matched by the "s" filter.
        f.book(bob, QStringLiteral("s1"), d.addDays(2));
        f.book(ann, QStringLiteral("S2"), d.addDays(3));
        f.book(bob, QStringLiteral("S1"), d.addDays(4));
        f.book(ann, QStringLiteral("S1"), d, 0); // declined: never listed
        f.book(ann, QStringLiteral("T1"), d); // another shift letter

        BookingSheetRequest request;
        request.byShiftId = true;
        // "s" matches S1, S2 and s1 but not T1, so the code filter is applied as a case-ignoring
        // prefix.
        request.shiftId = QStringLiteral("s");
        const auto table = bookingSheet(*t.db, t.prompter, request);
        QVERIFY(table);
        // Header, five held bookings, the empty row and the total row. The declined booking and
        // the T1 booking are not counted.
        QCOMPARE(table->rows(), 1 + 5 + 2);
        // Rows run in booking date order, so the first row is Bob's S2 booking on d itself.
        QCOMPARE(column(*table, 0).first(), QStringLiteral("3/10/2026"));
        // Row 2 is Ann's S1 booking on the next day. The name is written last name first, followed
        // by the employee id and two empty columns.
        QCOMPARE(table->rowTexts(2),
                 (QStringList {"3/11/2026", "Desc S1", "S1", "Blue", "P1", "22:00", "06:00", "08:00",
                               "Smith Ann", QString::number(ann), "", ""}));
        QCOMPARE(table->rowTexts(6), QStringList(12)); // the empty row
        // The total row follows the empty row, with its label in column 1 and the booking count in
        // column 2.
        QCOMPARE(table->text(7, 1), QStringLiteral("Total Shift"));
        QCOMPARE(table->text(7, 2), QStringLiteral("5"));
        QCOMPARE(table->background(2, 0), std::optional<int>(255)); // Ann's type colour
        // Row 1 belongs to Bob, whose row gets a different fixed background from Ann's.
        QCOMPARE(table->background(1, 0), std::optional<int>(16777215));

        request = {};
        request.byDate = true;
        // A one-day range keeps only bookings on d. Bob's S2 and Ann's T1 remain, and Ann's
        // declined S1 stays out.
        request.from = request.to = d;
        // The count of 2 sits in column 2 of the total row, after the empty row.
        QCOMPARE(column(*bookingSheet(*t.db, t.prompter, request), 2), (QStringList {"S2", "T1", "", "2"}));
        QVERIFY(t.prompter.shown.isEmpty());
    }

    void bookingSheetRefusalsAndNothingFound()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        BookingSheetRequest request;
        request.byFirstName = true;
        // A ticked first name with no text refuses with a message and returns no table.
        QVERIFY(!bookingSheet(*t.db, t.prompter, request));
        QCOMPARE(t.prompter.texts(), QStringList {"Please Fill emp_empfirstname"});
        t.prompter.clear();
        request.firstName = QStringLiteral("Zed");
        // When nothing matches, the booking sheet returns no table and, unlike searchShifts,
        // records "No Record".
        QVERIFY(!bookingSheet(*t.db, t.prompter, request));
        QCOMPARE(t.prompter.texts(), QStringList {"No Record"});
    }
};

QTEST_GUILESS_MAIN(TestShiftReports)
#include "tst_shiftreports.moc"
