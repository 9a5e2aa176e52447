/*
 * Drives the employee and team-leader screens through the main window the way a user would. Each
 * test builds fresh TestServices, usually seeds them with EmployeeFixture, and opens a screen in
 * MDIRotaweave by command name or by type. It then fills or clicks controls and checks three
 * things: the prompter's messages, the stored rows and the report grids. A report is reached
 * through its search screen, whose search button opens it. Modify, Enter or a double click on the
 * report then opens the entry screen for the current row. The prompter, file chooser and opener of
 * TestServices record what would have been shown or opened, and hand back answers the test queued
 * beforehand.
 */
#include "EmployeeFixture.h"
#include "ZipFiles.h"
#include "employees/screens/frmEmployeeSearch.h"
#include "employees/screens/frmModifyEmp.h"
#include "employees/screens/frmNewEmp.h"
#include "employees/screens/frmNewTL.h"
#include "employees/screens/frmreportgridofemp.h"
#include "employees/screens/frmreportgridoftl.h"
#include "employees/screens/frmteamldsearch.h"
#include "kits/EmployeeShortcutPanel.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each private slot is a test that QtTest runs in declaration order. A slot ending in _data
// supplies the rows for the test of the same name.
class TestEmployeeScreens : public BothEnginesTest
{
    Q_OBJECT

private slots:
    // Runs once before any test, so every test, including those comparing date texts, sees the
    // locale set by useTestLocale.
    void initTestCase() { useTestLocale(); }

    void newEmployeeSavedAndFoundBySearch();
    void refusedSaveNamesTheField();
    void availabilityBoxes();
    void enterWalksTheFields_data();
    void enterWalksTheFields();
    void modifyFromReportLoadsRecordById();
    void schedulerCannotModifyOrDelete();
    void deleteFromReportListsAgain();
    void letterWritesIntoChosenDocument();
    void calendarHoldsTheComingShifts();
    void teamLeaderModifiedFromReport();
    void enterOnReportGridModifiesItsRow();
    void fiveThousandEmployeesAreListedAndPainted();
    void hintShowsOneAmpersand_data();
    void hintShowsOneAmpersand();
};

namespace {

// Looks up a descendant by object name and aborts the whole run with qFatal when none matches. A
// renamed control therefore stops the tests with its name instead of handing back null.
template<class T> T *child(QObject *screen, const char *name)
{
    auto *found = screen->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// findText gives -1 for an absent item, and setCurrentIndex(-1) clears the selection. A misspelt
// choice therefore leaves the combo empty rather than failing here.
void chooseText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text));
}

// Ticks only the last-name criterion, so the search matches by last name alone. The report is
// looked up after the click because the search button is what opens it; callers verify it was
// found.
frmreportgridofemp *searchByLastName(MDIRotaweave &main, const QString &lastName)
{
    auto *search = main.show<frmEmployeeSearch>();
    search->chklastname->setChecked(true);
    search->txtlastname->setText(lastName);
    search->cmdsearch->click();
    return main.find<frmreportgridofemp>();
}

} // namespace

// Each row names the command that opens an entry screen and the text its CTRL+N hint must end
// with, containing a single ampersand.
void TestEmployeeScreens::hintShowsOneAmpersand_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("ending");
    QTest::newRow("employee") << "frmNewEmp"
                              << "Position & Team Leader.";
    QTest::newRow("team leader") << "frmNewTL"
                                 << "City & Province.";
}

// Opens the screen by command and scans every label in the main window for the hint. If none
// starts with "Press CTRL+N", hint stays empty and the endsWith check fails.
void TestEmployeeScreens::hintShowsOneAmpersand()
{
    QFETCH(QString, screen);
    QFETCH(QString, ending);
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    QVERIFY(main.runCommand(screen));
    QString hint;
    for (const QLabel *label : main.findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("Press CTRL+N")))
            hint = label->text();
    }
    QVERIFY(hint.endsWith(ending));
    // A doubled ampersand anywhere in the hint fails the test, even if the ending matched.
    QVERIFY(!hint.contains(QStringLiteral("&&")));
}

// Saves one employee through the new-employee form, then finds it again by a partial last name
// through the search screen and its report.
void TestEmployeeScreens::newEmployeeSavedAndFoundBySearch()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.show();
    QVERIFY(main.runCommand(QStringLiteral("frmNewEmp")));
    auto *s = main.find<frmNewEmp>();
    QVERIFY(s);
    // Checks the defaults the form opens with: consecutive days reads " 7" with a leading space,
    // max hours 40, day 3 ticked, no availability start date, and the hire date set to the test
    // clock's today.
    QCOMPARE(s->txtCons->text(), QStringLiteral(" 7"));
    QCOMPARE(s->txtMaxHours->text(), QStringLiteral("40"));
    QVERIFY(s->chkDay[3]->isChecked());
    QVERIFY(!s->dtpdt1->value().isValid());
    QCOMPARE(s->DtpHire->value(), t.clock.today());

    // Controls are fetched by object name here, not through members, so these names are checked as
    // well.
    child<QLineEdit>(s, "txtfn")->setText(QStringLiteral("Mary Ann"));
    child<QLineEdit>(s, "txtln")->setText(QStringLiteral("van O'Dyke"));
    chooseText(child<QComboBox>(s, "cmbcity"), QStringLiteral("Montreal"));
    chooseText(child<QComboBox>(s, "cmbProvince"), QStringLiteral("Quebec"));
    chooseText(child<QComboBox>(s, "cmbGender"), QStringLiteral("Female"));
    chooseText(child<QComboBox>(s, "cmbEmpType"), QStringLiteral("PT"));
    chooseText(child<QComboBox>(s, "cmbempleader"), QStringLiteral("Tom"));
    chooseText(child<QComboBox>(s, "cmbempposition"), QStringLiteral("North"));
    child<QLineEdit>(s, "txtempno")->setText(QStringLiteral("77"));
    child<QLineEdit>(s, "txtsickcode")->setText(QStringLiteral("S"));
    child<QLineEdit>(s, "txtdeptcode")->setText(QStringLiteral("D"));
    // Typing goes through the masked edit key by key. Lowercase "h2x1y4" is stored as "H2X 1Y4" a
    // few lines below, so the mask upper-cases letters and supplies the space.
    QTest::keyClicks(child<MaskedEdit>(s, "MaskEdBox3"), QStringLiteral("h2x1y4"));
    child<QPushButton>(s, "cmdsave")->click();

    // The trailing space belongs to the expected message.
    QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved "));
    QVERIFY(s->txtfn->text().isEmpty()); // ready for the next employee
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT emp_postalcode FROM tblemployee")).toString(),
             QStringLiteral("H2X 1Y4"));
    // The home phone was never typed, so the stored value is the bare mask with its placeholders.
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT emp_TelHome FROM tblemployee")).toString(),
             QStringLiteral("(___)___-____"));
    // The " 7" shown in the form is stored as the number 7.
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT emp_ConsecutiveDays FROM tblemployee")).toDouble(), 7.0);
    // The form was saved without touching the date-window boxes, and this column holds 0.
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT emp_av_2dtstatus FROM tblemployee")).toInt(), 0);

    // The prefix contains an apostrophe and ends mid-word. Three rows means the header, the one
    // employee and the empty row after the last.
    auto *report = searchByLastName(main, QStringLiteral("van O'"));
    QVERIFY(report);
    QCOMPARE(report->MSHFlexGrid1->rows(), 3);
    // Column 3 shows the last name followed by the first name, each kept whole with its spaces.
    QCOMPARE(report->MSHFlexGrid1->text(1, 3), QStringLiteral("van O'Dyke Mary Ann"));
    QVERIFY(report->opensMaximised());

    // The shortcut buttons are there; with nothing registered behind them they are disabled.
    auto *panel = report->findChild<EmployeeShortcutPanel *>();
    // The panel is looked up on the report, not on the main window.
    QVERIFY(panel);
    QCOMPARE(panel->button(EmployeeShortcutPanel::Shortcut::Performance)->text(),
             QStringLiteral("&Performance"));
    // For every shortcut, the button is enabled exactly when the registry holds the screen it
    // targets, whichever way that turns out.
    for (int i = 0; i < EmployeeShortcutPanel::count; ++i) {
        const auto shortcut = EmployeeShortcutPanel::Shortcut(i);
        QCOMPARE(panel->button(shortcut)->isEnabled(),
                 main.registry().has(EmployeeShortcutPanel::target(shortcut)));
    }
}

// Only the first name is filled, so the single message shown is the one about the last name.
void TestEmployeeScreens::refusedSaveNamesTheField()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmNewEmp>();
    s->txtfn->setText(QStringLiteral("Ann"));
    s->cmdsave->click();
    QCOMPARE(t.prompter.texts(), QStringList {"Please, Fill Last Name"});

    auto *m = main.show<frmModifyEmp>();
    // The modify screen opens with 37.5 max hours, unlike the new-employee form's 40.
    QCOMPARE(m->txtMaxHours->text(), QStringLiteral("37.5"));
    t.prompter.clear();
    m->cmdsave->click(); // nobody picked: nothing is written
    // Exactly one message appears after the prompter was cleared. A count of 0 rows also proves
    // the refused save above wrote nothing.
    QCOMPARE(t.prompter.texts().size(), 1);
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblemployee")).toInt(), 0);
}

// Shows that full availability follows the part-of-day boxes. Unticking noon clears it and ticking
// noon again restores it. Ticking full availability after morning was cleared ticks morning back
// on.
void TestEmployeeScreens::availabilityBoxes()
{
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmNewEmp>();
    s->chknoon->click();
    QVERIFY(!s->chkfullavail->isChecked());
    s->chknoon->click();
    QVERIFY(s->chkfullavail->isChecked());
    s->chkmorn->click();
    s->chkfullavail->click();
    QVERIFY(s->chkmorn->isChecked());

    // Ticking the date window fills both dates with the test clock's today, and unticking it
    // blanks the start date.
    s->chkavaildt->click();
    QCOMPARE(s->dtpdt1->value(), t.clock.today());
    QCOMPARE(s->dtpdt2->value(), t.clock.today());
    s->chkavaildt->click();
    QVERIFY(!s->dtpdt1->value().isValid());
}

// Each row gives the screen, the control holding focus, and the control that Return must move
// focus to. The orders differ by screen: on the new form termination leads to the full-timer date,
// while on the modify form both termination and the full-timer date lead to consecutive days.
void TestEmployeeScreens::enterWalksTheFields_data()
{
    QTest::addColumn<bool>("modifyScreen");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("new: birth date to gender") << false << "DTPDOB"
                                               << "cmbGender";
    QTest::newRow("new: hire to termination") << false << "DtpHire"
                                              << "DtpTermination";
    QTest::newRow("new: termination to full timer") << false << "DtpTermination"
                                                    << "dtpftdate";
    QTest::newRow("modify: hire to termination") << true << "DtpHire"
                                                 << "DtpTermination";
    QTest::newRow("modify: termination to consecutive days") << true << "DtpTermination"
                                                             << "txtCons";
    QTest::newRow("modify: consecutive days to max hours") << true << "txtCons"
                                                           << "txtMaxHours";
    QTest::newRow("modify: full timer to consecutive days") << true << "dtpftdate"
                                                            << "txtCons";
}

// The main window is shown and made active first, because focus only moves within an active
// window. QTRY_COMPARE polls, since focus changes are delivered through the event loop.
void TestEmployeeScreens::enterWalksTheFields()
{
    QFETCH(bool, modifyScreen);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestServices t;
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget *screen = modifyScreen ? static_cast<QWidget *>(main.show<frmModifyEmp>())
                                   : static_cast<QWidget *>(main.show<frmNewEmp>());
    // Object names from the data are converted to Latin-1, which is what child() takes.
    auto *start = child<QWidget>(screen, from.toLatin1().constData());
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(screen, to.toLatin1().constData()));
}

// Loads an employee into the entry form from the report by its id and saves it back in place.
void TestEmployeeScreens::modifyFromReportLoadsRecordById()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    // Multi-word first and last names check that neither is split when the form is filled. The
    // date window, the empty full-timer date and day 2 turned off must all survive the round trip.
    Employee e = f.employee(QStringLiteral("Jean Paul"), QStringLiteral("de la Tour"));
    e.dateWindow = true;
    e.availStart = QDate(2025, 1, 1);
    e.availEnd = QDate(2025, 3, 1);
    e.ftDate = QDate();
    e.days[2] = false;
    const int id = f.add(e);
    // A second leader also named Tom makes the leader combo ambiguous by text, so only selection
    // by id gives f.leader below.
    f.addLeader(QStringLiteral("Tom"), QStringLiteral("Other")); // same first name: chosen by id

    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *report = searchByLastName(main, QStringLiteral("de la"));
    QVERIFY(report);
    // Column 4 is current; Modify uses the current row whatever the column.
    report->MSHFlexGrid1->setCurrent(1, 4);
    report->cmdModify->click();

    // Modify opens the new-employee form in modify mode, with the record's id in Label1 and the
    // save button reading "&Modify".
    auto *entry = main.find<frmNewEmp>();
    QVERIFY(entry);
    QCOMPARE(entry->Label1->text(), QString::number(id));
    QCOMPARE(entry->cmdsave->text(), QStringLiteral("&Modify"));
    QCOMPARE(entry->txtln->text(), QStringLiteral("de la Tour"));
    QCOMPARE(entry->txtfn->text(), QStringLiteral("Jean Paul"));
    QCOMPARE(FormHelpers::SelectedId(entry->cmbempleader).toInt(), f.leader);
    QVERIFY(entry->chkavaildt->isChecked());
    QCOMPARE(entry->dtpdt2->value(), QDate(2025, 3, 1));
    QVERIFY(!entry->chkDay[2]->isChecked());

    // Only the sick code changes. The checks below show the save updated the same record (still
    // one row) and kept the untouched fields such as availStart.
    entry->txtsickcode->setText(QStringLiteral("S7"));
    entry->cmdsave->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved "));
    const auto stored = Employees::load(*t.db, id);
    QCOMPARE(stored->lastName, QStringLiteral("de la Tour"));
    QCOMPARE(stored->firstName, QStringLiteral("Jean Paul"));
    QCOMPARE(stored->sickCode, QStringLiteral("S7"));
    QCOMPARE(stored->availStart, QDate(2025, 1, 1));
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblemployee")).toInt(), 1);

    // The report lists the stored data once it is active again.
    report->notifyActivated();
    QCOMPARE(report->MSHFlexGrid1->text(1, 25), QStringLiteral("S7"));
}

// A scheduler may read but not change. The Modify menu entry and both reports' Modify and Delete
// buttons are disabled, while Export and letter stay enabled.
void TestEmployeeScreens::schedulerCannotModifyOrDelete()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const int leader = f.leader;
    MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
    QVERIFY(!main.menuAction(QStringLiteral("frmModifyEmp"))->isEnabled());

    auto *report = searchByLastName(main, QStringLiteral("Lee"));
    QVERIFY(report);
    report->notifyActivated();
    QVERIFY(!report->cmdModify->isEnabled());
    QVERIFY(!report->cmdDelete->isEnabled());
    QVERIFY(report->cmdExport->isEnabled());
    QVERIFY(report->cmdletter->isEnabled());
    report->MSHFlexGrid1->setCurrent(1, 1);
    // A double click on a row opens no entry screen for a scheduler; the same holds on the
    // team-leader report below.
    emit report->MSHFlexGrid1->cellDoubleClicked(1, 1);
    QVERIFY(!main.find<frmNewEmp>());

    auto *tlSearch = main.show<frmteamldsearch>();
    tlSearch->cmdsearch->click();
    auto *tlReport = main.find<frmreportgridoftl>();
    QVERIFY(tlReport);
    tlReport->notifyActivated();
    QVERIFY(!tlReport->cmdModify->isEnabled());
    QVERIFY(!tlReport->cmdDelete->isEnabled());
    tlReport->MSHFlexGrid1->setCurrent(1, 1);
    emit tlReport->MSHFlexGrid1->cellDoubleClicked(1, 1);
    QVERIFY(!main.find<frmNewTL>());
    // The leader still loads, so nothing was deleted.
    QVERIFY(TeamLeaders::load(*t.db, leader));
}

// "Lee" also matches "Leed", giving 4 rows: header, two employees and the empty row.
void TestEmployeeScreens::deleteFromReportListsAgain()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    const int keep = f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.add(QStringLiteral("Bob"), QStringLiteral("Leed"));
    // A schedule row for the first employee is what makes its delete be refused.
    t.db->insert(QStringLiteral("tblSchedule"), {{QStringLiteral("sc_EmpID"), keep}});
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *report = searchByLastName(main, QStringLiteral("Lee"));
    QCOMPARE(report->MSHFlexGrid1->rows(), 4);

    report->MSHFlexGrid1->setCurrent(1, 0);
    // The confirmation is answered yes before each click, so the refusal comes from the schedule
    // check, not from the user declining.
    t.prompter.answerYes();
    report->cmdDelete->click();
    QCOMPARE(t.prompter.last(),
             QStringLiteral("Sorry, Can't delete this Employee as this Employee is registered for Schedule"));

    report->MSHFlexGrid1->setCurrent(2, 0);
    t.prompter.answerYes();
    report->cmdDelete->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Record Deleted"));
    // After the delete the report is listed again: 3 rows, with the kept employee still in row 1.
    QCOMPARE(report->MSHFlexGrid1->rows(), 3);
    QCOMPARE(report->MSHFlexGrid1->text(1, 3), QStringLiteral("Lee Ann"));
}

// A minimal .docx holding only document.xml, with one empty paragraph in its body, is the template
// the letter fills in.
void TestEmployeeScreens::letterWritesIntoChosenDocument()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.docx"));
    QVERIFY(ZipFiles::write(path,
                            {{QStringLiteral("word/document.xml"),
                              "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                              "main\"><w:body><w:p/></w:body></w:document>"}}));
    // Runs as a scheduler, for whom letters are allowed.
    MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
    auto *report = searchByLastName(main, QStringLiteral("Lee"));

    // With the empty row current, no employee is chosen and the letter is refused.
    report->MSHFlexGrid1->setCurrent(2, 0); // the empty row after the last
    report->cmdletter->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Please select proper Employee"));

    report->MSHFlexGrid1->setCurrent(1, 0);
    t.fileChooser.next = path;
    report->cmdletter->click();
    // The chosen file is handed to the opener unchanged.
    QCOMPARE(t.opener.opened, QStringList {path});
    const QByteArray xml = ZipFiles::entry(path, QStringLiteral("word/document.xml"));
    // The empty paragraph is replaced by one paragraph per address line. City and province are
    // joined by a comma with no space. On failure the whole XML is printed.
    QVERIFY2(xml.contains("<w:body><w:p><w:r><w:t xml:space=\"preserve\">Lee Ann</w:t></w:r></w:p>"
                          "<w:p><w:r><w:t xml:space=\"preserve\">1 Main St</w:t></w:r></w:p>"
                          "<w:p><w:r><w:t xml:space=\"preserve\">Montreal,Quebec</w:t></w:r></w:p>"),
             xml.constData());
}

// The shift runs from 22:00 to 06:00, crossing midnight. Three schedule rows share it; two have
// status 1 and one has status 0.
void TestEmployeeScreens::calendarHoldsTheComingShifts()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    const int ann = f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    t.db->insert(QStringLiteral("tblshift"),
                 {{QStringLiteral("sft_shiftid"), QStringLiteral("N1")},
                  {QStringLiteral("sft_description"), QStringLiteral("Night")},
                  {QStringLiteral("sft_starttime"), QTime(22, 0)},
                  {QStringLiteral("sft_endtime"), QTime(6, 0)}});
    // A past shift, a coming one, and a released one: only the coming held one is exported.
    for (const auto &[date, status] : {std::pair {QDate(2026, 12, 1), 1}, std::pair {QDate(2026, 12, 20), 1},
                                       std::pair {QDate(2026, 12, 21), 0}})
        t.db->insert(QStringLiteral("tblSchedule"),
                     {{QStringLiteral("sc_Dt"), date},
                      {QStringLiteral("sc_EmpID"), ann},
                      {QStringLiteral("sc_ShiftID"), QStringLiteral("N1")},
                      {QStringLiteral("sc_status"), status}});
    MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
    auto *report = searchByLastName(main, QStringLiteral("Lee"));

    report->MSHFlexGrid1->setCurrent(2, 0); // the empty row after the last
    report->cmdcalendar->click();
    QCOMPARE(t.prompter.last(), QStringLiteral("Please select proper Employee"));

    // Saved where the user chooses, under the employee's name at first; cancelling saves nothing.
    report->MSHFlexGrid1->setCurrent(1, 0);
    // With the prompter cleared and no save path queued, the click suggests the file name "Lee
    // Ann.ics", built from the grid's name column, and shows no message.
    t.prompter.clear();
    report->cmdcalendar->click();
    QCOMPARE(t.fileChooser.suggested, QStringList {QStringLiteral("Lee Ann.ics")});
    QVERIFY(t.prompter.shown.isEmpty());
    QTemporaryDir chosen;
    t.fileChooser.nextSave = chosen.filePath(QStringLiteral("ann.ics"));
    report->cmdcalendar->click();
    // The saved-as message shows the path with native separators, and the calendar is not opened
    // afterwards.
    QCOMPARE(t.prompter.last(),
             QStringLiteral("The calendar was saved as ") + QDir::toNativeSeparators(t.fileChooser.nextSave));
    QVERIFY(t.opener.opened.isEmpty());
    QFile file(t.fileChooser.nextSave);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Only one event is written, with the shift id as its summary.
    QCOMPARE(text.count("BEGIN:VEVENT"), 1);
    QVERIFY(text.contains("SUMMARY:N1"));
}

// The leader's first name becomes two words, so the report (last name first) must show "Lead Tom
// Henry" and the form must load the whole first name.
void TestEmployeeScreens::teamLeaderModifiedFromReport()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    t.db->update(QStringLiteral("tblteamleader"),
                 {{QStringLiteral("tl_firstname"), QStringLiteral("Tom Henry")}}, QStringLiteral("tl_id=?"),
                 {f.leader});
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *search = main.show<frmteamldsearch>();
    search->cmdsearch->click();
    auto *report = main.find<frmreportgridoftl>();
    QVERIFY(report);
    QCOMPARE(report->MSHFlexGrid1->text(1, 2), QStringLiteral("Lead Tom Henry"));
    report->MSHFlexGrid1->setCurrent(1, 2);
    report->cmdModify->click();
    auto *entry = main.find<frmNewTL>();
    QVERIFY(entry);
    QCOMPARE(entry->txtfn->text(), QStringLiteral("Tom Henry"));
    QCOMPARE(entry->cmdsave->text(), QStringLiteral("&Modify"));
    entry->chkActive->setChecked(false);
    entry->cmdsave->click();
    // This screen's saved message has no trailing space, unlike the employee form's.
    QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
    QCOMPARE(TeamLeaders::load(*t.db, f.leader)->firstName, QStringLiteral("Tom Henry"));
    QCOMPARE(TeamLeaders::load(*t.db, f.leader)->active, false);

    // Searching again (default: active ones) now lists nobody.
    report->notifyActivated();
    // Two rows are left: the header and the empty row after the last.
    QCOMPARE(report->MSHFlexGrid1->rows(), 2);
}

// Enter on a report grid opens the current row for modifying, both for employees and for team
// leaders.
void TestEmployeeScreens::enterOnReportGridModifiesItsRow()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    const int id = f.add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());

    // The Enter that pressed "&Search" is released on the new report: that opens nothing.
    auto *search = main.show<frmEmployeeSearch>();
    search->chklastname->setChecked(true);
    search->txtlastname->setText(QStringLiteral("Lee"));
    search->cmdsearch->click();
    auto *report = main.find<frmreportgridofemp>();
    QVERIFY(report);
    // Only a key release reaches the grid, and it opens nothing; the full click below does.
    QTest::keyRelease(report->MSHFlexGrid1, Qt::Key_Return);
    QVERIFY(!main.find<frmNewEmp>());

    // On the last column Enter still opens the current row, not the row after it.
    report->MSHFlexGrid1->setCurrent(1, report->MSHFlexGrid1->cols() - 1);
    QTest::keyClick(report->MSHFlexGrid1, Qt::Key_Return);
    auto *entry = main.find<frmNewEmp>();
    QVERIFY(entry);
    // Label1 carries the id of row 1, the current row.
    QCOMPARE(entry->Label1->text(), QString::number(id));

    auto *tlSearch = main.show<frmteamldsearch>();
    tlSearch->cmdsearch->click();
    auto *tlReport = main.find<frmreportgridoftl>();
    QVERIFY(tlReport);
    tlReport->MSHFlexGrid1->setCurrent(1, 0);
    QTest::keyClick(tlReport->MSHFlexGrid1, Qt::Key_Return);
    auto *tlEntry = main.find<frmNewTL>();
    QVERIFY(tlEntry);
    // Row 1 of the team-leader report is the fixture's leader, Tom.
    QCOMPARE(tlEntry->txtfn->text(), QStringLiteral("Tom"));
}

// Five thousand employees of the FT type are added inside one transaction. With no criterion
// ticked, the default search lists them all: 5002 rows, counting the header and the empty row.
void TestEmployeeScreens::fiveThousandEmployeesAreListedAndPainted()
{
    TestServices t;
    EmployeeFixture f(*t.db);
    // The FT type's colour is set before the employees are added; the same value is read back
    // below as the row background.
    t.db->execute(QStringLiteral("UPDATE tblEmpType SET typ_color=65535 WHERE typ_emptype='FT'"));
    {
        Transaction tx(*t.db);
        for (int i = 0; i < 5000; ++i)
            f.add(QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i));
        tx.commit();
    }
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    main.show();
    auto *search = main.show<frmEmployeeSearch>();
    search->cmdsearch->click();
    auto *report = main.find<frmreportgridofemp>();
    QVERIFY(report);
    // repaint draws the visible grid at once instead of waiting for the event loop.
    report->MSHFlexGrid1->viewport()->repaint();
    QCOMPARE(report->MSHFlexGrid1->rows(), 5002);
    // Row 4999, near the end of the list, still carries its type's colour in column 7.
    QCOMPARE(report->MSHFlexGrid1->cellBackground(4999, 7), std::optional<int>(65535));
}

// QTEST_MAIN creates the application object the widgets need. The .moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEmployeeScreens)
#include "tst_employeescreens.moc"
