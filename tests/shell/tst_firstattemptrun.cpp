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
    void whatAReopenedWindowKeeps_data();
    void whatAReopenedWindowKeeps();
};

namespace {
enum class Drill { WordSuffix, Numbers };

FirstAttemptRun::Rules rulesOf(Drill drill)
{
    return drill == Drill::WordSuffix ? WordBanks::runRules() : NumberItems::runRules();
}

// A random draw that gives the listed values first, then those of a fixed seed.
class ScriptedDraw {
public:
    explicit ScriptedDraw(QList<float> values = {}) : m_values(std::move(values))
    {
        draw.setSource(
            [this] { return m_values.isEmpty() ? m_fallback(m_generator) : m_values.takeFirst(); });
    }
    RandomDraw draw;

private:
    QList<float> m_values;
    std::mt19937 m_generator{1250};
    std::uniform_real_distribution<float> m_fallback{0.0f, 1.0f};
};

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
    QTest::newRow("just below a step") << 0 << 17 << 0.0555f << 0;
    QTest::newRow("a step") << 0 << 17 << 0.0556f << 1;
    QTest::newRow("just below one") << 0 << 32 << 0.99999f << 32;
    QTest::newRow("one stays in range") << 0 << 32 << 1.0f << 32;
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

void FirstAttemptRunTest::fullRunTakesEveryItemOfItsRangeOnce()
{
    QFETCH(Drill, drill);
    QFETCH(int, bank);
    QFETCH(bool, extended);
    QFETCH(int, length);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    const FirstAttemptRun::Rules rules = rulesOf(drill);
    run.load();
    if (extended)
        run.setExtended();
    QCOMPARE(run.top(bank), length - 1);

    std::set<int> taken;
    bool drawn = run.start(bank);
    QCOMPARE(run.total(), length);
    while (drawn) {
        QVERIFY2(int(taken.size()) < length, "the run goes on past its length");
        const int item = run.current();
        QVERIFY(item >= 0 && item < length);
        QVERIFY2(run.isInPlay(bank, item), qPrintable(QStringLiteral("item %1").arg(item)));
        QCOMPARE(run.key(), rules.banks.at(std::size_t(bank)).keys.at(std::size_t(item)));
        QVERIFY(!run.isRight(run.key() + u' '));
        QVERIFY(run.isRight(run.key()));
        QVERIFY(run.accept(bank));
        QVERIFY(taken.insert(item).second);
        QCOMPARE(run.done(), int(taken.size()));
        QCOMPARE(run.outOfPlay(bank), int(taken.size()));
        drawn = run.drawNext(bank);
    }
    QCOMPARE(int(taken.size()), length);
    // The end of the run leaves nothing to count, ready for Restart.
    QCOMPARE(run.done(), 0);
    QCOMPARE(run.total(), 0);
    QVERIFY(!run.drawNext(bank));
    QVERIFY(run.start(bank));
    QCOMPARE(run.outOfPlay(bank), 0);
    QCOMPARE(run.total(), length);
}

void FirstAttemptRunTest::onlyARightFirstAttemptTakesAnItemOutOfPlay_data()
{
    QTest::addColumn<Drill>("drill");
    // One letter per answer to the item on show: r right, w wrong.
    QTest::addColumn<QString>("answers");
    // Per right answer: + at the first attempt (the item leaves play), * after a miss.
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("done");

    for (const Drill drill : {Drill::WordSuffix, Drill::Numbers}) {
        const QString name =
            drill == Drill::WordSuffix ? QStringLiteral("z03d1 ") : QStringLiteral("z03d7 ");
        QTest::newRow(qPrintable(name + "all right")) << drill << "rrr"
                                                      << "+++" << 3;
        QTest::newRow(qPrintable(name + "one miss")) << drill << "rwrr"
                                                     << "+*+" << 2;
        QTest::newRow(qPrintable(name + "misses count once")) << drill << "wwwr"
                                                              << "*" << 0;
        QTest::newRow(qPrintable(name + "miss then right twice")) << drill << "wrr"
                                                                  << "*+" << 1;
    }
}

void FirstAttemptRunTest::onlyARightFirstAttemptTakesAnItemOutOfPlay()
{
    QFETCH(Drill, drill);
    QFETCH(QString, answers);
    QFETCH(QString, marks);
    QFETCH(int, done);
    ScriptedDraw source;
    FirstAttemptRun run(rulesOf(drill), source.draw);
    run.load();
    QVERIFY(run.start(0));
    QString shown;
    for (const QChar answer : answers) {
        const int item = run.current();
        if (answer == u'w') {
            QVERIFY(!run.isRight(QStringLiteral("nem")));
            run.reject();
            QVERIFY(run.missed());
            continue;
        }
        const bool first = run.accept(0);
        shown += first ? u'+' : u'*';
        QVERIFY(!run.missed());
        QCOMPARE(run.isInPlay(0, item), !first);
        QVERIFY(run.drawNext(0));
    }
    QCOMPARE(shown, marks);
    QCOMPARE(run.done(), done);
    QCOMPARE(run.outOfPlay(0), done);
}

void FirstAttemptRunTest::whatAReopenedWindowKeeps_data()
{
    QTest::addColumn<Drill>("drill");
    QTest::addColumn<bool>("itemsBackInPlay");
    QTest::addColumn<bool>("keyOfLastDraw");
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
    run.load();
    run.setExtended();
    QVERIFY(run.start(0));
    QCOMPARE(run.current(), 5);
    QVERIFY(run.accept(0));
    QVERIFY(run.drawNext(0));
    QCOMPARE(run.current(), 7);
    run.reject();
    const QString key7 = rules.banks.front().keys.at(7);
    QCOMPARE(run.key(), key7);

    // Closed and opened again: the run starts from its first item with nothing done, and keeps
    // the variant, its length and the miss.
    run.load();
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
    // With nothing left to do, the next answer ends the run at once.
    QVERIFY(!run.drawNext(0));
}

ZIRMO_TEST_CLASS(FirstAttemptRunTest)
#include "tst_firstattemptrun.moc"
