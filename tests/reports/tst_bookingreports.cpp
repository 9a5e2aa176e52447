/*
 * Checks the booking report and the booking detail, first as plain searches and then through their
 * screens, on each engine that BothEnginesTest runs. Centre fills a fresh database with two
 * employees, a province, a key, a pager and two shifts. book() then adds four bookings, one of
 * them released. The search tests compare grid texts, refusal messages and totals from
 * BookingReport::search and BookingDetail::search. The screen tests build a TestHost over a
 * registry filled by registerHoursScreens and follow the hand-overs from the report grid to the
 * detail and to the shortcut panels. They also count statements and watch the data version, to
 * show that a screen searches again only when the data or its criteria have changed.
 */
#include "HoursFixture.h"
#include "reports/BookingReports.h"
#include "reports/screens/BookingScreens.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Fills a registry with the hours screens; each screen test calls it before handing the registry
// to TestHost.
void registerHoursScreens(ScreenRegistry &registry);

// The booking report and the booking detail: rows, totals, refusals and the screens' hand-overs.
class TestBookingReports : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before any test; the date and time texts compared below, such as 12/11/2026 for
    // friday, assume the locale set here.
    void initTestCase() { useTestLocale(); }

    void reportGoldenGrid();
    void reportCriteria_data();
    void reportCriteria();
    void detailListsEveryStateButCountsHeldOnly();
    void detailTotals_data();
    void detailTotals();
    void panelOpensDetailForThisMonth();
    void reportSearchesAgainOnlyForNewDataOrCriteria();

private:
    // Friday 11 December 2026; every booking falls on it or on a day after it, and the grids show
    // it as 12/11/2026.
    const QDate friday {2026, 12, 11};

    // A small centre in which each criterion keeps a different subset. Ann has the fixture's team
    // leader, a province and a postal code; Bob has none of these. DAY carries a key, a pager and
    // the department; EVE carries none.
    struct Centre
    {
        explicit Centre(Database &db)
            : f(db)
        {
            ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, f.teamLeader);
            bob = f.addEmployee(QStringLiteral("Bob"), QStringLiteral("Brown"), 2, QVariant());
            // The id returned here is what case 6 of reportCriteria passes as provinceId.
            province = int(db.insert(QStringLiteral("tblProvince"),
                                     {{QStringLiteral("pr_province"), QStringLiteral("QC")}}));
            // Only Ann gets the province and the postal code, so the province and postal-code
            // criteria keep her two bookings and drop Bob's.
            db.update(QStringLiteral("tblemployee"),
                      {{QStringLiteral("emp_provinceid"), province},
                       {QStringLiteral("emp_postalcode"), QStringLiteral("H2X 1Y4")}},
                      QStringLiteral("emp_empid = ?"), {ann});
            const int key =
                int(db.insert(QStringLiteral("tblKey"), {{QStringLiteral("ky_key"), QStringLiteral("K1")}}));
            const int pager = int(db.insert(QStringLiteral("tblPager"),
                                            {{QStringLiteral("pg_PagerID"), QStringLiteral("P7")}}));
            // The fourth time is the stored length that the grids show as Total Time (08:00); the
            // last argument ties DAY to the fixture's department.
            f.addShift(QStringLiteral("DAY"), QTime(9, 0), QTime(17, 0), QTime(8, 0), QTime(), f.department);
            // Key K1 and pager P7 reach the detail's Key and Pager columns only through this
            // shift.
            db.update(QStringLiteral("tblshift"),
                      {{QStringLiteral("sft_keyid"), key}, {QStringLiteral("sft_pagerid"), pager}},
                      QStringLiteral("sft_shiftid = ?"), {QStringLiteral("DAY")});
            // No key, pager or department.
            f.addShift(QStringLiteral("EVE"), QTime(18, 0), QTime(22, 0), QTime(7, 30), QTime());
        }
        HoursFixture f;
        int ann = 0, bob = 0, province = 0;
    };

    // The bookings go in out of date order: Ann's EVE on Saturday, Ann's DAY on Friday, Bob's
    // released DAY on Saturday and Bob's EVE on Sunday. The report still lists them 12/11, 12/12,
    // 12/13.
    void book(Centre &c)
    {
        c.f.book(c.ann, QStringLiteral("EVE"), friday.addDays(1));
        c.f.book(c.ann, QStringLiteral("DAY"), friday);
        // Status 0 drops this booking from the report. The detail lists it but leaves it out of
        // its total.
        c.f.book(c.bob, QStringLiteral("DAY"), friday.addDays(1), 0); // released
        c.f.book(c.bob, QStringLiteral("EVE"), friday.addDays(2));
    }
};

void TestBookingReports::reportGoldenGrid()
{
    TestServices t;
    Centre c(*t.db);
    book(c);
    // An empty Request sets no criterion, so the search takes every held booking and shows no
    // message.
    const BookingReport::Result result = BookingReport::search(*t.db, t.prompter, {});
    QVERIFY(t.prompter.texts().isEmpty());
    const Table &g = result.table;
    const QString ann = QString::number(c.ann), bob = QString::number(c.bob);
    // Seven rows: a header, three held bookings, a blank row, the total row and another blank row;
    // reportCriteria relies on this shape when it subtracts 4.
    QCOMPARE(g.rows(), 7);
    QCOMPARE(g.rowTexts(0),
             QStringList({"Sr.No.", "ID", "Date", "Shift ID", "Description", "Employee Name", "Start Time",
                          "End Time", "Total Time"}));
    QCOMPARE(
        g.rowTexts(1),
        QStringList({"1", ann, "12/11/2026", "DAY", "Shift DAY", "Smith Ann", "09:00", "17:00", "08:00"}));
    QCOMPARE(
        g.rowTexts(2),
        QStringList({"2", ann, "12/12/2026", "EVE", "Shift EVE", "Smith Ann", "18:00", "22:00", "07:30"}));
    QCOMPARE(
        g.rowTexts(3),
        QStringList({"3", bob, "12/13/2026", "EVE", "Shift EVE", "Brown Bob", "18:00", "22:00", "07:30"}));
    QCOMPARE(g.rowTexts(4), QStringList(9));
    // 23:00 is 08:00 + 07:30 + 07:30; Bob's released 08:00 is not counted.
    QCOMPARE(g.rowTexts(5), QStringList({"", "", "", "", "", "", "", "Total Time", "23:00"}));
    QCOMPARE(g.rowTexts(6), QStringList(9));
    QCOMPARE(g.colWidth(5), 3000);
}

// Each row's criterion picks a case in reportCriteria's switch. Some rows show a message and still
// search everything ("told, ignored", 3 bookings). Others refuse outright, and their searches find
// nothing.
void TestBookingReports::reportCriteria_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("bookings");
    // An inverted date range finds nothing and shows no message at all.
    QTest::newRow("to before from: nothing, silently") << 0 << QStringList {} << 0;
    QTest::newRow("empty id") << 1 << QStringList {"Please Insert EmpID."} << 0;
    QTest::newRow("province, none chosen") << 2 << QStringList {"Please Insert Province."} << 0;
    QTest::newRow("department, none chosen") << 3 << QStringList {"Please Select the Department"} << 0;
    QTest::newRow("call centre, none chosen: told, ignored")
        << 4 << QStringList {"Please select the Call Center"} << 3;
    QTest::newRow("empty postal code: told, ignored") << 5 << QStringList {"Please Fill emp_postalcode"} << 3;
    QTest::newRow("province") << 6 << QStringList {} << 2;
    // Ann's employee record has this team leader, yet none of her bookings is expected, because
    // the criterion goes by the shift.
    QTest::newRow("shift's team leader") << 7 << QStringList {} << 0;
    // Only DAY has the department, and Bob's DAY booking is released, so only Ann's Friday booking
    // is left.
    QTest::newRow("department") << 8 << QStringList {} << 1;
    // The lower-case "h2x" matches Ann's "H2X 1Y4" as a prefix, which gives both of her bookings.
    QTest::newRow("postal code prefix") << 9 << QStringList {} << 2;
    // Friday and Saturday cover Ann's two bookings; Bob's Saturday booking is released and his
    // Sunday one is out of range.
    QTest::newRow("dates") << 10 << QStringList {} << 2;
    QTest::newRow("empty shift: told, ignored") << 11 << QStringList {"Please Fill sc_ShiftID"} << 3;
    QTest::newRow("empty description: told, ignored")
        << 12 << QStringList {"Please Fill sft_Description"} << 3;
}

void TestBookingReports::reportCriteria()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, messages);
    QFETCH(int, bookings);
    TestServices t;
    Centre c(*t.db);
    book(c);
    BookingReport::Request r;
    // The cases that only set a flag (2 to 5, 11, 12) leave the matching value empty, which
    // triggers that criterion's message.
    switch (criterion) {
    case 0:
        r.byDate = true;
        r.from = friday.addDays(2);
        r.to = friday;
        break;
    case 1:
        r.byEmployeeId = true;
        // A "from" id with no "to" id counts as empty and gets the EmpID message.
        r.employeeIdFrom = QStringLiteral("1");
        break;
    case 2:
        r.byProvince = true;
        break;
    case 3:
        r.byDepartment = true;
        break;
    case 4:
        r.byCallCenter = true;
        break;
    case 5:
        r.byPostalCode = true;
        break;
    case 6:
        r.byProvince = true;
        r.provinceId = c.province;
        break;
    case 7:
        r.byTeamLeader = true;
        r.teamLeaderId = c.f.teamLeader;
        break;
    case 8:
        r.byDepartment = true;
        r.departmentId = c.f.department;
        break;
    case 9:
        r.byPostalCode = true;
        r.postalCode = QStringLiteral("h2x");
        break;
    case 10:
        r.byDate = true;
        r.from = friday;
        r.to = friday.addDays(1);
        break;
    case 11:
        r.byShift = true;
        break;
    case 12:
        r.byDescription = true;
        break;
    }
    const BookingReport::Result result = BookingReport::search(*t.db, t.prompter, r);
    QCOMPARE(t.prompter.texts(), messages);
    // Subtracting 4 removes the header and the three trailing rows seen in reportGoldenGrid; a
    // result with nothing found counts as 0.
    QCOMPARE(result.found() ? result.table.rows() - 4 : 0, bookings);
}

void TestBookingReports::detailListsEveryStateButCountsHeldOnly()
{
    TestServices t;
    Centre c(*t.db);
    book(c);
    // The extra booking is Monday the 14th, still within the detail's range below.
    c.f.book(c.bob, QStringLiteral("DAY"), friday.addDays(3));
    // Only Bob's released Saturday booking has status 0, so the remark shows on that row alone.
    t.db->execute(QStringLiteral("UPDATE tblSchedule SET sc_remark = 'swap' WHERE sc_status = 0"));
    // The detail takes an employee, a from date and a to date, and shows no messages.
    const Table g = BookingDetail::search(*t.db, {c.bob, friday, friday.addDays(5)});
    // Six rows: a header, three bookings (the released one included), a blank row and the total
    // row.
    QCOMPARE(g.rows(), 6);
    QCOMPARE(g.rowTexts(0),
             QStringList({"Date", "ShiftID", "ShiftDesc", "StartTime", "EndTime", "TotalHours", "Key",
                          "Pager", "Remark"}));
    QCOMPARE(g.rowTexts(1),
             QStringList({"12/12/2026", "DAY", "Shift DAY", "09:00", "17:00", "08:00", "K1", "P7", "swap"}));
    // A shift without key or pager is listed all the same.
    QCOMPARE(g.rowTexts(2),
             QStringList({"12/13/2026", "EVE", "Shift EVE", "18:00", "22:00", "07:30", "", "", ""}));
    QCOMPARE(g.rowTexts(3),
             QStringList({"12/14/2026", "DAY", "Shift DAY", "09:00", "17:00", "08:00", "K1", "P7", ""}));
    QCOMPARE(g.rowTexts(4), QStringList(9));
    // The released booking is listed but not counted.
    QCOMPARE(g.rowTexts(5), QStringList({"", "", "", "", "Total", "15:30", "", "", ""}));
    // With no bookings in range the grid is only the header: no blank row and no total.
    QCOMPARE(BookingDetail::search(*t.db, {c.bob, friday.addDays(10), friday.addDays(12)}).rows(), 1);
}

// Each length becomes its own shift, booked on friday for Ann; the total is the text both grids
// should show.
void TestBookingReports::detailTotals_data()
{
    QTest::addColumn<QList<QTime>>("lengths");
    QTest::addColumn<QString>("total");
    QTest::newRow("carried") << QList<QTime> {QTime(8, 0), QTime(7, 30)} << "15:30";
    QTest::newRow("whole") << QList<QTime> {QTime(8, 0), QTime(8, 0)} << "16:00";
    // The total's hour is not padded: 8:05, whereas booking rows show 08:00.
    QTest::newRow("two-digit minutes") << QList<QTime> {QTime(8, 5)} << "8:05";
}

void TestBookingReports::detailTotals()
{
    QFETCH(QList<QTime>, lengths);
    QFETCH(QString, total);
    TestServices t;
    HoursFixture f(*t.db);
    const int ann = f.addEmployee(QStringLiteral("Ann"), QStringLiteral("Smith"), 1, QVariant());
    for (int i = 0; i < lengths.size(); ++i) {
        // All shifts run 08:00 to 16:00, so only the stored length differs, and the total follows
        // it.
        f.addShift(QStringLiteral("S%1").arg(i), QTime(8, 0), QTime(16, 0), lengths[i], QTime());
        f.book(ann, QStringLiteral("S%1").arg(i), friday);
    }
    const Table g = BookingDetail::search(*t.db, {ann, friday, friday});
    // Column 5 of the detail's last row holds the total.
    QCOMPARE(g.text(g.rows() - 1, 5), total);
    // In the report, the total sits after the header, the n booking rows and the blank row, so at
    // row n + 2; column 8 is Total Time. For example, two lengths put it at row 4.
    QCOMPARE(BookingReport::search(*t.db, t.prompter, {}).table.text(lengths.size() + 2, 8), total);
}

void TestBookingReports::panelOpensDetailForThisMonth()
{
    TestServices t;
    Centre c(*t.db);
    book(c);
    ScreenRegistry registry;
    registerHoursScreens(registry);
    QVariantMap handedToLog;
    // A recording command replaces the log screen, so the test can read what the CommLog shortcut
    // hands over.
    registry.addCommand(
        QStringLiteral("frmcallmain"),
        [&handedToLog](ScreenHost &, const QVariant &argument) { handedToLog = argument.toMap(); });
    TestHost host(t.services(), TestServices::admin(), std::move(registry));

    // The booking report's panel hands the row's employee to the booking detail.
    QVERIFY(host.runCommand(QStringLiteral("frmBookingReport")));
    // A search with the default criteria opens the report grid.
    host.find<frmBookingReport>()->cmdsearch->click();
    auto *report = host.find<frmbookingreportgrid>();
    QVERIFY(report);
    // Row 3 is Bob's Sunday EVE booking, as in reportGoldenGrid.
    report->MSHFlexGrid1->setCurrent(3, 0);
    report->shortcuts->trigger(EmployeeShortcutPanel::Shortcut::Booking);
    auto *criteria = host.find<frmbookingdetail>();
    QVERIFY(criteria);
    QCOMPARE(criteria->cmbemptype->currentText(), QStringLiteral("Brown Bob"));
    // Today 13 December: the month the panel hands over, as the activity chart searches it.
    QCOMPARE(criteria->dtpFrom->value(), QDate(2026, 12, 1));
    QCOMPARE(criteria->dtpTo->value(), QDate(2026, 12, 31));
    // The Activity shortcut's argument is read without triggering it; its month must match the one
    // the detail received.
    const QVariantMap activity = report->shortcuts->argument(EmployeeShortcutPanel::Shortcut::Activity);
    QCOMPARE(activity.value(QStringLiteral("from")).toDate(), criteria->dtpFrom->value());
    QCOMPARE(activity.value(QStringLiteral("to")).toDate(), criteria->dtpTo->value());
    // The criteria screen searched on its own and opened the detail grid.
    auto *detail = host.find<frmgridofbookingdetails>();
    QVERIFY(detail);
    QCOMPARE(detail->txtEmpName->text(), QStringLiteral("Brown Bob"));
    // The detail's date boxes use no zero padding: 12/1/2026.
    QCOMPARE(detail->txtdate1->text(), QStringLiteral("12/1/2026"));
    QCOMPARE(detail->txtdate2->text(), QStringLiteral("12/31/2026"));
    // Five rows: a header, Bob's released Saturday DAY and Sunday EVE bookings, a blank row and
    // the total.
    QCOMPARE(detail->Flex1->rows(), 5);

    // The detail's own panel acts for the employee shown, whatever row is current.
    detail->shortcuts->trigger(EmployeeShortcutPanel::Shortcut::CommLog);
    QCOMPARE(handedToLog.value(QStringLiteral("empId")).toInt(), c.bob);
    QCOMPARE(handedToLog.value(QStringLiteral("empName")).toString(), QStringLiteral("Brown Bob"));
    QVERIFY(detail->shortcuts->button(EmployeeShortcutPanel::Shortcut::Booking)->isHidden());

    // A new booking shows once the detail becomes active again, and so do bookings gone.
    c.f.book(c.bob, QStringLiteral("DAY"), friday.addDays(5));
    // Activation searches again. Wednesday the 16th is still in December, so one more row appears.
    detail->notifyActivated();
    QCOMPARE(detail->Flex1->rows(), 6);
    // Once all of Bob's bookings are deleted, only the header is left, and it keeps its column
    // titles.
    t.db->execute(QStringLiteral("DELETE FROM tblSchedule WHERE sc_EmpID = ?"), {c.bob});
    detail->notifyActivated();
    QCOMPARE(detail->Flex1->rows(), 1);
    QCOMPARE(detail->Flex1->text(0, 1), QStringLiteral("ShiftID"));

    // The period handed over is the one searched.
    c.f.book(c.bob, QStringLiteral("EVE"), friday.addDays(3));
    c.f.book(c.bob, QStringLiteral("EVE"), friday.addDays(4));
    // Running the command again with a map reuses the criteria screen already open, whose pointer
    // is still checked below.
    QVERIFY(host.runCommand(QStringLiteral("frmbookingdetail"),
                            QVariantMap {{QStringLiteral("empId"), c.bob},
                                         {QStringLiteral("empName"), QStringLiteral("Brown Bob")},
                                         {QStringLiteral("from"), friday.addDays(3)},
                                         {QStringLiteral("to"), friday.addDays(3)}}));
    QCOMPARE(criteria->dtpFrom->value(), friday.addDays(3));
    QCOMPARE(detail->txtdate2->text(), QStringLiteral("12/14/2026"));
    // Four rows: a header, the single Monday EVE booking, a blank row and the total; Tuesday is
    // outside the range.
    QCOMPARE(detail->Flex1->rows(), 4);

    // A typed name that is not listed is refused.
    t.prompter.clear();
    criteria->cmbemptype->setEditText(QStringLiteral("Nobody"));
    criteria->cmdsearch->click();
    QCOMPARE(t.prompter.texts(), QStringList {"Sorry, Selected item not available"});
    // A name of blanks counts as empty rather than as an unknown name.
    criteria->cmbemptype->setEditText(QStringLiteral("  "));
    criteria->cmdsearch->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Please fill the Employee Name"));
}

// Generates main, which runs every slot of the class, including the one defined below.
QTEST_MAIN(TestBookingReports)
void TestBookingReports::reportSearchesAgainOnlyForNewDataOrCriteria()
{
    TestServices t;
    Centre c(*t.db);
    book(c);
    ScreenRegistry registry;
    registerHoursScreens(registry);
    TestHost host(t.services(), TestServices::admin(), std::move(registry));
    QVERIFY(host.runCommand(QStringLiteral("frmBookingReport")));
    auto *criteria = host.find<frmBookingReport>();
    criteria->cmdsearch->click();
    auto *report = host.find<frmbookingreportgrid>();
    QVERIFY(report);
    // Rows are read beside the screen's connection; the export waits for all of them, as this does.
    report->MSHFlexGrid1->completeRows();
    const int everyone = report->MSHFlexGrid1->rows();

    // Coming back with nothing changed runs nothing.
    quint64 before = Database::statementsRun();
    report->notifyActivated();
    QCOMPARE(Database::statementsRun(), before);

    // Criteria changed without a new search: the list follows them.
    criteria->findChild<QCheckBox *>(QStringLiteral("chkfirstname"))->setChecked(true);
    criteria->findChild<QLineEdit *>(QStringLiteral("txtfirstname"))->setText(QStringLiteral("Ann"));
    report->notifyActivated();
    report->MSHFlexGrid1->completeRows();
    QVERIFY(Database::statementsRun() > before);
    const int annsRows = report->MSHFlexGrid1->rows();
    QVERIFY(annsRows < everyone);
    // With the criteria unchanged since the last search, a second activation runs nothing.
    before = Database::statementsRun();
    report->notifyActivated();
    QCOMPARE(Database::statementsRun(), before);

    // A booking made on another workstation shows on the next coming back.
    const quint64 seen = t.db->dataVersion();
    // A second connection on the same address makes the change outside this connection.
    auto other = Database::open(t.db->address());
    other->insert(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_Dt"), friday.addDays(7)},
                                                  {QStringLiteral("sc_EmpID"), c.ann},
                                                  {QStringLiteral("sc_ShiftID"), QStringLiteral("DAY")},
                                                  {QStringLiteral("sc_status"), 1},
                                                  {QStringLiteral("sc_overtime"), 0}});
    // The change reaches this connection only later, so the test waits up to five seconds for its
    // data version to move.
    QTRY_VERIFY_WITH_TIMEOUT(t.db->dataVersion() != seen, 5000);
    report->notifyActivated();
    report->MSHFlexGrid1->completeRows();
    // Ann's new booking on 18 December adds one row to the name-filtered list.
    QCOMPARE(report->MSHFlexGrid1->rows(), annsRows + 1);
    QVERIFY(report->lblLoading->isHidden());
}

#include "tst_bookingreports.moc"
