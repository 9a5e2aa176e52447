/*
 * Holds the two holiday screens. The first is a type-ahead list that looks holidays up by typed
 * description and loads one into a date box and a description box to change or delete it. The
 * second is an add screen that saves holidays one after another. Each save on the add screen
 * refills the list screen if that screen is open, and the list opens the add screen with focus on
 * its date.
 */
#include "refdata/screens/HolidayScreens.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/Holidays.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QLabel>
#include <QLineEdit>

using RefdataWidgets::named;

namespace {

// The list's description: caption, screen kind, and the object names and caption of the search box
// and number label that the base screen hands back through searchBox and numberLabel.
const TypeAheadListInfo holidayList {
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Holiday "), Screen::Kind::Search, QStringLiteral("txtdescription1"),
    QT_TRANSLATE_NOOP("TypeAheadScreen", "Holiday Description            "), QStringLiteral("Label3")};

} // namespace

frmmodifydelofholiday::frmmodifydelofholiday(ScreenHost &host)
    : TypeAheadScreen(host, holidayList)
    , txtdescription1(searchBox())
    , Label3(numberLabel())
{
    dtpholidate = named(new DatePicker(this), QStringLiteral("dtpholidate"));
    // Starts on today's date from the screen's clock.
    dtpholidate->setValue(clock().today());
    txtdescription = named(new QLineEdit(this), QStringLiteral("txtdescription"));
    finishScreen({{tr("Holiday Date          "), dtpholidate}, {tr("Holiday Description"), txtdescription}});
}

Table frmmodifydelofholiday::fetch(const QString &typed)
{
    return Holidays::list(db(), typed);
}

// Cells follow the listed row: the description comes first and the date, as short-date text,
// second. A missing cell yields empty text.
void frmmodifydelofholiday::showRow(const QStringList &cells)
{
    txtdescription->setText(cells.value(0));
    dtpholidate->setValue(DateText::parseShortDate(cells.value(1)));
}

void frmmodifydelofholiday::clearFields()
{
    // The date stays: the next holiday is usually near it.
    txtdescription->clear();
}

void frmmodifydelofholiday::openAddScreen()
{
    auto *add = host().show<frmholiday>();
    add->dtpholidate->setFocus();
}

void frmmodifydelofholiday::openReport()
{
    host().show<frmreportofholiday>();
}

void frmmodifydelofholiday::modifyLoaded()
{
    // If the guarded call fails, result keeps NotLoaded, so nothing is forgotten and the list is
    // only refilled.
    Holidays::ModifyResult result = Holidays::ModifyResult::NotLoaded;
    guarded([&] {
        result = Holidays::modify(db(), prompter(), m_loaded, dtpholidate->value(), txtdescription->text());
    });
    // Only a real update drops the loaded row and sends focus back to the search box. The list is
    // refilled whatever the result.
    if (result == Holidays::ModifyResult::Updated) {
        forgetLoaded();
        txtdescription1->setFocus();
    }
    fillList();
}

void frmmodifydelofholiday::deleteLoaded()
{
    // A failed guarded call leaves result at Cancelled, so the loaded row and the search stay as
    // they were.
    Holidays::DeleteResult result = Holidays::DeleteResult::Cancelled;
    guarded([&] { result = Holidays::remove(db(), prompter(), m_loaded, txtdescription->text()); });
    if (result == Holidays::DeleteResult::Deleted) {
        forgetLoaded();
        restartSearch();
    }
}

frmholiday::frmholiday(ScreenHost &host)
    : EntryAddScreen(host, Screen::Kind::Search, tr("Holiday"))
{
    dtpholidate = named(new DatePicker(this, true), QStringLiteral("dtpholidate"));
    dtpholidate->setValue(clock().today());
    txtdescription = named(new QLineEdit(this), QStringLiteral("txtdescription"));
    finishScreen({{tr("Holiday Date"), dtpholidate}, {tr("Description"), txtdescription}});
    FormHelpers::OnEnter(txtdescription, [this] { save(); });
}

void frmholiday::save()
{
    Holidays::AddResult result = Holidays::AddResult::NoDate;
    guarded([&] { result = Holidays::add(db(), prompter(), dtpholidate->value(), txtdescription->text()); });
    // The description is cleared both on a save and when the date already exists. The date is kept
    // and takes the focus for the next holiday.
    if (result == Holidays::AddResult::Saved || result == Holidays::AddResult::DateExists)
        txtdescription->clear();
    dtpholidate->setFocus();
    // The list screen is refilled only when the host already has it open.
    if (auto *list = host().find<frmmodifydelofholiday>())
        list->fillList();
}
