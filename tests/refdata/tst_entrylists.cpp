/*
 * Exercises four entry lists, namely pagers, tracking codes, communication outputs and holidays,
 * and the reference reports built over them. All of them are free functions that take a Database
 * and a prompter. add, modify and remove return a result code and show a message. list and the
 * reports return a Table whose row 0 is the header; the tests read ids from column 2 through
 * loadRow to name the entry to change or delete. Each list runs its checks in its own order, so
 * the tests pin both the result and the exact sequence of prompts and queued answers.
 */
#include "refdata/CommOutputs.h"
#include "refdata/Holidays.h"
#include "refdata/Pagers.h"
#include "refdata/ReferenceReports.h"
#include "refdata/TrackingCodes.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

QStringList column(const Table &table, int col)
{
    // Row 0 is the header, so collecting starts at row 1.
    QStringList texts;
    for (int row = 1; row < table.rows(); ++row)
        texts << table.text(row, col);
    return texts;
}

LoadedEntry loadRow(const Table &table, int row, int idColumn)
{
    // Takes the id from idColumn and the name from column 0, the shape modify and remove take for
    // a loaded entry.
    return LoadedEntry {table.text(row, idColumn).toLongLong(), table.text(row, 0)};
}

} // namespace

class TestEntryLists : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    // Type-ahead lists: prefix match, % and _ literal, everything for an empty text.
    void typeAhead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // All four lists must return the same names in the same order.
        QTest::newRow("empty") << QString() << QStringList {"50%_off", "500", "Bravo", "bravo two"};
        QTest::newRow("prefix any case") << "BRA" << QStringList {"Bravo", "bravo two"};
        // As a wildcard, 50% would also find 500; only 50%_off starts with the literal text.
        QTest::newRow("percent literal") << "50%" << QStringList {"50%_off"};
        // If the underscore matched any one character, 50_ would find 500; it finds nothing.
        QTest::newRow("underscore literal") << "50_" << QStringList {};
        QTest::newRow("none") << "x" << QStringList {};
    }
    void typeAhead()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        TestDb db;
        ScriptedPrompter p;
        for (const char *name : {"50%_off", "500", "Bravo", "bravo two"}) {
            Pagers::add(*db, p, QString::fromUtf8(name), QStringLiteral("1"));
            TrackingCodes::add(*db, p, QString::fromUtf8(name), QStringLiteral("d"));
            CommOutputs::add(*db, p, QString::fromUtf8(name), QStringLiteral("Other"), 0);
            // Each holiday needs a free date, so it gets a start date plus the number already
            // stored: 0, 1, 2, then 3 days later.
            Holidays::add(*db, p,
                          QDate(2026, 1, 1).addDays(db->scalar("select count(*) from tblHoliday").toInt()),
                          QString::fromUtf8(name));
        }
        QCOMPARE(column(Pagers::list(*db, typed), 0), expected);
        QCOMPARE(column(TrackingCodes::list(*db, typed), 0), expected);
        QCOMPARE(column(CommOutputs::list(*db, typed), 0), expected);
        QCOMPARE(column(Holidays::list(*db, typed), 0), expected);
    }

    void holidays()
    {
        TestDb db;
        ScriptedPrompter p;
        const QDate christmas(2026, 12, 25);
        // The date is checked before the name, and only then whether the date is taken.
        QCOMPARE(Holidays::add(*db, p, {}, "Christmas"), Holidays::AddResult::NoDate);
        QCOMPARE(p.last(), QStringLiteral("Please fill the Holiday date"));
        QCOMPARE(Holidays::add(*db, p, christmas, "  "), Holidays::AddResult::NoName);
        QCOMPARE(p.last(), QStringLiteral("Please fill Description"));
        // Accented letters and quotes are stored as given, as the first list row shows.
        QCOMPARE(Holidays::add(*db, p, christmas, "Noël 'Day'"), Holidays::AddResult::Saved);
        QCOMPARE(Holidays::add(*db, p, QDate(2026, 12, 26), "Boxing Day"), Holidays::AddResult::Saved);
        QCOMPARE(Holidays::add(*db, p, christmas, "Other"), Holidays::AddResult::DateExists);
        QCOMPARE(p.last(), QStringLiteral("Sorry, Holiday date is  already exist"));

        Table list = Holidays::list(*db, QString());
        // Row 1 holds the description, then the date in month/day/year form.
        QCOMPARE(list.rowTexts(1).mid(0, 2), (QStringList {"Noël 'Day'", "12/25/2026"}));
        QCOMPARE(list.colWidth(0), 1800);

        // Moving a holiday onto a listed date is accepted.
        const LoadedEntry boxing = loadRow(list, 2, 2);
        QCOMPARE(Holidays::modify(*db, p, boxing, christmas, "Boxing Day"), Holidays::ModifyResult::Updated);
        QCOMPARE(p.last(), QStringLiteral("Record Update"));
        // The count proves both rows now carry the same date.
        QCOMPARE(db->scalar("select count(*) from tblHoliday where ho_Dt = ?", {christmas}).toInt(), 2);
        // Without a loaded entry nothing else is checked; a blank name gets a different text from
        // the one add shows.
        QCOMPARE(Holidays::modify(*db, p, std::nullopt, christmas, "X"), Holidays::ModifyResult::NotLoaded);
        QCOMPARE(Holidays::modify(*db, p, boxing, christmas, QString()), Holidays::ModifyResult::NoName);
        QCOMPARE(p.last(), QStringLiteral("Please fill the Details"));

        p.clear();
        // With nothing loaded the delete stops before asking; later, No cancels and Yes deletes.
        QCOMPARE(Holidays::remove(*db, p, std::nullopt, QString()), Holidays::DeleteResult::NotLoaded);
        QCOMPARE(p.texts(), QStringList {"Please select Holiday"});
        p.answerNo();
        QCOMPARE(Holidays::remove(*db, p, boxing, "Boxing Day"), Holidays::DeleteResult::Cancelled);
        p.answerYes();
        QCOMPARE(Holidays::remove(*db, p, boxing, "Boxing Day"), Holidays::DeleteResult::Deleted);
        QCOMPARE(column(Holidays::list(*db, QString()), 0), QStringList {"Noël 'Day'"});
    }

    void pagers()
    {
        TestDb db;
        ScriptedPrompter p;
        // Both blanks give the same text, judged on trimmed input.
        QCOMPARE(Pagers::add(*db, p, " ", "1"), Pagers::AddResult::NoIdentifier);
        QCOMPARE(Pagers::add(*db, p, "P1", " "), Pagers::AddResult::NoNumber);
        QCOMPARE(p.texts(), (QStringList {"Please fill details", "Please fill details"}));
        QCOMPARE(Pagers::add(*db, p, "Pé1", "555"), Pagers::AddResult::Saved);
        // Duplicate identifiers are found without regard to case, accented letters included.
        QCOMPARE(Pagers::add(*db, p, "PÉ1", "556"), Pagers::AddResult::Exists);
        QCOMPARE(p.last(), QStringLiteral("Sorry, PagerID is  already exist"));
        QCOMPARE(Pagers::add(*db, p, "P2", "777"), Pagers::AddResult::Saved);

        const Table list = Pagers::list(*db, QString());
        const LoadedEntry first = loadRow(list, 1, 2);
        // Only the number changes: no uniqueness test.
        QCOMPARE(Pagers::modify(*db, p, first, "Pé1", "999"), Pagers::ModifyResult::Updated);
        QCOMPARE(p.last(), QStringLiteral("Record Updated"));
        // Taking another pager's identifier in another case is refused.
        QCOMPARE(Pagers::modify(*db, p, first, "p2", "999"), Pagers::ModifyResult::Exists);
        QCOMPARE(Pagers::modify(*db, p, first, "", "999"), Pagers::ModifyResult::Blank);
        QCOMPARE(p.last(), QStringLiteral("Please Fill Details"));
        // Without a loaded entry modify reports Record not found rather than a not-loaded result.
        QCOMPARE(Pagers::modify(*db, p, std::nullopt, "P9", "1"), Pagers::ModifyResult::NotFound);
        QCOMPARE(p.last(), QStringLiteral("Record not found"));
        // Only the first pager's number changed.
        QCOMPARE(column(Pagers::list(*db, QString()), 1), (QStringList {"999", "777"}));

        // Delete: confirm, loaded, in use, delete.
        db->insert("tblshift", {{"sft_shiftid", "S1"}, {"sft_pagerid", first.id}});
        p.clear();
        p.answerYes();
        // The queued Yes is used up by the question even though nothing is loaded.
        QCOMPARE(Pagers::remove(*db, p, std::nullopt), Pagers::DeleteResult::NotLoaded);
        QCOMPARE(p.texts(), (QStringList {"Do you Want to Delete", "Please select the Pager"}));
        p.answerYes();
        // The in-use refusal names the pager identifier.
        QCOMPARE(Pagers::remove(*db, p, first), Pagers::DeleteResult::InUse);
        QCOMPARE(p.last(),
                 QStringLiteral("Sorry, You can't delete Pager as some Shift is assign by Pager :: Pé1"));
        p.answerYes();
        // list was read before these deletes, so row 2 is still P2, which no shift uses.
        QCOMPARE(Pagers::remove(*db, p, loadRow(list, 2, 2)), Pagers::DeleteResult::Deleted);
        QCOMPARE(column(Pagers::list(*db, QString()), 0), QStringList {"Pé1"});
    }

    void trackingCodes()
    {
        TestDb db;
        ScriptedPrompter p;
        QCOMPARE(TrackingCodes::add(*db, p, " ", "Sick"), TrackingCodes::AddResult::NoCode);
        QCOMPARE(p.last(), QStringLiteral("Please fill Absent Code"));
        QCOMPARE(TrackingCodes::add(*db, p, "S", " "), TrackingCodes::AddResult::NoDescription);
        QCOMPARE(p.last(), QStringLiteral("Please fill Description"));
        QCOMPARE(TrackingCodes::add(*db, p, "Ä", "Absent"), TrackingCodes::AddResult::Saved);
        // Duplicate codes fold case beyond ASCII.
        QCOMPARE(TrackingCodes::add(*db, p, "ä", "Absent"), TrackingCodes::AddResult::Exists);
        QCOMPARE(p.last(), QStringLiteral("Sorry, Absent Code is  already exist"));
        QCOMPARE(TrackingCodes::add(*db, p, "S", "Sick"), TrackingCodes::AddResult::Saved);

        const Table list = TrackingCodes::list(*db, QString());
        const LoadedEntry absent = loadRow(list, 1, 2);
        const LoadedEntry sick = loadRow(list, 2, 2);
        // Without a loaded entry modify gives the blank-details text, not a not-loaded result.
        QCOMPARE(TrackingCodes::modify(*db, p, std::nullopt, "X", "Y"), TrackingCodes::ModifyResult::Blank);
        QCOMPARE(p.last(), QStringLiteral("Please Fill Details"));
        QCOMPARE(TrackingCodes::modify(*db, p, absent, "Ä", "Away"), TrackingCodes::ModifyResult::Updated);
        QCOMPARE(p.last(), QStringLiteral("Record Update"));
        // Lowercase s clashes with the other entry's code S.
        QCOMPARE(TrackingCodes::modify(*db, p, absent, "s", "Away"), TrackingCodes::ModifyResult::Exists);

        // Delete: in use, loaded, confirm, delete. The in-use test reads the stored code.
        db->insert("tblEmpAbsense", {{"eab_EmpID", 1}, {"eab_AbCode", "s"}});
        p.clear();
        // The name passed is ignored. The stored s in the absence row matches code S, so the usage
        // match ignores case, and no question comes first.
        QCOMPARE(TrackingCodes::remove(*db, p, LoadedEntry {sick.id, "typed over"}),
                 TrackingCodes::DeleteResult::InUse);
        QCOMPARE(p.texts(),
                 QStringList {"Sorry, Can't Delete as some Employee are Registered by Absence Code S"});
        p.clear();
        // With no entry, the missing selection is reported without asking.
        QCOMPARE(TrackingCodes::remove(*db, p, std::nullopt), TrackingCodes::DeleteResult::NotLoaded);
        QCOMPARE(p.texts(), QStringList {"Please select the Absent Code"});
        p.answerYes();
        // The queued Yes is the only confirmation, for the unused code.
        QCOMPARE(TrackingCodes::remove(*db, p, absent), TrackingCodes::DeleteResult::Deleted);
        QCOMPARE(column(TrackingCodes::list(*db, QString()), 0), QStringList {"S"});
    }

    void outputCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("accepted");
        // A category must match a known name exactly; case, blank and a trailing space are all
        // refused.
        QTest::newRow("exact") << "Leave" << true;
        QTest::newRow("other case") << "leave" << false;
        QTest::newRow("blank") << "" << false;
        QTest::newRow("trailing space") << "Leave " << false;
    }
    void outputCategory()
    {
        QFETCH(QString, category);
        QFETCH(bool, accepted);
        TestDb db;
        ScriptedPrompter p;
        // An existing output to modify, loaded from row 1; the clear drops its Record Saved.
        CommOutputs::add(*db, p, "Old", "Other", 0);
        const LoadedEntry old = loadRow(CommOutputs::list(*db, QString()), 1, 2);
        p.clear();
        QCOMPARE(CommOutputs::add(*db, p, "Vacation", category, 0) == CommOutputs::AddResult::Saved,
                 accepted);
        QCOMPARE(CommOutputs::modify(*db, p, old, "Old", category, 0) == CommOutputs::ModifyResult::Updated,
                 accepted);
        // A refused category shows the unavailable text once for add and once for modify.
        if (!accepted)
            QCOMPARE(p.texts(), QStringList(2, QStringLiteral("Sorry, Selected item not available")));
    }

    void outputs()
    {
        TestDb db;
        ScriptedPrompter p;
        QCOMPARE(CommOutputs::add(*db, p, " ", "Acceptance", 0), CommOutputs::AddResult::NoName);
        QCOMPARE(p.last(), QStringLiteral("Please fill Communication Type"));
        QCOMPARE(CommOutputs::add(*db, p, "Accept", "Acceptance", 0x0000FF), CommOutputs::AddResult::Saved);
        QCOMPARE(CommOutputs::add(*db, p, "Refuse", "Rejection", 0x00FF00), CommOutputs::AddResult::Saved);
        QCOMPARE(CommOutputs::add(*db, p, "ACCEPT", "Acceptance", 0), CommOutputs::AddResult::Exists);
        QCOMPARE(p.last(), QStringLiteral("Sorry, Communication Type already exist"));
        // Inserted without a colour, to see how the list shows a missing one.
        db->insert("tblcommoutput", {{"comm_type", "Blank colour"}, {"comm_category", "Other"}});

        Table list = CommOutputs::list(*db, QString());
        // Rows come back in name order, so the directly inserted row lands between the two added
        // ones. A colour is listed as decimal text: 0x0000FF shows as 255. The id column is
        // compared with itself.
        QCOMPARE(list.rowTexts(1), (QStringList {"Accept", "Acceptance", list.text(1, 2), "255"}));
        QCOMPARE(list.text(2, 3), QStringLiteral("0"));
        // Row 3 is Refuse.
        const LoadedEntry refuse = loadRow(list, 3, 2);

        // A rename onto another output's name is accepted.
        QCOMPARE(CommOutputs::modify(*db, p, refuse, "Accept", "Leave", 7),
                 CommOutputs::ModifyResult::Updated);
        QCOMPARE(p.last(), QStringLiteral("Record Updated"));
        // A missing entry has its own text.
        QCOMPARE(CommOutputs::modify(*db, p, std::nullopt, "Accept", "Leave", 7),
                 CommOutputs::ModifyResult::NotLoaded);
        QCOMPARE(p.last(), QStringLiteral("Please Selected any item From grid "));
        list = CommOutputs::list(*db, QString());
        // Sorted before comparing, since the list is ordered by name, not by category.
        QStringList categories = column(list, 1);
        categories.sort();
        QCOMPARE(categories, (QStringList {"Acceptance", "Leave", "Other"}));

        // Delete: loaded, in use, confirm, delete.
        db->insert("tblcall", {{"ca_output", refuse.id}});
        p.clear();
        QCOMPARE(CommOutputs::remove(*db, p, std::nullopt), CommOutputs::DeleteResult::NotLoaded);
        // refuse.id is referenced by tblcall, and the refusal quotes the name passed in, Accept.
        QCOMPARE(CommOutputs::remove(*db, p, LoadedEntry {refuse.id, "Accept"}),
                 CommOutputs::DeleteResult::InUse);
        QCOMPARE(p.texts(),
                 (QStringList {"Please select Communication Type",
                               "Sorry, You can't delete communication Output as some Call is registered "
                               "for Output :: Accept"}));
        p.answerYes();
        // The reloaded list reads Accept, Accept, Blank colour, so row 3 is the unused Blank
        // colour row.
        QCOMPARE(CommOutputs::remove(*db, p, loadRow(list, 3, 2)), CommOutputs::DeleteResult::Deleted);
        QCOMPARE(column(CommOutputs::list(*db, QString()), 0), (QStringList {"Accept", "Accept"}));
    }

    void reports()
    {
        TestDb db;
        ScriptedPrompter p;
        Holidays::add(*db, p, QDate(2026, 7, 1), "Canada Day");
        Holidays::add(*db, p, QDate(2026, 1, 1), "New Year");
        Holidays::add(*db, p, QDate(2027, 1, 1), "New Year");
        CommOutputs::add(*db, p, "Vacation", "Leave", 0);
        CommOutputs::add(*db, p, "Accept", "Acceptance", 0);
        CommOutputs::add(*db, p, "Bereavement", "Leave", 0);
        Pagers::add(*db, p, "P2", "20");
        Pagers::add(*db, p, "P1", "10");
        TrackingCodes::add(*db, p, "S", "Sick");
        p.clear();

        // The holiday report is sorted by date and has a header row and a trailing empty row.
        Table all = ReferenceReports::holidays(*db, p, {});
        QCOMPARE(all.rowTexts(0), (QStringList {"Description", "Holiday Date"}));
        QCOMPARE(column(all, 1), (QStringList {"1/1/2026", "7/1/2026", "1/1/2027", ""}));
        QCOMPARE(all.colWidth(1), 1500);

        ReferenceReports::HolidayCriteria range;
        range.byDate = true;
        range.from = QDate(2026, 1, 1);
        range.to = QDate(2026, 12, 31);
        range.byDescription = true;
        range.description = "New Year";
        // Both criteria apply, so only the first New Year falls in the range.
        QCOMPARE(column(ReferenceReports::holidays(*db, p, range), 0), (QStringList {"New Year", ""}));
        // With the start date cleared the date test is dropped altogether. The following year's
        // New Year lies past the end date yet is listed, and no message is shown.
        range.from = QDate();
        QCOMPARE(column(ReferenceReports::holidays(*db, p, range), 0),
                 (QStringList {"New Year", "New Year", ""}));
        // An empty ticked description is reported by its column name and skipped, so all three
        // holidays and the empty row come back.
        range.description.clear();
        QCOMPARE(column(ReferenceReports::holidays(*db, p, range), 0).size(), 4);
        QCOMPARE(p.texts(), QStringList {"Please Fill ho_Description"});

        ReferenceReports::PairCriteria leave;
        leave.second = true;
        leave.secondValue = "Leave";
        // Category Leave, listed by name.
        const Table outputs = ReferenceReports::outputs(*db, p, leave);
        QCOMPARE(column(outputs, 0), (QStringList {"Bereavement", "Vacation", ""}));
        QCOMPARE(outputs.colWidth(1), 2500);

        const Table pagers = ReferenceReports::pagers(*db, p, {});
        QCOMPARE(column(pagers, 0), (QStringList {"P1", "P2", ""}));
        QCOMPARE(pagers.colAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
        ReferenceReports::PairCriteria none;
        none.first = true;
        // A single space is searched for as given and matches nothing, leaving only the header and
        // empty row.
        none.firstValue = " ";
        QCOMPARE(ReferenceReports::trackingCodes(*db, p, none).rows(), 2);
        QCOMPARE(ReferenceReports::trackingCodes(*db, p, {}).rowTexts(1), (QStringList {"S", "Sick"}));
    }

    // A ticked criterion left empty names its column as the report passes it, and the search
    // goes on without it.
    void reportEmptyCriterion_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("pager id") << 0 << true << "Please Fill pg_pagerID";
        QTest::newRow("pager nr") << 0 << false << "Please Fill pg_pagerNr";
        QTest::newRow("output") << 1 << true << "Please Fill comm_Type";
        QTest::newRow("category") << 1 << false << "Please Fill comm_category";
        QTest::newRow("tracking code") << 2 << true << "Please Fill abco_AbCode";
        QTest::newRow("description") << 2 << false << "Please Fill abco_AbDescription";
    }
    void reportEmptyCriterion()
    {
        QFETCH(int, report);
        QFETCH(bool, first);
        QFETCH(QString, message);
        TestDb db;
        ScriptedPrompter p;
        Pagers::add(*db, p, "P1", "10");
        CommOutputs::add(*db, p, "Accept", "Acceptance", 0);
        TrackingCodes::add(*db, p, "S", "Sick");
        p.clear();
        // Ticks one of the two criteria and leaves its value empty.
        ReferenceReports::PairCriteria c;
        (first ? c.first : c.second) = true;
        // report picks 0 for pagers, 1 for outputs and 2 for tracking codes, matching the data
        // rows.
        const Table result = report == 0 ? ReferenceReports::pagers(*db, p, c)
            : report == 1                ? ReferenceReports::outputs(*db, p, c)
                                         : ReferenceReports::trackingCodes(*db, p, c);
        QCOMPARE(p.texts(), QStringList {message});
        QCOMPARE(result.rows(), 3); // header, the one entry, the empty row
    }
};

QTEST_GUILESS_MAIN(TestEntryLists)
#include "tst_entrylists.moc"
