#pragma once

// Drives a fresh program with random events, as a learner who does anything in any order, and
// checks after every event what must always hold.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

class QWidget;
class Zirmo;

struct ExerciserOptions {
    std::uint64_t seed = 1;
    std::int64_t events = 10000;
    int trail = 40;          // events printed when something breaks
    int maxEventMs = 2000;   // no event may keep the program busy longer
    int progressEvery = 0;   // print a progress line every so many events; 0: never
    int progressSeconds = 0; // and whenever so many seconds have passed since the last; 0: never
};

class Exerciser : public QObject {
    Q_OBJECT
public:
    explicit Exerciser(const ExerciserOptions &options);
    ~Exerciser() override;

    // Runs the events; returns the exit code (0 when nothing broke).
    int run();
    // Prints the seed and the last events, with the reason the run stops.
    void printTrail(const QString &why);

private:
    void step();
    void scheduleNext(int delayMs);

    void startProgram();
    void replaceProgram();
    void programEnded();

    // Event choice.
    void randomEvent();
    void answerModal(QWidget &modal);
    void handlePopup(QWidget &popup);
    void clickControl(QWidget &window);
    void pressKey();
    void typeText();
    void paste();
    void answerWithSolution(QWidget &window);
    void menuAction(QWidget &window);
    void closeThroughFrame(QWidget &window);

    // Sends one event and checks what must hold once it has been handled.
    template <typename Send> void dispatch(const QString &what, Send &&send);
    void check(bool settled);
    [[noreturn]] void fail(const QString &why);
    void noteBusy(const char *where);

    QWidget *keyTarget();
    QList<QWidget *> openWindows() const;
    QString describe(const QWidget *widget) const;
    QString pasteText();

    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    ExerciserOptions m_options;
    std::mt19937_64 m_random;
    std::mt19937 m_programRandom;
    std::unique_ptr<Zirmo> m_program;
    bool m_ended = false;
    bool m_finished = false;
    bool m_scheduled = false;
    int m_exitCode = 0;

    std::int64_t m_sent = 0;
    std::int64_t m_programs = 0;
    std::int64_t m_boxesAnswered = 0;
    std::int64_t m_finishedRuns = 0;
    std::int64_t m_pasted = 0;
    qint64 m_longestMs = 0;
    QString m_longestEvent;

    // The events in progress, outermost first: each one keeps the program busy from the moment
    // it is sent, or resumes after a nested event, until the next step or until it returns.
    struct InFlight {
        QString what;
        qint64 busySince;
    };
    std::deque<InFlight> m_inFlight;
    QElapsedTimer m_clock;
    qint64 m_stepDue = 0;
    qint64 m_lastProgress = 0;

    // A message box is answered after a short delay of its own.
    QPointer<QWidget> m_modal;
    qint64 m_answerAt = 0;

    QString m_pool;
    QString m_solution;
    QString m_solutionWindow;

    // The trail of the last events, shared with the watchdog.
    std::mutex m_trailMutex;
    std::deque<QString> m_trail;
    std::atomic<qint64> m_heartbeat{0};
    std::atomic<bool> m_stopWatchdog{false};
    std::thread m_watchdog;
};
