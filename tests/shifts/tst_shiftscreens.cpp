/*
 * Drives the shift, training and cancellation screens through a main window built with every
 * screen registered. Tests click buttons and set widgets found by object name. Each test seeds its
 * own database through ShiftFixture, opens screens with show<>() or runCommand(), and fetches the
 * screens those actions open with find<>(). The checks thus follow a user's path from a search
 * form to a result grid to a modify form. The test prompter's recorded texts are checked and its
 * answerYes() supplies confirmations. The role given to the main window decides which editing
 * actions are enabled.
 */
#include "ShiftFixture.h"
#include "kits/EmployeeShortcutPanel.h"
#include "scheduling/screens/frmcallmain.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shifts/screens/CancelScreens.h"
#include "shifts/screens/ShiftSearchScreens.h"
#include "shifts/screens/TrainingScreens.h"
#include "shifts/screens/frmNewShift.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestShiftScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void timeBoxesClearAndComputeTotal()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // The admin role is used so that saving and modifying are allowed.
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *s = main.show<frmNewShift>();
        auto *start = s->findChild<MaskedEdit *>("MEStart");
        auto *end = s->findChild<MaskedEdit *>("MEEnd");
        // Focus and cursor position 0 make the typed keys land in the hour digits of the mask.
        start->setFocus();
        start->setCursorPosition(0);
        QTest::keyClicks(start, "25");
        // An hour of 25 is out of range, so the whole box clears back to its empty mask instead of
        // keeping the digits.
        QCOMPARE(start->maskedText(), QStringLiteral("__:__"));
        start->setText(QStringLiteral("22:00"));
        end->setText(QStringLiteral("06:00"));
        // The total is recomputed as soon as both boxes hold complete times, and it wraps past
        // midnight: 22:00 to 06:00 is eight hours.
        QCOMPARE(s->findChild<MaskedEdit *>("METotal")->maskedText(), QStringLiteral("08:00"));
        QCOMPARE(s->findChild<QLineEdit *>("txtscore")->text(), QStringLiteral("1.0"));
        // Minutes of 60 are out of range, so the end box clears. This holds even when the text is
        // set in code rather than typed.
        end->setText(QStringLiteral("10:60"));
        QCOMPARE(end->maskedText(), QStringLiteral("__:__"));
    }

    void savedShiftIsFoundAndModifiedFromTheReport()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        // The screen is opened by its command name, the same path the menu takes, and is then
        // looked up by type.
        QVERIFY(main.runCommand(QStringLiteral("frmNewShift")));
        auto *s = main.find<frmNewShift>();
        QVERIFY(s);
        s->findChild<QLineEdit *>("txtShiftID")->setText(QStringLiteral("N1"));
        s->findChild<QLineEdit *>("txtDesc")->setText(QStringLiteral("Night"));
        s->findChild<QComboBox *>("cmbDept")->setCurrentIndex(0);
        s->findChild<QComboBox *>("cmbKey")->setEditText(QStringLiteral("Blue"));
        s->findChild<QComboBox *>("cmbPager")->setEditText(QStringLiteral("P1"));
        s->findChild<QComboBox *>("cmbempleader")->setEditText(QStringLiteral("Lead"));
        s->findChild<MaskedEdit *>("MEStart")->setText(QStringLiteral("22:00"));
        s->findChild<MaskedEdit *>("MEEnd")->setText(QStringLiteral("06:00"));
        s->findChild<MaskedEdit *>("METimeCard")->setText(QStringLiteral("07:30"));
        // Day 0 is unticked, so the saved shift runs every day but the first. The report shows
        // that day in its last column.
        s->findChild<QCheckBox *>("chkDay_0")->setChecked(false);
        QTest::mouseClick(s->findChild<QPushButton *>("cmdsave"), Qt::LeftButton);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
        // New mode starts over: empty, every day ticked.
        QVERIFY(s->findChild<QLineEdit *>("txtShiftID")->text().isEmpty());
        // After a save in new mode, the form resets with every day box ticked again.
        QVERIFY(s->findChild<QCheckBox *>("chkDay_0")->isChecked());

        auto *search = main.show<frmshiftsearch>();
        // Ticking day 1 requires the shift to run on that day, which N1 does.
        search->findChild<QCheckBox *>("chkDay_1")->setChecked(true);
        QTest::mouseClick(search->findChild<QPushButton *>("cmdsearch"), Qt::LeftButton);
        auto *report = main.find<frmreportgridofshift>();
        QVERIFY(report);
        Grid *grid = report->findChild<Grid *>("MSHFlexGrid1");
        // Header, the one saved shift and the trailing empty row.
        QCOMPARE(grid->rows(), 3);
        // Column 0 is the row number and is skipped. The time card column holds the typed 07:30
        // rather than the computed total, and the final Yes is the first day column.
        QCOMPARE(grid->rowTexts(1).mid(1, 12),
                 (QStringList {"N1", "Night", "Sales", "Lead", "22:00", "06:00", "08:00", "07:30", "Blue",
                               "P1", "1.0", "Yes"}));
        // Column 18 shows day 0, which was unticked before saving.
        QCOMPARE(grid->text(1, 18), QStringLiteral("No"));

        // Modify opens the shift by its code, in modify mode.
        grid->setCurrent(1, 3);
        // The current cell is in column 3, not the code column. Modify still opens the shift by
        // the code in the current row.
        QTest::mouseClick(report->findChild<QPushButton *>("cmdmodify"), Qt::LeftButton);
        s = main.find<frmNewShift>();
        // In modify mode the save button reads Modify and the code box is locked, so the key being
        // edited cannot change.
        QVERIFY(s->isModifyMode());
        QCOMPARE(s->findChild<QPushButton *>("cmdsave")->text(), QStringLiteral("&Modify"));
        QVERIFY(!s->findChild<QLineEdit *>("txtShiftID")->isEnabled());
        QCOMPARE(s->findChild<QComboBox *>("cmbKey")->currentText(), QStringLiteral("Blue"));
        // The form reloads the saved day flags, so day 0 stays unticked.
        QVERIFY(!s->findChild<QCheckBox *>("chkDay_0")->isChecked());
        s->findChild<QLineEdit *>("txtDesc")->setText(QStringLiteral("Late night"));
        t.prompter.clear();
        QTest::mouseClick(s->findChild<QPushButton *>("cmdsave"), Qt::LeftButton);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
        // The form is polled because it may close only after the click has returned.
        QTRY_VERIFY(!main.find<frmNewShift>()); // modify mode closes
        report->refresh();
        QCOMPARE(grid->text(1, 2), QStringLiteral("Late night"));
        // The change updated the existing row rather than inserting a second shift.
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);

        // Delete on the empty last row deletes nothing and asks nothing.
        grid->setCurrent(2, 1);
        // Row 2 is the trailing empty row, which has no code, so Delete has nothing to act on and
        // records no prompt.
        QTest::mouseClick(report->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);
    }

    void schedulerCannotChangeShiftsOrTraining()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // The scheduler role gets the report screens but with their editing buttons disabled.
        MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
        auto *report = main.show<frmreportgridofshift>();
        QVERIFY(!report->findChild<QPushButton *>("cmdmodify")->isEnabled());
        QVERIFY(!report->findChild<QPushButton *>("cmdDelete")->isEnabled());
        auto *trained = main.show<frmreportgridoftrained>();
        QVERIFY(!trained->findChild<QPushButton *>("cmdModify")->isEnabled());
    }

    // Runs the same double-click path once per role.
    void doubleClickOnAListModifiesOnlyForAdmins_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::newRow("admin") << true;
        QTest::newRow("scheduler") << false;
    }

    void doubleClickOnAListModifiesOnlyForAdmins()
    {
        QFETCH(bool, admin);
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", ann}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2026, 1, 5)}});
        MDIRotaweave main(t.services(), admin ? TestServices::admin() : TestServices::scheduler(),
                          ScreenRegistry::withAllScreens());

        auto *shiftSearch = main.show<frmshiftsearch>();
        QTest::mouseClick(shiftSearch->findChild<QPushButton *>("cmdsearch"), Qt::LeftButton);
        auto *shifts = main.find<frmreportgridofshift>();
        QVERIFY(shifts);
        Grid *shiftGrid = shifts->findChild<Grid *>("MSHFlexGrid1");
        shiftGrid->setCurrent(1, 2);
        // The signal is emitted directly, so this checks the connected handler rather than mouse
        // handling.
        emit shiftGrid->cellDoubleClicked(1, 2);
        // Only the admin's double-click opens the shift form.
        QCOMPARE(main.find<frmNewShift>() != nullptr, admin);

        auto *trainingSearch = main.show<frmTrainingReport>();
        QTest::mouseClick(trainingSearch->findChild<QPushButton *>("cmdsearch"), Qt::LeftButton);
        auto *trained = main.find<frmreportgridoftrained>();
        QVERIFY(trained);
        Grid *trainedGrid = trained->findChild<Grid *>("MSHFlexGrid1");
        trainedGrid->setCurrent(1, 2);
        emit trainedGrid->cellDoubleClicked(1, 2);
        // The training list follows the same rule as the shift list.
        QCOMPARE(main.find<frmtrainedmodify>() != nullptr, admin);
        // A scheduler's double-click does nothing visible, and neither role gets a message.
        QVERIFY(t.prompter.texts().isEmpty());
    }

    void trainingModifyFromTheListOpensThatTraining()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        f.addShift(QStringLiteral("B"));
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", ann}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2026, 1, 5)}});
        t.db->insert(QStringLiteral("tblTrained"),
                     {{"tr_EmpID", ann}, {"tr_ShiftID", "B"}, {"tr_Dt", QDate(2026, 2, 7)}});
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *search = main.show<frmTrainingReport>();
        QTest::mouseClick(search->findChild<QPushButton *>("cmdsearch"), Qt::LeftButton);
        auto *list = main.find<frmreportgridoftrained>();
        QVERIFY(list);
        Grid *grid = list->findChild<Grid *>("MSHFlexGrid1");
        // Header, two trainings and the trailing empty row.
        QCOMPARE(grid->rows(), 4);
        grid->setCurrent(2, 0); // the training for shift B
        QTest::mouseClick(list->findChild<QPushButton *>("cmdModify"), Qt::LeftButton);
        auto *modify = main.find<frmtrainedmodify>();
        QVERIFY(modify);
        // The modify form loads the employee, shift and date of the row it was opened from.
        QCOMPARE(modify->findChild<QComboBox *>("cmbemptype")->currentText(), QStringLiteral("Smith Ann"));
        QCOMPARE(modify->findChild<QComboBox *>("cmbshiftid")->currentText(), QStringLiteral("B"));
        QCOMPARE(modify->findChild<DatePicker *>("DTPdate")->value(), QDate(2026, 2, 7));
    }

    // Another employee list hands its employee to the training search; the training list
    // itself hands him to the training screen.
    void trainingShortcutTakesTheRowsEmployee()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        f.addShift(QStringLiteral("B"));
        const qint64 ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"));
        const qint64 bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Jones"));
        for (qint64 emp : {ann, bob})
            t.db->insert(QStringLiteral("tblTrained"),
                         {{"tr_EmpID", emp}, {"tr_ShiftID", "A"}, {"tr_Dt", QDate(2026, 1, 5)}});
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());

        // The parameters pass an employee and the host screen, as another employee list would.
        QVERIFY(main.runCommand(
            QStringLiteral("frmTrainingReport"),
            QVariantMap {{"empId", int(bob)}, {"empName", "Jones Bob"}, {"host", "frmcurrentemp"}}));
        auto *search = main.find<frmTrainingReport>();
        QVERIFY(search);
        // The employee id range is ticked and both ends are filled with the same id, so the search
        // is limited to exactly one employee.
        QVERIFY(search->findChild<QCheckBox *>("chkempID")->isChecked());
        QCOMPARE(search->findChild<QLineEdit *>("txtempID1")->text(), QString::number(bob));
        QCOMPARE(search->findChild<QLineEdit *>("txtempID2")->text(), QString::number(bob));
        // The training list is already open, so the search ran as soon as the parameters arrived,
        // without a click.
        auto *list = main.find<frmreportgridoftrained>();
        QVERIFY(list);
        Grid *grid = list->findChild<Grid *>("MSHFlexGrid1");
        QCOMPARE(grid->rows(), 3); // Bob's one training and the empty row
        // Column 2 of the list holds the employee id.
        QCOMPARE(grid->text(1, 2), QString::number(bob));

        auto *panel = list->findChild<EmployeeShortcutPanel *>();
        QVERIFY(panel);
        grid->setCurrent(1, 0);
        // The shortcut reads the employee from the grid's current row, so a row must be current
        // before triggering it.
        panel->trigger(EmployeeShortcutPanel::Shortcut::Training);
        auto *entry = main.find<frmtrainedmain>();
        QVERIFY(entry);
        auto *employee = entry->findChild<QComboBox *>("cmbemptype");
        QCOMPARE(employee->currentText(), QStringLiteral("Jones Bob"));
        // The selected combo item carries the employee id as its data, not just the matching text.
        QCOMPARE(FormHelpers::SelectedId(employee).toLongLong(), bob);

        // The comm-log shortcut fills the log with the row's employee and shift.
        panel->trigger(EmployeeShortcutPanel::Shortcut::CommLog);
        // The comm-log shortcut fills the log with the row's employee and shift.
        auto *log = main.find<frmcallmain>();
        QVERIFY(log);
        QCOMPARE(log->cmbemptype->currentText(), QStringLiteral("Jones Bob"));
        // The code combo is kept in step with the name combo by index, so the same index gives the
        // employee's id.
        QCOMPARE(log->cmbempcode->itemText(log->cmbemptype->currentIndex()), QString::number(bob));
        QCOMPARE(log->cmbshiftid->currentText(), QStringLiteral("A"));
    }

    void cancellationListDeletesOnlyCancellationRows()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("A"));
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *cancel = main.show<frmSftCancel>();
        // Select fills the cancellation form and Save stores one row in tblSftCancel.
        QTest::mouseClick(cancel->findChild<QPushButton *>("cmdSelect"), Qt::LeftButton);
        QTest::mouseClick(cancel->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});

        auto *search = main.show<frmSftCanReport>();
        QTest::mouseClick(search->findChild<QPushButton *>("cmdSearch"), Qt::LeftButton);
        auto *list = main.find<frmSftCanReport1>();
        QVERIFY(list);
        Grid *grid = list->findChild<Grid *>("sftcanGrid");
        // Four rows: header, the one cancellation, a blank row and the total row.
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(grid->row(), 3); // the current cell is the total
        // Column 6 of the total row sums the hours. Hours are not zero-padded, as in
        // sumHoursMinutes.
        QCOMPARE(grid->text(3, 6), QStringLiteral("8:00"));
        QTest::mouseClick(list->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        // Delete on the total row removes nothing, because that row is not a cancellation.
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 1);
        grid->setCurrent(1, 0);
        // The deletion asks for confirmation, and answerYes() makes the prompter agree.
        t.prompter.answerYes();
        QTest::mouseClick(list->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 0);
        // Once no cancellations remain, the refreshed grid has no blank or total row.
        QCOMPARE(grid->rows(), 1); // refreshed: the heading alone
    }
};

QTEST_MAIN(TestShiftScreens)
#include "tst_shiftscreens.moc"
