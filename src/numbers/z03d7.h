#pragma once

#include "shell/exerciseform.h"

// Exercise 7: numbers written in words.
class z03d7 : public ExerciseForm {
    Q_OBJECT
public:
    explicit z03d7(Program &program);

    void opened(int exercise, OpenedFrom from) override;

private:
    void buildExercise(QWidget &client) override;
    QStringList frontToBack() const override;
    QStringList tabOrder() const override;
    void loadExercise() override;
};
