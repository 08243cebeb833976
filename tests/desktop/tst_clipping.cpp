#include "session.h"
#include "testmain.h"
#include "textfit.h"
#include "windowtour.h"

#include "shell/alap.h"
#include "shell/exerciseform.h"
#include "shell/sobre.h"
#include "wordsuffix/wordbanks.h"

#include <QPushButton>
#include <QTest>

#include <span>

namespace {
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
    void everyWordFitsItsBox();
};

void ClippingTest::checkSeesOverflow()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto *label = new QLabel(QStringLiteral("Hungarian as a foreign language"), &window);
    label->setObjectName(QStringLiteral("label"));
    auto *button = new QPushButton(QStringLiteral("&Restart"), &window);
    button->setObjectName(QStringLiteral("button"));
    auto *box = new QLineEdit(QStringLiteral("gyömülcsön"), &window);
    box->setObjectName(QStringLiteral("box"));
    for (QWidget *control : {static_cast<QWidget *>(label), static_cast<QWidget *>(button),
                             static_cast<QWidget *>(box)})
        control->setGeometry(0, 0, 400, 40);
    window.show();
    QCOMPARE(TextFit::clippedTexts(window), QStringList());

    for (QWidget *control : {static_cast<QWidget *>(label), static_cast<QWidget *>(button),
                             static_cast<QWidget *>(box)})
        control->setGeometry(0, 0, 30, 40);
    label->setWordWrap(true);
    const QStringList clipped = TextFit::clippedTexts(window);
    QCOMPARE(clipped.size(), 3);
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

// The word box is sized for the words it shows: none may run past its edge.
void ClippingTest::everyWordFitsItsBox()
{
    Session session;
    session.program().mainMenu().show();
    session.program().openExercise(1, session.program().mainMenu());
    QWidget *window = openWindow(QStringLiteral("z03d1"));
    QVERIFY(window);
    auto *word = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(word);
    QStringList clipped;
    for (const auto &bank : {std::span<const WordBanks::Item>(WordBanks::ban),
                             std::span<const WordBanks::Item>(WordBanks::on),
                             std::span<const WordBanks::Item>(WordBanks::tar)}) {
        for (const WordBanks::Item &item : bank) {
            word->setText(item.prompt.toString());
            clipped << TextFit::checkLineEdit(*word);
        }
    }
    clipped.removeAll(QString());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

ZIRMO_TEST_CLASS(ClippingTest)
#include "tst_clipping.moc"
