#pragma once

// A learner at one drill window, for the drill tests: a fresh program, the window's controls
// found by the names they have for testing, clicks and the main menu's buttons as a person uses
// them. A drill's own learner adds what it reads and types in its window.

#include "session.h"

#include "shell/alap.h"
#include "shell/exerciseform.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

class DrillLearner {
public:
    explicit DrillLearner(QString windowName) : m_windowName(std::move(windowName)) {}

    Session session;

    Zirmo &program() { return session.program(); }
    Module1 &module1() { return session.module1(); }

    // The drill's window while it is open, or nullptr.
    QWidget *window() const { return openWindow(m_windowName); }
    QString caption() const { return window()->windowTitle(); }

    template <typename Control = QWidget> Control *get(const QString &name) const
    {
        return controlOf<Control>(m_windowName, name);
    }
    template <typename Control = QWidget> Control *get(const char *name) const
    {
        return get<Control>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    // What a text box of the window holds, such as its log.
    QString textOf(const char *name) const { return get<QPlainTextEdit>(name)->toPlainText(); }

    // Shows the main menu and clicks the button of an exercise there.
    void clickInMainMenu(int exercise)
    {
        program().mainMenu().show();
        clickOn(controlOf<QPushButton>(QStringLiteral("alap"),
                                       QStringLiteral("Button%1").arg(exercise)));
    }
    // Opens an exercise through the main menu without a click; with `from`, first the window of
    // that exercise and then the exercise from there.
    void openThrough(int exercise, int from = 0)
    {
        program().mainMenu().show();
        if (from == 0) {
            program().openExercise(exercise, program().mainMenu());
            return;
        }
        program().openExercise(from, program().mainMenu());
        program().openExercise(exercise, program().exerciseWindow(from));
    }

    // Makes the window the active one, as the desktop does again once a message box has closed.
    // The wait is for the program's own active window: Qt's window wait also counts a window as
    // active while the keyboard is with a list that it opened, and its boxes then get no
    // focus-in. A list closed a moment after it opened can keep the keyboard so (its focus
    // arrives late from the X server); the window manager then counts the window as active
    // already and asks for nothing, so Qt is told what the desktop shows.
    void activate()
    {
        QWidget *top = window();
        if (!top || QApplication::activeWindow() == top)
            return;
        const QWindow *keyboard = QGuiApplication::focusWindow();
        if (keyboard && !keyboard->isVisible() &&
            top->windowHandle()->isAncestorOf(keyboard, QWindow::IncludeTransients))
            QApplication::setActiveWindow(top);
        else
            top->activateWindow();
        QVERIFY2(QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }),
                 qPrintable(m_windowName + QStringLiteral(" did not become the active window")));
    }

private:
    QString m_windowName;
};

// The r of a draw that shows item `index` of a range of `size` items.
inline float pick(int index, int size)
{
    return (float(index) + 0.5f) / float(size);
}
// The same for a range that starts at `lo`.
inline float pick(int index, int lo, int size)
{
    return pick(index - lo, size);
}
