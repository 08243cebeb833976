#pragma once

#include "keyfilter.h"
#include "module1.h"

#include <QObject>

#include <functional>
#include <memory>

class Form;
class ExerciseForm;
class alap;
class hatter;
class sobre;
class z03d1;
class z03d4;
class z03d7;
class z03d8;

// The running program: the shared module, the seven windows, and the calls that reach beyond a
// single window (navigation, beep, random draw, the end).
class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // Opens the start-up window; everything else follows from its timer.
    void start();

    Module1 module1;

    sobre &aboutWindow() const { return *m_sobre; }
    alap &mainMenu() const { return *m_alap; }
    hatter &backgroundWindow() const { return *m_hatter; }
    z03d1 &wordSuffixWindow() const { return *m_z03d1; }
    z03d4 &sentenceSuffixWindow() const { return *m_z03d4; }
    z03d7 &numbersWindow() const { return *m_z03d7; }
    z03d8 &verbClozeWindow() const { return *m_z03d8; }
    // The window that hosts an exercise (1 to 8).
    ExerciseForm &exerciseWindow(int exercise) const;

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

    void beep();
    int beepCount() const { return m_beeps; }

    // An index in [lo, hi]: the integer part of (hi - lo + 1) * r + lo, r uniform in [0, 1).
    int drawIndex(int lo, int hi);
    // Replaces the source of r; the default re-seeds from the clock before each draw.
    void setRandomSource(std::function<float()> source) { m_randomSource = std::move(source); }

    // Called by each window after it has closed; the program ends with its last window.
    void formClosed();

private:
    bool anyFormOpen() const;

    HungarianKeyFilter m_hungarianKeys;
    std::unique_ptr<QObject> m_enterKeys;
    std::unique_ptr<sobre> m_sobre;
    std::unique_ptr<alap> m_alap;
    std::unique_ptr<hatter> m_hatter;
    std::unique_ptr<z03d1> m_z03d1;
    std::unique_ptr<z03d4> m_z03d4;
    std::unique_ptr<z03d7> m_z03d7;
    std::unique_ptr<z03d8> m_z03d8;
    std::function<void()> m_quitHandler;
    std::function<float()> m_randomSource;
    int m_beeps = 0;
};
