#include "z03d7.h"

#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/program.h"

#include <QLabel>

namespace {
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
} // namespace

z03d7::z03d7(Program &program) : ExerciseForm(program, QStringLiteral("z03d7"), frameLayout()) {}

void z03d7::buildExercise(QWidget &client)
{
    const QFont arial = windowFont("Arial", 12);
    addLabel(&client, QStringLiteral("Label7"), QString(), Twips::rect(120, 600, 375, 375), arial);
    addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Write the numbers in words."),
             Twips::rect(480, 600, 4095, 375), arial);
}

QStringList z03d7::frontToBack() const
{
    return {"Command3",  "Label4",   "Command10", "Command5", "Command13",
            "Command16", "Command7", "Command15", "Command8", "Command14",
            "Label7",    "Label2",   "Label6",    "Command11"};
}

QStringList z03d7::tabOrder() const
{
    return {"Command3",  "Command5",  "Command7",  "Command8",  "Command10",
            "Command11", "Command14", "Command15", "Command13", "Command16"};
}

void z03d7::opened(int exercise, OpenedFrom from)
{
    ExerciseForm::opened(exercise, from);
    control<QLabel>(QStringLiteral("Label7"))->setText(QStringLiteral("7."));
    control<QLabel>(QStringLiteral("Label2"))
        ->setText(QStringLiteral("Write the numbers in words:"));
}

void z03d7::loadExercise()
{
    module1.setmessages();
    module1.msgtitle += QStringLiteral(" 7.");
    widget()->setWindowTitle(module1.msgtitle);
}
