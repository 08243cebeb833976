/*
 * Builds the main menu from a static table of controls and connects its buttons and menu items. An
 * exercise button hands its number and this window to the program, which does the navigation;
 * "&End" goes to the program too. load() needs the widget that build() makes: it fills in the
 * message texts, shows the background window, and then centres the menu and keeps it on top.
 */
#include "shell/windows/alap.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/readymade.h"
#include "shell/kit/twips.h"
#include "shell/windows/guard.h"
#include "shell/windows/hatter.h"
#include "shell/windows/program.h"
#include "shell/windows/sobre.h"

#include <QMenuBar>

#include <array>

namespace {
// The controls of the open menu that it touches after the build.
struct MenuControls {
    QPushButton *end;                         // Command1
    std::array<QPushButton *, 8> exercises{}; // Button1 to Button8
};

// One row of label data, found by exercise number minus one. Width and height are in twips; the
// texts are UTF-8, as one holds "ö", and so go through fromUtf8().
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

// The button of exercise N at top 1080 + 600 × (N − 1), its label beside it 120 twips lower.
template <std::size_t exercise> ControlRow<MenuControls> exerciseButton()
{
    // The exercise is a template argument because the slot that keeps the button is itself chosen
    // by template arguments. For exercise 3 the top is 1080 + 600 × 2 = 2280, and its label lies
    // at 2400.
    const QString text = QString::fromUtf8(exerciseLines[exercise - 1].text);
    ControlDesign design =
        button(QStringLiteral("Button%1").arg(exercise), QStringLiteral("&%1").arg(exercise),
               Twips::rect(360, 1080 + 600 * int(exercise - 1), 1095, 510),
               {"Times New Roman", 14.25})
            .coloured(Colour::of(0xE0E0E0))
            .spoken(QStringLiteral("Exercise %1: %2").arg(exercise).arg(text));
    // Changed after the chain of calls, which starts from a plain button design. The ":/" prefix
    // names a Qt resource, so the picture has to be built into the program.
    design.kind = ControlKind::AnimatedButton;
    design.picture = QStringLiteral(":/writinghand.svg");
    return {&Kept<MenuControls>::at<&MenuControls::exercises, exercise - 1>, design};
}

ControlRow<MenuControls> exerciseLabel(int exercise)
{
    // A plain function is enough here: the row has no slot (nullptr), because the menu does not
    // touch its labels after the build.
    const ExerciseLine &line = exerciseLines[exercise - 1];
    return {nullptr, label(QString::fromUtf8(line.label), QString::fromUtf8(line.text),
                           Twips::rect(1680, 1200 + 600 * (exercise - 1), line.width, line.height),
                           {"MS Serif", 9.75})};
}

// Front to back as the menu has always stacked them (nothing overlaps, and a screen reader meets
// them back to front): each exercise's label over its button, the last exercise first, then
// "&End" and the caption panel.
const ControlTable<MenuControls> &controlTable()
{
    // Made on the first call and shared by each later opening of the menu, so nothing in it may
    // depend on one open window. The names in the tab order repeat the names given in the rows;
    // renaming a button means changing both.
    static const ControlTable<MenuControls> table{
        .rows =
            {
                exerciseLabel(8),
                exerciseButton<8>(),
                exerciseLabel(7),
                exerciseButton<7>(),
                exerciseLabel(6),
                exerciseButton<6>(),
                exerciseLabel(5),
                exerciseButton<5>(),
                exerciseLabel(4),
                exerciseButton<4>(),
                exerciseLabel(3),
                exerciseButton<3>(),
                exerciseLabel(2),
                exerciseButton<2>(),
                exerciseLabel(1),
                exerciseButton<1>(),
                {&Kept<MenuControls>::in<&MenuControls::end>,
                 button("Command1", "&End", Twips::rect(2280, 6000, 1215, 495),
                        {"MS Sans Serif", 12})
                     .onBase()
                     .spoken("End: quit Zirmo")},
                {nullptr, panel("Panel3D1", "Choose an exercise and click the icon",
                                Twips::rect(360, 120, 5295, 750), {"Times New Roman", 14.25})
                              .coloured(Colour::of(0xC0C0C0), Colour::of(0x008080))},
            },
        // "&End" first, so it has the focus whenever the menu opens; the buttons last.
        .tabOrder = {"Command1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                     "Button7", "Button8"},
    };
    return table;
}
} // namespace

FormWidget *alap::build()
{
    auto *form = new FormWidget(name(), Twips::size(5985, 6915));
    form->setWindowIcon(program.windowIcon());
    form->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    form->setFont(windowFont("MS Sans Serif", 8.25));
    // Said after the title when the menu becomes active: its heading and keys.
    form->setAccessibleDescription(
        QStringLiteral("Choose an exercise and click the icon. Alt+1 to Alt+8 open the "
                       "exercises, Tab goes through them; Alt+E, End, ends Zirmo."));

    MenuControls controls{};
    // This struct lasts only as long as build(). A control needed later has to be kept elsewhere,
    // as m_end is.
    buildControls(*form->client(), controlTable(), controls);
    connectGuarded(controls.end, &QPushButton::clicked, this, [this] { program.end(); });
    m_end = controls.end;
    for (int exercise = 1; exercise <= 8; ++exercise) {
        // The number is captured by value, since the loop variable is gone by the time a button is
        // clicked. Exercise 1 sits at index 0.
        connectGuarded(controls.exercises[std::size_t(exercise - 1)], &QPushButton::clicked, this,
                       [this, exercise] { program.openExercise(exercise, *this); });
    }
    controls.end->setFocus();

    keepSystemFont(*form->menuBar());
    QMenu *help = addMenu(*form->menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QAction *about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    connectGuarded(about, &QAction::triggered, this,
                   [this] { program.aboutWindow().showAbout(*this); });
    QAction *how = help->addAction(QStringLiteral("&How to ..."));
    how->setObjectName(QStringLiteral("mnuHow"));
    connectGuarded(how, &QAction::triggered, this, &alap::mnuHowClick);

    // Comes after the menu bar and the controls are in place, so that the size is worked out from
    // the finished contents before it is fixed.
    form->adjustSize();
    form->setFixedSize(form->size());
    return form;
}

void alap::load()
{
    // The order matters: the line break is in place before setmessages() runs, and msgtitle is
    // read after it.
    module1.crlf = QStringLiteral("\r\n");
    module1.setmessages();
    widget()->setWindowTitle(module1.msgtitle);
    // Shown before the menu is centred and made topmost, so that the menu ends up in front of it.
    program.backgroundWindow().show();
    Module1::centerform(*widget());
    setStaysOnTop(*widget(), true);
}

void alap::focusEnd()
{
    // Does nothing while the menu is closed. m_end is a QPointer, so it turns null when its button
    // is destroyed.
    if (isOpen() && m_end)
        m_end->setFocus();
}

// Uses msgtitle for the box's caption, so it relies on load() having run.
void alap::mnuHowClick()
{
    // Nothing follows the box, so whether the menu is still open does not matter.
    static_cast<void>(showMessageStillOpen(
        QMessageBox::Information,
        QStringLiteral("Select the exercise you want to work with by clicking on its number. (All "
                       "of them correspond to those in the part D of  \"Kertavo\".)"),
        module1.msgtitle + QStringLiteral("     How to ...")));
}
