// The rules of the cloze's run, without a window.

#include "testmain.h"

#include "verbcloze/clozerun.h"

#include <QTest>

#include <climits>
#include <stdexcept>

namespace {
// A run bound to its own stand-in for the shared gap number, freshly loaded.
struct Run {
    // Declared ahead of the run, since members are initialised in declaration order and the run is
    // built on this number. Tests read it to see where the run moved, and write it to play a
    // window that changed the number behind the run's back.
    int exnum = 0;
    ClozeRun run{exnum};
    Run() { run.load(); }

    // Later texts act on top of earlier ones. An empty list leaves the person that load() set,
    // which is Albert.
    void choose(const QStringList &shown)
    {
        for (const QString &text : shown)
            run.choosePerson(text);
    }
    // Answers the gaps right in this order, each made current first as a click into it does;
    // what the last answer led to.
    ClozeRun::Step acceptAll(const QList<int> &gaps)
    {
        // Returned as it stands only for an empty list, where nothing is answered and the current
        // gap does not move.
        ClozeRun::Step step{ClozeRun::Outcome::WrongStaysInPlay, run.currentGap(),
                            run.currentGap()};
        for (int gap : gaps) {
            // Must come before the answer: answer() takes no gap and judges by the current one.
            // The text is that gap's own key, so it is right for any person, even where the key is
            // empty.
            run.setCurrentGap(gap);
            step = run.answer(run.key(gap));
        }
        return step;
    }
    // Lists the gaps in ascending order whatever order they were accepted in, so expected lists
    // have to be sorted too.
    QList<int> accepted() const
    {
        QList<int> gaps;
        for (int gap = 0; gap < ClozeRun::gapCount; ++gap) {
            if (run.isAccepted(gap))
                gaps << gap;
        }
        return gaps;
    }
};

// Has to hold exactly ClozeRun::gapCount gaps, because tests compare list sizes with that count to
// tell a completed run.
QList<int> allGaps()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}
} // namespace

class ClozeRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once per row. Renaming one without the other breaks the pair.
    void answers_data();
    void answers();
    void acceptances_data();
    void acceptances();
    void start_data();
    void start();
    void load_data();
    void load();
    void gapNumberOutOfRange_data();
    void gapNumberOutOfRange();
};

void ClozeRunTest::answers_data()
{
    // Rows stream their values in the order of these columns, and the types must agree; a bare
    // literal is stored as a QString.
    QTest::addColumn<QStringList>("shown"); // what the selector showed at each choice
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("answer"); // its spaces already trimmed
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("firstWord");

    QTest::newRow("nobody chosen: Albert, gap 0 empty") << QStringList() << 0 << "" << true << "Ez";
    QTest::newRow("nobody chosen: Albert, gap 0 van")
        << QStringList() << 0 << "van" << false << "Ez";
    QTest::newRow("Albert, gap 3 empty") << QStringList{"Albert"} << 3 << "" << true << "Ez";
    // An empty answer is right only where the person's key is empty: Albert needs nothing in gap 3
    // but "tanul" in gap 4.
    QTest::newRow("Albert, gap 4 empty") << QStringList{"Albert"} << 4 << "" << false << "Ez";
    QTest::newRow("Albert, gap 4") << QStringList{"Albert"} << 4 << "tanul" << true << "Ez";
    QTest::newRow("Albert, gap 9") << QStringList{"Albert"} << 9 << "olvas" << true << "Ez";
    QTest::newRow("én, gap 0") << QStringList{"én"} << 0 << "vagyok" << true << "Én";
    // Capitals, inner spaces and accents all count, so each near miss of a right form is wrong.
    QTest::newRow("én, gap 0 capital") << QStringList{"én"} << 0 << "Vagyok" << false << "Én";
    QTest::newRow("én, gap 0 inner space") << QStringList{"én"} << 0 << "vagy ok" << false << "Én";
    QTest::newRow("én, gap 0 empty") << QStringList{"én"} << 0 << "" << false << "Én";
    QTest::newRow("én, gap 5") << QStringList{"én"} << 5 << "beszélek" << true << "Én";
    QTest::newRow("én, gap 6") << QStringList{"én"} << 6 << "beszélek" << true << "Én";
    QTest::newRow("én, gap 8 without accent") << QStringList{"én"} << 8 << "ulok" << false << "Én";
    QTest::newRow("te, gap 3") << QStringList{"te"} << 3 << "vagy" << true << "Te";
    QTest::newRow("te, gap 8") << QStringList{"te"} << 8 << "ülsz" << true << "Te";
    QTest::newRow("te, gap 9") << QStringList{"te"} << 9 << "olvasol" << true << "Te";
    QTest::newRow("te, gap 9 as én") << QStringList{"te"} << 9 << "olvasok" << false << "Te";
    QTest::newRow("te, then typed Te") << QStringList{"te", "Te"} << 0 << "vagy" << true << "Te";
    // A text that names nobody leaves the earlier choice standing: after "Ki?" or an empty text
    // the keys are still those of "én".
    QTest::newRow("én, then typed Ki?")
        << QStringList{"én", "Ki?"} << 0 << "vagyok" << true << "Én";
    QTest::newRow("én, then typed nothing")
        << QStringList{"én", ""} << 4 << "tanulok" << true << "Én";
    // The last valid choice wins. Gap 2 is then judged for Albert, so empty is right and the
    // "vagy" of the next row is wrong.
    QTest::newRow("te, then Albert") << QStringList{"te", "Albert"} << 2 << "" << true << "Ez";
    QTest::newRow("te, then Albert, gap 2 vagy")
        << QStringList{"te", "Albert"} << 2 << "vagy" << false << "Ez";
    QTest::newRow("Albert, then én")
        << QStringList{"Albert", "én"} << 7 << "tanulok" << true << "Én";
}

void ClozeRunTest::answers()
{
    QFETCH(QStringList, shown);
    QFETCH(int, gap);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QFETCH(QString, firstWord);

    Run run;
    run.choose(shown);
    QVERIFY(run.run.start());
    // Set only after start(), which puts the current gap back to 0; the other way round, each row
    // would be judged at gap 0.
    run.run.setCurrentGap(gap);
    const ClozeRun::Step step = run.run.answer(answer);
    QCOMPARE(step.outcome, right ? ClozeRun::Outcome::Next : ClozeRun::Outcome::WrongStaysInPlay);
    QCOMPARE(step.gap, gap);
    // A right answer moves on to the next gap, all of them open; a wrong one stays.
    const int next = right ? (gap + 1) % ClozeRun::gapCount : gap;
    // For example, a right answer in gap 9 gives (9 + 1) % 10 = 0, and a wrong one in gap 4 stays
    // at 4. The plain sum holds only because no other gap has been accepted yet.
    QCOMPARE(step.nextGap, next);
    QCOMPARE(run.exnum, next);
    QCOMPARE(run.run.firstWord(), firstWord);
    // The key is the one right answer.
    QCOMPARE(run.run.key(gap) == answer, right);
    QCOMPARE(run.run.isAccepted(gap), right);
    QCOMPARE(run.run.solved(), right ? 1 : 0);
}

void ClozeRunTest::acceptances_data()
{
    QTest::addColumn<QList<int>>("order");   // the gaps accepted, in turn
    QTest::addColumn<QList<int>>("current"); // the current gap after each of them
    // The tenth acceptance finds no open gap to move to, so the current gap stays at 9.
    QTest::newRow("reading order") << allGaps() << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    // The search goes upwards first and then wraps. Accepting 7 with 8, 9 and 3 done leads to 0;
    // accepting 2 with 3 done skips to 4; the last, 5, stays where it is.
    QTest::newRow("wrapping to the lowest open gap")
        << QList<int>{8, 9, 3, 7, 0, 6, 1, 2, 4, 5} << QList<int>{9, 0, 4, 0, 1, 1, 2, 4, 5, 5};
    // Once 9 is accepted there is never an open gap above the one just answered, so each step
    // wraps to 0.
    QTest::newRow("backwards") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}
                               << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Only nine gaps are accepted here, so the run does not complete and gap 0 is left as the
    // current one.
    QTest::newRow("the last one open is gap 0")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 0};
    QTest::newRow("one gap") << QList<int>{4} << QList<int>{5};
}

void ClozeRunTest::acceptances()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, current);

    Run run;
    run.choose({"én"});
    QVERIFY(run.run.start());
    QList<int> accepted;
    for (qsizetype step = 0; step < order.size(); ++step) {
        // One gap per call, so the returned step belongs to this answer and the state can be
        // checked between answers.
        const ClozeRun::Step answered = run.acceptAll({order[step]});
        QCOMPARE(answered.gap, order[step]);
        QCOMPARE(answered.nextGap, current[step]);
        QCOMPARE(answered.outcome, step + 1 == ClozeRun::gapCount ? ClozeRun::Outcome::RunComplete
                                                                  : ClozeRun::Outcome::Next);
        accepted << order[step];
        // Sorted to match run.accepted(), which lists gaps in ascending order.
        std::sort(accepted.begin(), accepted.end());
        QCOMPARE(run.accepted(), accepted);
        QCOMPARE(run.run.solved(), int(step) + 1);
        QCOMPARE(run.exnum, current[step]);
        const bool tenth = step + 1 == ClozeRun::gapCount;
        QCOMPARE(run.run.accomplished(), tenth);
        // Next can be pressed until the tenth acceptance; from then on Start is a Restart.
        QCOMPARE(run.run.working(), !tenth);
        QCOMPARE(run.run.restarts(), tenth);
        // After the tenth acceptance the current gap is itself an accepted one, so this holds only
        // before it.
        if (!tenth)
            QVERIFY(!run.run.isAccepted(run.exnum));
    }
}

void ClozeRunTest::start_data()
{
    QTest::addColumn<QList<int>>("before"); // accepted before this Start
    QTest::addColumn<int>("exnum");         // the current gap before it
    QTest::addColumn<bool>("went");
    QTest::addColumn<QList<int>>("after"); // accepted after it
    QTest::addColumn<int>("current");

    // With nothing accepted, Start takes the current gap from 7 back to 0.
    QTest::newRow("first Start") << QList<int>() << 7 << true << QList<int>() << 0;
    QTest::newRow("again, gaps kept") << QList<int>{5, 9} << 6 << true << QList<int>{5, 9} << 0;
    // Start returns false when gap 0 is accepted but others are open: the acceptances and the
    // current gap, 4 here, stay untouched.
    QTest::newRow("gap 0 accepted: stops short")
        << QList<int>{0, 3} << 4 << false << QList<int>{0, 3} << 4;
    QTest::newRow("nine accepted, gap 0 among them")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 9 << false
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 9;
    // With all ten accepted, Start clears every acceptance and goes to gap 0, although gap 0 was
    // accepted too.
    QTest::newRow("Restart after ten") << allGaps() << 3 << true << QList<int>() << 0;
}

void ClozeRunTest::start()
{
    QFETCH(QList<int>, before);
    QFETCH(int, exnum);
    QFETCH(bool, went);
    QFETCH(QList<int>, after);
    QFETCH(int, current);

    Run run;
    run.choose({"te"});
    QVERIFY(!run.run.working());
    QVERIFY(!run.run.restarts());
    QVERIFY(run.run.start());
    run.acceptAll(before);
    const bool restart = before.size() == ClozeRun::gapCount;
    QCOMPARE(run.run.restarts(), restart);
    QCOMPARE(run.run.working(), !restart);
    // Written after the acceptances, because each right answer moves the number itself.
    run.exnum = exnum;

    QCOMPARE(run.run.start(), went);
    QCOMPARE(run.accepted(), after);
    QCOMPARE(run.run.solved(), int(after.size()));
    QCOMPARE(run.exnum, current);
    // Holds after a Start that returned false as well, since the run was already in progress.
    QVERIFY(run.run.working());
    // Once a Restart, always a Restart; the person stays.
    QCOMPARE(run.run.restarts(), restart);
    // Persons are numbered from Albert as 0; "te" is 2.
    QCOMPARE(run.run.person(), 2);
    QCOMPARE(run.run.key(9), QStringLiteral("olvasol"));
}

void ClozeRunTest::load_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QList<int>>("accepted");
    QTest::newRow("before Start") << "te" << QList<int>();
    QTest::newRow("four accepted") << "én" << QList<int>{0, 1, 2, 3};
    QTest::newRow("accomplished") << "te" << allGaps();
}

void ClozeRunTest::load()
{
    QFETCH(QString, person);
    QFETCH(QList<int>, accepted);

    Run run;
    run.choose({person});
    if (!accepted.isEmpty()) {
        QVERIFY(run.run.start());
        run.acceptAll(accepted);
    }
    // The rows leave 0, 4 or 9 here, so a 6 found after load() can only be this one, untouched.
    run.exnum = 6;

    // Opened again: Albert, every gap open, Start and Next as at the first load.
    run.run.load();
    QCOMPARE(run.run.person(), 0);
    QCOMPARE(run.run.firstWord(), QStringLiteral("Ez"));
    // "tanul" is Albert's form; a person left over from before would give another, such as
    // "tanulok" for "én".
    QCOMPARE(run.run.key(4), QStringLiteral("tanul"));
    QCOMPARE(run.run.solved(), 0);
    QCOMPARE(run.accepted(), QList<int>());
    QVERIFY(!run.run.restarts());
    QVERIFY(!run.run.working());
    QCOMPARE(run.exnum, 6); // the shared number is not the load's to set

    // Only ten further acceptances accomplish the exercise.
    QVERIFY(run.run.start());
    // Nine must not be enough, even after a completed run: acceptances from before load() may not
    // count.
    run.acceptAll({0, 1, 2, 3, 4, 5, 6, 7, 8});
    QVERIFY(!run.run.accomplished());
    run.acceptAll({9});
    QVERIFY(run.run.accomplished());
}

void ClozeRunTest::gapNumberOutOfRange_data()
{
    QTest::addColumn<int>("exnum");
    // 10 and -1 are the nearest numbers outside the valid range of 0 to 9.
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
    QTest::newRow("42") << 42;
    QTest::newRow("most negative") << INT_MIN;
    QTest::newRow("most positive") << INT_MAX;
}

void ClozeRunTest::gapNumberOutOfRange()
{
    QFETCH(int, exnum);

    // A number another window left behind names no gap: every lookup by it is a fault, and the
    // run stays as it was.
    Run run;
    run.choose({"én"});
    QVERIFY(run.run.start());
    run.acceptAll({2});
    // Written straight into the shared number, which answer() reads for itself; it is given no gap
    // by its caller.
    run.exnum = exnum;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.run.key(exnum));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.run.answer(QStringLiteral("vagyok")));
    // An empty answer must throw as well: the range is checked whatever the text is.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.run.answer(QString()));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.run.isAccepted(exnum));
    QCOMPARE(run.exnum, exnum);
    // The failed calls leave the count, the accepted gap 2 and the bad number itself unchanged.
    QCOMPARE(run.run.solved(), 1);
    QCOMPARE(run.accepted(), QList<int>{2});
    QVERIFY(run.run.working());
}

ZIRMO_TEST_CLASS(ClozeRunTest)
#include "tst_run.moc"
