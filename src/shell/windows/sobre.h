#pragma once

// The start-up and About window.

#include "shell/windows/form.h"

#include <QPixmap>

#include <array>
#include <memory>

class ImageBox;
class QTimer;

// The start-up window, which later serves as the About window.
class sobre : public Form {
    Q_OBJECT
public:
    explicit sobre(Program &program);
    ~sobre() override;

    // Opens the window from the About command of another window, in About mode whatever its load
    // chose. It belongs to that window: the window manager gives it the keyboard there, and the
    // keyboard back when it closes.
    void showAbout(Form &from);

    static const QString informationText(const QString &crlf);

private:
    FormWidget *build() override;
    void load() override;
    void unload() override;

    void timer1Tick();
    void timer2Tick();
    void image2Click();
    void handOver();

    // The controls of the open window.
    struct View {
        ImageBox *emblem;                 // Image1, which shows one of the frames in turn
        std::array<ImageBox *, 3> frames; // Image3 to Image5
        ImageBox *notepad;                // Image2, which opens the information message
        QPushButton *ok;                  // Command1
        QTimer *handOverTimer;            // Timer1
    };
    std::unique_ptr<View> m_view;
    // The window whose About command is opening this one, while it opens.
    QPointer<QWidget> m_opener;

    // The hand-over waits while the information message is open, so the window is never
    // destroyed under it.
    enum class Message {
        Closed,
        Open,
        OpenHandOverDue, // the hand-over fell due while it was open
    };
    Message m_message = Message::Closed;
};
