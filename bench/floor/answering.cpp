/*
 * Sends a widget the keys a learner would press and writes what the process costs as lines on
 * standard output. play() runs the steps of a Player, type() before enter(), with newRun() between
 * runs. With "--answers" it prints memory figures along the way; with "--count" it zeroes the
 * instruction counter just before enter() and dumps it just after. endAtFirstPaint() stands apart
 * and ends the process from an event filter.
 */
#include "answering.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) (void)(label)
#endif

namespace Answering {
namespace {
// A window paints and flushes while it handles its first expose; what is queued then runs next.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            // Removed at the first expose, so that a later one cannot queue a second end(); the
            // queued call waits until this expose has been handled.
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstPaint::end, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void end()
    {
        timespec clock{};
        clock_gettime(CLOCK_MONOTONIC, &clock);
        CALLGRIND_DUMP_STATS_AT("first paint");
        std::printf("paint %.6f\n", double(clock.tv_sec) + double(clock.tv_nsec) / 1e9);
        // _Exit() runs no destructors and need not flush stdio, so without this the line could be
        // lost when the output is a pipe.
        std::fflush(stdout);
        std::_Exit(0);
    }
};
} // namespace

void endAtFirstPaint()
{
    // Filters of the application see every event first, the window's own filters after.
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

void key(QWidget *widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        key(widget, Qt::Key_unknown, QString(character));
}

void keepFirst(QWidget *box, qsizetype keep)
{
    key(box, Qt::Key_End);
    const auto length = [box] { return box->property("text").toString().size(); };
    // Read anew after each key: 7 letters with keep 5 take two Backspaces. The box must accept
    // edits, or the loop does not end.
    while (length() > keep)
        key(box, Qt::Key_Backspace);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void settleFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
        QThread::msleep(1);
    }
}

namespace {
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = QByteArray(field) + ':';
    // The file reports no size, so it is read whole rather than up to its end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   5120 kB" loses the name and the blanks, and the part before the space gives
        // 5120.
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void answer(const Player &player, int &inRun)
{
    // The next run is begun before its first answer, not after the last of the old one: with
    // runLength 40, call 41 starts with newRun().
    if (inRun == player.runLength) {
        player.newRun();
        inRun = 0;
    }
    player.type();
    player.enter();
    ++inRun;
}
} // namespace

int play(const Player &player, int argc, char **argv)
{
    int inRun = 0;
    if (argc >= 3 && std::strcmp(argv[1], "--answers") == 0) {
        const int count = std::atoi(argv[2]);
        for (int n = 1; n <= count; ++n) {
            answer(player, inRun);
            if (n % 1000 == 0 || n == count) {
                // The resident memory grows by whole pages; the heap in use shows what is kept.
                const struct mallinfo2 heap = mallinfo2();
                // uordblks leaves out the blocks that malloc mapped on their own, so hblkhd is
                // added.
                std::printf("rss %d %ld\nheap %d %zu\n", n, statusKilobytes("VmRSS"), n,
                            heap.uordblks + heap.hblkhd);
            }
        }
        std::printf("hwm %ld\n", statusKilobytes("VmHWM"));
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--count") == 0) {
        // Exactly runLength answers, so answer() does not call newRun() here; the counted loop
        // calls it itself.
        for (int n = 0; n < player.runLength; ++n)
            answer(player, inRun);
        CALLGRIND_START_INSTRUMENTATION;
        for (int run = 1; run <= countedRuns; ++run) {
            player.newRun();
            for (int n = 1; n <= player.runLength; ++n) {
                player.type();
                // Drops what type() and newRun() cost, so that the dump holds enter() alone.
                CALLGRIND_ZERO_STATS;
                player.enter();
                CALLGRIND_DUMP_STATS_AT(
                    qPrintable(QStringLiteral("run %1 answer %2").arg(run).arg(n)));
            }
        }
        return 0;
    }
    std::fprintf(stderr, "usage: %s --answers N | --count\n", argv[0]);
    return 2;
}
} // namespace Answering
