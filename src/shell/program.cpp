#include "program.h"

#include "alap.h"
#include "desktop.h"
#include "exerciseform.h"
#include "hatter.h"

#include <QApplication>

#include <canberra.h>

Program::Program()
    : m_windowIcon(QStringLiteral(":/icon.svg")), m_buttonKeys(std::make_unique<ButtonKeyFilter>()),
      m_quitHandler([] { QCoreApplication::quit(); })
{
    // The program ends with its own last window, through quit(), never behind its back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installStyle();
    keepDesignedColours();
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
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QApplication::beep();
        return;
    }
    if (!m_sounds) {
        ca_context *context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return;
        m_sounds.reset(context);
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME,
                                qUtf8Printable(QGuiApplication::applicationDisplayName()),
                                CA_PROP_APPLICATION_ID,
                                qUtf8Printable(QGuiApplication::desktopFileName()), nullptr);
    }
    ca_context_play(m_sounds.get(), 0, CA_PROP_EVENT_ID, "bell", nullptr);
}

void Program::SoundContextDeleter::operator()(ca_context *context) const
{
    ca_context_destroy(context);
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
