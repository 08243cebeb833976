#pragma once

#include "shell/exerciseform.h"

// Exercises 4 to 6: a sentence gets its missing suffix.
class z03d4 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d4(Program &program);

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
};
