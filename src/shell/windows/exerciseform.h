#pragma once

// The frame that the four exercise windows share.

#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/twips.h"
#include "shell/windows/form.h"

#include <QColor>
#include <QRect>

#include <array>
#include <memory>
#include <type_traits>

class Announcer;
class QAction;
class QLabel;

// The texts that the frames of the exercise windows show.
namespace FrameTexts {
QString legend();
QString legendSpaced(); // with a leading space
QString howToGap();     // one gap on show
QString howToGaps();    // a text with several gaps
QString howToChar();
// The legend in words: each letter with the name of its key.
QString legendSpoken();
} // namespace FrameTexts

// What differs between the frames of the four exercise windows, beside the frame's controls,
// which each window's table places among its own (FrameRows).
struct ExerciseFrameLayout {
    QColor background;
    double formPoints = 8.25; // the window's font, MS Sans Serif
    QString howToFirstPart = FrameTexts::howToGap();
    QString aboutItem = QStringLiteral("mnuAbout"); // or mnuabout, as the window spells it
    // What the window asks, for a screen reader to say when the window becomes active.
    QString task = {};
    // What Start gives: "the first word", "the first gap".
    QString startGives = QStringLiteral("the first item");
};

// What the frame does for a window beyond showing and hiding the legend.
struct FrameBehaviour {
    bool charFocusesAnswer = false;  // "&Char", showing the legend, gives the answer box the focus
    bool howToFocusesAnswer = false; // so does closing the How-to message
};

// The frame's controls of an open exercise window. A window's view holds them with its own
// (it derives from this), and its table places them among its own with FrameRows.
struct FrameControls {
    QPushButton *charButton; // "&Char"
    QLabel *legend;
    QLabel *heading; // Label4, "Go to exercise:"
    std::array<QPushButton *, 8> gotoButtons;
    QPushButton *close;

    // The go-to button for an exercise, 1 to 8.
    QPushButton *gotoButton(int exercise) const
    {
        return gotoButtons.at(std::size_t(exercise - 1));
    }
};

// An exercise window: the frame that all four share, around the exercise area that each window
// builds itself.
class ExerciseForm : public Form {
    Q_OBJECT
public:
    ExerciseForm(Program &program, const QString &name, ExerciseFrameLayout layout,
                 FrameBehaviour behaviour = {});

    // The go-to button for an exercise (1 to 8), while the window is open.
    QPushButton *gotoButton(int exercise) const;

    // Whether this window is the one that hosts an exercise; the program says which.
    bool hosts(int exercise) const;

    enum class OpenedFrom { MainMenu, ExerciseWindow };
    // What the opener does to the window it has just loaded for an exercise: by default the
    // button of that exercise is disabled, which is how the go-to row marks the exercise on show.
    virtual void opened(int exercise, OpenedFrom from);

protected:
    // Makes the window's controls, the frame's included, on the client area, stacked and in
    // their tab order; returns the frame's, which the view keeps with the window's own.
    virtual const FrameControls &buildExercise(QWidget &client) = 0;
    // The window's load, after the frame has centred the window and made it topmost.
    virtual void loadExercise() = 0;
    // A go-to button for an exercise of this same window: the window switches itself.
    virtual void switchExercise(int exercise) { Q_UNUSED(exercise); }

    QWidget *client() const { return widget() ? widget()->client() : nullptr; }

    // Makes a window's view from its table on the client area, the boxes that type through the
    // key filter, and keeps it where the window holds its view while it is open.
    template <class View>
    View &buildView(QWidget &client, const ControlTable<View> &table, std::unique_ptr<View> &kept)
    {
        kept = std::make_unique<View>();
        buildControls(client, table, *kept, keyFilter());
        return *kept;
    }

    // The box that "&Char" or "&How to..." gives the focus, where the frame's behaviour says so.
    void setAnswerBox(QWidget *box) { m_answerBox = box; }
    QWidget *answerBox() const { return m_answerBox; }
    // The button that Enter clicks (none for nullptr).
    void setDefaultButton(QPushButton *button);
    // The common flow of the drills' answers. Each shows its box over the window and answers
    // false if the window was closed under it (see showMessageStillOpen()).
    // "The correct solution is: " and the key.
    bool showSolution(const QString &key, QMessageBox::Icon icon = QMessageBox::Warning);
    // A wrong answer: the beep, then msgwrong.
    bool showWrong();
    // The run is complete: msgdone.
    bool showRunComplete();
    // For a screen reader: the item to answer now, said at once (with a right answer before it)
    // and again when a wrong answer's or the solution's box closes.
    void sayItem(const QString &item);
    // A right answer and what the log got, said with the next item or before the run's end.
    void sayRight(const QString &logged);
    // What the task of the window says beside its table's (the suffix set on show); a screen
    // reader says it after the title when the window becomes active.
    void setTaskDetail(const QString &detail);
    // The end of a run: Start is enabled with the caption "&Restart" and takes the focus.
    void offerRestart(QPushButton &start);
    // Plus has chosen the extended variant: it and its hint go, and Start takes the focus.
    void plusChosen(QWidget &hint, QPushButton &plus, QPushButton &start);

private:
    QObject *keyFilter() const;
    FormWidget *build() final;
    void load() final;
    void buildMenus(FormWidget &form);
    // What the frame's controls do.
    void connectFrame(const FrameControls &frame);

    void charClick();
    void ontopClick(bool checked);
    void howClick();
    // Says a text through the window's announcer.
    void announce(const QString &text);
    void describeTask();

    const ExerciseFrameLayout m_layout;
    const FrameBehaviour m_behaviour;
    // The frame's controls of the open window.
    std::array<QPointer<QPushButton>, 8> m_gotoButtons;
    QPointer<QLabel> m_legend;
    QPointer<QAction> m_ontop;
    QPointer<QWidget> m_answerBox;
    QPointer<Announcer> m_announcer;
    QString m_item;       // the item to answer, as said
    QString m_right;      // a right answer not yet said
    QString m_taskDetail; // beside the layout's task
};

// The fonts and colours that the exercise windows' tables name again and again.
namespace FrameLook {
constexpr TableFont buttonFont{"MS Sans Serif", 9.75};
constexpr TableFont largeFont{"MS Sans Serif", 13.5};
constexpr TableFont arial{"Arial", 12};
constexpr Colour white = Colour::of(0xFFFFFF);
constexpr Colour black = Colour::of(0x000000);
} // namespace FrameLook

// Rows of the frame's controls for a window's table: the look the frame gives them, with the
// names and places of the window's table.
template <class View> struct FrameRows {
    static_assert(std::is_base_of_v<FrameControls, View>, "the view holds the frame's controls");
    using Row = ControlRow<View>;
    using K = Kept<View>;

    static Row charButton(const char *name, const QRect &place)
    {
        return {
            &K::template in<&FrameControls::charButton>,
            button(QString::fromLatin1(name), QStringLiteral("&Char"), place, FrameLook::buttonFont)
                .spoken(QStringLiteral("Char: show or hide the keys of the accented letters"))};
    }
    static Row legend(const char *name, const QRect &place, const QString &text, TableFont font,
                      Colour foreground, Colour background, bool wordWrap)
    {
        ControlDesign design = label(QString::fromLatin1(name), text, place, font)
                                   .coloured(background, foreground)
                                   .centredFramed()
                                   .hiddenAtLoad();
        design.wordWrap = wordWrap;
        design.description = FrameTexts::legendSpoken();
        return {&K::template in<&FrameControls::legend>, design};
    }
    // Label4, "Go to exercise:", at a left and top in twips.
    static Row heading(int left, int top, Colour foreground = {})
    {
        return {&K::template in<&FrameControls::heading>,
                label(QStringLiteral("Label4"), QStringLiteral("Go to exercise:"),
                      Twips::rect(left, top, 2055, 375), FrameLook::arial)
                    .inColour(foreground)
                    .aligned(Qt::AlignHCenter | Qt::AlignTop)};
    }
    // The go-to button for an exercise, 1 to 8: "&1" to "&4" at top 0, "&5" to "&8" at 480.
    template <int exercise> static Row gotoButton(const char *name, int left, int width)
    {
        static_assert(exercise >= 1 && exercise <= 8);
        return {&K::template at<&FrameControls::gotoButtons, std::size_t(exercise - 1)>,
                button(QString::fromLatin1(name), QStringLiteral("&%1").arg(exercise),
                       Twips::rect(left, exercise <= 4 ? 0 : 480, width, 495), FrameLook::largeFont)
                    .onBase()
                    .spoken(QStringLiteral("Go to exercise %1").arg(exercise))};
    }
    static Row close(const QString &caption, const QRect &place)
    {
        return {&K::template in<&FrameControls::close>,
                button(QStringLiteral("Command3"), caption, place, FrameLook::buttonFont)
                    .onBase()
                    .spoken(QStringLiteral("Close: back to the main menu"))};
    }
};
