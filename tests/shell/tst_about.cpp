/*
 * Drives the About window, `sobre`, through real menu commands and button clicks and checks what a
 * learner would see. Each test builds its own Session, brings up a menu window or runs the real
 * start-up, then works on the window that opens. The checks cover the mode the window is in, the
 * picture on show, the number of open windows and the exact layout of the message text.
 */
#include "session.h"
#include "shellfixture.h"
#include "testmain.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// Adds each comparison as 0 or 1, so a hidden `sobre` does not count. A second visible one gives
// 2, which a lookup by name alone could miss.
int sobreWidgets()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String("sobre") && window->isVisible();
    return count;
}

// The null check comes first because the later lines go through the pointer. An idle Timer1 with a
// running Timer2 is the state expected after a menu command, whether the window has just opened or
// was already there.
void verifyAboutMode(QWidget *sobre)
{
    QVERIFY(sobre);
    QCOMPARE(sobre->cursor().shape(), Qt::ArrowCursor);
    auto *ok = sobre->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(ok && ok->isVisible() && ok->isEnabled());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(!sobre->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(sobre->findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
}
} // namespace

// QtTest runs a slot once per row of its `_data` partner, so the menu test gets a new Session for
// each of the five windows.
class AboutWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aboutFromEveryMenu_data();
    void aboutFromEveryMenu();
    void aboutCyclesFramesUntilOk();
    void informationMessage();
};

void AboutWindowTest::aboutFromEveryMenu_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // The item names differ in case between windows, and findChild matches object names exactly,
    // so each row spells out its own.
    QTest::newRow("alap") << 0 << "alap"
                          << "mnuabout"
                          << "&About...";
    // The number is the exercise button to press, and it must lead to the window in the same row:
    // button 2 opens z03d1, 5 opens z03d4.
    QTest::newRow("z03d1") << 2 << "z03d1"
                           << "mnuAbout"
                           << "&About";
    QTest::newRow("z03d4") << 5 << "z03d4"
                           << "mnuAbout"
                           << "&About";
    QTest::newRow("z03d7") << 7 << "z03d7"
                           << "mnuabout"
                           << "&About";
    QTest::newRow("z03d8") << 8 << "z03d8"
                           << "mnuabout"
                           << "&About";
}

// After the start-up, every About command opens the window modeless in About mode; a second
// command only brings it forward.
void AboutWindowTest::aboutFromEveryMenu()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, item);
    QFETCH(QString, caption);

    Session session;
    session.module1().aboutshown = 1; // the start-up window has closed once
    if (exercise == 0)
        showMainMenu(session.program());
    else
        QVERIFY(openFromMainMenu(session, exercise));
    QWidget *menuWindow = openWindow(window);
    QVERIFY(menuWindow);
    auto *about = menuWindow->findChild<QAction *>(item);
    QVERIFY(about);
    QCOMPARE(about->text(), caption);

    about->trigger();
    // QPointer turns null if the window is destroyed, so the comparison after the second command
    // also fails when the window was closed and built anew.
    QPointer<QWidget> sobre = openWindow(QStringLiteral("sobre"));
    verifyAboutMode(sobre);
    QCOMPARE(sobre->windowTitle(), QStringLiteral("  About Zirmo!"));
    QVERIFY(sobre->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(frameOnShow(), 'A');
    QVERIFY(openWindow(window)); // the menu's window stays usable

    about->trigger();
    QCOMPARE(openWindow(QStringLiteral("sobre")), sobre.data());
    QCOMPARE(sobreWidgets(), 1);
    verifyAboutMode(sobre);
    QVERIFY(session.takeMessages().isEmpty());
}

// The real start-up first; then the About window runs A, B, C, A until "&OK", and starts from A
// again at its next opening.
void AboutWindowTest::aboutCyclesFramesUntilOk()
{
    Session session;
    session.program().start();
    // The start-up window has to be gone first, or the command below would meet it still open. The
    // wait also guarantees the `alap` window that the next statement searches.
    QTRY_VERIFY_WITH_TIMEOUT(openWindow(QStringLiteral("alap")) &&
                                 !session.program().aboutWindow().isOpen(),
                             desktopWaitMs);
    QAction *about =
        openWindow(QStringLiteral("alap"))->findChild<QAction *>(QStringLiteral("mnuabout"));
    about->trigger();
    QPointer<QWidget> sobre = openWindow(QStringLiteral("sobre"));
    verifyAboutMode(sobre);
    QCOMPARE(frameOnShow(), 'A');

    // The first picture, A, was checked just above. Seeing A again after C proves the wrap-around,
    // and the last B that the cycle goes on.
    for (char next : {'B', 'C', 'A', 'B'})
        QTRY_COMPARE_WITH_TIMEOUT(frameOnShow(), next, desktopWaitMs);
    // Far past the start-up hand-over, it is still open and still the same window.
    QCOMPARE(openWindow(QStringLiteral("sobre")), sobre.data());
    QCOMPARE(openWindowNames(), QStringList({"alap", "hatter", "sobre"}));

    clickOn(sobre->findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY(!session.program().aboutWindow().isOpen());
    QCOMPARE(openWindowNames(), QStringList({"alap", "hatter"}));
    // Closing with "&OK" leaves the value at 1 and does not quit the program.
    QCOMPARE(session.module1().aboutshown, 1);
    QCOMPARE(session.quits(), 0);

    // The loop above ended on B, so finding A here means a fresh start and not a resumed cycle.
    about->trigger();
    verifyAboutMode(openWindow(QStringLiteral("sobre")));
    QCOMPARE(frameOnShow(), 'A');
}

// Opened from the start-up window itself, so crlf must be there from the first moment.
void AboutWindowTest::informationMessage()
{
    Session session;
    session.program().start();
    // There is no wait after start() here, because the picture has to be clicked while the
    // start-up window is still open.
    auto *notepad = controlOf<QLabel>(QStringLiteral("sobre"), QStringLiteral("Image2"));
    QVERIFY(notepad);
    clickOn(notepad);

    const QList<ShownMessage> shown = session.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].title, QStringLiteral("About Zirmo!"));
    // Five CR LF pairs give six pieces: two paragraphs, each followed by an empty line, then the
    // contact sentence and the address.
    const QStringList lines = shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    // Exactly five spaces of indent, and no trailing space.
    const QRegularExpression paragraph(QStringLiteral("^ {5}\\S.*\\S$"));
    QVERIFY2(paragraph.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString());
    QVERIFY2(paragraph.match(lines[2]).hasMatch(), qPrintable(lines[2]));
    QCOMPARE(lines[3], QString());
    QCOMPARE(lines[4], QStringLiteral("     If you have any remark or suggestion, or you just want "
                                      "to let us know you are using the program, please contact "
                                      "me:  "));
    // The pattern fixes the indent at exactly 49 spaces and the general shape of the address, not
    // its wording.
    QVERIFY2(QRegularExpression(QStringLiteral("^ {49}[^ @]+@[^ @]+\\.[a-z]+$"))
                 .match(lines[5])
                 .hasMatch(),
             qPrintable(lines[5]));
    // An empty line made with CR LF has a CR between its two line feeds, so "\n\n" could only come
    // from bare line feeds.
    QVERIFY(!shown[0].text.contains(QStringLiteral("\n\n")));
}

ZIRMO_TEST_CLASS(AboutWindowTest)
#include "tst_about.moc"
