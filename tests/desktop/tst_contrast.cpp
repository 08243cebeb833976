#include "session.h"
#include "testmain.h"
#include "textfit.h"
#include "windowtour.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>

namespace {
// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Drawn {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1;
};

// The colours of a text from the pixels of the area that holds it: the most frequent colour is
// what the text stands on; the pixel of the greatest contrast with it is the text itself, since
// smoothing only blends the two.
Drawn drawnColours(const QImage &area)
{
    const QImage image = area.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000];
    }
    Drawn drawn;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            drawn.background = count.key();
        }
    }
    drawn.text = drawn.background;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double ratio = contrast(count.key(), drawn.background);
        if (ratio > drawn.ratio) {
            drawn.ratio = ratio;
            drawn.text = count.key();
        }
    }
    return drawn;
}

// The text a control draws, as it reads on screen; empty if it draws none.
QString shownText(const QWidget &control)
{
    if (qobject_cast<const ImageBox *>(&control))
        return {};
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return label->pixmap().isNull() ? label->text().trimmed() : QString();
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return TextFit::drawnCaption(button->text()).trimmed();
    if (auto *line = qobject_cast<const QLineEdit *>(&control))
        return line->displayText().trimmed();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(&control))
        return plain->toPlainText().trimmed();
    if (auto *rich = qobject_cast<const QTextEdit *>(&control))
        return rich->toPlainText().trimmed();
    if (auto *bar = qobject_cast<const QMenuBar *>(&control)) {
        QStringList captions;
        for (const QAction *entry : bar->actions())
            captions << TextFit::drawnCaption(entry->text());
        return captions.join(QLatin1Char(' ')).trimmed();
    }
    return {};
}

// The pixels of the part of a control that holds its text: inside its frame, and without the
// picture of a button beside its caption (drawn blank, in the same place).
QImage textArea(QWidget &control)
{
    if (auto *label = qobject_cast<QLabel *>(&control))
        return control.grab(label->contentsRect()).toImage();
    if (auto *button = qobject_cast<QPushButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // Inset a little more: scaled, the corners of the bevel blend into the window there.
        const QRect contents = button->style()
                                   ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                   .adjusted(2, 2, -2, -2);
        const QIcon picture = button->icon();
        if (picture.isNull())
            return control.grab(contents).toImage();
        QPixmap blank(button->iconSize());
        blank.fill(Qt::transparent);
        button->setIcon(QIcon(blank));
        const QImage area = control.grab(contents).toImage();
        button->setIcon(picture);
        return area;
    }
    if (auto *line = qobject_cast<QLineEdit *>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(line);
        option.lineWidth =
            line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return control
            .grab(line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line))
            .toImage();
    }
    if (auto *box = qobject_cast<QAbstractScrollArea *>(&control))
        return box->viewport()->grab().toImage();
    return control.grab().toImage();
}

bool isLarge(const QFont &font)
{
    return font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
}

// Texts whose two colours both come from the window's design, drawn as designed even where they
// meet less than the usual contrast: by window, the control and the colours it is given.
struct DesignedPair {
    const char *window;
    const char *control;
    QRgb text;
    QRgb background;
};
constexpr DesignedPair designedPairs[] = {
    {"alap", "Panel3D1", 0xff008080, 0xffc0c0c0},
    {"z03d8", "Label2(0)", 0xffffffff, 0xff808080},
    {"z03d8", "Label4", 0xffffffff, 0xff808080},
};

const DesignedPair *designedPair(const QWidget &window, const QWidget &control)
{
    for (const DesignedPair &pair : designedPairs) {
        if (window.objectName() == QLatin1String(pair.window) &&
            control.objectName() == QLatin1String(pair.control))
            return &pair;
    }
    return nullptr;
}

QString describe(const QWidget &control, const QString &text, const Drawn &drawn)
{
    return QStringLiteral("%1 \"%2\" %3 on %4 (%5 : 1)")
        .arg(control.objectName(), text.left(30), QColor(drawn.text).name(),
             QColor(drawn.background).name())
        .arg(drawn.ratio, 0, 'f', 2);
}

// Every text on show in a window that a learner cannot read well enough, one line each: an
// enabled text below 4.5 : 1 (3 : 1 when large), a designed pair not drawn as designed, a
// disabled caption that is not greyed.
QStringList unreadableTexts(QWidget &window)
{
    QStringList found;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const QString text = shownText(*control);
        if (text.isEmpty())
            continue;
        const Drawn drawn = drawnColours(textArea(*control));
        if (!control->isEnabled()) {
            if (qobject_cast<QAbstractButton *>(control) && drawn.ratio >= 4.5)
                found << describe(*control, text, drawn) + QStringLiteral(", not greyed");
            continue;
        }
        if (const DesignedPair *pair = designedPair(window, *control)) {
            if (contrast(drawn.text, pair->text) > 1.05 ||
                contrast(drawn.background, pair->background) > 1.05)
                found << describe(*control, text, drawn) + QStringLiteral(", not as designed");
            continue;
        }
        const double needed = isLarge(control->font()) ? 3 : 4.5;
        if (drawn.ratio < needed)
            found << describe(*control, text, drawn);
    }
    return found;
}

QPalette desktopPalette(QRgb text, QRgb window, QRgb base, QRgb button, QRgb highlight,
                        QRgb disabledText)
{
    QPalette palette(QColor::fromRgb(text), QColor::fromRgb(button),
                     QColor::fromRgb(button).lighter(130), QColor::fromRgb(button).darker(150),
                     QColor::fromRgb(button).darker(120), QColor::fromRgb(text),
                     QColor::fromRgb(text), QColor::fromRgb(base), QColor::fromRgb(window));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(text));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgb(base));
    palette.setColor(QPalette::ToolTipBase, QColor::fromRgb(base));
    palette.setColor(QPalette::ToolTipText, QColor::fromRgb(text));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(disabledText));
    return palette;
}

// What an exercise window is driven by: the box that shows the prompt, emptied before the whole
// answer is typed (none where the answer box stands alone), the answer box, and Solution.
struct RunControls {
    QString prompt;
    QString answer;
    QString solution;
};

RunControls runControlsOf(int exercise)
{
    switch (exercise) {
    case 1:
        return {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Command4")};
    case 4:
        return {QStringLiteral("Text2"), QStringLiteral("Text1"), QStringLiteral("Command8")};
    case 7:
        return {QString(), QStringLiteral("Text2"), QStringLiteral("Command4")};
    default:
        return {QString(), QStringLiteral("Text1(0)"), QStringLiteral("Command4")};
    }
}

QString boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return static_cast<const QPlainTextEdit *>(box)->toPlainText();
}

void eraseWithKeys(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 200 && !boxText(box).isEmpty(); ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}
} // namespace

// Every text of every window is read against what it is drawn on, from the pixels that the
// window draws, under the palettes that desktops give: light, dark and high contrast.
class ContrastTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup() { giveDesktop(QVariant()); }
    void measureSeesFaintText();
    void everyTextReadable_data();
    void everyTextReadable();

private:
    // The palette of the desktop, given as a desktop gives it: through its platform theme,
    // announced as a change of theme. An empty value leaves the theme's own palette.
    static void giveDesktop(const QVariant &palette)
    {
        qApp->setProperty("desktopPalette", palette);
        QWindowSystemInterface::handleThemeChange();
        QCoreApplication::processEvents();
    }

    bool m_desktopGiven = false; // the tests' desktop theme is in place
};

void ContrastTest::initTestCase()
{
    // The tests' desktop theme, unless the run names a desktop theme of its own (a dark desktop
    // run), whose palette then stands for every desktop here.
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    if (theme != "zirmo-test-desktop") {
        qInfo("the desktop theme is %s: its own palette stands for every desktop",
              theme.isEmpty() ? "the platform's" : theme.constData());
        return;
    }
    QPalette marker;
    marker.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    giveDesktop(QVariant::fromValue(marker));
    QVERIFY2(QApplication::palette().color(QPalette::Window) == QColor(0x12, 0x34, 0x56),
             "the tests' desktop theme gives no palette: is its plugin on QT_PLUGIN_PATH?");
    giveDesktop(QVariant());
    m_desktopGiven = true;
}

void ContrastTest::measureSeesFaintText()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(400, 200);
    setWindowBackground(window, QColor(0xCE, 0xDD, 0xDD));
    auto *label = makeControl(window, {.kind = ControlKind::Label,
                                       .name = QStringLiteral("label"),
                                       .text = QStringLiteral("Go to exercise:"),
                                       .place = QRect(0, 0, 200, 30),
                                       .font = {"Arial", 12}});
    QPixmap dark(32, 32);
    dark.fill(Qt::black);
    auto *button =
        qobject_cast<QPushButton *>(makeControl(window, {.kind = ControlKind::Button,
                                                         .name = QStringLiteral("button"),
                                                         .text = QStringLiteral("&1"),
                                                         .place = QRect(0, 40, 97, 33),
                                                         .font = {"MS Sans Serif", 13.5}}));
    button->setIcon(QIcon(dark));
    const qint64 picture = button->icon().cacheKey();
    button->setIconSize(QSize(32, 32));
    setColours(*button, QColor(0xE0, 0xE0, 0xE0), Qt::black);
    setTextColour(*label, Qt::black);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(unreadableTexts(window), QStringList());

    // White as a dark desktop gives it, on the light backgrounds; the picture beside the
    // caption does not count as its text.
    setTextColour(*label, Qt::white);
    setTextColour(*button, Qt::white);
    const QStringList found = unreadableTexts(window);
    QCOMPARE(found.size(), 2);
    QVERIFY2(found.filter(QStringLiteral("#ffffff on #cedddd")).size() == 1,
             qPrintable(found.join(u'\n')));
    QCOMPARE(button->icon().cacheKey(), picture); // and the button keeps its picture
}

void ContrastTest::everyTextReadable_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<int>("exercise"); // 0: the start-up window, the main menu and About
    const QList<std::pair<const char *, QPalette>> desktops{
        {"light",
         desktopPalette(0xff000000, 0xffefefef, 0xffffffff, 0xffefefef, 0xff308cc6, 0xffbebebe)},
        {"dark",
         desktopPalette(0xffeeeeec, 0xff353535, 0xff2d2d2d, 0xff353535, 0xff15539e, 0xff919191)},
        {"high contrast",
         desktopPalette(0xffffffff, 0xff000000, 0xff000000, 0xff000000, 0xff1aebff, 0xff3ff23f)},
    };
    for (const auto &[name, palette] : desktops) {
        QTest::addRow("%s: start-up, main menu, About", name) << palette << 0;
        for (int exercise : {1, 4, 7, 8})
            QTest::addRow("%s: exercise %d", name, exercise) << palette << exercise;
    }
}

// The states of a window worth reading: as it loads, and for an exercise window in a run: the
// prompt drawn, an answer typed, the wrong-answer box and the Solution box open over it, a line
// in the log, and the legend on show.
void ContrastTest::everyTextReadable()
{
    QFETCH(QPalette, desktop);
    QFETCH(int, exercise);
    if (m_desktopGiven)
        giveDesktop(QVariant::fromValue(desktop)); // before the program starts
    Session session;
    QStringList found;
    const auto check = [&found](const QWidget &window, const QString &state) {
        for (const QString &text : unreadableTexts(const_cast<QWidget &>(window)))
            found << (window.objectName().isEmpty() ? QStringLiteral("box") : window.objectName()) +
                         QStringLiteral(" ") + state + QStringLiteral(": ") + text;
    };
    if (exercise == 0) {
        tourStartupAndMainMenu(session, check);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        return;
    }
    Zirmo &program = session.program();
    showMainMenu(program);
    program.openExercise(exercise, program.mainMenu());
    QWidget *window = program.exerciseWindow(exercise).widget();
    QVERIFY(window);
    check(*window, QStringLiteral("loaded"));

    const RunControls run = runControlsOf(exercise);
    clickOn(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    check(*window, QStringLiteral("prompt drawn"));
    QWidget *answer = window->findChild<QWidget *>(run.answer);
    QVERIFY(answer);
    typeKeys(answer, QStringLiteral("xq"));
    check(*window, QStringLiteral("answer typed"));

    session.inspectMessages([&](QMessageBox &box) {
        check(box, QStringLiteral("message \"") + box.text().left(20) + QStringLiteral("\""));
    });
    pressEnter(answer);
    QList<ShownMessage> shown = session.takeMessages();
    QVERIFY2(shown.size() == 1 && shown.front().text == msgwrong, "no wrong-answer message");

    clickOn(window->findChild<QPushButton *>(run.solution));
    shown = session.takeMessages();
    QVERIFY2(shown.size() == 1, "no solution message");
    const QString key = shown.front().text.section(QStringLiteral(": "), 1);
    if (!run.prompt.isEmpty())
        eraseWithKeys(window->findChild<QWidget *>(run.prompt));
    eraseWithKeys(answer);
    typeKeys(answer, usKeys(key));
    pressEnter(answer);
    QVERIFY2(session.takeMessages().isEmpty(), qPrintable(key + QStringLiteral(" was not taken")));
    check(*window, QStringLiteral("answered"));

    clickOn(window->findChild<QPushButton *>(charButtonOf(window->objectName())));
    check(*window, QStringLiteral("legend"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

ZIRMO_TEST_CLASS(ContrastTest)
#include "tst_contrast.moc"
