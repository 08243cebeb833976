// Renders each window of the program to a PNG, to be compared with its designed layout.
// Usage: QT_QPA_PLATFORM=offscreen zirmo_render [folder]

#include "app/zirmo.h"
#include "shell/alap.h"
#include "shell/desktop.h"
#include "shell/sobre.h"
#include "wordsuffix/wordbanks.h"
#include "wordsuffix/z03d1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
void save(const Form &form, const QString &folder, const QString &file)
{
    QWidget *window = form.widget();
    QTest::qWait(50);
    const QString path = QDir(folder).filePath(file + QStringLiteral(".png"));
    if (window && window->grab().save(path))
        qInfo("%s: %dx%d", qPrintable(path), window->width(), window->height());
    else
        qWarning("%s: not rendered", qPrintable(path));
}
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

// The word-suffix window before Start, mid-run with a wrong answer logged, and after a run.
void renderWordSuffixRun(Program &program, const QString &folder)
{
    program.openExercise(1, program.mainMenu());
    ExerciseForm &form = program.exerciseWindow(1);
    save(form, folder, QStringLiteral("z03d1"));
    QWidget &window = *form.widget();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    answerWord(window, false);
    for (int i = 0; i < 4; ++i)
        answerWord(window, true);
    window.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("ban"));
    save(form, folder, QStringLiteral("z03d1-run"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    for (int i = 0; i < 100 && !start->isEnabled(); ++i)
        answerWord(window, true);
    save(form, folder, QStringLiteral("z03d1-finished"));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    QDir().mkpath(folder);

    Zirmo program;
    program.setQuitHandler([] {});
    program.start();
    save(program.aboutWindow(), folder, QStringLiteral("sobre-startup"));
    if (!QTest::qWaitFor([&] { return program.mainMenu().isOpen(); }, 2000))
        qWarning("the main menu did not open");
    save(program.mainMenu(), folder, QStringLiteral("alap"));

    // Every message box a run shows is answered at once.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    answerer.start(10);
    renderWordSuffixRun(program, folder);
    program.openExercise(8, program.exerciseWindow(1));
    program.openExercise(1, program.exerciseWindow(8));

    for (int exercise : {1, 4, 7, 8}) {
        Form &from = program.exerciseWindow(exercise == 1   ? 8
                                            : exercise == 4 ? 1
                                            : exercise == 7 ? 4
                                                            : 7);
        program.openExercise(exercise, from);
        ExerciseForm &window = program.exerciseWindow(exercise);
        if (exercise != 1)
            save(window, folder, window.name());
        window.widget()
            ->findChild<QPushButton *>(QStringLiteral("Command%1")
                                           .arg(exercise == 4   ? 9
                                                : exercise == 8 ? 10
                                                                : 11))
            ->click();
        save(window, folder, window.name() + QStringLiteral("-legend"));
    }
    program.aboutWindow().showAbout();
    save(program.aboutWindow(), folder, QStringLiteral("sobre-about"));
    return 0;
}
