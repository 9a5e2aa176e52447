#include "users/screens/frmuserlogs.h"

#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "users/screens/frmuserlogsgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QComboBox *yearList(const char *name, int selected, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    for (int y = 2000; y <= 2099; ++y)
        combo->addItem(QString::number(y));
    combo->setCurrentIndex(combo->findText(QString::number(selected)));
    return combo;
}
} // namespace

frmuserlogs::frmuserlogs(MDIRotaweave &main)
    : Screen(main, Kind::Search)
{
    setWindowTitle(QStringLiteral("User Logs"));
    const QDate today = clock().today();
    const char *const captions[]
        = {"&Particular Date", "&Between 2 Dates from", "&Month", "&Year", "&Complete"};
    for (int i = 0; i < 5; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    DTPicker1 = new DatePicker(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker2 = new DatePicker(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker3 = new DatePicker(this);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    for (DatePicker *picker : {DTPicker1, DTPicker2, DTPicker3})
        picker->setValue(today);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(
        {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
            QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
            QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")});
    Combo1->setCurrentIndex(-1);
    Combo6 = yearList("Combo6", today.year(), this);
    Combo2 = yearList("Combo2", today.year(), this);
    chkusername = new QCheckBox(QStringLiteral("User &Name"), this);
    chkusername->setObjectName(QStringLiteral("chkusername"));
    cmbusername = new QComboBox(this);
    cmbusername->setObjectName(QStringLiteral("cmbusername"));
    cmbusername->setEditable(true);
    chkusertype = new QCheckBox(QStringLiteral("User&Type"), this);
    chkusertype->setObjectName(QStringLiteral("chkusertype"));
    cmbusertype = new QComboBox(this);
    cmbusertype->setObjectName(QStringLiteral("cmbusertype"));
    cmbusertype->setEditable(true);
    guarded([&] {
        FormHelpers::FillListDistinct(db(), QStringLiteral("tbluser"), cmbusername, QStringLiteral("us_UN"));
        FormHelpers::FillListDistinct(
            db(), QStringLiteral("tbluser"), cmbusertype, QStringLiteral("us_type"));
    });
    cmbusername->setCurrentIndex(-1);
    cmbusertype->setCurrentIndex(-1);
    cmdsearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdsearch->setObjectName(QStringLiteral("cmdsearch"));
    cmdexit = new QPushButton(QStringLiteral(" E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    Option1[3]->setChecked(true);

    auto *title = new QLabel(QStringLiteral("User Logs"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    auto *grid = new QGridLayout;
    grid->addWidget(Option1[0], 0, 0);
    grid->addWidget(DTPicker1, 0, 1);
    grid->addWidget(Option1[1], 1, 0);
    grid->addWidget(DTPicker2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("  to"), this), 1, 2);
    grid->addWidget(DTPicker3, 1, 3);
    grid->addWidget(Option1[2], 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(Combo6, 2, 3);
    grid->addWidget(Option1[3], 3, 0);
    grid->addWidget(Combo2, 3, 1);
    grid->addWidget(Option1[4], 4, 0);
    grid->addWidget(chkusername, 5, 0);
    grid->addWidget(cmbusername, 5, 1);
    grid->addWidget(chkusertype, 6, 0);
    grid->addWidget(cmbusertype, 6, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsearch);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdsearch, &QPushButton::clicked, this, &frmuserlogs::search);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

UserLogs::Search frmuserlogs::request() const
{
    UserLogs::Search s;
    const UserLogs::Period periods[] = {UserLogs::Period::ParticularDate, UserLogs::Period::Between,
        UserLogs::Period::Month, UserLogs::Period::Year, UserLogs::Period::Complete};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            s.period = periods[i];
    }
    s.date = DTPicker1->value();
    s.from = DTPicker2->value();
    s.to = DTPicker3->value();
    s.month = Combo1->currentIndex() + 1;
    s.monthYear = Combo6->currentText();
    s.year = Combo2->currentText();
    s.byName = chkusername->isChecked();
    s.userName = cmbusername->currentText();
    s.byType = chkusertype->isChecked();
    s.userType = cmbusertype->currentText();
    return s;
}

void frmuserlogs::search()
{
    guarded([&] {
        UserLogs::Search s = request();
        const UserLogs::Result result = UserLogs::search(db(), prompter(), s);
        if (result.sessions == 0)
            return;
        mainWindow().show<frmuserlogsgrid>()->showResult(s, result.table);
    });
}
