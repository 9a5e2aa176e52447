/*
 * Runs one data-driven test over the four list screens to show they share a search, load and
 * delete flow. One holiday, pager, tracking code and output are first added straight through the
 * data-layer add functions, so each list starts with exactly one entry. Each screen is then opened
 * by its menu name and taken through load and delete. The search box, number label and filled
 * field have different object names on each screen, so the data rows supply them.
 */
#include "refdata/CommOutputs.h"
#include "refdata/Holidays.h"
#include "refdata/Pagers.h"
#include "refdata/TrackingCodes.h"
#include "refdata/screens/HolidayScreens.h"
#include "refdata/screens/OutputScreens.h"
#include "refdata/screens/PagerScreens.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/TrackingCodeScreens.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The list screens share one search-and-load flow: the same load, the same buttons, and a
// delete that forgets the loaded entry and empties the fields it filled.
class TestTypeAheadScreens : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    // Columns: the screen's menu name, its search box, the label that shows the loaded row's
    // number, and a field that the load fills.
    void loadThenDelete_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("numberLabel");
        QTest::addColumn<QString>("field"); // a field the loaded row fills
        QTest::newRow("holidays") << "frmmodifydelofholiday"
                                  << "txtdescription1"
                                  << "Label3"
                                  << "txtdescription";
        QTest::newRow("pagers") << "frmmodifydelpager"
                                << "txtpager"
                                << "Label3"
                                << "txtPagerNr";
        QTest::newRow("tracking codes") << "frmmodifydelAbcode"
                                        << "Text1"
                                        << "Label1"
                                        << "txtdescription";
        QTest::newRow("outputs") << "frmcommtype"
                                 << "txtcommtype1"
                                 << "Label3"
                                 << "txtcommtype";
    }
    void loadThenDelete()
    {
        QFETCH(QString, screen);
        QFETCH(QString, search);
        QFETCH(QString, numberLabel);
        QFETCH(QString, field);
        TestServices t;
        // Every table gets one row, so each grid starts with the header plus one entry.
        Holidays::add(*t.db, t.prompter, QDate(2026, 12, 25), QStringLiteral("Christmas"));
        Pagers::add(*t.db, t.prompter, QStringLiteral("P1"), QStringLiteral("555"));
        TrackingCodes::add(*t.db, t.prompter, QStringLiteral("S"), QStringLiteral("Sick"));
        CommOutputs::add(*t.db, t.prompter, QStringLiteral("Vacation"), QStringLiteral("Leave"), 0x00FF00);
        MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
        main.menuAction(screen)->trigger();
        QWidget *list = main.openScreens().value(0);
        QVERIFY(list);

        QStringList buttons;
        // Only direct children are taken, and colour buttons are skipped. This leaves just the
        // action buttons in child order, and the comparison then checks that order as well as the
        // names.
        for (auto *b : list->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<ColourButton *>(b))
                buttons << b->objectName();
        }
        QCOMPARE(buttons, (QStringList {"cmdnew", "cmdmodify", "cmddelete", "cmdReport", "cmdexit"}));

        auto *grid = list->findChild<Grid *>(QStringLiteral("MSHFlexGrid1"));
        auto *box = list->findChild<QLineEdit *>(search);
        auto *number = list->findChild<QLabel *>(numberLabel);
        auto *filled = list->findChild<QLineEdit *>(field);
        QVERIFY(grid && box && number && filled);
        // The number label is hidden from the start, yet a load still writes the number into it.
        QVERIFY(number->isHidden());
        QCOMPARE(grid->rows(), 2);

        box->setFocus();
        // Down loads grid row 1: the search box takes column 0 and the number label takes column
        // 2.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), grid->text(1, 0));
        QCOMPARE(number->text(), grid->text(1, 2));
        QVERIFY(!filled->text().isEmpty());

        t.prompter.clear();
        // The queued Yes answers the confirmation; the delete then reports success, empties both
        // fields and leaves only the grid's header row.
        t.prompter.answerYes();
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("cmddelete")), Qt::LeftButton);
        QCOMPARE(t.prompter.texts(),
                 (QStringList {QStringLiteral("Do you Want to Delete"), QStringLiteral("Record Deleted")}));
        QVERIFY(number->text().isEmpty());
        QVERIFY(filled->text().isEmpty());
        QCOMPARE(grid->rows(), 1);
    }
};

QTEST_MAIN(TestTypeAheadScreens)
#include "tst_typeaheadscreens.moc"
