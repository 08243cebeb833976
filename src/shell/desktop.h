#pragma once

// Small wrappers over the window toolkit that every window uses.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>

#include <exception>
#include <thread>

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

// Whether the program runs as a Wayland client (Qt's wayland platform): such a client can neither
// place its windows nor keep one above others, and Qt has no bell for it.
bool runsAsWaylandClient();
// Whether the desktop session is a Wayland one, as XDG_SESSION_TYPE and WAYLAND_DISPLAY tell; its
// compositor may offer XWayland beside it.
bool isWaylandSession(const QByteArray &sessionType, const QByteArray &waylandDisplay);

// The desktop's font configuration, read on a second core while the display opens, which takes
// about as long: made before the application object, and waited for before the first font is
// asked for (the destructor waits too).
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    void wait();

private:
    std::thread m_reading;
};

// Maps the fonts the windows name onto free metric-compatible families. Call once, right after
// the application object exists.
void installFontSubstitutions();

// The face that a family named in a window's table resolves to (the family itself where no face
// stands in for it), and a font of that family asked for by that face.
QString windowFontFace(const QString &family);
QFont windowFont(const QString &family, double pointSize, bool bold = true, bool italic = false);

// Gives a widget the desktop's font whole, as menus have it, whatever the font of its window.
void keepSystemFont(QWidget &widget);

// The desktop's style, with the colours of the light desktop the windows were designed on,
// whatever palette the desktop gives, and with its standard icons made once and read only when
// drawn (a menu bar's overflow arrow, a message box's buttons). Set once for the program, before
// any window opens.
void installStyle();

// Sets the background (and optionally the text colour) of a widget through its palette.
void setColours(QWidget &widget, const QColor &background, const QColor &text = QColor());
void setTextColour(QWidget &widget, const QColor &text);
// The background of a window's client area only: the controls on it keep their own colours.
void setWindowBackground(QWidget &client, const QColor &background);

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
