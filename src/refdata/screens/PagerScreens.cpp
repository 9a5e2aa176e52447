#include "refdata/screens/PagerScreens.h"

#include "data/Database.h"
#include "refdata/Pagers.h"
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

} // namespace

frmmodifydelpager::frmmodifydelpager(MDIRotaweave &main)
    : TypeAheadScreen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("Pager"));
    txtpager = named(new QLineEdit(this), "txtpager");
    txtPagerID = named(new QLineEdit(this), "txtPagerID");
    txtPagerNr = named(new QLineEdit(this), "txtPagerNr");
    Label3 = named(new QLabel(this), "Label3");
    cmdnew = named(new QPushButton(QStringLiteral("&New"), this), "cmdnew");
    cmdmodify = named(new QPushButton(QStringLiteral("&Modify"), this), "cmdmodify");
    cmddelete = named(new QPushButton(QStringLiteral("&Delete"), this), "cmddelete");
    cmdReport = named(new QPushButton(QStringLiteral("&Report"), this), "cmdReport");
    cmdexit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdexit");

    auto *layout = new QVBoxLayout(this);
    auto *search = new QFormLayout;
    search->addRow(QStringLiteral("Pager ID"), txtpager);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Pager ID"), txtPagerID);
    fields->addRow(QStringLiteral("Pager Nr"), txtPagerNr);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdReport, cmdexit})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    setUpSearch(txtpager, Label3);
    connect(cmdnew, &QPushButton::clicked, this, [this] {
        auto *add = mainWindow().show<frmpagermain>();
        add->txtPagerID->clear();
        add->txtPagerNr->clear();
        add->txtPagerID->setFocus();
    });
    connect(cmdmodify, &QPushButton::clicked, this, &frmmodifydelpager::modify);
    connect(cmddelete, &QPushButton::clicked, this, &frmmodifydelpager::remove);
    connect(cmdReport, &QPushButton::clicked, this, [this] { mainWindow().show<frmreportofpager>(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    if (!session().isAdmin()) {
        cmdmodify->setEnabled(false);
        cmddelete->setEnabled(false);
    }
    fillList();
}

Table frmmodifydelpager::fetch(const QString &typed)
{
    return Pagers::list(db(), typed);
}

void frmmodifydelpager::showRow(const QStringList &cells)
{
    txtPagerID->setText(cells.value(0));
    txtPagerNr->setText(cells.value(1));
}

void frmmodifydelpager::modify()
{
    Pagers::ModifyResult result = Pagers::ModifyResult::NotFound;
    if (!guarded([&] {
            result = Pagers::modify(db(), prompter(), m_loaded, txtPagerID->text(), txtPagerNr->text());
        }))
        return;
    switch (result) {
    case Pagers::ModifyResult::Blank:
        fillList();
        return;
    case Pagers::ModifyResult::Exists:
        txtPagerID->setFocus();
        return;
    case Pagers::ModifyResult::Updated:
        txtPagerID->clear();
        txtPagerNr->clear();
        forgetLoaded();
        break;
    case Pagers::ModifyResult::NotFound:
        break;
    }
    restartSearch();
}

void frmmodifydelpager::remove()
{
    Pagers::DeleteResult result = Pagers::DeleteResult::Cancelled;
    guarded([&] { result = Pagers::remove(db(), prompter(), loadedWhileShown(txtpager->text())); });
    if (result == Pagers::DeleteResult::Deleted) {
        txtPagerID->clear();
        txtPagerNr->clear();
        forgetLoaded();
    }
    fillList();
    txtpager->setFocus();
}

frmpagermain::frmpagermain(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("Pager"));
    txtPagerID = named(new QLineEdit(this), "txtPagerID");
    txtPagerNr = named(new QLineEdit(this), "txtPagerNr");
    cmdsave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Pager ID"), txtPagerID);
    fields->addRow(QStringLiteral("Pager NR."), txtPagerNr);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    connect(cmdsave, &QPushButton::clicked, this, &frmpagermain::save);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    RefdataWidgets::onEnter(txtPagerID, [this] { txtPagerNr->setFocus(); });
    RefdataWidgets::onEnter(txtPagerNr, [this] {
        if (!txtPagerNr->text().isEmpty())
            save();
    });
}

void frmpagermain::save()
{
    Pagers::AddResult result = Pagers::AddResult::NoIdentifier;
    if (!guarded([&] { result = Pagers::add(db(), prompter(), txtPagerID->text(), txtPagerNr->text()); }))
        return;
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
        if (auto *list = mainWindow().find<frmmodifydelpager>())
            list->fillList();
        break;
    }
}
