#include "lostdisplay.h"

#include "shell/desktop/thememessages.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
QByteArray x11DisplayGiven;
QtMessageHandler toolkitHandler = nullptr;
std::atomic_flag ending;

QByteArray x11Display()
{
    return x11DisplayGiven.isEmpty() ? qgetenv("DISPLAY") : x11DisplayGiven;
}

// As libwayland finds its compositor.
QByteArray waylandDisplay()
{
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    return named.isEmpty() ? QByteArrayLiteral("wayland-0") : named;
}

[[noreturn]] void endWithLostDisplay(const QByteArray &display, const QString &reason)
{
    // The X11 or Wayland plugin's thread and the GTK theme can find the loss at the same moment:
    // the first says it, and the others wait for its end.
    if (ending.test_and_set()) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    const QString line = QStringLiteral("zirmo: lost the connection to the display %1 (%2)\n")
                             .arg(QString::fromLocal8Bit(display), reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

QString waylandReason(const QString &systemError)
{
    // As the C library words them (GLib's words are the C library's).
    if (systemError == qt_error_string(EPIPE) || systemError == qt_error_string(ECONNRESET))
        return QStringLiteral("the Wayland connection broke");
    return QStringLiteral("the Wayland connection failed: %1").arg(systemError);
}

// Qt 6's plugins end the program after one of these warnings.
void watchToolkitMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg) {
        if (text.startsWith(QLatin1String("The X11 connection broke")))
            endWithLostDisplay(x11Display(), QStringLiteral("the X11 connection broke"));
        if (text.startsWith(QLatin1String("The Wayland connection broke")))
            endWithLostDisplay(waylandDisplay(), QStringLiteral("the Wayland connection broke"));
        const QLatin1String failed("The Wayland connection experienced a fatal error: ");
        if (text.startsWith(failed))
            endWithLostDisplay(waylandDisplay(), waylandReason(text.mid(failed.size())));
    }
    toolkitHandler(type, context, text);
}

// GTK 3's display ends the program after one of these messages: "NAME: Fatal IO error N (ERROR)
// on X server DISPLAY." (a debug message, so nothing is shown), or on Wayland "Error reading
// events from display: ERROR", "Error flushing display: ERROR", "Error N (ERROR) dispatching to
// Wayland display.".
void watchGtkMessage(const QString &text)
{
    const QLatin1String onXServer(" on X server ");
    const qsizetype server = text.lastIndexOf(onXServer);
    if (text.contains(QLatin1String(": Fatal IO error ")) && server >= 0) {
        QString display = text.mid(server + onXServer.size()).trimmed();
        if (display.endsWith(QLatin1Char('.')))
            display.chop(1);
        endWithLostDisplay(display.toLocal8Bit(), QStringLiteral("the X11 connection broke"));
    }
    for (const QLatin1String prefix : {QLatin1String("Error reading events from display: "),
                                       QLatin1String("Error flushing display: ")}) {
        if (text.startsWith(prefix))
            endWithLostDisplay(waylandDisplay(), waylandReason(text.mid(prefix.size()).trimmed()));
    }
    const QLatin1String dispatching(") dispatching to Wayland display.");
    const qsizetype error = text.indexOf(QLatin1Char('('));
    if (text.startsWith(QLatin1String("Error ")) && text.endsWith(dispatching) && error >= 0) {
        const qsizetype errorEnd = text.size() - dispatching.size();
        endWithLostDisplay(waylandDisplay(),
                           waylandReason(text.mid(error + 1, errorEnd - error - 1)));
    }
}
} // namespace

void reportLostDisplay(const QByteArray &x11Display)
{
    x11DisplayGiven = x11Display;
    toolkitHandler = qInstallMessageHandler(watchToolkitMessages);
    // Before the application object loads the desktop theme's GTK.
    watchThemeMessages(watchGtkMessage);
}
