#pragma once

// The window of exercises 1 to 3, the suffixes of words.

#include "shell/runs/firstattemptrun.h"
#include "shell/windows/exerciseform.h"

#include <memory>

class AnswerLine;
class LogBox;
class QLabel;
class QLineEdit;

// Exercises 1 to 3: a base word gets its case suffix. The learner completes the word in the word
// box Text1 and types the suffix into Text2 beside it; Enter checks the joined answer.
class z03d1 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d1(Program &program);
    ~z03d1() override;

    void opened(int exercise, OpenedFrom from) override;

    // The run of the exercise on show; bank 0 is exercise 1.
    const FirstAttemptRun &run() const { return m_run; }

private:
    // Writes the exercise number and its suffix set into Label7 and Label3.
    void labelExercise(int exercise);
    // The suffix set on show, as a screen reader says it: "-ban or -ben".
    QString spokenSet() const;

    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;
    void switchExercise(int exercise) override;

    // Event handlers.
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus
    void Command6_Click(); // "3&a"

    void felir();
    void Change();
    void fals();
    // Shows what a draw gave: the word drawn, or the end of the run; false if the window was
    // closed under the message of the run's end.
    bool showDrawn(const FirstAttemptRun::Step &step);

    // The controls of the open window, the frame's with them.
    struct View : FrameControls {
        LogBox *log;           // Text3
        QPushButton *plus;     // Command9
        QPushButton *again;    // Command6, "3&a"
        QPushButton *solution; // Command4
        QPushButton *next;     // Command2
        QLineEdit *suffix;     // Text2
        QPushButton *start;    // Command1
        AnswerLine *word;      // Text1
        QLabel *number;        // Label7
        QLabel *suffixes;      // Label3
        QLabel *hint;          // Label5
        QLabel *title;         // Label2
    };
    std::unique_ptr<View> m_view;

    FirstAttemptRun m_run;
};
