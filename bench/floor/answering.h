#pragma once

// What the processes of the floor benchmark share: the end of the first paint, sending keys as a
// keyboard does, reading the process's resident memory, and the loop that plays the answers and
// marks each Enter for the instruction counter.

#include <QString>

#include <functional>

class QWidget;

namespace Answering {
// "--first-paint": once the first window to be exposed has painted and flushed, prints
// "paint <seconds>" (the monotonic clock), marks the instruction counter "first paint" and ends
// the process at once.
void endAtFirstPaint();

void key(QWidget *widget, int key, const QString &text = QString());
void type(QWidget *widget, const QString &text);
// Deletes letters at the end of a box until it holds only its first `keep` characters.
void keepFirst(QWidget *box, qsizetype keep);
// Lets the window catch up: posted events, the repaint, the display's replies.
void settle();
// The same for a while, so that what the display sends late (focus coming back after a message
// box, say) is handled outside the counted answers.
void settleFor(int milliseconds);

struct Player {
    int runLength;                // answers in one run of the drill
    std::function<void()> type;   // types the answer to the item on show, uncounted
    std::function<void()> enter;  // Enter, and everything up to the next item on show
    std::function<void()> newRun; // what the learner does between runs, uncounted
};

constexpr int countedRuns = 3;

// "--answers N": N answers, printing "rss <answers> <kB>" and "heap <answers> <bytes in use>"
// every 1000 answers, and "hwm <kB>".
// "--count": one run uncounted, then countedRuns runs with every Enter counted as
// "run <r> answer <n>".
int play(const Player &player, int argc, char **argv);
} // namespace Answering
