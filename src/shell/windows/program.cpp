#include "shell/windows/program.h"

#include "shell/desktop/designedstyle.h"
#include "shell/desktop/platform.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "shell/windows/hatter.h"

#include <QApplication>

Program::Program()
    : m_windowIcon(QStringLiteral(":/icon.svg")), m_buttonKeys(std::make_unique<ButtonKeyFilter>()),
      m_quitHandler([] { QCoreApplication::quit(); })
{
    // What the desktop lets the program do, answered once for the run.
    desktopAbilities();
    // The program ends with its own last window, through quit(), never behind its back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installStyle();
    qApp->installEventFilter(m_buttonKeys.get());
}

Program::~Program() = default;

void Program::openExercise(int exercise, Form &from)
{
    if (exercise < 1 || exercise > 8)
        return;
    ExerciseForm &target = exerciseWindow(exercise);
    if (&target == &from)
        return; // a switch inside the window, which the window handles itself
    if (exercise <= 6)
        module1.exnum = exercise;
    target.show();
    target.opened(exercise, &from == &mainMenu() ? ExerciseForm::OpenedFrom::MainMenu
                                                 : ExerciseForm::OpenedFrom::ExerciseWindow);
    from.close();
}

void Program::returnToMainMenu(Form &from)
{
    mainMenu().show();
    mainMenu().focusEnd();
    from.close();
}

void Program::end()
{
    backgroundWindow().close();
    quit();
}

void Program::quit()
{
    m_quitHandler();
}

void Program::beep()
{
    ++m_beeps;
    m_bell.ring();
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
