// Zirmo's side of the answer figures: window z03d1 on exercise 3 with Plus, played as a learner
// plays it, the word mended in Text1 and the suffix typed into Text2. With "--first-paint", the
// program's start as main() makes it, ended when the start-up window has painted.

#include "answering.h"

#include "app/zirmo.h"
#include "shell/desktop/fonts.h"
#include "shell/desktop/memory.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "wordsuffix/wordbanks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <random>

namespace {
QWidget *openWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

QString keyOf(const QString &prompt)
{
    for (const WordBanks::Item &item : WordBanks::tar) {
        if (item.prompt == prompt)
            return item.key.toString();
    }
    return QString();
}

// The box that ends a run is answered as soon as it is up.
void answerBoxes()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Ok)->click();
}
} // namespace

int main(int argc, char **argv)
{
    tuneMemoryForDesktop(); // as main() starts the program
    FontConfigurationReading fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.wait();
    if (argc == 2 && std::strcmp(argv[1], "--first-paint") == 0) {
        Answering::endAtFirstPaint();
        installFontSubstitutions();
        Zirmo program;
        program.start();
        return QApplication::exec();
    }
    installFontSubstitutions();
    QApplication::setCursorFlashTime(0); // no blinking caret between the counted answers
    Zirmo program;
    program.setQuitHandler([] {});
    // The same words in the same order at every run, so that the figures of single answers
    // (the 1st and the 32nd of a run) can be compared between builds.
    std::mt19937 generator(1250);
    program.setRandomSource([&generator] { return float(generator() >> 8) / float(1u << 24); });
    program.mainMenu().show();
    program.openExercise(3, program.mainMenu());
    QWidget *window = openWindow(QStringLiteral("z03d1"));
    if (!window) {
        std::fprintf(stderr, "window z03d1 did not open\n");
        return 1;
    }
    const auto get = [window](const char *name) {
        return window->findChild<QWidget *>(QString::fromLatin1(name));
    };
    auto *word = qobject_cast<QLineEdit *>(get("Text1"));
    auto *suffix = qobject_cast<QLineEdit *>(get("Text2"));
    auto *start = qobject_cast<QPushButton *>(get("Command1"));
    qobject_cast<QPushButton *>(get("Command9"))->click(); // Plus: the whole list
    start->click();
    Answering::settle();

    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, answerBoxes);
    boxes.start();
    std::printf("window %d %d\n", window->width(), window->height());

    Answering::Player player;
    player.runLength = int(WordBanks::tar.size());
    player.type = [&] {
        const QString prompt = word->text();
        const QString key = keyOf(prompt);
        qsizetype common = 0;
        while (common < prompt.size() && common < key.size() && prompt[common] == key[common])
            ++common;
        Answering::keepFirst(word, common);
        Answering::type(suffix, key.mid(common));
    };
    player.enter = [&] {
        Answering::key(suffix, Qt::Key_Return, QStringLiteral("\r"));
        Answering::settle();
    };
    player.newRun = [&] {
        Answering::settleFor(15);
        Answering::key(window->focusWidget(), Qt::Key_Return, QStringLiteral("\r")); // Restart
        Answering::settleFor(15);
    };
    return Answering::play(player, argc, argv);
}
