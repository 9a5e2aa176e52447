/*
 * Tests the user accounts against a fresh database per test: creating, modifying and deleting
 * users, and the user report. Each test adds users with db.addUser, calls one UserAccounts
 * function and checks both the returned Outcome (message, ok, icon, focus) and what the tables
 * hold afterwards. Taken together, the rows pin down these rules: the boxes are trimmed before
 * they are checked, names match whatever their letter case, passwords are stored only as hashes
 * that Passwords::verify accepts, and the database must keep at least one Admin. Messages are
 * compared character for character, including their blanks.
 */
#include "support/TestSupport.h"
#include "users/LoginService.h"
#include "users/Passwords.h"
#include "users/UserAccounts.h"

#include <QTest>

using UserAccounts::Outcome;

// QTest runs the private slots in the order they are declared. No state passes between tests,
// because each test declares its own TestDb.
class TestUserAccounts : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once, before the first test.
    void initTestCase() { useTestLocale(); }

    void createRefusals_data();
    void createRefusals();
    void createStoresTrimmedHash();
    void duplicateNameInOtherCaseRefused();

    void modifyChecks_data();
    void modifyChecks();
    void modifyKeepsIdAndHistory();
    void modifyTypeAndTheLastAdmin_data();
    void modifyTypeAndTheLastAdmin();
    void namesFoldEveryLetter();
    void adminCountAndAdminAccessAgree();

    void lastAdminCannotGo_data();
    void lastAdminCannotGo();
    void deleteAnswerNoKeepsUser();

    void reportNeverShowsPasswords();
};

// Each row holds the four boxes of the new-user form and the exact message expected. The order of
// checks shows in the rows. "empty retype" is told to fill the details, not that the retype
// differs, so the blank check comes first. "name of 4 padded" trims "  alic  " to 4 letters and is
// refused for length. "blanks around trimmed" passes because " pass5 " is trimmed to "pass5"
// before it is compared with the retype.
void TestUserAccounts::createRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");

    const QString fill = QStringLiteral(" Please fill the Details");
    const QString length = QStringLiteral(" Please type User name and Password above 5 charecter");
    const QString retype = QStringLiteral("Re-type Password is not same");
    QTest::newRow("empty name") << ""
                                << "secret"
                                << "secret"
                                << "Admin" << fill;
    QTest::newRow("blank name") << "   "
                                << "secret"
                                << "secret"
                                << "Admin" << fill;
    QTest::newRow("empty retype") << "alice"
                                  << "secret"
                                  << ""
                                  << "Admin" << fill;
    QTest::newRow("empty type") << "alice"
                                << "secret"
                                << "secret"
                                << "" << fill;
    QTest::newRow("name of 4") << "alic"
                               << "secret"
                               << "secret"
                               << "Admin" << length;
    QTest::newRow("name of 4 padded") << "  alic  "
                                      << "secret"
                                      << "secret"
                                      << "Admin" << length;
    QTest::newRow("password of 4") << "alice"
                                   << "secr"
                                   << "secr"
                                   << "Admin" << length;
    QTest::newRow("retype differs") << "alice"
                                    << "secret"
                                    << "secreT"
                                    << "Admin" << retype;
    QTest::newRow("exactly 5 accepted") << "alice"
                                        << "pass5"
                                        << "pass5"
                                        << "Scheduler"
                                        << "Record Saved";
    QTest::newRow("blanks around trimmed") << " alice "
                                           << " pass5 "
                                           << "pass5"
                                           << "Scheduler"
                                           << "Record Saved";
}

// The outcome is ok exactly when the message is "Record Saved". Every refusal carries the
// Information icon. The user count checks that no refused form writes a row.
void TestUserAccounts::createRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, retyped);
    QFETCH(QString, type);
    QFETCH(QString, message);
    TestDb db;
    const Outcome out = UserAccounts::createUser(*db, {name, password, retyped, type});
    QCOMPARE(out.message, message);
    QCOMPARE(out.ok, message == QLatin1String("Record Saved"));
    if (!out.ok)
        QCOMPARE(out.icon, PromptIcon::Information);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tbluser")).toInt(), out.ok ? 1 : 0);
}

// The name is stored trimmed, and the password is stored as a hash of the trimmed text, never as
// the text itself.
void TestUserAccounts::createStoresTrimmedHash()
{
    TestDb db;
    QVERIFY(UserAccounts::createUser(*db,
                                     {QStringLiteral("  carol  "), QStringLiteral(" pass5 "),
                                      QStringLiteral("pass5"), QStringLiteral("Scheduler")})
                .ok);
    Query q = db->query(QStringLiteral("SELECT us_UN, us_PW, us_Type FROM tbluser"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("carol"));
    QVERIFY(q.text(1) != QLatin1String("pass5"));
    QVERIFY(Passwords::verify(QStringLiteral("pass5"), q.text(1)));
    QCOMPARE(q.text(2), QStringLiteral("Scheduler"));
    // The new account logs in with the trimmed password.
    FixedClock clock;
    // This LoginService is built without a check function, so the login below goes through the
    // hash stored by createUser.
    LoginService login(*db, clock);
    QCOMPARE(login.authenticate(QStringLiteral("carol"), QStringLiteral("pass5")).outcome,
             LoginService::Outcome::LoggedIn);
}

// A name already taken in other letters is refused with no icon, unlike the Information icon of
// the form refusals, and the table still holds the one original row.
void TestUserAccounts::duplicateNameInOtherCaseRefused()
{
    TestDb db;
    db.addUser(QStringLiteral("Admin1"), QStringLiteral("secret"));
    const Outcome out = UserAccounts::createUser(*db,
                                                 {QStringLiteral("ADMIN1"), QStringLiteral("other5"),
                                                  QStringLiteral("other5"), QStringLiteral("Admin")});
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QStringLiteral("User name already exist"));
    QCOMPARE(out.icon, PromptIcon::None);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tbluser")).toInt(), 1);
}

// The focus column names the box the form should return to after each message, with Focus::None
// where there is none. The rows show the rules. The name matches in any case ("BOBBY"), but the
// old password does not: "secret1" against "Secret1" is refused with the focus on the old
// password. The old password is trimmed before it is checked. A type of " " counts as blank. An
// unknown name gets "Access Denied".
void TestUserAccounts::modifyChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    const int none = int(Outcome::Focus::None);
    QTest::newRow("unknown user") << "nobody"
                                  << "Secret1"
                                  << "newpw1"
                                  << "newpw1"
                                  << "Admin"
                                  << "Access Denied" << none;
    QTest::newRow("empty new") << "bobby"
                               << "Secret1"
                               << ""
                               << "newpw1"
                               << "Admin"
                               << "Please fill the Details" << none;
    QTest::newRow("empty type") << "bobby"
                                << "Secret1"
                                << "newpw1"
                                << "newpw1"
                                << " "
                                << "Please fill the Details" << none;
    QTest::newRow("old in other case") << "bobby"
                                       << "secret1"
                                       << "newpw1"
                                       << "newpw1"
                                       << "Admin"
                                       << "Old Password is Wrong" << int(Outcome::Focus::OldPassword);
    QTest::newRow("new of 4") << "bobby"
                              << "Secret1"
                              << "abcd"
                              << "abcd"
                              << "Admin"
                              << " Please type user name and password above 5 charecter " << none;
    QTest::newRow("retype differs") << "bobby"
                                    << "Secret1"
                                    << "newpw1"
                                    << "newpw2"
                                    << "Admin"
                                    << "Re-Type Password is not same" << int(Outcome::Focus::Retype);
    QTest::newRow("name in other case, old trimmed") << "BOBBY"
                                                     << " Secret1 "
                                                     << "newpw1"
                                                     << "newpw1"
                                                     << "Scheduler"
                                                     << "Record Updated" << int(Outcome::Focus::Exit);
}

// Carol is a second Admin so that the last row may change bobby to Scheduler without hitting the
// last-Admin rule.
void TestUserAccounts::modifyChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, retyped);
    QFETCH(QString, type);
    QFETCH(QString, message);
    QFETCH(int, focus);
    TestDb db;
    db.addUser(QStringLiteral("bobby"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    db.addUser(QStringLiteral("carol"), QStringLiteral("Secret2"),
               QStringLiteral("Admin")); // bobby may step down
    const Outcome out = UserAccounts::modifyUser(*db, {name, oldPw, newPw, retyped, type});
    QCOMPARE(out.message, message);
    QCOMPARE(int(out.focus), focus);
    // Bobby's hash is read back by his stored name. It verifies "newpw1" exactly when the change
    // succeeded, and "Secret1" otherwise, so no refusal touches the stored password.
    const QString stored =
        db->scalar(QStringLiteral("SELECT us_PW FROM tbluser WHERE us_UN = ?"), {QStringLiteral("bobby")})
            .toString();
    QCOMPARE(Passwords::verify(QStringLiteral("newpw1"), stored), out.ok);
    QCOMPARE(Passwords::verify(QStringLiteral("Secret1"), stored), !out.ok);
}

// Modifying rewrites the row in place. The ID stays, the name takes the spelling typed ("DAVE1"),
// and the type " admin " is stored as "Admin". The one session logged beforehand still points to
// the same ID.
void TestUserAccounts::modifyKeepsIdAndHistory()
{
    TestDb db;
    const int id = db.addUser(QStringLiteral("dave1"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    FixedClock clock;
    LoginService login(*db, clock);
    Session s = login.authenticate(QStringLiteral("dave1"), QStringLiteral("Secret1")).session;
    login.openSession(s);

    const Outcome out = UserAccounts::modifyUser(*db,
                                                 {QStringLiteral("DAVE1"), QStringLiteral("Secret1"),
                                                  QStringLiteral("Newpw1"), QStringLiteral("Newpw1"),
                                                  QStringLiteral(" admin ")});
    QVERIFY(out.ok);
    Query q = db->query(QStringLiteral("SELECT us_ID, us_UN, us_Type FROM tbluser"));
    QVERIFY(q.next());
    QCOMPARE(q.integer(0), id);
    QCOMPARE(q.text(1), QStringLiteral("DAVE1"));
    QCOMPARE(q.text(2), QStringLiteral("Admin")); // the type as the program spells it
    QVERIFY(!q.next());
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tbluserlogs WHERE ul_UserID = ?"), {id}).toInt(),
             1);
    // Logging in as "dave1" after the rename to "DAVE1" works because names are matched regardless
    // of case.
    QCOMPARE(login.authenticate(QStringLiteral("dave1"), QStringLiteral("Newpw1")).outcome,
             LoginService::Outcome::LoggedIn);
}

// Users are created in list order and user 1 is the one modified. "last admin, old lower-case
// type" shows that a stored "admin" counts as an Admin and is left as stored when refused. "one of
// two admins demoted" counts "ADMIN" as a second Admin and stores "scheduler" as "Scheduler". Any
// type other than Admin or Scheduler is refused whatever the Admin count.
void TestUserAccounts::modifyTypeAndTheLastAdmin_data()
{
    QTest::addColumn<QStringList>("types"); // of users 1, 2, …; user 1 is modified
    QTest::addColumn<QString>("newType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // user 1's type afterwards
    const QString lastAdmin = QStringLiteral("Can't change the User Type of the last Admin User");
    const QString badType = QStringLiteral("User Type must be Admin or Scheduler");
    QTest::newRow("last admin demoted")
        << QStringList {"Admin", "Scheduler"} << "Scheduler" << lastAdmin << "Admin";
    QTest::newRow("last admin, old lower-case type")
        << QStringList {"admin", "Scheduler"} << "Scheduler" << lastAdmin << "admin";
    QTest::newRow("one of two admins demoted") << QStringList {"Admin", "ADMIN"} << "scheduler"
                                               << "Record Updated"
                                               << "Scheduler";
    QTest::newRow("any other type") << QStringList {"Admin", "Admin"} << "Manager" << badType << "Admin";
    QTest::newRow("scheduler promoted") << QStringList {"Scheduler", "Admin"} << "ADMIN"
                                        << "Record Updated"
                                        << "Admin";
}

// Every row gives the right old password and a valid new one, so only the type decides the
// outcome. The stored type is then read back by the exact stored name.
void TestUserAccounts::modifyTypeAndTheLastAdmin()
{
    QFETCH(QStringList, types);
    QFETCH(QString, newType);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    TestDb db;
    for (int i = 0; i < types.size(); ++i)
        db.addUser(QStringLiteral("user%1x").arg(i + 1), QStringLiteral("Secret1"), types[i]);
    const Outcome out =
        UserAccounts::modifyUser(*db,
                                 {QStringLiteral("user1x"), QStringLiteral("Secret1"),
                                  QStringLiteral("Secret2"), QStringLiteral("Secret2"), newType});
    QCOMPARE(out.message, message);
    QCOMPARE(db->scalar(QStringLiteral("SELECT us_Type FROM tbluser WHERE us_UN = 'user1x'")).toString(),
             stored);
}

// Case folding covers letters outside ASCII: "ÉLODIE1" is taken to be the same name as "élodie1",
// both when creating and when logging in.
void TestUserAccounts::namesFoldEveryLetter()
{
    TestDb db;
    db.addUser(QStringLiteral("élodie1"), QStringLiteral("Secret1"));
    const Outcome created = UserAccounts::createUser(*db,
                                                     {QStringLiteral("ÉLODIE1"), QStringLiteral("other5"),
                                                      QStringLiteral("other5"), QStringLiteral("Scheduler")});
    QCOMPARE(created.message, QStringLiteral("User name already exist"));
    FixedClock clock;
    QCOMPARE(
        LoginService(*db, clock).authenticate(QStringLiteral("ÉLODIE1"), QStringLiteral("Secret1")).outcome,
        LoginService::Outcome::LoggedIn);

    // Two namesakes left from before: renaming the first onto the second's spelling is refused.
    db->insert(QStringLiteral("tbluser"),
               {{QStringLiteral("us_UN"), QStringLiteral("ÉLODIE1")},
                {QStringLiteral("us_PW"), Passwords::hash(QStringLiteral("Secret9"))},
                {QStringLiteral("us_Type"), QStringLiteral("Admin")}});
    const Outcome renamed = UserAccounts::modifyUser(*db,
                                                     {QStringLiteral("ÉLODIE1"), QStringLiteral("Secret1"),
                                                      QStringLiteral("Secret3"), QStringLiteral("Secret3"),
                                                      QStringLiteral("Admin")});
    QCOMPARE(renamed.message, QStringLiteral("User name already exist"));
    QCOMPARE(db->scalar(QStringLiteral("SELECT us_UN FROM tbluser ORDER BY us_ID")).toString(),
             QStringLiteral("élodie1"));
}

void TestUserAccounts::adminCountAndAdminAccessAgree()
{
    // A type stored in other letters (an older entry) counts as Admin and grants Admin access.
    TestDb db;
    db.addUser(QStringLiteral("first1"), QStringLiteral("Secret1"), QStringLiteral("admin"));
    db.addUser(QStringLiteral("second"), QStringLiteral("Secret1"), QStringLiteral("Admin"));
    FixedClock clock;
    const Session s =
        LoginService(*db, clock).authenticate(QStringLiteral("first1"), QStringLiteral("Secret1")).session;
    // The session flags Admin access for a type stored as "admin", which agrees with how the
    // delete rule counts Admins.
    QVERIFY(s.isAdmin());
    ScriptedPrompter prompter;
    prompter.answerYes();
    // Deleting "second" succeeds because "first1" still counts as an Admin.
    QVERIFY(UserAccounts::deleteUser(*db, prompter, QStringLiteral("second")).ok);
    // Now "admin" is the last Admin: it cannot go.
    QVERIFY(!UserAccounts::deleteUser(*db, prompter, QStringLiteral("first1")).ok);
}

// User 2 is the one deleted. A delete succeeds only when the database holds at least two Admins,
// whatever the type of the user going. "one admin, delete scheduler" is refused as well, while
// "two admins, delete scheduler" deletes.
void TestUserAccounts::lastAdminCannotGo_data()
{
    QTest::addColumn<QStringList>("types"); // of users 1, 2, …; user 2 is deleted
    QTest::addColumn<bool>("deleted");
    QTest::newRow("one admin, delete scheduler") << QStringList {"Admin", "Scheduler"} << false;
    QTest::newRow("one admin, delete admin") << QStringList {"Scheduler", "Admin"} << false;
    QTest::newRow("two admins") << QStringList {"Admin", "Admin"} << true;
    QTest::newRow("two admins, delete scheduler") << QStringList {"Admin", "Scheduler", "Admin"} << true;
}

// The names are stored as "user1", "user2", …, and "USER2" still finds user2.
void TestUserAccounts::lastAdminCannotGo()
{
    QFETCH(QStringList, types);
    QFETCH(bool, deleted);
    TestDb db;
    for (int i = 0; i < types.size(); ++i)
        db.addUser(QStringLiteral("user%1").arg(i + 1), QStringLiteral("secret"), types[i]);
    ScriptedPrompter prompter;
    // A yes answer is scripted only for rows expected to delete. allAnswersUsed then confirms that
    // the scripted answer was consumed.
    if (deleted)
        prompter.answerYes();
    const Outcome out = UserAccounts::deleteUser(*db, prompter, QStringLiteral("USER2"));
    QCOMPARE(out.ok, deleted);
    // Both the deletion and the refusal are told with the Information icon.
    QCOMPARE(out.message,
             deleted ? QStringLiteral("User Deleted")
                     : QStringLiteral("Can't Delete as Database have last Admin User"));
    QCOMPARE(out.icon, PromptIcon::Information);
    QCOMPARE(UserAccounts::userExists(*db, QStringLiteral("user2")), !deleted);
    QVERIFY(prompter.allAnswersUsed());
}

// Both users are Admins, so the last-Admin rule passes and the confirmation question is asked.
void TestUserAccounts::deleteAnswerNoKeepsUser()
{
    TestDb db;
    db.addUser(QStringLiteral("admin1"), QStringLiteral("secret"));
    db.addUser(QStringLiteral("admin2"), QStringLiteral("secret"));
    ScriptedPrompter prompter;
    prompter.answerNo();
    const Outcome out = UserAccounts::deleteUser(*db, prompter, QStringLiteral("admin2"));
    // Answering no gives an outcome that is not ok and has an empty message, so there is nothing
    // more to tell the user. The question asked was the last text shown, and the user remains.
    QVERIFY(!out.ok);
    QVERIFY(out.message.isEmpty());
    QCOMPARE(prompter.last(), QStringLiteral("Are you want to Delete the User"));
    QVERIFY(UserAccounts::userExists(*db, QStringLiteral("admin2")));
}

// The report has a header row, one row per user in ID order, and a trailing empty row: 4 rows for
// 2 users. zed01 comes first because it was added first, not by name.
void TestUserAccounts::reportNeverShowsPasswords()
{
    TestDb db;
    db.addUser(QStringLiteral("zed01"), QStringLiteral("hunter2"), QStringLiteral("Scheduler"));
    db.addUser(QStringLiteral("amy01"), QStringLiteral("hunter3"), QStringLiteral("Admin"));
    const Table t = UserAccounts::userReport(*db);
    QCOMPARE(t.rows(), 4);
    QCOMPARE(t.rowTexts(0), (QStringList {"Sr.No", "ID", "User Name", "User Type"}));
    QCOMPARE(t.rowTexts(1), (QStringList {"1", "1", "zed01", "Scheduler"}));
    QCOMPARE(t.rowTexts(2), (QStringList {"2", "2", "amy01", "Admin"}));
    QCOMPARE(t.rowTexts(3), (QStringList {"", "", "", ""}));
    QCOMPARE(t.colWidth(2), 2500);
    // No cell holds a plain password or anything starting like an Argon2 hash, which keeps the
    // stored hashes out of the report.
    for (int r = 0; r < t.rows(); ++r) {
        for (const QString &cell : t.rowTexts(r))
            QVERIFY(!cell.contains(QLatin1String("hunter")) && !cell.contains(QLatin1String("argon")));
    }
}

// Runs without a GUI application, since none of these tests opens a screen.
QTEST_GUILESS_MAIN(TestUserAccounts)
#include "tst_useraccounts.moc"
