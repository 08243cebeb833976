#pragma once

// The desktop's bell.

#include <memory>

struct ca_context;

// Qt's bell where the platform has one; where it has none (Wayland), the sound theme's bell.
class Bell {
public:
    Bell();
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void ring();

private:
    struct SoundContextDeleter {
        void operator()(ca_context *context) const;
    };
    // Opened at the first bell that needs it, and kept, so that later bells play at once.
    std::unique_ptr<ca_context, SoundContextDeleter> m_sounds;
};
