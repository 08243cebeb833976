#pragma once

// The window of exercises 4 to 6, the missing suffixes in sentences.

#include "sentencerun.h"
#include "shell/windows/exerciseform.h"

#include <memory>

// Exercises 4 to 6: a sentence cut at a gap. The stem box Text2 holds the beginning of the
// sentence, the gap Text1 the missing suffix, the end box Text3 the rest; Enter checks the stem
// box and the gap joined, and a right answer writes the whole sentence to the log Text4.
class z03d4 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d4(Program &program);
    ~z03d4() override;

    // The run as it stands, read-only: what the window shows.
    const SentenceRun &sentenceRun() const { return m_run; }

private:
    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;
    void switchExercise(int exercise) override;

    // Event handlers.
    void Command1_Click(); // Start, "&Start&" and Restart
    void Command2_Click(); // Next
    void Command8_Click(); // Solution
    void Plus_Click();
    void Text1_GotFocus();

    void felir();
    // Shows the sentence the run has drawn after a right answer, or ends the run.
    void draw(const SentenceRun::Step &step);
    void Change();
    void Enabl();

    // Shows a sentence in the sentence line, with its person picture if it has one.
    void showSentence(const SentenceRun::Sentence &sentence);
    void hidePersonPictures();

    // The controls of the open window; there is none while it is closed.
    struct View;
    std::unique_ptr<View> m_view;

    // The window's variables outlive its controls.
    SentenceRun m_run;
};
