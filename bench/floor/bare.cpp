// The floor: a bare Qt Widgets window, the same dressed with the content of Zirmo's start-up
// window (its serif texts, its two SVG pictures, the SVG window icon), and a bare answer handler
// in a window of the drill's size whose log box has the drill log's size and font.

#include "answering.h"

#include "wordsuffix/wordbanks.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {
class SvgPicture : public QWidget {
public:
    SvgPicture(const QString &file, QWidget *parent) : QWidget(parent), m_renderer(file) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_renderer.render(&painter, rect());
    }

private:
    QSvgRenderer m_renderer;
};

QLabel *addLabel(QWidget *window, const QString &text, double points, bool bold, bool italic,
                 const QRect &geometry)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    auto *label = new QLabel(text, window);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

int bareWindow(int width, int height, bool dressed)
{
    QWidget window;
    window.setFixedSize(width, height);
    if (dressed) { // the start-up window's texts in its faces, its two pictures and the icon
        window.setWindowIcon(QIcon(QStringLiteral(BARE_ICON)));
        addLabel(&window, QStringLiteral("Z I R M O !"), 18, true, false, QRect(88, 40, 177, 33))
            ->setAlignment(Qt::AlignCenter);
        QLabel *caption = addLabel(
            &window,
            QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"), 12,
            false, false, QRect(76, 72, 217, 41));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        addLabel(&window, QStringLiteral("On the basis of the book: Kertavo  "), 9, false, true,
                 QRect(32, 120, 265, 17));
        addLabel(&window, QStringLiteral("The Zirmo authors\nPécs, 2026"), 9, false, false,
                 QRect(32, 144, 97, 41));
        addLabel(&window, QStringLiteral("For more information click here:"), 9.75, false, true,
                 QRect(136, 192, 185, 17));
        (new SvgPicture(QStringLiteral(BARE_PICTURE), &window))->setGeometry(312, 16, 33, 33);
        (new SvgPicture(QStringLiteral(BARE_NOTEPAD), &window))->setGeometry(320, 184, 24, 24);
    }
    window.show();
    return QApplication::exec();
}

int bareHandler(int width, int height, bool withBox, int argc, char **argv)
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
        if (withBox) { // the drill's box at the end of a run, answered as soon as it is up
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Zirmo"),
                            QStringLiteral("This exercise has been accomplished."), QMessageBox::Ok,
                            &window);
            QTimer::singleShot(20, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
            box.exec();
        }
        log->clear();
        Answering::settleFor(15);
    };
    return Answering::play(player, argc, argv);
}
} // namespace

// bare WIDTH HEIGHT [--dressed] [--first-paint]  a window of that size, until it is ended or
//                                                 has painted; dressed with serif text, an SVG
//                                                 picture and an SVG window icon
// bare WIDTH HEIGHT [--box] --answers N | --count the handler in a window of that size; with a
//                                                 message box at the end of every run
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT [--dressed] [--first-paint] | [--box] --answers N | "
                     "--count\n",
                     argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    bool dressed = false;
    bool withBox = false;
    bool window = argc == 3;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dressed") == 0) {
            dressed = window = true;
        } else if (std::strcmp(argv[i], "--box") == 0) {
            withBox = true;
        } else if (std::strcmp(argv[i], "--first-paint") == 0) {
            window = true;
            Answering::endAtFirstPaint();
        }
    }
    if (window)
        return bareWindow(width, height, dressed);
    const int skipped = withBox ? 3 : 2;
    return bareHandler(width, height, withBox, argc - skipped, argv + skipped);
}
