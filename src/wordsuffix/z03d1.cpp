#include "z03d1.h"

#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/program.h"

#include <QLabel>
#include <QLineEdit>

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

z03d1::z03d1(Program &program) : ExerciseForm(program, QStringLiteral("z03d1"), frameLayout()) {}

void z03d1::buildExercise(QWidget &client)
{
    const QFont arial = windowFont("Arial", 12);
    addLabel(&client, QStringLiteral("Label7"), QString(), Twips::rect(120, 600, 375, 375), arial);
    QLabel *suffixes =
        addLabel(&client, QStringLiteral("Label3"), QString(), Twips::rect(480, 3840, 2175, 495),
                 windowFont("MS Sans Serif", 13.5));
    setSingleBorder(*suffixes);
    suffixes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*suffixes, QColor(0xCC, 0x98, 0x66));
    addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Put in the correct  suffixes:"),
             Twips::rect(480, 600, 4095, 375), arial);

    for (const char *name : {"Text1", "Text2"}) {
        auto *box = new QLineEdit(&client);
        box->setObjectName(QString::fromLatin1(name));
        box->installEventFilter(program.hungarianKeys());
    }
    client.findChild<QLineEdit *>(QStringLiteral("Text1"))
        ->setGeometry(Twips::rect(3120, 3840, 2055, 495));
    client.findChild<QLineEdit *>(QStringLiteral("Text2"))
        ->setGeometry(Twips::rect(5160, 3840, 735, 495));
}

QStringList z03d1::frontToBack() const
{
    return {"Command16", "Command13", "Command15", "Command14", "Text3",    "Command11",
            "Command9",  "Command10", "Command8",  "Command7",  "Command6", "Command5",
            "Command4",  "Command3",  "Command2",  "Text2",     "Command1", "Text1",
            "Label7",    "Label3",    "Label6",    "Label5",    "Label4",   "Label2"};
}

QStringList z03d1::tabOrder() const
{
    return {"Command1",  "Text1",    "Text2",     "Command2",  "Command3",  "Command4",
            "Command5",  "Command6", "Command7",  "Command8",  "Command10", "Command9",
            "Command11", "Text3",    "Command14", "Command15", "Command13", "Command16"};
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
    if (exercise < 1 || exercise > 3)
        return;
    const SuffixSet &set = sets[exercise - 1];
    control<QLabel>(QStringLiteral("Label7"))->setText(QString::fromUtf8(set.number));
    auto *suffixes = control<QLabel>(QStringLiteral("Label3"));
    suffixes->setText(QString::fromUtf8(set.suffixes));
    setColours(*suffixes, set.background);
}

void z03d1::loadExercise()
{
    module1.setmessages();
    if (module1.exnum >= 1 && module1.exnum <= 3) {
        labelExercise(module1.exnum);
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
    }
    widget()->setWindowTitle(module1.msgtitle);
}
