#include "z03d7.h"

#include "shell/answers.h"
#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/logbox.h"
#include "shell/program.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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

// A multi-line text box one line high: the text wraps at its width, it has no scroll bars, and
// Tab moves on to the next control as in every other box.
QPlainTextEdit *addTextBox(QWidget *parent, const QString &name, const QRect &geometry,
                           const QFont &font)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(font);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption centred = box->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(centred);
    return box;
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

void copyColumn(std::vector<QString> &list, QStringView NumberItems::Item::*column)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list.at(i) = (NumberItems::items.at(i).*column).toString();
}

constexpr int lastStandard = int(NumberItems::standardCount) - 1;
constexpr int lastExtended = int(NumberItems::items.size()) - 1;
} // namespace

z03d7::z03d7(Program &program) : ExerciseForm(program, QStringLiteral("z03d7"), frameLayout()) {}

void z03d7::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont boxFont = windowFont("MS Serif", 13.5);
    const QFont arial = windowFont("Arial", 12);

    QPushButton *start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                                   Twips::rect(0, 0, 1095, 495), buttonFont);
    setColours(*start, windowColour());
    connect(start, &QPushButton::clicked, this, &z03d7::Command1_Click);

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command4"), QStringLiteral("Sol&ution"),
                  Twips::rect(1080, 0, 1095, 495), buttonFont);
    setColours(*solution, windowColour());
    solution->setEnabled(false);
    connect(solution, &QPushButton::clicked, this, &z03d7::Command4_Click);

    addLabel(&client, QStringLiteral("Label7"), QString(), Twips::rect(120, 600, 375, 375), arial);
    addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Write the numbers in words."),
             Twips::rect(480, 600, 4095, 375), arial);

    auto *log = new LogBox(&client);
    log->setObjectName(QStringLiteral("Text3"));
    log->setGeometry(Twips::rect(240, 1080, 8655, 2535));
    log->setFont(boxFont);
    log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    log->setTabChangesFocus(true);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setAccessibleName(QStringLiteral("Numbers answered"));
    connect(log, &QPlainTextEdit::textChanged, this, &z03d7::Text3_Change);

    ImageBox *plate = addImage(&client, QStringLiteral("Image1"), Twips::rect(60, 3735, 945, 720),
                               loadPicture(QStringLiteral(":/plate.svg")));
    plate->setAccessibleName(QStringLiteral("Plate: the number is a name here"));
    setSingleBorder(*plate);
    plate->hide();

    QLabel *numeral = addLabel(&client, QStringLiteral("Label8"), QString(),
                               Twips::rect(150, 3840, 750, 495), windowFont("MS Sans Serif", 13.5));
    setSingleBorder(*numeral);
    numeral->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*numeral, QColor(0xFF, 0xFF, 0xFF));

    QPlainTextEdit *answer =
        addTextBox(&client, QStringLiteral("Text2"), Twips::rect(1080, 3840, 3255, 495), boxFont);
    setColours(*answer, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    answer->installEventFilter(program.hungarianKeys());
    answer->setAccessibleName(QStringLiteral("The number in words"));

    QPlainTextEdit *noun =
        addTextBox(&client, QStringLiteral("Text1"), Twips::rect(4320, 3840, 2175, 495), boxFont);
    noun->setReadOnly(true);
    noun->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    nameByContents(*noun, QStringLiteral("Noun after the number"));

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(3600, 4560, 1215, 495), buttonFont);
    setColours(*next, windowColour());
    next->setEnabled(false);
    connect(next, &QPushButton::clicked, this, &z03d7::Command2_Click);
    if (auto *form = qobject_cast<FormWidget *>(client.window()))
        form->setDefaultButton(next);

    QLabel *hint = addLabel(&client, QStringLiteral("Label5"),
                            QStringLiteral(" If you want to practise with an extended variant  of "
                                           "this exercise, click the \"Plus\" button:"),
                            Twips::rect(6600, 3720, 2535, 1095), buttonFont);
    setSingleBorder(*hint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*hint, QColor(0xC0, 0xFF, 0xC0));

    connect(addButton(&client, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                      Twips::rect(7320, 4800, 735, 495), buttonFont),
            &QPushButton::clicked, this, &z03d7::Command9_Click);
}

QStringList z03d7::frontToBack() const
{
    // Buttons and boxes lie over the labels they touch; the numeral lies over its plate.
    return {"Command1",  "Command4",  "Command3",  "Command10", "Command5",  "Command13",
            "Command16", "Command7",  "Command15", "Command8",  "Command14", "Command2",
            "Command9",  "Command11", "Text3",     "Text2",     "Text1",     "Label8",
            "Image1",    "Label4",    "Label7",    "Label2",    "Label5",    "Label6"};
}

QStringList z03d7::tabOrder() const
{
    return {"Command1", "Text1",     "Text2",     "Command2",  "Command3", "Command4",
            "Command5", "Command7",  "Command8",  "Command10", "Command9", "Command11",
            "Text3",    "Command14", "Command15", "Command13", "Command16"};
}

void z03d7::opened(int exercise, OpenedFrom from)
{
    ExerciseForm::opened(exercise, from);
    control<QLabel>(QStringLiteral("Label7"))->setText(QStringLiteral("7."));
    control<QLabel>(QStringLiteral("Label2"))
        ->setText(QStringLiteral("Write the numbers in words:"));
}

z03d7::RunState z03d7::runState() const
{
    RunState state{cur, done, total, missed, plusmode, 0, false};
    for (const QString &numeral : numerals)
        state.emptied += numeral.isEmpty() ? 1 : 0;
    state.curInPlay = cur >= 0 && std::size_t(cur) < numerals.size() && !numerals.at(cur).isEmpty();
    return state;
}

void z03d7::loadExercise()
{
    module1.setmessages();
    egylista();
    ketlista();
    harlista();
    done = 0;
    cur = 0;
    module1.msgtitle += QStringLiteral(" 7.");
    widget()->setWindowTitle(module1.msgtitle);
    ctrl<QPushButton>("Command1").setFocus();
}

void z03d7::Command1_Click()
{
    guarded([this] {
        ctrl<QPushButton>("Command2").setEnabled(true);
        ctrl<QPushButton>("Command4").setEnabled(true);
        ctrl<QPushButton>("Command9").setEnabled(false);
        ctrl<QPlainTextEdit>("Text3").clear();
        egylista();
        if (plusmode == 0) {
            total = lastStandard + 1;
            draw(0, lastStandard);
        } else {
            total = lastExtended + 1;
            draw(0, lastExtended);
        }
        ctrl<QPlainTextEdit>("Text2").setFocus();
        ctrl<QPushButton>("Command1").setEnabled(false);
        ctrl<QPushButton>("Command2").setEnabled(true);
        ctrl<QPushButton>("Command4").setEnabled(true);
    });
}

void z03d7::draw(int lo, int hi)
{
    guarded([&] {
        if (!(done < total)) {
            showMessage(widget(), QMessageBox::Critical, module1.msgdone, module1.msgtitle);
            ctrl<QPushButton>("Command2").setEnabled(false);
            ctrl<QPushButton>("Command4").setEnabled(false);
            ctrl<QPushButton>("Command9").setEnabled(true);
            done = 0;
            total = 0;
            auto &start = ctrl<QPushButton>("Command1");
            start.setEnabled(true);
            start.setText(QStringLiteral("&Restart"));
            start.setFocus();
            return;
        }
        do {
            cur = program.drawIndex(lo, hi);
        } while (numerals.at(cur).isEmpty());
        ctrl<QLabel>("Label8").setText(numerals.at(cur));
        ctrl<QPlainTextEdit>("Text1").setPlainText(nouns.at(cur));
        auto &plate = ctrl<ImageBox>("Image1");
        plate.hide();
        if (NumberItems::items.at(cur).plate)
            plate.show();
    });
}

void z03d7::Randi()
{
    guarded([this] {
        if (plusmode == 0)
            draw(0, lastStandard);
        else
            draw(0, lastExtended);
    });
}

void z03d7::Command2_Click()
{
    guarded([this] {
        sp(QStringLiteral("  "));
        control();
    });
}

void z03d7::sp(const QString &pattern)
{
    guarded([&] {
        if (pattern.size() < 2 || pattern.count(u' ') != pattern.size())
            return;
        auto &answer = ctrl<QPlainTextEdit>("Text2");
        const QString typed = boxText(*answer.document());
        if (!typed.contains(pattern))
            return;
        // The whole answer is replaced at once, as one step that undo can take back.
        QTextCursor all(answer.document());
        all.select(QTextCursor::Document);
        all.insertText(collapseSpaces(typed, pattern.size()));
        answer.setTextCursor(all);
    });
}

void z03d7::control()
{
    guarded([this] {
        if (trimSpaces(boxText(*ctrl<QPlainTextEdit>("Text2").document())) == keys.at(cur))
            accept();
        else
            reject();
    });
}

void z03d7::reject()
{
    guarded([this] {
        missed = 1;
        program.beep();
        showMessage(widget(), QMessageBox::Warning, module1.msgwrong, module1.msgtitle);
    });
}

void z03d7::accept()
{
    guarded([this] {
        auto &log = ctrl<LogBox>("Text3");
        const QString entry = keys.at(cur) + u' ' + nouns.at(cur);
        if (missed == 0) {
            log.appendEntry(entry + QStringLiteral("; "));
            numerals.at(cur).clear();
            ++done;
        } else {
            log.appendEntry(entry + QStringLiteral("*; "));
            missed = 0;
        }
        ctrl<QLabel>("Label8").clear();
        ctrl<QPlainTextEdit>("Text1").clear();
        auto &answer = ctrl<QPlainTextEdit>("Text2");
        answer.clear();
        answer.setFocus();
        Randi();
    });
}

void z03d7::Command4_Click()
{
    showMessage(widget(), QMessageBox::Warning,
                QStringLiteral("The correct solution is: ") + keys.at(cur), module1.msgtitle);
    // The window may have been closed while the message was up.
    if (auto *answer = control<QPlainTextEdit>(QStringLiteral("Text2")))
        answer->setFocus();
}

void z03d7::Command9_Click()
{
    Change();
    plusmode = 1;
    for (const char *name : {"Label5", "Command9"}) {
        if (auto *shown = control<QWidget>(QString::fromLatin1(name)))
            shown->hide();
    }
    if (auto *start = control<QPushButton>(QStringLiteral("Command1")))
        start->setFocus();
}

void z03d7::Change()
{
    guarded([this] {
        auto &start = ctrl<QPushButton>("Command1");
        start.setEnabled(true);
        start.setText(QStringLiteral("&Start"));
        ctrl<QLabel>("Label5").show();
        ctrl<QPushButton>("Command9").show();
        ctrl<QPlainTextEdit>("Text1").clear();
        ctrl<QPlainTextEdit>("Text2").clear();
        ctrl<QLabel>("Label8").clear();
        ctrl<QPlainTextEdit>("Text3").clear();
        cur = 0;
        done = 0;
        total = 0;
        plusmode = 0;
    });
}

void z03d7::Text3_Change()
{
    // The newest entries stay in view.
    if (auto *log = control<QPlainTextEdit>(QStringLiteral("Text3")))
        log->moveCursor(QTextCursor::End); // also scrolls to it
}

void z03d7::egylista()
{
    copyColumn(numerals, &NumberItems::Item::numeral);
}

void z03d7::ketlista()
{
    copyColumn(keys, &NumberItems::Item::key);
}

void z03d7::harlista()
{
    copyColumn(nouns, &NumberItems::Item::noun);
}
