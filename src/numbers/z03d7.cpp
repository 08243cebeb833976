#include "z03d7.h"

#include "numberitems.h"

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
#include <QPushButton>
#include <QTextDocument>

namespace {
// What the numeral box is for, as a screen reader names it.
const QString numeralName = QStringLiteral("Number to write in words");

const ExerciseFrameLayout &frameLayout()
{
    static const ExerciseFrameLayout layout{
        .background = QColor(0xCE, 0xDD, 0xDD),
        .formFont = windowFont("MS Sans Serif", 8.25),
        .howToFirstPart = FrameTexts::howToGap(),
        .aboutItem = QStringLiteral("mnuabout"),
        .task = QStringLiteral("Write the numbers in words: type in words the number that "
                               "stands before the noun."),
        .startGives = QStringLiteral("the first number"),
    };
    return layout;
}

// Replacing the first run of `width` spaces by one space until no such run is left: a run of n
// spaces keeps (n - 1) % (width - 1) + 1 of them. One pass, however long the answer.
QString collapseSpaces(const QString &text, qsizetype width)
{
    QString collapsed;
    collapsed.reserve(text.size());
    qsizetype run = 0;
    const auto endRun = [&] {
        if (run > 0)
            collapsed.append(QString(run < width ? run : (run - 1) % (width - 1) + 1, u' '));
        run = 0;
    };
    for (const QChar c : text) {
        if (c == u' ') {
            ++run;
            continue;
        }
        endRun();
        collapsed.append(c);
    }
    endRun();
    return collapsed;
}
} // namespace

z03d7::z03d7(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d7"), frameLayout(), {.charFocusesAnswer = true}),
      m_run(NumberItems::runRules(), program.randomDraw())
{
}

z03d7::~z03d7() = default;

const FrameControls &z03d7::buildExercise(QWidget &client)
{
    using K = Kept<View>;
    using Frame = FrameRows<View>;
    constexpr FontSpec buttonFont{"MS Sans Serif", 9.75};
    constexpr FontSpec boxFont{"MS Serif", 13.5};
    constexpr FontSpec arial{"Arial", 12};
    // The boxes of the line wrap their text at their width, centred, with no scroll bars, and
    // Tab moves on to the next control as in every other box.
    constexpr auto lineWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Buttons and boxes lie over the labels they touch; the numeral lies over its plate.
    static const ControlTable<View> table{
        .rows =
            {
                {K::in<&View::start>,
                 {.kind = ControlKind::Button,
                  .name = "Command1",
                  .text = "&Start",
                  .place = Twips::rect(0, 0, 1095, 495),
                  .font = buttonFont,
                  .background = Colour::paletteBase()}},
                {K::in<&View::solution>,
                 {.kind = ControlKind::Button,
                  .name = "Command4",
                  .text = "Sol&ution",
                  .place = Twips::rect(1080, 0, 1095, 495),
                  .font = buttonFont,
                  .background = Colour::paletteBase(),
                  .disabled = true}},
                Frame::close("Clos&e", Twips::rect(2160, 0, 1095, 495)),
                Frame::gotoButton<1>("Command10", 6840, 615),
                Frame::gotoButton<2>("Command5", 7440, 615),
                Frame::gotoButton<3>("Command13", 8040, 615),
                Frame::gotoButton<4>("Command16", 8640, 615),
                Frame::gotoButton<5>("Command7", 6840, 615),
                Frame::gotoButton<6>("Command15", 7440, 615),
                Frame::gotoButton<7>("Command8", 8040, 615),
                Frame::gotoButton<8>("Command14", 8640, 615),
                {K::in<&View::next>,
                 {.kind = ControlKind::Button,
                  .name = "Command2",
                  .text = "&Next",
                  .place = Twips::rect(3600, 4560, 1215, 495),
                  .font = buttonFont,
                  .background = Colour::paletteBase(),
                  .disabled = true}},
                {K::in<&View::plus>,
                 {.kind = ControlKind::Button,
                  .name = "Command9",
                  .text = "&Plus",
                  .place = Twips::rect(7320, 4800, 735, 495),
                  .font = buttonFont}},
                Frame::charButton("Command11", Twips::rect(0, 5280, 735, 495)),
                {K::in<&View::log>,
                 {.kind = ControlKind::LogBox,
                  .name = "Text3",
                  .place = Twips::rect(240, 1080, 8655, 2535),
                  .font = boxFont,
                  .tabMovesOn = true,
                  .accessibleName = "Numbers answered"}},
                {K::in<&View::answer>,
                 {.kind = ControlKind::AnswerBox,
                  .name = "Text2",
                  .place = Twips::rect(1080, 3840, 3255, 495),
                  .font = boxFont,
                  .background = Colour::of(0xFFFFFF),
                  .foreground = Colour::of(0x000000),
                  .alignment = Qt::AlignHCenter,
                  .wrap = lineWrap,
                  .tabMovesOn = true,
                  .typed = true,
                  .accessibleName = "The number in words"}},
                {K::in<&View::noun>,
                 {.kind = ControlKind::TextBox,
                  .name = "Text1",
                  .place = Twips::rect(4320, 3840, 2175, 495),
                  .font = boxFont,
                  .alignment = Qt::AlignHCenter,
                  .wrap = lineWrap,
                  .readOnly = true,
                  .keyboardSelects = true,
                  .tabMovesOn = true,
                  .accessibleName = "Noun after the number",
                  .namedByContents = true}},
                {K::in<&View::numeral>,
                 {.kind = ControlKind::Label,
                  .name = "Label8",
                  .place = Twips::rect(150, 3840, 750, 495),
                  .font = {"MS Sans Serif", 13.5},
                  .background = Colour::of(0xFFFFFF),
                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                  .border = true,
                  .accessibleName = numeralName}},
                {K::in<&View::plate>,
                 {.kind = ControlKind::Image,
                  .name = "Image1",
                  .place = Twips::rect(60, 3735, 945, 720),
                  .border = true,
                  .hidden = true,
                  .accessibleName = "Plate: the number is a name here",
                  .picture = ":/plate.svg"}},
                Frame::heading(4680, 120),
                {K::in<&View::number>,
                 {.kind = ControlKind::Label,
                  .name = "Label7",
                  .place = Twips::rect(120, 600, 375, 375),
                  .font = arial}},
                {K::in<&View::title>,
                 {.kind = ControlKind::Label,
                  .name = "Label2",
                  .text = "Write the numbers in words.",
                  .place = Twips::rect(480, 600, 4095, 375),
                  .font = arial}},
                {K::in<&View::hint>,
                 {.kind = ControlKind::Label,
                  .name = "Label5",
                  .text = " If you want to practise with an extended variant  of this exercise, "
                          "click the \"Plus\" button:",
                  .place = Twips::rect(6600, 3720, 2535, 1095),
                  .font = buttonFont,
                  .background = Colour::of(0xC0FFC0),
                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                  .border = true}},
                Frame::legend("Label6", Twips::rect(720, 5400, 8415, 375),
                              FrameTexts::legendSpaced(), {"MS Sans Serif", 12},
                              Colour::of(0x0000FF), Colour::of(0xFFFFFF), true),
            },
        // Labels hold their places but take no focus; the empty label of place 12 is not made.
        .tabOrder = {"Label2",    "Command1", "Text1",     "Text2",     "Command2", "Command3",
                     "Command4",  "Label4",   "Command5",  "Command7",  "Command8", "Command10",
                     "Command9",  "Label5",   "Label6",    "Command11", "Text3",    "Command14",
                     "Command15", "Label7",   "Command13", "Command16", "Label8"},
    };

    auto view = std::make_unique<View>();
    buildControls(client, table, *view, program.hungarianKeys());
    connectGuarded(view->start, &QPushButton::clicked, this, &z03d7::Command1_Click);
    connectGuarded(view->solution, &QPushButton::clicked, this, &z03d7::Command4_Click);
    setAnswerBox(view->answer);
    connectGuarded(view->next, &QPushButton::clicked, this, &z03d7::Command2_Click);
    setDefaultButton(view->next);
    connectGuarded(view->plus, &QPushButton::clicked, this, &z03d7::Command9_Click);
    m_view = std::move(view);
    return *m_view;
}

void z03d7::unload()
{
    m_view.reset();
}

void z03d7::opened(int exercise, OpenedFrom from)
{
    ExerciseForm::opened(exercise, from);
    m_view->number->setText(QStringLiteral("7."));
    m_view->title->setText(QStringLiteral("Write the numbers in words:"));
}

void z03d7::loadExercise()
{
    module1.setmessages();
    m_run.load(0);
    module1.msgtitle += QStringLiteral(" 7.");
    widget()->setWindowTitle(module1.msgtitle);
    m_view->start->setFocus();
}

void z03d7::Command1_Click()
{
    View &view = *m_view;
    view.next->setEnabled(true);
    view.solution->setEnabled(true);
    view.plus->setEnabled(false);
    view.log->clear();
    if (!showDrawn(m_run.start()))
        return;
    view.answer->setFocus();
    view.start->setEnabled(false);
    view.next->setEnabled(true);
    view.solution->setEnabled(true);
}

bool z03d7::showDrawn(const FirstAttemptRun::Step &step)
{
    View &view = *m_view;
    switch (step.outcome) {
    case FirstAttemptRun::Outcome::Next: {
        const NumberItems::Item &item = NumberItems::items.at(std::size_t(step.item));
        showNamed(*view.numeral, numeralName, step.prompt);
        view.noun->setPlainText(item.noun.toString());
        view.plate->hide();
        if (item.plate)
            view.plate->show();
        sayItem(QStringLiteral("Number: %1%2, noun: %3.")
                    .arg(step.prompt, item.plate ? QStringLiteral(", a name") : QString(),
                         item.noun.toString()));
        return true;
    }
    case FirstAttemptRun::Outcome::RunComplete:
        if (!showRunComplete())
            return false;
        view.next->setEnabled(false);
        view.solution->setEnabled(false);
        view.plus->setEnabled(true);
        offerRestart(*view.start);
        return true;
    case FirstAttemptRun::Outcome::WrongStaysInPlay:
    case FirstAttemptRun::Outcome::NoRun:
        return true;
    }
    return true;
}

void z03d7::Command2_Click()
{
    sp(QStringLiteral("  "));
    View &view = *m_view;
    const FirstAttemptRun::Step step = m_run.answer(trimSpaces(boxText(*view.answer->document())));
    if (step.outcome == FirstAttemptRun::Outcome::WrongStaysInPlay) {
        showWrong();
        return;
    }
    view.log->appendEntry(step.logEntry);
    sayRight(step.logEntry);
    showNamed(*view.numeral, numeralName, QString());
    view.noun->clear();
    view.answer->clear();
    view.answer->setFocus();
    showDrawn(step);
}

void z03d7::sp(const QString &pattern)
{
    if (pattern.size() < 2 || pattern.count(u' ') != pattern.size())
        return;
    AnswerBox &answer = *m_view->answer;
    const QString typed = boxText(*answer.document());
    if (!typed.contains(pattern))
        return;
    // The whole answer is replaced at once, as one step that undo can take back.
    QTextCursor all(answer.document());
    all.select(QTextCursor::Document);
    all.insertText(collapseSpaces(typed, pattern.size()));
    answer.setTextCursor(all);
}

void z03d7::Command4_Click()
{
    if (showSolution(m_run.key()))
        m_view->answer->setFocus();
}

void z03d7::Command9_Click()
{
    Change();
    m_run.setExtended();
    plusChosen(*m_view->hint, *m_view->plus, *m_view->start);
}

void z03d7::Change()
{
    View &view = *m_view;
    view.start->setEnabled(true);
    view.start->setText(QStringLiteral("&Start"));
    view.hint->show();
    view.plus->show();
    view.noun->clear();
    view.answer->clear();
    showNamed(*view.numeral, numeralName, QString());
    view.log->clear();
    m_run.reset();
}
