/*
 * A modal box with a bold, centred message and three buttons; each button stores its answer in
 * msg2 and accepts the dialog, so the caller reads msg2 after exec() returns. setText() resizes
 * the box to fit the message and centres it on the primary screen.
 */
#include "scheduling/screens/frmMsg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmMsg::frmMsg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(tr("Message!!"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFrameShape(QFrame::Box);
    Label1->setMinimumWidth(460);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    cmd1 = new QPushButton(tr("&Change"), this);
    cmd1->setObjectName(QStringLiteral("cmd1"));
    cmd2 = new QPushButton(tr("&Overtime"), this);
    cmd2->setObjectName(QStringLiteral("cmd2"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    // Every button accepts, so exec() returns the same result for all three and only msg2 tells
    // them apart.
    const auto answer = [this](int value) {
        msg2 = value;
        accept();
    };
    connect(cmd1, &QPushButton::clicked, this, [answer] { answer(2); });
    connect(cmd2, &QPushButton::clicked, this, [answer] { answer(1); });
    connect(cmdexit, &QPushButton::clicked, this, [answer] { answer(3); });
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmd1, cmd2, cmdexit}) {
        // With autoDefault off, no button becomes the default, so Enter does not pick an answer.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMsg::setText(const QString &text)
{
    Label1->setText(text);
    // adjustSize() runs first so that rect() already has the new text's size when the box is
    // centred.
    adjustSize();
    // Centred on the screen rather than on its owner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
