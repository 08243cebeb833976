#pragma once

// One program per desktop session: a second start brings the running one forward.

#include <QByteArray>

class Zirmo;

// One program per desktop session. The first start takes the program's name on the session bus;
// a later start asks that program to bring its window forward (org.freedesktop.Application's
// Activate, with the launch's startup id or activation token, which the desktop's guard against
// focus stealing asks for) and ends. Without a session bus, or in a build without Qt's D-Bus, every
// start is a program of its own.
class SingleProgram {
public:
    // Made before the application object: Qt's X11 connection takes the launch's startup id out
    // of the environment as it opens.
    SingleProgram();

    // True when another program of this session has been asked to come forward and this start
    // is to end; otherwise this program answers later starts from now on.
    bool passedToRunningProgram(Zirmo &program);

private:
    QByteArray m_startupId;       // DESKTOP_STARTUP_ID, X11
    QByteArray m_activationToken; // XDG_ACTIVATION_TOKEN, Wayland
};
