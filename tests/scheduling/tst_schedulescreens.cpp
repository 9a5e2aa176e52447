// The schedule screens through their controls and the main window: the criteria search, the
// grid's hand-overs to the communication log, its delete, the toolbar while it is open, and
// the search again on activation.
#include "BookingFixture.h"
#include "common/DateText.h"
#include "sample/SampleCentre.h"
#include "scheduling/Schedule.h"
#include "scheduling/screens/frmSchMain.h"
#include "scheduling/screens/frmcallmain.h"
#include "scheduling/screens/frmsch1.h"
#include "scheduling/screens/frmswitch.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSqlDriver>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <sqlite3.h>

namespace {
// The week searched below runs from here to monday + 6, date columns 2 to 8, so the total is
// column 9.
const QDate monday(2026, 12, 7);

// Qt's SQLite driver loads the system SQLite; its statement trace is found in the process.
using TraceFunction = int (*)(sqlite3 *, unsigned, int (*)(unsigned, void *, void *, void *), void *);

// For SQLITE_TRACE_STMT, the last argument is the statement's SQL text. The context is the
// QStringList passed when the trace was installed. The return value must be 0.
int collectStatement(unsigned type, void *context, void *, void *sql)
{
    if (type == SQLITE_TRACE_STMT && sql)
        static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
    return 0;
}

// The statements work runs on a SQLite database; nothing on PostgreSQL.
QStringList statementsOf(Database &db, const std::function<void()> &work)
{
    // Qt's SQLite driver exposes its handle as a QVariant typed "sqlite3*". Any other driver fails
    // the type check below, and nothing is traced.
    const QVariant handle = db.connection().driver()->handle();
    // RTLD_NOLOAD only returns a handle if the library is already loaded, so no second copy of
    // SQLite is brought in. Otherwise the symbol is searched in the whole process.
    void *library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto trace =
        reinterpret_cast<TraceFunction>(dlsym(library ? library : RTLD_DEFAULT, "sqlite3_trace_v2"));
    sqlite3 *connection = handle.isValid() && std::strcmp(handle.typeName(), "sqlite3*") == 0
        ? *static_cast<sqlite3 *const *>(handle.constData())
        : nullptr;
    QStringList statements;
    // Without the trace function or a SQLite connection, work still runs and an empty list is
    // returned.
    if (trace && connection)
        trace(connection, SQLITE_TRACE_STMT, collectStatement, &statements);
    work();
    if (trace && connection)
        trace(connection, 0, nullptr, nullptr);
    // Balances the reference taken by dlopen.
    if (library)
        dlclose(library);
    return statements;
}

// Every booking question answered Yes, as a scheduler who means to book does.
class BookAnyway final : public BookingQuestions
{
public:
    // Every family question is answered Yes to all, so saving goes through without prompts.
    std::optional<FamilyAnswer> askInFamily(AnswerFamily, const QString &) override
    {
        return FamilyAnswer::YesToAll;
    }
    std::optional<BookedChoice> askBooked(const QString &) override { return BookedChoice::Exit; }
};

// Each test gets a main window over a centre where Ann (PT, team leader Tina, position North)
// holds D1 on Monday with an acceptance call, and Bob has nothing.
struct Fixture : BookingFixture
{
    FixedClock clock;
    RecordingOpener opener;
    ScriptedFileChooser chooser;
    std::unique_ptr<MDIRotaweave> main;
    int ann = 0;
    int bob = 0;
    Fixture()
    {
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0));
        addShift(QStringLiteral("N1"), QTime(21, 0), QTime(5, 0));
        const int accept = addOutput(QStringLiteral("Accept"), QStringLiteral("Acceptance"));
        addOutput(QStringLiteral("V"), QStringLiteral("Leave"));
        // A second communication type, spelled as the toolbar's leave hand-over expects it.
        addCommType(QStringLiteral("Incomming Call"));
        // Two team leaders, so the criteria list shows two entries.
        const qint64 tina = db->insert(QStringLiteral("tblteamleader"),
                                       {{QStringLiteral("tl_firstname"), QStringLiteral("Tina")}});
        db->insert(QStringLiteral("tblteamleader"),
                   {{QStringLiteral("tl_firstname"), QStringLiteral("Tom")}});
        const qint64 north = db->insert(QStringLiteral("tblposition"),
                                        {{QStringLiteral("po_position"), QStringLiteral("North")}});
        ann = addEmployee(
            QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("PT"),
            {{QStringLiteral("emp_teamleaderid"), tina}, {QStringLiteral("emp_positionid"), north}});
        bob = addEmployee(QStringLiteral("Jones"), QStringLiteral("Bob"));
        book(ann, QStringLiteral("D1"), monday);
        call(ann, QStringLiteral("D1"), monday, accept);
        // The window is built after the data, so every screen it opens reads the rows above.
        main = std::make_unique<MDIRotaweave>(AppServices {*db, prompter, clock, opener, chooser},
                                              TestServices::admin(), ScreenRegistry::withAllScreens());
        main->show();
    }
    // Opens the criteria screen, searches Monday to Sunday and returns the grid it opened, or null
    // if none opened.
    frmSchMain *searchWeek()
    {
        auto *criteria = main->show<frmsch1>();
        criteria->dtpFrom->setValue(monday);
        criteria->dtpTo->setValue(monday.addDays(6));
        QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
        return main->find<frmSchMain>();
    }
};
} // namespace

class tst_ScheduleScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void criteriaSearchFillsTheGrid();
    void gridHandsBookingsToTheLog();
    void deleteFromThePopUpMenuAndSearchAgain();
    void toolbarTakesItsValuesFromTheGrid();
    void searchRunsOnceAndIsThePeriodRemembered();
    void comingBackSearchesOnlyAfterAChange();
    void handOversFindTheCommunicationTypeWhateverItsCase();
    void bookingFromTheGridOnTheSampleCentre();
    void ctrlShortcutsOpenTheirScreensForTheCell();
};

// Toolbar button 1 opens the criteria screen. Selecting Tina limits the grid to Ann: 2 header rows
// plus 1. Seven dates plus id, name and total give 10 columns.
void tst_ScheduleScreens::criteriaSearchFillsTheGrid()
{
    Fixture f;
    f.main->findChild<QToolButton *>(QStringLiteral("cmdTool_1"))->click();
    auto *criteria = f.main->find<frmsch1>();
    QVERIFY(criteria);
    QCOMPARE(criteria->windowTitle(), QStringLiteral("Schedule"));
    QCOMPARE(criteria->lstteamld->count(), 2);
    criteria->dtpFrom->setValue(monday);
    criteria->dtpTo->setValue(monday.addDays(6));
    criteria->chkTl->setChecked(true);
    criteria->lstteamld->item(0)->setSelected(true);
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    auto *grid = f.main->find<frmSchMain>();
    QVERIFY(grid);
    QVERIFY(f.main->isScheduleOpen());
    QCOMPARE(grid->Label2->text(), QStringLiteral("Team Leader :: Tina"));
    QCOMPARE(grid->M->rows(), 3);
    QCOMPARE(grid->M->cols(), 10);
    QCOMPARE(grid->M->text(2, 1), QStringLiteral("Smith Ann"));
    QCOMPARE(grid->M->text(2, 2), QStringLiteral("D1"));
    QCOMPARE(grid->M->text(2, 9), QStringLiteral("1"));
    // The grid's header row is the model's horizontal header, so Monday's green sits in its header
    // data.
    QCOMPARE(grid->M->model()->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
             QColor(0, 255, 0));

    // The period is remembered for the next opening; To before From is refused.
    f.main->mdiArea()->closeAllSubWindows();
    // closeAllSubWindows only schedules deletion. Flushing DeferredDelete makes the windows gone
    // before isScheduleOpen is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.main->isScheduleOpen());
    criteria = f.main->show<frmsch1>();
    QCOMPARE(criteria->dtpFrom->value(), monday);
    QCOMPARE(criteria->dtpTo->value(), monday.addDays(6));
    // To before From is refused with a message, and no grid opens.
    criteria->dtpTo->setValue(monday.addDays(-1));
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    QCOMPARE(f.prompter.last(), QStringLiteral("From Date should be greater than or equal to To Date"));
    QVERIFY(!f.main->find<frmSchMain>());
}

// The grid hands a cell or a selection to the communication log: employee, shift, communication
// type, output and dates.
void tst_ScheduleScreens::gridHandsBookingsToTheLog()
{
    Fixture f;
    frmSchMain *grid = f.searchWeek();
    QVERIFY(grid);
    // The row order depends on employee type and name, so Ann's row is found by id. It is 2 or 3,
    // since there are two employees.
    const int annRow = grid->M->text(2, 0) == QString::number(f.ann) ? 2 : 3;
    // Enter on a booked cell: the log takes the employee, the shift and the dates.
    grid->M->setFocus();
    grid->M->setCurrent(annRow, 2);
    QTest::keyClick(grid->M, Qt::Key_Return);
    auto *log = f.main->find<frmcallmain>();
    QVERIFY(log);
    QCOMPARE(log->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
    QCOMPARE(log->cmbshiftid->currentText(), QStringLiteral("D1"));
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("Outgoing call"));
    QCOMPARE(log->cmbtype->currentText(), QStringLiteral("Accept"));
    QCOMPARE(log->dtpfrom->value(), monday);
    QCOMPARE(log->dtpto->value(), monday);
    QCOMPARE(log->txtEmpType->text(), QStringLiteral("PT"));

    // A selection reaching Total Shifts: the To Date is the last date, and the message shows.
    f.main->bringForward(grid);
    grid->M->setCurrent(annRow, 4);
    // Model rows are one less than grid rows, because grid row 0 is the header. annRow - 1 selects
    // Ann's row, columns 4 (Wednesday) to 9 (total).
    grid->M->selectionModel()->select(
        QItemSelection(grid->M->model()->index(annRow - 1, 4), grid->M->model()->index(annRow - 1, 9)),
        QItemSelectionModel::Select);
    // The total column does not count: the last date column in the selection is 8, Sunday.
    QCOMPARE(grid->lastSelectedDateColumn(), 8);
    QVERIFY(grid->selectionReachesTotal());
    // Enter books from the current date to the last date before the total.
    QTest::keyClick(grid->M, Qt::Key_Return);
    // From the current cell's date (Wednesday, monday + 2) to Sunday (monday + 6). The shift is
    // empty because Ann has nothing on Wednesday.
    QCOMPARE(log->dtpfrom->value(), monday.addDays(2));
    QCOMPARE(log->dtpto->value(), monday.addDays(6));
    QCOMPARE(log->cmbshiftid->currentText(), QString());
    f.main->bringForward(grid);
    grid->M->setCurrent(annRow, 4);
    // Columns 4 to 6 are Wednesday to Friday, so To becomes monday + 4.
    grid->M->selectionModel()->select(
        QItemSelection(grid->M->model()->index(annRow - 1, 4), grid->M->model()->index(annRow - 1, 6)),
        QItemSelectionModel::Select);
    // Ctrl+C: the empty cell's dates and no shift; the employee typed in the log stays.
    QTest::keyClick(grid->M, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(log->dtpfrom->value(), monday.addDays(2));
    QCOMPARE(log->dtpto->value(), monday.addDays(4));
    QCOMPARE(log->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
    QCOMPARE(log->cmbshiftid->currentText(), QString());
}

// The pop-up menu's delete asks, deletes, then searches again in place.
void tst_ScheduleScreens::deleteFromThePopUpMenuAndSearchAgain()
{
    Fixture f;
    frmSchMain *grid = f.searchWeek();
    const int annRow = grid->M->text(2, 0) == QString::number(f.ann) ? 2 : 3;
    grid->M->setCurrent(annRow, 2);
    f.prompter.answerYes();
    grid->mnuDelete->trigger();
    QCOMPARE(f.prompter.texts(),
             (QStringList {QStringLiteral("Do you want to delete this Record?"),
                           QStringLiteral("Record Deleted")}));
    // The cell empties and Ann's total drops from 1 to 0.
    QCOMPARE(grid->M->text(annRow, 2), QString());
    QCOMPARE(grid->M->text(annRow, 9), QStringLiteral("0"));
    // The place in the grid is kept.
    QCOMPARE(grid->M->row(), annRow);
    QCOMPARE(grid->M->col(), 2);

    // A booking made elsewhere shows when the grid becomes active again.
    f.book(f.bob, QStringLiteral("N1"), monday.addDays(1));
    grid->notifyActivated();
    // With two employees, Bob is in whichever row Ann is not.
    const int bobRow = annRow == 2 ? 3 : 2;
    QCOMPARE(grid->M->text(bobRow, 3), QStringLiteral("N1"));
    // The current row survives the refresh.
    QCOMPARE(grid->M->row(), annRow);
}

// Toolbar buttons take employee, shift and date from the grid's current cell while the schedule is
// open.
void tst_ScheduleScreens::toolbarTakesItsValuesFromTheGrid()
{
    Fixture f;
    frmSchMain *grid = f.searchWeek();
    const int annRow = grid->M->text(2, 0) == QString::number(f.ann) ? 2 : 3;
    grid->M->setCurrent(annRow, 2);
    f.main->findChild<QToolButton *>(QStringLiteral("cmdTool_4"))->click(); // V
    auto *log = f.main->find<frmcallmain>();
    QVERIFY(log);
    QCOMPARE(log->cmbtype->currentText(), QStringLiteral("V"));
    // The leave hand-over uses the Incomming Call type, not the outgoing one.
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("Incomming Call"));
    QCOMPARE(log->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
    QCOMPARE(log->cmbshiftid->currentText(), QStringLiteral("D1"));
    QCOMPARE(log->dtpfrom->value(), monday);
    // The log's to-date option is switched on for this hand-over.
    QVERIFY(log->Opttodate->isChecked());

    f.main->findChild<QToolButton *>(QStringLiteral("cmdTool_17"))->click(); // Switch
    auto *exchange = f.main->find<frmswitch>();
    QVERIFY(exchange);
    // The switch screen gets the current row's employee as its first employee.
    QCOMPARE(exchange->cmbemptype1->currentText(), QStringLiteral("Smith Ann"));

    // With the schedule closed, the toolbar falls back to today and an empty switch screen.
    grid->closeScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.main->isScheduleOpen());
    f.main->findChild<QToolButton *>(QStringLiteral("cmdTool_5"))->click(); // F
    // The same log screen is reused. With no schedule open, its date is the clock's today.
    QCOMPARE(log->cmbtype->currentText(), QStringLiteral("F"));
    QCOMPARE(log->dtpfrom->value(), f.clock.today());
}

// Coming back to the grid searches again only when the data has changed since the last search,
// whether the change came from another connection or this one.
void tst_ScheduleScreens::comingBackSearchesOnlyAfterAChange()
{
    Fixture f;
    frmSchMain *grid = f.searchWeek();
    auto *criteria = f.main->find<frmsch1>();
    const int bobRow = grid->M->text(2, 0) == QString::number(f.bob) ? 2 : 3;

    // Back to the grid with nothing written since: not one statement.
    const quint64 before = Database::statementsRun();
    f.main->bringForward(criteria);
    f.main->bringForward(grid);
    grid->notifyActivated();
    QCOMPARE(Database::statementsRun(), before);

    // Another workstation books: coming back searches again and shows it, once.
    const quint64 seen = f.db->dataVersion();
    // A second connection to the same database stands in for another workstation.
    auto other = Database::open(f.db.address());
    other->insert(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_Dt"), monday.addDays(1)},
                                                  {QStringLiteral("sc_EmpID"), f.bob},
                                                  {QStringLiteral("sc_ShiftID"), QStringLiteral("N1")},
                                                  {QStringLiteral("sc_status"), 1},
                                                  {QStringLiteral("sc_overtime"), 0}});
    // The change may reach this connection's data version only after a while, so it is polled for
    // up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(f.db->dataVersion() != seen, 5000);
    f.main->bringForward(criteria);
    f.main->bringForward(grid);
    QCOMPARE(grid->M->text(bobRow, 3), QStringLiteral("N1"));
    const quint64 searched = Database::statementsRun();
    // The search ran. A second activation with nothing new runs nothing.
    QVERIFY(searched > before);
    grid->notifyActivated();
    QCOMPARE(Database::statementsRun(), searched);

    // A write of this workstation counts as well.
    f.book(f.bob, QStringLiteral("D1"), monday.addDays(2));
    // A write through this connection also makes the next activation search again.
    grid->notifyActivated();
    QCOMPARE(grid->M->text(bobRow, 4), QStringLiteral("D1"));
}

// Each search reads the employee list in a single statement and stores its period. A later search
// on activation does not store the period again.
void tst_ScheduleScreens::searchRunsOnceAndIsThePeriodRemembered()
{
    Fixture f;
    auto *criteria = f.main->show<frmsch1>();
    criteria->dtpFrom->setValue(monday);
    criteria->dtpTo->setValue(monday.addDays(6));
    // The employees are read once: opening the grid repeats nothing.
    const QStringList first = statementsOf(*f.db, [&] {
        QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
        // Events queued by the click run inside the traced window, so their statements are
        // collected as well.
        QCoreApplication::processEvents();
    });
    auto *grid = f.main->find<frmSchMain>();
    QVERIFY(grid);
    // Statements are only collected on SQLite, so the count is checked there alone.
    if (!f.db.onPostgres())
        QCOMPARE(first.filter(QStringLiteral("typ_color FROM")).size(), 1);

    // A second period searched while the grid is open: the grid shows it, it is the one
    // stored, and the employees are read once (the grid coming forward repeats nothing).
    f.main->bringForward(criteria);
    criteria->dtpFrom->setValue(monday.addDays(7));
    criteria->dtpTo->setValue(monday.addDays(13));
    const QStringList statements = statementsOf(*f.db, [&] {
        QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
    // The open grid is reused and now shows the second week.
    QCOMPARE(grid->fromdt, monday.addDays(7));
    QCOMPARE(grid->M->text(0, 2), DateText::shortDate(monday.addDays(7)));
    QVERIFY(Schedule::lastPeriod(*f.db)
            == std::make_optional(std::pair {monday.addDays(7), monday.addDays(13)}));
    if (!f.db.onPostgres())
        QCOMPARE(statements.filter(QStringLiteral("typ_color FROM")).size(), 1);

    // Coming back to the grid later searches again, and leaves the stored period alone.
    f.book(f.bob, QStringLiteral("N1"), monday.addDays(8));
    // Clearing the stored period shows that the activation search below does not write it back.
    f.db->execute(QStringLiteral("DELETE FROM tbldt"));
    f.main->bringForward(criteria);
    f.main->bringForward(grid);
    grid->notifyActivated();
    // The row is looked up again after the refresh, since rows were rebuilt.
    const int bobRow = grid->M->text(2, 0) == QString::number(f.bob) ? 2 : 3;
    QCOMPARE(grid->M->text(bobRow, 3), QStringLiteral("N1"));
    // The period is still gone: searching on activation does not store it.
    QVERIFY(!Schedule::lastPeriod(*f.db));

    // The next opening shows the period searched last.
    criteria->dtpFrom->setValue(monday.addDays(14));
    criteria->dtpTo->setValue(monday.addDays(20));
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    // All screens are closed and deleted, so the next criteria screen starts from the stored
    // period.
    f.main->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    criteria = f.main->show<frmsch1>();
    QCOMPARE(criteria->dtpFrom->value(), monday.addDays(14));
    QCOMPARE(criteria->dtpTo->value(), monday.addDays(20));
}

// A communication type is matched by name regardless of case. A name missing from the list is
// reported once and left typed in the log.
void tst_ScheduleScreens::handOversFindTheCommunicationTypeWhateverItsCase()
{
    Fixture f;
    // This centre's list spells the names its own way.
    f.db->update(QStringLiteral("tblcommunication"),
                 {{QStringLiteral("com_commtype"), QStringLiteral("OUTGOING CALL")}},
                 QStringLiteral("com_id = ?"), {f.commType});
    // All the other types get the same lower-case name, so the leave hand-over has to match
    // "Incomming Call" without regard to case.
    f.db->execute(QStringLiteral("UPDATE tblcommunication SET com_commtype = ? WHERE com_id <> ?"),
                  {QStringLiteral("incomming call"), f.commType});
    frmSchMain *grid = f.searchWeek();
    const int annRow = grid->M->text(2, 0) == QString::number(f.ann) ? 2 : 3;
    grid->M->setFocus();
    // Column 3 is Ann's empty Tuesday, which hands over the outgoing type.
    grid->M->setCurrent(annRow, 3);
    QTest::keyClick(grid->M, Qt::Key_Return);
    auto *log = f.main->find<frmcallmain>();
    QVERIFY(log);
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("OUTGOING CALL"));
    // The typed name resolves to the fixture's type id. value_or(0) turns an unresolved id into a
    // failed compare.
    QCOMPARE(log->request().commTypeId.value_or(0), f.commType);
    f.main->bringForward(grid);
    grid->M->setCurrent(annRow, 2);
    f.main->findChild<QToolButton *>(QStringLiteral("cmdTool_4"))->click(); // V
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("incomming call"));
    // The log accepts the lower-case name, and no message was raised.
    QVERIFY(log->cmbChkComm());
    QCOMPARE(f.prompter.texts(), QStringList());

    // A list without the name says so at once; the name stays typed for the scheduler to see.
    log->closeScreen();
    // The log is really deleted, so the next Return opens a new one, which find returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.db->update(QStringLiteral("tblcommunication"),
                 {{QStringLiteral("com_commtype"), QStringLiteral("Phone")}}, QStringLiteral("com_id = ?"),
                 {f.commType});
    f.main->bringForward(grid);
    grid->M->setCurrent(annRow, 3);
    QTest::keyClick(grid->M, Qt::Key_Return);
    log = f.main->find<frmcallmain>();
    QVERIFY(log);
    QCOMPARE(f.prompter.texts(),
             QStringList {
                 QStringLiteral("The communication type \"Outgoing call\" is not in the list; add it to the "
                                "communication types first.")});
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("Outgoing call"));
    // The unresolved name fails the log's check.
    QVERIFY(!log->cmbChkComm());
}

// On a generated centre, a free trained shift is booked from an empty grid cell through the log,
// and the held row and outgoing call are checked.
void tst_ScheduleScreens::bookingFromTheGridOnTheSampleCentre()
{
    TestServices t;
    SampleOptions options;
    options.employees = 20;
    options.today = t.clock.today();
    SampleCentre::fill(*t.db, options);
    // A shift someone may take in the week after next: trained, running that weekday, not
    // cancelled, nobody holding it, the employee free and not on leave.
    static const char *const weekdayColumns[] = {"sft_mon", "sft_tue", "sft_wed", "sft_thu",
                                                 "sft_fri", "sft_sat", "sft_sun"};
    int employee = 0;
    QString shift;
    QDate date;
    // Days 7 to 20 from today are tried in order, and the loop stops at the first day with a hit.
    for (QDate d = t.clock.today().addDays(7); !employee && d < t.clock.today().addDays(21);
         d = d.addDays(1)) {
        Query q = t.db->query(
            QStringLiteral(
                "SELECT t.tr_EmpID, t.tr_ShiftID FROM tblTrained t JOIN tblemployee e ON e.emp_empid = "
                "t.tr_EmpID JOIN tblshift s ON s.sft_shiftid = t.tr_ShiftID WHERE e.emp_active = 1 AND s.%1 "
                "= 1 "
                "AND NOT EXISTS (SELECT 1 FROM tblSchedule h WHERE h.sc_Dt = ? AND h.sc_ShiftID = "
                "s.sft_shiftid "
                "AND h.sc_status = 1) AND NOT EXISTS (SELECT 1 FROM tblSchedule b WHERE b.sc_Dt = ? AND "
                "b.sc_EmpID = e.emp_empid AND b.sc_status = 1) AND NOT EXISTS (SELECT 1 FROM tblsftcancel c "
                "WHERE c.can_date = ? AND c.can_shiftid = s.sft_shiftid) AND NOT EXISTS (SELECT 1 FROM "
                "tblcall "
                "l JOIN tblcommoutput o ON o.comm_id = l.ca_output WHERE l.ca_EmpID = e.emp_empid AND "
                "l.ca_Dt = "
                "? AND o.comm_category = 'Leave') ORDER BY t.tr_EmpID, t.tr_ShiftID")
                .arg(QString::fromLatin1(weekdayColumns[d.dayOfWeek() - 1])),
            {d, d, d, d});
        if (q.next()) {
            employee = q.integer(0);
            shift = q.text(1);
            date = d;
        }
    }
    // Fails with this message if no day in the range had a free shift.
    QVERIFY2(employee, "the sample centre has a free shift to book");

    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.show();
    auto *criteria = main.show<frmsch1>();
    criteria->dtpFrom->setValue(date);
    criteria->dtpTo->setValue(date);
    QTest::mouseClick(criteria->cmdsearch, Qt::LeftButton);
    auto *grid = main.find<frmSchMain>();
    QVERIFY(grid);
    // Stays -1 if the employee has no row, and the check below then fails.
    int row = -1;
    for (int r = Schedule::firstEmployeeRow; r < grid->M->rows(); ++r) {
        if (grid->M->text(r, Schedule::idColumn) == QString::number(employee))
            row = r;
    }
    QVERIFY(row > 0);
    // The first date cell is empty because the query required the employee to hold nothing that
    // day.
    QCOMPARE(grid->M->text(row, Schedule::firstDateColumn), QString());
    grid->M->setFocus();
    grid->M->setCurrent(row, Schedule::firstDateColumn);
    QTest::keyClick(grid->M, Qt::Key_Return);
    auto *log = main.find<frmcallmain>();
    QVERIFY(log);
    QCOMPARE(log->cmbcomm->currentText(), QStringLiteral("Outgoing Call"));
    QCOMPARE(log->cmbtype->currentText(), QStringLiteral("Accept"));
    // The shift is typed in, since the cell handed over no shift.
    log->cmbshiftid->setEditText(shift);
    BookAnyway questions;
    // The questions object lives on this stack frame. Clearing it after the save keeps the log
    // from holding a pointer past its lifetime.
    log->setBookingQuestions(&questions);
    QTest::mouseClick(log->cmdsave, Qt::LeftButton);
    log->setBookingQuestions(nullptr);

    QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
    // The shift is now held by that employee on that date.
    QCOMPARE(
        t.db->scalar(QStringLiteral("SELECT sc_EmpID FROM tblSchedule WHERE sc_Dt = ? AND sc_ShiftID = ? AND "
                                    "sc_status = 1"),
                     {date, shift})
            .toInt(),
        employee);
    // The call written by the save carries the Outgoing Call type.
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT m.com_commtype FROM tblcall c JOIN tblcommunication m ON "
                                         "m.com_id = c.ca_commtype WHERE c.ca_EmpID = ? AND c.ca_Dt = ? AND "
                                         "c.ca_ShiftID = ?"),
                          {employee, date, shift})
                 .toString(),
             QStringLiteral("Outgoing Call"));
}

// Each Ctrl shortcut on Ann's Monday D1 cell opens the matching screen, filled from the cell.
void tst_ScheduleScreens::ctrlShortcutsOpenTheirScreensForTheCell()
{
    Fixture f;
    frmSchMain *grid = f.searchWeek();
    const int annRow = grid->M->text(2, 0) == QString::number(f.ann) ? 2 : 3;
    // The open screen of that name, once closed windows have gone.
    const auto open = [&f](const char *name) -> Screen * {
        // Closed screens are deleted only when deferred deletes are flushed. Until then they would
        // still be listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Screen *screen : f.main->openScreens()) {
            if (screen->objectName() == QLatin1String(name))
                return screen;
        }
        return nullptr;
    };
    const auto press = [&](Qt::Key key) {
        // Every earlier shortcut brings another screen forward, so the grid and its cell are
        // restored before each key.
        f.main->bringForward(grid);
        grid->M->setCurrent(annRow, 2); // Ann's D1 on Monday
        QTest::keyClick(grid->M, key, Qt::ControlModifier);
    };

    press(Qt::Key_V); // availability for the column's date
    QVERIFY(open("frmempavail"));
    QCOMPARE(open("frmempavail")->findChild<DatePicker *>(QStringLiteral("DTP1"))->value(), monday);
    QCOMPARE(open("frmempavail")->findChild<DatePicker *>(QStringLiteral("DTP2"))->value(), monday);

    press(Qt::Key_W); // who is working now
    QVERIFY(open("frmcurrentemp"));

    // The pending-shifts result opens directly, without its criteria screen. Its first data row
    // starts with Monday's short date.
    press(Qt::Key_F); // the pending shifts of the date's week, the criteria screen closed
    QVERIFY(open("frmSftPending2"));
    QVERIFY(!open("frmSftPending1"));
    QVERIFY(open("frmSftPending2")
                ->findChild<Grid *>(QStringLiteral("M"))
                ->text(1, 1)
                .startsWith(DateText::shortDate(monday)));

    press(Qt::Key_O); // the row's communications this year
    Screen *summary = open("frmCommReport");
    QVERIFY(summary);
    QCOMPARE(summary->findChild<QComboBox *>(QStringLiteral("cmbemp"))->currentText(),
             QStringLiteral("Smith Ann"));
    // More than the header row: Ann's acceptance call this year gives at least one line.
    QVERIFY(summary->findChild<Grid *>(QStringLiteral("m"))->rows() > 1);

    press(Qt::Key_R); // the roster of the date, the criteria screen closed
    Screen *roster = open("frmgridofroster");
    QVERIFY(roster);
    QVERIFY(!open("frmrostermain"));
    // Row 1 of the roster is Ann's D1, with her id in column 9.
    QCOMPARE(roster->findChild<Grid *>(QStringLiteral("Flex1"))->text(1, 2), QStringLiteral("D1"));
    QCOMPARE(roster->findChild<Grid *>(QStringLiteral("Flex1"))->text(1, 9), QString::number(f.ann));

    press(Qt::Key_T); // the row's trainings
    Screen *training = open("frmTrainingReport");
    QVERIFY(training);
    // The training report opens filtered by Ann's id.
    QVERIFY(training->findChild<QCheckBox *>(QStringLiteral("chkempID"))->isChecked());
    QCOMPARE(training->findChild<QLineEdit *>(QStringLiteral("txtempID1"))->text(), QString::number(f.ann));
    // No scripted prompter answer was left unused.
    QVERIFY(f.prompter.allAnswersUsed());
}

// Screens are shown, so a full application object is created.
QTEST_MAIN(tst_ScheduleScreens)
#include "tst_schedulescreens.moc"
