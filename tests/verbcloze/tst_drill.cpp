/*
 * Plays a learner at the gap-filling exercise in window z03d8 with simulated clicks, key presses
 * and pastes, and checks after each step what the window shows. A Learner does the acting, while
 * its session hands over the message boxes shown, its program counts the beeps, and exnum in
 * module1 tells which gap is current. A usual run opens the window, chooses a person, presses
 * Start and answers gaps with the forms from formOf(), each answer going to whichever gap has the
 * focus. The order matters: Next and Solution are disabled until Start, and a test that forgets to
 * take its messages counts them again later.
 */
#include "bellwatch.h"
#include "learner.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <climits>
#include <functional>

namespace {
// Pastes text into a box the way a learner does, through the clipboard and Ctrl+V.
void paste(QWidget *box, const QString &text)
{
    // The clipboard has to hold the text before the key press arrives, since the box reads it
    // while handling Ctrl+V.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Background of the gaps from a restart on; until then they are white, which lets the tests tell a
// restart from a repeated Start.
const QColor restartColour(0xFF, 0xE0, 0xC0);

// The gap that gets the focus after an acceptance: the next open one, wrapping to the first.
int nextOpen(Learner &learner, int from)
{
    // Begins one past the given gap and looks at that gap itself last. From 8 with 9 already
    // accepted, step 1 gives 9, which is skipped, and step 2 gives (8 + 2) % 10 = 0.
    for (int step = 1; step <= 10; ++step) {
        const int index = (from + step) % 10;
        if (!learner.isAccepted(index))
            return index;
    }
    // Every gap is accepted. The result is then no index for gap(), so callers ask only while at
    // least one gap is open.
    return -1;
}

// Presses Tab (or Shift+Tab) in the window until the widget has the focus.
bool tabTo(Learner &learner, QWidget *target, bool back = false)
{
    // Sixty presses are the limit, so a widget that Tab cannot reach ends in false and not in an
    // endless loop. The focused widget is looked up again for each press because the press before
    // has moved it.
    for (int press = 0; press < 60 && learner.focused() != target; ++press)
        QTest::keyClick(learner.focused(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    // Also true, without a single press, when the target had the focus from the start.
    return learner.focused() == target;
}

// Chooses a person with the keyboard alone: back from the first gap to the selector, then down
// its list.
void choosePersonByKeys(Learner &learner, int person)
{
    // A failed check in this helper leaves the helper alone: the calling test function goes on
    // with its next line, though Qt Test has already marked it as failed.
    QVERIFY(tabTo(learner, learner.selector(), true));
    // Nothing is chosen at first, so the first Down lands on entry 0 and a person needs one press
    // more than their index: three for te, which is 2. With an entry already chosen the count
    // would be off.
    for (int press = 0; press <= person; ++press)
        QTest::keyClick(learner.focused(), Qt::Key_Down);
    QCOMPARE(learner.selector()->currentText(),
             QString::fromUtf16(entries.at(std::size_t(person))));
}

// Presses Alt with the underlined letter of a button; the button then clicks itself, after a
// moment in which it shows as pressed.
void pressAccessKey(Learner &learner, char key, QPushButton *button)
{
    // The key must be a lower-case letter: 's' - 'a' is 18, and Key_A + 18 is Key_S. Without a
    // focused widget the window itself receives the press.
    QTest::keyClick(learner.focused() ? learner.focused() : learner.window(),
                    Qt::Key(Qt::Key_A + (key - 'a')), Qt::AltModifier);
    // The release comes from a timer, so events have to be processed until the button is up;
    // before that its click has not taken effect.
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
    learner.activate();
}

// Runs an action once, at the moment the next message box appears.
class WhileBoxShows : public QObject {
public:
    explicit WhileBoxShows(std::function<void()> action) : m_action(std::move(action))
    {
        // The box does not exist yet when the watcher is made, so the filter goes on the
        // application, where it sees the events of objects still to come.
        qApp->installEventFilter(this);
    }
    ~WhileBoxShows() override { qApp->removeEventFilter(this); }
    // Read by the test afterwards, to be sure that a box did appear and the action was not simply
    // left out.
    bool ran = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!ran && event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            // Set before the action runs: should the action itself bring up another box, the
            // nested Show event finds the flag set and does not start it again.
            ran = true;
            m_action();
        }
        // Lets the event travel on, so the box still appears as usual.
        return false;
    }

private:
    // Runs in the middle of delivering the Show event, so whatever it captures must still be valid
    // at that moment.
    std::function<void()> m_action;
};

QList<int> readingOrder()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}
} // namespace

// Each test function builds its own Learner, and a slot ending in _data fills the table from which
// Qt Test runs its namesake once per row. They have to stay private slots, as that is how Qt Test
// finds them.
class ClozeDrillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRun_data();
    void fullRun();
    void albertsFirstGaps_data();
    void albertsFirstGaps();
    void wrongAnswerStaysInItsGap();
    void oneBellPerWrongAnswer_data();
    void oneBellPerWrongAnswer();
    void focusMovesOnAndWraps();
    void switchingPersonMidExercise();
    void startAgainAndItsQuietStop();
    void typingIntoTheSelectorChoosesNobody();
    void closedAndOpenedAgain_data();
    void closedAndOpenedAgain();
    void typingBeforeStart();
    void enterBeforeStartTypesNothing_data();
    void enterBeforeStartTypesNothing();
    void gotoButtons_data();
    void gotoButtons();
    void badInputInAGap_data();
    void badInputInAGap();
    void badInputElsewhere();
    void pieceKeepsItsWordsInView();
    void gapNumberLeftByAnotherWindow_data();
    void gapNumberLeftByAnotherWindow();
    void hammering();
    void closedMidExercise();
};

// The rows pair each person with both mouse and keyboard, and vary the order of the gaps and the
// window the learner comes from, so that no result hangs on going from gap 0 to gap 9.
void ClozeDrillTest::fullRun_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("from"); // 0 the main menu, else the exercise window of that exercise
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("Albert, reading order, mouse") << 0 << readingOrder() << 0 << false;
    QTest::newRow("én, scrambled, mouse, from 3")
        << 1 << QList<int>{7, 2, 9, 0, 5, 1, 8, 3, 6, 4} << 3 << false;
    QTest::newRow("te, scrambled, mouse, from 5")
        << 2 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << 5 << false;
    QTest::newRow("Albert, scrambled, keys, from 7")
        << 0 << QList<int>{4, 6, 0, 9, 1, 3, 2, 8, 7, 5} << 7 << true;
    QTest::newRow("én, reading order, keys, from 1") << 1 << readingOrder() << 1 << true;
    QTest::newRow("te, scrambled, keys, from 2")
        << 2 << QList<int>{5, 0, 3, 8, 1, 9, 2, 6, 4, 7} << 2 << true;
}

void ClozeDrillTest::fullRun()
{
    QFETCH(int, person);
    QFETCH(QList<int>, order);
    QFETCH(int, from);
    QFETCH(bool, keyboard);

    Learner learner;
    // Two ways in: the button in the main menu, or another exercise's window and its own button
    // for exercise 8.
    if (from == 0) {
        learner.open();
    } else {
        showMainMenu(learner.program());
        learner.program().openExercise(from, learner.program().mainMenu());
        learner.program().exerciseWindow(from).gotoButton(8)->click();
        learner.activate();
    }
    // Whichever way was taken, the window the learner came from is no longer among the open ones.
    QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d8"}));
    QCOMPARE(learner.window()->windowTitle(), caption);
    // Command14 is the "&8" button, which stands for the exercise already on show.
    QVERIFY(!learner.button("Command14")->isEnabled());

    // The first round begins with Start and the second with Restart. The person is chosen in the
    // first round alone, so the second also checks that a restart keeps the choice.
    for (int round = 0; round < 2; ++round) {
        if (round == 0 && keyboard) {
            choosePersonByKeys(learner, person);
            pressAccessKey(learner, 's', learner.button("Command1"));
        } else if (round == 0) {
            learner.choose(person);
            learner.start();
        } else if (keyboard) {
            // The access key follows the caption: the button reads "&Restart" by now, so the
            // letter is r and no longer s.
            pressAccessKey(learner, 'r', learner.button("Command1"));
        } else {
            learner.start();
        }
        QCOMPARE(learner.firstWord(), QString::fromUtf16(firstWords.at(std::size_t(person))));
        QCOMPARE(learner.focused(), learner.gap(0));
        QVERIFY(learner.button("Command2")->isEnabled());
        QVERIFY(learner.button("Command4")->isEnabled());
        // Before the second round all ten gaps were accepted and held text, so these checks show
        // that Restart reopens and empties them as well as colouring them.
        for (int index = 0; index < 10; ++index) {
            QVERIFY(learner.isOpen(index));
            QVERIFY(learner.gap(index)->toPlainText().isEmpty());
            QCOMPARE(learner.gap(index)->palette().color(QPalette::Base),
                     round == 0 ? QColor(Qt::white) : restartColour);
        }

        for (qsizetype step = 0; step < order.size(); ++step) {
            const int index = order[step];
            // By mouse, a gap that already has the focus is not clicked, so a reading-order run
            // relies on the exercise moving the focus by itself.
            if (keyboard)
                QVERIFY(tabTo(learner, learner.gap(index)));
            else if (learner.focused() != learner.gap(index))
                clickOn(learner.gap(index)->viewport());
            // In this window exnum holds the index of the gap that has the focus, counted from 0.
            QCOMPARE(learner.module1().exnum, index);
            learner.answer(formOf(person, index));
            QVERIFY(learner.isAccepted(index));
            // The exact count also catches an answer that would accept a second gap along with its
            // own.
            QCOMPARE(learner.acceptedCount(), int(step) + 1);
            // After the last gap nextOpen() would return -1, so these checks run only while
            // something is open. In the order 7, 2, 9, 0 the focus goes to 8 after 7, to 3 after
            // 2, and wraps to 0 after 9.
            if (step + 1 < order.size()) {
                QVERIFY(learner.session.takeMessages().isEmpty());
                QCOMPARE(learner.focused(), learner.gap(nextOpen(learner, index)));
                QCOMPARE(learner.module1().exnum, nextOpen(learner, index));
                // The caption changes with the tenth acceptance and not before; a half-done
                // exercise keeps the one it began with.
                QCOMPARE(learner.button("Command1")->text(),
                         round == 0 ? QStringLiteral("&Start") : QStringLiteral("&Restart"));
            }
        }
        // The tenth acceptance, whichever gap it was, ends the exercise.
        const QList<ShownMessage> messages = learner.session.takeMessages();
        // Exactly one message for the whole round, since each earlier step found the list empty.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages[0].text, msgdone);
        QCOMPARE(messages[0].title, caption);
        QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(learner.button("Command1")->isEnabled());
        QVERIFY(!learner.button("Command2")->isEnabled());
        QVERIFY(!learner.button("Command4")->isEnabled());
        // Counted over both rounds: neither a right answer nor the closing message beeps.
        QCOMPARE(learner.program().beepCount(), 0);
        std::reverse(order.begin(), order.end()); // the second round the other way round
    }
}

void ClozeDrillTest::albertsFirstGaps_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Albert's form for gaps 0 to 3 is the empty string, so leaving the gap empty is the right
    // answer there, blanks count as empty, and a written "van" is wrong.
    for (int gap = 0; gap < 4; ++gap) {
        QTest::addRow("%d empty", gap) << gap << QString() << true;
        QTest::addRow("%d spaces", gap) << gap << QStringLiteral("    ") << true;
        QTest::addRow("%d van", gap) << gap << QStringLiteral("van") << false;
    }
    // Gap 4 wants "tanul", so an empty answer is wrong as soon as the form is a real word.
    QTest::newRow("4 empty") << 4 << QString() << false;
}

void ClozeDrillTest::albertsFirstGaps()
{
    QFETCH(int, gap);
    QFETCH(QString, answer);
    QFETCH(bool, right);

    // Nobody chosen: the selector still shows "Ki?", and the text is about Albert.
    Learner learner;
    learner.open();
    learner.start();
    QCOMPARE(learner.selector()->currentText(), QStringLiteral("Ki?"));
    QCOMPARE(learner.firstWord(), QStringLiteral("Ez"));
    // With no text to type this just clicks into the gap, because answer() types into whatever has
    // the focus.
    learner.fill(gap, QString());
    learner.answer(answer);
    QCOMPARE(learner.isAccepted(gap), right);
    // A wrong answer shows one message and beeps once; a right one does neither.
    QCOMPARE(learner.session.takeMessages().size(), right ? 0 : 1);
    QCOMPARE(learner.program().beepCount(), right ? 0 : 1);
}

void ClozeDrillTest::wrongAnswerStaysInItsGap()
{
    Learner learner;
    learner.open();
    learner.choose(1);
    learner.start();
    // The form is "vagyok": the first answer differs by its capital, the second by a space inside
    // the word, and neither is forgiven.
    for (const QString &wrong : {QStringLiteral("Vagyok"), QStringLiteral("vagy ok")}) {
        // A wrong answer stays in the gap, so the next one would otherwise be typed onto it.
        learner.gap(0)->clear();
        learner.answer(wrong);
        const QList<ShownMessage> messages = learner.session.takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].text, msgwrong);
        QCOMPARE(messages[0].title, caption);
        QCOMPARE(learner.gap(0)->toPlainText(), wrong);
        QCOMPARE(learner.focused(), learner.gap(0));
        QCOMPARE(learner.module1().exnum, 0);
        QVERIFY(learner.isOpen(0));
    }
    QCOMPARE(learner.program().beepCount(), 2);
    // Mended by the keyboard, the same gap is accepted.
    QTest::keyClick(learner.gap(0), Qt::Key_End);
    // The gap holds "vagy ok": three Backspaces at the end take away " ok", and typing "ok" after
    // the remaining "vagy" gives "vagyok".
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(learner.gap(0), Qt::Key_Backspace);
    learner.answer(QStringLiteral("ok"));
    QCOMPARE(learner.gap(0)->toPlainText(), QStringLiteral("vagyok"));
    QVERIFY(learner.isAccepted(0));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

void ClozeDrillTest::oneBellPerWrongAnswer_data()
{
    // The shared helper supplies the column "wrong", the number of wrong answers to give before
    // the right one.
    addWrongAnswerRows();
}

// The desktop hears one bell for each wrong answer, each in turn, and none for a right one.
void ClozeDrillTest::oneBellPerWrongAnswer()
{
    QFETCH(int, wrong);
    Learner learner;
    learner.open();
    learner.choose(1);
    learner.start();
    ZIRMO_BELL_WATCH(bells);
    // Nothing clears the gap between attempts, so it reads "x", then "xx", then "xxx", each still
    // wrong. That is why it is cleared before the right answer.
    for (int attempt = 1; attempt <= wrong; ++attempt) {
        learner.answer(QStringLiteral("x"));
        // Compared after each answer and not just at the end, so a bell that is missing or doubled
        // shows at the attempt it belongs to.
        QCOMPARE(bells.bells(attempt), attempt);
    }
    learner.gap(0)->clear();
    learner.answer(formOf(1, 0));
    QVERIFY(learner.isAccepted(0));
    // The total has to stay as it was after the right answer.
    QCOMPARE(bells.bells(wrong), wrong);
}

void ClozeDrillTest::focusMovesOnAndWraps()
{
    Learner learner;
    learner.open();
    learner.choose(2);
    learner.start();
    struct Step {
        int gap;  // clicked into and answered
        int next; // has the focus afterwards
    };
    // Each expected focus depends on the steps before it. After 7 the gaps 8 and 9 are taken, so
    // the focus wraps to 0; after 6 the gaps 7, 8, 9 and 0 are taken, so it is 1; after 2 the gap
    // 3 is taken, so it is 4.
    const Step steps[] = {{8, 9}, {9, 0}, {3, 4}, {7, 0}, {0, 1}, {6, 1}, {1, 2}, {2, 4}};
    for (const Step &step : steps) {
        learner.fill(step.gap, formOf(2, step.gap));
        pressEnter(learner.gap(step.gap));
        learner.activate();
        QVERIFY(learner.isAccepted(step.gap));
        QCOMPARE(learner.focused(), learner.gap(step.next));
        QCOMPARE(learner.module1().exnum, step.next);
        // The caret waits at the end of whatever the gap holds.
        QCOMPARE(learner.gap(step.next)->textCursor().position(),
                 learner.gap(step.next)->toPlainText().size());
    }
    QVERIFY(learner.session.takeMessages().isEmpty());
    // Clicking into an open gap makes it the current one; Solution then names its form.
    clickOn(learner.gap(5)->viewport());
    // Gaps 4 and 5 are the two left open and the focus was on 4, so the click is what makes 5
    // current.
    QCOMPARE(learner.module1().exnum, 5);
    learner.click("Command4");
    // value(0) gives an empty message when none was shown, so the comparison fails in the ordinary
    // way where an index would run past the end of the list.
    QCOMPARE(learner.session.takeMessages().value(0).text,
             solutionText + QStringLiteral("beszélsz"));
    // The click on the button took the focus away; afterwards it is back in the gap.
    QCOMPARE(learner.focused(), learner.gap(5));
}

void ClozeDrillTest::switchingPersonMidExercise()
{
    Learner learner;
    learner.open();
    learner.choose(1);
    learner.start();
    QCOMPARE(learner.firstWord(), QStringLiteral("Én"));
    // Gap 0 stays open on purpose: it is needed below, both for a wrong answer and for Start,
    // which goes to the first gap.
    for (int gap : {1, 2, 3}) {
        learner.fill(gap, QStringLiteral("vagyok"));
        pressEnter(learner.gap(gap));
        learner.activate();
    }
    QCOMPARE(learner.acceptedCount(), 3);

    learner.choose(2);
    // Nothing on the screen changes: the accepted gaps keep their text, the first word stays.
    QCOMPARE(learner.selector()->currentText(), QStringLiteral("te"));
    QCOMPARE(learner.firstWord(), QStringLiteral("Én"));
    for (int gap : {1, 2, 3}) {
        QVERIFY(learner.isAccepted(gap));
        QCOMPARE(learner.gap(gap)->toPlainText(), QStringLiteral("vagyok"));
    }
    // The other seven are judged by the forms of "te".
    learner.fill(0, QStringLiteral("vagyok"));
    // "vagyok" was right a moment ago under "én" but is wrong under "te", whose form here is
    // "vagy".
    pressEnter(learner.gap(0));
    learner.activate();
    QCOMPARE(learner.session.takeMessages().value(0).text, msgwrong);
    QVERIFY(learner.isOpen(0));

    learner.start(); // the first word follows the new person now
    QCOMPARE(learner.firstWord(), QStringLiteral("Te"));
    QCOMPARE(learner.focused(), learner.gap(0));
    // The button still reads "&Start", so pressing it clears none of the accepted gaps.
    QCOMPARE(learner.acceptedCount(), 3);
    learner.gap(0)->clear();
    learner.answer(QStringLiteral("vagy"));
    QVERIFY(learner.isAccepted(0));
    // Gaps 1, 2 and 3 were accepted earlier, so the focus jumps from 0 to 4.
    QCOMPARE(learner.focused(), learner.gap(4));
    for (int gap : {4, 5, 6, 7, 8}) { // changed again between two Enter presses
        // Even gaps are answered as "te" and odd ones as "én": gap 5 takes "beszélek", gap 6
        // "beszélsz". The person chosen when Enter is pressed decides.
        learner.choose(gap % 2 == 0 ? 2 : 1);
        learner.fill(gap, formOf(gap % 2 == 0 ? 2 : 1, gap));
        pressEnter(learner.gap(gap));
        learner.activate();
        QVERIFY(learner.isAccepted(gap));
    }
    learner.choose(0);
    learner.fill(9, QStringLiteral("olvas"));
    // This is the tenth acceptance, 3 + 1 + 5 + 1, so gaps answered under different persons count
    // together towards the end.
    pressEnter(learner.gap(9));
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, msgdone);
    // The one beep belongs to the "vagyok" given as "te".
    QCOMPARE(learner.program().beepCount(), 1);

    // Restart keeps the person: Albert's forms, "Ez" first.
    learner.start();
    QCOMPARE(learner.firstWord(), QStringLiteral("Ez"));
    QCOMPARE(learner.acceptedCount(), 0);
    // Albert's first form is empty, so plain Enter is accepted, which confirms that his forms are
    // in use after the restart.
    learner.answer(QString());
    QVERIFY(learner.isAccepted(0));
}

void ClozeDrillTest::startAgainAndItsQuietStop()
{
    Learner learner;
    learner.open();
    learner.start();
    learner.fill(5, QStringLiteral("beszél"));
    pressEnter(learner.gap(5));
    learner.activate();
    // Left half typed and never entered, to show that a repeated Start does not empty open gaps.
    typeKeys(learner.gap(6), QStringLiteral("besz"));

    // Start while it reads "&Start" only refocuses the first gap and rewrites the first word.
    learner.choose(2);
    learner.start();
    QCOMPARE(learner.focused(), learner.gap(0));
    QCOMPARE(learner.firstWord(), QStringLiteral("Te"));
    QVERIFY(learner.isAccepted(5));
    QCOMPARE(learner.gap(6)->toPlainText(), QStringLiteral("besz"));
    // Still white: this press of Start was no restart.
    QCOMPARE(learner.gap(5)->palette().color(QPalette::Base), QColor(Qt::white));

    // With the first gap accepted, Start stops short: nothing else changes.
    learner.answer(QStringLiteral("vagy"));
    QCOMPARE(learner.focused(), learner.gap(1));
    learner.choose(1);
    clickOn(learner.gap(3)->viewport());
    // The person is now "én", yet the first word stays "Te" and the current gap stays 3, as gap 0
    // is accepted and cannot take the focus.
    learner.start();
    QCOMPARE(learner.firstWord(), QStringLiteral("Te"));
    QCOMPARE(learner.module1().exnum, 3);
    QVERIFY(learner.button("Command2")->isEnabled());
    QVERIFY(learner.button("Command4")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    // The two are gaps 5 and 0.
    QCOMPARE(learner.acceptedCount(), 2);
    QVERIFY(learner.session.takeMessages().isEmpty());
    // Next still checks the current gap, now with the forms of "én".
    learner.fill(3, QStringLiteral("vagyok"));
    pressEnter(learner.gap(3));
    QVERIFY(learner.isAccepted(3));
}

void ClozeDrillTest::typingIntoTheSelectorChoosesNobody()
{
    Learner learner;
    learner.open();
    QLineEdit *text = learner.selector()->lineEdit();
    clickOn(text);
    // Selects the "Ki?" on show so that the typed text replaces it.
    text->selectAll();
    typeKeys(text, QStringLiteral("te"));
    pressEnter(text); // Next is still disabled: nothing is judged
    QTest::keyClick(text, Qt::Key_Tab);
    learner.start();
    // The box reads "te" but the person is still Albert: the first word is "Ez", and gap 4 below
    // takes "tanul", where "te" would need "tanulsz".
    QCOMPARE(learner.selector()->currentText(), QStringLiteral("te"));
    QCOMPARE(learner.firstWord(), QStringLiteral("Ez"));
    QCOMPARE(learner.selector()->count(), 3);
    learner.fill(4, QStringLiteral("tanul"));
    pressEnter(learner.gap(4));
    QVERIFY(learner.isAccepted(4));
    QVERIFY(learner.session.takeMessages().isEmpty());

    // Choosing the entry from the list does set the person.
    learner.choose(2);
    learner.fill(5, QStringLiteral("beszélsz"));
    pressEnter(learner.gap(5));
    QVERIFY(learner.isAccepted(5));
}

void ClozeDrillTest::closedAndOpenedAgain_data()
{
    QTest::addColumn<int>("way"); // 0 Close, 1 the frame's close box, 2 away to exercise 1 and back
    QTest::newRow("Close") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("exercise 1 and back") << 2;
}

void ClozeDrillTest::closedAndOpenedAgain()
{
    QFETCH(int, way);

    Learner learner;
    learner.open();
    learner.choose(1);
    learner.start();
    // Each acceptance moves the focus on, so four answers in a row fill gaps 0 to 3, where the
    // form of "én" is "vagyok" each time.
    for (int gap = 0; gap < 4; ++gap)
        learner.answer(QStringLiteral("vagyok"));
    QCOMPARE(learner.acceptedCount(), 4);

    if (way == 0) {
        learner.click("Command3");
        // Close leads back to the main menu, alap, whereas the frame's close box leaves hatter
        // alone.
        QCOMPARE(openWindowNames(), (QStringList{"alap", "hatter"}));
        learner.open();
    } else if (way == 1) {
        learner.window()->close();
        QCOMPARE(openWindowNames(), QStringList{"hatter"});
        // Carries out pending deletions now, so that a closed window waiting for its own is gone
        // before a window of the same name is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        learner.open();
    } else {
        learner.click("Command5");
        QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d1"}));
        clickOn(controlOf<QPushButton>(QStringLiteral("z03d1"), QStringLiteral("Command14")));
        learner.activate();
    }
    QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d8"}));
    // Four gaps were accepted before leaving, so text, colour or state kept from the old window
    // would show here.
    for (int gap = 0; gap < 10; ++gap) {
        QVERIFY(learner.isOpen(gap));
        QVERIFY(learner.gap(gap)->toPlainText().isEmpty());
        QCOMPARE(learner.gap(gap)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(!learner.button("Command2")->isEnabled());
    QVERIFY(!learner.button("Command4")->isEnabled());
    QCOMPARE(learner.selector()->currentText(), QStringLiteral("Ki?"));
    QCOMPARE(learner.firstWord(), QStringLiteral("Ez"));

    // Albert again, and only the tenth of ten further acceptances ends the exercise.
    learner.start();
    for (int gap = 0; gap < 10; ++gap) {
        learner.answer(formOf(0, gap));
        // If the four earlier acceptances still counted, the closing message would come with the
        // sixth answer, at gap 5, and not with the tenth.
        QCOMPARE(learner.session.takeMessages().size(), gap == 9 ? 1 : 0);
    }
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Restart"));
    QCOMPARE(learner.program().beepCount(), 0);
}

void ClozeDrillTest::typingBeforeStart()
{
    Learner learner;
    learner.open();
    learner.choose(1);
    learner.fill(0, QStringLiteral("vagyok"));
    // The ; key gives é in the gap, so typing is translated even before Start.
    learner.fill(6, QStringLiteral("besz;lek"));
    QCOMPARE(learner.gap(6)->toPlainText(), QStringLiteral("beszélek"));
    QVERIFY(!learner.button("Command2")->isEnabled());
    QVERIFY(!learner.button("Command4")->isEnabled());
    QVERIFY(learner.session.takeMessages().isEmpty());
    // The current gap follows the focus before Start too.
    QCOMPARE(learner.module1().exnum, 6);

    learner.start();
    // Unlike Restart, the first Start keeps what was typed, so the word can be entered without
    // typing it again.
    QCOMPARE(learner.gap(0)->toPlainText(), QStringLiteral("vagyok"));
    pressEnter(learner.gap(0));
    learner.activate();
    QVERIFY(learner.isAccepted(0));
    clickOn(learner.gap(6)->viewport());
    pressEnter(learner.gap(6));
    QVERIFY(learner.isAccepted(6));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

void ClozeDrillTest::enterBeforeStartTypesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The main Enter key and the keypad one have different key codes in Qt, and a plain text box
    // also takes Shift+Enter as a line break, so each needs its own row.
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Enter before Start leaves no line break in the gap that would make the right word wrong later.
void ClozeDrillTest::enterBeforeStartTypesNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Learner learner;
    learner.open();
    learner.choose(1);
    learner.fill(0, QStringLiteral("vagyok"));
    QTest::keyClick(learner.gap(0), Qt::Key(key), modifiers);
    QCOMPARE(learner.gap(0)->toPlainText(), QStringLiteral("vagyok"));
    // A paragraph break would add a block, while the softer break of Shift+Enter would show up in
    // the text compared above.
    QCOMPARE(learner.gap(0)->document()->blockCount(), 1);
    QVERIFY(learner.session.takeMessages().isEmpty());

    learner.start();
    pressEnter(learner.gap(0));
    learner.activate();
    QVERIFY(learner.isAccepted(0));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

void ClozeDrillTest::gotoButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exnum"); // afterwards
    // Buttons 1 to 3 share one window and 4 to 6 another, so the window name alone does not tell
    // which exercise was opened; the number does.
    QTest::newRow("&1") << QStringLiteral("Command5") << QStringLiteral("z03d1") << 1;
    QTest::newRow("&2") << QStringLiteral("Command6") << QStringLiteral("z03d1") << 2;
    QTest::newRow("&3") << QStringLiteral("Command7") << QStringLiteral("z03d1") << 3;
    QTest::newRow("&4") << QStringLiteral("Command8") << QStringLiteral("z03d4") << 4;
    QTest::newRow("&5") << QStringLiteral("Command11") << QStringLiteral("z03d4") << 5;
    QTest::newRow("&6") << QStringLiteral("Command12") << QStringLiteral("z03d4") << 6;
    QTest::newRow("&7") << QStringLiteral("Command13") << QStringLiteral("z03d7") << 7;
    // The 7 in this row is no exercise number but the index of the gap the test clicked into, left
    // as it was.
    QTest::newRow("&8") << QStringLiteral("Command14") << QStringLiteral("z03d8") << 7;
}

void ClozeDrillTest::gotoButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(int, exnum);

    Learner learner;
    learner.open();
    learner.start();
    clickOn(learner.gap(7)->viewport());
    QCOMPARE(learner.module1().exnum, 7); // the current gap, whatever exercise came before

    // The button is used after the click in the "&8" case alone, where its window stays open.
    QPushButton *goTo = learner.get<QPushButton>(button);
    clickOn(goTo);
    QCOMPARE(openWindowNames(), (QStringList{"hatter", target}));
    QCOMPARE(learner.module1().exnum, exnum);
    if (target == QLatin1String("z03d8")) { // "&8" stands for this exercise and does nothing
        QVERIFY(!goTo->isEnabled());
        QCOMPARE(learner.module1().exnum, 7);
        QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(learner.button("Command2")->isEnabled());
    }
}

void ClozeDrillTest::badInputInAGap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // typed on the keys, else pasted
    // Every row is wrong for "én" in gap 0, whose form is "vagyok", including those that differ by
    // just one invisible character.
    QTest::newRow("spaces only") << QStringLiteral("     ") << true;
    // (1 << 20) / 7 is 149796, and that many copies of the 7 characters make 1048572, far more
    // than the box holds.
    QTest::newRow("pasted megabyte") << QStringLiteral("vagyok ").repeated((1 << 20) / 7) << false;
    QTest::newRow("line break") << QStringLiteral("vagyok\n") << false;
    QTest::newRow("crlf") << QStringLiteral("vagy\r\nok") << false;
    QTest::newRow("tab") << QStringLiteral("\tvagyok") << false;
    QTest::newRow("no-break space") << QStringLiteral("\u00a0vagyok") << false;
    QTest::newRow("outside cp1250") << QStringLiteral("v\u00e3gyok") << true;
    QTest::newRow("emoji") << QStringLiteral("vagyok\U0001F600") << false;
    QTest::newRow("pasted keys") << QStringLiteral("vagy0k") << false;
    // Added as a separate character: a QString keeps its length apart from its content, so the nul
    // becomes part of the text.
    QTest::newRow("nul") << QStringLiteral("vagyok") + QChar(0) << false;
}

void ClozeDrillTest::badInputInAGap()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);

    Learner learner;
    learner.open();
    learner.choose(1);
    learner.start();
    // typeKeys() gets the text as it stands, without usKeys(), so that a character such as ã
    // reaches the box unchanged.
    if (typed)
        typeKeys(learner.gap(0), text);
    else
        paste(learner.gap(0), text);
    // Read back from the box, since the text may have been cut on the way in; the later check that
    // the answer stays compares with this and not with the row's text.
    const QString shown = learner.gap(0)->toPlainText();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() <= 32767); // what a box cannot hold is cut off

    pressEnter(learner.gap(0));
    learner.activate();
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].text, msgwrong);
    QCOMPARE(learner.program().beepCount(), 1);
    QCOMPARE(learner.gap(0)->toPlainText(), shown);
    QVERIFY(learner.isOpen(0));
    QCOMPARE(learner.focused(), learner.gap(0));

    learner.gap(0)->clear();
    learner.answer(QStringLiteral("vagyok"));
    QVERIFY(learner.isAccepted(0));
}

void ClozeDrillTest::badInputElsewhere()
{
    Learner learner;
    learner.open();
    learner.start();
    // Each copy is 13 UTF-16 units: 8 letters, 2 for the emoji, a space and the two line-end
    // characters. 87381 copies come to 1135953 units.
    const QString megabyte = QStringLiteral("Budapest\U0001F600 \r\n").repeated((1 << 20) / 12);
    paste(learner.piece(11), megabyte);
    const qsizetype kept = learner.piece(11)->toPlainText().size();
    // The lower bound shows that the paste did arrive and was cut near the limit, not refused.
    QVERIFY(kept > 30000 && kept <= 32767); // what a box cannot hold is cut off
    // Goes into the edit line without any key press; it changes the text on show but chooses no
    // entry.
    learner.selector()->lineEdit()->insert(megabyte);
    typeKeys(learner.piece(0), QStringLiteral("   \u00e3"));
    // The boxes with the words of the text can be written into, but nothing in them is judged.
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.program().beepCount(), 0);
    QCOMPARE(learner.acceptedCount(), 0);
    // The person stays Albert and the exercise goes on.
    clickOn(learner.gap(4)->viewport());
    learner.answer(QStringLiteral("tanul"));
    QVERIFY(learner.isAccepted(4));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

// A piece that gets the focus leaves its caret where it was: at the end, after the line break of
// the piece, the box would scroll its words out of sight.
void ClozeDrillTest::pieceKeepsItsWordsInView()
{
    Learner learner;
    learner.open();
    learner.start();
    for (int index = 0; index < 14; ++index) {
        QPlainTextEdit *piece = learner.piece(index);
        // Taken before the focus moves, as the check is that gaining the focus leaves it alone.
        const int caret = piece->textCursor().position();
        piece->setFocus(Qt::TabFocusReason);
        // Names the piece in the failure text, as a bare line number would not tell which of the
        // fourteen it was.
        const QByteArray where = QByteArrayLiteral("piece ") + QByteArray::number(index);
        QVERIFY2(piece->hasFocus(), where.constData());
        QVERIFY2(piece->textCursor().position() == caret, where.constData());
        QVERIFY2(piece->verticalScrollBar()->value() == 0, where.constData());
    }
}

void ClozeDrillTest::gapNumberLeftByAnotherWindow_data()
{
    QTest::addColumn<int>("exnum");
    // The valid numbers are 0 to 9. The rows take the nearest one on either side, one far above,
    // and the smallest int, which cannot even be negated without overflow.
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
    QTest::newRow("42") << 42;
    QTest::newRow("most negative") << INT_MIN;
}

void ClozeDrillTest::gapNumberLeftByAnotherWindow()
{
    QFETCH(int, exnum);

    Learner learner;
    learner.module1().exnum = exnum; // opened without setting it: the window does not read it
    learner.open();
    learner.start();
    // Put in without a key press or a focus change, to serve as a mark that must still be there at
    // the end.
    learner.gap(0)->insertPlainText(QStringLiteral("x"));
    // The focus has to be off the gaps before the number is set again, because Start put it on gap
    // 0 and so changed exnum.
    QVERIFY(tabTo(learner, learner.button("Command10")));
    learner.module1().exnum = exnum;

    // Next and Solution have no gap to look at: they end quietly, leaving everything as it was.
    for (const char *name : {"Command2", "Command4", "Command2"}) {
        // click() presses the button without moving the focus, so no gap can set the number in
        // between.
        learner.button(name)->click();
        QVERIFY(learner.session.takeMessages().isEmpty());
    }
    pressEnter(learner.focused()); // on "&Char"
    QCOMPARE(learner.program().beepCount(), 0);
    QCOMPARE(learner.acceptedCount(), 0);
    QCOMPARE(learner.module1().exnum, exnum);
    QCOMPARE(learner.gap(0)->toPlainText(), QStringLiteral("x"));
    QVERIFY(learner.button("Command2")->isEnabled());

    // The next focus on a gap sets it again.
    clickOn(learner.gap(2)->viewport());
    // Focus alone repairs the number, and gap 2 then takes Albert's empty form as usual.
    QCOMPARE(learner.module1().exnum, 2);
    learner.answer(QString());
    QVERIFY(learner.isAccepted(2));
}

void ClozeDrillTest::hammering()
{
    Learner learner;
    learner.open();
    learner.choose(1);
    // Each pass puts the focus back on gap 0 and has its empty text judged against "vagyok", which
    // gives one message and one beep: ten of each.
    for (int i = 0; i < 10; ++i) { // Start and Next in rapid succession, on an empty gap
        learner.button("Command1")->click();
        learner.button("Command2")->click();
    }
    QCOMPARE(learner.program().beepCount(), 10);
    QCOMPARE(learner.session.takeMessages().size(), 10);
    learner.activate();
    QCOMPARE(learner.focused(), learner.gap(0));

    // Enter held down on a right answer: one acceptance, then wrong answers on the empty next gap.
    typeKeys(learner.gap(0), QStringLiteral("vagyok"));
    // Twenty presses without a release, as when a key repeats. The focus is looked up anew for
    // each: the first accepts gap 0, and the other 19 reach the empty gap 1.
    for (int i = 0; i < 20; ++i)
        QTest::sendKeyEvent(QTest::Press, learner.focused(), Qt::Key_Return, QString('\r'),
                            Qt::NoModifier, 0);
    QTest::sendKeyEvent(QTest::Release, learner.focused(), Qt::Key_Return, QString('\r'),
                        Qt::NoModifier, 0);
    learner.activate();
    QCOMPARE(learner.acceptedCount(), 1);
    QCOMPARE(learner.program().beepCount(), 10 + 19);
    QCOMPARE(learner.focused(), learner.gap(1));
    QCOMPARE(learner.module1().exnum, 1);
    // The repeated Enter leaves no line breaks behind in the gap.
    QVERIFY(learner.gap(1)->toPlainText().isEmpty());
}

void ClozeDrillTest::closedMidExercise()
{
    Learner learner;
    learner.open();
    learner.start();
    learner.answer(QString());

    // Closed while the wrong-answer box is up, then opened again: a fresh exercise.
    WhileBoxShows closer([window = QPointer<QWidget>(learner.window())] {
        // The QPointer turns null if the window has been destroyed by then, so the action never
        // calls close() on a dead one.
        if (window)
            window->close();
    });
    learner.fill(4, QStringLiteral("van"));
    pressEnter(learner.gap(4));
    // The box has come and gone by the time pressEnter() returns, so the action must have run by
    // now.
    QVERIFY(closer.ran);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{"hatter"});
    QCOMPARE(learner.program().beepCount(), 1);
    // Drops the wrong-answer message, so that the count at the end covers the new exercise alone.
    learner.session.takeMessages();

    learner.open();
    // Gap 0 had been accepted before the window closed; nothing of that is left.
    QCOMPARE(learner.acceptedCount(), 0);
    learner.start();
    for (int gap = 0; gap < 10; ++gap)
        learner.answer(formOf(0, gap));
    // The ten right answers bring up one message, the closing one.
    QCOMPARE(learner.session.takeMessages().size(), 1);
}

// Runs while the program's static objects are set up, before main, and adds a factory, not an
// object, so the test class is first created when the shared main asks for it.
ZIRMO_TEST_CLASS(ClozeDrillTest)
#include "tst_drill.moc"
