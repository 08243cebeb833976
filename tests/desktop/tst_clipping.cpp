/*
 * Checks that the text in the program's windows fits the controls that draw it.
 * TextFit::clippedTexts does the measuring and gives one line per overflowing control, so an empty
 * list is a pass. One test first proves that this measure reports overflow at all. Two more hand
 * expectNoClipping to the window tours, which call it with a window and the name of its state. The
 * last puts bank texts straight into the prompt boxes, so that long items are measured without a
 * run having to draw them.
 */
#include "session.h"
#include "testmain.h"
#include "textfit.h"
#include "windowtour.h"

#include "numbers/numberitems.h"
#include "sentencesuffix/sentencebanks.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "shell/windows/sobre.h"
#include "wordsuffix/wordbanks.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <span>

namespace {
// A failed QVERIFY2 returns from this function alone, not from the tour that called it.
void expectNoClipping(const QWidget &window, const QString &state)
{
    const QStringList clipped = TextFit::clippedTexts(window);
    QVERIFY2(clipped.isEmpty(),
             qPrintable(state + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
}
} // namespace

// Run at QT_SCALE_FACTOR 1, 1.5 and 2: the fonts grow with the scale, the boxes too, and any text
// that no longer fits shows here by control and by how much it overflows.
class ClippingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkSeesOverflow();
    void startupAndMainMenu();
    void exerciseWindows_data();
    void exerciseWindows();
    void everyPromptFits_data();
    void everyPromptFits();
};

// Guards the other tests against a measure that passes everything: the same four texts must fit in
// wide controls and be reported in narrow ones.
void ClippingTest::checkSeesOverflow()
{
    QWidget window;
    // The names are needed: clippedTexts skips a control without one.
    window.setObjectName(QStringLiteral("window"));
    auto *label = new QLabel(QStringLiteral("Hungarian as a foreign language"), &window);
    label->setObjectName(QStringLiteral("label"));
    auto *button = new QPushButton(QStringLiteral("&Restart"), &window);
    button->setObjectName(QStringLiteral("button"));
    auto *box = new QLineEdit(QStringLiteral("gyömülcsön"), &window);
    box->setObjectName(QStringLiteral("box"));
    // A sentence box: it wraps and has no scroll bar, so what does not fit is lost from view.
    auto *sentence = new QPlainTextEdit(QStringLiteral("A könyv az asztalon van.\r\n"), &window);
    sentence->setObjectName(QStringLiteral("sentence"));
    sentence->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sentence->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QList<QWidget *> controls{label, button, box, sentence};
    for (QWidget *control : controls)
        control->setGeometry(0, 0, 400, 40);
    window.show();
    // Nothing is reported at 400 pixels, so the four lines expected below come from the narrowing
    // alone. The line break that ends the sentence must not count either, as checkTextBox trims
    // white space at both ends.
    QCOMPARE(TextFit::clippedTexts(window), QStringList());

    for (QWidget *control : controls)
        control->setGeometry(0, 0, 30, 40);
    // With wrapping on, the label may grow downwards, yet "Hungarian" alone is wider than 30
    // pixels, so this takes the path where one word overflows sideways.
    label->setWordWrap(true);
    const QStringList clipped = TextFit::clippedTexts(window);
    QCOMPARE(clipped.size(), 4);
    // The report quotes the caption as drawn, so "&Restart" appears without its ampersand.
    QVERIFY(clipped.filter(QStringLiteral("\"Restart\"")).size() == 1);
}

void ClippingTest::startupAndMainMenu()
{
    Session session;
    tourStartupAndMainMenu(session, expectNoClipping);
}

void ClippingTest::exerciseWindows_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 8; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

void ClippingTest::exerciseWindows()
{
    QFETCH(int, exercise);
    Session session;
    tourExercise(session, exercise, expectNoClipping);
}

// Each box that shows a part of an item is sized for every item it may show.
void ClippingTest::everyPromptFits_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");
    QStringList words;
    // One window class serves exercises 1 to 3, so the words of all three banks are tried in the
    // window of exercise 1.
    for (const auto &bank : {std::span<const WordBanks::Item>(WordBanks::ban),
                             std::span<const WordBanks::Item>(WordBanks::on),
                             std::span<const WordBanks::Item>(WordBanks::tar)}) {
        for (const WordBanks::Item &item : bank)
            words << item.prompt.toString();
    }
    QStringList stems;
    QStringList ends;
    for (const SentenceBanks::Item &item : SentenceBanks::sentences) {
        stems << item.stem.toString();
        // The space before the end takes up width too, so it is measured with the text.
        ends << QLatin1Char(' ') + item.end.toString();
    }
    QStringList numerals;
    QStringList nouns;
    for (const NumberItems::Item &item : NumberItems::items) {
        numerals << item.numeral.toString();
        nouns << item.noun.toString();
    }
    QTest::newRow("z03d1 words") << 1 << "Text1" << words;
    QTest::newRow("z03d4 stems") << 4 << "Text2" << stems;
    QTest::newRow("z03d4 ends") << 4 << "Text3" << ends;
    QTest::newRow("z03d7 numerals") << 7 << "Label8" << numerals;
    QTest::newRow("z03d7 nouns") << 7 << "Text1" << nouns;
}

void ClippingTest::everyPromptFits()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    Session session;
    showMainMenu(session.program());
    session.program().openExercise(exercise, session.program().mainMenu());
    QWidget *window = session.program().exerciseWindow(exercise).widget();
    QVERIFY(window);
    QWidget *shown = window->findChild<QWidget *>(box);
    QVERIFY(shown);
    // A hidden box would be skipped by clippedTexts and pass unmeasured.
    shown->show();
    QStringList clipped;
    for (const QString &text : std::as_const(texts)) {
        if (auto *line = qobject_cast<QLineEdit *>(shown))
            line->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(shown))
            label->setText(text);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(shown))
            plain->setPlainText(text);
        // Only lines about this box are kept, and they pile up so that one failure lists every
        // text that overflows. The space after the name stops a longer name from matching: "Text1
        // " is not found in "Text1(0)".
        clipped << TextFit::clippedTexts(*window).filter(box + QLatin1Char(' '));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

ZIRMO_TEST_CLASS(ClippingTest)
#include "tst_clipping.moc"
