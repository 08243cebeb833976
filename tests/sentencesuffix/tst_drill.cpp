#include "bellwatch.h"
#include "learner.h"
#include "testmain.h"

#include "shell/windows/form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>

#include <functional>

namespace {

// The exact title of the window and of its message boxes, including the two spaces in front.
QString caption(int exercise)
{
    return QStringLiteral("  Zirmo!  ---  3. lecke: %1.").arg(exercise);
}

// The index counts through the whole bank, not within an exercise: the first item of exercise 5 is
// 36.
const SentenceBanks::Item &bankItem(int index)
{
    return SentenceBanks::sentences.at(std::size_t(index));
}
QString keyOf(int index)
{
    return bankItem(index).key.toString();
}

// The range that a run of an exercise draws from.
SentenceBanks::Range rangeOf(int exercise, bool plus)
{
    const SentenceBanks::ExerciseRanges &ranges = SentenceBanks::ranges.at(exercise - 4);
    return plus ? ranges.extended : ranges.standard;
}

// Starts with the item `index` on show.
void startOn(Learner &learner, int index, int exercise, bool plus = false)
{
    const SentenceBanks::Range range = rangeOf(exercise, plus);
    learner.session.setRandomValues({pick(index, range.lo, range.size())});
    learner.start();
}

// What the learner saw before answering one sentence. The item is the first match in the bank, so
// sentence 50, which reads like 40, is recorded as 40.
struct Shown {
    int item;
    QList<int> people;
    QColor gapBackground;
    QColor gapText;
    bool gapFocused;
};

// What a run showed, item by item, and every message box.
struct Played {
    // One entry per answer given, in the order of play. A sentence shown again after a wrong
    // answer would be entered again, so the length is the number of answers and not of different
    // items.
    QList<Shown> shown;
    QList<ShownMessage> messages;
};

// Answers every sentence right until the window reports the run finished.
Played playToEnd(Learner &learner, int way = 0)
{
    Played played;
    // Start is disabled while a run lasts, so its return marks the end. The longest run has 36
    // sentences; the limit of 100 turns a run that never ends into a wrong count instead of a test
    // that hangs.
    for (int answer = 0; answer < 100 && !learner.button("Command1")->isEnabled(); ++answer) {
        const std::optional<int> item = learner.itemOnShow();
        // Happens when the sentence line matches nothing in the bank, for example after the
        // learner changed the stem. The record then stays short, and the caller's check of its
        // length fails.
        if (!item)
            break;
        QPlainTextEdit *gap = learner.gap();
        // Recorded before typing, because the answer moves the focus and brings the next sentence
        // and picture.
        played.shown << Shown{*item, learner.people(), gap->palette().color(QPalette::Base),
                              gap->palette().color(QPalette::Text), gap->hasFocus()};
        // Adding the number of the answer goes through the three ways of typing in turn, and the
        // caller's way decides which comes first.
        typeAnswer(learner, keyOf(*item), way + answer);
        learner.enter();
        played.messages << learner.session.takeMessages();
    }
    return played;
}

// The log line of a sentence answered right.
QString logLine(int index)
{
    const SentenceBanks::Item &item = bankItem(index);
    // Same joining rule as in the log itself: "Nem sietsz?" without a space, "Mit kérsz?" with
    // one. The line break is left out here because splitLog has removed it from the lines this is
    // compared with.
    const bool joined = !item.end.isEmpty() && QStringLiteral(".?,").contains(item.end.front());
    return item.key.toString() + (joined ? QString() : QStringLiteral(" ")) + item.end.toString();
}

// Each logged sentence ends in a line break, so "a\nb\n" splits into "a", "b" and an empty piece,
// which is dropped. An empty log gives an empty list, and so the size is the number of sentences
// logged.
QStringList splitLog(const QString &log)
{
    QStringList lines = log.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The size is compared first, so messages[0] is read only when there is exactly one box. A second
// box is as much a failure as a missing one.
bool isDoneMessage(const QList<ShownMessage> &messages, int exercise)
{
    return messages.size() == 1 && messages[0].icon == QMessageBox::Critical &&
           messages[0].text == msgdone && messages[0].title == caption(exercise);
}

bool isWrongMessage(const QList<ShownMessage> &messages, int exercise)
{
    return messages.size() == 1 && messages[0].icon == QMessageBox::Warning &&
           messages[0].text == msgwrong && messages[0].title == caption(exercise);
}

// Calls back for every event of one type that reaches any object of the application.
class OnEvent : public QObject {
public:
    OnEvent(QEvent::Type type, std::function<void(QObject *)> callback)
        : m_type(type), m_callback(std::move(callback))
    {
        // A filter on the application object sees events before their receivers do, which is why
        // the callback needs no pointer to the box that is about to open.
        qApp->installEventFilter(this);
    }
    ~OnEvent() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_callback(watched);
        // The event goes on to its receiver; the test only listens.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QObject *)> m_callback;
};

// The caret is after the last character of the log, and the last sentence is in full view.
bool newestLineInView(QPlainTextEdit &log)
{
    const QTextBlock last = log.document()->lastBlock();
    // The log ends in a line break, so its last block is normally empty and the newest sentence is
    // in the block before.
    const QTextBlock sentence = last.text().isEmpty() ? last.previous() : last;
    const QRect line = log.cursorRect(QTextCursor(sentence));
    // The sentence has to be inside the viewport completely, while for the caret on the empty line
    // below it is enough to be partly visible.
    return log.textCursor().atEnd() && log.viewport()->rect().contains(line) &&
           log.viewport()->rect().intersects(log.cursorRect());
}

// Works only while the window is open and is a FormWidget, since the result of the cast is used
// without a test.
QPushButton *defaultButton(Learner &learner)
{
    return qobject_cast<FormWidget *>(learner.window())->defaultButton();
}
} // namespace

// The slots with a _data partner run once per row of it. Each test creates its own Learner and
// needs nothing from the tests before it.
class SentenceSuffixDrillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRun_data();
    void fullRun();
    void logLines_data();
    void logLines();
    void wrongAnswerKeepsStemChange();
    void oneBellPerWrongAnswer_data();
    void oneBellPerWrongAnswer();
    void emptyGapAnswers_data();
    void emptyGapAnswers();
    void sameSentenceTwoPeople();
    void keysAreCaseSensitive();
    void solutionChangesNothing();
    void switchMidRun();
    void switchBringsStandardRangeBack();
    void plusSurvivesClosing();
    void closingMidRunStartsAFreshRun();
    void openedFromEveryWindow_data();
    void openedFromEveryWindow();
    void keyboardAlone();
    void badInputIsAWrongAnswer_data();
    void badInputIsAWrongAnswer();
    void hammering();
    void closedWhileBoxIsUp_data();
    void closedWhileBoxIsUp();
    void closedWithClickDue_data();
    void closedWithClickDue();
    void layoutAndKeyboard();
};

void SentenceSuffixDrillTest::fullRun_data()
{
    // The lengths follow from the ranges with both ends counted: 0 to 11, 36 to 42 and 56 to 62
    // without Plus, 0 to 35, 36 to 55 and 56 to 80 with it.
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("length");
    QTest::newRow("4 standard") << 4 << false << 12;
    QTest::newRow("5 standard") << 5 << false << 7;
    QTest::newRow("6 standard") << 6 << false << 7;
    QTest::newRow("4 plus") << 4 << true << 36;
    QTest::newRow("5 plus") << 5 << true << 20;
    QTest::newRow("6 plus") << 6 << true << 25;
}

void SentenceSuffixDrillTest::fullRun()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, length);
    const SentenceBanks::Range range = rangeOf(exercise, plus);
    const QColor gapColours[] = {QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xFF, 0xC0),
                                 QColor(0xFF, 0xFF, 0xFF)};

    Learner learner;
    learner.open(exercise);
    if (plus) {
        // Clicked once, before the first round only. The second round must have the same length,
        // which shows that Restart keeps the extended range.
        learner.click("Plus");
        QVERIFY(learner.get("Label1")->isHidden());
        QVERIFY(learner.button("Plus")->isEnabled());
    }
    // The second round relies on the first having left the focus on Restart, which is checked at
    // the end of each round.
    for (int round = 0; round < 2; ++round) { // the first run, then Restart by Enter alone
        if (round == 0)
            learner.start();
        else
            pressEnter(learner.window()->focusWidget());
        QVERIFY(learner.log().isEmpty());
        QVERIFY(!learner.button("Plus")->isEnabled());
        // Next is the default button during the run and must stop being it afterwards; otherwise
        // Enter on the finished window would submit an empty line.
        QCOMPARE(defaultButton(learner), learner.button("Command2"));
        const Played played = playToEnd(learner, round);

        QCOMPARE(played.shown.size(), length);
        // Only the last answer may raise a box. An earlier one is reported with its own text,
        // which says more than a wrong number of boxes would.
        for (qsizetype i = 0; i + 1 < played.messages.size(); ++i)
            QFAIL(qPrintable(QStringLiteral("unexpected box: ") + played.messages[i].text));
        QVERIFY(isDoneMessage(played.messages, exercise));
        // The count runs on over both rounds: 1 after the first, 2 after the second.
        QCOMPARE(learner.program().beepCount(), round + 1); // the end of each run beeps

        // Exactly the items of the range, each once, each with its own picture and no other.
        QMap<int, int> times; // how often each item was answered
        // Filled in the order of play, so the comparison further down checks the order of the log
        // as well as its sentences.
        QStringList expectedLog;
        for (const Shown &shown : played.shown) {
            QVERIFY(shown.item >= range.lo && shown.item <= range.hi);
            ++times[shown.item];
            expectedLog << logLine(shown.item);
            const SentenceBanks::Person person = bankItem(shown.item).person;
            QCOMPARE(shown.people, person == SentenceBanks::Person::None ? QList<int>{}
                                                                         : QList<int>{int(person)});
            QCOMPARE(shown.gapBackground, gapColours[exercise - 4]);
            QVERIFY(shown.gapFocused);
            QCOMPARE(shown.gapText, exercise == 6 ? QColor(Qt::red) : QColor(Qt::black));
        }
        // Items 40 and 50 are the same sentence: the learner sees the first twice.
        QMap<int, int> expectedTimes;
        // With Plus, exercise 5 covers 36 to 55, so 40 is expected twice and 50 not at all. The
        // standard range ends at 42 and expects 40 once.
        for (int item = range.lo; item <= range.hi; ++item)
            ++expectedTimes[item == 50 ? 40 : item];
        // Comparing the two maps finds an item left out, one shown too often and one from outside
        // the range at the same time.
        QCOMPARE(times, expectedTimes);
        QCOMPARE(splitLog(learner.log()), expectedLog);

        QPushButton *start = learner.button("Command1");
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QCOMPARE(learner.window()->focusWidget(), start);
        QVERIFY(!learner.button("Command2")->isEnabled());
        QVERIFY(defaultButton(learner) != learner.button("Command2"));
        QVERIFY(!learner.button("Command8")->isEnabled());
        QVERIFY(learner.button("Plus")->isEnabled());
        for (QPlainTextEdit *box : {learner.stem(), learner.gap(), learner.end()})
            QVERIFY(box->toPlainText().isEmpty());
        // This picture belongs to exercise 4 alone and must still be there when its run is over.
        QCOMPARE(learner.get("Picture1")->isVisible(), exercise == 4);
    }
    // The log shows its newest sentence.
    QVERIFY(newestLineInView(*learner.get<QPlainTextEdit>("Text4")));
}

void SentenceSuffixDrillTest::logLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shownEnd");
    QTest::addColumn<QString>("line");
    // The rows cover the forms an end can have: a word with its stop, a word without one, a lone
    // stop, a word with a question mark and a lone question mark. They all lie in the standard
    // ranges, so Plus is not needed.
    QTest::newRow("0") << 0 << QStringLiteral(" áll.")
                       << QStringLiteral("A portás a földszinten áll.");
    QTest::newRow("6") << 6 << QStringLiteral(" pihen") << QStringLiteral("Éva a szobában pihen");
    QTest::newRow("37") << 37 << QStringLiteral(" .") << QStringLiteral("Nem kérek tejet.");
    QTest::newRow("38") << 38 << QStringLiteral(" kérsz?") << QStringLiteral("Mit kérsz?");
    QTest::newRow("57") << 57 << QStringLiteral(" ?") << QStringLiteral("Nem sietsz?");
}

void SentenceSuffixDrillTest::logLines()
{
    QFETCH(int, index);
    QFETCH(QString, shownEnd);
    QFETCH(QString, line);
    const int exercise = index < 36 ? 4 : index < 56 ? 5 : 6;

    Learner learner;
    learner.open(exercise);
    startOn(learner, index, exercise);
    // In the window an end has a space in front even when it is only a stop, while the log joins
    // the stop to the word. The two are compared separately for that reason.
    QCOMPARE(learner.end()->toPlainText(), shownEnd);
    typeAnswer(learner, keyOf(index), 0);
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), line + QLatin1Char('\n'));
}

void SentenceSuffixDrillTest::wrongAnswerKeepsStemChange()
{
    Learner learner;
    learner.open(4);
    startOn(learner, 2, 4);
    // These are 15 characters. The 14 used further down keeps everything but the last a, which the
    // key has as á.
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("A könyv a táska"));

    // The stem stays "A könyv a táska", so the whole answer reads "A könyv a táskaban".
    typeKeys(learner.gap(), QStringLiteral("ban")); // the last vowel not lengthened
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 4));
    QCOMPARE(learner.program().beepCount(), 1);
    QVERIFY(learner.gap()->toPlainText().isEmpty());
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("A könyv a táska"));
    QVERIFY(learner.log().isEmpty());

    // The stem mended, but a wrong suffix: the change stays for the next try.
    learner.rewriteStem(14, QStringLiteral("á"));
    typeKeys(learner.gap(), QStringLiteral("ben"));
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 4));
    QCOMPARE(learner.program().beepCount(), 2);
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("A könyv a táská"));
    QVERIFY(learner.gap()->toPlainText().isEmpty());
    QCOMPARE(learner.itemOnShow(), std::nullopt); // the sentence line is the learner's now

    // Only the gap needs typing now. That the answer is accepted shows the check reads the stem
    // box as it stands and not the stem from the bank.
    typeKeys(learner.gap(), QStringLiteral("ban"));
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), QStringLiteral("A könyv a táskában van.\n"));
    // Answered right, the item left play: the draw that hits it again is repeated.
    learner.session.setRandomValues({pick(2, 0, 12), pick(2, 0, 12), pick(7, 0, 12)});
    typeAnswer(learner, keyOf(*learner.itemOnShow()), 1);
    learner.enter();
    QCOMPARE(learner.itemOnShow(), 7);
    // Two of the twelve items have left play, item 2 and the one answered after it. The ten
    // counted here include item 7, already on show.
    QCOMPARE(playToEnd(learner).shown.size(), 10);
}

void SentenceSuffixDrillTest::oneBellPerWrongAnswer_data()
{
    addWrongAnswerRows();
}

// The desktop hears one bell for each wrong answer, each in turn, and none for a right one.
void SentenceSuffixDrillTest::oneBellPerWrongAnswer()
{
    QFETCH(int, wrong);
    Learner learner;
    learner.open(4);
    startOn(learner, 0, 4);
    // Set up after Start, so only bells caused by the answers are counted.
    ZIRMO_BELL_WATCH(bells);
    for (int attempt = 1; attempt <= wrong; ++attempt) {
        typeKeys(learner.gap(), QStringLiteral("x"));
        learner.enter();
        // Compared after each answer and not once at the end, so that two bells merged into one or
        // a doubled bell show at the attempt where they occur.
        QCOMPARE(bells.bells(attempt), attempt);
    }
    typeAnswer(learner, keyOf(0), 0);
    learner.enter();
    // Makes sure the last answer was really accepted; only then does the unchanged number of bells
    // below say something about right answers.
    QVERIFY(!learner.log().isEmpty());
    QCOMPARE(bells.bells(wrong), wrong);
}

void SentenceSuffixDrillTest::emptyGapAnswers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    // In each of these items the key equals the stem, because the verb takes no ending for this
    // person. Submitting the sentence as shown is the right answer.
    QTest::newRow("58") << 58 << QStringLiteral("Ő is beszél angolul.");
    QTest::newRow("62") << 62 << QStringLiteral("Ő sétál.");
    QTest::newRow("68") << 68 << QStringLiteral("Mit kér?");
    QTest::newRow("69") << 69 << QStringLiteral("Mit parancsol?");
    QTest::newRow("70") << 70 << QStringLiteral("Milyen nyelven beszél?");
    QTest::newRow("75") << 75 << QStringLiteral("Anna a szobában pihen.");
}

void SentenceSuffixDrillTest::emptyGapAnswers()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    Learner learner;
    learner.open(6);
    // The standard range of exercise 6 ends at 62. The higher items can be drawn only after Plus,
    // and the flag given to startOn has to follow the same condition.
    if (index > 62)
        learner.click("Plus");
    startOn(learner, index, 6, index > 62);
    learner.enter(); // nothing typed
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.program().beepCount(), 0);
    QCOMPARE(learner.log(), line + QLatin1Char('\n'));
}

// Items 67 and 68 show the same sentence line; only the person picture tells them apart.
void SentenceSuffixDrillTest::sameSentenceTwoPeople()
{
    Learner learner;
    learner.open(6);
    learner.click("Plus");
    // Draws happen at Start and after a right answer. The wrong attempt below does not use up the
    // second value, so item 68 follows 67 for certain.
    learner.session.setRandomValues({pick(67, 56, 25), pick(68, 56, 25)});
    learner.start();
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Mit kér"));
    QCOMPARE(learner.people(), QList<int>{2});
    // The bare "Mit kér" is wrong for person 2 here, and the same line is the right answer for
    // person 3 below.
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 6));
    typeKeys(learner.gap(), QStringLiteral("sz"));
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());

    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Mit kér"));
    QCOMPARE(learner.end()->toPlainText(), QStringLiteral(" ?"));
    QCOMPARE(learner.people(), QList<int>{3});
    typeKeys(learner.gap(), QStringLiteral("sz"));
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 6));
    // The wrong answer has emptied the gap, so a second Enter submits "Mit kér" alone, which is
    // the key of item 68.
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), QStringLiteral("Mit kérsz?\nMit kér?\n"));
}

void SentenceSuffixDrillTest::keysAreCaseSensitive()
{
    Learner learner;
    learner.open(5);
    // Item 49 lies beyond the standard range of exercise 5, which ends at 42.
    learner.click("Plus");
    startOn(learner, 49, 5, true);
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Könyv"));
    // Only the first letter differs from the key. The second attempt repeats the same steps with a
    // capital, so nothing but the case can explain the different result.
    learner.rewriteStem(0, QStringLiteral("könyv"));
    typeKeys(learner.gap(), QStringLiteral("et"));
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 5));
    learner.rewriteStem(0, QStringLiteral("K0nyv")); // the capital back, ö through its key
    typeKeys(learner.gap(), QStringLiteral("et"));
    learner.enter();
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), QStringLiteral("Könyvet olvasok.\n"));
}

void SentenceSuffixDrillTest::solutionChangesNothing()
{
    Learner learner;
    learner.open(5);
    startOn(learner, 41, 5);
    // Keeps "Ő kól" and types the key that gives á, so the box holds "Ő kólá". With the x in the
    // gap, both boxes now differ from the sentence as shown, and a reset by Solution would be
    // noticed in either.
    learner.rewriteStem(5, QStringLiteral("'"));
    typeKeys(learner.gap(), QStringLiteral("x"));
    learner.click("Command8");
    const QList<ShownMessage> messages = learner.session.takeMessages();
    // There must be one box before its fields are read by index below.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Information);
    QCOMPARE(messages[0].text, QStringLiteral("The correct solution is: Ő kólát"));
    QCOMPARE(messages[0].title, caption(5));
    QCOMPARE(learner.program().beepCount(), 0);
    // After the box the learner can go on typing in the gap without clicking there first.
    QCOMPARE(learner.window()->focusWidget(), learner.gap());
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Ő kólá"));
    QCOMPARE(learner.gap()->toPlainText(), QStringLiteral("x"));
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.button("Command8")->isEnabled());

    // Replaces just the x. The answer is accepted only if Solution left the mended stem alone and
    // kept the same item on show.
    QTest::keyClick(learner.gap(), Qt::Key_Backspace);
    typeKeys(learner.gap(), QStringLiteral("t"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("Ő kólát kér.\n"));
}

// A switch in the middle of a run ends neither Next nor Solution, and the next run of the
// exercise starts afresh in its standard range.
void SentenceSuffixDrillTest::switchMidRun()
{
    Learner learner;
    learner.open(4);
    // Three fixed draws: two items to answer, and item 10, which is on show when the exercise is
    // switched and whose key is asked for afterwards.
    learner.session.setRandomValues({pick(5, 0, 12), pick(8, 0, 12), pick(10, 0, 12)});
    learner.start();
    for (int i = 0; i < 2; ++i) {
        typeAnswer(learner, keyOf(*learner.itemOnShow()), i);
        learner.enter();
    }
    QCOMPARE(learner.itemOnShow(), 10);
    // Leaves an unfinished answer in the gap, so that the check for empty boxes after the switch
    // has something to find.
    typeKeys(learner.gap(), QStringLiteral("on"));

    learner.click("Command11"); // "&5"
    for (QPlainTextEdit *box : {learner.stem(), learner.gap(), learner.end()})
        QVERIFY(box->toPlainText().isEmpty());
    QVERIFY(learner.log().isEmpty());
    // The pointer stays in use across the switches further down; the same window and button serve
    // all three exercises.
    QPushButton *start = learner.button("Command1");
    QCOMPARE(start->text(), QStringLiteral("&Start&"));
    QVERIFY(start->isEnabled());
    QVERIFY(learner.button("Command2")->isEnabled());
    QVERIFY(learner.button("Command8")->isEnabled());
    QVERIFY(!learner.button("Plus")->isEnabled());
    QVERIFY(learner.get("Picture1")->isHidden());
    QCOMPARE(learner.get<QLabel>("Label2")->text(),
             QStringLiteral("5. Put in the missing suffixes."));
    QCOMPARE(learner.caption(), caption(5));
    // The title kept for message boxes has to change along with the window's own caption,
    // otherwise a box would name the exercise that was left.
    QCOMPARE(learner.session.module1().msgtitle, caption(5));
    QCOMPARE(learner.session.module1().exnum, 5);
    QVERIFY(learner.button("Command7")->isEnabled());
    QVERIFY(!learner.button("Command11")->isEnabled());
    QVERIFY(learner.button("Command12")->isEnabled());

    // Enter before Start compares the empty line with the key of the item last on show.
    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 5));
    learner.click("Command8");
    const QList<ShownMessage> messages = learner.session.takeMessages();
    // value(0) gives an empty message if there is no box, so the comparison fails in the ordinary
    // way instead of reading past the end of the list.
    QCOMPARE(messages.value(0).text, QStringLiteral("The correct solution is: ") + keyOf(10));

    learner.click("Command12"); // "&6": the title carries one suffix only
    QCOMPARE(learner.caption(), caption(6));
    learner.click("Command7"); // back to "&4"
    QCOMPARE(learner.caption(), caption(4));
    QCOMPARE(learner.session.module1().msgtitle, caption(4));
    QVERIFY(learner.get("Picture1")->isVisible());
    QCOMPARE(learner.get<QLabel>("Label2")->text(),
             QStringLiteral("4. Put in the missing suffixes."));
    QCOMPARE(start->text(), QStringLiteral("&Start&"));

    // Under "&Start&" the run is the standard one, with all 12 items in play.
    learner.start();
    QVERIFY(!learner.button("Plus")->isEnabled());
    const Played played = playToEnd(learner, 2);
    // Items 5 and 8 were answered before the switch and count again here, so a run of 12 shows
    // that they came back into play.
    QCOMPARE(played.shown.size(), 12);
    QVERIFY(isDoneMessage(played.messages, 4));
    QCOMPARE(splitLog(learner.log()).size(), 12);
    QVERIFY(learner.button("Plus")->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
}

void SentenceSuffixDrillTest::switchBringsStandardRangeBack()
{
    Learner learner;
    learner.open(5);
    learner.click("Plus");
    QVERIFY(learner.get("Label1")->isHidden());
    learner.click("Command12"); // "&6"
    // The hint hidden by Plus stays hidden, yet the run is a standard one.
    QVERIFY(learner.get("Label1")->isHidden());
    // A value just below 1 lands on the last item of the range in play: int(0.999 * 7) is 6, and
    // 56 + 6 = 62. Had the extended range survived the switch, int(0.999 * 25) = 24 would give
    // item 80.
    learner.session.setRandomValues({0.999f});
    learner.start();
    QCOMPARE(learner.itemOnShow(), 62);
    QCOMPARE(playToEnd(learner).shown.size(), 7);
}

void SentenceSuffixDrillTest::plusSurvivesClosing()
{
    Learner learner;
    learner.open(4);
    learner.click("Plus");
    learner.click("Command3"); // Close
    QCOMPARE(openWindowNames(), (QStringList{"alap", "hatter"}));

    // Opened as another exercise than the one where Plus was clicked, which shows that the
    // extended range is remembered for the whole window and not per exercise.
    learner.open(6);
    // The hint and Plus are back, yet the run is the extended one.
    QVERIFY(learner.get("Label1")->isVisible());
    QVERIFY(learner.button("Plus")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(!learner.button("Command2")->isEnabled());
    // The counterpart of the test above: the same value now has to reach 80, the last item of the
    // extended range.
    learner.session.setRandomValues({0.999f});
    learner.start();
    QCOMPARE(learner.itemOnShow(), 80);
    const Played played = playToEnd(learner);
    QCOMPARE(played.shown.size(), 25);
    QVERIFY(isDoneMessage(played.messages, 6));
}

void SentenceSuffixDrillTest::closingMidRunStartsAFreshRun()
{
    Learner learner;
    learner.open(5);
    learner.start();
    for (int i = 0; i < 3; ++i) {
        typeAnswer(learner, keyOf(*learner.itemOnShow()), i);
        learner.enter();
    }
    QCOMPARE(splitLog(learner.log()).size(), 3);
    // Closes the native window as the frame would, not through the Close button. The main menu
    // does not come back this way, so only "hatter" remains open.
    learner.window()->windowHandle()->close(); // the frame's close box
    QCOMPARE(openWindowNames(), QStringList{"hatter"});

    learner.open(5);
    QVERIFY(learner.log().isEmpty());
    QVERIFY(learner.stem()->toPlainText().isEmpty());
    QVERIFY(!learner.button("Command2")->isEnabled());
    QVERIFY(!learner.button("Command8")->isEnabled());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    // Exercise 5 colours the gap when a run starts. White again means that the window kept nothing
    // of the run that was broken off.
    QCOMPARE(learner.gap()->palette().color(QPalette::Base), QColor(Qt::white));
    learner.start();
    const Played played = playToEnd(learner);
    // All seven items are needed again, although three had been answered before the window was
    // closed.
    QCOMPARE(played.shown.size(), 7);
    QVERIFY(isDoneMessage(played.messages, 5));
}

void SentenceSuffixDrillTest::openedFromEveryWindow_data()
{
    QTest::addColumn<int>("from"); // 0 the main menu, else the exercise whose window it is
    QTest::addColumn<int>("exercise");
    for (int from : {0, 1, 7, 8})
        for (int exercise = 4; exercise <= 6; ++exercise)
            QTest::addRow("%d to %d", from, exercise) << from << exercise;
}

void SentenceSuffixDrillTest::openedFromEveryWindow()
{
    QFETCH(int, from);
    QFETCH(int, exercise);
    Learner learner;
    if (from == 0) {
        learner.open(exercise);
    } else {
        Zirmo &program = learner.program();
        showMainMenu(program);
        program.openExercise(from, program.mainMenu());
        QWidget *source = openWindow(from == 1 ? "z03d1" : from == 7 ? "z03d7" : "z03d8");
        const char *gotoButtons[] = {"Command16", "Command7", "Command15"}; // z03d1, z03d7
        const char *fromZ03d8[] = {"Command8", "Command11", "Command12"};
        clickOn(source->findChild<QPushButton *>(
            QString::fromLatin1((from == 8 ? fromZ03d8 : gotoButtons)[exercise - 4])));
        learner.activate();
    }
    QCOMPARE(openWindowNames(), (QStringList{"hatter", "z03d4"}));
    QCOMPARE(learner.caption(), caption(exercise));
    QCOMPARE(learner.get<QLabel>("Label2")->text(),
             QStringLiteral("%1. Put in the missing suffixes.").arg(exercise));
    QCOMPARE(learner.get("Picture1")->isVisible(), exercise == 4);
    QCOMPARE(learner.window()->focusWidget(), learner.button("Command1"));
    const char *buttons[] = {"Command7", "Command11", "Command12"};
    for (int other = 4; other <= 6; ++other)
        QCOMPARE(learner.button(buttons[other - 4])->isEnabled(), other != exercise);

    // Worked through to Restart, in the exercise's standard range.
    learner.start();
    const Played played = playToEnd(learner, from);
    QCOMPARE(played.shown.size(), rangeOf(exercise, false).size());
    QVERIFY(isDoneMessage(played.messages, exercise));
}

namespace {
// Tab until the named control has the focus; false if the tab order never reaches it.
bool tabTo(QWidget *window, const char *name)
{
    for (int i = 0; i < 40; ++i) {
        // The focus is asked for again in each round, because every Tab moves it to another
        // control, and the next key has to go there.
        if (window->focusWidget() && window->focusWidget()->objectName() == QLatin1String(name))
            return true;
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    return false;
}
} // namespace

// Exercises 4 to 6 played with the keyboard alone: Tab, Space, typing and Enter.
void SentenceSuffixDrillTest::keyboardAlone()
{
    Learner learner;
    showMainMenu(learner.program());
    QWidget *menu = openWindow("alap");
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu, desktopWaitMs));
    QVERIFY(tabTo(menu, "Button6"));
    QTest::keyClick(menu->focusWidget(), Qt::Key_Space);
    QVERIFY(learner.window());
    learner.activate();

    const struct {
        int exercise;
        const char *button; // reached with Tab from Restart
    } steps[] = {{6, nullptr}, {5, "Command11"}, {4, "Command7"}};
    for (const auto &step : steps) {
        if (step.button) {
            QVERIFY(tabTo(learner.window(), step.button));
            QTest::keyClick(learner.window()->focusWidget(), Qt::Key_Space);
            QVERIFY(tabTo(learner.window(), "Command1"));
        }
        QCOMPARE(learner.caption(), caption(step.exercise));
        QCOMPARE(learner.window()->focusWidget(), learner.button("Command1"));
        pressEnter(learner.window()->focusWidget()); // Start
        QVERIFY(!learner.button("Command1")->isEnabled());
        const Played played = playToEnd(learner, step.exercise);
        QCOMPARE(played.shown.size(), step.exercise == 4 ? 12 : 7);
        QVERIFY(isDoneMessage(played.messages, step.exercise));
        // Enter on the focused Restart runs the same exercise again.
        pressEnter(learner.window()->focusWidget());
        QVERIFY(learner.itemOnShow());
        QVERIFY(learner.log().isEmpty());
        QCOMPARE(playToEnd(learner).shown.size(), step.exercise == 4 ? 12 : 7);
    }
    // The key legend from the keyboard; the focus stays on the button.
    QVERIFY(tabTo(learner.window(), "Command9"));
    QTest::keyClick(learner.window()->focusWidget(), Qt::Key_Space);
    QVERIFY(learner.get("Label5")->isVisible());
    QCOMPARE(learner.window()->focusWidget(), learner.get("Command9"));
}

void SentenceSuffixDrillTest::badInputIsAWrongAnswer_data()
{
    // The stem and gap of a row replace what both boxes hold. "A könyv a tásk" with "ában" would
    // be right, so each row below spoils that answer in one way or leaves it out.
    QTest::addColumn<QString>("stem"); // what Text2 holds
    QTest::addColumn<QString>("gap");  // what Text1 holds
    QTest::addColumn<bool>("typed");   // typed, else pasted
    // On show: item 2, "A könyv a táska", whose key is "A könyv a táskában".
    const QString stem = QStringLiteral("A könyv a tásk");
    QTest::newRow("empty") << QString() << QString() << true;
    QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("     ") << true;
    QTest::newRow("space inside") << stem << QStringLiteral("á ban") << true;
    // Four letters repeated 1 << 18 times are 1,048,576 characters.
    QTest::newRow("1 MB pasted") << stem << QStringLiteral("ában").repeated(1 << 18) << false;
    QTest::newRow("line break") << stem << QStringLiteral("ában\n") << false;
    QTest::newRow("crlf in the stem")
        << stem + QStringLiteral("\r\n") << QStringLiteral("ában") << false;
    QTest::newRow("tab") << stem << QStringLiteral("ában\t") << false;
    QTest::newRow("no-break space")
        << QStringLiteral("\u00a0") + stem << QStringLiteral("ában") << false;
    QTest::newRow("outside cp1250") << stem << QStringLiteral("\u00e3ban") << true;
    QTest::newRow("emoji") << stem << QStringLiteral("ában\U0001F600") << false;
    // Pasting does not go through the key mapping, so the apostrophe stays one. The same text
    // typed would become "ában" and be right.
    QTest::newRow("pasted keys") << stem << QStringLiteral("'ban") << false;
    QTest::newRow("nul") << stem << QStringLiteral("ában") + QChar(0) << false;
}

void SentenceSuffixDrillTest::badInputIsAWrongAnswer()
{
    QFETCH(QString, stem);
    QFETCH(QString, gap);
    QFETCH(bool, typed);

    Learner learner;
    learner.open(4);
    startOn(learner, 2, 4);
    // Empties the stem box first, so that it ends up with exactly the text of the row.
    learner.keepFirst(0);
    // The stem comes before the gap, which leaves the focus in the gap, where Enter is pressed.
    for (auto [box, text] : {std::pair{learner.stem(), stem}, std::pair{learner.gap(), gap}}) {
        box->setFocus();
        if (typed)
            typeKeys(box, text);
        else
            box->insertPlainText(text);
    }
    // Read back from the box and not taken from the row, since a text box may hand back CR LF as a
    // single line break. What counts is that Enter leaves this text unchanged.
    const QString shownStem = learner.stem()->toPlainText();

    learner.enter();
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 4));
    QCOMPARE(learner.program().beepCount(), 1);
    QCOMPARE(learner.stem()->toPlainText(), shownStem);
    QVERIFY(learner.gap()->toPlainText().isEmpty());
    QVERIFY(learner.log().isEmpty());
    // A run that is still going on has Next enabled and Start disabled.
    QVERIFY(learner.button("Command2")->isEnabled());
    QVERIFY(!learner.button("Command1")->isEnabled());

    // The same item is still the one to answer, and the run still has all twelve.
    learner.rewriteStem(0, QStringLiteral("A k0nyv a t'sk'"));
    typeKeys(learner.gap(), QStringLiteral("ban"));
    learner.enter();
    QCOMPARE(learner.log(), QStringLiteral("A könyv a táskában van.\n"));
    QCOMPARE(playToEnd(learner).shown.size(), 11);
}

void SentenceSuffixDrillTest::hammering()
{
    Learner learner;
    learner.open(4);
    // Start, Next and the exercise buttons clicked in rapid succession.
    for (int i = 0; i < 5; ++i) {
        // Each round ends on the button for exercise 5, so the state after the last round is
        // known: exercise 5, switched to but not started.
        for (const char *name : {"Command1", "Command2", "Command7", "Command11", "Command12",
                                 "Command1", "Command2", "Command11"})
            learner.click(name);
    }
    // Next pressed on an empty line may have raised any number of warnings. They are thrown away
    // so that only the held Enter is counted below.
    learner.session.takeMessages();
    QCOMPARE(learner.caption(), caption(5));
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start&"));

    // Enter held down on a right answer: one acceptance, then wrong answers on empty boxes.
    learner.session.setRandomValues({pick(36, 36, 7), pick(39, 36, 7)});
    learner.start();
    typeAnswer(learner, keyOf(36), 0);
    for (int i = 0; i < 20; ++i)
        QTest::sendKeyEvent(QTest::Press, learner.gap(), Qt::Key_Return, QString('\r'),
                            Qt::NoModifier, 0);
    QTest::sendKeyEvent(QTest::Release, learner.gap(), Qt::Key_Return, QString('\r'),
                        Qt::NoModifier, 0);
    QCOMPARE(learner.log(), QStringLiteral("Két zsemlét kérek.\n"));
    const QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 19);
    for (const ShownMessage &message : messages)
        QCOMPARE(message.text, msgwrong);
    // The item that came next is still on show, and the run still needs the other six.
    QCOMPARE(learner.itemOnShow(), 39);
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Kati nem kér szendvics"));
    // Seven items less the one accepted, with item 39 among the six that remain.
    QCOMPARE(playToEnd(learner).shown.size(), 6);
}

void SentenceSuffixDrillTest::closedWhileBoxIsUp_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("wrong answer") << QStringLiteral("wrong");
    QTest::newRow("run done") << QStringLiteral("done");
    QTest::newRow("solution") << QStringLiteral("solution");
    QTest::newRow("how to") << QStringLiteral("how");
}

// The window closed through its frame while one of its message boxes is up: the box goes with
// it, nothing fails, and the window opens again with Plus kept and every item back in play.
void SentenceSuffixDrillTest::closedWhileBoxIsUp()
{
    QFETCH(QString, box);
    Learner learner;
    learner.open(6);
    learner.click("Plus");
    // Item 56 has a suffix, so the Enter on an empty gap in the "wrong answer" row does bring up
    // the warning.
    learner.session.setRandomValues({pick(56, 56, 25)});
    learner.start();
    if (box == QLatin1String("done")) {
        // Everything but one item answered; the last answer ends the run.
        for (int i = 0; i < 24; ++i) {
            typeAnswer(learner, keyOf(*learner.itemOnShow()), i);
            learner.enter();
        }
        typeAnswer(learner, keyOf(*learner.itemOnShow()), 0);
    }
    // Whatever the row, no box has been up so far, so the one counted later is the one during
    // which the window was closed.
    QCOMPARE(learner.session.takeMessages().size(), 0);
    int closes = 0;
    QWidget *window = learner.window();
    // Qt sends WindowBlocked when a modal box shuts off the window, which may reach both the
    // widget and its native window. The counter lets only the first one close it. It is also
    // tested first, so the callback no longer touches the window once that is closed.
    OnEvent closer(QEvent::WindowBlocked, [&](QObject *watched) {
        if (closes == 0 && (watched == window || watched == window->windowHandle())) {
            ++closes;
            window->windowHandle()->close();
        }
    });
    if (box == QLatin1String("solution"))
        learner.click("Command8");
    else if (box == QLatin1String("how"))
        window->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    else
        learner.enter();
    // Without this check the test would pass even if no box had ever blocked the window.
    QCOMPARE(closes, 1);
    // The box outlives its closed window until it is answered, and goes with that answer.
    QCOMPARE(learner.session.takeMessages().size(), 1);
    QCOMPARE(openWindowNames(), QStringList{"hatter"});
    // Carries out pending deleteLater() calls now, which would otherwise wait for the event loop,
    // so that the window is opened again only after the old objects are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    learner.open(6);
    QVERIFY(learner.get("Label1")->isVisible());
    QCOMPARE(learner.button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(!learner.button("Command2")->isEnabled());
    learner.start();
    const Played played = playToEnd(learner);
    // Plus was not clicked again, so 25 means that the extended range outlived the closed window
    // and that the answered items are back in play.
    QCOMPARE(played.shown.size(), 25);
    QVERIFY(isDoneMessage(played.messages, 6));
}

void SentenceSuffixDrillTest::layoutAndKeyboard()
{
    Learner learner;
    learner.open(6);
    QWidget *stem = learner.stem();
    QWidget *gap = learner.gap();
    QWidget *end = learner.end();
    // The sentence line abuts: each box runs one pixel into the next.
    QCOMPARE(stem->geometry().right(), gap->geometry().left());
    QCOMPARE(gap->geometry().right(), end->geometry().left());
    QCOMPARE(stem->y(), gap->y());
    QCOMPARE(gap->y(), end->y());
    QCOMPARE(learner.window()->findChild<QWidget *>(QStringLiteral("client"))->size(),
             QSize(614, 392));
    QCOMPARE(learner.stem()->document()->defaultTextOption().alignment() & Qt::AlignRight,
             Qt::AlignRight);
    QVERIFY(learner.end()->isReadOnly());
    QVERIFY(!learner.get<QPlainTextEdit>("Text4")->isReadOnly());
    QCOMPARE(learner.get("Text4")->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    // Before the first Start the gap is white with black text.
    QCOMPARE(gap->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(gap->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(defaultButton(learner), learner.button("Command2"));
    QVERIFY(learner.get("Label1")->isVisible());
    for (const char *picture : {"Image1", "Image2", "Image3", "Picture1"})
        QVERIFY(learner.get(picture)->isHidden());

    // Tab order from Start through the sentence line to Next and on.
    const QStringList chain = {"Command1",  "Text2",     "Text1",    "Command2",  "Command3",
                               "Command5",  "Command6",  "Command7", "Command10", "Text3",
                               "Plus",      "Command9",  "Command8", "Text4",     "Command11",
                               "Command12", "Command13", "Command14"};
    QCOMPARE(learner.window()->focusWidget(), learner.get("Command1"));
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = learner.get(qPrintable(chain[i]))->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), chain[i + 1]);
    }

    learner.session.setRandomValues({pick(71, 56, 25)});
    learner.click("Plus");
    learner.start();
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Mennyit fizet"));
    // Focus arriving in the stem box by any way puts the caret at its end.
    for (Qt::FocusReason reason :
         {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason}) {
        gap->setFocus();
        learner.stem()->moveCursor(QTextCursor::Start);
        stem->setFocus(reason);
        QVERIFY(stem->hasFocus());
        // The caret moves once the focus has been reported.
        QTRY_VERIFY(learner.stem()->textCursor().atEnd());
        QVERIFY(!learner.stem()->textCursor().hasSelection());
    }
    // Typed keys become Hungarian letters in both answer boxes, nowhere else.
    typeKeys(stem, QStringLiteral("=["));
    typeKeys(gap, QStringLiteral("0-]"));
    typeKeys(learner.get("Text4"), QStringLiteral("'"));
    QCOMPARE(learner.stem()->toPlainText(), QStringLiteral("Mennyit fizetóő"));
    QCOMPARE(learner.gap()->toPlainText(), QStringLiteral("öüú"));
    QCOMPARE(learner.log(), QStringLiteral("'"));
    // Enter in the stem box checks the answer too.
    pressEnter(stem);
    QVERIFY(isWrongMessage(learner.session.takeMessages(), 6));
    // The log follows its newest line.
    learner.rewriteStem(13, QString());
    typeKeys(gap, QStringLiteral("ek"));
    auto *log = learner.get<QPlainTextEdit>("Text4");
    log->clear();
    for (int i = 0; i < 30; ++i)
        log->insertPlainText(QStringLiteral("line\n"));
    learner.enter();
    QVERIFY(splitLog(learner.log()).contains(QStringLiteral("Mennyit fizetek?")));
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
    QVERIFY(newestLineInView(*log));
}

ZIRMO_TEST_CLASS(SentenceSuffixDrillTest)
// An access key clicks its button a moment after the key press. A window closed in between, and
// kept for its message box, ignores that click instead of acting as if it were still open.
void SentenceSuffixDrillTest::closedWithClickDue_data()
{
    // One button shows something within the window and the other leads to another window, so both
    // kinds of late click are tried.
    QTest::addColumn<QString>("button");
    QTest::newRow("Char") << QStringLiteral("Command9");
    QTest::newRow("go to 7") << QStringLiteral("Command13");
}

void SentenceSuffixDrillTest::closedWithClickDue()
{
    QFETCH(QString, button);
    Learner learner;
    learner.open(4);
    learner.start();
    QWidget *window = learner.window();
    // The click comes when the window has already been closed. A QPointer becomes null if its
    // button is destroyed, where a plain pointer would keep pointing at it.
    QPointer<QPushButton> due = learner.get<QPushButton>(button.toLatin1().constData());
    QStringList left;
    bool closed = false;
    // Only the first event for this window counts. The flag is set before close(), so that events
    // caused by closing do not enter the callback a second time.
    OnEvent closer(QEvent::WindowBlocked, [&](QObject *watched) {
        if (closed || (watched != window && watched != window->windowHandle()))
            return;
        closed = true;
        window->windowHandle()->close();
        // Noted after the close but before the late click, as the state that the click must not
        // change.
        left = openWindowNames();
        due->click(); // the click that an access key pressed a moment ago still has due
    });
    learner.enter(); // an empty gap is wrong
    // Shows that the box did come up and the callback ran; otherwise the list would be empty and
    // the checks below would compare nothing of interest.
    QVERIFY(closed);
    QVERIFY(!left.contains(QStringLiteral("z03d4")));
    // A click that still took effect would have opened another window by now.
    QCOMPARE(openWindowNames(), left);
}

#include "tst_drill.moc"
