#pragma once

// Hears the program's bell as the desktop does: on X11 (XWayland too) the X server's bell
// notifications, on Wayland alone the sound that plays on a sound server that the watch starts
// for itself. Elsewhere (offscreen) there is no bell to hear, and the watch says why.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The rows of a test of the bell: `wrong`, how many wrong answers come before the right one.
void addWrongAnswerRows();

// Starts a watch named `watch`, or skips the test where no bell can be heard.
#define ZIRMO_BELL_WATCH(watch)                                                                    \
    BellWatch watch;                                                                               \
    if (!watch.unavailable().isEmpty())                                                            \
        QSKIP(qPrintable(watch.unavailable()));                                                    \
    QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()))

class BellWatch {
public:
    BellWatch();
    ~BellWatch();
    BellWatch(const BellWatch &) = delete;
    BellWatch &operator=(const BellWatch &) = delete;

    // Why no bell can be heard here, or empty when the watch is listening.
    QString unavailable() const { return m_unavailable; }
    // Why the watch could not start where it should have, or empty.
    QString failure() const { return m_failure; }

    // The bells heard since the watch started: it waits for `expected` of them (a few seconds at
    // most), then for a quiet moment, so that a bell too many is heard as well.
    int bells(int expected);
    // The loudest sample recorded so far, from 0 to 1 (sound only).
    double peak() const { return m_peak; }

private:
    void watchXServer();
    void listenOnSoundServer();
    bool startSoundServer();
    void readSound();
    int heard() const;

    QString m_unavailable;
    QString m_failure;

    struct XDisplay;
    std::unique_ptr<XDisplay> m_x;
    int m_xBells = 0;

    std::unique_ptr<QTemporaryDir> m_soundDir;
    QProcess m_soundServer;
    QProcess m_recorder;
    QByteArray m_pending;
    qint64 m_samples = 0;
    qint64 m_lastLoud = -1;
    int m_sounds = 0;
    double m_peak = 0;
};
