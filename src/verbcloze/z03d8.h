#pragma once

#include "shell/exerciseform.h"

#include <QString>

#include <vector>

class QTextEdit;

// Exercise 8: a text with ten gaps for verb forms. The learner chooses a person, starts, and
// fills the gaps in any order; Enter checks the gap that is current, whose number the window
// keeps in exnum.
class z03d8 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d8(Program &program);

    // Whoever opens the window leaves it as its load made it.
    void opened(int, OpenedFrom) override {}

    // What the exercise stands at, read without touching the window.
    struct RunState {
        int solved;
        int person;
    };
    RunState runState() const { return {solved, person}; }

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;

    // Event handlers.
    void Combo1_Click();   // a person chosen from the list
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Text1_GotFocus(int index);

    void Oke();
    void Hiba();
    void dodo();

    void ige1lista();
    void ige2lista();
    void ige3lista();

    // Gives a gap the focus, which makes it the current gap; an accepted gap cannot take it.
    void focusGap(int index);
    QTextEdit &gap(int index) const;
    // The key of a gap for the chosen person.
    const QString &key(int index) const;

    // Reset by every load; they outlive the window's controls otherwise.
    int solved = 0; // gaps accepted since the last Restart
    int person = 0; // 0 Albert, 1 én, 2 te

    std::vector<QString> ige1 = std::vector<QString>(10);
    std::vector<QString> ige2 = std::vector<QString>(10);
    std::vector<QString> ige3 = std::vector<QString>(10);
};
