#include "shell/windows/sobre.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/readymade.h"
#include "shell/kit/twips.h"
#include "shell/windows/alap.h"
#include "shell/windows/hatter.h"
#include "shell/windows/program.h"

#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
QLabel *addTimesLabel(QWidget *parent, const QString &name, const QString &text,
                      const QRect &geometry, double pointSize, bool italic)
{
    QLabel *label = addLabel(parent, name, text, geometry,
                             windowFont("Times New Roman", pointSize, false, italic));
    return label;
}
} // namespace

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
    const QColor grey(0xC0, 0xC0, 0xC0);
    const QColor black(0x00, 0x00, 0x00);
    QWidget &client = *form->client();
    setWindowBackground(client, grey);

    auto *panel = new SSPanel(&client);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setGeometry(Twips::rect(120, 120, 5175, 3135));
    panel->setFont(windowFont("MS Sans Serif", 12));
    setColours(*panel, grey);

    auto *title = new SSPanel(panel);
    title->setObjectName(QStringLiteral("SSPanel2"));
    title->setText(QStringLiteral("Z I R M O !"));
    title->setGeometry(Twips::rect(1200, 480, 2655, 495));
    title->setFont(windowFont("Times New Roman", 18));
    setColours(*title, grey, black);

    QLabel *language = addTimesLabel(
        panel, QStringLiteral("Label5"),
        QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
        // 120 twips wider than designed, about the same centre: "Hungarian as a foreign
        // language)" then fits on one line and the caption keeps to two lines in its height.
        Twips::rect(1020, 960, 3255, 615), 12, false);
    language->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(*language, black);
    addTimesLabel(panel, QStringLiteral("Label1"),
                  QStringLiteral("On the basis of the book: Kertavo  "),
                  Twips::rect(360, 1680, 3975, 255), 9, true);
    QLabel *credit = addTimesLabel(panel, QStringLiteral("Label4"),
                                   QStringLiteral("The Zirmo authors\nPécs, 2026"),
                                   Twips::rect(360, 2040, 1455, 615), 9, false);
    setTextColour(*credit, black);
    QLabel *more = addTimesLabel(panel, QStringLiteral("Label6"),
                                 QStringLiteral("For more information click here:"),
                                 Twips::rect(1920, 2760, 2775, 255), 9.75, true);
    setTextColour(*more, black);

    ImageBox *notepad = addImage(panel, QStringLiteral("Image2"), Twips::rect(4680, 2640, 360, 360),
                                 loadPicture(QStringLiteral(":/notepad.svg")));
    notepad->setCursor(Qt::ArrowCursor);
    notepad->setAccessibleName(QStringLiteral("More information about Zirmo"));
    connect(notepad, &ImageBox::clicked, this, &sobre::image2Click);
    auto view = std::make_unique<View>();
    view->emblem =
        addImage(panel, QStringLiteral("Image1"), Twips::rect(4560, 120, 495, 495), Picture());
    view->emblem->setAccessibleName(QStringLiteral("Zirmo emblem"));

    const char *frames[] = {":/emblem-a.svg", ":/emblem-b.svg", ":/emblem-c.svg"};
    for (int i = 0; i < 3; ++i) {
        ImageBox *holder = addImage(&client, QStringLiteral("Image%1").arg(3 + i),
                                    Twips::rect(240 + 720 * i, 3000, 615, 495),
                                    loadPicture(QString::fromLatin1(frames[i])));
        holder->hide();
        view->frames[std::size_t(i)] = holder;
    }

    QPushButton *ok =
        addButton(&client, QStringLiteral("Command1"), QStringLiteral("&OK"),
                  Twips::rect(360, 2760, 855, 375), windowFont("MS Sans Serif", 9.75));
    setColours(*ok, grey);
    ok->hide();
    ok->raise();
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
    view->ok = ok;

    auto *handOverTimer = new QTimer(form);
    handOverTimer->setObjectName(QStringLiteral("Timer1"));
    handOverTimer->setInterval(800);
    connect(handOverTimer, &QTimer::timeout, this, &sobre::timer1Tick);
    handOverTimer->start();
    view->handOverTimer = handOverTimer;
    auto *animationTimer = new QTimer(form);
    animationTimer->setObjectName(QStringLiteral("Timer2"));
    animationTimer->setInterval(700);
    connect(animationTimer, &QTimer::timeout, this, &sobre::timer2Tick);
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
        widget()->winId(); // the native window, to watch for its first expose
        widget()->windowHandle()->installEventFilter(this);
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

bool sobre::eventFilter(QObject *watched, QEvent *event)
{
    // The window paints and flushes while it handles its first expose; what is queued now runs
    // after that.
    if (event->type() == QEvent::Expose && widget() && watched == widget()->windowHandle()) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Still in start-up mode, where OK is hidden: About has set its arrow.
                if (m_view && m_view->ok->isHidden())
                    widget()->setCursor(Qt::WaitCursor);
            },
            Qt::QueuedConnection);
    }
    return Form::eventFilter(watched, event);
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
    const bool stillOpen = report(QMessageBox::Information, informationText(module1.crlf),
                                  QStringLiteral("About Zirmo!"));
    const bool handOverDue = m_message == Message::OpenHandOverDue;
    m_message = Message::Closed;
    if (handOverDue && stillOpen)
        handOver();
}
