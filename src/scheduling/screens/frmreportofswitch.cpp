/*
 * Shows the switches a report search found, with Modify, Delete and Export. showResult() keeps the
 * request and the data version it was read at. activated(), which the constructor also calls,
 * enables Modify and Delete only for an Admin and calls searchAgain(), which re-runs the kept
 * request with a silent prompter only when m_shown finds the data changed. Modify opens the switch
 * screen on the current row's id, and Delete removes that switch and then searches again.
 */
#include "scheduling/screens/frmreportofswitch.h"

#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "shell/widgets/ExportAction.h"
#include "scheduling/Switch.h"
#include "scheduling/screens/frmswitch.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QPushButton>
#include <QVBoxLayout>

frmreportofswitch::frmreportofswitch(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Report of Switch"));
    setOpensMaximised(true);
    MSHFlexGrid1 = new Grid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdModify = button("cmdModify", tr("&Modify"));
    cmdDelete = button("cmdDelete", tr("&Delete"));
    cmdexport = button("cmdexport", tr("&Export"));
    cmdExit = button("cmdExit", tr("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(ScreenParts::ButtonRow({cmdModify, cmdDelete, cmdexport, cmdExit}));

    // For an Admin, Enter or a double click changes the switch of the row.
    FormHelpers::OnEnter(MSHFlexGrid1, [this] {
        // Checked here as well, since Enter and a double click do not go through the disabled
        // buttons.
        if (session().isAdmin())
            modify();
    });
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] {
        if (session().isAdmin())
            modify();
    });
    connect(cmdModify, &QPushButton::clicked, this, &frmreportofswitch::modify);
    connect(cmdDelete, &QPushButton::clicked, this, &frmreportofswitch::deleteCurrent);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { guarded([this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); }); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    // During construction no request is kept yet, so this only sets the admin buttons.
    activated();
}

void frmreportofswitch::showResult(const SwitchReport::Request &request, Table table, quint64 seen)
{
    m_request = request;
    m_shown.readAt(seen, request);
    ScreenParts::ShowIfChanged(*MSHFlexGrid1, std::move(table));
}

void frmreportofswitch::activated()
{
    const bool admin = session().isAdmin();
    cmdModify->setEnabled(admin);
    cmdDelete->setEnabled(admin);
    // A switch changed on the switch screen shows as it now stands.
    searchAgain();
}

void frmreportofswitch::searchAgain()
{
    // Nothing to do without a kept request, or while the rows shown are still current.
    if (!m_request || m_shown.current(db(), *m_request))
        return;
    guarded([this] {
        SilentPrompter silent;
        // The version is read before the search, so the version recorded is that of the data as
        // the search began.
        const quint64 seen = db().dataVersion();
        SwitchReport::Result result = SwitchReport::search(db(), silent, *m_request);
        // A search that finds nothing empties the grid rather than leaving the old rows.
        ScreenParts::ShowIfChanged(*MSHFlexGrid1, result.found ? std::move(result.grid) : Table());
        m_shown.readAt(seen, *m_request);
    });
}

QString frmreportofswitch::currentId() const
{
    const int row = MSHFlexGrid1->row();
    // Row 0 is the header and names no switch.
    return row > 0 ? MSHFlexGrid1->text(row, SwitchReport::IdCol) : QString();
}

void frmreportofswitch::modify()
{
    // The empty row after the last switch names none: nothing to change.
    const QString id = currentId();
    if (id.isEmpty())
        return;
    frmswitch *editor = host().show<frmswitch>();
    // host().show returns the switch screen, and the id text is passed as a number.
    editor->enterModifyMode(id.toLongLong());
}

void frmreportofswitch::deleteCurrent()
{
    if (!prompter().confirm(tr("Do you want to delete")))
        return;
    const QString id = currentId();
    if (id.isEmpty()) {
        prompter().message(tr("Select proper Switchid"));
        return;
    }
    guarded([&] {
        // The message depends on whether the removal kept bookings; the grid is refreshed in
        // either case.
        if (Switch::remove(db(), id.toLongLong()) == Switch::Outcome::RemovedBookingsKept)
            prompter().information(Switch::removedBookingsKeptMessage());
        else
            prompter().message(tr("Record deleted"));
        searchAgain();
    });
}
