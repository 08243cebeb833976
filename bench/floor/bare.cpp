// The floor: a bare Qt Widgets window, and a bare answer handler in a window of the drill's size
// whose log box has the drill log's size and font.

#include "answering.h"

#include "wordsuffix/wordbanks.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {
int bareWindow(int width, int height, bool dressed)
{
    QWidget window;
    window.setFixedSize(width, height);
    if (dressed) { // the least a window with text and artwork loads: fonts and the SVG engine
        window.setWindowIcon(QIcon(QStringLiteral(BARE_ICON)));
        auto *label = new QLabel(QStringLiteral("Zirmo"), &window);
        label->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}

int bareHandler(int width, int height, int argc, char **argv)
{
    QApplication::setCursorFlashTime(0);
    QWidget window;
    window.setFixedSize(width, height);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    auto *log = new QPlainTextEdit(&window);
    log->setGeometry(16, 72, 577, 169);
    log->setFont(font);
    log->setReadOnly(true);
    auto *box = new QLineEdit(&window);
    box->setGeometry(208, 256, 137, 33);
    box->setFont(font);

    const auto &items = WordBanks::tar;
    std::size_t cur = 0;
    box->setText(items.at(cur).prompt.toString());
    QObject::connect(box, &QLineEdit::returnPressed, [&] {
        const QString key = items.at(cur).key.toString();
        if (box->text() == key)
            log->appendPlainText(key + QStringLiteral("; "));
        cur = (cur + 1) % items.size();
        box->setText(items.at(cur).prompt.toString());
    });
    window.show();
    box->setFocus();
    Answering::settle();

    Answering::Player player;
    player.runLength = int(items.size());
    player.type = [&] {
        const QString prompt = box->text();
        const QString key = items.at(cur).key.toString();
        qsizetype common = 0;
        while (common < prompt.size() && common < key.size() && prompt[common] == key[common])
            ++common;
        Answering::keepFirst(box, common);
        Answering::type(box, key.mid(common));
    };
    player.enter = [&] {
        Answering::key(box, Qt::Key_Return, QStringLiteral("\r"));
        Answering::settle();
    };
    player.newRun = [&] {
        Answering::settleFor(15);
        log->clear();
        Answering::settleFor(15);
    };
    return Answering::play(player, argc, argv);
}
} // namespace

// bare WIDTH HEIGHT [--dressed]            a window of that size, until it is ended; dressed with
//                                          a label and an SVG window icon
// bare WIDTH HEIGHT --answers N | --count  the handler in a window of that size
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [--answers N | --count]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (argc == 3 || std::strcmp(argv[3], "--dressed") == 0)
        return bareWindow(width, height, argc > 3);
    return bareHandler(width, height, argc - 2, argv + 2);
}
