#include "bellwatch.h"
#include "learner.h"
#include "testmain.h"

#include <QScrollBar>
#include <QSet>

namespace {

QString runTitle(int exercise)
{
    return QStringLiteral("Velmor! ---  3. Lecke: %1").arg(exercise);
}
QString caption(int exercise)
{
    return QStringLiteral("  Zirmo!  ---  3. lecke: %1.").arg(exercise);
}

// What a run showed: the prompts answered at the first attempt, in order, and every message box.
struct Played {
    QStringList prompts;
    QList<ShownMessage> messages;
};

// Answers every word right at the first attempt until the window reports the run finished.
Played playToEnd(Learner &learner, int exercise, int way = 0)
{
    Played played;
    for (int answer = 0; answer < 200 && !learner.button("Command1")->isEnabled(); ++answer) {
        const QString prompt = learner.word()->text();
        const QString key = keyOf(exercise, prompt);
        if (key.isEmpty())
            break;
        played.prompts << prompt;
        typeAnswer(learner, key, way + answer);
        learner.enter();
        played.messages << learner.session.takeMessages();
    }
    return played;
}

bool isDoneMessage(const QList<ShownMessage> &messages, int exercise)
{
    return messages.size() == 1 && messages[0].icon == QMessageBox::Critical &&
           messages[0].text == msgdone && messages[0].title == runTitle(exercise);
}
} // namespace

class WordSuffixDrillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRun_data();
    void fullRun();
    void wrongAnswerKeepsItemInPlay();
    void oneBellPerWrongAnswer_data();
    void oneBellPerWrongAnswer();
    void solutionIsNoWrongAttempt();
    void titlesAndLabels_data();
    void titlesAndLabels();
    void plusAndMissedSurviveClosing();
    void closingMidRunStartsAFreshRun();
    void switchMidRun_data();
    void switchMidRun();
    void secondWayIntoExercise3();
    void badInputIsAWrongAnswer_data();
    void badInputIsAWrongAnswer();
    void hammeringAndClosingMidRun();
    void layoutAndKeyboard();
};

void WordSuffixDrillTest::fullRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("way");
    QTest::newRow("1 standard") << 1 << false << 18 << 0;
    QTest::newRow("2 standard") << 2 << false << 22 << 1;
    QTest::newRow("3 standard") << 3 << false << 17 << 2;
    QTest::newRow("1 plus") << 1 << true << 33 << 3;
    QTest::newRow("2 plus") << 2 << true << 30 << 2;
    QTest::newRow("3 plus") << 3 << true << 46 << 1;
}

void WordSuffixDrillTest::fullRun()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, length);
    QFETCH(int, way);

    Learner learner;
    learner.open(exercise);
    if (plus) {
        learner.click("Command9");
        QVERIFY(learner.get("Command9")->isHidden());
        QVERIFY(learner.get("Label5")->isHidden());
    }
    for (int round = 0; round < 2; ++round) { // the first run, then Restart by Enter alone
        if (round == 0)
            learner.start();
        else
            pressEnter(openWindow("z03d1")->focusWidget());
        QVERIFY(learner.log().isEmpty());
        const Played played = playToEnd(learner, exercise, way + round);

        QCOMPARE(played.prompts.size(), length);
        for (qsizetype i = 0; i + 1 < played.messages.size(); ++i)
            QFAIL(qPrintable(QStringLiteral("unexpected box: ") + played.messages[i].text));
        QVERIFY(isDoneMessage(played.messages, exercise));
        // Exactly the items of the range, each once.
        QSet<QString> expected;
        for (int i = 0; i < length; ++i)
            expected << bankOf(exercise)[i].prompt.toString();
        QCOMPARE(QSet<QString>(played.prompts.cbegin(), played.prompts.cend()), expected);
        // The log lists every key once, in the order answered, none starred.
        QStringList keys;
        for (const QString &prompt : played.prompts)
            keys << keyOf(exercise, prompt) + QStringLiteral("; ");
        QCOMPARE(learner.log(), keys.join(QString()));

        QPushButton *start = learner.button("Command1");
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QCOMPARE(openWindow("z03d1")->focusWidget(), start);
        QVERIFY(!learner.button("Command2")->isEnabled());
        QVERIFY(!learner.button("Command4")->isEnabled());
        QCOMPARE(learner.session.program().beepCount(), 0);
    }
    auto *log = learner.get<QPlainTextEdit>("Text3");
    QVERIFY(log->textCursor().atEnd());
    if (log->verticalScrollBar()->maximum() > 0)
        QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
}

void WordSuffixDrillTest::wrongAnswerKeepsItemInPlay()
{
    Learner learner;
    learner.open(1);
    // Item 13 twice (its key changes the stem), then item 2, then whatever comes.
    learner.session.setRandomValues({pick(13, 18), pick(13, 18), pick(2, 18)});
    learner.start();
    QCOMPARE(learner.word()->text(), QStringLiteral("szoba"));

    typeKeys(learner.suffix(), QStringLiteral("ban")); // "szobaban": the stem is not mended
    for (int attempt = 1; attempt <= 2; ++attempt) {
        learner.enter();
        const QList<ShownMessage> messages = learner.session.takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].text, msgwrong);
        QCOMPARE(messages[0].title, runTitle(1));
        QCOMPARE(learner.program().beepCount(), attempt);
        QCOMPARE(learner.word()->text(), QStringLiteral("szoba"));
        QCOMPARE(learner.suffix()->text(), QStringLiteral("ban"));
        QVERIFY(learner.log().isEmpty());
    }
    Learner::keepFirst(learner.word(), 4);
    Learner::erase(learner.suffix());
    typeKeys(learner.suffix(), QStringLiteral("'ban"));
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), QStringLiteral("szobában*; "));
    // Still in play: the very next draw may bring it back.
    QCOMPARE(learner.word()->text(), QStringLiteral("szoba"));
    QVERIFY(learner.suffix()->text().isEmpty());
    QCOMPARE(openWindow("z03d1")->focusWidget(), learner.suffix());

    // Answered right at the first attempt it leaves play; the run still needs all 18.
    learner.session.setRandomValues({});
    Played played = playToEnd(learner, 1);
    QCOMPARE(played.prompts.size(), 18);
    QVERIFY(isDoneMessage(played.messages, 1));
    QCOMPARE(learner.log().count(QLatin1Char('*')), 1);
    QCOMPARE(learner.log().count(QLatin1Char(';')), 19);
}

void WordSuffixDrillTest::oneBellPerWrongAnswer_data()
{
    addWrongAnswerRows();
}

// The desktop hears one bell for each wrong answer, each in turn, and none for a right one.
void WordSuffixDrillTest::oneBellPerWrongAnswer()
{
    QFETCH(int, wrong);
    Learner learner;
    learner.open(1);
    learner.start();
    learner.activate();
    ZIRMO_BELL_WATCH(bells);
    const QString key = keyOf(1, learner.word()->text());
    typeKeys(learner.suffix(), QStringLiteral("x"));
    for (int attempt = 1; attempt <= wrong; ++attempt) {
        learner.enter();
        QCOMPARE(bells.bells(attempt), attempt);
    }
    Learner::erase(learner.suffix());
    typeAnswer(learner, key, 0);
    learner.enter();
    QVERIFY(learner.log().contains(key));
    QCOMPARE(bells.bells(wrong), wrong);
}

void WordSuffixDrillTest::solutionIsNoWrongAttempt()
{
    Learner learner;
    learner.open(2);
    learner.session.setRandomValues({pick(13, 22), pick(13, 22), pick(5, 22)});
    learner.start();
    QCOMPARE(learner.word()->text(), QStringLiteral("Budapest"));
    learner.click("Command4");
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].text, QStringLiteral("The correct solution is: Budapesten"));
    QCOMPARE(messages[0].title, runTitle(2));
    QCOMPARE(learner.program().beepCount(), 0);
    QCOMPARE(learner.word()->text(), QStringLiteral("Budapest"));

    typeKeys(learner.suffix(), QStringLiteral("en"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("Budapesten; "));
    // The item left play: the draw that hits it again is repeated.
    QCOMPARE(learner.word()->text(), QStringLiteral("boríték"));
    learner.session.setRandomValues({});
    QCOMPARE(playToEnd(learner, 2).prompts.size(), 21);
}

void WordSuffixDrillTest::titlesAndLabels_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("openedFrom"); // 0 the main menu, else the exercise window of that one
    QTest::addColumn<QString>("suffixes");
    QTest::addColumn<QColor>("colour");
    const QColor brown(0xCC, 0x98, 0x66);
    const QColor yellow(0xFF, 0xFF, 0x80);
    QTest::newRow("1 from the menu") << 1 << 0 << QStringLiteral("-ban/-ben") << brown;
    QTest::newRow("2 from the menu") << 2 << 0 << QStringLiteral("-n/-on/-en/-ön") << brown;
    QTest::newRow("3 from the menu") << 3 << 0 << QStringLiteral("-t/-ot/-at/-et/-öt") << yellow;
    QTest::newRow("1 from 4") << 1 << 4 << QStringLiteral("-ban/-ben") << brown;
    QTest::newRow("2 from 7") << 2 << 7 << QStringLiteral("-n/-on/-en/-ön") << brown;
    QTest::newRow("3 from 8") << 3 << 8 << QStringLiteral("-t/-ot/-at/-et/-öt") << yellow;
}

void WordSuffixDrillTest::titlesAndLabels()
{
    QFETCH(int, exercise);
    QFETCH(int, openedFrom);
    QFETCH(QString, suffixes);
    QFETCH(QColor, colour);

    Learner learner;
    if (openedFrom == 0) {
        learner.open(exercise);
    } else {
        showMainMenu(learner.program());
        learner.program().openExercise(openedFrom, learner.program().mainMenu());
        learner.program().openExercise(exercise, learner.program().exerciseWindow(openedFrom));
    }
    QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d1"}));
    QCOMPARE(learner.get<QLabel>("Label7")->text(), QStringLiteral("%1.").arg(exercise));
    QCOMPARE(learner.get<QLabel>("Label3")->text(), suffixes);
    QCOMPARE(learner.get("Label3")->palette().color(QPalette::Window), colour);
    QCOMPARE(learner.caption(), caption(exercise));
    // Start holds the focus, except where the opener focused "&3" and then disabled it: the
    // focus moved on to "&4", next in the tab order.
    QCOMPARE(openWindow("z03d1")->focusWidget(),
             learner.get(exercise == 3 && openedFrom != 0 ? "Command16" : "Command1"));

    learner.start();
    QCOMPARE(learner.caption(), caption(exercise)); // the run title names the boxes only
    QCOMPARE(indexOf(exercise, learner.word()->text()) >= 0, true);
    openWindow("z03d1")->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, runTitle(exercise));
    QCOMPARE(openWindow("z03d1")->focusWidget(), learner.suffix());
    QVERIFY(!learner.button("Command1")->isEnabled());
    QVERIFY(learner.button("Command2")->isEnabled());
    QVERIFY(learner.button("Command4")->isEnabled());
}

void WordSuffixDrillTest::plusAndMissedSurviveClosing()
{
    Learner learner;
    learner.open(1);
    learner.click("Command9");
    learner.start();
    learner.enter(); // wrong: the boxes hold only the prompt
    learner.session.takeMessages();
    learner.click("Command3"); // Close
    QCOMPARE(openWindowNames(), (QStringList{"alap", "hatter"}));

    learner.program().openExercise(2, learner.program().mainMenu());
    // The hint and Plus are back, yet the run is the extended one, and the last answer was wrong.
    QVERIFY(!learner.get("Label5")->isHidden());
    QVERIFY(!learner.get("Command9")->isHidden());
    learner.session.setRandomValues({pick(29, 30), pick(29, 30)});
    learner.start();
    QCOMPARE(learner.word()->text(), QStringLiteral("füzet")); // drawn in Plus only
    typeKeys(learner.suffix(), QStringLiteral("en"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("füzeten*; "));
    QCOMPARE(learner.word()->text(), QStringLiteral("füzet")); // still in play

    // An exercise button brings the standard variant back.
    learner.click("Command10");
    learner.click("Command5");
    learner.session.setRandomValues({0.999f});
    learner.start();
    QCOMPARE(learner.word()->text(), QStringLiteral("Buda"));
}

void WordSuffixDrillTest::closingMidRunStartsAFreshRun()
{
    Learner learner;
    learner.open(3);
    learner.start();
    for (int i = 0; i < 5; ++i) {
        typeAnswer(learner, keyOf(3, learner.word()->text()), i);
        learner.enter();
    }
    QCOMPARE(learner.log().count(QLatin1Char(';')), 5);
    openWindow("z03d1")->close(); // the frame's close box: only the background stays
    QCOMPARE(openWindowNames(), QStringList{"hatter"});

    learner.open(3);
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.word()->text().isEmpty());
    QVERIFY(!learner.button("Command2")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    learner.start();
    const Played played = playToEnd(learner, 3);
    QCOMPARE(played.prompts.size(), 17);
    QVERIFY(isDoneMessage(played.messages, 3));
}

void WordSuffixDrillTest::switchMidRun_data()
{
    QTest::addColumn<int>("opened"); // the exercise the run is started in
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("exercise"); // shown after the switch
    QTest::addColumn<bool>("plus");
    QTest::newRow("1, then &2") << 1 << QStringLiteral("Command5") << 2 << false;
    QTest::newRow("1, then &3") << 1 << QStringLiteral("Command13") << 3 << false;
    QTest::newRow("2, then &1") << 2 << QStringLiteral("Command10") << 1 << false;
    QTest::newRow("1, then Plus") << 1 << QStringLiteral("Command9") << 1 << true;
}

void WordSuffixDrillTest::switchMidRun()
{
    QFETCH(int, opened);
    QFETCH(QString, button);
    QFETCH(int, exercise);
    QFETCH(bool, plus);

    Learner learner;
    learner.open(opened);
    // Item 4 of exercises 1 and 2 is the prompt followed by its suffix.
    learner.session.setRandomValues({pick(4, opened == 1 ? 18 : 22)});
    learner.start();
    const WordBanks::Item first = bankOf(opened)[4];
    typeKeys(learner.suffix(), first.key.mid(first.prompt.size()).toString());
    learner.enter(); // right, so item 4 leaves play
    QCOMPARE(learner.log(), first.key.toString() + QStringLiteral("; "));
    const QString oldPrompt = learner.word()->text();
    const QString oldKey = keyOf(opened, oldPrompt);
    typeKeys(learner.suffix(), QStringLiteral("xy"));

    clickOn(learner.get<QPushButton>(qPrintable(button)));
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.word()->text().isEmpty());
    QVERIFY(learner.suffix()->text().isEmpty());
    QVERIFY(learner.button("Command1")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(learner.button("Command2")->isEnabled());
    QVERIFY(learner.button("Command4")->isEnabled());
    QCOMPARE(learner.get<QLabel>("Label7")->text(), QStringLiteral("%1.").arg(exercise));
    QCOMPARE(learner.caption(), caption(exercise));
    QCOMPARE(learner.get("Command9")->isHidden(), plus);
    QCOMPARE(learner.get("Label5")->isHidden(), plus);
    if (plus) {
        QCOMPARE(openWindow("z03d1")->focusWidget(), learner.get("Command1"));
    } else {
        for (const char *other : {"Command10", "Command5", "Command13"})
            QCOMPARE(learner.button(other)->isEnabled(),
                     learner.get(other) != learner.get(qPrintable(button)));
    }

    // The old item's key still stands: Solution shows it, empty boxes are wrong ...
    learner.click("Command4");
    learner.enter();
    QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].text, QStringLiteral("The correct solution is: ") + oldKey);
    QCOMPARE(messages[1].text, msgwrong);
    // An exercise button puts the caption back as the title; Plus keeps the run title.
    QCOMPARE(messages[0].title, plus ? runTitle(opened) : caption(exercise));
    // ... and typing it ends the run at once, as nothing is in play.
    typeKeys(learner.suffix(), oldKey);
    learner.enter();
    QCOMPARE(learner.log(), oldKey + QStringLiteral("*; "));
    messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Critical);
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Restart"));

    // Restart runs the exercise now shown, in its variant, from a full bank.
    learner.start();
    QVERIFY(learner.log().isEmpty());
    const Played played = playToEnd(learner, exercise);
    QCOMPARE(played.prompts.size(), int(plus ? 33 : exercise == 1 ? 18 : exercise == 2 ? 22 : 17));
}

void WordSuffixDrillTest::secondWayIntoExercise3()
{
    Learner learner;
    learner.open(1);
    QPushButton *threeA = learner.button("Command6");
    QCOMPARE(threeA->text(), QStringLiteral("3&a"));
    // "&3" lies over "3&a" and hides it completely.
    QCOMPARE(threeA->geometry(), learner.button("Command13")->geometry());
    QCOMPARE(threeA->parentWidget()->childAt(threeA->geometry().center()),
             learner.get("Command13"));

    clickOn(threeA);
    QCOMPARE(learner.get<QLabel>("Label7")->text(), QStringLiteral("3."));
    QCOMPARE(learner.get<QLabel>("Label3")->text(), QStringLiteral("-t/-ot/-at/-et/-öt"));
    QCOMPARE(learner.get("Label3")->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
    QCOMPARE(learner.session.module1().exnum, 3);
    QCOMPARE(learner.caption(), caption(1)); // the title was not rewritten
    QVERIFY(!threeA->isEnabled());
    QVERIFY(learner.button("Command10")->isEnabled()); // enabled again by the switch
    QVERIFY(learner.button("Command13")->isEnabled());

    learner.start();
    QVERIFY(indexOf(3, learner.word()->text()) >= 0);
    learner.enter();
    QCOMPARE(learner.session.takeMessages().value(0).title, runTitle(3));

    // Once per opening: the other exercise buttons do not enable it again, a new opening does.
    learner.click("Command10");
    learner.click("Command13");
    QVERIFY(!learner.button("Command6")->isEnabled());
    learner.click("Command3");
    learner.open(2);
    QVERIFY(learner.button("Command6")->isEnabled());
}

void WordSuffixDrillTest::badInputIsAWrongAnswer_data()
{
    QTest::addColumn<QString>("word");   // what Text1 holds
    QTest::addColumn<QString>("suffix"); // what Text2 holds
    QTest::addColumn<bool>("typed");     // typed, else pasted
    // On show: "szoba", whose key is "szobában".
    const QString nul(QChar(0));
    QTest::newRow("empty") << QString() << QString() << true;
    QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("     ") << true;
    QTest::newRow("space inside") << QStringLiteral("szo") << QStringLiteral("b ában") << true;
    QTest::newRow("long") << QStringLiteral("szob") << QStringLiteral("ában").repeated(5000)
                          << false;
    QTest::newRow("line break") << QStringLiteral("szob") << QStringLiteral("ában\n") << false;
    QTest::newRow("crlf") << QStringLiteral("szob\r\n") << QStringLiteral("ában") << false;
    QTest::newRow("tab") << QStringLiteral("szob") << QStringLiteral("ában\t") << false;
    QTest::newRow("no-break space")
        << QStringLiteral("\u00a0szob") << QStringLiteral("ában") << false;
    QTest::newRow("outside cp1250")
        << QStringLiteral("szob") << QStringLiteral("\u00e3ban") << true;
    QTest::newRow("CJK") << QStringLiteral("szob") << QStringLiteral("ában\u4e2d") << true;
    QTest::newRow("pasted keys") << QStringLiteral("szob") << QStringLiteral("'ban") << false;
    QTest::newRow("nul") << QStringLiteral("szob") << QStringLiteral("ában") + nul << false;
    QTest::newRow("capital") << QStringLiteral("Szob") << QStringLiteral("ában") << true;
}

void WordSuffixDrillTest::badInputIsAWrongAnswer()
{
    QFETCH(QString, word);
    QFETCH(QString, suffix);
    QFETCH(bool, typed);

    Learner learner;
    learner.open(1);
    learner.session.setRandomValues({pick(13, 18), pick(13, 18)});
    learner.start();
    QCOMPARE(learner.word()->text(), QStringLiteral("szoba"));
    Learner::erase(learner.word());
    for (auto [box, text] :
         {std::pair{learner.word(), word}, std::pair{learner.suffix(), suffix}}) {
        if (typed)
            typeKeys(box, text);
        else
            box->insert(text);
    }
    const QString shownWord = learner.word()->text();
    const QString shownSuffix = learner.suffix()->text();

    learner.enter();
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].text, msgwrong);
    QCOMPARE(learner.program().beepCount(), 1);
    QCOMPARE(learner.word()->text(), shownWord);
    QCOMPARE(learner.suffix()->text(), shownSuffix);
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.button("Command2")->isEnabled());

    // The same item is still the one to answer.
    Learner::erase(learner.word());
    Learner::erase(learner.suffix());
    typeKeys(learner.suffix(), QStringLiteral("szob'ban"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("szobában*; "));
}

void WordSuffixDrillTest::hammeringAndClosingMidRun()
{
    Learner learner;
    learner.open(1);
    QWidget *window = openWindow("z03d1");
    for (int i = 0; i < 10; ++i) { // Start and Next clicked in rapid succession
        learner.start();
        learner.click("Command2");
    }
    QCOMPARE(learner.program().beepCount(), 10);
    learner.session.takeMessages();

    // Enter held down on a right answer: one acceptance, then wrong answers on empty boxes.
    const QString prompt = learner.word()->text();
    typeAnswer(learner, keyOf(1, prompt), 1);
    for (int i = 0; i < 20; ++i)
        QTest::sendKeyEvent(QTest::Press, learner.suffix(), Qt::Key_Return, QString('\r'),
                            Qt::NoModifier, 0);
    QTest::sendKeyEvent(QTest::Release, learner.suffix(), Qt::Key_Return, QString('\r'),
                        Qt::NoModifier, 0);
    // The Next clicks on empty boxes were wrong answers, so the right one is starred.
    QCOMPARE(learner.log(), keyOf(1, prompt) + QStringLiteral("*; "));
    QCOMPARE(learner.program().beepCount(), 10 + 19);
    learner.session.takeMessages();

    // Closed mid-run through the frame, then opened and played through.
    window->close();
    QVERIFY(!openWindow("z03d1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The wrong answers of the held Enter count on: the first right answer is starred.
    learner.open(1);
    learner.start();
    QCOMPARE(playToEnd(learner, 1).prompts.size(), 19);
    QCOMPARE(learner.log().count(QLatin1Char('*')), 1);
}

void WordSuffixDrillTest::layoutAndKeyboard()
{
    Learner learner;
    learner.open(1);
    QWidget *word = learner.word();
    QWidget *suffix = learner.suffix();
    // The word runs into the suffix: Text2 lies over the last pixel of Text1.
    QCOMPARE(word->geometry().right(), suffix->geometry().left());
    QCOMPARE(word->parentWidget()->childAt(suffix->geometry().topLeft() + QPoint(0, 5)), suffix);
    QVERIFY(learner.word()->alignment() & Qt::AlignRight);
    // The window's own background stays behind the boxes: they keep the system's colour.
    for (const char *box : {"Text1", "Text3"})
        QCOMPARE(learner.get(box)->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    QCOMPARE(learner.get("Text2")->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(learner.get<QPlainTextEdit>("Text3")->isReadOnly());
    QCOMPARE(qobject_cast<FormWidget *>(openWindow("z03d1"))->defaultButton(),
             learner.button("Command2"));
    // Tab order from Start through the boxes to Next and on.
    QWidget *start = learner.get("Command1");
    QCOMPARE(start->nextInFocusChain(), word);
    QCOMPARE(word->nextInFocusChain(), suffix);
    QCOMPARE(suffix->nextInFocusChain(), learner.get("Command2"));

    learner.start();
    // Focus arriving in the word box by any way puts the caret at the end, nothing selected.
    QWidget *window = openWindow("z03d1");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, desktopWaitMs));
    for (Qt::FocusReason reason :
         {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        learner.suffix()->setFocus();
        learner.word()->setCursorPosition(0);
        learner.word()->setFocus(reason);
        QVERIFY(learner.word()->hasFocus());
        QCoreApplication::processEvents(); // the caret moves once the focus has been reported
        QCOMPARE(learner.word()->cursorPosition(), learner.word()->text().size());
        QVERIFY(!learner.word()->hasSelectedText());
    }
    // Typed keys become Hungarian letters in both boxes.
    typeKeys(learner.word(), QStringLiteral("'"));
    typeKeys(learner.suffix(), QStringLiteral("0["));
    QCOMPARE(learner.word()->text().right(1), QStringLiteral("á"));
    QCOMPARE(learner.suffix()->text(), QStringLiteral("öő"));
    // Enter in the word box checks the answer too.
    pressEnter(learner.word());
    QCOMPARE(learner.session.takeMessages().size(), 1);
}

ZIRMO_TEST_CLASS(WordSuffixDrillTest)
#include "tst_drill.moc"
