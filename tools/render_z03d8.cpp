// The missing-verbs window at load, mid-exercise in the first person with some gaps accepted
// and one wrong, and after a Restart.

#include "render.h"

#include "app/zirmo.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "verbcloze/clozetext.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
QPlainTextEdit *gapOf(QWidget &window, int index)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1(%1)").arg(index));
}

// A gap becomes the current one when it gets the focus, which needs the window active; a
// message box that has just closed may have left it inactive.
void activate(QWidget &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("z03d8 did not become active");
}

// Fills a gap and presses Next on it.
void answerGap(QWidget &window, int index, const QString &answer)
{
    activate(window);
    gapOf(window, index)->setFocus();
    gapOf(window, index)->setPlainText(answer);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

void renderVerbCloze(Zirmo &program, const QString &folder)
{
    program.openExercise(8, program.mainMenu());
    ExerciseForm &form = program.exerciseWindow(8);
    QWidget &window = *form.widget();
    saveWindow(form, folder, QStringLiteral("z03d8-load"));

    auto *persons = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
    persons->setCurrentIndex(1);
    Q_EMIT persons->activated(1);
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    for (int index : {0, 1, 4, 8, 9})
        answerGap(window, index, ClozeText::ige1.at(std::size_t(index)).toString());
    answerGap(window, 5, QStringLiteral("beszél"));
    saveWindow(form, folder, QStringLiteral("z03d8-working"));

    for (int index : {2, 3, 5, 6, 7})
        answerGap(window, index, ClozeText::ige1.at(std::size_t(index)).toString());
    saveWindow(form, folder, QStringLiteral("z03d8-accomplished"));
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    gapOf(window, 0)->setPlainText(QStringLiteral("vagy"));
    saveWindow(form, folder, QStringLiteral("z03d8-restarted"));
}
} // namespace

ZIRMO_RENDERER("z03d8", renderVerbCloze)
