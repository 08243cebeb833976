#include "singleprogram.h"

#include "zirmo.h"

#if ZIRMO_SESSION_BUS
#include "shell/desktop/launchactivation.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
#include <QWidget>

namespace {
const QString applicationId = QStringLiteral(ZIRMO_APP_ID);
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

// The object path that goes with a bus name, as GApplication makes it: /org/zirmo/Zirmo.
QString objectPath()
{
    return QLatin1Char('/') + QString(applicationId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// The keys of platform_data that the freedesktop Application interface names.
const QString startupIdKey = QStringLiteral("desktop-startup-id");
const QString activationTokenKey = QStringLiteral("activation-token");

// org.freedesktop.Application on the program's object: what a later start, or the desktop,
// asks of the running program.
class ApplicationInterface : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationInterface(Zirmo &program) : QObject(&program), m_program(program) {}

public Q_SLOTS:
    // Brings the window that has the keyboard forward and gives it the keyboard.
    void Activate(const QVariantMap &platformData)
    {
        if (QWidget *window = m_program.keyboardWindow())
            activateAsLaunched(*window, platformData.value(startupIdKey).toString().toUtf8(),
                               platformData.value(activationTokenKey).toString().toUtf8());
    }

private:
    Zirmo &m_program;
};
} // namespace

SingleProgram::SingleProgram()
    : m_startupId(qgetenv("DESKTOP_STARTUP_ID")), m_activationToken(qgetenv("XDG_ACTIVATION_TOKEN"))
{
}

bool SingleProgram::passedToRunningProgram(Zirmo &program)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The name is taken or refused at once, so of two starts at the same moment one serves.
    if (bus.interface()->registerService(applicationId) ==
        QDBusConnectionInterface::ServiceRegistered) {
        bus.registerObject(objectPath(), new ApplicationInterface(program),
                           QDBusConnection::ExportAllSlots);
        return false;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(
        applicationId, objectPath(), applicationInterface, QStringLiteral("Activate"));
    QVariantMap platformData;
    if (!m_startupId.isEmpty())
        platformData.insert(startupIdKey, QString::fromUtf8(m_startupId));
    if (!m_activationToken.isEmpty())
        platformData.insert(activationTokenKey, QString::fromUtf8(m_activationToken));
    activate << platformData;
    // A program that holds the name but does not answer is as good as none.
    const QDBusMessage reply = bus.call(activate, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

#include "singleprogram.moc"
#else
// Without Qt's D-Bus every start is a program of its own.
SingleProgram::SingleProgram() = default;

bool SingleProgram::passedToRunningProgram(Zirmo &)
{
    return false;
}
#endif
