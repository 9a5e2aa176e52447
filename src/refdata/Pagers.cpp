/*
 * Add, modify, delete and search for pagers, each an identifier and a number in the pager table.
 * Identifier uniqueness goes through NameCheck, and deletion is refused while any shift row still
 * holds the pager's row number. Each operation reports its first failing check through the
 * Prompter and returns a result enum; successful writes announce themselves.
 */
#include "refdata/Pagers.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/NameCheck.h"
#include "refdata/EntrySteps.h"
#include <QCoreApplication>

namespace Pagers {
namespace {

// Marked for translation but stored untranslated, so add and modify can translate the same text
// where it is shown.
const char *const exists = QT_TRANSLATE_NOOP("Pagers", "Sorry, PagerID is  already exist");

bool identifierExists(Database &db, const QString &identifier)
{
    return NameCheck::exists(db, QStringLiteral("tblPager"), QStringLiteral("pg_PagerID"), identifier);
}

} // namespace

Table list(Database &db, const QString &typed)
{
    return EntryLists::startingWith(
        db, QStringLiteral("tblPager"),
        {QStringLiteral("pg_PagerID"), QStringLiteral("pg_PagerNr"), QStringLiteral("pg_ID")},
        QStringLiteral("pg_PagerID"), typed, QStringLiteral("pg_ID"), {1575, 1575, 850});
}

AddResult add(Database &db, Prompter &prompter, const QString &identifier, const QString &number)
{
    // Both blank checks share one message; only the returned value tells which field was empty.
    if (EntrySteps::refuseBlank(prompter, identifier,
                                QCoreApplication::translate("Pagers", "Please fill details")))
        return AddResult::NoIdentifier;
    if (EntrySteps::refuseBlank(prompter, number,
                                QCoreApplication::translate("Pagers", "Please fill details")))
        return AddResult::NoNumber;
    if (identifierExists(db, identifier)) {
        prompter.information(QCoreApplication::translate("Pagers", exists));
        return AddResult::Exists;
    }
    EntrySteps::insertRow(
        db, prompter, QStringLiteral("tblPager"),
        {{QStringLiteral("pg_PagerID"), identifier}, {QStringLiteral("pg_PagerNr"), number}});
    return AddResult::Saved;
}

ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &identifier, const QString &number)
{
    // Emptiness here is untrimmed, unlike add, so an identifier of spaces alone passes.
    if (identifier.isEmpty() || number.isEmpty()) {
        prompter.message(QCoreApplication::translate("Pagers", "Please Fill Details"));
        return ModifyResult::Blank;
    }
    // With nothing loaded, the identifier is compared with an empty string, so any non-blank
    // identifier counts as changed and gets the existence test.
    const bool changed = identifier.trimmed() != (loaded ? loaded->name.trimmed() : QString());
    if (changed && identifierExists(db, identifier)) {
        prompter.information(QCoreApplication::translate("Pagers", exists));
        return ModifyResult::Exists;
    }
    // Without a loaded entry the row count is zero and the database is not touched.
    const int rows = loaded
        ? db.update(QStringLiteral("tblPager"),
                    {{QStringLiteral("pg_PagerID"), identifier}, {QStringLiteral("pg_PagerNr"), number}},
                    QStringLiteral("pg_ID = ?"), {loaded->id})
        : 0;
    if (rows == 0) {
        // When the identifier is unchanged and no row was updated, NotFound comes back without a
        // message.
        if (changed)
            prompter.message(QCoreApplication::translate("Pagers", "Record not found"));
        return ModifyResult::NotFound;
    }
    prompter.message(QCoreApplication::translate("Pagers", "Record Updated"));
    return ModifyResult::Updated;
}

DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded)
{
    // Confirmation is asked before anything else is checked, so the user may confirm and only then
    // learn nothing was selected.
    if (!EntrySteps::confirmDelete(prompter))
        return DeleteResult::Cancelled;
    if (!loaded || loaded->name.trimmed().isEmpty()) {
        prompter.message(QCoreApplication::translate("Pagers", "Please select the Pager"));
        return DeleteResult::NotLoaded;
    }
    // Shifts store the pager's row number, so the in-use test binds loaded->id, while the refusal
    // text shows the name.
    if (EntrySteps::refuseIfHeld(
            db, prompter, QStringLiteral("tblshift"), QStringLiteral("sft_pagerid"), loaded->id,
            QCoreApplication::translate("Pagers",
                                        "Sorry, You can't delete Pager as some Shift is assign by Pager :: ")
                + loaded->name))
        return DeleteResult::InUse;
    EntrySteps::deleteRow(db, prompter, QStringLiteral("tblPager"), QStringLiteral("pg_ID"), loaded->id);
    return DeleteResult::Deleted;
}

} // namespace Pagers
