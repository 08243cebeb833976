#pragma once

#include "sentencebanks.h"
#include "shell/exerciseform.h"

#include <QString>

#include <array>

// Exercises 4 to 6: a sentence cut at a gap. The stem box Text2 holds the beginning of the
// sentence, the gap Text1 the missing suffix, the end box Text3 the rest; Enter checks the stem
// box and the gap joined, and a right answer writes the whole sentence to the log Text4.
class z03d4 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d4(Program &program);

    // What a run stands at, read without touching the window.
    struct RunState {
        int cur;
        int drawn;
        int runkind;
        int plusmode;
        int lo; // the range of runkind; hi < lo when it names no run
        int hi;
        int emptied;        // sentences out of play
        int emptiedInRange; // of them, those in the range of runkind
        bool curInPlay;
        QString end; // the rest of the sentence at cur
    };
    RunState runState() const;

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
    void unload() override;
    void switchExercise(int exercise) override;

    // Event handlers.
    void Command1_Click(); // Start, "&Start&" and Restart
    void Command2_Click(); // Next
    void Command8_Click(); // Solution
    void Plus_Click();
    void Text1_GotFocus();
    void Text2_GotFocus();
    void Text4_Change();

    void felir();
    void firstdraw(int lo, int hi);
    void draw(int lo, int hi);
    void reject();
    void accept();
    void Change();
    void Enabl();

    void mondatlista();
    void veglista();
    void kulcslista();

    // Shows the item at cur in the sentence line, with its person picture if it has one.
    void showItem();
    void showPersonPicture();
    void hidePersonPictures();

    // The window's variables outlive its controls: only the unload resets runkind.
    int cur = 0;
    int drawn = 0;
    int runkind = 0;
    int plusmode = 0;

    std::array<QString, SentenceBanks::sentences.size()> stems;
    std::array<QString, SentenceBanks::sentences.size()> ends;
    std::array<QString, SentenceBanks::sentences.size()> keys;
};
