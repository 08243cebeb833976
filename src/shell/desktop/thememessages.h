#pragma once

// What the desktop theme's own toolkit says: the GTK that Qt loads for its theme under GNOME and
// Xfce writes to GLib's log, not to Qt's messages.

class QString;

using ThemeMessageWatch = void (*)(const QString &text);

// Shows `watch` each message of GTK's display (the Gdk domain) before the log writes it as it
// would. Once, before the application object loads the theme: GLib leaves the one writer of its
// log to the program, and takes it only once. Where no desktop theme writes such a log, nothing.
void watchThemeMessages(ThemeMessageWatch watch);
