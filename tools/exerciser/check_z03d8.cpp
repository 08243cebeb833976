// The verb cloze: solved counts the accepted gaps, and Next only ever checks an open gap.

#include "invariants.h"

#include "app/zirmo.h"
#include "verbcloze/z03d8.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Empty because this window has no values to carry from one check to the next; KeptState is used
// here just to notice a reopening.
struct Kept {};

// Compares the drill's ClozeRun with what the widgets show. With three gaps accepted, for example,
// solved() must be 3, three text boxes disabled, Next and Solution enabled, and the current gap
// one of the other seven.
void checkVerbCloze(const CheckContext &context, QWidget &window, Findings &findings)
{
    z03d8 &form = context.program.verbClozeWindow();
    // The first argument is the condition that must hold, so a true value means nothing is wrong.
    const auto fail = [&](bool holds, const QString &what) {
        findings.require(holds, QStringLiteral("z03d8: ") + what);
    };
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *solution = window.findChild<QPushButton *>(QStringLiteral("Command4"));
    auto *eight = window.findChild<QPushButton *>(QStringLiteral("Command14"));
    QList<QPlainTextEdit *> gaps;
    for (int index = 0; index < 10; ++index)
        gaps << window.findChild<QPlainTextEdit *>(QStringLiteral("Text1(%1)").arg(index));
    // A text box that was not found sits in the list as nullptr. The check stops here because
    // everything below dereferences these pointers.
    if (!start || !next || !solution || !eight || gaps.contains(nullptr)) {
        fail(false, QStringLiteral("a control of the drill is missing"));
        return;
    }

    const ClozeRun &run = form.clozeRun();
    // Counted from the disabled boxes, not from the run, so that the later comparison with
    // solved() sets two independent sources against each other.
    int accepted = 0;
    for (int index = 0; index < 10; ++index) {
        const bool disabled = !gaps.at(index)->isEnabled();
        accepted += disabled ? 1 : 0;
        // The window shows its run: an accepted gap is a disabled one.
        fail(run.isAccepted(index) == disabled,
             QStringLiteral("gap %1 is %2 but shows %3")
                 .arg(index)
                 .arg(run.isAccepted(index) ? "accepted" : "open")
                 .arg(disabled ? "disabled" : "enabled"));
    }
    fail(run.working() == next->isEnabled(), QStringLiteral("Next is %1 while the run is %2")
                                                 .arg(next->isEnabled() ? "enabled" : "disabled")
                                                 .arg(run.working() ? "working" : "not working"));
    fail(run.restarts() == (start->text() == QStringLiteral("&Restart")),
         QStringLiteral("Start reads \"%1\" while the run %2")
             .arg(start->text())
             .arg(run.restarts() ? "restarts" : "does not restart"));
    fail(run.solved() == accepted,
         QStringLiteral("solved is %1 with %2 gaps accepted").arg(run.solved()).arg(accepted));
    fail(run.person() >= 0 && run.person() <= 2, QStringLiteral("person is %1").arg(run.person()));
    fail(start->isEnabled(), QStringLiteral("Start is disabled"));
    fail(!eight->isEnabled(), QStringLiteral("\"&8\" is enabled"));
    fail(next->isEnabled() == solution->isEnabled(), QStringLiteral("Next and Solution disagree"));

    // Opening the window again starts the exercise afresh.
    static KeptState<Kept> kept;
    // Passed only because reopened() takes a value to keep; it holds no data.
    Kept before;
    if (kept.reopened(form, window, {}, {}, before))
        fail(run.solved() == 0 && run.person() == 0 && accepted == 0 && !next->isEnabled(),
             QStringLiteral("opened with solved %1, person %2, %3 gaps accepted")
                 .arg(run.solved())
                 .arg(run.person())
                 .arg(accepted));

    // Judged only while Next is enabled; in the other two states its value is left alone.
    const int current = run.currentGap();
    if (next->isEnabled()) {
        // Working: the current gap is one of the ten and still open, and one is left to do.
        fail(run.solved() < 10, QStringLiteral("all ten gaps accepted but Next is enabled"));
        // The range test comes first, so that at() is not called with an index outside 0 to 9.
        fail(current >= 0 && current <= 9 && gaps.at(current)->isEnabled(),
             QStringLiteral("gap %1 is current while Next can be pressed").arg(current));
    } else if (start->text() == QStringLiteral("&Restart")) {
        // The Restart caption marks a finished run, which needs all ten gaps; the remaining case
        // is a window not yet started, with none.
        fail(run.solved() == 10,
             QStringLiteral("accomplished with %1 gaps accepted").arg(run.solved()));
    } else {
        fail(start->text() == QStringLiteral("&Start") && run.solved() == 0,
             QStringLiteral("Start reads \"%1\" with %2 gaps accepted before any start")
                 .arg(start->text())
                 .arg(run.solved()));
    }
}
} // namespace

ZIRMO_WINDOW_CHECK("z03d8", checkVerbCloze)
