#pragma once

// The desktop's bell.

#include "shell/desktop/soundtheme.h"

// Qt's bell where the platform has one; where it has none (Wayland), the sound theme's bell.
class Bell {
public:
    Bell();
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void ring();

private:
    SoundTheme m_soundTheme;
};
