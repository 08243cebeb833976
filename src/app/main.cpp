#include "app/zirmo.h"

#include "shell/desktop.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Without a display the window toolkit would abort with a trace; say plainly what is missing.
bool displayAvailable()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("zirmo: no display to open its windows on; start it from a desktop session "
                   "(DISPLAY or WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIRMO_APP_ID));
    installFontSubstitutions();
    Zirmo program;
    program.start();
    return application.exec();
}
