/*
 * Drives the shared CodeLists functions against a test database for each kind of code list,
 * checking result codes and the exact prompt texts and icons. Each test builds a fresh TestDb and
 * a ScriptedPrompter. The prompter records every message shown and hands out Yes/No answers queued
 * in advance, so any confirmation a call will ask for must be queued before that call. Data-driven
 * tests run once per entry in namedKinds, tagged by the list's screen name. They compare against
 * fields of the list's CodeListInfo, so each list's own texts and rules are checked. Helpers read
 * stored names back through CodeLists::load, or insert rows straight into a table to set up state.
 */
#include "refdata/CodeLists.h"
#include "support/TestSupport.h"

#include <QTest>

Q_DECLARE_METATYPE(CodeListKind)

namespace {

// The ten lists whose items are names; PayDay, whose items are dates, is left out here and covered
// by payDays.
const QList<CodeListKind> namedKinds = {
    CodeListKind::City,       CodeListKind::Province,
    CodeListKind::CallCenter, CodeListKind::EmployeeType,
    CodeListKind::Key,        CodeListKind::Department,
    CodeListKind::LateReason, CodeListKind::RecordCode,
    CodeListKind::RecordType, CodeListKind::CommunicationType,
};

// Tags each data row with the list's screen name. The static buffer is overwritten on every call,
// so the pointer is only good until the next call; each use here passes it straight to
// QTest::newRow.
const char *tag(CodeListKind kind)
{
    static QByteArray text;
    text = CodeLists::info(kind).screen.toLatin1();
    return text.constData();
}

QStringList storedNames(Database &db, const CodeListInfo &list)
{
    return CodeLists::load(db, list).names;
}

// Writes a row with only the name column set and returns the new id, bypassing the blank,
// duplicate and locked-name checks of CodeLists::add.
qint64 addDirect(Database &db, const CodeListInfo &list, const QString &name)
{
    return db.insert(list.table, {{list.nameColumn, name}});
}

} // namespace

class TestCodeLists : public BothEnginesTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestLocale(); }

    void descriptionsAreComplete()
    {
        // Eleven descriptions, and the loop checks every one of them, including the date list left
        // out of namedKinds.
        QCOMPARE(CodeLists::all().size(), 11);
        for (const CodeListInfo &list : CodeLists::all()) {
            QVERIFY2(!list.addExists.isEmpty() && !list.renameExists.isEmpty(), qPrintable(list.screen));
            QCOMPARE(list.deleteOrder.size(), 4);
            // byScreen must hand back the very entry held by all(), compared by address, not an
            // equal copy.
            QCOMPARE(CodeLists::byScreen(list.screen), &list);
        }
        // everyoneMayChange differs between lists; the screen tests show it decides whether a
        // scheduler gets the modify and delete buttons.
        QVERIFY(CodeLists::info(CodeListKind::LateReason).everyoneMayChange);
        QVERIFY(!CodeLists::info(CodeListKind::City).everyoneMayChange);
    }

    void add_data()
    {
        QTest::addColumn<CodeListKind>("kind");
        for (CodeListKind kind : namedKinds)
            QTest::newRow(tag(kind)) << kind;
    }

    // Blank names are refused, names keep their spaces, a name in another letter case (in any
    // script) is a duplicate.
    void add()
    {
        QFETCH(CodeListKind, kind);
        const CodeListInfo &list = CodeLists::info(kind);
        TestDb db;
        ScriptedPrompter prompter;
        const QStringList before = storedNames(*db, list);

        // Three spaces count as blank, so blankness is judged on trimmed text even though saved
        // names keep their spaces.
        QCOMPARE(CodeLists::add(*db, prompter, list, QStringLiteral("   ")), CodeLists::SaveResult::Blank);
        QCOMPARE(prompter.last(), QStringLiteral("Please fill details"));
        QCOMPARE(prompter.shown.last().icon, PromptIcon::Information);

        // Leading and trailing spaces, the apostrophe, the percent sign and the underscore must
        // all reach storage unchanged, since the read-back looks for the exact string.
        QCOMPARE(CodeLists::add(*db, prompter, list, QStringLiteral("  Émile's 50%_x ")),
                 CodeLists::SaveResult::Saved);
        QCOMPARE(prompter.last(), QStringLiteral("Record Saved"));
        QVERIFY(storedNames(*db, list).contains(QStringLiteral("  Émile's 50%_x ")));

        // Differs only by case, including the accented capital, so the duplicate check folds case
        // beyond ASCII; the text shown is the list's own addExists.
        QCOMPARE(CodeLists::add(*db, prompter, list, QStringLiteral("  ÉMILE'S 50%_X ")),
                 CodeLists::SaveResult::Exists);
        QCOMPARE(prompter.last(), list.addExists);
        QCOMPARE(prompter.shown.last().icon, PromptIcon::Information);
        // Of the three attempts only the middle one added a row.
        QCOMPARE(storedNames(*db, list).size(), before.size() + 1);
    }

    void employeeTypeColour()
    {
        const CodeListInfo &list = CodeLists::info(CodeListKind::EmployeeType);
        TestDb db;
        ScriptedPrompter prompter;
        CodeLists::add(*db, prompter, list, QStringLiteral("Casual"));
        // The empty argument leaves the date unset and the last one is the colour; the first add
        // passes no colour, which must store CodeLists::white.
        CodeLists::add(*db, prompter, list, QStringLiteral("Temp"), {}, 0x00FF00);
        const CodeLists::Items items = CodeLists::load(*db, list);
        // ids and names are parallel lists, so each id is found at its name's index.
        QCOMPARE(CodeLists::storedColour(*db, items.ids.at(items.indexOf(QStringLiteral("Casual")))),
                 std::optional<int>(CodeLists::white));
        QCOMPARE(CodeLists::storedColour(*db, items.ids.at(items.indexOf(QStringLiteral("Temp")))),
                 std::optional<int>(0x00FF00));
    }

    void rename_data()
    {
        QTest::addColumn<CodeListKind>("kind");
        for (CodeListKind kind : namedKinds)
            QTest::newRow(tag(kind)) << kind;
    }

    // Every list refuses the item's own name (in any case) except employee types; a name held
    // by another item is refused everywhere.
    void rename()
    {
        QFETCH(CodeListKind, kind);
        const CodeListInfo &list = CodeLists::info(kind);
        TestDb db;
        ScriptedPrompter prompter;
        // Both items are inserted directly so the rename checks start from a known pair of names.
        const qint64 alpha = addDirect(*db, list, QStringLiteral("alpha"));
        addDirect(*db, list, QStringLiteral("Öffnung"));

        // A blank new name is refused with an icon-less prompt, unlike the information icon used
        // by add.
        QCOMPARE(CodeLists::rename(*db, prompter, list, alpha, QStringLiteral("alpha"), QStringLiteral("  ")),
                 CodeLists::SaveResult::Blank);
        QCOMPARE(prompter.last(), QStringLiteral("Please fill New Name"));
        QCOMPARE(prompter.shown.last().icon, PromptIcon::None);

        // Lowercase ö against the stored Ö shows the clash with another item folds non-ASCII
        // letters too.
        QCOMPARE(
            CodeLists::rename(*db, prompter, list, alpha, QStringLiteral("alpha"), QStringLiteral("öFFNUNG")),
            CodeLists::SaveResult::Exists);
        QCOMPARE(prompter.last(), list.renameExists);

        const auto own =
            CodeLists::rename(*db, prompter, list, alpha, QStringLiteral("alpha"), QStringLiteral("ALPHA"));
        // The branch keys off hasColour: lists with a colour accept a case variant of the item's
        // own name and store it, the others refuse it with renameExists.
        if (list.hasColour) {
            QCOMPARE(own, CodeLists::SaveResult::Saved);
            QCOMPARE(prompter.last(), QStringLiteral("Record Modified"));
            QVERIFY(storedNames(*db, list).contains(QStringLiteral("ALPHA")));
        } else {
            QCOMPARE(own, CodeLists::SaveResult::Exists);
            QCOMPARE(prompter.last(), list.renameExists);
        }

        // For colour lists the stored name is now ALPHA while the old name passed is still alpha;
        // the stale old name does not stop the rename.
        QCOMPARE(
            CodeLists::rename(*db, prompter, list, alpha, QStringLiteral("alpha"), QStringLiteral(" Beta ")),
            CodeLists::SaveResult::Saved);
        QVERIFY(storedNames(*db, list).contains(QStringLiteral(" Beta ")));
        // Checked without regard to case, so an ALPHA left by the colour branch must be gone as
        // well.
        QVERIFY(!storedNames(*db, list).contains(QStringLiteral("alpha"), Qt::CaseInsensitive));
    }

    void builtInTypesKeepTheirNames()
    {
        const CodeListInfo &list = CodeLists::info(CodeListKind::EmployeeType);
        TestDb db;
        ScriptedPrompter prompter;
        // A fresh database already holds the built-in FT and PT employee types; FT is found there,
        // not added.
        const CodeLists::Items items = CodeLists::load(*db, list);
        const qint64 ft = items.ids.at(items.indexOf(QStringLiteral("FT")));
        // Locked names match case-sensitively and only on the employee type list.
        QVERIFY(CodeLists::isLockedName(list, QStringLiteral("FT")));
        QVERIFY(CodeLists::isLockedName(list, QStringLiteral("PT")));
        QVERIFY(!CodeLists::isLockedName(list, QStringLiteral("ft")));
        QVERIFY(!CodeLists::isLockedName(CodeLists::info(CodeListKind::City), QStringLiteral("FT")));

        // Renaming a locked item still reports Saved, but only the colour changes and the name
        // stays FT.
        QCOMPARE(
            CodeLists::rename(*db, prompter, list, ft, QStringLiteral("FT"), QStringLiteral("Full"), {}, 255),
            CodeLists::SaveResult::Saved);
        QVERIFY(storedNames(*db, list).contains(QStringLiteral("FT")));
        QVERIFY(!storedNames(*db, list).contains(QStringLiteral("Full")));
        QCOMPARE(CodeLists::storedColour(*db, ft), std::optional<int>(255));
    }

    void selection()
    {
        ScriptedPrompter prompter;
        CodeLists::Items items;
        // Items built by hand: index 1 pairs Quebec with id 9.
        items.names = {QStringLiteral("Montreal"), QStringLiteral("Quebec")};
        items.ids = {4, 9};
        // An exact match returns its index and shows nothing; a match differing only in case
        // returns -1 and reports the item unavailable.
        QCOMPARE(CodeLists::checkSelection(prompter, items, QStringLiteral("Quebec")), 1);
        QVERIFY(prompter.shown.isEmpty());
        QCOMPARE(CodeLists::checkSelection(prompter, items, QStringLiteral("quebec")), -1);
        QCOMPARE(prompter.last(), QStringLiteral("Sorry, Selected item not available"));

        const CodeListInfo &centre = CodeLists::info(CodeListKind::CallCenter);
        prompter.clear();
        // With no items and no name, the call centre list asks for a position while the city list
        // reports the item missing; both return -1.
        QCOMPARE(CodeLists::pickForRename(prompter, centre, {}, QString()), -1);
        QCOMPARE(prompter.texts(), QStringList {QStringLiteral("Please select position")});
        prompter.clear();
        QCOMPARE(CodeLists::pickForRename(prompter, CodeLists::info(CodeListKind::City), {}, QString()), -1);
        QCOMPARE(prompter.texts(), QStringList {QStringLiteral("Sorry, Selected item not available")});
    }

    void removeOrder_data()
    {
        QTest::addColumn<CodeListKind>("kind");
        QTest::addColumn<QStringList>("expected"); // texts shown for a name that is not listed
        const QString missing = QStringLiteral("Sorry, Selected item not available");
        for (CodeListKind kind : namedKinds) {
            const CodeListInfo &list = CodeLists::info(kind);
            QStringList expected;
            if (kind == CodeListKind::RecordCode || kind == CodeListKind::CommunicationType)
                expected = {missing};
            else
                expected = {list.confirmText + QStringLiteral("Nowhere"), missing};
            QTest::newRow(tag(kind)) << kind << expected;
        }
    }

    // A name that is not listed: most lists ask first, then report it; record codes and
    // communication types report it without asking.
    void removeOrder()
    {
        QFETCH(CodeListKind, kind);
        QFETCH(QStringList, expected);
        const CodeListInfo &list = CodeLists::info(kind);
        TestDb db;
        ScriptedPrompter prompter;
        addDirect(*db, list, QStringLiteral("Somewhere"));
        // Two expected texts mean a confirmation is asked first, so a Yes is queued;
        // allAnswersUsed then proves it was consumed.
        if (expected.size() == 2)
            prompter.answerYes();
        QCOMPARE(
            CodeLists::remove(*db, prompter, list, CodeLists::load(*db, list), QStringLiteral("Nowhere")),
            CodeLists::DeleteResult::NotSelected);
        QCOMPARE(prompter.texts(), expected);
        QVERIFY(prompter.allAnswersUsed());
    }

    void removeDependants_data()
    {
        QTest::addColumn<CodeListKind>("kind");
        for (CodeListKind kind : namedKinds)
            QTest::newRow(tag(kind)) << kind;
    }

    // Each dependant refuses the delete with its own text; with several, the first one wins;
    // an unused item is deleted.
    void removeDependants()
    {
        QFETCH(CodeListKind, kind);
        const CodeListInfo &list = CodeLists::info(kind);
        TestDb db;
        ScriptedPrompter prompter;
        // One row in each dependant table points at Used; Free has none.
        const qint64 used = addDirect(*db, list, QStringLiteral("Used"));
        addDirect(*db, list, QStringLiteral("Free"));
        for (const DependantTest &test : list.dependants)
            db->insert(test.table, {{test.column, used}});

        // Lists whose deleteOrder confirms before checking dependants need a queued Yes to reach
        // that check. The refusal text is read from the first dependant, so each named list is
        // expected to have at least one.
        const bool confirmBeforeDependants =
            list.deleteOrder.indexOf(DeleteStep::Confirm) < list.deleteOrder.indexOf(DeleteStep::Dependants);
        if (confirmBeforeDependants)
            prompter.answerYes();
        QCOMPARE(CodeLists::remove(*db, prompter, list, CodeLists::load(*db, list), QStringLiteral("Used")),
                 CodeLists::DeleteResult::InUse);
        // The refusal ends with the item's name and the item stays stored.
        QCOMPARE(prompter.last(), list.dependants.first().refusal + QStringLiteral("Used"));
        QCOMPARE(prompter.shown.last().icon, PromptIcon::Information);
        QVERIFY(storedNames(*db, list).contains(QStringLiteral("Used")));

        // The later dependants refuse on their own too.
        for (int i = 1; i < list.dependants.size(); ++i) {
            // Emptying the previous dependant's table each round makes dependant i the first still
            // in use; on the second pass only dependants from index 1 on hold rows.
            db->execute(QStringLiteral("delete from %1").arg(list.dependants.at(i - 1).table));
            prompter.clear();
            if (confirmBeforeDependants)
                prompter.answerYes();
            QCOMPARE(
                CodeLists::remove(*db, prompter, list, CodeLists::load(*db, list), QStringLiteral("Used")),
                CodeLists::DeleteResult::InUse);
            QCOMPARE(prompter.last(), list.dependants.at(i).refusal + QStringLiteral("Used"));
        }

        prompter.clear();
        // Free has no dependants, so the answer alone decides: No cancels, and the first prompt is
        // the confirm text with the name.
        prompter.answerNo();
        QCOMPARE(CodeLists::remove(*db, prompter, list, CodeLists::load(*db, list), QStringLiteral("Free")),
                 CodeLists::DeleteResult::Cancelled);
        QCOMPARE(prompter.shown.first().text, list.confirmText + QStringLiteral("Free"));

        prompter.clear();
        prompter.answerYes();
        QCOMPARE(CodeLists::remove(*db, prompter, list, CodeLists::load(*db, list), QStringLiteral("Free")),
                 CodeLists::DeleteResult::Deleted);
        QCOMPARE(prompter.last(), QStringLiteral("Record Deleted"));
        QVERIFY(!storedNames(*db, list).contains(QStringLiteral("Free")));
    }

    void callCentreWantsAName()
    {
        TestDb db;
        ScriptedPrompter prompter;
        const CodeListInfo &list = CodeLists::info(CodeListKind::CallCenter);
        QCOMPARE(CodeLists::remove(*db, prompter, list, {}, QString()), CodeLists::DeleteResult::NotSelected);
        QCOMPARE(prompter.texts(), QStringList {QStringLiteral("Please select Call Center")});
    }

    void storedOrder()
    {
        TestDb db;
        ScriptedPrompter prompter;
        // The same three names in the same order go into two lists whose load orders differ.
        for (CodeListKind kind : {CodeListKind::City, CodeListKind::CommunicationType}) {
            const CodeListInfo &list = CodeLists::info(kind);
            for (const char *name : {"Zulu", "alpha", "Mike"})
                addDirect(*db, list, QString::fromLatin1(name));
        }
        // City sorts without regard to case; a plain code-point sort would put lowercase alpha
        // after Zulu.
        QCOMPARE(storedNames(*db, CodeLists::info(CodeListKind::City)),
                 (QStringList {QStringLiteral("alpha"), QStringLiteral("Mike"), QStringLiteral("Zulu")}));
        // Communication types come back in insertion order.
        QCOMPARE(storedNames(*db, CodeLists::info(CodeListKind::CommunicationType)),
                 (QStringList {QStringLiteral("Zulu"), QStringLiteral("alpha"), QStringLiteral("Mike")}));
    }

    void payDays()
    {
        const CodeListInfo &list = CodeLists::info(CodeListKind::PayDay);
        TestDb db;
        ScriptedPrompter prompter;
        const QDate first(2026, 1, 15);
        const QDate second(2026, 1, 30);
        // Dates go in out of order to show that load sorts them.
        QCOMPARE(CodeLists::add(*db, prompter, list, {}, second), CodeLists::SaveResult::Saved);
        QCOMPARE(CodeLists::add(*db, prompter, list, {}, first), CodeLists::SaveResult::Saved);
        QCOMPARE(CodeLists::add(*db, prompter, list, {}, first), CodeLists::SaveResult::Exists);
        // The duplicate-date text on add is worded differently from the one rename shows below.
        QCOMPARE(prompter.last(), QStringLiteral("Sorry, PayDay already Exist !!"));

        CodeLists::Items items = CodeLists::load(*db, list);
        QCOMPARE(items.dates, (QList<QDate> {first, second}));
        // Pay day names are the date written month/day/year without leading zeros.
        QCOMPARE(items.names.first(), QStringLiteral("1/15/2026"));

        const qint64 id = items.ids.first();
        // Renaming an item to its own date counts as a duplicate.
        QCOMPARE(CodeLists::rename(*db, prompter, list, id, items.names.first(), {}, first),
                 CodeLists::SaveResult::Exists);
        QCOMPARE(prompter.last(), QStringLiteral("Sorry, Pay Day already exist"));
        QCOMPARE(CodeLists::rename(*db, prompter, list, id, items.names.first(), {}, QDate(2026, 2, 13)),
                 CodeLists::SaveResult::Saved);
        items = CodeLists::load(*db, list);
        // After the move the renamed item sorts after the untouched one.
        QCOMPARE(items.dates, (QList<QDate> {second, QDate(2026, 2, 13)}));

        prompter.clear();
        prompter.answerYes();
        // items is the reloaded list, so its first entry is now the later of the two original
        // dates, and the confirm text names it.
        QCOMPARE(CodeLists::remove(*db, prompter, list, items, items.names.first()),
                 CodeLists::DeleteResult::Deleted);
        QCOMPARE(prompter.shown.first().text, QStringLiteral("Do you want to Delete Pay Day :: 1/30/2026"));
        QCOMPARE(CodeLists::load(*db, list).dates, QList<QDate> {QDate(2026, 2, 13)});
    }
};

QTEST_GUILESS_MAIN(TestCodeLists)
#include "tst_codelists.moc"
