#pragma once

// How the windows stand on the desktop: in the band above all ordinary windows, above a parent
// window as its child, and at their fixed size when the desktop maximises them all the same.
// Which of these a desktop needs is for its abilities (platform.h) to say.

#include <functional>

class QWidget;

// Places a window in the band above all ordinary windows (Qt's stays-on-top hint), or takes it
// out of that band, without moving or resizing it.
void setStaysOnTop(QWidget &window, bool onTop);
// Makes a window that is about to be shown a child (transient) of a shown one, which the window
// manager or compositor keeps it above.
void keepAboveAsChild(QWidget &window, QWidget &parent);
// Lets go of the children of a window that closes: Qt would close them with it.
void releaseChildWindows(QWidget &parent);
// Asks for the keyboard for a window once it is on the screen.
void activateOnScreen(QWidget &window);
// Takes back, once a window is on the screen, the "demands attention" mark that a window manager
// gave it as it mapped it without the keyboard, as an alert that ends.
void forgoAttention(QWidget &window);
// Runs an action once a window is on the screen: after its first exposure, which paints it and
// hands its contents to the desktop. Nothing runs if the window is destroyed before.
void afterFirstExposure(QWidget &window, std::function<void()> action);
// The window takes the size it is given while the desktop has it maximised, its client area
// growing with it and the controls where they are, and gets its fixed size back once it is let go.
void followMaximise(QWidget &window, QWidget &client);
