#pragma once

#include "numberitems.h"
#include "shell/exerciseform.h"

#include <QString>

#include <vector>

// Exercise 7: a numeral is shown before a noun, and the learner writes the number in words in
// the answer box Text2 between them; Enter checks the answer.
class z03d7 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d7(Program &program);
    // The window's own procedure control() would hide the lookup of controls by name.
    using ExerciseForm::control;

    void opened(int exercise, OpenedFrom from) override;

    // What a run stands at, read without touching the window.
    struct RunState {
        int cur;
        int done;
        int total;
        int missed;
        int plusmode;
        int emptied; // items out of play
        bool curInPlay;
    };
    RunState runState() const;

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;

    // Event handlers.
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus
    void Text3_Change();

    void draw(int lo, int hi);
    void Randi();
    void sp(const QString &pattern);
    void control();
    void reject();
    void accept();
    void Change();

    void egylista();
    void ketlista();
    void harlista();

    // The window's variables outlive its controls: only the load resets cur and done.
    int cur = 0;
    int done = 0;
    int total = 0;
    int missed = 0;
    int plusmode = 0;

    std::vector<QString> numerals = std::vector<QString>(NumberItems::items.size());
    std::vector<QString> keys = std::vector<QString>(NumberItems::items.size());
    std::vector<QString> nouns = std::vector<QString>(NumberItems::items.size());
};
