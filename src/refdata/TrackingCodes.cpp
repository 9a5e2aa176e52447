/*
 * Add, modify, delete and search for tracking codes, each a code and a description in the
 * absent-code table. Code uniqueness goes through NameCheck. Deletion is refused while any
 * employee absence row holds the code text, which is read from the database by row number. Each
 * operation stops at its first failing check, tells the user through the Prompter and returns a
 * result enum.
 */
#include "refdata/TrackingCodes.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/NameCheck.h"
#include "refdata/EntrySteps.h"
#include <QCoreApplication>

namespace TrackingCodes {
namespace {

// Kept untranslated so add and modify can translate the same text where it is shown.
const char *const exists = QT_TRANSLATE_NOOP("TrackingCodes", "Sorry, Absent Code is  already exist");

bool codeExists(Database &db, const QString &code)
{
    return NameCheck::exists(db, QStringLiteral("tblAbsentCode"), QStringLiteral("abco_AbCode"), code);
}

} // namespace

Table list(Database &db, const QString &typed)
{
    return EntryLists::startingWith(
        db, QStringLiteral("tblAbsentCode"),
        {QStringLiteral("abco_AbCode"), QStringLiteral("abco_AbDescription"), QStringLiteral("abco_ID")},
        QStringLiteral("abco_AbCode"), typed, QStringLiteral("abco_ID"), {1200, 1850, 700});
}

AddResult add(Database &db, Prompter &prompter, const QString &code, const QString &description)
{
    if (EntrySteps::refuseBlank(prompter, code,
                                QCoreApplication::translate("TrackingCodes", "Please fill Absent Code")))
        return AddResult::NoCode;
    if (EntrySteps::refuseBlank(prompter, description,
                                QCoreApplication::translate("TrackingCodes", "Please fill Description")))
        return AddResult::NoDescription;
    if (codeExists(db, code)) {
        prompter.information(QCoreApplication::translate("TrackingCodes", exists));
        return AddResult::Exists;
    }
    EntrySteps::insertRow(
        db, prompter, QStringLiteral("tblAbsentCode"),
        {{QStringLiteral("abco_AbCode"), code}, {QStringLiteral("abco_AbDescription"), description}});
    return AddResult::Saved;
}

ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &code, const QString &description)
{
    // A missing loaded entry is reported as Blank, with the same message as an empty field.
    if (code.isEmpty() || description.isEmpty() || !loaded) {
        prompter.message(QCoreApplication::translate("TrackingCodes", "Please Fill Details"));
        return ModifyResult::Blank;
    }
    // Both sides are trimmed but case is kept, e.g. " X1 " against a loaded "X1" counts as
    // unchanged and skips the existence test.
    if (code.trimmed() != loaded->name.trimmed() && codeExists(db, code)) {
        prompter.information(QCoreApplication::translate("TrackingCodes", exists));
        return ModifyResult::Exists;
    }
    // The row is matched by its number, so the code text itself may change.
    db.update(QStringLiteral("tblAbsentCode"),
              {{QStringLiteral("abco_AbCode"), code}, {QStringLiteral("abco_AbDescription"), description}},
              QStringLiteral("abco_ID = ?"), {loaded->id});
    prompter.message(QCoreApplication::translate("TrackingCodes", "Record Update"));
    return ModifyResult::Updated;
}

DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded)
{
    if (loaded) {
        // The stored code, not the loaded name, is what absence rows are matched against.
        const QString stored = Query::toText(db.scalar(
            QStringLiteral("select abco_AbCode from tblAbsentCode where abco_ID = ?"), {loaded->id}));
        // An empty stored code skips the in-use test and falls through to the selection check. The
        // in-use test comes before selection and confirmation, so a code in use is refused without
        // asking.
        if (!stored.isEmpty()
            && EntrySteps::refuseIfHeld(
                db, prompter, QStringLiteral("tblEmpAbsense"), QStringLiteral("eab_AbCode"), stored,
                QCoreApplication::translate(
                    "TrackingCodes", "Sorry, Can't Delete as some Employee are Registered by Absence Code ")
                    + stored))
            return DeleteResult::InUse;
    }
    if (!loaded || loaded->name.trimmed().isEmpty()) {
        prompter.message(QCoreApplication::translate("TrackingCodes", "Please select the Absent Code"));
        return DeleteResult::NotLoaded;
    }
    // Only a loaded, named entry that no absence row holds reaches the confirmation.
    if (!EntrySteps::confirmDelete(prompter))
        return DeleteResult::Cancelled;
    EntrySteps::deleteRow(db, prompter, QStringLiteral("tblAbsentCode"), QStringLiteral("abco_ID"),
                          loaded->id);
    return DeleteResult::Deleted;
}

} // namespace TrackingCodes
