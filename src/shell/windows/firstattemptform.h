#pragma once

// The exercise windows whose run lets an item leave play only when answered right at once.

#include "shell/kit/controltable.h"
#include "shell/kit/twips.h"
#include "shell/runs/firstattemptrun.h"
#include "shell/windows/exerciseform.h"

class LogBox;
class QLabel;

// The controls that such a window's handlers share; its view holds them with its own.
struct FirstAttemptControls : FrameControls {
    QPushButton *start;    // Command1, Start and later Restart
    QPushButton *solution; // Command4
    QPushButton *next;     // Command2, the default button
    QPushButton *plus;     // Command9
    QLabel *hint;          // Label5, beside Plus
    LogBox *log;           // Text3, the items answered right
};

// Rows for the tables of such windows: the frame's, and those of the shared controls that both
// windows place alike.
template <class View> struct FirstAttemptRows : FrameRows<View> {
    static_assert(std::is_base_of_v<FirstAttemptControls, View>, "the view holds them");
    using Row = ControlRow<View>;
    using K = Kept<View>;

    // The font of the boxes and the log.
    static constexpr TableFont boxFont{"MS Serif", 13.5};

    static Row plus()
    {
        return {&K::template in<&FirstAttemptControls::plus>,
                button(QStringLiteral("Command9"), QStringLiteral("&Plus"),
                       Twips::rect(7320, 4800, 735, 495), FrameLook::buttonFont)};
    }
    // Label5 beside Plus, at a left and width in twips.
    static Row hint(int left, int width)
    {
        return {&K::template in<&FirstAttemptControls::hint>,
                label(QStringLiteral("Label5"),
                      QStringLiteral(" If you want to practise with an extended variant  of this "
                                     "exercise, click the \"Plus\" button:"),
                      Twips::rect(left, 3720, width, 1095), FrameLook::buttonFont)
                    .coloured(Colour::of(0xC0FFC0))
                    .centredFramed()};
    }
    // The legend, blue on white, as wide as its place.
    static Row legend(const char *name, const QRect &place)
    {
        return FrameRows<View>::legend(name, place, FrameTexts::legendSpaced(),
                                       {"MS Sans Serif", 12}, Colour::of(0x0000FF),
                                       FrameLook::white, true);
    }
};

// A window of a FirstAttemptRun: Start, Next, Solution and Plus written once, with what the
// window shows of an item and how it reads an answer left to it.
class FirstAttemptForm : public ExerciseForm {
    Q_OBJECT
public:
    FirstAttemptForm(Program &program, const QString &name, ExerciseFrameLayout layout,
                     FirstAttemptRun::Rules rules);

    // The run of the exercise on show.
    const FirstAttemptRun &run() const { return m_run; }

protected:
    // The shared controls of the open window.
    virtual FirstAttemptControls &runControls() const = 0;
    // Connects the shared controls to their handlers once the table has made them; the answer
    // box is the one that Next and "&Char" give the focus.
    void connectRun(FirstAttemptControls &controls, QWidget &answerBox);

    // Start has drawn the first item (or none), before it is shown.
    virtual void runStarting(const FirstAttemptRun::Step &first) { Q_UNUSED(first); }
    // Shows the item drawn.
    virtual void showItem(const FirstAttemptRun::Step &step) = 0;
    // The learner's answer as the run compares it.
    virtual QString answerText() = 0;
    // Empties the boxes of the item for a new run, and after a right answer (the same, unless
    // the window empties them otherwise then).
    virtual void clearItem() = 0;
    virtual void clearAnswered() { clearItem(); }
    // Solution gives the answer box the focus again once its message is closed.
    void setSolutionFocusesAnswer(bool on) { m_solutionFocusesAnswer = on; }

    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus

    // Shows what a draw gave: the item drawn, or the end of the run; false if the window was
    // closed under the message of the run's end.
    bool showDrawn(const FirstAttemptRun::Step &step);
    // A new run of the standard variant: Start again, the boxes and the log empty.
    void Change();

    FirstAttemptRun m_run;

private:
    bool m_solutionFocusesAnswer = false;
};
