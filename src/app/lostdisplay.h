#pragma once

// The program's own line when the display goes away under it.

#include <QByteArray>

// A display that goes away under the running program (its server or the desktop's compositor
// ends, the session is closed) ends the program in the words of whoever reads it first: Qt's X11
// or Wayland plugin, or the GTK of the desktop theme that Qt loads under GNOME and Xfce, which
// says nothing at all on X11. Each is met on its way out, and the program says it in one line of
// its own and ends with their failure status, 1.
//
// Before the application object exists: the toolkit's messages, and what the desktop theme's GTK
// says (through GLib's log, where the desktop has one). x11Display is the display named on the
// command line, if any.
void reportLostDisplay(const QByteArray &x11Display);
