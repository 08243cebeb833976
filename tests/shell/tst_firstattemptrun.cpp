#include "testmain.h"

#include "numbers/numberitems.h"
#include "shell/runs/firstattemptrun.h"
#include "shell/runs/randomdraw.h"
#include "wordsuffix/wordbanks.h"

#include <QList>
#include <QTest>

#include <random>
#include <set>

// The run that the word-suffix and the numbers windows share, without any window: its rules are
// those the windows take, so the rows are the drills' own runs.
class FirstAttemptRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawIndexIsTheIntegerPartOfTheScaledUnit_data();
    void drawIndexIsTheIntegerPartOfTheScaledUnit();
    void fullRunTakesEveryItemOfItsRangeOnce_data();
    void fullRunTakesEveryItemOfItsRangeOnce();
    void onlyARightFirstAttemptTakesAnItemOutOfPlay_data();
    void onlyARightFirstAttemptTakesAnItemOutOfPlay();
    void lastItemCompletesTheRun_data();
    void lastItemCompletesTheRun();
    void rightAnswerAfterAnExerciseSwitch_data();
    void rightAnswerAfterAnExerciseSwitch();
    void whatAReopenedWindowKeeps_data();
    void whatAReopenedWindowKeeps();
};

namespace {
enum class Drill { WordSuffix, Numbers };

// Builds the rules anew at each call, so a test can give one set to the run and keep another to
// compare keys with.
FirstAttemptRun::Rules rulesOf(Drill drill)
{
    return drill == Drill::WordSuffix ? WordBanks::runRules() : NumberItems::runRules();
}

// A random draw that gives the listed values first, then those of a fixed seed.
class ScriptedDraw {
public:
    // The lambda captures this, so a ScriptedDraw must stay where it was built for as long as its
    // draw is used; a copy would still read from the first object.
    explicit ScriptedDraw(QList<float> values = {}) : m_values(std::move(values))
    {
        draw.setSource(
            [this] { return m_values.isEmpty() ? m_fallback(m_generator) : m_values.takeFirst(); });
    }
    RandomDraw draw;

private:
    QList<float> m_values;
    // A fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 m_generator{1250};
    std::uniform_real_distribution<float> m_fallback{0.0f, 1.0f};
};

// The bank counts from 0, so "3 Plus" is bank 2. The length is the number of items, not the last
// index.
void addRunRows()
{
    QTest::addColumn<Drill>("drill");
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("length");
    QTest::newRow("1 standard") << Drill::WordSuffix << 0 << false << 18;
    QTest::newRow("1 Plus") << Drill::WordSuffix << 0 << true << 33;
    QTest::newRow("2 standard") << Drill::WordSuffix << 1 << false << 22;
    QTest::newRow("2 Plus") << Drill::WordSuffix << 1 << true << 30;
    QTest::newRow("3 standard") << Drill::WordSuffix << 2 << false << 17;
    QTest::newRow("3 Plus") << Drill::WordSuffix << 2 << true << 46;
    QTest::newRow("7 standard") << Drill::Numbers << 0 << false << 16;
    QTest::newRow("7 Plus") << Drill::Numbers << 0 << true << 33;
}
} // namespace

void FirstAttemptRunTest::drawIndexIsTheIntegerPartOfTheScaledUnit_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("index");
    QTest::newRow("zero") << 0 << 17 << 0.0f << 0;
    // The range 0 to 17 has 18 items: 0.0555 * 18 is 0.999, which gives 0, while 0.0556 * 18 is
    // 1.0008, which gives 1.
    QTest::newRow("just below a step") << 0 << 17 << 0.0555f << 0;
    QTest::newRow("a step") << 0 << 17 << 0.0556f << 1;
    QTest::newRow("just below one") << 0 << 32 << 0.99999f << 32;
    // A unit of exactly 1 scales to 33, one past the end, and must be held at 32.
    QTest::newRow("one stays in range") << 0 << 32 << 1.0f << 32;
    // The low end is added after scaling: 0.5 * 5 is 2.5, cut to 2, plus 5 gives 7.
    QTest::newRow("shifted range") << 5 << 9 << 0.5f << 7;
}

void FirstAttemptRunTest::drawIndexIsTheIntegerPartOfTheScaledUnit()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(float, r);
    QFETCH(int, index);
    ScriptedDraw source({r});
    QCOMPARE(source.draw.index(lo, hi), index);
}

void FirstAttemptRunTest::fullRunTakesEveryItemOfItsRangeOnce_data()
{
    addRunRows();
}

// Answered right every time, a run shows each item of its range once, the word or numeral the
// bank has for it, and logs it; the last right answer completes the run instead of drawing.
void FirstAttemptRunTest::fullRunTakesEveryItemOfItsRangeOnce()
{
    QFETCH(Drill, drill);
    QFETCH(int, bank);
    QFETCH(bool, extended);
    QFETCH(int, length);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    const FirstAttemptRun::Rules rules = rulesOf(drill);
    const FirstAttemptRun::Bank &items = rules.banks.at(std::size_t(bank));
    run.load(bank);
    if (extended)
        run.setExtended();
    QCOMPARE(run.top(bank), length - 1);

    std::set<int> taken;
    FirstAttemptRun::Step step = run.start();
    QCOMPARE(run.total(), length);
    QVERIFY(step.logEntry.isEmpty());
    while (step.outcome == FirstAttemptRun::Outcome::Next) {
        QVERIFY2(int(taken.size()) < length, "the run goes on past its length");
        const int item = step.item;
        QCOMPARE(run.current(), item);
        QVERIFY(item >= 0 && item < length);
        QVERIFY2(run.isInPlay(bank, item), qPrintable(QStringLiteral("item %1").arg(item)));
        QCOMPARE(step.prompt, items.prompts.at(std::size_t(item)));
        QCOMPARE(run.key(), items.keys.at(std::size_t(item)));
        step = run.answer(run.key());
        QCOMPARE(step.logEntry, items.entries.at(std::size_t(item)) + QStringLiteral("; "));
        QVERIFY(taken.insert(item).second);
        QCOMPARE(run.outOfPlay(bank), int(taken.size()));
    }
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::RunComplete);
    QCOMPARE(int(taken.size()), length);
    // The end of the run leaves nothing to count, ready for Restart.
    QCOMPARE(run.done(), 0);
    QCOMPARE(run.total(), 0);
    step = run.start();
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::Next);
    QCOMPARE(run.outOfPlay(bank), 0);
    QCOMPARE(run.total(), length);
}

void FirstAttemptRunTest::onlyARightFirstAttemptTakesAnItemOutOfPlay_data()
{
    QTest::addColumn<Drill>("drill");
    // One letter per answer to the item on show: r right, w wrong.
    QTest::addColumn<QString>("answers");
    // Per answer: N right and the next item drawn, W wrong and the item stays on show.
    QTest::addColumn<QString>("outcomes");
    // Per right answer: + at the first attempt (the item leaves play), * after a miss.
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("done");

    for (const Drill drill : {Drill::WordSuffix, Drill::Numbers}) {
        const QString name =
            drill == Drill::WordSuffix ? QStringLiteral("z03d1 ") : QStringLiteral("z03d7 ");
        QTest::newRow(qPrintable(name + "all right")) << drill << "rrr"
                                                      << "NNN"
                                                      << "+++" << 3;
        QTest::newRow(qPrintable(name + "one miss")) << drill << "rwrr"
                                                     << "NWNN"
                                                     << "+*+" << 2;
        QTest::newRow(qPrintable(name + "misses count once")) << drill << "wwwr"
                                                              << "WWWN"
                                                              << "*" << 0;
        QTest::newRow(qPrintable(name + "miss then right twice")) << drill << "wrr"
                                                                  << "WNN"
                                                                  << "*+" << 1;
    }
}

void FirstAttemptRunTest::onlyARightFirstAttemptTakesAnItemOutOfPlay()
{
    QFETCH(Drill, drill);
    QFETCH(QString, answers);
    QFETCH(QString, outcomes);
    QFETCH(QString, marks);
    QFETCH(int, done);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    run.load(0);
    QCOMPARE(run.start().outcome, FirstAttemptRun::Outcome::Next);
    QString shown;
    QString marked;
    for (const QChar answer : answers) {
        const int item = run.current();
        const QString key = run.key();
        const FirstAttemptRun::Step step = run.answer(answer == u'w' ? QStringLiteral("nem") : key);
        if (step.outcome == FirstAttemptRun::Outcome::WrongStaysInPlay) {
            shown += u'W';
            QVERIFY(run.missed());
            QVERIFY(step.logEntry.isEmpty());
            QCOMPARE(run.current(), item);
            QCOMPARE(run.key(), key);
            QVERIFY(run.isInPlay(0, item));
            continue;
        }
        shown += step.outcome == FirstAttemptRun::Outcome::Next ? u'N' : u'?';
        const bool first = !step.logEntry.endsWith(QStringLiteral("*; "));
        marked += first ? u'+' : u'*';
        QVERIFY(step.logEntry.startsWith(key));
        QVERIFY(!run.missed());
        QCOMPARE(run.isInPlay(0, item), !first);
        QCOMPARE(step.item, run.current());
    }
    QCOMPARE(shown, outcomes);
    QCOMPARE(marked, marks);
    QCOMPARE(run.done(), done);
    QCOMPARE(run.outOfPlay(0), done);
}

void FirstAttemptRunTest::lastItemCompletesTheRun_data()
{
    QTest::addColumn<Drill>("drill");
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("length");
    // The item answered wrong before its right answer, as the last of the run.
    QTest::addColumn<bool>("missedLast");
    QTest::newRow("z03d1 3 standard") << Drill::WordSuffix << 2 << false << 17 << false;
    QTest::newRow("z03d1 3 standard, the last one missed first")
        << Drill::WordSuffix << 2 << false << 17 << true;
    QTest::newRow("z03d1 2 Plus") << Drill::WordSuffix << 1 << true << 30 << false;
    QTest::newRow("z03d7 standard, the last one missed first")
        << Drill::Numbers << 0 << false << 16 << true;
    QTest::newRow("z03d7 Plus") << Drill::Numbers << 0 << true << 33 << false;
}

// Only the right first-attempt answer to the last item in play completes the run: the same
// item answered right after a miss stays in play and is drawn again.
void FirstAttemptRunTest::lastItemCompletesTheRun()
{
    QFETCH(Drill, drill);
    QFETCH(int, bank);
    QFETCH(bool, extended);
    QFETCH(int, length);
    QFETCH(bool, missedLast);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    run.load(bank);
    if (extended)
        run.setExtended();
    FirstAttemptRun::Step step = run.start();
    for (int answered = 1; answered < length; ++answered) {
        QCOMPARE(step.outcome, FirstAttemptRun::Outcome::Next);
        step = run.answer(run.key());
    }
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::Next);
    QCOMPARE(run.done(), length - 1);
    const int last = step.item;
    const QString key = run.key();
    if (missedLast) {
        QCOMPARE(run.answer(QString()).outcome, FirstAttemptRun::Outcome::WrongStaysInPlay);
        step = run.answer(key);
        QCOMPARE(step.outcome, FirstAttemptRun::Outcome::Next);
        QVERIFY(step.logEntry.endsWith(QStringLiteral("*; ")));
        QCOMPARE(step.item, last); // the only one left
        QCOMPARE(run.done(), length - 1);
    }
    step = run.answer(key);
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::RunComplete);
    QVERIFY(step.logEntry.startsWith(key));
    QVERIFY(!step.logEntry.endsWith(QStringLiteral("*; ")));
    QCOMPARE(run.outOfPlay(bank), length);
    QCOMPARE(run.total(), 0);
    QCOMPARE(run.done(), 0);
    QVERIFY(run.extended() == extended); // Restart keeps the variant
}

void FirstAttemptRunTest::rightAnswerAfterAnExerciseSwitch_data()
{
    QTest::addColumn<Drill>("drill");
    QTest::addColumn<bool>("plus"); // Plus rather than an exercise button
    QTest::newRow("z03d1 exercise button") << Drill::WordSuffix << false;
    QTest::newRow("z03d1 Plus") << Drill::WordSuffix << true;
    QTest::newRow("z03d7 Plus") << Drill::Numbers << true;
}

// A switch mid-run leaves nothing to count: the key Next checks is still that of the last draw
// (z03d1) or of the first item (z03d7), and its right answer completes the run at once.
void FirstAttemptRunTest::rightAnswerAfterAnExerciseSwitch()
{
    QFETCH(Drill, drill);
    QFETCH(bool, plus);
    const FirstAttemptRun::Rules rules = rulesOf(drill);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    run.load(0);
    QCOMPARE(run.start().outcome, FirstAttemptRun::Outcome::Next);
    const QString drawn = run.key();
    run.reset();
    if (plus)
        run.setExtended();
    else
        run.setBank(1);
    QCOMPARE(run.extended(), plus);
    const QString key = drill == Drill::WordSuffix ? drawn : rules.banks.front().keys.at(0);
    QCOMPARE(run.key(), key);
    QCOMPARE(run.answer(QStringLiteral("nem")).outcome, FirstAttemptRun::Outcome::WrongStaysInPlay);
    const FirstAttemptRun::Step step = run.answer(key);
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::RunComplete);
    QVERIFY(step.logEntry.startsWith(key));
    QCOMPARE(run.total(), 0);
    // The next Start runs the exercise on show.
    QCOMPARE(run.start().outcome, FirstAttemptRun::Outcome::Next);
    QCOMPARE(run.bank(), plus ? 0 : 1);
    QCOMPARE(run.total(), plus ? int(rules.banks.front().keys.size())
                               : rules.banks.at(std::size_t(run.bank())).standardCount);
}

void FirstAttemptRunTest::whatAReopenedWindowKeeps_data()
{
    QTest::addColumn<Drill>("drill");
    QTest::addColumn<bool>("itemsBackInPlay");
    QTest::addColumn<bool>("keyOfLastDraw");
    // The word-suffix run leaves item 5 out of play and still holds the key of item 7; the numbers
    // run brings every item back and takes the key of item 0.
    QTest::newRow("z03d1") << Drill::WordSuffix << false << true;
    QTest::newRow("z03d7") << Drill::Numbers << true << false;
}

void FirstAttemptRunTest::whatAReopenedWindowKeeps()
{
    QFETCH(Drill, drill);
    QFETCH(bool, itemsBackInPlay);
    QFETCH(bool, keyOfLastDraw);
    const FirstAttemptRun::Rules rules = rulesOf(drill);
    // The first draw is item 5, then item 7; then the fixed seed.
    ScriptedDraw source({5.5f / 33, 7.5f / 33});
    FirstAttemptRun run(rulesOf(drill), source.draw);
    run.load(0);
    run.setExtended();
    QCOMPARE(run.start().item, 5);
    const FirstAttemptRun::Step step = run.answer(run.key());
    QCOMPARE(step.outcome, FirstAttemptRun::Outcome::Next);
    QCOMPARE(step.item, 7);
    QCOMPARE(run.answer(QString()).outcome, FirstAttemptRun::Outcome::WrongStaysInPlay);
    const QString key7 = rules.banks.front().keys.at(7);
    QCOMPARE(run.key(), key7);

    // Closed and opened again: the run starts from its first item with nothing done, and keeps
    // the variant, its length and the miss.
    run.load(0);
    QCOMPARE(run.current(), 0);
    QCOMPARE(run.done(), 0);
    QCOMPARE(run.total(), 33);
    QVERIFY(run.extended());
    QVERIFY(run.missed());
    QCOMPARE(run.isInPlay(0, 5), itemsBackInPlay);
    QCOMPARE(run.outOfPlay(0), itemsBackInPlay ? 0 : 1);
    QCOMPARE(run.key(), keyOfLastDraw ? key7 : rules.banks.front().keys.at(0));

    // A new run of the standard variant keeps the key the same way, and what is in play.
    run.reset();
    QVERIFY(!run.extended());
    QCOMPARE(run.total(), 0);
    QCOMPARE(run.key(), keyOfLastDraw ? key7 : rules.banks.front().keys.at(0));
    QCOMPARE(run.outOfPlay(0), itemsBackInPlay ? 0 : 1);
    // With nothing left to do, the next right answer ends the run at once; the miss marks it.
    const FirstAttemptRun::Step last = run.answer(run.key());
    QCOMPARE(last.outcome, FirstAttemptRun::Outcome::RunComplete);
    QVERIFY(last.logEntry.endsWith(QStringLiteral("*; ")));
}

ZIRMO_TEST_CLASS(FirstAttemptRunTest)
#include "tst_firstattemptrun.moc"
