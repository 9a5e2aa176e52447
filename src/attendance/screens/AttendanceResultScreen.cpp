/*
 * Shared result-list behaviour for the three attendance reports. It keeps the search that produced
 * the list and the record numbers behind the grid rows, and maps the current row or the selection
 * to those numbers. m_keys is indexed by grid row, with row 0 the heading, so it is replaced in
 * the same step as the table.
 */
#include "attendance/screens/AttendanceReportScreens.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenParts.h"

#include <QPushButton>

AttendanceResultScreen::AttendanceResultScreen(ScreenHost &host, const QString &caption, const char *gridName)
    : ShiftResultScreen(host, caption, gridName)
{
}

void AttendanceResultScreen::showSearch(Search search, const AttendanceReports::Result &result, quint64 seen)
{
    m_search = std::move(search);
    // Records the version read before the search together with the criteria that searchAgain later
    // passes to searchNeeded.
    rowsRead(seen, m_search.criteriaNow());
    showResult(result);
    resultGrid()->setFocus();
}

void AttendanceResultScreen::searchAgain(Prompter &quiet)
{
    // Nothing runs again when no search was kept or searchNeeded finds the list still current.
    if (!m_search.run || !searchNeeded(m_search.criteriaNow()))
        return;
    const AttendanceReports::Result result = m_search.run(quiet);
    // A refused search leaves the list as it was.
    if (!result.refused)
        showResult(result);
}

void AttendanceResultScreen::showResult(const AttendanceReports::Result &result)
{
    m_keys = result.keys;
    ScreenParts::ShowIfChanged(*resultGrid(), result.table);
}

int AttendanceResultScreen::currentRecord() const
{
    const int row = resultGrid()->row();
    return row > 0 && row < m_keys.size() ? m_keys[row] : 0;
}

QList<int> AttendanceResultScreen::selectedRecords() const
{
    const Grid *grid = resultGrid();
    QList<int> ids;
    if (grid->row() < 1)
        return ids;
    const int first = std::min(grid->row(), grid->rowSel());
    const int last = std::max(grid->row(), grid->rowSel());
    // For example, with the current row at 5 and the selection starting at 2, rows 2 to 5 are
    // read, and rows whose key is 0 are skipped.
    for (int row = std::max(first, 1); row <= last && row < m_keys.size(); ++row) {
        if (m_keys[row] > 0)
            ids << m_keys[row];
    }
    return ids;
}

void AttendanceResultScreen::enterRuns(QPushButton *button)
{
    // click() does nothing on a disabled button, so Enter also respects allowChanges.
    FormHelpers::OnEnter(resultGrid(), [button] { button->click(); });
}

void AttendanceResultScreen::allowChanges(std::initializer_list<QPushButton *> buttons)
{
    // Changing and deleting entries is for Admin users only.
    for (QPushButton *b : buttons)
        b->setEnabled(session().isAdmin());
}
