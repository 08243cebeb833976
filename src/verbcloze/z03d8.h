#pragma once

#include "shell/exerciseform.h"

// Exercise 8: a text with ten gaps for verb forms.
class z03d8 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d8(Program &program);

    // Whoever opens the window leaves it as its load made it.
    void opened(int, OpenedFrom) override {}

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
};
