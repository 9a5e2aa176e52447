/*
 * Enters a reminder or changes one, above a list of the user's forthcoming reminders. The Save
 * button's caption doubles as the mode: "&Save" adds, and "&Modify" changes the reminder whose id
 * editReminder put in the hidden Label4. save leaves checking and writing to Reminders::save and
 * shows any refusal. reload resets date and time to now only in add mode, and re-reads the list
 * only when ShownRows says it is stale.
 */
#include "reminders/screens/frmRemNew.h"

#include "common/Platform.h"
#include "reminders/Reminders.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
const char *const saveCaption = QT_TRANSLATE_NOOP("frmRemNew", "&Save");
const char *const modifyCaption = QT_TRANSLATE_NOOP("frmRemNew", "&Modify");
} // namespace

frmRemNew::frmRemNew(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Reminder ( Mannual Reminder )   "));
    DTPDate = new DatePicker(this, true);
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPTime = new QTimeEdit(this);
    DTPTime->setObjectName(QStringLiteral("DTPTime"));
    DTPTime->setDisplayFormat(QStringLiteral("HH:mm"));
    txtRemMemo = new QLineEdit(this);
    txtRemMemo->setObjectName(QStringLiteral("txtRemMemo"));
    txtRemMemo->installEventFilter(this);
    ReminderGrid = new Grid(this);
    ReminderGrid->setObjectName(QStringLiteral("ReminderGrid"));
    cmdSave = new QPushButton(tr(saveCaption), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdAddNew = new QPushButton(tr("&Add New"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("Date"), DTPDate);
    form->addRow(tr("Time"), DTPTime);
    form->addRow(tr("Reminder Memo"), txtRemMemo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("List of ForthComming Reminder "), this));
    layout->addWidget(ReminderGrid);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(cmdSave, &QPushButton::clicked, this, &frmRemNew::save);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmRemNew::addNew);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    reload();
}

bool frmRemNew::modifyMode() const
{
    // Compares against the same translated caption that editReminder sets, so both must keep using
    // one constant.
    return cmdSave->text() == tr(modifyCaption);
}

bool frmRemNew::eventFilter(QObject *watched, QEvent *event)
{
    // "&" typed into the memo is written out as " and" at its end.
    if (watched == txtRemMemo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->text() == QLatin1String("&")) {
        // Returning true consumes the key, so the "&" never reaches the box; the words go at the
        // end even if the cursor was elsewhere, e.g. "Call A" becomes "Call A and".
        txtRemMemo->setText(txtRemMemo->text() + QStringLiteral(" and"));
        txtRemMemo->setCursorPosition(int(txtRemMemo->text().size()));
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void frmRemNew::activated()
{
    reload();
}

void frmRemNew::reload()
{
    // In modify mode the reminder's own date and time are kept.
    if (cmdSave->text() == tr(saveCaption)) {
        const QDateTime now = clock().now();
        DTPDate->setValue(now.date());
        // Seconds are dropped to match the minute precision of reminders.
        DTPTime->setTime(QTime(now.time().hour(), now.time().minute()));
    }
    // The reminders from today on: read again on a new day or after a change.
    const QDateTime today(clock().today(), QTime());
    if (m_shown.current(db(), session().username, today))
        return;
    guarded([&] {
        // The version is taken before the read, so a change made while reading is newer than the
        // one recorded, and the next reload reads again.
        const quint64 seen = db().dataVersion();
        ReminderGrid->setTable(Reminders::forthcoming(db(), clock(), session().username));
        m_shown.readAt(seen, session().username, today);
    });
}

void frmRemNew::addNew()
{
    reload();
    txtRemMemo->clear();
    DTPDate->setFocus();
}

void frmRemNew::editReminder(int id, const QDate &date, const QTime &time, const QString &memo)
{
    // Label4 is hidden; save reads the id back from its text with toInt.
    Label4->setText(QString::number(id));
    cmdSave->setText(tr(modifyCaption));
    cmdSave->setEnabled(true);
    cmdAddNew->setEnabled(false);
    DTPDate->setValue(date);
    DTPTime->setTime(time);
    txtRemMemo->setText(memo);
}

void frmRemNew::save()
{
    const bool modifying = modifyMode();
    const std::optional<int> id = modifying ? std::optional<int>(Label4->text().toInt()) : std::nullopt;
    const Reminders::Entry entry {DTPDate->value(), DTPTime->time(), txtRemMemo->text()};
    guarded([&] {
        if (const auto refused = Reminders::save(db(), clock(), session().username, entry, id)) {
            prompter().message(*refused);
            return;
        }
        prompter().message(tr("Reminder Saved"));
        reload();
        // After a change Save is disabled so the same change isn't sent twice; after an add,
        // reload has reset date and time to now and the memo is cleared for the next one.
        if (modifying)
            cmdSave->setEnabled(false);
        else
            txtRemMemo->clear();
    });
}
