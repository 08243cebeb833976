/*
 * Settles, before Qt starts, whether to ask for the xcb platform. The environment is read into a
 * plain value, the decision uses only that value and the arguments, and the last step alone writes
 * the environment. An empty decision leaves the variable as it was.
 */
#include "platformchoice.h"

#include "shell/desktop/platform.h"

PlatformSetting PlatformSetting::fromEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("DISPLAY")};
}

namespace {
// Qt reads "-platform NAME", and "--platform NAME" as well.
bool namesPlatform(const QStringList &arguments)
{
    // Starts after the program's own name and stops one short of the end: a trailing "-platform"
    // with no value names nothing.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}
} // namespace

QByteArray chosenPlatform(const PlatformSetting &setting, const QStringList &arguments)
{
    if (!setting.qpaPlatform.isEmpty() || namesPlatform(arguments))
        return {};
    if (isWaylandSession(setting.sessionType, setting.waylandDisplay) && !setting.display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void choosePlatform(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = chosenPlatform(PlatformSetting::fromEnvironment(), arguments);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
