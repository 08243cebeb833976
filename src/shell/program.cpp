#include "program.h"

#include "alap.h"
#include "exerciseform.h"
#include "hatter.h"

#include <QApplication>

Program::Program()
    : m_windowIcon(QStringLiteral(":/icon.svg")), m_buttonKeys(std::make_unique<ButtonKeyFilter>()),
      m_quitHandler([] { QCoreApplication::quit(); })
{
    // The program ends with its own last window, through quit(), never behind its back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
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
    QApplication::beep();
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
