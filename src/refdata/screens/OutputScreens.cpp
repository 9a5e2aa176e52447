#include "refdata/screens/OutputScreens.h"

#include "data/Database.h"
#include "refdata/CommOutputs.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template<class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

SimpleCombo *categoryBox(QWidget *parent)
{
    auto *box = named(new SimpleCombo(parent), "cmbcategory");
    box->addItems(CommOutputs::categories());
    box->listWidget()->setMaximumHeight(box->listWidget()->sizeHintForRow(0) * 5);
    return box;
}

} // namespace

frmcommtype::frmcommtype(MDIRotaweave &main)
    : TypeAheadScreen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("Communication Output"));
    txtcommtype1 = named(new QLineEdit(this), "txtcommtype1");
    txtcommtype = named(new QLineEdit(this), "txtcommtype");
    cmbcategory = categoryBox(this);
    cmdcolor = named(new ColourButton(this), "cmdcolor");
    Label3 = named(new QLabel(this), "Label3");
    cmdnew = named(new QPushButton(QStringLiteral("&New"), this), "cmdnew");
    cmdmodify = named(new QPushButton(QStringLiteral("&Modify"), this), "cmdmodify");
    cmddelete = named(new QPushButton(QStringLiteral("&Delete"), this), "cmddelete");
    cmdReport = named(new QPushButton(QStringLiteral("&Report"), this), "cmdReport");
    cmdexit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdexit");

    auto *layout = new QVBoxLayout(this);
    auto *search = new QFormLayout;
    search->addRow(QStringLiteral("Communication Output"), txtcommtype1);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Communication Output"), txtcommtype);
    fields->addRow(QStringLiteral("Category"), cmbcategory);
    fields->addRow(QString(), cmdcolor);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdReport, cmdexit})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    setUpSearch(txtcommtype1, Label3);
    connect(cmdnew, &QPushButton::clicked, this, [this] { mainWindow().show<frmcommtypenew>(); });
    connect(cmdmodify, &QPushButton::clicked, this, &frmcommtype::modify);
    connect(cmddelete, &QPushButton::clicked, this, &frmcommtype::remove);
    connect(cmdReport, &QPushButton::clicked, this, [this] { mainWindow().show<frmreportofcommtype>(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    if (!session().isAdmin()) {
        cmdmodify->setEnabled(false);
        cmddelete->setEnabled(false);
    }
    fillList();
}

Table frmcommtype::fetch(const QString &typed)
{
    return CommOutputs::list(db(), typed);
}

void frmcommtype::showRow(const QStringList &cells)
{
    txtcommtype->setText(cells.value(0));
    cmbcategory->setEditText(cells.value(1));
    cmdcolor->setColour(cells.value(3).toInt());
}

void frmcommtype::modify()
{
    CommOutputs::ModifyResult result = CommOutputs::ModifyResult::Blank;
    if (!guarded([&] {
            result = CommOutputs::modify(db(), prompter(), loadedWhileShown(txtcommtype1->text()),
                txtcommtype->text(), cmbcategory->currentText(), cmdcolor->colour());
        }))
        return;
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
        txtcommtype->clear();
        cmbcategory->setEditText(QString());
        cmdcolor->setColour(0xFFFFFF);
        forgetLoaded();
        restartSearch();
        return;
    }
}

void frmcommtype::remove()
{
    CommOutputs::DeleteResult result = CommOutputs::DeleteResult::Cancelled;
    guarded([&] { result = CommOutputs::remove(db(), prompter(), loadedWhileShown(txtcommtype->text())); });
    if (result == CommOutputs::DeleteResult::Deleted) {
        txtcommtype->clear();
        cmbcategory->setEditText(QString());
        cmdcolor->setColour(0xFFFFFF);
        forgetLoaded();
    }
    restartSearch();
}

frmcommtypenew::frmcommtypenew(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("New Communication Output "));
    cmdcolor = named(new ColourButton(this), "cmdcolor");
    txtcommtype = named(new QLineEdit(this), "txtcommtype");
    cmbcategory = categoryBox(this);
    cmdsave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(QString(), cmdcolor);
    fields->addRow(QStringLiteral("Communication Output*"), txtcommtype);
    fields->addRow(QStringLiteral("Communication Category*"), cmbcategory);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    connect(cmdsave, &QPushButton::clicked, this, &frmcommtypenew::save);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    RefdataWidgets::onEnter(cmbcategory->lineEdit(), [this] { save(); });
    txtcommtype->setFocus();
}

void frmcommtypenew::save()
{
    CommOutputs::AddResult result = CommOutputs::AddResult::NoName;
    guarded([&] {
        result = CommOutputs::add(
            db(), prompter(), txtcommtype->text(), cmbcategory->currentText(), cmdcolor->colour());
    });
    if (result == CommOutputs::AddResult::BadCategory) {
        cmbcategory->setFocus();
        return;
    }
    if (result == CommOutputs::AddResult::Saved) {
        txtcommtype->clear();
        cmbcategory->setEditText(QString());
        if (auto *list = mainWindow().find<frmcommtype>())
            list->fillList();
    }
    txtcommtype->setFocus();
}
