#pragma once

// The main menu.

#include "shell/windows/form.h"

#include <QPointer>

// The main menu: opens the eight exercises.
class alap : public Form {
    Q_OBJECT
public:
    explicit alap(Program &program) : Form(program, QStringLiteral("alap")) {}

    // Gives "&End" the focus.
    void focusEnd();

private:
    FormWidget *build() override;
    void load() override;
    void mnuHowClick();

    QPointer<QPushButton> m_end; // of the open window
};
