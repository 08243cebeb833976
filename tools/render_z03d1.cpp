// The word-suffix window before Start, mid-run with a wrong answer logged, and after a run.

#include "render.h"

#include "app/zirmo.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "wordsuffix/wordbanks.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Answers the word on show in the word-suffix window: wrongly, or with the key of its bank.
void answerWord(QWidget &window, bool right)
{
    auto *word = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *suffix = window.findChild<QLineEdit *>(QStringLiteral("Text2"));
    QString key = QStringLiteral("xyz");
    for (const WordBanks::Item &item : WordBanks::ban) {
        if (right && item.prompt == word->text())
            key = item.key.toString();
    }
    if (right)
        word->clear();
    suffix->setText(key);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

void renderWordSuffixRun(Zirmo &program, const QString &folder)
{
    program.openExercise(1, program.mainMenu());
    ExerciseForm &form = program.exerciseWindow(1);
    saveWindow(form, folder, QStringLiteral("z03d1"));
    QWidget &window = *form.widget();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    answerWord(window, false);
    for (int i = 0; i < 4; ++i)
        answerWord(window, true);
    window.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("ban"));
    saveWindow(form, folder, QStringLiteral("z03d1-run"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    for (int i = 0; i < 100 && !start->isEnabled(); ++i)
        answerWord(window, true);
    saveWindow(form, folder, QStringLiteral("z03d1-finished"));
}
} // namespace

ZIRMO_RENDERER("z03d1", renderWordSuffixRun)
