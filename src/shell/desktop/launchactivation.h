#pragma once

// A window brought forward because the person launched the program again.

class QByteArray;
class QWidget;

// Brings the window forward and gives it the keyboard, as asked by a launch with its startup id
// (DESKTOP_STARTUP_ID, X11) or activation token (XDG_ACTIVATION_TOKEN, Wayland), either may be
// empty: a desktop that guards against focus stealing lets the window come forward for a launch
// the person made. Where the desktop is not reached directly, Qt raises and activates it.
void activateAsLaunched(QWidget &window, const QByteArray &startupId,
                        const QByteArray &activationToken);
