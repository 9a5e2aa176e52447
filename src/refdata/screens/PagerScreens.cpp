/*
 * Holds the pager screens. The first is a type-ahead list that finds pagers by identifier and
 * loads one into an identifier field and a number field to change or delete it. The second is an
 * add screen that saves pagers one after another. Both work through Pagers, whose result decides
 * which field takes focus and whether the search restarts. A save on the add screen refills the
 * list screen when it is open.
 */
#include "refdata/screens/PagerScreens.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/Pagers.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"

#include <QLabel>
#include <QLineEdit>

using RefdataWidgets::named;

namespace {

const TypeAheadListInfo pagerList {
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Pager"), Screen::Kind::Entry, QStringLiteral("txtpager"),
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Pager ID"), QStringLiteral("Label3")};

} // namespace

frmmodifydelpager::frmmodifydelpager(ScreenHost &host)
    : TypeAheadScreen(host, pagerList)
    , txtpager(searchBox())
    , txtPagerID(named(new QLineEdit(this), QStringLiteral("txtPagerID")))
    , txtPagerNr(named(new QLineEdit(this), QStringLiteral("txtPagerNr")))
    , Label3(numberLabel())
{
    finishScreen({{tr("Pager ID"), txtPagerID}, {tr("Pager Nr"), txtPagerNr}});
}

Table frmmodifydelpager::fetch(const QString &typed)
{
    return Pagers::list(db(), typed);
}

// Cells: the identifier is at 0 and the pager number at 1. A missing cell gives empty text.
void frmmodifydelpager::showRow(const QStringList &cells)
{
    txtPagerID->setText(cells.value(0));
    txtPagerNr->setText(cells.value(1));
}

void frmmodifydelpager::clearFields()
{
    txtPagerID->clear();
    txtPagerNr->clear();
}

void frmmodifydelpager::openAddScreen()
{
    // Both fields are cleared on every opening, so the add screen starts empty and focused on the
    // identifier.
    auto *add = host().show<frmpagermain>();
    add->txtPagerID->clear();
    add->txtPagerNr->clear();
    add->txtPagerID->setFocus();
}

void frmmodifydelpager::openReport()
{
    host().show<frmreportofpager>();
}

void frmmodifydelpager::modifyLoaded()
{
    // A failed guarded call returns before the switch, so nothing changes on screen.
    Pagers::ModifyResult result = Pagers::ModifyResult::NotFound;
    if (!guarded([&] {
            result = Pagers::modify(db(), prompter(), m_loaded, txtPagerID->text(), txtPagerNr->text());
        }))
        return;
    // Blank only refills the list and keeps the loaded row and fields. Exists puts focus on the
    // identifier so a different one can be typed. Updated drops the loaded row. Both Updated and
    // NotFound then restart the search.
    switch (result) {
    case Pagers::ModifyResult::Blank:
        fillList();
        return;
    case Pagers::ModifyResult::Exists:
        txtPagerID->setFocus();
        return;
    case Pagers::ModifyResult::Updated:
        forgetLoaded();
        break;
    case Pagers::ModifyResult::NotFound:
        break;
    }
    restartSearch();
}

void frmmodifydelpager::deleteLoaded()
{
    Pagers::DeleteResult result = Pagers::DeleteResult::Cancelled;
    // Here the search box text goes to loadedWhileShown. Whatever the result, the list refills and
    // focus returns to the search box.
    guarded([&] { result = Pagers::remove(db(), prompter(), loadedWhileShown(txtpager->text())); });
    if (result == Pagers::DeleteResult::Deleted)
        forgetLoaded();
    fillList();
    txtpager->setFocus();
}

frmpagermain::frmpagermain(ScreenHost &host)
    : EntryAddScreen(host, Screen::Kind::Entry, tr("Pager"))
    , txtPagerID(named(new QLineEdit(this), QStringLiteral("txtPagerID")))
    , txtPagerNr(named(new QLineEdit(this), QStringLiteral("txtPagerNr")))
{
    finishScreen({{tr("Pager ID"), txtPagerID}, {tr("Pager NR."), txtPagerNr}});
    // Enter in the identifier moves on to the number rather than saving.
    FormHelpers::OnEnter(txtPagerID, [this] { txtPagerNr->setFocus(); });
    // Whichever way the user leaves the identifier within this screen, the number comes next.
    RefdataWidgets::onLeave(txtPagerID, [this](QWidget *next) {
        // The check fails when next is null, when focus stays in the pager fields, or when it went
        // outside this screen. Tabbing within the screen still lands on the number, but switching
        // to another window is left alone.
        if (next && next != txtPagerID && next != txtPagerNr && isAncestorOf(next))
            txtPagerNr->setFocus();
    });
    // Enter in the number field saves only when a number has been typed. On an empty number Enter
    // does nothing.
    FormHelpers::OnEnter(txtPagerNr, [this] {
        if (!txtPagerNr->text().isEmpty())
            save();
    });
}

void frmpagermain::save()
{
    // A failed guarded call returns without moving focus or clearing anything.
    Pagers::AddResult result = Pagers::AddResult::NoIdentifier;
    if (!guarded([&] { result = Pagers::add(db(), prompter(), txtPagerID->text(), txtPagerNr->text()); }))
        return;
    // A missing or duplicate identifier focuses the identifier, and a missing number focuses the
    // number. A save clears both fields, focuses the identifier for the next pager and refills the
    // list screen if it is open.
    switch (result) {
    case Pagers::AddResult::NoIdentifier:
    case Pagers::AddResult::Exists:
        txtPagerID->setFocus();
        break;
    case Pagers::AddResult::NoNumber:
        txtPagerNr->setFocus();
        break;
    case Pagers::AddResult::Saved:
        txtPagerID->clear();
        txtPagerNr->clear();
        txtPagerID->setFocus();
        if (auto *list = host().find<frmmodifydelpager>())
            list->fillList();
        break;
    }
}
