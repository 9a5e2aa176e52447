// The wiring of the Demand and Coverage screens: what their controls reach, on both engines.
#include "StaffingFixture.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "staffing/Demand.h"
#include "staffing/screens/DemandModel.h"
#include "staffing/screens/frmcoverage.h"
#include "staffing/screens/frmdemand.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

// Checks that the coverage and demand screens, registered into a ScreenRegistry, read and write
// staffing data through their controls. ScreenFixture sets the clock to Wednesday morning of a
// fixed week. It registers a command that records what it is handed, registers the staffing
// screens and builds a TestHost. The coverage test stores demand and a booking, then checks the
// opened grid, chart, pending-shift handoff, department filter, export and date validation. The
// demand test edits the model and checks the unsaved-interval guard, goal validation, copying days
// and converting the stored demand to a new interval.
void registerStaffingScreens(ScreenRegistry &registry);

namespace {

// Every date in these tests is an offset from this Monday, the first day of the week the fixture's
// clock falls in.
const QDate monday(2027, 1, 4);

struct ScreenFixture
{
    TestServices t;
    StaffingFixture f {*t.db};
    QList<QPair<QString, QVariant>> handed;
    std::unique_ptr<TestHost> host;

    ScreenFixture()
    {
        // Wednesday 09:00: the coverage screen is expected to open on the Monday-to-Sunday week
        // around this date.
        t.clock.set(QDateTime(monday.addDays(2), QTime(9, 0)));
        ScreenRegistry registry;
        // The coverage screen reaches this command from openPending; recording the date lets the
        // test check what was handed without showing another screen.
        registry.addCommand(QStringLiteral("frmSftPending1.searchDate"),
                            [this](ScreenHost &, const QVariant &date) {
                                handed.append({QStringLiteral("frmSftPending1.searchDate"), date});
                            });
        registerStaffingScreens(registry);
        host = std::make_unique<TestHost>(t.services(), TestServices::admin(), std::move(registry));
    }
};

} // namespace

class TestStaffingScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void coverageShowsTheWeekAndOpensPendingShifts()
    {
        ScreenFixture s;
        s.f.addShift(QStringLiteral("EARLY"), QTime(8, 0), QTime(9, 15), s.f.phones);
        s.f.book(s.f.addEmployee(s.f.centre), QStringLiteral("EARLY"), monday.addDays(1));
        // 30-minute intervals give 48 rows a day; index 16 is 16 × 30 = 480 minutes, 08:00, and
        // day 2 is Tuesday, as days count from Monday = 1.
        WeekDemand week(30);
        week.set(2, 16, {100, 180}); // Tuesday 08:00
        Demand::store(*s.t.db, int(s.f.centre), CentreSettings {}, week);

        // Opened on this week of the first centre, searched at once.
        auto *screen = s.host->show<frmcoverage>();
        QCOMPARE(screen->dtpfrom->value(), monday);
        QCOMPARE(screen->dtpto->value(), monday.addDays(6));
        QCOMPARE(screen->cmbcentre->currentText(), QStringLiteral("North"));
        // One leading row, seven days of 48 intervals, then four rows after the days, the last of
        // them among the totals opened below.
        QCOMPARE(screen->M->rows(), 1 + 7 * 48 + 4);
        // Skips the leading row and Monday's 48 rows to reach Tuesday's interval 16.
        const int row = 1 + 48 + 16; // Tuesday 08:00
        QCOMPARE(screen->M->text(row, 1), QStringLiteral("08:00"));
        QCOMPARE(screen->M->text(row, 6), QStringLiteral("20"));
        QCOMPARE(screen->M->text(row, 7), QStringLiteral("1"));
        // The last column is column 7 minus column 6: 1 − 20 = −19.
        QCOMPARE(screen->M->text(row, 8), QStringLiteral("-19"));
        QCOMPARE(screen->chtcoverage->chart()->series().size(), 4);

        // A cell opens the pending shifts of its day; the totals open nothing.
        screen->openPending(row);
        QCOMPARE(s.handed.size(), 1);
        QCOMPARE(s.handed.first().second.toDate(), monday.addDays(1));
        // The last row is not a day's cell, so nothing more is handed and the count stays 1.
        screen->openPending(screen->M->rows() - 1);
        QCOMPARE(s.handed.size(), 1);

        // Another department: nobody booked.
        screen->cmbdept->setCurrentIndex(screen->cmbdept->findText(QStringLiteral("Nights")));
        screen->cmdsearch->click();
        // The booked shift belongs to the phones department, so under Nights the same cell counts
        // 0.
        QCOMPARE(screen->M->text(row, 7), QStringLiteral("0"));

        screen->cmdexport->click();
        QCOMPARE(s.t.opener.opened.size(), 1);

        // A period that ends before it starts is refused.
        screen->dtpto->setValue(monday.addDays(-1));
        QVERIFY(!screen->search());
        QCOMPARE(s.t.prompter.last(), QStringLiteral("FROM DATE should be less than or equal to TO DATE"));
    }

    void demandEditsSavesAndChangesTheInterval()
    {
        ScreenFixture s;
        auto *screen = s.host->show<frmdemand>();
        QCOMPARE(screen->centreId(), int(s.f.centre));
        QAbstractItemModel *model = screen->grdDemand->model();
        QCOMPARE(model->rowCount(), 48);
        // Row 18 of a 30-minute day is 09:00; column 0 takes calls, column 1 the 180, and column 2
        // refuses a negative value.
        QVERIFY(model->setData(model->index(18, 0), QStringLiteral("100"))); // Monday 09:00 calls
        QVERIFY(model->setData(model->index(18, 1), QStringLiteral("180")));
        QVERIFY(!model->setData(model->index(18, 2), QStringLiteral("-3")));
        QVERIFY(screen->hasChanges());

        // The interval is not changed over unsaved edits.
        screen->cmbinterval->setCurrentIndex(screen->cmbinterval->findData(60));
        QVERIFY(
            s.t.prompter.last().startsWith(QStringLiteral("Save the demand before changing the interval")));
        // The change was refused over unsaved edits, so the combo is back on 30 minutes.
        QCOMPARE(screen->cmbinterval->currentData().toInt(), 30);

        // A goal of 100 % is refused; 90 % is kept.
        screen->txtgoalpercent->setValue(100);
        screen->cmdsave->click();
        QVERIFY(s.t.prompter.last().startsWith(QStringLiteral("The service goal must be below 100 %")));
        // The refused save stored nothing, not even the valid edits.
        QVERIFY(Demand::load(*s.t.db, int(s.f.centre)).isEmpty());
        screen->txtgoalpercent->setValue(90);
        screen->cmdsave->click();
        QCOMPARE(s.t.prompter.last(), QStringLiteral("Record Saved"));
        QVERIFY(!screen->hasChanges());
        QCOMPARE(Demand::load(*s.t.db, int(s.f.centre)).at(1, 18), (WeekDemand::Cell {100, 180}));
        QCOMPARE(Demand::settings(*s.t.db, int(s.f.centre)).goal.percent, 90);

        // Copy Monday to Tuesday and Sunday.
        screen->cmbcopyfrom->setCurrentIndex(0);
        screen->lstcopyto->item(1)->setCheckState(Qt::Checked);
        screen->lstcopyto->item(6)->setCheckState(Qt::Checked);
        screen->cmdcopy->click();
        QVERIFY(screen->hasChanges());
        screen->cmdsave->click();
        QCOMPARE(Demand::load(*s.t.db, int(s.f.centre)).at(7, 18), (WeekDemand::Cell {100, 180}));

        // Now saved: the interval changes after the question, the stored demand converted.
        s.t.prompter.answerYes();
        screen->cmbinterval->setCurrentIndex(screen->cmbinterval->findData(60));
        QCOMPARE(Demand::settings(*s.t.db, int(s.f.centre)).intervalMinutes, 60);
        QCOMPARE(model->rowCount(), 24);
        // With 60-minute rows, row 9 is 09:00 and covers the former 30-minute rows 18 and 19.
        QCOMPARE(model->data(model->index(9, 0), Qt::DisplayRole).toString(), QStringLiteral("100"));
        QVERIFY(s.t.prompter.allAnswersUsed());
    }
};

QTEST_MAIN(TestStaffingScreens)
#include "tst_staffingscreens.moc"
