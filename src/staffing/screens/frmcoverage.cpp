/*
 * Runs the coverage screen, which compares agents to schedule with agents booked for a centre,
 * optionally one department, over a date range. search checks the criteria and asks
 * Coverage::compute for a result. It keeps that result in m_result and the caption in
 * m_shownCaption, then fills the grid, the totals line and the chart from them. Export and
 * openPending read the stored result, so they follow the last accepted search rather than whatever
 * the criteria boxes show now. The constructor fills the combos and runs a first search for the
 * current week when at least one centre exists.
 */
#include "staffing/screens/frmcoverage.h"

#include "common/DateText.h"
#include "common/HoursText.h"
#include "common/Platform.h"
#include "data/FormData.h"
#include "shell/widgets/ExportAction.h"
#include "scheduling/ScheduleCommands.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "staffing/Demand.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
// Sets the object name and returns the same widget, so each member can be created and named in one
// expression.
template<class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives the chart's x value in milliseconds for a local date and a minute of that day. Minutes
// past 1440 roll into the next day through addSecs, so (date, 1440) is the next midnight, which is
// where the last interval of a day ends.
qreal msecs(const QDate &date, int minute)
{
    return qreal(QDateTime(date, QTime(0, 0)).addSecs(qint64(minute) * 60).toMSecsSinceEpoch());
}
} // namespace

frmcoverage::frmcoverage(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Coverage"));
    setOpensMaximised(true);
    cmbcentre = named(new QComboBox(this), "cmbcentre");
    cmbdept = named(new QComboBox(this), "cmbdept");
    dtpfrom = named(new DatePicker(this), "dtpfrom");
    dtpto = named(new DatePicker(this), "dtpto");
    cmdsearch = named(new QPushButton(tr("&Search"), this), "cmdsearch");
    chtcoverage = named(new QChartView(this), "chtcoverage");
    chtcoverage->setRenderHint(QPainter::Antialiasing);
    chtcoverage->setMinimumHeight(240);
    M = named(new Grid(this), "M");
    lbltotals = named(new QLabel(this), "lbltotals");
    cmdexport = named(new QPushButton(tr("&Export"), this), "cmdexport");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *criteria = new QGridLayout;
    criteria->addWidget(new QLabel(tr("Call Center"), this), 0, 0);
    criteria->addWidget(cmbcentre, 0, 1);
    criteria->addWidget(new QLabel(tr("Department"), this), 0, 2);
    criteria->addWidget(cmbdept, 0, 3);
    criteria->addWidget(new QLabel(tr("From"), this), 1, 0);
    criteria->addWidget(dtpfrom, 1, 1);
    criteria->addWidget(new QLabel(tr("To"), this), 1, 2);
    criteria->addWidget(dtpto, 1, 3);
    criteria->addWidget(cmdsearch, 1, 4);
    criteria->setColumnStretch(5, 1);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(chtcoverage);
    split->addWidget(M);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(split, 1);
    layout->addWidget(lbltotals);
    layout->addLayout(ScreenParts::ButtonRow({cmdexport, cmdexit}));

    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { guarded([this] { ExportAction::exportGrid(*this, *M, subtitle()); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(M, &Grid::cellDoubleClicked, this,
            [this](int row, int) { guarded([this, row] { openPending(row); }); });
    // Enter on the grid does the same as a double-click on the current row.
    FormHelpers::OnEnter(M, [this] { guarded([this] { openPending(M->row()); }); });

    // This week, Monday to Sunday.
    const QDate today = clock().today();
    // dayOfWeek is 1 for Monday, so a Thursday (4) steps back three days.
    dtpfrom->setValue(today.addDays(1 - today.dayOfWeek()));
    dtpto->setValue(dtpfrom->value().addDays(6));
    guarded([this] {
        for (const auto &[id, name] : Demand::centres(db()))
            cmbcentre->addItem(name, id);
        // Id 0 stands for all departments; search passes it on as departmentId and leaves it out
        // of the caption.
        cmbdept->addItem(tr("(All departments)"), 0);
        const FormData::NamedIds departments =
            FormData::namesAndIds(db(), QStringLiteral("tbldepartment"), QStringLiteral("dpt_departmentname"),
                                  QStringLiteral("dpt_departmentid"));
        for (int i = 0; i < departments.names.size(); ++i)
            cmbdept->addItem(departments.names.at(i), departments.ids.at(i));
        // Without any centre, the screen opens empty instead of showing the "select the Call
        // Center" prompt.
        if (cmbcentre->count() > 0)
            search();
    });
}

QString frmcoverage::subtitle() const
{
    return m_shownCaption;
}

bool frmcoverage::search()
{
    const int centre = cmbcentre->currentData().toInt();
    // An empty combo has no current data, which converts to 0 and is refused here as well.
    if (centre <= 0) {
        prompter().information(tr("Please select the Call Center"));
        return false;
    }
    if (dtpto->value() < dtpfrom->value()) {
        prompter().information(tr("FROM DATE should be less than or equal to TO DATE"));
        return false;
    }
    // A year of quarter-hours is some 35,000 intervals; more makes a chart nobody can read.
    if (dtpfrom->value().daysTo(dtpto->value()) >= 366) {
        prompter().information(tr("Please choose a period of at most a year."));
        return false;
    }
    Coverage::Request request;
    request.centreId = centre;
    request.departmentId = cmbdept->currentData().toInt();
    request.from = dtpfrom->value();
    request.to = dtpto->value();
    m_result = Coverage::compute(db(), request);
    // The department part, with its comma, is only added when a single department is chosen.
    m_shownCaption =
        tr("%1%2, %3 to %4")
            .arg(cmbcentre->currentText(),
                 request.departmentId > 0 ? QStringLiteral(", ") + cmbdept->currentText() : QString(),
                 DateText::shortDate(request.from), DateText::shortDate(request.to));
    M->setTable(Coverage::table(m_result));
    const ErlangC::Goal &goal = m_result.settings.goal;
    // Agent-hours are turned into whole minutes for HoursText::total; 2.5 agent-hours becomes 150.
    lbltotals->setText(tr("%1. Goal %2 % within %3 s, occupancy at most %4 %, shrinkage %5 %. "
                          "Under-staffed %6 agent-hours, over-staffed %7 agent-hours.")
                           .arg(m_shownCaption)
                           .arg(goal.percent)
                           .arg(goal.seconds)
                           .arg(goal.maxOccupancy)
                           .arg(goal.shrinkage)
                           .arg(HoursText::total(int(std::lround(m_result.underAgentHours * 60))),
                                HoursText::total(int(std::lround(m_result.overAgentHours * 60)))));
    showChart();
    return true;
}

void frmcoverage::showChart()
{
    // Each search builds a new chart, and the previous one is deleted only after the view has let
    // it go.
    auto *chart = new QChart;
    chart->setTitle(m_shownCaption);
    const int interval = m_result.settings.intervalMinutes;
    // Each interval drawn as a step: its value held from its start to its end.
    auto *toSchedule = new QLineSeries;
    toSchedule->setName(tr("To schedule"));
    auto *booked = new QLineSeries;
    booked->setName(tr("Booked"));
    // The short band runs from min(need, booked) up to need, and the over band from the same floor
    // up to booked, so at most one of them has height. For example, need 12 and booked 9 give a
    // short band from 9 to 12 and an over band from 9 to 9.
    auto *shortTop = new QLineSeries;
    auto *overTop = new QLineSeries;
    auto *shortBottom = new QLineSeries;
    auto *overBottom = new QLineSeries;
    // Starting at 1 keeps the axis at least 0 to 2 (ceil of 1.1) when nothing is needed or booked.
    double highest = 1;
    for (const Coverage::Interval &it : m_result.intervals) {
        const qreal start = msecs(it.date, it.startMinute);
        const qreal end = msecs(it.date, it.startMinute + interval);
        const double need = it.staffing.toSchedule;
        const double low = std::min(need, it.booked);
        // The two points share the interval's value, and neighbouring intervals meet at the same
        // x, so the lines rise or fall vertically at the boundaries.
        for (qreal x : {start, end}) {
            toSchedule->append(x, need);
            booked->append(x, it.booked);
            shortTop->append(x, need);
            overTop->append(x, it.booked);
            shortBottom->append(x, low);
            overBottom->append(x, low);
        }
        highest = std::max({highest, need, it.booked});
    }
    auto *shortArea = new QAreaSeries(shortTop, shortBottom);
    shortArea->setName(tr("Short"));
    shortArea->setColor(QColor(0xE5, 0x39, 0x35, 150));
    shortArea->setBorderColor(Qt::transparent);
    auto *overArea = new QAreaSeries(overTop, overBottom);
    overArea->setName(tr("Over"));
    overArea->setColor(QColor(0x43, 0xA0, 0x47, 130));
    overArea->setBorderColor(Qt::transparent);
    // The area series do not own their edges.
    for (QLineSeries *edge : {shortTop, shortBottom})
        edge->setParent(shortArea);
    for (QLineSeries *edge : {overTop, overBottom})
        edge->setParent(overArea);
    toSchedule->setPen(QPen(QColor(0x1E, 0x3A, 0x8A), 2));
    booked->setPen(QPen(Qt::black, 1.5));
    chart->addSeries(shortArea);
    chart->addSeries(overArea);
    chart->addSeries(toSchedule);
    chart->addSeries(booked);

    auto *timeAxis = new QDateTimeAxis;
    // Days spanned, both ends included. Up to two weeks the labels show weekday and time; beyond
    // that they show the date. The tick count is days + 1 clamped to 2–15, so a week gets 8 ticks.
    const qint64 days = m_result.intervals.isEmpty()
        ? 1
        : m_result.intervals.first().date.daysTo(m_result.intervals.last().date) + 1;
    timeAxis->setFormat(days <= 14 ? QStringLiteral("ddd HH:mm") : QStringLiteral("d MMM"));
    timeAxis->setTickCount(int(std::clamp<qint64>(days + 1, 2, 15)));
    auto *agentsAxis = new QValueAxis;
    agentsAxis->setTitleText(tr("Agents"));
    agentsAxis->setRange(0, std::ceil(highest * 1.1));
    agentsAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(agentsAxis, Qt::AlignLeft);
    // Every series, the areas included, must be attached to both axes or it is drawn unscaled.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(timeAxis);
        series->attachAxis(agentsAxis);
    }
    // With no intervals the time axis keeps its own default range.
    if (!m_result.intervals.isEmpty()) {
        const Coverage::Interval &first = m_result.intervals.first();
        const Coverage::Interval &last = m_result.intervals.last();
        timeAxis->setRange(
            QDateTime::fromMSecsSinceEpoch(qint64(msecs(first.date, first.startMinute))),
            QDateTime::fromMSecsSinceEpoch(qint64(msecs(last.date, last.startMinute + interval))));
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart does not delete the previous chart, so it is deleted here after the swap; the first
    // time, this is the view's own initial chart.
    QChart *old = chtcoverage->chart();
    chtcoverage->setChart(chart);
    delete old;
}

void frmcoverage::openPending(int row)
{
    // rowOfInterval(0) is the grid row of the first interval; any row outside the range of
    // intervals does nothing.
    const int interval = row - Coverage::rowOfInterval(0);
    if (interval < 0 || interval >= m_result.intervals.size())
        return;
    host().runCommand(ScheduleCommands::pendingDate, m_result.intervals.at(interval).date);
}
