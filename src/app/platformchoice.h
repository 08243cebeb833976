#pragma once

// Which of Qt's platforms the program asks for in the desktop session.

#include <QByteArray>
#include <QStringList>

// What decides the window platform at start-up, as the person started the program.
struct PlatformSetting {
    QByteArray qpaPlatform; // QT_QPA_PLATFORM
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray waylandDisplay;
    QByteArray display; // DISPLAY, where XWayland or an X server listens

    static PlatformSetting fromEnvironment();
};

// The platform to ask Qt for, or nothing to leave the choice to Qt. In a Wayland session with
// XWayland at hand the windows go through XWayland: only there can they be centred, kept above
// others and ring the desktop's bell. A platform the person names always wins.
QByteArray chosenPlatform(const PlatformSetting &setting, const QStringList &arguments);

// Applies chosenPlatform before the application object exists.
void choosePlatform(int argc, char *argv[]);
