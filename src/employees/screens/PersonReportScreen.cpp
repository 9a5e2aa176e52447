/*
 * Implements the shared list screen for people: a grid, a button row, a rerun of the search when
 * the data changes, and admin-only modify and delete. showTable and searchAgain record in m_shown
 * the data version read before their search. activated() reruns the search once that version is no
 * longer current. modify and remove read the id from column 1 of the current row and pass it to
 * the subclass's openForModify or confirmAndDelete. Enter on the grid reaches modify through
 * eventFilter.
 */
#include "employees/screens/PersonReportScreen.h"

#include "common/Platform.h"
#include "common/SilentPrompter.h"
#include "data/FormData.h"
#include "employees/screens/EntryWidgets.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
// Casts without checking the event type, so it is only valid for key events; eventFilter calls it
// only after checking the type.
bool isEnter(QEvent *event)
{
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

PersonReportScreen::PersonReportScreen(ScreenHost &host, const QString &caption, EnterModifies enter)
    : Screen(host, Screen::Kind::Search)
    , m_enter(enter)
{
    setWindowTitle(caption);
    setOpensMaximised(true);
    // addButtonRow later fetches this outer layout with layout() and casts it back to QVBoxLayout.
    auto *outer = new QVBoxLayout(this);
    MSHFlexGrid1 = new Grid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The filter lets eventFilter see the Enter keys pressed on the grid.
    MSHFlexGrid1->installEventFilter(this);
    outer->addWidget(MSHFlexGrid1, 1);
    // A double-click goes to modify with no rights check here; modify itself refuses non-admins.
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this] { modify(); });
}

QPushButton *PersonReportScreen::addButtonRow(QWidget *panel, const char *extraName,
                                              const QString &extraCaption)
{
    auto *row = new QHBoxLayout;
    // Kept so addButtonBeforeExit can insert into this row; that call needs addButtonRow to have
    // run first.
    m_buttonRow = row;
    if (panel)
        row->addWidget(panel);
    row->addStretch();
    cmdModify = EntryWidgets::button(this, "cmdModify", tr("&Modify"));
    cmdDelete = EntryWidgets::button(this, "cmdDelete", tr("&Delete"));
    cmdExport = EntryWidgets::button(this, "cmdExport", tr("&Export"));
    QPushButton *extra = extraName ? EntryWidgets::button(this, extraName, extraCaption) : nullptr;
    cmdExit = EntryWidgets::button(this, "cmdExit", tr("E&xit"));
    // When no extraName was given, the extra button is null and is skipped, so the row holds four
    // or five buttons after the panel.
    for (QPushButton *button : {cmdModify, cmdDelete, cmdExport, extra, cmdExit}) {
        if (button)
            row->addWidget(button);
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    connect(cmdModify, &QPushButton::clicked, this, [this] { modify(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { remove(); });
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *MSHFlexGrid1); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    // Rights are applied once the buttons exist; activated() applies them again each time the
    // screen comes forward.
    applyAccess();
    return extra;
}

QPushButton *PersonReportScreen::addButtonBeforeExit(const char *name, const QString &caption)
{
    QPushButton *button = EntryWidgets::button(this, name, caption);
    // Inserting at Exit's index places the new button just before Exit, and the tab order is set
    // to match.
    m_buttonRow->insertWidget(m_buttonRow->indexOf(cmdExit), button);
    setTabOrder(button, cmdExit);
    return button;
}

void PersonReportScreen::applyAccess()
{
    cmdModify->setEnabled(session().isAdmin());
    cmdDelete->setEnabled(session().isAdmin());
}

void PersonReportScreen::showTable(Table table, quint64 seen)
{
    m_shown.readAt(seen, 0);
    MSHFlexGrid1->setTable(std::move(table));
    // Row 0 is not a data row (currentPersonId rejects it), so row 1 is the first person.
    MSHFlexGrid1->setCurrent(1, 0);
    MSHFlexGrid1->setFocus();
}

void PersonReportScreen::searchAgain()
{
    guarded([&] {
        SilentPrompter silent;
        // The version is read before the search runs, so a change made during the search still
        // counts as new at the next activation.
        const quint64 seen = db().dataVersion();
        std::optional<Table> table = rerunSearch(silent);
        if (!table)
            return;
        m_shown.readAt(seen, 0);
        const int row = MSHFlexGrid1->row();
        // col() may be below 0 when no cell is current, so it is raised to 0.
        const int col = std::max(0, MSHFlexGrid1->col());
        // After a change elsewhere the list shows what is stored now, even when that is nobody.
        MSHFlexGrid1->setTable(std::move(*table));
        // Example: row 7 is current and the new table has rows() 4, so three people. clamp(7, 1,
        // 3) gives row 3. An empty result with rows() 1 gives max(1, 0) = 1, so the clamp range
        // stays valid.
        MSHFlexGrid1->setCurrent(std::clamp(row, 1, std::max(1, MSHFlexGrid1->rows() - 1)), col);
    });
}

void PersonReportScreen::activated()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && !sub->isMaximized())
        sub->showMaximized();
    // The search reruns only when the data has changed since the list was read.
    if (!m_shown.current(db(), 0))
        searchAgain();
    applyAccess();
}

bool PersonReportScreen::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    // Anything other than an Enter press or release on the grid goes to the base filter. The order
    // of these tests keeps isEnter from ever seeing a non-key event.
    if (watched != MSHFlexGrid1 || !(press || event->type() == QEvent::KeyRelease) || !isEnter(event))
        return Screen::eventFilter(watched, event);
    if (m_enter == EnterModifies::OnPress) {
        // In OnPress mode a release is passed on untouched.
        if (!press)
            return Screen::eventFilter(watched, event);
        modify();
        return true;
    }
    // For a non-admin, Enter goes on to the grid unchanged.
    if (!session().isAdmin())
        return Screen::eventFilter(watched, event);
    // Acting on a release alone would open the entry screen for an Enter that pressed another
    // screen's button; letting the press through would move the current cell first.
    if (press) {
        m_enterPressedOnGrid = true;
        return true;
    }
    // The flag is cleared in every case, so one press leads to at most one modify.
    if (std::exchange(m_enterPressedOnGrid, false))
        modify();
    return true;
}

int PersonReportScreen::currentPersonId() const
{
    const int row = MSHFlexGrid1->row();
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return 0;
    const QString id = MSHFlexGrid1->text(row, 1);
    // An empty cell gives 0 without calling FormData::leadingNumber; any other text is converted
    // by it.
    return id.isEmpty() ? 0 : int(FormData::leadingNumber(id));
}

void PersonReportScreen::modify()
{
    // This check is needed here because double-click and Enter in OnPress mode call modify without
    // checking rights.
    if (!session().isAdmin())
        return;
    const int id = currentPersonId();
    if (id == 0)
        return;
    // The record comes from the database by its id, never from the grid's texts.
    openForModify(id);
}

void PersonReportScreen::remove()
{
    if (!session().isAdmin())
        return;
    const int id = currentPersonId();
    if (id == 0)
        return;
    bool deleted = false;
    guarded([&] { deleted = confirmAndDelete(id); });
    // The list is searched again only after a delete happened; a refused or cancelled delete
    // leaves the list as it was.
    if (deleted)
        searchAgain();
}
