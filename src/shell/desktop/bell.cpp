#include "shell/desktop/bell.h"

#include "shell/desktop/platform.h"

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

template <typename Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const SoundLibrary *soundLibrary()
{
    static const SoundLibrary sounds = [] {
        SoundLibrary found;
        void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library || !resolve(library, "ca_context_create", found.create) ||
            !resolve(library, "ca_context_change_props", found.changeProps) ||
            !resolve(library, "ca_context_play", found.play) ||
            !resolve(library, "ca_context_destroy", found.destroy))
            return SoundLibrary();
        return found;
    }();
    return sounds.create ? &sounds : nullptr;
}
} // namespace

Bell::Bell() = default;

Bell::~Bell() = default;

void Bell::ring()
{
    if (desktopAbilities().hasQtBell) {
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

void Bell::SoundContextDeleter::operator()(ca_context *context) const
{
    soundLibrary()->destroy(context); // a context is only made once the library is open
}
