#include "app/platformchoice.h"
#include "app/singleprogram.h"
#include "app/zirmo.h"

#include "shell/desktop.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

namespace {
bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Without a display the window toolkit would abort with a trace; say plainly what is missing.
bool displayAvailable()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

// A display that is named but cannot be opened makes the toolkit print half a page and abort.
// Its messages are held back while it opens the display: on that failure the program says so in
// one line and ends; otherwise they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void cannotOpenDisplay(const QString &fatal)
{
    QStringList named;
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        if (isSet(variable))
            named << QStringLiteral("%1=%2").arg(QLatin1String(variable),
                                                 QString::fromLocal8Bit(qgetenv(variable)));
    }
    // The plugin loader only repeats that the display failed; the plugins tell why.
    QStringList reasons;
    for (const HeldMessage &message : heldMessages) {
        if (message.category != "qt.qpa.plugin")
            reasons << message.text.simplified();
    }
    if (reasons.isEmpty()) {
        for (const HeldMessage &message : heldMessages)
            reasons << message.text.simplified();
    }
    if (reasons.isEmpty())
        reasons << fatal.section(QLatin1Char('\n'), 0, 0).simplified();
    const QString line =
        QStringLiteral("zirmo: cannot open a window with %1 (%2); "
                       "start it from a desktop session\n")
            .arg(named.join(QStringLiteral(", ")), reasons.join(QStringLiteral("; ")));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

void holdWhileOpeningDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        cannotOpenDisplay(text);
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

void passOnHeldMessages()
{
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogger logger(nullptr, 0, nullptr,
                                    message.category.empty() ? nullptr : message.category.c_str());
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
        }
    }
    heldMessages.clear();
}
} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("zirmo: no display to open its windows on; start it from a desktop session "
                   "(DISPLAY or WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    choosePlatform(argc, argv);
    // The program's threads besides its own (the display's event reader, the font
    // configuration's reading) allocate little: one heap for all keeps what they leave from
    // being held apart, a heap per thread.
    mallopt(M_ARENA_MAX, 1);
    FontConfigurationReading fontConfiguration;
    SingleProgram singleProgram;
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(holdWhileOpeningDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    passOnHeldMessages();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIRMO_APP_ID));
    fontConfiguration.wait();
    installFontSubstitutions();
    Zirmo program;
    if (singleProgram.passedToRunningProgram(program))
        return 0;
    program.start();
    return application.exec();
}
