/*
 * Turns the clicks of a practice window into steps of m_run and shows each result in the log, the
 * boxes and the enabled buttons. Start draws the first item; Next has the answer judged and
 * receives the following draw in the same step. Both hand that step to showDrawn, which shows the
 * item or ends the run. How an item looks and how its answer is read is left to the subclass.
 */
#include "shell/windows/firstattemptform.h"

#include "shell/kit/logbox.h"
#include "shell/windows/guard.h"
#include "shell/windows/program.h"

#include <QLabel>

#include <utility>

FirstAttemptForm::FirstAttemptForm(Program &program, const QString &name,
                                   ExerciseFrameLayout layout, FirstAttemptRun::Rules rules)
    : ExerciseForm(program, name, std::move(layout), {.charFocusesAnswer = true}),
      m_run(std::move(rules), program.randomDraw())
{
}

void FirstAttemptForm::connectRun(FirstAttemptControls &controls, QWidget &answerBox)
{
    connectGuarded(controls.start, &QPushButton::clicked, this, &FirstAttemptForm::Command1_Click);
    connectGuarded(controls.solution, &QPushButton::clicked, this,
                   &FirstAttemptForm::Command4_Click);
    connectGuarded(controls.next, &QPushButton::clicked, this, &FirstAttemptForm::Command2_Click);
    connectGuarded(controls.plus, &QPushButton::clicked, this, &FirstAttemptForm::Command9_Click);
    setDefaultButton(controls.next);
    setAnswerBox(&answerBox);
}

void FirstAttemptForm::Command1_Click()
{
    FirstAttemptControls &c = runControls();
    c.next->setEnabled(true);
    c.log->clear();
    const FirstAttemptRun::Step first = m_run.start();
    runStarting(first);
    // False means the window was closed under the end message, so its controls must not be touched
    // any more.
    if (!showDrawn(first))
        return;
    answerBox()->setFocus();
    c.start->setEnabled(false);
    c.next->setEnabled(true);
    c.solution->setEnabled(true);
}

bool FirstAttemptForm::showDrawn(const FirstAttemptRun::Step &step)
{
    switch (step.outcome) {
    case FirstAttemptRun::Outcome::Next:
        showItem(step);
        return true;
    case FirstAttemptRun::Outcome::RunComplete: {
        // The controls are fetched only after the message, since the window may close while it is
        // up.
        if (!showRunComplete())
            return false;
        FirstAttemptControls &c = runControls();
        c.next->setEnabled(false);
        c.solution->setEnabled(false);
        // Plus is back where a run has taken it away.
        c.plus->setEnabled(true);
        offerRestart(*c.start);
        return true;
    }
    case FirstAttemptRun::Outcome::WrongStaysInPlay:
    case FirstAttemptRun::Outcome::NoRun:
        return true;
    }
    return true;
}

void FirstAttemptForm::Command2_Click()
{
    const FirstAttemptRun::Step step = m_run.answer(answerText());
    // A wrong answer returns here, before anything is logged, cleared or drawn.
    if (step.outcome == FirstAttemptRun::Outcome::WrongStaysInPlay) {
        showWrong();
        return;
    }
    runControls().log->appendEntry(step.logEntry);
    sayRight(step.logEntry);
    // Clearing must come before showDrawn, or it would wipe the item just shown.
    clearAnswered();
    answerBox()->setFocus();
    // Stays last: the window may be closed when it returns, so the result needs no check.
    showDrawn(step);
}

void FirstAttemptForm::Command4_Click()
{
    if (showSolution(m_run.key()) && m_solutionFocusesAnswer)
        answerBox()->setFocus();
}

void FirstAttemptForm::Command9_Click()
{
    // Change goes back to the standard variant, so the extended one is set after it.
    Change();
    m_run.setExtended();
    FirstAttemptControls &c = runControls();
    plusChosen(*c.hint, *c.plus, *c.start);
}

void FirstAttemptForm::Change()
{
    FirstAttemptControls &c = runControls();
    c.start->setEnabled(true);
    c.start->setText(QStringLiteral("&Start"));
    c.hint->show();
    c.plus->show();
    clearItem();
    c.log->clear();
    m_run.reset();
}
