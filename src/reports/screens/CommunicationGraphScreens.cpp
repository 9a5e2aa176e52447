/*
 * Collects the criteria for a year's communication graph, then shows the result as a grid and as a
 * bar chart. frmGraphCommm reads its controls into a GraphRequest and passes it to
 * CommunicationReports::graph. The result always goes to the grid screen frmGraphCommm1, and also
 * to the chart screen frmGraphCommm2 if that screen is already open. The grid screen keeps the
 * last result so that its Show button can open the chart with the same data. The chart screen
 * builds one coloured bar set per output, with a matching label legend, and prints both through a
 * preview. When the chart screen closes, the grid screen closes too.
 */
#include "reports/screens/CommunicationScreens.h"

#include "common/DateText.h"
#include "common/SilentPrompter.h"
#include "data/Database.h"
#include "kits/ReportEmployeeCriteriaControls.h"
#include "kits/ShiftScreenKit.h"
#include "reports/screens/BoldCells.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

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
using CommunicationScreenParts::fillEmployees;

// ---- frmGraphCommm ----

frmGraphCommm::frmGraphCommm(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Communication Graph"));
    optempname = named(new QRadioButton(tr("Employee Name"), this), "optempname");
    cmbempname = combo(this, "cmbempname", false);
    opttl = named(new QRadioButton(tr("Team Leader"), this), "opttl");
    // The two radio buttons choose whether the graph is by employee or by team leader; request()
    // reads only opttl to decide.
    ScreenParts::OptionGroup(this, {optempname, opttl});
    cmbtlname = combo(this, "cmbtlname", false);
    Chkposition = checkBox(this, "Chkposition", tr("Call Ce&nter"));
    cmbponame = combo(this, "cmbponame", false);
    Chkemptype = checkBox(this, "Chkemptype", tr("Employee T&ype"));
    cmbemptype = combo(this, "cmbemptype", false);
    chkShift = checkBox(this, "chkShift", tr("S&hift"));
    cmbshift = combo(this, "cmbshift", false);
    cmbyear = combo(this, "cmbyear", false);
    lstcomm = named(new QListWidget(this), "lstcomm");
    // MultiSelection lets each click toggle an item without clearing the others; request() sends
    // the ids of every selected item.
    lstcomm->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdselect1 = button(this, "cmdselect1", tr("S&elect all"));
    cmdclear1 = button(this, "cmdclear1", tr("&Clear all"));
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    optempname->setChecked(true);
    // Years 2001 to 2100 are offered and the current year is preselected; if today falls outside
    // that range, findText gives -1 and no year is selected.
    for (int y = 2001; y <= 2100; ++y)
        cmbyear->addItem(QString::number(y));
    cmbyear->setCurrentIndex(cmbyear->findText(QString::number(clock().today().year())));

    auto *grid = new QGridLayout;
    int r = 0;
    // Each pair fills one grid row, with the left widget in column 0 and the right in column 1.
    // The Year label exists only here, as no member holds it. After the loop r is 6, so the output
    // list takes row 6 across both columns.
    for (auto [left, right] :
         std::initializer_list<std::pair<QWidget *, QWidget *>> {{optempname, cmbempname},
                                                                 {opttl, cmbtlname},
                                                                 {Chkposition, cmbponame},
                                                                 {Chkemptype, cmbemptype},
                                                                 {chkShift, cmbshift},
                                                                 {new QLabel(tr("Year"), this), cmbyear}}) {
        grid->addWidget(left, r, 0);
        grid->addWidget(right, r++, 1);
    }
    grid->addWidget(lstcomm, r++, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({cmdselect1, cmdclear1}));
    layout->addLayout(buttonRow({cmdsearch, cmdexit}));

    // Each lookup combo ends with no current item (-1), so nothing is chosen until the user picks
    // one and FormHelpers::SelectedId has no entry to read.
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
        // Outputs are listed in comm_id order, and each item's UserRole holds its id, which
        // request() reads back.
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
    // Every control is read whether or not its box is ticked; the by* flags tell graph which
    // values apply. The shift and the year go as text, and the output ids follow list order.
    CommunicationReports::GraphRequest r;
    r.byTeamLeader = opttl->isChecked();
    r.employeeId = FormHelpers::SelectedId(cmbempname);
    r.teamLeaderId = FormHelpers::SelectedId(cmbtlname);
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbponame);
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeId = FormHelpers::SelectedId(cmbemptype);
    r.byShift = chkShift->isChecked();
    r.shift = ReportScreens::chosenText(cmbshift);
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
        // Focus moves only when the chosen mode lacks its person. For example, with Team Leader
        // chosen and no leader picked, cmbtlname takes focus. Any other refusal simply returns.
        if (r.byTeamLeader ? r.teamLeaderId.isNull() : r.employeeId.isNull())
            (r.byTeamLeader ? cmbtlname : cmbempname)->setFocus();
        return;
    }
    // A new graph replaces the one shown, in the grid and in an open chart alike.
    if (auto *chart = host().find<frmGraphCommm2>())
        chart->showGraph(result);
    // The grid screen is shown (opened if needed) on every successful search, after any open chart
    // has been updated.
    host().show<frmGraphCommm1>()->showGraph(result);
}

// ---- frmGraphCommm1 ----

frmGraphCommm1::frmGraphCommm1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Communication Graph"));
    setOpensMaximised(true);
    M = named(new Grid(this), "M");
    cmdShow = button(this, "cmdShow", tr("&Show"));
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(M);
    layout->addLayout(buttonRow({cmdShow, cmdexport, cmdexit}));
    // Show opens or raises the chart screen with the result last given to showGraph.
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
    // Kept for the Show button, which passes this copy to the chart screen.
    m_result = result;
    M->setTable(result.table);
}

// ---- frmGraphCommm2 ----

frmGraphCommm2::frmGraphCommm2(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Communication Graph"));
    setOpensMaximised(true);
    MSChart1 = named(new QChartView(this), "MSChart1");
    MSChart1->setRenderHint(QPainter::Antialiasing);
    // An empty column whose vertical layout receives one colour label per output in showGraph;
    // printTo reads those labels back.
    m_legend = new QWidget(this);
    new QVBoxLayout(m_legend);
    cmdShow = button(this, "cmdShow", tr("&Print"));
    cmdexit = button(this, "cmdexit", tr(" E&xit"));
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
    // A new chart is built on every call rather than updated, so a result with fewer outputs
    // leaves no stale bar sets behind.
    auto *chart = new QChart;
    chart->setTitle(tr("Communication Graph"));
    chart->legend()->hide();
    auto *series = new QBarSeries(chart);
    int most = 0;
    for (int k = 0; k < result.outputs.size(); ++k) {
        auto *set = new QBarSet(result.outputs.at(k));
        // Output k takes graphColour(k + 1); the legend at the next loop uses the same index, so
        // each bar set and its label share a colour.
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
    // The upper bound is the largest count, but at least 1, so an all-zero result still has the
    // range 0..1. For example, a highest monthly count of 37 gives 0..37.
    counts->setRange(0, std::max(most, 1));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    // QChartView::setChart releases ownership of the previous chart, so the old chart is deleted
    // here, after the view has switched to the new one.
    QChart *old = MSChart1->chart();
    MSChart1->setChart(chart);
    delete old;

    // The previous legend labels are destroyed before new ones are made, so repeated searches do
    // not stack labels.
    qDeleteAll(Label1);
    Label1.clear();
    for (int k = 0; k < result.outputs.size(); ++k) {
        auto *label = new QLabel(result.outputs.at(k), m_legend);
        // The names run Label1_2, Label1_3 and so on, because of the k + 2.
        label->setObjectName(u"Label1_%1"_s.arg(k + 2));
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        const QColor colour = QColor::fromRgb(CommunicationReports::graphColour(k + 1));
        p.setColor(QPalette::Window, colour);
        // Colours::textOn picks a text colour that can be read on the label's background.
        p.setColor(QPalette::WindowText, Colours::textOn(colour));
        label->setPalette(p);
        m_legend->layout()->addWidget(label);
        Label1 << label;
    }
    // The stretch keeps the labels packed at the top of the legend column.
    static_cast<QVBoxLayout *>(m_legend->layout())->addStretch();
}

void frmGraphCommm2::printTo(QPagedPaintDevice &device)
{
    // The page layout is a bold 14-point title two text lines high, then a body where the legend
    // takes a fifth of the width and the chart the rest. On a page 1000 wide, that is a 200-wide
    // legend and an 800-wide chart.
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
        // The chart is laid out 1200 wide, with a height that keeps chartArea's proportions: an
        // 800x600 area gives 1200x900. std::max(1, …) avoids dividing by a zero width.
        const QSizeF drawn(1200, 1200.0 * chartArea.height() / std::max(1, chartArea.width()));
        chart->resize(drawn);
        MSChart1->scene()->render(&painter, QRectF(chartArea), QRectF(chart->pos(), drawn));
        // The on-screen size is restored so that printing does not change the view.
        chart->resize(shown);
    }
    int top = chartArea.top();
    QFont legendFont = painter.font();
    legendFont.setBold(false);
    legendFont.setPointSize(10);
    painter.setFont(legendFont);
    const int line = painter.fontMetrics().height() + 4;
    // Each legend entry is drawn from its label's background colour and text, 10 units right of
    // the chart area and legendWidth - 20 wide, moving down one line plus 4 per entry.
    for (QLabel *label : std::as_const(Label1)) {
        const QRect box(chartArea.right() + 10, top, legendWidth - 20, line);
        painter.fillRect(box, label->palette().color(QPalette::Window));
        painter.drawText(box, Qt::AlignCenter, label->text());
        top += line + 4;
    }
}

void frmGraphCommm2::print()
{
    // A high-resolution landscape page; the preview calls printTo on every paintRequested,
    // including each re-render and the final print.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(windowTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { printTo(*p); });
    preview.exec();
}
