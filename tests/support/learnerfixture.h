#pragma once

// A learner at one drill window, for the drill tests: a fresh program, the window's controls
// found by the names they have for testing, clicks and the main menu's buttons as a person uses
// them. A drill's own learner adds what it reads and types in its window.

#include "session.h"

#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"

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
        showMainMenu(program());
        clickOn(controlOf<QPushButton>(QStringLiteral("alap"),
                                       QStringLiteral("Button%1").arg(exercise)));
    }
    // Opens an exercise through the main menu without a click; with `from`, first the window of
    // that exercise and then the exercise from there.
    void openThrough(int exercise, int from = 0)
    {
        showMainMenu(program());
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
    // already and asks for nothing, so Qt is told what the desktop shows. The same holds where
    // Qt's keyboard is with the window itself while its active window is another or none: Qt
    // drops a request for the window that already has the keyboard.
    void activate()
    {
        QWidget *top = window();
        if (!top || QApplication::activeWindow() == top)
            return;
        if (!tellQtWhatTheDesktopShows(top))
            top->activateWindow();
        QVERIFY2(QTest::qWaitFor(
                     [top] {
                         tellQtWhatTheDesktopShows(top);
                         return QApplication::activeWindow() == top;
                     },
                     desktopWaitMs),
                 qPrintable(m_windowName + QStringLiteral(" did not become the active window (") +
                            activationState() + QLatin1Char(')')));
    }

    // Where the keyboard already is with the window (or a list of it that has closed), makes it
    // Qt's active window; false where the desktop has still to be asked.
    static bool tellQtWhatTheDesktopShows(QWidget *top)
    {
        const QWindow *keyboard = QGuiApplication::focusWindow();
        if (QApplication::activeWindow() == top || QApplication::activePopupWidget() || !keyboard)
            return false;
        const bool withWindow = keyboard == top->windowHandle();
        const bool withClosedList =
            !keyboard->isVisible() &&
            top->windowHandle()->isAncestorOf(keyboard, QWindow::IncludeTransients);
        if (!withWindow && !withClosedList)
            return false;
        QApplication::setActiveWindow(top);
        return true;
    }

    // Who has the keyboard as Qt sees it, for a failure message.
    static QString activationState()
    {
        const auto nameOf = [](const QObject *object) {
            return object ? QStringLiteral("%1 \"%2\"")
                                .arg(QLatin1String(object->metaObject()->className()),
                                     object->objectName())
                          : QStringLiteral("none");
        };
        return QStringLiteral("active window: %1, keyboard: %2, popup: %3, modal: %4")
            .arg(nameOf(QApplication::activeWindow()), nameOf(QGuiApplication::focusWindow()),
                 nameOf(QApplication::activePopupWidget()),
                 nameOf(QApplication::activeModalWidget()));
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
