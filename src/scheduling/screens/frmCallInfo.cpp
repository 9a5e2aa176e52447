/*
 * A fixed-size window showing the communication log's check findings as unwrapped text, from which
 * the user can go on to save. appendCollected() adds to what is already shown. Save closes this
 * window and then clicks the open log's save button.
 */
#include "scheduling/screens/frmCallInfo.h"

#include "scheduling/screens/frmcallmain.h"
#include "shell/widgets/ScreenHost.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

frmCallInfo::frmCallInfo(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Communication Information"));
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtInfo);
    layout->addLayout(buttons);
    setFixedSize(560, 360);

    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // The host reference is kept in a local because, after closeScreen(), only it and not this
        // screen is used.
        ScreenHost &owner = this->host(); // outlives this screen, which closes first
        closeScreen();
        // With no log open, Save only closes this window.
        if (auto *log = owner.find<frmcallmain>())
            log->cmdsave->click();
    });
}

void frmCallInfo::appendCollected(const QString &text)
{
    txtInfo->setPlainText(txtInfo->toPlainText() + text);
}
