// The switch screens through their controls: a decision saved on frmswitch, the report's
// search, and Modify and Delete from its result grid.
#include "BookingFixture.h"
#include "scheduling/screens/frmreportofswitch.h"
#include "scheduling/screens/frmswitch.h"
#include "scheduling/screens/frmswitchswapreport.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The two days differ, so each employee's booked shift appears only on its own date. The check
// that Ann's shift list empties when her date moves to d2 depends on this.
const QDate d1(2026, 12, 7);
const QDate d2(2026, 12, 9);

// Every slot builds its own Fixture, so the database rows and the main window are never shared
// between tests. The constructor inserts all rows before creating the main window, so the screens
// find two shifts, one output, one team leader and two employees, each booked and called on a
// different day.
struct Fixture : BookingFixture
{
    // The fixed clock supplies the screens' today; the test compares DTPdate1's initial value with
    // it.
    FixedClock clock;
    RecordingOpener opener;
    ScriptedFileChooser chooser;
    std::unique_ptr<MDIRotaweave> main;
    // These hold the ids returned by addEmployee; held() and the save checks query by them.
    int ann = 0;
    int bob = 0;
    explicit Fixture(const Session &session = TestServices::admin())
    {
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0));
        // N1 runs past midnight, from 21:00 to 05:00.
        addShift(QStringLiteral("N1"), QTime(21, 0), QTime(5, 0));
        // accept is the output id passed to both call() steps.
        const int accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
        db->insert(QStringLiteral("tblteamleader"),
                   {{QStringLiteral("tl_firstname"), QStringLiteral("Tina")}});
        ann = addEmployee(QStringLiteral("Smith"), QStringLiteral("Ann"));
        bob = addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
        book(ann, QStringLiteral("D1"), d1);
        call(ann, QStringLiteral("D1"), d1, accept);
        book(bob, QStringLiteral("N1"), d2);
        call(bob, QStringLiteral("N1"), d2, accept);
        // The session defaults to an Admin. schedulerCannotModifyOrDelete passes
        // TestServices::scheduler() to check the restricted buttons.
        main = std::make_unique<MDIRotaweave>(AppServices {*db, prompter, clock, opener, chooser}, session,
                                              ScreenRegistry::withAllScreens());
        main->show();
    }
    // Returns, as text, the sc_ShiftID of the employee's tblSchedule row whose sc_status is 1.
    // After an approved switch Ann holds N1 and Bob holds D1.
    QString held(int employee)
    {
        return db
            ->scalar(
                QStringLiteral("SELECT sc_ShiftID FROM tblSchedule WHERE sc_EmpID = ? AND sc_status = 1"),
                {employee})
            .toString();
    }
};

// The date is set after Return has loaded the employee's shifts, so the list is left showing that
// employee's shifts for the given day.
void choose(QComboBox *names, QDateEdit *date, const QString &name, const QDate &day)
{
    names->setEditText(name);
    QTest::keyClick(names->lineEdit(), Qt::Key_Return); // Enter fills the shift list
    date->setDate(day);
}
} // namespace

class tst_SwitchScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void saveThroughTheScreen();
    void reportModifyAndDelete();
    void schedulerCannotModifyOrDelete();
};

void tst_SwitchScreens::saveThroughTheScreen()
{
    Fixture f;
    f.main->runCommand(QStringLiteral("frmswitch"));
    auto *s = f.main->find<frmswitch>();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Switch/Swap"));
    QCOMPARE(s->DTPdate1->value(), f.clock.today());
    // The combo lists exactly the two employees the fixture added.
    QCOMPARE(s->cmbemptype1->count(), 2);
    choose(s->cmbemptype1, s->DTPdate1, QStringLiteral("Smith Ann"), d1);
    choose(s->cmbemptype2, s->dtpdate2, QStringLiteral("Jones Bob"), d2);
    // Ann has one shift on d1 (D1), and Bob's list for d2 shows N1.
    QCOMPARE(s->lstShiftID1->count(), 1);
    QCOMPARE(s->lstShiftID2->item(0)->text(), QStringLiteral("N1"));

    // Nothing chosen yet: refused, and the lists still follow their dates afterwards.
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    // The save is refused because no shift is selected in either list. prompter.last() holds the
    // most recent message shown.
    QCOMPARE(f.prompter.last(), QStringLiteral("Plese select proper shift"));
    s->DTPdate1->setDate(d2);
    QCOMPARE(s->lstShiftID1->count(), 0);
    s->DTPdate1->setDate(d1);
    QCOMPARE(s->lstShiftID1->count(), 1);

    // Index 0 of cmboutput is the choice the report later shows as Approved.
    s->lstShiftID1->item(0)->setSelected(true);
    s->lstShiftID2->item(0)->setSelected(true);
    s->cmbempleader->setEditText(QStringLiteral("Tina"));
    s->cmboutput->setCurrentIndex(0);
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("Record saved"));
    // The approved save exchanges the two shifts in tblSchedule: Ann now holds Bob's N1 and Bob
    // holds Ann's D1.
    QCOMPARE(f.held(f.ann), QStringLiteral("N1"));
    QCOMPARE(f.held(f.bob), QStringLiteral("D1"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch WHERE sw_Teamleader IS NOT NULL")), 1);

    // "&Add New" empties the screen.
    s->cmdadd->click();
    // Add New clears the name and the shift list, and puts the save button back to &Save. It reads
    // &Modify while a stored decision is open.
    QCOMPARE(s->cmbemptype1->currentText(), QString());
    QCOMPARE(s->lstShiftID1->count(), 0);
    QCOMPARE(s->cmdsave->text(), QStringLiteral("&Save"));
}

void tst_SwitchScreens::reportModifyAndDelete()
{
    Fixture f;
    f.main->runCommand(QStringLiteral("frmswitchswapreport"));
    auto *criteria = f.main->find<frmswitchswapreport>();
    QVERIFY(criteria);
    // The first period option is checked by default. With no switch saved yet, the search reports
    // No record.
    QVERIFY(criteria->period.Option1[0]->isChecked());
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("No record"));

    auto *s = f.main->show<frmswitch>();
    choose(s->cmbemptype1, s->DTPdate1, QStringLiteral("Smith Ann"), d1);
    choose(s->cmbemptype2, s->dtpdate2, QStringLiteral("Jones Bob"), d2);
    s->lstShiftID1->item(0)->setSelected(true);
    s->lstShiftID2->item(0)->setSelected(true);
    s->cmbempleader->setEditText(QStringLiteral("Tina"));
    s->cmboutput->setCurrentIndex(0);
    s->cmdsave->click();
    // Closing the screen and then flushing deferred deletes destroys this frmswitch, so the later
    // find<frmswitch> can only return the screen that Modify opens.
    s->closeScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Option 4 replaces the default period option; with it, the search returns the switch just
    // saved.
    criteria->period.Option1[4]->setChecked(true);
    f.main->bringForward(criteria);
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    auto *report = f.main->find<frmreportofswitch>();
    QVERIFY(report);
    // Row 1 of the three grid rows is the saved switch: column 3 holds the first employee and
    // column 10 the decision.
    QCOMPARE(report->MSHFlexGrid1->rows(), 3);
    QCOMPARE(report->MSHFlexGrid1->text(1, 3), QStringLiteral("Smith Ann"));
    QCOMPARE(report->MSHFlexGrid1->text(1, 10), QStringLiteral("Approved"));
    QVERIFY(report->cmdModify->isEnabled());

    // Modify opens the switch screen on the stored decision.
    report->MSHFlexGrid1->setCurrent(1, 1);
    report->cmdModify->click();
    s = f.main->find<frmswitch>();
    QVERIFY(s);
    QCOMPARE(s->cmdsave->text(), QStringLiteral("&Modify"));
    // Label1 is loaded with column 1 of the row chosen in the grid.
    QCOMPARE(s->Label1->text(), report->MSHFlexGrid1->text(1, 1));
    QCOMPARE(s->cmbemptype2->currentText(), QStringLiteral("Jones Bob"));
    QCOMPARE(s->dtpdate2->value(), d2);
    QCOMPARE(s->lstShiftID1->selectedItems().size(), 1);
    QCOMPARE(s->cmbempleader->currentText(), QStringLiteral("Tina"));
    QCOMPARE(s->cmboutput->currentText(), QStringLiteral("Approved"));
    s->cmboutput->setCurrentIndex(1); // now denied: the exchange is undone
    s->cmdsave->click();
    QCOMPARE(f.prompter.last(), QStringLiteral("Record saved"));
    // Denying the switch returns Ann to D1 but keeps the tblswitch row, so the count stays 1.
    QCOMPARE(f.held(f.ann), QStringLiteral("D1"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 1);

    // The report shows the change when it is active again; Delete removes the switch.
    f.main->bringForward(report);
    // Reactivation reruns the report's search, so the stored decision now reads Denied in column
    // 10.
    report->notifyActivated();
    QCOMPARE(report->MSHFlexGrid1->text(1, 10), QStringLiteral("Denied"));
    report->MSHFlexGrid1->setCurrent(1, 1);
    // Queues a Yes for the delete confirmation that cmdDelete asks.
    f.prompter.answerYes();
    report->cmdDelete->click();
    QCOMPARE(f.prompter.last(), QStringLiteral("Record deleted"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblswitch")), 0);
    // Deleting the already denied switch leaves Ann on D1, and the refreshed grid has no rows at
    // all.
    QCOMPARE(f.held(f.ann), QStringLiteral("D1"));
    QCOMPARE(report->MSHFlexGrid1->rows(), 0);
}

void tst_SwitchScreens::schedulerCannotModifyOrDelete()
{
    Fixture f(TestServices::scheduler());
    f.main->runCommand(QStringLiteral("frmreportofswitch"));
    auto *report = f.main->find<frmreportofswitch>();
    QVERIFY(report);
    // For a Scheduler session the report opens with Modify and Delete both disabled.
    QVERIFY(!report->cmdModify->isEnabled());
    QVERIFY(!report->cmdDelete->isEnabled());
}

QTEST_MAIN(tst_SwitchScreens)
#include "tst_switchscreens.moc"
