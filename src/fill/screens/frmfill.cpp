/*
 * A screen that proposes who fills the open shift slots of a period and lets the scheduler book or
 * call through the proposal. propose reads a Problem from the database, may add a shortfall stage,
 * runs Fill::propose, and shows the result in two grids while recording m_rowSlots and
 * m_unfilledSlots, which map grid row r (from 1) to slot m_...[r−1]. The tick column of the
 * proposal grid drives both bookTicked, which writes bookings and marks each row Booked or
 * Skipped, and the call list, which opens the booking command slot by slot. m_problem and
 * m_proposal are the state every action reads, so the row maps are rebuilt with each new proposal.
 */
#include "fill/screens/frmfill.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "fill/FillBooking.h"
#include "fill/FillCoverage.h"
#include "fill/FillReport.h"
#include "scheduling/ScheduleCommands.h"
#include "shell/widgets/ExportAction.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>
#include <QVariantMap>

namespace {

// The first column of the proposal grid ticks the row.
QString ticked()
{
    // Ticks are compared as this exact translated text in toggleTick, tickedSlots and propose, so
    // a row marked Booked or Skipped no longer counts as ticked.
    return frmfill::tr("Yes");
}

QComboBox *listBox(QWidget *parent, const QString &name)
{
    // Parented to the screen, so Qt deletes it with the screen.
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

frmfill::frmfill(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Fill Open Slots"));
    setOpensMaximised(true);
    dtpFrom = new QDateEdit(this);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpFrom->setCalendarPopup(true);
    dtpTo = new QDateEdit(this);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    dtpTo->setCalendarPopup(true);
    // The default period is the seven days from the Sunday nextSunday returns to six days later.
    const QDate sunday = Fill::nextSunday(clock().today());
    dtpFrom->setDate(sunday);
    dtpTo->setDate(sunday.addDays(6));
    cmbCentre = listBox(this, QStringLiteral("cmbCentre"));
    cmbDepartment = listBox(this, QStringLiteral("cmbDepartment"));
    cmbShift = listBox(this, QStringLiteral("cmbShift"));
    chkShortfall = new QCheckBox(tr("Cover the s&hortfall first"), this);
    chkShortfall->setObjectName(QStringLiteral("chkShortfall"));
    cmdPropose = new QPushButton(tr("&Propose"), this);
    cmdPropose->setObjectName(QStringLiteral("cmdPropose"));
    lblHeadline = new QLabel(this);
    lblHeadline->setObjectName(QStringLiteral("lblHeadline"));
    QFont bold = lblHeadline->font();
    bold.setBold(true);
    lblHeadline->setFont(bold);
    M = new Grid(this);
    M->setObjectName(QStringLiteral("M"));
    M2 = new Grid(this);
    M2->setObjectName(QStringLiteral("M2"));
    cmbCommType = listBox(this, QStringLiteral("cmbCommType"));
    cmbOutput = listBox(this, QStringLiteral("cmbOutput"));
    cmdCallList = new QPushButton(tr("&Call List"), this);
    cmdCallList->setObjectName(QStringLiteral("cmdCallList"));
    cmdNextCall = new QPushButton(tr("Next Ca&ll"), this);
    cmdNextCall->setObjectName(QStringLiteral("cmdNextCall"));
    cmdNextCall->setEnabled(false);
    cmdBook = new QPushButton(tr("&Book Ticked Rows"), this);
    cmdBook->setObjectName(QStringLiteral("cmdBook"));
    cmdNames = new QPushButton(tr("&Names"), this);
    cmdNames->setObjectName(QStringLiteral("cmdNames"));
    cmdexport = new QPushButton(tr("&Export"), this);
    cmdexport->setObjectName(QStringLiteral("cmdexport"));
    cmdExportUnfilled = new QPushButton(tr("Export &Unfilled"), this);
    cmdExportUnfilled->setObjectName(QStringLiteral("cmdExportUnfilled"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    lblCall = new QLabel(this);
    lblCall->setObjectName(QStringLiteral("lblCall"));

    auto *criteria = new QGridLayout;
    // Buddy labels make each & mnemonic move focus to its field.
    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    criteria->addWidget(label(tr("&From"), dtpFrom), 0, 0);
    criteria->addWidget(dtpFrom, 0, 1);
    criteria->addWidget(label(tr("&To"), dtpTo), 0, 2);
    criteria->addWidget(dtpTo, 0, 3);
    criteria->addWidget(label(tr("Call C&entre"), cmbCentre), 0, 4);
    criteria->addWidget(cmbCentre, 0, 5);
    criteria->addWidget(label(tr("&Department"), cmbDepartment), 0, 6);
    criteria->addWidget(cmbDepartment, 0, 7);
    criteria->addWidget(label(tr("&Shift"), cmbShift), 0, 8);
    criteria->addWidget(cmbShift, 0, 9);
    criteria->addWidget(chkShortfall, 0, 10);
    criteria->addWidget(cmdPropose, 0, 11);
    // The empty stretching column keeps the criteria packed to the left.
    criteria->setColumnStretch(12, 1);

    auto *approval = new QHBoxLayout;
    approval->addWidget(label(tr("Co&mmunication"), cmbCommType));
    approval->addWidget(cmbCommType);
    approval->addWidget(label(tr("&Output"), cmbOutput));
    approval->addWidget(cmbOutput);
    approval->addWidget(cmdCallList);
    approval->addWidget(cmdNextCall);
    approval->addWidget(lblCall);
    approval->addStretch();
    approval->addWidget(cmdBook);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(M);
    auto *lower = new QWidget(split);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(new QLabel(tr("Unfilled slots (Names: who each rule excludes)"), lower));
    lowerLayout->addWidget(M2, 1);
    split->addWidget(lower);
    // The proposal grid gets three parts of the split height, the unfilled slots one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(lblHeadline);
    layout->addWidget(split, 1);
    layout->addLayout(approval);
    layout->addLayout(ScreenParts::ButtonRow({cmdNames, cmdexport, cmdExportUnfilled, cmdExit}));
    setFirstField(dtpFrom);

    // Propose and Book run inside guarded, as the list loading below does.
    connect(cmdPropose, &QPushButton::clicked, this, [this] { guarded([this] { propose(); }); });
    connect(cmdCallList, &QPushButton::clicked, this, &frmfill::startCallList);
    connect(cmdNextCall, &QPushButton::clicked, this, &frmfill::nextCall);
    connect(cmdBook, &QPushButton::clicked, this, [this] { guarded([this] { bookTicked(); }); });
    connect(cmdNames, &QPushButton::clicked, this, &frmfill::showNames);
    connect(cmdexport, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *M, lblHeadline->text()); });
    connect(cmdExportUnfilled, &QPushButton::clicked, this,
            [this] { ExportAction::exportGrid(*this, *M2, tr("Unfilled slots")); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(M, &QAbstractItemView::doubleClicked, this, &frmfill::toggleTick);
    connect(M2, &QAbstractItemView::doubleClicked, this, &frmfill::showNames);
    // Lets eventFilter catch Space on the proposal grid.
    M->installEventFilter(this);
    guarded([this] { fillLists(); });
    // Before any Propose, both grids show the tables built from the default, empty problem and
    // proposal.
    M->setTable(Fill::proposalTable(m_problem, m_proposal));
    M2->setTable(Fill::unfilledTable(m_problem, m_proposal));
}

void frmfill::fillLists()
{
    // Each box is cleared before refilling; the optional first entry carries a null QVariant,
    // which propose passes on as no filter, and query column 0 is stored as item data while column
    // 1 is shown.
    const auto fill = [this](QComboBox *box, const QString &sql, const QString &all) {
        box->clear();
        if (!all.isEmpty())
            box->addItem(all, QVariant());
        Query q = db().query(sql);
        while (q.next())
            box->addItem(q.text(1), q.value(0));
    };
    fill(cmbCentre, QStringLiteral("SELECT po_positionid, po_position FROM tblposition ORDER BY po_position"),
         tr("(every centre)"));
    fill(cmbDepartment,
         QStringLiteral("SELECT dpt_departmentid, dpt_departmentname FROM tbldepartment ORDER BY dpt_departmentname"),
         tr("(every department)"));
    // A shift's id serves as both its data and its text.
    fill(cmbShift, QStringLiteral("SELECT sft_shiftid, sft_shiftid FROM tblshift ORDER BY sft_shiftid"),
         tr("(every shift)"));
    // No catch-all entry here or for outputs, since bookTicked needs a real communication and
    // output.
    fill(cmbCommType, QStringLiteral("SELECT com_id, com_commtype FROM tblcommunication ORDER BY com_id"), {});
    cmbOutput->clear();
    // Only outputs of the Acceptance category are offered.
    Query q = db().query(
        QStringLiteral("SELECT comm_id, comm_type FROM tblcommoutput WHERE comm_category = ? ORDER BY comm_id"),
        {QStringLiteral("Acceptance")});
    while (q.next())
        cmbOutput->addItem(q.text(1), q.value(0));
    // The outgoing call and the first accepting output unless the scheduler picks others.
    const int outgoing = cmbCommType->findText(QStringLiteral("Outgoing Call"), Qt::MatchFixedString);
    // If no entry matches, the first entry added stays current.
    if (outgoing >= 0)
        cmbCommType->setCurrentIndex(outgoing);
}

void frmfill::propose()
{
    // A refused period is told and the previous proposal and grids stay as they were.
    if (const std::optional<QString> refused = Fill::periodRefusal(dtpFrom->date(), dtpTo->date())) {
        prompter().information(*refused);
        return;
    }
    Fill::Filter filter;
    filter.from = dtpFrom->date();
    filter.to = dtpTo->date();
    filter.callCentreId = cmbCentre->currentData();
    filter.departmentId = cmbDepartment->currentData();
    // The catch-all entry's null data becomes an empty shift id.
    filter.shiftId = cmbShift->currentData().toString();
    // The time limit is read from the settings on each run, 60 seconds when unset; the other
    // options keep their defaults.
    m_options.seconds = QSettings().value(QStringLiteral("fill/timeLimitSeconds"), 60.0).toDouble();
    m_problem = Fill::Problem::read(db(), filter, clock().today());
    // Cleared each run, so stages from an earlier run with the box ticked do not pile up.
    m_options.afterFilled.clear();
    if (chkShortfall->isChecked())
        m_options.afterFilled << Fill::shortfallStage(db(), m_problem);
    m_proposal = Fill::propose(m_problem, m_options);
    // Cleared before the table builders refill them, so the maps match only the grids about to be
    // shown.
    m_rowSlots.clear();
    m_unfilledSlots.clear();
    // Row 0 of the built table holds its header texts, reused below as column names.
    Table table = Fill::proposalTable(m_problem, m_proposal, &m_rowSlots);
    // Every row ticked to start with.
    Table withTicks;
    // A Book column is put in front, width 600, and every built column moves one to the right with
    // its width.
    withTicks.setColumns(QStringList {tr("Book")} + table.rowTexts(0), {600});
    for (int c = 0; c < table.cols(); ++c)
        withTicks.setColWidth(c + 1, table.colWidth(c));
    // Starting at 1 skips the header row; each data row is copied with its cell backgrounds and
    // starts ticked.
    for (int r = 1; r < table.rows(); ++r) {
        const int row = withTicks.appendRow();
        withTicks.setText(row, 0, ticked());
        for (int c = 0; c < table.cols(); ++c) {
            withTicks.setText(row, c + 1, table.text(r, c));
            withTicks.setBackground(row, c + 1, table.background(r, c));
        }
    }
    M->setTable(std::move(withTicks));
    M2->setTable(Fill::unfilledTable(m_problem, m_proposal, &m_unfilledSlots));
    lblHeadline->setText(Fill::headline(m_problem, m_proposal, m_options.seconds));
    // Any running call list is dropped, as its slot indices belong to the replaced proposal.
    m_calls.clear();
    m_call = -1;
    cmdNextCall->setEnabled(false);
    lblCall->clear();
}

void frmfill::toggleTick()
{
    const int row = M->row();
    // The header row and rows beyond the mapped slots are ignored.
    if (row < 1 || row > m_rowSlots.size())
        return;
    // A ticked cell is cleared; any other text, blank or a booking mark, becomes ticked.
    M->setText(row, 0, M->text(row, 0) == ticked() ? QString() : ticked());
}

QList<int> frmfill::tickedSlots() const
{
    QList<int> openSlots;
    // Bounded by both the map and the grid's row count; grid row r maps to m_rowSlots[r − 1].
    for (int r = 1; r <= m_rowSlots.size() && r < M->rows(); ++r) {
        if (M->text(r, 0) == ticked())
            openSlots << m_rowSlots[r - 1];
    }
    return openSlots;
}

void frmfill::startCallList()
{
    m_calls = tickedSlots();
    // −1 so nextCall's increment opens the first entry.
    m_call = -1;
    if (m_calls.isEmpty()) {
        prompter().information(tr("Tick the rows to call first."));
        return;
    }
    nextCall();
}

void frmfill::nextCall()
{
    ++m_call;
    // Past the last entry the list is cleared, which leaves m_call out of range so activated does
    // nothing.
    if (m_call >= m_calls.size()) {
        lblCall->setText(tr("Call list done."));
        cmdNextCall->setEnabled(false);
        m_calls.clear();
        return;
    }
    openCall();
}

void frmfill::openCall()
{
    const int slot = m_calls[m_call];
    // The candidate is the proposal's choice for this slot; the label reads e.g. "Call 2 of 5"
    // with the name, day and shift code.
    const Fill::Candidate &who = m_problem.candidates[m_proposal.chosen[std::size_t(slot)]];
    const Fill::Slot &s = m_problem.openSlots[slot];
    lblCall->setText(tr("Call %1 of %2: %3, %4 %5")
                         .arg(m_call + 1)
                         .arg(m_calls.size())
                         .arg(who.name, Fill::dayText(s.date), m_problem.shifts[s.shift].code));
    cmdNextCall->setEnabled(true);
    // Opens the booking command for the one day of the slot, with the chosen communication and
    // output texts.
    host().runCommand(ScheduleCommands::fillBooking,
                      QVariantMap {{QStringLiteral("employeeId"), who.id},
                                   {QStringLiteral("shift"), m_problem.shifts[s.shift].code},
                                   {QStringLiteral("from"), s.date},
                                   {QStringLiteral("to"), s.date},
                                   {QStringLiteral("commType"), cmbCommType->currentText()},
                                   {QStringLiteral("output"), cmbOutput->currentText()}});
}

bool frmfill::slotTakenNow(int slot)
{
    const Fill::Slot &s = m_problem.openSlots[slot];
    // A slot counts as taken once any schedule row of status 1 holds its shift code and date,
    // whoever it belongs to.
    return db().exists(QStringLiteral("SELECT sc_ID FROM tblSchedule WHERE sc_ShiftID = ? AND sc_Dt = ? AND "
                                      "sc_status = 1"),
                       {m_problem.shifts[s.shift].code, s.date});
}

void frmfill::activated()
{
    // Back from the log: a call that booked its slot (or anyone's since) moves the list on.
    if (m_call < 0 || m_call >= m_calls.size())
        return;
    // Nothing written since the slot was last looked at: it is still open.
    if (m_callShown.current(db(), m_call))
        return;
    bool taken = false;
    guarded([&] {
        // The data version is read before the query, so a write landing during the check leaves
        // the record behind it and is looked at again next time.
        const quint64 seen = db().dataVersion();
        taken = slotTakenNow(m_calls[m_call]);
        m_callShown.readAt(seen, m_call);
    });
    // A taken slot moves the list on, which opens the next call or ends the list.
    if (taken)
        nextCall();
}

void frmfill::bookTicked()
{
    const QList<int> openSlots = tickedSlots();
    if (openSlots.isEmpty()) {
        prompter().information(tr("Tick the rows to book first."));
        return;
    }
    // Both boxes have no current entry when their tables returned no rows.
    if (cmbCommType->currentIndex() < 0 || cmbOutput->currentIndex() < 0) {
        prompter().information(tr("Please choose the communication and the accepting output."));
        return;
    }
    Fill::Communication comm;
    comm.typeId = cmbCommType->currentData().toInt();
    comm.typeText = cmbCommType->currentText();
    comm.outputId = cmbOutput->currentData().toInt();
    comm.outputText = cmbOutput->currentText();
    const QDateTime now = clock().now();
    comm.date = now.date();
    // The booking time is kept to the minute, seconds dropped.
    comm.time = QTime(now.time().hour(), now.time().minute());
    const QList<Fill::BookedRow> rows = Fill::bookRows(db(), m_problem, m_proposal, openSlots, comm);
    int booked = 0;
    QStringList skipped;
    for (const Fill::BookedRow &row : rows) {
        // The grid row is found back from the slot through m_rowSlots, one below the header.
        const int gridRow = int(m_rowSlots.indexOf(row.slot)) + 1;
        if (row.booked) {
            ++booked;
            M->setText(gridRow, 0, tr("Booked"));
        } else {
            // A skipped row is listed with its day, shift and the reason bookRows gives, trimmed.
            M->setText(gridRow, 0, tr("Skipped"));
            const Fill::Slot &s = m_problem.openSlots[row.slot];
            skipped << Fill::dayText(s.date) + QStringLiteral(", ") + m_problem.shifts[s.shift].code + QStringLiteral(": ")
                    + row.told.trimmed();
        }
    }
    // %n picks the plural form for the count.
    QString text = tr("%n booking(s) written.", nullptr, booked);
    if (!skipped.isEmpty())
        text += u'\n' + tr("Skipped, as the rows changed since the proposal:") + u'\n' + skipped.join(u'\n');
    prompter().information(text);
}

void frmfill::showNames()
{
    const int row = M2->row();
    // Same bounds as toggleTick, against the unfilled grid's map.
    if (row < 1 || row > m_unfilledSlots.size())
        return;
    const int slot = m_unfilledSlots[row - 1];
    prompter().information(Fill::reasonDetails(m_problem, m_proposal, slot).join(u'\n'));
}

bool frmfill::eventFilter(QObject *watched, QEvent *event)
{
    // Space on the proposal grid toggles the tick and is consumed so the grid does not act on it;
    // other events go on to Screen.
    if (watched == M && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        toggleTick();
        return true;
    }
    return Screen::eventFilter(watched, event);
}
