// Renders each window of the program to a PNG, to be compared with its designed layout.
// Usage: QT_QPA_PLATFORM=offscreen zirmo_render [folder]

#include "shell/alap.h"
#include "shell/desktop.h"
#include "shell/program.h"
#include "shell/sobre.h"
#include "wordsuffix/z03d1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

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
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    QDir().mkpath(folder);

    Program program;
    program.setQuitHandler([] {});
    program.start();
    save(program.aboutWindow(), folder, QStringLiteral("sobre-startup"));
    if (!QTest::qWaitFor([&] { return program.mainMenu().isOpen(); }, 2000))
        qWarning("the main menu did not open");
    save(program.mainMenu(), folder, QStringLiteral("alap"));

    for (int exercise : {1, 4, 7, 8}) {
        Form &from = exercise == 1 ? static_cast<Form &>(program.mainMenu())
                                   : program.exerciseWindow(exercise == 4   ? 1
                                                            : exercise == 7 ? 4
                                                                            : 7);
        program.openExercise(exercise, from);
        ExerciseForm &window = program.exerciseWindow(exercise);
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
