/*
 * Falls back to Qt's beep when the sound theme cannot play.
 */
#include "shell/desktop/bell.h"

#include "shell/desktop/platform.h"

#include <QApplication>

void Bell::ring()
{
    if (!desktopAbilities().hasQtBell && m_soundTheme.playBell())
        return;
    QApplication::beep();
}
