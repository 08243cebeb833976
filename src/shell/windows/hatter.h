#pragma once

#include "shell/windows/form.h"

// The background window that fills the screen behind the main menu and the exercises.
class hatter : public Form {
    Q_OBJECT
public:
    explicit hatter(Program &program) : Form(program, QStringLiteral("hatter")) {}

private:
    FormWidget *build() override;
    void load() override;
};
