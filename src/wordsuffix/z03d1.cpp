#include "z03d1.h"

#include "wordbanks.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/answers.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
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
        .charButton = QStringLiteral("Command11"),
        .charGeometry = Twips::rect(120, 5280, 735, 495),
        .legendLabel = QStringLiteral("Label6"),
        .legendGeometry = Twips::rect(840, 5400, 8295, 375),
        .legendText = FrameTexts::legendSpaced(),
        .legendTextColour = QColor(0x00, 0x00, 0xFF),
        .legendBackground = QColor(0xFF, 0xFF, 0xFF),
        .legendFont = windowFont("MS Sans Serif", 12),
        .legendWordWrap = true,
        .charFocusesAnswer = true,
        .howToFirstPart = FrameTexts::howToGap(),
        .howToFocusesText1 = false,
        .aboutItem = QStringLiteral("mnuAbout"),
        .gotoButtons = {QStringLiteral("Command10"), QStringLiteral("Command5"),
                        QStringLiteral("Command13"), QStringLiteral("Command16"),
                        QStringLiteral("Command7"), QStringLiteral("Command15"),
                        QStringLiteral("Command8"), QStringLiteral("Command14")},
        .gotoLefts = {6840, 7440, 8040, 8640},
        .gotoWidth = 615,
        .gotoHeadingTopLeft = QPoint(4680, 120),
        .gotoHeadingColour = QColor(),
        .closeCaption = QStringLiteral("Cl&ose"),
        .closeGeometry = Twips::rect(2160, 0, 1095, 495),
    };
    return layout;
}

} // namespace

z03d1::z03d1(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d1"), frameLayout()),
      m_run(WordBanks::runRules(), program.randomDraw())
{
}

z03d1::~z03d1() = default;

void z03d1::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont boxFont = windowFont("MS Serif", 13.5);
    const QFont arial = windowFont("Arial", 12);

    auto view = std::make_unique<View>();
    auto *log = new LogBox(&client);
    log->setObjectName(QStringLiteral("Text3"));
    log->setGeometry(Twips::rect(240, 1080, 8655, 2535));
    log->setFont(boxFont);
    log->setAccessibleName(QStringLiteral("Words answered"));
    view->log = log;

    view->plus = addButton(&client, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                           Twips::rect(7320, 4800, 735, 495), buttonFont);
    connectGuarded(view->plus, &QPushButton::clicked, this, &z03d1::Command9_Click);
    QPushButton *again =
        addButton(&client, QStringLiteral("Command6"), QStringLiteral("3&a"),
                  Twips::rect(8040, 0, 615, 495), windowFont("MS Sans Serif", 13.5));
    again->setAccessibleName(QStringLiteral("Exercise 3, second way in"));
    connectGuarded(again, &QPushButton::clicked, this, &z03d1::Command6_Click);
    view->again = again;

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command4"), QStringLiteral("S&olution"),
                  Twips::rect(1080, 0, 1095, 495), buttonFont);
    solution->setEnabled(false);
    connectGuarded(solution, &QPushButton::clicked, this, &z03d1::Command4_Click);
    view->solution = solution;

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(3600, 4560, 1215, 495), buttonFont);
    next->setEnabled(false);
    connectGuarded(next, &QPushButton::clicked, this, &z03d1::Command2_Click);
    setDefaultButton(next);
    view->next = next;

    auto *suffix = new QLineEdit(&client);
    suffix->setObjectName(QStringLiteral("Text2"));
    suffix->setGeometry(Twips::rect(5160, 3840, 735, 495));
    suffix->setFont(boxFont);
    setColours(*suffix, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    suffix->installEventFilter(program.hungarianKeys());
    suffix->setAccessibleName(QStringLiteral("Suffix"));
    setAnswerBox(suffix);
    view->suffix = suffix;

    view->start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                            Twips::rect(0, 0, 1095, 495), buttonFont);
    connectGuarded(view->start, &QPushButton::clicked, this, &z03d1::Command1_Click);

    auto *word = new AnswerLine(&client);
    word->setObjectName(QStringLiteral("Text1"));
    word->setGeometry(Twips::rect(3120, 3840, 2055, 495));
    word->setFont(boxFont);
    word->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    word->installEventFilter(program.hungarianKeys());
    nameByContents(*word, QStringLiteral("Word to complete"));
    view->word = word;

    view->number = addLabel(&client, QStringLiteral("Label7"), QString(),
                            Twips::rect(120, 600, 375, 375), arial);
    QLabel *suffixes =
        addLabel(&client, QStringLiteral("Label3"), QString(), Twips::rect(480, 3840, 2175, 495),
                 windowFont("MS Sans Serif", 13.5));
    setSingleBorder(*suffixes);
    suffixes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*suffixes, QColor(0xCC, 0x98, 0x66));
    view->suffixes = suffixes;

    QLabel *hint = addLabel(&client, QStringLiteral("Label5"),
                            QStringLiteral(" If you want to practise with an extended variant  of "
                                           "this exercise, click the \"Plus\" button:"),
                            Twips::rect(6120, 3720, 3015, 1095), buttonFont);
    setSingleBorder(*hint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*hint, QColor(0xC0, 0xFF, 0xC0));
    view->hint = hint;

    view->title =
        addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Put in the correct  suffixes:"),
                 Twips::rect(480, 600, 4095, 375), arial);
    m_view = std::move(view);
}

void z03d1::unload()
{
    m_view.reset();
}

ControlList z03d1::frontToBack(const FrameControls &frame) const
{
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {go(4),      go(3),       go(6),        go(8),    v.log,         frame.charButton,
            v.plus,     go(1),       go(7),        go(5),    v.again,       go(2),
            v.solution, frame.close, v.next,       v.suffix, v.start,       v.word,
            v.number,   v.suffixes,  frame.legend, v.hint,   frame.heading, v.title};
}

ControlList z03d1::tabOrder(const FrameControls &frame) const
{
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {v.start, v.word, v.suffix, v.next, frame.close, v.solution,       go(2),
            v.again, go(5),  go(7),    go(1),  v.plus,      frame.charButton, v.log,
            go(8),   go(6),  go(3),    go(4)};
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
