#pragma once

// A learner who listens: keys go in through the desktop's keyboard one step at a time, and after
// each step what the screen reader spoke is collected, once it has had its say. The screen reader
// is Orca under tests/onscreenreader.sh, which notes every text it speaks in a file.

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class DesktopKeyboard;
class QEventLoop;

// What the screen reader has spoken, read from its file as it grows.
class SpokenText {
public:
    SpokenText();

    // Why nothing can be heard here (no screen reader running), or empty.
    QString unavailable() const { return m_unavailable; }

    // The texts spoken since the last call, each as the screen reader sent it to speech.
    QStringList take();

private:
    QFile m_file;
    QByteArray m_pending; // the start of an entry that is still being written
    QString m_unavailable;
};

// One step of a listening learner: the keys, and a fragment of what the screen reader must speak
// after them (empty: only listened to). Keys are separated by spaces; each is a key with its
// modifiers as Qt writes them ("Tab", "Return", "Alt+H", "Shift+Tab"), or text typed as it stands
// ("x", "hat"), a single character always typed.
struct ListenStep {
    QString keys;
    QString expected;
};
Q_DECLARE_METATYPE(ListenStep)
Q_DECLARE_METATYPE(QList<ListenStep>)

struct HeardStep {
    QString keys;
    QString expected;
    QStringList spoken;
    bool heard = false; // whether the expected fragment was spoken
};

// What was spoken after each step, one line per step, for a failure's message.
QString transcript(const QList<HeardStep> &steps);

// Plays the steps from a timer, so that a step can answer a message box from inside the box's own
// event loop. Before each step it waits for the screen reader to fall silent, and after it, for
// the expected fragment and a moment of silence; a fragment that does not come is waited for a
// while, then the walk goes on.
class ListeningWalk : public QObject {
public:
    ListeningWalk(DesktopKeyboard &keyboard, SpokenText &speech);

    // Plays every step; whatever message box is still open at the end is closed, so that the
    // caller's code after its own box goes on.
    QList<HeardStep> play(const QList<ListenStep> &steps);

    // Sends a step's keys.
    static void sendKeys(DesktopKeyboard &keyboard, const QString &keys);

private:
    enum class Phase { Settling, Typing, Listening };
    void tick();
    void finish();
    bool quietFor(qint64 ms) const { return m_sinceSpeech.elapsed() >= ms; }

    DesktopKeyboard &m_keyboard;
    SpokenText &m_speech;
    QTimer m_timer;
    QList<ListenStep> m_steps;
    QList<HeardStep> m_heard;
    qsizetype m_next = 0;
    Phase m_phase = Phase::Settling;
    QElapsedTimer m_sinceSpeech;
    QElapsedTimer m_inPhase;
    QEventLoop *m_loop = nullptr;
    bool m_busy = false;
    bool m_finished = false;
    bool m_stalled = false;
};
