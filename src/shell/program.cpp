#include "program.h"

#include "alap.h"
#include "desktop.h"
#include "exerciseform.h"
#include "hatter.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

namespace {
// The sound library, opened at the first bell of a Wayland session: linked, it and its codecs
// would be loaded at every start, before the first window, for a bell most runs never ring.
struct SoundLibrary {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
};

template <typename Function> bool find(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const SoundLibrary *soundLibrary()
{
    static const SoundLibrary sounds = [] {
        SoundLibrary found;
        void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library || !find(library, "ca_context_create", found.create) ||
            !find(library, "ca_context_change_props", found.changeProps) ||
            !find(library, "ca_context_play", found.play) ||
            !find(library, "ca_context_destroy", found.destroy))
            return SoundLibrary();
        return found;
    }();
    return sounds.create ? &sounds : nullptr;
}
} // namespace

Program::Program()
    : m_windowIcon(QStringLiteral(":/icon.svg")), m_buttonKeys(std::make_unique<ButtonKeyFilter>()),
      m_quitHandler([] { QCoreApplication::quit(); })
{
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
    if (!runsAsWaylandClient()) {
        QApplication::beep();
        return;
    }
    const SoundLibrary *sounds = soundLibrary();
    if (!sounds)
        return;
    if (!m_sounds) {
        ca_context *context = nullptr;
        if (sounds->create(&context) != CA_SUCCESS)
            return;
        m_sounds.reset(context);
        sounds->changeProps(context, CA_PROP_APPLICATION_NAME,
                            qUtf8Printable(QGuiApplication::applicationDisplayName()),
                            CA_PROP_APPLICATION_ID,
                            qUtf8Printable(QGuiApplication::desktopFileName()), nullptr);
    }
    sounds->play(m_sounds.get(), 0, CA_PROP_EVENT_ID, "bell", nullptr);
}

void Program::SoundContextDeleter::operator()(ca_context *context) const
{
    soundLibrary()->destroy(context); // a context is only made once the library is open
}

void Program::formClosed()
{
    if (!anyFormOpen())
        quit();
}
