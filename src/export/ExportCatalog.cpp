/*
 * Keeps one table of every exporting screen's export settings and turns a screen's name plus its
 * grid data into an ExportRequest for the spreadsheet writer. buildEntries assembles the list
 * through small builders that start from the common layout and change one field each; entries()
 * builds the list once on first use, and entry() indexes it by screen name. Each request builder
 * looks up its screen through known(), which also checks the entry's layout, then copies the
 * layout and title into a fresh request. Titles are translated when the list is built, so the
 * language in effect at the first call stays for the rest of the run.
 */
#include "export/ExportCatalog.h"

#include "common/DateText.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// title: marked for the translator where the entry is written, translated here.
ExportEntry common(const char *screen, const char *source, const char *title,
                   const char *button = "cmdexport")
{
    // The translate context matches the one the QT_TRANSLATE_NOOP marks use, so the marked source
    // text finds its translation. The entry has no subtitle and no section titles.
    return {QString::fromUtf8(screen),
            QString::fromUtf8(button),
            QString::fromUtf8(source),
            QCoreApplication::translate("ExportCatalog", title),
            ExportLayout::Common,
            false,
            {}};
}

// Takes the entry by value and returns the changed copy, so the builders nest inside one
// initializer, e.g. withLayout(common(...), ExportLayout::SelectedTab).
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

// The code-list editors all use the default "cmdexport" button and differ from common entries only
// in layout.
ExportEntry codeListEntry(const char *screen, const char *source, const char *title)
{
    return withLayout(common(screen, source, title), ExportLayout::CodeList);
}

QList<ExportEntry> buildEntries()
{
    // Built apart from the list because its section titles must be set after construction. Their
    // order (shifts, records, tracking, communications) must match the table order in
    // employeeActivity, since the writer lays out each section by its index.
    ExportEntry activity =
        withLayout(common("frmEmployeeactivityReport", "MSHFlexGrid1 MSHFlexGrid2 MSHFlexGrid4 MSHFlexGrid5",
                          QT_TRANSLATE_NOOP("ExportCatalog", "Employee's Shift Report"), "cmdExport"),
                   ExportLayout::StackedSections);
    activity.sectionTitles = {
        QCoreApplication::translate("ExportCatalog", "Employee's Shift Report"),
        QCoreApplication::translate("ExportCatalog", "Employee's Record Report"),
        QCoreApplication::translate("ExportCatalog", "Employee's Tracking Report"),
        QCoreApplication::translate("ExportCatalog", "Employee's Communication Report")};

    // Titles are kept exactly as the screens have always shown them, trailing blanks included.
    return {
        withLayout(common("frmTimeCard1", "M1", QT_TRANSLATE_NOOP("ExportCatalog", "Report Time Card From "),
                          "cmdExport"),
                   ExportLayout::TimeCard),
        common("frmOverTime1", "m1", QT_TRANSLATE_NOOP("ExportCatalog", "Report On Over Time Shifts")),
        common("frmbookingreportgrid", "MSHFlexGrid1", QT_TRANSLATE_NOOP("ExportCatalog", "Booking Report")),
        common("frmgridofbookingdetails", "Flex1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Report On Booking Details")),
        activity,
        common("frmEmployeeActivityChartGrid", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employee Activity Chart")),
        withLayout(common("frmEmployeeActivityCalendorgrid", "MSHFlexGrid1",
                          QT_TRANSLATE_NOOP("ExportCatalog", "Employee Monthly Calender")),
                   ExportLayout::MonthlyCalendar),
        common("frmWeeklyActivityGrid", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employee Weekly Chart")),
        common("frmAbsenceChart", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employee Absence Chart")),
        common("frmSeniorityreportgridofFT", "Flex1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Seniority Report of FT")),
        common("frmreportofpt", "Flex1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Seniority Report for PT/Others ")),
        common("frmgridofempholidays", "Flex1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employees working on holidays")),
        common("frmgridofempweekends", "Flex1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employees working on weekends")),
        common("frmreportgridofcall", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Communication Log Report")),
        common("frmGraphCommm1", "M", QT_TRANSLATE_NOOP("ExportCatalog", "Communication Report")),
        common("frmgridoflate", "M", QT_TRANSLATE_NOOP("ExportCatalog", "List of Late Employees")),
        common("frmreportgridofabsent", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Report On Tracking")),
        common("frmreportgridofdisc", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Employee's Record Report")),
        common("frmrepgridofholiday", "MSHflexreport1",
               QT_TRANSLATE_NOOP("ExportCatalog", "List oF Holidays "), "Command1"),
        common("frmrepgridofpager", "MSHflexreport1", QT_TRANSLATE_NOOP("ExportCatalog", "List of Pager")),
        common("frmreportgridofcommtype", "MSHflexreport1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Communication Output Report")),
        common("frmreportgridofAbCode", "MSHflexreport1",
               QT_TRANSLATE_NOOP("ExportCatalog", "List of Tracking Code")),
        common("frmcurrentemp", "M", QT_TRANSLATE_NOOP("ExportCatalog", "Currently Working Employees")),
        common("frmreportgridofemp", "MSHFlexGrid1", QT_TRANSLATE_NOOP("ExportCatalog", "Employee's Report"),
               "cmdExport"),
        common("frmreportgridoftl", "MSHFlexGrid1", QT_TRANSLATE_NOOP("ExportCatalog", "Team Leader Report"),
               "cmdExport"),
        common("frmreportgridofshift", "MSHFlexGrid1", QT_TRANSLATE_NOOP("ExportCatalog", "Shifts Report"),
               "cmdExport"),
        common("frmspecificshiftreportgrid", "Flex1", QT_TRANSLATE_NOOP("ExportCatalog", "Shift Report")),
        common("frmSftCanReport1", "sftcanGrid", QT_TRANSLATE_NOOP("ExportCatalog", "List of Canceled Shift"),
               "cmdExport"),
        common("frmreportgridoftrained", "MSHFlexGrid1",
               QT_TRANSLATE_NOOP("ExportCatalog", "Training Report"), "cmdExport"),
        withSubtitle(common("frmSchMain", "M", QT_TRANSLATE_NOOP("ExportCatalog", "Schedule"))),
        common("frmempavail", "Flex1", QT_TRANSLATE_NOOP("ExportCatalog", "Report On Employee Availability")),
        withSubtitle(
            common("frmgridofroster", "Flex1", QT_TRANSLATE_NOOP("ExportCatalog", "Report On Roster"))),
        withLayout(common("frmRosterTabbed1", "Flex1 Flex2 Flex3 Flex4 Flex5 Flex6 Flex7",
                          QT_TRANSLATE_NOOP("ExportCatalog", "Employee's Roster on ")),
                   ExportLayout::SelectedTab),
        withLayout(
            common(
                "frmupcomingshift1",
                "MSHFlexGrid1 MSHFlexGrid2 MSHFlexGrid4 MSHFlexGrid3 MSHFlexGrid5 MSHFlexGrid6 MSHFlexGrid7",
                QT_TRANSLATE_NOOP("ExportCatalog", "Employee's Pending Shifts on ")),
            ExportLayout::SelectedTab),
        withLayout(common("frmSftPending2", "M", QT_TRANSLATE_NOOP("ExportCatalog", "")),
                   ExportLayout::PendingList),
        withSubtitle(common("frmcoverage", "M", QT_TRANSLATE_NOOP("ExportCatalog", "Coverage"))),
        withSubtitle(common("frmfill", "M", QT_TRANSLATE_NOOP("ExportCatalog", "Fill Proposal"))),
        common("frmreportofswitch", "MSHFlexGrid1", QT_TRANSLATE_NOOP("ExportCatalog", "Switch/Swap Report")),
        common("frmRemReport1", "ReminderGrid", QT_TRANSLATE_NOOP("ExportCatalog", "List of Reminder")),
        common("frmUserReport", "MSHflexreport1", QT_TRANSLATE_NOOP("ExportCatalog", "List of User")),
        common("frmuserlogsgrid", "MSHflexreport1", QT_TRANSLATE_NOOP("ExportCatalog", "User Logs Report")),
        codeListEntry("frmcitymain", "cmbCity", QT_TRANSLATE_NOOP("ExportCatalog", "List of City")),
        codeListEntry("frmprovincemain", "cmbprovince",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Province")),
        codeListEntry("frmpositionmain", "cmbposition",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Call Centers")),
        codeListEntry("frmemptypemain", "cmbemptype",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Employee Types")),
        codeListEntry("frmdeptmain", "cmbdepartmentname",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Departments")),
        codeListEntry("frmreasonmain", "cmbreason",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Late Reasons")),
        codeListEntry("frmkeymain", "cmbkey", QT_TRANSLATE_NOOP("ExportCatalog", "List of Keys")),
        codeListEntry("frmdisctypemain", "cmbdisctype",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Emp Record Type")),
        codeListEntry("frmdisccodemain", "cmbreason",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Discipline Codes")),
        codeListEntry("frmcommunicationmain", "cmbcomm",
                      QT_TRANSLATE_NOOP("ExportCatalog", "List of Communication Type")),
    };
}

// The entry of a screen the caller names in code; a wrong name or layout is a programming error,
// which still exports the grid under an empty title rather than failing the user.
ExportEntry known(const QString &screen, ExportLayout layout, ExportLayout otherLayout)
{
    // A screen that is found but has a different layout counts as missing. For example,
    // grid("frmTimeCard1", ...) finds a TimeCard entry, which is neither Common nor PendingList,
    // so it takes the fallback.
    const ExportEntry *found = ExportCatalog::entry(screen);
    if (found && (found->layout == layout || found->layout == otherLayout))
        return *found;
    qWarning("ExportCatalog: no matching Export entry for %s", qPrintable(screen));
    // Stops debug builds only; in release builds Q_ASSERT_X does nothing and the fallback below is
    // returned.
    Q_ASSERT_X(false, "ExportCatalog", "screen has no Export entry of this layout");
    // The fallback keeps the requested layout but has an empty title, no subtitle and no section
    // titles.
    ExportEntry fallback;
    fallback.screen = screen;
    fallback.layout = layout;
    return fallback;
}

ExportEntry known(const QString &screen, ExportLayout layout)
{
    // Passes the same layout twice, so only that one layout is accepted.
    return known(screen, layout, layout);
}

} // namespace

namespace ExportCatalog {

const QList<ExportEntry> &entries()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at the same time; every later call returns the same list.
    static const QList<ExportEntry> all = buildEntries();
    return all;
}

const ExportEntry *entry(const QString &screen)
{
    // The hash stores pointers into the static list. These stay valid because the list is const
    // and lives until the program exits. If a screen name appeared twice, insert would keep the
    // later entry.
    static const QHash<QString, const ExportEntry *> byScreen = [] {
        QHash<QString, const ExportEntry *> index;
        for (const ExportEntry &e : entries())
            index.insert(e.screen, &e);
        return index;
    }();
    // The lookup is exact and case-sensitive, so "frmOvertime1" finds nothing where "frmOverTime1"
    // does.
    return byScreen.value(screen, nullptr);
}

ExportRequest grid(const QString &screen, const Table &table, const QString &subtitle)
{
    // Both layouts write the table without any extra fields, so one builder serves both.
    const ExportEntry e = known(screen, ExportLayout::Common, ExportLayout::PendingList);
    ExportRequest request;
    request.layout = e.layout;
    request.title = e.title;
    // A subtitle passed for a screen whose entry has none is dropped. grid("frmOverTime1", t, "x")
    // has no subtitle, while grid("frmSchMain", t, "Week 1") keeps "Week 1".
    if (e.hasSubtitle)
        request.subtitle = subtitle;
    request.table = table;
    return request;
}

QString timeCardTitle(QDate from, QDate to)
{
    // The fixed start "Report Time Card From " is followed by the From date, the translated "  to
    // " and the To date, giving "Report Time Card From <from>  to  <to>".
    return known(QStringLiteral("frmTimeCard1"), ExportLayout::TimeCard).title + DateText::shortDate(from)
        + QCoreApplication::translate("ExportCatalog", "  to  ") + DateText::shortDate(to);
}

ExportRequest timeCard(const Table &table, QDate from, QDate to)
{
    ExportRequest request;
    // The layout is set directly rather than copied from the entry; timeCardTitle has already
    // checked that the entry is a TimeCard entry.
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
    // The month and employee captions are carried as given; the writer places them beside each
    // other on row 3.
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
    // All four sections are always appended, including empty ones; the writer skips any section
    // without data, so the builder does not need to check.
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
    // The tab caption completes the fixed start, e.g. "Employee's Roster on " followed by the
    // caption of the selected tab.
    request.title = e.title + tabCaption;
    request.table = table;
    // The tab number is not checked here; the writer decides the grid's starting row from it.
    request.selectedTab = tab;
    // Only frmupcomingshift1 selects the pending-shifts layout. Any other name that passed the
    // layout check, including a fallback, is treated as the roster.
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
    // The items are written in the order given, one per row, with no header row.
    request.items = items;
    return request;
}

} // namespace ExportCatalog
