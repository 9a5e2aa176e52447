#include "reports/screens/CommunicationScreens.h"

#include "common/DateText.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "reports/screens/BoldCells.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QShortcut>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;
using CommunicationReports::Field;

namespace {

// The employees as "last first", ordered by last name, each entry's data its id.
void fillEmployees(Database &db, QComboBox *box)
{
    box->clear();
    Query q = db.query(u"SELECT emp_empid, emp_emplastname, emp_empfirstname FROM tblemployee "
                       "ORDER BY emp_emplastname, emp_empfirstname"_s);
    while (q.next())
        box->addItem(q.text(1) + u' ' + q.text(2), q.integer(0));
    box->setCurrentIndex(-1);
}

QString chosen(const QComboBox *box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

// ---- frmreportofcall ----

frmreportofcall::frmreportofcall(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Communication Log Report"_s);
    chkempid = checkBox(this, "chkempid", u"&Employee ID"_s);
    txtempID1 = named(new QLineEdit(this), "txtempID1");
    txtempID2 = named(new QLineEdit(this), "txtempID2");
    chkfirstname = checkBox(this, "chkfirstname", u"&First Name"_s);
    txtfirstname = named(new QLineEdit(this), "txtfirstname");
    chklastname = checkBox(this, "chklastname", u"&Last Name"_s);
    txtlastname = named(new QLineEdit(this), "txtlastname");
    chkdate = checkBox(this, "chkdate", u"&Date"_s);
    dtpdt1 = named(new DatePicker(this), "dtpdt1");
    dtpdt2 = named(new DatePicker(this), "dtpdt2");
    chktime = checkBox(this, "chktime", u"&Time"_s);
    dtptime1 = named(new QTimeEdit(this), "dtptime1");
    dtptime2 = named(new QTimeEdit(this), "dtptime2");
    chkoutput = checkBox(this, "chkoutput", u"&Comm Output"_s);
    cmboutput = combo(this, "cmboutput", false);
    chkcommunication = checkBox(this, "chkcommunication", u"C&ommunication"_s);
    cmbcomm = combo(this, "cmbcomm", false);
    chkmemo = checkBox(this, "chkmemo", u"&Memo"_s);
    txtmemo = named(new QLineEdit(this), "txtmemo");
    chkteamleader = checkBox(this, "chkteamleader", u"Tea&mleader"_s);
    cmbteamleader = combo(this, "cmbteamleader", true);
    chkCity = checkBox(this, "chkCity", u"C&ity"_s);
    cmbcity = combo(this, "cmbcity", false);
    Chkemptype = checkBox(this, "Chkemptype", u"Employee T&ype"_s);
    cmbemptype = combo(this, "cmbemptype", false);
    Chkshiftid = checkBox(this, "Chkshiftid", u"S&hiftID"_s);
    cmbshiftid = combo(this, "cmbshiftid", false);
    Chkpc = checkBox(this, "Chkpc", u"&Postal Code"_s);
    txtpc = named(new QLineEdit(this), "txtpc");
    Chkgender = checkBox(this, "Chkgender", u"&Gender"_s);
    cmbgender = combo(this, "cmbgender", false);
    chkstatus = checkBox(this, "chkstatus", u"Stat&us"_s);
    cmbstatus = combo(this, "cmbstatus", false);
    Chkpr = checkBox(this, "Chkpr", u"Pro&vince"_s);
    cmbpr = combo(this, "cmbpr", false);
    Chkposition = checkBox(this, "Chkposition", u"Call Ce&nter"_s);
    cmbpo = combo(this, "cmbpo", false);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);

    for (DatePicker *d : {dtpdt1, dtpdt2})
        d->setValue(clock().today());
    // The time range starts as the whole day.
    for (QTimeEdit *t : {dtptime1, dtptime2})
        t->setDisplayFormat(u"HH:mm"_s);
    dtptime1->setTime(QTime(0, 0));
    dtptime2->setTime(QTime(23, 59));
    cmbgender->addItems({u"Female"_s, u"Male"_s});
    cmbgender->setCurrentIndex(-1);
    cmbstatus->addItems({u"Active"_s, u"Non-Active"_s});
    chkstatus->setChecked(true);
    // Leaving the first number box copies it into the second: one employee by default.
    connect(txtempID1, &QLineEdit::editingFinished, this, [this] { txtempID2->setText(txtempID1->text()); });

    CriteriaRows rows(this);
    rows.range(chkempid, txtempID1, txtempID2);
    rows.single(chkfirstname, txtfirstname);
    rows.single(chklastname, txtlastname);
    rows.range(chkdate, dtpdt1, dtpdt2);
    rows.range(chktime, dtptime1, dtptime2);
    rows.single(chkoutput, cmboutput);
    rows.single(chkcommunication, cmbcomm);
    rows.single(chkmemo, txtmemo);
    rows.single(chkteamleader, cmbteamleader);
    rows.single(chkCity, cmbcity);
    rows.single(Chkemptype, cmbemptype);
    rows.single(Chkshiftid, cmbshiftid);
    rows.single(Chkpc, txtpc);
    rows.single(Chkgender, cmbgender);
    rows.single(chkstatus, cmbstatus);
    rows.single(Chkpr, cmbpr);
    rows.single(Chkposition, cmbpo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows.layout());
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Database &d = db();
        FormHelpers::FillTwoLists(d, u"tblcommoutput"_s, cmboutput, u"comm_type"_s, u"comm_id"_s);
        FormHelpers::FillTwoLists(d, u"tblcommunication"_s, cmbcomm, u"com_commtype"_s, u"com_id"_s);
        FormHelpers::FillTwoLists(d, u"tblcity"_s, cmbcity, u"ci_city"_s, u"ci_cityid"_s);
        FormHelpers::FillTwoLists(d, u"tblEmpType"_s, cmbemptype, u"typ_emptype"_s, u"typ_emptypecode"_s);
        FormHelpers::FillTwoLists(d, u"tblProvince"_s, cmbpr, u"pr_province"_s, u"pr_provinceid"_s);
        FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbpo, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillListDistinct(d, u"tblcall"_s, cmbshiftid, u"ca_ShiftID"_s);
        FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbteamleader, u"tl_lastname"_s, u"tl_id"_s);
        for (QComboBox *box :
             {cmboutput, cmbcomm, cmbcity, cmbemptype, cmbpr, cmbpo, cmbshiftid, cmbteamleader})
            box->setCurrentIndex(-1);
        FormHelpers::AutoCompleteColumn(txtfirstname, d, u"emp_empfirstname"_s, u"tblemployee"_s);
        FormHelpers::AutoCompleteColumn(txtlastname, d, u"emp_emplastname"_s, u"tblemployee"_s);
        FormHelpers::AutoCompleteColumn(txtmemo, d, u"ca_memo"_s, u"tblcall"_s);
        FormHelpers::AutoCompleteColumn(cmbteamleader->lineEdit(), d, u"tl_lastname"_s, u"tblteamleader"_s);
        FormHelpers::AutoCompleteColumn(txtpc, d, u"emp_postalcode"_s, u"tblemployee"_s);
    });
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

CommunicationReports::CallSearch frmreportofcall::criteria() const
{
    CommunicationReports::CallSearch c;
    c.byEmployeeId = chkempid->isChecked();
    c.employeeIdFrom = txtempID1->text();
    c.employeeIdTo = txtempID2->text();
    c.byFirstName = chkfirstname->isChecked();
    c.firstName = txtfirstname->text();
    c.byLastName = chklastname->isChecked();
    c.lastName = txtlastname->text();
    c.byDate = chkdate->isChecked();
    c.dateFrom = dtpdt1->value();
    c.dateTo = dtpdt2->value();
    c.byTime = chktime->isChecked();
    c.timeFrom = dtptime1->time();
    c.timeTo = dtptime2->time();
    c.byOutput = chkoutput->isChecked();
    c.outputId = FormHelpers::SelectedId(cmboutput);
    c.byCommunication = chkcommunication->isChecked();
    c.communicationId = FormHelpers::SelectedId(cmbcomm);
    c.byMemo = chkmemo->isChecked();
    c.memo = txtmemo->text();
    c.byTeamLeader = chkteamleader->isChecked();
    c.teamLeader = cmbteamleader->currentText();
    c.byCity = chkCity->isChecked();
    c.cityId = FormHelpers::SelectedId(cmbcity);
    c.byEmployeeType = Chkemptype->isChecked();
    c.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    c.byShift = Chkshiftid->isChecked();
    c.shift = chosen(cmbshiftid);
    c.byPostalCode = Chkpc->isChecked();
    c.postalCode = txtpc->text();
    c.byGender = Chkgender->isChecked();
    c.gender = chosen(cmbgender);
    c.byStatus = chkstatus->isChecked();
    c.status = chosen(cmbstatus);
    c.byProvince = Chkpr->isChecked();
    c.provinceId = FormHelpers::SelectedId(cmbpr);
    c.byCallCenter = Chkposition->isChecked();
    c.callCenterId = FormHelpers::SelectedId(cmbpo);
    return c;
}

QWidget *frmreportofcall::control(Field field) const
{
    switch (field) {
    case Field::EmployeeId:
        return txtempID1;
    case Field::FirstName:
        return txtfirstname;
    case Field::LastName:
        return txtlastname;
    case Field::Output:
        return cmboutput;
    case Field::Communication:
        return cmbcomm;
    case Field::Memo:
        return txtmemo;
    case Field::TeamLeader:
        return cmbteamleader;
    case Field::City:
        return cmbcity;
    case Field::EmployeeType:
        return cmbemptype;
    case Field::Shift:
        return cmbshiftid;
    case Field::PostalCode:
        return txtpc;
    case Field::Gender:
        return cmbgender;
    case Field::Province:
        return cmbpr;
    case Field::CallCenter:
        return cmbpo;
    default:
        return nullptr;
    }
}

void frmreportofcall::search()
{
    const CommunicationReports::CallResult result =
        CommunicationReports::search(db(), prompter(), criteria());
    if (result.refused) {
        if (QWidget *box = control(result.focus))
            box->setFocus();
        return;
    }
    if (!result.found())
        return; // the list keeps what it showed
    QPointer<frmreportofcall> self(this);
    Database *database = &db();
    host().show<frmreportgridofcall>()->showSearch(
        [self, database, asSearched = criteria()](Prompter &quiet) {
            return CommunicationReports::search(*database, quiet, self ? self->criteria() : asSearched);
        },
        result.table);
}

void frmreportofcall::searchEmployee(int employeeId, const QDate &from, const QDate &to)
{
    chkempid->setChecked(true);
    txtempID1->setText(QString::number(employeeId));
    txtempID2->setText(QString::number(employeeId));
    chkdate->setChecked(true);
    dtpdt1->setValue(from);
    dtpdt2->setValue(to);
    guarded([this] { search(); });
}

// ---- frmreportgridofcall ----

frmreportgridofcall::frmreportgridofcall(ScreenHost &host)
    : ShiftResultScreen(host, u"Communication Log Report"_s, "MSHFlexGrid1")
{
    setOpensMaximised(true);
    MSHFlexGrid1 = resultGrid();
    cmddelete = actionButton("cmddelete", u"&Delete"_s, [this] { deleteSelected(); });
    cmdmodify = actionButton("cmdmodify", u"&Modify"_s, [this] { modify(); });
    cmdmodify->setVisible(false);
    cmdexport = exportButton("cmdexport");
    cmdexit = exitButton("cmdexit");
    layOut({cmddelete, cmdmodify, cmdexport, cmdexit});
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] { guarded([this] { modify(); }); });
    FormHelpers::OnEnter(MSHFlexGrid1, [this] { guarded([this] { modify(); }); });
    auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { guarded([this] { deleteSelected(); }); });
}

void frmreportgridofcall::showSearch(Search search, const Table &table)
{
    m_search = std::move(search);
    showTable(table);
}

void frmreportgridofcall::searchAgain(Prompter &quiet)
{
    if (!m_search)
        return;
    const CommunicationReports::CallResult result = m_search(quiet);
    if (!result.refused)
        ScreenParts::ShowIfChanged(*MSHFlexGrid1, result.table);
}

void frmreportgridofcall::modify()
{
    const Table table = MSHFlexGrid1->toTable();
    const int row = MSHFlexGrid1->row();
    if (row < 1 || table.text(row, CommunicationReports::CommDate).isEmpty())
        return;
    const int rowSel = MSHFlexGrid1->rowSel();
    if (!CommunicationReports::modifyAllowed(table, row, rowSel)) {
        host().runCommand(u"frmcallmain"_s);
        return;
    }
    host().runCommand(
        u"frmcallmain.modifyCall"_s,
        QVariantMap {{u"callId"_s, table.text(row, CommunicationReports::CallId).toLongLong()},
                     {u"to"_s, DateText::parseShortDate(table.text(rowSel, CommunicationReports::Date))}});
}

void frmreportgridofcall::deleteSelected()
{
    const int row = MSHFlexGrid1->row();
    if (row < 1)
        return;
    QList<int> rows;
    const int first = std::min(row, MSHFlexGrid1->rowSel());
    const int last = std::max(row, MSHFlexGrid1->rowSel());
    for (int r = std::max(first, 1); r <= last; ++r)
        rows << r;
    if (CommunicationReports::deleteRows(db(), prompter(), MSHFlexGrid1->toTable(), rows, clock().now()) == 0)
        return;
    // The list shows the log as it is now; the last row gone leaves the heading alone.
    SilentPrompter quiet;
    if (m_search) {
        const CommunicationReports::CallResult result = m_search(quiet);
        if (!result.refused)
            MSHFlexGrid1->setTable(result.table);
    }
}

// ---- frmCommReport ----

frmCommReport::frmCommReport(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Communication Report "_s);
    cmbemp = combo(this, "cmbemp", false);
    Command2 = button(this, "Command2", u"&Search"_s);
    Command1 = button(this, "Command1", u"E&xit"_s);
    m = named(new Grid(this), "m");
    // The sum in the last row is bold.
    BoldCells::apply(
        m, [grid = m](int row, int col, const QString &) { return col == 1 && row == grid->rows() - 1; });
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"Employee Name"_s, this));
    top->addWidget(cmbemp, 1);
    layout->addLayout(top);
    layout->addWidget(m);
    layout->addLayout(buttonRow({Command2, Command1}));
    guarded([this] { fillEmployees(db(), cmbemp); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(Command1, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmCommReport::searchEmployee(int employeeId, const QString &name)
{
    if (employeeId <= 0 || FormHelpers::SelectId(cmbemp, employeeId) < 0)
        cmbemp->setCurrentIndex(cmbemp->findText(name));
    guarded([this] { search(); });
}

void frmCommReport::search()
{
    const QVariant id = FormHelpers::SelectedId(cmbemp);
    if (id.isNull()) {
        prompter().message(u"Please Select Employee Name"_s);
        cmbemp->setFocus();
        return;
    }
    m->setTable(CommunicationReports::yearSummary(db(), id.toInt(), clock().today().year()));
}

// ---- frmGraphCommm ----

frmGraphCommm::frmGraphCommm(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Communication Graph"_s);
    optempname = named(new QRadioButton(u"Employee Name"_s, this), "optempname");
    cmbempname = combo(this, "cmbempname", false);
    opttl = named(new QRadioButton(u"Team Leader"_s, this), "opttl");
    ScreenParts::OptionGroup(this, {optempname, opttl});
    cmbtlname = combo(this, "cmbtlname", false);
    Chkposition = checkBox(this, "Chkposition", u"Call Ce&nter"_s);
    cmbponame = combo(this, "cmbponame", false);
    Chkemptype = checkBox(this, "Chkemptype", u"Employee T&ype"_s);
    cmbemptype = combo(this, "cmbemptype", false);
    chkShift = checkBox(this, "chkShift", u"S&hift"_s);
    cmbshift = combo(this, "cmbshift", false);
    cmbyear = combo(this, "cmbyear", false);
    lstcomm = named(new QListWidget(this), "lstcomm");
    lstcomm->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdselect1 = button(this, "cmdselect1", u"S&elect all"_s);
    cmdclear1 = button(this, "cmdclear1", u"&Clear all"_s);
    cmdsearch = button(this, "cmdsearch", u"&Search"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);
    optempname->setChecked(true);
    for (int y = 2001; y <= 2100; ++y)
        cmbyear->addItem(QString::number(y));
    cmbyear->setCurrentIndex(cmbyear->findText(QString::number(clock().today().year())));

    auto *grid = new QGridLayout;
    int r = 0;
    for (auto [left, right] :
         std::initializer_list<std::pair<QWidget *, QWidget *>> {{optempname, cmbempname},
                                                                 {opttl, cmbtlname},
                                                                 {Chkposition, cmbponame},
                                                                 {Chkemptype, cmbemptype},
                                                                 {chkShift, cmbshift},
                                                                 {new QLabel(u"Year"_s, this), cmbyear}}) {
        grid->addWidget(left, r, 0);
        grid->addWidget(right, r++, 1);
    }
    grid->addWidget(lstcomm, r++, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({cmdselect1, cmdclear1}));
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    guarded([this] {
        Database &d = db();
        fillEmployees(d, cmbempname);
        Query leaders = d.query(u"SELECT tl_id, tl_firstname FROM tblteamleader ORDER BY tl_firstname"_s);
        while (leaders.next())
            cmbtlname->addItem(leaders.text(1), leaders.integer(0));
        cmbtlname->setCurrentIndex(-1);
        FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbponame, u"po_position"_s, u"po_positionid"_s);
        FormHelpers::FillTwoLists(d, u"tblEmpType"_s, cmbemptype, u"typ_emptype"_s, u"typ_emptypecode"_s);
        FormHelpers::FillListColumn(d, u"tblshift"_s, cmbshift, u"sft_shiftid"_s);
        for (QComboBox *box : {cmbponame, cmbemptype, cmbshift})
            box->setCurrentIndex(-1);
        Query outputs = d.query(u"SELECT comm_id, comm_type FROM tblcommoutput ORDER BY comm_id"_s);
        while (outputs.next()) {
            auto *item = new QListWidgetItem(outputs.text(1), lstcomm);
            item->setData(Qt::UserRole, outputs.integer(0));
        }
    });
    connect(cmdselect1, &QPushButton::clicked, lstcomm, &QListWidget::selectAll);
    connect(cmdclear1, &QPushButton::clicked, lstcomm, &QListWidget::clearSelection);
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

CommunicationReports::GraphRequest frmGraphCommm::request() const
{
    CommunicationReports::GraphRequest r;
    r.byTeamLeader = opttl->isChecked();
    r.employeeId = FormHelpers::SelectedId(cmbempname);
    r.teamLeaderId = FormHelpers::SelectedId(cmbtlname);
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbponame);
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    r.byShift = chkShift->isChecked();
    r.shift = chosen(cmbshift);
    r.year = cmbyear->currentText();
    for (int i = 0; i < lstcomm->count(); ++i) {
        if (lstcomm->item(i)->isSelected())
            r.outputIds << lstcomm->item(i)->data(Qt::UserRole).toInt();
    }
    return r;
}

void frmGraphCommm::search()
{
    const CommunicationReports::GraphRequest r = request();
    const CommunicationReports::GraphResult result = CommunicationReports::graph(db(), prompter(), r);
    if (result.refused) {
        if (r.byTeamLeader ? r.teamLeaderId.isNull() : r.employeeId.isNull())
            (r.byTeamLeader ? cmbtlname : cmbempname)->setFocus();
        return;
    }
    // A new graph replaces the one shown, in the grid and in an open chart alike.
    if (auto *chart = host().find<frmGraphCommm2>())
        chart->showGraph(result);
    host().show<frmGraphCommm1>()->showGraph(result);
}

// ---- frmGraphCommm1 ----

frmGraphCommm1::frmGraphCommm1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Communication Graph"_s);
    setOpensMaximised(true);
    M = named(new Grid(this), "M");
    cmdShow = button(this, "cmdShow", u"&Show"_s);
    cmdexport = button(this, "cmdexport", u"&Export"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(M);
    layout->addLayout(buttonRow({cmdShow, cmdexport, cmdexit}));
    connect(cmdShow, &QPushButton::clicked, this, [this] {
        ScreenHost &h = this->host();
        const CommunicationReports::GraphResult shown = m_result;
        h.show<frmGraphCommm2>()->showGraph(shown);
    });
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *M); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmGraphCommm1::showGraph(const CommunicationReports::GraphResult &result)
{
    m_result = result;
    M->setTable(result.table);
}

// ---- frmGraphCommm2 ----

frmGraphCommm2::frmGraphCommm2(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(u"Communication Graph"_s);
    setOpensMaximised(true);
    MSChart1 = named(new QChartView(this), "MSChart1");
    MSChart1->setRenderHint(QPainter::Antialiasing);
    m_legend = new QWidget(this);
    new QVBoxLayout(m_legend);
    cmdShow = button(this, "cmdShow", u"&Print"_s);
    cmdexit = button(this, "cmdexit", u" E&xit"_s);
    auto *body = new QHBoxLayout;
    body->addWidget(MSChart1, 1);
    body->addWidget(m_legend);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttonRow({cmdShow, cmdexit}));
    connect(cmdShow, &QPushButton::clicked, this, &frmGraphCommm2::print);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // However the chart screen closes, the grid screen closes with it.
    whenClosed([](ScreenHost &open) {
        if (auto *grid = open.find<frmGraphCommm1>())
            grid->closeScreen();
    });
}

void frmGraphCommm2::showGraph(const CommunicationReports::GraphResult &result)
{
    auto *chart = new QChart;
    chart->setTitle(u"Communication Graph"_s);
    chart->legend()->hide();
    auto *series = new QBarSeries(chart);
    int most = 0;
    for (int k = 0; k < result.outputs.size(); ++k) {
        auto *set = new QBarSet(result.outputs.at(k));
        set->setColor(QColor::fromRgb(CommunicationReports::graphColour(k + 1)));
        for (int count : result.counts.at(k)) {
            set->append(count);
            most = std::max(most, count);
        }
        series->append(set);
    }
    chart->addSeries(series);
    auto *months = new QBarCategoryAxis(chart);
    months->append(CommunicationReports::graphMonths());
    chart->addAxis(months, Qt::AlignBottom);
    series->attachAxis(months);
    auto *counts = new QValueAxis(chart);
    counts->setLabelFormat(u"%d"_s);
    counts->setRange(0, std::max(most, 1));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    QChart *old = MSChart1->chart();
    MSChart1->setChart(chart);
    delete old;

    qDeleteAll(Label1);
    Label1.clear();
    for (int k = 0; k < result.outputs.size(); ++k) {
        auto *label = new QLabel(result.outputs.at(k), m_legend);
        label->setObjectName(u"Label1_%1"_s.arg(k + 2));
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        const QColor colour = QColor::fromRgb(CommunicationReports::graphColour(k + 1));
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::WindowText, Colours::textOn(colour));
        label->setPalette(p);
        m_legend->layout()->addWidget(label);
        Label1 << label;
    }
    static_cast<QVBoxLayout *>(m_legend->layout())->addStretch();
}

void frmGraphCommm2::printTo(QPagedPaintDevice &device)
{
    QPainter painter(&device);
    const QRect page = painter.viewport();
    QFont title = painter.font();
    title.setBold(true);
    title.setPointSize(14);
    painter.setFont(title);
    const int titleHeight = painter.fontMetrics().height() * 2;
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleHeight), Qt::AlignCenter,
                     windowTitle());
    // The chart and its legend, scaled to the page below the title; the buttons stay off.
    const QRect body(page.left(), page.top() + titleHeight, page.width(), page.height() - titleHeight);
    const int legendWidth = body.width() / 5;
    const QRect chartArea(body.topLeft(), QSize(body.width() - legendWidth, body.height()));
    // The chart laid out at a screen size of the page's proportions, then scaled onto it.
    if (QChart *chart = MSChart1->chart()) {
        const QSizeF shown = chart->size();
        const QSizeF drawn(1200, 1200.0 * chartArea.height() / std::max(1, chartArea.width()));
        chart->resize(drawn);
        MSChart1->scene()->render(&painter, QRectF(chartArea), QRectF(chart->pos(), drawn));
        chart->resize(shown);
    }
    int top = chartArea.top();
    QFont legendFont = painter.font();
    legendFont.setBold(false);
    legendFont.setPointSize(10);
    painter.setFont(legendFont);
    const int line = painter.fontMetrics().height() + 4;
    for (QLabel *label : std::as_const(Label1)) {
        const QRect box(chartArea.right() + 10, top, legendWidth - 20, line);
        painter.fillRect(box, label->palette().color(QPalette::Window));
        painter.drawText(box, Qt::AlignCenter, label->text());
        top += line + 4;
    }
}

void frmGraphCommm2::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(windowTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { printTo(*p); });
    preview.exec();
}
