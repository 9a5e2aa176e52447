// The sample centre: the bookings obey the rules the engine applies, and the same seed and
// date give the same rows.
#include "data/Database.h"
#include "sample/SampleCentre.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QHash>
#include <QProcess>
#include <QSqlRecord>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// The fixed date every fill in this file is given; with the seed it fixes every generated row, so
// the fingerprints match and "after today" has one meaning for every test.
const QDate today(2027, 3, 17);

// Thirty employees, the given seed and the fixed date; the shared centre uses the default seed 7,
// so small() alone repeats it exactly while small(8) or small(9) differ only in the seed.
SampleOptions small(quint32 seed = 7)
{
    SampleOptions o;
    o.employees = 30;
    o.seed = seed;
    o.today = today;
    return o;
}

// Whatever the first column of the query gives, turned into an int with toInt, which yields 0 for
// a value that does not convert.
int count(Database &db, const QString &sql, const QVariantList &values = {})
{
    return db.scalar(sql, values).toInt();
}

// Every row of the tables the generator fills, in insertion order, hashed.
QByteArray fingerprint(Database &db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each table is paired with the column its rows are read in, so two databases filled alike are
    // hashed row for row in the same order whatever order the engine would return unsorted.
    const char *const tables[][2] = {
        {"tblemployee", "emp_empid"}, {"tblshift", "sft_order"},   {"tblSchedule", "sc_ID"},
        {"tblcall", "ca_id"},         {"tblTrained", "tr_ID"},     {"tblSftCancel", "can_id"},
        {"tbllateemp", "lt_id"},      {"tblEmpAbsense", "eab_ID"}, {"tblEmpDisc", "edi_ID"}};
    for (const auto &[table, order] : tables) {
        const QString name = QString::fromLatin1(table);
        // The column count comes from the connection's record of the table under its lowercase
        // name, and every column from 0 up to it is hashed.
        const int columns = int(db.connection().record(name.toLower()).count());
        Query q =
            db.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(name, QString::fromLatin1(order)));
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                hash.addData(QByteArray(q.text(c).toUtf8() + '\x1f'));
            hash.addData(QByteArrayView("\n"));
        }
    }
    return hash.result();
}

} // namespace

// Each slot runs on whichever engine the run is testing, and centre() and summary() hand back that
// engine's centre.
class TestSampleCentre : public BothEnginesTest
{
    Q_OBJECT

private slots:
    // The summary the fill returned must agree with the tables, and every part the reports read
    // must hold at least one row.
    void fillsEveryPartOfACentre()
    {
        Database &db = centre();
        const SampleSummary &sample = summary();
        QCOMPARE(sample.employees, 30);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tblemployee")), 30);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tblshift")), sample.shifts);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_status = 1")),
                 sample.bookings);
        // The shifts follow the people: a shift is a seat (one holder a date), and a centre of
        // 500 runs about 300 of them, held on most dates of the three years: about 300,000
        // held bookings, some 550 an employee.
        QVERIFY2(sample.shifts >= 30 / 2 && sample.shifts <= 30 * 3 / 4,
                 qPrintable(QStringLiteral("%1 shifts for 30 employees").arg(sample.shifts)));
        // The shifts must lie between 15 and 22 (30 * 3 / 4 truncates to 22), and the held
        // bookings between 13,500 and 19,500, which is 450 to 650 an employee around the 550
        // above.
        QVERIFY2(sample.bookings >= 30 * 450 && sample.bookings <= 30 * 650,
                 qPrintable(QStringLiteral("%1 held bookings for 30 employees").arg(sample.bookings)));
        // The span must start on or before 2025-03-17 and end on or after 2028-01-11, which is 300
        // days after today.
        QVERIFY(sample.from <= today.addYears(-2) && sample.to >= today.addDays(300));
        // At least one held booking lies after today, so the generator also fills future dates.
        QVERIFY(count(db,
                      QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_Dt > ? AND sc_status = 1"),
                      {today})
                > 0);
        // Each table here must have at least one row; its name becomes the failure message.
        for (const char *table : {"tblteamleader", "tbldepartment", "tblcity", "tblProvince", "tblKey",
                                  "tblPager", "tblTrained", "tblHoliday", "tblPayday", "tblSftCancel",
                                  "tbllateemp", "tblEmpAbsense", "tblcommoutput", "tblcommunication"})
            QVERIFY2(count(db, QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))) > 0,
                     table);
        // Each output category must appear on at least one call, through the join from the call's
        // ca_output to its output.
        for (const char *category : {"Acceptance", "Rejection", "Leave", "Other"})
            QVERIFY2(
                count(db,
                      QStringLiteral("SELECT count(*) FROM tblcall c JOIN tblcommoutput o ON o.comm_id = "
                                     "c.ca_output WHERE o.comm_category = ?"),
                      {QString::fromLatin1(category)})
                    > 0,
                category);
        // Every employee and shift joins its code lists, as the reports' inner joins need.
        QCOMPARE(
            count(db,
                  QStringLiteral("SELECT count(*) FROM tblemployee e JOIN tblteamleader t ON t.tl_id = "
                                 "e.emp_teamleaderid JOIN tblcity c ON c.ci_cityid = e.emp_cityid JOIN "
                                 "tblProvince p ON p.pr_provinceid = e.emp_provinceid JOIN tblposition po "
                                 "ON po.po_positionid = e.emp_positionid JOIN tblEmpType y ON "
                                 "y.typ_emptypecode = e.emp_emptype")),
            30);
        // No users: the first start asks for the first Admin.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tbluser")), 0);
    }

    // Each row is a query that counts the held bookings, or the rows, breaking one rule; the test
    // expects 0 from every one.
    void bookingsObeyTheEngineRules_data()
    {
        QTest::addColumn<QString>("violations");
        // Groups the held bookings by date and shift; any group of two or more counts as one
        // violation.
        QTest::newRow("two holders of a shift on a date") << QStringLiteral(
            "SELECT count(*) FROM (SELECT 1 FROM tblSchedule WHERE sc_status = 1 GROUP BY sc_Dt, "
            "sc_ShiftID "
            "HAVING count(*) > 1) AS doubles");
        QTest::newRow("an employee holding two shifts on a date") << QStringLiteral(
            "SELECT count(*) FROM (SELECT 1 FROM tblSchedule WHERE sc_status = 1 GROUP BY sc_Dt, sc_EmpID "
            "HAVING count(*) > 1) AS doubles");
        QTest::newRow("a booking of an untrained employee") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s WHERE sc_status = 1 AND NOT EXISTS (SELECT 1 FROM "
            "tblTrained "
            "t WHERE t.tr_EmpID = s.sc_EmpID AND t.tr_ShiftID = s.sc_ShiftID)");
        // A held booking on a shift and date that also has a cancellation row counts.
        QTest::newRow("a booking of a cancelled shift") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s JOIN tblSftCancel c ON c.can_shiftid = s.sc_ShiftID AND "
            "c.can_date = s.sc_Dt WHERE s.sc_status = 1");
        QTest::newRow("a booking on a day of leave") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s JOIN tblcall c ON c.ca_EmpID = s.sc_EmpID AND c.ca_Dt = "
            "s.sc_Dt JOIN tblcommoutput o ON o.comm_id = c.ca_output WHERE s.sc_status = 1 AND "
            "o.comm_category = 'Leave'");
        // Every held booking needs an Acceptance call for the same employee, date and shift.
        QTest::newRow("a held booking without its acceptance") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s WHERE sc_status = 1 AND NOT EXISTS (SELECT 1 FROM tblcall "
            "c "
            "JOIN tblcommoutput o ON o.comm_id = c.ca_output WHERE c.ca_EmpID = s.sc_EmpID AND c.ca_Dt = "
            "s.sc_Dt AND c.ca_ShiftID = s.sc_ShiftID AND o.comm_category = 'Acceptance')");
        // %1 stands for the engine's weekday of a date, 1 for Sunday.
        QTest::newRow("a booking on a weekday the shift does not run") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s JOIN tblshift f ON f.sft_shiftid = s.sc_ShiftID WHERE "
            "s.sc_status = 1 AND CASE %1 WHEN 1 THEN f.sft_sun WHEN 2 THEN f.sft_mon WHEN 3 THEN f.sft_tue "
            "WHEN 4 THEN f.sft_wed WHEN 5 THEN f.sft_thu WHEN 6 THEN f.sft_fri ELSE f.sft_sat END = 0");
        // The availability column for Thursday is emp_av_thr, while the shift's is sft_thu.
        QTest::newRow("a booking on a weekday the employee is not available") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s JOIN tblemployee e ON e.emp_empid = s.sc_EmpID WHERE "
            "s.sc_status = 1 AND CASE %1 WHEN 1 THEN e.emp_av_sun WHEN 2 THEN e.emp_av_mon WHEN 3 THEN "
            "e.emp_av_tue WHEN 4 THEN e.emp_av_wed WHEN 5 THEN e.emp_av_thr WHEN 6 THEN e.emp_av_fri "
            "ELSE e.emp_av_sat END = 0");
        // A null termination date makes the second comparison unknown rather than true, so a
        // booking by someone still employed is not counted.
        QTest::newRow("a booking outside the employment") << QStringLiteral(
            "SELECT count(*) FROM tblSchedule s JOIN tblemployee e ON e.emp_empid = s.sc_EmpID WHERE "
            "s.sc_status = 1 AND (s.sc_Dt < e.emp_HireDate OR s.sc_Dt > e.emp_Etermdate)");
        // Every late entry must match a held booking of the same employee, date and shift.
        QTest::newRow("a late entry without its booking") << QStringLiteral(
            "SELECT count(*) FROM tbllateemp l WHERE NOT EXISTS (SELECT 1 FROM tblSchedule s WHERE "
            "s.sc_status "
            "= 1 AND s.sc_EmpID = l.lt_EmpID AND s.sc_Dt = l.lt_dt AND s.sc_ShiftID = l.lt_ShiftID)");
    }

    void bookingsObeyTheEngineRules()
    {
        QFETCH(QString, violations);
        Database &db = centre();
        // Only the two weekday rows hold %1; both alias the schedule as s, so the engine's weekday
        // expression for s.sc_Dt fits either.
        if (violations.contains(QLatin1String("%1")))
            violations = violations.arg(db.dialect().weekdayOf(QStringLiteral("s.sc_Dt")));
        QCOMPARE(count(db, violations), 0);
    }

    // Fewer than one employee-week in fifty may hold more bookings than the employee's
    // consecutive-day limit.
    void weeklyLimitsAreMostlyKept()
    {
        // Sunday–Saturday weeks, counted in C++ over one read of the held bookings.
        Query q = centre().query(QStringLiteral(
            "SELECT s.sc_EmpID, s.sc_Dt, e.emp_ConsecutiveDays FROM tblSchedule s JOIN tblemployee e ON "
            "e.emp_empid = s.sc_EmpID WHERE s.sc_status = 1"));
        // 2000-01-02 was a Sunday, so days from it divided by 7 number the Sunday–Saturday weeks.
        const QDate sunday(2000, 1, 2);
        // Key is the employee and the week number; value is the held bookings in that week.
        QHash<std::pair<int, qint64>, int> days;
        QHash<int, double> most;
        while (q.next()) {
            ++days[{q.integer(0), sunday.daysTo(q.date(1)) / 7}];
            // Every row of one employee carries the same limit, so overwriting it is harmless.
            most.insert(q.integer(0), q.number(2));
        }
        int over = 0;
        for (auto week = days.cbegin(); week != days.cend(); ++week)
            over += week.value() > most.value(week.key().first) ? 1 : 0;
        const int all = int(days.size());
        QVERIFY(all > 0);
        // With 1,000 employee-weeks, up to 19 may be over the limit.
        QVERIFY2(over * 50 < all,
                 qPrintable(QStringLiteral("%1 of %2 weeks over the limit").arg(over).arg(all)));
    }

    // Each row gives an employee type code and the range the average of held shifts a week must
    // fall in.
    void shiftsAWeekFollowTheEmployeeType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("fewest");
        QTest::addColumn<double>("most");
        // Leave, a rare refusal and the odd shift nobody could give them keep the averages
        // below the limits: full-timers may work five days a week, part-timers three to five.
        QTest::newRow("full-timers about five") << QStringLiteral("FT") << 4.0 << 5.0;
        QTest::newRow("part-timers two or three") << QStringLiteral("PT") << 2.0 << 3.3;
    }

    void shiftsAWeekFollowTheEmployeeType()
    {
        QFETCH(QString, type);
        QFETCH(double, fewest);
        QFETCH(double, most);
        Database &db = centre();
        // The Sunday–Saturday weeks before today, each employee counted in those he was
        // employed all through.
        const QDate firstSunday = summary().from.addDays((7 - summary().from.dayOfWeek() % 7) % 7);
        // Only whole weeks before today count; a partial week ending at today is dropped.
        const int weeks = int(firstSunday.daysTo(today)) / 7;
        QHash<int, std::pair<QDate, QDate>> employed;
        Query people = db.query(
            QStringLiteral(
                "SELECT e.emp_empid, e.emp_HireDate, e.emp_Etermdate FROM tblemployee e JOIN tblEmpType "
                "y ON y.typ_emptypecode = e.emp_emptype WHERE y.typ_emptype = ?"),
            {type});
        while (people.next())
            employed.insert(people.integer(0), {people.date(1), people.date(2)});
        // An employee counts in a week only if hired by its Sunday and, when an end date is valid,
        // not leaving before its Saturday; a week lost to hiring or leaving would pull the average
        // down.
        const auto employedAllWeek = [&](int employee, int week) {
            const auto &[hired, left] = employed.value(employee);
            const QDate sunday = firstSunday.addDays(7 * week);
            return hired <= sunday && (!left.isValid() || left >= sunday.addDays(6));
        };
        int held = 0;
        Query bookings =
            db.query(QStringLiteral("SELECT sc_EmpID, sc_Dt FROM tblSchedule WHERE sc_status = 1 AND "
                                    "sc_Dt >= ? AND sc_Dt < ?"),
                     {firstSunday, firstSunday.addDays(7 * weeks)});
        while (bookings.next()) {
            const int employee = bookings.integer(0);
            const int week = int(firstSunday.daysTo(bookings.date(1)) / 7);
            // Bookings of employees of other types come back too; the contains check drops them.
            held += employed.contains(employee) && employedAllWeek(employee, week) ? 1 : 0;
        }
        // The divisor counts, for each employee of the type, the weeks he was employed all
        // through, so held / employeeWeeks is the average; 4,500 held over 1,000 weeks gives 4.50.
        int employeeWeeks = 0;
        for (auto it = employed.cbegin(); it != employed.cend(); ++it) {
            for (int week = 0; week < weeks; ++week)
                employeeWeeks += employedAllWeek(it.key(), week) ? 1 : 0;
        }
        // More than 100 employee-weeks are needed so the average does not rest on a handful.
        QVERIFY(employeeWeeks > 100);
        const double average = double(held) / employeeWeeks;
        QVERIFY2(average >= fewest && average <= most,
                 qPrintable(QStringLiteral("%1 held shifts a week").arg(average, 0, 'f', 2)));
    }

    // A shift count given in the options replaces the one the generator would derive, and bookings
    // are still made on those shifts.
    void anExplicitShiftCountIsKept()
    {
        TestDb db;
        SampleOptions options = small();
        options.employees = 12;
        options.shifts = 10;
        QCOMPARE(SampleCentre::fill(*db, options).shifts, 10);
        QCOMPARE(count(*db, QStringLiteral("SELECT count(*) FROM tblshift")), 10);
        QVERIFY(count(*db, QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_status = 1")) > 0);
    }

    // 'again' gets the same options as the shared centre, so its fingerprint must match though it
    // is a separate database, and seed 8 must change at least one row.
    void sameSeedAndDateGiveTheSameCentre()
    {
        TestDb again, otherSeed;
        SampleCentre::fill(*again, small());
        SampleCentre::fill(*otherSeed, small(8));
        const QByteArray first = fingerprint(centre());
        QCOMPARE(fingerprint(*again), first);
        QVERIFY(fingerprint(*otherSeed) != first);
    }

    // Filling a database that already holds a centre must throw the not-empty error before writing
    // anything; the row counts before and after prove nothing was added.
    void refusesADatabaseInUse()
    {
        Database &db = centre();
        const int bookings = count(db, QStringLiteral("SELECT count(*) FROM tblSchedule"));
        const int outputs = count(db, QStringLiteral("SELECT count(*) FROM tblcommoutput"));
        try {
            SampleCentre::fill(db, small(9));
            QFAIL("a second centre was written over the first");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), SampleCentre::notEmptyText());
        }
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tblSchedule")), bookings);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM tblcommoutput")), outputs);
    }

    // Runs the executable twice on one database: the first run fills it and exits 0, the second
    // finds it in use and exits 3.
    void commandLineMakesACentreOnce()
    {
        // A new SQLite file, or an empty PostgreSQL database given by its address.
        QTemporaryDir dir;
        // A server database only when testing PostgreSQL; otherwise a file in the temporary
        // directory.
        std::optional<TestDb> server;
        if (testingOnPostgres())
            server.emplace();
        const QString path = server ? server->path() : dir.filePath(QStringLiteral("demo.db"));
        const QStringList args = {QStringLiteral("--database"),
                                  path,
                                  QStringLiteral("--sample-centre"),
                                  QStringLiteral("--employees"),
                                  QStringLiteral("20"),
                                  QStringLiteral("--seed"),
                                  QStringLiteral("3"),
                                  QStringLiteral("--today"),
                                  QStringLiteral("2027-03-17")};
        QProcess first;
        first.start(QStringLiteral(ROTAWEAVE_EXECUTABLE), args);
        // Each run gets at most 60 seconds.
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(first.readAllStandardOutput().contains("20 employees"));
        QProcess second;
        second.start(QStringLiteral(ROTAWEAVE_EXECUTABLE), args);
        QVERIFY(second.waitForFinished(60000));
        // The employee count still being 20 shows the refused run changed nothing.
        QCOMPARE(second.exitCode(), 3);
        auto db = Database::open(DatabaseAddress::parse(path));
        QCOMPARE(count(*db, QStringLiteral("SELECT count(*) FROM tblemployee")), 20);

        QProcess wrongDate;
        wrongDate.start(QStringLiteral(ROTAWEAVE_EXECUTABLE),
                        {QStringLiteral("--database"), path, QStringLiteral("--sample-centre"),
                         QStringLiteral("--today"), QStringLiteral("17/03/2027")});
        QVERIFY(wrongDate.waitForFinished(60000));
        // A date not written as yyyy-MM-dd makes the run exit 64.
        QCOMPARE(wrongDate.exitCode(), 64);
    }

private:
    // The centre the tests read, filled once for each engine at its first test.
    Database &centre()
    {
        // Index 0 is SQLite, 1 PostgreSQL; the first test on an engine fills its centre and later
        // tests reuse it, so the centre is filled once per engine.
        const int engine = testingOnPostgres() ? 1 : 0;
        if (!m_db[engine]) {
            m_db[engine] = std::make_unique<TestDb>();
            m_summary[engine] = SampleCentre::fill(**m_db[engine], small());
        }
        return **m_db[engine];
    }
    const SampleSummary &summary()
    {
        // Ensures the engine's centre is filled before its summary is read.
        centre();
        return m_summary[testingOnPostgres() ? 1 : 0];
    }
    // Both arrays are indexed by engine and stay alive for the whole test class.
    std::unique_ptr<TestDb> m_db[2];
    SampleSummary m_summary[2];
};

QTEST_GUILESS_MAIN(TestSampleCentre)
#include "tst_samplecentre.moc"
