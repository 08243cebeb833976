/*
 * Runs three suffix exercises in one window: the learner completes a word in one box, types the
 * suffix in a second, and the two are joined into the answer. The exercise number in
 * module1.exnum, the bank of m_run and the labels have to agree, so the ways of changing exercise
 * set all three. The suffix label is also the source of the spoken texts, which makes
 * labelExercise a precondition for showItem. Code that touches m_view needs the window to be open,
 * between buildExercise and unload.
 */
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

// The run receives the banks of all three exercises at construction, so changing exercise later
// takes only a setBank and no new rules.
z03d1::z03d1(Program &program)
    : FirstAttemptForm(
          program, QStringLiteral("z03d1"),
          {.background = QColor(0xCE, 0xDD, 0xDD),
           .task = QStringLiteral("Put in the correct suffixes: complete the word in the word box "
                                  "and type its suffix into the suffix box beside it."),
           .startGives = QStringLiteral("the first word")},
          WordBanks::runRules())
{
}

const FrameControls &z03d1::buildExercise(QWidget &client)
{
    using Rows = FirstAttemptRows<View>;
    using K = Rows::K;
    using namespace FrameLook;
    // Built once and shared by every opening of the window, which works because nothing in it
    // depends on the instance; Label7 and Label3 therefore start empty and get their text from
    // labelExercise. Row order matters where controls overlap: Command13 comes before Command6 and
    // hides it, and Text2 comes before Text1 and lies in front of it. The tab order refers to
    // controls by name, so a renamed control has to be changed there too.
    static const ControlTable<View> table{
        .rows =
            {
                Rows::gotoButton<4>("Command16", 8640, 615),
                Rows::gotoButton<3>("Command13", 8040, 615),
                Rows::gotoButton<6>("Command15", 7440, 615),
                Rows::gotoButton<8>("Command14", 8640, 615),
                {K::in<&View::log>, box(ControlKind::LogBox, "Text3",
                                        Twips::rect(240, 1080, 8655, 2535), Rows::boxFont)
                                        .spoken("Words answered")},
                Rows::charButton("Command11", Twips::rect(120, 5280, 735, 495)),
                Rows::plus(),
                Rows::gotoButton<1>("Command10", 6840, 615),
                Rows::gotoButton<7>("Command8", 8040, 615),
                Rows::gotoButton<5>("Command7", 6840, 615),
                // Lies beneath Command13, hidden by it.
                {K::in<&View::again>,
                 button("Command6", "3&a", Twips::rect(8040, 0, 615, 495), largeFont)
                     .spoken("Exercise 3, second way in")},
                Rows::gotoButton<2>("Command5", 7440, 615),
                {K::in<&View::solution>,
                 button("Command4", "S&olution", Twips::rect(1080, 0, 1095, 495), buttonFont)
                     .disabledAtLoad()},
                Rows::close("Cl&ose", Twips::rect(2160, 0, 1095, 495)),
                {K::in<&View::next>,
                 button("Command2", "&Next", Twips::rect(3600, 4560, 1215, 495), buttonFont)
                     .disabledAtLoad()},
                {K::in<&View::suffix>, box(ControlKind::LineEdit, "Text2",
                                           Twips::rect(5160, 3840, 735, 495), Rows::boxFont)
                                           .coloured(white, black)
                                           .hungarianKeys()
                                           .spoken("Suffix")},
                {K::in<&View::start>,
                 button("Command1", "&Start", Twips::rect(0, 0, 1095, 495), buttonFont)},
                // Text2, in front, covers its last 15 twips.
                {K::in<&View::word>, box(ControlKind::AnswerLine, "Text1",
                                         Twips::rect(3120, 3840, 2055, 495), Rows::boxFont)
                                         .aligned(Qt::AlignRight | Qt::AlignVCenter)
                                         .hungarianKeys()
                                         .spokenWithContents("Word to complete")},
                {K::in<&View::number>, label("Label7", {}, Twips::rect(120, 600, 375, 375), arial)},
                {K::in<&View::suffixes>,
                 label("Label3", {}, Twips::rect(480, 3840, 2175, 495), largeFont)
                     .coloured(Colour::of(0xCC9866))
                     .centredFramed()},
                Rows::legend("Label6", Twips::rect(840, 5400, 8295, 375)),
                Rows::hint(6120, 3015),
                Rows::heading(4680, 120),
                {K::in<&View::title>, label("Label2", "Put in the correct  suffixes:",
                                            Twips::rect(480, 600, 4095, 375), arial)},
            },
        .tabOrder = {"Command1", "Text1", "Text2", "Command2", "Command3", "Command4", "Command5",
                     "Command6", "Command7", "Command8", "Command10", "Command9", "Command11",
                     "Text3", "Command14", "Command15", "Command13", "Command16"},
    };

    // The connections below use the pointers in the view, so it has to be built first.
    View &view = buildView(client, table, m_view);
    connectGuarded(view.again, &QPushButton::clicked, this, &z03d1::Command6_Click);
    connectRun(view, *view.suffix);
    return view;
}

void z03d1::unload()
{
    m_view.reset();
}

// Writes the number, suffixes and colour of one exercise. The hosts check must stay ahead of the
// table lookup, since sets has three rows and is indexed by the exercise number less one.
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
    // Has to follow the writing of the suffix label, because spokenSet reads that label. Exercise
    // 2 gives "Exercise 2, the suffixes -n or -on or -en or -ön."
    setTaskDetail(QStringLiteral("Exercise %1, the suffixes %2.").arg(exercise).arg(spokenSet()));
}

// text() returns a copy, so the replacement leaves the label itself with its slashes: "-ban/-ben"
// is spoken as "-ban or -ben".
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
    // Comes after setFocus because a disabled button cannot take the focus; disabling the focused
    // one makes Qt hand the focus on.
    own->setEnabled(false);
    if (from == OpenedFrom::MainMenu)
        labelExercise(exercise);
}

// Expects module1.exnum to be set before the window loads: felir labels by it and the run starts
// from it.
void z03d1::loadExercise()
{
    module1.setmessages();
    felir();
    widget()->setWindowTitle(module1.msgtitle);
    // Banks count from 0 and exercises from 1, so exercise 3 loads bank 2.
    m_run.load(module1.exnum - 1);
    m_view->start->setFocus();
}

void z03d1::felir()
{
    module1.setmessages();
    if (hosts(module1.exnum)) {
        labelExercise(module1.exnum);
        // Appends rather than assigns, so the result builds on what setmessages has left in
        // msgtitle; it has to run first.
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
    }
    widget()->setWindowTitle(module1.msgtitle);
}

// Leaves everything as it was for a number this window does not host. Otherwise fals enables the
// hosted buttons before the new one is disabled, so going from 1 to 2 frees button 1 and greys
// button 2. exnum must change before felir, which reads it for the labels and the title.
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

// Follows the steps of switchExercise for exercise 3 with two differences: it calls labelExercise
// instead of felir, so it does not rewrite the title, and it disables its own button, not "&3".
void z03d1::Command6_Click()
{
    fals();
    Change();
    module1.exnum = 3;
    m_run.setBank(2);
    labelExercise(3);
    m_view->again->setEnabled(false);
}

// Goes through all eight exercise numbers but enables only buttons that exist and belong to a
// hosted exercise; the others keep their state.
void z03d1::fals()
{
    for (int exercise = 1; exercise <= 8; ++exercise) {
        if (QPushButton *button = gotoButton(exercise); button && hosts(exercise))
            button->setEnabled(true);
    }
}

// Takes the number from the run's bank, not from exnum, so bank 1 gives a title ending in "Lecke:
// 2". When no run begins the old title stays.
void z03d1::runStarting(const FirstAttemptRun::Step &first)
{
    if (first.outcome != FirstAttemptRun::Outcome::NoRun)
        module1.msgtitle = QStringLiteral("Velmor! ---  3. Lecke: %1").arg(m_run.bank() + 1);
}

// The prompt goes into the editable word box, where the learner may alter its end before adding
// the suffix.
void z03d1::showItem(const FirstAttemptRun::Step &step)
{
    m_view->word->setText(step.prompt);
    sayItem(QStringLiteral("Word: %1, with %2.").arg(step.prompt, spokenSet()));
}

// Only the joined text counts, not where it is split: "hid" with "at" and "hidat" with an empty
// suffix box both give "hidat". Each half is trimmed on its own, so a space between word and
// suffix does not end up inside the answer.
QString z03d1::answerText()
{
    return trimSpaces(m_view->word->text()) + trimSpaces(m_view->suffix->text());
}

void z03d1::clearAnswered()
{
    m_view->word->clear();
    // Emptied by a new text rather than clear(), which would keep every answer for undo.
    m_view->suffix->setText(QString());
}

// Unlike clearAnswered, this empties the suffix box with clear(), which keeps the removed text
// within reach of undo.
void z03d1::clearItem()
{
    m_view->word->clear();
    m_view->suffix->clear();
}
