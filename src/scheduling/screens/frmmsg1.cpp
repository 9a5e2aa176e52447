/*
 * A modal dialog that asks one booking question with four buttons, whose captions come from
 * BookingQuestions::familyButtons(). setQuestion() fills the bold, centred label, and a click
 * stores that button's index and accepts the dialog.
 */
#include "scheduling/screens/frmmsg1.h"

#include "scheduling/BookingEngine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmmsg1::frmmsg1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmmsg1"));
    setWindowTitle(tr("Message"));
    setModal(true);
    lblyear = new QLabel(this);
    lblyear->setObjectName(QStringLiteral("lblyear"));
    lblyear->setAlignment(Qt::AlignCenter);
    lblyear->setWordWrap(true);
    QFont bold = lblyear->font();
    bold.setBold(true);
    lblyear->setFont(bold);
    lblyear->setMinimumWidth(420);
    auto *buttons = new QHBoxLayout;
    const QStringList &captions = BookingQuestions::familyButtons();
    // The captions list must hold at least four entries; i is captured by value, so each button
    // records its own index.
    for (int i = 0; i < 4; ++i) {
        cmd[std::size_t(i)] = new QPushButton(captions[i], this);
        cmd[std::size_t(i)]->setObjectName(QStringLiteral("cmd_%1").arg(i));
        cmd[std::size_t(i)]->setAutoDefault(false);
        buttons->addWidget(cmd[std::size_t(i)]);
        connect(cmd[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_answer = i;
            accept();
        });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblyear);
    layout->addLayout(buttons);
    // A fixed size makes the dialog fit the wrapped question text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmmsg1::setQuestion(const QString &text)
{
    lblyear->setText(text);
}
