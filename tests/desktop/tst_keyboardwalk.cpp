#include "desktopkeyboard.h"
#include "session.h"
#include "testmain.h"

#include "app/zirmo.h"
#include "sentencesuffix/sentencebanks.h"
#include "sentencesuffix/z03d4.h"
#include "shell/desktop/platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// A learner who never touches the mouse, on a real desktop: every key goes in through the
// desktop's keyboard, and after every move between windows the window that came up must have the
// keyboard, as the window manager sees it and as Qt does, with no window of the program demanding
// attention. Faults of this kind come and go, so the walk is repeated rather than waited for.
namespace {
// The message box on show, if any.
QWidget *openMessageBox()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

// One move of the learner: the keys, and the window that must have the keyboard after them (a
// window's name, "message box", or "menu" for a menu dropped down by its access key), or a
// condition of its own.
struct Move {
    QString what;
    std::function<void()> keys;
    QString window;
    std::function<bool()> done = {};
};

// Plays the moves one after the other from a timer, since a message box runs an event loop of its
// own until it is answered: the move that answers it must come from inside that loop.
class Walk : public QObject {
public:
    explicit Walk(DesktopKeyboard &keyboard) : m_keyboard(keyboard)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &Walk::step);
    }

    void add(Move move) { m_moves.append(std::move(move)); }

    // Plays every move; empty when each one left the keyboard where it belongs.
    QString play()
    {
        m_timer.start();
        const bool finished =
            QTest::qWaitFor([this] { return m_finished; }, int(m_moves.size()) * desktopWaitMs);
        m_timer.stop();
        qInfo("the slowest move: %s, %lld ms", qPrintable(m_slowestMove), m_slowest);
        if (!finished)
            return QStringLiteral("the walk stopped at %1").arg(m_moves.value(m_next).what);
        return m_failure;
    }

private:
    void step()
    {
        if (m_busy || m_finished)
            return;
        m_busy = true;
        if (m_waiting) {
            const Move &move = m_moves.at(m_next);
            if (arrived(move)) {
                const qint64 took = desktopWaitMs - m_deadline.remainingTime();
                if (took > m_slowest) {
                    m_slowest = took;
                    m_slowestMove = move.what;
                }
                m_waiting = false;
                ++m_next;
            } else if (m_deadline.hasExpired()) {
                m_failure = whyNot(move);
                m_finished = true;
                // The test goes on only once the message box's own event loop has ended.
                while (QWidget *box = openMessageBox())
                    box->close();
            }
        }
        if (!m_waiting && !m_finished) {
            if (m_next == m_moves.size()) {
                m_finished = true;
            } else {
                m_moves.at(m_next).keys();
                m_waiting = true;
                m_deadline.setRemainingTime(desktopWaitMs);
            }
        }
        m_busy = false;
    }

    QWidget *windowOf(const Move &move) const
    {
        return move.window == QLatin1String("message box") ? openMessageBox()
                                                           : openWindow(move.window);
    }

    bool arrived(const Move &move) const
    {
        if (m_keyboard.typing())
            return false;
        if (move.done)
            return move.done();
        if (move.window == QLatin1String("menu")) {
            // Its entry is chosen once the menu shows, as a person sees it drop down.
            QWidget *popup = QApplication::activePopupWidget();
            return popup && popup->windowHandle() && popup->windowHandle()->isExposed();
        }
        QWidget *window = windowOf(move);
        if (!window || QGuiApplication::focusWindow() != window->windowHandle())
            return false;
        if (m_keyboard.readsActiveWindow() && m_keyboard.activeWindow() != window->winId())
            return false;
        return demandingAttention().isEmpty();
    }

    QString whyNot(const Move &move) const
    {
        if (move.done || move.window == QLatin1String("menu"))
            return QStringLiteral("after %1: it did not do what it should").arg(move.what);
        QWindow *focus = QGuiApplication::focusWindow();
        const QStringList attention = demandingAttention();
        QWidget *window = windowOf(move);
        if (window && focus == window->windowHandle() && !attention.isEmpty())
            return QStringLiteral("after %1: %2 has the keyboard, but %3 demands attention")
                .arg(move.what, move.window, attention.join(QLatin1String(", ")));
        QString said = QStringLiteral("after %1: %2 %3 the keyboard (Qt's focus window: %4")
                           .arg(move.what, move.window,
                                window ? QStringLiteral("does not have")
                                       : QStringLiteral("did not open, nor has"),
                                focus ? focus->objectName() : QStringLiteral("none"));
        if (m_keyboard.readsActiveWindow())
            said += QStringLiteral("; the window manager's active window: %1")
                        .arg(m_keyboard.titleOf(m_keyboard.activeWindow()));
        if (!attention.isEmpty())
            said += QStringLiteral("; demanding attention: ") + attention.join(QLatin1String(", "));
        return said + QLatin1Char(')');
    }

    QStringList demandingAttention() const
    {
        QStringList names;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowHandle() &&
                m_keyboard.demandsAttention(window->winId()))
                names << window->objectName();
        }
        return names;
    }

    DesktopKeyboard &m_keyboard;
    QList<Move> m_moves;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
    qsizetype m_next = 0;
    qint64 m_slowest = 0;
    QString m_slowestMove;
    bool m_waiting = false;
    bool m_busy = false;
    bool m_finished = false;
    QString m_failure;
};

// The keys that put the right answer to the sentence on show into z03d4: where the suffix changes
// the end of the stem, the stem box is mended first, from the end.
void typeRightSentence(DesktopKeyboard &keys)
{
    QWidget *window = openWindow(QStringLiteral("z03d4"));
    if (!window)
        return;
    const QString stem =
        window->findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText();
    const QString end = window->findChild<QPlainTextEdit *>(QStringLiteral("Text3"))->toPlainText();
    QString key;
    for (const SentenceBanks::Item &item : SentenceBanks::sentences) {
        if (item.stem == stem && QStringView(end).mid(1) == item.end)
            key = item.key.toString();
    }
    qsizetype common = 0;
    while (common < stem.size() && common < key.size() && stem[common] == key[common])
        ++common;
    if (common < stem.size()) {
        keys.press(Qt::Key_Backtab);
        for (qsizetype i = common; i < stem.size(); ++i)
            keys.press(Qt::Key_Backspace);
        keys.press(Qt::Key_Tab);
    }
    keys.type(usKeys(key.mid(common)) + QLatin1Char('\n'));
}
} // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyMoveLeavesTheKeyboardWithTheWindowBroughtUp_data();
    void everyMoveLeavesTheKeyboardWithTheWindowBroughtUp();
};

void KeyboardWalkTest::everyMoveLeavesTheKeyboardWithTheWindowBroughtUp_data()
{
    QTest::addColumn<int>("round");
    for (int round = 1; round <= 3; ++round)
        QTest::addRow("walk %d", round) << round;
}

void KeyboardWalkTest::everyMoveLeavesTheKeyboardWithTheWindowBroughtUp()
{
    DesktopKeyboard keys;
    if (!keys.unavailable().isEmpty())
        QSKIP(qPrintable(keys.unavailable()));
    Session session;
    session.leaveMessagesOpen();
    Zirmo &program = session.program();
    Walk walk(keys);

    const auto alt = [&keys](char key) { return [&keys, key] { keys.accessKey(key); }; };
    const auto opensMenu = [&keys](char key) { return [&keys, key] { keys.openMenu(key); }; };
    const auto press = [&keys](Qt::Key key) { return [&keys, key] { keys.press(key); }; };
    const auto menu = [&](const QString &what, char menuKey, char entry, const QString &window) {
        walk.add(
            {what + QStringLiteral(" (the menu)"), opensMenu(menuKey), QStringLiteral("menu")});
        walk.add({what, press(DesktopKeyboard::keyOf(entry)), window});
    };
    // Where no window can be kept on top, On Top is disabled and the menu is left with Escape.
    const auto onTop = [&](const QString &what) {
        if (desktopAbilities().keepsWindowsOnTop)
            return menu(what, 'o', 't', QStringLiteral("z03d4"));
        walk.add({what + QStringLiteral(" (the menu)"), opensMenu('o'), QStringLiteral("menu")});
        walk.add({what, press(Qt::Key_Escape), QStringLiteral("z03d4")});
    };
    const QString mainMenu = QStringLiteral("alap");
    const QString box = QStringLiteral("message box");
    const QString sentences = QStringLiteral("z03d4");

    walk.add({QStringLiteral("the start-up window's hand-over"), [&program] { program.start(); },
              mainMenu});
    menu(QStringLiteral("Help, About... in the main menu"), 'h', 'a', QStringLiteral("sobre"));
    walk.add({QStringLiteral("OK in About"), alt('o'), mainMenu});
    menu(QStringLiteral("Help, How to ... in the main menu"), 'h', 'h', box);
    walk.add({QStringLiteral("Return in the How to box"), press(Qt::Key_Return), mainMenu});

    // Twice, as a learner at work goes back to an exercise.
    int drawn = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        walk.add({QStringLiteral("4 in the main menu"), alt('4'), sentences});
        walk.add({QStringLiteral("Start in z03d4"), alt('s'), sentences});
        walk.add({QStringLiteral("a wrong answer in z03d4"),
                  [&keys] { keys.type(QStringLiteral("x\n")); }, box});
        walk.add(
            {QStringLiteral("Return in the wrong answer's box"), press(Qt::Key_Return), sentences});
        // The first keys after the box go in whole: a right answer is taken.
        walk.add({QStringLiteral("a right answer typed after the box"),
                  [&] {
                      drawn = program.sentenceSuffixWindow().sentenceRun().drawn();
                      typeRightSentence(keys);
                  },
                  sentences,
                  [&] {
                      return !openMessageBox() &&
                             program.sentenceSuffixWindow().sentenceRun().drawn() > drawn;
                  }});
        onTop(QStringLiteral("On Top switched off in z03d4"));
        walk.add({QStringLiteral("Char in z03d4"), alt('c'), sentences});
        menu(QStringLiteral("Help, How to... in z03d4"), 'h', 'h', box);
        walk.add({QStringLiteral("Return in the How to box of z03d4"), press(Qt::Key_Return),
                  sentences});
        // The first visit closes as it stands, with On Top off (xfwm4 then gave the keyboard to
        // the background now and then); the second puts it back and opens About first.
        if (visit == 2) {
            onTop(QStringLiteral("On Top switched on in z03d4"));
            menu(QStringLiteral("Help, About in z03d4"), 'h', 'a', QStringLiteral("sobre"));
            walk.add({QStringLiteral("OK in About over z03d4"), alt('o'), sentences});
        }
        walk.add({QStringLiteral("Close in z03d4"), alt('e'), mainMenu});
    }

    // Every other exercise window, its About and its How to, and the go-to buttons between them.
    const auto helpOf = [&](const QString &window) {
        menu(QStringLiteral("Help, About in ") + window, 'h', 'a', QStringLiteral("sobre"));
        walk.add({QStringLiteral("OK in About over ") + window, alt('o'), window});
        menu(QStringLiteral("Help, How to... in ") + window, 'h', 'h', box);
        walk.add({QStringLiteral("Return in the How to box of ") + window, press(Qt::Key_Return),
                  window});
    };
    walk.add({QStringLiteral("1 in the main menu"), alt('1'), QStringLiteral("z03d1")});
    helpOf(QStringLiteral("z03d1"));
    walk.add({QStringLiteral("the go-to button 3 in z03d1"), alt('3'), QStringLiteral("z03d1")});
    walk.add({QStringLiteral("the go-to button 7 in z03d1"), alt('7'), QStringLiteral("z03d7")});
    helpOf(QStringLiteral("z03d7"));
    walk.add({QStringLiteral("the go-to button 8 in z03d7"), alt('8'), QStringLiteral("z03d8")});
    helpOf(QStringLiteral("z03d8"));
    walk.add({QStringLiteral("the go-to button 5 in z03d8"), alt('5'), sentences});
    walk.add({QStringLiteral("the go-to button 2 in z03d4"), alt('2'), QStringLiteral("z03d1")});
    walk.add({QStringLiteral("the go-to button 8 in z03d1"), alt('8'), QStringLiteral("z03d8")});
    walk.add({QStringLiteral("Close in z03d8"), alt('e'), mainMenu});
    walk.add({QStringLiteral("End in the main menu"), alt('e'), QString(),
              // Here the program lives on, and a Wayland client repeats the key that ended it
              // once its window lost the keyboard with the background.
              [&session] { return session.quits() >= 1; }});

    const QString failure = walk.play();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

ZIRMO_TEST_CLASS(KeyboardWalkTest)
#include "tst_keyboardwalk.moc"
