#pragma once

// Which kind of desktop session the program runs in.

#include <QByteArray>

// Whether the program runs as a Wayland client (Qt's wayland platform): such a client can neither
// place its windows nor keep one above others, and Qt has no bell for it.
bool runsAsWaylandClient();
// Whether the desktop session is a Wayland one, as XDG_SESSION_TYPE and WAYLAND_DISPLAY tell; its
// compositor may offer XWayland beside it.
bool isWaylandSession(const QByteArray &sessionType, const QByteArray &waylandDisplay);
