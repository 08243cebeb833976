#include "shell/desktop/stacking.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

void setStaysOnTop(QWidget &window, bool onTop)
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

void keepAboveAsChild(QWidget &window, QWidget &parent)
{
    if (window.isVisible() || !parent.isVisible())
        return;
    // The parent is given to the desktop when the window is shown, so it is set before.
    window.winId();
    parent.winId();
    window.windowHandle()->setTransientParent(parent.windowHandle());
}

void releaseChildWindows(QWidget &parent)
{
    QWindow *handle = parent.windowHandle();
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
    window.winId();
    // The window manager marked the window as it mapped it, before the first expose. An alert
    // of a moment sets the mark the platform knows of and takes it back.
    new OnFirstExpose(*window.windowHandle(), [](QWindow &shown) { shown.alert(1); });
}

void afterFirstExposure(QWidget &window, std::function<void()> action)
{
    window.winId();
    new OnFirstExpose(*window.windowHandle(), [action = std::move(action)](QWindow &shown) {
        // The window paints and hands its contents over while it handles the exposure; what is
        // queued now runs after that.
        QMetaObject::invokeMethod(&shown, action, Qt::QueuedConnection);
    });
}

namespace {
// Where the desktop maximises a window of fixed size, Qt 6.4 keeps the fixed size against the
// maximised size it acks, and the compositor ends the connection. Qt's title bar asks through the
// native window, and the compositor's answer is acked before the widget hears of either, so the
// size is let go as the window asks. It is taken back only once the compositor has maximised the
// window and then restored it: a report of the normal state that was already under way when the
// window asked comes before the compositor's answer.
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
                if (m_size != Size::Fixed)
                    m_size = Size::Maximised;
            } else if (m_size == Size::Maximised) {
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
        if (m_size != Size::Fixed || m_window.minimumSize() != m_window.maximumSize())
            return;
        m_windowMaximum = m_window.maximumSize();
        m_clientMaximum = m_client.maximumSize();
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_client.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_size = Size::Released;
    }

    void restore()
    {
        m_client.setMaximumSize(m_clientMaximum);
        m_window.setMaximumSize(m_windowMaximum);
        m_window.resize(m_windowMaximum);
        m_size = Size::Fixed;
    }

    QWidget &m_window;
    QWidget &m_client;
    QPointer<QWindow> m_handle;
    enum class Size {
        Fixed,     // the window's own
        Released,  // let go as the window asked to be maximised
        Maximised, // let go, and the compositor has maximised the window since
    };
    Size m_size = Size::Fixed;
    QSize m_windowMaximum;
    QSize m_clientMaximum;
};
} // namespace

void followMaximise(QWidget &window, QWidget &client)
{
    new MaximiseFollower(window, client);
}
