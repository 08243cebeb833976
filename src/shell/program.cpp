#include "program.h"

#include "alap.h"
#include "exerciseform.h"
#include "hatter.h"

#include <QApplication>

#include <chrono>
#include <random>

namespace {
// A fresh generator, seeded from the clock, for every draw.
float clockSeededUnit()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    return float(generator() >> 8) / float(1u << 24);
}
} // namespace

Program::Program()
    : m_enterKeys(std::make_unique<EnterKeyFilter>()),
      m_quitHandler([] { QCoreApplication::quit(); }), m_randomSource(clockSeededUnit)
{
    // The program ends with its own last window, through quit(), never behind its back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(m_enterKeys.get());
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

int Program::drawIndex(int lo, int hi)
{
    const float r = m_randomSource();
    return std::min(hi, int(double(hi - lo + 1) * double(r) + lo));
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
