#pragma once

// The desktop's sound theme, for a platform without a bell of its own (Wayland).

#include <memory>

// Not copied: the context it opens is its own.
class SoundTheme {
public:
    SoundTheme();
    ~SoundTheme();

    // Plays the theme's "bell" event; false where the desktop has no sound theme to play it
    // (or this build does not reach it).
    bool playBell();

private:
    struct Context;
    // Opened at the first bell, and kept, so that later bells play at once.
    std::unique_ptr<Context> m_context;
};
