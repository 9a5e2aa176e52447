// The communication log's wiring: a save and a check through its controls, the toolbar's
// quick communication, the blinking signs, the shortcuts and the booking questions' windows.
#include "data/Database.h"
#include "scheduling/screens/frmCallInfo.h"
#include "scheduling/screens/frmMsg.h"
#include "scheduling/screens/frmcallmain.h"
#include "scheduling/screens/frmmsg1.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Inputs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Seeds one active employee, the D1 and N1 shifts, two communication outputs and one communication
// type, then builds the main window on those services.
struct Fixture
{
    TestServices t;
    // Handed to the log by log(). fill() goes through log(), so the log it returns answers booking
    // questions from here; screens opened with main->show directly skip that call.
    ScriptedBookingQuestions questions;
    // Id of the employee the constructor inserts, 0 until then. Tests write it into schedule and
    // training rows and compare namesake ids against it.
    int emp = 0;
    // Created last, after every seeded row, from the test services, the admin user and a registry
    // holding every screen.
    std::unique_ptr<MDIRotaweave> main;

    Fixture()
    {
        Database &db = *t.db;
        // The PT type is looked up by its name, so the employee row holds its code; the log later
        // shows "PT" in txtEmpType.
        const QVariant pt =
            db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = 'PT'"));
        const qint64 position = db.insert(QStringLiteral("tblposition"),
                                          {{QStringLiteral("po_position"), QStringLiteral("North")}});
        // The home phone and the 40 weekly hours are what saveBooksThroughTheScreen reads back
        // from the log's detail boxes.
        Fields f = {{QStringLiteral("emp_emplastname"), QStringLiteral("Smith")},
                    {QStringLiteral("emp_empfirstname"), QStringLiteral("Ann")},
                    {QStringLiteral("emp_emptype"), pt},
                    {QStringLiteral("emp_positionid"), position},
                    {QStringLiteral("emp_TelHome"), QStringLiteral("(514)555-1234")},
                    {QStringLiteral("emp_Active"), 1},
                    {QStringLiteral("emp_ConsecutiveDays"), 7},
                    {QStringLiteral("emp_MaxHourPerWeek"), 40},
                    {QStringLiteral("emp_av_fullavail"), 1}};
        // Sets a flag column to 1 for each of the seven day suffixes listed.
        for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
            f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), 1});
        emp = int(db.insert(QStringLiteral("tblemployee"), f));
        // D1 runs 9:00 to 17:00. N1 starts at 21:00 and ends at 5:00 the next morning, which
        // presentBlinksOnlyDuringADayShift relies on.
        addShift(QStringLiteral("D1"), QTime(9, 0), QTime(17, 0));
        addShift(QStringLiteral("N1"), QTime(21, 0), QTime(5, 0));
        // "Accept" is fill()'s default output. "V", in the Leave category, is the one the
        // toolbar's quick communication preselects.
        db.insert(QStringLiteral("tblcommoutput"),
                  {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                   {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}});
        db.insert(QStringLiteral("tblcommoutput"),
                  {{QStringLiteral("comm_type"), QStringLiteral("V")},
                   {QStringLiteral("comm_category"), QStringLiteral("Leave")}});
        // The only communication type; fill() and quickCommunicationFromTheToolbar use it by its
        // text exactly as stored.
        db.insert(QStringLiteral("tblcommunication"),
                  {{QStringLiteral("com_commtype"), QStringLiteral("Incomming Call")}});
        main = std::make_unique<MDIRotaweave>(t.services(), TestServices::admin(),
                                              ScreenRegistry::withAllScreens());
    }

    // Inserts a shift that runs on all seven days with 8:00 total hours, whatever its start and
    // end times.
    void addShift(const QString &code, QTime start, QTime end)
    {
        Fields f = {{QStringLiteral("sft_shiftid"), code},
                    {QStringLiteral("sft_starttime"), start},
                    {QStringLiteral("sft_endtime"), end},
                    {QStringLiteral("sft_totalhours"), QTime(8, 0)}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
            f.append({QStringLiteral("sft_") + QString::fromLatin1(day), 1});
        t.db->insert(QStringLiteral("tblshift"), f);
    }

    // The log, its booking questions answered from the fixture's queue.
    frmcallmain *log()
    {
        // The questions must be attached before any save that might ask one.
        auto *s = main->show<frmcallmain>();
        s->setBookingQuestions(&questions);
        return s;
    }

    // Types the employee (last name first, as listed), the communication type, the output and the
    // shift into the log's combos, found by object name. Only the output varies, and it defaults
    // to "Accept".
    frmcallmain *fill(const QString &output = QStringLiteral("Accept"))
    {
        auto *s = log();
        s->findChild<QComboBox *>(QStringLiteral("cmbemptype"))->setEditText(QStringLiteral("Smith Ann"));
        s->findChild<QComboBox *>(QStringLiteral("cmbcomm"))->setEditText(QStringLiteral("Incomming Call"));
        s->findChild<QComboBox *>(QStringLiteral("cmbtype"))->setEditText(output);
        s->findChild<QComboBox *>(QStringLiteral("cmbshiftid"))->setEditText(QStringLiteral("D1"));
        return s;
    }

    // Runs a single-value query and reads the result as an int, as the count(*) checks below need.
    int count(const QString &sql) { return t.db->scalar(sql).toInt(); }

    // A second "Smith Ann", listed after the first.
    int addNamesake()
    {
        // Inserted after emp, so its id is larger. It has no type, position or phone set.
        return int(t.db->insert(QStringLiteral("tblemployee"),
                                {{QStringLiteral("emp_emplastname"), QStringLiteral("Smith")},
                                 {QStringLiteral("emp_empfirstname"), QStringLiteral("Ann")},
                                 {QStringLiteral("emp_Active"), 1}}));
    }
};

} // namespace

// Every test slot but bookingQuestionWindows builds its own Fixture; that slot creates the two
// question windows on their own.
class tst_CallScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once, before the first test slot.
    void initTestCase() { useTestLocale(); }
    void opensWithItsDefaults();
    void saveBooksThroughTheScreen();
    void checkShowsItsLinesAndWritesNothing();
    void quickCommunicationFromTheToolbar();
    void presentBlinksOnlyDuringADayShift();
    void trainedBlinksForATrainedShift();
    void shortcutNeedsAListedEmployee();
    void selectedDaysTicksTheDailyBoxes();
    void typingCompletesTheEmployee();
    void modifyModeUpdatesTheCommunication();
    void modifyModeFillsFromTheCallAndKeepsTheCommunicationDate();
    void modifyModeBooksTheNamesakeChosenById();
    void bookedQuestionIsAskedByType();
    void bookingQuestionWindows();
};

// Checks what a freshly opened log shows: today in both dates, the to-date and daily options, a
// daily step of 1 and 10 repeats, one employee and two shifts listed, and only the daily frame
// showing until Monthly is clicked.
void tst_CallScreens::opensWithItsDefaults()
{
    Fixture f;
    QVERIFY(f.main->menuAction(QStringLiteral("frmcallmain"))->isEnabled());
    // The menu action's enabled state is checked first; toolbar button 0 then opens the log.
    f.main->toolButton(0)->click();
    auto *s = f.main->find<frmcallmain>();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Communication Log"));
    QCOMPARE(s->dtpfrom->value(), f.t.clock.today());
    QCOMPARE(s->dtpto->value(), f.t.clock.today());
    QVERIFY(s->Opttodate->isChecked());
    QVERIFY(s->Optdailyr->isChecked());
    QCOMPARE(s->txtdailydays->text(), QStringLiteral("1"));
    QCOMPARE(s->txtretimes->text(), QStringLiteral("10"));
    // One entry, because the fixture inserts a single employee; two shifts for D1 and N1.
    QCOMPARE(s->cmbemptype->count(), 1);
    QCOMPARE(s->cmbshiftid->count(), 2);
    // isVisibleTo(s) asks whether each frame would show once s is shown, so the check holds even
    // though the main window is never put on screen here.
    QVERIFY(!s->Fraweek->isVisibleTo(s) && !s->FraMonthly->isVisibleTo(s));
    s->optmothly->click();
    QVERIFY(s->FraMonthly->isVisibleTo(s) && !s->FraDaily->isVisibleTo(s));
    // The day of the month comes from the test clock: a today on the 14th gives "14".
    QCOMPARE(s->txtmonthday->text(), QString::number(f.t.clock.today().day()));
}

void tst_CallScreens::saveBooksThroughTheScreen()
{
    Fixture f;
    auto *s = f.fill();
    // Queued before the click, since the question comes up inside the save.
    f.t.prompter.answerButton(0); // not trained: assign it anyway
    QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("cmdsave")), Qt::LeftButton);
    // The prompter records both boxes in order: first the training question, which names the
    // employee in capitals, then the confirmation.
    QCOMPARE(
        f.t.prompter.texts(),
        (QStringList {QStringLiteral(
                          "SMITH ANN is not trained for ShiftID :: D1. Still you want to assign the Shift??"),
                      QStringLiteral("Record Saved")}));
    // The save writes one holding schedule row and one call row.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_status = 1")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall")), 1);
    // Selecting the typed name showed the employee's details.
    QCOMPARE(s->txtTelHome->text(), QStringLiteral("(514)555-1234"));
    // The type code looked up in the fixture, and 40 from emp_MaxHourPerWeek.
    QCOMPARE(s->txtEmpType->text(), QStringLiteral("PT"));
    QCOMPARE(s->txthours->text(), QStringLiteral("40"));
}

void tst_CallScreens::checkShowsItsLinesAndWritesNothing()
{
    Fixture f;
    auto *s = f.fill();
    // Check shows no prompt box. Its window instead lists the same two texts a save shows, each
    // one after a newline, and no call is written.
    QTest::mouseClick(s->cmdChk, Qt::LeftButton);
    QVERIFY(f.t.prompter.shown.isEmpty());
    auto *info = f.main->find<frmCallInfo>();
    QVERIFY(info);
    QCOMPARE(info->windowTitle(), QStringLiteral("Communication Information"));
    QCOMPARE(info->findChild<QPlainTextEdit *>(QStringLiteral("txtInfo"))->toPlainText(),
             QStringLiteral("\nSMITH ANN is not trained for ShiftID :: D1. Still you want to assign the "
                            "Shift??\nRecord Saved"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall")), 0);

    // Its Save closes it and saves the log as it stands.
    f.t.prompter.answerButton(0);
    info->cmdSave->click();
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall")), 1);
}

void tst_CallScreens::quickCommunicationFromTheToolbar()
{
    Fixture f;
    // Toolbar button 4 opens the log preset for a quick communication: output "V", the incoming
    // call type and today in both dates.
    f.main->toolButton(4)->click();
    auto *s = f.main->find<frmcallmain>();
    QVERIFY(s);
    QCOMPARE(s->cmbtype->currentText(), QStringLiteral("V"));
    QCOMPARE(s->cmbcomm->currentText(), QStringLiteral("Incomming Call"));
    QCOMPARE(s->dtpfrom->value(), f.t.clock.today());
    QCOMPARE(s->dtpto->value(), f.t.clock.today());
    QVERIFY(s->Opttodate->isChecked());
}

void tst_CallScreens::presentBlinksOnlyDuringADayShift()
{
    // Ann is booked today on both D1 and N1. Timer1 running is read as the present sign, and it is
    // tested at times around D1's edges and inside N1.
    Fixture f;
    const QDate today = f.t.clock.today();
    f.t.db->insert(QStringLiteral("tblSchedule"),
                   {{QStringLiteral("sc_Dt"), today},
                    {QStringLiteral("sc_EmpID"), f.emp},
                    {QStringLiteral("sc_ShiftID"), QStringLiteral("D1")},
                    {QStringLiteral("sc_status"), 1}});
    f.t.db->insert(QStringLiteral("tblSchedule"),
                   {{QStringLiteral("sc_Dt"), today},
                    {QStringLiteral("sc_EmpID"), f.emp},
                    {QStringLiteral("sc_ShiftID"), QStringLiteral("N1")},
                    {QStringLiteral("sc_status"), 1}});
    auto *s = f.main->show<frmcallmain>();
    // Sets the test clock to today at the given time, reselects the employee, then reports whether
    // Timer1 runs.
    const auto present = [&](QTime now) {
        f.t.clock.set(QDateTime(today, now));
        // Moving to -1 first makes the move to 0 a real index change, since setting a combo to its
        // current index emits no change signal.
        s->cmbemptype->setCurrentIndex(-1);
        s->cmbemptype->setCurrentIndex(0);
        return s->Timer1->isActive();
    };
    // D1's start and end both count as present: 9:00 here and 17:00 next.
    QVERIFY(present(QTime(9, 0)));
    QVERIFY(present(QTime(17, 0)));
    QVERIFY(!present(QTime(17, 0, 30))); // the shift is over once its end time has passed
    // 8:59 and 8:59:59 both fall before the 9:00 start.
    QVERIFY(!present(QTime(8, 59)));
    QVERIFY(!present(QTime(8, 59, 59)));
    QVERIFY(!present(QTime(23, 0))); // the night shift runs past midnight: never present
    // The blink timer fires every 100 ms.
    QCOMPARE(s->Timer1->interval(), 100);
}

void tst_CallScreens::trainedBlinksForATrainedShift()
{
    // Ann is trained for D1 only. Timer2 running is read as the trained sign.
    Fixture f;
    f.t.db->insert(
        QStringLiteral("tblTrained"),
        {{QStringLiteral("tr_EmpID"), f.emp}, {QStringLiteral("tr_ShiftID"), QStringLiteral("D1")}});
    auto *s = f.main->show<frmcallmain>();
    // Picks a shift by its text and emits activated by hand, because setCurrentIndex alone does
    // not emit activated; Qt sends that signal only for user picks.
    const auto click = [s](const QString &code) {
        s->cmbshiftid->setCurrentIndex(s->cmbshiftid->findText(code));
        emit s->cmbshiftid->activated(s->cmbshiftid->currentIndex());
        return s->Timer2->isActive();
    };
    QVERIFY(!click(QStringLiteral("D1"))); // no employee chosen yet: nothing is looked up
    s->cmbemptype->setCurrentIndex(0);
    QVERIFY(click(QStringLiteral("D1")));
    // The same 100 ms period as Timer1.
    QCOMPARE(s->Timer2->interval(), 100);
    // N1 is not trained, so clicking it stops Timer2, and the label is not shown.
    QVERIFY(!click(QStringLiteral("N1")));
    QVERIFY(!s->lblTrained->isVisible());
    // Clicking D1 again starts Timer2 once more.
    QVERIFY(click(QStringLiteral("D1")));
    // Another employee click stops it; it is looked up again only when a shift is clicked.
    s->cmbemptype->setCurrentIndex(-1);
    s->cmbemptype->setCurrentIndex(0);
    QVERIFY(!s->Timer2->isActive());
}

// Ctrl+R on an employee name missing from the list gets an information box instead.
void tst_CallScreens::shortcutNeedsAListedEmployee()
{
    Fixture f;
    auto *s = f.main->show<frmcallmain>();
    s->cmbemptype->setEditText(QStringLiteral("Nobody Here"));
    // The shortcut is sent to the employee combo while it holds focus.
    s->cmbemptype->setFocus();
    QTest::keyClick(s->cmbemptype, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.t.prompter.texts(), QStringList {QStringLiteral("Sorry, Selected item not available")});
    QCOMPARE(f.t.prompter.shown.first().icon, PromptIcon::Information);
}

// chkDay[2] and chkDay[9] are unchecked first. After Selected Days, the seven boxes found by the
// names chkDay_0 to chkDay_6 are all ticked, while chkDay[9] stays unchecked.
void tst_CallScreens::selectedDaysTicksTheDailyBoxes()
{
    Fixture f;
    auto *s = f.main->show<frmcallmain>();
    s->chkDay[2]->setChecked(false);
    s->chkDay[9]->setChecked(false);
    s->Optselected->click();
    for (int i = 0; i < 7; ++i)
        QVERIFY(s->findChild<QCheckBox *>(QStringLiteral("chkDay_%1").arg(i))->isChecked());
    QVERIFY(!s->chkDay[9]->isChecked());
}

void tst_CallScreens::typingCompletesTheEmployee()
{
    Fixture f;
    // QApplication::focusWidget() is read below, and it gives a widget only while the application
    // has an active window, so the main window is shown and waited on first.
    f.main->show();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    auto *s = f.main->show<frmcallmain>();
    s->cmbemptype->setFocus();
    QVERIFY(QApplication::focusWidget());
    // The keys go to the focused widget rather than to the combo object, and "Smi" is completed to
    // the one listed name.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Smi"));
    QCOMPARE(s->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
}

void tst_CallScreens::modifyModeUpdatesTheCommunication()
{
    Fixture f;
    auto *s = f.fill(QStringLiteral("V"));
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    // The only row in tblcall, written by the save just above.
    const qint64 id = f.t.db->scalar(QStringLiteral("SELECT ca_id FROM tblcall")).toLongLong();
    // Add clears the form, so the employee text read later comes from the loaded call and not from
    // what fill typed.
    s->cmdadd->click();
    QCOMPARE(s->cmbemptype->currentText(), QString());
    // Modify mode loads the call by its id and relabels Save as "&Modify".
    QVERIFY(s->enterModifyMode(id));
    QCOMPARE(s->cmdsave->text(), QStringLiteral("&Modify"));
    QCOMPARE(s->cmbemptype->currentText(), QStringLiteral("Smith Ann"));
    s->txtmemo->setText(QStringLiteral("changed"));
    s->dtpfrom->setValue(f.t.clock.today().addDays(1));
    s->dtpto->setValue(f.t.clock.today().addDays(1));
    // Saving in modify mode updates the loaded call in place: there is still one row, now holding
    // the new memo.
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall")), 1);
    QCOMPARE(f.t.db->scalar(QStringLiteral("SELECT ca_Memo FROM tblcall")).toString(),
             QStringLiteral("changed"));
    // Add leaves modify mode and puts the button back to "&Save".
    s->cmdadd->click();
    QCOMPARE(s->cmdsave->text(), QStringLiteral("&Save"));
}

void tst_CallScreens::modifyModeFillsFromTheCallAndKeepsTheCommunicationDate()
{
    Fixture f;
    const QDate today = f.t.clock.today();
    // A namesake listed first: the employee is found by the call's employee id, not by name.
    const int namesake = f.addNamesake();
    QVERIFY(namesake > f.emp);
    // The call belongs to the namesake: date today+3, shift N1, its communication stamped 20 days
    // back at 8:15, memo "m".
    const qint64 id = f.t.db->insert(QStringLiteral("tblcall"),
                                     {{QStringLiteral("ca_EmpID"), namesake},
                                      {QStringLiteral("ca_Dt"), today.addDays(3)},
                                      {QStringLiteral("ca_ShiftID"), QStringLiteral("N1")},
                                      {QStringLiteral("ca_commDt"), today.addDays(-20)},
                                      {QStringLiteral("ca_commTime"), QTime(8, 15)},
                                      {QStringLiteral("ca_Memo"), QStringLiteral("m")}});
    auto *s = f.main->show<frmcallmain>();
    // The second argument sets To Date to today+5, while From Date takes the call's own date,
    // today+3.
    QVERIFY(s->enterModifyMode(id, today.addDays(5)));
    QCOMPARE(s->Label1->text(), QString::number(id));
    QCOMPARE(s->cmdsave->text(), QStringLiteral("&Modify"));
    // The code list is read at the employee list's current index, so the test treats the two lists
    // as lining up entry for entry. The selection is the namesake's id, not that of the first
    // Smith Ann.
    QCOMPARE(s->cmbempcode->itemText(s->cmbemptype->currentIndex()), QString::number(namesake));
    QCOMPARE(s->cmbshiftid->currentText(), QStringLiteral("N1"));
    QCOMPARE(s->dtpfrom->value(), today.addDays(3));
    QCOMPARE(s->dtpto->value(), today.addDays(5));
    // The time box gets the call's 8:15 communication time.
    QCOMPARE(s->DTPTime->time(), QTime(8, 15));
    QCOMPARE(s->DTPDate->value(), today); // the communication date keeps its own value
    QCOMPARE(s->txtmemo->text(), QStringLiteral("m"));

    // A single row: From Date and To Date are both the call's date.
    s->cmdadd->click();
    QVERIFY(s->enterModifyMode(id));
    // Without the second argument, To Date equals From Date: today+3.
    QCOMPARE(s->dtpto->value(), today.addDays(3));
}

void tst_CallScreens::modifyModeBooksTheNamesakeChosenById()
{
    Fixture f;
    const QDate today = f.t.clock.today();
    const int namesake = f.addNamesake();
    const qint64 id = f.t.db->insert(QStringLiteral("tblcall"),
                                     {{QStringLiteral("ca_EmpID"), namesake},
                                      {QStringLiteral("ca_Dt"), today.addDays(3)},
                                      {QStringLiteral("ca_ShiftID"), QStringLiteral("D1")},
                                      {QStringLiteral("ca_commDt"), today}});
    // Opened through log(), so the save's booking questions come from the fixture.
    auto *s = f.log();
    QVERIFY(s->enterModifyMode(id));
    QCOMPARE(s->mode(), frmcallmain::Mode::Modify);
    // Filled by hand, because the inserted call row sets neither the communication type nor the
    // output.
    s->cmbcomm->setEditText(QStringLiteral("Incomming Call"));
    s->cmbtype->setEditText(QStringLiteral("V"));
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblcall")), 1);
    // The saved call still names the namesake, not the first employee with that name.
    QCOMPARE(f.t.db->scalar(QStringLiteral("SELECT ca_EmpID FROM tblcall")).toInt(), namesake);
    s->cmdadd->click();
    QCOMPARE(s->mode(), frmcallmain::Mode::New);
}

void tst_CallScreens::bookedQuestionIsAskedByType()
{
    Fixture f;
    // The first save books Ann on D1 for today.
    auto *s = f.fill();
    f.t.prompter.answerButton(0); // not trained for D1: assign it anyway
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    // Refills the log and switches its shift to N1. The click below goes through s, the log from
    // the first fill.
    f.fill()->cmbshiftid->setEditText(QStringLiteral("N1"));
    f.t.prompter.answerButton(0); // not trained for N1 either
    // The booked question will be answered with Overtime.
    f.questions.choose(BookedChoice::Overtime);
    QTest::mouseClick(s->cmdsave, Qt::LeftButton);
    // Exactly one question is asked. It is not the family kind, and it names the D1 booking
    // already held on that date.
    QCOMPARE(f.questions.asked.size(), 1);
    QVERIFY(!f.questions.asked.first().family);
    QVERIFY(f.questions.asked.first().text.contains(QStringLiteral("already booked for Shift :: D1")));
    // The N1 row is written with the overtime flag, which makes two holding rows in all.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_overtime = 1")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_status = 1")), 2);
}

void tst_CallScreens::bookingQuestionWindows()
{
    // Built and run on its own, outside the main window.
    frmmsg1 ask;
    ask.setQuestion(QStringLiteral("Q"));
    QCOMPARE(ask.windowTitle(), QStringLiteral("Message"));
    QCOMPARE(ask.cmd[1]->text(), QStringLiteral("Yes To  &All "));
    // exec() blocks in its own event loop, so the click is queued with a zero timer that fires
    // once that loop runs; otherwise exec would never return.
    QTimer::singleShot(0, &ask, [&ask] { ask.cmd[3]->click(); });
    ask.exec();
    // answer() gives 3 for button cmd[3].
    QCOMPARE(ask.answer(), 3);

    frmMsg booked;
    QCOMPARE(booked.windowTitle(), QStringLiteral("Message!!"));
    QTimer::singleShot(0, &booked, [&booked] { booked.cmd2->click(); });
    booked.exec();
    // Clicking cmd2 sets msg2 to 1.
    QCOMPARE(booked.msg2, 1);
}

QTEST_MAIN(tst_CallScreens)
#include "tst_callscreens.moc"
