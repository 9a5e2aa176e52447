#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// The program itself, started as a script starts it: no display at all whatever the test's own
// environment, standard input given, and what it printed and its exit code read back.
struct ProgramRun
{
    int code = -1; // -1: it crashed or did not finish
    QString out;
    QString err;
};

// inChild runs in the child before the program starts (limits, signals).
inline ProgramRun runProgram(const QStringList &arguments, const std::function<void()> &inChild = {},
                             QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                             const QByteArray &input = {})
{
    QProcess p;
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(QStringLiteral(ROTAWEAVE_EXECUTABLE), arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return {};
    ProgramRun run;
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}
