#pragma once

// How the windows stand on the desktop: above all others, above the background where the platform
// cannot keep a window on top, and at their fixed size when the platform maximises them all the
// same.

class QWidget;

// Places a window above all ordinary windows, or takes it out of that band, without moving or
// resizing it.
void setKeepOnTop(QWidget &window, bool onTop);
bool isKeptOnTop(const QWidget &window);
// Whether the platform can keep a window above others and place it: a Wayland compositor does
// both as it likes, and only keeps a window above the window it belongs to.
bool platformKeepsWindowsOnTop();
// Where the platform cannot keep a window on top: the window stays above the one it belongs to,
// as the compositor keeps a child above its parent.
void keepAbove(QWidget &window, QWidget &below);
// Lets go of the windows kept above one that closes: Qt would close them with it.
void releaseWindowsAbove(QWidget &below);
// A Wayland compositor gives the keyboard to the window it maps last, to its own clients and, under
// weston, to XWayland's windows too, whatever a window asks.
bool compositorActivatesLastMapped();
// Waits (at most 2 s, without taking user input) until a window just shown is on the screen and
// painted, so that the compositor has it before any window shown after it.
void waitUntilOnScreen(QWidget &window);
// Asks for the keyboard for a window once it is on the screen.
void activateOnScreen(QWidget &window);
// A window shown without the keyboard behind the one that has it: a window manager that guards
// the keyboard (mutter) marks it as demanding attention, which the desktop shows as a notice that
// the program is ready. Once it is on the screen the mark is taken back, as an alert that ends.
void forgoAttention(QWidget &window);
// Where the platform may maximise a window of fixed size all the same (a Wayland compositor
// maximises whatever its title bar asks for), the window takes the size it is given while it is
// maximised, its client area growing with it and the controls where they are, and gets its fixed
// size back once it is let go. Elsewhere nothing changes.
void followMaximise(QWidget &window, QWidget &client);
