#include "z03d4.h"

#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/program.h"

#include <QLabel>

namespace {
const ExerciseFrameLayout &frameLayout()
{
    static const ExerciseFrameLayout layout{
        .background = QColor(0x00, 0x80, 0x80),
        .formFont = windowFont("MS Sans Serif", 8.25),
        .charButton = QStringLiteral("Command9"),
        .charGeometry = Twips::rect(120, 5400, 855, 495),
        .legendLabel = QStringLiteral("Label5"),
        .legendGeometry = Twips::rect(960, 5520, 8175, 375),
        .legendText = FrameTexts::legend(),
        .legendTextColour = QColor(),
        .legendBackground = QColor(0xFF, 0xFF, 0xFF),
        .legendFont = windowFont("MS Serif", 12),
        .legendWordWrap = false,
        .charFocusesAnswer = false,
        .howToFirstPart = FrameTexts::howToGap(),
        .howToFocusesText1 = true,
        .aboutItem = QStringLiteral("mnuAbout"),
        .gotoButtons = {QStringLiteral("Command10"), QStringLiteral("Command5"),
                        QStringLiteral("Command6"), QStringLiteral("Command7"),
                        QStringLiteral("Command11"), QStringLiteral("Command12"),
                        QStringLiteral("Command13"), QStringLiteral("Command14")},
        .gotoLefts = {7320, 7800, 8280, 8760},
        .gotoWidth = 495,
        .gotoHeadingTopLeft = QPoint(5160, 120),
        .gotoHeadingColour = QColor(0xFF, 0xFF, 0xFF),
        .closeCaption = QStringLiteral("Clos&e"),
        .closeGeometry = Twips::rect(1200, 0, 1215, 495),
    };
    return layout;
}
} // namespace

z03d4::z03d4(Program &program) : ExerciseForm(program, QStringLiteral("z03d4"), frameLayout()) {}

void z03d4::buildExercise(QWidget &client)
{
    Q_UNUSED(client);
}

QStringList z03d4::frontToBack() const
{
    return {"Command3",  "Label4",    "Command10", "Command5",  "Command6", "Command7",
            "Command11", "Command12", "Command13", "Command14", "Command9", "Label5"};
}

QStringList z03d4::tabOrder() const
{
    return {"Command3",  "Command10", "Command5",  "Command6",  "Command7",
            "Command11", "Command12", "Command13", "Command14", "Command9"};
}

void z03d4::loadExercise()
{
    module1.setmessages();
    if (module1.exnum >= 4 && module1.exnum <= 6)
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
    widget()->setWindowTitle(module1.msgtitle);
}
