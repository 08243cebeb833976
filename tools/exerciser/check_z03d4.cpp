// The sentence-suffix window: the exercise on show has its button disabled, and a run draws only
// sentences of its range that are still in play.

#include "invariants.h"

#include "app/zirmo.h"
#include "sentencesuffix/z03d4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The values that must survive closing and reopening the window. runkind is left out because it
// has to be 0 after reopening, whatever it was before.
struct Kept {
    int cur = 0;
    int drawn = 0;
    int plusmode = 0;
};

// What the checks read of the run, taken once.
struct Run {
    // The members up to hi are filled by position in runOf, so their order here has to match the
    // initialiser there.
    int cur;
    int drawn;
    int runkind;
    int plusmode;
    int lo; // the range of runkind; hi < lo when it names no run
    int hi;
    int emptied;        // sentences out of play
    int emptiedInRange; // of them, those in the range of runkind
    bool curInPlay;
    QString end; // the rest of the sentence at cur
};

// Copies the model's state into plain values, so that the conditions and their messages in
// checkSentenceSuffix speak of the same reading.
Run runOf(const SentenceRun &model)
{
    // The range starts as 0 to -1, which is empty. If kind() gives nothing, no item passes the
    // range test below, and emptiedInRange stays 0 while emptied still counts over all items.
    Run run{model.cur(), model.drawn(), model.runkind(), model.plusmode(), 0, -1, 0, 0, false, {}};
    if (const std::optional<SentenceRun::Kind> kind = model.kind()) {
        run.lo = kind->range.lo;
        run.hi = kind->range.hi;
    }
    for (int item = 0; item < SentenceRun::items; ++item) {
        if (!model.inPlay(item)) {
            ++run.emptied;
            // With a range of 10 to 14 and items 9 and 12 out of play, emptied becomes 2 and
            // emptiedInRange 1.
            run.emptiedInRange += item >= run.lo && item <= run.hi ? 1 : 0;
        }
    }
    // An index outside the items leaves curInPlay false and end empty instead of being passed to
    // the model; the range check on cur in checkSentenceSuffix then reports it.
    if (run.cur >= 0 && run.cur < SentenceRun::items) {
        run.curInPlay = model.inPlay(run.cur);
        run.end = model.end(run.cur);
    }
    return run;
}

void checkSentenceSuffix(const CheckContext &context, QWidget &window, Findings &findings)
{
    z03d4 &form = context.program.sentenceSuffixWindow();
    const auto fail = [&](bool holds, const QString &what) {
        findings.require(holds, QStringLiteral("z03d4: ") + what);
    };
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *solution = window.findChild<QPushButton *>(QStringLiteral("Command8"));
    auto *plus = window.findChild<QPushButton *>(QStringLiteral("Plus"));
    auto *endBox = window.findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
    const char *const names[3] = {"Command7", "Command11", "Command12"};
    QPushButton *exerciseButtons[3];
    for (int i = 0; i < 3; ++i)
        exerciseButtons[i] = window.findChild<QPushButton *>(QString::fromLatin1(names[i]));
    // Leaving here also skips the call to kept.reopened below, so the state of such a pass is not
    // handed to it.
    if (!start || !next || !solution || !plus || !endBox || !exerciseButtons[0] ||
        !exerciseButtons[1] || !exerciseButtons[2]) {
        fail(false, QStringLiteral("a control of the drill is missing"));
        return;
    }

    const SentenceRun &model = form.sentenceRun();
    const Run run = runOf(model);
    fail(run.cur >= 0 && run.cur <= 80, QStringLiteral("cur is %1").arg(run.cur));
    fail(run.drawn >= 0 && run.drawn <= 36, QStringLiteral("drawn is %1").arg(run.drawn));
    fail(run.runkind >= 0 && run.runkind <= 6, QStringLiteral("runkind is %1").arg(run.runkind));
    fail(run.plusmode == 0 || run.plusmode == 1,
         QStringLiteral("plusmode is %1").arg(run.plusmode));

    // Opening the window again keeps where the last run stood, but no run is on.
    static KeptState<Kept> kept;
    Kept before;
    // kept is static because one call sees only the present state; the values from before the
    // close have to come from an earlier call. The comparison with before counts only if
    // beforeKnown() is true, while runkind and the sentences out of play are checked on every
    // reopening.
    if (kept.reopened(form, window, {run.cur, run.drawn, run.plusmode}, {}, before)) {
        fail(run.runkind == 0, QStringLiteral("opened with runkind %1").arg(run.runkind));
        fail(!kept.beforeKnown() || (run.cur == before.cur && run.drawn == before.drawn &&
                                     run.plusmode == before.plusmode),
             QStringLiteral("opened with cur %1, drawn %2, plusmode %3 instead of %4, %5, %6")
                 .arg(run.cur)
                 .arg(run.drawn)
                 .arg(run.plusmode)
                 .arg(before.cur)
                 .arg(before.drawn)
                 .arg(before.plusmode));
        fail(run.emptied == 0,
             QStringLiteral("opened with %1 sentences out of play").arg(run.emptied));
    }

    const int exercise = context.program.module1.exnum;
    if (start->isEnabled()) {
        // Whenever Start can be pressed, it knows which exercise it starts.
        QList<int> disabled;
        // Position i in exerciseButtons stands for exercise 4 + i, so Command7 is 4, Command11 is
        // 5 and Command12 is 6.
        for (int i = 0; i < 3; ++i) {
            if (!exerciseButtons[i]->isEnabled())
                disabled << 4 + i;
        }
        // The size is tested first because front() must not be called on an empty list.
        fail(disabled.size() == 1 && disabled.front() == exercise,
             QStringLiteral("exercise %1 is on show with the buttons of [%2] disabled")
                 .arg(exercise)
                 .arg([&] {
                     // Builds the list of disabled buttons for the message, such as "4,6". It is
                     // called on the spot, and its text is put together even when the condition
                     // holds.
                     QStringList list;
                     for (int button : disabled)
                         list << QString::number(button);
                     return list.join(QLatin1Char(','));
                 }()));
        // Each caption has its own demands. "&Start" needs runkind 0 but leaves drawn free, since
        // a reopened window keeps it; "&Restart" needs drawn 0 but leaves runkind free. "&Start&"
        // is accepted without a look at the run's state.
        if (start->text() == QStringLiteral("&Start"))
            fail(run.runkind == 0 && run.emptied == 0 && !next->isEnabled() &&
                     !solution->isEnabled() && plus->isEnabled(),
                 QStringLiteral("Start reads \"&Start\" after a run has been started"));
        else if (start->text() == QStringLiteral("&Restart"))
            fail(run.drawn == 0 && run.emptied == 0 && !next->isEnabled() &&
                     !solution->isEnabled() && plus->isEnabled(),
                 QStringLiteral("a finished run leaves drawn %1, %2 sentences out of play")
                     .arg(run.drawn)
                     .arg(run.emptied));
        else
            fail(start->text() == QStringLiteral("&Start&"),
                 QStringLiteral("Start reads \"%1\"").arg(start->text()));
        return;
    }

    // A run is on: the sentence on show is in its range and in play, and every sentence drawn
    // before it has been answered and taken out of play.
    fail(exercise >= 4 && exercise <= 6,
         QStringLiteral("a run is on in exercise %1").arg(exercise));
    // Kinds 1 to 3 are exercises 4 to 6 with plusmode 1, and kinds 4 to 6 the same exercises
    // without it. Exercise 5 gives 1 + 1 = 2 with plusmode 1 and 4 + 1 = 5 with plusmode 0.
    const int expectedKind = (run.plusmode == 1 ? 1 : 4) + (exercise - 4);
    fail(run.runkind == expectedKind, QStringLiteral("exercise %1 with plusmode %2 runs as kind %3")
                                          .arg(exercise)
                                          .arg(run.plusmode)
                                          .arg(run.runkind));
    // Both ends belong to the range, hence the + 1. The empty range 0 to -1 gives length 0, which
    // the next condition rejects.
    const int length = run.hi - run.lo + 1;
    fail(length > 0 && run.cur >= run.lo && run.cur <= run.hi && run.curInPlay,
         QStringLiteral("sentence %1 is on show out of %2-%3 or out of play")
             .arg(run.cur)
             .arg(run.lo)
             .arg(run.hi));
    // drawn includes the sentence on show, so drawn - 1 have been answered. In a run of 12, drawn
    // goes from 1 to 12 and the answered count from 0 to 11.
    fail(run.drawn >= 1 && run.drawn - 1 < length,
         QStringLiteral("%1 sentences answered in a run of %2").arg(run.drawn - 1).arg(length));
    // Only sentences within the range are counted against the answers; one out of play elsewhere
    // does not affect this comparison.
    fail(run.emptiedInRange == run.drawn - 1,
         QStringLiteral("%1 sentences answered, but %2 of the range out of play")
             .arg(run.drawn - 1)
             .arg(run.emptiedInRange));
    fail(next->isEnabled() && solution->isEnabled() && !plus->isEnabled(),
         QStringLiteral("a run is on without Next and Solution, or with Plus"));
    // The box holds a space followed by the rest of the sentence, and the whole text is compared.
    // The cut to 60 characters only shortens the message.
    fail(endBox->toPlainText() == QLatin1Char(' ') + run.end,
         QStringLiteral("the end box shows \"%1\" for sentence %2")
             .arg(endBox->toPlainText().left(60))
             .arg(run.cur));
}
} // namespace

ZIRMO_WINDOW_CHECK("z03d4", checkSentenceSuffix)
