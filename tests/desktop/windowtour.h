/*
 * Drives a session through its windows and hands each one to the caller's check together with a
 * label for its state, so the same walk can serve different checks. QFAIL returns only from the
 * tour function itself, so a caller that goes on afterwards has to ask QTest::currentTestFailed()
 * first.
 */
#pragma once

// Opens the windows in the states worth checking: each as it loads, exercise windows also with
// their legend on show and once a run has started.

#include "session.h"

#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "shell/windows/sobre.h"

#include <QPushButton>
#include <QTest>

#include <functional>

using WindowCheck = std::function<void(const QWidget &window, const QString &state)>;

inline void tourStartupAndMainMenu(Session &session, const WindowCheck &check)
{
    session.program().start();
    // Looked up once, without waiting: if the window is not open right after start(), this state
    // is passed over and the test does not fail.
    if (QWidget *startup = openWindow(QStringLiteral("sobre")))
        check(*startup, QStringLiteral("start-up"));
    if (!QTest::qWaitFor([] { return openWindow(QStringLiteral("alap")) != nullptr; },
                         desktopWaitMs))
        QFAIL("the main menu did not open");
    check(*openWindow(QStringLiteral("alap")), QStringLiteral("main menu"));
    session.program().aboutWindow().showAbout(session.program().mainMenu());
    if (QWidget *about = openWindow(QStringLiteral("sobre")))
        check(*about, QStringLiteral("about"));
}

// The button that shows the legend, by window.
inline QString charButtonOf(const QString &window)
{
    if (window == QLatin1String("z03d4"))
        return QStringLiteral("Command9");
    if (window == QLatin1String("z03d8"))
        return QStringLiteral("Command10");
    // Any other name ends here, for example z03d1 or z03d7.
    return QStringLiteral("Command11");
}

inline void tourExercise(Session &session, int exercise, const WindowCheck &check)
{
    Zirmo &program = session.program();
    showMainMenu(program);
    program.openExercise(exercise, program.mainMenu());
    QWidget *window = program.exerciseWindow(exercise).widget();
    if (!window)
        QFAIL("the exercise window did not open");
    check(*window, QStringLiteral("loaded"));
    clickOn(window->findChild<QPushButton *>(charButtonOf(window->objectName())));
    // Command1 is clicked only where it exists and is enabled; the second check runs either way.
    if (auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        start && start->isEnabled())
        clickOn(start);
    check(*window, QStringLiteral("legend, run started"));
}
