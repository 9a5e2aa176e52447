/*
 * Validates and writes communication outputs in tblcommoutput, each holding a type name, one of
 * four fixed categories and a colour number. list builds the type-ahead grid through
 * EntryLists::startingWith and then paints each colour cell. add, modify and remove each check
 * their inputs in a fixed order, tell the user through the Prompter, and return the first failure
 * as an enum value. modify and remove act only on the LoadedEntry passed in, so a row must have
 * been loaded from the grid first.
 */
#include "refdata/CommOutputs.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/NameCheck.h"
#include "refdata/EntrySteps.h"
#include <QCoreApplication>

namespace CommOutputs {
namespace {

// add and modify share this text; it is only marked for translation here and is translated at each
// use.
const char *const notAvailable = QT_TRANSLATE_NOOP("CommOutputs", "Sorry, Selected item not available");

} // namespace

const QStringList &categories()
{
    // Built on the first call and reused after that; isCategory matches these exactly, so
    // "acceptance" is rejected.
    static const QStringList all {QStringLiteral("Acceptance"), QStringLiteral("Rejection"),
                                  QStringLiteral("Leave"), QStringLiteral("Other")};
    return all;
}

bool isCategory(const QString &text)
{
    return categories().contains(text);
}

Table list(Database &db, const QString &typed)
{
    Table table = EntryLists::startingWith(db, QStringLiteral("tblcommoutput"),
                                           {QStringLiteral("comm_type"), QStringLiteral("comm_category"),
                                            QStringLiteral("comm_id"), QStringLiteral("comm_color")},
                                           QStringLiteral("comm_type"), typed, QStringLiteral("comm_type"),
                                           {1500, 1700, 550, 800});
    // Row 0 is the empty header row, so data starts at row 1; column 3 is comm_color, the fourth
    // requested column.
    for (int row = 1; row < table.rows(); ++row) {
        // An empty colour cell is shown as "0". The mask keeps only the low 24 bits, so a stored
        // -1 paints as 16777215.
        if (table.text(row, 3).isEmpty())
            table.setText(row, 3, QStringLiteral("0"));
        // The number on a swatch of the colour it stands for.
        table.setBackground(row, 3, table.text(row, 3).toInt() & 0xFFFFFF);
    }
    return table;
}

AddResult add(Database &db, Prompter &prompter, const QString &output, const QString &category, int colour)
{
    // The category is tested before the name, so a bad category is reported even when the output
    // is blank.
    if (!isCategory(category)) {
        prompter.information(QCoreApplication::translate("CommOutputs", notAvailable));
        return AddResult::BadCategory;
    }
    if (EntrySteps::refuseBlank(prompter, output,
                                QCoreApplication::translate("CommOutputs", "Please fill Communication Type")))
        return AddResult::NoName;
    if (NameCheck::exists(db, QStringLiteral("tblcommoutput"), QStringLiteral("comm_type"), output)) {
        prompter.information(QCoreApplication::translate("CommOutputs", "Sorry, Communication Type already exist"));
        return AddResult::Exists;
    }
    // insertRow is given the prompter and does its own reporting; add returns Saved once it
    // returns.
    EntrySteps::insertRow(db, prompter, QStringLiteral("tblcommoutput"),
                          {{QStringLiteral("comm_type"), output},
                           {QStringLiteral("comm_category"), category},
                           {QStringLiteral("comm_color"), colour}});
    return AddResult::Saved;
}

ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &output, const QString &category, int colour)
{
    // The same category test as add comes first, before the loaded entry is even looked at.
    if (!isCategory(category)) {
        prompter.information(QCoreApplication::translate("CommOutputs", notAvailable));
        return ModifyResult::BadCategory;
    }
    if (!loaded) {
        prompter.information(QCoreApplication::translate("CommOutputs", "Please Selected any item From grid "));
        return ModifyResult::NotLoaded;
    }
    if (output.isEmpty() || category.isEmpty()) {
        prompter.message(QCoreApplication::translate("CommOutputs", "Please fill the details "));
        return ModifyResult::Blank;
    }
    // The row is found by the loaded id, not by the typed text, so the output's own name can
    // change here.
    db.update(QStringLiteral("tblcommoutput"),
              {{QStringLiteral("comm_type"), output},
               {QStringLiteral("comm_category"), category},
               {QStringLiteral("comm_color"), colour}},
              QStringLiteral("comm_id = ?"), {loaded->id});
    prompter.message(QCoreApplication::translate("CommOutputs", "Record Updated"));
    return ModifyResult::Updated;
}

DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded)
{
    if (!loaded) {
        prompter.message(QCoreApplication::translate("CommOutputs", "Please select Communication Type"));
        return DeleteResult::NotLoaded;
    }
    // This runs before the confirmation, so an output that any tblcall row still names in
    // ca_output is refused without asking, and the refusal ends with the name as it was loaded.
    if (EntrySteps::refuseIfHeld(
            db, prompter, QStringLiteral("tblcall"), QStringLiteral("ca_output"), loaded->id,
            QCoreApplication::translate(
                "CommOutputs",
                "Sorry, You can't delete communication Output as some Call is registered for Output :: ")
                + loaded->name))
        return DeleteResult::InUse;
    if (!EntrySteps::confirmDelete(prompter))
        return DeleteResult::Cancelled;
    // The row is removed by comm_id, again using the loaded id.
    EntrySteps::deleteRow(db, prompter, QStringLiteral("tblcommoutput"), QStringLiteral("comm_id"),
                          loaded->id);
    return DeleteResult::Deleted;
}

} // namespace CommOutputs
