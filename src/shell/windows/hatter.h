#pragma once

// The background window.

#include "shell/windows/form.h"

#include <functional>
#include <vector>

// The background window that fills the screen behind the main menu and the exercises.
class hatter : public Form {
    Q_OBJECT
public:
    explicit hatter(Program &program) : Form(program, QStringLiteral("hatter")) {}

    // Runs an action once windows can be shown over the background: at once, unless the desktop
    // gives the keyboard to the window mapped last and the background is not on the screen yet.
    // Actions that wait run in the order they were asked for.
    void afterOnScreen(std::function<void()> action);

private:
    FormWidget *build() override;
    void load() override;
    void unload() override;

    void onScreen();
    void runWaiting();

    enum class Mapping {
        Done,    // on the screen, or closed
        Waiting, // shown, and windows wait for it to be on the screen
    };
    Mapping m_mapping = Mapping::Done;
    std::vector<std::function<void()>> m_afterOnScreen;
};
