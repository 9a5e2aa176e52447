#include "reminders/screens/frmRemReport.h"

#include "data/Database.h"
#include "reminders/screens/frmRemReport1.h"
#include "shell/DateText.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/Inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QComboBox *yearList(const char *name, const QStringList &years, int selected, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->addItems(years);
    combo->setCurrentIndex(combo->findText(QString::number(selected)));
    return combo;
}
} // namespace

frmRemReport::frmRemReport(MDIRotaweave &main)
    : Screen(main, Kind::Search)
{
    setWindowTitle(QStringLiteral("Report Of Reminder"));
    const QDate today = clock().today();
    const char *const captions[]
        = {" &Particular Date", " &Between 2 Dates from", " &Month", " &Year", " &Complete"};
    for (int i = 0; i < 5; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    Option1[0]->setChecked(true);
    DTPicker1 = new DatePicker(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker2 = new DatePicker(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker3 = new DatePicker(this);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    for (DatePicker *picker : {DTPicker1, DTPicker2, DTPicker3})
        picker->setValue(today);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int m = 1; m <= 12; ++m)
        Combo1->addItem(DateText::monthName(m));
    Combo1->setCurrentIndex(-1);
    QStringList years {QString::number(today.year())};
    guarded([&] { years = ReminderSearch::years(db(), session().username, today.year()); });
    Combo6 = yearList("Combo6", years, today.year(), this);
    Combo2 = yearList("Combo2", years, today.year(), this);
    chkMemo = new QCheckBox(QStringLiteral("&Reminder Memo"), this);
    chkMemo->setObjectName(QStringLiteral("chkMemo"));
    txtRemMemo = new QLineEdit(this);
    txtRemMemo->setObjectName(QStringLiteral("txtRemMemo"));
    txtRemMemo->installEventFilter(this);
    chkStatus = new QCheckBox(QStringLiteral("S&tatus"), this);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    chkStatus->setChecked(true);
    cmbstatus = new QComboBox(this);
    cmbstatus->setObjectName(QStringLiteral("cmbstatus"));
    cmbstatus->addItems(ReminderSearch::statusTexts());
    cmbstatus->setCurrentIndex(0);
    chkTime = new QCheckBox(QStringLiteral("&Time"), this);
    chkTime->setObjectName(QStringLiteral("chkTime"));
    time1 = new MaskedEdit(MaskedEdit::Kind::Time, this);
    time1->setObjectName(QStringLiteral("time1"));
    time2 = new MaskedEdit(MaskedEdit::Kind::Time, this);
    time2->setObjectName(QStringLiteral("time2"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto *grid = new QGridLayout;
    grid->addWidget(Option1[0], 0, 0);
    grid->addWidget(DTPicker1, 0, 1);
    grid->addWidget(Option1[1], 1, 0);
    grid->addWidget(DTPicker2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("  to"), this), 1, 2);
    grid->addWidget(DTPicker3, 1, 3);
    grid->addWidget(Option1[2], 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(Combo6, 2, 3);
    grid->addWidget(Option1[3], 3, 0);
    grid->addWidget(Combo2, 3, 1);
    grid->addWidget(Option1[4], 4, 0);
    grid->addWidget(chkMemo, 5, 0);
    grid->addWidget(txtRemMemo, 5, 1, 1, 3);
    grid->addWidget(chkStatus, 6, 0);
    grid->addWidget(cmbstatus, 6, 1);
    grid->addWidget(chkTime, 7, 0);
    grid->addWidget(time1, 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("to"), this), 7, 2);
    grid->addWidget(time2, 7, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, &frmRemReport::search);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

bool frmRemReport::eventFilter(QObject *watched, QEvent *event)
{
    // Type-ahead on the memo from the user's own reminders.
    if (watched == txtRemMemo && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete && !key->text().isEmpty()
            && key->text().at(0).isPrint()) {
            const QString typed = txtRemMemo->text();
            try {
                if (const auto match
                    = ReminderSearch::firstMemoStartingWith(db(), session().username, typed)) {
                    txtRemMemo->setText(*match);
                    txtRemMemo->setSelection(int(typed.size()), int(match->size() - typed.size()));
                }
            } catch (const DbError &) {
                // A failed look-up leaves the text as typed.
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

ReminderSearch::Request frmRemReport::request() const
{
    ReminderSearch::Request r;
    const ReminderSearch::Period periods[]
        = {ReminderSearch::Period::ParticularDate, ReminderSearch::Period::Between,
            ReminderSearch::Period::Month, ReminderSearch::Period::Year, ReminderSearch::Period::Complete};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            r.period = periods[i];
    }
    r.date = DTPicker1->value();
    r.from = DTPicker2->value();
    r.to = DTPicker3->value();
    r.month = Combo1->currentIndex() + 1;
    r.monthYear = Combo6->currentText();
    r.year = Combo2->currentText();
    r.byMemo = chkMemo->isChecked();
    r.memo = txtRemMemo->text();
    r.byStatus = chkStatus->isChecked();
    r.status = cmbstatus->currentText();
    r.byTime = chkTime->isChecked();
    r.time1 = time1->isComplete() ? DateText::parseHhmm(time1->maskedText()) : QTime();
    r.time2 = time2->isComplete() ? DateText::parseHhmm(time2->maskedText()) : QTime();
    return r;
}

void frmRemReport::search()
{
    guarded([&] {
        ReminderSearch::Request r = request();
        const auto result = ReminderSearch::search(db(), prompter(), session().username, r);
        if (!result)
            return;
        if (result->reminders == 0) {
            prompter().message(QStringLiteral("No Record"));
            return;
        }
        mainWindow().show<frmRemReport1>()->showResult(r, result->table);
    });
}
