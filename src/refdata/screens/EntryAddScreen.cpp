/*
 * Builds the shared frame of an add screen. The constructor only sets the title. Once the subclass
 * constructor has made its own fields, it calls finishScreen, which stacks a label-and-field form
 * above a right-aligned Save and Exit row. Save runs the subclass's save and Exit closes the
 * screen.
 */
#include "refdata/screens/EntryAddScreen.h"

#include "refdata/screens/RefdataWidgets.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using RefdataWidgets::named;

EntryAddScreen::EntryAddScreen(ScreenHost &host, Screen::Kind kind, const QString &caption)
    : Screen(host, kind)
{
    setWindowTitle(caption);
}

void EntryAddScreen::finishScreen(const RefdataWidgets::FieldRows &fields)
{
    cmdsave = named(new QPushButton(tr("&Save"), this), QStringLiteral("cmdsave"));
    cmdExit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdExit"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(RefdataWidgets::fieldForm(fields));
    layout->addLayout(RefdataWidgets::buttonRow({cmdsave, cmdExit}));
    connect(cmdsave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdExit, &QPushButton::clicked, this, &Screen::closeScreen);
}
