/*
 * Builds the user-log search form and runs its search. A PeriodOptions member supplies the period
 * choices, month names, years and today's date. Two editable lists offer the distinct user names
 * and types from tbluser, and a box asks for failed logins too. request() gathers everything into
 * a UserLogs::Search, and search() runs it. When anything is found, search() opens frmuserlogsgrid
 * with the search, the result and the data version read just before the search.
 */
#include "users/screens/frmuserlogs.h"

#include "common/Platform.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "users/screens/frmuserlogsgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Years 2000 through 2099 inclusive, 100 entries, as text for the year choice.
QStringList yearsOffered()
{
    QStringList years;
    for (int y = 2000; y <= 2099; ++y)
        years << QString::number(y);
    return years;
}
} // namespace

// The period is built in the initializer list, before the body runs, so its widgets exist when
// period.select and period.addTo are called below.
frmuserlogs::frmuserlogs(ScreenHost &host)
    : Screen(host, Kind::Search)
    , period(
          this,
          {tr("&Particular Date"), tr("&Between 2 Dates from"), tr("&Month"), tr("&Year"), tr("&Complete")},
          {QCoreApplication::translate("frmuserlogs", "Jan"),
           QCoreApplication::translate("frmuserlogs", "Feb"),
           QCoreApplication::translate("frmuserlogs", "Mar"),
           QCoreApplication::translate("frmuserlogs", "Apr"),
           QCoreApplication::translate("frmuserlogs", "May"),
           QCoreApplication::translate("frmuserlogs", "Jun"),
           QCoreApplication::translate("frmuserlogs", "Jul"),
           QCoreApplication::translate("frmuserlogs", "Aug"),
           QCoreApplication::translate("frmuserlogs", "Sep"),
           QCoreApplication::translate("frmuserlogs", "Oct"),
           QCoreApplication::translate("frmuserlogs", "Nov"),
           QCoreApplication::translate("frmuserlogs", "Dec")},
          yearsOffered(), clock().today())
{
    setWindowTitle(tr("User Logs"));
    chkusername = new QCheckBox(tr("User &Name"), this);
    chkusername->setObjectName(QStringLiteral("chkusername"));
    cmbusername = new QComboBox(this);
    cmbusername->setObjectName(QStringLiteral("cmbusername"));
    cmbusername->setEditable(true);
    chkusertype = new QCheckBox(tr("User&Type"), this);
    chkusertype->setObjectName(QStringLiteral("chkusertype"));
    cmbusertype = new QComboBox(this);
    cmbusertype->setObjectName(QStringLiteral("cmbusertype"));
    cmbusertype->setEditable(true);
    guarded([&] {
        // Each list gets the distinct values of one tbluser column: us_UN for names, us_type for
        // types.
        FormHelpers::FillListDistinct(db(), QStringLiteral("tbluser"), cmbusername, QStringLiteral("us_UN"));
        FormHelpers::FillListDistinct(db(), QStringLiteral("tbluser"), cmbusertype,
                                      QStringLiteral("us_type"));
    });
    // Index -1 shows no entry, so currentText stays empty until the user picks or types one.
    cmbusername->setCurrentIndex(-1);
    cmbusertype->setCurrentIndex(-1);
    chkfailedlogins = new QCheckBox(tr("Include &failed logins"), this);
    chkfailedlogins->setObjectName(QStringLiteral("chkfailedlogins"));
    cmdsearch = new QPushButton(tr("&Search"), this);
    cmdsearch->setObjectName(QStringLiteral("cmdsearch"));
    cmdexit = new QPushButton(tr(" E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    // The Year period is the one chosen when the screen opens.
    period.select(DatePeriod::Kind::Year);

    auto *title = ScreenParts::TitleLabel(tr("User Logs"), this);
    auto *grid = new QGridLayout;
    period.addTo(*grid);
    grid->addWidget(chkusername, 5, 0);
    grid->addWidget(cmbusername, 5, 1);
    grid->addWidget(chkusertype, 6, 0);
    grid->addWidget(cmbusertype, 6, 1);
    // The failed-logins box spans both columns of row 7.
    grid->addWidget(chkfailedlogins, 7, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    connect(cmdsearch, &QPushButton::clicked, this, &frmuserlogs::search);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

UserLogs::Search frmuserlogs::request() const
{
    UserLogs::Search s;
    period.readInto(s);
    // Name and type are read even when their boxes are unticked; byName and byType tell the search
    // whether to use them.
    s.byName = chkusername->isChecked();
    s.userName = cmbusername->currentText();
    s.byType = chkusertype->isChecked();
    s.userType = cmbusertype->currentText();
    s.withFailedLogins = chkfailedlogins->isChecked();
    return s;
}

void frmuserlogs::search()
{
    guarded([&] {
        UserLogs::Search s = request();
        // The version is read before the search, so any change made after it shows as newer when
        // the grid later compares.
        const quint64 seen = db().dataVersion();
        const UserLogs::Result result = UserLogs::search(db(), prompter(), s);
        // When both counts are zero, no grid opens.
        if (result.sessions == 0 && result.failedLogins == 0)
            return;
        // The grid receives the same search, so it can run it again later.
        host().showWith<frmuserlogsgrid>([&](auto *grid) { grid->showResult(s, result, seen); });
    });
}
