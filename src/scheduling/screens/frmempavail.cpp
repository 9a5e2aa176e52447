/*
 * Builds the employee availability search: a shift, a period, a date range for the shift score,
 * optional filters each switched by a checkbox, three rule checkboxes and a ranking choice, above
 * a result grid. The constructor lays out the widgets, ties six shortcut actions to both buttons
 * and Ctrl keys, shows an empty table, then fills the lists through load(). search() checks the
 * typed shift against the list, hands request() to Availability::search and keeps the employee ids
 * that run parallel to the grid's data rows. currentEmployee() maps the grid row back to one of
 * those ids for the shortcuts that open other screens, and searchShift and setPeriod let other
 * code set the criteria.
 */
#include "scheduling/screens/frmempavail.h"

#include "common/Platform.h"
#include "data/FormData.h"
#include "shell/widgets/ExportAction.h"
#include "scheduling/ScheduleCommands.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "kits/ShiftScreenKit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using namespace ShiftScreenKit;

namespace {

// The screen's Ctrl keys, seen before its controls and before the main window's menu keys of
// the same letters (Ctrl+F there opens a report).
class CtrlKeys final : public QObject
{
public:
    // Parenting to the screen ties the filter's lifetime to it, and filtering on the application
    // rather than the screen lets it see events sent to any child control.
    CtrlKeys(QWidget *screen, QList<std::pair<int, std::function<void()>>> keys)
        : QObject(screen)
        , m_screen(screen)
        , m_keys(std::move(keys))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Accepting a ShortcutOverride keeps a shortcut or menu action of the same key from firing
        // and lets the key arrive as a KeyPress, which is where the action runs.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Events for widgets in other windows, or for objects that are not widgets, pass through
        // untouched.
        if (!widget || (widget != m_screen && !m_screen->isAncestorOf(widget)))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The test is equality, not a bit test, so Ctrl+Shift+C or Ctrl+Alt+C do not match.
        if (key->modifiers() != Qt::ControlModifier)
            return false;
        for (const auto &[code, action] : m_keys) {
            if (code != key->key())
                continue;
            // The override only claims the key, so each stroke runs the action once; returning
            // true also keeps the focused control, such as a text box's Ctrl+C copy, from handling
            // it.
            if (event->type() == QEvent::KeyPress)
                action();
            event->accept();
            return true;
        }
        return false;
    }

private:
    // The screen whose widget subtree is watched.
    QWidget *m_screen;
    // Qt key codes with their actions, searched in order; the first match wins.
    QList<std::pair<int, std::function<void()>>> m_keys;
};

} // namespace

frmempavail::frmempavail(ScreenHost &host)
    : Screen(host, Kind::Search)
{
    setWindowTitle(tr("Employee Availability"));
    const QDate today = host.services().clock.today();
    cmbshiftid = combo(this, "cmbshiftid", true);
    DTP1 = named(new DatePicker(this), "DTP1");
    DTP2 = named(new DatePicker(this), "DTP2");
    dtpsftfrom = named(new DatePicker(this), "dtpsftfrom");
    dtpsftto = named(new DatePicker(this), "dtpsftto");
    // The period starts as today to today, and the score range covers the whole current year, so
    // any date in year Y gives 1 January Y to 31 December Y.
    DTP1->setValue(today);
    DTP2->setValue(today);
    dtpsftfrom->setValue(QDate(today.year(), 1, 1));
    dtpsftto->setValue(QDate(today.year(), 12, 31));
    chkTrained = checkBox(this, "chkTrained", tr("&Trained"));
    cmbtrained = combo(this, "cmbtrained", true);
    // request() sends the current text of this combo, not its index.
    cmbtrained->addItems({u"Yes"_s, u"No"_s});
    Chkemptype = checkBox(this, "Chkemptype", tr("Employee T&ype"));
    cmbemptype = combo(this, "cmbemptype", true);
    Chkposition = checkBox(this, "Chkposition", tr("Call Center "));
    cmbpo = combo(this, "cmbpo", false);
    chkteamleader = checkBox(this, "chkteamleader", tr("Tea&m Leader"));
    cmbteamleader = combo(this, "cmbteamleader", false);
    chkBetDates = checkBox(this, "chkBetDates", tr("Avail Between dates rule"));
    chkDay = checkBox(this, "chkDay", tr("Day rule"));
    chkShiftTiming = checkBox(this, "chkShiftTiming", tr("Shift timing rule"));
    // Five checkboxes start ticked; Call Center and Team Leader start unticked, and load() leaves
    // their combos with no selection.
    for (QCheckBox *ticked : {chkTrained, Chkemptype, chkBetDates, chkDay, chkShiftTiming})
        ticked->setChecked(true);
    optshift = named(new QRadioButton(tr("Total Shifts"), this), "optshift");
    Optsnr = named(new QRadioButton(tr("Seniority"), this), "Optsnr");
    optboth = named(new QRadioButton(tr("Both"), this), "optboth");
    // Both matches the ranking of the empty table shown at the end of the constructor.
    optboth->setChecked(true);
    Flex1 = named(new Grid(this), "Flex1");
    cmdsearch = button(this, "cmdsearch", tr("&Search"));
    cmdexport = button(this, "cmdexport", tr("&Export"));
    cmdexit = button(this, "cmdexit", tr("E&xit"));

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("ShiftID"), this), 0, 0);
    form->addWidget(cmbshiftid, 0, 1);
    form->addWidget(new QLabel(tr("From Date"), this), 1, 0);
    form->addWidget(DTP1, 1, 1);
    form->addWidget(new QLabel(tr("To Date"), this), 1, 2);
    form->addWidget(DTP2, 1, 3);
    form->addWidget(new QLabel(tr("Dates for calculating shift"), this), 2, 0);
    auto *scoreRange = new QHBoxLayout;
    scoreRange->addWidget(new QLabel(tr("From"), this));
    scoreRange->addWidget(dtpsftfrom);
    scoreRange->addWidget(new QLabel(tr("TO"), this));
    scoreRange->addWidget(dtpsftto);
    form->addLayout(scoreRange, 2, 1, 1, 3);
    form->addWidget(chkTrained, 3, 0);
    form->addWidget(cmbtrained, 3, 1);
    form->addWidget(Chkemptype, 3, 2);
    form->addWidget(cmbemptype, 3, 3);
    form->addWidget(Chkposition, 4, 0);
    form->addWidget(cmbpo, 4, 1);
    form->addWidget(chkteamleader, 4, 2);
    form->addWidget(cmbteamleader, 4, 3);
    form->addWidget(chkBetDates, 5, 0);
    form->addWidget(chkDay, 5, 1);
    form->addWidget(chkShiftTiming, 5, 2);
    auto *ranking = new QGroupBox(this);
    auto *rankingRow = new QHBoxLayout(ranking);
    // The options are moved into the group box and into one exclusive group, so at most one of
    // them is checked.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {optshift, Optsnr, optboth}) {
        option->setParent(ranking);
        rankingRow->addWidget(option);
        group->addButton(option);
    }
    form->addWidget(ranking, 6, 0, 1, 4);

    auto *shortcutRow = new QHBoxLayout;
    // QT_TRANSLATE_NOOP marks the captions for the "frmempavail" context, so tr(caption) below
    // finds their translations; the order must match the actions and keys further down, index for
    // index.
    const std::pair<const char *, const char *> captions[] = {
        {"cmdShortcutCommLog", QT_TRANSLATE_NOOP("frmempavail", "&Comm Log")},
        {"cmdShortcutRoster", QT_TRANSLATE_NOOP("frmempavail", "&Roster")},
        {"cmdShortcutCommReport", QT_TRANSLATE_NOOP("frmempavail", "C&Omm Report")},
        {"cmdShortcutTraining", QT_TRANSLATE_NOOP("frmempavail", "&Training")},
        {"cmdShortcutPending", QT_TRANSLATE_NOOP("frmempavail", "Pending Shi&Ft")},
        {"cmdShortcutWorking", QT_TRANSLATE_NOOP("frmempavail", "&Working")}};
    for (const auto &[name, caption] : captions) {
        auto *b = button(this, name, tr(caption));
        // Without focus, clicking a shortcut button leaves the keyboard focus in the field or grid
        // the user was working in.
        b->setFocusPolicy(Qt::NoFocus);
        shortcutButtons << b;
        shortcutRow->addWidget(b);
    }
    shortcutRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ScreenParts::TitleLabel(tr("Employee Availability"), this));
    layout->addLayout(form);
    layout->addLayout(shortcutRow);
    layout->addWidget(Flex1, 1);
    layout->addLayout(ScreenParts::ButtonRow({cmdsearch, cmdexport, cmdexit}));

    // Enter walks From to To to Search, and through the score range on to the first ranking
    // option.
    FormHelpers::EnterMovesTo(DTP1, DTP2);
    FormHelpers::EnterMovesTo(DTP2, cmdsearch);
    FormHelpers::EnterMovesTo(dtpsftfrom, dtpsftto);
    FormHelpers::EnterMovesTo(dtpsftto, optshift);

    // The last action opens the current employees screen and, unlike the first four, needs no
    // selected employee.
    const std::function<void()> actions[] = {
        [this] { toCommunicationLog(); }, [this] { toRoster(); },
        [this] { toCommReport(); },       [this] { toTraining(); },
        [this] { toPendingShifts(); },    [this] { this->host().runCommand(u"frmcurrentemp"_s); }};
    const int keys[] = {Qt::Key_C, Qt::Key_R, Qt::Key_O, Qt::Key_T, Qt::Key_F, Qt::Key_W};
    QList<std::pair<int, std::function<void()>>> ctrlKeys;
    // The bound 6 covers the three parallel arrays and shortcutButtons; a new shortcut needs all
    // of them, and the header's list, changed together.
    for (int i = 0; i < 6; ++i) {
        // One guarded wrapper serves both the button and the Ctrl key, so the two paths behave the
        // same.
        const std::function<void()> action = [this, run = actions[i]] { guarded(run); };
        connect(shortcutButtons[i], &QPushButton::clicked, this, action);
        ctrlKeys.append({keys[i], action});
    }
    // Owned by the screen through its QObject parent, so no pointer is kept.
    new CtrlKeys(this, std::move(ctrlKeys));
    connect(cmdsearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdexport, &QPushButton::clicked, this, [this] { ExportAction::exportGrid(*this, *Flex1); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    // An empty table with the Both ranking and the fixed type entry, matching the default option
    // and the type selected in load().
    Flex1->setTable(Availability::emptyTable(Availability::Ranking::Both, Availability::ptAndOthers));
    // Runs last, once every widget it fills exists.
    guarded([this] { load(); });
}

void frmempavail::load()
{
    Database &d = db();
    FormHelpers::FillListColumn(d, u"tblshift"_s, cmbshiftid, u"sft_shiftid"_s);
    // Filled but with no shift chosen; typing is still helped by the completer set up next.
    cmbshiftid->setCurrentIndex(-1);
    FormHelpers::AutoCompleteColumn(cmbshiftid->lineEdit(), d, u"sft_shiftid"_s, u"tblshift"_s);
    // The fixed entry goes first, so index 0, selected below, is that entry; the table's types
    // follow, with names and ids paired by index.
    cmbemptype->addItem(Availability::ptAndOthers, Availability::ptAndOthersCode);
    const FormData::NamedIds types =
        FormData::namesAndIds(d, u"tblemptype"_s, u"typ_emptype"_s, u"typ_emptypecode"_s);
    for (int i = 0; i < types.names.size(); ++i)
        cmbemptype->addItem(types.names[i], types.ids[i]);
    cmbemptype->setCurrentIndex(0);
    FormHelpers::FillTwoLists(d, u"tblposition"_s, cmbpo, u"po_position"_s, u"po_positionid"_s);
    FormHelpers::FillTwoLists(d, u"tblteamleader"_s, cmbteamleader, u"tl_lastname"_s, u"tl_id"_s);
    // No call centre or team leader is selected, in line with their unticked checkboxes.
    cmbpo->setCurrentIndex(-1);
    cmbteamleader->setCurrentIndex(-1);
}

Availability::Request frmempavail::request() const
{
    Availability::Request r;
    // The shift is sent as text, typed or chosen.
    r.shiftId = cmbshiftid->currentText();
    r.from = DTP1->value();
    r.to = DTP2->value();
    r.scoreFrom = dtpsftfrom->value();
    r.scoreTo = dtpsftto->value();
    r.byTrained = chkTrained->isChecked();
    r.trained = cmbtrained->currentText();
    r.byEmployeeType = Chkemptype->isChecked();
    r.employeeTypeText = cmbemptype->currentText();
    // A typed text that is no entry has no code.
    const int typeEntry = cmbemptype->findText(r.employeeTypeText, Qt::MatchFixedString);
    r.employeeTypeCode = typeEntry >= 0 ? cmbemptype->itemData(typeEntry) : QVariant();
    r.byCallCenter = Chkposition->isChecked();
    r.callCenterId = FormHelpers::SelectedId(cmbpo);
    r.byTeamLeader = chkteamleader->isChecked();
    r.teamLeaderId = FormHelpers::SelectedId(cmbteamleader);
    r.betweenDatesRule = chkBetDates->isChecked();
    r.dayRule = chkDay->isChecked();
    r.shiftTimingRule = chkShiftTiming->isChecked();
    // Checked in order: Total Shifts, then Seniority, and anything else counts as Both.
    r.ranking = optshift->isChecked() ? Availability::Ranking::TotalShifts
        : Optsnr->isChecked()         ? Availability::Ranking::Seniority
                                      : Availability::Ranking::Both;
    return r;
}

void frmempavail::search()
{
    // Only a listed shift is ranked.
    const QString typed = cmbshiftid->currentText().trimmed();
    // An empty shift passes on to the search, and a match ignores case, so a typed "abc" finds an
    // entry "ABC".
    if (!typed.isEmpty() && cmbshiftid->findText(typed, Qt::MatchFixedString) < 0) {
        prompter().message(tr("Sorry, Selected Shift is not available"), PromptIcon::Information);
        cmbshiftid->setFocus();
        return;
    }
    Availability::Result result = Availability::search(db(), prompter(), request());
    if (result.focus == Availability::Focus::Shift)
        cmbshiftid->setFocus();
    // When the result keeps the old grid, the kept ids keep matching its rows.
    if (!result.replacesGrid)
        return;
    // The ids are stored beside the new table so that grid row r stays paired with id r-1.
    m_employeeIds = result.employeeIds;
    Flex1->setTable(std::move(result.table));
    // The grid gets focus only when the search ran to the end.
    if (!result.stopped)
        Flex1->setFocus();
}

void frmempavail::searchShift(const QString &shift, QDate date, QDate to)
{
    // The text is set first, then matched to a list entry.
    cmbshiftid->setCurrentText(shift);
    FormHelpers::SelectMatchingListEntry(cmbshiftid);
    DTP1->setValue(date);
    // The default `to` is an invalid date, which leaves DTP2 as it is.
    if (to.isValid())
        DTP2->setValue(to);
    guarded([this] { search(); });
}

void frmempavail::setPeriod(QDate from, QDate to)
{
    DTP1->setValue(from);
    DTP2->setValue(to);
}

int frmempavail::currentEmployee() const
{
    const int row = Flex1->row();
    // Row 0 is the header, so data row r maps to index r-1: row 3 gives m_employeeIds[2]; a row
    // past the ids or with an empty column 1 gives 0, which the shortcuts read as no employee.
    if (row < 1 || row > m_employeeIds.size() || Flex1->text(row, 1).trimmed().isEmpty())
        return 0;
    return m_employeeIds[row - 1];
}

QVariantMap frmempavail::panelArgument() const
{
    // The name comes from column 1 of the current row, the same column currentEmployee() checks.
    return {{u"empId"_s, currentEmployee()},
            {u"empName"_s, Flex1->text(Flex1->row(), 1)},
            {u"host"_s, u"frmempavail"_s},
            {u"keepCriteriaOpen"_s, false}};
}

void frmempavail::toCommunicationLog()
{
    if (const int id = currentEmployee()) {
        // Sends the chosen employee together with this screen's shift text and search period.
        host().runCommand(ScheduleCommands::fillBooking,
                          QVariantMap {{u"employeeId"_s, id},
                                       {u"shift"_s, cmbshiftid->currentText()},
                                       {u"from"_s, DTP1->value()},
                                       {u"to"_s, DTP2->value()}});
    }
}

void frmempavail::toRoster()
{
    if (const int id = currentEmployee()) {
        // The roster opens on the month and year of today, not of the search period.
        const QDate today = clock().today();
        host().runCommand(
            u"frmrostermain.searchEmployeeMonth"_s,
            QVariantMap {{u"employeeId"_s, id}, {u"month"_s, today.month()}, {u"year"_s, today.year()}});
    }
}

void frmempavail::toCommReport()
{
    // Both reports need an employee; panelArgument() carries the id and name.
    if (currentEmployee())
        host().runCommand(u"frmCommReport"_s, panelArgument());
}

void frmempavail::toTraining()
{
    if (currentEmployee())
        host().runCommand(u"frmTrainingReport"_s, panelArgument());
}

void frmempavail::toPendingShifts()
{
    // Needs no employee and passes only the From date.
    host().runCommand(ScheduleCommands::pendingDate, DTP1->value());
}
