#pragma once

// The window of exercises 1 to 3, the suffixes of words.

#include "shell/windows/firstattemptform.h"

#include <memory>

class AnswerLine;
class QLabel;
class QLineEdit;

// Exercises 1 to 3: a base word gets its case suffix. The learner completes the word in the word
// box Text1 and types the suffix into Text2 beside it; Enter checks the joined answer.
class z03d1 : public FirstAttemptForm {
    Q_OBJECT
public:
    explicit z03d1(Program &program);

    void opened(int exercise, OpenedFrom from) override;

private:
    // Writes the exercise number and its suffix set into Label7 and Label3.
    void labelExercise(int exercise);
    // The suffix set on show, as a screen reader says it: "-ban or -ben".
    QString spokenSet() const;

    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;
    void switchExercise(int exercise) override;

    FirstAttemptControls &runControls() const override { return *m_view; }
    void runStarting(const FirstAttemptRun::Step &first) override;
    void showItem(const FirstAttemptRun::Step &step) override;
    QString answerText() override;
    void clearAnswered() override;
    void clearItem() override;

    void Command6_Click(); // "3&a"

    void felir();
    void fals();

    // The controls of the open window, the shared ones with them.
    struct View : FirstAttemptControls {
        QPushButton *again; // Command6, "3&a"
        QLineEdit *suffix;  // Text2
        AnswerLine *word;   // Text1
        QLabel *number;     // Label7
        QLabel *suffixes;   // Label3
        QLabel *title;      // Label2
    };
    std::unique_ptr<View> m_view;
};
