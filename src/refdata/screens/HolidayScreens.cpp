#include "refdata/screens/HolidayScreens.h"

#include "data/Database.h"
#include "refdata/Holidays.h"
#include "refdata/screens/RefdataWidgets.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "shell/DateText.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"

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

frmmodifydelofholiday::frmmodifydelofholiday(MDIRotaweave &main)
    : TypeAheadScreen(main, Screen::Kind::Search)
{
    setWindowTitle(QStringLiteral("Holiday "));
    txtdescription1 = named(new QLineEdit(this), "txtdescription1");
    dtpholidate = named(new DatePicker(this), "dtpholidate");
    dtpholidate->setValue(clock().today());
    txtdescription = named(new QLineEdit(this), "txtdescription");
    Label3 = named(new QLabel(this), "Label3");
    cmdnew = named(new QPushButton(QStringLiteral("&New"), this), "cmdnew");
    cmdmodify = named(new QPushButton(QStringLiteral("&Modify"), this), "cmdmodify");
    cmddelete = named(new QPushButton(QStringLiteral("&Delete"), this), "cmddelete");
    cmdReport = named(new QPushButton(QStringLiteral("&Report"), this), "cmdReport");
    cmdexit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdexit");

    auto *layout = new QVBoxLayout(this);
    auto *search = new QFormLayout;
    search->addRow(QStringLiteral("Holiday Description            "), txtdescription1);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Holiday Date          "), dtpholidate);
    fields->addRow(QStringLiteral("Holiday Description"), txtdescription);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdReport, cmdexit})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    setUpSearch(txtdescription1, Label3);
    connect(cmdnew, &QPushButton::clicked, this, [this] {
        auto *add = mainWindow().show<frmholiday>();
        add->dtpholidate->setFocus();
    });
    connect(cmdmodify, &QPushButton::clicked, this, &frmmodifydelofholiday::modify);
    connect(cmddelete, &QPushButton::clicked, this, &frmmodifydelofholiday::remove);
    connect(cmdReport, &QPushButton::clicked, this, [this] { mainWindow().show<frmreportofholiday>(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    if (!session().isAdmin()) {
        cmdmodify->setEnabled(false);
        cmddelete->setEnabled(false);
    }
    fillList();
}

Table frmmodifydelofholiday::fetch(const QString &typed)
{
    return Holidays::list(db(), typed);
}

void frmmodifydelofholiday::showRow(const QStringList &cells)
{
    txtdescription->setText(cells.value(0));
    dtpholidate->setValue(DateText::parseShortDate(cells.value(1)));
}

void frmmodifydelofholiday::modify()
{
    Holidays::ModifyResult result = Holidays::ModifyResult::NotLoaded;
    guarded([&] {
        result = Holidays::modify(db(), prompter(), m_loaded, dtpholidate->value(), txtdescription->text());
    });
    if (result == Holidays::ModifyResult::Updated) {
        txtdescription->clear();
        forgetLoaded();
        txtdescription1->setFocus();
    }
    fillList();
}

void frmmodifydelofholiday::remove()
{
    Holidays::DeleteResult result = Holidays::DeleteResult::Cancelled;
    guarded([&] { result = Holidays::remove(db(), prompter(), m_loaded, txtdescription->text()); });
    if (result == Holidays::DeleteResult::Deleted) {
        txtdescription->clear();
        forgetLoaded();
        restartSearch();
    }
}

frmholiday::frmholiday(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Search)
{
    setWindowTitle(QStringLiteral("Holiday"));
    dtpholidate = named(new DatePicker(this, true), "dtpholidate");
    dtpholidate->setValue(clock().today());
    txtdescription = named(new QLineEdit(this), "txtdescription");
    cmdsave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Holiday Date"), dtpholidate);
    fields->addRow(QStringLiteral("Description"), txtdescription);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    connect(cmdsave, &QPushButton::clicked, this, &frmholiday::save);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    RefdataWidgets::onEnter(txtdescription, [this] { save(); });
}

void frmholiday::save()
{
    Holidays::AddResult result = Holidays::AddResult::NoDate;
    guarded([&] { result = Holidays::add(db(), prompter(), dtpholidate->value(), txtdescription->text()); });
    if (result == Holidays::AddResult::Saved || result == Holidays::AddResult::DateExists)
        txtdescription->clear();
    dtpholidate->setFocus();
    if (auto *list = mainWindow().find<frmmodifydelofholiday>())
        list->fillList();
}
