#pragma once

#include "shell/kit/controls.h"
#include "shell/windows/form.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <array>

class QAction;
class QLabel;

// What differs between the frames of the four exercise windows.
struct ExerciseFrameLayout {
    QColor background;
    QFont formFont;

    // "&Char" and its legend of the key substitutions.
    QString charButton;
    QRect charGeometry;
    QString legendLabel;
    QRect legendGeometry;
    QString legendText;
    QColor legendTextColour; // invalid: the default
    QColor legendBackground;
    QFont legendFont;
    bool legendWordWrap;
    bool charFocusesAnswer; // "&Char" also gives the answer box Text2 the focus

    QString howToFirstPart;
    bool howToFocusesText1;
    QString aboutItem; // mnuAbout or mnuabout, as the window spells it

    // The go-to row: names of the buttons for exercises 1 to 8, then Close.
    std::array<QString, 8> gotoButtons;
    std::array<int, 4> gotoLefts; // twips
    int gotoWidth;                // twips
    QPoint gotoHeadingTopLeft;    // twips
    QColor gotoHeadingColour;     // invalid: the default
    QString closeCaption;
    QRect closeGeometry;
};

// The frame's controls of an open exercise window, for the window to place in its stacking and
// tab order among its own.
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
    ExerciseForm(Program &program, const QString &name, const ExerciseFrameLayout &layout);

    // The go-to button for an exercise (1 to 8), while the window is open.
    QPushButton *gotoButton(int exercise) const;

    // Whether this window is the one that hosts an exercise; the program says which.
    bool hosts(int exercise) const;

    enum class OpenedFrom { MainMenu, ExerciseWindow };
    // What the opener does to the window it has just loaded for an exercise: by default the
    // button of that exercise is disabled, which is how the go-to row marks the exercise on show.
    virtual void opened(int exercise, OpenedFrom from);

protected:
    // Adds the window's own controls to the client area, which already holds the frame.
    virtual void buildExercise(QWidget &client) = 0;
    // The window's controls front to back, and its tab order; frame controls included.
    virtual ControlList frontToBack(const FrameControls &frame) const = 0;
    virtual ControlList tabOrder(const FrameControls &frame) const = 0;
    // The window's load, after the frame has centred the window and made it topmost.
    virtual void loadExercise() = 0;
    // A go-to button for an exercise of this same window: the window switches itself.
    virtual void switchExercise(int exercise) { Q_UNUSED(exercise); }

    QWidget *client() const { return widget() ? widget()->client() : nullptr; }

    // The box that "&Char" or "&How to..." gives the focus, where the frame's layout says so.
    void setAnswerBox(QWidget *box) { m_answerBox = box; }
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
    // The end of a run: Start is enabled with the caption "&Restart" and takes the focus.
    void offerRestart(QPushButton &start);
    // Plus has chosen the extended variant: it and its hint go, and Start takes the focus.
    void plusChosen(QWidget &hint, QPushButton &plus, QPushButton &start);

private:
    FormWidget *build() final;
    void load() final;
    void buildMenus(FormWidget &form);
    FrameControls buildFrameControls(QWidget &client);

    void charClick();
    void ontopClick(bool checked);
    void howClick();

    const ExerciseFrameLayout &m_layout;
    // The frame's controls of the open window.
    std::array<QPointer<QPushButton>, 8> m_gotoButtons;
    QPointer<QLabel> m_legend;
    QPointer<QAction> m_ontop;
    QPointer<QWidget> m_answerBox;
};

// The texts that the frames of the exercise windows show.
namespace FrameTexts {
QString legend();
QString legendSpaced(); // with a leading space
QString howToGap();     // one gap on show
QString howToGaps();    // a text with several gaps
QString howToChar();
} // namespace FrameTexts
