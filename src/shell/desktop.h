#pragma once

// Small wrappers over the window toolkit that every window uses.

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>

#include <exception>

class QWidget;

namespace Twips {
// Layout values are in twips; 15 twips make one logical pixel.
constexpr int perPixel = 15;
constexpr int toPixels(double twips)
{
    return twips < 0 ? -int((-twips + perPixel / 2.0) / perPixel)
                     : int((twips + perPixel / 2.0) / perPixel);
}
constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
constexpr QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
} // namespace Twips

// Maps the fonts the windows name onto free metric-compatible families. Call once, right after
// the application object exists.
void installFontSubstitutions();

// The face that a family named in a window's table resolves to (the family itself where no face
// stands in for it), and a font of that family asked for by that face.
QString windowFontFace(const QString &family);
QFont windowFont(const QString &family, double pointSize, bool bold = true, bool italic = false);

// The windows were designed on a light desktop: they keep its colours, whatever palette the desktop
// gives. Set once for the program, before any window opens.
void keepDesignedColours();

// The desktop's style, with the arrow of a menu bar that is too narrow for its menus read only
// when it is drawn: every window has a menu bar, and reading that arrow's pictures at once loads
// every image format the toolkit knows. Set once for the program, before any window opens.
void installStyle();

// Sets the background (and optionally the text colour) of a widget through its palette.
void setColours(QWidget &widget, const QColor &background, const QColor &text = QColor());
void setTextColour(QWidget &widget, const QColor &text);
// The background of a window's client area only: the controls on it keep their own colours.
void setWindowBackground(QWidget &client, const QColor &background);

// Places a window above all ordinary windows, or takes it out of that band, without moving or
// resizing it.
void setKeepOnTop(QWidget &window, bool onTop);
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
bool isKeptOnTop(const QWidget &window);
// Where the platform may maximise a window of fixed size all the same (a Wayland compositor
// maximises whatever its title bar asks for), the window takes the size it is given while it is
// maximised, its client area growing with it and the controls where they are, and gets its fixed
// size back once it is let go. Elsewhere nothing changes.
void followMaximise(QWidget &window, QWidget &client);

// A modal message box with one OK button; returns when it has been closed.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                 const QString &title);

// Deletes an object once control is back in the event loop and no message box is open any more.
// A window closed while a message is up (a delayed click landing under the box) still has the
// handler that showed the message running beneath it, and the box itself as a child.
void deleteAfterMessages(QObject *object);

// Runs a handler so that anything failing inside it ends the handler quietly, leaving the window
// as it stood.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
    }
}
