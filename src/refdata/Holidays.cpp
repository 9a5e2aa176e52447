/*
 * Add, modify, delete and search for the holiday table. Each operation checks its inputs in a
 * fixed order, tells the user about the first failing check through the Prompter and returns an
 * enum naming the outcome. Inserts and deletes go through EntrySteps; modify calls
 * Database::update directly, keyed by the loaded entry's row number.
 */
#include "refdata/Holidays.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/EntrySteps.h"
#include <QCoreApplication>

namespace Holidays {

Table list(Database &db, const QString &typed)
{
    return EntryLists::startingWith(
        db, QStringLiteral("tblHoliday"),
        {QStringLiteral("ho_Description"), QStringLiteral("ho_Dt"), QStringLiteral("ho_ID")},
        QStringLiteral("ho_Description"), typed, QStringLiteral("ho_ID"), {1800, 1200, 700}, {1});
}

AddResult add(Database &db, Prompter &prompter, const QDate &date, const QString &name)
{
    // The date is checked before the name, so with both missing only the date message shows.
    if (!date.isValid()) {
        prompter.information(QCoreApplication::translate("Holidays", "Please fill the Holiday date"));
        return AddResult::NoDate;
    }
    if (EntrySteps::refuseBlank(prompter, name,
                                QCoreApplication::translate("Holidays", "Please fill Description")))
        return AddResult::NoName;
    // Uniqueness is by exact date only; the name is not compared, so two holidays may share a
    // name.
    if (db.exists(QStringLiteral("select ho_ID from tblHoliday where ho_Dt = ?"), {date})) {
        prompter.information(QCoreApplication::translate("Holidays", "Sorry, Holiday date is  already exist"));
        return AddResult::DateExists;
    }
    EntrySteps::insertRow(db, prompter, QStringLiteral("tblHoliday"),
                          {{QStringLiteral("ho_Dt"), date}, {QStringLiteral("ho_Description"), name}});
    return AddResult::Saved;
}

ModifyResult modify(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QDate &date, const QString &name)
{
    // Unlike add, the name is not trimmed here, so a name of only spaces passes this check.
    if (name.isEmpty()) {
        prompter.message(QCoreApplication::translate("Holidays", "Please fill the Details"));
        return ModifyResult::NoName;
    }
    // No loaded entry or an invalid date returns NotLoaded without any message.
    if (!loaded || !date.isValid())
        return ModifyResult::NotLoaded;
    const int changed = db.update(QStringLiteral("tblHoliday"),
                                  {{QStringLiteral("ho_Dt"), date}, {QStringLiteral("ho_Description"), name}},
                                  QStringLiteral("ho_ID = ?"), {loaded->id});
    // Zero changed rows means no row had the loaded number; that also returns NotLoaded, silently.
    if (changed == 0)
        return ModifyResult::NotLoaded;
    prompter.message(QCoreApplication::translate("Holidays", "Record Update"));
    return ModifyResult::Updated;
}

DeleteResult remove(Database &db, Prompter &prompter, const std::optional<LoadedEntry> &loaded,
                    const QString &name)
{
    // A blank name box and no loaded entry give the same message, and both are checked before
    // confirmation is asked.
    if (name.trimmed().isEmpty() || !loaded) {
        prompter.message(QCoreApplication::translate("Holidays", "Please select Holiday"));
        return DeleteResult::NotLoaded;
    }
    if (!EntrySteps::confirmDelete(prompter))
        return DeleteResult::Cancelled;
    EntrySteps::deleteRow(db, prompter, QStringLiteral("tblHoliday"), QStringLiteral("ho_ID"), loaded->id);
    return DeleteResult::Deleted;
}

} // namespace Holidays
