#pragma once

// The desktop's bell.

#include "shell/desktop/soundtheme.h"

// Qt's bell where the platform has one; where it has none (Wayland), the sound theme's bell.
// Not copied: it keeps the one sound theme.
class Bell {
public:
    void ring();

private:
    SoundTheme m_soundTheme;
};
