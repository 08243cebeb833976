#pragma once

// The window of exercise 7, the numbers in words.

#include "shell/runs/firstattemptrun.h"
#include "shell/windows/exerciseform.h"

#include <memory>

class AnswerBox;
class ImageBox;
class LogBox;
class QLabel;
class QPlainTextEdit;

// Exercise 7: a numeral is shown before a noun, and the learner writes the number in words in
// the answer box Text2 between them; Enter checks the answer.
class z03d7 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d7(Program &program);
    ~z03d7() override;

    void opened(int exercise, OpenedFrom from) override;

    // The run of the exercise, in its one bank.
    const FirstAttemptRun &run() const { return m_run; }

private:
    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;

    // Event handlers.
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus

    // Shows what a draw gave: the item drawn, or the end of the run; false if the window was
    // closed under the message of the run's end.
    bool showDrawn(const FirstAttemptRun::Step &step);
    void sp(const QString &pattern);
    void Change();

    // The controls of the open window, the frame's with them.
    struct View : FrameControls {
        QPushButton *start;    // Command1
        QPushButton *solution; // Command4
        QLabel *number;        // Label7
        QLabel *title;         // Label2
        LogBox *log;           // Text3
        ImageBox *plate;       // Image1
        QLabel *numeral;       // Label8
        AnswerBox *answer;     // Text2
        QPlainTextEdit *noun;  // Text1
        QPushButton *next;     // Command2
        QLabel *hint;          // Label5
        QPushButton *plus;     // Command9
    };
    std::unique_ptr<View> m_view;

    FirstAttemptRun m_run;
};
