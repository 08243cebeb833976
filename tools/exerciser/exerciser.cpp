/*
 * Drives a program object with random user input on the GUI thread and stops the process at the
 * first thing that breaks. A chain of zero or short timers calls step(), which picks one action by
 * the seeded generator and hands it to dispatch(), which records, times and sends it and then
 * checks the program. The next step is scheduled before an action is sent, so when a handler
 * blocks in a message box the step runs inside the box's own event loop and answers it; m_inFlight
 * is the stack of actions nested that way. A watchdog thread shares only the heartbeat, the stop
 * flag and the trail, and ends a process whose steps stop coming. An ended program is deleted and
 * replaced only from a step with nothing in progress.
 */
#include "exerciser.h"

#include "invariants.h"

#include "app/zirmo.h"
#include "shell/windows/form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// Signal handlers and the sanitizer's death callback get no context argument, so they find the
// exerciser here. It is null until run() sets it, and reportDeath() then prints nothing.
Exerciser *running = nullptr;

// A crash or a sanitizer finding still shows the seed and the trail that led to it.
void reportDeath()
{
    if (running)
        running->printTrail(QStringLiteral("the program crashed or a sanitizer found a fault"));
}

// Restoring the default action before raising the signal again makes the process end with the
// original signal, so the caller sees the real cause of death and this handler does not call
// itself.
void onFatalSignal(int signal)
{
    reportDeath();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The steady clock never jumps when the system time is changed, so differences between two
// readings are true durations. Only differences mean anything; the value is no time of day.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Letters the learner may type that the program must take in its stride: Hungarian ones, some
// outside the Windows-1250 repertoire, and characters beyond the 16-bit range.
const QStringList &exoticCharacters()
{
    // Each entry is a string and not a QChar, because an emoji takes two UTF-16 units and has to
    // be sent as one piece.
    static const QStringList characters = {
        QStringLiteral("ő"),      QStringLiteral("ű"),      QStringLiteral("Ő"),
        QStringLiteral("Ű"),      QStringLiteral("á"),      QStringLiteral("é"),
        QStringLiteral("ö"),      QStringLiteral("ü"),      QStringLiteral("õ"),
        QStringLiteral("û"),      QStringLiteral("ñ"),      QStringLiteral("ø"),
        QStringLiteral("ж"),      QStringLiteral("€"),      QStringLiteral("漢"),
        QStringLiteral("ß"),      QStringLiteral("😀"),      QStringLiteral("🎉"),
        QStringLiteral("\u0301"), QStringLiteral("\u200b"), QStringLiteral("\t"),
        QStringLiteral(" "),      QStringLiteral("a"),      QStringLiteral("Z")};
    return characters;
}

// Keys of the substitution and the rest of an English keyboard's printable keys.
constexpr char printableKeys[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                 "';`=[]-\\\":~+){}|_ ,./";

constexpr Qt::Key specialKeys[] = {
    Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Tab,  Qt::Key_Backtab,  Qt::Key_Escape,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,    Qt::Key_Home,
    Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Space};

// Labels and scroll bars count too, so that clicks also land on widgets which may have no use for
// them. Composite widgets may contribute their inner parts, since clickControl() searches all
// descendants.
bool isControl(QWidget *widget)
{
    return qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
           qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
           qobject_cast<QComboBox *>(widget) || qobject_cast<QLabel *>(widget) ||
           qobject_cast<QScrollBar *>(widget);
}

bool isTextBox(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
           qobject_cast<QTextEdit *>(widget);
}

// Where a click on the widget lands: a text box with scroll bars takes clicks in its viewport.
QWidget *clickTarget(QWidget *widget)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    return widget;
}

// Warnings and worse still reach stderr. The text filter comes before the type filter, so the two
// known messages are dropped whatever their severity.
void ignoreQtChatter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The test library's complaint about keys that nothing took, and the offscreen platform's
    // notes, say nothing about the program.
    if (message.startsWith(QLatin1String("Keyboard event not accepted")) ||
        message.contains(QLatin1String("This plugin does not support")))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "qt: %s\n", qPrintable(message));
}
} // namespace

// The program's own draws come from a second generator derived from the seed (seed 1 gives
// 2654435762), so they do not use up numbers from m_random. Filling the pool does draw from
// m_random, so a change to the pool changes the events that a given seed produces.
Exerciser::Exerciser(const ExerciserOptions &options)
    : m_options(options), m_random(options.seed),
      m_programRandom(static_cast<std::mt19937::result_type>(options.seed * 2654435761u + 1))
{
    qInstallMessageHandler(ignoreQtChatter);
    // One megabyte of lines to paste from: text, Hungarian letters, letters the code page does
    // not have, emoji, and every kind of line break.
    const QStringList &exotic = exoticCharacters();
    // The 4096 units beyond a megabyte leave pasteText() a choice of starting points even for its
    // longest text.
    const qsizetype size = (qsizetype(1) << 20) + 4096;
    // A line has at most 119 characters of up to two UTF-16 units plus a two-unit break, 240 in
    // all, so the last line overshoots the size by less than the 256 reserved.
    m_pool.reserve(size + 256);
    while (m_pool.size() < size) {
        const int length = pick(120);
        for (int i = 0; i < length; ++i) {
            // sizeof counts the terminating zero, hence the minus one: 83 keys make an array of
            // 84, and pick(83) gives indexes 0 to 82.
            if (chance(0.8))
                m_pool += QLatin1Char(printableKeys[pick(int(sizeof printableKeys) - 1)]);
            else
                m_pool += exotic.at(pick(int(exotic.size())));
        }
        const char *breaks[] = {"\n", "\r\n", "\r"};
        m_pool += QLatin1String(breaks[pick(3)]);
    }
}

// Destroying a std::thread that is still joinable terminates the process. After a normal run() the
// thread is already joined and this does nothing.
Exerciser::~Exerciser()
{
    m_stopWatchdog = true;
    if (m_watchdog.joinable())
        m_watchdog.join();
}

int Exerciser::run()
{
    std::printf("zirmo_exerciser: seed %llu, %lld events\n",
                static_cast<unsigned long long>(m_options.seed),
                static_cast<long long>(m_options.events));
    std::fflush(stdout);
    // Must be set before the watchdog starts. From its initial 0 the first comparison could take
    // the whole clock reading for silence and report a hang.
    m_heartbeat = nowMs();
    m_lastProgress = nowMs();
    running = this;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportDeath);
#endif
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
    m_watchdog = std::thread([this] {
        // The extra 3000 ms let the checks in step() and dispatch() report a slow handler by name
        // first. With the default of 2000 the watchdog acts after 5000 ms, for handlers that never
        // come back at all.
        const qint64 limit = m_options.maxEventMs + 3000;
        while (!m_stopWatchdog) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const qint64 silent = nowMs() - m_heartbeat;
            if (silent > limit) {
                printTrail(QStringLiteral("hang: nothing handled for %1 ms").arg(silent));
                // The main thread is stuck, so the process ends at once without destructors or
                // exit handlers. Code 3 tells a hang from the 1 that fail() gives.
                std::_Exit(3);
            }
        }
    });
    // The program starts before the event loop runs, but already under the watchdog, so a start
    // that never returns is reported too.
    startProgram();
    scheduleNext(0);
    QApplication::exec();
    // Reached only when step() has ended the event loop; a failure ends the process in fail() and
    // never comes here. The join can take up to one sleep of the watchdog, about 200 ms.
    m_stopWatchdog = true;
    m_watchdog.join();

    std::printf("zirmo_exerciser: seed %llu: %lld events, %lld programs, %lld message boxes "
                "answered (%lld finished exercises), %lld pastes; longest event %lld ms (%s); "
                "nothing broke\n",
                static_cast<unsigned long long>(m_options.seed), static_cast<long long>(m_sent),
                static_cast<long long>(m_programs), static_cast<long long>(m_boxesAnswered),
                static_cast<long long>(m_finishedRuns), static_cast<long long>(m_pasted),
                static_cast<long long>(m_longestMs), qPrintable(m_longestEvent));
    return m_exitCode;
}

// Remembers when the step is due, so that step() can measure how late it came. With a limit of
// 2000, a step due at 1000 that runs at 3500 is 2500 ms late and fails the run, which catches slow
// work that no sent event caused, such as a program timer.
void Exerciser::scheduleNext(int delayMs)
{
    m_scheduled = true;
    m_stepDue = nowMs() + delayMs;
    QTimer::singleShot(delayMs, this, &Exerciser::step);
}

// One link of the chain. It may run in the main event loop or, while an event waits in a message
// box, in a nested loop further up the same call stack; then it must leave m_scheduled and the
// innermost m_inFlight entry right for the interrupted dispatch().
void Exerciser::step()
{
    if (m_finished)
        return;
    // Cleared before anything else, so that a dispatch() made by this step schedules its
    // successor. The flag keeps one step pending at a time, also when steps nest.
    m_scheduled = false;
    const qint64 now = nowMs();
    // Nested steps refresh it as well, so a box waiting for its answer is no hang. The longest
    // delay scheduled is below 900 ms, well under the watchdog's limit.
    m_heartbeat = now;
    if (now - m_stepDue > m_options.maxEventMs)
        fail(QStringLiteral("the program kept the event loop busy for %1 ms between events")
                 .arg(now - m_stepDue));
    // Reaching this point with an event in progress means its handler has entered an event loop,
    // so its busy time up to now is settled here.
    noteBusy("before its message box came up");

    // A message box may also come from a handler that a timer ran (an access key's delayed
    // click): while any box is up, some handler is halfway through.
    QWidget *modal = QApplication::activeModalWidget();
    const bool settled = m_inFlight.empty() && !modal;
    // Checked before a new event is chosen, so that damage done by the program's timers in the
    // meantime is not blamed on the next event.
    check(settled);

    // Only a settled step may delete the program, because otherwise one of its handlers could
    // still be on the call stack. The end of the run waits for the same condition, so m_sent can
    // pass the requested number: if event 10000 opens a box, its answer is event 10001.
    if (settled && m_ended) {
        replaceProgram();
    } else if (settled && m_sent >= m_options.events) {
        m_finished = true;
        m_program.reset();
        // Objects given to deleteLater() are destroyed only when such events are delivered. This
        // delivers them now, before checkNothingLeft() runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Findings findings;
        checkNothingLeft(findings);
        if (!findings.empty())
            fail(findings.broken().join(QStringLiteral("; ")));
        QCoreApplication::quit();
        return;
    } else if (modal) {
        // Comes before the popup and random choices, since a modal box blocks input to the windows
        // behind it and the handler that opened it cannot go on until it closes.
        answerModal(*modal);
    } else if (!m_inFlight.empty()) {
        // A handler is still running although no message box is up to wait for.
        if (now - m_inFlight.back().busySince > m_options.maxEventMs)
            fail(QStringLiteral("\"%1\" waits in an event loop of its own with no message box")
                     .arg(m_inFlight.back().what));
    } else if (QWidget *popup = QApplication::activePopupWidget()) {
        handlePopup(*popup);
    } else {
        randomEvent();
    }
    // Some choices send nothing, for instance when no window is open. The chain would end there if
    // the step did not schedule its own successor.
    if (!m_scheduled)
        scheduleNext(0);
    // From here until the next step the event in progress, if any, is back at work.
    if (!m_inFlight.empty())
        m_inFlight.back().busySince = nowMs();
}

// Judges only the innermost event, the one whose handler was actually running. The limit itself is
// allowed: with 2000, a stretch of 2000 ms passes and 2001 ms fails.
void Exerciser::noteBusy(const char *where)
{
    if (m_inFlight.empty())
        return;
    const qint64 busy = nowMs() - m_inFlight.back().busySince;
    if (busy > m_longestMs) {
        m_longestMs = busy;
        m_longestEvent = m_inFlight.back().what;
    }
    if (busy > m_options.maxEventMs)
        fail(QStringLiteral("\"%1\" kept the program busy for %2 ms %3")
                 .arg(m_inFlight.back().what)
                 .arg(busy)
                 .arg(QString::fromLatin1(where)));
}

// The send functions capture the caller's locals by reference, which holds because send() is
// called before this returns. Widgets are captured as QPointer instead, since nested events or the
// handlers themselves may delete them. Descriptions are built beforehand for the same reason.
template <typename Send> void Exerciser::dispatch(const QString &what, Send &&send)
{
    ++m_sent;
    {
        // The event enters the trail before it is sent, so that a crash in its handler names it.
        // With a trail of 40, the 41st entry pushes out the oldest.
        std::lock_guard<std::mutex> lock(m_trailMutex);
        m_trail.push_back(QStringLiteral("#%1 %2").arg(m_sent).arg(what));
        while (int(m_trail.size()) > m_options.trail)
            m_trail.pop_front();
    }
    // Has to precede send(): a handler that opens a message box does not return until the box is
    // answered, and only a step already pending can run in the box's loop and answer it.
    if (!m_scheduled)
        scheduleNext(0);
    m_inFlight.push_back({what, nowMs()});
    send();
    // Must come before the pop, because it reads the event from the end of m_inFlight.
    noteBusy("to handle");
    m_inFlight.pop_back();
    // The outer event resumes, and its clock restarts, so nested time is not charged to it. Sent
    // at 0 with its box up at 30, answered by an event lasting until 50 and done at 60, it counts
    // stretches of 30 and 10 ms.
    if (!m_inFlight.empty())
        m_inFlight.back().busySince = nowMs();
    m_heartbeat = nowMs();
    // The return of a nested event says nothing about the outer one, so the program counts as
    // settled only when the stack is empty and no box is up.
    check(m_inFlight.empty() && !QApplication::activeModalWidget());
    const bool eventsDue = m_options.progressEvery > 0 && m_sent % m_options.progressEvery == 0;
    const bool secondsDue = m_options.progressSeconds > 0 &&
                            nowMs() - m_lastProgress >= m_options.progressSeconds * 1000LL;
    if (eventsDue || secondsDue) {
        std::printf("  %lld of %lld events, %lld programs, longest event %lld ms\n",
                    static_cast<long long>(m_sent), static_cast<long long>(m_options.events),
                    static_cast<long long>(m_programs), static_cast<long long>(m_longestMs));
        std::fflush(stdout);
        m_lastProgress = nowMs();
    }
}

// The flag tells checkProgram() whether the program is at rest or halfway through a handler. Once
// a program has ended, programEnded() has made the closing check and this one is skipped.
void Exerciser::check(bool settled)
{
    if (m_ended || !m_program)
        return;
    // A handler that a timer started, such as the click an access key makes a moment after the
    // key, may be waiting in a message box of its own: an event loop above the main one.
    settled = settled && QThread::currentThread()->loopLevel() <= 1;
    Findings findings;
    checkProgram(CheckContext{*m_program, settled}, findings);
    if (!findings.empty())
        fail(findings.broken().join(QStringLiteral("; ")));
}

// Ends the process on the spot, skipping destructors and exit handlers, so no more code of the
// broken program runs after the report. Callers rely on it not returning.
void Exerciser::fail(const QString &why)
{
    printTrail(why);
    std::_Exit(1);
}

// Called from the main thread, the watchdog and the death handlers; the lock keeps the trail from
// changing while it is read.
void Exerciser::printTrail(const QString &why)
{
    std::lock_guard<std::mutex> lock(m_trailMutex);
    std::fprintf(stderr, "zirmo_exerciser: FAILED with seed %llu after event %lld: %s\n",
                 static_cast<unsigned long long>(m_options.seed), static_cast<long long>(m_sent),
                 qPrintable(why));
    std::fprintf(stderr, "the last events:\n");
    for (const QString &event : m_trail)
        std::fprintf(stderr, "  %s\n", qPrintable(event));
    // Gives the number of events sent, not the number asked for: a run of 10000 that breaks at
    // event 371 suggests 371, so the replay need not go further.
    std::fprintf(stderr, "replay: zirmo_exerciser --seed %llu --events %lld\n",
                 static_cast<unsigned long long>(m_options.seed), static_cast<long long>(m_sent));
    std::fflush(stderr);
}

// The quit handler and the random source are set before start(), so they are in force while it
// runs. A draw keeps 24 bits and divides by 2^24, which a float holds exactly, so the result lies
// from 0 to 16777215/16777216 and never rounds up to 1.
void Exerciser::startProgram()
{
    m_program = std::make_unique<Zirmo>();
    m_ended = false;
    ++m_programs;
    m_program->setQuitHandler([this] { programEnded(); });
    // The draws follow the seed, so that a run can be replayed.
    m_program->setRandomSource([this] { return float(m_programRandom() >> 8) / float(1u << 24); });
    {
        std::lock_guard<std::mutex> lock(m_trailMutex);
        m_trail.push_back(QStringLiteral("   program %1 starts").arg(m_programs));
    }
    // No event is in flight here, so noteBusy() would not see a slow start; it is timed separately
    // against the same limit.
    const qint64 started = nowMs();
    m_program->start();
    const qint64 took = nowMs() - started;
    if (took > m_options.maxEventMs)
        fail(QStringLiteral("starting the program took %1 ms").arg(took));
}

// Called by the program from within its own code, so it must not delete it. It only marks the end
// and checks the program while it still exists; a later settled step calls replaceProgram().
// Repeated calls are ignored.
void Exerciser::programEnded()
{
    if (m_ended)
        return;
    m_ended = true;
    Findings findings;
    checkEnd(*m_program, findings);
    if (!findings.empty())
        fail(findings.broken().join(QStringLiteral("; ")));
}

// The order matters: the old program and its deferred deletions have to be gone before the check,
// and the check has to come before the new program creates objects of its own.
void Exerciser::replaceProgram()
{
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Findings findings;
    checkNothingLeft(findings);
    if (!findings.empty())
        fail(findings.broken().join(QStringLiteral("; ")));
    startProgram();
}

// Only visible forms count, which leaves out message boxes and menus; step() deals with those
// separately.
QList<QWidget *> Exerciser::openWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWidget *>(top) && top->isVisible())
            windows << top;
    }
    // The order of the toolkit's list is not fixed; the seed must pick the same window again.
    std::sort(windows.begin(), windows.end(),
              [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return windows;
}

// Builds window, nearest named ancestor, class if the widget itself has no name, and a button's
// caption. An unnamed QToolButton captioned Go on Panel1 of Form1 gives Form1/Panel1/QToolButton
// "Go". A null pointer gives "nothing".
QString Exerciser::describe(const QWidget *widget) const
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->window()->objectName();
    if (widget != widget->window()) {
        const QWidget *named = widget;
        while (named->objectName().isEmpty() && named->parentWidget())
            named = named->parentWidget();
        name += QLatin1Char('/') + named->objectName();
        if (named != widget)
            name += QLatin1Char('/') + QString::fromLatin1(widget->metaObject()->className());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name;
}

// Prefers the widget that has the focus, as a real keyboard would. If the focus is nowhere in the
// open forms, a random form is activated and its own focus widget or the form itself takes the
// keys. Returns null when no form is open.
QWidget *Exerciser::keyTarget()
{
    const QList<QWidget *> windows = openWindows();
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && windows.contains(focus->window()))
        return focus;
    if (windows.isEmpty())
        return nullptr;
    QWidget *window = windows.at(pick(int(windows.size())));
    QApplication::setActiveWindow(window);
    QWidget *inside = window->focusWidget();
    return inside && inside->isVisible() ? inside : window;
}

void Exerciser::randomEvent()
{
    const QList<QWidget *> windows = openWindows();
    if (windows.isEmpty())
        return;
    QWidget &window = *windows.at(pick(int(windows.size())));
    // While the start-up window waits for its hand-over, a learner gets in a few events only.
    if (windows.size() == 1 && window.objectName() == QLatin1String("sobre")) {
        // While that timer runs, nine steps in ten only wait up to 79 ms. Such waits are not
        // counted in m_sent, which rises only in dispatch().
        auto *handOver = window.findChild<QTimer *>(QStringLiteral("Timer1"));
        if (handOver && handOver->isActive() && !chance(0.1)) {
            scheduleNext(pick(80));
            return;
        }
    }
    // Out of 1000: 80 type a remembered solution, 370 click, 230 press a key, 90 type odd
    // characters, 70 paste, 120 use a menu, 15 close the window and 25 pause. Without a solution
    // for this window its 80 go to clicks, making 450.
    const int roll = pick(1000);
    if (roll < 80 && !m_solution.isEmpty() && window.objectName() == m_solutionWindow)
        answerWithSolution(window);
    else if (roll < 450)
        clickControl(window);
    else if (roll < 680)
        pressKey();
    else if (roll < 770)
        typeText();
    else if (roll < 840)
        paste();
    else if (roll < 960)
        menuAction(window);
    else if (roll < 975)
        closeThroughFrame(window);
    else
        scheduleNext(pick(900)); // a pause, in which the program's timers may come due
}

// The whole answer counts as one event. Any key may run a handler that deletes boxes, so each
// pointer is tested again before use, and with no writable box the step turns into a click.
void Exerciser::answerWithSolution(QWidget &window)
{
    // The learner has read the solution: empties the boxes, types it into one of them, Enter.
    QList<QPointer<QLineEdit>> boxes;
    for (auto *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    }
    if (boxes.isEmpty()) {
        clickControl(window);
        return;
    }
    QPointer<QLineEdit> into = boxes.at(pick(int(boxes.size())));
    // A copy, because a message box that comes up during the typing is answered by answerModal(),
    // which may overwrite m_solution.
    const QString solution = m_solution;
    dispatch(QStringLiteral("answer \"%1\" in %2").arg(solution, describe(into)), [&] {
        for (const QPointer<QLineEdit> &box : boxes) {
            if (box)
                box->clear();
        }
        if (!into)
            return;
        into->setFocus();
        for (const QChar character : solution) {
            if (!into)
                return;
            if (character.unicode() < 0x80)
                QTest::keyClick(into, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, into, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
        if (into)
            QTest::keyClick(into, Qt::Key_Return);
    });
}

void Exerciser::clickControl(QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (child->isVisible() && child->isEnabled() && isControl(child))
            controls << child;
    }
    // With no usable control the window's own surface is clicked, so there is always a target.
    QPointer<QWidget> target =
        controls.isEmpty() ? &window : controls.at(pick(int(controls.size())));
    QPointer<QWidget> where = clickTarget(target);
    // pick(n) needs n of at least 1; the max() turns an empty width or height into coordinate 0.
    const QPoint point(pick(std::max(1, where->width())), pick(std::max(1, where->height())));
    const bool twice = chance(0.05);
    QPointer<QWidget> top = &window;
    dispatch(QStringLiteral("%1 %2 at %3,%4")
                 .arg(twice ? "double-click" : "click", describe(target))
                 .arg(point.x())
                 .arg(point.y()),
             [&] {
                 // The simulated click goes straight to the widget and does not activate its
                 // window as a real one would. Activation and clicks both run handlers that may
                 // delete the widget, hence the repeated tests below.
                 if (QApplication::activeWindow() != top)
                     QApplication::setActiveWindow(top);
                 if (!where)
                     return;
                 QTest::mouseClick(where, Qt::LeftButton, Qt::NoModifier, point);
                 // A double click as the window system delivers it: a click, then the second
                 // press as a double click, then its release.
                 if (twice && where)
                     QTest::mouseDClick(where, Qt::LeftButton, Qt::NoModifier, point);
                 if (twice && where)
                     QTest::mouseRelease(where, Qt::LeftButton, Qt::NoModifier, point);
             });
}

// Out of 100: 55 printable keys, 30 special keys, 12 with Alt and 3 with Ctrl. With no target
// nothing is sent, and step() goes on with the chain.
void Exerciser::pressKey()
{
    QPointer<QWidget> target = keyTarget();
    if (!target)
        return;
    const int roll = pick(100);
    if (roll < 55) {
        const char key = printableKeys[pick(int(sizeof printableKeys) - 1)];
        dispatch(QStringLiteral("key '%1' to %2").arg(QLatin1Char(key)).arg(describe(target)),
                 [&] { QTest::keyClick(target, key); });
    } else if (roll < 85) {
        const Qt::Key key = specialKeys[pick(int(std::size(specialKeys)))];
        dispatch(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), describe(target)),
                 [&] { QTest::keyClick(target, key); });
    } else if (roll < 97) {
        // Alt with a letter of a caption's access key, or any letter.
        QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz12345678");
        // Appending a letter makes it likelier rather than merely possible. With a single button
        // captioned &Help the string has 34 + 1 + 4 = 39 characters, four of them h.
        for (auto *button : target->window()->findChildren<QAbstractButton *>()) {
            const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < button->text().size())
                letters += button->text().at(amp + 1).toLower();
        }
        letters += QStringLiteral("ohoh");
        const char key = letters.at(pick(int(letters.size()))).toLatin1();
        dispatch(QStringLiteral("Alt+%1 to %2").arg(QLatin1Char(key)).arg(describe(target)),
                 [&] { QTest::keyClick(target, key, Qt::AltModifier); });
    } else {
        // Ctrl+V here pastes whatever the clipboard holds, perhaps the text of an earlier paste(),
        // and is not counted in m_pasted.
        const char keys[] = "acxzyv";
        const char key = keys[pick(6)];
        dispatch(QStringLiteral("Ctrl+%1 to %2").arg(QLatin1Char(key)).arg(describe(target)),
                 [&] { QTest::keyClick(target, key, Qt::ControlModifier); });
    }
}

void Exerciser::typeText()
{
    QPointer<QWidget> target = keyTarget();
    if (!target)
        return;
    const QStringList &exotic = exoticCharacters();
    QStringList characters;
    // Gives one to eight characters, which together form a single event.
    for (int i = 1 + pick(8); i > 0; --i)
        characters << exotic.at(pick(int(exotic.size())));
    dispatch(
        QStringLiteral("type \"%1\" into %2").arg(characters.join(QString()), describe(target)),
        [&] {
            for (const QString &character : characters) {
                if (!target)
                    return;
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character,
                                    Qt::NoModifier);
            }
        });
}

// Of 100 texts, 40 have 1 to 20 units, 30 up to 2019, 20 up to 101999, 7 up to 999999 and 3 the
// full 1048576. Lengths are UTF-16 units, so a cut may fall between the halves of an emoji.
QString Exerciser::pasteText()
{
    const int roll = pick(100);
    qsizetype length;
    if (roll < 40)
        length = 1 + pick(20);
    else if (roll < 70)
        length = 20 + pick(2000);
    else if (roll < 90)
        length = 2000 + pick(100000);
    else if (roll < 97)
        length = 100000 + pick(900000);
    else
        length = qsizetype(1) << 20; // a full megabyte
    // The pool is at least 4096 units longer than the longest text, so the argument of pick()
    // stays positive.
    const qsizetype start = pick(int(m_pool.size() - length));
    return m_pool.mid(start, length);
}

void Exerciser::paste()
{
    // Looks through all open forms, not only the one randomEvent() picked, and takes read-only
    // boxes as well.
    QList<QWidget *> boxes;
    for (QWidget *window : openWindows()) {
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->isVisible() && child->isEnabled() && isTextBox(child))
                boxes << child;
        }
    }
    if (boxes.isEmpty()) {
        pressKey();
        return;
    }
    QPointer<QWidget> box = boxes.at(pick(int(boxes.size())));
    const QString text = pasteText();
    const bool shiftInsert = chance(0.2);
    // Filled before dispatch(), so that handing over a megabyte is not charged to the program's
    // handling of the paste.
    QGuiApplication::clipboard()->setText(text);
    ++m_pasted;
    QPointer<QWidget> top = box->window();
    dispatch(QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(describe(box)),
             [&] {
                 if (QApplication::activeWindow() != top)
                     QApplication::setActiveWindow(top);
                 // The click, at the widget's centre, gives the box the focus; the keys then go to
                 // the box itself and not to its viewport.
                 if (box)
                     QTest::mouseClick(clickTarget(box), Qt::LeftButton);
                 if (!box)
                     return;
                 if (shiftInsert)
                     QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
                 else
                     QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
             });
}

// Collects the usable entries one level below the menu titles. Seven times in ten one is triggered
// directly without opening its menu; without any entry the step becomes a click.
void Exerciser::menuAction(QWidget &window)
{
    auto *bar = window.findChild<QMenuBar *>();
    QList<QAction *> items;
    if (bar) {
        for (QAction *title : bar->actions()) {
            if (QMenu *menu = title->menu()) {
                for (QAction *item : menu->actions()) {
                    if (item->isEnabled() && item->isVisible() && !item->isSeparator())
                        items << item;
                }
            }
        }
    }
    if (items.isEmpty()) {
        clickControl(window);
        return;
    }
    if (chance(0.3)) {
        // Open a menu with the mouse; the next steps choose from it.
        QList<QAction *> titles = bar->actions();
        QAction *title = titles.at(pick(int(titles.size())));
        const QPoint point = bar->actionGeometry(title).center();
        QPointer<QMenuBar> menuBar = bar;
        dispatch(QStringLiteral("open menu %1 of %2").arg(title->text(), window.objectName()), [&] {
            if (menuBar)
                QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier, point);
        });
        return;
    }
    QPointer<QAction> item = items.at(pick(int(items.size())));
    dispatch(QStringLiteral("menu %1 of %2").arg(item->objectName(), window.objectName()), [&] {
        if (item)
            item->trigger();
    });
}

// Popups that are not menus, such as a combo box's list, come here too. For them, and for empty
// menus, the first share falls through to Escape, which then gets 65 of 100 instead of 20.
void Exerciser::handlePopup(QWidget &popup)
{
    QPointer<QWidget> menu = &popup;
    const int roll = pick(100);
    auto *asMenu = qobject_cast<QMenu *>(&popup);
    if (roll < 45 && asMenu && !asMenu->actions().isEmpty()) {
        // Chosen from all entries, disabled ones and separators included.
        QAction *item = asMenu->actions().at(pick(int(asMenu->actions().size())));
        const QPoint point = asMenu->actionGeometry(item).center();
        dispatch(QStringLiteral("choose %1 from the open menu").arg(item->objectName()), [&] {
            if (menu)
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, point);
        });
    } else if (roll < 65) {
        dispatch(QStringLiteral("Escape to the open menu"), [&] {
            if (menu)
                QTest::keyClick(menu, Qt::Key_Escape);
        });
    } else if (roll < 85) {
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Return};
        const Qt::Key key = keys[pick(5)];
        dispatch(QStringLiteral("key %1 to the open menu").arg(QKeySequence(key).toString()), [&] {
            if (menu)
                QTest::keyClick(menu, key);
        });
    } else if (roll < 93) {
        const char key = "htoa"[pick(4)];
        dispatch(QStringLiteral("key '%1' to the open menu").arg(QLatin1Char(key)), [&] {
            if (menu)
                QTest::keyClick(menu, key);
        });
    } else {
        // A click elsewhere closes the menu and goes no further.
        dispatch(QStringLiteral("click outside the open menu"), [&] {
            if (menu)
                menu->close();
        });
    }
}

void Exerciser::closeThroughFrame(QWidget &window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    // In Qt a window has the default frame buttons unless CustomizeWindowHint is set; with that
    // flag the close button is there only if its own hint is set. Windows a user could not close
    // this way get a click instead.
    const bool hasCloseBox =
        !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
    if (!hasCloseBox || !window.windowHandle()) {
        clickControl(window);
        return;
    }
    QPointer<QWidget> top = &window;
    dispatch(QStringLiteral("close %1 through its frame").arg(window.objectName()), [&] {
        if (top && top->windowHandle())
            top->windowHandle()->close();
    });
}

// Called at each step while a box is up. The first call for a box draws a delay, steps before that
// moment wait or send stray keys, and the first step after it answers.
void Exerciser::answerModal(QWidget &modal)
{
    const qint64 now = nowMs();
    if (m_modal != &modal) {
        m_modal = &modal;
        // Mostly 0 to 24 ms, but in about one box of seven 0 to 399 ms, which gives the program's
        // timers time to fire behind the box.
        m_answerAt = now + (chance(0.85) ? pick(25) : pick(400));
    }
    QPointer<QWidget> box = &modal;
    if (now < m_answerAt) {
        if (chance(0.25)) {
            // The learner fumbles at the box before answering it.
            const char key = "abx'0 "[pick(6)];
            QWidget *target = QApplication::focusWidget();
            if (!target || target->window() != &modal)
                target = &modal;
            QPointer<QWidget> into = target;
            if (key == ' ')
                dispatch(QStringLiteral("key Tab to the message box"), [&] {
                    if (into)
                        QTest::keyClick(into, Qt::Key_Tab);
                });
            else
                dispatch(QStringLiteral("key '%1' to the message box").arg(QLatin1Char(key)), [&] {
                    if (into)
                        QTest::keyClick(into, key);
                });
        } else {
            scheduleNext(int(m_answerAt - now));
        }
        return;
    }
    // Forgotten before answering, so that a box which survives the answer gets a fresh delay and
    // another attempt. Each attempt counts in m_boxesAnswered.
    m_modal = nullptr;
    ++m_boxesAnswered;
    auto *message = qobject_cast<QMessageBox *>(&modal);
    if (message && message->icon() == QMessageBox::Critical)
        ++m_finishedRuns; // the message of a finished exercise
    // A learner who asked for the solution remembers it for the window it came from.
    const QString shown = QStringLiteral("solution is: ");
    // Everything needed from the box is read before dispatch(), which may destroy it. In "The
    // solution is: cat" the phrase starts at 4 and has 13 characters, so the text from 17 on,
    // "cat", is kept. It stays until another such box replaces it, even across programs.
    if (message && message->text().contains(shown, Qt::CaseInsensitive) && modal.parentWidget()) {
        const QString text = message->text();
        m_solution = text.mid(text.indexOf(shown, 0, Qt::CaseInsensitive) + shown.size());
        m_solutionWindow = modal.parentWidget()->window()->objectName();
    }
    QString title = modal.windowTitle();
    // Out of 100: 40 click the first button, 25 press Return or Space, 20 press Escape and 15
    // close the frame. A modal window that is no message box has no button here, and its first 40
    // go to the keys.
    const int roll = pick(100);
    QPointer<QAbstractButton> ok;
    if (message)
        ok = message->buttons().isEmpty() ? nullptr : message->buttons().front();
    if (roll < 40 && ok) {
        dispatch(QStringLiteral("click OK of the message box \"%1\"").arg(title),
                 [&] { QTest::mouseClick(ok, Qt::LeftButton); });
    } else if (roll < 65) {
        QPointer<QWidget> target = QApplication::focusWidget();
        if (!target || target->window() != &modal)
            target = &modal;
        const Qt::Key key = chance(0.5) ? Qt::Key_Return : Qt::Key_Space;
        dispatch(QStringLiteral("key %1 to the message box \"%2\"")
                     .arg(QKeySequence(key).toString(), title),
                 [&] {
                     if (target)
                         QTest::keyClick(target, key);
                     // Space reaches only a focused button; a box still up is closed by Escape.
                     if (box && box->isVisible() && key == Qt::Key_Space)
                         QTest::keyClick(box, Qt::Key_Escape);
                 });
    } else if (roll < 85) {
        dispatch(QStringLiteral("Escape to the message box \"%1\"").arg(title), [&] {
            if (box)
                QTest::keyClick(box, Qt::Key_Escape);
        });
    } else {
        dispatch(QStringLiteral("close the message box \"%1\" through its frame").arg(title), [&] {
            if (box && box->windowHandle())
                box->windowHandle()->close();
        });
    }
}
