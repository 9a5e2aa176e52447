#include "refdata/screens/TrackingCodeScreens.h"

#include "data/Database.h"
#include "refdata/TrackingCodes.h"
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

frmmodifydelAbcode::frmmodifydelAbcode(MDIRotaweave &main)
    : TypeAheadScreen(main, Screen::Kind::Search)
{
    setWindowTitle(QStringLiteral("Modify / Delete Tracking Code"));
    Text1 = named(new QLineEdit(this), "Text1");
    txtABCode = named(new QLineEdit(this), "txtABCode");
    txtdescription = named(new QLineEdit(this), "txtdescription");
    Label1 = named(new QLabel(this), "Label1");
    cmdnew = named(new QPushButton(QStringLiteral("&New"), this), "cmdnew");
    cmdmodify = named(new QPushButton(QStringLiteral("&Modify"), this), "cmdmodify");
    cmddelete = named(new QPushButton(QStringLiteral("&Delete"), this), "cmddelete");
    cmdReport = named(new QPushButton(QStringLiteral("&Report"), this), "cmdReport");
    cmdexit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdexit");

    auto *layout = new QVBoxLayout(this);
    auto *search = new QFormLayout;
    search->addRow(QStringLiteral("Tracking Code"), Text1);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tracking Code"), txtABCode);
    fields->addRow(QStringLiteral("Description"), txtdescription);
    layout->addLayout(fields);
    layout->addWidget(Label1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdReport, cmdexit})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    setUpSearch(Text1, Label1);
    connect(cmdnew, &QPushButton::clicked, this, [this] { mainWindow().show<frmabsentcode>(); });
    connect(cmdmodify, &QPushButton::clicked, this, &frmmodifydelAbcode::modify);
    connect(cmddelete, &QPushButton::clicked, this, &frmmodifydelAbcode::remove);
    connect(cmdReport, &QPushButton::clicked, this, [this] { mainWindow().show<frmreportAbCode>(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // Every user may change and delete tracking codes.
    fillList();
}

Table frmmodifydelAbcode::fetch(const QString &typed)
{
    return TrackingCodes::list(db(), typed);
}

void frmmodifydelAbcode::showRow(const QStringList &cells)
{
    txtABCode->setText(cells.value(0));
    txtdescription->setText(cells.value(1));
}

void frmmodifydelAbcode::modify()
{
    TrackingCodes::ModifyResult result = TrackingCodes::ModifyResult::Blank;
    if (!guarded([&] {
            result = TrackingCodes::modify(
                db(), prompter(), m_loaded, txtABCode->text(), txtdescription->text());
        }))
        return;
    if (result == TrackingCodes::ModifyResult::Exists)
        return;
    if (result == TrackingCodes::ModifyResult::Updated)
        m_loaded->name = txtABCode->text(); // the fields still show the entry, under its new code
    restartSearch();
}

void frmmodifydelAbcode::remove()
{
    TrackingCodes::DeleteResult result = TrackingCodes::DeleteResult::Cancelled;
    guarded([&] { result = TrackingCodes::remove(db(), prompter(), loadedWhileShown(Text1->text())); });
    if (result == TrackingCodes::DeleteResult::Deleted) {
        txtABCode->clear();
        txtdescription->clear();
        forgetLoaded();
    }
    restartSearch();
}

frmabsentcode::frmabsentcode(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("Tracking Code "));
    txtabsentcode = named(new QLineEdit(this), "txtabsentcode");
    txtabsentdescription = named(new QLineEdit(this), "txtabsentdescription");
    cmdsave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tracking code*"), txtabsentcode);
    fields->addRow(QStringLiteral("Description*"), txtabsentdescription);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    connect(cmdsave, &QPushButton::clicked, this, &frmabsentcode::save);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    RefdataWidgets::onEnter(txtabsentdescription, [this] { save(); });
}

void frmabsentcode::save()
{
    TrackingCodes::AddResult result = TrackingCodes::AddResult::NoCode;
    if (!guarded([&] {
            result
                = TrackingCodes::add(db(), prompter(), txtabsentcode->text(), txtabsentdescription->text());
        }))
        return;
    switch (result) {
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
    MDIRotaweave &main = mainWindow();
    closeScreen();
    main.show<frmmodifydelAbcode>()->startOver();
}
