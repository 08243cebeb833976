#pragma once

#include "form.h"

#include <QPixmap>

class ImageBox;

// The start-up window, which later serves as the About window.
class sobre : public Form {
    Q_OBJECT
public:
    explicit sobre(Program &program) : Form(program, QStringLiteral("sobre")) {}

    // Opens the window from an About command: in About mode whatever its load chose.
    void showAbout();

    static const QString informationText(const QString &crlf);

private:
    FormWidget *build() override;
    void load() override;
    void unload() override;

    void timer1Tick();
    void timer2Tick();
    void image2Click();
    void handOver();

    // The hand-over waits while the information message is open, so the window is never
    // destroyed under it.
    bool m_messageOpen = false;
    bool m_handOverDue = false;
};
