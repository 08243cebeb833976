/*
 * Plays the exercise window z03d7 through a Learner, with keys and clicks, and checks what it
 * shows, logs, beeps and reports. The numeral and noun on show give an index into
 * NumberItems::items, and that index gives the key to type and the log entry to expect. The main
 * rule under test is that an item leaves play only when answered right with no wrong attempt since
 * the last accepted answer; otherwise its entry is starred and it can be drawn again. Start draws
 * the first item and an accepted answer the next, so scripted draws are set beforehand.
 * takeMessages() empties the collected boxes, so tests drain it before expecting exactly one.
 */
#include "bellwatch.h"
#include "learner.h"
#include "testmain.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QSet>
#include <QWindow>

namespace {
// What a run showed: the items answered, in order, and every message box.
struct Played {
    // Indices into NumberItems::items. An index can appear twice, because an item answered right
    // after a wrong attempt stays in play and is drawn again.
    QList<int> items;
    // The boxes of all answers joined into one list. A faultless run leaves just the final box, so
    // callers can hand the whole list to isDoneMessage().
    QList<ShownMessage> messages;
};

// Answers every item right at the first attempt until the window reports the run finished,
// with Enter in the answer box or, by mouse, a click on Next.
Played playToEnd(Learner &learner, int way = 0, bool byMouse = false)
{
    // The run must already be started: an enabled Command1 is taken as the sign that it is over,
    // so before Start the loop would end at once and return nothing.
    Played played;
    // The longest run needs 33 answers, so 200 only bounds a run that never finishes. The partial
    // result then fails the caller's checks instead of hanging the test.
    for (int answer = 0; answer < 200 && !learner.button("Command1")->isEnabled(); ++answer) {
        const int index = indexOf(learner.numeral(), learner.noun());
        // A pair that is not in the table gives -1, which must not reach the cast below, where it
        // would become a huge index.
        if (index < 0)
            break;
        played.items << index;
        // typeAnswer() takes the sum modulo 4, so successive answers go through all four spacings.
        // With way 1 the first answers are led by spaces, followed by spaces, doubled inside, then
        // plain.
        typeAnswer(learner, NumberItems::items[std::size_t(index)].key.toString(), way + answer);
        // Enter goes to whatever holds the focus, not to the answer box by name. The run therefore
        // goes on only if the window puts the focus back in the box after each accepted answer.
        if (byMouse)
            learner.click("Command2");
        else
            pressEnter(learner.window()->focusWidget());
        played.messages << learner.session.takeMessages();
    }
    return played;
}

// The log's wording for an item, without star or separator: index 0 gives "a hármas szoba".
// Callers append "; " for a clean answer or "*; " for a starred one.
QString entryOf(int index)
{
    const NumberItems::Item &item = NumberItems::items[std::size_t(index)];
    return item.key.toString() + u' ' + item.noun.toString();
}

// Demands exactly one box, so a missing or an additional one fails too. The size is tested first
// because messages[0] may not be read from an empty list.
bool isDoneMessage(const QList<ShownMessage> &messages)
{
    return messages.size() == 1 && messages[0].icon == QMessageBox::Critical &&
           messages[0].text == msgdone && messages[0].title == title;
}

// Differs from the finished box in icon as well as text: a wrong answer warns, while the end of a
// run shows the critical icon.
bool isWrongMessage(const QList<ShownMessage> &messages)
{
    return messages.size() == 1 && messages[0].icon == QMessageBox::Warning &&
           messages[0].text == msgwrong && messages[0].title == title;
}

// Presses an access key in a window, which must be the active one for its mnemonics to work.
// The button it names clicks itself a moment later.
bool pressAlt(QWidget *window, Qt::Key key)
{
    window->activateWindow();
    // The failure is returned for the caller to verify, since QVERIFY leaves its function with a
    // plain return and cannot stand in one that returns a bool.
    if (!QTest::qWaitForWindowActive(window, desktopWaitMs))
        return false;
    QTest::keyClick(window, key, Qt::AltModifier);
    // True means only that the key was sent. The click follows later, so callers wait for its
    // effect with the QTRY macros.
    return true;
}

// A close request from the window frame, as the window system delivers it.
void closeThroughFrame(QWidget *window)
{
    // sendEvent() delivers before it returns, so the event can live on the stack and callers can
    // check the open windows at once. The window must have been shown, because windowHandle() is
    // null until the native window exists.
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}
} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data twin once for each
// row of it. Every test builds its own Learner and the class has no fields, so nothing is handed
// from one test to the next through it.
class NumbersDrillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRun_data();
    void fullRun();
    void wrongAnswerKeepsItemInPlay();
    void oneBellPerWrongAnswer_data();
    void oneBellPerWrongAnswer();
    void solutionIsNoWrongAttempt();
    void spacesInAnswers_data();
    void spacesInAnswers();
    void plateFollowsTheItem();
    void plusSurvivesClosing();
    void closingMidRun_data();
    void closingMidRun();
    void closedWhileMessageIsUp_data();
    void closedWhileMessageIsUp();
    void badInputIsAWrongAnswer_data();
    void badInputIsAWrongAnswer();
    void hammering();
    void designedLayout_data();
    void designedLayout();
    void readyWindow();
};

// The rows cover all four pairings of variant and input device, and they enter from the main menu
// and from each of the three other exercise windows: 2 lies in z03d1, 5 in z03d4 and 8 in z03d8.
void NumbersDrillTest::fullRun_data()
{
    QTest::addColumn<int>("from"); // 0 the main menu, else the exercise whose window opens it
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("standard from the menu, mouse") << 0 << false << false;
    QTest::newRow("extended from the menu, keyboard") << 0 << true << true;
    QTest::newRow("standard from exercise 2, keyboard") << 2 << false << true;
    QTest::newRow("extended from exercise 5, mouse") << 5 << true << false;
    QTest::newRow("standard from exercise 8, keyboard") << 8 << false << true;
}

void NumbersDrillTest::fullRun()
{
    QFETCH(int, from);
    QFETCH(bool, plus);
    QFETCH(bool, keyboard);
    // The standard run draws the first 16 items of the table and the extended one the first 33.
    // The set comparison below relies on both starting at index 0.
    const int length = plus ? 33 : 16;

    Learner learner;
    if (keyboard) {
        showMainMenu(learner.program());
        // The key has to be pressed in the window that carries the exercise buttons. Exercises
        // share windows, so from 2 gives z03d1 and from 8 gives z03d8.
        QWidget *source = openWindow(QStringLiteral("alap"));
        if (from != 0) {
            learner.program().openExercise(from, learner.program().mainMenu());
            source = openWindow(from <= 3   ? QStringLiteral("z03d1")
                                : from <= 6 ? QStringLiteral("z03d4")
                                            : QStringLiteral("z03d8"));
        }
        // The mnemonic comes from the caption "&7". Its click arrives later, hence the wait for
        // the window that follows.
        QVERIFY(pressAlt(source, Qt::Key_7));
    } else {
        learner.open(from);
    }
    QTRY_VERIFY_WITH_TIMEOUT(learner.window(), desktopWaitMs);
    // Only the background and the exercise may be open now: the window that led here, menu or
    // exercise, must have gone.
    QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d7"}));
    QCOMPARE(learner.window()->windowTitle(), title);
    QCOMPARE(learner.window()->focusWidget(), learner.get("Command1"));
    if (plus) {
        if (keyboard)
            QVERIFY(pressAlt(learner.window(), Qt::Key_P));
        else
            learner.plus();
        // Waits because the Alt+P click is delayed. After a mouse click the condition should hold
        // at the first look.
        QTRY_VERIFY_WITH_TIMEOUT(learner.get("Command9")->isHidden(), desktopWaitMs);
        QVERIFY(learner.get("Label5")->isHidden());
        // Plus hides itself, so the focus has to move to Start. The keyboard rows depend on it, as
        // they begin the run by pressing Enter on the focused widget.
        QCOMPARE(learner.window()->focusWidget(), learner.get("Command1"));
    }

    // The second round starts from the state the first one left, which shows that Restart empties
    // the log and puts all items back in play.
    for (int round = 0; round < 2; ++round) { // the first run, then Restart
        if (keyboard)
            pressEnter(learner.window()->focusWidget());
        else
            learner.start();
        QVERIFY(learner.log().isEmpty());
        QVERIFY(!learner.button("Command1")->isEnabled());
        QVERIFY(!learner.button("Command9")->isEnabled());
        QCOMPARE(learner.window()->focusWidget(), learner.answer());
        // The round number shifts the spacing, so the answer typed plain at a given place in the
        // first round is led by spaces in the second.
        const Played played = playToEnd(learner, round, !keyboard);

        QCOMPARE(played.items.size(), length);
        // Goes over all boxes but the last, only to name an unexpected one in the failure.
        // isDoneMessage() would reject the list anyway, but without saying which box came up. With
        // no boxes the loop does not run.
        for (qsizetype i = 0; i + 1 < played.messages.size(); ++i)
            QFAIL(qPrintable(QStringLiteral("unexpected box: ") + played.messages[i].text));
        QVERIFY(isDoneMessage(played.messages));
        QSet<int> expected;
        for (int i = 0; i < length; ++i)
            expected << i;
        // Together with the size check this proves that each item came exactly once: 16 answers
        // that form the set 0 to 15 leave no room for a repeat.
        QCOMPARE(QSet<int>(played.items.cbegin(), played.items.cend()), expected);
        QStringList entries;
        for (int index : played.items)
            entries << entryOf(index) + QStringLiteral("; ");
        QCOMPARE(learner.log(), entries.join(QString()));

        QPushButton *start = learner.button("Command1");
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QCOMPARE(learner.window()->focusWidget(), start);
        QVERIFY(!learner.button("Command2")->isEnabled());
        QVERIFY(!learner.button("Command4")->isEnabled());
        QVERIFY(learner.button("Command9")->isEnabled());
        // Plus is enabled again after a run, but a Plus pressed in this opening stays hidden.
        // isEnabled() and isHidden() are independent, so both checks hold for a hidden button.
        QCOMPARE(learner.get("Command9")->isHidden(), plus);
        QVERIFY(learner.numeral().isEmpty());
        QVERIFY(learner.noun().isEmpty());
        QVERIFY(learner.typed().isEmpty());
        QCOMPARE(learner.program().beepCount(), 0);
    }
    auto *log = learner.get<QPlainTextEdit>("Text3");
    QVERIFY(log->textCursor().atEnd());
    if (plus) // 33 entries do not fit: the newest are in view
        QVERIFY(log->verticalScrollBar()->maximum() > 0);
    // Holds for the short log too: if all entries fit, value and maximum are both 0.
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());

    if (keyboard) {
        QVERIFY(pressAlt(learner.window(), Qt::Key_E)); // Close
        QTRY_COMPARE_WITH_TIMEOUT(openWindowNames(), (QStringList{"alap", "hatter"}),
                                  desktopWaitMs);
    }
}

void NumbersDrillTest::wrongAnswerKeepsItemInPlay()
{
    Learner learner;
    learner.open();
    // Item 0 twice, then item 2, then whatever comes.
    learner.session.setRandomValues({pick(0, 16), pick(0, 16), pick(2, 16)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("3"));
    QCOMPARE(learner.noun(), QStringLiteral("szoba"));

    // Keys are given as on a US keyboard, where the apostrophe types á, so this puts "hármas" in
    // the box.
    typeKeys(learner.answer(), QStringLiteral("h'rmas")); // the article is missing
    // A rejected answer stays in the box and the item stays on show, so Enter alone repeats the
    // attempt. Each repeat must bring its own box and beep.
    for (int attempt = 1; attempt <= 3; ++attempt) {      // Enter again: rejected again
        learner.enter();
        QVERIFY(isWrongMessage(learner.session.takeMessages()));
        QCOMPARE(learner.program().beepCount(), attempt);
        QCOMPARE(learner.typed(), QStringLiteral("hármas"));
        QCOMPARE(learner.numeral(), QStringLiteral("3"));
        QVERIFY(learner.log().isEmpty());
    }
    learner.erase();
    typeKeys(learner.answer(), QStringLiteral("a h'rmas"));
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), QStringLiteral("a hármas szoba*; "));
    // Still in play: the very next draw brings it back.
    QCOMPARE(learner.numeral(), QStringLiteral("3"));
    QCOMPARE(learner.noun(), QStringLiteral("szoba"));
    QVERIFY(learner.typed().isEmpty());
    QCOMPARE(learner.window()->focusWidget(), learner.answer());

    typeKeys(learner.answer(), QStringLiteral("a h'rmas"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("a hármas szoba*; a hármas szoba; "));
    QCOMPARE(learner.numeral(), QStringLiteral("2"));
    QCOMPARE(learner.noun(), QStringLiteral("épület"));

    // The starred answer took nothing out of play: 15 more items end the run.
    learner.session.setRandomValues({});
    const Played played = playToEnd(learner);
    // 16 items less item 0, which left play with its second, unstarred answer. Item 2 is already
    // on show and is the first of the 15.
    QCOMPARE(played.items.size(), 15);
    QVERIFY(!played.items.contains(0));
    QVERIFY(isDoneMessage(played.messages));
    QCOMPARE(learner.log().count(QLatin1Char('*')), 1);
    // One starred entry, one clean entry for the same item and the 15 of the rest of the run make
    // 17.
    QCOMPARE(learner.log().count(QLatin1Char(';')), 17);
}

void NumbersDrillTest::oneBellPerWrongAnswer_data()
{
    addWrongAnswerRows();
}

// The desktop hears one bell for each wrong answer, each in turn, and none for a right one.
void NumbersDrillTest::oneBellPerWrongAnswer()
{
    QFETCH(int, wrong);
    Learner learner;
    learner.open();
    learner.start();
    learner.activate();
    ZIRMO_BELL_WATCH(bells);
    // Read before anything is answered: an accepted answer brings up the next item, and keyOf()
    // would then give that one's key.
    const QString key = keyOf(learner);
    typeKeys(learner.answer(), QStringLiteral("x"));
    for (int attempt = 1; attempt <= wrong; ++attempt) {
        learner.enter();
        QCOMPARE(bells.bells(attempt), attempt);
    }
    learner.erase();
    typeAnswer(learner, key, 0);
    learner.enter();
    // Looks for the key only, because the end of the entry varies: after a wrong attempt a star
    // follows the noun.
    QVERIFY(learner.log().contains(key));
    // Asks for the same count once more after the accepted answer, which must not have added a
    // bell.
    QCOMPARE(bells.bells(wrong), wrong);
}

void NumbersDrillTest::solutionIsNoWrongAttempt()
{
    Learner learner;
    learner.open();
    // Item 5 is scripted twice because its first right answer comes after a wrong attempt. It
    // stays in play, and the repeated value brings it straight back.
    learner.session.setRandomValues({pick(4, 16), pick(5, 16), pick(5, 16), pick(6, 16)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("15"));
    learner.click("Command4");
    QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].text, QStringLiteral("The correct solution is: a tizenötös"));
    QCOMPARE(messages[0].title, title);
    // The solution box has the same warning icon as a wrong answer, but it must not beep.
    QCOMPARE(learner.program().beepCount(), 0);
    QCOMPARE(learner.window()->focusWidget(), learner.answer());
    QCOMPARE(learner.numeral(), QStringLiteral("15"));

    typeKeys(learner.answer(), QStringLiteral("a tizen0t0s"));
    learner.enter();
    // No star: asking for the solution first does not count against the answer, so item 4 leaves
    // play.
    QCOMPARE(learner.log(), QStringLiteral("a tizenötös terem; "));

    // After a wrong answer, Solution leaves it wrong: the right answer is starred.
    QCOMPARE(learner.noun(), QStringLiteral("pogácsa"));
    typeKeys(learner.answer(), QStringLiteral("tiz"));
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages()));
    learner.click("Command4");
    messages = learner.session.takeMessages();
    QCOMPARE(messages.value(0).text, QStringLiteral("The correct solution is: tíz"));
    learner.erase();
    typeKeys(learner.answer(), QStringLiteral("t`z"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("a tizenötös terem; tíz pogácsa*; "));
    // Back on show through the second value for item 5, which shows that the starred answer did
    // not use it up.
    QCOMPARE(learner.noun(), QStringLiteral("pogácsa"));
}

// Runs of spaces count as one, and those at the ends are ignored for the comparison. Everything
// else is strict: case, accents, article and punctuation must match. A rejected text is collapsed
// but not trimmed, so "A    h'rmas  " leaves "A hármas " with its last space.
void NumbersDrillTest::spacesInAnswers_data()
{
    QTest::addColumn<QString>("typed"); // on US keys, for item 0, "a hármas"
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown"); // what a rejected answer leaves in the box
    QTest::newRow("as it stands") << "a h'rmas" << true << "";
    QTest::newRow("spaces before") << "   a h'rmas" << true << "";
    QTest::newRow("spaces after") << "a h'rmas    " << true << "";
    QTest::newRow("doubled inside") << "a  h'rmas" << true << "";
    QTest::newRow("many everywhere") << "  a       h'rmas   " << true << "";
    QTest::newRow("capital") << "A h'rmas" << false << "A hármas";
    QTest::newRow("capital, spaced") << "A    h'rmas  " << false << "A hármas ";
    QTest::newRow("no article") << "h'rmas" << false << "hármas";
    QTest::newRow("other article") << "az h'rmas" << false << "az hármas";
    QTest::newRow("no space") << "ah'rmas" << false << "ahármas";
    QTest::newRow("space in the word") << "a h'r  mas" << false << "a hár mas";
    QTest::newRow("with the noun") << "a h'rmas szoba" << false << "a hármas szoba";
    QTest::newRow("unaccented") << "a harmas" << false << "a harmas";
    QTest::newRow("full stop") << "a h'rmas." << false << "a hármas.";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("spaces only") << "      " << false << " ";
}

void NumbersDrillTest::spacesInAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);

    Learner learner;
    learner.open();
    // Item 3 follows because its numeral "3." differs from item 0's "3" by the full stop alone, so
    // the numeral tells whether the window moved on.
    learner.session.setRandomValues({pick(0, 16), pick(3, 16)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("3"));
    typeKeys(learner.answer(), typed);
    learner.enter();
    const QList<ShownMessage> messages = learner.session.takeMessages();
    if (accepted) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(learner.log(), QStringLiteral("a hármas szoba; "));
        QCOMPARE(learner.numeral(), QStringLiteral("3."));
    } else {
        QVERIFY(isWrongMessage(messages));
        QCOMPARE(learner.program().beepCount(), 1);
        // Every run of spaces has become one; the rest stays as typed.
        QCOMPARE(learner.typed(), shown);
        QVERIFY(learner.log().isEmpty());
        // A rejected answer draws nothing: had it used the second value, the numeral would now be
        // "3.".
        QCOMPARE(learner.numeral(), QStringLiteral("3"));
    }
}

void NumbersDrillTest::plateFollowsTheItem()
{
    Learner learner;
    learner.open();
    learner.plus();
    // "4" comes as a number name (22) and as a plain number (21); so do "15" and "6".
    const QList<int> order{22, 21, 4, 24, 27, 11, 0, 3};
    // Items answered right at once leave play, so one value for each is enough. They are scaled to
    // 33 throughout, although fewer items remain each time.
    QList<float> draws;
    for (int index : order)
        draws << pick(index, 33);
    learner.session.setRandomValues(draws);
    learner.start();

    QWidget *plate = learner.get("Image1");
    QWidget *numeral = learner.get("Label8");
    // childAt() below says something about the stacking only if the two overlap, so the plate must
    // enclose the numeral first.
    QVERIFY(plate->geometry().contains(numeral->geometry()));
    for (int index : order) {
        // The order sets an item with a plate before one of the same number without, so the plate
        // has to change at every step: 22 has one, 21 has none, 4 has one, 24 has none.
        QCOMPARE(indexOf(learner.numeral(), learner.noun()), index);
        QCOMPARE(learner.plateShown(), NumberItems::items[std::size_t(index)].plate);
        // Repeats the plate check against a fixed list, so a wrong flag in the table itself is
        // noticed as well.
        QCOMPARE(learner.plateShown(),
                 QList<int>({0, 4, 8, 9, 14, 22, 25, 27, 32}).contains(index));
        // The numeral stays readable in front of its plate.
        QCOMPARE(numeral->parentWidget()->childAt(numeral->geometry().center()), numeral);
        typeAnswer(learner, NumberItems::items[std::size_t(index)].key.toString(), index);
        learner.enter();
    }
    // Nothing was drained inside the loop, so this covers all eight answers.
    QVERIFY(learner.session.takeMessages().isEmpty());
}

void NumbersDrillTest::plusSurvivesClosing()
{
    Learner learner;
    learner.open();
    learner.plus();
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    learner.click("Command3"); // Close
    QCOMPARE(openWindowNames(), (QStringList{"alap", "hatter"}));

    // Comes back by way of another exercise, so the extended choice must outlast both the closed
    // window and the detour.
    learner.program().openExercise(4, learner.program().mainMenu());
    learner.program().openExercise(7, learner.program().exerciseWindow(4));
    // The hint and Plus are back as designed, yet the run is the extended one.
    QVERIFY(!learner.get("Label5")->isHidden());
    QVERIFY(!learner.get("Command9")->isHidden());
    QVERIFY(learner.button("Command9")->isEnabled());
    QVERIFY(!learner.button("Command2")->isEnabled());
    QVERIFY(!learner.button("Command4")->isEnabled());
    // Index 30 lies beyond the 16 items of the standard run, so seeing it proves the extended
    // variant.
    learner.session.setRandomValues({pick(30, 33)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("XXI.")); // drawn in the extended variant only
    learner.session.setRandomValues({});
    const Played played = playToEnd(learner);
    // All 33, as "XXI." was only on show and not yet answered when the playing began.
    QCOMPARE(played.items.size(), 33);
    QVERIFY(isDoneMessage(played.messages));
    // Plus shows again after the run, since this opening showed it.
    QVERIFY(!learner.get("Command9")->isHidden());

    // Restart stays extended.
    learner.session.setRandomValues({pick(32, 33)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("1"));
    QCOMPARE(learner.noun(), QStringLiteral("pénztár"));
}

void NumbersDrillTest::closingMidRun_data()
{
    QTest::addColumn<bool>("frame"); // the frame's close box, else Close
    QTest::addColumn<bool>("wrongFirst");
    QTest::newRow("Close after right answers") << false << false;
    QTest::newRow("Close after a wrong answer") << false << true;
    QTest::newRow("frame after a wrong answer") << true << true;
    QTest::newRow("frame after right answers") << true << false;
}

void NumbersDrillTest::closingMidRun()
{
    QFETCH(bool, frame);
    QFETCH(bool, wrongFirst);

    Learner learner;
    learner.open();
    learner.start();
    for (int i = 0; i < 5; ++i) {
        // The key is looked up anew each time, since every accepted answer changes the item.
        typeAnswer(learner, keyOf(learner), i);
        learner.enter();
    }
    QCOMPARE(learner.log().count(QLatin1Char(';')), 5);
    if (wrongFirst) {
        typeKeys(learner.answer(), QStringLiteral("xyz"));
        learner.enter();
        QVERIFY(isWrongMessage(learner.session.takeMessages()));
    }
    if (frame) {
        closeThroughFrame(learner.window());
        // The two ways of closing differ: the Close button goes back to the main menu, while the
        // frame leaves no menu behind.
        QCOMPARE(openWindowNames(), QStringList{"hatter"}); // only the background stays
    } else {
        learner.click("Command3");
        QCOMPARE(openWindowNames(), (QStringList{"alap", "hatter"}));
    }
    // A deferred delete normally waits for the event loop. Sending it here destroys the closed
    // window now, so the next opening cannot meet the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // After the frame close no menu is open, so the way back leads through the window of exercise
    // 1.
    learner.open(frame ? 1 : 0);
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.numeral().isEmpty());
    QVERIFY(learner.noun().isEmpty());
    QVERIFY(!learner.button("Command2")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    learner.session.setRandomValues({pick(5, 16), pick(5, 16)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("10"));
    typeKeys(learner.answer(), QStringLiteral("t`z"));
    learner.enter();
    // The wrong answer before the close still counts: the right one is starred and stays.
    QCOMPARE(learner.log(),
             wrongFirst ? QStringLiteral("tíz pogácsa*; ") : QStringLiteral("tíz pogácsa; "));
    learner.session.setRandomValues({});
    const Played played = playToEnd(learner);
    // The five items answered before the close are in play again. A starred first answer leaves
    // all 16 to play, a clean one 15.
    QCOMPARE(played.items.size(), wrongFirst ? 16 : 15);
    QVERIFY(isDoneMessage(played.messages));
}

void NumbersDrillTest::closedWhileMessageIsUp_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("wrong answer") << "wrong";
    QTest::newRow("solution") << "solution";
    QTest::newRow("run finished") << "done";
}

// The window closes from its frame while one of its message boxes waits for OK.
void NumbersDrillTest::closedWhileMessageIsUp()
{
    QFETCH(QString, box);

    Learner learner;
    learner.open();
    learner.start();
    if (box == QLatin1String("done")) {
        learner.session.setRandomValues({});
        // Answers 15 of the 16 items, so the next right answer ends the run and brings up the
        // finished box.
        while (learner.log().count(u';') < 15) {
            typeAnswer(learner, keyOf(learner), 0);
            learner.enter();
        }
    }
    // Guarded, because the window is deleted during the test and the watcher's callback holds this
    // variable by reference.
    QPointer<QWidget> window = learner.window();
    // Taken while the window exists: the expected solution text is compared only after it has been
    // closed.
    const QString key = keyOf(learner);
    QString closedOver;
    // The close comes as the box appears, before anything can answer it.
    struct BoxWatcher : QObject {
        // Called for the first box shown. It is emptied before the call, so a box shown while the
        // callback runs, or later, does not close a window again.
        std::function<void(QMessageBox *)> onShow;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *box = qobject_cast<QMessageBox *>(watched);
            if (event->type() == QEvent::Show && box && onShow)
                std::exchange(onShow, nullptr)(box);
            // The event is passed on, so the box still appears as usual.
            return false;
        }
    } watcher;
    watcher.onShow = [&](QMessageBox *shown) {
        closedOver = shown->text();
        closeThroughFrame(window);
    };
    // Installed on the application because the box is created inside the click or key press below,
    // and there is no box to attach to beforehand.
    qApp->installEventFilter(&watcher);
    if (box == QLatin1String("solution")) {
        learner.click("Command4");
    } else {
        typeAnswer(learner, box == QLatin1String("wrong") ? QStringLiteral("xyz") : key, 0);
        learner.enter();
    }
    qApp->removeEventFilter(&watcher);
    QCOMPARE(closedOver, box == QLatin1String("wrong") ? msgwrong
                         : box == QLatin1String("solution")
                             ? QStringLiteral("The correct solution is: ") + key
                             : msgdone);
    // The box outlives its closed window until it is answered, and goes with that answer.
    QCOMPARE(learner.session.takeMessages().size(), 1);
    // Carries out the pending deletion of the closed window, so that window() can be checked for
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!learner.window());
    QCOMPARE(openWindowNames(), QStringList{"hatter"});

    // Opened again, the window is as designed and a run plays through.
    learner.open();
    learner.session.setRandomValues({pick(5, 16), pick(5, 16)});
    learner.start();
    typeKeys(learner.answer(), QStringLiteral("t`z"));
    learner.enter();
    // The wrong attempt outlives the closed window and stars the next right answer. A shown
    // solution or a finished run leaves no such mark.
    QCOMPARE(learner.log(), box == QLatin1String("wrong") ? QStringLiteral("tíz pogácsa*; ")
                                                          : QStringLiteral("tíz pogácsa; "));
    learner.session.setRandomValues({});
    QVERIFY(isDoneMessage(playToEnd(learner).messages));
}

void NumbersDrillTest::badInputIsAWrongAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("how");       // 0 typed, 1 pasted, 2 typed with Ctrl+Enter after it
    QTest::addColumn<QString>("shown"); // the box after Next, when not the text as given
    // On show: item 0, "a hármas".
    const QString nul(QChar(0));
    // The doubled spaces collapse: 100000 times 10 characters go in, 1000000 in all, and 100000
    // times 9 remain.
    QTest::newRow("1 MB of words") << QStringLiteral("a  hármas ").repeated(100000) << 1
                                   << QStringLiteral("a hármas ").repeated(100000);
    QTest::newRow("thousands of spaces") << QString(5000, u' ') << 1 << QStringLiteral(" ");
    QTest::newRow("line break inside") << QStringLiteral("a\nhármas") << 1 << QString();
    QTest::newRow("line break after") << QStringLiteral("a hármas\n") << 1 << QString();
    QTest::newRow("crlf after") << QStringLiteral("a hármas\r\n") << 1
                                << QStringLiteral("a hármas\n");
    // Shift+Enter puts a line separator, U+2028, into the text instead of a new paragraph. typed()
    // converts only paragraph separators, so it shows up as it is.
    QTest::newRow("Shift+Enter") << QStringLiteral("a h'rmas") << 2
                                 << QStringLiteral("a hármas\u2028");
    QTest::newRow("tab") << QStringLiteral("a\thármas") << 1 << QString();
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0hármas") << 1 << QString();
    QTest::newRow("outside Windows-1250") << QStringLiteral("a hãrmas") << 0 << QString();
    QTest::newRow("emoji") << QStringLiteral("a hármas\U0001F600") << 1 << QString();
    QTest::newRow("CJK") << QStringLiteral("a h\u4e2drmas") << 0 << QString();
    // The apostrophe becomes á only when typed. Pasted text is not converted, so this stays wrong.
    QTest::newRow("pasted keys") << QStringLiteral("a h'rmas") << 1 << QString();
    QTest::newRow("nul") << QStringLiteral("a hármas") + nul << 1 << QString();
}

void NumbersDrillTest::badInputIsAWrongAnswer()
{
    QFETCH(QString, text);
    QFETCH(int, how);
    QFETCH(QString, shown);

    Learner learner;
    learner.open();
    learner.session.setRandomValues({pick(0, 16), pick(0, 16)});
    learner.start();
    QCOMPARE(learner.numeral(), QStringLiteral("3"));
    if (how == 1) {
        // Inserts without key events, as a paste does, so the conversion to Hungarian letters
        // takes no part.
        learner.answer()->insertPlainText(text);
    } else {
        typeKeys(learner.answer(), text);
        if (how == 2)
            QTest::keyClick(learner.answer(), Qt::Key_Return, Qt::ShiftModifier);
    }
    learner.enter();
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QVERIFY(isWrongMessage(messages));
    QCOMPARE(learner.program().beepCount(), 1);
    // An empty column stands for "unchanged", so no row here can expect an empty box.
    if (shown.isEmpty())
        shown = text;
    QCOMPARE(learner.typed(), shown);
    // A text document counts its closing paragraph separator as a character, hence the one less.
    QCOMPARE(learner.answer()->document()->characterCount() - 1, shown.size());
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.button("Command2")->isEnabled());

    // The same item is still the one to answer, and nothing left play.
    learner.erase();
    typeKeys(learner.answer(), QStringLiteral("a h'rmas"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("a hármas szoba*; "));
    learner.session.setRandomValues({});
    // The starred answer before this left all 16 items in play.
    QCOMPARE(playToEnd(learner).items.size(), 16);
}

void NumbersDrillTest::hammering()
{
    Learner learner;
    learner.open();
    for (int i = 0; i < 10; ++i) { // Start, Next and Plus clicked in rapid succession
        learner.start();
        learner.click("Command2");
        learner.plus();
    }
    // Only the first Start takes effect, and Plus is disabled during the run. Each of the ten
    // clicks on Next meets an empty box and counts as a wrong answer.
    QCOMPARE(learner.program().beepCount(), 10);
    QVERIFY(!learner.button("Command1")->isEnabled());
    QVERIFY(!learner.get("Command9")->isHidden());
    learner.session.takeMessages();

    // A pasted answer that collapses to the key, then Enter held down: one acceptance, then
    // wrong answers on an empty box.
    const int first = indexOf(learner.numeral(), learner.noun());
    QString spaced = keyOf(learner);
    // Each space of the key becomes 1048576 spaces, which the check must reduce to one again. A
    // key without a space stays short, but still gets the spaces around it.
    spaced.replace(u' ', QString(1 << 20, u' '));
    learner.answer()->insertPlainText(QLatin1Char(' ') + spaced + QString(1 << 10, u' '));
    for (int i = 0; i < 20; ++i)
        QTest::sendKeyEvent(QTest::Press, learner.answer(), Qt::Key_Return, QString(u'\r'),
                            Qt::NoModifier, 0);
    QTest::sendKeyEvent(QTest::Release, learner.answer(), Qt::Key_Return, QString(u'\r'),
                        Qt::NoModifier, 0);
    // The clicks on Next before it were wrong answers, so the right one is starred.
    QCOMPARE(learner.log(), entryOf(first) + QStringLiteral("*; "));
    // Ten from the clicks on Next, and 19 from the 20 presses of Enter: the first is accepted and
    // empties the box, and the others hit the next item with nothing typed.
    QCOMPARE(learner.program().beepCount(), 10 + 19);
    // Drained because isDoneMessage() accepts exactly one box, and playToEnd() would collect these
    // along with its own.
    learner.session.takeMessages();

    // The held Enter's wrong answers count on: the next right answer is starred too.
    const Played played = playToEnd(learner);
    // The first answer of this run is starred and takes nothing out of play, so 16 more follow it.
    // With the one accepted above, that makes two stars.
    QCOMPARE(played.items.size(), 17);
    QCOMPARE(learner.log().count(u'*'), 2);
    QVERIFY(isDoneMessage(played.messages));
}

void NumbersDrillTest::designedLayout_data()
{
    QTest::addColumn<QString>("name");
    // A twip is a twentieth of a point, so 495 twips are 24.75 points.
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("enabled");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("MS Serif");
    const QString arial = QStringLiteral("Arial");
    // The control's object name serves both as the row's tag and as the value used to find it.
    auto row = [](const char *name, QRect place, const QString &text, const QString &family,
                  double points, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << text << family << points
                            << enabled;
    };
    // Neighbours overlap by 15 twips: this button ends at 1095 and the next begins at 1080.
    // Rounding such positions to a tidy grid would fail the comparison.
    row("Command1", QRect(0, 0, 1095, 495), "&Start", sans, 9.75);
    row("Command4", QRect(1080, 0, 1095, 495), "Sol&ution", sans, 9.75, false);
    row("Command3", QRect(2160, 0, 1095, 495), "Clos&e", sans, 9.75);
    row("Label4", QRect(4680, 120, 2055, 375), "Go to exercise:", arial, 12);
    // The numbers in the names do not follow the captions: "&1" is Command10 and "&2" is Command5.
    // Tests that click by name depend on this table's pairing.
    row("Command10", QRect(6840, 0, 615, 495), "&1", sans, 13.5);
    row("Command5", QRect(7440, 0, 615, 495), "&2", sans, 13.5);
    row("Command13", QRect(8040, 0, 615, 495), "&3", sans, 13.5);
    row("Command16", QRect(8640, 0, 615, 495), "&4", sans, 13.5);
    row("Command7", QRect(6840, 480, 615, 495), "&5", sans, 13.5);
    row("Command15", QRect(7440, 480, 615, 495), "&6", sans, 13.5);
    // Disabled because it leads to exercise 7, the one already open.
    row("Command8", QRect(8040, 480, 615, 495), "&7", sans, 13.5, false);
    row("Command14", QRect(8640, 480, 615, 495), "&8", sans, 13.5);
    row("Label7", QRect(120, 600, 375, 375), "7.", arial, 12);
    row("Label2", QRect(480, 600, 4095, 375), "Write the numbers in words:", arial, 12);
    row("Text3", QRect(240, 1080, 8655, 2535), "", serif, 13.5);
    row("Image1", QRect(60, 3735, 945, 720), "", sans, 8.25);
    row("Label8", QRect(150, 3840, 750, 495), "", sans, 13.5);
    row("Text2", QRect(1080, 3840, 3255, 495), "", serif, 13.5);
    row("Text1", QRect(4320, 3840, 2175, 495), "", serif, 13.5);
    row("Command2", QRect(3600, 4560, 1215, 495), "&Next", sans, 9.75, false);
    row("Label5", QRect(6600, 3720, 2535, 1095),
        " If you want to practise with an extended variant  of this exercise, click the "
        "\"Plus\" button:",
        sans, 9.75);
    // Its top at 4800 lies 15 twips inside the hint above, which ends at 3720 + 1095 = 4815.
    // readyWindow() checks which of the two is in front there.
    row("Command9", QRect(7320, 4800, 735, 495), "&Plus", sans, 9.75);
    row("Command11", QRect(0, 5280, 735, 495), "&Char", sans, 9.75);
    row("Label6", QRect(720, 5400, 8415, 375), "", sans, 12);
}

void NumbersDrillTest::designedLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, enabled);

    Learner learner;
    learner.open();
    QWidget *control = learner.get(qPrintable(name));
    QVERIFY(control);
    QCOMPARE(control->geometry(), Twips::rect(place.x(), place.y(), place.width(), place.height()));
    QCOMPARE(control->font().family(),
             windowFontFace(family)); // the face the family resolves to
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QCOMPARE(control->isEnabled(), enabled);
    // What the text column means depends on the control: a caption for buttons and for labels that
    // have one, while text boxes must be empty.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        QVERIFY(box->toPlainText().isEmpty());
}

void NumbersDrillTest::readyWindow()
{
    Learner learner;
    learner.open();
    QWidget *window = learner.window();
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->focusWidget(), learner.get("Command1"));
    QCOMPARE(qobject_cast<FormWidget *>(window)->client()->size(), Twips::size(9210, 5880));
    QCOMPARE(qobject_cast<FormWidget *>(window)->client()->palette().color(QPalette::Window),
             QColor(0xCE, 0xDD, 0xDD));
    QCOMPARE(qobject_cast<FormWidget *>(window)->defaultButton(), learner.button("Command2"));

    // isHidden() tells whether the control itself was hidden, whatever the state of its window, so
    // it reflects the design alone.
    QVERIFY(learner.get("Image1")->isHidden());
    QVERIFY(learner.get("Label6")->isHidden());
    for (const char *shown : {"Label5", "Command9", "Label8", "Text1", "Text2", "Text3"})
        QVERIFY2(!learner.get(shown)->isHidden(), shown);
    QCOMPARE(learner.get("Label8")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(learner.get("Label5")->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(learner.answer()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(learner.answer()->palette().color(QPalette::Text), QColor(Qt::black));
    // These two follow the application's palette, while the answer box above is fixed to black on
    // white.
    for (const char *box : {"Text1", "Text3"})
        QCOMPARE(learner.get(box)->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    QVERIFY(learner.get<QPlainTextEdit>("Text1")->isReadOnly());
    QVERIFY(learner.get<QPlainTextEdit>("Text3")->isReadOnly());
    QVERIFY(!learner.answer()->isReadOnly());
    for (const char *centred : {"Label5", "Label8"})
        QVERIFY(learner.get<QLabel>(centred)->alignment() & Qt::AlignHCenter);
    // QPlainTextEdit has no alignment of its own, so the centring is found in its document's
    // default text option.
    for (const char *centred : {"Text1", "Text2"})
        QVERIFY(learner.get<QPlainTextEdit>(centred)->document()->defaultTextOption().alignment() &
                Qt::AlignHCenter);
    // Plus lies over the edge of its hint.
    QWidget *plus = learner.get("Command9");
    // The point lies on the top edge of Plus, in the strip shared with the hint. childAt() returns
    // the widget in front, so this fails if the hint covers the button.
    QCOMPARE(plus->parentWidget()->childAt(plus->geometry().topLeft() + QPoint(5, 0)), plus);

    // The tab order, with Start first.
    // Labels, the plate and the inside of the boxes take no focus.
    const auto next = [](QWidget *widget) {
        // The focus chain links all widgets of the window, so those that Tab cannot reach are
        // passed over. Disabled buttons still count, because the focus policy does not depend on
        // being enabled. The chain is circular, so the loop ends.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    const QStringList chain{"Command1",  "Text1",     "Text2",    "Command2",  "Command3",
                            "Command4",  "Command5",  "Command7", "Command8",  "Command10",
                            "Command9",  "Command11", "Text3",    "Command14", "Command15",
                            "Command13", "Command16"};
    // Compares each of the 17 names with its successor, 16 pairs in all; the step from the last
    // back to the first is not compared.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QCOMPARE(next(learner.get(qPrintable(chain[i])))->objectName(), chain[i + 1]);

    // Typed keys become Hungarian letters in the answer box.
    learner.start();
    // Covers the 18 accented letters, nine small and nine capital, with the space passing through
    // unchanged. For example, ; gives é and : gives É.
    typeKeys(learner.answer(), QStringLiteral("' ;`=0[]-\\\":~+){}_|"));
    QCOMPARE(learner.typed(), QStringLiteral("á éíóöőúüűÁÉÍÓÖŐÚÜŰ"));
    // Tab leaves the answer box for Next instead of typing a tab.
    QTest::keyClick(learner.answer(), Qt::Key_Tab);
    // Works only during a run: Next is disabled before Start, and Tab skips disabled widgets.
    QCOMPARE(learner.window()->focusWidget(), learner.get("Command2"));
    QCOMPARE(learner.typed(), QStringLiteral("á éíóöőúüűÁÉÍÓÖŐÚÜŰ"));
}

// The class is declared in a .cpp file, so its moc output has to be included after it, as the last
// line does.
ZIRMO_TEST_CLASS(NumbersDrillTest)
#include "tst_drill.moc"
