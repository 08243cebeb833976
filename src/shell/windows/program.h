#pragma once

// What the windows ask of the running program.

#include "shell/desktop/bell.h"
#include "shell/runs/randomdraw.h"
#include "shell/windows/keyfilter.h"
#include "shell/windows/module1.h"

#include <QIcon>
#include <QObject>

#include <functional>
#include <memory>

class Form;
class ExerciseForm;
class alap;
class hatter;
class sobre;

// What the windows ask of the running program: the shared module, the key filter, moving between
// the main menu and the exercise windows, the beep, the random draw and the end. Which window
// hosts which exercise is not known here; the program that owns the windows says.
class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    Module1 module1;

    virtual sobre &aboutWindow() const = 0;
    virtual alap &mainMenu() const = 0;
    virtual hatter &backgroundWindow() const = 0;
    // The window that hosts an exercise (1 to 8).
    virtual ExerciseForm &exerciseWindow(int exercise) const = 0;

    // The one window icon of every window: its renders are made once, for the first window.
    const QIcon &windowIcon() const { return m_windowIcon; }

    // The one filter that every answer box installs.
    QObject *hungarianKeys() { return &m_hungarianKeys; }

    // Navigation between the main menu and the exercise windows.
    void openExercise(int exercise, Form &from);
    void returnToMainMenu(Form &from);
    // "&End": the background window closes, then the program ends at once.
    void end();

    // Ends the event loop; a test replaces it to see the end happen.
    void quit();
    void setQuitHandler(std::function<void()> handler) { m_quitHandler = std::move(handler); }

    // Qt's bell where the platform has one; where it has none (Wayland), the sound theme's bell.
    void beep();
    int beepCount() const { return m_beeps; }

    // The one random draw that every run model takes.
    RandomDraw &randomDraw() { return m_randomDraw; }
    int drawIndex(int lo, int hi) { return m_randomDraw.index(lo, hi); }
    void setRandomSource(std::function<float()> source)
    {
        m_randomDraw.setSource(std::move(source));
    }

    // Called by each window after it has closed; the program ends with its last window.
    void formClosed();

protected:
    virtual bool anyFormOpen() const = 0;

private:
    HungarianKeyFilter m_hungarianKeys;
    QIcon m_windowIcon;
    std::unique_ptr<QObject> m_buttonKeys;
    std::function<void()> m_quitHandler;
    RandomDraw m_randomDraw;
    Bell m_bell;
    int m_beeps = 0;
};
