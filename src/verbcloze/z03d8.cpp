#include "z03d8.h"

#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/program.h"

#include <QLabel>

namespace {
const ExerciseFrameLayout &frameLayout()
{
    static const ExerciseFrameLayout layout{
        .background = QColor(0x80, 0x80, 0x80),
        .formFont = windowFont("MS Sans Serif", 12),
        .charButton = QStringLiteral("Command10"),
        .charGeometry = Twips::rect(0, 5280, 735, 495),
        .legendLabel = QStringLiteral("Label3"),
        .legendGeometry = Twips::rect(720, 5400, 8415, 375),
        .legendText = FrameTexts::legend(),
        .legendTextColour = QColor(0xFF, 0xFF, 0xC0),
        .legendBackground = QColor(0x40, 0x40, 0x40),
        .legendFont = windowFont("MS Serif", 13.5),
        .legendWordWrap = false,
        .charFocusesAnswer = false,
        .howToFirstPart = FrameTexts::howToGaps(),
        .howToFocusesText1 = false,
        .aboutItem = QStringLiteral("mnuabout"),
        .gotoButtons = {QStringLiteral("Command5"), QStringLiteral("Command6"),
                        QStringLiteral("Command7"), QStringLiteral("Command8"),
                        QStringLiteral("Command11"), QStringLiteral("Command12"),
                        QStringLiteral("Command13"), QStringLiteral("Command14")},
        .gotoLefts = {6840, 7440, 8040, 8640},
        .gotoWidth = 615,
        .gotoHeadingTopLeft = QPoint(4800, 120),
        .gotoHeadingColour = QColor(0xFF, 0xFF, 0xFF),
        .closeCaption = QStringLiteral("Clos&e"),
        .closeGeometry = Twips::rect(1080, 0, 1095, 495),
    };
    return layout;
}
} // namespace

z03d8::z03d8(Program &program) : ExerciseForm(program, QStringLiteral("z03d8"), frameLayout()) {}

void z03d8::buildExercise(QWidget &client)
{
    Q_UNUSED(client);
}

QStringList z03d8::frontToBack() const
{
    return {"Command3",  "Label4",    "Command5",  "Command6",  "Command7",  "Command8",
            "Command11", "Command12", "Command13", "Command14", "Command10", "Label3"};
}

QStringList z03d8::tabOrder() const
{
    return {"Command5",  "Command6",  "Command7",  "Command8",  "Command3",
            "Command10", "Command11", "Command12", "Command13", "Command14"};
}

void z03d8::loadExercise()
{
    module1.setmessages();
    module1.msgtitle += QStringLiteral("  8.");
    widget()->setWindowTitle(module1.msgtitle);
    gotoButton(8)->setEnabled(false);
}
