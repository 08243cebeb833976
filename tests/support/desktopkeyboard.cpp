#include "desktopkeyboard.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>

// Before Xlib, whose KeyPress is a macro.
bool DesktopKeyboard::PressWatch::eventFilter(QObject *, QEvent *event)
{
    // A key that is a shortcut reaches the program as a shortcut override, not as a key press.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        seen = true;
    return false;
}

Qt::Key DesktopKeyboard::keyOf(char c)
{
    return c >= 'a' && c <= 'z' ? Qt::Key(Qt::Key_A + (c - 'a')) : Qt::Key(c);
}

#if ZIRMO_LINUX_DESKTOP
// Xlib last: its macros (None, Bool, Status...) would clash with Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct DesktopKeyboard::Displays {
    Display *keys = nullptr;    // where the keys go in
    Display *program = nullptr; // the program's own X server, where it has one
    ~Displays()
    {
        if (program && program != keys)
            XCloseDisplay(program);
        if (keys)
            XCloseDisplay(keys);
    }
};

namespace {
// Opens a display with the cookie of its own server: a nested compositor's XWayland has a cookie
// of its own, and XAUTHORITY names that one.
Display *openDisplay(const QByteArray &name, const QByteArray &cookieFile)
{
    const QByteArray cookie = qgetenv("XAUTHORITY");
    if (!cookieFile.isEmpty())
        qputenv("XAUTHORITY", cookieFile);
    Display *display = XOpenDisplay(name.constData());
    if (!cookieFile.isEmpty())
        qputenv("XAUTHORITY", cookie);
    return display;
}

KeySym keySymOf(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XK_0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Return:
        return XK_Return;
    case Qt::Key_Tab:
        return XK_Tab;
    case Qt::Key_Backtab:
        return XK_ISO_Left_Tab;
    case Qt::Key_Space:
        return XK_space;
    case Qt::Key_Backspace:
        return XK_BackSpace;
    case Qt::Key_Escape:
        return XK_Escape;
    case Qt::Key_Down:
        return XK_Down;
    case Qt::Key_Up:
        return XK_Up;
    default:
        return NoSymbol;
    }
}

} // namespace

// Keys go in one at a time from a timer, at a person's pace, while the program's event loop runs.
// A key is let go only once the program has had its press, and a moment later, as a person sees
// the press answered. weston dismisses a menu whose opening key was let go before the program
// asked for the menu, which a machine held back for a moment would otherwise do: a key that opens
// a menu is held until the menu shows.
void DesktopKeyboard::sendKey(unsigned long sym, bool down, int holdMs, Answered answered)
{
    const KeyCode code = XKeysymToKeycode(m_x->keys, KeySym(sym));
    if (code == 0)
        return;
    m_queue.append({code, down, holdMs, answered});
    if (!m_pace.isActive())
        m_pace.start(0);
}

void DesktopKeyboard::sendNext()
{
    if (m_queue.isEmpty())
        return;
    const bool answered = m_pendingAnswer == Answered::ByAMenu
                              ? QApplication::activePopupWidget() != nullptr
                              : m_pressWatch.seen;
    if (m_pressPending && !answered && !m_pressWait.hasExpired()) {
        m_pace.start(5);
        return;
    }
    const QueuedKey key = m_queue.takeFirst();
    m_pressPending = key.down;
    m_pendingAnswer = key.answered;
    m_pressWatch.seen = false;
    // Within the desktop's delay before a held key repeats (Qt's Wayland client repeats after
    // 400 ms, the X server after 660 ms).
    m_pressWait.setRemainingTime(300);
    XTestFakeKeyEvent(m_x->keys, key.code, key.down ? True : False, CurrentTime);
    XSync(m_x->keys, False);
    if (!m_queue.isEmpty())
        m_pace.start(key.holdMs);
}

void DesktopKeyboard::sendChord(unsigned long sym, bool shift, Qt::KeyboardModifiers modifiers,
                                Answered answered)
{
    if (shift || modifiers & Qt::ShiftModifier)
        sendKey(XK_Shift_L, true);
    if (modifiers & Qt::ControlModifier)
        sendKey(XK_Control_L, true);
    if (modifiers & Qt::AltModifier)
        sendKey(XK_Alt_L, true);
    sendKey(sym, true, 80, answered);
    sendKey(sym, false);
    if (modifiers & Qt::AltModifier)
        sendKey(XK_Alt_L, false);
    if (modifiers & Qt::ControlModifier)
        sendKey(XK_Control_L, false);
    if (shift || modifiers & Qt::ShiftModifier)
        sendKey(XK_Shift_L, false);
}

namespace {
Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}
} // namespace

DesktopKeyboard::DesktopKeyboard()
{
    m_pace.setSingleShot(true);
    qApp->installEventFilter(&m_pressWatch);
    QObject::connect(&m_pace, &QTimer::timeout, [this] { sendNext(); });
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) {
        m_unavailable = QStringLiteral("needs a desktop whose keyboard comes from an X server "
                                       "(bash scripts/test --display)");
        return;
    }
    m_x = std::make_unique<Displays>();
    // In a nested Wayland session the compositor reads its keyboard from the screen it runs on.
    const QByteArray compositorScreen = qgetenv("ZIRMO_COMPOSITOR_SCREEN");
    const QByteArray programScreen = qgetenv("DISPLAY");
    if (!compositorScreen.isEmpty())
        m_x->keys = openDisplay(compositorScreen, qgetenv("ZIRMO_COMPOSITOR_XAUTHORITY"));
    else if (!programScreen.isEmpty())
        m_x->keys = openDisplay(programScreen, QByteArray());
    if (platform == QLatin1String("xcb"))
        m_x->program = compositorScreen.isEmpty() ? m_x->keys : openDisplay(programScreen, {});
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!m_x->keys || !XTestQueryExtension(m_x->keys, &event, &error, &major, &minor)) {
        m_unavailable = QStringLiteral("no X server with XTest to type on (DISPLAY %1, "
                                       "ZIRMO_COMPOSITOR_SCREEN %2)")
                            .arg(QString::fromLocal8Bit(programScreen),
                                 QString::fromLocal8Bit(compositorScreen));
        m_x.reset();
        return;
    }
    // A nested compositor has its keyboard once the pointer has come into its window (the
    // pointer starts in the middle of the screen, where no move means no coming in).
    if (!compositorScreen.isEmpty()) {
        const Screen *screen = DefaultScreenOfDisplay(m_x->keys);
        XTestFakeMotionEvent(m_x->keys, -1, 0, 0, CurrentTime);
        XSync(m_x->keys, False);
        XTestFakeMotionEvent(m_x->keys, -1, WidthOfScreen(screen) / 2, HeightOfScreen(screen) / 2,
                             CurrentTime);
        XSync(m_x->keys, False);
    }
}

DesktopKeyboard::~DesktopKeyboard() = default;

void DesktopKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!m_x)
        return;
    if (key == Qt::Key_Backtab)
        sendChord(XK_Tab, true, modifiers);
    else
        sendChord(keySymOf(key), false, modifiers);
}

void DesktopKeyboard::accessKey(char key)
{
    press(keyOf(key), Qt::AltModifier);
}

void DesktopKeyboard::openMenu(char key)
{
    if (m_x)
        sendChord(keySymOf(keyOf(key)), false, Qt::AltModifier, Answered::ByAMenu);
}

void DesktopKeyboard::type(const QString &text)
{
    if (!m_x)
        return;
    for (const QChar c : text) {
        const KeySym sym = c == QLatin1Char('\n') ? XK_Return : KeySym(c.unicode());
        const KeyCode code = XKeysymToKeycode(m_x->keys, sym);
        if (code == 0)
            continue;
        const bool shift = XkbKeycodeToKeysym(m_x->keys, code, 0, 0) != sym;
        sendChord(sym, shift, Qt::NoModifier);
    }
}

bool DesktopKeyboard::readsActiveWindow() const
{
    return m_x && m_x->program;
}

WId DesktopKeyboard::activeWindow() const
{
    if (!readsActiveWindow())
        return 0;
    Display *display = m_x->program;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    WId active = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), atom(display, "_NET_ACTIVE_WINDOW"),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        active = WId(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return active;
}

bool DesktopKeyboard::demandsAttention(WId window) const
{
    if (!readsActiveWindow() || window == 0)
        return false;
    Display *display = m_x->program;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    bool demands = false;
    const Atom attention = atom(display, "_NET_WM_STATE_DEMANDS_ATTENTION");
    if (XGetWindowProperty(display, Window(window), atom(display, "_NET_WM_STATE"), 0, 32, False,
                           XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto *states = reinterpret_cast<unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            demands = demands || states[i] == attention;
    }
    if (data)
        XFree(data);
    return demands;
}

QString DesktopKeyboard::titleOf(WId window) const
{
    if (!readsActiveWindow() || window == 0)
        return QStringLiteral("none");
    char *name = nullptr;
    QString title = QStringLiteral("0x%1").arg(window, 0, 16);
    if (XFetchName(m_x->program, Window(window), &name) && name)
        title += QStringLiteral(" \"%1\"").arg(QString::fromLocal8Bit(name));
    if (name)
        XFree(name);
    return title;
}
#else
// A build without the Linux desktop (ZIRMO_LINUX_DESKTOP=OFF) has no XTest to type with.
struct DesktopKeyboard::Displays {};

DesktopKeyboard::DesktopKeyboard()
    : m_unavailable(QStringLiteral("needs XTest to type on the desktop, which a build without "
                                   "the Linux desktop (ZIRMO_LINUX_DESKTOP=OFF) leaves out"))
{
}

DesktopKeyboard::~DesktopKeyboard() = default;

void DesktopKeyboard::press(Qt::Key, Qt::KeyboardModifiers) {}

void DesktopKeyboard::accessKey(char) {}

void DesktopKeyboard::openMenu(char) {}

void DesktopKeyboard::type(const QString &) {}

bool DesktopKeyboard::readsActiveWindow() const
{
    return false;
}

WId DesktopKeyboard::activeWindow() const
{
    return 0;
}

bool DesktopKeyboard::demandsAttention(WId) const
{
    return false;
}

QString DesktopKeyboard::titleOf(WId) const
{
    return QStringLiteral("none");
}
#endif
