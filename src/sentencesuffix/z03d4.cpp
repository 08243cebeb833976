#include "z03d4.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <array>
#include <optional>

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

const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor red(0xFF, 0x00, 0x00);

// The gap's background in a run of exercise 4, 5 or 6.
QColor gapBackground(int exercise)
{
    static const QColor colours[3] = {QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xFF, 0xC0), white};
    return colours[exercise - 4];
}

} // namespace

struct z03d4::View {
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

z03d4::z03d4(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d4"), frameLayout()), m_run(program.randomDraw())
{
}

z03d4::~z03d4() = default;

void z03d4::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont arial = windowFont("Arial", 12);
    const QFont boxFont = windowFont("MS Serif", 12);
    auto made = std::make_unique<View>();
    View &v = *made;

    v.start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                        Twips::rect(0, 0, 1215, 495), buttonFont);
    setColours(*v.start, windowColour());
    connectGuarded(v.start, &QPushButton::clicked, this, &z03d4::Command1_Click);

    v.solution = addButton(&client, QStringLiteral("Command8"), QStringLiteral("Sol&ution"),
                           Twips::rect(2400, 0, 1215, 495), buttonFont);
    setColours(*v.solution, windowColour());
    v.solution->setEnabled(false);
    connectGuarded(v.solution, &QPushButton::clicked, this, &z03d4::Command8_Click);

    v.title = addLabel(&client, QStringLiteral("Label2"),
                       QStringLiteral("3.  Put in the missing suffixes."),
                       Twips::rect(240, 600, 4215, 375), arial);
    setTextColour(*v.title, white);

    // Not a LogBox: this log is a text box the learner may write in and undo, with centred
    // lines, as its table has it.
    v.log = new QPlainTextEdit(&client);
    v.log->setObjectName(QStringLiteral("Text4"));
    v.log->setGeometry(Twips::rect(240, 960, 8775, 2655));
    v.log->setFont(boxFont);
    v.log->setTabChangesFocus(true);
    v.log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v.log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption centred = v.log->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    v.log->document()->setDefaultTextOption(centred);
    setColours(*v.log, QColor(0xC0, 0xFF, 0xC0));
    v.log->setAccessibleName(QStringLiteral("Sentences answered"));
    keepNewestLineInView(*v.log);

    v.stem = new AnswerBox(&client);
    v.stem->setObjectName(QStringLiteral("Text2"));
    v.stem->setGeometry(Twips::rect(240, 3720, 4215, 495));
    v.stem->setFont(boxFont);
    v.stem->setOneLineLook(Qt::AlignRight);
    setColours(*v.stem, white);
    v.stem->installEventFilter(program.hungarianKeys());
    nameByContents(*v.stem, QStringLiteral("Sentence up to the gap"));

    v.gap = new AnswerBox(&client);
    v.gap->setObjectName(QStringLiteral("Text1"));
    v.gap->setGeometry(Twips::rect(4440, 3720, 855, 495));
    v.gap->setFont(boxFont);
    v.gap->setOneLineLook(Qt::AlignLeft);
    setColours(*v.gap, white, black);
    v.gap->installEventFilter(program.hungarianKeys());
    connectGuarded(v.gap, &AnswerBox::gotFocus, this, &z03d4::Text1_GotFocus);
    v.gap->setAccessibleName(QStringLiteral("The missing suffix"));
    setAnswerBox(v.gap);

    v.end = new QPlainTextEdit(&client);
    v.end->setObjectName(QStringLiteral("Text3"));
    v.end->setGeometry(Twips::rect(5280, 3720, 3615, 495));
    v.end->setFont(boxFont);
    v.end->setTabChangesFocus(true);
    setOneLineLook(*v.end, Qt::AlignLeft);
    v.end->setReadOnly(true);
    setColours(*v.end, white);
    nameByContents(*v.end, QStringLiteral("Rest of the sentence"));

    v.illustration = new PictureBox(&client);
    v.illustration->setObjectName(QStringLiteral("Picture1"));
    v.illustration->setAccessibleName(QStringLiteral("Where the ball is: in a box, on a board"));
    v.illustration->setGeometry(Twips::rect(525, 4320, 2130, 735));
    v.illustration->setFrameShape(QFrame::Box);
    v.illustration->setLineWidth(1);
    setColours(*v.illustration, white);
    addImage(v.illustration, QStringLiteral("Image4"), Twips::rect(45, 45, 990, 660),
             loadPicture(QStringLiteral(":/ballinbox.svg")))
        ->setAccessibleName(QStringLiteral("A ball in a box"));
    addImage(v.illustration, QStringLiteral("Image5"), Twips::rect(1080, 360, 1005, 345),
             loadPicture(QStringLiteral(":/ballonboard.svg")))
        ->setAccessibleName(QStringLiteral("A ball on a board"));
    v.illustration->hide();

    for (int person = 0; person < 3; ++person) {
        ImageBox *picture = addImage(&client, QStringLiteral("Image%1").arg(person + 1),
                                     Twips::rect(2760 + 480 * person, 4320, 510, 525),
                                     loadPicture(QStringLiteral(":/person%1.svg").arg(person + 1)));
        picture->setAccessibleName(QStringLiteral("Person %1").arg(person + 1));
        picture->setFrameShape(QFrame::Box);
        picture->setLineWidth(1);
        picture->hide();
        v.people.at(std::size_t(person)) = picture;
    }

    v.next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                       Twips::rect(4320, 4320, 1215, 495), buttonFont);
    setColours(*v.next, windowColour());
    v.next->setEnabled(false);
    connectGuarded(v.next, &QPushButton::clicked, this, &z03d4::Command2_Click);
    setDefaultButton(v.next);

    v.hint = addLabel(&client, QStringLiteral("Label1"),
                      QStringLiteral("If you want to practise with an extended variant of "
                                     "the selected exercise, click the \"Plus\" button."),
                      Twips::rect(2880, 4920, 5055, 615), buttonFont);
    setSingleBorder(*v.hint);
    v.hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*v.hint, QColor(0x00, 0x00, 0x40), QColor(0xFF, 0xFF, 0xC0));

    v.plus = addButton(&client, QStringLiteral("Plus"), QStringLiteral("&Plus"),
                       Twips::rect(7920, 4920, 975, 495), buttonFont);
    connectGuarded(v.plus, &QPushButton::clicked, this, &z03d4::Plus_Click);

    m_view = std::move(made);
}

ControlList z03d4::frontToBack(const FrameControls &frame) const
{
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {v.start,     frame.close, v.solution,     frame.heading, go(1),
            go(2),       go(3),       go(4),          go(5),         go(6),
            go(7),       go(8),       v.title,        v.gap,         v.stem,
            v.end,       v.log,       v.illustration, v.people[0],   v.people[1],
            v.people[2], v.next,      v.plus,         v.hint,        frame.charButton,
            frame.legend};
}

ControlList z03d4::tabOrder(const FrameControls &frame) const
{
    // Labels and the picture box hold their places but take no focus.
    const View &v = *m_view;
    const auto go = [&frame](int exercise) { return frame.gotoButton(exercise); };
    return {
        v.title,    v.start, v.stem, v.gap, v.next, frame.close, frame.heading, go(2),
        go(3),      go(4),   go(1),  v.end, v.hint, v.plus,      frame.legend,  frame.charButton,
        v.solution, v.log,   go(5),  go(6), go(7),  go(8),       v.illustration};
}

void z03d4::loadExercise()
{
    module1.setmessages();
    m_run.load();
    // The frame's go-to row is reachable once the window is up.
    for (int exercise = 4; exercise <= 6; ++exercise)
        m_view->exercises.at(std::size_t(exercise - 4)) = gotoButton(exercise);
    felir();
    m_view->start->setFocus();
}

void z03d4::unload()
{
    m_run.unload();
    m_view.reset();
}

void z03d4::felir()
{
    module1.setmessages();
    if (hosts(module1.exnum)) {
        m_view->title->setText(
            QStringLiteral("%1. Put in the missing suffixes.").arg(module1.exnum));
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
    const bool restart = v.start->text() == QLatin1String("&Restart");
    if (restart)
        v.log->clear();

    // The exercise on show is the one whose button is disabled.
    int exercise = 0;
    for (int shown = 4; shown <= 6 && exercise == 0; ++shown) {
        if (!v.exercises.at(std::size_t(shown - 4))->isEnabled())
            exercise = shown;
    }
    const SentenceRun::Step first = m_run.start(restart, exercise);
    if (first.outcome == SentenceRun::Outcome::Next)
        setColours(*v.gap, gapBackground(first.exercise));
    showSentence(first.shown);
    v.gap->setFocus();
    v.start->setEnabled(false);
}

void z03d4::showSentence(const SentenceRun::Sentence &sentence)
{
    hidePersonPictures();
    if (sentence.person != SentenceBanks::Person::None)
        m_view->people.at(std::size_t(sentence.person) - 1)->show();
    m_view->stem->setPlainText(sentence.stem);
    m_view->end->setPlainText(QLatin1Char(' ') + sentence.end);
}

void z03d4::hidePersonPictures()
{
    for (ImageBox *picture : m_view->people)
        picture->hide();
}

void z03d4::Command2_Click()
{
    View &v = *m_view;
    const SentenceRun::Step step = m_run.answer(trimSpaces(boxText(*v.stem->document())) +
                                                trimSpaces(boxText(*v.gap->document())));
    switch (step.outcome) {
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
    QTextCursor atEnd(v.log->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(step.logLine + module1.crlf);
    v.gap->clear();
    v.stem->clear();
    v.end->clear();
    draw(step);
}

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
    setDefaultButton(nullptr);
    v.next->setEnabled(false);
    const bool open = showRunComplete();
    // Every item goes back in play even if the window was closed while the box was up.
    m_run.finish();
    if (!open)
        return;
    v.plus->setEnabled(true);
    v.solution->setEnabled(false);
    v.stem->clear();
    v.gap->clear();
    v.end->clear();
    offerRestart(*v.start);
}

void z03d4::Command8_Click()
{
    if (showSolution(m_run.key(m_run.cur()), QMessageBox::Information))
        m_view->gap->setFocus();
}

void z03d4::Plus_Click()
{
    m_run.plus();
    hidePersonPictures();
    m_view->hint->hide();
}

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

void z03d4::Text1_GotFocus()
{
    const std::optional<SentenceRun::Kind> kind = m_run.kind();
    setTextColour(*m_view->gap, kind && kind->exercise == 6 ? red : black);
}
