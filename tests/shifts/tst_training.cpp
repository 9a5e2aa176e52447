/*
 * Tests the Training functions that list employees and save, modify, delete and search shift
 * trainings in tblTrained. Each test seeds employees, shifts and trainings through ShiftFixture
 * and direct inserts, then passes a request struct to a Training call. It checks the returned
 * outcome (rows added, field to focus, refused flag or table) together with the prompter's
 * recorded messages. The tests fix which validation speaks first and whether a failed check stops
 * the call or only reports.
 */
#include "ShiftFixture.h"
#include "shifts/Training.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace Training;

class TestTraining : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void employeesListedByLastNameActiveOnlyWhenAsked()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        f.addEmployee(QStringLiteral("Cy"), QStringLiteral("Adams"), false);
        // Names are written last name first and sorted by last name. Passing true leaves out Cy,
        // who was added as not active.
        QCOMPARE(employees(*t.db, true).names, QStringList {"Smith Ann"});
        QCOMPARE(employees(*t.db, false).names, (QStringList {"Adams Cy", "Smith Ann"}));
    }

    // Each already-trained shift is reported with its own message and skipped, and the rest are
    // added. The case of "b" shows that the duplicate check ignores letter case. When nothing is
    // added, a final message asks for a shift instead of confirming the save.
    void saveReportsDuplicatesAndAddsTheRest_data()
    {
        QTest::addColumn<QStringList>("already");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("messages");
        const QString dupB = QStringLiteral("Employee :: Smith Ann already trained for ShiftID :: B");
        const QString dupC = QStringLiteral("Employee :: Smith Ann already trained for ShiftID :: C");
        QTest::newRow("none trained")
            << QStringList {} << QStringList {"A", "B", "C"} << 3 << QStringList {"Record Saved"};
        QTest::newRow("one of three trained")
            << QStringList {"b"} << QStringList {"A", "B", "C"} << 2 << QStringList {dupB, "Record Saved"};
        QTest::newRow("all trained") << QStringList {"B", "C"} << QStringList {"B", "C"} << 0
                                     << QStringList {dupB, dupC, "Please Select atleast one Shiftid"};
        QTest::newRow("nothing selected")
            << QStringList {} << QStringList {} << 0 << QStringList {"Please Select atleast one Shiftid"};
    }
    void saveReportsDuplicatesAndAddsTheRest()
    {
        QFETCH(QStringList, already);
        QFETCH(QStringList, selected);
        QFETCH(int, added);
        QFETCH(QStringList, messages);
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        for (const QString &s : already)
            t.db->insert(QStringLiteral("tblTrained"),
                         {{"tr_EmpID", ann}, {"tr_ShiftID", s}, {"tr_Dt", QDate(2025, 1, 1)}});
        // The fields are the employee text, employee id, current shift, selected shifts and the
        // training date.
        SaveRequest r {QStringLiteral("Smith Ann"), ann, QStringLiteral("A"), selected, QDate(2026, 4, 1)};
        const SaveOutcome out = save(*t.db, t.prompter, r);
        QCOMPARE(out.added, added);
        QCOMPARE(t.prompter.texts(), messages);
        // Focus returns to the shift field only when nothing was added.
        QCOMPARE(out.focus, added ? Field::None : Field::Shift);
        // Earlier trainings carry a different date, so counting by the new date counts only the
        // rows this save added.
        QCOMPARE(Query::toInteger(t.db->scalar(
                     QStringLiteral("SELECT COUNT(*) FROM tblTrained WHERE tr_Dt = ?"), {QDate(2026, 4, 1)})),
                 added);
    }

    void saveChecksEmployeeAndShiftFirst()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // Blank text made only of a space still counts as missing, so the employee check fires
        // first.
        SaveRequest r {QStringLiteral(" "), QVariant(), QStringLiteral("A"), {"A"}, QDate(2026, 4, 1)};
        QCOMPARE(save(*t.db, t.prompter, r).focus, Field::Employee);
        r.employeeText = QStringLiteral("smith ann"); // not exactly a listed employee
        r.currentShift = QStringLiteral(" ");
        // The shift check runs before the employee-list check, so the unmatched name is not
        // reported yet.
        QCOMPARE(save(*t.db, t.prompter, r).focus, Field::Shift);
        r.currentShift = QStringLiteral("A");
        // Text that differs only in case from a listed name, with no id, is not accepted as an
        // employee.
        QCOMPARE(save(*t.db, t.prompter, r).focus, Field::Employee);
        QCOMPARE(t.prompter.texts(),
                 (QStringList {"Please fill Employee Name", "Please fill ShiftID ",
                               "Sorry, Selected item not available"}));
        // None of the three refusals inserted a row.
        QCOMPARE(f.count(QStringLiteral("tblTrained")), 0);
    }

    void modifyChangesOnlyTheDateAndDeleteRemovesOne()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        const qint64 bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Jones"));
        for (const QString &s : {QStringLiteral("A"), QStringLiteral("B")})
            t.db->insert(QStringLiteral("tblTrained"),
                         {{"tr_EmpID", ann}, {"tr_ShiftID", s}, {"tr_Dt", QDate(2025, 1, 1)}});
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", bob}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2025, 1, 1)}});
        // Returns the shift codes Ann is trained on, in code order.
        QCOMPARE(trainedShifts(*t.db, int(ann)), (QStringList {"A", "B"}));

        ChangeRequest r {QStringLiteral("Smith Ann"), ann, QStringLiteral("A"), QDate(2026, 6, 30)};
        // The modify outcome counts changed rows in its added field.
        QCOMPARE(modify(*t.db, t.prompter, r).added, 1);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Modified"});
        QCOMPARE(trainedDate(*t.db, int(ann), QStringLiteral("A")), QDate(2026, 6, 30));
        // Only the row for this employee and shift changed. Bob's training on the same shift keeps
        // its date.
        QCOMPARE(trainedDate(*t.db, int(bob), QStringLiteral("A")), QDate(2025, 1, 1));

        t.prompter.clear();
        r.date = QDate();
        // An empty date refuses the change and sends focus to the date field.
        QCOMPARE(modify(*t.db, t.prompter, r).focus, Field::Date);
        QCOMPARE(t.prompter.texts(), QStringList {"Please fill Date "});

        t.prompter.clear();
        r.employeeId = QVariant(); // text not in the list: nothing deleted
        // Without an employee id, nothing is deleted and no confirmation is asked.
        QCOMPARE(remove(*t.db, t.prompter, r).added, 0);
        QCOMPARE(t.prompter.texts(), QStringList {"Sorry, Selected item not available"});
        t.prompter.clear();
        r.employeeId = ann;
        t.prompter.answerYes();
        // The confirmation names the shift, and only Ann's A row is removed.
        QCOMPARE(remove(*t.db, t.prompter, r).added, 1);
        QCOMPARE(t.prompter.texts(),
                 (QStringList {"Do you want to Delete the Employee's Shift :: A", "Record Deleted"}));
        QCOMPARE(trainedShifts(*t.db, int(ann)), QStringList {"B"});
        QCOMPARE(trainedShifts(*t.db, int(bob)), QStringList {"A"});
    }

    void searchCriteriaAndResultRows()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        f.addShift(QStringLiteral("B"));
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        const qint64 cy = f.addEmployee(QStringLiteral("Cy"), QStringLiteral("Adams"), false);
        const qint64 a1 =
            t.db->insert(QStringLiteral("tblTrained"),
                         {{"tr_EmpID", ann}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2026, 1, 5)}});
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", cy}, {"tr_ShiftID", "B"}, {"tr_Dt", QDate(2026, 2, 5)}});

        SearchRequest r;
        r.byStatus = true;
        r.status = QStringLiteral("Active");
        SearchResult result = search(*t.db, t.prompter, r);
        // Status Active keeps only trainings of active employees, so Cy's row is left out.
        QCOMPARE(result.table.rows(), 3); // header, Ann's training, empty row
        // Columns hold the row number, training id, employee id, name, shift and date.
        QCOMPARE(
            result.table.rowTexts(1),
            (QStringList {"1", QString::number(a1), QString::number(ann), "Smith Ann", "A", "1/5/2026"}));
        // The trailing empty row has blanks in all six columns.
        QCOMPARE(result.table.rowTexts(2), QStringList(6));

        r.status = QStringLiteral("Non-Active");
        // Non-Active keeps only Cy, the inactive employee.
        QCOMPARE(search(*t.db, t.prompter, r).table.text(1, 3), QStringLiteral("Adams Cy"));

        // An empty first name is told and the search still runs without it.
        r = {};
        r.byFirstName = true;
        r.byDate = true;
        r.dateFrom = QDate(2026, 2, 1);
        r.dateTo = QDate(2026, 2, 28);
        // The empty first name is reported but does not refuse. The date range alone then picks
        // the February training for shift B.
        result = search(*t.db, t.prompter, r);
        QCOMPARE(t.prompter.texts(), QStringList {"Please Fill emp_empfirstname"});
        QVERIFY(!result.refused);
        QCOMPARE(result.table.text(1, 4), QStringLiteral("B"));
        QCOMPARE(result.table.rows(), 3);

        t.prompter.clear();
        r = {};
        r.byTeamLeader = true;
        r.teamLeaderId = f.leader;
        r.byTrainingId = true;
        r.trainingIdFrom = QString::number(a1);
        r.trainingIdTo = QString::number(a1);
        // A training id range whose ends are equal matches that one training. The team leader
        // filter uses the fixture's leader, who matches as well.
        QCOMPARE(search(*t.db, t.prompter, r).table.rows(), 3);
        r.trainingIdTo.clear();
        // A range with a missing end refuses the search.
        QVERIFY(search(*t.db, t.prompter, r).refused);
        QCOMPARE(t.prompter.texts(), QStringList {"Please Insert Trained ID."});
    }

    void codeFiltersRefuseWhenNothingIsChosen()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", ann}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2026, 1, 5)}});

        // Each entry ticks one code filter and leaves its value unset, paired with the message
        // that filter must give.
        const std::pair<void (*)(SearchRequest &), const char *> empties[] = {
            {[](SearchRequest &r) { r.byCity = true; }, "Please Insert city"},
            {[](SearchRequest &r) { r.byProvince = true; }, "Please Insert province"},
            {[](SearchRequest &r) { r.byEmployeeType = true; }, "Please Insert Employee Type"},
            {[](SearchRequest &r) { r.byCallCenter = true; }, "Please Insert Call Center"},
            {[](SearchRequest &r) { r.byTeamLeader = true; }, "Please Insert Team Leader"},
            {[](SearchRequest &r) { r.byDepartment = true; }, "Please Insert Department"},
        };
        for (const auto &[tick, message] : empties) {
            t.prompter.clear();
            SearchRequest r;
            tick(r);
            // Unlike the empty first name, an empty code filter refuses the whole search.
            QVERIFY(search(*t.db, t.prompter, r).refused);
            QCOMPARE(t.prompter.texts(), QStringList {QString::fromLatin1(message)});
        }

        // The first empty filter in the form's order is the one told.
        t.prompter.clear();
        SearchRequest r;
        r.byDepartment = true;
        r.byCity = true;
        QVERIFY(search(*t.db, t.prompter, r).refused);
        // City is checked before department, so only the city message is recorded even though both
        // are empty.
        QCOMPARE(t.prompter.texts(), QStringList {"Please Insert city"});

        // A chosen department joins the shift's department.
        t.prompter.clear();
        r = {};
        r.byDepartment = true;
        r.departmentId = f.department;
        // The department filter goes through the training's shift. The shift in the fixture's
        // department matches.
        QCOMPARE(search(*t.db, t.prompter, r).table.rows(), 3);
        r.departmentId = f.department + 1000;
        // When nothing matches, the table is the header alone, with no trailing empty row.
        QCOMPARE(search(*t.db, t.prompter, r).table.rows(), 1);
        QVERIFY(t.prompter.texts().isEmpty());
    }

    void resultListDeleteById()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        const qint64 id = t.db->insert(QStringLiteral("tblTrained"), {{"tr_EmpID", 1}, {"tr_ShiftID", "A"}});
        // An empty id, as on the list's empty last row, returns false without asking anything.
        QVERIFY(!removeById(*t.db, t.prompter, QString())); // the empty last row
        t.prompter.answerYes();
        QVERIFY(removeById(*t.db, t.prompter, QString::number(id)));
        // Only the confirmation for the real id was recorded, so the empty id above prompted
        // nothing.
        QCOMPARE(t.prompter.texts(), QStringList {"Do you want to delete"});
        QCOMPARE(f.count(QStringLiteral("tblTrained")), 0);
    }
};

QTEST_GUILESS_MAIN(TestTraining)
#include "tst_training.moc"
