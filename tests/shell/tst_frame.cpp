#include "session.h"
#include "shellfixture.h"
#include "testmain.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QWindow>

namespace {
const QString legend = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
const QString howToGap = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.");
const QString howToGaps = QStringLiteral(
    "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
    "\"Enter\" key. Go on.");
const QString howToChar = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");

void addWindowRows()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("charButton");
    QTest::addColumn<QString>("legendLabel");
    QTest::addColumn<QString>("legendText");
    QTest::addColumn<bool>("charFocusesText2");
    QTest::addColumn<QString>("howToFirst");
    QTest::addColumn<bool>("howToFocusesText1");
    QTest::newRow("z03d1") << 1 << "Command11"
                           << "Label6"
                           << " " + legend << true << howToGap << false;
    QTest::newRow("z03d4") << 4 << "Command9"
                           << "Label5" << legend << false << howToGap << true;
    QTest::newRow("z03d7") << 7 << "Command11"
                           << "Label6"
                           << " " + legend << true << howToGap << false;
    QTest::newRow("z03d8") << 8 << "Command10"
                           << "Label3" << legend << false << howToGaps << false;
}

QAction *ontopItem(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("mnuOntop"));
}

bool nativeOnTop(QWidget *window)
{
    return window->windowHandle() &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void charTogglesLegend_data() { addWindowRows(); }
    void charTogglesLegend();
    void onTopToggles_data() { addWindowRows(); }
    void onTopToggles();
    void howToMessage_data() { addWindowRows(); }
    void howToMessage();
};

void FrameTest::charTogglesLegend()
{
    QFETCH(int, exercise);
    QFETCH(QString, charButton);
    QFETCH(QString, legendLabel);
    QFETCH(QString, legendText);
    QFETCH(bool, charFocusesText2);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    auto *button = window->findChild<QPushButton *>(charButton);
    auto *label = window->findChild<QLabel *>(legendLabel);
    QVERIFY(button && label);
    QCOMPARE(button->text(), QStringLiteral("&Char"));
    QCOMPARE(label->text(), legendText);
    QVERIFY(!label->isVisible());

    clickOn(button);
    QVERIFY(label->isVisible());
    auto *text2 = window->findChild<QWidget *>(QStringLiteral("Text2"));
    if (!charFocusesText2)
        QCOMPARE(window->focusWidget(), button);
    else if (text2)
        QCOMPARE(window->focusWidget(), text2);

    clickOn(button);
    QVERIFY(!label->isVisible());
    QVERIFY(session.takeMessages().isEmpty());

    if (charFocusesText2 && !text2)
        QSKIP("this window has no answer box Text2 yet");
}

// The load makes the window topmost once; the item then switches it both ways, in place.
void FrameTest::onTopToggles()
{
    QFETCH(int, exercise);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QAction *ontop = ontopItem(window);
    QVERIFY(ontop);
    QCOMPARE(ontop->text(), QStringLiteral("On&Top"));
    QVERIFY(ontop->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(nativeOnTop(window));
    const QRect geometry = window->geometry();

    ontop->trigger();
    QVERIFY(!ontop->isChecked());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!nativeOnTop(window));
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), geometry);

    ontop->trigger();
    QVERIFY(ontop->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(nativeOnTop(window));
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), geometry);

    // The choice does not outlive the window: opened again, it is topmost once more.
    ontop->trigger();
    clickOn(window->findChild<QPushButton *>(QStringLiteral("Command3")));
    window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QVERIFY(ontopItem(window)->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void FrameTest::howToMessage()
{
    QFETCH(int, exercise);
    QFETCH(QString, howToFirst);
    QFETCH(bool, howToFocusesText1);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QAction *how = window->findChild<QAction *>(QStringLiteral("mnuHow"));
    QVERIFY(how);
    QCOMPARE(how->text(), QStringLiteral("&How to..."));
    how->trigger();

    const QList<ShownMessage> shown = session.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].text, howToFirst + "\r\n\r\n" + howToChar);
    QCOMPARE(shown[0].title, baseTitle + (exercise == 8 ? QStringLiteral("  8.")
                                                        : QStringLiteral(" %1.").arg(exercise)));
    QCOMPARE(shown[0].title, session.module1().msgtitle);

    if (!howToFocusesText1)
        return;
    auto *text1 = window->findChild<QWidget *>(QStringLiteral("Text1"));
    if (!text1)
        QSKIP("this window has no answer box Text1 yet");
    QCOMPARE(window->focusWidget(), text1);
}

ZIRMO_TEST_CLASS(FrameTest)
#include "tst_frame.moc"
