// What a build without the Linux desktop's own libraries (ZIRMO_LINUX_DESKTOP=OFF) does in their
// place: Qt alone. Each piece here stands for a file of its own in linux/.

#include "shell/desktop/fonts.h"
#include "shell/desktop/launchactivation.h"
#include "shell/desktop/memory.h"
#include "shell/desktop/soundtheme.h"
#include "shell/desktop/thememessages.h"

#include <QByteArray>
#include <QWidget>

// No font configuration to read ahead: Qt's font database opens as the first font is asked for.
FontConfigurationReading::FontConfigurationReading() = default;

// The C library's own heaps.
void tuneMemoryForDesktop() {}

// No sound theme: the bell is Qt's.
struct SoundTheme::Context {};

SoundTheme::SoundTheme() = default;

SoundTheme::~SoundTheme() = default;

bool SoundTheme::playBell()
{
    return false;
}

// Qt's own activation: the window is raised and asks for the keyboard.
void activateAsLaunched(QWidget &window, const QByteArray &, const QByteArray &)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

// No desktop theme of another toolkit: Qt's message handler hears all there is.
void watchThemeMessages(ThemeMessageWatch) {}
