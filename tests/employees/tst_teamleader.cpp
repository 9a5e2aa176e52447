/*
 * Tests the team-leader record's required-field validation, its save/load round trip, the checks
 * that refuse a delete, the search criteria and the report they produce. Each database test builds
 * its own TestDb and EmployeeFixture, whose leader Tom Lead lives in Montreal, Quebec. Search
 * cases are data rows holding a function that edits a default TeamLeaderSearchRequest. A
 * ScriptedPrompter records every message that is shown, so tests compare the dialogue text as well
 * as the results.
 */
#include "EmployeeFixture.h"
#include "common/DateText.h"
#include "employees/TeamLeader.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {
using Change = void (*)(TeamLeaderSearchRequest &, int city, int province);
}
// Registers the function-pointer type so it can be a QTest column; the captureless lambdas in
// search_data convert to it.
Q_DECLARE_METATYPE(Change)

class TestTeamLeader : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    void validation_data();
    void validation();
    void saveLoadKeepsTwoWordFirstName();
    void deleteRefusals();
    void search_data();
    void search();
    void reportRow();
};

void TestTeamLeader::validation_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("message");
    QTest::newRow("first name") << 0 << "Please, Fill First Name";
    QTest::newRow("last name") << 1 << "Please, Fill Last Name";
    QTest::newRow("city") << 2 << "Please, Fill City Name";
    QTest::newRow("province") << 3 << "Please, Fill Province Name";
    QTest::newRow("gender") << 4 << "Please, Fill Gender";
    QTest::newRow("complete") << 5 << QString();
}

// Fields are filled in the same order as the data rows, so the first field still missing names the
// refusal; for example, filled = 3 sets first name, last name and city, which leaves "Please, Fill
// Province Name".
void TestTeamLeader::validation()
{
    QFETCH(int, filled);
    QFETCH(QString, message);
    TeamLeader t;
    // A first name of only spaces is expected to count as empty, so row 0 still gets the
    // first-name message.
    t.firstName = QStringLiteral("  ");
    if (filled > 0)
        t.firstName = QStringLiteral("Tom");
    if (filled > 1)
        t.lastName = QStringLiteral("Lead");
    if (filled > 2)
        t.cityId = 1;
    if (filled > 3)
        t.provinceId = 1;
    if (filled > 4)
        t.gender = QStringLiteral("Male");
    const auto refusal = TeamLeaders::validate(t);
    QCOMPARE(refusal ? refusal->message : QString(), message);
}

void TestTeamLeader::saveLoadKeepsTwoWordFirstName()
{
    TestDb db;
    EmployeeFixture f(*db);
    TeamLeader t;
    t.firstName = QStringLiteral("Mary Ann");
    t.lastName = QStringLiteral("de la Cruz");
    t.cityId = f.city;
    t.provinceId = f.province;
    t.postalCode = QStringLiteral("h2x 1y4");
    t.birthDate = QDate(1970, 3, 4);
    t.gender = QStringLiteral("Female");
    t.active = false;
    // The first save has no id yet and returns the new one, which the later comparisons rely on.
    t.id = TeamLeaders::save(*db, t);

    auto loaded = TeamLeaders::load(*db, t.id);
    QVERIFY(loaded);
    QCOMPARE(loaded->firstName, QStringLiteral("Mary Ann"));
    QCOMPARE(loaded->lastName, QStringLiteral("de la Cruz"));
    QCOMPARE(loaded->postalCode, QStringLiteral("h2x 1y4"));
    QCOMPARE(loaded->active, false);

    loaded->active = true;
    // Saving a loaded record that already has an id must update that row and return the same id,
    // not insert a copy.
    QCOMPARE(TeamLeaders::save(*db, *loaded), t.id);
    QCOMPARE(TeamLeaders::load(*db, t.id)->firstName, QStringLiteral("Mary Ann"));
    QCOMPARE(TeamLeaders::load(*db, t.id)->active, true);
}

void TestTeamLeader::deleteRefusals()
{
    TestDb db;
    EmployeeFixture f(*db);
    const int withShift = f.addLeader(QStringLiteral("Sam"), QStringLiteral("Shift"));
    db->insert(QStringLiteral("tblshift"),
               {{QStringLiteral("sft_shiftid"), QStringLiteral("M1")},
                {QStringLiteral("sft_teamleaderid"), withShift}});
    f.add(QStringLiteral("Ann"), QStringLiteral("Lee")); // has the fixture's leader
    const int free = f.addLeader(QStringLiteral("Fay"), QStringLiteral("Free"));

    // Each answerYes queues the reply for one confirmation, so it is repeated before every
    // confirmAndDelete call.
    ScriptedPrompter prompter;
    prompter.answerYes();
    // A leader referenced by tblshift is refused even though the user says yes, and the refusal is
    // shown as an information prompt.
    QVERIFY(!TeamLeaders::confirmAndDelete(*db, prompter, withShift));
    QCOMPARE(prompter.last(),
             QStringLiteral(
                 "Sorry, Can't delete the Team Leader as some Shift is registered for this Team Leader"));
    QCOMPARE(prompter.shown.last().icon, PromptIcon::Information);

    prompter.answerYes();
    // The fixture's leader has no shift but has the employee Ann, so this call reaches the
    // employee check.
    QVERIFY(!TeamLeaders::confirmAndDelete(*db, prompter, f.leader));
    QCOMPARE(prompter.last(),
             QStringLiteral(
                 "Sorry, Can't delete the Team Leader as some Employee is registered for this Team Leader"));

    prompter.answerYes();
    QVERIFY(TeamLeaders::confirmAndDelete(*db, prompter, free));
    QCOMPARE(prompter.last(), QStringLiteral("Record Deleted"));
    QVERIFY(!TeamLeaders::load(*db, free));
    // The refused leader must still exist after the other deletes.
    QVERIFY(TeamLeaders::load(*db, withShift));
}

void TestTeamLeader::search_data()
{
    QTest::addColumn<Change>("change");
    // "<stop>" stands for a search that build refuses to run; messages lists every prompt shown,
    // in order.
    QTest::addColumn<QStringList>("expected"); // first names, in id order; "<stop>" when stopped
    QTest::addColumn<QStringList>("messages");

    auto row = [](const char *name, Change change, const QStringList &expected,
                  const QStringList &messages = {}) {
        QTest::newRow(name) << change << expected << messages;
    };
    // With no changes, Old (inactive) and Nowhere (unknown city) are left out, leaving Tom and Sue
    // in id order.
    row("default: active ones with city and province", [](TeamLeaderSearchRequest &, int, int) {},
        {"Tom", "Sue O'Neil"});
    row("non-active",
        [](TeamLeaderSearchRequest &r, int, int) { r.status.value = QStringLiteral("Non-Active"); }, {"Old"});
    // A reversed id range is accepted and simply matches nobody.
    row("id range 10 to 5",
        [](TeamLeaderSearchRequest &r, int, int) {
            r.idOn = true;
            r.idFrom = QStringLiteral("10");
            r.idTo = QStringLiteral("5");
        },
        {});
    row("id range empty stops", [](TeamLeaderSearchRequest &r, int, int) { r.idOn = true; }, {"<stop>"},
        {"Please Insert Team Leader ID."});
    // The lower-case prefix with an apostrophe must still match Sue, so the match ignores case and
    // the quote does not break the query.
    row("first name with a quote",
        [](TeamLeaderSearchRequest &r, int, int) {
            r.firstName = {true, QStringLiteral("sue o'")};
        },
        {"Sue O'Neil"});
    row("first name empty stops", [](TeamLeaderSearchRequest &r, int, int) { r.firstName.on = true; },
        {"<stop>"}, {"Please Insert FirstName"});
    // An empty last name only warns and the search goes on unfiltered; city and gender behave the
    // same way, while an empty id range, first name, status or province stops the search.
    row("last name empty goes on", [](TeamLeaderSearchRequest &r, int, int) { r.lastName.on = true; },
        {"Tom", "Sue O'Neil"}, {"Please Fill t.tl_lastname"});
    row("birth dates",
        [](TeamLeaderSearchRequest &r, int, int) {
            r.birthDateOn = true;
            r.birthFrom = QDate(1980, 1, 1);
            r.birthTo = QDate(1980, 12, 31);
        },
        {"Sue O'Neil"});
    row("city empty goes on", [](TeamLeaderSearchRequest &r, int, int) { r.city.on = true; },
        {"Tom", "Sue O'Neil"}, {"Please Insert city"});
    row("city", [](TeamLeaderSearchRequest &r, int city, int) { r.city = {true, city}; }, {"Sue O'Neil"});
    row("gender",
        [](TeamLeaderSearchRequest &r, int, int) {
            r.gender = {true, QStringLiteral("Female")};
        },
        {"Sue O'Neil"});
    row("gender empty goes on", [](TeamLeaderSearchRequest &r, int, int) { r.gender.on = true; },
        {"Tom", "Sue O'Neil"}, {"Please Fill t.tl_gender"});
    row("address",
        [](TeamLeaderSearchRequest &r, int, int) {
            r.address = {true, QStringLiteral("9 E")};
        },
        {"Sue O'Neil"});
    // The default request holds an active status, so clearing it is what triggers the stop.
    row("status empty stops", [](TeamLeaderSearchRequest &r, int, int) { r.status.value.clear(); },
        {"<stop>"}, {"Please Insert Active Status."});
    row("province",
        [](TeamLeaderSearchRequest &r, int, int province) {
            r.province = {true, province};
        },
        {"Sue O'Neil"});
    row("province empty stops", [](TeamLeaderSearchRequest &r, int, int) { r.province.on = true; },
        {"<stop>"}, {"Please Insert province"});
}

void TestTeamLeader::search()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);

    TestDb db;
    EmployeeFixture f(*db); // Tom Lead, active, Montreal / Quebec
    const int laval = f.addCity(QStringLiteral("Laval"));
    const int ontario = f.addProvince(QStringLiteral("Ontario"));
    TeamLeader sue;
    sue.firstName = QStringLiteral("Sue O'Neil");
    sue.lastName = QStringLiteral("Boss");
    sue.address = QStringLiteral("9 Elm");
    sue.cityId = laval;
    sue.provinceId = ontario;
    sue.gender = QStringLiteral("Female");
    sue.birthDate = QDate(1980, 6, 1);
    TeamLeaders::save(*db, sue);
    // The trailing 0 adds Old as inactive; only the non-active search lists him.
    f.addLeader(QStringLiteral("Old"), QStringLiteral("Timer"), 0);
    TeamLeader homeless = sue;
    homeless.firstName = QStringLiteral("Nowhere");
    homeless.cityId = 999; // no such city: never listed
    TeamLeaders::save(*db, homeless);

    TeamLeaderSearchRequest request;
    // City and province ids exist only once the fixture has run, so they are passed to each change
    // function.
    change(request, laval, ontario);
    ScriptedPrompter prompter;
    const auto built = TeamLeaderSearch::build(request, *db, prompter);
    QStringList names;
    if (std::holds_alternative<TeamLeaderSearch::Stop>(built)) {
        names << QStringLiteral("<stop>");
    } else {
        // Row 0 is the header and the last row is not a leader row, because reportRow sees three
        // rows for one leader; so only rows 1 to rows − 2 are read.
        const Table t = TeamLeaderSearch::report(*db, std::get<TeamLeaderSearch::Statement>(built));
        for (int r = 1; r < t.rows() - 1; ++r)
            names << t.text(r, 2).section(u' ', 1);
    }
    QCOMPARE(names, expected);
    QCOMPARE(prompter.texts(), messages);
}

void TestTeamLeader::reportRow()
{
    TestDb db;
    EmployeeFixture f(*db);
    db->update(QStringLiteral("tblteamleader"),
               {{QStringLiteral("tl_birthdate"), QDate(1971, 2, 3)},
                {QStringLiteral("tl_TelHome"), QStringLiteral("(514)555-0000")}},
               QStringLiteral("tl_id=?"), {f.leader});
    ScriptedPrompter prompter;
    // An empty request with no prompter answers builds a runnable statement that lists active
    // leaders.
    const Table t = TeamLeaderSearch::report(
        *db, std::get<TeamLeaderSearch::Statement>(TeamLeaderSearch::build({}, *db, prompter)));
    QCOMPARE(t.rows(), 3);
    QCOMPARE(t.rowTexts(0),
             QStringList({"Sr.No.", "ID", "Team Leader Name", "Address", "City", "Postal Code", "Province",
                          "Tele Home", "Tele Cell", "Gender", "Birth Date", "Status"}));
    QCOMPARE(t.rowTexts(1),
             QStringList({"1", QString::number(f.leader), "Lead Tom", "", "Montreal", "", "Quebec",
                          "(514)555-0000", "", "Male", DateText::shortDate(QDate(1971, 2, 3)), "Active"}));
    // Checks two column widths, the name column (2) and the status column (11).
    QCOMPARE(t.colWidth(2), 3000);
    QCOMPARE(t.colWidth(11), 1000);
}

QTEST_GUILESS_MAIN(TestTeamLeader)
#include "tst_teamleader.moc"
