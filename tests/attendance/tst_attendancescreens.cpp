/*
 * Drives the attendance screens as a user would, inside an MDIRotaweave built with every screen
 * registered. Widgets are found by object name and clicked through QTest. Criteria screens open
 * result screens on search, and result screens open the entry screens for Modify or delete rows.
 * Each test follows one flow from menu or toolbar to the database and back, checking the
 * prompter's messages, the table counts and the grid texts. The admin user may change entries; the
 * scheduler's result screens refuse every change.
 */
#include "AttendanceFixture.h"
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/LateScreens.h"
#include "attendance/screens/frmempabsencemain.h"
#include "attendance/screens/frmempdiscmain.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The attendance screens through their controls, in the main window with every screen.
class TestAttendanceScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void trackingEntryIsSavedListedModifiedAndDeleted();
    void recordModifyFromTheReportChangesThatRecord();
    void lateEntryFromTheDaysBookings();
    void toolbarLateListsTodaysBookings();
    void lateReportModifiesAndDeletesAfterAsking();
    void schedulerCannotChangeFromTheReports();

private:
    static void click(QWidget *parent, const char *button)
    {
        // Looks for the button by object name anywhere below parent. QVERIFY2 fails with the name
        // if it is missing, but only returns from this helper, so the caller goes on.
        auto *b = parent->findChild<QPushButton *>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Selects the rows from `from` up or down to `to`, the current cell staying on `from`.
    static void selectRows(Grid *grid, int from, int to)
    {
        // Grid rows count the heading as row 0 while model rows start at the first data row, so
        // grid row r is model row r - 1. For example, selectRows(grid, 3, 1) makes row 3 current
        // and selects model rows 0 to 2 across every column.
        grid->setCurrent(from, 1);
        const QModelIndex a = grid->model()->index(std::min(from, to) - 1, 0);
        const QModelIndex b = grid->model()->index(std::max(from, to) - 1, grid->cols() - 1);
        grid->selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::Select);
    }

    const QDate today {2026, 12, 13}; // the fixed clock's
};

void TestAttendanceScreens::trackingEntryIsSavedListedModifiedAndDeleted()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "DAY", today);
    f.book(f.bob, "EVE", today);
    // Ann and Bob are booked today, and Bob already has an eight-hour tracking entry, so the
    // report later lists two entries.
    f.addTracking(f.bob, today, "AB", QTime(8, 0));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    QVERIFY(main.menuAction(QStringLiteral("frmempabsencemain"))->isEnabled());
    // Triggering the menu action opens the screen inside main, where find locates it.
    main.menuAction(QStringLiteral("frmempabsencemain"))->trigger();
    auto *s = main.find<frmempabsencemain>();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Employee Tracking"));
    // The date picker starts on the fixed clock's date.
    QCOMPARE(s->findChild<DatePicker *>("DTPdate")->value(), today);
    s->findChild<QComboBox *>("cmbemptype")->setEditText(QStringLiteral("Smith Ann"));
    s->findChild<QComboBox *>("cmbabsentdescription")->setCurrentIndex(1); // Sick
    s->findChild<MaskedEdit *>("txthour")->setText(QStringLiteral("00:30"));
    // The first save fails because 00:30 is under an hour. The second succeeds after only the
    // hours change, so a refusal keeps the other inputs.
    click(s, "cmdsave");
    s->findChild<MaskedEdit *>("txthour")->setText(QStringLiteral("02:30"));
    click(s, "cmdsave");
    QCOMPARE(t.prompter.texts(), (QStringList {"Please fill Valid Hour ", "Record Saved"}));
    QCOMPARE(f.count(QStringLiteral("tblEmpAbsense")), 2);

    // The report lists both by date; Modify opens the row's own entry.
    t.prompter.clear();
    main.menuAction(QStringLiteral("frmreportofabsent"))->trigger();
    auto *criteria = main.find<frmreportofabsent>();
    // Unticking status lets both employees be listed.
    criteria->findChild<QCheckBox *>("chkStatus")->setChecked(false);
    click(criteria, "cmdsearch");
    auto *report = main.find<frmreportgridofabsent>();
    QVERIFY(report);
    Grid *grid = report->findChild<Grid *>("MSHFlexGrid1");
    // Four rows: heading, two entries and the empty row. Ann's entry is row 2.
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(grid->text(2, 4), QStringLiteral("Smith Ann"));
    QCOMPARE(grid->text(2, 6), QStringLiteral("02:30"));
    // Modify acts on the current row and opens the entry screen in modify mode, with its save
    // button renamed.
    grid->setCurrent(2, 4);
    click(report, "cmdModify");
    s = main.find<frmempabsencemain>();
    QCOMPARE(s->findChild<QPushButton *>("cmdsave")->text(), QStringLiteral("&Modify"));
    // Label1 shows the entry number, which is the text in column 1 of the chosen row.
    QCOMPARE(s->findChild<QLabel *>("Label1")->text(), grid->text(2, 1));
    QCOMPARE(s->findChild<QComboBox *>("cmbabsentdescription")->currentText(), QStringLiteral("Sick"));
    QCOMPARE(s->findChild<MaskedEdit *>("txthour")->maskedText(), QStringLiteral("02:30"));
    s->findChild<MaskedEdit *>("txthour")->setText(QStringLiteral("03:00"));
    click(s, "cmdsave");
    QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
    // refresh reruns the search into the same grid, so the grid pointer stays valid.
    report->refresh();
    QCOMPARE(grid->text(2, 6), QStringLiteral("03:00"));
    QCOMPARE(grid->text(1, 6), QStringLiteral("08:00"));
    // Add New starts over: empty, today, new mode.
    QPointer<frmempabsencemain> modifying(s);
    click(s, "cmdadd");
    QTRY_VERIFY(!modifying);
    s = main.find<frmempabsencemain>();
    QVERIFY(s && !s->isModifyMode());
    QVERIFY(s->cmbemptype->currentText().isEmpty());
    QCOMPARE(s->findChild<MaskedEdit *>("txthour")->maskedText(), QStringLiteral("__:__"));

    // Delete of an upward selection from the empty row: both entries, at once, told once.
    t.prompter.clear();
    // Selecting rows 3 to 1 includes the empty row and keeps it current. Both entries go with one
    // Record Deleted and no question, and the grid is left with only its heading.
    selectRows(grid, 3, 1);
    click(report, "cmdDelete");
    QCOMPARE(t.prompter.texts(), QStringList {"Record Deleted"});
    QCOMPARE(f.count(QStringLiteral("tblEmpAbsense")), 0);
    QCOMPARE(grid->rows(), 1);
    // Nothing left to delete: nothing said.
    t.prompter.clear();
    // With only the heading left, Delete shows nothing.
    click(report, "cmdDelete");
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestAttendanceScreens::recordModifyFromTheReportChangesThatRecord()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    const int first = f.addRecord(f.ann, today, f.warning, f.verbal, "first");
    const int second = f.addRecord(f.ann, today, f.praise, f.written, "second");
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.menuAction(QStringLiteral("frmreportofdesipline"))->trigger();
    auto *criteria = main.find<frmreportofdesipline>();
    // The record criteria screen opens with status ticked.
    QVERIFY(criteria->findChild<QCheckBox *>("chkStatus")->isChecked());
    // A ticked code without a choice is refused, never half a condition.
    criteria->findChild<QCheckBox *>("chkRecordCode")->setChecked(true);
    click(criteria, "cmdsearch");
    QCOMPARE(t.prompter.texts(), QStringList {"Please Select Emp Record Code"});
    // No result screen opens when the search is refused.
    QVERIFY(!main.find<frmreportgridofdisc>());
    criteria->findChild<QCheckBox *>("chkRecordCode")->setChecked(false);
    click(criteria, "cmdsearch");
    auto *report = main.find<frmreportgridofdisc>();
    QVERIFY(report);
    // The result screen carries an EmployeeShortcutPanel, which is used at the end of this test.
    QVERIFY(report->findChild<EmployeeShortcutPanel *>());
    Grid *grid = report->findChild<Grid *>("MSHFlexGrid1");
    QCOMPARE(grid->rows(), 4);
    // Both of Ann's records are listed, and row 2 holds the one with the second comments.
    QCOMPARE(grid->text(2, 9), QStringLiteral("second"));

    // Modify the second record: that record changes, the first stays.
    grid->setCurrent(2, 2);
    click(report, "cmdModify");
    auto *s = main.find<frmempdiscmain>();
    QVERIFY(s);
    QCOMPARE(s->findChild<QPushButton *>("cmdsave")->text(), QStringLiteral("&Modify"));
    // The entry screen loads the second record's comments and reason, so it was opened by record
    // id, not by employee.
    QCOMPARE(s->findChild<QLineEdit *>("txtcomments")->text(), QStringLiteral("second"));
    QCOMPARE(s->findChild<QComboBox *>("cmbreason")->currentText(), QStringLiteral("Praise"));
    s->findChild<QLineEdit *>("txtcomments")->setText(QStringLiteral("changed"));
    t.prompter.clear();
    click(s, "cmdsave");
    QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
    report->refresh();
    QCOMPARE(grid->text(1, 9), QStringLiteral("first"));
    QCOMPARE(grid->text(2, 9), QStringLiteral("changed"));
    // Read straight from the table, first still holds its comments, matching the grid.
    QCOMPARE(Query::toText(t.db->scalar(
                 QStringLiteral("SELECT edi_comments FROM tblEmpDisc WHERE edi_ID = ?"), {first})),
             QStringLiteral("first"));
    Q_UNUSED(second);

    // The panel's record shortcut: a new record for the row's employee.
    grid->setCurrent(1, 1);
    report->shortcuts->trigger(EmployeeShortcutPanel::Shortcut::Record);
    // After the shortcut, the open entry screen is in new mode with Ann's name filled in.
    QVERIFY(!s->isModifyMode());
    QCOMPARE(s->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
}

void TestAttendanceScreens::lateEntryFromTheDaysBookings()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "EVE", today);
    f.book(f.bob, "DAY", today);
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.menuAction(QStringLiteral("frmLateEmp"))->trigger();
    auto *s = main.find<frmLateEmp>();
    QVERIFY(s);
    auto *late = s->findChild<MaskedEdit *>("MEStart");
    late->setFocus();
    late->setCursorPosition(0);
    // Typing 2 then 4 at the start of the field leaves the mask empty, so 24 is not kept as an
    // hour.
    QTest::keyClicks(late, "24");
    QCOMPARE(late->maskedText(), QStringLiteral("__:__"));

    // Save before any search: no booking is chosen.
    late->setText(QStringLiteral("00:15"));
    // A reason is chosen so that only the missing booking stops the save.
    s->findChild<QComboBox *>("cmbreason")->setCurrentIndex(0);
    click(s, "cmdSave");
    QCOMPARE(t.prompter.texts(), QStringList {"Please Select Employee"});

    t.prompter.clear();
    click(s, "cmdSearch");
    // Search lists the date's bookings and disables the date picker.
    QVERIFY(!s->findChild<DatePicker *>("DTPicker1")->isEnabled());
    Grid *m1 = s->findChild<Grid *>("m1");
    QCOMPARE(m1->rows(), 3);
    QCOMPARE(m1->text(1, 2), QStringLiteral("Brown Bob")); // the earlier shift first
    // Row 2 is Ann's EVE booking and saves. Then row 1, Bob's DAY booking, saves, and saving it
    // again is refused as already late.
    m1->setCurrent(2, 0);
    click(s, "cmdSave");
    // The list and the inputs stay for the next late employee of the day.
    m1->setCurrent(1, 0);
    click(s, "cmdSave");
    click(s, "cmdSave");
    QCOMPARE(t.prompter.texts(),
             (QStringList {" Record Saved ", " Record Saved ", "BROWN BOB  is already late for Shift DAY"}));
    QCOMPARE(f.count(QStringLiteral("tbllateemp")), 2);

    // From the roster's booking: the date searched again, that booking's row made current.
    main.runCommand(QStringLiteral("frmLateEmp.fromRoster"),
                    QVariantMap {{"date", today}, {"employeeId", f.ann}, {"shift", "EVE"}});
    QCOMPARE(m1->row(), 2);
    t.prompter.clear();
    // A date without bookings answers No Record and clears the list down to its heading.
    main.runCommand(QStringLiteral("frmLateEmp.fromRoster"), QVariantMap {{"date", today.addDays(1)}});
    QCOMPARE(t.prompter.texts(), QStringList {"No Record"});
    QCOMPARE(m1->rows(), 1); // no booking of the other date is left to choose
}

void TestAttendanceScreens::toolbarLateListsTodaysBookings()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "DAY", today);
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    QToolButton *lateTool = main.toolButton(15);
    QVERIFY(lateTool->isEnabled());
    // Clicking it opens frmLateEmp with today's bookings already listed, without a Search click:
    // the heading plus Ann's booking.
    lateTool->click();
    auto *s = main.find<frmLateEmp>();
    QVERIFY(s);
    QCOMPARE(s->findChild<DatePicker *>("DTPicker1")->value(), today);
    QCOMPARE(s->findChild<Grid *>("m1")->rows(), 2);
}

void TestAttendanceScreens::lateReportModifiesAndDeletesAfterAsking()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    const int first = f.addLate(f.ann, today, "DAY", QTime(0, 45), f.traffic, "rain");
    // The two entries are 45 and 90 minutes today, so the total in row 4 is 135 minutes, printed
    // 2:15.
    const int second = f.addLate(f.bob, today, "DAY", QTime(1, 30), f.bus);
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.menuAction(QStringLiteral("frmreportoflate"))->trigger();
    auto *criteria = main.find<frmreportoflate>();
    criteria->findChild<QCheckBox *>("chkStatus")->setChecked(false);
    click(criteria, "cmdsearch");
    auto *report = main.find<frmgridoflate>();
    QVERIFY(report);
    Grid *grid = report->findChild<Grid *>("M");
    QCOMPARE(grid->rows(), 5);
    QCOMPARE(grid->text(4, 6), QStringLiteral("2:15"));

    // Modify the second row: its own entry, by its number.
    grid->setCurrent(2, 3);
    // Emitting the grid's double-click signal opens the modify screen for that row's late id.
    emit grid->cellDoubleClicked(2, 3);
    auto *m = main.find<frmmodifylateemp>();
    QVERIFY(m);
    QCOMPARE(m->lateId(), second);
    QCOMPARE(m->findChild<QLineEdit *>("txtlname")->text(), QStringLiteral("Brown"));
    // The shift cannot be changed on the modify screen.
    QVERIFY(!m->findChild<QComboBox *>("cmbshiftid")->isEnabled());
    m->findChild<MaskedEdit *>("time")->setText(QStringLiteral("01:00"));
    click(m, "cmdmodify");
    QCOMPARE(t.prompter.texts(), QStringList {"Record Modified"});
    // The modify screen closes after a successful modify, possibly after the click returns, so the
    // check polls.
    QTRY_VERIFY(!main.find<frmmodifylateemp>());
    report->refresh();
    QCOMPARE(grid->text(2, 6), QStringLiteral("01:00"));
    QCOMPARE(grid->text(1, 6), QStringLiteral("00:45"));

    // The total row deletes nothing and asks nothing; a row goes only after Yes.
    t.prompter.clear();
    // Row 4 is the total row, so Delete neither asks nor deletes.
    grid->setCurrent(4, 5);
    click(report, "cmdDelete");
    QVERIFY(t.prompter.shown.isEmpty());
    t.prompter.answerYes();
    // Rows 2 and 1 are selected with row 2 current. One question, answered Yes, removes both
    // entries with one Record Deleted.
    selectRows(grid, 2, 1);
    click(report, "cmdDelete");
    QCOMPARE(t.prompter.texts(), (QStringList {"Do you want to Delete this Record", "Record Deleted"}));
    QCOMPARE(f.count(QStringLiteral("tbllateemp")), 0);
    Q_UNUSED(first);
}

void TestAttendanceScreens::schedulerCannotChangeFromTheReports()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.addLate(f.ann, today, "DAY", QTime(0, 45), f.traffic);
    f.addTracking(f.ann, today, "SK", QTime(2, 0));
    f.addRecord(f.ann, today, f.warning, f.verbal);
    // The scheduler opens the three criteria screens directly with show and searches with their
    // default criteria.
    MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
    main.show<frmreportoflate>();
    click(main.find<frmreportoflate>(), "cmdsearch");
    main.show<frmreportofabsent>();
    click(main.find<frmreportofabsent>(), "cmdsearch");
    main.show<frmreportofdesipline>();
    click(main.find<frmreportofdesipline>(), "cmdsearch");
    // For each result screen, Modify and Delete are disabled. A double-click or Return on a row
    // must open no entry screen, which is checked after the loop.
    for (AttendanceResultScreen *report : std::initializer_list<AttendanceResultScreen *> {
             main.find<frmgridoflate>(), main.find<frmreportgridofabsent>(),
             main.find<frmreportgridofdisc>()}) {
        QVERIFY(report);
        QVERIFY(!report->findChild<QPushButton *>("cmdModify")->isEnabled());
        QVERIFY(!report->findChild<QPushButton *>("cmdDelete")->isEnabled());
        auto *grid = report->findChild<Grid *>();
        grid->setCurrent(1, 1);
        emit grid->cellDoubleClicked(1, 1);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    QVERIFY(!main.find<frmmodifylateemp>());
    QVERIFY(!main.find<frmempabsencemain>());
    QVERIFY(!main.find<frmempdiscmain>());
}

// QTEST_MAIN creates the application object the widgets of these screens need.
QTEST_MAIN(TestAttendanceScreens)
#include "tst_attendancescreens.moc"
