/*
 * Tests the database layer: schema creation and versioning, named upgrade steps, shift ordering,
 * backup, typed readers, transactions, case-insensitive text and the Criteria WHERE builder. Each
 * test builds its own TestDb and works through the Database returned by its arrow operator,
 * checking results with QTest macros. Where the engines differ, the test branches on onPostgres().
 * Criteria objects take a prompter and the connection's dialect, and their where() text and
 * values() are handed straight to the database's query methods.
 */
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "data/Schema.h"
#include "support/TestSupport.h"

#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// Each private slot is one QTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestDatabase : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void schemaHasEveryTableAndColumn();
    void schemaIsVersionedAndReopensWithoutChange();
    void newerSchemaIsRefused();
    void namedStepsRunOnceAndUnknownOnesAreRefused();
    void shiftListsComeInTheOrderTheShiftsWereAdded();
    void olderDatabaseNumbersItsShiftsInStoredOrder();
    void backupIsAConsistentCopyWhileOthersWrite();
    void initialContentHasFullAndPartTimeTypes();
    void readersTreatNullAsEmpty();
    void datesAndTimesRoundTripAndCompare();
    void transactionRollsBackUnlessCommitted();
    void innerFailureRollsBackTheWhole();
    void textComparesWithoutCase();
    void criteria_data();
    void criteria();
    void criteriaValueIsStoredAndMatchedVerbatim_data();
    void criteriaValueIsStoredAndMatchedVerbatim();
};

void TestDatabase::schemaHasEveryTableAndColumn()
{
    TestDb db;
    const QSqlDatabase c = db->connection();
    // The count guards against a table being added to or dropped from the list without the test
    // noticing.
    QCOMPARE(Schema::tables().size(), 33);
    // PostgreSQL folds the unquoted names it was given to lower case.
    const auto record = [&](const QString &table) {
        // Tables are looked up by their lower-case name on PostgreSQL and by the name as given on
        // SQLite.
        return c.record(db.onPostgres() ? table.toLower() : table);
    };
    for (const Schema::Table &t : Schema::tables()) {
        const QSqlRecord rec = record(t.name);
        QVERIFY2(!rec.isEmpty(), qPrintable(t.name));
        // Named steps add columns after the base schema: the shifts' insertion order.
        const int added = t.name == QLatin1String("tblshift") ? 1 : 0;
        // tblshift has one column more than its base list because the insertion-order step adds
        // sft_order after the base schema is created.
        QCOMPARE(rec.count(), t.columns.size() + added);
        for (const Schema::Column &col : t.columns)
            QVERIFY2(rec.contains(col.name), qPrintable(t.name + u'.' + col.name));
    }
    // A few names spelled as the screens use them, to catch a typo in the list itself.
    for (const char *spot :
         {"tblemployee.emp_av_thr", "tblSchedule.sc_overtime", "tblswitch.Sw_catime2", "tblRemTemp.Rem_RemID",
          "tblEmpAbsense.eab_Points", "tblFoatCode.flco_FloatCode"}) {
        // Each spot is "table.column"; parts[0] is the table and parts[1] the column.
        const QStringList parts = QString::fromLatin1(spot).split(u'.');
        QVERIFY2(record(parts[0]).contains(parts[1]), spot);
    }
}

void TestDatabase::schemaIsVersionedAndReopensWithoutChange()
{
    TestDb db;
    QCOMPARE(Schema::storedVersion(*db), Schema::currentVersion());
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Montreal")}});
    // Reopening the same address must keep both the inserted city and the two seeded employee
    // types, which shows that opening neither recreated nor reseeded the tables.
    auto again = Database::open(db.address());
    QCOMPARE(Schema::storedVersion(*again), Schema::currentVersion());
    QCOMPARE(again->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 1);
    QCOMPARE(again->scalar(QStringLiteral("SELECT count(*) FROM tblEmpType")).toInt(), 2);
}

void TestDatabase::newerSchemaIsRefused()
{
    TestDb db;
    // Sets the stored version one above what this program knows, as a newer program would leave
    // it.
    db->execute(QStringLiteral("UPDATE tblmeta SET meta_value = ? WHERE meta_key = 'schema_version'"),
                {Schema::currentVersion() + 1});
    QVERIFY_THROWS_EXCEPTION(DbError, Database::open(db.address()));
}

void TestDatabase::namedStepsRunOnceAndUnknownOnesAreRefused()
{
    TestDb db;
    QStringList names;
    for (const Schema::NamedStep &step : Schema::packageSteps())
        names << step.name;
    QVERIFY(names.contains(QStringLiteral("20261213_shifts_insertion_order")));
    // The names start with a date, so sorting them by name also sorts them by date.
    QVERIFY(std::is_sorted(names.cbegin(), names.cend()));
    // A newly created database records every package step as applied.
    QCOMPARE(Schema::appliedSteps(*db), names);
    // Opening again applies nothing twice (a second ADD COLUMN would fail).
    auto again = Database::open(db.address());
    QCOMPARE(Schema::appliedSteps(*again), names);
    // A step this program does not know was applied by a newer one.
    db->execute(QStringLiteral("INSERT INTO tblschema_step (step_name) VALUES ('29991231_future_step')"));
    QVERIFY_THROWS_EXCEPTION(DbError, Database::open(db.address()));
}

void TestDatabase::shiftListsComeInTheOrderTheShiftsWereAdded()
{
    TestDb db;
    // The codes are inserted out of alphabetical order, so insertion order and code order differ.
    for (const char *code : {"Z9", "A1", "M5"})
        db->insert(QStringLiteral("tblshift"), {{QStringLiteral("sft_shiftid"), QString::fromLatin1(code)}});
    // Renaming keeps the place; the code index must not sort the list.
    db->execute(QStringLiteral("UPDATE tblshift SET sft_shiftid = 'B2' WHERE sft_shiftid = 'A1'"));
    // A1 became B2 but keeps second place; sorting by code would give B2, M5, Z9 instead.
    QCOMPARE(FormData::columnValues(*db, QStringLiteral("tblshift"), QStringLiteral("sft_shiftid")),
             (QStringList {QStringLiteral("Z9"), QStringLiteral("B2"), QStringLiteral("M5")}));
}

void TestDatabase::olderDatabaseNumbersItsShiftsInStoredOrder()
{
    // A database of the base schema, before the insertion-order step, holding shifts.
    TestDb db;
    // Undoes the insertion-order step by hand: the trigger (dropped on SQLite only), then the
    // index, the column and the step's record. The next open therefore sees the step as not
    // applied.
    if (!db.onPostgres())
        db->execute(QStringLiteral("DROP TRIGGER tr_tblshift_order"));
    db->execute(QStringLiteral("DROP INDEX ix_tblshift_sft_order"));
    db->execute(QStringLiteral("ALTER TABLE tblshift DROP COLUMN sft_order"));
    db->execute(
        QStringLiteral("DELETE FROM tblschema_step WHERE step_name = '20261213_shifts_insertion_order'"));
    // N2 is stored before D1, which is reverse code order, so the numbering has to follow stored
    // order to pass.
    for (const char *code : {"N2", "D1"})
        db->insert(QStringLiteral("tblshift"), {{QStringLiteral("sft_shiftid"), QString::fromLatin1(code)}});

    auto upgraded = Database::open(db.address());
    upgraded->insert(QStringLiteral("tblshift"), {{QStringLiteral("sft_shiftid"), QStringLiteral("A0")}});
    // N2 and D1 keep their stored order, and A0, inserted after the upgrade, comes last even
    // though its code sorts first.
    QCOMPARE(FormData::columnValues(*upgraded, QStringLiteral("tblshift"), QStringLiteral("sft_shiftid")),
             (QStringList {QStringLiteral("N2"), QStringLiteral("D1"), QStringLiteral("A0")}));
}

void TestDatabase::backupIsAConsistentCopyWhileOthersWrite()
{
    TestDb db;
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Montreal")}});
    // Another workstation is half-way through a write: the copy has what was committed.
    auto other = Database::open(db.address());
    // This transaction is never committed, so the Laval row stays pending on the other connection
    // for the rest of the test.
    Transaction writing(*other);
    other->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Laval")}});
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy of centre.db"));
    // The backup is taken while the other connection still has its uncommitted write open.
    db->backupTo(copy);
    if (db.onPostgres()) {
        // pg_dump's archive, which pg_restore reads back.
        QFile archive(copy);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QCOMPARE(archive.read(5), QByteArray("PGDMP"));
    } else {
        auto restored = Database::openSqlite(copy);
        // Only Montreal is in the copy, because Laval was never committed.
        QCOMPARE(restored->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 1);
        // The copy carries the same step records as the source.
        QCOMPARE(Schema::appliedSteps(*restored), Schema::appliedSteps(*db));
    }
    // An existing file is never overwritten.
    QVERIFY_THROWS_EXCEPTION(DbError, db->backupTo(copy));
}

void TestDatabase::initialContentHasFullAndPartTimeTypes()
{
    TestDb db;
    // Ordering by code makes FT the first row and PT the second.
    Query q =
        db->query(QStringLiteral("SELECT typ_emptype, typ_color FROM tblEmpType ORDER BY typ_emptypecode"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("FT"));
    QCOMPARE(q.integer(1), 16777215);
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("PT"));
    QVERIFY(!q.next());
    // The initial content creates no users.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tbluser")).toInt(), 0);
}

void TestDatabase::readersTreatNullAsEmpty()
{
    TestDb db;
    // Only the last name is set; the other columns read below stay null.
    const qint64 id = db->insert(QStringLiteral("tblemployee"),
                                 {{QStringLiteral("emp_emplastname"), QStringLiteral("Smith")}});
    QVERIFY(id > 0);
    Query q =
        db->query(QStringLiteral("SELECT emp_empfirstname, emp_cityid, emp_MaxHourPerWeek, emp_HireDate, "
                                 "emp_emplastname FROM tblemployee WHERE emp_empid = ?"),
                  {id});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QString());
    // integer() returns the given default (-1 here) for a null, number() gives 0.0 and date() an
    // invalid QDate.
    QCOMPARE(q.integer(1, -1), -1);
    QCOMPARE(q.number(2), 0.0);
    QVERIFY(!q.date(3).isValid());
    QCOMPARE(q.text(QStringLiteral("emp_emplastname")), QStringLiteral("Smith"));
}

void TestDatabase::datesAndTimesRoundTripAndCompare()
{
    TestDb db;
    // Three days in February 2024. The range 10 to 29 holds the 15th and the 28th, so the count
    // below is 2; 2024 is a leap year, so the 29th is a valid date.
    for (int day : {3, 15, 28})
        db->insert(QStringLiteral("tblSchedule"),
                   {{QStringLiteral("sc_Dt"), QDate(2024, 2, day)},
                    {QStringLiteral("sc_EmpID"), 1},
                    {QStringLiteral("sc_status"), 1}});
    // A night shift whose end time, 6:00, is earlier than its start time, 22:00; the query below
    // matches it through end < 7:00.
    db->insert(QStringLiteral("tblshift"),
               {{QStringLiteral("sft_shiftid"), QStringLiteral("N1")},
                {QStringLiteral("sft_starttime"), QTime(22, 0)},
                {QStringLiteral("sft_endtime"), QTime(6, 0)}});
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE sc_Dt >= ? AND sc_Dt <= ?"),
                        {QDate(2024, 2, 10), QDate(2024, 2, 29)})
                 .toInt(),
             2);
    Query q = db->query(QStringLiteral("SELECT sc_Dt FROM tblSchedule ORDER BY sc_Dt DESC"));
    QVERIFY(q.next());
    QCOMPARE(q.date(0), QDate(2024, 2, 28));
    Query s =
        db->query(QStringLiteral("SELECT sft_starttime, sft_endtime FROM tblshift WHERE sft_endtime < ?"),
                  {QTime(7, 0)});
    QVERIFY(s.next());
    QCOMPARE(s.time(0), QTime(22, 0));
    QCOMPARE(s.time(1), QTime(6, 0));
    // Whatever the engine, the dialect's weekday expression must give 7 for 3 February 2024.
    QCOMPARE(db->scalar(QStringLiteral("SELECT %1 FROM tblSchedule WHERE sc_Dt = ?")
                            .arg(db->dialect().weekdayOf(QStringLiteral("sc_Dt"))),
                        {QDate(2024, 2, 3)})
                 .toInt(),
             7); // a Saturday
}

void TestDatabase::transactionRollsBackUnlessCommitted()
{
    TestDb db;
    {
        // tx goes out of scope without commit(), so the Lost row is rolled back and the count is
        // 0.
        Transaction tx(*db);
        db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Lost")}});
    }
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 0);
    {
        Transaction tx(*db);
        db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("Kept")}});
        // Committing before the scope ends keeps the Kept row.
        tx.commit();
    }
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 1);
    // Both scopes have ended, so no transaction may still be open.
    QVERIFY(!db->inTransaction());
}

void TestDatabase::innerFailureRollsBackTheWhole()
{
    TestDb db;
    Transaction outer(*db);
    db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("A")}});
    {
        // The inner transaction ends without a commit; as a result the outer commit throws and
        // neither A nor B remains.
        Transaction inner(*db);
        db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), QStringLiteral("B")}});
    }
    QVERIFY_THROWS_EXCEPTION(DbError, outer.commit());
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 0);
    // A bad statement after the failed commit still surfaces as DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, db->query(QStringLiteral("SELECT nosuchcolumn FROM tblcity")));
}

void TestDatabase::textComparesWithoutCase()
{
    TestDb db;
    db->insert(QStringLiteral("tblshift"), {{QStringLiteral("sft_shiftid"), QStringLiteral("Am1")}});
    // Plain = finds Am1 when searching for AM1, so text equality ignores case.
    QVERIFY(
        db->exists(QStringLiteral("SELECT * FROM tblshift WHERE sft_shiftid = ?"), {QStringLiteral("AM1")}));
    // A prefix pattern built by likePrefix from lower-case "am" also matches Am1.
    QVERIFY(db->exists(QStringLiteral("SELECT * FROM tblshift WHERE %1")
                           .arg(db->dialect().likeClause(QStringLiteral("sft_shiftid"))),
                       {SqlDialect::likePrefix(QStringLiteral("am"))}));
}

void TestDatabase::criteria_data()
{
    QTest::addColumn<QStringList>("likeValues"); // column=value pairs, alternating
    QTest::addColumn<QString>("expectedWhere");
    QTest::addColumn<QStringList>("expectedPrompts");
    QTest::addColumn<bool>("error");

    // Two filled values: the first clause opens with " where", the second with " and", and each
    // uses LIKE with a backslash escape. There is no prompt and no error.
    QTest::newRow("first uses where, later and")
        << QStringList {QStringLiteral("emp_emplastname"), QStringLiteral("Sm"), QStringLiteral("emp_gender"),
                        QStringLiteral("Male")}
        << QStringLiteral(" where emp_emplastname LIKE ? ESCAPE '\\' and emp_gender LIKE ? ESCAPE '\\'")
        << QStringList {} << false;
    // An empty value adds no clause; instead it prompts "Please Fill" followed by the column name
    // and sets the error flag.
    QTest::newRow("empty value asks and flags, text unchanged")
        << QStringList {QStringLiteral("u.us_UN"), QString()} << QString()
        << QStringList {QStringLiteral("Please Fill u.us_UN")} << true;
    // The clause for a is kept, and only the empty b triggers a prompt and the error flag.
    QTest::newRow("empty after a filled one keeps the first")
        << QStringList {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b"), QString()}
        << QStringLiteral(" where a LIKE ? ESCAPE '\\'") << QStringList {QStringLiteral("Please Fill b")}
        << true;
}

void TestDatabase::criteria()
{
    QFETCH(QStringList, likeValues);
    QFETCH(QString, expectedWhere);
    QFETCH(QStringList, expectedPrompts);
    QFETCH(bool, error);
    TestDb db;
    ScriptedPrompter prompter;
    Criteria c(prompter, db->dialect());
    // Values are consumed as column/value pairs; an unpaired trailing element is skipped.
    for (int i = 0; i + 1 < likeValues.size(); i += 2)
        c.addLike(likeValues[i], likeValues[i + 1]);
    QCOMPARE(c.where(), expectedWhere);
    QCOMPARE(prompter.texts(), expectedPrompts);
    QCOMPARE(c.hasError(), error);
    // There is one bound value for each ? placeholder in the where text.
    QCOMPARE(c.values().size(), expectedWhere.count(u'?'));
}

void TestDatabase::criteriaValueIsStoredAndMatchedVerbatim_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("equalsMatches");
    QTest::addColumn<int>("likeMatches");

    // Stored rows: the value itself plus decoys that a pasted or unescaped pattern would catch.
    QTest::newRow("quote") << QStringLiteral("O'Brien") << QStringLiteral("O'Brien") << true << 1;
    // Equality fails because the stored value is "50% off". The prefix "50%" matches only that row
    // and not the decoy "50 off", so the % is matched literally.
    QTest::newRow("percent is literal") << QStringLiteral("50% off") << QStringLiteral("50%") << false << 1;
    // The prefix "a_" matches a_b but not the decoy axb, so the _ is matched literally.
    QTest::newRow("underscore is literal") << QStringLiteral("a_b") << QStringLiteral("a_") << false << 1;
    QTest::newRow("injection text") << QStringLiteral("x' OR '1'='1") << QStringLiteral("x' OR '1'='1")
                                    << true << 1;
    // A prefix made of non-ASCII letters matches by LIKE, while equality with the full stored name
    // fails.
    QTest::newRow("unicode") << QStringLiteral("Zoë Ünal") << QStringLiteral("Zoë") << false << 1;
    // SMITH matches Smith both by equality and by LIKE.
    QTest::newRow("other case") << QStringLiteral("Smith") << QStringLiteral("SMITH") << true << 1;
}

void TestDatabase::criteriaValueIsStoredAndMatchedVerbatim()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, equalsMatches);
    QFETCH(int, likeMatches);
    TestDb db;
    // Four rows go in: the stored value plus three decoys.
    for (const QString &name :
         {stored, QStringLiteral("50 off"), QStringLiteral("axb"), QStringLiteral("other")})
        db->insert(QStringLiteral("tblcity"), {{QStringLiteral("ci_city"), name}});
    // The stored value reads back unchanged, quotes and all.
    QCOMPARE(db->scalar(QStringLiteral("SELECT ci_city FROM tblcity WHERE ci_city = ?"), {stored}).toString(),
             stored);

    ScriptedPrompter prompter;
    Criteria equals(prompter, db->dialect());
    equals.addEquals(QStringLiteral("ci_city"), typed);
    // where() starts with a space and " where", so it can be appended directly to the SELECT.
    QCOMPARE(db->exists(QStringLiteral("SELECT * FROM tblcity") + equals.where(), equals.values()),
             equalsMatches);

    Criteria like(prompter, db->dialect());
    like.addLike(QStringLiteral("ci_city"), typed);
    // Each data row expects exactly one LIKE match: the stored value and none of the decoys.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcity") + like.where(), like.values()).toInt(),
             likeMatches);
    // Still four rows, so none of the typed values changed the table.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM tblcity")).toInt(), 4);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
