// The word-suffix window: one exercise on show, and a run that never loses its place.

#include "invariants.h"

#include "app/zirmo.h"
#include "wordsuffix/wordbanks.h"
#include "wordsuffix/z03d1.h"

#include <QLabel>
#include <QPushButton>

namespace {
int runLength(int exercise, int plusmode)
{
    using namespace WordBanks;
    const std::size_t lengths[3][2] = {
        {banStandard, ban.size()}, {onStandard, on.size()}, {tarStandard, tar.size()}};
    return exercise >= 1 && exercise <= 3 && (plusmode == 0 || plusmode == 1)
               ? int(lengths[exercise - 1][plusmode])
               : -1;
}

void checkWordSuffix(const CheckContext &context, QWidget &window, Findings &findings)
{
    z03d1 &form = context.program.wordSuffixWindow();
    const int exercise = context.program.module1.exnum;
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
    if (!start || !next || !solution || !plus || !hint) {
        fail(false, QStringLiteral("a control of the drill is missing"));
        return;
    }
    const z03d1::RunState run = form.runState();
    fail(run.plusmode == 0 || run.plusmode == 1,
         QStringLiteral("plusmode is %1").arg(run.plusmode));
    fail(plus->isVisible() == hint->isVisible(), QStringLiteral("Plus and its hint disagree"));
    if (!plus->isVisible())
        fail(run.plusmode == 1, QStringLiteral("Plus is hidden in the standard variant"));

    if (!start->isEnabled()) {
        // Running: the item on show is in play and in range, and done counts the items taken out.
        const int length = runLength(exercise, run.plusmode);
        fail(next->isEnabled() && solution->isEnabled(),
             QStringLiteral("a run is on without Next and Solution"));
        fail(run.total == length,
             QStringLiteral("the run has %1 items instead of %2").arg(run.total).arg(length));
        fail(run.cur >= 0 && run.cur < run.total && run.curInPlay,
             QStringLiteral("item %1 is on show out of range or out of play").arg(run.cur));
        fail(run.done >= 0 && run.done < run.total,
             QStringLiteral("%1 of %2 items answered in a run still on")
                 .arg(run.done)
                 .arg(run.total));
        fail(run.emptied == run.done,
             QStringLiteral("%1 items out of play but %2 answered").arg(run.emptied).arg(run.done));
        return;
    }
    fail(run.done == 0, QStringLiteral("done is %1 outside a run").arg(run.done));
    if (start->text() == QStringLiteral("&Restart"))
        fail(!next->isEnabled() && !solution->isEnabled() && run.total == 0,
             QStringLiteral("a finished run still takes answers"));
    else
        fail(start->text() == QStringLiteral("&Start"),
             QStringLiteral("Start reads \"%1\"").arg(start->text()));
}
} // namespace

ZIRMO_WINDOW_CHECK("z03d1", checkWordSuffix)
