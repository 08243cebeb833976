#include "shell/kit/announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {
// Qt would announce a bare widget as a client area, whose new name no screen reader speaks.
QAccessibleInterface *notificationInterface(const QString &, QObject *object)
{
    if (qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    lower();
    hide();
}

namespace {
// How long a text waits for its window to become active again.
constexpr int longestWaitMs = 1000;
} // namespace

void Announcer::say(const QString &text)
{
    setAccessibleName(text);
    if (window()->isActiveWindow()) {
        showAgain();
        return;
    }
    if (!m_due)
        window()->installEventFilter(this);
    m_due = true;
    QTimer::singleShot(longestWaitMs, this, [this] {
        if (m_due)
            showAgain();
    });
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // Queued: the window's activation and its focus are reported first.
    if (watched == window() && event->type() == QEvent::WindowActivate && m_due)
        QMetaObject::invokeMethod(
            this, [this] { showAgain(); }, Qt::QueuedConnection);
    return false;
}

void Announcer::showAgain()
{
    if (m_due) {
        m_due = false;
        window()->removeEventFilter(this);
    }
    hide();
    show();
}

void Announcer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
}
