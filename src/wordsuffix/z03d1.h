#pragma once

#include "shell/exerciseform.h"

// Exercises 1 to 3: a base word gets its case suffix.
class z03d1 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d1(Program &program);

    // Writes the exercise number and its suffix set into Label7 and Label3.
    void labelExercise(int exercise);

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
};
