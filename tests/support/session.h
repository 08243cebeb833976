#pragma once

// Drives the program in a test as a person does: a fresh program per test, windows and controls
// found by name, keys typed one at a time, and every message box answered and recorded.

#include "app/zirmo.h"

#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <random>

// The texts of the wrong-answer box and of the box at the end of an exercise, as the learner
// reads them.
inline const QString msgwrong =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
inline const QString msgdone =
    QStringLiteral("This exercise has been accomplished. If you want to restart "
                   "it, click on the \"Restart\" button.");

struct ShownMessage {
    QMessageBox::Icon icon;
    QString text;
    QString title;
};

class Session {
public:
    Session();
    ~Session();

    Zirmo &program() { return *m_program; }
    Module1 &module1() { return m_program->module1; }
    // How often the program has asked to end.
    int quits() const { return m_quits; }

    // The message boxes answered since the last call, in the order they appeared.
    QList<ShownMessage> takeMessages();

    // Every r of the random draw, from now on, comes from this list in turn, then from a
    // generator with a fixed seed, so that a run stays repeatable and every draw loop ends.
    void setRandomValues(QList<float> values);

    // Message boxes are left for the test to answer, as a person does.
    void leaveMessagesOpen() { m_answerer.stop(); }
    // Message boxes are answered with the Enter key rather than a click on OK.
    void answerWithKeys(bool keys) { m_answerWithKeys = keys; }
    // Each message box is shown to this first, open over its window, before it is answered.
    void inspectMessages(std::function<void(QMessageBox &)> inspect)
    {
        m_inspect = std::move(inspect);
    }

private:
    std::unique_ptr<Zirmo> m_program;
    QTimer m_answerer;
    QList<ShownMessage> m_messages;
    std::function<void(QMessageBox &)> m_inspect;
    QList<float> m_randomValues;
    std::mt19937 m_generator{1250};
    std::uniform_real_distribution<float> m_fallback{0.0f, 1.0f};
    int m_quits = 0;
    bool m_answerWithKeys = false;
};

// How long a test waits for the desktop to show what it was asked (a window open, active or
// drawn): long, since a loaded machine can hold a test back for seconds; it is spent only on a
// failure.
inline constexpr int desktopWaitMs = 20000;

// The open window of that name (a visible top-level widget), or nullptr.
QWidget *openWindow(const QString &name);
// The names of every open window, sorted.
QStringList openWindowNames();
// Opens the main menu as the start-up window's hand-over does, and returns it once it is shown,
// or nullptr if it is not within desktopWaitMs: where the desktop gives the keyboard to the
// window mapped last, the menu shows only once the background is on the screen.
QWidget *showMainMenu(Zirmo &program);

template <typename Control> Control *controlOf(const QString &window, const QString &name)
{
    QWidget *top = openWindow(window);
    return top ? top->findChild<Control *>(name) : nullptr;
}

// Types text into a widget one key at a time, through whatever filters the widget has.
void typeKeys(QWidget *widget, const QString &text);
void pressEnter(QWidget *widget);
// The keys of a US keyboard that the key substitution turns into the accented letters of a text.
QString usKeys(const QString &text);
// A left click in the middle of the widget.
void clickOn(QWidget *widget);

// Starts the test executable with the program's fonts installed.
void prepareApplication();
