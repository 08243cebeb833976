#include "z03d8.h"

#include "clozetext.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/answers.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/twips.h"
#include "shell/windows/guard.h"
#include "shell/windows/program.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor green(0x00, 0xC0, 0x00);
const QColor reopened(0xFF, 0xE0, 0xC0);
const QColor red(0xFF, 0x00, 0x00);

QString gapName(int index)
{
    return QStringLiteral("Text1(%1)").arg(index);
}
QString pieceName(int index)
{
    return QStringLiteral("Text2(%1)").arg(index);
}

// A box of the text, several lines high like every box of this window but with the look of one
// line: aligned as its place in the text needs, no scroll bars, wrapping as a text box does.
void placeBox(QPlainTextEdit &box, const QString &name, const QRect &geometry,
              Qt::Alignment alignment, const QFont &font)
{
    box.setObjectName(name);
    box.setGeometry(geometry);
    box.setFont(font);
    setOneLineLook(box, alignment, QTextOption::WrapAtWordBoundaryOrAnywhere, 1);
}

void setGapFont(QWidget &box, double pointSize)
{
    box.setFont(windowFont("MS Serif", pointSize));
}
} // namespace

// The controls of the exercise area, while the window is open.
struct z03d8::View {
    QPushButton *start;                                       // Command1, Start and later Restart
    QPushButton *solution;                                    // Command4
    QPushButton *next;                                        // Command2
    QLabel *title;                                            // Label2(0)
    QComboBox *persons;                                       // Combo1
    QLabel *verbs;                                            // Label1
    std::array<AnswerBox *, ClozeText::pieces.size()> pieces; // Text2(0) to Text2(13)
    std::array<AnswerBox *, ClozeText::gaps.size()> gaps;     // Text1(0) to Text1(9)
};

z03d8::z03d8(Program &program)
    : ExerciseForm(program, QStringLiteral("z03d8"), frameLayout()), m_run(module1.exnum)
{
}

z03d8::~z03d8() = default;

void z03d8::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont arial = windowFont("Arial", 12);
    const QFont formFont = frameLayout().formFont;
    auto view = std::make_unique<View>();

    view->start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                            Twips::rect(0, 0, 1095, 495), buttonFont);
    setColours(*view->start, windowColour());
    connectGuarded(view->start, &QPushButton::clicked, this, &z03d8::Command1_Click);

    view->solution = addButton(&client, QStringLiteral("Command4"), QStringLiteral("Sol&ution"),
                               Twips::rect(2160, 0, 1095, 495), buttonFont);
    setColours(*view->solution, windowColour());
    view->solution->setEnabled(false);
    connectGuarded(view->solution, &QPushButton::clicked, this, &z03d8::Command4_Click);

    view->title = addLabel(&client, QStringLiteral("Label2(0)"),
                           QStringLiteral("8.  Put in the missing verbs."),
                           Twips::rect(120, 600, 4455, 375), arial);
    setTextColour(*view->title, white);

    QComboBox *persons = view->persons = new QComboBox(&client);
    persons->setObjectName(QStringLiteral("Combo1"));
    persons->setGeometry(Twips::rect(3600, 600, 1455, 420));
    persons->setFont(formFont);
    persons->setEditable(true);
    // Only an entry chosen from the list sets the person: typed text is never completed to an
    // entry, added to the list or taken as a choice when editing ends.
    persons->setInsertPolicy(QComboBox::NoInsert);
    persons->setCompleter(nullptr);
    disconnect(persons->lineEdit(), &QLineEdit::editingFinished, persons, nullptr);
    persons->setEditText(ClozeText::noPerson.toString());
    setColours(*persons, green);
    persons->setAccessibleName(QStringLiteral("Who? The person the text is about"));
    connectGuarded(persons, &QComboBox::activated, this, &z03d8::Combo1_Click);

    view->verbs = addLabel(&client, QStringLiteral("Label1"), ClozeText::verbs.toString(),
                           Twips::rect(360, 1080, 8415, 375), formFont);
    setSingleBorder(*view->verbs);
    view->verbs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*view->verbs, QColor(0x40, 0x40, 0x40), white);

    const QFont pieceFont = windowFont("MS Serif", 13.5);
    for (std::size_t i = 0; i < ClozeText::pieces.size(); ++i) {
        const ClozeText::Piece &piece = ClozeText::pieces[i];
        // An ordinary editable box that nothing reads back; its text ends in a line break.
        auto *box = view->pieces[i] = new AnswerBox(&client);
        box->setCaretToEndOnFocus(false);
        placeBox(*box, pieceName(int(i)),
                 Twips::rect(piece.left, piece.top, piece.width, ClozeText::boxHeight),
                 piece.alignment, pieceFont);
        box->setPlainText(piece.words.toString() + module1.crlf);
        box->setAccessibleName(QStringLiteral("Text: ") + piece.words.toString().trimmed());
        setColours(*box, i == 0 ? green : windowColour());
    }

    for (std::size_t i = 0; i < ClozeText::gaps.size(); ++i) {
        const ClozeText::Gap &place = ClozeText::gaps[i];
        // A gap takes one word. Before Start Enter does nothing in it; once Next is enabled the
        // window has made Enter Next before it reaches the box.
        auto *box = view->gaps[i] = new AnswerBox(&client);
        box->setEnterBreaksLine(false);
        placeBox(*box, gapName(int(i)),
                 Twips::rect(place.left, place.top, place.width, ClozeText::boxHeight),
                 Qt::AlignHCenter, windowFont("MS Serif", 12));
        setColours(*box, white, black);
        box->installEventFilter(program.hungarianKeys());
        box->setAccessibleName(QStringLiteral("Gap %1: the missing verb").arg(i + 1));
        connectGuarded(box, &AnswerBox::gotFocus, this,
                       [this, index = int(i)] { Text1_GotFocus(index); });
    }

    view->next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                           Twips::rect(3720, 4800, 1095, 495), buttonFont);
    view->next->setEnabled(false);
    connectGuarded(view->next, &QPushButton::clicked, this, &z03d8::Command2_Click);
    setDefaultButton(view->next);
    m_view = std::move(view);
}

ControlList z03d8::frontToBack(const FrameControls &frame) const
{
    const View &v = *m_view;
    ControlList controls{v.start, frame.close, v.solution, frame.heading};
    for (int exercise = 1; exercise <= 8; ++exercise)
        controls << frame.gotoButton(exercise);
    controls << v.persons << v.title << v.verbs;
    for (AnswerBox *gap : v.gaps)
        controls << gap;
    for (AnswerBox *piece : v.pieces)
        controls << piece;
    controls << v.next << frame.charButton << frame.legend;
    return controls;
}

ControlList z03d8::tabOrder(const FrameControls &frame) const
{
    // The gaps come first: a gap's tab place is its number.
    const View &v = *m_view;
    ControlList controls;
    for (AnswerBox *gap : v.gaps)
        controls << gap;
    controls << v.start << v.solution;
    for (int exercise = 1; exercise <= 4; ++exercise)
        controls << frame.gotoButton(exercise);
    controls << frame.close << v.next << frame.charButton;
    for (AnswerBox *piece : v.pieces)
        controls << piece;
    controls << v.persons;
    for (int exercise = 5; exercise <= 8; ++exercise)
        controls << frame.gotoButton(exercise);
    return controls;
}

void z03d8::loadExercise()
{
    module1.setmessages();
    QComboBox &persons = *m_view->persons;
    // Adding the entries leaves the text the selector shows as it was.
    const QString shown = persons.currentText();
    for (const ClozeText::Person &entry : ClozeText::persons)
        persons.addItem(entry.entry.toString());
    persons.setCurrentIndex(-1);
    persons.setEditText(shown);
    m_run.load();
    module1.msgtitle += QStringLiteral("  8.");
    widget()->setWindowTitle(module1.msgtitle);
    gotoButton(8)->setEnabled(false);
    // The window opens with the focus on its first tab stop, which makes the first gap current.
    gap(0).setFocus();
}

void z03d8::unload()
{
    m_view.reset();
}

void z03d8::Combo1_Click()
{
    m_run.choosePerson(m_view->persons->currentText());
}

void z03d8::Command1_Click()
{
    const View &view = *m_view;
    const bool reopens = m_run.restarts();
    const bool started = m_run.start();
    if (reopens) {
        for (AnswerBox *box : view.gaps) {
            setTextColour(*box, black);
            setGapFont(*box, 12);
            box->setEnabled(true);
            box->clear();
            setColours(*box, reopened);
        }
    }
    // An accepted first gap cannot take the focus: Start stops there.
    if (!started)
        return;
    focusGap(0);
    view.pieces[0]->setPlainText(m_run.firstWord() + module1.crlf);
    view.next->setEnabled(m_run.working());
    view.solution->setEnabled(m_run.working());
}

void z03d8::Text1_GotFocus(int index)
{
    m_run.setCurrentGap(index);
}

void z03d8::focusGap(int index)
{
    AnswerBox &box = gap(index);
    if (!box.isEnabled())
        return;
    box.setFocus(Qt::OtherFocusReason);
    // While the window is not the active one the focus arrives only with the window; the gap is
    // the current one from now on all the same, its caret at the end.
    if (!box.hasFocus()) {
        box.moveCursor(QTextCursor::End);
        Text1_GotFocus(index);
    }
}

AnswerBox &z03d8::gap(int index) const
{
    return *m_view->gaps.at(std::size_t(index));
}

void z03d8::Command2_Click()
{
    const ClozeRun::Step step =
        m_run.answer(trimSpaces(boxText(*gap(m_run.currentGap()).document())));
    if (step.outcome == ClozeRun::Outcome::WrongStaysInPlay)
        Hiba(step);
    else
        Oke(step);
}

void z03d8::Oke(const ClozeRun::Step &step)
{
    AnswerBox &box = gap(step.gap);
    // A focused box that is disabled hands the focus on to its neighbour, which would become
    // the current gap in place of the one the run has moved on to.
    if (widget()->focusWidget() == &box)
        box.clearFocus();
    setTextColour(box, red);
    setGapFont(box, 14);
    box.setEnabled(false);
    if (step.outcome != ClozeRun::Outcome::RunComplete) {
        focusGap(step.nextGap);
        return;
    }
    if (!showRunComplete())
        return;
    m_view->start->setText(QStringLiteral("&Restart"));
    m_view->next->setEnabled(m_run.working());
    m_view->solution->setEnabled(m_run.working());
}

void z03d8::Hiba(const ClozeRun::Step &step)
{
    if (showWrong())
        focusGap(step.nextGap);
}

void z03d8::Command4_Click()
{
    if (showSolution(m_run.key(m_run.currentGap())))
        focusGap(m_run.currentGap());
}
