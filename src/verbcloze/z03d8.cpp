#include "z03d8.h"

#include "clozetext.h"

#include "shell/answers.h"
#include "shell/controls.h"
#include "shell/desktop.h"
#include "shell/program.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <stdexcept>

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

// A box of the text: several lines, aligned as its place in the text needs, with no scroll bars
// of its own; Tab moves on to the next box instead of typing a tab.
class TextBox : public QTextEdit {
public:
    TextBox(QWidget *parent, const QString &name, const QRect &geometry, Qt::Alignment alignment,
            const QFont &font)
        : QTextEdit(parent)
    {
        setObjectName(name);
        setGeometry(geometry);
        setFont(font);
        setAcceptRichText(false);
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(1);
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(alignment);
        document()->setDefaultTextOption(option);
    }

    // Runs whenever the box gets the focus, by whatever way.
    std::function<void()> gotFocus;
    // A gap takes one word: Enter never types a line break into it. Before Start it does
    // nothing; once Next is enabled the window has made it Next before it reaches the box.
    bool isGap = false;

    // As much as a one-line box holds. Laying out a pasted megabyte in a box a few letters wide
    // would hold the window up for seconds; what is cut off only makes the answer wrong.
    static constexpr int maxLength = 32767;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isGap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            return;
        QTextEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QTextEdit::focusInEvent(event);
        if (gotFocus)
            gotFocus();
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source || !source->hasText())
            return;
        const qsizetype kept =
            document()->characterCount() - 1 - textCursor().selectedText().size();
        QString text = source->text().left(std::max<qsizetype>(0, maxLength - kept));
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1); // never half a character
        insertPlainText(text);
    }
};

void copyList(std::vector<QString> &list, const std::array<QStringView, 10> &forms)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list.at(i) = forms.at(i).toString();
}

void setGapFont(QWidget &box, double pointSize)
{
    box.setFont(windowFont("MS Serif", pointSize));
}
} // namespace

z03d8::z03d8(Program &program) : ExerciseForm(program, QStringLiteral("z03d8"), frameLayout()) {}

void z03d8::buildExercise(QWidget &client)
{
    const QFont buttonFont = windowFont("MS Sans Serif", 9.75);
    const QFont arial = windowFont("Arial", 12);
    const QFont formFont = frameLayout().formFont;

    QPushButton *start = addButton(&client, QStringLiteral("Command1"), QStringLiteral("&Start"),
                                   Twips::rect(0, 0, 1095, 495), buttonFont);
    setColours(*start, windowColour());
    connect(start, &QPushButton::clicked, this, &z03d8::Command1_Click);

    QPushButton *solution =
        addButton(&client, QStringLiteral("Command4"), QStringLiteral("Sol&ution"),
                  Twips::rect(2160, 0, 1095, 495), buttonFont);
    setColours(*solution, windowColour());
    solution->setEnabled(false);
    connect(solution, &QPushButton::clicked, this, &z03d8::Command4_Click);

    QLabel *title = addLabel(&client, QStringLiteral("Label2(0)"),
                             QStringLiteral("8.  Put in the missing verbs."),
                             Twips::rect(120, 600, 4455, 375), arial);
    setTextColour(*title, white);

    auto *persons = new QComboBox(&client);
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
    connect(persons, &QComboBox::activated, this, &z03d8::Combo1_Click);

    QLabel *verbs = addLabel(&client, QStringLiteral("Label1"), ClozeText::verbs.toString(),
                             Twips::rect(360, 1080, 8415, 375), formFont);
    setSingleBorder(*verbs);
    verbs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(*verbs, QColor(0x40, 0x40, 0x40), white);

    const QFont pieceFont = windowFont("MS Serif", 13.5);
    for (std::size_t i = 0; i < ClozeText::pieces.size(); ++i) {
        const ClozeText::Piece &piece = ClozeText::pieces[i];
        auto *box =
            new TextBox(&client, pieceName(int(i)),
                        Twips::rect(piece.left, piece.top, piece.width, ClozeText::boxHeight),
                        piece.alignment, pieceFont);
        box->setPlainText(piece.words.toString() + module1.crlf);
        box->setAccessibleName(QStringLiteral("Text: ") + piece.words.toString().trimmed());
        setColours(*box, i == 0 ? green : windowColour());
    }

    for (std::size_t i = 0; i < ClozeText::gaps.size(); ++i) {
        const ClozeText::Gap &place = ClozeText::gaps[i];
        auto *box =
            new TextBox(&client, gapName(int(i)),
                        Twips::rect(place.left, place.top, place.width, ClozeText::boxHeight),
                        Qt::AlignHCenter, windowFont("MS Serif", 12));
        setColours(*box, white, black);
        box->installEventFilter(program.hungarianKeys());
        box->setAccessibleName(QStringLiteral("Gap %1: the missing verb").arg(i + 1));
        box->gotFocus = [this, index = int(i)] { Text1_GotFocus(index); };
        box->isGap = true;
    }

    QPushButton *next = addButton(&client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                                  Twips::rect(3720, 4800, 1095, 495), buttonFont);
    next->setEnabled(false);
    connect(next, &QPushButton::clicked, this, &z03d8::Command2_Click);
    if (auto *form = qobject_cast<FormWidget *>(client.window()))
        form->setDefaultButton(next);
}

QStringList z03d8::frontToBack() const
{
    QStringList names{"Command1",  "Command3",  "Command4", "Label4",    "Command5",
                      "Command6",  "Command7",  "Command8", "Command11", "Command12",
                      "Command13", "Command14", "Combo1",   "Label2(0)", "Label1"};
    for (int i = 0; i < 10; ++i)
        names << gapName(i);
    for (int i = 0; i < 14; ++i)
        names << pieceName(i);
    names << QStringLiteral("Command2") << QStringLiteral("Command10") << QStringLiteral("Label3");
    return names;
}

QStringList z03d8::tabOrder() const
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << gapName(i);
    names << QStringLiteral("Command1") << QStringLiteral("Command4") << QStringLiteral("Command5")
          << QStringLiteral("Command6") << QStringLiteral("Command7") << QStringLiteral("Command8")
          << QStringLiteral("Command3") << QStringLiteral("Command2")
          << QStringLiteral("Command10");
    for (int i = 0; i < 14; ++i)
        names << pieceName(i);
    names << QStringLiteral("Combo1") << QStringLiteral("Command11") << QStringLiteral("Command12")
          << QStringLiteral("Command13") << QStringLiteral("Command14");
    return names;
}

void z03d8::loadExercise()
{
    module1.setmessages();
    auto &persons = ctrl<QComboBox>(QStringLiteral("Combo1"));
    // Adding the entries leaves the text the selector shows as it was.
    const QString shown = persons.currentText();
    for (const ClozeText::Person &entry : ClozeText::persons)
        persons.addItem(entry.entry.toString());
    persons.setCurrentIndex(-1);
    persons.setEditText(shown);
    person = 0;
    solved = 0;
    ige3lista();
    module1.msgtitle += QStringLiteral("  8.");
    widget()->setWindowTitle(module1.msgtitle);
    gotoButton(8)->setEnabled(false);
    // The window opens with the focus on its first tab stop, which makes the first gap current.
    gap(0).setFocus();
}

void z03d8::Combo1_Click()
{
    const QString shown = ctrl<QComboBox>(QStringLiteral("Combo1")).currentText();
    if (shown == ClozeText::persons[0].entry) {
        person = 0;
        ige3lista();
    } else if (shown == ClozeText::persons[1].entry) {
        person = 1;
        ige1lista();
    } else if (shown == ClozeText::persons[2].entry) {
        person = 2;
        ige2lista();
    }
}

void z03d8::Command1_Click()
{
    guarded([this] {
        auto &start = ctrl<QPushButton>(QStringLiteral("Command1"));
        if (start.text() == QStringLiteral("&Restart")) {
            for (int i = 0; i < 10; ++i) {
                QTextEdit &box = gap(i);
                setTextColour(box, black);
                setGapFont(box, 12);
                box.setEnabled(true);
                box.clear();
                setColours(box, reopened);
            }
            solved = 0;
        }
        focusGap(0);
        ctrl<QTextEdit>(pieceName(0))
            .setPlainText(ClozeText::persons.at(std::size_t(person)).firstWord.toString() +
                          module1.crlf);
        ctrl<QPushButton>(QStringLiteral("Command2")).setEnabled(true);
        ctrl<QPushButton>(QStringLiteral("Command4")).setEnabled(true);
    });
}

void z03d8::Text1_GotFocus(int index)
{
    guarded([&] {
        module1.exnum = index;
        gap(index).moveCursor(QTextCursor::End);
    });
}

void z03d8::focusGap(int index)
{
    QTextEdit &box = gap(index);
    if (!box.isEnabled())
        throw std::runtime_error("an accepted gap cannot take the focus");
    box.setFocus(Qt::OtherFocusReason);
    // While the window is not the active one the focus arrives only with the window; the gap is
    // the current one from now on all the same.
    if (!box.hasFocus())
        Text1_GotFocus(index);
}

QTextEdit &z03d8::gap(int index) const
{
    if (index < 0 || index >= int(ClozeText::gaps.size()))
        throw std::out_of_range("no such gap");
    return ctrl<QTextEdit>(gapName(index));
}

const QString &z03d8::key(int index) const
{
    const std::vector<QString> *forms = nullptr;
    switch (person) {
    case 0:
        forms = &ige3;
        break;
    case 1:
        forms = &ige1;
        break;
    case 2:
        forms = &ige2;
        break;
    default:
        throw std::out_of_range("no such person");
    }
    if (index < 0)
        throw std::out_of_range("no such gap");
    return forms->at(std::size_t(index));
}

void z03d8::Command2_Click()
{
    guarded([this] {
        const QString answer = trimSpaces(boxText(*gap(module1.exnum).document()));
        if (answer == key(module1.exnum))
            Oke();
        else
            Hiba();
    });
}

void z03d8::Oke()
{
    guarded([this] {
        QTextEdit &box = gap(module1.exnum);
        // A focused box that is disabled hands the focus on to its neighbour, which would become
        // the current gap before dodo moves on from this one.
        if (widget()->focusWidget() == &box)
            box.clearFocus();
        setTextColour(box, red);
        setGapFont(box, 14);
        box.setEnabled(false);
        ++solved;
        if (solved == 10) {
            showMessage(widget(), QMessageBox::Critical, module1.msgdone, module1.msgtitle);
            ctrl<QPushButton>(QStringLiteral("Command1")).setText(QStringLiteral("&Restart"));
            ctrl<QPushButton>(QStringLiteral("Command2")).setEnabled(false);
            ctrl<QPushButton>(QStringLiteral("Command4")).setEnabled(false);
        } else {
            dodo();
        }
    });
}

void z03d8::Hiba()
{
    guarded([this] {
        program.beep();
        showMessage(widget(), QMessageBox::Warning, module1.msgwrong, module1.msgtitle);
        focusGap(module1.exnum);
    });
}

void z03d8::dodo()
{
    guarded([this] {
        // The first open gap after the current one, wrapping from the last gap to the first;
        // ten steps reach every gap once.
        for (int step = 0; step < 10; ++step) {
            module1.exnum = module1.exnum < 9 ? module1.exnum + 1 : 0;
            if (gap(module1.exnum).isEnabled()) {
                focusGap(module1.exnum);
                return;
            }
        }
    });
}

void z03d8::Command4_Click()
{
    guarded([this] {
        const QString solution = key(module1.exnum);
        showMessage(widget(), QMessageBox::Warning,
                    QStringLiteral("The correct solution is: ") + solution, module1.msgtitle);
        focusGap(module1.exnum);
    });
}

void z03d8::ige1lista()
{
    copyList(ige1, ClozeText::ige1);
}

void z03d8::ige2lista()
{
    copyList(ige2, ClozeText::ige2);
}

void z03d8::ige3lista()
{
    copyList(ige3, ClozeText::ige3);
}
