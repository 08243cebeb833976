#include "shell/windows/sobre.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/readymade.h"
#include "shell/kit/twips.h"
#include "shell/windows/alap.h"
#include "shell/windows/guard.h"
#include "shell/windows/hatter.h"
#include "shell/windows/program.h"

#include <QTimer>
#include <QWindow>

#include <utility>

sobre::sobre(Program &program) : Form(program, QStringLiteral("sobre")) {}

sobre::~sobre() = default;

const QString sobre::informationText(const QString &crlf)
{
    return QStringLiteral("     Zirmo! drills the case suffixes, the numbers and the verb forms of "
                          "lesson 3, part D, of the book Kertavo, for learners of Hungarian as a "
                          "foreign language.") +
           crlf + crlf +
           QStringLiteral("     The program is free: copy it and pass it on to anyone, unchanged "
                          "and free of charge.") +
           crlf + crlf +
           QStringLiteral("     If you have any remark or suggestion, or you just want to let us "
                          "know you are using the program, please contact me:  ") +
           crlf + QString(49, QLatin1Char(' ')) + QStringLiteral("zirmo.drills@example.org");
}

FormWidget *sobre::build()
{
    auto *form = new FormWidget(name(), Twips::size(5445, 3405));
    // No control box: a caption, but no close button and no system menu. Opened from another
    // window, it is a dialog of that window: only a dialog is made transient for its window on
    // X11, and a window manager that guards the keyboard (mutter) gives it only to a window
    // transient for the one that has it, or opened on top of that one.
    const Qt::WindowType type = m_opener ? Qt::Dialog : Qt::Window;
    form->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form->setWindowTitle(QStringLiteral("  About Zirmo!"));
    form->setWindowIcon(program.windowIcon());
    form->setFont(windowFont("MS Sans Serif", 12));
    constexpr Colour grey = Colour::of(0xC0C0C0);
    constexpr Colour black = Colour::of(0x000000);
    setWindowBackground(*form->client(), grey.resolved());

    using K = Kept<View>;
    // The frames of the emblem's animation, hidden, below the panel.
    const auto frame = [](const char *name, int left, const char *picture) {
        return image(name, Twips::rect(left, 3000, 615, 495), picture).hiddenAtLoad();
    };
    static const ControlTable<View> table{
        // Front to back, as the window stacks them; the panel's controls are placed in it.
        .rows =
            {
                {K::in<&View::ok>, button("Command1", "&OK", Twips::rect(360, 2760, 855, 375),
                                          {"MS Sans Serif", 9.75})
                                       .coloured(grey)
                                       .hiddenAtLoad()},
                {K::at<&View::frames, 2>, frame("Image5", 1680, ":/emblem-c.svg")},
                {K::at<&View::frames, 1>, frame("Image4", 960, ":/emblem-b.svg")},
                {K::at<&View::frames, 0>, frame("Image3", 240, ":/emblem-a.svg")},
                {nullptr,
                 panel("SSPanel1", {}, Twips::rect(120, 120, 5175, 3135), {"MS Sans Serif", 12})
                     .coloured(grey)},
                {K::in<&View::emblem>, image("Image1", Twips::rect(4560, 120, 495, 495))
                                           .spoken("Zirmo emblem")
                                           .inside("SSPanel1")},
                {K::in<&View::notepad>,
                 image("Image2", Twips::rect(4680, 2640, 360, 360), ":/notepad.svg")
                     .spoken("More information about Zirmo")
                     .pointer(Qt::ArrowCursor)
                     .inside("SSPanel1")},
                {nullptr,
                 label("Label6", "For more information click here:",
                       Twips::rect(1920, 2760, 2775, 255), {"Times New Roman", 9.75, false, true})
                     .inColour(black)
                     .inside("SSPanel1")},
                {nullptr, label("Label4", "The Zirmo authors\nPécs, 2026",
                                Twips::rect(360, 2040, 1455, 615), {"Times New Roman", 9, false})
                              .inColour(black)
                              .inside("SSPanel1")},
                {nullptr,
                 label("Label1", "On the basis of the book: Kertavo  ",
                       Twips::rect(360, 1680, 3975, 255), {"Times New Roman", 9, false, true})
                     .inside("SSPanel1")},
                // 120 twips wider than designed, about the same centre: "Hungarian as a foreign
                // language)" then fits on one line and the caption keeps to two lines in its
                // height.
                {nullptr,
                 label("Label5", "(Magyar mint idegen nyelv     Hungarian as a foreign language)",
                       Twips::rect(1020, 960, 3255, 615), {"Times New Roman", 12, false})
                     .inColour(black)
                     .aligned(Qt::AlignHCenter | Qt::AlignTop)
                     .inside("SSPanel1")},
                {nullptr, panel("SSPanel2", "Z I R M O !", Twips::rect(1200, 480, 2655, 495),
                                {"Times New Roman", 18})
                              .coloured(grey, black)
                              .inside("SSPanel1")},
            },
        .tabOrder = {},
    };
    auto view = std::make_unique<View>();
    buildControls(*form->client(), table, *view);
    connectGuarded(view->notepad, &ImageBox::clicked, this, &sobre::image2Click);
    connectGuarded(view->ok, &QPushButton::clicked, this, [this] { close(); });

    auto *handOverTimer = new QTimer(form);
    handOverTimer->setObjectName(QStringLiteral("Timer1"));
    handOverTimer->setInterval(800);
    connectGuarded(handOverTimer, &QTimer::timeout, this, &sobre::timer1Tick);
    handOverTimer->start();
    view->handOverTimer = handOverTimer;
    auto *animationTimer = new QTimer(form);
    animationTimer->setObjectName(QStringLiteral("Timer2"));
    animationTimer->setInterval(700);
    connectGuarded(animationTimer, &QTimer::timeout, this, &sobre::timer2Tick);
    animationTimer->start();

    form->adjustSize();
    form->setFixedSize(form->size());
    m_view = std::move(view);
    return form;
}

void sobre::load()
{
    Module1::centerform(*widget());
    setStaysOnTop(*widget(), true);
    m_view->emblem->setPicture(m_view->frames[0]->picture());
    if (module1.aboutshown == 0) {
        // The first pointer set loads the pointer theme, which would hold up the first paint:
        // the hourglass follows right after that paint.
        afterFirstExposure(*widget(), [this] {
            // Still in start-up mode, where OK is hidden: About has set its arrow.
            if (m_view && m_view->ok->isHidden())
                widget()->setCursor(Qt::WaitCursor);
        });
    }
    if (m_opener)
        keepAboveAsChild(*widget(), *m_opener);
    widget()->show();
    if (module1.aboutshown == 0) {
        m_view->ok->hide();
    } else {
        widget()->setCursor(Qt::ArrowCursor);
        m_view->ok->show();
        m_view->handOverTimer->stop();
    }
}

void sobre::unload()
{
    module1.aboutshown = 1;
    if (m_message == Message::OpenHandOverDue)
        m_message = Message::Open;
    m_view.reset();
}

void sobre::showAbout(Form &from)
{
    m_opener = from.widget();
    show();
    m_opener = nullptr;
    if (!m_view)
        return;
    m_view->handOverTimer->stop();
    widget()->setCursor(Qt::ArrowCursor);
    m_view->ok->setEnabled(true);
    m_view->ok->show();
}

void sobre::timer1Tick()
{
    m_view->handOverTimer->stop();
    if (m_message == Message::Closed)
        handOver();
    else
        m_message = Message::OpenHandOverDue;
}

void sobre::handOver()
{
    program.mainMenu().show();
    // Closed once the main menu is shown, also where it waits for the background.
    program.backgroundWindow().afterOnScreen([this, shown = QPointer<FormWidget>(widget())] {
        if (shown && shown == widget())
            close();
    });
}

void sobre::timer2Tick()
{
    const Picture shown = m_view->emblem->picture();
    const auto &frames = m_view->frames;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (frames[index]->picture() == shown) {
            m_view->emblem->setPicture(frames[(index + 1) % frames.size()]->picture());
            return;
        }
    }
}

void sobre::image2Click()
{
    m_message = Message::Open;
    const bool stillOpen = showMessageStillOpen(
        QMessageBox::Information, informationText(module1.crlf), QStringLiteral("About Zirmo!"));
    const bool handOverDue = m_message == Message::OpenHandOverDue;
    m_message = Message::Closed;
    if (handOverDue && stillOpen)
        handOver();
}
