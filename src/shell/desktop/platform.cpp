/*
 * Turns the platform name and two environment variables into a set of yes-or-no answers; the first
 * desktopAbilities() call reads them, and later calls return that same result.
 */
#include "shell/desktop/platform.h"

#include <QGuiApplication>

DesktopAbilities DesktopAbilities::of(const QString &platformName, const QByteArray &sessionType,
                                      const QByteArray &waylandDisplay)
{
    DesktopAbilities abilities;
    const bool waylandClient = platformName.startsWith(QLatin1String("wayland"));
    // With xcb and WAYLAND_DISPLAY at "wayland-0", this is true: the keyboard goes to the window
    // mapped last, yet windows stay on top and Qt's bell remains.
    const bool throughXWayland =
        platformName == QLatin1String("xcb") && isWaylandSession(sessionType, waylandDisplay);
    abilities.keepsWindowsOnTop = !waylandClient;
    abilities.keepsBackgroundBelow = !waylandClient;
    abilities.givesKeyboardToLastMapped = waylandClient || throughXWayland;
    abilities.dropsEarlyMaximise = abilities.givesKeyboardToLastMapped;
    abilities.maximisesFixedSizeWindows = waylandClient;
    abilities.marksWindowsShownBehind = !waylandClient;
    abilities.hasQtBell = !waylandClient;
    return abilities;
}

const DesktopAbilities &desktopAbilities()
{
    Q_ASSERT_X(qGuiApp, "desktopAbilities", "asked before the application exists");
    static const DesktopAbilities abilities = DesktopAbilities::of(
        QGuiApplication::platformName(), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
    return abilities;
}

bool isWaylandSession(const QByteArray &sessionType, const QByteArray &waylandDisplay)
{
    // Either sign is enough: a non-empty WAYLAND_DISPLAY counts even where XDG_SESSION_TYPE is
    // unset or "x11".
    return sessionType == "wayland" || !waylandDisplay.isEmpty();
}
