#include "z03d1.h"

#include "wordbanks.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/answers.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/logbox.h"
#include "shell/kit/twips.h"
#include "shell/windows/guard.h"
#include "shell/windows/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const ExerciseFrameLayout &frameLayout()
{
    static const ExerciseFrameLayout layout{
        .background = QColor(0xCE, 0xDD, 0xDD),
        .formFont = windowFont("MS Sans Serif", 8.25),
        .howToFirstPart = FrameTexts::howToGap(),
        .aboutItem = QStringLiteral("mnuAbout"),
        .task = QStringLiteral("Put in the correct suffixes: complete the word in the word box "
                               "and type its suffix into the suffix box beside it."),
        .startGives = QStringLiteral("the first word"),
    };
    return layout;
}

} // namespace

z03d1::z03d1(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d1"), frameLayout(), {.charFocusesAnswer = true}),
      m_run(WordBanks::runRules(), program.randomDraw())
{
}

z03d1::~z03d1() = default;

const FrameControls &z03d1::buildExercise(QWidget &client)
{
    using K = Kept<View>;
    using Frame = FrameRows<View>;
    constexpr FontSpec buttonFont{"MS Sans Serif", 9.75};
    constexpr FontSpec largeFont{"MS Sans Serif", 13.5};
    constexpr FontSpec boxFont{"MS Serif", 13.5};
    constexpr FontSpec arial{"Arial", 12};
    static const ControlTable<View> table{
        .rows =
            {
                Frame::gotoButton<4>("Command16", 8640, 615),
                Frame::gotoButton<3>("Command13", 8040, 615),
                Frame::gotoButton<6>("Command15", 7440, 615),
                Frame::gotoButton<8>("Command14", 8640, 615),
                {K::in<&View::log>,
                 {.kind = ControlKind::LogBox,
                  .name = "Text3",
                  .place = Twips::rect(240, 1080, 8655, 2535),
                  .font = boxFont,
                  .accessibleName = "Words answered"}},
                Frame::charButton("Command11", Twips::rect(120, 5280, 735, 495)),
                {K::in<&View::plus>,
                 {.kind = ControlKind::Button,
                  .name = "Command9",
                  .text = "&Plus",
                  .place = Twips::rect(7320, 4800, 735, 495),
                  .font = buttonFont}},
                Frame::gotoButton<1>("Command10", 6840, 615),
                Frame::gotoButton<7>("Command8", 8040, 615),
                Frame::gotoButton<5>("Command7", 6840, 615),
                // Lies beneath Command13, hidden by it.
                {K::in<&View::again>,
                 {.kind = ControlKind::Button,
                  .name = "Command6",
                  .text = "3&a",
                  .place = Twips::rect(8040, 0, 615, 495),
                  .font = largeFont,
                  .accessibleName = "Exercise 3, second way in"}},
                Frame::gotoButton<2>("Command5", 7440, 615),
                {K::in<&View::solution>,
                 {.kind = ControlKind::Button,
                  .name = "Command4",
                  .text = "S&olution",
                  .place = Twips::rect(1080, 0, 1095, 495),
                  .font = buttonFont,
                  .disabled = true}},
                Frame::close("Cl&ose", Twips::rect(2160, 0, 1095, 495)),
                {K::in<&View::next>,
                 {.kind = ControlKind::Button,
                  .name = "Command2",
                  .text = "&Next",
                  .place = Twips::rect(3600, 4560, 1215, 495),
                  .font = buttonFont,
                  .disabled = true}},
                {K::in<&View::suffix>,
                 {.kind = ControlKind::LineEdit,
                  .name = "Text2",
                  .place = Twips::rect(5160, 3840, 735, 495),
                  .font = boxFont,
                  .background = Colour::of(0xFFFFFF),
                  .foreground = Colour::of(0x000000),
                  .typed = true,
                  .accessibleName = "Suffix"}},
                {K::in<&View::start>,
                 {.kind = ControlKind::Button,
                  .name = "Command1",
                  .text = "&Start",
                  .place = Twips::rect(0, 0, 1095, 495),
                  .font = buttonFont}},
                // Text2, in front, covers its last 15 twips.
                {K::in<&View::word>,
                 {.kind = ControlKind::AnswerLine,
                  .name = "Text1",
                  .place = Twips::rect(3120, 3840, 2055, 495),
                  .font = boxFont,
                  .alignment = Qt::AlignRight | Qt::AlignVCenter,
                  .typed = true,
                  .accessibleName = "Word to complete",
                  .namedByContents = true}},
                {K::in<&View::number>,
                 {.kind = ControlKind::Label,
                  .name = "Label7",
                  .place = Twips::rect(120, 600, 375, 375),
                  .font = arial}},
                {K::in<&View::suffixes>,
                 {.kind = ControlKind::Label,
                  .name = "Label3",
                  .place = Twips::rect(480, 3840, 2175, 495),
                  .font = largeFont,
                  .background = Colour::of(0xCC9866),
                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                  .border = true}},
                Frame::legend("Label6", Twips::rect(840, 5400, 8295, 375),
                              FrameTexts::legendSpaced(), {"MS Sans Serif", 12},
                              Colour::of(0x0000FF), Colour::of(0xFFFFFF), true),
                {K::in<&View::hint>,
                 {.kind = ControlKind::Label,
                  .name = "Label5",
                  .text = " If you want to practise with an extended variant  of this exercise, "
                          "click the \"Plus\" button:",
                  .place = Twips::rect(6120, 3720, 3015, 1095),
                  .font = buttonFont,
                  .background = Colour::of(0xC0FFC0),
                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                  .border = true}},
                Frame::heading(4680, 120),
                {K::in<&View::title>,
                 {.kind = ControlKind::Label,
                  .name = "Label2",
                  .text = "Put in the correct  suffixes:",
                  .place = Twips::rect(480, 600, 4095, 375),
                  .font = arial}},
            },
        .tabOrder = {"Command1", "Text1", "Text2", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7", "Command8", "Command10", "Command9", "Command11",
                     "Text3", "Command14", "Command15", "Command13", "Command16"},
    };

    auto view = std::make_unique<View>();
    buildControls(client, table, *view, program.hungarianKeys());
    connectGuarded(view->plus, &QPushButton::clicked, this, &z03d1::Command9_Click);
    connectGuarded(view->again, &QPushButton::clicked, this, &z03d1::Command6_Click);
    connectGuarded(view->solution, &QPushButton::clicked, this, &z03d1::Command4_Click);
    connectGuarded(view->next, &QPushButton::clicked, this, &z03d1::Command2_Click);
    setDefaultButton(view->next);
    setAnswerBox(view->suffix);
    connectGuarded(view->start, &QPushButton::clicked, this, &z03d1::Command1_Click);
    m_view = std::move(view);
    return *m_view;
}

void z03d1::unload()
{
    m_view.reset();
}

void z03d1::labelExercise(int exercise)
{
    struct SuffixSet {
        const char *number;
        const char *suffixes;
        QColor background;
    };
    static const SuffixSet sets[3] = {
        {"1.", "-ban/-ben", QColor(0xCC, 0x98, 0x66)},
        {"2.", "-n/-on/-en/-ön", QColor(0xCC, 0x98, 0x66)},
        {"3.", "-t/-ot/-at/-et/-öt", QColor(0xFF, 0xFF, 0x80)},
    };
    if (!hosts(exercise))
        return;
    const SuffixSet &set = sets[exercise - 1];
    m_view->number->setText(QString::fromUtf8(set.number));
    m_view->suffixes->setText(QString::fromUtf8(set.suffixes));
    setColours(*m_view->suffixes, set.background);
    setTaskDetail(QStringLiteral("Exercise %1, the suffixes %2.").arg(exercise).arg(spokenSet()));
}

QString z03d1::spokenSet() const
{
    return m_view->suffixes->text().replace(QLatin1Char('/'), QStringLiteral(" or "));
}

void z03d1::opened(int exercise, OpenedFrom from)
{
    if (!hosts(exercise))
        return;
    QPushButton *own = gotoButton(exercise);
    // Only the way in from another exercise window focuses "&3" first; from the main menu the
    // labels are written again, as the load already wrote them.
    if (exercise == 3 && from == OpenedFrom::ExerciseWindow)
        own->setFocus();
    own->setEnabled(false);
    if (from == OpenedFrom::MainMenu)
        labelExercise(exercise);
}

void z03d1::loadExercise()
{
    module1.setmessages();
    felir();
    widget()->setWindowTitle(module1.msgtitle);
    m_run.load(module1.exnum - 1);
    m_view->start->setFocus();
}

void z03d1::felir()
{
    module1.setmessages();
    if (hosts(module1.exnum)) {
        labelExercise(module1.exnum);
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
    }
    widget()->setWindowTitle(module1.msgtitle);
}

void z03d1::Command1_Click()
{
    View &view = *m_view;
    view.next->setEnabled(true);
    view.log->clear();
    const FirstAttemptRun::Step first = m_run.start();
    if (first.outcome != FirstAttemptRun::Outcome::NoRun)
        module1.msgtitle = QStringLiteral("Velmor! ---  3. Lecke: %1").arg(m_run.bank() + 1);
    if (!showDrawn(first))
        return;
    view.suffix->setFocus();
    view.start->setEnabled(false);
    view.next->setEnabled(true);
    view.solution->setEnabled(true);
}

bool z03d1::showDrawn(const FirstAttemptRun::Step &step)
{
    switch (step.outcome) {
    case FirstAttemptRun::Outcome::Next:
        m_view->word->setText(step.prompt);
        sayItem(QStringLiteral("Word: %1, with %2.").arg(step.prompt, spokenSet()));
        return true;
    case FirstAttemptRun::Outcome::RunComplete: {
        if (!showRunComplete())
            return false;
        View &view = *m_view;
        view.next->setEnabled(false);
        view.solution->setEnabled(false);
        offerRestart(*view.start);
        return true;
    }
    case FirstAttemptRun::Outcome::WrongStaysInPlay:
    case FirstAttemptRun::Outcome::NoRun:
        return true;
    }
    return true;
}

void z03d1::Command2_Click()
{
    View &view = *m_view;
    const FirstAttemptRun::Step step =
        m_run.answer(trimSpaces(view.word->text()) + trimSpaces(view.suffix->text()));
    if (step.outcome == FirstAttemptRun::Outcome::WrongStaysInPlay) {
        showWrong();
        return;
    }
    view.log->appendEntry(step.logEntry);
    sayRight(step.logEntry);
    view.word->clear();
    // Emptied by a new text rather than clear(), which would keep every answer for undo.
    view.suffix->setText(QString());
    view.suffix->setFocus();
    showDrawn(step);
}

void z03d1::Command4_Click()
{
    showSolution(m_run.key());
}

void z03d1::Command9_Click()
{
    Change();
    m_run.setExtended();
    plusChosen(*m_view->hint, *m_view->plus, *m_view->start);
}

void z03d1::switchExercise(int exercise)
{
    if (!hosts(exercise))
        return;
    fals();
    Change();
    module1.exnum = exercise;
    m_run.setBank(exercise - 1);
    felir();
    if (QPushButton *clicked = gotoButton(exercise))
        clicked->setEnabled(false);
}

void z03d1::Command6_Click()
{
    fals();
    Change();
    module1.exnum = 3;
    m_run.setBank(2);
    labelExercise(3);
    m_view->again->setEnabled(false);
}

void z03d1::fals()
{
    for (int exercise = 1; exercise <= 8; ++exercise) {
        if (QPushButton *button = gotoButton(exercise); button && hosts(exercise))
            button->setEnabled(true);
    }
}

void z03d1::Change()
{
    View &view = *m_view;
    view.start->setEnabled(true);
    view.start->setText(QStringLiteral("&Start"));
    view.hint->show();
    view.plus->show();
    view.word->clear();
    view.suffix->clear();
    view.log->clear();
    m_run.reset();
}
