/*
 * Collects the criteria of the switch and swap report: a period of decision dates, name, shift and
 * department criteria for the requester and the acceptor, and the team leader, output and kind of
 * the decision. Each criterion pairs a checkbox, which switches it on, with an input that holds
 * its value. The constructor fills the department, team leader and shift lists from the database
 * and then clears every selection. request copies the period and every checkbox and value into a
 * SwitchReport::Request. search runs SwitchReport::search on it and, when rows are found, opens
 * frmreportofswitch with the request, the result grid and the data version read before the search.
 */
#include "scheduling/screens/frmswitchswapreport.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/screens/frmreportofswitch.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Named.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Years 2005 to 2205 inclusive, ascending: 201 entries.
QStringList years()
{
    QStringList list;
    for (int year = 2005; year <= 2205; ++year)
        list << QString::number(year);
    return list;
}

// The box starts with no item selected, so chosenText reads it as empty until the user picks one.
QComboBox *fixedList(QWidget *parent, const char *name, const QStringList &items = {})
{
    auto *box = named(new QComboBox(parent), name);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// An unselected box gives an empty value rather than the text of its first item.
QString chosenText(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

// The period gets the captions of its five kinds, the twelve month names, the year list and
// today's date as its starting point.
frmswitchswapreport::frmswitchswapreport(ScreenHost &host)
    : Screen(host, Kind::Search)
    , period(
          this,
          {tr(" Particular Date"), tr(" Between 2 Dates from"), tr(" Month"), tr(" Year"), tr(" Complete")},
          {QCoreApplication::translate("frmswitchswapreport", "Jan"),
           QCoreApplication::translate("frmswitchswapreport", "Feb"),
           QCoreApplication::translate("frmswitchswapreport", "Mar"),
           QCoreApplication::translate("frmswitchswapreport", "Apr"),
           QCoreApplication::translate("frmswitchswapreport", "May"),
           QCoreApplication::translate("frmswitchswapreport", "Jun"),
           QCoreApplication::translate("frmswitchswapreport", "Jul"),
           QCoreApplication::translate("frmswitchswapreport", "Aug"),
           QCoreApplication::translate("frmswitchswapreport", "Sep"),
           QCoreApplication::translate("frmswitchswapreport", "Oct"),
           QCoreApplication::translate("frmswitchswapreport", "Nov"),
           QCoreApplication::translate("frmswitchswapreport", "Dec")},
          years(), clock().today())
{
    setWindowTitle(tr("Switch/Swap Report"));
    // Gives three of the period's combos this screen's own object names.
    period.Combo1->setObjectName(QStringLiteral("cmbmonth1"));
    period.Combo6->setObjectName(QStringLiteral("cmbmonth2"));
    period.Combo2->setObjectName(QStringLiteral("cmbyear"));
    // The screen opens on the Particular Date kind of period.
    period.select(DatePeriod::Kind::ParticularDate);

    chkfirstname1 = named(new QCheckBox(tr("&First Name"), this), "chkfirstname1");
    txtfirstname1 = named(new QLineEdit(this), "txtfirstname1");
    chklastname1 = named(new QCheckBox(tr("&Last Name"), this), "chklastname1");
    txtlastname1 = named(new QLineEdit(this), "txtlastname1");
    chkshiftid1 = named(new QCheckBox(tr("S&hiftID"), this), "chkshiftid1");
    cmbshiftid1 = fixedList(this, "cmbshiftid1");
    chkdept1 = named(new QCheckBox(tr("&Department"), this), "chkdept1");
    cmbdept1 = fixedList(this, "cmbdept1");
    chkfirstname2 = named(new QCheckBox(tr("&First Name"), this), "chkfirstname2");
    txtfirstname2 = named(new QLineEdit(this), "txtfirstname2");
    chklastname2 = named(new QCheckBox(tr("&Last Name"), this), "chklastname2");
    txtlastname2 = named(new QLineEdit(this), "txtlastname2");
    chkshiftid2 = named(new QCheckBox(tr("S&hiftID"), this), "chkshiftid2");
    cmbshiftid2 = fixedList(this, "cmbshiftid2");
    chkdept2 = named(new QCheckBox(tr("&Department"), this), "chkdept2");
    cmbdept2 = fixedList(this, "cmbdept2");
    chkAppden = named(new QCheckBox(tr("&Approved/Denied"), this), "chkAppden");
    cmbAppden = fixedList(this, "cmbAppden");
    chkoutput = named(new QCheckBox(tr("OutPut"), this), "chkoutput");
    cmboutput = fixedList(this, "cmboutput", {QStringLiteral("Approved"), QStringLiteral("Denied")});
    chksw = named(new QCheckBox(tr("Switch/Swap"), this), "chksw");
    cmbsw = fixedList(this, "cmbsw", {QStringLiteral("Switch"), QStringLiteral("Swap")});
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *periodBox = new QGridLayout;
    period.addTo(*periodBox);
    // Builds a titled group with one row per pair, the checkbox in column 0 and its input in
    // column 1, in the order given.
    const auto sideBox = [this](const QString &title, const QList<std::pair<QCheckBox *, QWidget *>> &rows) {
        auto *box = new QGroupBox(title, this);
        auto *grid = new QGridLayout(box);
        int row = 0;
        for (const auto &[check, input] : rows) {
            grid->addWidget(check, row, 0);
            grid->addWidget(input, row++, 1);
        }
        return box;
    };
    auto *sides = new QHBoxLayout;
    sides->addWidget(sideBox(tr("Requester"),
                             {{chkfirstname1, txtfirstname1},
                              {chklastname1, txtlastname1},
                              {chkshiftid1, cmbshiftid1},
                              {chkdept1, cmbdept1}}));
    sides->addWidget(sideBox(tr("Acceptor"),
                             {{chkfirstname2, txtfirstname2},
                              {chklastname2, txtlastname2},
                              {chkshiftid2, cmbshiftid2},
                              {chkdept2, cmbdept2}}));
    auto *decision = new QGridLayout;
    decision->addWidget(chkAppden, 0, 0);
    decision->addWidget(cmbAppden, 0, 1);
    decision->addWidget(chkoutput, 1, 0);
    decision->addWidget(cmboutput, 1, 1);
    decision->addWidget(chksw, 2, 0);
    decision->addWidget(cmbsw, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(periodBox);
    layout->addLayout(sides);
    layout->addLayout(decision);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexit}));

    // Departments and team leaders are filled with a name column and an id column, so SelectedId
    // later yields the id; shifts are filled with one column and read back as text.
    guarded([this] {
        Database &d = db();
        for (QComboBox *box : {cmbdept1, cmbdept2})
            FormHelpers::FillTwoLists(d, QStringLiteral("tbldepartment"), box,
                                      QStringLiteral("dpt_departmentname"),
                                      QStringLiteral("dpt_departmentid"));
        FormHelpers::FillTwoLists(d, QStringLiteral("tblteamleader"), cmbAppden,
                                  QStringLiteral("tl_firstname"), QStringLiteral("tl_id"));
        for (QComboBox *box : {cmbshiftid1, cmbshiftid2})
            FormHelpers::FillListColumn(d, QStringLiteral("tblShift"), box, QStringLiteral("sft_ShiftID"));
        // Filling may leave a first item selected, so all five lists are set back to index -1 and
        // no criterion starts with a value.
        for (QComboBox *box : {cmbdept1, cmbdept2, cmbAppden, cmbshiftid1, cmbshiftid2})
            box->setCurrentIndex(-1);
        // Type-ahead for the four free-text name fields draws on the employee first and last name
        // columns.
        FormHelpers::AutoCompleteColumn(txtfirstname1, d, QStringLiteral("emp_empfirstname"),
                                        QStringLiteral("tblemployee"));
        FormHelpers::AutoCompleteColumn(txtlastname1, d, QStringLiteral("emp_emplastname"),
                                        QStringLiteral("tblemployee"));
        FormHelpers::AutoCompleteColumn(txtfirstname2, d, QStringLiteral("emp_empfirstname"),
                                        QStringLiteral("tblemployee"));
        FormHelpers::AutoCompleteColumn(txtlastname2, d, QStringLiteral("emp_emplastname"),
                                        QStringLiteral("tblemployee"));
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

// The period is read first; each side's value is read even when its checkbox is off, and the
// checkbox alone decides whether it applies.
SwitchReport::Request frmswitchswapreport::request() const
{
    SwitchReport::Request r;
    period.readInto(r);
    const auto side = [](QCheckBox *first, QLineEdit *firstName, QCheckBox *last, QLineEdit *lastName,
                         QCheckBox *shift, QComboBox *shiftId, QCheckBox *dept, QComboBox *deptName) {
        SwitchReport::Side s;
        s.byFirstName = first->isChecked();
        s.firstName = firstName->text();
        s.byLastName = last->isChecked();
        s.lastName = lastName->text();
        s.byShift = shift->isChecked();
        s.shift = chosenText(shiftId);
        s.byDepartment = dept->isChecked();
        s.departmentId = FormHelpers::SelectedId(deptName);
        return s;
    };
    r.requester = side(chkfirstname1, txtfirstname1, chklastname1, txtlastname1, chkshiftid1, cmbshiftid1,
                       chkdept1, cmbdept1);
    r.acceptor = side(chkfirstname2, txtfirstname2, chklastname2, txtlastname2, chkshiftid2, cmbshiftid2,
                      chkdept2, cmbdept2);
    r.byTeamLeader = chkAppden->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbAppden);
    r.byOutput = chkoutput->isChecked();
    r.output = chosenText(cmboutput);
    r.byKind = chksw->isChecked();
    r.kind = chosenText(cmbsw);
    return r;
}

void frmswitchswapreport::search()
{
    const SwitchReport::Request r = request();
    // The data version is taken before the search, so the report grid receives the version the
    // data had when the rows were read.
    const quint64 seen = db().dataVersion();
    SwitchReport::Result result = SwitchReport::search(db(), prompter(), r);
    // Nothing opens here when nothing is found; the result grid is moved into the report screen
    // rather than copied.
    if (result.found)
        host().showWith<frmreportofswitch>([&](auto *grid) { grid->showResult(r, std::move(result.grid), seen); });
}
