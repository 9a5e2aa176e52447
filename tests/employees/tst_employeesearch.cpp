/*
 * Tests EmployeeSearch without any screen. build turns an EmployeeSearchRequest into either a
 * Statement or a SearchRefusal whose message goes to the prompter, and report runs a Statement
 * into a Table with a header row and an empty last row. A shared database for each engine is
 * seeded on first use with four employees. Table-driven rows then search it: each row is a
 * function that edits a default request, and the result is compared as last names in report order.
 * Refusals for ticked but empty inputs, the full layout of one report row and a 5000-employee
 * search are checked too.
 */
#include "EmployeeFixture.h"
#include "common/DateText.h"
#include "employees/EmployeeSearch.h"
#include "support/TestSupport.h"

#include <QTest>
#include <memory>

namespace {

// Row ids of the records seeded in centre(), so data rows can name them. They stay 0 until
// centre() has run.
struct Ids
{
    int adams = 0, obrien = 0, chan = 0;
    int south = 0, sue = 0, ontario = 0, laval = 0;
};

using Change = void (*)(EmployeeSearchRequest &, const Ids &);

} // namespace

// Registers the function-pointer type so it can be a QTest data column. The captureless lambdas in
// the rows convert to it.
Q_DECLARE_METATYPE(Change)

class TestEmployeeSearch : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void criteria_data();
    void criteria();
    void emptyInputStops_data();
    void emptyInputStops();
    void reportRow();
    void fiveThousandEmployees();

private:
    // Runs a request and returns the last names it lists, in report order.
    QStringList lastNames(const EmployeeSearchRequest &request);

    // The centre the tests search, made once for each engine at its first test.
    struct Centre
    {
        // Held through a unique_ptr so the database is created only when an engine's first test
        // asks for it.
        std::unique_ptr<TestDb> db;
        Ids ids;
    };
    Centre &centre();
    // Dereferences twice: the unique_ptr gives the TestDb, and the TestDb gives its Database.
    Database &db() { return **centre().db; }
    const Ids &ids() { return centre().ids; }
    // Index 0 serves the other engine and 1 Postgres. A centre lives across all tests, so a test
    // that changes its data has to restore it.
    Centre m_centres[2];
};

void TestEmployeeSearch::initTestCase()
{
    useTestLocale();
}

// Builds the centre for the current engine on the first call and returns the same one afterwards.
TestEmployeeSearch::Centre &TestEmployeeSearch::centre()
{
    Centre &centre = m_centres[testingOnPostgres() ? 1 : 0];
    if (centre.db)
        return centre;
    centre.db = std::make_unique<TestDb>();
    Database &db = **centre.db;
    Ids &ids = centre.ids;
    EmployeeFixture f(db);
    ids.laval = f.addCity(QStringLiteral("Laval"));
    ids.ontario = f.addProvince(QStringLiteral("Ontario"));
    // The position row is inserted directly, and the returned id is narrowed to int.
    ids.south = int(
        db.insert(QStringLiteral("tblposition"), {{QStringLiteral("po_position"), QStringLiteral("South")}}));
    ids.sue = f.addLeader(QStringLiteral("Sue"), QStringLiteral("Boss"));

    // Adams keeps the fixture defaults except gender, employee number and memo. Against these
    // defaults every criterion row below is judged.
    Employee a = f.employee(QStringLiteral("Ann"), QStringLiteral("Adams"));
    a.gender = QStringLiteral("Female");
    a.empNo = QStringLiteral("E-100");
    a.memo = QStringLiteral("night owl");
    ids.adams = f.add(a);

    // O'Brien differs from the defaults in nearly every searchable field, so most criterion rows
    // pick him alone. He is a part-timer, off on Sunday, with a date window from 2024-01-01 to
    // 2024-02-01.
    Employee b = f.employee(QStringLiteral("Bob"), QStringLiteral("O'Brien"));
    b.typeCode = f.pt;
    b.empNo = QStringLiteral("E-200");
    b.sickCode = QStringLiteral("S9");
    b.deptCode = QStringLiteral("D9");
    b.hireDate = QDate(2022, 6, 1);
    b.birthDate = QDate(1985, 2, 2);
    b.termDate = QDate(2024, 1, 1);
    b.ftDate = QDate(2022, 7, 1);
    b.probation = false;
    b.attendance = false;
    b.address = QStringLiteral("2 Oak Ave");
    b.cityId = ids.laval;
    b.provinceId = ids.ontario;
    b.positionId = ids.south;
    b.teamLeaderId = ids.sue;
    b.postalCode = QStringLiteral("K1A 0B1");
    b.telHome = QStringLiteral("(450)555-0000");
    b.telCell = QStringLiteral("(438)555-1111");
    b.fullAvail = false;
    b.night = false;
    b.days[0] = false;
    b.workingOther = true;
    b.restriction = QStringLiteral("no weekends");
    b.dateWindow = true;
    b.availStart = QDate(2024, 1, 1);
    b.availEnd = QDate(2024, 2, 1);
    ids.obrien = f.add(b);

    // Chan is inactive, so Chan appears only when the status criterion is off or asks for
    // Non-Active.
    Employee c = f.employee(QStringLiteral("Cy"), QStringLiteral("Chan"));
    c.gender = QStringLiteral("Female");
    c.active = false;
    c.empNo = QStringLiteral("X-300");
    ids.chan = f.add(c);

    // Without a team leader an employee is never listed.
    Employee d = f.employee(QStringLiteral("Dan"), QStringLiteral("Dee"));
    // No team leader with id 999 is seeded.
    d.teamLeaderId = 999;
    f.add(d);
    return centre;
}

QStringList TestEmployeeSearch::lastNames(const EmployeeSearchRequest &request)
{
    ScriptedPrompter prompter;
    const auto built = EmployeeSearch::build(request, db(), prompter);
    // A refused request logs the prompter's messages and returns the single name "<refused>", so
    // the comparison fails showing that.
    if (!std::holds_alternative<EmployeeSearch::Statement>(built)) {
        qWarning() << "refused:" << prompter.texts();
        return {QStringLiteral("<refused>")};
    }
    const Table table = EmployeeSearch::report(db(), std::get<EmployeeSearch::Statement>(built));
    QStringList names;
    // Rows 1 to employeeCount skip the header and the empty row. Column 3 holds "Last First", and
    // the first space-separated word is the whole last name for every employee in this centre.
    for (int r = 1; r <= EmployeeSearch::employeeCount(table); ++r)
        names << table.text(r, 3).section(u' ', 0, 0);
    return names;
}

void TestEmployeeSearch::criteria_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");

    // With the default request (status on, ordered by id), Adams and O'Brien are listed in the
    // order they were added. Chan is inactive and Dee has no team leader.
    const QStringList ab = {"Adams", "O'Brien"};
    const QStringList b = {"O'Brien"};
    const QStringList a = {"Adams"};
    const QStringList none;
    auto row = [](const char *name, Change change, const QStringList &expected) {
        QTest::newRow(name) << change << expected;
    };

    row(
        "default: active, by id", [](EmployeeSearchRequest &, const Ids &) {}, ab);
    row("non-active",
        [](EmployeeSearchRequest &r, const Ids &) { r.status.value = QStringLiteral("Non-Active"); },
        {"Chan"});
    row("status off", [](EmployeeSearchRequest &r, const Ids &) { r.status.on = false; },
        {"Adams", "O'Brien", "Chan"});
    row("id range",
        [](EmployeeSearchRequest &r, const Ids &ids) {
            r.status.on = false;
            r.empIdOn = true;
            r.empIdFrom = QString::number(ids.obrien);
            r.empIdTo = QString::number(ids.chan);
        },
        {"O'Brien", "Chan"});
    // A reversed range lists nobody; the bounds are not swapped.
    row(
        "id range 10 to 5",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.empIdOn = true;
            r.empIdFrom = QStringLiteral("10");
            r.empIdTo = QStringLiteral("5");
        },
        none);
    row(
        "emp no prefix",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.empNo = {true, QStringLiteral("E-")};
        },
        ab);
    row(
        "first name ignores case",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.firstName = {true, QStringLiteral("b")};
        },
        b);
    row(
        "last name with a quote",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.lastName = {true, QStringLiteral("O'B")};
        },
        b);
    // "%" is taken literally, and no last name contains it.
    row(
        "% matches only itself",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.lastName = {true, QStringLiteral("%")};
        },
        none);
    row(
        "sick code",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.sickCode = {true, QStringLiteral("S9")};
        },
        b);
    row(
        "dept code",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.deptCode = {true, QStringLiteral("D1")};
        },
        a);
    // O'Brien's hire date equals the lower bound, so bounds count as inside.
    row(
        "hire dates, bounds included",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.hireDate = {true, QDate(2022, 6, 1), QDate(2023, 1, 1)};
        },
        b);
    row(
        "birth dates",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.birthDate = {true, QDate(1990, 1, 1), QDate(1990, 5, 1)};
        },
        a);
    row(
        "termination dates",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.termDate = {true, QDate(2023, 1, 1), QDate(2025, 1, 1)};
        },
        b);
    // O'Brien's window ends on 2024-02-01, inside this range.
    row(
        "availability window inside range",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.availDates = {true, QDate(2023, 12, 1), QDate(2024, 2, 1)};
        },
        b);
    // Ending the range on 2024-01-31 cuts off the window's last day, and nobody is listed. A
    // window must lie wholly inside the range.
    row(
        "availability window past range",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.availDates = {true, QDate(2023, 12, 1), QDate(2024, 1, 31)};
        },
        none);
    row(
        "employee type",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.employeeType = {true, QStringLiteral("PT")};
        },
        b);
    // Only O'Brien's gender was left at the fixture value, which reportRow shows as "Male".
    row(
        "Male does not match Female",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.gender = {true, QStringLiteral("Male")};
        },
        b);
    row("Female",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.status.on = false;
            r.gender = {true, QStringLiteral("Female")};
        },
        {"Adams", "Chan"});
    row(
        "probation No",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.probation = {true, QStringLiteral("No")};
        },
        b);
    row(
        "probation Yes",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.probation = {true, QStringLiteral("Yes")};
        },
        a);
    row(
        "postal code",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.postalCode = {true, QStringLiteral("K1A")};
        },
        b);
    row(
        "call center",
        [](EmployeeSearchRequest &r, const Ids &ids) {
            r.callCenter = {true, ids.south};
        },
        b);
    // The address matches regardless of case but must be whole; the prefix below finds nobody.
    row(
        "address is whole",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.address = {true, QStringLiteral("2 oak ave")};
        },
        b);
    row(
        "address prefix is not enough",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.address = {true, QStringLiteral("2 Oak")};
        },
        none);
    row(
        "city",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.city = {true, QStringLiteral("Laval")};
        },
        b);
    row(
        "team leader",
        [](EmployeeSearchRequest &r, const Ids &ids) {
            r.teamLeader = {true, ids.sue};
        },
        b);
    row(
        "tel home",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.telHome = {true, QStringLiteral("(450)")};
        },
        b);
    row(
        "tel cell",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.telCell = {true, QStringLiteral("(438")};
        },
        b);
    row(
        "attendance No",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.attendance = {true, QStringLiteral("No")};
        },
        b);
    row(
        "province",
        [](EmployeeSearchRequest &r, const Ids &ids) {
            r.province = {true, ids.ontario};
        },
        b);
    row(
        "full-timer dates",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.ftDate = {true, QDate(2022, 1, 1), QDate(2022, 12, 31)};
        },
        b);
    row(
        "memo",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.memo = {true, QStringLiteral("night")};
        },
        a);
    row(
        "full availability No",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.fullAvail = {true, QStringLiteral("No")};
        },
        b);
    row(
        "morning Yes",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.morning = {true, QStringLiteral("Yes")};
        },
        ab);
    // Noon is ticked for both active employees, so asking for No finds nobody.
    row(
        "noon No",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.noon = {true, QStringLiteral("No")};
        },
        none);
    row(
        "night No",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.night = {true, QStringLiteral("No")};
        },
        b);
    row(
        "restriction",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.restriction = {true, QStringLiteral("no w")};
        },
        b);
    row(
        "working elsewhere",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.workingOther = {true, QStringLiteral("Yes")};
        },
        b);
    // days[0] is Sunday, the day O'Brien is off, so only Adams is left.
    row(
        "available on Sunday", [](EmployeeSearchRequest &r, const Ids &) { r.days[0] = true; }, a);
    row(
        "available Monday and Saturday",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.days[1] = true;
            r.days[6] = true;
        },
        ab);
    row("two criteria together",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.status.on = false;
            r.gender = {true, QStringLiteral("Female")};
            r.empNo = {true, QStringLiteral("X")};
        },
        {"Chan"});
    // Status is off here, so Chan falls between Adams and O'Brien.
    row("order by last name",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.status.on = false;
            r.order = EmployeeSearchRequest::Order::LastName;
        },
        {"Adams", "Chan", "O'Brien"});
    // O'Brien, born 1985, comes before Adams.
    row("order by birth date",
        [](EmployeeSearchRequest &r, const Ids &) { r.order = EmployeeSearchRequest::Order::BirthDate; },
        {"O'Brien", "Adams"});
}

// Applies the row's change to a default request and compares the listed last names.
void TestEmployeeSearch::criteria()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    EmployeeSearchRequest request;
    change(request, ids());
    QCOMPARE(lastNames(request), expected);
}

// Each row ticks a criterion and leaves its input empty. The row gives the expected message and
// the control the refusal points at.
void TestEmployeeSearch::emptyInputStops_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("control");

    auto row = [](const char *name, Change change, const char *message, const char *control) {
        QTest::newRow(name) << change << QString::fromLatin1(message) << QString::fromLatin1(control);
    };
    row(
        "id range, second box empty",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.empIdOn = true;
            r.empIdFrom = QStringLiteral("1");
        },
        "Please Insert EmpID.", "txtempID2");
    row(
        "emp no", [](EmployeeSearchRequest &r, const Ids &) { r.empNo.on = true; }, "Please Fill EmpNo.",
        "txtempno");
    // Memo and last name are both empty, and only the last-name message is shown.
    row(
        "first of two empty inputs wins",
        [](EmployeeSearchRequest &r, const Ids &) {
            r.memo.on = true;
            r.lastName.on = true;
        },
        "Please Fill LastName", "txtlastname");
    row(
        "employee type", [](EmployeeSearchRequest &r, const Ids &) { r.employeeType.on = true; },
        "Please Insert Employee Type", "cmbemptype");
    row(
        "call center", [](EmployeeSearchRequest &r, const Ids &) { r.callCenter.on = true; },
        "Please select the Call Center", "cmbpositions");
    row(
        "city", [](EmployeeSearchRequest &r, const Ids &) { r.city.on = true; }, "Please select the City",
        "cmbcity");
    row(
        "province", [](EmployeeSearchRequest &r, const Ids &) { r.province.on = true; },
        "Please Insert Province.", "cmbprovince");
    row(
        "working elsewhere", [](EmployeeSearchRequest &r, const Ids &) { r.workingOther.on = true; },
        "Please Fill Working At Other Location", "cmbwork");
}

// A refusal yields no Statement. It carries the control to point at, and exactly one message
// reaches the prompter.
void TestEmployeeSearch::emptyInputStops()
{
    QFETCH(Change, change);
    QFETCH(QString, message);
    QFETCH(QString, control);

    EmployeeSearchRequest request;
    change(request, ids());
    ScriptedPrompter prompter;
    const auto built = EmployeeSearch::build(request, db(), prompter);
    QVERIFY(std::holds_alternative<SearchRefusal>(built));
    QCOMPARE(std::get<SearchRefusal>(built).control, control);
    QCOMPARE(prompter.texts(), QStringList {message});
}

void TestEmployeeSearch::reportRow()
{
    // Paint the part-timers: the row of O'Brien takes the PT colour.
    Database &db = this->db();
    // Sets the part-timers' colour before running the report. The colour is set back right after,
    // because the centre is shared with later tests.
    db.execute(QStringLiteral("UPDATE tblEmpType SET typ_color=255 WHERE typ_emptype='PT'"));

    EmployeeSearchRequest request;
    request.lastName = {true, QStringLiteral("O'B")};
    ScriptedPrompter prompter;
    const Table t = EmployeeSearch::report(
        db, std::get<EmployeeSearch::Statement>(EmployeeSearch::build(request, db, prompter)));
    db.execute(QStringLiteral("UPDATE tblEmpType SET typ_color=16777215 WHERE typ_emptype='PT'"));

    // The table is 43 columns wide, running from a row counter in column 0 to Dept Code in column
    // 42. The names column is 3000 wide and the last ones 1200.
    QCOMPARE(t.rows(), 3); // header, one employee, the empty row after the last
    QCOMPARE(t.cols(), 43);
    QCOMPARE(t.text(0, 3), QStringLiteral("Employee Name"));
    QCOMPARE(t.text(0, 42), QStringLiteral("Dept Code"));
    QCOMPARE(t.colWidth(3), 3000);
    QCOMPARE(t.colWidth(28), 1200);
    QCOMPARE(t.colWidth(42), 1200);
    const QStringList row = t.rowTexts(1);
    const QStringList expected = {"1",
                                  QString::number(ids().obrien),
                                  "E-200",
                                  "O'Brien Bob",
                                  "PT",
                                  "South",
                                  "(450)555-0000",
                                  "(438)555-1111",
                                  "Male",
                                  "2 Oak Ave",
                                  "Laval",
                                  "K1A 0B1",
                                  "Ontario",
                                  "Boss Sue",
                                  "0",
                                  "0",
                                  DateText::shortDate(QDate(2022, 6, 1)),
                                  DateText::shortDate(QDate(2022, 7, 1)),
                                  DateText::shortDate(QDate(1985, 2, 2)),
                                  DateText::shortDate(QDate(2024, 1, 1)),
                                  "No",
                                  "No",
                                  "Active",
                                  "40",
                                  "7",
                                  "S9",
                                  DateText::shortDate(QDate(2024, 1, 1)),
                                  DateText::shortDate(QDate(2024, 2, 1)),
                                  "Yes",
                                  "Yes",
                                  "No",
                                  "No",
                                  "Yes",
                                  "Yes",
                                  "Yes",
                                  "Yes",
                                  "Yes",
                                  "Yes",
                                  "No",
                                  "Yes",
                                  "no weekends",
                                  "",
                                  "D9"};
    // The cells run through id, numbers, names, contacts, dates shown with DateText::shortDate,
    // yes/no flags, the restriction, an empty memo and the dept code.
    QCOMPARE(row, expected);
    // The type's colour covers the first and the last cell of the row.
    QCOMPARE(t.background(1, 0), std::optional<int>(255));
    QCOMPARE(t.background(1, 42), std::optional<int>(255));
    QCOMPARE(t.text(2, 0), QString());

    // addressBlock gives name, street, "city,province" without a space, postal code and an empty
    // last line.
    QCOMPARE(EmployeeSearch::addressBlock(t, 1),
             QStringList({"O'Brien Bob", "2 Oak Ave", "Laval,Ontario", "K1A 0B1", ""}));
}

void TestEmployeeSearch::fiveThousandEmployees()
{
    // Uses a fresh database, not the shared centre, so the 5000 rows leave the criteria tests
    // untouched.
    TestDb db;
    EmployeeFixture f(*db);
    {
        // All 5000 inserts are committed in one transaction.
        Transaction tx(*db);
        for (int i = 0; i < 5000; ++i)
            f.add(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i));
        tx.commit();
    }
    EmployeeSearchRequest request;
    request.order = EmployeeSearchRequest::Order::LastName;
    ScriptedPrompter prompter;
    const Table t = EmployeeSearch::report(
        *db, std::get<EmployeeSearch::Statement>(EmployeeSearch::build(request, *db, prompter)));
    // The default active-only request lists all 5000; employeeCount leaves out the header and the
    // empty row.
    QCOMPARE(EmployeeSearch::employeeCount(t), 5000);
}

// Nothing here creates widgets, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestEmployeeSearch)
#include "tst_employeesearch.moc"
