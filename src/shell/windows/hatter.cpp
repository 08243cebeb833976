#include "shell/windows/hatter.h"

#include "shell/desktop/platform.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/windows/program.h"

#include <QTimer>

FormWidget *hatter::build()
{
    auto *form = new FormWidget(name());
    form->setWindowTitle(QStringLiteral("   Z I R M O  !"));
    form->setWindowIcon(program.windowIcon());
    setWindowBackground(*form->client(), QColor(0xE0, 0xE0, 0xE0));
    // Shown behind the window that is brought up, it must not take the keyboard from it: a
    // window manager that waits for the maximised size (mutter) maps it last.
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    return form;
}

void hatter::load()
{
    const DesktopAbilities &desktop = desktopAbilities();
    if (desktop.marksWindowsShownBehind)
        forgoAttention(*widget());
    if (desktop.givesKeyboardToLastMapped) {
        m_mapping = Mapping::Waiting;
        const QPointer<FormWidget> shown = widget();
        const auto onScreenNow = [this, shown] {
            if (shown && shown == widget())
                onScreen();
        };
        afterFirstExposure(*widget(), onScreenNow);
        // A desktop that never shows it holds nothing up for long.
        QTimer::singleShot(2000, widget(), onScreenNow);
    }
    widget()->showMaximized();
}

void hatter::unload()
{
    // Closed before it was on the screen, it holds nothing up either.
    runWaiting();
}

void hatter::afterOnScreen(std::function<void()> action)
{
    if (m_mapping == Mapping::Waiting)
        m_afterOnScreen.push_back(std::move(action));
    else
        action();
}

void hatter::onScreen()
{
    if (m_mapping != Mapping::Waiting)
        return;
    if (desktopAbilities().dropsEarlyMaximise && !widget()->isMaximized())
        widget()->showMaximized();
    runWaiting();
}

void hatter::runWaiting()
{
    m_mapping = Mapping::Done;
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_afterOnScreen);
    for (const auto &action : waiting)
        action();
}
