#include "shell/desktop/launchactivation.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// On X11 the program asks the window manager itself. Qt's own activation asks with the time of
// the last event the program saw, which is older than the person's last key in the window that
// has the keyboard now: a window manager that guards against focus stealing then refuses (mutter
// marks the window as demanding attention instead).

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The launch time that a startup id carries after "_TIME" (the time of the click that launched
// it), or none.
xcb_timestamp_t launchTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return XCB_CURRENT_TIME;
    bool ok = false;
    const uint time = startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : XCB_CURRENT_TIME;
}

// The X server's time now, as a property change on a window of its own reports it; none if the
// server cannot be asked. On a connection of its own: Qt's reader takes every event of Qt's.
xcb_timestamp_t serverTime(const char *displayName)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(displayName, &screenNumber);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, -1, -1, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &events);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
            const bool reported = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (reported)
                time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            std::free(event);
            if (reported)
                break;
        }
    }
    xcb_disconnect(connection);
    return time;
}

void sendToRoot(xcb_connection_t *connection, xcb_window_t root, uint32_t mask,
                const xcb_client_message_event_t &message)
{
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char *>(&message));
}

// The startup notification of the launch ends: the launcher's busy pointer goes. The text goes
// in pieces of 20 bytes, its closing NUL included.
void endLaunch(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
               const QByteArray &startupId)
{
    QByteArray quoted = startupId;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray text = "remove: ID=\"" + quoted + '"';
    const qsizetype length = text.size() + 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 8;
    message.window = window;
    message.type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype sent = 0; sent < length; sent += 20) {
        std::memset(message.data.data8, 0, 20);
        std::memcpy(message.data.data8, text.constData() + sent,
                    size_t(std::min<qsizetype>(20, length - sent)));
        sendToRoot(connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE, message);
        message.type = more;
    }
}

// Asks the window manager to activate the window, as the launch asked at its launch time (its
// startup id tells) or, for a launch without one (from a terminal), now: a window manager that
// guards against focus stealing still refuses when the person has used another window since.
void activateOnX11(QWidget &window, const QByteArray &startupId,
                   QNativeInterface::QX11Application &x11)
{
    xcb_connection_t *connection = x11.connection();
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_timestamp_t time = launchTime(startupId);
    if (time == XCB_CURRENT_TIME)
        time = serverTime(x11.display() ? DisplayString(x11.display()) : nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 1; // asked by the program itself, not by a pager
    message.data.data32[1] = time;
    sendToRoot(connection, root,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, message);
    if (!startupId.isEmpty())
        endLaunch(connection, root, id, startupId);
    xcb_flush(connection);
}

} // namespace

void activateAsLaunched(QWidget &window, const QByteArray &startupId,
                        const QByteArray &activationToken)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        activateOnX11(window, startupId, *x11);
        return;
    }
    // Qt's Wayland plugin hands this token to the compositor with the next activation.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.activateWindow();
}
