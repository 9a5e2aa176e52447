#pragma once

#include "export/GridExport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One exporting screen: what its Export button writes and under which title.
struct ExportEntry
{
    QString screen; // the screen's class name
    QString button; // the Export button's name
    QString source; // the grid (or code box) exported; several for the tabbed and stacked screens
    QString title; // the title, or its fixed start where dates or a tab caption complete it
    ExportLayout layout = ExportLayout::Common;
    bool hasSubtitle = false; // the caption under the title (row 3)
    QStringList sectionTitles; // stacked sections, in order
};

// The titles and layouts of every exporting screen, in one place, so that each Export button
// is one call: e.g.
//   GridExport::exportToSpreadsheet(ExportCatalog::grid("frmOverTime1", table), maker, opener, &prompter);
namespace ExportCatalog {

const QList<ExportEntry> &entries();
// The entry of a screen by its exact class name; nullptr for a screen that does not export.
const ExportEntry *entry(const QString &screen);

// The common layout (and the pending list): the screen's fixed title, with the subtitle on
// the screens that carry one.
ExportRequest grid(const QString &screen, const Table &table, const QString &subtitle = {});
// frmTimeCard1: the title carries the From and To dates of the criteria screen.
QString timeCardTitle(QDate from, QDate to);
ExportRequest timeCard(const Table &table, QDate from, QDate to);
// frmEmployeeActivityCalendorgrid: the month and the employee captions above the grid.
ExportRequest monthlyCalendar(const Table &table, const QString &monthCaption,
                              const QString &employeeCaption);
// frmEmployeeactivityReport: its four grids, each written only when it has data.
ExportRequest employeeActivity(const Table &shifts, const Table &records, const Table &tracking,
                               const Table &communications);
// frmRosterTabbed1 and frmupcomingshift1: the grid of the selected tab (0 to 6).
ExportRequest selectedTab(const QString &screen, const Table &table, int tab, const QString &tabCaption);
// The code-list editors: the items of the code box in list order.
ExportRequest codeList(const QString &screen, const QStringList &items);

} // namespace ExportCatalog
