#pragma once

#include "shell/widgets/Screen.h"
#include "staffing/Coverage.h"

class DatePicker;
class Grid;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;

// Agents to schedule against agents booked for a call centre over a period (a week unless
// told otherwise): a chart with the shortfalls and surpluses coloured and the grid of the same
// numbers with their totals. A cell opens the pending shifts of its day.
class frmcoverage : public Screen
{
    Q_OBJECT
public:
    explicit frmcoverage(ScreenHost &host);

    // Fills the chart and the grid; false when the criteria were refused.
    bool search();
    const Coverage::Result &result() const { return m_result; }
    // The pending shifts of the day of the grid's row (an interval row only).
    void openPending(int row);

    QComboBox *cmbcentre;
    QComboBox *cmbdept;
    DatePicker *dtpfrom;
    DatePicker *dtpto;
    QPushButton *cmdsearch;
    QChartView *chtcoverage;
    Grid *M;
    QLabel *lbltotals;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

private:
    void showChart();
    QString subtitle() const;

    Coverage::Result m_result;
    QString m_shownCaption;
};
