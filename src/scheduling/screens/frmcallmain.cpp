/*
 * Runs the communication log entry screen: employee, communication, output and shift fields, a
 * recurrence block with daily, weekly and monthly patterns, action buttons and seven flat Ctrl
 * shortcut buttons. The constructor needs its order: widgets are built, then wired, then given
 * defaults, then filled from the database. Each of the employee, communication and output combos
 * has a hidden twin list filled in step with it, and listedId maps the chosen or typed name to an
 * id through that shared index. Picking an employee fills the read-only detail boxes and blinks
 * Present when CallLog reports them present now; picking a listed shift blinks Trained when the
 * employee is trained for it.
 */
#include "scheduling/screens/frmcallmain.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "scheduling/CallLog.h"
#include "scheduling/screens/BookingQuestionBoxes.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"
#include "shell/widgets/Named.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

// Editable with NoInsert, so typed text never becomes a list item; that keeps each visible list
// the same length and order as its hidden id twin.
QComboBox *editableCombo(const QString &name, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // the shared type-ahead completes instead
    box->setMinimumWidth(180);
    return box;
}

// Holds the ids or categories that run parallel, index for index, to a visible combo.
QComboBox *hiddenList(const QString &name, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->hide();
    return box;
}

QLineEdit *readOnly(const QString &name, QWidget *parent)
{
    auto *box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

// A digits-only key filter is added to these boxes in connectControls.
QLineEdit *numberBox(const QString &name, QWidget *parent)
{
    auto *box = named(new QLineEdit(parent), name);
    box->setMaximumWidth(50);
    return box;
}

// Turns a key press into the next blink of a label.
void blink(QTimer *timer, QLabel *label)
{
    // Each timeout flips visibility; at the 100 ms interval set in buildForm the label is shown
    // and hidden five times a second.
    QObject::connect(timer, &QTimer::timeout, label, [label] { label->setVisible(!label->isVisible()); });
}

} // namespace

frmcallmain::frmcallmain(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Communication Log"));
    setEscPrompt(tr("Do you want to EXIT?????"));
    // setDefaults calls showPattern, which needs the recurrence frames from buildForm, and load
    // fills lists that connectControls has already hooked to type-ahead.
    buildForm();
    connectControls();
    installKeyPreview();
    setDefaults();
    guarded([this] { load(); });
}

void frmcallmain::buildForm()
{
    cmbemptype = editableCombo(QStringLiteral("cmbemptype"), this);
    cmbempcode = hiddenList(QStringLiteral("cmbempcode"), this);
    DTPDate = named(new DatePicker(this), QStringLiteral("DTPDate"));
    DTPTime = named(new QTimeEdit(this), QStringLiteral("DTPTime"));
    DTPTime->setDisplayFormat(QStringLiteral("HH:mm"));
    cmbcomm = editableCombo(QStringLiteral("cmbcomm"), this);
    cmbCommID = hiddenList(QStringLiteral("cmbCommID"), this);
    cmbtype = editableCombo(QStringLiteral("cmbtype"), this);
    cmbTypeID = hiddenList(QStringLiteral("cmbTypeID"), this);
    cmbTypeCat = hiddenList(QStringLiteral("cmbTypeCat"), this);
    cmbshiftid = editableCombo(QStringLiteral("cmbshiftid"), this);
    txtmemo = named(new QLineEdit(this), QStringLiteral("txtmemo"));
    txtmemo->setProperty(FormHelpers::noFocusColourProperty, true);
    txtTelHome = readOnly(QStringLiteral("txtTelHome"), this);
    txtTelCell = readOnly(QStringLiteral("txtTelCell"), this);
    txtEmpType = readOnly(QStringLiteral("txtEmpType"), this);
    txtPosition = readOnly(QStringLiteral("txtPosition"), this);
    txthours = readOnly(QStringLiteral("txthours"), this);
    txtCons = readOnly(QStringLiteral("txtCons"), this);
    lblpresent = named(new QLabel(tr("Present"), this), QStringLiteral("lblpresent"));
    lblTrained = named(new QLabel(tr("Trained"), this), QStringLiteral("lblTrained"));
    // Both signs are bold red; load hides them, and only their blink timers show them again.
    for (QLabel *l : {lblpresent, lblTrained}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: red"));
    }
    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    Label1->hide();

    auto *person = new QGridLayout;
    int row = 0;
    // Each call places a caption and widget in columns 0 and 1 and, when a right widget is given,
    // a second pair in columns 2 and 3, then moves down one row; Memo uses only the left pair.
    const auto add = [person, &row, this](const QString &caption, QWidget *left, const QString &caption2 = {},
                                          QWidget *right = nullptr) {
        person->addWidget(new QLabel(caption, this), row, 0);
        person->addWidget(left, row, 1);
        if (right) {
            person->addWidget(new QLabel(caption2, this), row, 2);
            person->addWidget(right, row, 3);
        }
        ++row;
    };
    add(tr("Employee Name"), cmbemptype, tr("Employee Type"), txtEmpType);
    add(tr("Communication Date"), DTPDate, tr("Tel Home"), txtTelHome);
    add(tr("Communication Time"), DTPTime, tr("Tel Cell"), txtTelCell);
    add(tr("Communication"), cmbcomm, tr("Call Center"), txtPosition);
    add(tr("Output"), cmbtype, tr("Max Hours per week"), txthours);
    add(tr("ShiftID"), cmbshiftid, tr("Consecutive Working Days"), txtCons);
    add(tr("Memo"), txtmemo);
    auto *signs = new QHBoxLayout;
    signs->addWidget(lblpresent);
    signs->addWidget(lblTrained);
    signs->addStretch();
    // The signs sit under the right-hand pair in the row after Memo.
    person->addLayout(signs, row, 2, 1, 2);

    cmdChk = named(new QPushButton(tr("&Check"), this), QStringLiteral("cmdChk"));
    cmdsave = named(new QPushButton(tr("&Save"), this), QStringLiteral("cmdsave"));
    cmdadd = named(new QPushButton(tr("&Add New"), this), QStringLiteral("cmdadd"));
    cmdexit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdexit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdChk, cmdsave, cmdadd, cmdexit})
        buttons->addWidget(b);

    Frame1 = named(new QGroupBox(tr("Shortcuts"), this), QStringLiteral("Frame1"));
    auto *shortcuts = new QGridLayout(Frame1);
    shortcuts->addWidget(new QLabel(tr("Press Ctrl key "), Frame1), 0, 0, 1, 7);
    // Caption i is button i, which connectControls wires to runShortcut(i), so this order is the
    // shortcut numbering.
    const char *const captions[] = {QT_TRANSLATE_NOOP("frmcallmain", "C&omm Search"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "Schedule"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "&Roster"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "A&vailability"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "Pending Shi&fts"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "&Working"),
                                    QT_TRANSLATE_NOOP("frmcallmain", "&Performance")};
    for (int i = 0; i < 7; ++i) {
        auto *b = named(new QPushButton(tr(captions[i]), Frame1), QStringLiteral("cmdShortcut_%1").arg(i));
        b->setFlat(true);
        // With no focus policy, clicking a shortcut leaves the keyboard focus in the field being
        // edited.
        b->setFocusPolicy(Qt::NoFocus);
        shortcuts->addWidget(b, 1, i);
        cmdShortcut[std::size_t(i)] = b;
    }
    Label17 = named(FormHelpers::HintLabel(tr("Press CTRL+N to add new record and F5 to Refresh at "
                                              "Communication Type && Communication Output."),
                                           this),
                    QStringLiteral("Label17"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addWidget(buildRecurrence());
    layout->addLayout(buttons);
    layout->addWidget(Frame1);
    layout->addWidget(Label17);
    for (QWidget *w : {static_cast<QWidget *>(cmbempcode), static_cast<QWidget *>(cmbCommID),
                       static_cast<QWidget *>(cmbTypeID), static_cast<QWidget *>(cmbTypeCat),
                       static_cast<QWidget *>(Label1)})
        w->hide();

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer2 = named(new QTimer(this), QStringLiteral("Timer2"));
    Timer1->setInterval(100);
    Timer2->setInterval(100);
    blink(Timer1, lblpresent);
    blink(Timer2, lblTrained);
}

QWidget *frmcallmain::buildRecurrence()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    dtpfrom = named(new DatePicker(box), QStringLiteral("dtpfrom"));
    Opttodate = named(new QRadioButton(tr("To Date"), box), QStringLiteral("Opttodate"));
    dtpto = named(new DatePicker(box), QStringLiteral("dtpto"));
    Optenddate = named(new QRadioButton(tr("End after "), box), QStringLiteral("Optenddate"));
    txtretimes = numberBox(QStringLiteral("txtretimes"), box);
    // The group makes To Date and End after exclusive of each other.
    auto *ends = new QButtonGroup(box);
    ends->addButton(Opttodate);
    ends->addButton(Optenddate);
    grid->addWidget(new QLabel(tr("From Date"), box), 0, 0);
    grid->addWidget(dtpfrom, 0, 1);
    grid->addWidget(Opttodate, 1, 0);
    grid->addWidget(dtpto, 1, 1);
    grid->addWidget(Optenddate, 2, 0);
    auto *times = new QHBoxLayout;
    times->addWidget(txtretimes);
    times->addWidget(new QLabel(tr("Occurance"), box));
    times->addStretch();
    grid->addLayout(times, 2, 1);

    Optdailyr = named(new QRadioButton(tr("&Daily"), box), QStringLiteral("Optdailyr"));
    optweekly = named(new QRadioButton(tr("W&eekly"), box), QStringLiteral("optweekly"));
    optmothly = named(new QRadioButton(tr("&Monthly"), box), QStringLiteral("optmothly"));
    auto *patterns = new QButtonGroup(box);
    auto *choice = new QVBoxLayout;
    for (QRadioButton *b : {Optdailyr, optweekly, optmothly}) {
        patterns->addButton(b);
        choice->addWidget(b);
    }
    // The pattern choice spans the three rows of date and end controls beside them.
    grid->addLayout(choice, 0, 2, 3, 1);

    const QStringList days = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                              QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                              QStringLiteral("Thursday"), QStringLiteral("Friday"),
                              QStringLiteral("Saturday")};
    FraDaily = named(new QGroupBox(tr("Daily"), box), QStringLiteral("FraDaily"));
    auto *daily = new QGridLayout(FraDaily);
    optevery = named(new QRadioButton(tr("Recur every"), FraDaily), QStringLiteral("optevery"));
    txtdailydays = numberBox(QStringLiteral("txtdailydays"), FraDaily);
    Optselected =
        named(new QRadioButton(tr("Selected days"), FraDaily), QStringLiteral("Optselected"));
    ScreenParts::OptionGroup(FraDaily, {optevery, Optselected});
    daily->addWidget(optevery, 0, 0);
    daily->addWidget(txtdailydays, 0, 1);
    daily->addWidget(new QLabel(tr("Days"), FraDaily), 0, 2);
    daily->addWidget(Optselected, 1, 0);
    Fraweek = named(new QGroupBox(tr("Weekly"), box), QStringLiteral("Fraweek"));
    auto *weekly = new QGridLayout(Fraweek);
    txtweek = numberBox(QStringLiteral("txtweek"), Fraweek);
    weekly->addWidget(new QLabel(tr("Recur every"), Fraweek), 0, 0);
    weekly->addWidget(txtweek, 0, 1);
    weekly->addWidget(new QLabel(tr("week(s)"), Fraweek), 0, 2);
    // Boxes 0 to 6 go into Daily and 7 to 13 into Weekly, with the same day names; (i % 7) / 4 and
    // (i % 7) % 4 put Sunday to Wednesday on row 2 and Thursday to Saturday on row 3, so box 11 is
    // Thursday at row 3, column 0 of Weekly.
    for (int i = 0; i < 14; ++i) {
        QGroupBox *frame = i < 7 ? FraDaily : Fraweek;
        auto *c = named(new QCheckBox(days[i % 7], frame), QStringLiteral("chkDay_%1").arg(i));
        chkDay[std::size_t(i)] = c;
        static_cast<QGridLayout *>(frame->layout())->addWidget(c, 2 + (i % 7) / 4, (i % 7) % 4);
    }

    FraMonthly = named(new QGroupBox(tr("Monthly"), box), QStringLiteral("FraMonthly"));
    auto *monthly = new QGridLayout(FraMonthly);
    Optday = named(new QRadioButton(tr("Day"), FraMonthly), QStringLiteral("Optday"));
    txtmonthday = numberBox(QStringLiteral("txtmonthday"), FraMonthly);
    txtmonth = numberBox(QStringLiteral("txtmonth"), FraMonthly);
    optsel = named(new QRadioButton(tr("The"), FraMonthly), QStringLiteral("optsel"));
    ScreenParts::OptionGroup(FraMonthly, {Optday, optsel});
    CmbDay = named(new QComboBox(FraMonthly), QStringLiteral("CmbDay"));
    // Ordinals for the monthly "The ... of every" pattern; setDefaults selects the first.
    CmbDay->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                      QStringLiteral("Fourth"), QStringLiteral("Last")});
    cmbDay1 = named(new QComboBox(FraMonthly), QStringLiteral("cmbDay1"));
    cmbDay1->addItems(days);
    txtmonth1 = numberBox(QStringLiteral("txtmonth1"), FraMonthly);
    monthly->addWidget(Optday, 0, 0);
    monthly->addWidget(txtmonthday, 0, 1);
    monthly->addWidget(new QLabel(tr(" of every"), FraMonthly), 0, 2);
    monthly->addWidget(txtmonth, 0, 3);
    monthly->addWidget(new QLabel(tr(" month"), FraMonthly), 0, 4);
    monthly->addWidget(optsel, 1, 0);
    monthly->addWidget(CmbDay, 1, 1);
    monthly->addWidget(cmbDay1, 1, 2);
    monthly->addWidget(new QLabel(tr("   of every"), FraMonthly), 1, 3);
    monthly->addWidget(txtmonth1, 1, 4);
    monthly->addWidget(new QLabel(tr(" month"), FraMonthly), 1, 5);

    // All three frames share one grid cell; showPattern leaves only the chosen one visible.
    grid->addWidget(FraDaily, 0, 3, 3, 1);
    grid->addWidget(Fraweek, 0, 3, 3, 1);
    grid->addWidget(FraMonthly, 0, 3, 3, 1);
    return box;
}

void frmcallmain::connectControls()
{
    Database &database = db();
    // The shared type-ahead works on the combos' line edits, which is why editableCombo removes
    // their own completers.
    FormHelpers::AutoCompleteTwoColumns(cmbemptype->lineEdit(), database, QStringLiteral("emp_emplastname"),
                                        QStringLiteral("emp_empfirstname"), QStringLiteral("tblemployee"));
    FormHelpers::AutoCompleteColumn(cmbtype->lineEdit(), database, QStringLiteral("comm_type"),
                                    QStringLiteral("tblcommoutput"));
    FormHelpers::AutoCompleteColumn(cmbcomm->lineEdit(), database, QStringLiteral("com_commtype"),
                                    QStringLiteral("tblcommunication"));
    FormHelpers::AutoCompleteColumn(cmbshiftid->lineEdit(), database, QStringLiteral("sft_shiftid"),
                                    QStringLiteral("tblshift"));
    // Every recurrence count box gets the digits-only key filter.
    for (QLineEdit *box : {txtretimes, txtdailydays, txtweek, txtmonth, txtmonth1, txtmonthday})
        FormHelpers::DigitsOnlyKey(box, cmbshiftid);
    // txtmemo's events also pass through this screen's event filter.
    txtmemo->installEventFilter(this);

    // Index -1, which a cleared list reports, is ignored so no lookup runs for an empty choice.
    connect(cmbemptype, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            guarded([this] { selectEmployee(); });
    });
    // activated comes from a user choice, not from code setting the text, so refilling the shift
    // list never triggers the Trained check.
    connect(cmbshiftid, &QComboBox::activated, this, [this] { guarded([this] { chooseShift(); }); });
    // toggled fires for the button turned off as well as the one turned on; checking on makes
    // showPattern run once per change.
    for (QRadioButton *b : {Optdailyr, optweekly, optmothly})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showPattern();
        });
    // A click on Monthly replaces the default day of month with today's; on the 23rd, txtmonthday
    // becomes 23.
    connect(optmothly, &QRadioButton::clicked, this,
            [this] { txtmonthday->setText(QString::number(clock().today().day())); });
    // Choosing Selected days ticks the seven Daily boxes, leaving the Weekly ones as they are.
    connect(Optselected, &QRadioButton::clicked, this, [this] {
        for (int i = 0; i < 7; ++i)
            chkDay[std::size_t(i)]->setChecked(true);
    });
    connect(cmdsave, &QPushButton::clicked, this, &frmcallmain::save);
    connect(cmdChk, &QPushButton::clicked, this, &frmcallmain::check);
    connect(cmdadd, &QPushButton::clicked, this, &frmcallmain::resetToNew);
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    for (int i = 0; i < 7; ++i)
        connect(cmdShortcut[std::size_t(i)], &QPushButton::clicked, this, [this, i] { runShortcut(i); });
}

void frmcallmain::setDefaults()
{
    // Only the typed text is cleared; the list items stay.
    for (QComboBox *box : {cmbemptype, cmbcomm, cmbtype, cmbshiftid})
        box->setEditText(QString());
    for (QLineEdit *box : {txtmemo, txtTelHome, txtTelCell, txtEmpType, txtPosition, txthours, txtCons})
        box->clear();
    Label1->clear();
    m_modifyCallId.reset();
    cmdsave->setText(tr("&Save"));
    Opttodate->setChecked(true);
    // The defaults: end by date, or after 10 occurrences if switched; daily every 1 day; weekly
    // every 1 week; monthly on day 7 of every 1 month or the first Sunday of every 1 month; all
    // fourteen day boxes ticked.
    txtretimes->setText(QStringLiteral("10"));
    Optdailyr->setChecked(true);
    optevery->setChecked(true);
    txtdailydays->setText(QStringLiteral("1"));
    txtweek->setText(QStringLiteral("1"));
    Optday->setChecked(true);
    txtmonthday->setText(QStringLiteral("7"));
    txtmonth->setText(QStringLiteral("1"));
    txtmonth1->setText(QStringLiteral("1"));
    CmbDay->setCurrentIndex(0);
    cmbDay1->setCurrentIndex(0);
    for (int i = 0; i < 14; ++i)
        chkDay[std::size_t(i)]->setChecked(true);
    // setChecked emits toggled only on a change, so when Daily was already checked this explicit
    // call is what shows its frame and hides the others.
    showPattern();
}

void frmcallmain::load()
{
    // Both signs stop and hide, so a fresh load shows neither until a new employee or shift starts
    // them.
    Timer1->stop();
    Timer2->stop();
    lblpresent->hide();
    lblTrained->hide();
    for (int i = 0; i < 7; ++i)
        chkDay[std::size_t(i)]->setChecked(true);
    fillShifts();
    // Weekly and Monthly are hidden; Daily's visibility stays as showPattern set it.
    FraMonthly->hide();
    Fraweek->hide();
    // The recurrence dates, the communication date and the time all start at the clock's present
    // moment.
    const QDate today = clock().today();
    dtpfrom->setValue(today);
    dtpto->setValue(today);
    DTPDate->setValue(today);
    DTPTime->setTime(clock().timeOfDay());
    fillEmployees();
    fillCommunicationTypes();
    fillOutputs();
}

void frmcallmain::fillEmployees()
{
    const QList<CallLog::Entry> employees = CallLog::activeEmployees(db());
    // An empty result leaves the previous lists in place instead of emptying them.
    if (employees.isEmpty())
        return;
    // Blocking signals keeps clearing and refilling from emitting currentIndexChanged, which would
    // otherwise run selectEmployee part way through the fill.
    const QSignalBlocker block(cmbemptype);
    const QString typed = cmbemptype->currentText();
    cmbemptype->clear();
    cmbempcode->clear();
    // Name and id are added together, one pair per entry in the same order, which listedId depends
    // on.
    for (const CallLog::Entry &e : employees) {
        cmbemptype->addItem(e.name);
        cmbempcode->addItem(QString::number(e.id));
    }
    // Index -1 with the typed text put back means a refill neither picks an entry nor loses what
    // was being typed.
    cmbemptype->setCurrentIndex(-1);
    cmbemptype->setEditText(typed);
}

void frmcallmain::fillCommunicationTypes()
{
    const QList<CallLog::Entry> types = CallLog::communicationTypes(db());
    if (types.isEmpty())
        return;
    const QString typed = cmbcomm->currentText();
    cmbcomm->clear();
    cmbCommID->clear();
    for (const CallLog::Entry &e : types) {
        cmbcomm->addItem(e.name);
        cmbCommID->addItem(QString::number(e.id));
    }
    cmbcomm->setCurrentIndex(-1);
    cmbcomm->setEditText(typed);
}

void frmcallmain::fillOutputs()
{
    const QList<CallLog::Output> outputs = CallLog::outputs(db());
    if (outputs.isEmpty())
        return;
    const QString typed = cmbtype->currentText();
    cmbtype->clear();
    cmbTypeID->clear();
    cmbTypeCat->clear();
    // Type, id and category are added together so all three lists stay aligned by index.
    for (const CallLog::Output &o : outputs) {
        cmbtype->addItem(o.type);
        cmbTypeID->addItem(QString::number(o.id));
        cmbTypeCat->addItem(o.category);
    }
    cmbtype->setCurrentIndex(-1);
    cmbtype->setEditText(typed);
}

void frmcallmain::fillShifts()
{
    // Unlike the other fills, an empty result here empties the shift list.
    const QStringList codes = CallLog::shiftCodes(db());
    const QString typed = cmbshiftid->currentText();
    cmbshiftid->clear();
    cmbshiftid->addItems(codes);
    cmbshiftid->setCurrentIndex(-1);
    cmbshiftid->setEditText(typed);
}

void frmcallmain::selectEmployee()
{
    // Both signs stop and hide first, so only the newly picked employee's state can start them.
    Timer1->stop();
    Timer2->stop();
    lblTrained->hide();
    lblpresent->hide();
    const std::optional<int> id = listedId(cmbemptype, cmbempcode);
    if (!id)
        return;
    // Present blinks when CallLog reports the employee present at today's date and the current
    // time of day.
    if (CallLog::isPresent(db(), *id, clock().today(), clock().timeOfDay()))
        Timer1->start();
    // Boxes of the previous employee never stay behind for this one.
    for (QLineEdit *box : {txtTelHome, txtTelCell, txtCons, txthours, txtEmpType, txtPosition})
        box->clear();
    // When CallLog has no details, the boxes stay empty.
    if (const std::optional<CallLog::EmployeeDetails> d = CallLog::employeeDetails(db(), *id)) {
        txtTelHome->setText(d->telHome);
        txtTelCell->setText(d->telCell);
        txtCons->setText(d->consecutiveDays);
        txthours->setText(d->maxHoursPerWeek);
        txtEmpType->setText(d->type);
        txtPosition->setText(d->position);
    }
}

void frmcallmain::chooseShift()
{
    // The shift code must be listed exactly and an employee name must be present before training
    // is checked.
    if (cmbshiftid->currentText().isEmpty() || cmbemptype->currentText().isEmpty() || !cmbChkShiftid())
        return;
    const std::optional<int> id = listedId(cmbemptype, cmbempcode);
    if (!id)
        return;
    // Only the Trained sign changes here; the Present sign keeps whatever selectEmployee set.
    if (CallLog::isTrained(db(), *id, cmbshiftid->currentText())) {
        Timer2->start();
    } else {
        Timer2->stop();
        lblTrained->hide();
    }
}

void frmcallmain::showPattern()
{
    // The three pattern buttons share an exclusive group, so at most one frame is shown.
    FraDaily->setVisible(Optdailyr->isChecked());
    Fraweek->setVisible(optweekly->isChecked());
    FraMonthly->setVisible(optmothly->isChecked());
}

void frmcallmain::resetToNew()
{
    // As if the screen were closed and opened again.
    setDefaults();
    // setDefaults clears the fields, load refills the lists and resets dates and signs, and focus
    // returns to the employee name.
    guarded([this] { load(); });
    cmbemptype->setFocus();
}

std::optional<int> frmcallmain::listedId(const QComboBox *visible, const QComboBox *ids) const
{
    // The entry chosen in the list, so that of two namesakes the one picked is meant; a typed
    // text stands for the first entry that has it.
    int index = visible->currentIndex();
    // With two "Smith, Ann" entries at 3 and 7, picking the second keeps index 7 because its text
    // still matches; typing the name with nothing picked, or after editing a picked entry, falls
    // back to findText and gets 3.
    if (index < 0 || visible->itemText(index) != visible->currentText())
        index = visible->findText(visible->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Empty text or no exact, case-sensitive match gives no id.
    if (index < 0 || visible->currentText().isEmpty())
        return std::nullopt;
    // The id comes from the twin list at the same index, so both lists must have been filled in
    // step.
    return ids->itemText(index).toInt();
}

bool frmcallmain::cmbChkShiftid() const
{
    // The match is exact and case-sensitive, so "d1" does not match a listed "D1".
    return !cmbshiftid->currentText().isEmpty()
        && cmbshiftid->findText(cmbshiftid->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

bool frmcallmain::cmbChkComm() const
{
    // True only when the text names a listed communication type, chosen or typed.
    return listedId(cmbcomm, cmbCommID).has_value();
}

bool frmcallmain::cmbChkType() const
{
    // True only when the text names a listed output, chosen or typed.
    return listedId(cmbtype, cmbTypeID).has_value();
}

bool frmcallmain::cmbChk()
{
    if (listedId(cmbemptype, cmbempcode))
        return true;
    // On failure the user is told and focus returns to the name so it can be corrected.
    prompter().information(tr("Sorry, Selected item not available"));
    cmbemptype->setFocus();
    return false;
}
