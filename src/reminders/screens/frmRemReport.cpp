/*
 * Collects the criteria for a search of the user's reminders: a period (particular date, between
 * two dates, month, year or complete) and an optional memo, status and time range. request reads
 * the widgets into a ReminderSearch::Request. search runs it, letting the search prompt and clear
 * what it refuses, then opens frmRemReport1 with the adjusted request and the data version read
 * before the search. The memo box completes from the user's own memos as keys are released.
 */
#include "reminders/screens/frmRemReport.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "data/Database.h"
#include "reminders/screens/frmRemReport1.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Month names 1 to 12 in calendar order, for the period's month choice.
QStringList monthNames()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << DateText::monthName(m);
    return names;
}
} // namespace

// yearsOffered and clock() run in the member initialiser; they rely on the Screen base, which is
// already built by then.
frmRemReport::frmRemReport(ScreenHost &host)
    : Screen(host, Kind::Search)
    , period(this,
             {tr(" &Particular Date"), tr(" &Between 2 Dates from"), tr(" &Month"), tr(" &Year"),
              tr(" &Complete")},
             monthNames(), yearsOffered(), clock().today())
{
    setWindowTitle(tr("Report Of Reminder"));
    period.select(DatePeriod::Kind::ParticularDate);
    chkMemo = new QCheckBox(tr("&Reminder Memo"), this);
    chkMemo->setObjectName(QStringLiteral("chkMemo"));
    txtRemMemo = new QLineEdit(this);
    txtRemMemo->setObjectName(QStringLiteral("txtRemMemo"));
    txtRemMemo->installEventFilter(this);
    chkStatus = new QCheckBox(tr("S&tatus"), this);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    // The status filter starts ticked, on the first status text.
    chkStatus->setChecked(true);
    cmbstatus = new QComboBox(this);
    cmbstatus->setObjectName(QStringLiteral("cmbstatus"));
    cmbstatus->addItems(ReminderSearch::statusTexts());
    cmbstatus->setCurrentIndex(0);
    chkTime = new QCheckBox(tr("&Time"), this);
    chkTime->setObjectName(QStringLiteral("chkTime"));
    time1 = new MaskedEdit(MaskedEdit::Kind::Time, this);
    time1->setObjectName(QStringLiteral("time1"));
    time2 = new MaskedEdit(MaskedEdit::Kind::Time, this);
    time2->setObjectName(QStringLiteral("time2"));
    cmdSearch = new QPushButton(tr("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto *grid = new QGridLayout;
    period.addTo(*grid);
    grid->addWidget(chkMemo, 5, 0);
    grid->addWidget(txtRemMemo, 5, 1, 1, 3);
    grid->addWidget(chkStatus, 6, 0);
    grid->addWidget(cmbstatus, 6, 1);
    grid->addWidget(chkTime, 7, 0);
    grid->addWidget(time1, 7, 1);
    grid->addWidget(new QLabel(tr("to"), this), 7, 2);
    grid->addWidget(time2, 7, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ScreenParts::ButtonRow({cmdSearch, cmdExit}));

    connect(cmdSearch, &QPushButton::clicked, this, &frmRemReport::search);
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}

QStringList frmRemReport::yearsOffered()
{
    const int thisYear = clock().today().year();
    QStringList years {QString::number(thisYear)};
    // If the look-up throws, the assignment never happens and only the current year is offered.
    guarded([&] { years = ReminderSearch::years(db(), session().username, thisYear); });
    return years;
}

bool frmRemReport::eventFilter(QObject *watched, QEvent *event)
{
    // Type-ahead on the memo from the user's own reminders.
    if (watched == txtRemMemo && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Backspace, Delete and non-printing keys do not complete, so removing text doesn't put it
        // back; on key release the box already holds the typed character.
        if (key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete && !key->text().isEmpty()
            && key->text().at(0).isPrint()) {
            const QString typed = txtRemMemo->text();
            try {
                if (const auto match =
                        ReminderSearch::firstMemoStartingWith(db(), session().username, typed)) {
                    txtRemMemo->setText(*match);
                    // The completion after the typed part is selected, so the next key replaces
                    // it; typed "Me" with the match "Meeting" selects 5 characters from position
                    // 2.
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
    period.readInto(r);
    r.byMemo = chkMemo->isChecked();
    r.memo = txtRemMemo->text();
    r.byStatus = chkStatus->isChecked();
    r.status = cmbstatus->currentText();
    r.byTime = chkTime->isChecked();
    // An incomplete box gives an invalid QTime, which the search treats as a range not filled in.
    r.time1 = time1->isComplete() ? DateText::parseHhmm(time1->maskedText()) : QTime();
    r.time2 = time2->isComplete() ? DateText::parseHhmm(time2->maskedText()) : QTime();
    return r;
}

void frmRemReport::search()
{
    guarded([&] {
        ReminderSearch::Request r = request();
        // Taken before the search, so the list can later tell whether its rows are still current.
        const quint64 seen = db().dataVersion();
        // r is passed by reference and may be cleared by the search; the list keeps that cleared
        // request for its refreshes.
        const auto result = ReminderSearch::search(db(), prompter(), session().username, r);
        if (!result)
            return;
        if (result->reminders == 0) {
            prompter().message(tr("No Record"));
            return;
        }
        host().showWith<frmRemReport1>([&](auto *grid) { grid->showResult(r, result->table, seen); });
    });
}
