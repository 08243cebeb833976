// The numbers window: a run draws only items of its variant that are still in play, and counts
// as done exactly the items it has taken out of play.

#include "invariants.h"

#include "app/zirmo.h"
#include "numbers/numberitems.h"
#include "numbers/z03d7.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// What must be the same before closing and after reopening. The current item and the done count
// are missing on purpose, as both have to be 0 then.
struct Kept {
    int total = 0;
    bool missed = false;
    bool extended = false;
};

void checkNumbers(const CheckContext &context, QWidget &window, Findings &findings)
{
    z03d7 &form = context.program.numbersWindow();
    const auto fail = [&](bool holds, const QString &what) {
        findings.require(holds, QStringLiteral("z03d7: ") + what);
    };
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *solution = window.findChild<QPushButton *>(QStringLiteral("Command4"));
    auto *plus = window.findChild<QPushButton *>(QStringLiteral("Command9"));
    auto *hint = window.findChild<QLabel *>(QStringLiteral("Label5"));
    auto *numeral = window.findChild<QLabel *>(QStringLiteral("Label8"));
    auto *noun = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *plate = window.findChild<QWidget *>(QStringLiteral("Image1"));
    auto *seven = window.findChild<QPushButton *>(QStringLiteral("Command8"));
    // Every control is needed by some condition below, so one missing control ends the check
    // before any pointer is used.
    if (!start || !next || !solution || !plus || !hint || !numeral || !noun || !plate || !seven) {
        fail(false, QStringLiteral("a control of the drill is missing"));
        return;
    }

    const FirstAttemptRun &run = form.run();
    const int items = int(NumberItems::items.size());
    // This holds with or without a run, and is measured against all items. While a run is on, a
    // tighter bound applies further down: current must also be below the run's total, 16 or 33.
    fail(run.current() >= 0 && run.current() < items,
         QStringLiteral("cur is %1").arg(run.current()));
    // A total of 0 is allowed because a finished run resets it; the other two are the sizes of the
    // standard and the extended variant.
    fail(run.total() == 0 || run.total() == 16 || run.total() == 33,
         QStringLiteral("total is %1").arg(run.total()));
    fail(!seven->isEnabled(), QStringLiteral("\"&7\" is enabled"));
    fail(plus->isVisible() == hint->isVisible(), QStringLiteral("Plus and its hint disagree"));
    // Only a hidden Plus says something about the variant. A visible one is accepted with either,
    // since an extended run that is reopened must show Plus again.
    if (!plus->isVisible())
        fail(run.extended(), QStringLiteral("Plus is hidden in the standard variant"));

    // Opening the window again starts from the first item with nothing done, and keeps the
    // variant, the run's size and a wrong answer that came just before the close.
    static KeptState<Kept> kept;
    Kept before;
    // reopened is called on each pass that finds its controls, with the present values, and before
    // the returns further down, so idle and running states both reach it. The static kept carries
    // them from one call to the next.
    if (kept.reopened(form, window, {run.total(), run.missed(), run.extended()}, {}, before)) {
        fail(run.current() == 0 && run.done() == 0,
             QStringLiteral("opened with cur %1 and done %2").arg(run.current()).arg(run.done()));
        fail(run.outOfPlay(0) == 0,
             QStringLiteral("opened with %1 items out of play").arg(run.outOfPlay(0)));
        // The three kept values are compared only when those from before the close are known.
        // Otherwise before has nothing to say, and just the fixed demands around this one apply.
        fail(!kept.beforeKnown() || (run.total() == before.total && run.missed() == before.missed &&
                                     run.extended() == before.extended),
             QStringLiteral("opened with total %1, missed %2, Plus %3 instead of %4, %5, %6")
                 .arg(run.total())
                 .arg(run.missed())
                 .arg(run.extended())
                 .arg(before.total)
                 .arg(before.missed)
                 .arg(before.extended));
        fail(plus->isVisible() && plus->isEnabled(),
             QStringLiteral("opened without an enabled Plus"));
    }

    // An enabled Start is taken to mean that no run is on, and the conditions for a running drill
    // are skipped by the return at the end of this block.
    if (start->isEnabled()) {
        fail(run.done() == 0, QStringLiteral("done is %1 outside a run").arg(run.done()));
        fail(!next->isEnabled() && !solution->isEnabled(),
             QStringLiteral("Next or Solution can be pressed outside a run"));
        // Only "&Restart" demands a total of 0. Under "&Start" a total of 16 or 33 may remain,
        // because reopening the window keeps the size of the last run.
        if (start->text() == QStringLiteral("&Restart"))
            fail(run.total() == 0,
                 QStringLiteral("a finished run keeps total %1").arg(run.total()));
        else
            fail(start->text() == QStringLiteral("&Start"),
                 QStringLiteral("Start reads \"%1\"").arg(start->text()));
        return;
    }

    // A run is on: the item on show is in the variant's range and in play, and done counts the
    // items taken out of play.
    fail(run.total() == (run.extended() ? 33 : 16),
         QStringLiteral("a run of %1 items with Plus %2").arg(run.total()).arg(run.extended()));
    // The range is tested before isInPlay is asked about the item. With 16 items, a current of 20
    // fails here although it passes the wider check against all items.
    fail(run.current() >= 0 && run.current() < run.total() && run.isInPlay(0, run.current()),
         QStringLiteral("item %1 is on show out of range or out of play").arg(run.current()));
    // done stays below the total while the run is on: in the extended variant it may reach 32, and
    // the 33rd item ends the run.
    fail(run.done() >= 0 && run.done() < run.total(),
         QStringLiteral("%1 of %2 items done in a run still on").arg(run.done()).arg(run.total()));
    fail(run.outOfPlay(0) == run.done(),
         QStringLiteral("%1 items out of play but %2 done").arg(run.outOfPlay(0)).arg(run.done()));
    fail(next->isEnabled() && solution->isEnabled() && !plus->isEnabled(),
         QStringLiteral("a run is on without Next and Solution, or with Plus"));
    // An earlier finding about the index does not stop the function, so the bounds are tested
    // again before at() is given the index.
    if (run.current() >= 0 && run.current() < items) {
        const NumberItems::Item &item = NumberItems::items.at(std::size_t(run.current()));
        // The key held by the run is compared with the table entry at the same index, which
        // catches a run that moved to another item but kept the old key.
        fail(run.key() == item.key, QStringLiteral("the key \"%1\" is not that of item %2")
                                        .arg(run.key())
                                        .arg(run.current()));
        fail(numeral->text() == item.numeral && noun->toPlainText() == item.noun,
             QStringLiteral("item %1 is shown as \"%2\" \"%3\"")
                 .arg(run.current())
                 .arg(numeral->text(), noun->toPlainText().left(60)));
        // The comparison works both ways: a plate missing from an item that has one and a plate
        // left over from the item before are both reported.
        fail(plate->isVisible() == item.plate, QStringLiteral("the plate is %1 for item %2")
                                                   .arg(plate->isVisible() ? "shown" : "hidden")
                                                   .arg(run.current()));
    }
}
} // namespace

ZIRMO_WINDOW_CHECK("z03d7", checkNumbers)
