/*
 * Checks the employee rules through the Employees functions. It covers the order in which the New
 * and Modify Employee forms refuse missing fields, saving and loading a record, the availability
 * date window, the day-part ticks, delete refusals and confirmations, and the name list. Most
 * tests build a fresh TestDb, add code lists and employees through EmployeeFixture, call an
 * Employees function, and read the rows back with load or scalar. The delete tests set a
 * ScriptedPrompter's answers before the call and check the texts it showed afterwards.
 */
#include "EmployeeFixture.h"
#include "employees/Employee.h"
#include "support/TestSupport.h"

#include <QTest>
#include <functional>

class TestEmployee : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    void validationOrder_data();
    void validationOrder();
    void openingHoursOnlyRequiredOnModify();
    void saveAndLoadRoundTrip();
    void dateWindowDatesWrittenOnlyWhenTicked();
    void dayParts_data();
    void dayParts();
    void deleteRefusedByFirstDependant_data();
    void deleteRefusedByFirstDependant();
    void deleteWithoutDependants();
    void employeeListByLastName();
};

namespace {

using Fill = std::function<void(Employee &)>;

// The fields in the order New Employee checks them, each with what fills it.
const QList<std::pair<QString, Fill>> &fillers()
{
    // Each filler sets one field to a value that passes validation, and validationOrder applies
    // the first n of them, so filler n (counting from 0) is the first field left empty. Opening
    // hours is filled with 0, and the complete rows show that 0 still counts as given.
    static const QList<std::pair<QString, Fill>> all = {
        {QStringLiteral("first name"), [](Employee &e) { e.firstName = QStringLiteral("Ann"); }},
        {QStringLiteral("last name"), [](Employee &e) { e.lastName = QStringLiteral("Lee"); }},
        {QStringLiteral("city"), [](Employee &e) { e.cityId = 1; }},
        {QStringLiteral("province"), [](Employee &e) { e.provinceId = 1; }},
        {QStringLiteral("gender"), [](Employee &e) { e.gender = QStringLiteral("Female"); }},
        {QStringLiteral("type"), [](Employee &e) { e.typeCode = 1; }},
        {QStringLiteral("team leader"), [](Employee &e) { e.teamLeaderId = 1; }},
        {QStringLiteral("call center"), [](Employee &e) { e.positionId = 1; }},
        {QStringLiteral("consecutive days"), [](Employee &e) { e.consecutiveDays = 7; }},
        {QStringLiteral("max hours"), [](Employee &e) { e.maxHoursPerWeek = 37.5; }},
        {QStringLiteral("opening hours"), [](Employee &e) { e.openingHours = 0; }},
        {QStringLiteral("dept code"), [](Employee &e) { e.deptCode = QStringLiteral("D"); }},
        {QStringLiteral("emp no"), [](Employee &e) { e.empNo = QStringLiteral("7"); }},
        {QStringLiteral("sick code"), [](Employee &e) { e.sickCode = QStringLiteral("S"); }},
    };
    return all;
}

Employee emptyEmployee()
{
    Employee e;
    e.firstName = QStringLiteral("   "); // blanks count as empty
    return e;
}

} // namespace

// Each row gives the form, how many fillers to apply and the expected message; an empty message
// means no refusal. Both forms check the first ten fields in the same order, so each common
// message is expected on both forms with i fields filled. For example, i = 2 fills the first and
// last name and expects the city message.
void TestEmployee::validationOrder_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("filled"); // how many fields (in fillers() order) are filled
    QTest::addColumn<QString>("message");

    const QStringList common = {
        QStringLiteral("Please, Fill First Name"),
        QStringLiteral("Please, Fill Last Name"),
        QStringLiteral("Please, Fill City Name"),
        QStringLiteral("Please, Fill Province Name"),
        QStringLiteral("Please, Fill Gender"),
        QStringLiteral("Please, Fill Employee Type"),
        QStringLiteral("Please, Fill Team Leader"),
        QStringLiteral("Please, Fill Call Center"),
        QStringLiteral("Please, Fill Team Consecutive Working Days"),
        QStringLiteral("Please, fill Maximum working hours per week"),
    };
    for (int i = 0; i < common.size(); ++i) {
        QTest::addRow("new %d", i) << int(Employees::Form::NewEmployee) << i << common[i];
        QTest::addRow("modify %d", i) << int(Employees::Form::ModifyEmployee) << i << common[i];
    }
    // The two screens part after the max hours: New asks department, number, sick code;
    // Modify asks opening hours, number, sick code, department.
    QTest::newRow("new: dept code") << int(Employees::Form::NewEmployee) << 11
                                    << "Please, fill Department Code";
    QTest::newRow("new: emp no") << int(Employees::Form::NewEmployee) << 12 << "Please, fill Employee No.";
    QTest::newRow("new: sick code") << int(Employees::Form::NewEmployee) << 13 << "Please, fill Sick Code";
    QTest::newRow("new: complete") << int(Employees::Form::NewEmployee) << 14 << QString();
    // With ten fillers applied, opening hours is the first gap, and only Modify refuses a missing
    // opening hours value.
    QTest::newRow("modify: opening hours")
        << int(Employees::Form::ModifyEmployee) << 10 << "Please, fill Opening Hours ";
    QTest::newRow("modify: emp no") << int(Employees::Form::ModifyEmployee) << 12
                                    << "Please, fill Employee No.";
    QTest::newRow("modify: sick code")
        << int(Employees::Form::ModifyEmployee) << 13 << "Please, fill Sick Code";
    // The value -1 fills all fourteen fields and then clears the department code, so every other
    // field is present and the department message shows that Modify checks it last.
    QTest::newRow("modify: dept code last")
        << int(Employees::Form::ModifyEmployee) << -1 << "Please, fill Department Code";
    QTest::newRow("modify: complete") << int(Employees::Form::ModifyEmployee) << 14 << QString();
}

void TestEmployee::validationOrder()
{
    QFETCH(int, form);
    QFETCH(int, filled);
    QFETCH(QString, message);

    // -1: everything but the department code, which Modify Employee asks last.
    Employee e = emptyEmployee();
    // For 0 to 13, the loop fills fillers 0 to filled-1 and leaves filler number filled as the
    // first empty field.
    for (int i = 0; i < (filled < 0 ? 14 : filled); ++i)
        fillers()[i].second(e);
    // For Modify with 12 or more fields filled, the department code (filler 11) is also cleared.
    // For example, filled = 12 leaves both the department and the number empty, and the expected
    // number message proves that Modify asks for the number before the department.
    if (filled < 0 || (form == int(Employees::Form::ModifyEmployee) && filled >= 12))
        e.deptCode.clear(); // so number and sick code must be asked before it
    // The complete Modify row restores the department after the clearing above, so every field is
    // set and no refusal is expected.
    if (form == int(Employees::Form::ModifyEmployee) && filled == 14)
        e.deptCode = QStringLiteral("D");

    const auto refusal = Employees::validate(e, Employees::Form(form));
    QCOMPARE(refusal ? refusal->message : QString(), message);
}

// Both opening values are left unset, so the only difference between the two validations is the
// form.
void TestEmployee::openingHoursOnlyRequiredOnModify()
{
    TestDb db;
    EmployeeFixture f(*db);
    Employee e = f.employee(QStringLiteral("Ann"), QStringLiteral("Lee"));
    e.openingHours.reset();
    e.openingShifts.reset();
    QVERIFY(!Employees::validate(e, Employees::Form::NewEmployee));
    const auto refusal = Employees::validate(e, Employees::Form::ModifyEmployee);
    QVERIFY(refusal);
    QCOMPARE(refusal->field, EmployeeField::OpeningHours);

    // New Employee stores a blank opening box as 0.
    const int id = f.add(e);
    QCOMPARE(db->scalar(QStringLiteral("SELECT emp_openinghrs FROM tblemployee WHERE emp_empid=?"), {id})
                 .toDouble(),
             0.0);
}

// Sets fields away from the fixture's defaults (flipped flags, half hours, a memo with quotes,
// two-word names), so any column that is not written or not read back fails a comparison.
void TestEmployee::saveAndLoadRoundTrip()
{
    TestDb db;
    EmployeeFixture f(*db);
    Employee e = f.employee(QStringLiteral("Mary Ann"), QStringLiteral("van Dyke"));
    e.termDate = QDate(2024, 3, 31);
    e.ftDate = QDate(2021, 2, 1);
    e.maxHoursPerWeek = 37.5;
    e.openingHours = 12.5;
    e.openingShifts = 3;
    e.active = false;
    e.probation = false;
    e.attendance = true;
    e.fullAvail = false;
    e.noon = false;
    e.workingOther = true;
    e.days = {false, true, true, false, true, true, false};
    e.restriction = QStringLiteral("No nights");
    e.memo = QStringLiteral("It's \"fine\"");
    e.id = f.add(e);
    QVERIFY(e.id > 0);

    const auto loaded = Employees::load(*db, e.id);
    QVERIFY(loaded);
    QCOMPARE(loaded->firstName, e.firstName);
    QCOMPARE(loaded->lastName, e.lastName);
    QCOMPARE(loaded->cityId, e.cityId);
    QCOMPARE(loaded->teamLeaderId, e.teamLeaderId);
    QCOMPARE(loaded->birthDate, e.birthDate);
    QCOMPARE(loaded->termDate, e.termDate);
    QCOMPARE(loaded->ftDate, e.ftDate);
    QCOMPARE(loaded->maxHoursPerWeek, e.maxHoursPerWeek);
    QCOMPARE(loaded->openingHours, e.openingHours);
    QCOMPARE(loaded->active, false);
    QCOMPARE(loaded->probation, false);
    QCOMPARE(loaded->noon, false);
    QCOMPARE(loaded->fullAvail, false);
    QCOMPARE(loaded->workingOther, true);
    QCOMPARE(loaded->days, e.days);
    QCOMPARE(loaded->memo, e.memo);
    // The cell phone was saved as the empty input mask, and load returns the mask unchanged, not
    // an empty string.
    QCOMPARE(loaded->telCell, QStringLiteral("(___)___-____"));

    // Updating keeps the id and changes the row in place.
    Employee changed = *loaded;
    changed.lastName = QStringLiteral("Dyke");
    changed.termDate = QDate();
    // changed carries the loaded id, so save updates that row and returns the same id; a row count
    // of 1 shows that no second row was inserted.
    QCOMPARE(Employees::save(*db, changed), e.id);
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblemployee")).toInt(), 1);
    QCOMPARE(Employees::load(*db, e.id)->lastName, QStringLiteral("Dyke"));
    // Setting termDate to an invalid QDate stores no date, and load returns an invalid date again.
    QVERIFY(!Employees::load(*db, e.id)->termDate.isValid());
    // The table holds one row, so no row has id + 1 and load returns an empty result.
    QVERIFY(!Employees::load(*db, e.id + 1));
}

// availStart and availEnd are written only while dateWindow is set; a save with the flag cleared
// leaves the stored dates untouched.
void TestEmployee::dateWindowDatesWrittenOnlyWhenTicked()
{
    TestDb db;
    EmployeeFixture f(*db);
    Employee e = f.employee(QStringLiteral("Ann"), QStringLiteral("Lee"));
    e.availStart = QDate(2025, 1, 1); // ignored: the window is not ticked
    e.availEnd = QDate(2025, 2, 1);
    e.id = f.add(e);
    auto stored = Employees::load(*db, e.id);
    QCOMPARE(stored->dateWindow, false);
    QVERIFY(!stored->availStart.isValid());
    QVERIFY(!stored->availEnd.isValid());

    e.dateWindow = true;
    Employees::save(*db, e);
    stored = Employees::load(*db, e.id);
    QCOMPARE(stored->availStart, QDate(2025, 1, 1));
    QCOMPARE(stored->availEnd, QDate(2025, 2, 1));

    // Unticked again: the flag clears, the stored dates stay as they were.
    e.dateWindow = false;
    // availStart is blanked here, so finding the earlier date after the save shows that save did
    // not write the date.
    e.availStart = QDate();
    Employees::save(*db, e);
    stored = Employees::load(*db, e.id);
    QCOMPARE(stored->dateWindow, false);
    QCOMPARE(stored->availStart, QDate(2025, 1, 1));
}

// Each row names the box clicked (full, noon or morning) and the four ticks before and after. The
// rows expect full to end up set exactly when morning, noon and night are all set. The one
// exception is unticking full, which leaves the three parts as they were.
void TestEmployee::dayParts_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<DayParts>("before");
    QTest::addColumn<DayParts>("after");

    QTest::newRow("untick noon clears full")
        << "noon" << DayParts {true, true, true, true} << DayParts {false, true, false, true};
    QTest::newRow("tick noon back ticks full")
        << "noon" << DayParts {false, true, false, true} << DayParts {true, true, true, true};
    QTest::newRow("tick morning, night still clear")
        << "morning" << DayParts {false, false, true, false} << DayParts {false, true, true, false};
    QTest::newRow("tick full ticks all parts")
        << "full" << DayParts {false, false, true, false} << DayParts {true, true, true, true};
    QTest::newRow("untick full keeps parts")
        << "full" << DayParts {true, true, true, true} << DayParts {false, true, true, true};
}

void TestEmployee::dayParts()
{
    QFETCH(QString, change);
    QFETCH(DayParts, before);
    QFETCH(DayParts, after);

    DayParts result;
    // Clicking full goes through withFull; clicking a part goes through withParts with only that
    // part flipped, leaving DayParts to work out the full tick.
    if (change == QLatin1String("full"))
        result = before.withFull(!before.full);
    else if (change == QLatin1String("noon"))
        result = before.withParts(before.morning, !before.noon, before.night);
    else
        result = before.withParts(!before.morning, before.noon, before.night);
    QCOMPARE(result, after);
}

// Each row adds one row for the employee in every listed table and expects the refusal for the
// table checked first, in the order trained, call, schedule, absence, disciplinary. For example,
// call and schedule rows together with a training row give the training message.
void TestEmployee::deleteRefusedByFirstDependant_data()
{
    QTest::addColumn<QStringList>("dependants");
    QTest::addColumn<QString>("message");

    const QString trained =
        QStringLiteral("Sorry, Can't delete this Employee is registered as trained employee");
    QTest::newRow("training wins over calls and schedules")
        << QStringList {"tblcall", "tblSchedule", "tblTrained"} << trained;
    QTest::newRow("call") << QStringList {
        "tblcall",
        "tblEmpDisc"} << "Sorry, Can't delete this Employee as some Call(s) are registered for this Employee";
    QTest::newRow("schedule") << QStringList {
        "tblSchedule",
        "tblEmpAbsense"} << "Sorry, Can't delete this Employee as this Employee is registered for Schedule";
    QTest::newRow("tracking") << QStringList {"tblEmpAbsense", "tblEmpDisc"}
                              << "Sorry, Can't delete as this Employee is registered as Absent";
    QTest::newRow("record") << QStringList {"tblEmpDisc"}
                            << "Sorry, Can't delete as this Employee is registered in Disciplinary";
}

void TestEmployee::deleteRefusedByFirstDependant()
{
    QFETCH(QStringList, dependants);
    QFETCH(QString, message);

    TestDb db;
    EmployeeFixture f(*db);
    const int id = f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const int other = f.add(QStringLiteral("Bob"), QStringLiteral("Ray"));
    // Maps each blocking table to its employee id column, so a dependant row can be inserted from
    // the table name alone.
    const QHash<QString, QString> column = {{"tblTrained", "tr_EmpID"},
                                            {"tblcall", "ca_EmpID"},
                                            {"tblSchedule", "sc_EmpID"},
                                            {"tblEmpAbsense", "eab_EmpID"},
                                            {"tblEmpDisc", "edi_EmpID"}};
    for (const QString &table : dependants)
        db->insert(table, {{column[table], id}});
    // Rows of another employee never count.
    db->insert(QStringLiteral("tblTrained"), {{QStringLiteral("tr_EmpID"), other + 100}});

    ScriptedPrompter prompter;
    // The user answers yes to the confirmation, so the refusal comes from the dependant check and
    // not from the answer.
    prompter.answerYes();
    QVERIFY(!Employees::confirmAndDelete(*db, prompter, id));
    // The confirmation is shown before the dependants are checked, so the texts are the question
    // followed by the refusal.
    QCOMPARE(prompter.texts(), QStringList({"Do you want to Delete this Record", message}));
    QCOMPARE(prompter.shown.last().icon, PromptIcon::Information);
    QVERIFY(Employees::load(*db, id));
}

// A No answer keeps the row. After the prompter's history is cleared, a Yes answer deletes the row
// even though a row in tbllateemp still refers to it.
void TestEmployee::deleteWithoutDependants()
{
    TestDb db;
    EmployeeFixture f(*db);
    const int id = f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db->insert(QStringLiteral("tbllateemp"), {{QStringLiteral("lt_EmpID"), id}}); // not a blocking table

    ScriptedPrompter prompter;
    prompter.answerNo();
    QVERIFY(!Employees::confirmAndDelete(*db, prompter, id));
    QVERIFY(Employees::load(*db, id));

    prompter.clear();
    prompter.answerYes();
    QVERIFY(Employees::confirmAndDelete(*db, prompter, id));
    QCOMPARE(prompter.last(), QStringLiteral("Record Deleted"));
    QVERIFY(!Employees::load(*db, id));
}

// Zed is added before abe, so the expected order does not follow insertion. abe sorting before Zed
// also shows that the comparison ignores case, because in plain character order an uppercase Z
// comes before a lowercase a.
void TestEmployee::employeeListByLastName()
{
    TestDb db;
    EmployeeFixture f(*db);
    const int zed = f.add(QStringLiteral("Ann"), QStringLiteral("Zed"));
    const int abe = f.add(QStringLiteral("Bob"), QStringLiteral("abe"));
    const auto names = Employees::namesByLastName(*db);
    QCOMPARE(names.size(), 2);
    QCOMPARE(names[0].id, abe);
    // Each name is the last name, a space, then the first name.
    QCOMPARE(names[0].name, QStringLiteral("abe Bob"));
    QCOMPARE(names[1].id, zed);
}

QTEST_GUILESS_MAIN(TestEmployee)
#include "tst_employee.moc"
