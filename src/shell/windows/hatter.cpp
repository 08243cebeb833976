#include "shell/windows/hatter.h"

#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/windows/program.h"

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
    forgoAttention(*widget());
    widget()->showMaximized();
    // A compositor maps a maximised window only once it has its full size, and the window
    // brought up must come after it to keep the keyboard.
    if (!compositorActivatesLastMapped())
        return;
    waitUntilOnScreen(*widget());
    // weston's window manager drops the maximised state an XWayland window asks for before it
    // maps; asked again once it is on the screen, it maximises.
    if (!widget()->isMaximized())
        widget()->showMaximized();
}
