#pragma once

// The program: the seven windows and which of them hosts which exercise.

#include "shell/windows/program.h"

#include <QPointer>

#include <array>
#include <memory>

class QWidget;

class z03d1;
class z03d4;
class z03d7;
class z03d8;

// The whole program: the one place that knows every window. It owns the seven window objects
// and tells the shell which window hosts which exercise.
class Zirmo : public Program {
    Q_OBJECT
public:
    Zirmo();
    ~Zirmo() override;

    // Opens the start-up window; everything else follows from its timer.
    void start();

    sobre &aboutWindow() const override { return *m_sobre; }
    alap &mainMenu() const override { return *m_alap; }
    hatter &backgroundWindow() const override { return *m_hatter; }
    ExerciseForm &exerciseWindow(int exercise) const override;

    z03d1 &wordSuffixWindow() const { return *m_z03d1; }
    z03d4 &sentenceSuffixWindow() const { return *m_z03d4; }
    z03d7 &numbersWindow() const { return *m_z03d7; }
    z03d8 &verbClozeWindow() const { return *m_z03d8; }

    // The window that the program gives the keyboard to: a message box open over its windows,
    // else the one of its windows that had the keyboard last, else the window brought up (the
    // About window over the main menu or an exercise window); none once the program is ending.
    QWidget *keyboardWindow() const;

protected:
    bool anyFormOpen() const override;

private:
    // The windows that take the keyboard; the background does not.
    std::array<const Form *, 6> keyboardForms() const;

    std::unique_ptr<sobre> m_sobre;
    std::unique_ptr<alap> m_alap;
    std::unique_ptr<hatter> m_hatter;
    std::unique_ptr<z03d1> m_z03d1;
    std::unique_ptr<z03d4> m_z03d4;
    std::unique_ptr<z03d7> m_z03d7;
    std::unique_ptr<z03d8> m_z03d8;
    QPointer<QWidget> m_lastActive;
};
