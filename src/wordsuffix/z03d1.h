#pragma once

#include "shell/exerciseform.h"
#include "wordbanks.h"

#include <QString>

#include <vector>

// Exercises 1 to 3: a base word gets its case suffix. The learner completes the word in the word
// box Text1 and types the suffix into Text2 beside it; Enter checks the joined answer.
class z03d1 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d1(Program &program);
    // The window's own procedure control() would hide the lookup of controls by name.
    using ExerciseForm::control;

    void opened(int exercise, OpenedFrom from) override;

    // A read-only view of the run, for tools that watch the window from outside.
    struct RunState {
        int cur;
        int done;
        int total;
        int plusmode;
        int emptied; // prompts of the current exercise taken out of play
        bool curInPlay;
    };
    RunState runState() const;

private:
    // Writes the exercise number and its suffix set into Label7 and Label3.
    void labelExercise(int exercise);

    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
    void switchExercise(int exercise) override;

    // Event handlers.
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus
    void Command6_Click(); // "3&a"
    void Text3_Change();

    void felir();
    void Change();
    void fals();
    void draw(int lo, int hi);
    void Randi();
    void control();
    void accept();
    void reject();

    void banlista();
    void banblista();
    void onlista();
    void onblista();
    void tarlista();
    void tarblista();

    // The prompt and key lists of an exercise; both null for any exercise but 1 to 3.
    struct Bank {
        std::vector<QString> *prompts = nullptr;
        std::vector<QString> *keys = nullptr;
    };
    Bank bank(int exercise);

    // The window's variables outlive its controls: only the load resets cur and done.
    int cur = 0;
    int done = 0;
    int total = 0;
    int missed = 0;
    int plusmode = 0;
    QString key;

    std::vector<QString> banprompts = std::vector<QString>(WordBanks::ban.size());
    std::vector<QString> bankeys = std::vector<QString>(WordBanks::ban.size());
    std::vector<QString> onprompts = std::vector<QString>(WordBanks::on.size());
    std::vector<QString> onkeys = std::vector<QString>(WordBanks::on.size());
    std::vector<QString> tarprompts = std::vector<QString>(WordBanks::tar.size());
    std::vector<QString> tarkeys = std::vector<QString>(WordBanks::tar.size());
};
