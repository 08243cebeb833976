#include "shell/windows/alap.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/messagebox.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/readymade.h"
#include "shell/kit/twips.h"
#include "shell/windows/hatter.h"
#include "shell/windows/program.h"
#include "shell/windows/sobre.h"

#include <QMenuBar>

namespace {
struct ExerciseLine {
    const char *label;
    const char *text;
    int width;
    int height;
};

// The label beside the button of each exercise, 1 to 8.
constexpr ExerciseLine exerciseLines[8] = {
    {"Label1", "Put in the correct suffixes. (-ban-ben)", 4095, 375},
    {"Label3", "Put in the correct suffixes. (-n/-on/-en/-ön)", 4215, 375},
    {"Label4", "Put in the correct suffixes. (-t/-ot/-at/-et/-öt)", 4335, 495},
    {"Label2", "Put in the missing suffixes. (Hol?)", 4335, 375},
    {"Label6", "Put in the missing suffixes. (direct object)", 4215, 375},
    {"Label5", "Put in the missing suffixes. (verbs)", 4095, 375},
    {"Label7", "Write the numbers in words.", 4095, 375},
    {"Label8", "Put in the  missing verbs.", 4095, 375},
};
} // namespace

FormWidget *alap::build()
{
    auto *form = new FormWidget(name(), Twips::size(5985, 6915));
    form->setWindowIcon(program.windowIcon());
    form->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    form->setFont(windowFont("MS Sans Serif", 8.25));
    QWidget &client = *form->client();

    auto *caption = new SSPanel(&client);
    caption->setObjectName(QStringLiteral("Panel3D1"));
    caption->setText(QStringLiteral("Choose an exercise and click the icon"));
    caption->setGeometry(Twips::rect(360, 120, 5295, 750));
    caption->setFont(windowFont("Times New Roman", 14.25));
    setColours(*caption, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x80, 0x80));

    auto *end = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&End"),
                          Twips::rect(2280, 6000, 1215, 495), windowFont("MS Sans Serif", 12));
    setColours(*end, windowColour());
    end->setAccessibleName(QStringLiteral("End: quit Zirmo"));
    connect(end, &QPushButton::clicked, this, [this] { program.end(); });
    m_end = end;

    const QIcon picture(QStringLiteral(":/writinghand.svg"));
    ControlList tabOrder{end};
    for (int exercise = 1; exercise <= 8; ++exercise) {
        const int row = 600 * (exercise - 1);
        auto *button = new AniPushButton(QStringLiteral("&%1").arg(exercise), picture, &client);
        button->setObjectName(QStringLiteral("Button%1").arg(exercise));
        button->setGeometry(Twips::rect(360, 1080 + row, 1095, 510));
        button->setFont(windowFont("Times New Roman", 14.25));
        setColours(*button, QColor(0xE0, 0xE0, 0xE0));
        connect(button, &QPushButton::clicked, this,
                [this, exercise] { program.openExercise(exercise, *this); });
        tabOrder << button;

        const ExerciseLine &line = exerciseLines[exercise - 1];
        button->setAccessibleName(
            QStringLiteral("Exercise %1: %2").arg(exercise).arg(QString::fromUtf8(line.text)));
        addLabel(&client, QString::fromUtf8(line.label), QString::fromUtf8(line.text),
                 Twips::rect(1680, 1200 + row, line.width, line.height),
                 windowFont("MS Serif", 9.75));
    }
    setTabChain(tabOrder);
    end->setFocus();

    keepSystemFont(*form->menuBar());
    QMenu *help = addMenu(*form->menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QAction *about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this, [this] { program.aboutWindow().showAbout(*this); });
    QAction *how = help->addAction(QStringLiteral("&How to ..."));
    how->setObjectName(QStringLiteral("mnuHow"));
    connect(how, &QAction::triggered, this, &alap::mnuHowClick);

    form->adjustSize();
    form->setFixedSize(form->size());
    return form;
}

void alap::load()
{
    module1.crlf = QStringLiteral("\r\n");
    module1.setmessages();
    widget()->setWindowTitle(module1.msgtitle);
    program.backgroundWindow().show();
    Module1::centerform(*widget());
    setStaysOnTop(*widget(), true);
}

void alap::focusEnd()
{
    if (isOpen() && m_end)
        m_end->setFocus();
}

void alap::mnuHowClick()
{
    showMessage(widget(), QMessageBox::Information,
                QStringLiteral("Select the exercise you want to work with by clicking on its "
                               "number. (All of them correspond to those in the part D of  "
                               "\"Kertavo\".)"),
                module1.msgtitle + QStringLiteral("     How to ..."));
}
