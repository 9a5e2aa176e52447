/*
 * Checks the two seniority rankings. Seniority::fullTime lists type-1 employees by full-timer
 * date, with those lacking a date placed last. Seniority::partTime lists the other employees by
 * opening hours plus whole hours worked, highest first. By default both rankings leave out
 * inactive employees. HoursFixture seeds shifts, employees and bookings, and set() patches single
 * tblemployee columns afterwards. The last test opens both screens through TestHost and reads
 * their Flex1 grids.
 */
#include "HoursFixture.h"
#include "reports/Seniority.h"
#include "reports/screens/SeniorityScreens.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

// Fills the registry TestHost takes, so runCommand can open the two seniority screens.
void registerHoursScreens(ScreenRegistry &registry);

// Seniority: full-timers by their full-timer date, everyone else by the hours earned.
class TestSeniority : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void fullTimeGoldenGrid();
    void fullTimeCriteria_data();
    void fullTimeCriteria();
    void partTimeGoldenGrid();
    void hoursWorked_data();
    void hoursWorked();
    void screensShowTheirRanking();

private:
    // Writes one column of the employee whose emp_empid matches. It covers values set after
    // addEmployee, such as emp_ftdate, emp_Active and emp_openinghrs.
    static void set(Database &db, int employee, const QString &column, const QVariant &value)
    {
        db.update(QStringLiteral("tblemployee"), {{column, value}}, QStringLiteral("emp_empid = ?"),
                  {employee});
    }
};

void TestSeniority::fullTimeGoldenGrid()
{
    TestServices t;
    HoursFixture f(*t.db);
    // Without a full-timer date: listed last. Without a city, province or team leader: listed.
    const int none =
        f.addEmployee(QStringLiteral("Nia"), QStringLiteral("Noe"), 1, QVariant(), QStringLiteral("N0"));
    const int late =
        f.addEmployee(QStringLiteral("Lea"), QStringLiteral("Late"), 1, f.teamLeader, QStringLiteral("L1"));
    const int early =
        f.addEmployee(QStringLiteral("Eve"), QStringLiteral("Early"), 1, QVariant(), QStringLiteral("E1"));
    // Type 2, so not listed among full-timers.
    f.addEmployee(QStringLiteral("Pat"), QStringLiteral("Parttime"), 2, QVariant());
    // Has the earliest full-timer date but is made inactive, so the default request leaves them
    // out.
    const int gone = f.addEmployee(QStringLiteral("Gil"), QStringLiteral("Gone"), 1, QVariant());
    set(*t.db, late, QStringLiteral("emp_ftdate"), QDate(2020, 5, 1));
    set(*t.db, early, QStringLiteral("emp_ftdate"), QDate(2018, 1, 2));
    set(*t.db, gone, QStringLiteral("emp_ftdate"), QDate(2010, 1, 1));
    set(*t.db, gone, QStringLiteral("emp_Active"), 0);

    // {} is a default request, with no filter ticked.
    const Seniority::Result result = Seniority::fullTime(*t.db, t.prompter, {});
    QVERIFY(t.prompter.texts().isEmpty());
    const Table &g = result.table;
    QCOMPARE(g.rows(), 5);
    QCOMPARE(g.rowTexts(0),
             QStringList({"Sr.No.", "EMP ID", "EMP No", "First Name", "Last Name", "FT Date"}));
    // 2018-01-02 ranks before 2020-05-01; dates print as month/day/year.
    QCOMPARE(g.rowTexts(1), QStringList({"1", QString::number(early), "E1", "Eve", "Early", "1/2/2018"}));
    QCOMPARE(g.rowTexts(2), QStringList({"2", QString::number(late), "L1", "Lea", "Late", "5/1/2020"}));
    // No full-timer date gives an empty cell and last place.
    QCOMPARE(g.rowTexts(3), QStringList({"3", QString::number(none), "N0", "Nia", "Noe", ""}));
    // The grid ends with a row of six empty cells.
    QCOMPARE(g.rowTexts(4), QStringList(6));
}

void TestSeniority::fullTimeCriteria_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    // First names from column 3, in order. Ann's 2019-01-01 date puts her before Gil's 2019-06-01.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("empty id") << 0 << QStringList {"Please Insert EmpID."} << QStringList {};
    QTest::newRow("empty gender") << 1 << QStringList {"Please Insert Gender"} << QStringList {};
    // Like the two rows above, a ticked criterion with no value stops the search with a prompt.
    QTest::newRow("empty postal code stops")
        << 2 << QStringList {"Please Fill emp_postalcode"} << QStringList {};
    // City is the exception: the prompt is shown and the search then runs without the city filter,
    // listing the two active employees.
    QTest::newRow("city, none chosen: told, ignored")
        << 3 << QStringList {"Please select the City"} << QStringList {"Ann", "Gil"};
    // An empty status takes inactive Ola too, last because she has no full-timer date.
    QTest::newRow("status any") << 4 << QStringList {} << QStringList {"Ann", "Gil", "Ola"};
    QTest::newRow("non-active") << 5 << QStringList {} << QStringList {"Ola"};
    QTest::newRow("passed probation") << 6 << QStringList {} << QStringList {"Gil"};
    // An id range that no one has gives the No Record prompt and an empty list.
    QTest::newRow("nobody") << 7 << QStringList {"No Record"} << QStringList {};
    // Only Gil's emp_cityid points at Laval.
    QTest::newRow("city by name") << 8 << QStringList {} << QStringList {"Gil"};
}

void TestSeniority::fullTimeCriteria()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, names);
    TestServices t;
    HoursFixture f(*t.db);
    const int city =
        int(t.db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}}));
    const int ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("A"), 1, QVariant());
    const int gil = f.addEmployee(QStringLiteral("Gil"), QStringLiteral("G"), 1, QVariant());
    const int ola = f.addEmployee(QStringLiteral("Ola"), QStringLiteral("O"), 1, QVariant());
    set(*t.db, ann, QStringLiteral("emp_ftdate"), QDate(2019, 1, 1));
    set(*t.db, gil, QStringLiteral("emp_ftdate"), QDate(2019, 6, 1));
    set(*t.db, gil, QStringLiteral("emp_ppb"), 1);
    set(*t.db, gil, QStringLiteral("emp_cityid"), city);
    set(*t.db, ola, QStringLiteral("emp_Active"), 0);
    Seniority::FullTimeRequest r;
    switch (criterion) {
    case 0:
        r.byEmployeeId = true;
        break;
    case 1:
        r.byGender = true;
        break;
    case 2:
        r.byPostalCode = true;
        break;
    case 3:
        r.byCity = true;
        break;
    case 4:
        r.status = QString();
        break;
    case 5:
        r.status = QStringLiteral("Non-Active");
        break;
    case 6:
        r.byPassedProbation = true;
        r.passedProbation = QStringLiteral("Yes");
        break;
    case 7:
        r.byEmployeeId = true;
        r.employeeIdFrom = r.employeeIdTo = QStringLiteral("99");
        break;
    case 8:
        r.byCity = true;
        r.city = QStringLiteral("Laval");
        break;
    }
    const Seniority::Result result = Seniority::fullTime(*t.db, t.prompter, r);
    QCOMPARE(t.prompter.texts(), messages);
    QStringList found;
    // Skips the header and the trailing empty row.
    for (int row = 1; row < result.table.rows() - 1; ++row)
        found << result.table.text(row, 3);
    QCOMPARE(found, names);
}

void TestSeniority::partTimeGoldenGrid()
{
    TestServices t;
    HoursFixture f(*t.db);
    f.addShift(QStringLiteral("A"), QTime(8, 0), QTime(16, 0), QTime(8, 0), QTime());
    f.addShift(QStringLiteral("B"), QTime(16, 0), QTime(23, 30), QTime(7, 30), QTime());
    const int pat = f.addEmployee(QStringLiteral("Pat"), QStringLiteral("Part"), 2, QVariant());
    const int zed = f.addEmployee(QStringLiteral("Zed"), QStringLiteral("Zero"), 2, QVariant());
    const int typeless =
        f.addEmployee(QStringLiteral("Tia"), QStringLiteral("Typeless"), QVariant(), QVariant());
    f.addEmployee(QStringLiteral("Fay"), QStringLiteral("Fulltime"), 1, QVariant());
    const int idle = f.addEmployee(QStringLiteral("Ida"), QStringLiteral("Idle"), 2, QVariant());
    set(*t.db, idle, QStringLiteral("emp_Active"), 0);
    set(*t.db, pat, QStringLiteral("emp_openinghrs"), 100);
    set(*t.db, zed, QStringLiteral("emp_openinghrs"), 0);
    set(*t.db, typeless, QStringLiteral("emp_openinghrs"), 40);
    const QDate day(2026, 12, 1);
    f.book(pat, QStringLiteral("A"), day);
    f.book(pat, QStringLiteral("A"), day.addDays(1));
    f.book(pat, QStringLiteral("B"), day);
    f.book(pat, QStringLiteral("B"), day.addDays(1), 0); // released: not counted
    f.book(typeless, QStringLiteral("A"), day.addDays(2));

    // false and {}: no call-centre filter.
    const Table g = Seniority::partTime(*t.db, t.prompter, false, {});
    // Type-1 Fay and inactive Ida are left out. Header plus three rows, with no trailing empty row
    // here.
    QCOMPARE(g.rows(), 4);
    QCOMPARE(g.rowTexts(0), QStringList({"EmpID", "Emp Name", "Opening Hrs", "Hrs.Worked", "Total Hrs."}));
    // Pat works A 8:00 twice plus B 7:30, which is 23:30. Only whole hours count, giving 23, and
    // 100 + 23 = 123.
    QCOMPARE(g.rowTexts(1), QStringList({QString::number(pat), "Part Pat", "100", "23", "123"}));
    // An employee with no type still ranks here: 40 + 8 = 48.
    QCOMPARE(g.rowTexts(2), QStringList({QString::number(typeless), "Typeless Tia", "40", "8", "48"}));
    // Ordered by total, highest first; an employee with zero hours is still listed.
    QCOMPARE(g.rowTexts(3), QStringList({QString::number(zed), "Zero Zed", "0", "0", "0"}));

    // A call centre ticked without a choice is told and ignored.
    QCOMPARE(Seniority::partTime(*t.db, t.prompter, true, {}).rows(), 4);
    // The earlier partTime call prompted nothing, so this is the only text.
    QCOMPARE(t.prompter.texts(), QStringList {"Please select the Call Center"});
    // A centre id that nothing matches gives only the header row.
    QCOMPARE(Seniority::partTime(*t.db, t.prompter, true, 999).rows(), 1);
}

void TestSeniority::hoursWorked_data()
{
    QTest::addColumn<QList<QTime>>("lengths");
    QTest::addColumn<QString>("worked");
    // Hours worked drop their minutes: 8:00 + 7:30 = 15:30 gives 15.
    QTest::newRow("minutes dropped") << QList<QTime> {QTime(8, 0), QTime(7, 30)} << "15";
    // 12 + 12 + 12:45 = 36:45 gives 36, so the sum is not wrapped at 24 hours.
    QTest::newRow("past a day") << QList<QTime> {QTime(12, 0), QTime(12, 0), QTime(12, 45)} << "36";
    QTest::newRow("no booking") << QList<QTime> {} << "0";
}

void TestSeniority::hoursWorked()
{
    QFETCH(QList<QTime>, lengths);
    QFETCH(QString, worked);
    TestServices t;
    HoursFixture f(*t.db);
    const int pat = f.addEmployee(QStringLiteral("Pat"), QStringLiteral("Part"), 2, QVariant());
    for (int i = 0; i < lengths.size(); ++i) {
        f.addShift(QStringLiteral("S%1").arg(i), QTime(8, 0), QTime(16, 0), lengths[i], QTime());
        f.book(pat, QStringLiteral("S%1").arg(i), QDate(2026, 12, 1));
    }
    const Table g = Seniority::partTime(*t.db, t.prompter, false, {});
    // emp_openinghrs is not set here, and the total is expected to equal the hours worked.
    QCOMPARE(g.text(1, 3), worked);
    QCOMPARE(g.text(1, 4), worked);
}

void TestSeniority::screensShowTheirRanking()
{
    TestServices t;
    HoursFixture f(*t.db);
    f.addShift(QStringLiteral("A"), QTime(8, 0), QTime(16, 0), QTime(8, 0), QTime());
    const int late = f.addEmployee(QStringLiteral("Lea"), QStringLiteral("Late"), 1, QVariant());
    const int early = f.addEmployee(QStringLiteral("Eve"), QStringLiteral("Early"), 1, QVariant());
    const int pat = f.addEmployee(QStringLiteral("Pat"), QStringLiteral("Part"), 2, QVariant());
    const int zed = f.addEmployee(QStringLiteral("Zed"), QStringLiteral("Zero"), 2, QVariant());
    set(*t.db, late, QStringLiteral("emp_ftdate"), QDate(2020, 5, 1));
    set(*t.db, early, QStringLiteral("emp_ftdate"), QDate(2018, 1, 2));
    set(*t.db, pat, QStringLiteral("emp_openinghrs"), 10);
    set(*t.db, zed, QStringLiteral("emp_openinghrs"), 12);
    // Pat works 8 hours, and 10 + 8 = 18 puts her above Zed's 12 despite fewer opening hours.
    f.book(pat, QStringLiteral("A"), QDate(2026, 12, 1));
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));

    // Full-timers: the criteria screen's search opens the ranking by full-timer date.
    QVERIFY(host.runCommand(QStringLiteral("frmseniorityreportofFT")));
    auto *criteria = host.find<frmseniorityreportofFT>();
    QVERIFY(criteria);
    // Default criteria: the result grid holds a header, Eve, Lea and an empty row.
    criteria->cmdsearch->click();
    auto *ft = host.find<frmSeniorityreportgridofFT>();
    QVERIFY(ft);
    QCOMPARE(ft->Flex1->rows(), 4);
    QCOMPARE(ft->Flex1->text(1, 1), QString::number(early));
    QCOMPARE(ft->Flex1->text(2, 1), QString::number(late));

    // Part-timers and others: one screen, most hours first.
    QVERIFY(host.runCommand(QStringLiteral("frmreportofpt")));
    auto *pt = host.find<frmreportofpt>();
    QVERIFY(pt);
    pt->cmdsearch->click();
    // Header plus Pat and Zed; this screen fills its own Flex1 instead of opening another screen.
    QCOMPARE(pt->Flex1->rows(), 3);
    QCOMPARE(pt->Flex1->rowTexts(1), QStringList({QString::number(pat), "Part Pat", "10", "8", "18"}));
    QCOMPARE(pt->Flex1->rowTexts(2), QStringList({QString::number(zed), "Zero Zed", "12", "0", "12"}));
    // None of these searches prompts.
    QVERIFY(t.prompter.texts().isEmpty());
}

QTEST_MAIN(TestSeniority)
#include "tst_seniority.moc"
