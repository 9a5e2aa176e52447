/*
 * Holds the communication output screens. The first is a type-ahead list that finds outputs by
 * typed name and loads one into name, category and colour fields to change or delete it. The
 * second is an add screen for new outputs. Both use the category box built here, filled from
 * CommOutputs::categories. The result of each CommOutputs call decides which field takes focus
 * next, and a save on the add screen refills the list screen when it is open.
 */
#include "refdata/screens/OutputScreens.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/CommOutputs.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"

#include <QLabel>
#include <QLineEdit>

using RefdataWidgets::named;

namespace {

const TypeAheadListInfo outputList {QT_TRANSLATE_NOOP("TypeAheadScreen", "Communication Output"),
                                    Screen::Kind::Entry, QStringLiteral("txtcommtype1"),
                                    QT_TRANSLATE_NOOP("TypeAheadScreen", "Communication Output"),
                                    QStringLiteral("Label3")};

// Caps the drop list at five rows. With rows 20 pixels high, the list is at most 100 pixels tall
// and scrolls beyond that.
SimpleCombo *categoryBox(QWidget *parent)
{
    auto *box = named(new SimpleCombo(parent), QStringLiteral("cmbcategory"));
    box->addItems(CommOutputs::categories());
    box->listWidget()->setMaximumHeight(box->listWidget()->sizeHintForRow(0) * 5);
    return box;
}

} // namespace

frmcommtype::frmcommtype(ScreenHost &host)
    : TypeAheadScreen(host, outputList)
    , txtcommtype1(searchBox())
    , txtcommtype(named(new QLineEdit(this), QStringLiteral("txtcommtype")))
    , cmbcategory(categoryBox(this))
    , cmdcolor(named(new ColourButton(this), QStringLiteral("cmdcolor")))
    , Label3(numberLabel())
{
    finishScreen(
        {{tr("Communication Output"), txtcommtype}, {tr("Category"), cmbcategory}, {QString(), cmdcolor}});
}

Table frmcommtype::fetch(const QString &typed)
{
    return CommOutputs::list(db(), typed);
}

// Cells: the name is at 0, the category at 1 and the stored colour integer at 3. Cell 2 is not
// shown. A missing or non-numeric colour cell gives 0.
void frmcommtype::showRow(const QStringList &cells)
{
    txtcommtype->setText(cells.value(0));
    cmbcategory->setEditText(cells.value(1));
    cmdcolor->setColour(cells.value(3).toInt());
}

void frmcommtype::clearFields()
{
    txtcommtype->clear();
    cmbcategory->setEditText(QString());
    cmdcolor->setColour(0xFFFFFF);
}

void frmcommtype::openAddScreen()
{
    host().show<frmcommtypenew>();
}

void frmcommtype::openReport()
{
    host().show<frmreportofcommtype>();
}

void frmcommtype::modifyLoaded()
{
    // If the guarded call fails the method returns at once, leaving fields, loaded row and focus
    // untouched.
    CommOutputs::ModifyResult result = CommOutputs::ModifyResult::Blank;
    if (!guarded([&] {
            // The row to change is passed through loadedWhileShown with the search box text,
            // whereas deleteLoaded gives it the name field.
            result = CommOutputs::modify(db(), prompter(), loadedWhileShown(txtcommtype1->text()),
                                         txtcommtype->text(), cmbcategory->currentText(), cmdcolor->colour());
        }))
        return;
    // Each result sends the user to a different place. A bad category focuses the category box,
    // nothing loaded focuses the search box, and a blank result leaves the screen as it is.
    switch (result) {
    case CommOutputs::ModifyResult::BadCategory:
        cmbcategory->setFocus();
        return;
    case CommOutputs::ModifyResult::NotLoaded:
        txtcommtype1->setFocus();
        return;
    case CommOutputs::ModifyResult::Blank:
        return;
    case CommOutputs::ModifyResult::Updated:
        // The screen starts over: empty fields, white colour, nothing loaded.
        forgetLoaded();
        restartSearch();
        return;
    }
}

void frmcommtype::deleteLoaded()
{
    // A failed guarded call leaves result at Cancelled. The search restarts whatever the outcome,
    // and only an actual delete drops the loaded row.
    CommOutputs::DeleteResult result = CommOutputs::DeleteResult::Cancelled;
    guarded([&] { result = CommOutputs::remove(db(), prompter(), loadedWhileShown(txtcommtype->text())); });
    if (result == CommOutputs::DeleteResult::Deleted)
        forgetLoaded();
    restartSearch();
}

frmcommtypenew::frmcommtypenew(ScreenHost &host)
    : EntryAddScreen(host, Screen::Kind::Entry, tr("New Communication Output "))
    , cmdcolor(named(new ColourButton(this), QStringLiteral("cmdcolor")))
    , txtcommtype(named(new QLineEdit(this), QStringLiteral("txtcommtype")))
    , cmbcategory(categoryBox(this))
{
    // Here the colour button sits above the name and category, unlike on the list screen, where it
    // comes last.
    finishScreen({{QString(), cmdcolor},
                  {tr("Communication Output*"), txtcommtype},
                  {tr("Communication Category*"), cmbcategory}});
    // Enter in the category box's text field saves the output.
    FormHelpers::OnEnter(cmbcategory->lineEdit(), [this] { save(); });
    txtcommtype->setFocus();
}

void frmcommtypenew::save()
{
    CommOutputs::AddResult result = CommOutputs::AddResult::NoName;
    guarded([&] {
        result = CommOutputs::add(db(), prompter(), txtcommtype->text(), cmbcategory->currentText(),
                                  cmdcolor->colour());
    });
    // A bad category keeps both fields filled so the user can correct the category alone.
    if (result == CommOutputs::AddResult::BadCategory) {
        cmbcategory->setFocus();
        return;
    }
    // A save clears the name and category but leaves the colour button's colour for the next
    // output.
    if (result == CommOutputs::AddResult::Saved) {
        txtcommtype->clear();
        cmbcategory->setEditText(QString());
        if (auto *list = host().find<frmcommtype>())
            list->fillList();
    }
    txtcommtype->setFocus();
}
