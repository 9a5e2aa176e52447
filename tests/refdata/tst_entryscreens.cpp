/*
 * Drives the reference-data entry screens through the main window with simulated keys and clicks,
 * then checks grids, field texts and the messages the test prompter recorded. Each test builds its
 * own TestServices and main window, opens screens through menu actions or main.show, and finds
 * open screens with main.find. Controls are reached by object name through child, which ends the
 * run on a missing name. The tests cover the pager add, search, modify and delete flow, which list
 * buttons a scheduler may use, and focus on the pager add screen. They also cover the hand-over
 * from the tracking-code add screen to its list, and saving outputs and reporting on outputs and
 * holidays.
 */
#include "refdata/screens/HolidayScreens.h"
#include "refdata/screens/OutputScreens.h"
#include "refdata/screens/PagerScreens.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "refdata/screens/TrackingCodeScreens.h"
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

namespace {

// Finds a descendant of the given type by object name. qFatal stops the whole test process instead
// of failing one test, so a renamed control halts the run at once rather than letting a null
// pointer be dereferenced later.
template<class T = QWidget> T *child(QWidget *screen, const char *name)
{
    auto *w = screen->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// A real left-button mouse click goes through press and release, so the button's clicked handling
// runs just as it would for a user.
void click(QWidget *screen, const char *name)
{
    QTest::mouseClick(child<QPushButton>(screen, name), Qt::LeftButton);
}

} // namespace

class TestEntryScreens : public BothEnginesTest
{
    Q_OBJECT

private slots:
    // Runs once before every test function of this class; several compared texts, such as dates,
    // are locale dependent.
    void initTestCase() { useTestLocale(); }

    // Typing narrows the list, Down loads the first row, Modify stores the change.
    void pagerListEndToEnd()
    {
        TestServices t;
        // The registry with all screens is what lets menuAction find an action for each screen
        // name used below.
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        main.menuAction(QStringLiteral("frmmodifydelpager"))->trigger();
        auto *list = main.find<frmmodifydelpager>();
        QVERIFY(list);
        // New on the list opens the pager add screen inside the same main window, which is why
        // main.find can reach it.
        click(list, "cmdnew");
        auto *add = main.find<frmpagermain>();
        QVERIFY(add);
        // Two of the three identifiers start with "Alp", so the later search keeps two. Return in
        // the number field saves each entry, and the add screen stays open for the next one.
        for (const auto &[id, nr] :
             {std::pair {"Alpha", "1"}, std::pair {"Beta", "2"}, std::pair {"Alpine", "3"}}) {
            child<QLineEdit>(add, "txtPagerID")->setText(QString::fromLatin1(id));
            child<QLineEdit>(add, "txtPagerNr")->setText(QString::fromLatin1(nr));
            QTest::keyClick(child<QLineEdit>(add, "txtPagerNr"), Qt::Key_Return);
            QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
        }
        // Four grid rows are the header row plus the three saved pagers.
        main.show<frmmodifydelpager>();
        auto *grid = child<Grid>(list, "MSHFlexGrid1");
        QCOMPARE(grid->rows(), 4);

        auto *search = child<QLineEdit>(list, "txtpager");
        search->setFocus();
        // Lower-case "alp" still matches "Alpha" and "Alpine", so the match ignores case: header
        // plus two rows gives 3.
        QTest::keyClicks(search, QStringLiteral("alp"));
        QCOMPARE(grid->rows(), 3);
        // Down loads the first matching row into the search box and the number field, and fills
        // the hidden Label3.
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(search->text(), QStringLiteral("Alpha"));
        QCOMPARE(child<QLineEdit>(list, "txtPagerNr")->text(), QStringLiteral("1"));
        QVERIFY(!child<QLabel>(list, "Label3")->text().isEmpty());

        child<QLineEdit>(list, "txtPagerNr")->setText(QStringLiteral("11"));
        // After Modify the search text is cleared and the grid lists all rows again; row 1 is
        // still Alpha, now with number 11 in column 1.
        click(list, "cmdmodify");
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Updated"));
        QVERIFY(search->text().isEmpty());
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(grid->text(1, 1), QStringLiteral("11"));

        // Nothing loaded any more: Delete asks, then wants a pager.
        t.prompter.clear();
        // The prompter is cleared so texts() holds only the delete dialogs. The queued Yes answers
        // the confirmation, and the second message shows that Delete still refuses because nothing
        // is loaded.
        t.prompter.answerYes();
        click(list, "cmddelete");
        QCOMPARE(t.prompter.texts(),
                 (QStringList {QStringLiteral("Do you Want to Delete"),
                               QStringLiteral("Please select the Pager")}));
    }

    // Each row names a list screen by its menu name. It also says whether a scheduler may Modify
    // and Delete there; only the tracking-code list allows it.
    void schedulerGating_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("mayChange");
        QTest::newRow("holidays") << "frmmodifydelofholiday" << false;
        QTest::newRow("pagers") << "frmmodifydelpager" << false;
        QTest::newRow("tracking codes") << "frmmodifydelAbcode" << true;
        QTest::newRow("outputs") << "frmcommtype" << false;
    }
    void schedulerGating()
    {
        QFETCH(QString, screen);
        QFETCH(bool, mayChange);
        TestServices t;
        // The scheduler user replaces admin; the checks below show the menu and New stay available
        // to that user on all four screens.
        MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
        QVERIFY(main.menuAction(screen)->isEnabled());
        main.menuAction(screen)->trigger();
        // value(0) gives null when no screen is open, which the next check catches.
        QWidget *list = main.openScreens().value(0);
        QVERIFY(list);
        QVERIFY(child<QPushButton>(list, "cmdnew")->isEnabled());
        QCOMPARE(child<QPushButton>(list, "cmdmodify")->isEnabled(), mayChange);
        QCOMPARE(child<QPushButton>(list, "cmddelete")->isEnabled(), mayChange);
    }

    // Leaving the pager identifier, by Tab, Shift+Tab or a click elsewhere, lands in the number;
    // a Save refused for want of an identifier still puts the focus back in it.
    void pagerIdentifierLeadsToNumber_data()
    {
        // Codes for how the identifier is left: 0 Tab, 1 Shift+Tab, 2 a press on Exit, 3 Save with
        // an empty identifier; the second column is the control that should end up with focus.
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("focused");
        QTest::newRow("tab") << 0 << "txtPagerNr";
        QTest::newRow("shift tab") << 1 << "txtPagerNr";
        QTest::newRow("click exit") << 2 << "txtPagerNr";
        QTest::newRow("refused save") << 3 << "txtPagerID";
    }
    void pagerIdentifierLeadsToNumber()
    {
        QFETCH(int, how);
        QFETCH(QString, focused);
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        // Focus only moves within the active window, so the main window must be shown and active
        // before any focus check can pass.
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto *add = main.show<frmpagermain>();
        auto *id = child<QLineEdit>(add, "txtPagerID");
        id->setFocus();
        // The QTRY variant retries while events are processed, because setFocus on a freshly shown
        // screen may take effect later.
        QTRY_VERIFY(id->hasFocus());
        // Case 2 only presses Exit without releasing it. The press takes focus out of the
        // identifier, but a push button's click needs the release, so the screen stays open for
        // the focus check.
        if (how == 0)
            QTest::keyClick(id, Qt::Key_Tab);
        else if (how == 1)
            QTest::keyClick(id, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == 2)
            QTest::mousePress(child<QPushButton>(add, "cmdExit"), Qt::LeftButton);
        else
            click(add, "cmdsave");
        // A short wait lets queued focus handling finish before the focused widget is read.
        QTest::qWait(20);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focused);
        // Only the refused Save leaves a message, and it must be the single one.
        if (how == 3)
            QCOMPARE(t.prompter.texts(), QStringList {QStringLiteral("Please fill details")});
    }

    // An existing code still closes the add screen and shows the list.
    void trackingAddHandsOver()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
        auto *add = main.show<frmabsentcode>();
        child<QLineEdit>(add, "txtabsentcode")->setText(QStringLiteral("S"));
        child<QLineEdit>(add, "txtabsentdescription")->setText(QStringLiteral("Sick"));
        // A successful save closes the add screen and shows the tracking-code list: two rows, the
        // header and "S".
        click(add, "cmdsave");
        // The retrying check allows the add screen to close after pending events rather than at
        // once.
        QTRY_VERIFY(!main.find<frmabsentcode>());
        auto *list = main.find<frmmodifydelAbcode>();
        QVERIFY(list);
        QCOMPARE(child<Grid>(list, "MSHFlexGrid1")->rows(), 2);

        add = main.show<frmabsentcode>();
        // "s" collides with the saved "S", so the duplicate check ignores case. Even the refused
        // add closes its screen and leaves the list open.
        child<QLineEdit>(add, "txtabsentcode")->setText(QStringLiteral("s"));
        child<QLineEdit>(add, "txtabsentdescription")->setText(QStringLiteral("Other"));
        QTest::keyClick(child<QLineEdit>(add, "txtabsentdescription"), Qt::Key_Return);
        QCOMPARE(t.prompter.last(), QStringLiteral("Sorry, Absent Code is  already exist"));
        QTRY_VERIFY(!main.find<frmabsentcode>());
        QVERIFY(main.find<frmmodifydelAbcode>());
    }

    void outputColourAndReport()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *add = main.show<frmcommtypenew>();
        // The colour is set directly on the button and must still be on it after the save.
        child<ColourButton>(add, "cmdcolor")->setColour(0x00FF00);
        child<QLineEdit>(add, "txtcommtype")->setText(QStringLiteral("Vacation"));
        // "leave" is refused while "Leave" is accepted, so the category must match an available
        // entry with its case.
        child<SimpleCombo>(add, "cmbcategory")->setEditText(QStringLiteral("leave"));
        click(add, "cmdsave");
        QCOMPARE(t.prompter.last(), QStringLiteral("Sorry, Selected item not available"));
        child<SimpleCombo>(add, "cmbcategory")->setEditText(QStringLiteral("Leave"));
        click(add, "cmdsave");
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
        QCOMPARE(child<ColourButton>(add, "cmdcolor")->colour(), 0x00FF00);

        auto *list = main.show<frmcommtype>();
        auto *grid = child<Grid>(list, "MSHFlexGrid1");
        // Column 3 of the list holds the colour as its decimal integer text.
        QCOMPARE(grid->text(1, 3), QString::number(0x00FF00));
        grid->setCurrent(1, 0);
        grid->setFocus();
        // Return on a selected grid row loads that row into the list screen's own colour button
        // and category combo.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(child<ColourButton>(list, "cmdcolor")->colour(), 0x00FF00);
        QCOMPARE(child<SimpleCombo>(list, "cmbcategory")->currentText(), QStringLiteral("Leave"));

        // The report goes from the list to a criteria screen and then to a result screen, each
        // found in the main window.
        click(list, "cmdReport");
        auto *criteria = main.find<frmreportofcommtype>();
        QVERIFY(criteria);
        child<QCheckBox>(criteria, "chkcategory")->setChecked(true);
        child<QComboBox>(criteria, "cmbcategory")->setCurrentText(QStringLiteral("Leave"));
        click(criteria, "cmdsearch");
        auto *result = main.find<frmreportgridofcommtype>();
        QVERIFY(result);
        const Table shown = child<Grid>(result, "MSHflexreport1")->toTable();
        QCOMPARE(shown.rowTexts(0),
                 (QStringList {QStringLiteral("Comm Type"), QStringLiteral("Comm Category")}));
        QCOMPARE(shown.rowTexts(1), (QStringList {QStringLiteral("Vacation"), QStringLiteral("Leave")}));
        // The first two rows are the headings and the one saved output; the table has three rows
        // in all.
        QCOMPARE(shown.rows(), 3);
        QVERIFY(child<QPushButton>(result, "cmdexport")->isEnabled());
    }

    void holidayReportFromList()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *list = main.show<frmmodifydelofholiday>();
        // New opens the holiday add screen, where Return in the description saves.
        click(list, "cmdnew");
        auto *add = main.find<frmholiday>();
        child<DatePicker>(add, "dtpholidate")->setValue(QDate(2026, 12, 25));
        child<QLineEdit>(add, "txtdescription")->setText(QStringLiteral("Christmas"));
        QTest::keyClick(child<QLineEdit>(add, "txtdescription"), Qt::Key_Return);
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
        // Showing the list again brings the same list widget forward; its grid now holds the
        // header and the saved holiday.
        main.show<frmmodifydelofholiday>();
        QCOMPARE(child<Grid>(list, "MSHFlexGrid1")->rows(), 2);
        click(list, "cmdReport");
        auto *criteria = main.find<frmreportofholiday>();
        // The description combo starts on a single-space entry, and searching from that default
        // still lists the saved holiday.
        QCOMPARE(child<QComboBox>(criteria, "cmbholidescp")->currentText(), QStringLiteral(" "));
        click(criteria, "cmdsearch");
        auto *result = main.find<frmrepgridofholiday>();
        QVERIFY(result);
        // Column 1 of the result shows the date in month/day/year form under the test locale.
        QCOMPARE(child<Grid>(result, "MSHflexreport1")->text(1, 1), QStringLiteral("12/25/2026"));
        // child already aborts on a missing name; the check only records that the button exists.
        QVERIFY(child<QPushButton>(result, "Command1"));
    }
};

QTEST_MAIN(TestEntryScreens)
#include "tst_entryscreens.moc"
