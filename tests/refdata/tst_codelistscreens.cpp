/*
 * Drives the code-list screens through an MDIRotaweave main window built on TestServices, clicking
 * buttons and typing keys as a user would. It checks the prompts recorded by t.prompter and the
 * rows left in the database. Screens open from menu actions or commands. A list screen holds a
 * name combo and an id combo kept in step, and its add and modify buttons open the frmnew and
 * frmmodify dialogs, whose labels and visible fields change to suit the list. Dialogs close some
 * time after a successful save, so the tests wait for that before reading the refreshed list. The
 * signed-in role, admin or scheduler, decides which buttons are enabled.
 */
#include "refdata/screens/CodeListScreens.h"
#include "refdata/screens/RefdataWidgets.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Inputs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void click(QWidget *screen, const char *name)
{
    // Fails the check, with the object name as message, when the button is missing or disabled, so
    // a click on a disabled button cannot pass silently.
    auto *b = screen->findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestCodeListScreens : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    // Add, rename and delete a city through the screen and the two dialogs.
    void cityEndToEnd()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        QVERIFY(main.menuAction(QStringLiteral("frmcitymain"))->isEnabled());
        main.menuAction(QStringLiteral("frmcitymain"))->trigger();
        auto *city = main.find<frmcitymain>();
        QVERIFY(city);
        QCOMPARE(city->windowTitle(), QStringLiteral("City"));
        auto *names = city->findChild<SimpleCombo *>(QStringLiteral("cmbcity"));
        auto *numbers = city->findChild<QComboBox *>(QStringLiteral("cmbcityid"));
        QVERIFY(names && numbers);
        // A fresh database has no cities, so the combo starts empty.
        QCOMPARE(names->count(), 0);

        // Enter in the empty text box opens the add dialog in city mode.
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        auto *add = main.find<frmnew>();
        QVERIFY(add);
        QCOMPARE(add->windowTitle(), QStringLiteral("New City"));
        QCOMPARE(add->findChild<QLabel *>(QStringLiteral("lblname"))->text(), QStringLiteral("City Name"));
        // The colour button stays hidden for cities.
        QVERIFY(add->findChild<QWidget *>(QStringLiteral("cmdcolor"))->isHidden());
        // The leading space is kept, as the item list below shows.
        add->findChild<QLineEdit *>(QStringLiteral("txtname"))->setText(QStringLiteral(" Zürich"));
        // Return in the name box saves, just as cmdsave does for the second city.
        QTest::keyClick(add->findChild<QLineEdit *>(QStringLiteral("txtname")), Qt::Key_Return);
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Saved"));
        // The dialog closes after the save rather than at once, so the test polls for it.
        QTRY_VERIFY(!main.find<frmnew>());
        // Shows the city list again before the next key press on its combo.
        main.show<frmcitymain>();
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        add = main.find<frmnew>();
        add->findChild<QLineEdit *>(QStringLiteral("txtname"))->setText(QStringLiteral("Albany"));
        click(add, "cmdsave");
        QTRY_VERIFY(!main.find<frmnew>());
        QCOMPARE(names->items(), (QStringList {QStringLiteral(" Zürich"), QStringLiteral("Albany")}));
        // The id combo holds one entry per name.
        QCOMPARE(numbers->count(), 2);
        // exportItems hands out the names in the combo's order.
        QCOMPARE(city->exportItems(), names->items());

        // A name typed in another case fails the selection check.
        t.prompter.clear();
        names->setEditText(QStringLiteral("albany"));
        // The rename dialog never opens.
        click(city, "cmdmodify");
        QCOMPARE(t.prompter.texts(), QStringList {QStringLiteral("Sorry, Selected item not available")});
        QVERIFY(!main.find<frmmodify>());

        names->setEditText(QStringLiteral("Albany"));
        click(city, "cmdmodify");
        auto *rename = main.find<frmmodify>();
        QVERIFY(rename);
        // The dialog is filled with the selected name and carries a label worded for cities.
        QCOMPARE(rename->findChild<QLineEdit *>(QStringLiteral("txtOldName"))->text(),
                 QStringLiteral("Albany"));
        QCOMPARE(rename->findChild<QLabel *>(QStringLiteral("lblnewname"))->text(),
                 QStringLiteral("New City Name"));
        rename->findChild<QLineEdit *>(QStringLiteral("txtNewName"))->setText(QStringLiteral("ALBANY"));
        click(rename, "cmdModify");
        // A case variant of the item's own name is refused for cities, and the dialog stays open
        // for another try.
        QCOMPARE(t.prompter.last(), QStringLiteral("Sorry, City name already exist"));
        QVERIFY(main.find<frmmodify>());
        rename->findChild<QLineEdit *>(QStringLiteral("txtNewName"))->setText(QStringLiteral("Boston"));
        click(rename, "cmdModify");
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Modified"));
        QTRY_VERIFY(!main.find<frmmodify>());
        QCOMPARE(names->items(), (QStringList {QStringLiteral(" Zürich"), QStringLiteral("Boston")}));

        t.prompter.clear();
        names->setEditText(QStringLiteral("Boston"));
        // Delete asks first; the queued Yes lets it go through to Record Deleted.
        t.prompter.answerYes();
        click(city, "cmddelete");
        QCOMPARE(t.prompter.texts(),
                 (QStringList {QStringLiteral("Do you want to Delete city :: Boston"),
                               QStringLiteral("Record Deleted")}));
        QCOMPARE(names->items(), QStringList {QStringLiteral(" Zürich")});

        // Export hands over the list as shown; Esc closes the list at once, without a question.
        QCOMPARE(city->exportItems(), QStringList {QStringLiteral(" Zürich")});
        // The export button must be enabled with one item listed.
        click(city, "cmdexport");
        t.prompter.clear();
        main.show();
        // The window must be active and the combo focused for the Esc key to reach the list.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        names->setFocus();
        QTest::keyClick(names->lineEdit(), Qt::Key_Escape);
        QTRY_VERIFY(!main.find<frmcitymain>());
        QVERIFY(t.prompter.shown.isEmpty());
    }

    void employeeTypeDialog()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        auto *types = main.show<frmemptypemain>();
        auto *names = types->findChild<SimpleCombo *>(QStringLiteral("cmbemptype"));
        // FT is a built-in type, so its name cannot change.
        names->setEditText(QStringLiteral("FT"));
        click(types, "cmdmodify");
        auto *rename = main.find<frmmodify>();
        auto *newName = rename->findChild<QLineEdit *>(QStringLiteral("txtNewName"));
        QCOMPARE(newName->text(), QStringLiteral("FT"));
        // The new-name box shows the locked name and is disabled, leaving only the colour to edit.
        QVERIFY(!newName->isEnabled());
        auto *colour = rename->findChild<ColourButton *>(QStringLiteral("cmdcolor"));
        QVERIFY(!colour->isHidden());
        // The button starts with FT's stored colour.
        QCOMPARE(colour->colour(), 16777215);
        colour->setColour(0x0000FF);
        click(rename, "cmdModify");
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Modified"));
        // The colour lands in typ_color of tblEmpType, read back by type name.
        QCOMPARE(
            t.db->scalar(QStringLiteral("select typ_color from tblEmpType where typ_emptype = 'FT'")).toInt(),
            0x0000FF);
    }

    void schedulerMayOnlyAdd_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("mayChange");
        // The city and late-reason rows agree with each list's everyoneMayChange checked in the
        // other test.
        QTest::newRow("city") << "frmcitymain" << false;
        QTest::newRow("late reasons") << "frmreasonmain" << true;
        QTest::newRow("record codes") << "frmdisccodemain" << false;
    }
    void schedulerMayOnlyAdd()
    {
        QFETCH(QString, screen);
        QFETCH(bool, mayChange);
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
        QVERIFY(main.runCommand(screen));
        // Takes the last open screen as the one runCommand just opened.
        QWidget *list = nullptr;
        for (Screen *s : main.openScreens())
            list = s;
        QVERIFY(list);
        QVERIFY(list->findChild<QPushButton *>(QStringLiteral("cmdnew"))->isEnabled());
        QCOMPARE(list->findChild<QPushButton *>(QStringLiteral("cmdmodify"))->isEnabled(), mayChange);
        QCOMPARE(list->findChild<QPushButton *>(QStringLiteral("cmddelete"))->isEnabled(), mayChange);
    }

    void payDayMenu()
    {
        TestServices t;
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        QVERIFY(main.menuAction(Commands::payday)->isEnabled());
        main.menuAction(Commands::payday)->trigger();
        auto *paydays = main.find<frmpaydaymain>();
        QVERIFY(paydays);
        click(paydays, "cmdnew");
        auto *add = main.find<frmnew>();
        // For pay days the add dialog swaps the name box for a date picker.
        QVERIFY(!add->findChild<QWidget *>(QStringLiteral("DTPDate"))->isHidden());
        QVERIFY(add->findChild<QWidget *>(QStringLiteral("txtname"))->isHidden());
        add->findChild<DatePicker *>(QStringLiteral("DTPDate"))->setValue(QDate(2026, 3, 13));
        click(add, "cmdsave");
        // The saved date is listed under its month/day/year name.
        QCOMPARE(paydays->exportItems(), QStringList {QStringLiteral("3/13/2026")});
    }
};

QTEST_MAIN(TestCodeListScreens)
#include "tst_codelistscreens.moc"
