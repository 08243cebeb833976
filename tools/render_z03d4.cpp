// The sentence-suffix window in each exercise before Start, mid-run in exercise 6 with a person
// picture and red text in the gap, after a finished run, and with the key legend.

#include "render.h"

#include "app/zirmo.h"
#include "sentencesuffix/sentencebanks.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
QPlainTextEdit *box(QWidget &window, const char *name)
{
    return window.findChild<QPlainTextEdit *>(QString::fromLatin1(name));
}

// The item on show: the one whose stem, end and person picture the window shows.
const SentenceBanks::Item *itemOnShow(QWidget &window)
{
    const QString stem = box(window, "Text2")->toPlainText();
    const QString end = box(window, "Text3")->toPlainText().mid(1);
    SentenceBanks::Person person = SentenceBanks::Person::None;
    for (int i = 1; i <= 3; ++i) {
        if (QWidget *picture = window.findChild<QWidget *>(QStringLiteral("Image%1").arg(i));
            picture && picture->isVisible())
            person = SentenceBanks::Person(i);
    }
    for (const SentenceBanks::Item &item : SentenceBanks::sentences) {
        if (item.stem == stem && item.end == end && item.person == person)
            return &item;
    }
    return nullptr;
}

// Answers the sentence on show right, typing the whole key into the stem box.
void answerRight(QWidget &window)
{
    if (const SentenceBanks::Item *item = itemOnShow(window)) {
        box(window, "Text2")->setPlainText(item->key.toString());
        box(window, "Text1")->clear();
    }
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

QPushButton *button(QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

void renderSentenceSuffix(Zirmo &program, const QString &folder)
{
    for (int exercise = 4; exercise <= 6; ++exercise) {
        program.mainMenu().show();
        program.openExercise(exercise, program.mainMenu());
        saveWindow(program.exerciseWindow(exercise), folder,
                   QStringLiteral("z03d4-%1").arg(exercise));
        if (exercise < 6)
            program.exerciseWindow(exercise).close();
    }

    // Exercise 6, three sentences answered, the fourth a first-person one half typed.
    ExerciseForm &form = program.exerciseWindow(6);
    QWidget &window = *form.widget();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("z03d4 did not become active");
    program.setRandomSource(
        [draws = QList<float>{0.05f, 0.3f, 0.5f, 0.15f}, rest = repeatableDraws(4)]() mutable {
            return draws.isEmpty() ? rest() : draws.takeFirst();
        });
    button(window, "Command1")->click();
    for (int i = 0; i < 3; ++i)
        answerRight(window);
    QTest::keyClicks(box(window, "Text1"), QStringLiteral("ok"));
    saveWindow(form, folder, QStringLiteral("z03d4-6-run"));

    // To the end of the run.
    auto *start = button(window, "Command1");
    for (int i = 0; i < 20 && !start->isEnabled(); ++i)
        answerRight(window);
    saveWindow(form, folder, QStringLiteral("z03d4-6-finished"));

    // Exercise 4 again, with Plus chosen and the legend shown; a run of it under way.
    button(window, "Command7")->click();
    button(window, "Plus")->click();
    button(window, "Command9")->click();
    saveWindow(form, folder, QStringLiteral("z03d4-4-legend"));
    start->click();
    answerRight(window);
    saveWindow(form, folder, QStringLiteral("z03d4-4-run"));
}
} // namespace

ZIRMO_RENDERER("z03d4", renderSentenceSuffix)
