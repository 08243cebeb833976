#include "z03d8.h"

#include "clozetext.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/answers.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/twips.h"
#include "shell/windows/guard.h"
#include "shell/windows/program.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {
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

void setGapFont(QWidget &box, double pointSize)
{
    box.setFont(windowFont("MS Serif", pointSize));
}
} // namespace

// The controls of the exercise area, while the window is open.
struct z03d8::View : FrameControls {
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
    : ExerciseForm(program, QStringLiteral("z03d8"),
                   {.background = QColor(0x80, 0x80, 0x80),
                    .formPoints = 12,
                    .howToFirstPart = FrameTexts::howToGaps(),
                    .aboutItem = "mnuabout",
                    .task = QStringLiteral(
                        "Put in the missing verbs: choose the person the text is about, Albert, "
                        "én or te, then fill the ten gaps of the text with beszél, olvas, tanul, "
                        "ül or van, in any order; Enter checks the gap you are in."),
                    .startGives = QStringLiteral("the first gap")}),
      m_run(module1.exnum)
{
}

z03d8::~z03d8() = default;

const FrameControls &z03d8::buildExercise(QWidget &client)
{
    using K = Kept<View>;
    using Frame = FrameRows<View>;
    using Row = ControlRow<View>;
    using FrameLook::buttonFont, FrameLook::white;
    constexpr TableFont formFont{"MS Sans Serif", 12};
    static constexpr Colour green = Colour::of(0x00C000);
    // The boxes of the text are several lines high like every box of this window but have the
    // look of one line: aligned as their place in the text needs, no scroll bars, wrapping as a
    // text box does.
    constexpr auto boxWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

    // A gap takes one word. Before Start Enter does nothing in it; once Next is enabled the
    // window has made Enter Next before it reaches the box.
    const auto gapRows = []<std::size_t... i>(std::index_sequence<i...>)
    {
        return std::vector<Row>{
            {K::at<&View::gaps, i>,
             {.kind = ControlKind::AnswerBox,
              .name = gapName(int(i)),
              .place = Twips::rect(ClozeText::gaps[i].left, ClozeText::gaps[i].top,
                                   ClozeText::gaps[i].width, ClozeText::boxHeight),
              .font = {"MS Serif", 12},
              .background = white,
              .foreground = Colour::of(0x000000),
              .alignment = Qt::AlignHCenter,
              .wrap = boxWrap,
              .margin = 1,
              .enterBreaksLine = false,
              .typed = true,
              .accessibleName = QStringLiteral("Gap %1: the missing verb").arg(i + 1)}}...};
    };
    // An ordinary editable box that nothing reads back; its text ends in a line break.
    const auto pieceRows = [this]<std::size_t... i>(std::index_sequence<i...>)
    {
        return std::vector<Row>{
            {K::at<&View::pieces, i>,
             {.kind = ControlKind::AnswerBox,
              .name = pieceName(int(i)),
              .text = ClozeText::pieces[i].words.toString() + module1.crlf,
              .place = Twips::rect(ClozeText::pieces[i].left, ClozeText::pieces[i].top,
                                   ClozeText::pieces[i].width, ClozeText::boxHeight),
              .font = {"MS Serif", 13.5},
              .background = i == 0 ? green : Colour::paletteBase(),
              .alignment = ClozeText::pieces[i].alignment,
              .wrap = boxWrap,
              .margin = 1,
              .caretToEnd = false,
              .accessibleName =
                  QStringLiteral("Text: ") + ClozeText::pieces[i].words.toString().trimmed()}}...};
    };

    ControlTable<View> table{
        .rows =
            {
                {K::in<&View::start>,
                 button("Command1", "&Start", Twips::rect(0, 0, 1095, 495), buttonFont).onBase()},
                Frame::close("Clos&e", Twips::rect(1080, 0, 1095, 495)),
                {K::in<&View::solution>,
                 button("Command4", "Sol&ution", Twips::rect(2160, 0, 1095, 495), buttonFont)
                     .onBase()
                     .disabledAtLoad()},
                Frame::heading(4800, 120, white),
                Frame::gotoButton<1>("Command5", 6840, 615),
                Frame::gotoButton<2>("Command6", 7440, 615),
                Frame::gotoButton<3>("Command7", 8040, 615),
                Frame::gotoButton<4>("Command8", 8640, 615),
                Frame::gotoButton<5>("Command11", 6840, 615),
                Frame::gotoButton<6>("Command12", 7440, 615),
                Frame::gotoButton<7>("Command13", 8040, 615),
                Frame::gotoButton<8>("Command14", 8640, 615),
                {K::in<&View::persons>, ControlDesign{.kind = ControlKind::ComboBox,
                                                      .name = "Combo1",
                                                      .text = ClozeText::noPerson.toString(),
                                                      .place = Twips::rect(3600, 600, 1455, 420),
                                                      .font = formFont}
                                            .coloured(green)
                                            .spoken("Who? The person the text is about")},
                {K::in<&View::title>, label("Label2(0)", "8.  Put in the missing verbs.",
                                            Twips::rect(120, 600, 4455, 375), FrameLook::arial)
                                          .inColour(white)},
                {K::in<&View::verbs>, label("Label1", ClozeText::verbs.toString(),
                                            Twips::rect(360, 1080, 8415, 375), formFont)
                                          .coloured(Colour::of(0x404040), white)
                                          .centredFramed()},
            },
        .tabOrder = {},
    };
    std::vector<Row> &rows = table.rows;
    const std::vector<Row> gaps = gapRows(std::make_index_sequence<ClozeText::gaps.size()>());
    const std::vector<Row> pieces = pieceRows(std::make_index_sequence<ClozeText::pieces.size()>());
    rows.insert(rows.end(), gaps.begin(), gaps.end());
    rows.insert(rows.end(), pieces.begin(), pieces.end());
    rows.push_back({K::in<&View::next>,
                    button("Command2", "&Next", Twips::rect(3720, 4800, 1095, 495), buttonFont)
                        .disabledAtLoad()});
    rows.push_back(Frame::charButton("Command10", Twips::rect(0, 5280, 735, 495)));
    rows.push_back(Frame::legend("Label3", Twips::rect(720, 5400, 8415, 375), FrameTexts::legend(),
                                 {"MS Serif", 13.5}, Colour::of(0xFFFFC0), Colour::of(0x404040),
                                 false));

    // The gaps come first: a gap's tab place is its number.
    std::vector<QString> &tab = table.tabOrder;
    for (std::size_t i = 0; i < ClozeText::gaps.size(); ++i)
        tab.push_back(gapName(int(i)));
    tab.insert(tab.end(), {"Command1", "Command4", "Command5", "Command6", "Command7", "Command8",
                           "Command3", "Command2", "Command10"});
    for (std::size_t i = 0; i < ClozeText::pieces.size(); ++i)
        tab.push_back(pieceName(int(i)));
    tab.insert(tab.end(), {"Combo1", "Command11", "Command12", "Command13", "Command14"});

    View &view = buildView(client, table, m_view);
    connectGuarded(view.start, &QPushButton::clicked, this, &z03d8::Command1_Click);
    connectGuarded(view.solution, &QPushButton::clicked, this, &z03d8::Command4_Click);
    connectGuarded(view.persons, &QComboBox::activated, this, &z03d8::Combo1_Click);
    for (std::size_t i = 0; i < ClozeText::gaps.size(); ++i)
        connectGuarded(view.gaps[i], &AnswerBox::gotFocus, this,
                       [this, index = int(i)] { Text1_GotFocus(index); });
    connectGuarded(view.next, &QPushButton::clicked, this, &z03d8::Command2_Click);
    setDefaultButton(view.next);
    return view;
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
    // Tab into a gap says the words around it too.
    for (std::size_t i = 0; i < view.gaps.size(); ++i)
        view.gaps[i]->setAccessibleDescription(ClozeText::textAround(i, m_run.firstWord()));
    focusGap(0);
    view.pieces[0]->setPlainText(m_run.firstWord() + module1.crlf);
    sayItem(spokenGap(0));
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

QString z03d8::spokenGap(int index) const
{
    return QStringLiteral("Gap %1 of 10, %2: %3.")
        .arg(index + 1)
        .arg(ClozeText::persons.at(std::size_t(m_run.person())).entry,
             ClozeText::textAround(std::size_t(index), m_run.firstWord()));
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
    sayRight(m_run.key(step.gap));
    if (step.outcome != ClozeRun::Outcome::RunComplete) {
        focusGap(step.nextGap);
        sayItem(spokenGap(step.nextGap));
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
