// A megabyte pasted into each answer box of each exercise window: what the paste costs against
// the same paste into a bare box of the same kind, and how long Enter then takes to bring up the
// wrong-answer message.
// Usage: QT_QPA_PLATFORM=offscreen zirmo_bench_paste [repeats]

#include "app/zirmo.h"
#include "shell/desktop/fonts.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr double enterTargetMs = 50;
// The paste may cost no more than in a bare box; a little more is measurement noise.
constexpr double pasteRatioTarget = 1.2;

// A megabyte of lines of text with Hungarian letters.
QString megabyte()
{
    QString text;
    const QString line = QStringLiteral("A könyv a táskában van, ő és ű is; 0123456789 abcdefgh");
    while (text.size() < (1 << 20))
        text += line + QStringLiteral("\r\n");
    text.truncate(1 << 20);
    return text;
}

bool editable(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return !line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<QTextEdit *>(box))
        return !rich->isReadOnly();
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Clicks into the box and pastes the clipboard with Ctrl+V; returns the milliseconds it took.
double timedPaste(QWidget *box)
{
    box->setFocus();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return double(clock.nsecsElapsed()) / 1e6;
}

void clear(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->clear();
    else if (auto *rich = qobject_cast<QTextEdit *>(box))
        rich->clear();
}

// A bare box of the same kind and size as the answer box.
std::unique_ptr<QWidget> bareTwin(QWidget *box)
{
    std::unique_ptr<QWidget> twin;
    if (qobject_cast<QLineEdit *>(box))
        twin = std::make_unique<QLineEdit>();
    else if (qobject_cast<QPlainTextEdit *>(box))
        twin = std::make_unique<QPlainTextEdit>();
    else
        twin = std::make_unique<QTextEdit>();
    twin->resize(box->size());
    twin->setFont(box->font());
    twin->show();
    return twin;
}

// Measures from Enter in the box to the moment a message box shows, and answers it.
class MessageClock : public QObject {
public:
    double enterToMessage(QWidget *box)
    {
        m_shownAfter = -1;
        qApp->installEventFilter(this);
        m_clock.start();
        QTest::keyClick(box, Qt::Key_Return);
        qApp->removeEventFilter(this);
        return m_shownAfter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched) &&
            m_shownAfter < 0) {
            m_shownAfter = double(m_clock.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, watched, [box = static_cast<QMessageBox *>(watched)] {
                box->done(QMessageBox::Ok);
            });
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    double m_shownAfter = -1;
};
} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform's notes about what it cannot do would drown the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg &&
            !message.contains(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication application(argc, argv);
    installFontSubstitutions();
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString text = megabyte();
    QGuiApplication::clipboard()->setText(text);

    Zirmo program;
    program.setQuitHandler([] {});
    program.mainMenu().show();
    // Every message box that the program shows outside a measurement is answered at once.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    answerer.start(1);

    std::printf("%d characters pasted, median of %d; targets: Enter to message < %.0f ms, "
                "paste <= %.1f x bare box\n",
                int(text.size()), repeats, enterTargetMs, pasteRatioTarget);
    std::printf("%-16s %-10s %10s %10s %7s %14s\n", "window/box", "kind", "paste ms", "bare ms",
                "ratio", "Enter->msg ms");
    bool withinTargets = true;
    Form *from = &program.mainMenu();
    for (int exercise : {1, 4, 7, 8}) {
        program.openExercise(exercise, *from);
        ExerciseForm &window = program.exerciseWindow(exercise);
        from = &window;
        QWidget *top = window.widget();
        if (!top)
            continue;
        QTest::qWait(20);
        QList<QWidget *> boxes;
        for (QWidget *child : top->findChildren<QWidget *>()) {
            if ((qobject_cast<QLineEdit *>(child) || qobject_cast<QPlainTextEdit *>(child) ||
                 qobject_cast<QTextEdit *>(child)) &&
                editable(child))
                boxes << child;
        }
        for (QWidget *box : boxes) {
            std::vector<double> pastes, bares, enters;
            for (int i = 0; i < repeats; ++i) {
                // A run on show, so that Enter checks an answer.
                for (auto *button : top->findChildren<QPushButton *>()) {
                    if (button->text().startsWith(QLatin1String("&Start")) ||
                        button->text() == QLatin1String("&Restart")) {
                        if (button->isEnabled() && button->isVisible())
                            button->click();
                    }
                }
                if (!box->isVisible())
                    break;
                clear(box);
                pastes.push_back(timedPaste(box));
                MessageClock clock;
                enters.push_back(clock.enterToMessage(box));
                clear(box);

                std::unique_ptr<QWidget> twin = bareTwin(box);
                QTest::qWait(5);
                bares.push_back(timedPaste(twin.get()));
            }
            if (pastes.empty())
                continue;
            const double paste = median(pastes);
            const double bare = median(bares);
            const double enter = median(enters);
            const double ratio = bare > 0 ? paste / bare : 0;
            const bool ok = enter >= 0 && enter < enterTargetMs && ratio <= pasteRatioTarget;
            withinTargets = withinTargets && ok;
            std::printf("%-16s %-10s %10.1f %10.1f %7.2f %14.1f%s\n",
                        qPrintable(window.name() + QLatin1Char('/') + box->objectName()),
                        box->metaObject()->className(), paste, bare, ratio, enter,
                        enter < 0 ? "  (no message)"
                        : ok      ? ""
                                  : "  over target");
        }
    }
    std::printf(withinTargets ? "all within targets\n" : "some over target\n");
    return withinTargets ? 0 : 1;
}
