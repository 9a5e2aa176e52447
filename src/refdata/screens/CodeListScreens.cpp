/*
 * The screen that shows one code list and the two dialogs that add to it or rename one of its
 * entries, all driven by the CodeListInfo that CodeLists::info returns for a list kind. The list
 * screen loads names and row numbers into two parallel combo boxes, the numbers one hidden. It
 * opens a dialog and passes itself to it. The dialog remembers the kind and the opener, runs its
 * save through CodeLists, and on success closes and asks the opener to reload. The list's settings
 * choose whether the name box or the date picker shows and whether the colour button shows.
 */
#include "refdata/screens/CodeListScreens.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "refdata/screens/RefdataWidgets.h"
#include "export/ExportCatalog.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// ---- list screen ----

CodeListScreen::CodeListScreen(ScreenHost &host, CodeListKind kind)
    : Screen(host, Screen::Kind::Entry)
    , m_list(CodeLists::info(kind))
{
    setWindowTitle(m_list.caption);
    setEscClosesWithoutAsking();

    heading = new QLabel(m_list.heading, this);
    heading->setObjectName(m_list.headingLabel);
    names = new SimpleCombo(this);
    names->setObjectName(m_list.nameList);
    // Hidden combo holding each entry's row number at the same index as its name in names.
    numbers = new QComboBox(this);
    numbers->setObjectName(m_list.idList);
    numbers->setVisible(false);
    cmdnew = button(this, QStringLiteral("cmdnew"), tr("&New"));
    cmdmodify = button(this, QStringLiteral("cmdmodify"), tr("&Modify"));
    cmddelete = button(this, QStringLiteral("cmddelete"), tr("&Delete"));
    cmdexport = button(this, QStringLiteral("cmdexport"), tr("&Export"));
    cmdexit = button(this, QStringLiteral("cmdexit"), tr("E&xit"));
    // Pay days have no export title: there is nothing to export them under.
    cmdexport->setVisible(!m_list.exportTitle.isEmpty());

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(names);
    left->addWidget(numbers);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdexport, cmdexit})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(left);
    layout->addLayout(buttons);

    connect(cmdnew, &QPushButton::clicked, this, &CodeListScreen::newItem);
    connect(cmdmodify, &QPushButton::clicked, this, &CodeListScreen::modifyItem);
    connect(cmddelete, &QPushButton::clicked, this, &CodeListScreen::deleteItem);
    connect(cmdexport, &QPushButton::clicked, this, &CodeListScreen::exportList);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // Enter in an empty text box adds a new item.
    FormHelpers::OnEnter(names->lineEdit(), [this] {
        if (names->currentText().isEmpty())
            newItem();
    });

    // Anyone may add; modify and delete are disabled for non-admins unless the list lets everyone
    // change it.
    if (!session().isAdmin() && !m_list.everyoneMayChange) {
        cmdmodify->setEnabled(false);
        cmddelete->setEnabled(false);
    }
    RefdataWidgets::fixedBorder(this);
    refreshList();
}

void CodeListScreen::refreshList()
{
    // Loading and filling run inside guarded; the focus step below runs whether or not they
    // finished.
    guarded([&] {
        m_items = CodeLists::load(db(), m_list);
        names->clear();
        numbers->clear();
        names->addItems(m_items.names);
        for (qint64 id : std::as_const(m_items.ids))
            numbers->addItem(QString::number(id));
    });
    // The first refresh, from the constructor, leaves focus alone; later ones move it to the name
    // box.
    if (m_refreshed)
        names->setFocus();
    m_refreshed = true;
}

QStringList CodeListScreen::exportItems() const
{
    return names->items();
}

void CodeListScreen::newItem()
{
    // The dialog is shown first and only then told which list it serves, since setMode reads the
    // opener's list and items.
    auto *dialog = host().show<frmnew>();
    dialog->setMode(this);
}

void CodeListScreen::modifyItem()
{
    // A negative index means nothing usable was picked, and focus goes back to the name box.
    const int index = CodeLists::pickForRename(prompter(), m_list, m_items, names->currentText());
    if (index < 0) {
        names->setFocus();
        return;
    }
    auto *dialog = host().show<frmmodify>();
    // setMode runs inside guarded because, for lists with a colour, it reads the stored colour
    // from the database.
    guarded([&] { dialog->setMode(this, index); });
}

void CodeListScreen::deleteItem()
{
    // Starts as Cancelled, which the branches below ignore; if guarded did not finish, the method
    // returns before reading it.
    CodeLists::DeleteResult result = CodeLists::DeleteResult::Cancelled;
    const bool finished =
        guarded([&] { result = CodeLists::remove(db(), prompter(), m_list, m_items, names->currentText()); });
    if (!finished)
        return;
    // Reload after a deletion, and after an in-use refusal only for lists that ask for it.
    if (result == CodeLists::DeleteResult::Deleted
        || (result == CodeLists::DeleteResult::InUse && m_list.refreshAfterRefusedDelete))
        refreshList();
    else if (result == CodeLists::DeleteResult::NotSelected)
        names->setFocus();
}

void CodeListScreen::exportList()
{
    ExportAction::run(*this, ExportCatalog::codeList(m_list.screen, exportItems()));
}

// ---- what the dialogs share ----

CodeListDialog::CodeListDialog(ScreenHost &host, const QString &caption)
    : Screen(host, Screen::Kind::Entry)
{
    setWindowTitle(caption);
    setEscClosesWithoutAsking();
}

// Both widgets start hidden, and serve shows whichever the list needs. Derived dialogs call this
// before laying out, since their layouts place DTPDate and cmdcolor.
void CodeListDialog::addDateAndColour()
{
    DTPDate = new DatePicker(this);
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPDate->setVisible(false);
    cmdcolor = new ColourButton(this);
    cmdcolor->setObjectName(QStringLiteral("cmdcolor"));
    cmdcolor->setVisible(false);
}

const CodeListInfo &CodeListDialog::serve(CodeListScreen *opener, const QString &caption, QLineEdit *nameBox)
{
    const CodeListInfo &list = opener->list();
    // saveAndClose needs m_mode and m_opener; until setMode has run serve, it returns at once.
    m_mode = list.kind;
    m_opener = opener;
    setWindowTitle(caption);
    // The parent widget, when there is one, takes the same caption.
    if (auto *sub = parentWidget())
        sub->setWindowTitle(caption);
    nameBox->clear();
    nameBox->setVisible(!list.isDate);
    DTPDate->setVisible(list.isDate);
    cmdcolor->setVisible(list.hasColour);
    // The colour resets to white on every call; rename then replaces it with the stored colour if
    // there is one.
    cmdcolor->setColour(CodeLists::white);
    return list;
}

void CodeListDialog::saveAndClose(const std::function<CodeLists::SaveResult(const CodeListInfo &)> &save)
{
    if (!m_mode)
        return;
    const CodeListInfo &list = CodeLists::info(*m_mode);
    CodeLists::SaveResult result = CodeLists::SaveResult::Blank;
    // A save that did not finish, or did not save, leaves the dialog open.
    if (!guarded([&] { result = save(list); }))
        return;
    if (result != CodeLists::SaveResult::Saved)
        return;
    // Copied to a local before closing, so nothing of this dialog is read afterwards; the QPointer
    // means a destroyed opener is skipped.
    QPointer<CodeListScreen> opener = m_opener;
    closeScreen();
    if (opener)
        opener->refreshList();
}

// ---- add dialog ----

frmnew::frmnew(ScreenHost &host)
    : CodeListDialog(host, tr("New City"))
{
    lblname = new QLabel(tr("City Name"), this);
    lblname->setObjectName(QStringLiteral("lblname"));
    txtname = new QLineEdit(this);
    txtname->setObjectName(QStringLiteral("txtname"));
    addDateAndColour();
    cmdsave = button(this, QStringLiteral("cmdsave"), tr("&Save"));
    cmdExit = button(this, QStringLiteral("cmdExit"), tr("E&xit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblname, 0, 0, 1, 2);
    layout->addWidget(txtname, 1, 0);
    // txtname and DTPDate share cell (1,0); serve makes only one of them visible.
    layout->addWidget(DTPDate, 1, 0);
    layout->addWidget(cmdcolor, 1, 1);
    layout->addLayout(RefdataWidgets::buttonRow({cmdsave, cmdExit}), 2, 0, 1, 2);

    connect(cmdsave, &QPushButton::clicked, this, &frmnew::save);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    FormHelpers::OnEnter(txtname, [this] { save(); });
    FormHelpers::OnEnter(DTPDate, [this] { save(); });
    RefdataWidgets::fixedBorder(this);
}

void frmnew::setMode(CodeListScreen *opener)
{
    const CodeListInfo &list = serve(opener, opener->list().addCaption, txtname);
    lblname->setText(list.addLabel);
    // The date picker starts at today for every add.
    DTPDate->setValue(clock().today());
    if (list.isDate)
        DTPDate->setFocus();
    else
        txtname->setFocus();
}

void frmnew::save()
{
    saveAndClose([this](const CodeListInfo &list) {
        // Name, date and colour go to CodeLists::add whichever widgets are visible.
        return CodeLists::add(db(), prompter(), list, txtname->text(), DTPDate->value(), cmdcolor->colour());
    });
}

// ---- rename dialog ----

frmmodify::frmmodify(ScreenHost &host)
    : CodeListDialog(host, tr("Modify City"))
{
    lbloldname = new QLabel(tr("Old City Name"), this);
    lbloldname->setObjectName(QStringLiteral("lbloldname"));
    txtOldName = new QLineEdit(this);
    txtOldName->setObjectName(QStringLiteral("txtOldName"));
    txtOldName->setEnabled(false);
    lblnewname = new QLabel(tr("New City Name"), this);
    lblnewname->setObjectName(QStringLiteral("lblnewname"));
    txtNewName = new QLineEdit(this);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    addDateAndColour();
    lblID = new QLabel(this);
    lblID->setObjectName(QStringLiteral("lblID"));
    // Hidden label carrying the row number from setMode to modify.
    lblID->setVisible(false);
    cmdModify = button(this, QStringLiteral("cmdModify"), tr("&Modify"));
    Command2 = button(this, QStringLiteral("Command2"), tr("E&xit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(lbloldname, 0, 0, 1, 2);
    layout->addWidget(txtOldName, 1, 0);
    layout->addWidget(lblnewname, 2, 0, 1, 2);
    layout->addWidget(txtNewName, 3, 0);
    layout->addWidget(DTPDate, 3, 0);
    layout->addWidget(cmdcolor, 3, 1);
    layout->addWidget(lblID, 4, 0);
    layout->addLayout(RefdataWidgets::buttonRow({cmdModify, Command2}), 5, 0, 1, 2);

    connect(cmdModify, &QPushButton::clicked, this, &frmmodify::modify);
    connect(Command2, &QPushButton::clicked, this, &Screen::closeScreen);
    // Enter modifies; in the name box it also moves on, as every key there passes through the
    // shared Enter handling.
    connect(txtNewName, &QLineEdit::returnPressed, this, &frmmodify::modify);
    FormHelpers::OnEnter(DTPDate, [this] { modify(); });
    RefdataWidgets::fixedBorder(this);
}

void frmmodify::setMode(CodeListScreen *opener, int index)
{
    const CodeListInfo &list = serve(opener, opener->list().renameCaption, txtNewName);
    const CodeLists::Items &items = opener->items();
    lbloldname->setText(list.oldLabel);
    lblnewname->setText(list.newLabel);
    // QList::value gives an empty name and id 0 for an index outside the list.
    const QString oldName = items.names.value(index);
    const qint64 id = items.ids.value(index);
    txtOldName->setText(oldName);
    lblID->setText(QString::number(id));
    txtNewName->setEnabled(true);
    if (list.isDate)
        DTPDate->setValue(items.dates.value(index));
    if (list.hasColour) {
        // A locked name keeps its text: the new name is set to the old one and the box is
        // disabled, so only the colour can change.
        if (CodeLists::isLockedName(list, oldName)) {
            txtNewName->setText(oldName);
            txtNewName->setEnabled(false);
        }
        // With no stored colour, the white that serve set stays.
        if (const auto colour = CodeLists::storedColour(db(), id))
            cmdcolor->setColour(*colour);
    }
    // When the name box is locked and the list has no date, focus is left where it was.
    if (list.isDate)
        DTPDate->setFocus();
    else if (txtNewName->isEnabled())
        txtNewName->setFocus();
}

void frmmodify::modify()
{
    saveAndClose([this](const CodeListInfo &list) {
        // The row number is parsed back from lblID's text; toLongLong gives 0 if the text is not a
        // number.
        return CodeLists::rename(db(), prompter(), list, lblID->text().toLongLong(), txtOldName->text(),
                                 txtNewName->text(), DTPDate->value(), cmdcolor->colour());
    });
}
