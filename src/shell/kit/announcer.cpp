#include "shell/kit/announcer.h"

#include <QAccessibleWidget>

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

void Announcer::say(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
}
