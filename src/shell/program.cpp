#include "program.h"

#include "alap.h"
#include "exerciseform.h"
#include "hatter.h"
#include "sobre.h"

#include "numbers/z03d7.h"
#include "sentencesuffix/z03d4.h"
#include "verbcloze/z03d8.h"
#include "wordsuffix/z03d1.h"

#include <QApplication>
#include <QLabel>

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
    : m_enterKeys(std::make_unique<EnterKeyFilter>()), m_sobre(std::make_unique<sobre>(*this)),
      m_alap(std::make_unique<alap>(*this)), m_hatter(std::make_unique<hatter>(*this)),
      m_z03d1(std::make_unique<z03d1>(*this)), m_z03d4(std::make_unique<z03d4>(*this)),
      m_z03d7(std::make_unique<z03d7>(*this)), m_z03d8(std::make_unique<z03d8>(*this)),
      m_quitHandler([] { QCoreApplication::quit(); }), m_randomSource(clockSeededUnit)
{
    // The program ends with its own last window, through quit(), never behind its back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(m_enterKeys.get());
}

Program::~Program() = default;

void Program::start()
{
    m_sobre->show();
}

ExerciseForm &Program::exerciseWindow(int exercise) const
{
    switch (exercise) {
    case 1:
    case 2:
    case 3:
        return *m_z03d1;
    case 4:
    case 5:
    case 6:
        return *m_z03d4;
    case 7:
        return *m_z03d7;
    default:
        return *m_z03d8;
    }
}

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

    const bool fromMainMenu = &from == m_alap.get();
    QPushButton *own = target.gotoButton(exercise);
    switch (exercise) {
    case 1:
    case 2:
    case 3:
        if (exercise == 3 && !fromMainMenu)
            own->setFocus();
        own->setEnabled(false);
        if (fromMainMenu)
            m_z03d1->labelExercise(exercise);
        break;
    case 7:
        own->setEnabled(false);
        target.control<QLabel>(QStringLiteral("Label7"))->setText(QStringLiteral("7."));
        target.control<QLabel>(QStringLiteral("Label2"))
            ->setText(QStringLiteral("Write the numbers in words:"));
        break;
    case 8:
        break;
    default:
        own->setEnabled(false);
    }
    from.close();
}

void Program::returnToMainMenu(Form &from)
{
    m_alap->show();
    m_alap->focusEnd();
    from.close();
}

void Program::end()
{
    m_hatter->close();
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

bool Program::anyFormOpen() const
{
    const Form *forms[] = {m_sobre.get(), m_alap.get(),  m_hatter.get(), m_z03d1.get(),
                           m_z03d4.get(), m_z03d7.get(), m_z03d8.get()};
    return std::any_of(std::begin(forms), std::end(forms),
                       [](const Form *form) { return form->isOpen(); });
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
