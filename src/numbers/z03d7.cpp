#include "z03d7.h"

#include "numberitems.h"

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
        .charButton = QStringLiteral("Command11"),
        .charGeometry = Twips::rect(0, 5280, 735, 495),
        .legendLabel = QStringLiteral("Label6"),
        .legendGeometry = Twips::rect(720, 5400, 8415, 375),
        .legendText = FrameTexts::legendSpaced(),
        .legendTextColour = QColor(0x00, 0x00, 0xFF),
        .legendBackground = QColor(0xFF, 0xFF, 0xFF),
        .legendFont = windowFont("MS Sans Serif", 12),
        .legendWordWrap = true,
        .charFocusesAnswer = true,
        .howToFirstPart = FrameTexts::howToGap(),
        .howToFocusesText1 = false,
        .aboutItem = QStringLiteral("mnuabout"),
        .gotoButtons = {QStringLiteral("Command10"), QStringLiteral("Command5"),
                        QStringLiteral("Command13"), QStringLiteral("Command16"),
                        QStringLiteral("Command7"), QStringLiteral("Command15"),
                        QStringLiteral("Command8"), QStringLiteral("Command14")},
        .gotoLefts = {6840, 7440, 8040, 8640},
        .gotoWidth = 615,
        .gotoHeadingTopLeft = QPoint(4680, 120),
        .gotoHeadingColour = QColor(),
        .closeCaption = QStringLiteral("Clos&e"),
        .closeGeometry = Twips::rect(2160, 0, 1095, 495),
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

// The look of a box of the line: the text wraps at its width, centred, with no scroll bars, and
// Tab moves on to the next control as in every other box.
void setLineLook(QPlainTextEdit &box)
{
    box.setTabChangesFocus(true);
    setOneLineLook(box, Qt::AlignHCenter, QTextOption::WrapAtWordBoundaryOrAnywhere);
}
} // namespace

z03d7::z03d7(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d7"), frameLayout()),
      m_run(NumberItems::runRules(), program.randomDraw())
{
}

z03d7::~z03d7() = default;

void z03d7::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont boxFont = windowFont("MS Serif", 13.5);
    const QFont arial = windowFont("Arial", 12);
    auto view = std::make_unique<View>();

    QPushButton *start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                                   Twips::rect(0, 0, 1095, 495), buttonFont);
    setColours(*start, windowColour());
    connectGuarded(start, &QPushButton::clicked, this, &z03d7::Command1_Click);
    view->start = start;

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command4"), QStringLiteral("Sol&ution"),
                  Twips::rect(1080, 0, 1095, 495), buttonFont);
    setColours(*solution, windowColour());
    solution->setEnabled(false);
    connectGuarded(solution, &QPushButton::clicked, this, &z03d7::Command4_Click);
    view->solution = solution;

    view->number = addLabel(&client, QStringLiteral("Label7"), QString(),
                            Twips::rect(120, 600, 375, 375), arial);
    view->title =
        addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Write the numbers in words."),
                 Twips::rect(480, 600, 4095, 375), arial);

    auto *log = new LogBox(&client);
    log->setObjectName(QStringLiteral("Text3"));
    log->setGeometry(Twips::rect(240, 1080, 8655, 2535));
    log->setFont(boxFont);
    log->setTabChangesFocus(true);
    log->setAccessibleName(QStringLiteral("Numbers answered"));
    view->log = log;

    ImageBox *plate = addImage(&client, QStringLiteral("Image1"), Twips::rect(60, 3735, 945, 720),
                               loadPicture(QStringLiteral(":/plate.svg")));
    plate->setAccessibleName(QStringLiteral("Plate: the number is a name here"));
    setSingleBorder(*plate);
    plate->hide();
    view->plate = plate;

    QLabel *numeral = addLabel(&client, QStringLiteral("Label8"), QString(),
                               Twips::rect(150, 3840, 750, 495), windowFont("MS Sans Serif", 13.5));
    showNamed(*numeral, numeralName, QString());
    setSingleBorder(*numeral);
    numeral->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*numeral, QColor(0xFF, 0xFF, 0xFF));
    view->numeral = numeral;

    auto *answer = new AnswerBox(&client);
    answer->setObjectName(QStringLiteral("Text2"));
    answer->setGeometry(Twips::rect(1080, 3840, 3255, 495));
    answer->setFont(boxFont);
    setLineLook(*answer);
    setColours(*answer, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    answer->installEventFilter(program.hungarianKeys());
    answer->setAccessibleName(QStringLiteral("The number in words"));
    setAnswerBox(answer);
    view->answer = answer;

    auto *noun = new QPlainTextEdit(&client);
    noun->setObjectName(QStringLiteral("Text1"));
    noun->setGeometry(Twips::rect(4320, 3840, 2175, 495));
    noun->setFont(boxFont);
    setLineLook(*noun);
    noun->setReadOnly(true);
    noun->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    nameByContents(*noun, QStringLiteral("Noun after the number"));
    view->noun = noun;

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(3600, 4560, 1215, 495), buttonFont);
    setColours(*next, windowColour());
    next->setEnabled(false);
    connectGuarded(next, &QPushButton::clicked, this, &z03d7::Command2_Click);
    setDefaultButton(next);
    view->next = next;

    QLabel *hint = addLabel(&client, QStringLiteral("Label5"),
                            QStringLiteral(" If you want to practise with an extended variant  of "
                                           "this exercise, click the \"Plus\" button:"),
                            Twips::rect(6600, 3720, 2535, 1095), buttonFont);
    setSingleBorder(*hint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*hint, QColor(0xC0, 0xFF, 0xC0));
    view->hint = hint;

    view->plus = addButton(&client, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                           Twips::rect(7320, 4800, 735, 495), buttonFont);
    connectGuarded(view->plus, &QPushButton::clicked, this, &z03d7::Command9_Click);
    m_view = std::move(view);
}

void z03d7::unload()
{
    m_view.reset();
}

ControlList z03d7::frontToBack(const FrameControls &frame) const
{
    // Buttons and boxes lie over the labels they touch; the numeral lies over its plate.
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {v.start, v.solution, frame.close, go(1),     go(2),   go(3),         go(4),
            go(5),   go(6),      go(7),       go(8),     v.next,  v.plus,        frame.charButton,
            v.log,   v.answer,   v.noun,      v.numeral, v.plate, frame.heading, v.number,
            v.title, v.hint,     frame.legend};
}

ControlList z03d7::tabOrder(const FrameControls &frame) const
{
    // Labels hold their places but take no focus; the empty label of place 12 is not made.
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {v.title, v.start, v.noun, v.answer, v.next, frame.close, v.solution,   frame.heading,
            go(2),   go(5),   go(7),  go(1),    v.plus, v.hint,      frame.legend, frame.charButton,
            v.log,   go(8),   go(6),  v.number, go(3),  go(4),       v.numeral};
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
