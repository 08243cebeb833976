#pragma once

// The window of exercise 7, the numbers in words.

#include "shell/windows/firstattemptform.h"

#include <memory>

// Exercise 7: a numeral is shown before a noun, and the learner writes the number in words in
// the answer box Text2 between them; Enter checks the answer.
class z03d7 : public FirstAttemptForm {
    Q_OBJECT
public:
    explicit z03d7(Program &program);
    ~z03d7() override;

    void opened(int exercise, OpenedFrom from) override;

private:
    const FrameControls &buildExercise(QWidget &client) override;
    void loadExercise() override;
    void unload() override;

    FirstAttemptControls &runControls() const override;
    void runStarting(const FirstAttemptRun::Step &first) override;
    void showItem(const FirstAttemptRun::Step &step) override;
    QString answerText() override;
    void clearItem() override;

    void sp(const QString &pattern);

    // The controls of the open window, the shared ones with them; there are none while it is
    // closed.
    struct View;
    std::unique_ptr<View> m_view;
};
