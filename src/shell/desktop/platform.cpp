#include "shell/desktop/platform.h"

#include <QGuiApplication>

bool runsAsWaylandClient()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool isWaylandSession(const QByteArray &sessionType, const QByteArray &waylandDisplay)
{
    return sessionType == "wayland" || !waylandDisplay.isEmpty();
}
