#include "app/commandline.h"
#include "app/lostdisplay.h"
#include "app/platformchoice.h"
#include "app/singleprogram.h"
#include "app/zirmo.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/memory.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Without a display the window toolkit would abort with a trace; say plainly what is missing.
bool displayAvailable(const CommandLine &commandLine)
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM") ||
           !commandLine.platform.isEmpty() || !commandLine.display.isEmpty();
}

// The display and the platform that the program tries: those of the command line win over the
// environment's, as in Qt.
QStringList namedDisplay;

QStringList displayNamed(const CommandLine &commandLine)
{
    const auto variable = [](const char *name) {
        return QStringLiteral("%1=%2").arg(QLatin1String(name),
                                           QString::fromLocal8Bit(qgetenv(name)));
    };
    const auto option = [](const char *name, const QByteArray &value) {
        return QStringLiteral("%1 %2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
    };
    QStringList named;
    if (isSet("WAYLAND_DISPLAY"))
        named << variable("WAYLAND_DISPLAY");
    if (!commandLine.display.isEmpty())
        named << option("-display", commandLine.display);
    else if (isSet("DISPLAY"))
        named << variable("DISPLAY");
    if (!commandLine.platform.isEmpty())
        named << option("-platform", commandLine.platform);
    else if (isSet("QT_QPA_PLATFORM"))
        named << variable("QT_QPA_PLATFORM");
    return named;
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
            .arg(namedDisplay.join(QStringLiteral(", ")), reasons.join(QStringLiteral("; ")));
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
    const CommandLine commandLine = CommandLine::read(argc, argv);
    if (commandLine.request != CommandLine::Request::Run)
        return answer(commandLine);
    if (!displayAvailable(commandLine)) {
        std::fputs("zirmo: no display to open its windows on; start it from a desktop session "
                   "(DISPLAY or WAYLAND_DISPLAY is not set)\n",
                   stderr);
        return 1;
    }
    choosePlatform(argc, argv);
    namedDisplay = displayNamed(commandLine);
    tuneMemoryForDesktop();
    FontConfigurationReading fontConfiguration;
    reportLostDisplay(commandLine.display);
    SingleProgram singleProgram;
    const QtMessageHandler runningHandler = qInstallMessageHandler(holdWhileOpeningDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(runningHandler);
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
