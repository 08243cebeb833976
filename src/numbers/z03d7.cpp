/*
 * Shows a numeral and its noun, takes the learner's words from the box between them and hands them
 * over as cleaned text. buildExercise creates the controls and connects them to the run; after
 * that the overrides fill, read and clear them as the run moves on. All of them go through m_view,
 * which unload empties, so they may run only while the window is built. The run supplies the
 * numeral, but noun and plate come straight from the NumberItems table. Reading an answer may also
 * rewrite the box, since repeated spaces are collapsed in place.
 */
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

// Replacing the first run of `width` spaces by one space until no such run is left: a run of n
// spaces keeps (n - 1) % (width - 1) + 1 of them. One pass, however long the answer.
QString collapseSpaces(const QString &text, qsizetype width)
{
    // The width must be at least 2, because a width of 1 would make the remainder below divide by
    // zero; sp turns shorter patterns away.
    QString collapsed;
    collapsed.reserve(text.size());
    qsizetype run = 0;
    const auto endRun = [&] {
        // Runs shorter than the width stay as they are. With width 3, four spaces become (4 - 1) %
        // 2 + 1 = 2 and five become 1; with width 2, any run ends as a single space.
        if (run > 0)
            collapsed.append(QString(run < width ? run : (run - 1) % (width - 1) + 1, u' '));
        run = 0;
    };
    for (const QChar c : text) {
        if (c == u' ') {
            ++run;
            continue;
        }
        // Spaces are only counted until another character arrives, so the shortened run has to be
        // written out before that character.
        endRun();
        collapsed.append(c);
    }
    // Spaces at the end of the text have no character after them to close the run; without this
    // call they would be lost.
    endRun();
    return collapsed;
}
} // namespace

// The controls that belong to this exercise alone, added to the shared ones of the base. Each row
// of the table in buildExercise that starts with K::in names the member its control goes into, so
// a new member needs a row of its own.
struct z03d7::View : FirstAttemptControls {
    QLabel *number;       // Label7
    QLabel *title;        // Label2
    ImageBox *plate;      // Image1
    QLabel *numeral;      // Label8
    AnswerBox *answer;    // Text2
    QPlainTextEdit *noun; // Text1
};

z03d7::z03d7(Program &program)
    : FirstAttemptForm(program, QStringLiteral("z03d7"),
                       {.background = QColor(0xCE, 0xDD, 0xDD),
                        .aboutItem = "mnuabout",
                        .task = QStringLiteral("Write the numbers in words: type in words the "
                                               "number that stands before the noun."),
                        .startGives = QStringLiteral("the first number")},
                       NumberItems::runRules())
{
    setSolutionFocusesAnswer(true);
}

z03d7::~z03d7() = default;

FirstAttemptControls &z03d7::runControls() const
{
    // Dereferences m_view, so it must not be called before buildExercise or after unload.
    return *m_view;
}

const FrameControls &z03d7::buildExercise(QWidget &client)
{
    using Rows = FirstAttemptRows<View>;
    using K = Rows::K;
    using namespace FrameLook;
    // The boxes of the line wrap their text at their width, centred, with no scroll bars, and
    // Tab moves on to the next control as in every other box.
    const auto lineBox = [](ControlKind kind, const char *name, const QRect &place) {
        return box(kind, name, place, Rows::boxFont)
            .aligned(Qt::AlignHCenter)
            .wrapping(QTextOption::WrapAtWordBoundaryOrAnywhere)
            .tabsOn();
    };
    // Buttons and boxes lie over the labels they touch; the numeral lies over its plate.
    static const ControlTable<View> table{
        .rows =
            {
                {K::in<&View::start>,
                 button("Command1", "&Start", Twips::rect(0, 0, 1095, 495), buttonFont).onBase()},
                {K::in<&View::solution>,
                 button("Command4", "Sol&ution", Twips::rect(1080, 0, 1095, 495), buttonFont)
                     .onBase()
                     .disabledAtLoad()},
                Rows::close("Clos&e", Twips::rect(2160, 0, 1095, 495)),
                Rows::gotoButton<1>("Command10", 6840, 615),
                Rows::gotoButton<2>("Command5", 7440, 615),
                Rows::gotoButton<3>("Command13", 8040, 615),
                Rows::gotoButton<4>("Command16", 8640, 615),
                Rows::gotoButton<5>("Command7", 6840, 615),
                Rows::gotoButton<6>("Command15", 7440, 615),
                Rows::gotoButton<7>("Command8", 8040, 615),
                Rows::gotoButton<8>("Command14", 8640, 615),
                {K::in<&View::next>,
                 button("Command2", "&Next", Twips::rect(3600, 4560, 1215, 495), buttonFont)
                     .onBase()
                     .disabledAtLoad()},
                Rows::plus(),
                Rows::charButton("Command11", Twips::rect(0, 5280, 735, 495)),
                {K::in<&View::log>, box(ControlKind::LogBox, "Text3",
                                        Twips::rect(240, 1080, 8655, 2535), Rows::boxFont)
                                        .tabsOn()
                                        .spoken("Numbers answered")},
                {K::in<&View::answer>,
                 lineBox(ControlKind::AnswerBox, "Text2", Twips::rect(1080, 3840, 3255, 495))
                     .coloured(white, black)
                     .hungarianKeys()
                     .spoken("The number in words")},
                {K::in<&View::noun>,
                 lineBox(ControlKind::TextBox, "Text1", Twips::rect(4320, 3840, 2175, 495))
                     .readOnlyText(true)
                     .spokenWithContents("Noun after the number")},
                {K::in<&View::numeral>,
                 label("Label8", {}, Twips::rect(150, 3840, 750, 495), largeFont)
                     .coloured(white)
                     .centredFramed()
                     .spoken(numeralName)},
                {K::in<&View::plate>,
                 image("Image1", Twips::rect(60, 3735, 945, 720), ":/plate.svg")
                     .framed()
                     .hiddenAtLoad()
                     .spoken("Plate: the number is a name here")},
                Rows::heading(4680, 120),
                {K::in<&View::number>, label("Label7", {}, Twips::rect(120, 600, 375, 375), arial)},
                {K::in<&View::title>, label("Label2", "Write the numbers in words.",
                                            Twips::rect(480, 600, 4095, 375), arial)},
                Rows::hint(6600, 2535),
                Rows::legend("Label6", Twips::rect(720, 5400, 8415, 375)),
            },
        // Labels hold their places but take no focus; the empty label of place 12 is not made.
        .tabOrder = {"Label2",    "Command1", "Text1",     "Text2",     "Command2", "Command3",
                     "Command4",  "Label4",   "Command5",  "Command7",  "Command8", "Command10",
                     "Command9",  "Label5",   "Label6",    "Command11", "Text3",    "Command14",
                     "Command15", "Label7",   "Command13", "Command16", "Label8"},
    };

    // The table is static and made only once, whereas m_view is empty again after each unload and
    // has to be filled before the run is connected to its controls.
    View &view = buildView(client, table, m_view);
    connectRun(view, *view.answer);
    return view;
}

void z03d7::unload()
{
    // Drops the pointers to the controls in one step; nothing here may use them until
    // buildExercise has run again.
    m_view.reset();
}

void z03d7::opened(int exercise, OpenedFrom from)
{
    // The base class goes first, then the labels get their final texts: the table leaves Label7
    // empty and ends the title with a full stop instead of a colon.
    ExerciseForm::opened(exercise, from);
    m_view->number->setText(QStringLiteral("7."));
    m_view->title->setText(QStringLiteral("Write the numbers in words:"));
}

void z03d7::loadExercise()
{
    module1.setmessages();
    m_run.load(0);
    // The number is appended to module1's own title, not to a copy, so whatever reads msgtitle
    // later sees it as well. The caption is set after this for the same reason.
    module1.msgtitle += QStringLiteral(" 7.");
    widget()->setWindowTitle(module1.msgtitle);
    m_view->start->setFocus();
}

void z03d7::runStarting(const FirstAttemptRun::Step &first)
{
    // Only buttons change here, so the first item is not needed. Solution was disabled at load and
    // becomes usable now.
    Q_UNUSED(first);
    // Plus waits for the end of the run.
    m_view->solution->setEnabled(true);
    m_view->plus->setEnabled(false);
}

void z03d7::showItem(const FirstAttemptRun::Step &step)
{
    View &view = *m_view;
    // The step's index is used directly on the table, which works because runRules keeps the
    // table's order. Items 21 and 22 both show "4", and only this lookup tells "doboz gyufa"
    // without a plate from "ajtó" with one.
    const NumberItems::Item &item = NumberItems::items.at(std::size_t(step.item));
    showNamed(*view.numeral, numeralName, step.prompt);
    view.noun->setPlainText(item.noun.toString());
    // Hidden first, so that the plate of an earlier item does not stay behind a plain number.
    view.plate->hide();
    if (item.plate)
        view.plate->show();
    // Says in words what the plate shows: item 22 gives "Number: 4, a name, noun: ajtó."
    sayItem(QStringLiteral("Number: %1%2, noun: %3.")
                .arg(step.prompt, item.plate ? QStringLiteral(", a name") : QString(),
                     item.noun.toString()));
}

QString z03d7::answerText()
{
    // Has to come before the box is read, because it rewrites the box: "a  hetes" turns into "a
    // hetes", the form the key has. A single space may remain at either end, hence the trimming
    // afterwards.
    sp(QStringLiteral("  "));
    return trimSpaces(boxText(*m_view->answer->document()));
}

void z03d7::clearItem()
{
    showNamed(*m_view->numeral, numeralName, QString());
    m_view->noun->clear();
    m_view->answer->clear();
}

void z03d7::sp(const QString &pattern)
{
    // Accepts only patterns made wholly of spaces, two or more; anything else leaves the box
    // untouched.
    if (pattern.size() < 2 || pattern.count(u' ') != pattern.size())
        return;
    AnswerBox &answer = *m_view->answer;
    const QString typed = boxText(*answer.document());
    // With nothing to collapse, the learner's caret and undo history stay as they are.
    if (!typed.contains(pattern))
        return;
    // The whole answer is replaced at once, as one step that undo can take back.
    QTextCursor all(answer.document());
    all.select(QTextCursor::Document);
    all.insertText(collapseSpaces(typed, pattern.size()));
    // After the insertion the cursor stands behind the new text, so the caret moves to the end of
    // the answer.
    answer.setTextCursor(all);
}
