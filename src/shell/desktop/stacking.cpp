#include "shell/desktop/stacking.h"

#include "shell/desktop/platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

void setKeepOnTop(QWidget &window, bool onTop)
{
    const Qt::WindowFlags flags = window.windowFlags();
    const Qt::WindowFlags wanted =
        onTop ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
    if (wanted == flags)
        return;
    if (QWindow *handle = window.windowHandle()) {
        // Changed in place, the native window keeps its position and size.
        window.overrideWindowFlags(wanted);
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        window.setWindowFlags(wanted);
    }
}

bool isKeptOnTop(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool platformKeepsWindowsOnTop()
{
    return !runsAsWaylandClient();
}

void keepAbove(QWidget &window, QWidget &below)
{
    if (window.isVisible() || !below.isVisible())
        return;
    // The parent is given to the compositor when the window is shown, so it is set before.
    window.winId();
    below.winId();
    window.windowHandle()->setTransientParent(below.windowHandle());
}

bool compositorActivatesLastMapped()
{
    if (!platformKeepsWindowsOnTop())
        return true;
    const bool throughXWayland =
        isWaylandSession(qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
    return throughXWayland && QGuiApplication::platformName() == QLatin1String("xcb");
}

void waitUntilOnScreen(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle)
        return;
    const auto flags = QEventLoop::ExcludeUserInputEvents;
    QDeadlineTimer deadline(2000);
    while (!handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents, 20);
    // The exposure paints the window and hands its contents over.
    QCoreApplication::processEvents(flags);
}

void releaseWindowsAbove(QWidget &below)
{
    QWindow *handle = below.windowHandle();
    if (!handle)
        return;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->transientParent() == handle)
            window->setTransientParent(nullptr);
    }
}

namespace {
// Runs once, at the first exposure of a window.
class OnFirstExpose : public QObject {
public:
    OnFirstExpose(QWindow &window, std::function<void(QWindow &)> action)
        : QObject(&window), m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_action(*static_cast<QWindow *>(watched));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QWindow &)> m_action;
};
} // namespace

void activateOnScreen(QWidget &window)
{
    window.winId();
    QWindow &handle = *window.windowHandle();
    if (handle.isExposed())
        handle.requestActivate();
    else
        new OnFirstExpose(handle, [](QWindow &shown) { shown.requestActivate(); });
}

void forgoAttention(QWidget &window)
{
    if (!platformKeepsWindowsOnTop())
        return;
    window.winId();
    // The window manager marked the window as it mapped it, before the first expose. An alert
    // of a moment sets the mark the platform knows of and takes it back.
    new OnFirstExpose(*window.windowHandle(), [](QWindow &shown) { shown.alert(1); });
}

namespace {
// Qt's own title bar on Wayland draws a maximise button on every window, and the compositor may
// honour it (weston does): Qt 6.4 then keeps the fixed size against the maximised size it acks,
// and the compositor ends the connection. The title bar asks through the native window, and the
// compositor's answer is acked before the widget hears of either, so the size is let go as the
// window asks. It is taken back only once the compositor has maximised the window and then
// restored it: a report of the normal state that was already under way when the window asked
// comes before the compositor's answer.
class MaximiseFollower : public QObject {
public:
    MaximiseFollower(QWidget &window, QWidget &client)
        : QObject(&window), m_window(window), m_client(client)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window)
            return false;
        if (event->type() == QEvent::Show && m_handle != m_window.windowHandle()) {
            if (m_handle)
                m_handle->disconnect(this);
            m_handle = m_window.windowHandle();
            connect(m_handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (isLarge(state))
                    release();
            });
        } else if (event->type() == QEvent::WindowStateChange) {
            // What the compositor says, once Qt has taken its size.
            if (isLarge(m_window.windowState())) {
                release();
                m_maximised = m_released;
            } else if (m_released && m_maximised) {
                restore();
            }
        }
        return false;
    }

private:
    static bool isLarge(Qt::WindowStates states)
    {
        return bool(states & (Qt::WindowMaximized | Qt::WindowFullScreen));
    }

    void release()
    {
        if (m_released || m_window.minimumSize() != m_window.maximumSize())
            return;
        m_windowMaximum = m_window.maximumSize();
        m_clientMaximum = m_client.maximumSize();
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_client.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_released = true;
        m_maximised = false;
    }

    void restore()
    {
        m_client.setMaximumSize(m_clientMaximum);
        m_window.setMaximumSize(m_windowMaximum);
        m_window.resize(m_windowMaximum);
        m_released = false;
        m_maximised = false;
    }

    QWidget &m_window;
    QWidget &m_client;
    QPointer<QWindow> m_handle;
    bool m_released = false;
    bool m_maximised = false; // by the compositor, since the size was let go
    QSize m_windowMaximum;
    QSize m_clientMaximum;
};
} // namespace

void followMaximise(QWidget &window, QWidget &client)
{
    if (!platformKeepsWindowsOnTop())
        new MaximiseFollower(window, client);
}
