/*
 * Checks the reminder screens against the fake clock, database and prompter that TestServices
 * provides. Rows seeded into tblRem become frmRemshow pop-ups when MDIRotaweave::runReminderCheck
 * runs. The tests then click buttons and read back row status, stored times and grid text. Each
 * test builds its own TestServices and sets the clock before seeding, so t.clock.today() gives the
 * reminder date. The main window is built after seeding, and checks are only run once it exists.
 * The last test drives ReminderPopups through a bare TestHost instead, calling rebuild and then
 * check.
 */
#include "reminders/screens/ReminderPopups.h"
#include "reminders/screens/frmRemNew.h"
#include "reminders/screens/frmRemReport.h"
#include "reminders/screens/frmRemReport1.h"
#include "reminders/screens/frmRemshow.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {
// Inserts a reminder with status 1, the state the tests treat as still due to pop up. Returns the
// key from insert as an int, which the tests compare against id labels and use in status queries.
int addReminder(TestDb &db, const QString &user, QDate date, QTime time, const QString &memo)
{
    return int(db->insert(QStringLiteral("tblRem"),
                          {{QStringLiteral("Rem_DT"), date},
                           {QStringLiteral("Rem_Time"), time},
                           {QStringLiteral("Rem_Memo"), memo},
                           {QStringLiteral("Rem_UserName"), user},
                           {QStringLiteral("Rem_Status"), 1}}));
}

// Reads Rem_Status for one row. The key column depends on the table: tblRem is keyed by Rem_ID,
// and any other table name, such as tblRemTemp, is searched by Rem_RemID using the same id.
int status(TestDb &db, const QString &table, int id)
{
    return db
        ->scalar(QStringLiteral("SELECT Rem_Status FROM %1 WHERE %2 = ?")
                     .arg(table,
                          table == QLatin1String("tblRem") ? QStringLiteral("Rem_ID")
                                                           : QStringLiteral("Rem_RemID")),
                 {id})
        .toInt();
}
} // namespace

class TestReminderScreens : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before all tests. Expected text such as 12/13/2026 and 09:15 depends on the locale
    // it sets.
    void initTestCase() { useTestLocale(); }
    void dueReminderPopsUpOnceAndCloses();
    void fivePopupsPerCheck();
    void snoozeFromPopup();
    void newReminderScreen();
    void modifyFromList();
    void popupsOpenThroughTheirHost();
};

void TestReminderScreens::dueReminderPopsUpOnceAndCloses()
{
    TestServices t;
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    const int id =
        addReminder(t.db, QStringLiteral("ADMIN"), t.clock.today(), QTime(9, 15), QStringLiteral("Call Pat"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());

    // At 9:00 the 9:15 reminder is not yet due, so the first check must open nothing.
    main.runReminderCheck();
    QVERIFY(ReminderPopups::of(main).showing().isEmpty());
    t.clock.set(QDateTime(t.clock.today(), QTime(9, 15, 5)));
    main.runReminderCheck();
    // A second check 30 seconds later, at 9:15:35, is still in the same minute and must not open a
    // duplicate of the pop-up already showing.
    t.clock.advanceSecs(30);
    main.runReminderCheck();
    const QList<frmRemshow *> shown = ReminderPopups::of(main).showing();
    QCOMPARE(shown.size(), 1);
    frmRemshow *popup = shown.first();
    QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("lblTime"))->text(), QStringLiteral("09:15"));
    QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("lblDate"))->text(), QStringLiteral("12/13/2026"));
    QCOMPARE(popup->findChild<QPlainTextEdit *>(QStringLiteral("txtReminder"))->toPlainText(),
             QStringLiteral("Call Pat"));
    // Label3 on the pop-up carries the tblRem id of the reminder it shows.
    QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QString::number(id));

    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QTRY_VERIFY(ReminderPopups::of(main).showing().isEmpty());
    // Close sets the status to 0 in both tblRem and tblRemTemp.
    QCOMPARE(status(t.db, QStringLiteral("tblRem"), id), 0);
    QCOMPARE(status(t.db, QStringLiteral("tblRemTemp"), id), 0);
    // With its status now 0, the closed reminder stays away on the next check, and no prompt is
    // shown anywhere in the process.
    main.runReminderCheck();
    QVERIFY(ReminderPopups::of(main).showing().isEmpty());
    QVERIFY(t.prompter.shown.isEmpty());
}

void TestReminderScreens::fivePopupsPerCheck()
{
    TestServices t;
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    // The user name is lowercase "admin" here and "ADMIN" in the first test, yet both show up for
    // the admin login.
    for (int i = 1; i <= 6; ++i)
        addReminder(t.db, QStringLiteral("admin"), t.clock.today(), QTime(9, 30),
                    QStringLiteral("memo %1").arg(i));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    t.clock.set(QDateTime(t.clock.today(), QTime(9, 30, 1)));
    main.runReminderCheck();
    QList<frmRemshow *> shown = ReminderPopups::of(main).showing();
    // One check opens at most five pop-ups, so the sixth reminder due at 9:30 waits for the next
    // check.
    QCOMPARE(shown.size(), 5);
    // Cascaded: each one lower and further right than the one before.
    const QPoint first = shown[0]->parentWidget()->pos();
    // parentWidget is the sub-window holding each pop-up, so these are window positions inside the
    // main window.
    const QPoint second = shown[1]->parentWidget()->pos();
    QVERIFY(second.x() > first.x() && second.y() > first.y());
    // The next check in the same minute brings the sixth, and no second copy of the five.
    t.clock.advanceSecs(30);
    main.runReminderCheck();
    shown = ReminderPopups::of(main).showing();
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown.last()->findChild<QPlainTextEdit *>(QStringLiteral("txtReminder"))->toPlainText(),
             QStringLiteral("memo 6"));
    // One put away with Exit comes back at the next check of its minute.
    QTest::mouseClick(shown.first()->findChild<QPushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
    QTRY_COMPARE(ReminderPopups::of(main).showing().size(), 5);
    // The clock is still at 9:30:31. Exit left the reminder due, so this check reopens it,
    // bringing the count back to six.
    main.runReminderCheck();
    QCOMPARE(ReminderPopups::of(main).showing().size(), 6);
}

void TestReminderScreens::snoozeFromPopup()
{
    TestServices t;
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    const int id =
        addReminder(t.db, QStringLiteral("admin"), t.clock.today(), QTime(10, 50), QStringLiteral("x"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    t.clock.set(QDateTime(t.clock.today(), QTime(10, 50, 20)));
    main.runReminderCheck();
    // value(0) returns null when nothing is showing, so the QVERIFY below fails cleanly instead of
    // crashing.
    frmRemshow *popup = ReminderPopups::of(main).showing().value(0);
    QVERIFY(popup);
    auto *minutes = popup->findChild<QLineEdit *>(QStringLiteral("txtSnoozeTime"));
    QCOMPARE(minutes->text(), QStringLiteral("5"));
    minutes->clear();
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("cmdSnooze")), Qt::LeftButton);
    // An empty snooze field is refused with a prompt and the pop-up stays open.
    QCOMPARE(t.prompter.last(), QStringLiteral("Please Fill the Snooze Time"));
    QTest::keyClicks(minutes, QStringLiteral("7x5"));
    // The field keeps only the digits, so "7x5" becomes 75 minutes.
    QCOMPARE(minutes->text(), QStringLiteral("75"));
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("cmdSnooze")), Qt::LeftButton);
    QTRY_VERIFY(ReminderPopups::of(main).showing().isEmpty());
    // 10:50 plus 75 minutes gives 12:05. Snoozing rewrites Rem_Time in place and keeps the status
    // at 1.
    QCOMPARE(
        Query::toTime(t.db->scalar(QStringLiteral("SELECT Rem_Time FROM tblRem WHERE Rem_ID = ?"), {id})),
        QTime(12, 5));
    QCOMPARE(status(t.db, QStringLiteral("tblRem"), id), 1);
    t.clock.set(QDateTime(t.clock.today(), QTime(12, 5)));
    // At 12:05 the snoozed reminder is due again and pops up.
    main.runReminderCheck();
    QCOMPARE(ReminderPopups::of(main).showing().size(), 1);
}

void TestReminderScreens::newReminderScreen()
{
    TestServices t;
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 14, 30)));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *s = main.show<frmRemNew>();
    auto *memo = s->findChild<QLineEdit *>(QStringLiteral("txtRemMemo"));
    auto *time = s->findChild<QTimeEdit *>(QStringLiteral("DTPTime"));
    auto *save = s->findChild<QPushButton *>(QStringLiteral("cmdSave"));
    // The time field starts at the clock's minute with the seconds dropped: 10:14:30 shows as
    // 10:14.
    QCOMPARE(time->time(), QTime(10, 14));
    QTest::keyClicks(memo, QStringLiteral("Pat&Lee"));
    // Typing & is turned into " and" as it is entered, so "Pat&Lee" is stored as "Pat andLee".
    QCOMPARE(memo->text(), QStringLiteral("Pat andLee"));

    QTest::mouseClick(save, Qt::LeftButton);
    // 10:14 is rejected because the clock reads 10:14:30, which is already past that minute. The
    // memo text survives the refusal.
    QCOMPARE(t.prompter.last(),
             QStringLiteral("You are Entering the Reminder in the Previous Date or Time."));
    QCOMPARE(memo->text(), QStringLiteral("Pat andLee"));

    time->setTime(QTime(10, 15));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(t.prompter.last(), QStringLiteral("Reminder Saved"));
    auto *grid = s->findChild<Grid *>(QStringLiteral("ReminderGrid"));
    // After one save the grid reports three rows, and row 1 holds the new reminder's fields.
    QCOMPARE(grid->rows(), 3);
    QCOMPARE(grid->rowTexts(1), (QStringList {"1", "12/13/2026", "10:15", "Pat andLee"}));
    // Saved for later today: the next check in its minute pops it up.
    t.clock.set(QDateTime(t.clock.today(), QTime(10, 15, 10)));
    main.runReminderCheck();
    QCOMPARE(ReminderPopups::of(main).showing().size(), 1);
}

void TestReminderScreens::modifyFromList()
{
    TestServices t;
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    addReminder(t.db, QStringLiteral("admin"), t.clock.today(), QTime(9, 0), QStringLiteral("first"));
    const int id =
        addReminder(t.db, QStringLiteral("admin"), t.clock.today(), QTime(11, 0), QStringLiteral("second"));
    // This third reminder belongs to another user. The list is opened for the admin login only.
    addReminder(t.db, QStringLiteral("other"), t.clock.today(), QTime(9, 0), QStringLiteral("not mine"));
    MDIRotaweave main(t.services(), TestServices::admin(), ScreenRegistry::withAllScreens());
    auto *search = main.show<frmRemReport>();
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    // Clicking Search on frmRemReport opens the frmRemReport1 list inside the main window.
    auto *list = main.find<frmRemReport1>();
    QVERIFY(list);
    auto *grid = list->findChild<Grid *>(QStringLiteral("ReminderGrid"));
    QCOMPARE(grid->rows(), 4);
    // Row 2 of the list is the 11:00 "second" reminder, whose id is compared below.
    grid->setCurrent(2, 0);
    // Modify opens frmRemNew loaded with the selected reminder: Label4 shows its id, Add New is
    // disabled and Save is relabelled &Modify.
    QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("cmdModify")), Qt::LeftButton);
    auto *entry = main.find<frmRemNew>();
    QVERIFY(entry);
    QCOMPARE(entry->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QString::number(id));
    QCOMPARE(entry->findChild<QLineEdit *>(QStringLiteral("txtRemMemo"))->text(), QStringLiteral("second"));
    QCOMPARE(entry->findChild<QTimeEdit *>(QStringLiteral("DTPTime"))->time(), QTime(11, 0));
    QVERIFY(!entry->findChild<QPushButton *>(QStringLiteral("cmdAddNew"))->isEnabled());
    auto *save = entry->findChild<QPushButton *>(QStringLiteral("cmdSave"));
    QCOMPARE(save->text(), QStringLiteral("&Modify"));
    entry->findChild<QTimeEdit *>(QStringLiteral("DTPTime"))->setTime(QTime(12, 30));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(t.prompter.last(), QStringLiteral("Reminder Saved"));
    // After a modify the save button is disabled, and tblRem still holds three rows, so the change
    // updated the row instead of adding one.
    QVERIFY(!save->isEnabled());
    QCOMPARE(t.db->scalar(QStringLiteral("SELECT count(*) FROM tblRem")).toInt(), 3);
    QCOMPARE(
        Query::toTime(t.db->scalar(QStringLiteral("SELECT Rem_Time FROM tblRem WHERE Rem_ID = ?"), {id})),
        QTime(12, 30));
}

void TestReminderScreens::popupsOpenThroughTheirHost()
{
    // Any ScreenHost shows the pop-ups: they ask it for their windows, cascaded.
    TestServices t;
    // The clock sits exactly on 9:30:00, the reminders' own minute, so a single check shows both.
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    for (int i = 1; i <= 2; ++i)
        addReminder(t.db, QStringLiteral("admin"), t.clock.today(), QTime(9, 30),
                    QStringLiteral("memo %1").arg(i));
    TestHost host(t.services(), TestServices::admin());
    // There is no MDIRotaweave here, so rebuild is called before check to load the due reminders.
    ReminderPopups::of(host).rebuild();
    ReminderPopups::of(host).check();
    QCOMPARE(host.windows.size(), 2);
    QVERIFY(qobject_cast<frmRemshow *>(host.windows[0].window.data()));
    QCOMPARE(host.windows[0].topLeft, QPoint(0, 0));
    // The first window lands at the origin. The second is moved by the same amount on x and y,
    // giving the cascade.
    QVERIFY(host.windows[1].topLeft.x() > 0 && host.windows[1].topLeft.x() == host.windows[1].topLeft.y());
}

QTEST_MAIN(TestReminderScreens)
#include "tst_reminderscreens.moc"
