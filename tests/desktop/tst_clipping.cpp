#include "session.h"
#include "testmain.h"
#include "textfit.h"

#include "shell/alap.h"
#include "shell/exerciseform.h"
#include "shell/sobre.h"
#include "wordsuffix/wordbanks.h"

#include <QPushButton>
#include <QTest>

#include <span>

namespace {
// The button that shows the legend, by window.
QString charButtonOf(const QString &window)
{
    if (window == QLatin1String("z03d4"))
        return QStringLiteral("Command9");
    if (window == QLatin1String("z03d8"))
        return QStringLiteral("Command10");
    return QStringLiteral("Command11");
}

QWidget *openExercise(Session &session, int exercise)
{
    Zirmo &program = session.program();
    program.mainMenu().show();
    program.openExercise(exercise, program.mainMenu());
    return program.exerciseWindow(exercise).widget();
}

QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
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
    session.program().start();
    QWidget *startup = openWindow(QStringLiteral("sobre"));
    QVERIFY(startup);
    QVERIFY2(TextFit::clippedTexts(*startup).isEmpty(),
             qPrintable(joined(TextFit::clippedTexts(*startup))));

    QTRY_VERIFY_WITH_TIMEOUT(openWindow(QStringLiteral("alap")), 5000);
    QWidget *menu = openWindow(QStringLiteral("alap"));
    QVERIFY2(TextFit::clippedTexts(*menu).isEmpty(),
             qPrintable(joined(TextFit::clippedTexts(*menu))));

    session.program().aboutWindow().showAbout();
    QWidget *about = openWindow(QStringLiteral("sobre"));
    QVERIFY(about);
    QVERIFY2(TextFit::clippedTexts(*about).isEmpty(),
             qPrintable(joined(TextFit::clippedTexts(*about))));
}

void ClippingTest::exerciseWindows_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 8; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

// Each exercise window as it loads, with its legend, and once its run has started.
void ClippingTest::exerciseWindows()
{
    QFETCH(int, exercise);
    Session session;
    QWidget *window = openExercise(session, exercise);
    QVERIFY(window);
    QVERIFY2(TextFit::clippedTexts(*window).isEmpty(),
             qPrintable(joined(TextFit::clippedTexts(*window))));

    clickOn(window->findChild<QPushButton *>(charButtonOf(window->objectName())));
    if (auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        start && start->isEnabled())
        clickOn(start);
    QVERIFY2(TextFit::clippedTexts(*window).isEmpty(),
             qPrintable(joined(TextFit::clippedTexts(*window))));
}

// The word box is sized for the words it shows: none may run past its edge.
void ClippingTest::everyWordFitsItsBox()
{
    Session session;
    QWidget *window = openExercise(session, 1);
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
    QVERIFY2(clipped.isEmpty(), qPrintable(joined(clipped)));
}

ZIRMO_TEST_CLASS(ClippingTest)
#include "tst_clipping.moc"
