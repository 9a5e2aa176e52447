/*
 * Provides the tracking code list screen and the screen that adds a tracking code. The list screen
 * reads rows through TrackingCodes::list into the grid and shows a loaded row's code and
 * description in two fields. Modify and Delete pass the loaded entry to TrackingCodes. New opens
 * frmabsentcode and Report opens frmreportAbCode. The add screen saves through TrackingCodes::add,
 * and when the code is saved or already exists it closes and calls startOver on the list screen.
 */
#include "refdata/screens/TrackingCodeScreens.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/TrackingCodes.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"

#include <QLabel>
#include <QLineEdit>

using RefdataWidgets::named;

namespace {

// Every user may change and delete tracking codes.
const TypeAheadListInfo trackingCodeList {
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Modify / Delete Tracking Code"),
    Screen::Kind::Search,
    QStringLiteral("Text1"),
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Tracking Code"),
    QStringLiteral("Label1"),
    true};

} // namespace

// everyoneMayChange is true in trackingCodeList, so Modify and Delete stay enabled for users who
// are not Admin. Text1 and Label1 only alias the search box and number label that the base
// constructor has already built.
frmmodifydelAbcode::frmmodifydelAbcode(ScreenHost &host)
    : TypeAheadScreen(host, trackingCodeList)
    , Text1(searchBox())
    , txtABCode(named(new QLineEdit(this), QStringLiteral("txtABCode")))
    , txtdescription(named(new QLineEdit(this), QStringLiteral("txtdescription")))
    , Label1(numberLabel())
{
    // finishScreen must run after both fields exist, because it lays them out and performs the
    // first fill of the grid.
    finishScreen({{tr("Tracking Code"), txtABCode}, {tr("Description"), txtdescription}});
}

Table frmmodifydelAbcode::fetch(const QString &typed)
{
    return TrackingCodes::list(db(), typed);
}

void frmmodifydelAbcode::showRow(const QStringList &cells)
{
    // QStringList::value gives an empty string for a missing cell, so a short row leaves a field
    // empty.
    txtABCode->setText(cells.value(0));
    txtdescription->setText(cells.value(1));
}

void frmmodifydelAbcode::clearFields()
{
    txtABCode->clear();
    txtdescription->clear();
}

void frmmodifydelAbcode::openAddScreen()
{
    host().show<frmabsentcode>();
}

void frmmodifydelAbcode::openReport()
{
    host().show<frmreportAbCode>();
}

void frmmodifydelAbcode::modifyLoaded()
{
    TrackingCodes::ModifyResult result = TrackingCodes::ModifyResult::Blank;
    // If guarded reports failure, the screen keeps the typed fields and the list as they are.
    if (!guarded([&] {
            result =
                TrackingCodes::modify(db(), prompter(), m_loaded, txtABCode->text(), txtdescription->text());
        }))
        return;
    // When the code already exists, the method returns before restartSearch, so the user's edits
    // stay in the fields.
    if (result == TrackingCodes::ModifyResult::Exists)
        return;
    // Any result other than Exists ends by clearing the search box and listing every code again.
    if (result == TrackingCodes::ModifyResult::Updated)
        m_loaded->name = txtABCode->text(); // the fields still show the entry, under its new code
    restartSearch();
}

void frmmodifydelAbcode::deleteLoaded()
{
    TrackingCodes::DeleteResult result = TrackingCodes::DeleteResult::Cancelled;
    // loadedWhileShown gives no entry when the search box is blank. If guarded fails, the result
    // stays Cancelled and the entry is not forgotten.
    guarded([&] { result = TrackingCodes::remove(db(), prompter(), loadedWhileShown(Text1->text())); });
    if (result == TrackingCodes::DeleteResult::Deleted)
        forgetLoaded();
    restartSearch();
}

frmabsentcode::frmabsentcode(ScreenHost &host)
    : EntryAddScreen(host, Screen::Kind::Entry, tr("Tracking Code "))
    , txtabsentcode(named(new QLineEdit(this), QStringLiteral("txtabsentcode")))
    , txtabsentdescription(named(new QLineEdit(this), QStringLiteral("txtabsentdescription")))
{
    finishScreen({{tr("Tracking code*"), txtabsentcode}, {tr("Description*"), txtabsentdescription}});
    // Pressing Enter in the description box saves, like a Save action.
    FormHelpers::OnEnter(txtabsentdescription, [this] { save(); });
}

void frmabsentcode::save()
{
    TrackingCodes::AddResult result = TrackingCodes::AddResult::NoCode;
    if (!guarded([&] {
            result =
                TrackingCodes::add(db(), prompter(), txtabsentcode->text(), txtabsentdescription->text());
        }))
        return;
    switch (result) {
    // A blank code or description clears only that field and puts the focus in it. The screen
    // stays open for another try.
    case TrackingCodes::AddResult::NoCode:
        txtabsentcode->clear();
        txtabsentcode->setFocus();
        return;
    case TrackingCodes::AddResult::NoDescription:
        txtabsentdescription->clear();
        txtabsentdescription->setFocus();
        return;
    case TrackingCodes::AddResult::Exists:
    case TrackingCodes::AddResult::Saved:
        break;
    }
    // Saved or refused as existing: the add screen hands over to the list.
    txtabsentcode->clear();
    txtabsentdescription->clear();
    closeScreen();
    host().show<frmmodifydelAbcode>()->startOver();
}
