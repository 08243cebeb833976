// The word-suffix window: one exercise on show, and a run that never loses its place.

#include "invariants.h"

#include "app/zirmo.h"
#include "wordsuffix/wordbanks.h"
#include "wordsuffix/z03d1.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Gives the item count a run must have; an exercise outside 1 to 3 yields -1, so the table is not
// read out of range.
int runLength(int exercise, bool extended)
{
    using namespace WordBanks;
    // The row is exercise - 1 and the column the variant: exercise 2 in Plus reads lengths[1][1],
    // the size of the whole "on" bank.
    const std::size_t lengths[3][2] = {
        {banStandard, ban.size()}, {onStandard, on.size()}, {tarStandard, tar.size()}};
    return exercise >= 1 && exercise <= 3 ? int(lengths[exercise - 1][extended ? 1 : 0]) : -1;
}

// Compares what the controls show with the state of the run behind them. A broken rule is reported
// and the checks go on; only a missing control cuts them short.
void checkWordSuffix(const CheckContext &context, QWidget &window, Findings &findings)
{
    z03d1 &form = context.program.wordSuffixWindow();
    const int exercise = context.program.module1.exnum;
    // Despite the name, the first argument is the rule that must hold; a false one is the finding.
    const auto fail = [&](bool holds, const QString &what) {
        findings.require(holds, QStringLiteral("z03d1: ") + what);
    };
    fail(exercise >= 1 && exercise <= 3, QStringLiteral("exnum is %1").arg(exercise));

    // The exercise buttons mark the exercise on show: the button of exnum is the disabled one,
    // except after "3&a", which leaves "&1" to "&3" enabled and itself disabled.
    QList<int> disabled;
    for (int button = 1; button <= 3; ++button) {
        if (QPushButton *own = form.gotoButton(button); own && !own->isEnabled())
            disabled << button;
    }
    auto *second3 = window.findChild<QPushButton *>(QStringLiteral("Command6"));
    // After "3&a" is clicked on exercise 1 the list is empty, which is right only with exnum 3 and
    // Command6 disabled. Two or three disabled buttons fail here as well.
    if (disabled.size() == 1)
        fail(disabled.front() == exercise, QStringLiteral("button %1 is disabled on exercise %2")
                                               .arg(disabled.front())
                                               .arg(exercise));
    else
        fail(disabled.isEmpty() && second3 && !second3->isEnabled() && exercise == 3,
             QStringLiteral("%1 of the exercise buttons are disabled on exercise %2")
                 .arg(disabled.size())
                 .arg(exercise));

    auto *number = window.findChild<QLabel *>(QStringLiteral("Label7"));
    fail(number && number->text() == QStringLiteral("%1.").arg(exercise),
         QStringLiteral("Label7 does not show exercise %1").arg(exercise));

    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *solution = window.findChild<QPushButton *>(QStringLiteral("Command4"));
    auto *plus = window.findChild<QPushButton *>(QStringLiteral("Command9"));
    auto *hint = window.findChild<QLabel *>(QStringLiteral("Label5"));
    // The checks below dereference all five pointers, so they can't go on without them.
    if (!start || !next || !solution || !plus || !hint) {
        fail(false, QStringLiteral("a control of the drill is missing"));
        return;
    }
    const FirstAttemptRun &run = form.run();
    const int bank = run.bank();
    fail(run.isValid(bank), QStringLiteral("no bank for exercise %1").arg(exercise));
    fail(plus->isVisible() == hint->isVisible(), QStringLiteral("Plus and its hint disagree"));
    // This holds one way only: the extended variant outlives closing the window, so a reopened one
    // may show Plus while the run is already extended.
    if (!plus->isVisible())
        fail(run.extended(), QStringLiteral("Plus is hidden in the standard variant"));

    if (!start->isEnabled()) {
        // Running: the item on show is in play and in range, and done counts the items taken out.
        const int length = runLength(exercise, run.extended());
        fail(next->isEnabled() && solution->isEnabled(),
             QStringLiteral("a run is on without Next and Solution"));
        fail(run.total() == length,
             QStringLiteral("the run has %1 items instead of %2").arg(run.total()).arg(length));
        fail(run.current() >= 0 && run.current() < run.total() && run.isInPlay(bank, run.current()),
             QStringLiteral("item %1 is on show out of range or out of play").arg(run.current()));
        // The bound is strict because the answer that takes out the last item also ends the run
        // and enables Start: with 18 items, done is at most 17 here.
        fail(run.done() >= 0 && run.done() < run.total(),
             QStringLiteral("%1 of %2 items answered in a run still on")
                 .arg(run.done())
                 .arg(run.total()));
        // An item answered right only after a wrong attempt stays in play, so it may add to
        // neither count.
        fail(run.outOfPlay(bank) == run.done(),
             QStringLiteral("%1 items out of play but %2 answered")
                 .arg(run.outOfPlay(bank))
                 .arg(run.done()));
        // What Next checks and Solution shows is the key of the item on show.
        if (run.isValid(bank) && run.current() >= 0 && run.current() < run.total())
            fail(run.key() == WordBanks::item(bank, run.current()).key,
                 QStringLiteral("the key \"%1\" is not that of item %2")
                     .arg(run.key())
                     .arg(run.current()));
        return;
    }
    // Applies before the first start, after a finished run and after a switch in mid-run, which
    // enables Start again.
    fail(run.done() == 0, QStringLiteral("done is %1 outside a run").arg(run.done()));
    // Next and Solution are tested for "&Restart" only: under "&Start" Next is disabled in a newly
    // opened window, but both stay enabled after a switch in mid-run.
    if (start->text() == QStringLiteral("&Restart"))
        fail(!next->isEnabled() && !solution->isEnabled() && run.total() == 0,
             QStringLiteral("a finished run still takes answers"));
    else
        fail(start->text() == QStringLiteral("&Start"),
             QStringLiteral("Start reads \"%1\"").arg(start->text()));
}
} // namespace

ZIRMO_WINDOW_CHECK("z03d1", checkWordSuffix)
