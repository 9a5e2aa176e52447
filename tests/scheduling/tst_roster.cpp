// The roster: the held bookings of a period with their shift details, and the slots of the
// period against them.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "scheduling/Roster.h"

#include <QTest>

namespace {
// A Monday; every test books on it or near it.
const QDate monday(2026, 12, 7);

struct Fixture : BookingFixture
{
    QList<int> staff;
    // Four employees and four identical day shifts, so an uncancelled day has four slots.
    Fixture()
    {
        for (const char *name : {"Ann", "Bob", "Cid", "Dee"})
            staff << addEmployee(QStringLiteral("Smith"), QString::fromLatin1(name));
        // Four shifts run on Monday; S4 has no key, pager or department.
        for (const char *code : {"S1", "S2", "S3", "S4"})
            addShift(QString::fromLatin1(code), QTime(9, 0), QTime(17, 0));
        // The new rows' ids are attached to S1 to S3 only, which leaves S4's key and pager columns
        // empty in the grid.
        const int key =
            int(db->insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K1")}}));
        const int pager = int(
            db->insert(QStringLiteral("tblPager"), {{QStringLiteral("pg_PagerID"), QStringLiteral("P1")}}));
        for (const char *code : {"S1", "S2", "S3"})
            db->update(QStringLiteral("tblshift"),
                       {{QStringLiteral("sft_keyid"), key}, {QStringLiteral("sft_pagerid"), pager}},
                       QStringLiteral("sft_shiftid = ?"), {QString::fromLatin1(code)});
    }
    // A tblSftCancel row for a shift and date takes that slot out of the date's count.
    void cancel(const QString &shift, QDate date)
    {
        db->insert(QStringLiteral("tblSftCancel"),
                   {{QStringLiteral("can_shiftid"), shift}, {QStringLiteral("can_date"), date}});
    }
    // A one-date period, the form Roster::search takes for a single day.
    static DatePeriod day(QDate date)
    {
        DatePeriod p;
        p.period = DatePeriod::Kind::ParticularDate;
        p.date = date;
        return p;
    }
};
} // namespace

class tst_Roster : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void countsSlotsAgainstBookings_data();
    void countsSlotsAgainstBookings();
    void gridListsEveryBookingWithTheSummary();
    void monthCountsTheCalendarsDays_data();
    void monthCountsTheCalendarsDays();
    void employeeIdsMustBeFilled();
    void emptyBoxesAreToldByTheirColumn_data();
    void emptyBoxesAreToldByTheirColumn();
    void weekRunsMondayToSunday();
};

void tst_Roster::countsSlotsAgainstBookings_data()
{
    QTest::addColumn<int>("booked");
    QTest::addColumn<bool>("releasedToo");
    QTest::addColumn<int>("scheduled");
    QTest::addColumn<int>("notFilled");
    // S4 is cancelled that Monday, so three slots remain.
    QTest::newRow("three bookings fill the three slots") << 3 << false << 3 << 0;
    QTest::newRow("two bookings leave one open") << 2 << false << 2 << 1;
    QTest::newRow("a released booking fills nothing") << 2 << true << 2 << 1;
}

void tst_Roster::countsSlotsAgainstBookings()
{
    QFETCH(int, booked);
    QFETCH(bool, releasedToo);
    QFETCH(int, scheduled);
    QFETCH(int, notFilled);
    Fixture f;
    f.cancel(QStringLiteral("S4"), monday);
    // Employee i books S(i+1), so two bookings fill S1 and S2 and leave S3 open.
    for (int i = 0; i < booked; ++i)
        f.book(f.staff[i], QStringLiteral("S%1").arg(i + 1), monday);
    if (releasedToo)
        f.book(f.staff[3], QStringLiteral("S3"), monday, 0);
    // A Tuesday booking that the one-day search must leave out.
    f.book(f.staff[0], QStringLiteral("S1"), monday.addDays(1)); // another day
    const Roster::Result r = Roster::search(*f.db, f.prompter, {}, Fixture::day(monday));
    QCOMPARE(r.bookings.size(), booked);
    QCOMPARE(r.counts.scheduled, scheduled);
    // Three in every row because S4 is cancelled; in each row notFilled equals slots minus
    // scheduled, e.g. 3 - 2 = 1.
    QCOMPARE(r.counts.slotCount, 3);
    QCOMPARE(r.counts.notFilled(), notFilled);
}

void tst_Roster::gridListsEveryBookingWithTheSummary()
{
    Fixture f;
    f.book(f.staff[1], QStringLiteral("S4"), monday);
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    const Roster::Result r = Roster::search(*f.db, f.prompter, {}, Fixture::day(monday));
    const Table t = Roster::rosterTable(r);
    QCOMPARE(t.cols(), 12);
    // Header, two booking rows, a blank separator and the three count lines.
    QCOMPARE(t.rows(), 1 + 2 + 1 + 3);
    // Row 1 below holds the date, an empty column, shift, key, pager, start, end, the 08:00 length
    // of 09:00 to 17:00, the last-then-first name, the id and two empty columns.
    QCOMPARE(t.rowTexts(0).last(), QStringLiteral("Sign-Out"));
    // Ordered by employee id; the shift without key or pager is listed all the same.
    QCOMPARE(t.rowTexts(1),
             (QStringList {DateText::shortDate(monday), QString(), QStringLiteral("S1"), QStringLiteral("K1"),
                           QStringLiteral("P1"), QStringLiteral("09:00"), QStringLiteral("17:00"),
                           QStringLiteral("08:00"), QStringLiteral("Smith Ann"), QString::number(f.staff[0]),
                           QString(), QString()}));
    // Bob's S4 booking sorts after Ann's although it was booked first, and its key column stays
    // empty.
    QCOMPARE(t.text(2, 2), QStringLiteral("S4"));
    QCOMPARE(t.text(2, 3), QString());
    // Row 3 is the blank separator between bookings and counts.
    QVERIFY(t.rowTexts(3).join(QString()).isEmpty());
    QCOMPARE(t.text(4, 2), QStringLiteral("Total Scheduled To Work: 2"));
    // Unlike the other two lines, this one has no space after the colon, and the comparison is
    // exact. With nothing cancelled there are four slots, so 4 - 2 = 2 are unfilled.
    QCOMPARE(t.text(5, 2), QStringLiteral("Total Shifts For Day:4"));
    QCOMPARE(t.text(6, 2), QStringLiteral("Warning Shifts Not Filled: 2"));
    QCOMPARE(t.colWidth(2), 2800);
    // Booking rows take the colour of the employee's type; the summary rows none.
    const int pt = f.db->scalar(QStringLiteral("SELECT typ_color FROM tblEmpType WHERE typ_emptype = ?"),
                                {QStringLiteral("PT")})
                       .toInt();
    // The booking row's last column carries the colour stored for type PT, read back from
    // tblEmpType.
    QCOMPARE(t.background(1, 11), std::optional<int>(pt));
    QCOMPARE(t.background(4, 2), std::optional<int>());
}

void tst_Roster::monthCountsTheCalendarsDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("2008") << 2008 << 29;
    // 2100 is divisible by 100 but not by 400, so February has 28 days: 4 × 28 = 112 slots,
    // against 4 × 29 = 116 for 2008.
    QTest::newRow("2100 is no leap year") << 2100 << 28;
}

void tst_Roster::monthCountsTheCalendarsDays()
{
    QFETCH(int, year);
    QFETCH(int, days);
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), QDate(year, 2, 10));
    DatePeriod p;
    p.period = DatePeriod::Kind::Month;
    p.month = 2;
    // The month's year is given as text.
    p.monthYear = QString::number(year);
    const Roster::Result r = Roster::search(*f.db, f.prompter, {}, p);
    QCOMPARE(r.counts.slotCount, 4 * days);
}

void tst_Roster::employeeIdsMustBeFilled()
{
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    f.book(f.staff[2], QStringLiteral("S2"), monday);
    Roster::Filter filter;
    filter.byEmployeeId = true;
    filter.employeeIdFrom = QString::number(f.staff[2]);
    // With only the lower id filled, the search stops and asks for the ids.
    QVERIFY(Roster::search(*f.db, f.prompter, filter, Fixture::day(monday)).stopped);
    QCOMPARE(f.prompter.texts().last(), QStringLiteral("Please Fill EmpID."));
    // A range of one id keeps Cid's booking and drops Ann's.
    filter.employeeIdTo = filter.employeeIdFrom;
    const Roster::Result r = Roster::search(*f.db, f.prompter, filter, Fixture::day(monday));
    QCOMPARE(r.bookings.size(), 1);
    QCOMPARE(r.bookings.first().employeeId, f.staff[2]);
}

void tst_Roster::emptyBoxesAreToldByTheirColumn_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("told");
    QTest::newRow("first name") << 0 << QStringLiteral("Please Fill emp_empfirstname");
    QTest::newRow("last name") << 1 << QStringLiteral("Please Fill emp_emplastname");
    QTest::newRow("postal code") << 2 << QStringLiteral("Please Fill emp_PostalCode");
    QTest::newRow("gender") << 3 << QStringLiteral("Please Fill emp_Gender");
    QTest::newRow("shift") << 4 << QStringLiteral("Please Fill sc_shiftid");
}

void tst_Roster::emptyBoxesAreToldByTheirColumn()
{
    QFETCH(int, box);
    QFETCH(QString, told);
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    Roster::Filter filter;
    // Pointers to the five tick boxes in the data rows' box order, so each row ticks exactly one.
    bool *ticked[] = {&filter.byFirstName, &filter.byLastName, &filter.byPostalCode, &filter.byGender,
                      &filter.byShift};
    *ticked[box] = true;
    // Told by the column's own name, without the statement's table alias; the search goes on.
    const Roster::Result r = Roster::search(*f.db, f.prompter, filter, Fixture::day(monday));
    // Exactly one message, naming the bare column, and the empty box filters nothing out.
    QCOMPARE(f.prompter.texts(), QStringList {told});
    QCOMPARE(r.bookings.size(), 1);
}

void tst_Roster::weekRunsMondayToSunday()
{
    Fixture f;
    f.book(f.staff[0], QStringLiteral("S1"), monday);
    f.book(f.staff[1], QStringLiteral("S2"), monday.addDays(6));
    // Given the Sunday before, the seven days run from the following Monday.
    const auto week = Roster::weekly(*f.db, f.prompter, {}, monday.addDays(-1)); // a Sunday
    QCOMPARE(week.size(), 7);
    QCOMPARE(week[0].date, monday);
    // The weekly table has 11 columns; shift and employee id sit in columns 1 and 7 instead of 2
    // and 9.
    QCOMPARE(week[0].table.cols(), 11);
    QCOMPARE(week[0].table.text(1, 1), QStringLiteral("S1"));
    QCOMPARE(week[0].table.text(1, 7), QString::number(f.staff[0]));
    // One of four slots is booked, leaving 3; with one booking row, the counts sit on rows 3 to 5.
    QCOMPARE(week[0].table.text(5, 0), QStringLiteral("Warning Shifts Not Filled: 3"));
    // A day without bookings shows its counts and no rows of another day.
    QCOMPARE(week[1].table.rows(), 5);
    // The weekly text writes "for" in lower case, unlike the daily grid's "For".
    QCOMPARE(week[1].table.text(3, 0), QStringLiteral("Total Shifts for Day:4"));
    QCOMPARE(week[6].table.text(1, 1), QStringLiteral("S2"));
}

QTEST_MAIN(tst_Roster)
#include "tst_roster.moc"
