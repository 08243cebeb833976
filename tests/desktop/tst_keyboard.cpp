#include "session.h"
#include "testmain.h"

#include "shell/alap.h"
#include "wordsuffix/wordbanks.h"

#include <QApplication>
#include <QLineEdit>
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

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key pressed wherever the focus is, as on a real keyboard.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// An access key: the button it names clicks itself a moment later, as it shows the press.
void mnemonic(int key)
{
    press(key, Qt::AltModifier);
    QTest::qWait(150);
}

void type(const QString &text)
{
    typeKeys(focused(), usKeys(text));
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
    QWidget *window = openWindow(QStringLiteral("z03d1"));
    QVERIFY(window);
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
} // namespace

// One run of every exercise, from the main menu to its end, with keys alone.
class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyExerciseByKeys_data();
    void everyExerciseByKeys();
};

void KeyboardTest::everyExerciseByKeys_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 3; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

void KeyboardTest::everyExerciseByKeys()
{
    QFETCH(int, exercise);
    Session session;
    session.answerWithKeys(true);
    MouseWatch mouse;
    session.program().mainMenu().show();
    QWidget *menu = openWindow(QStringLiteral("alap"));
    QVERIFY(menu);
    menu->activateWindow();
    QTRY_VERIFY(focused());
    mnemonic(Qt::Key_0 + exercise);
    QVERIFY(!openWindow(QStringLiteral("alap")));

    if (exercise <= 3)
        playWordSuffix(exercise);

    const QList<ShownMessage> messages = session.takeMessages();
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last().icon, QMessageBox::Critical);
    QCOMPARE(mouse.events, 0);
}

ZIRMO_TEST_CLASS(KeyboardTest)
#include "tst_keyboard.moc"
