/*
 * Drives the user screens through an MDIRotaweave window built from TestServices, which holds the
 * database, a clock and a prompter that records messages and gives scripted answers. Each case
 * builds the window with TestServices::admin() or scheduler() and opens a screen with show<>(). It
 * finds widgets by object name and triggers them with QTest clicks or keys. It then checks the
 * recorded messages and the tbluser or tbluserlogs rows.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "support/TestSupport.h"
#include "users/Passwords.h"
#include "users/screens/frmNewUser.h"
#include "users/screens/frmUserModify.h"
#include "users/screens/frmuserdelete.h"
#include "users/screens/frmuserlogs.h"
#include "users/screens/frmuserlogsgrid.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestUserScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void schedulerChangesOnlyOwnPassword();
    void newUserEnterInTypeSaves();
    void logGridDeletesUpwardSelection();
    void deleteListInTableOrder();
    void deleteWithoutChoiceKeepsLastAdminCheck();
};

// A Scheduler can open the modify screen but not the new-user screen, and both combos are fixed to
// the Scheduler's own account and disabled. The old password check is case-sensitive: OLDPW1 is
// refused for Oldpw1 and the typed text is kept. After a successful change the fields clear, the
// stored value passes Passwords::verify, and the type stays Scheduler.
void TestUserScreens::schedulerChangesOnlyOwnPassword()
{
    TestServices t;
    t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    t.db.addUser(QStringLiteral("sched"), QStringLiteral("Oldpw1"), QStringLiteral("Scheduler"));
    MDIRotaweave main(t.services(), TestServices::scheduler(), ScreenRegistry::withAllScreens());
    QVERIFY(main.menuAction(QStringLiteral("frmUserModify"))->isEnabled());
    QVERIFY(!main.menuAction(QStringLiteral("frmNewUser"))->isEnabled());
    auto *s = main.show<frmUserModify>();
    auto *name = s->findChild<QComboBox *>(QStringLiteral("cmbusername"));
    auto *type = s->findChild<QComboBox *>(QStringLiteral("cmbusertype"));
    QCOMPARE(name->currentText(), QStringLiteral("sched"));
    QCOMPARE(type->currentText(), QStringLiteral("Scheduler"));
    QVERIFY(!name->isEnabled());
    QVERIFY(!type->isEnabled());

    auto *oldPw = s->findChild<QLineEdit *>(QStringLiteral("txtoldpassword"));
    auto *newPw = s->findChild<QLineEdit *>(QStringLiteral("txtnewpassword"));
    auto *retype = s->findChild<QLineEdit *>(QStringLiteral("txtretypepw"));
    auto *modify = s->findChild<QPushButton *>(QStringLiteral("cmdModify"));
    oldPw->setText(QStringLiteral("OLDPW1"));
    newPw->setText(QStringLiteral("Newpw1"));
    retype->setText(QStringLiteral("Newpw1"));
    QTest::mouseClick(modify, Qt::LeftButton);
    QCOMPARE(t.prompter.last(), QStringLiteral("Old Password is Wrong"));
    QCOMPARE(oldPw->text(), QStringLiteral("OLDPW1"));

    oldPw->setText(QStringLiteral("Oldpw1"));
    QTest::mouseClick(modify, Qt::LeftButton);
    QCOMPARE(t.prompter.last(), QStringLiteral("Record Updated"));
    QVERIFY(oldPw->text().isEmpty() && newPw->text().isEmpty() && retype->text().isEmpty());
    const QString stored =
        t.db->scalar(QStringLiteral("SELECT us_PW FROM tbluser WHERE us_UN = ?"), {QStringLiteral("sched")})
            .toString();
    QVERIFY(Passwords::verify(QStringLiteral("Newpw1"), stored));
    QCOMPARE(
        t.db->scalar(QStringLiteral("SELECT us_Type FROM tbluser WHERE us_UN = ?"), {QStringLiteral("sched")})
            .toString(),
        QStringLiteral("Scheduler"));
}

void TestUserScreens::newUserEnterInTypeSaves()
{
    TestServices t;
    t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmNewUser>();
    s->findChild<QLineEdit *>(QStringLiteral("txtusername"))->setText(QStringLiteral("newbie"));
    s->findChild<QLineEdit *>(QStringLiteral("txtpassword"))->setText(QStringLiteral("pass55"));
    s->findChild<QLineEdit *>(QStringLiteral("txtretypepw"))->setText(QStringLiteral("pass55"));
    auto *type = s->findChild<QComboBox *>(QStringLiteral("cmbusertype"));
    type->setCurrentText(QStringLiteral("Scheduler"));
    // Return in the type combo saves the record. The name box then clears while the type stays
    // Scheduler, and the row is found when looked up as NEWBIE.
    QTest::keyClick(type, Qt::Key_Return);
    QCOMPARE(t.prompter.texts(), QStringList {QStringLiteral("Record Saved")});
    QVERIFY(s->findChild<QLineEdit *>(QStringLiteral("txtusername"))->text().isEmpty());
    QCOMPARE(type->currentText(), QStringLiteral("Scheduler"));
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT us_Type FROM tbluser WHERE us_UN = ?"),
                          {QStringLiteral("NEWBIE")})
                 .toString(),
             QStringLiteral("Scheduler"));
}

// Four sessions for today with no time out produce a grid of header, four rows and an empty row,
// six in all. Column 7, Diff, holds a single space for each.
void TestUserScreens::logGridDeletesUpwardSelection()
{
    TestServices t;
    const int id = t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    for (int i = 0; i < 4; ++i) {
        t.db->insert(QStringLiteral("tbluserlogs"),
                     {{QStringLiteral("ul_UserID"), id},
                      {QStringLiteral("ul_sessionID"), i + 1},
                      {QStringLiteral("ul_Dt"), t.clock.today()},
                      {QStringLiteral("ul_TimeIN"), QTime(8 + i, 0)}});
    }
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *search = main.show<frmuserlogs>();
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("cmdsearch")), Qt::LeftButton);
    auto *result = main.find<frmuserlogsgrid>();
    QVERIFY(result);
    auto *grid = result->findChild<Grid *>(QStringLiteral("MSHflexreport1"));
    QCOMPARE(grid->rows(), 6);
    QCOMPARE(grid->text(1, 7), QStringLiteral(" "));

    // Current row 3, selection extended up to row 2.
    grid->setCurrent(3, 0);
    grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 8)),
                                   QItemSelectionModel::Select);
    QCOMPARE(grid->rowSel(), 2);
    // The yes answer is queued before the click because Delete asks for confirmation first.
    t.prompter.answerYes();
    QTest::mouseClick(result->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
    QCOMPARE(t.prompter.texts(), (QStringList {"Do you want to Delete Selected Records", "Records Deleted"}));
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(grid->text(1, 5), QStringLiteral("08:00"));
    QCOMPARE(grid->text(2, 5), QStringLiteral("11:00"));
}

void TestUserScreens::deleteListInTableOrder()
{
    TestServices t;
    // The users are added in an order that differs from alphabetical order, so the list order
    // shows which of the two the screen uses.
    t.db.addUser(QStringLiteral("zed55"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    t.db.addUser(QStringLiteral("mike5"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmuserdelete>();
    auto *list = s->findChild<QListWidget *>(QStringLiteral("lstUser"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // The order the accounts were created in, not the alphabet.
    QCOMPARE(names, (QStringList {"zed55", "admin", "mike5"}));
}

// With no user chosen, Delete still runs the last-Admin check and reports it while only one Admin
// exists. Once a second Admin exists, no name is chosen, so nothing is asked and all three
// accounts remain.
void TestUserScreens::deleteWithoutChoiceKeepsLastAdminCheck()
{
    TestServices t;
    t.db.addUser(QStringLiteral("admin"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    t.db.addUser(QStringLiteral("sched"), QStringLiteral("Secret1"), QStringLiteral("Scheduler"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmuserdelete>();
    // Setting the current row to -1 clears the choice and leaves the name box empty.
    s->findChild<QListWidget *>(QStringLiteral("lstUser"))->setCurrentRow(-1);
    QVERIFY(s->findChild<QLineEdit *>(QStringLiteral("txtusername"))->text().isEmpty());
    t.prompter.clear();
    QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
    QCOMPARE(t.prompter.texts(),
             QStringList {QStringLiteral("Can't Delete as Database have last Admin User")});

    // With a second Admin and still nobody chosen, nothing is asked and nothing goes.
    t.db.addUser(QStringLiteral("admin2"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    t.prompter.clear();
    QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
    QVERIFY(t.prompter.texts().isEmpty());
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM tbluser")).toInt(), 3);
}

QTEST_MAIN(TestUserScreens)
#include "tst_userscreens.moc"
