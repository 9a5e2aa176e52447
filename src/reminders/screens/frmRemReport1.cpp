/*
 * Shows the result of a reminder search and keeps it current. showResult stores the request, its
 * table and the data version read before it. On activation the search runs again when ShownRows
 * finds newer data; refresh reruns it with a SilentPrompter, so nothing is asked. Modify opens
 * frmRemNew in modify mode on the current row, and Delete removes the selected rows' reminders and
 * then refreshes.
 */
#include "reminders/screens/frmRemReport1.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "reminders/screens/frmRemNew.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmRemReport1::frmRemReport1(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Report of Reminder"));
    setOpensMaximised(true);
    lblTitle = ScreenParts::TitleLabel(tr("List of Reminder "), this);
    ReminderGrid = new Grid(this);
    ReminderGrid->setObjectName(QStringLiteral("ReminderGrid"));
    cmdModify = new QPushButton(tr("&Modify"), this);
    cmdModify->setObjectName(QStringLiteral("cmdModify"));
    cmdDelete = new QPushButton(tr("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Changing and deleting are offered to admin sessions only.
    cmdModify->setEnabled(session().isAdmin());
    cmdDelete->setEnabled(session().isAdmin());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(ReminderGrid);
    layout->addLayout(ScreenParts::ButtonRow({cmdModify, cmdDelete, cmdexport, cmdExit}));

    connect(cmdModify, &QPushButton::clicked, this, &frmRemReport1::modify);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRemReport1::deleteSelected);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *ReminderGrid); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmRemReport1::showResult(const ReminderSearch::Request &request, const Table &table, quint64 seen)
{
    m_request = request;
    m_shown.readAt(seen, request);
    // Until a result has been shown, activated and refresh do nothing.
    m_hasRequest = true;
    ReminderGrid->setTable(table);
}

void frmRemReport1::activated()
{
    // Rows read since the last change are still current.
    if (m_hasRequest && !m_shown.current(db(), m_request))
        refresh();
}

void frmRemReport1::refresh()
{
    if (!m_hasRequest)
        return;
    guarded([&] {
        SilentPrompter silent;
        const quint64 seen = db().dataVersion();
        auto result = ReminderSearch::search(db(), silent, session().username, m_request);
        // A stopped search leaves the grid and the recorded version as they were.
        if (!result)
            return;
        ScreenParts::ShowIfChanged(*ReminderGrid, std::move(result->table));
        m_shown.readAt(seen, m_request);
    });
}

void frmRemReport1::modify()
{
    const int row = ReminderGrid->row();
    bool ok = false;
    // Columns follow the search grid (1 id, 2 date, 3 time, 4 memo); a row whose id doesn't parse,
    // such as the trailing empty row, is ignored.
    const int id = ReminderGrid->text(row, ReminderSearch::idColumn).toInt(&ok);
    if (row < 1 || !ok)
        return;
    const QDate date = DateText::parseShortDate(ReminderGrid->text(row, 2));
    const QTime time = DateText::parseHhmm(ReminderGrid->text(row, 3));
    const QString memo = ReminderGrid->text(row, 4);
    // show returns the entry screen, which editReminder switches to modify mode with these values.
    host().show<frmRemNew>()->editReminder(id, date, time, memo);
}

void frmRemReport1::deleteSelected()
{
    if (prompter().confirm(tr("Are you want to Delete?"))) {
        // The rows from the current one to the end of the selection, whichever way it was made.
        const QList<int> ids = ReminderSearch::idsInRows(ReminderGrid->toTable(), ReminderSearch::idColumn,
                                                         ReminderGrid->row(), ReminderGrid->rowSel());
        guarded([&] {
            ReminderSearch::deleteReminders(db(), session().username, ids);
            prompter().message(tr("Records Deleted"));
        });
    }
    // Runs whether or not the delete was confirmed, re-reading with the stored request.
    refresh();
}
