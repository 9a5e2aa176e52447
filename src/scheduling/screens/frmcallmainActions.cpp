// The communication log's commands: Save, Check, the shortcuts, and the ways other screens
// fill it.
#include "common/Platform.h"
#include "data/Database.h"
#include "data/FormData.h"
#include "scheduling/BookingEngine.h"
#include "scheduling/CallLog.h"
#include "scheduling/screens/BookingQuestionBoxes.h"
#include "scheduling/screens/frmCallInfo.h"
#include "scheduling/screens/frmcallmain.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVariantMap>

const QString frmcallmain::commSearchCommand = QStringLiteral("frmreportofcall.searchEmployee");
const QString frmcallmain::rosterMonthCommand = QStringLiteral("frmrostermain.searchEmployeeMonth");
const QString frmcallmain::availabilityCommand = QStringLiteral("frmempavail.searchShift");
const QString frmcallmain::pendingCommand = QStringLiteral("frmSftPending1.searchDate");
const QString frmcallmain::performanceCommand = QStringLiteral("frmEmployeeactivityReport0.searchEmployee");
const QString frmcallmain::scheduleQuickCommand = QStringLiteral("frmSchMain.quickCommunication");

namespace {

int number(const QLineEdit *box)
{
    return int(FormData::leadingNumber(box->text()));
}

} // namespace

// Builds the BookingRequest that both save and check hand to BookingEngine. Each list's typed text
// goes in together with the id from its parallel id list through listedId, so the request carries
// both what was typed and whether it is listed.
BookingRequest frmcallmain::request() const
{
    BookingRequest r;
    r.employeeText = cmbemptype->currentText();
    r.employeeId = listedId(cmbemptype, cmbempcode);
    r.shiftId = cmbshiftid->currentText();
    r.shiftListed = cmbChkShiftid();
    r.commTypeText = cmbcomm->currentText();
    r.commTypeId = listedId(cmbcomm, cmbCommID);
    r.outputText = cmbtype->currentText();
    r.outputId = listedId(cmbtype, cmbTypeID);
    // The category list runs in step with the output list, so the category is taken at the exact,
    // case-sensitive position of the typed output; an output not in the list leaves outputCategory
    // unset.
    const int output = cmbtype->findText(r.outputText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (output >= 0)
        r.outputCategory = cmbTypeCat->itemText(output);
    r.commDate = DTPDate->value();
    // Seconds are dropped, so a time of 09:15:42 is requested as 09:15.
    r.commTime = QTime(DTPTime->time().hour(), DTPTime->time().minute());
    r.memo = txtmemo->text();

    Recurrence &rec = r.recurrence;
    // If neither daily nor weekly is checked, the pattern is monthly: by day number when Optday is
    // checked, otherwise by ordinal weekday.
    if (Optdailyr->isChecked()) {
        rec.pattern =
            optevery->isChecked() ? Recurrence::Pattern::DailyEvery : Recurrence::Pattern::DailySelected;
    } else if (optweekly->isChecked()) {
        rec.pattern = Recurrence::Pattern::Weekly;
    } else {
        rec.pattern =
            Optday->isChecked() ? Recurrence::Pattern::MonthlyDay : Recurrence::Pattern::MonthlyOrdinal;
    }
    // Every count is read whichever pattern is chosen; a box without a leading number yields
    // whatever leadingNumber gives for it.
    rec.everyDays = number(txtdailydays);
    rec.everyWeeks = number(txtweek);
    rec.monthDay = number(txtmonthday);
    rec.everyMonths = number(txtmonth);
    rec.everyMonthsOrdinal = number(txtmonth1);
    rec.ordinal = CmbDay->currentText();
    rec.weekday = cmbDay1->currentText();
    // chkDay holds 14 boxes: the first seven are the daily pattern's weekdays and the last seven
    // the weekly pattern's, so w + 7 reaches index 13 at most.
    for (std::size_t w = 0; w < 7; ++w) {
        rec.dailyDays[w] = chkDay[w]->isChecked();
        rec.weeklyDays[w] = chkDay[w + 7]->isChecked();
    }
    rec.from = dtpfrom->value();
    rec.to = dtpto->value();
    // Without the To Date option the series ends after the number typed in txtretimes.
    rec.end = Opttodate->isChecked() ? Recurrence::End::ToDate : Recurrence::End::AfterCount;
    rec.count = number(txtretimes);
    // Empty in New mode; after enterModifyMode it carries the stored communication's id.
    r.modifyCallId = m_modifyCallId;
    return r;
}

// Runs after a save or check that was not refused. Each combo's current entry is made to follow
// its typed text, then the id and category lists are moved to the same index so later listedId
// lookups and categories stay aligned.
void frmcallmain::prepareLists()
{
    // The chosen entries become the list selections, as typed names are taken over.
    for (QComboBox *box : {cmbemptype, cmbcomm, cmbtype, cmbshiftid})
        FormHelpers::SelectMatchingListEntry(box);
    cmbempcode->setCurrentIndex(cmbemptype->currentIndex());
    cmbCommID->setCurrentIndex(cmbcomm->currentIndex());
    cmbTypeID->setCurrentIndex(cmbtype->currentIndex());
    cmbTypeCat->setCurrentIndex(cmbtype->currentIndex());
}

// Moves the focus to the field the engine's outcome names; None leaves the focus where it is.
void frmcallmain::focusField(BookingField field)
{
    switch (field) {
    case BookingField::Employee:
        cmbemptype->setFocus();
        break;
    case BookingField::DailyDays:
        txtdailydays->setFocus();
        break;
    case BookingField::MonthDay:
        txtmonthday->setFocus();
        break;
    case BookingField::Month:
        txtmonth->setFocus();
        break;
    case BookingField::MonthOrdinal:
        txtmonth1->setFocus();
        break;
    case BookingField::Week:
        txtweek->setFocus();
        break;
    case BookingField::None:
        break;
    }
}

frmcallmain::~frmcallmain() = default;

void frmcallmain::setBookingQuestions(BookingQuestions *questions)
{
    m_questions = questions;
}

// Returns the object set by setBookingQuestions when there is one. Otherwise it creates the
// question windows on first use and keeps them in m_boxes, so they live as long as the screen.
BookingQuestions &frmcallmain::bookingQuestions()
{
    if (m_questions)
        return *m_questions;
    if (!m_boxes)
        m_boxes = std::make_unique<BookingQuestionBoxes>(this);
    return *m_boxes;
}

void frmcallmain::save()
{
    guarded([this] {
        // Save is the only path that passes the question answerer; check below builds the engine
        // without one.
        const BookingOutcome outcome = BookingEngine(db(), prompter(), bookingQuestions()).save(request());
        if (!outcome.refusal)
            prepareLists();
        focusField(outcome.focus);
    });
}

void frmcallmain::check()
{
    guarded([this] {
        const BookingOutcome outcome = BookingEngine(db(), prompter()).check(request());
        if (!outcome.refusal)
            prepareLists();
        focusField(outcome.focus);
        // Only an unlisted employee stops here; any other refusal still opens the call info screen
        // with what was collected.
        if (outcome.refusal && outcome.refusal->employeeNotListed)
            return;
        frmCallInfo *info = host().show<frmCallInfo>();
        info->appendCollected(outcome.collected);
    });
}

// A single-day series ending on a date: From and To are both today.
void frmcallmain::quickCommunication(const QString &letter)
{
    Opttodate->setChecked(true);
    const QDate today = clock().today();
    dtpfrom->setValue(today);
    dtpto->setValue(today);
    takeCommunicationType(QStringLiteral("Incomming Call"));
    cmbtype->setEditText(letter);
    FormHelpers::SelectMatchingListEntry(cmbtype);
}

// The output and communication type are taken first, then the shift, and the employee last.
void frmcallmain::prefill(const CallPrefill &values)
{
    Opttodate->setChecked(true);
    dtpfrom->setValue(values.from);
    dtpto->setValue(values.to);
    cmbtype->setEditText(values.output);
    FormHelpers::SelectMatchingListEntry(cmbtype);
    takeCommunicationType(values.communication);
    cmbshiftid->setEditText(values.shift);
    FormHelpers::SelectMatchingListEntry(cmbshiftid);
    cmbemptype->setEditText(values.employee);
    FormHelpers::SelectMatchingListEntry(cmbemptype);
}

void frmcallmain::fillBooking(int employeeId, const QString &shift, const QDate &from, const QDate &to,
                              const QString &communication, const QString &output)
{
    // An empty communication or output leaves the current choice in that box untouched.
    if (!communication.isEmpty())
        takeCommunicationType(communication);
    if (!output.isEmpty()) {
        cmbtype->setEditText(output);
        FormHelpers::SelectMatchingListEntry(cmbtype);
    }
    dtpfrom->setValue(from);
    dtpto->setValue(to);
    {
        // The details and "Present" follow the choice once, whether or not the entry changed.
        const QSignalBlocker block(cmbemptype);
        chooseEmployee(employeeId, QString());
    }
    // Because the blocker ends at the closing brace above, this explicit call is the one update of
    // the employee's details for this fill.
    guarded([this] { selectEmployee(); });
    cmbshiftid->setEditText(shift);
    // The shift is typed first so cmbChkShiftid can test it. For example, a shift the list lacks
    // is wiped from the box, and the focus goes there instead of to the communication type.
    if (!shift.isEmpty() && cmbChkShiftid()) {
        FormHelpers::SelectMatchingListEntry(cmbshiftid);
        guarded([this] { chooseShift(); });
        cmbcomm->setFocus();
    } else {
        cmbshiftid->setEditText(QString());
        cmbshiftid->setFocus();
    }
}

void frmcallmain::takeCommunicationType(const QString &handed)
{
    // Screens hand over the names as they have always spelled them ("Outgoing call"), while a
    // centre's list may capitalise them otherwise; the database compares these names without
    // regard to case too. An entry spelled exactly so is taken first.
    if (handed.isEmpty())
        return;
    // The exact spelling wins. Failing that, MatchFixedString compares without case, so "Outgoing
    // call" finds an entry "Outgoing Call".
    int index = cmbcomm->findText(handed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = cmbcomm->findText(handed, Qt::MatchFixedString);
    if (index >= 0) {
        // The id list is moved to the same index so listedId returns this entry's id.
        cmbcomm->setCurrentIndex(index);
        cmbCommID->setCurrentIndex(index);
        return;
    }
    // Clearing the index first keeps an earlier entry from staying chosen behind the typed name.
    cmbcomm->setCurrentIndex(-1);
    cmbcomm->setEditText(handed);
    prompter().information(tr("The communication type \"%1\" is not in the list; add it to the "
                              "communication types first.")
                               .arg(handed));
}

void frmcallmain::fillShift(const QString &shift, const QDate &from, const QDate &to)
{
    cmbshiftid->setEditText(shift);
    FormHelpers::SelectMatchingListEntry(cmbshiftid);
    dtpfrom->setValue(from);
    dtpto->setValue(to);
    FormHelpers::SelectMatchingListEntry(cmbemptype);
}

// The id is looked up as text in the id list, and both lists take the same index. For example, id
// 42 found at position 5 selects entry 5 in both. fillBooking passes an empty name, so an unlisted
// id leaves the employee box empty.
void frmcallmain::chooseEmployee(int employeeId, const QString &name)
{
    const int listed = cmbempcode->findText(QString::number(employeeId), Qt::MatchExactly);
    if (listed >= 0) {
        cmbemptype->setCurrentIndex(listed);
        cmbempcode->setCurrentIndex(listed);
    } else {
        cmbemptype->setEditText(name);
        FormHelpers::SelectMatchingListEntry(cmbemptype);
    }
}

void frmcallmain::fillForEmployee(int employeeId, const QString &name, const QString &shift)
{
    chooseEmployee(employeeId, name);
    if (!shift.isEmpty()) {
        cmbshiftid->setEditText(shift);
        FormHelpers::SelectMatchingListEntry(cmbshiftid);
    }
    cmbemptype->setFocus();
}

bool frmcallmain::enterModifyMode(qint64 callId, const QDate &to)
{
    std::optional<CallLog::Call> call;
    // A failed or empty lookup leaves the screen in its current mode and returns false.
    guarded([&] { call = CallLog::call(db(), callId); });
    if (!call)
        return false;
    // Setting the id is what switches mode() to Modify.
    m_modifyCallId = callId;
    cmdsave->setText(tr("&Modify"));
    Label1->setText(QString::number(callId));
    chooseEmployee(call->employeeId, call->employeeName);
    cmbcomm->setEditText(call->commType);
    FormHelpers::SelectMatchingListEntry(cmbcomm);
    cmbtype->setEditText(call->output);
    FormHelpers::SelectMatchingListEntry(cmbtype);
    cmbshiftid->setEditText(call->shiftId);
    FormHelpers::SelectMatchingListEntry(cmbshiftid);
    // A stored time that is not valid leaves the time box as it was.
    if (call->commTime.isValid())
        DTPTime->setTime(call->commTime);
    txtmemo->setText(call->memo);
    Opttodate->setChecked(true);
    // The pattern is forced to daily, every 1 day, so the series covers each date from the
    // communication's date to the To Date.
    Optdailyr->setChecked(true);
    optevery->setChecked(true);
    txtdailydays->setText(QStringLiteral("1"));
    dtpfrom->setValue(call->date);
    dtpto->setValue(to.isValid() ? to : call->date);
    return true;
}

// The index follows the order of the Ctrl keys in the key preview: O, S, R, V, F, W and P. Cases
// 0, 2 and 6 read the employee id only after cmbChk has accepted the typed name.
void frmcallmain::runShortcut(int index)
{
    const QDate today = clock().today();
    const auto employee = [this]() { return listedId(cmbemptype, cmbempcode); };
    switch (index) {
    case 0: // Comm Search: this employee's communications around this month
        if (cmbChk()) {
            // The search window ends 30 days after the start CallLog gives for today.
            const QDate from = CallLog::commSearchFrom(today);
            host().runCommand(commSearchCommand,
                              QVariantMap {{QStringLiteral("employeeId"), *employee()},
                                           {QStringLiteral("from"), from},
                                           {QStringLiteral("to"), from.addDays(30)}});
        }
        break;
    case 1:
        host().runCommand(QStringLiteral("frmsch1"));
        break;
    case 2: // Roster of this month
        if (cmbChk())
            host().runCommand(rosterMonthCommand,
                              QVariantMap {{QStringLiteral("employeeId"), *employee()},
                                           {QStringLiteral("month"), today.month()},
                                           {QStringLiteral("year"), today.year()}});
        break;
    case 3: // Availability for the chosen shift from the From Date
        // runCommand reports whether a screen took the command. Either an unlisted shift or an
        // unregistered command falls back to opening the plain availability screen.
        if (!cmbChkShiftid()
            || !host().runCommand(availabilityCommand,
                                  QVariantMap {{QStringLiteral("shift"), cmbshiftid->currentText()},
                                               {QStringLiteral("date"), dtpfrom->value()}}))
            host().runCommand(QStringLiteral("frmempavail"));
        break;
    case 4:
        host().runCommand(pendingCommand, dtpfrom->value());
        break;
    case 5:
        host().runCommand(QStringLiteral("frmcurrentemp"));
        break;
    case 6: // Performance: shown first, then searched for a valid employee
        host().runCommand(QStringLiteral("frmEmployeeactivityReport0"));
        if (cmbChk())
            host().runCommand(performanceCommand,
                              QVariantMap {{QStringLiteral("name"), cmbemptype->currentText()},
                                           {QStringLiteral("employeeId"), *employee()}});
        break;
    default:
        break;
    }
}
