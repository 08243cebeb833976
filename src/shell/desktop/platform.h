#pragma once

// Which kind of desktop session the program runs in, and what its desktop lets the program do.

#include <QByteArray>
#include <QString>

// What the desktop lets the program do, answered once for the run from the platform that Qt runs
// on and the session around it. Every special case of how the windows stand and who gets the
// keyboard is keyed by one of these.
struct DesktopAbilities {
    // Keeps a window above all others (On Top): an X11 window manager honours the stays-on-top
    // hint. A Wayland compositor keeps a window only above the window it belongs to.
    bool keepsWindowsOnTop = true;
    // Keeps the background below the windows brought up by itself: a Wayland compositor raises
    // the maximised background over them once it has its full size, and mutter on Wayland gives
    // it the keyboard then; only a child is kept above its parent there.
    bool keepsBackgroundBelow = true;
    // Gives the keyboard to the window it maps last, whatever a window asks: weston and mutter on
    // Wayland, to their own clients and to XWayland's windows. The background, which a compositor
    // maps only once it has its full size, must then be on the screen before the window that is
    // brought up over it is shown.
    bool givesKeyboardToLastMapped = false;
    // May drop the maximised state that a window asks for before it is mapped: weston's window
    // manager for XWayland does. The session does not tell weston from mutter, so wherever the
    // keyboard goes to the window mapped last the state is asked again once the window is on the
    // screen, if it has not come.
    bool dropsEarlyMaximise = false;
    // Maximises a window of fixed size all the same: Qt's own title bar on Wayland has a maximise
    // button on every window, and the compositor honours it (weston does).
    bool maximisesFixedSizeWindows = false;
    // Marks a window shown without the keyboard behind the one that has it as demanding
    // attention: a window manager that guards the keyboard (mutter on X11, and for X11 clients
    // in a GNOME Wayland session), which the desktop shows as a notice that the program is ready.
    bool marksWindowsShownBehind = true;
    // Qt's bell (the X server's); a Wayland client has none and rings the sound theme's bell.
    bool hasQtBell = true;

    // The answers for a platform (Qt's platform name) in a session (XDG_SESSION_TYPE and
    // WAYLAND_DISPLAY).
    static DesktopAbilities of(const QString &platformName, const QByteArray &sessionType,
                               const QByteArray &waylandDisplay);
};

// The answers for this run, asked once the application exists: the platform and the session do
// not change while it runs.
const DesktopAbilities &desktopAbilities();

// Whether the desktop session is a Wayland one, as XDG_SESSION_TYPE and WAYLAND_DISPLAY tell; its
// compositor may offer XWayland beside it.
bool isWaylandSession(const QByteArray &sessionType, const QByteArray &waylandDisplay);
