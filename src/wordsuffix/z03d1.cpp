#include "z03d1.h"

#include "shell/answers.h"
#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/logbox.h"
#include "shell/program.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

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

// The word box: whenever it gets the focus its caret goes to the end of the word, where the
// stem may need changing. Qt would select the whole text on a Tab instead.
class WordBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        end(false);
    }
};

template <std::size_t N>
void copyColumn(std::vector<QString> &list, const std::array<WordBanks::Item, N> &bank,
                QStringView WordBanks::Item::*column)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list.at(i) = (bank.at(i).*column).toString();
}

// The highest index that a run of an exercise draws from, by variant.
std::optional<int> rangeTop(int exnum, int plusmode)
{
    using namespace WordBanks;
    const auto top = [plusmode](std::size_t standard, std::size_t all) {
        return int(plusmode == 1 ? all : standard) - 1;
    };
    switch (exnum) {
    case 1:
        return top(banStandard, ban.size());
    case 2:
        return top(onStandard, on.size());
    case 3:
        return top(tarStandard, tar.size());
    default:
        return std::nullopt;
    }
}
} // namespace

z03d1::z03d1(Program &program) : ExerciseForm(program, QStringLiteral("z03d1"), frameLayout()) {}

void z03d1::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont boxFont = windowFont("MS Serif", 13.5);
    const QFont arial = windowFont("Arial", 12);

    auto *log = new LogBox(&client);
    log->setObjectName(QStringLiteral("Text3"));
    log->setGeometry(Twips::rect(240, 1080, 8655, 2535));
    log->setFont(boxFont);
    log->setReadOnly(true);
    log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setAccessibleName(QStringLiteral("Words answered"));
    connect(log, &QPlainTextEdit::textChanged, this, &z03d1::Text3_Change);

    connect(addButton(&client, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                      Twips::rect(7320, 4800, 735, 495), buttonFont),
            &QPushButton::clicked, this, &z03d1::Command9_Click);
    QPushButton *again =
        addButton(&client, QStringLiteral("Command6"), QStringLiteral("3&a"),
                  Twips::rect(8040, 0, 615, 495), windowFont("MS Sans Serif", 13.5));
    again->setAccessibleName(QStringLiteral("Exercise 3, second way in"));
    connect(again, &QPushButton::clicked, this, &z03d1::Command6_Click);

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command4"), QStringLiteral("S&olution"),
                  Twips::rect(1080, 0, 1095, 495), buttonFont);
    solution->setEnabled(false);
    connect(solution, &QPushButton::clicked, this, &z03d1::Command4_Click);

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(3600, 4560, 1215, 495), buttonFont);
    next->setEnabled(false);
    connect(next, &QPushButton::clicked, this, &z03d1::Command2_Click);
    if (auto *form = qobject_cast<FormWidget *>(client.window()))
        form->setDefaultButton(next);

    auto *suffix = new QLineEdit(&client);
    suffix->setObjectName(QStringLiteral("Text2"));
    suffix->setGeometry(Twips::rect(5160, 3840, 735, 495));
    suffix->setFont(boxFont);
    setColours(*suffix, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    suffix->installEventFilter(program.hungarianKeys());
    suffix->setAccessibleName(QStringLiteral("Suffix"));

    connect(addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                      Twips::rect(0, 0, 1095, 495), buttonFont),
            &QPushButton::clicked, this, &z03d1::Command1_Click);

    auto *word = new WordBox(&client);
    word->setObjectName(QStringLiteral("Text1"));
    word->setGeometry(Twips::rect(3120, 3840, 2055, 495));
    word->setFont(boxFont);
    word->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    word->installEventFilter(program.hungarianKeys());
    nameByContents(*word, QStringLiteral("Word to complete"));

    addLabel(&client, QStringLiteral("Label7"), QString(), Twips::rect(120, 600, 375, 375), arial);
    QLabel *suffixes =
        addLabel(&client, QStringLiteral("Label3"), QString(), Twips::rect(480, 3840, 2175, 495),
                 windowFont("MS Sans Serif", 13.5));
    setSingleBorder(*suffixes);
    suffixes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*suffixes, QColor(0xCC, 0x98, 0x66));

    QLabel *hint = addLabel(&client, QStringLiteral("Label5"),
                            QStringLiteral(" If you want to practise with an extended variant  of "
                                           "this exercise, click the \"Plus\" button:"),
                            Twips::rect(6120, 3720, 3015, 1095), buttonFont);
    setSingleBorder(*hint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*hint, QColor(0xC0, 0xFF, 0xC0));

    addLabel(&client, QStringLiteral("Label2"), QStringLiteral("Put in the correct  suffixes:"),
             Twips::rect(480, 600, 4095, 375), arial);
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

void z03d1::opened(int exercise, OpenedFrom from)
{
    if (exercise < 1 || exercise > 3)
        return;
    QPushButton *own = gotoButton(exercise);
    // Only the way in from another exercise window focuses "&3" first; from the main menu the
    // labels are written again, as the load already wrote them.
    if (exercise == 3 && from == OpenedFrom::ExerciseWindow)
        own->setFocus();
    own->setEnabled(false);
    if (from == OpenedFrom::MainMenu)
        labelExercise(exercise);
}

void z03d1::loadExercise()
{
    module1.setmessages();
    felir();
    widget()->setWindowTitle(module1.msgtitle);
    done = 0;
    cur = 0;
    ctrl<QPushButton>("Command1").setFocus();
}

void z03d1::felir()
{
    module1.setmessages();
    if (module1.exnum >= 1 && module1.exnum <= 3) {
        labelExercise(module1.exnum);
        module1.msgtitle += QStringLiteral(" %1.").arg(module1.exnum);
    }
    widget()->setWindowTitle(module1.msgtitle);
}

void z03d1::Command1_Click()
{
    guarded([this] {
        ctrl<QPushButton>("Command2").setEnabled(true);
        ctrl<QPlainTextEdit>("Text3").clear();
        switch (module1.exnum) {
        case 1:
            banlista();
            banblista();
            break;
        case 2:
            onlista();
            onblista();
            break;
        case 3:
            tarlista();
            tarblista();
            break;
        }
        if (const std::optional<int> top = rangeTop(module1.exnum, plusmode)) {
            total = *top + 1;
            module1.msgtitle = QStringLiteral("Velmor! ---  3. Lecke: %1").arg(module1.exnum);
            draw(0, *top);
        }
        ctrl<QLineEdit>("Text2").setFocus();
        ctrl<QPushButton>("Command1").setEnabled(false);
        ctrl<QPushButton>("Command2").setEnabled(true);
        ctrl<QPushButton>("Command4").setEnabled(true);
    });
}

z03d1::Bank z03d1::bank(int exercise)
{
    switch (exercise) {
    case 1:
        return {&banprompts, &bankeys};
    case 2:
        return {&onprompts, &onkeys};
    case 3:
        return {&tarprompts, &tarkeys};
    default:
        return {};
    }
}

z03d1::RunState z03d1::runState() const
{
    RunState state{cur, done, total, plusmode, 0, false};
    const std::vector<QString> *prompts = module1.exnum == 1   ? &banprompts
                                          : module1.exnum == 2 ? &onprompts
                                          : module1.exnum == 3 ? &tarprompts
                                                               : nullptr;
    if (!prompts)
        return state;
    for (const QString &prompt : *prompts)
        state.emptied += prompt.isEmpty() ? 1 : 0;
    state.curInPlay = cur >= 0 && std::size_t(cur) < prompts->size() && !prompts->at(cur).isEmpty();
    return state;
}

void z03d1::draw(int lo, int hi)
{
    guarded([&] {
        if (!(done < total)) {
            showMessage(widget(), QMessageBox::Critical, module1.msgdone, module1.msgtitle);
            ctrl<QPushButton>("Command2").setEnabled(false);
            ctrl<QPushButton>("Command4").setEnabled(false);
            done = 0;
            total = 0;
            auto &start = ctrl<QPushButton>("Command1");
            start.setEnabled(true);
            start.setText(QStringLiteral("&Restart"));
            start.setFocus();
            return;
        }
        const Bank items = bank(module1.exnum);
        if (!items.prompts)
            return;
        do {
            cur = program.drawIndex(lo, hi);
        } while (items.prompts->at(cur).isEmpty());
        ctrl<QLineEdit>("Text1").setText(items.prompts->at(cur));
        key = items.keys->at(cur);
    });
}

void z03d1::Randi()
{
    guarded([this] {
        if (const std::optional<int> top = rangeTop(module1.exnum, plusmode))
            draw(0, *top);
    });
}

void z03d1::Command2_Click()
{
    guarded([this] { control(); });
}

void z03d1::control()
{
    guarded([this] {
        const QString answer = trimSpaces(ctrl<QLineEdit>("Text1").text()) +
                               trimSpaces(ctrl<QLineEdit>("Text2").text());
        if (answer == key)
            accept();
        else
            reject();
    });
}

void z03d1::reject()
{
    guarded([this] {
        missed = 1;
        program.beep();
        showMessage(widget(), QMessageBox::Warning, module1.msgwrong, module1.msgtitle);
    });
}

void z03d1::accept()
{
    guarded([this] {
        auto &log = ctrl<LogBox>("Text3");
        if (missed == 0) {
            log.appendEntry(key + QStringLiteral("; "));
            if (const Bank items = bank(module1.exnum); items.prompts)
                items.prompts->at(cur).clear();
            ++done;
        } else {
            log.appendEntry(key + QStringLiteral("*; "));
            missed = 0;
        }
        ctrl<QLineEdit>("Text1").clear();
        // Emptied by a new text rather than clear(), which would keep every answer for undo.
        auto &suffix = ctrl<QLineEdit>("Text2");
        suffix.setText(QString());
        suffix.setFocus();
        Randi();
    });
}

void z03d1::Command4_Click()
{
    guarded([this] {
        showMessage(widget(), QMessageBox::Warning,
                    QStringLiteral("The correct solution is: ") + key, module1.msgtitle);
    });
}

void z03d1::Command9_Click()
{
    guarded([this] {
        Change();
        plusmode = 1;
        ctrl<QLabel>("Label5").hide();
        ctrl<QPushButton>("Command9").hide();
        ctrl<QPushButton>("Command1").setFocus();
    });
}

void z03d1::switchExercise(int exercise)
{
    guarded([&] {
        if (exercise < 1 || exercise > 3)
            return;
        fals();
        Change();
        module1.exnum = exercise;
        felir();
        if (QPushButton *clicked = gotoButton(exercise))
            clicked->setEnabled(false);
    });
}

void z03d1::Command6_Click()
{
    guarded([this] {
        fals();
        Change();
        module1.exnum = 3;
        labelExercise(3);
        ctrl<QPushButton>("Command6").setEnabled(false);
    });
}

void z03d1::fals()
{
    for (int exercise = 1; exercise <= 3; ++exercise) {
        if (QPushButton *button = gotoButton(exercise))
            button->setEnabled(true);
    }
}

void z03d1::Change()
{
    guarded([this] {
        auto &start = ctrl<QPushButton>("Command1");
        start.setEnabled(true);
        start.setText(QStringLiteral("&Start"));
        ctrl<QLabel>("Label5").show();
        ctrl<QPushButton>("Command9").show();
        ctrl<QLineEdit>("Text1").clear();
        ctrl<QLineEdit>("Text2").clear();
        ctrl<QPlainTextEdit>("Text3").clear();
        cur = 0;
        done = 0;
        total = 0;
        plusmode = 0;
    });
}

void z03d1::Text3_Change()
{
    // The newest entries stay in view.
    guarded([this] {
        ctrl<QPlainTextEdit>("Text3").moveCursor(QTextCursor::End); // also scrolls to it
    });
}

void z03d1::banlista()
{
    copyColumn(banprompts, WordBanks::ban, &WordBanks::Item::prompt);
}

void z03d1::banblista()
{
    copyColumn(bankeys, WordBanks::ban, &WordBanks::Item::key);
}

void z03d1::onlista()
{
    copyColumn(onprompts, WordBanks::on, &WordBanks::Item::prompt);
}

void z03d1::onblista()
{
    copyColumn(onkeys, WordBanks::on, &WordBanks::Item::key);
}

void z03d1::tarlista()
{
    copyColumn(tarprompts, WordBanks::tar, &WordBanks::Item::prompt);
}

void z03d1::tarblista()
{
    copyColumn(tarkeys, WordBanks::tar, &WordBanks::Item::key);
}
