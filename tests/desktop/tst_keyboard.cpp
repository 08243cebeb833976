#include "session.h"
#include "testmain.h"

#include "app/zirmo.h"
#include "numbers/numberitems.h"
#include "numbers/z03d7.h"
#include "sentencesuffix/sentencebanks.h"
#include "sentencesuffix/z03d4.h"
#include "shell/windows/alap.h"
#include "verbcloze/clozetext.h"
#include "wordsuffix/wordbanks.h"
#include "wordsuffix/z03d1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Counts every mouse event the application sees, to show that a run needed none.
class MouseWatch : public QObject {
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

// The widget that has the keyboard. A window manager hands the keyboard to a window a moment
// after it opens or after a message box over it has gone, so this waits for it a while.
QWidget *focused()
{
    return QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, desktopWaitMs)
               ? QApplication::focusWidget()
               : nullptr;
}

QString focusedName()
{
    QWidget *widget = focused();
    return widget ? widget->objectName() : QStringLiteral("(no window has the keyboard)");
}

// A key pressed wherever the focus is, as on a real keyboard.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    QVERIFY2(target, "no window of the program has the keyboard");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The window of that name, once it is open and has the keyboard.
QWidget *activeWindow(const QString &name)
{
    QWidget *window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = openWindow(name)) != nullptr; }, desktopWaitMs))
        return nullptr;
    return QTest::qWaitForWindowActive(window, desktopWaitMs) ? window : nullptr;
}

// An access key: the button it names clicks itself a moment later, as it shows the press.
void mnemonic(int key)
{
    press(key, Qt::AltModifier);
    QTest::qWait(150);
}

void type(const QString &text)
{
    QWidget *target = focused();
    QVERIFY2(target, "no window of the program has the keyboard");
    typeKeys(target, usKeys(text));
}

QString wordKey(int exercise, const QString &prompt)
{
    const auto find = [&](const auto &bank) {
        for (const WordBanks::Item &item : bank) {
            if (item.prompt == prompt)
                return item.key.toString();
        }
        return QString();
    };
    return exercise == 1   ? find(WordBanks::ban)
           : exercise == 2 ? find(WordBanks::on)
                           : find(WordBanks::tar);
}

// z03d1: the whole word goes into the suffix box once the word box has been emptied.
void playWordSuffix(int exercise)
{
    QWidget *window = activeWindow(QStringLiteral("z03d1"));
    QVERIFY2(window, "z03d1 is not open or does not have the keyboard");
    auto *word = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    mnemonic(Qt::Key_S);
    for (int answer = 0; answer < 100 && !start->isEnabled(); ++answer) {
        const QString key = wordKey(exercise, word->text());
        QVERIFY2(!key.isEmpty(), qPrintable(word->text()));
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), word);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
        press(Qt::Key_Tab);
        type(key);
        press(Qt::Key_Return);
    }
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
}

// z03d4: where the suffix changes the end of the stem, the stem box is mended first, from the
// end, then the rest of the answer goes into the gap.
void playSentenceSuffix()
{
    QWidget *window = activeWindow(QStringLiteral("z03d4"));
    QVERIFY2(window, "z03d4 is not open or does not have the keyboard");
    auto *stem = window->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    auto *end = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    mnemonic(Qt::Key_S);
    for (int answer = 0; answer < 100 && !start->isEnabled(); ++answer) {
        window->activateWindow(); // as the desktop does once a message box has gone
        QString key;
        for (const SentenceBanks::Item &item : SentenceBanks::sentences) {
            if (item.stem == stem->toPlainText() &&
                QStringView(end->toPlainText()).mid(1) == item.end)
                key = item.key.toString();
        }
        QVERIFY2(!key.isEmpty(), qPrintable(stem->toPlainText()));
        const QString shown = stem->toPlainText();
        qsizetype common = 0;
        while (common < shown.size() && common < key.size() && shown[common] == key[common])
            ++common;
        if (common < shown.size()) {
            press(Qt::Key_Backtab);
            QCOMPARE(focused(), stem);
            for (qsizetype i = common; i < shown.size(); ++i)
                press(Qt::Key_Backspace);
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusedName(), QStringLiteral("Text1"));
        type(key.mid(common));
        press(Qt::Key_Return);
    }
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
}

// z03d7: the numeral and the noun together name the item; the answer box has the focus.
void playNumbers()
{
    QWidget *window = activeWindow(QStringLiteral("z03d7"));
    QVERIFY2(window, "z03d7 is not open or does not have the keyboard");
    auto *numeral = window->findChild<QLabel *>(QStringLiteral("Label8"));
    auto *noun = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    mnemonic(Qt::Key_S);
    for (int answer = 0; answer < 100 && !start->isEnabled(); ++answer) {
        QString key;
        for (const NumberItems::Item &item : NumberItems::items) {
            if (item.numeral == numeral->text() && item.noun == noun->toPlainText())
                key = item.key.toString();
        }
        QVERIFY2(!key.isEmpty(),
                 qPrintable(numeral->text() + QLatin1Char(' ') + noun->toPlainText()));
        QCOMPARE(focusedName(), QStringLiteral("Text2"));
        type(key);
        press(Qt::Key_Return);
    }
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
}

// z03d8: the person is chosen with Tab and an arrow key, then each gap in turn gets the form of
// that person; Albert's first gaps stay empty.
void playCloze()
{
    QWidget *window = activeWindow(QStringLiteral("z03d8"));
    QVERIFY2(window, "z03d8 is not open or does not have the keyboard");
    auto *persons = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (int step = 0;
         step < 40 && focused() && !persons->isAncestorOf(focused()) && focused() != persons;
         ++step)
        press(Qt::Key_Tab);
    press(Qt::Key_Down);
    QCOMPARE(persons->currentText(), ClozeText::persons[0].entry.toString());
    const auto &forms = ClozeText::ige3; // Albert, the first entry
    mnemonic(Qt::Key_S);
    // Start stays enabled throughout; the end shows in its caption.
    for (int answer = 0; answer < 20 && start->text() != QStringLiteral("&Restart"); ++answer) {
        const QString gap = focusedName();
        QVERIFY2(gap.startsWith(QStringLiteral("Text1(")), qPrintable(gap));
        const int index = gap.mid(6, gap.size() - 7).toInt();
        type(forms.at(std::size_t(index)).toString());
        press(Qt::Key_Return);
        window->activateWindow(); // as the desktop does once a message box has gone
    }
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
}
} // namespace

// One run of every exercise, from the main menu to its end, with keys alone.
class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyExerciseByKeys_data();
    void everyExerciseByKeys();
    void accessKeyBeforeAClick_data();
    void accessKeyBeforeAClick();
};

void KeyboardTest::everyExerciseByKeys_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 8; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

void KeyboardTest::everyExerciseByKeys()
{
    QFETCH(int, exercise);
    Session session;
    session.answerWithKeys(true);
    MouseWatch mouse;
    showMainMenu(session.program());
    QVERIFY2(activeWindow(QStringLiteral("alap")), "the main menu does not have the keyboard");
    mnemonic(Qt::Key_0 + exercise);
    QVERIFY(!openWindow(QStringLiteral("alap")));

    if (exercise <= 3)
        playWordSuffix(exercise);
    else if (exercise <= 6)
        playSentenceSuffix();
    else if (exercise == 7)
        playNumbers();
    else if (exercise == 8)
        playCloze();

    const QList<ShownMessage> messages = session.takeMessages();
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last().icon, QMessageBox::Critical);
    QCOMPARE(mouse.events, 0);
}

// "&Plus" by its access key and Start clicked straight after: the run that Start begins is the
// extended one. A click that the access key left due until after Start would land on a Plus that
// Start has disabled and unsettle the run under way.
void KeyboardTest::accessKeyBeforeAClick_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::newRow("word suffixes") << 1 << QStringLiteral("z03d1");
    QTest::newRow("sentence suffixes") << 5 << QStringLiteral("z03d4");
    QTest::newRow("numbers") << 7 << QStringLiteral("z03d7");
}

void KeyboardTest::accessKeyBeforeAClick()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    Session session;
    Zirmo &program = session.program();
    showMainMenu(program);
    program.openExercise(exercise, program.mainMenu());
    QVERIFY2(activeWindow(window), "the exercise window does not have the keyboard");
    press(Qt::Key_P, Qt::AltModifier);
    clickOn(controlOf<QPushButton>(window, QStringLiteral("Command1")));
    QTest::qWait(250); // longer than the press that Qt shows for an access key

    QVERIFY(controlOf<QPushButton>(window, QStringLiteral("Command2"))->isEnabled());
    if (exercise == 5) {
        const SentenceRun &run = program.sentenceSuffixWindow().sentenceRun();
        QVERIFY(run.kind() && run.kind()->extended);
        QCOMPARE(run.drawn(), 1);
        return;
    }
    const FirstAttemptRun &run =
        exercise == 1 ? program.wordSuffixWindow().run() : program.numbersWindow().run();
    QVERIFY(run.extended());
    QCOMPARE(std::size_t(run.total()),
             exercise == 1 ? WordBanks::ban.size() : NumberItems::items.size());
}

ZIRMO_TEST_CLASS(KeyboardTest)
#include "tst_keyboard.moc"
