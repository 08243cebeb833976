/*
 * Connects the controls of the sentence window to the run in m_run: the click handlers pass on
 * what the learner did, and the Step that comes back decides what is shown. Command1_Click starts
 * a run and shows its first sentence. Command2_Click checks an answer, logs a right one and hands
 * the Step to draw, which shows the next sentence or ends the run. Start learns its exercise from
 * the disabled exercise button, which switchExercise sets. m_view is dropped in unload while m_run
 * stays, so code after a message box first checks that the window is still open.
 */
#include "z03d4.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <array>
#include <optional>

namespace {
const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor red(0xFF, 0x00, 0x00);

// The person picture of a sentence, as a screen reader says it.
QString spokenPerson(SentenceBanks::Person person)
{
    // The enum value is the index, so these entries must keep the order of SentenceBanks::Person,
    // with the empty one for a sentence without a person. The accented letters need fromUtf8.
    static const char *const people[] = {"", "Person 1, én: ", "Person 2, te: ", "Person 3: "};
    return QString::fromUtf8(people[std::size_t(person)]);
}

// The gap's background in a run of exercise 4, 5 or 6.
QColor gapBackground(int exercise)
{
    // Exercise 5 gives index 1, the pale yellow. A number outside 4 to 6 would index past the
    // array, so callers must have a real run first.
    static const QColor colours[3] = {QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xFF, 0xC0), white};
    return colours[exercise - 4];
}

} // namespace

// The table in buildExercise names a member for most of these pointers. The exercises array has no
// row there: loadExercise fills it from the frame's go-to row.
struct z03d4::View : FrameControls {
    QPushButton *start;                     // Command1
    QPushButton *solution;                  // Command8
    QLabel *title;                          // Label2
    QPlainTextEdit *log;                    // Text4
    AnswerBox *stem;                        // Text2
    AnswerBox *gap;                         // Text1
    QPlainTextEdit *end;                    // Text3
    PictureBox *illustration;               // Picture1
    std::array<ImageBox *, 3> people;       // Image1 to Image3
    QPushButton *next;                      // Command2
    QLabel *hint;                           // Label1
    QPushButton *plus;                      // Plus
    std::array<QPushButton *, 3> exercises; // "&4" Command7, "&5" Command11, "&6" Command12
};

// The run keeps a reference to the program's random draw, so that object has to outlive this
// window object.
z03d4::z03d4(Program &program)
    : ExerciseForm(
          program, QStringLiteral("z03d4"),
          {.background = QColor(0x00, 0x80, 0x80),
           .task = QStringLiteral("Put in the missing suffixes: type the suffix that the sentence "
                                  "lacks into the gap; where it lengthens the last vowel of the "
                                  "stem, mend the stem box before the gap too."),
           .startGives = QStringLiteral("the first sentence")},
          {.howToFocusesAnswer = true}),
      m_run(program.randomDraw())
{
}

// Defined here because the unique_ptr can delete a View only where the struct is complete; the
// header merely declares it.
z03d4::~z03d4() = default;

const FrameControls &z03d4::buildExercise(QWidget &client)
{
    using K = Kept<View>;
    using Frame = FrameRows<View>;
    using FrameLook::arial, FrameLook::buttonFont, FrameLook::white;
    constexpr TableFont boxFont{"MS Serif", 12};
    // The boxes of the sentence line.
    const auto lineBox = [&](ControlKind kind, const char *name, const QRect &place) {
        return box(kind, name, place, boxFont).coloured(white);
    };
    // At 15 twips to the pixel a picture is 34 by 35 pixels. The left edges lie 480 twips apart
    // and the width is 510, so neighbours overlap by 2 pixels; showSentence therefore shows one at
    // a time.
    const auto person = [](const char *name, int left, const char *spoken, const char *picture) {
        return image(name, Twips::rect(left, 4320, 510, 525), picture)
            .framed()
            .hiddenAtLoad()
            .spoken(spoken);
    };
    // Being static, the table is built at the first opening and reused at later ones. Anything
    // that differs between openings belongs in loadExercise or felir, not in a row here.
    static const ControlTable<View> table{
        .rows =
            {
                {K::in<&View::start>,
                 button("Command1", "&Start", Twips::rect(0, 0, 1215, 495), buttonFont).onBase()},
                Frame::close("Clos&e", Twips::rect(1200, 0, 1215, 495)),
                {K::in<&View::solution>,
                 button("Command8", "Sol&ution", Twips::rect(2400, 0, 1215, 495), buttonFont)
                     .onBase()
                     .disabledAtLoad()},
                Frame::heading(5160, 120, white),
                Frame::gotoButton<1>("Command10", 7320, 495),
                Frame::gotoButton<2>("Command5", 7800, 495),
                Frame::gotoButton<3>("Command6", 8280, 495),
                Frame::gotoButton<4>("Command7", 8760, 495),
                Frame::gotoButton<5>("Command11", 7320, 495),
                Frame::gotoButton<6>("Command12", 7800, 495),
                Frame::gotoButton<7>("Command13", 8280, 495),
                Frame::gotoButton<8>("Command14", 8760, 495),
                {K::in<&View::title>, label("Label2", "3.  Put in the missing suffixes.",
                                            Twips::rect(240, 600, 4215, 375), arial)
                                          .inColour(white)},
                // The sentence line: the gap lies over the 15 twips of the stem box and of the
                // end box that it shares with them.
                {K::in<&View::gap>,
                 lineBox(ControlKind::AnswerBox, "Text1", Twips::rect(4440, 3720, 855, 495))
                     .inColour(FrameLook::black)
                     .aligned(Qt::AlignLeft)
                     .hungarianKeys()
                     .spoken("The missing suffix")},
                {K::in<&View::stem>,
                 lineBox(ControlKind::AnswerBox, "Text2", Twips::rect(240, 3720, 4215, 495))
                     .aligned(Qt::AlignRight)
                     .hungarianKeys()
                     .spokenWithContents("Sentence up to the gap")},
                {K::in<&View::end>,
                 lineBox(ControlKind::TextBox, "Text3", Twips::rect(5280, 3720, 3615, 495))
                     .aligned(Qt::AlignLeft)
                     .readOnlyText()
                     .tabsOn()
                     .spokenWithContents("Rest of the sentence")},
                // Not a LogBox: this log is a text box the learner may write in and undo, with
                // centred lines, as its table has it.
                {K::in<&View::log>,
                 box(ControlKind::TextBox, "Text4", Twips::rect(240, 960, 8775, 2655), boxFont)
                     .coloured(Colour::of(0xC0FFC0))
                     .aligned(Qt::AlignHCenter)
                     .severalLines()
                     .tabsOn()
                     .spoken("Sentences answered")},
                {K::in<&View::illustration>,
                 ControlDesign{.kind = ControlKind::Picture,
                               .name = "Picture1",
                               .place = Twips::rect(525, 4320, 2130, 735)}
                     .coloured(white)
                     .framed()
                     .hiddenAtLoad()
                     .spoken("Where the ball is: in a box, on a board")},
                {nullptr, image("Image5", Twips::rect(1080, 360, 1005, 345), ":/ballonboard.svg")
                              .spoken("A ball on a board")
                              .inside("Picture1")},
                {nullptr, image("Image4", Twips::rect(45, 45, 990, 660), ":/ballinbox.svg")
                              .spoken("A ball in a box")
                              .inside("Picture1")},
                {K::at<&View::people, 0>, person("Image1", 2760, "Person 1", ":/person1.svg")},
                {K::at<&View::people, 1>, person("Image2", 3240, "Person 2", ":/person2.svg")},
                {K::at<&View::people, 2>, person("Image3", 3720, "Person 3", ":/person3.svg")},
                {K::in<&View::next>,
                 button("Command2", "&Next", Twips::rect(4320, 4320, 1215, 495), buttonFont)
                     .onBase()
                     .disabledAtLoad()},
                {K::in<&View::plus>,
                 button("Plus", "&Plus", Twips::rect(7920, 4920, 975, 495), buttonFont)},
                {K::in<&View::hint>,
                 label("Label1",
                       "If you want to practise with an extended variant of the selected "
                       "exercise, click the \"Plus\" button.",
                       Twips::rect(2880, 4920, 5055, 615), buttonFont)
                     .coloured(Colour::of(0x000040), Colour::of(0xFFFFC0))
                     .centredFramed()},
                Frame::charButton("Command9", Twips::rect(120, 5400, 855, 495)),
                Frame::legend("Label5", Twips::rect(960, 5520, 8175, 375), FrameTexts::legend(),
                              boxFont, Colour(), white, false),
            },
        // Labels and the picture box hold their places but take no focus.
        .tabOrder = {"Label2",    "Command1",  "Text2",     "Text1",     "Command2",  "Command3",
                     "Label4",    "Command5",  "Command6",  "Command7",  "Command10", "Text3",
                     "Label1",    "Plus",      "Label5",    "Command9",  "Command8",  "Text4",
                     "Command11", "Command12", "Command13", "Command14", "Picture1"},
    };

    View &v = buildView(client, table, m_view);
    connectGuarded(v.start, &QPushButton::clicked, this, &z03d4::Command1_Click);
    connectGuarded(v.solution, &QPushButton::clicked, this, &z03d4::Command8_Click);
    keepNewestLineInView(*v.log);
    connectGuarded(v.gap, &AnswerBox::gotFocus, this, &z03d4::Text1_GotFocus);
    setAnswerBox(v.gap);
    connectGuarded(v.next, &QPushButton::clicked, this, &z03d4::Command2_Click);
    setDefaultButton(v.next);
    connectGuarded(v.plus, &QPushButton::clicked, this, &z03d4::Plus_Click);
    return v;
}

void z03d4::loadExercise()
{
    module1.setmessages();
    // The bank is filled before the learner can press Start, which draws from it.
    m_run.load();
    // The frame's go-to row is reachable once the window is up.
    for (int exercise = 4; exercise <= 6; ++exercise)
        m_view->exercises.at(std::size_t(exercise - 4)) = gotoButton(exercise);
    felir();
    m_view->start->setFocus();
}

// After this m_view is null and references to the old View dangle. Ending the run as well makes
// kind() empty, so the gap gets black text at the next opening until a run starts.
void z03d4::unload()
{
    m_run.unload();
    m_view.reset();
}

// Called at opening and again after a switch of exercise. When module1.exnum is not one of this
// window's exercises, the title label keeps its caption from the table and the ball picture stays
// hidden.
void z03d4::felir()
{
    module1.setmessages();
    if (hosts(module1.exnum)) {
        m_view->title->setText(
            QStringLiteral("%1. Put in the missing suffixes.").arg(module1.exnum));
        // The number is appended to the shared title in place: for exercise 5, " 5." goes on its
        // end before the text becomes the window title.
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
        if (module1.exnum == 4)
            m_view->illustration->show();
    }
    widget()->setWindowTitle(module1.msgtitle);
}

void z03d4::Command1_Click()
{
    View &v = *m_view;
    v.next->setEnabled(true);
    setDefaultButton(v.next);
    v.solution->setEnabled(true);
    v.plus->setEnabled(false);
    // The button's caption is the state: the exact text "&Restart" means a finished run is being
    // repeated, and any other caption is a first start. A change to that caption must be made here
    // too.
    const bool restart = v.start->text() == QLatin1String("&Restart");
    if (restart)
        v.log->clear();

    // The exercise on show is the one whose button is disabled.
    int exercise = 0;
    // With button 5 disabled the loop passes 4, stops at 5 and sets exercise to 5. If all three
    // are enabled it stays 0, and the run falls back on the run kind it already has.
    for (int shown = 4; shown <= 6 && exercise == 0; ++shown) {
        if (!v.exercises.at(std::size_t(shown - 4))->isEnabled())
            exercise = shown;
    }
    const SentenceRun::Step first = m_run.start(restart, exercise);
    // Without a run the Step's exercise is 0, which gapBackground would turn into index -4, so the
    // gap is coloured for Next alone.
    if (first.outcome == SentenceRun::Outcome::Next)
        setColours(*v.gap, gapBackground(first.exercise));
    showSentence(first.shown);
    // Focus moves after the run has started, because Text1_GotFocus picks the text colour from the
    // run kind. It also moves before Start is disabled, since Qt passes focus on by itself when
    // the focused button is disabled.
    v.gap->setFocus();
    v.start->setEnabled(false);
}

void z03d4::showSentence(const SentenceRun::Sentence &sentence)
{
    hidePersonPictures();
    // Person values start at 1 and the array at 0, so person 2 shows people[1]. None has no
    // picture and must not reach the subtraction.
    if (sentence.person != SentenceBanks::Person::None)
        m_view->people.at(std::size_t(sentence.person) - 1)->show();
    m_view->stem->setPlainText(sentence.stem);
    m_view->end->setPlainText(QLatin1Char(' ') + sentence.end);
    // An empty stem marks a sentence out of play, which can be on show after a Start that drew
    // nothing; then there is nothing to speak.
    if (!sentence.stem.isEmpty())
        sayItem(spokenPerson(sentence.person) + sentence.stem + QStringLiteral(", gap, ") +
                sentence.end);
}

void z03d4::hidePersonPictures()
{
    for (ImageBox *picture : m_view->people)
        picture->hide();
}

void z03d4::Command2_Click()
{
    View &v = *m_view;
    // The two parts are joined without a space because the suffix belongs to the last word: a stem
    // box mended from "alma" to "almá" and "ban" in the gap give "almában". A space left at the
    // end of the stem does no harm, as both sides are trimmed first.
    const SentenceRun::Step step = m_run.answer(trimSpaces(boxText(*v.stem->document())) +
                                                trimSpaces(boxText(*v.gap->document())));
    switch (step.outcome) {
    // The window can be closed while the message is up, and v would then refer to a destroyed
    // View; the gap is cleared only when showWrong reports it still open.
    case SentenceRun::Outcome::WrongStaysInPlay:
        // The stem box keeps whatever the learner changed in it.
        if (showWrong())
            v.gap->clear();
        return;
    case SentenceRun::Outcome::Next:
    case SentenceRun::Outcome::RunComplete:
    case SentenceRun::Outcome::NoRun:
        break;
    }
    // A separate cursor appends at the end of the document wherever the learner's own caret stands
    // in this editable log.
    QTextCursor atEnd(v.log->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(step.logLine + module1.crlf);
    sayRight(step.logLine);
    v.gap->clear();
    v.stem->clear();
    v.end->clear();
    // This must follow the clearing above, since for Next it fills the stem and end boxes with the
    // new sentence.
    draw(step);
}

// Handles the Step of a right answer. Next shows the sentence already drawn, RunComplete closes
// the run and offers a restart, and NoRun leaves the boxes as Command2_Click emptied them.
void z03d4::draw(const SentenceRun::Step &step)
{
    View &v = *m_view;
    if (step.outcome == SentenceRun::Outcome::Next) {
        v.gap->clear();
        showSentence(step.shown);
        v.gap->setFocus();
        return;
    }
    if (step.outcome != SentenceRun::Outcome::RunComplete)
        return;
    program.beep();
    // Enter loses its target and Next is disabled before the message opens, so no further answer
    // can be sent from the finished run. Command1_Click restores both.
    setDefaultButton(nullptr);
    v.next->setEnabled(false);
    const bool open = showRunComplete();
    // Every item goes back in play even if the window was closed while the box was up.
    m_run.finish();
    if (!open)
        return;
    // Plus was disabled by Command1_Click for the length of the run; from here the learner can
    // choose the extended range before restarting.
    v.plus->setEnabled(true);
    v.solution->setEnabled(false);
    v.stem->clear();
    v.gap->clear();
    v.end->clear();
    offerRestart(*v.start);
}

// Shows the key of the current sentence without touching the run, so the same sentence still
// awaits its answer. Focus returns to the gap only if the window outlived the message.
void z03d4::Command8_Click()
{
    if (showSolution(m_run.key(m_run.cur()), QMessageBox::Information))
        m_view->gap->setFocus();
}

// Nothing in this class shows the hint again, so it stays hidden for the rest of this opening,
// even after Change has put the standard range back.
void z03d4::Plus_Click()
{
    m_run.plus();
    hidePersonPictures();
    m_view->hint->hide();
}

// The order matters. Change hides the ball picture, which felir shows again for exercise 4, and
// Enabl frees all three buttons before the chosen one is disabled, leaving exactly one for
// Command1_Click to find.
void z03d4::switchExercise(int exercise)
{
    if (!hosts(exercise))
        return;
    module1.exnum = exercise;
    Change();
    Enabl();
    m_view->exercises.at(std::size_t(exercise - 4))->setEnabled(false);
    felir();
}

// The log is emptied here because Command1_Click clears it only on a restart, and the caption set
// below makes the next click a plain start.
void z03d4::Change()
{
    View &v = *m_view;
    v.log->clear();
    v.gap->clear();
    v.stem->clear();
    v.end->clear();
    v.start->setText(QStringLiteral("&Start&"));
    v.start->setEnabled(true);
    hidePersonPictures();
    v.illustration->hide();
    m_run.change();
}

void z03d4::Enabl()
{
    for (QPushButton *button : m_view->exercises)
        button->setEnabled(true);
}

// Both the standard and the extended run of exercise 6 give red text. Before a run has started
// kind is empty and the text is black.
void z03d4::Text1_GotFocus()
{
    const std::optional<SentenceRun::Kind> kind = m_run.kind();
    setTextColour(*m_view->gap, kind && kind->exercise == 6 ? red : black);
}
