#pragma once

// The window of exercise 8, the verbs of a text.

#include "clozerun.h"

#include "shell/windows/exerciseform.h"

#include <QString>

#include <memory>

class AnswerBox;

// Exercise 8: a text with ten gaps for verb forms. The learner chooses a person, starts, and
// fills the gaps in any order; Enter checks the gap that is current. The rules are the run's;
// the window shows it and tells it what the learner did.
class z03d8 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d8(Program &program);
    ~z03d8() override;

    // Whoever opens the window leaves it as its load made it.
    void opened(int, OpenedFrom) override {}

    // What the exercise stands at, read without touching the window.
    const ClozeRun &clozeRun() const { return m_run; }

private:
    struct View;

    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;

    // Event handlers.
    void Combo1_Click();   // a person chosen from the list
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Text1_GotFocus(int index);

    // What the window shows of an answer: an accepted gap red, larger and disabled, then the
    // next open gap or the end; a wrong one the message, then the gap again.
    void Oke(const ClozeRun::Step &step);
    void Hiba(const ClozeRun::Step &step);

    // Gives a gap the focus, which makes it the current gap; an accepted gap cannot take it.
    void focusGap(int index);
    // The box of a gap; a number outside 0 to 9 is a fault.
    AnswerBox &gap(int index) const;
    // A gap with the person and the text around it, as a screen reader says it.
    QString spokenGap(int index) const;

    ClozeRun m_run;
    std::unique_ptr<View> m_view; // exists while the window is open
};
