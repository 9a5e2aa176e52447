/*
 * Builds the team-leader search screen. Each criterion is a check box in column 0 of a grid with
 * its inputs beside it, and request copies every box and input into a TeamLeaderSearchRequest.
 * search hands that request to TeamLeaderSearch::build, which either stops with the name of a
 * control to focus or yields a statement. The statement's report goes to frmreportgridoftl
 * together with the request and the data version read before the query. The city and province
 * lists and the text completions are loaded once, at construction, inside guarded.
 */
#include "employees/screens/frmteamldsearch.h"

#include "common/Platform.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/frmreportgridoftl.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Pairs whether the criterion is ticked with the id chosen in the list, so city and province are
// matched by id rather than by text.
TeamLeaderSearchRequest::Id chosen(const QCheckBox *box, const QComboBox *combo)
{
    return {box->isChecked(), EntryWidgets::chosenId(combo)};
}
} // namespace

frmteamldsearch::frmteamldsearch(ScreenHost &host)
    : Screen(host, Screen::Kind::Search)
{
    setWindowTitle(tr("Team Leader Report"));
    auto *outer = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Team Leader Report"), this);
    title->setObjectName(QStringLiteral("lbltitle"));
    outer->addWidget(title);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    // Each call fills one grid row and then advances row. Several inputs are separated by "To"
    // labels, so the ID row reads txttlID1, "To", txttlID2.
    auto place = [&](QCheckBox *box, std::initializer_list<QWidget *> inputs) {
        grid->addWidget(box, row, 0);
        auto *cell = new QHBoxLayout;
        bool first = true;
        for (QWidget *input : inputs) {
            if (!first)
                cell->addWidget(new QLabel(tr("To"), this));
            cell->addWidget(input);
            first = false;
        }
        grid->addLayout(cell, row++, 1);
    };
    auto check = [this](const char *name, const QString &caption) {
        return EntryWidgets::checkBox(this, name, caption);
    };
    auto line = [this](const char *name) { return EntryWidgets::lineEdit(this, name); };
    // Lists start with no selection, so an untouched list chooses nothing.
    auto list = [this](const char *name, const QStringList &items = {}) {
        QComboBox *combo = EntryWidgets::codeList(this, name);
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        return combo;
    };

    // Each widget gets an object name because search finds the control to focus by that name.
    place(chktlID = check("chktlID", tr("Team Leader &ID")),
          {txttlID1 = line("txttlID1"), txttlID2 = line("txttlID2")});
    place(chkfirstname = check("chkfirstname", tr("&First Name")), {txtfirstname = line("txtfirstname")});
    place(chklastname = check("chklastname", tr("&Last Name")), {txtlastname = line("txtlastname")});
    place(chkbirthdate = check("chkbirthdate", tr("&Birth Date")),
          {dtpbd1 = EntryWidgets::datePicker(this, "dtpbd1", false),
           dtpbd2 = EntryWidgets::datePicker(this, "dtpbd2", false)});
    place(Chkpc = check("Chkpc", tr("&Pc")), {txtpc = line("txtpc")});
    place(chkaddress = check("chkaddress", tr("A&ddress")), {txtadd = line("txtadd")});
    place(chkcity = check("chkcity", tr("C&ity")), {cmbcity = list("cmbcity")});
    place(chktelehome = check("chktelehome", tr("Teleph&one Home")), {txttelhome = line("txttelhome")});
    place(chktelecell = check("chktelecell", tr("Tele&Cell")), {txttelcell = line("txttelcell")});
    // Gender and status are fixed lists, and request passes their text, not an id.
    place(Chkgender = check("Chkgender", tr("&Gender")),
          {cmbgender = list("cmbgender", {QStringLiteral("Male"), QStringLiteral("Female")})});
    place(chkActive = check("chkActive", tr("Stat&us")),
          {cmbActive = list("cmbActive", {QStringLiteral("Active"), QStringLiteral("Non-Active")})});
    place(chkprovince = check("chkprovince", tr("P&rovince")), {cmbprovince = list("cmbprovince")});

    auto *buttons = new QHBoxLayout;
    cmdsearch = EntryWidgets::button(this, "cmdsearch", tr("&Search"));
    cmdexit = EntryWidgets::button(this, "cmdexit", tr(" E&xit"));
    buttons->addStretch();
    buttons->addWidget(cmdsearch);
    buttons->addWidget(cmdexit);
    outer->addLayout(buttons);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    // Both ends of the birth-date range start at today.
    dtpbd1->setValue(clock().today());
    dtpbd2->setValue(clock().today());
    // An untouched form therefore searches with the status criterion on and "Active" chosen.
    chkActive->setChecked(true);
    cmbActive->setCurrentIndex(0);
    guarded([&] {
        Database &database = db();
        // The city and province lists are filled from their tables, with one column for the shown
        // text and one for the id.
        FormHelpers::FillTwoLists(database, QStringLiteral("tblcity"), cmbcity, QStringLiteral("ci_city"),
                                  QStringLiteral("ci_cityid"));
        FormHelpers::FillTwoLists(database, QStringLiteral("tblProvince"), cmbprovince,
                                  QStringLiteral("pr_province"), QStringLiteral("pr_provinceid"));
        const QString table = QStringLiteral("tblteamleader");
        // Each text field completes from the matching column of tblteamleader.
        FormHelpers::AutoCompleteColumn(txtfirstname, database, QStringLiteral("tl_firstname"), table);
        FormHelpers::AutoCompleteColumn(txtlastname, database, QStringLiteral("tl_lastname"), table);
        FormHelpers::AutoCompleteColumn(txtadd, database, QStringLiteral("tl_Address"), table);
        FormHelpers::AutoCompleteColumn(txttelhome, database, QStringLiteral("tl_TelHome"), table);
        FormHelpers::AutoCompleteColumn(txttelcell, database, QStringLiteral("tl_TelCell"), table);
        FormHelpers::AutoCompleteColumn(txtpc, database, QStringLiteral("tl_postalcode"), table);
    });
}

TeamLeaderSearchRequest frmteamldsearch::request() const
{
    TeamLeaderSearchRequest r;
    // The ID range is passed as raw text; checking it is left to build.
    r.idOn = chktlID->isChecked();
    r.idFrom = txttlID1->text();
    r.idTo = txttlID2->text();
    r.firstName = {chkfirstname->isChecked(), txtfirstname->text()};
    r.lastName = {chklastname->isChecked(), txtlastname->text()};
    r.birthDateOn = chkbirthdate->isChecked();
    r.birthFrom = dtpbd1->value();
    r.birthTo = dtpbd2->value();
    r.postalCode = {Chkpc->isChecked(), txtpc->text()};
    r.address = {chkaddress->isChecked(), txtadd->text()};
    r.city = chosen(chkcity, cmbcity);
    r.telHome = {chktelehome->isChecked(), txttelhome->text()};
    r.telCell = {chktelecell->isChecked(), txttelcell->text()};
    r.gender = {Chkgender->isChecked(), cmbgender->currentText()};
    r.status = {chkActive->isChecked(), cmbActive->currentText()};
    r.province = chosen(chkprovince, cmbprovince);
    return r;
}

void frmteamldsearch::search()
{
    const TeamLeaderSearchRequest r = request();
    guarded([&] {
        const auto built = TeamLeaderSearch::build(r, db(), prompter());
        // On a stop, the named control is focused if a child with that object name exists, and no
        // report opens.
        if (const auto *stop = std::get_if<TeamLeaderSearch::Stop>(&built)) {
            if (auto *input = findChild<QWidget *>(stop->control))
                input->setFocus();
            return;
        }
        // Read before the query, so the report can later tell whether the data changed after this
        // result.
        const quint64 seen = db().dataVersion();
        Table table = TeamLeaderSearch::report(db(), std::get<TeamLeaderSearch::Statement>(built));
        if (table.rows() <= 2)
            return; // nothing matches: nothing happens
        // The report receives the request as well, so that it can rerun the same search when it
        // becomes active again.
        host().showWith<frmreportgridoftl>([&](auto *report) { report->showResult(r, std::move(table), seen); });
    });
}
