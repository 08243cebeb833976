#include "z03d4.h"

#include "shell/answers.h"
#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/form.h"
#include "shell/program.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <functional>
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

// What a run is: its exercise, the range it draws from, and how the gap looks during it.
struct RunKind {
    SentenceBanks::Range range;
    QColor gapBackground;
    bool redGapText;
};

// Run kinds 1 to 3 are the extended runs of exercises 4 to 6, 4 to 6 their standard runs; 0 is
// no run at all.
std::optional<RunKind> runKindOf(int runkind)
{
    if (runkind < 1 || runkind > 6)
        return std::nullopt;
    static const QColor gapColours[3] = {QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xFF, 0xC0), white};
    const int exercise = (runkind - 1) % 3;
    const SentenceBanks::ExerciseRanges &ranges = SentenceBanks::ranges.at(exercise);
    return RunKind{runkind <= 3 ? ranges.extended : ranges.standard, gapColours[exercise],
                   exercise == 2};
}

// A text box of the sentence line or the log: several lines, wrapped at its width, Tab moves on.
class TextBox : public QPlainTextEdit {
public:
    TextBox(QWidget *parent, const QString &name, const QRect &geometry, Qt::Alignment alignment)
        : QPlainTextEdit(parent)
    {
        setObjectName(name);
        setGeometry(geometry);
        setFont(windowFont("MS Serif", 12));
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(alignment);
        option.setWrapMode(QTextOption::WordWrap);
        document()->setDefaultTextOption(option);
    }

    std::function<void()> gotFocus;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusInEvent(event);
        if (gotFocus)
            gotFocus();
    }
};

const char *const exerciseButtons[3] = {"Command7", "Command11", "Command12"}; // "&4" "&5" "&6"
const char *const personPictures[3] = {"Image1", "Image2", "Image3"};
} // namespace

z03d4::z03d4(Program &program) : ExerciseForm(program, QStringLiteral("z03d4"), frameLayout()) {}

void z03d4::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont arial = windowFont("Arial", 12);

    QPushButton *start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                                   Twips::rect(0, 0, 1215, 495), buttonFont);
    setColours(*start, windowColour());
    connect(start, &QPushButton::clicked, this, &z03d4::Command1_Click);

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command8"), QStringLiteral("Sol&ution"),
                  Twips::rect(2400, 0, 1215, 495), buttonFont);
    setColours(*solution, windowColour());
    solution->setEnabled(false);
    connect(solution, &QPushButton::clicked, this, &z03d4::Command8_Click);

    QLabel *title = addLabel(&client, QStringLiteral("Label2"),
                             QStringLiteral("3.  Put in the missing suffixes."),
                             Twips::rect(240, 600, 4215, 375), arial);
    setTextColour(*title, white);

    auto *log = new TextBox(&client, QStringLiteral("Text4"), Twips::rect(240, 960, 8775, 2655),
                            Qt::AlignHCenter);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColours(*log, QColor(0xC0, 0xFF, 0xC0));
    log->setAccessibleName(QStringLiteral("Sentences answered"));
    connect(log, &QPlainTextEdit::textChanged, this, &z03d4::Text4_Change);

    auto *stem = new TextBox(&client, QStringLiteral("Text2"), Twips::rect(240, 3720, 4215, 495),
                             Qt::AlignRight);
    setColours(*stem, white);
    stem->installEventFilter(program.hungarianKeys());
    stem->gotFocus = [this] { Text2_GotFocus(); };
    nameByContents(*stem, QStringLiteral("Sentence up to the gap"));

    auto *gap = new TextBox(&client, QStringLiteral("Text1"), Twips::rect(4440, 3720, 855, 495),
                            Qt::AlignLeft);
    setColours(*gap, white, black);
    gap->installEventFilter(program.hungarianKeys());
    gap->gotFocus = [this] { Text1_GotFocus(); };
    gap->setAccessibleName(QStringLiteral("The missing suffix"));

    auto *end = new TextBox(&client, QStringLiteral("Text3"), Twips::rect(5280, 3720, 3615, 495),
                            Qt::AlignLeft);
    end->setReadOnly(true);
    setColours(*end, white);
    nameByContents(*end, QStringLiteral("Rest of the sentence"));

    auto *illustration = new QFrame(&client);
    illustration->setObjectName(QStringLiteral("Picture1"));
    illustration->setGeometry(Twips::rect(525, 4320, 2130, 735));
    illustration->setFrameShape(QFrame::Box);
    illustration->setLineWidth(1);
    setColours(*illustration, white);
    addImage(illustration, QStringLiteral("Image4"), Twips::rect(45, 45, 990, 660),
             loadPicture(QStringLiteral(":/ballinbox.svg")))
        ->setAccessibleName(QStringLiteral("A ball in a box"));
    addImage(illustration, QStringLiteral("Image5"), Twips::rect(1080, 360, 1005, 345),
             loadPicture(QStringLiteral(":/ballonboard.svg")))
        ->setAccessibleName(QStringLiteral("A ball on a board"));
    illustration->hide();

    for (int person = 0; person < 3; ++person) {
        ImageBox *picture = addImage(&client, QString::fromLatin1(personPictures[person]),
                                     Twips::rect(2760 + 480 * person, 4320, 510, 525),
                                     loadPicture(QStringLiteral(":/person%1.svg").arg(person + 1)));
        picture->setAccessibleName(QStringLiteral("Person %1").arg(person + 1));
        picture->setFrameShape(QFrame::Box);
        picture->setLineWidth(1);
        picture->hide();
    }

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(4320, 4320, 1215, 495), buttonFont);
    setColours(*next, windowColour());
    next->setEnabled(false);
    connect(next, &QPushButton::clicked, this, &z03d4::Command2_Click);
    if (auto *form = qobject_cast<FormWidget *>(client.window()))
        form->setDefaultButton(next);

    QLabel *hint = addLabel(&client, QStringLiteral("Label1"),
                            QStringLiteral("If you want to practise with an extended variant of "
                                           "the selected exercise, click the \"Plus\" button."),
                            Twips::rect(2880, 4920, 5055, 615), buttonFont);
    setSingleBorder(*hint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*hint, QColor(0x00, 0x00, 0x40), QColor(0xFF, 0xFF, 0xC0));

    connect(addButton(&client, QStringLiteral("Plus"), QStringLiteral("&Plus"),
                      Twips::rect(7920, 4920, 975, 495), buttonFont),
            &QPushButton::clicked, this, &z03d4::Plus_Click);
}

QStringList z03d4::frontToBack() const
{
    return {"Command1", "Command3",  "Command8",  "Label4",    "Command10", "Command5", "Command6",
            "Command7", "Command11", "Command12", "Command13", "Command14", "Label2",   "Text1",
            "Text2",    "Text3",     "Text4",     "Picture1",  "Image1",    "Image2",   "Image3",
            "Command2", "Plus",      "Label1",    "Command9",  "Label5"};
}

QStringList z03d4::tabOrder() const
{
    return {"Command1", "Text2",    "Text1",     "Command2",  "Command3",  "Command5",
            "Command6", "Command7", "Command10", "Text3",     "Plus",      "Command9",
            "Command8", "Text4",    "Command11", "Command12", "Command13", "Command14"};
}

void z03d4::loadExercise()
{
    module1.setmessages();
    mondatlista();
    veglista();
    kulcslista();
    felir();
    ctrl<QPushButton>("Command1").setFocus();
}

z03d4::RunState z03d4::runState() const
{
    RunState state{cur, drawn, runkind, plusmode, 0, -1, 0, 0, false, {}};
    if (const std::optional<RunKind> kind = runKindOf(runkind)) {
        state.lo = kind->range.lo;
        state.hi = kind->range.hi;
    }
    for (int item = 0; item < int(stems.size()); ++item) {
        if (stems.at(item).isEmpty()) {
            ++state.emptied;
            state.emptiedInRange += item >= state.lo && item <= state.hi ? 1 : 0;
        }
    }
    if (cur >= 0 && std::size_t(cur) < stems.size()) {
        state.curInPlay = !stems.at(cur).isEmpty();
        state.end = ends.at(cur);
    }
    return state;
}

void z03d4::unload()
{
    runkind = 0;
}

void z03d4::felir()
{
    module1.setmessages();
    if (module1.exnum >= 4 && module1.exnum <= 6) {
        ctrl<QLabel>("Label2").setText(
            QStringLiteral("%1. Put in the missing suffixes.").arg(module1.exnum));
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
        if (module1.exnum == 4)
            ctrl<QWidget>("Picture1").show();
    }
    widget()->setWindowTitle(module1.msgtitle);
}

void z03d4::Command1_Click()
{
    guarded([this] {
        auto &next = ctrl<QPushButton>("Command2");
        next.setEnabled(true);
        widget()->setDefaultButton(&next);
        ctrl<QPushButton>("Command8").setEnabled(true);
        ctrl<QPushButton>("Plus").setEnabled(false);

        auto &start = ctrl<QPushButton>("Command1");
        if (start.text() == QLatin1String("&Restart")) {
            drawn = 0;
            ctrl<QPlainTextEdit>("Text4").clear();
        }

        // The exercise on show is the one whose button is disabled.
        for (int exercise = 0; exercise < 3; ++exercise) {
            if (!ctrl<QPushButton>(exerciseButtons[exercise]).isEnabled()) {
                runkind = (plusmode == 1 ? 1 : 4) + exercise;
                break;
            }
        }
        auto &gap = ctrl<QPlainTextEdit>("Text1");
        if (const std::optional<RunKind> kind = runKindOf(runkind)) {
            firstdraw(kind->range.lo, kind->range.hi);
            setColours(gap, kind->gapBackground);
        }
        showItem();
        gap.setFocus();
        start.setEnabled(false);
    });
}

void z03d4::firstdraw(int lo, int hi)
{
    guarded([&] {
        cur = program.drawIndex(lo, hi);
        drawn = 1;
    });
}

void z03d4::draw(int lo, int hi)
{
    guarded([&] {
        if (drawn < hi - lo + 1) {
            do {
                cur = program.drawIndex(lo, hi);
            } while (stems.at(cur).isEmpty());
            ++drawn;
            ctrl<QPlainTextEdit>("Text1").clear();
            showItem();
            ctrl<QPlainTextEdit>("Text1").setFocus();
            return;
        }
        // The run is complete.
        program.beep();
        auto &next = ctrl<QPushButton>("Command2");
        widget()->setDefaultButton(nullptr);
        next.setEnabled(false);
        showMessage(widget(), QMessageBox::Critical, module1.msgdone, module1.msgtitle);
        // Every item goes back in play even if the window was closed while the box was up.
        mondatlista();
        drawn = 0;
        auto &start = ctrl<QPushButton>("Command1");
        start.setEnabled(true);
        ctrl<QPushButton>("Plus").setEnabled(true);
        ctrl<QPushButton>("Command8").setEnabled(false);
        start.setText(QStringLiteral("&Restart"));
        ctrl<QPlainTextEdit>("Text2").clear();
        ctrl<QPlainTextEdit>("Text1").clear();
        ctrl<QPlainTextEdit>("Text3").clear();
        start.setFocus();
    });
}

void z03d4::showItem()
{
    hidePersonPictures();
    showPersonPicture();
    ctrl<QPlainTextEdit>("Text2").setPlainText(stems.at(cur));
    ctrl<QPlainTextEdit>("Text3").setPlainText(QLatin1Char(' ') + ends.at(cur));
}

void z03d4::hidePersonPictures()
{
    for (const char *name : personPictures)
        ctrl<QWidget>(name).hide();
}

void z03d4::showPersonPicture()
{
    const SentenceBanks::Person person = SentenceBanks::sentences.at(cur).person;
    if (person != SentenceBanks::Person::None)
        ctrl<QWidget>(personPictures[int(person) - 1]).show();
}

void z03d4::Command2_Click()
{
    guarded([this] {
        const QString answer = trimSpaces(boxText(*ctrl<QPlainTextEdit>("Text2").document())) +
                               trimSpaces(boxText(*ctrl<QPlainTextEdit>("Text1").document()));
        if (answer == keys.at(cur))
            accept();
        else
            reject();
    });
}

void z03d4::reject()
{
    guarded([this] {
        program.beep();
        showMessage(widget(), QMessageBox::Warning, module1.msgwrong, module1.msgtitle);
        // The stem box keeps whatever the learner changed in it.
        ctrl<QPlainTextEdit>("Text1").clear();
    });
}

void z03d4::accept()
{
    guarded([this] {
        const QString &end = ends.at(cur);
        QString line = keys.at(cur);
        // The sentence's own punctuation follows its last word directly.
        if (end.isEmpty() || !QStringLiteral(".?,").contains(end.front()))
            line += QLatin1Char(' ');
        line += end + module1.crlf;
        // At the end wherever the caret is; the change handler then brings the caret there.
        QTextCursor atEnd(ctrl<QPlainTextEdit>("Text4").document());
        atEnd.movePosition(QTextCursor::End);
        atEnd.insertText(line);

        stems.at(cur).clear();
        ctrl<QPlainTextEdit>("Text1").clear();
        ctrl<QPlainTextEdit>("Text2").clear();
        ctrl<QPlainTextEdit>("Text3").clear();
        if (const std::optional<RunKind> kind = runKindOf(runkind))
            draw(kind->range.lo, kind->range.hi);
    });
}

void z03d4::Command8_Click()
{
    guarded([this] {
        showMessage(widget(), QMessageBox::Information,
                    QStringLiteral("The correct solution is: ") + keys.at(cur), module1.msgtitle);
        ctrl<QPlainTextEdit>("Text1").setFocus();
    });
}

void z03d4::Plus_Click()
{
    guarded([this] {
        plusmode = 1;
        drawn = 0;
        hidePersonPictures();
        ctrl<QLabel>("Label1").hide();
    });
}

void z03d4::switchExercise(int exercise)
{
    guarded([&] {
        if (exercise < 4 || exercise > 6)
            return;
        module1.exnum = exercise;
        Change();
        Enabl();
        if (QPushButton *pressed = gotoButton(exercise))
            pressed->setEnabled(false);
        felir();
    });
}

void z03d4::Change()
{
    ctrl<QPlainTextEdit>("Text4").clear();
    ctrl<QPlainTextEdit>("Text1").clear();
    ctrl<QPlainTextEdit>("Text2").clear();
    ctrl<QPlainTextEdit>("Text3").clear();
    auto &start = ctrl<QPushButton>("Command1");
    start.setText(QStringLiteral("&Start&"));
    start.setEnabled(true);
    hidePersonPictures();
    ctrl<QWidget>("Picture1").hide();
    plusmode = 0;
    mondatlista();
}

void z03d4::Enabl()
{
    for (const char *name : exerciseButtons)
        ctrl<QPushButton>(name).setEnabled(true);
}

void z03d4::Text1_GotFocus()
{
    guarded([this] {
        const bool inRed = runkind == 3 || runkind == 6;
        setTextColour(ctrl<QPlainTextEdit>("Text1"), inRed ? red : black);
    });
}

void z03d4::Text2_GotFocus()
{
    // The caret waits where the stem may need mending.
    guarded([this] { ctrl<QPlainTextEdit>("Text2").moveCursor(QTextCursor::End); });
}

void z03d4::Text4_Change()
{
    // The newest sentence stays in view.
    guarded([this] {
        ctrl<QPlainTextEdit>("Text4").moveCursor(QTextCursor::End); // also scrolls to it
    });
}

void z03d4::mondatlista()
{
    for (std::size_t i = 0; i < stems.size(); ++i)
        stems.at(i) = SentenceBanks::sentences.at(i).stem.toString();
}

void z03d4::veglista()
{
    for (std::size_t i = 0; i < ends.size(); ++i)
        ends.at(i) = SentenceBanks::sentences.at(i).end.toString();
}

void z03d4::kulcslista()
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys.at(i) = SentenceBanks::sentences.at(i).key.toString();
}
