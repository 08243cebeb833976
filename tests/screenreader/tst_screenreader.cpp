#include "desktopkeyboard.h"
#include "listener.h"
#include "session.h"
#include "testmain.h"

#include "app/zirmo.h"
#include "sentencesuffix/sentencebanks.h"
#include "wordsuffix/wordbanks.h"

#include <QTest>

// A learner who cannot see the screen, with the screen reader Orca: every key goes in through the
// desktop's keyboard, and after each key the test listens to what Orca speaks. Each row is a walk
// from the main menu, with a fragment that must be heard after each of its keys.
namespace {
const QString mainMenuTitle = QStringLiteral("  Zirmo!  ---  3. lecke: frame");

// The first word of exercise 1, which a draw of 0 puts on show, and what the learner types to
// make its suffixed form.
QString firstWord()
{
    return WordBanks::ban.at(0).prompt.toString();
}
QString firstSuffix()
{
    const QString key = WordBanks::ban.at(0).key.toString();
    return usKeys(key.mid(firstWord().size()));
}

// Why keys cannot be sent or speech heard here, or empty.
QString whyNotListening(const DesktopKeyboard &keyboard, const SpokenText &speech)
{
    return !speech.unavailable().isEmpty() ? speech.unavailable() : keyboard.unavailable();
}

QString failure(const HeardStep &step, const QList<HeardStep> &walk)
{
    return QStringLiteral("after %1 Orca did not say \"%2\"; it said:%3")
        .arg(step.keys, step.expected, transcript(walk));
}
} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpHandsOverToMainMenu();
    void spokenAfterKeys_data();
    void spokenAfterKeys();
};

// The start-up window makes way for the main menu, whose title and focused button are heard.
void ScreenReaderTest::startUpHandsOverToMainMenu()
{
    DesktopKeyboard keyboard;
    SpokenText speech;
    if (const QString why = whyNotListening(keyboard, speech); !why.isEmpty())
        QSKIP(qPrintable(why));
    Session session;
    session.leaveMessagesOpen();
    session.program().start();
    ListeningWalk walk(keyboard, speech);
    const QList<HeardStep> heard = walk.play(
        {{QString(),
          mainMenuTitle +
              QStringLiteral(".\nChoose an exercise and click the icon. Alt+1 to Alt+8 open the "
                             "exercises, Tab goes through them; Alt+E, End, ends "
                             "Zirmo.\nEnd: quit Zirmo push button")}});
    QVERIFY2(heard.size() == 1 && heard.first().heard, qPrintable(failure(heard.first(), heard)));
}

void ScreenReaderTest::spokenAfterKeys_data()
{
    QTest::addColumn<QList<ListenStep>>("steps");
    // Why the last step's fragment is not heard yet, where it is not.
    QTest::addColumn<QString>("missing");
    // Whether the walk ends the program.
    QTest::addColumn<bool>("ends");

    const ListenStep openExercise1{QStringLiteral("Alt+1"),
                                   QStringLiteral("  Zirmo!  ---  3. lecke: 1. frame")};
    const ListenStep start{QStringLiteral("Alt+S"), QStringLiteral("Suffix text")};
    const QString wrong =
        QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");

    QTest::newRow("main menu by Tab")
        << QList<ListenStep>{
               {QStringLiteral("Tab"),
                QStringLiteral("Exercise 1: Put in the correct suffixes. (-ban-ben) push button")},
               {QStringLiteral("Tab"), QStringLiteral("Exercise 2: Put in the correct suffixes.")},
               {QStringLiteral("Tab"), QStringLiteral("Exercise 3: Put in the correct suffixes.")},
               {QStringLiteral("Shift+Tab"), QStringLiteral("Exercise 2:")},
           }
        << QString() << false;
    QTest::newRow("How to of the main menu")
        << QList<ListenStep>{
               {QStringLiteral("Alt+H"), QStringLiteral("About...")},
               {QStringLiteral("h"),
                QStringLiteral("Select the exercise you want to work with by clicking on its "
                               "number. (All of them correspond to those in the part D of  "
                               "\"Kertavo\".)")},
               {QStringLiteral("Return"), mainMenuTitle},
           }
        << QString() << false;
    QTest::newRow("exercise window opened")
        << QList<ListenStep>{{QStringLiteral("Alt+1"),
                              QStringLiteral(
                                  "  Zirmo!  ---  3. lecke: 1. frame.\nPut in the correct "
                                  "suffixes: complete the word in the word box and type its "
                                  "suffix into the suffix box beside it. Exercise 1, the suffixes "
                                  "-ban or -ben. Alt+S, Start, gives the first word; type your "
                                  "answer and press Enter. Alt+C, Char, says the keys of the "
                                  "accented letters.\nStart push button")}}
        << QString() << false;
    QTest::newRow("every exercise window by its go-to key")
        << QList<ListenStep>{{QStringLiteral("Alt+4"),
                              QStringLiteral("  Zirmo!  ---  3. lecke: 4. frame")},
                             {QStringLiteral("Alt+7"),
                              QStringLiteral("  Zirmo!  ---  3. lecke: 7. frame")},
                             {QStringLiteral("Alt+8"),
                              QStringLiteral("  Zirmo!  ---  3. lecke:  8. frame")},
                             {QStringLiteral("Alt+1"),
                              QStringLiteral("  Zirmo!  ---  3. lecke: 1. frame")}}
        << QString() << false;
    QTest::newRow("How to of an exercise window")
        << QList<ListenStep>{openExercise1,
                             {QStringLiteral("Alt+H"), QStringLiteral("How to...")},
                             {QStringLiteral("h"),
                              QStringLiteral("Click the \"Start\" button and put your solution")}}
        << QString() << false;
    QTest::newRow("wrong answer") << QList<ListenStep>{openExercise1,
                                                       start,
                                                       {QStringLiteral("x Return"), wrong},
                                                       {QStringLiteral("Return"),
                                                        QStringLiteral("3. lecke: 1. frame")}}
                                  << QString() << false;
    QTest::newRow("End") << QList<ListenStep>{{QStringLiteral("Tab"),
                                               QStringLiteral("Exercise 1:")},
                                              {QStringLiteral("Shift+Tab"),
                                               QStringLiteral("End: quit Zirmo push button")},
                                              {QStringLiteral("Return"), QString()}}
                         << QString() << true;

    // What a learner who cannot see hears of the drills: the item after Start, the item again
    // once a wrong answer's box has closed, a right answer before the next item, the legend.
    const QString firstItem = QStringLiteral("Word: %1, with -ban or -ben.").arg(firstWord());
    QTest::newRow("item after Start")
        << QList<ListenStep>{openExercise1, {QStringLiteral("Alt+S"), firstItem}} << QString()
        << false;
    QTest::newRow("right answer")
        << QList<ListenStep>{openExercise1,
                             start,
                             {firstSuffix() + QStringLiteral(" Return"),
                              QStringLiteral("Right: %1. Word: ")
                                  .arg(WordBanks::ban.at(0).key.toString())}}
        << QString() << false;
    QTest::newRow("item again after a wrong answer")
        << QList<ListenStep>{openExercise1,
                             start,
                             {QStringLiteral("x Return"), wrong},
                             {QStringLiteral("Return"), firstItem}}
        << QString() << false;
    QTest::newRow("legend") << QList<ListenStep>{openExercise1,
                                                 {QStringLiteral("Alt+C"),
                                                  QStringLiteral("á, apostrophe; é, semicolon")}}
                            << QString() << false;
    // One item of each of the other exercises by ear: the first item after Start, answered right,
    // and the right answer heard with what the log got.
    const auto answeredRight = [](int exercise, const QString &item, const QString &keys,
                                  const QString &logged) {
        QTest::newRow(qPrintable(QStringLiteral("exercise %1, right").arg(exercise)))
            << QList<ListenStep>{{QStringLiteral("Alt+%1").arg(exercise),
                                  QStringLiteral("3. lecke: %1.").arg(exercise)},
                                 {QStringLiteral("Alt+S"), item},
                                 {keys + QStringLiteral(" Return"),
                                  QStringLiteral("Right: ") + logged}}
            << QString() << false;
    };
    // The keys that make the boxes hold the key together: the suffix after what they show, or,
    // where the suffix changes the end of the stem (a lengthened last vowel), the stem mended
    // (Shift+Tab from the gap to the stem box of z03d4) and the rest typed there: its two boxes
    // are read joined.
    const auto completing = [](const QString &shown, const QString &key) {
        qsizetype kept = 0;
        while (kept < shown.size() && kept < key.size() && shown[kept] == key[kept])
            ++kept;
        if (kept == shown.size())
            return usKeys(key.mid(kept));
        QString keys = QStringLiteral("Shift+Tab");
        for (qsizetype i = kept; i < shown.size(); ++i)
            keys += QStringLiteral(" BackSpace");
        return keys + u' ' + usKeys(key.mid(kept));
    };
    for (const auto &[exercise, bank] :
         {std::pair{2, &WordBanks::on.at(0)}, std::pair{3, &WordBanks::tar.at(0)}}) {
        const QString prompt = bank->prompt.toString();
        const QString key = bank->key.toString();
        answeredRight(exercise, QStringLiteral("Word: %1, with ").arg(prompt),
                      completing(prompt, key), key + QStringLiteral(". Word: "));
    }
    for (const SentenceBanks::ExerciseRanges &ranges : SentenceBanks::ranges) {
        if (ranges.exercise == 4)
            continue; // walked below, with a wrong answer first
        const SentenceBanks::Item &sentence =
            SentenceBanks::sentences.at(std::size_t(ranges.standard.lo));
        const QString stem = sentence.stem.toString();
        const QString key = sentence.key.toString();
        answeredRight(ranges.exercise, stem + QStringLiteral(", gap, ") + sentence.end.toString(),
                      completing(stem, key), key);
    }
    // A wrong answer first: its box is read, the item is said again once it closes, and the
    // right answer is heard before the next item.
    const auto wrongThenRight = [&wrong](const char *row, int exercise, const QString &title,
                                         const QString &item, const QString &keys,
                                         const QString &right) {
        QTest::newRow(row) << QList<ListenStep>{{QStringLiteral("Alt+%1").arg(exercise), title},
                                                {QStringLiteral("Alt+S"), item},
                                                {QStringLiteral("x Return"), wrong},
                                                {QStringLiteral("Return"), item},
                                                {keys + QStringLiteral(" Return"), right}}
                           << QString() << false;
    };
    wrongThenRight("sentence, wrong and right", 4, QStringLiteral("3. lecke: 4. frame"),
                   QStringLiteral("A portás a földszint, gap, áll."), QStringLiteral("en"),
                   QStringLiteral("Right: A portás a földszinten áll. "));
    wrongThenRight("number, wrong and right", 7, QStringLiteral("3. lecke: 7. frame"),
                   QStringLiteral("Number: 3, a name, noun: szoba."),
                   QStringLiteral("BackSpace a Space h'rmas"),
                   QStringLiteral("Right: a hármas szoba, with a star: it comes again. Number: "));
    wrongThenRight("gap, wrong and right", 8, QStringLiteral("3. lecke:  8. frame"),
                   QStringLiteral("Gap 1 of 10, Albert: Ez Albert, gap. Angol."),
                   QStringLiteral("BackSpace"),
                   QStringLiteral("Right. Gap 2 of 10, Albert: Angol, gap. 21 éves."));
}

void ScreenReaderTest::spokenAfterKeys()
{
    QFETCH(QList<ListenStep>, steps);
    QFETCH(QString, missing);
    QFETCH(bool, ends);
    DesktopKeyboard keyboard;
    SpokenText speech;
    if (const QString why = whyNotListening(keyboard, speech); !why.isEmpty())
        QSKIP(qPrintable(why));
    Session session;
    session.leaveMessagesOpen();
    session.setRandomValues({0.0f}); // the first word of the bank
    QWidget *menu = showMainMenu(session.program());
    QVERIFY2(menu && QTest::qWaitForWindowActive(menu, desktopWaitMs),
             "the main menu does not have the keyboard");

    ListeningWalk walk(keyboard, speech);
    const QList<HeardStep> heard = walk.play(steps);
    QCOMPARE(heard.size(), steps.size());
    for (qsizetype i = 0; i < heard.size(); ++i) {
        if (heard[i].expected.isEmpty())
            continue;
        if (i + 1 == heard.size() && !missing.isEmpty())
            QEXPECT_FAIL("", qPrintable(missing), Continue);
        QVERIFY2(heard[i].heard, qPrintable(failure(heard[i], heard)));
    }
    QCOMPARE(session.quits(), ends ? 1 : 0);
    qInfo("%s", qPrintable(transcript(heard)));
}

ZIRMO_TEST_CLASS(ScreenReaderTest)
#include "tst_screenreader.moc"
