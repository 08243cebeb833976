// The run of exercises 4 to 6 without its window: what is drawn, what leaves play, how long a run
// is, and what outlives a close.

#include "testmain.h"

#include "sentencesuffix/sentencerun.h"
#include "shell/runs/randomdraw.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <random>

namespace {
// A run whose draws take their r from a list, then from a generator with a fixed seed.
struct Scripted {
    Scripted()
    {
        random.setSource([this] {
            if (!values.isEmpty())
                return values.takeFirst();
            ++fallbackDraws;
            return fallback(generator);
        });
        run.load();
    }

    // The r that draws item `index` of a range.
    static float pick(int index, SentenceBanks::Range range)
    {
        return (float(index - range.lo) + 0.5f) / float(range.size());
    }

    // Answers right until the run is complete; the sentences drawn, in order, the first included.
    QList<int> playToEnd()
    {
        QList<int> shown{run.cur()};
        for (int answer = 0; answer < 100; ++answer) {
            if (run.answer(run.key(run.cur())).outcome != SentenceRun::Outcome::Next)
                break;
            shown << run.cur();
        }
        return shown;
    }

    int outOfPlay(SentenceBanks::Range range) const
    {
        int count = 0;
        for (int item = range.lo; item <= range.hi; ++item)
            count += run.inPlay(item) ? 0 : 1;
        return count;
    }

    RandomDraw random;
    SentenceRun run{random};
    QList<float> values;
    int fallbackDraws = 0;
    std::mt19937 generator{1250};
    std::uniform_real_distribution<float> fallback{0.0f, 1.0f};
};

const SentenceBanks::Range everything{0, SentenceRun::items - 1};
} // namespace

class SentenceRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeRun_data();
    void wholeRun();
    void outOfPlayIsDrawnAgain();
    void answers_data();
    void answers();
    void plusAndClosing_data();
    void plusAndClosing();
    void changeMidRun();
    void startWithoutExercise();
};

void SentenceRunTest::wholeRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("runkind");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("4 standard") << 4 << false << 4 << 0 << 11;
    QTest::newRow("5 standard") << 5 << false << 5 << 36 << 42;
    QTest::newRow("6 standard") << 6 << false << 6 << 56 << 62;
    QTest::newRow("4 plus") << 4 << true << 1 << 0 << 35;
    QTest::newRow("5 plus") << 5 << true << 2 << 36 << 55;
    QTest::newRow("6 plus") << 6 << true << 3 << 56 << 80;
}

// A run draws each sentence of its range once and ends with the last of them; the box that
// reports it comes before every sentence goes back in play. Restart runs the same range again.
void SentenceRunTest::wholeRun()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, runkind);
    QFETCH(int, lo);
    QFETCH(int, hi);
    const int length = hi - lo + 1;

    Scripted scripted;
    SentenceRun &run = scripted.run;
    if (plus)
        run.plus();
    QCOMPARE(run.plusmode(), plus ? 1 : 0);
    for (bool restart : {false, true}) {
        const SentenceRun::Step first = run.start(restart, exercise);
        QCOMPARE(first.outcome, SentenceRun::Outcome::Next);
        QCOMPARE(first.exercise, exercise);
        QCOMPARE(first.shown.stem, run.stem(run.cur()));
        QCOMPARE(first.shown.end, run.end(run.cur()));
        QCOMPARE(run.runkind(), runkind);
        QVERIFY(run.kind());
        QCOMPARE(run.kind()->exercise, exercise);
        QCOMPARE(run.kind()->extended, plus);
        QCOMPARE(run.drawn(), 1);

        QList<int> shown{run.cur()};
        for (int answer = 1; answer < length; ++answer) {
            const QString line = run.logLine();
            const SentenceRun::Step step = run.answer(run.key(run.cur()));
            QCOMPARE(step.outcome, SentenceRun::Outcome::Next);
            QCOMPARE(step.logLine, line);
            QCOMPARE(step.exercise, exercise);
            // The sentence line shows the sentence drawn, with its person.
            QCOMPARE(step.shown.stem, run.stem(run.cur()));
            QCOMPARE(step.shown.end, run.end(run.cur()));
            QCOMPARE(step.shown.person, run.person());
            QCOMPARE(run.drawn(), answer + 1);
            // Every sentence drawn before the one on show is out of play, and only those.
            QCOMPARE(scripted.outOfPlay({lo, hi}), answer);
            QCOMPARE(scripted.outOfPlay(everything), answer);
            QVERIFY(run.inPlay(run.cur()));
            shown << run.cur();
        }
        const QList<int> sorted = [&] {
            QList<int> items = shown;
            std::sort(items.begin(), items.end());
            return items;
        }();
        QList<int> range;
        for (int item = lo; item <= hi; ++item)
            range << item;
        QCOMPARE(sorted, range);

        // A wrong answer to the last sentence changes nothing; the right one completes the run.
        QCOMPARE(run.answer(QString()).outcome, SentenceRun::Outcome::WrongStaysInPlay);
        QCOMPARE(run.drawn(), length);
        QVERIFY(run.inPlay(run.cur()));
        const QString line = run.logLine();
        const SentenceRun::Step last = run.answer(run.key(run.cur()));
        QCOMPARE(last.outcome, SentenceRun::Outcome::RunComplete);
        QCOMPARE(last.logLine, line);
        // Until the box is closed the run stands as it ended.
        QCOMPARE(run.drawn(), length);
        QCOMPARE(scripted.outOfPlay(everything), length);
        run.finish();
        QCOMPARE(run.drawn(), 0);
        QCOMPARE(scripted.outOfPlay(everything), 0);
        QCOMPARE(run.runkind(), runkind);
        QCOMPARE(run.plusmode(), plus ? 1 : 0);
    }
}

// A draw that hits a sentence out of play is drawn again, as often as it takes; the first draw
// of a run takes whatever it hits.
void SentenceRunTest::outOfPlayIsDrawnAgain()
{
    Scripted scripted;
    SentenceRun &run = scripted.run;
    const SentenceBanks::Range range{36, 42};
    scripted.values = {Scripted::pick(40, range), Scripted::pick(40, range),
                       Scripted::pick(40, range), Scripted::pick(39, range)};
    run.start(false, 5);
    QCOMPARE(run.cur(), 40);
    QCOMPARE(run.answer(run.key(40)).outcome, SentenceRun::Outcome::Next);
    QCOMPARE(run.cur(), 39);
    QCOMPARE(run.drawn(), 2);
    QVERIFY(scripted.values.isEmpty());
    QCOMPARE(scripted.fallbackDraws, 0);

    // The highest r there is still lands on the last sentence of the range.
    scripted.values = {1.0f - 1.0f / float(1 << 24)};
    run.start(true, 6);
    QCOMPARE(run.cur(), 62);
    QCOMPARE(run.drawn(), 1);
}

void SentenceRunTest::answers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("line");
    const QString line0 = QStringLiteral("A portás a földszinten áll.");
    QTest::newRow("0 right") << 0 << QStringLiteral("A portás a földszinten") << true << line0;
    QTest::newRow("0 suffix alone") << 0 << QStringLiteral("en") << false << line0;
    QTest::newRow("0 space before")
        << 0 << QStringLiteral(" A portás a földszinten") << false << line0;
    QTest::newRow("0 lower case") << 0 << QStringLiteral("a portás a földszinten") << false
                                  << line0;
    QTest::newRow("6 no full stop")
        << 6 << QStringLiteral("Éva a szobában") << true << QStringLiteral("Éva a szobában pihen");
    QTest::newRow("37 full stop joined")
        << 37 << QStringLiteral("Nem kérek tejet") << true << QStringLiteral("Nem kérek tejet.");
    QTest::newRow("38 one word") << 38 << QStringLiteral("Mit") << true
                                 << QStringLiteral("Mit kérsz?");
    QTest::newRow("41 Latin-1 o") << 41 << QStringLiteral("\u00d5 kólát") << false
                                  << QStringLiteral("Ő kólát kér.");
    QTest::newRow("57 question mark joined")
        << 57 << QStringLiteral("Nem sietsz") << true << QStringLiteral("Nem sietsz?");
    QTest::newRow("58 the stem as shown")
        << 58 << QStringLiteral("Ő is beszél") << true << QStringLiteral("Ő is beszél angolul.");
    QTest::newRow("67 the other person")
        << 67 << QStringLiteral("Mit kér") << false << QStringLiteral("Mit kérsz?");
}

// The check is exact, and the log line keeps the sentence's own punctuation at its last word.
void SentenceRunTest::answers()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QFETCH(QString, line);
    Scripted scripted;
    SentenceRun &run = scripted.run;
    const int exercise = index < 36 ? 4 : index < 56 ? 5 : 6;
    const SentenceBanks::Range range = SentenceBanks::ranges.at(std::size_t(exercise - 4)).extended;
    run.plus();
    scripted.values = {Scripted::pick(index, range)};
    run.start(false, exercise);
    QCOMPARE(run.cur(), index);
    QCOMPARE(run.logLine(), line);
    const SentenceRun::Step step = run.answer(answer);
    QCOMPARE(step.outcome,
             right ? SentenceRun::Outcome::Next : SentenceRun::Outcome::WrongStaysInPlay);
    QCOMPARE(step.logLine, right ? line : QString());
    // A wrong answer changes nothing of the run; a right one takes the sentence out of play.
    QCOMPARE(run.drawn(), right ? 2 : 1);
    QCOMPARE(run.inPlay(index), !right);
    if (!right)
        QCOMPARE(run.cur(), index);
}

void SentenceRunTest::plusAndClosing_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("midRun"); // closed with sentences answered
    QTest::addColumn<int>("reopenedIn");
    QTest::addColumn<int>("length");
    QTest::newRow("standard, closed before a run") << false << false << 6 << 7;
    QTest::newRow("standard, closed mid-run") << false << true << 5 << 7;
    QTest::newRow("plus, closed before a run") << true << false << 6 << 25;
    QTest::newRow("plus, closed mid-run") << true << true << 4 << 36;
}

// Closing keeps Plus, cur and drawn but ends the run; opening again puts every sentence back in
// play, and the next run uses the range Plus chose.
void SentenceRunTest::plusAndClosing()
{
    QFETCH(bool, plus);
    QFETCH(bool, midRun);
    QFETCH(int, reopenedIn);
    QFETCH(int, length);

    Scripted scripted;
    SentenceRun &run = scripted.run;
    if (plus)
        run.plus();
    if (midRun) {
        run.start(false, 4);
        run.answer(run.key(run.cur()));
        run.answer(run.key(run.cur()));
    }
    const int cur = run.cur();
    const int drawn = run.drawn();
    run.unload();
    QCOMPARE(run.runkind(), 0);
    QVERIFY(!run.kind());
    QCOMPARE(run.cur(), cur);
    QCOMPARE(run.drawn(), drawn);
    QCOMPARE(run.plusmode(), plus ? 1 : 0);

    run.load();
    QCOMPARE(scripted.outOfPlay(everything), 0);
    QCOMPARE(run.drawn(), drawn);
    run.start(false, reopenedIn);
    QCOMPARE(run.kind()->exercise, reopenedIn);
    QCOMPARE(run.kind()->extended, plus);
    QCOMPARE(scripted.playToEnd().size(), length);
}

// Another exercise mid-run: the standard range again and every sentence back in play, while the
// run kind and the count stay until the next Start.
void SentenceRunTest::changeMidRun()
{
    Scripted scripted;
    SentenceRun &run = scripted.run;
    run.plus();
    run.start(false, 4);
    run.answer(run.key(run.cur()));
    run.answer(run.key(run.cur()));
    const int cur = run.cur();
    run.change();
    QCOMPARE(run.plusmode(), 0);
    QCOMPARE(scripted.outOfPlay(everything), 0);
    QCOMPARE(run.drawn(), 3);
    QCOMPARE(run.runkind(), 1);
    QCOMPARE(run.cur(), cur);
    // The sentence last on show is still the one a check compares with.
    QCOMPARE(run.answer(QString()).outcome, SentenceRun::Outcome::WrongStaysInPlay);
    SentenceRun answered = run;
    QCOMPARE(answered.answer(run.key(cur)).outcome, SentenceRun::Outcome::Next);

    run.start(false, 4);
    QCOMPARE(run.runkind(), 4);
    QCOMPARE(run.drawn(), 1);
    QCOMPARE(scripted.playToEnd().size(), 12);

    // Plus before Start throws away the count, as Restart does.
    run.finish();
    run.plus();
    QCOMPARE(run.drawn(), 0);
}

// With no exercise button disabled, Start keeps the run kind: after a close that is no run, so
// nothing is drawn and a right answer draws nothing either.
void SentenceRunTest::startWithoutExercise()
{
    Scripted scripted;
    SentenceRun &run = scripted.run;
    scripted.values = {Scripted::pick(5, {0, 11})};
    run.start(false, 4);
    QCOMPARE(run.cur(), 5);
    run.unload();
    run.load();
    const SentenceRun::Step none = run.start(false, 0);
    QCOMPARE(none.outcome, SentenceRun::Outcome::NoRun);
    QCOMPARE(none.shown.stem, run.stem(5)); // the sentence line shows cur all the same
    QCOMPARE(run.runkind(), 0);
    QCOMPARE(run.cur(), 5);
    QCOMPARE(run.drawn(), 1);
    const SentenceRun::Step answered = run.answer(run.key(5));
    QCOMPARE(answered.outcome, SentenceRun::Outcome::NoRun);
    QCOMPARE(answered.logLine, QStringLiteral("A parkolóban várok."));
    QVERIFY(!run.inPlay(5));
    QCOMPARE(scripted.fallbackDraws, 0);

    // Mid-run it keeps the run going in its range.
    run.load();
    run.start(false, 6);
    run.start(false, 0);
    QCOMPARE(run.runkind(), 6);
    QCOMPARE(run.kind()->range.lo, 56);
}

ZIRMO_TEST_CLASS(SentenceRunTest)
#include "tst_run.moc"
