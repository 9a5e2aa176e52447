#include "export/ExportCatalog.h"

#include "common/DateText.h"

#include <QHash>

namespace {

ExportEntry common(const char *screen, const char *source, const char *title,
                   const char *button = "cmdexport")
{
    return {QString::fromUtf8(screen),
            QString::fromUtf8(button),
            QString::fromUtf8(source),
            QString::fromUtf8(title),
            ExportLayout::Common,
            false,
            {}};
}

ExportEntry withLayout(ExportEntry entry, ExportLayout layout)
{
    entry.layout = layout;
    return entry;
}

ExportEntry withSubtitle(ExportEntry entry)
{
    entry.hasSubtitle = true;
    return entry;
}

ExportEntry codeListEntry(const char *screen, const char *source, const char *title)
{
    return withLayout(common(screen, source, title), ExportLayout::CodeList);
}

QList<ExportEntry> buildEntries()
{
    ExportEntry activity =
        withLayout(common("frmEmployeeactivityReport", "MSHFlexGrid1 MSHFlexGrid2 MSHFlexGrid4 MSHFlexGrid5",
                          "Employee's Shift Report", "cmdExport"),
                   ExportLayout::StackedSections);
    activity.sectionTitles = {
        QStringLiteral("Employee's Shift Report"), QStringLiteral("Employee's Record Report"),
        QStringLiteral("Employee's Tracking Report"), QStringLiteral("Employee's Communication Report")};

    // Titles are kept exactly as the screens have always shown them, trailing blanks included.
    return {
        withLayout(common("frmTimeCard1", "M1", "Report Time Card From ", "cmdExport"),
                   ExportLayout::TimeCard),
        common("frmOverTime1", "m1", "Report On Over Time Shifts"),
        common("frmbookingreportgrid", "MSHFlexGrid1", "Booking Report"),
        common("frmgridofbookingdetails", "Flex1", "Report On Booking Details"),
        activity,
        common("frmEmployeeActivityChartGrid", "MSHFlexGrid1", "Employee Activity Chart"),
        withLayout(common("frmEmployeeActivityCalendorgrid", "MSHFlexGrid1", "Employee Monthly Calender"),
                   ExportLayout::MonthlyCalendar),
        common("frmWeeklyActivityGrid", "MSHFlexGrid1", "Employee Weekly Chart"),
        common("frmAbsenceChart", "MSHFlexGrid1", "Employee Absence Chart"),
        common("frmSeniorityreportgridofFT", "Flex1", "Seniority Report of FT"),
        common("frmreportofpt", "Flex1", "Seniority Report for PT/Others "),
        common("frmgridofempholidays", "Flex1", "Employees working on holidays"),
        common("frmgridofempweekends", "Flex1", "Employees working on weekends"),
        common("frmreportgridofcall", "MSHFlexGrid1", "Communication Log Report"),
        common("frmGraphCommm1", "M", "Communication Report"),
        common("frmgridoflate", "M", "List of Late Employees"),
        common("frmreportgridofabsent", "MSHFlexGrid1", "Report On Tracking"),
        common("frmreportgridofdisc", "MSHFlexGrid1", "Employee's Record Report"),
        common("frmrepgridofholiday", "MSHflexreport1", "List oF Holidays ", "Command1"),
        common("frmrepgridofpager", "MSHflexreport1", "List of Pager"),
        common("frmreportgridofcommtype", "MSHflexreport1", "Communication Output Report"),
        common("frmreportgridofAbCode", "MSHflexreport1", "List of Tracking Code"),
        common("frmcurrentemp", "M", "Currently Working Employees"),
        common("frmreportgridofemp", "MSHFlexGrid1", "Employee's Report", "cmdExport"),
        common("frmreportgridoftl", "MSHFlexGrid1", "Team Leader Report", "cmdExport"),
        common("frmreportgridofshift", "MSHFlexGrid1", "Shifts Report", "cmdExport"),
        common("frmspecificshiftreportgrid", "Flex1", "Shift Report"),
        common("frmSftCanReport1", "sftcanGrid", "List of Canceled Shift", "cmdExport"),
        common("frmreportgridoftrained", "MSHFlexGrid1", "Training Report", "cmdExport"),
        withSubtitle(common("frmSchMain", "M", "Schedule")),
        common("frmempavail", "Flex1", "Report On Employee Availability"),
        withSubtitle(common("frmgridofroster", "Flex1", "Report On Roster")),
        withLayout(
            common("frmRosterTabbed1", "Flex1 Flex2 Flex3 Flex4 Flex5 Flex6 Flex7", "Employee's Roster on "),
            ExportLayout::SelectedTab),
        withLayout(
            common(
                "frmupcomingshift1",
                "MSHFlexGrid1 MSHFlexGrid2 MSHFlexGrid4 MSHFlexGrid3 MSHFlexGrid5 MSHFlexGrid6 MSHFlexGrid7",
                "Employee's Pending Shifts on "),
            ExportLayout::SelectedTab),
        withLayout(common("frmSftPending2", "M", ""), ExportLayout::PendingList),
        withSubtitle(common("frmcoverage", "M", "Coverage")),
        withSubtitle(common("frmfill", "M", "Fill Proposal")),
        common("frmreportofswitch", "MSHFlexGrid1", "Switch/Swap Report"),
        common("frmRemReport1", "ReminderGrid", "List of Reminder"),
        common("frmUserReport", "MSHflexreport1", "List of User"),
        common("frmuserlogsgrid", "MSHflexreport1", "User Logs Report"),
        codeListEntry("frmcitymain", "cmbCity", "List of City"),
        codeListEntry("frmprovincemain", "cmbprovince", "List of Province"),
        codeListEntry("frmpositionmain", "cmbposition", "List of Call Centers"),
        codeListEntry("frmemptypemain", "cmbemptype", "List of Employee Types"),
        codeListEntry("frmdeptmain", "cmbdepartmentname", "List of Departments"),
        codeListEntry("frmreasonmain", "cmbreason", "List of Late Reasons"),
        codeListEntry("frmkeymain", "cmbkey", "List of Keys"),
        codeListEntry("frmdisctypemain", "cmbdisctype", "List of Emp Record Type"),
        codeListEntry("frmdisccodemain", "cmbreason", "List of Discipline Codes"),
        codeListEntry("frmcommunicationmain", "cmbcomm", "List of Communication Type"),
    };
}

// The entry of a screen the caller names in code; a wrong name or layout is a programming error,
// which still exports the grid under an empty title rather than failing the user.
ExportEntry known(const QString &screen, ExportLayout layout, ExportLayout otherLayout)
{
    const ExportEntry *found = ExportCatalog::entry(screen);
    if (found && (found->layout == layout || found->layout == otherLayout))
        return *found;
    qWarning("ExportCatalog: no matching Export entry for %s", qPrintable(screen));
    Q_ASSERT_X(false, "ExportCatalog", "screen has no Export entry of this layout");
    ExportEntry fallback;
    fallback.screen = screen;
    fallback.layout = layout;
    return fallback;
}

ExportEntry known(const QString &screen, ExportLayout layout)
{
    return known(screen, layout, layout);
}

} // namespace

namespace ExportCatalog {

const QList<ExportEntry> &entries()
{
    static const QList<ExportEntry> all = buildEntries();
    return all;
}

const ExportEntry *entry(const QString &screen)
{
    static const QHash<QString, const ExportEntry *> byScreen = [] {
        QHash<QString, const ExportEntry *> index;
        for (const ExportEntry &e : entries())
            index.insert(e.screen, &e);
        return index;
    }();
    return byScreen.value(screen, nullptr);
}

ExportRequest grid(const QString &screen, const Table &table, const QString &subtitle)
{
    const ExportEntry e = known(screen, ExportLayout::Common, ExportLayout::PendingList);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title;
    if (e.hasSubtitle)
        request.subtitle = subtitle;
    request.table = table;
    return request;
}

QString timeCardTitle(QDate from, QDate to)
{
    return known(QStringLiteral("frmTimeCard1"), ExportLayout::TimeCard).title + DateText::shortDate(from)
        + QStringLiteral("  to  ") + DateText::shortDate(to);
}

ExportRequest timeCard(const Table &table, QDate from, QDate to)
{
    ExportRequest request;
    request.layout = ExportLayout::TimeCard;
    request.title = timeCardTitle(from, to);
    request.table = table;
    return request;
}

ExportRequest monthlyCalendar(const Table &table, const QString &monthCaption, const QString &employeeCaption)
{
    const ExportEntry e =
        known(QStringLiteral("frmEmployeeActivityCalendorgrid"), ExportLayout::MonthlyCalendar);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title;
    request.monthCaption = monthCaption;
    request.employeeCaption = employeeCaption;
    request.table = table;
    return request;
}

ExportRequest employeeActivity(const Table &shifts, const Table &records, const Table &tracking,
                               const Table &communications)
{
    const ExportEntry e = known(QStringLiteral("frmEmployeeactivityReport"), ExportLayout::StackedSections);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title;
    const Table *tables[] = {&shifts, &records, &tracking, &communications};
    for (int i = 0; i < 4; ++i)
        request.sections.append({e.sectionTitles.value(i), *tables[i]});
    return request;
}

ExportRequest selectedTab(const QString &screen, const Table &table, int tab, const QString &tabCaption)
{
    const ExportEntry e = known(screen, ExportLayout::SelectedTab);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title + tabCaption;
    request.table = table;
    request.selectedTab = tab;
    request.tabbedScreen =
        screen == QLatin1String("frmupcomingshift1") ? TabbedScreen::PendingShifts : TabbedScreen::Roster;
    return request;
}

ExportRequest codeList(const QString &screen, const QStringList &items)
{
    const ExportEntry e = known(screen, ExportLayout::CodeList);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title;
    request.items = items;
    return request;
}

} // namespace ExportCatalog
