// Renders each window of the program to a PNG, to be compared with its designed layout.
// Usage: QT_QPA_PLATFORM=offscreen zirmo_render [--scale FACTOR] [folder]

#include "render.h"

#include "app/zirmo.h"
#include "shell/desktop/fonts.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "shell/windows/sobre.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

void saveWindow(const Form &form, const QString &folder, const QString &file)
{
    QWidget *window = form.widget();
    QTest::qWait(50);
    const QString path = QDir(folder).filePath(file + QStringLiteral(".png"));
    if (window && window->grab().save(path))
        qInfo("%s: %dx%d", qPrintable(path), window->width(), window->height());
    else
        qWarning("%s: not rendered", qPrintable(path));
}

std::function<float()> repeatableDraws(unsigned seed)
{
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*generator); };
}

namespace Renderers {
namespace {
std::vector<std::pair<const char *, Renderer>> &all()
{
    static std::vector<std::pair<const char *, Renderer>> renderers;
    return renderers;
}
} // namespace

bool add(const char *name, Renderer renderer)
{
    all().emplace_back(name, std::move(renderer));
    return true;
}
} // namespace Renderers

int main(int argc, char *argv[])
{
    // The scale has to be known before the application object exists.
    const char *folderArgument = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else
            folderArgument = argv[i];
    }
    QApplication application(argc, argv);
    installFontSubstitutions();
    const QString folder =
        folderArgument ? QString::fromLocal8Bit(folderArgument) : QStringLiteral("renders");
    QDir().mkpath(folder);

    Zirmo program;
    program.setQuitHandler([] {});
    // No picture depends on the clock; each renderer starts from the same draws whatever the
    // renderers before it drew.
    const unsigned seed = 1;
    program.setRandomSource(repeatableDraws(seed));
    program.start();
    saveWindow(program.aboutWindow(), folder, QStringLiteral("sobre-startup"));
    if (!QTest::qWaitFor([&] { return program.mainMenu().isOpen(); }, 2000))
        qWarning("the main menu did not open");
    saveWindow(program.mainMenu(), folder, QStringLiteral("alap"));

    // Every message box a run shows is answered at once.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    answerer.start(10);
    // Each renderer starts from the main menu, whatever window the one before it left open.
    for (const auto &[name, render] : Renderers::all()) {
        Q_UNUSED(name);
        program.mainMenu().show();
        program.setRandomSource(repeatableDraws(seed));
        render(program, folder);
    }
    program.setRandomSource(repeatableDraws(seed));
    program.openExercise(8, program.mainMenu());
    program.openExercise(1, program.exerciseWindow(8));

    for (int exercise : {1, 4, 7, 8}) {
        Form &from = program.exerciseWindow(exercise == 1   ? 8
                                            : exercise == 4 ? 1
                                            : exercise == 7 ? 4
                                                            : 7);
        program.openExercise(exercise, from);
        ExerciseForm &window = program.exerciseWindow(exercise);
        if (exercise != 1)
            saveWindow(window, folder, window.name());
        window.widget()
            ->findChild<QPushButton *>(QStringLiteral("Command%1")
                                           .arg(exercise == 4   ? 9
                                                : exercise == 8 ? 10
                                                                : 11))
            ->click();
        saveWindow(window, folder, window.name() + QStringLiteral("-legend"));
    }
    program.aboutWindow().showAbout(program.mainMenu());
    saveWindow(program.aboutWindow(), folder, QStringLiteral("sobre-about"));
    return 0;
}
