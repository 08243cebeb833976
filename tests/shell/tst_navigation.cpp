#include "session.h"
#include "shellfixture.h"
#include "testmain.h"

#include "shell/windows/exerciseform.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
struct Window {
    const char *name;
    int entry; // the exercise it is opened on before the move
    const char *buttons[8];
};

// The go-to buttons of each window, for exercises 1 to 8; the main menu's are its Button1..8.
constexpr Window windows[] = {
    {"alap",
     0,
     {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8"}},
    {"z03d1",
     1,
     {"Command10", "Command5", "Command13", "Command16", "Command7", "Command15", "Command8",
      "Command14"}},
    {"z03d4",
     4,
     {"Command10", "Command5", "Command6", "Command7", "Command11", "Command12", "Command13",
      "Command14"}},
    {"z03d7",
     7,
     {"Command10", "Command5", "Command13", "Command16", "Command7", "Command15", "Command8",
      "Command14"}},
    {"z03d8",
     8,
     {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12", "Command13",
      "Command14"}},
};

const Window &windowNamed(const QString &name)
{
    for (const Window &window : windows)
        if (name == QLatin1String(window.name))
            return window;
    return windows[0];
}

QString hostOf(int exercise)
{
    return QString::fromLatin1(exercise <= 3   ? "z03d1"
                               : exercise <= 6 ? "z03d4"
                               : exercise == 7 ? "z03d7"
                                               : "z03d8");
}

QString suffixOf(int exercise)
{
    return exercise == 8 ? QStringLiteral("  8.") : QStringLiteral(" %1.").arg(exercise);
}

// Opens a window the way a learner reaches it: the main menu itself, or an exercise from it.
QWidget *reach(Session &session, const QString &name, int entry)
{
    if (entry == 0) {
        showMainMenu(session.program());
        return openWindow(name);
    }
    return openFromMainMenu(session, entry);
}
} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyGotoButton_data();
    void everyGotoButton();
    void exerciseThreeFocusStep_data();
    void exerciseThreeFocusStep();
    void titleSuffixAcrossMoves();
    void closeReturnsToMainMenu_data();
    void closeReturnsToMainMenu();
    void endClosesBackgroundAndQuitsOnce();
    void closingThroughFrame_data();
    void closingThroughFrame();
    void windowLeftUnderItsMessage_data();
    void windowLeftUnderItsMessage();
    void lateClickOnClosedWindow_data();
    void lateClickOnClosedWindow();
    void keyboardWindowIsTheOneInFront();
};

void NavigationTest::everyGotoButton_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("exercise");
    for (const Window &window : windows)
        for (int exercise = 1; exercise <= 8; ++exercise)
            QTest::addRow("%s %s", window.name, window.buttons[exercise - 1])
                << QString::fromLatin1(window.name) << window.entry << exercise;
}

// From every window, every go-to button leaves exactly one of the main menu and the exercise
// windows open, shown before its source closes, and set up for the exercise.
void NavigationTest::everyGotoButton()
{
    QFETCH(QString, source);
    QFETCH(int, entry);
    QFETCH(int, exercise);
    const QString target = hostOf(exercise);
    const bool fromMainMenu = source == QLatin1String("alap");

    Session session;
    session.module1().exnum = 5; // as left by an earlier visit to exercise 5
    QPointer<QWidget> sourceWindow = reach(session, source, entry);
    QVERIFY(sourceWindow);
    auto *button = sourceWindow->findChild<QPushButton *>(
        QString::fromLatin1(windowNamed(source).buttons[exercise - 1]));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("&%1").arg(exercise));
    const int exnumBefore = session.module1().exnum;

    WindowLog log;
    clickOn(button);

    const QStringList expectedOpen{QStringLiteral("hatter"), target};
    if (target == source) {
        // A switch inside the window: it stays open, not reloaded.
        QCOMPARE(openWindowNames(), expectedOpen);
        QCOMPARE(openWindow(target), sourceWindow.data());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(openWindowNames(), expectedOpen, desktopWaitMs);
    QVERIFY2(log.indexOf("show " + target) >= 0 &&
                 log.indexOf("show " + target) < log.indexOf("hide " + source),
             qPrintable(log.entries().join(", ")));
    QCOMPARE(session.module1().exnum, exercise <= 6 ? exercise : exnumBefore);
    QCOMPARE(session.quits(), 0);

    QWidget *opened = openWindow(target);
    QCOMPARE(opened->windowTitle(), baseTitle + suffixOf(exercise));
    const Window &targetWindow = windowNamed(target);
    for (int other = 1; other <= 8; ++other) {
        auto *goTo =
            opened->findChild<QPushButton *>(QString::fromLatin1(targetWindow.buttons[other - 1]));
        QVERIFY(goTo);
        if (other == exercise || (target == QLatin1String("z03d8") && other == 8))
            // The main menu's "&2" may leave the button enabled; every other way disables it.
            QVERIFY(!goTo->isEnabled() || (fromMainMenu && exercise == 2));
        else
            QVERIFY2(goTo->isEnabled(), qPrintable(goTo->text()));
    }

    if (exercise == 7) {
        QCOMPARE(opened->findChild<QLabel *>(QStringLiteral("Label7"))->text(),
                 QStringLiteral("7."));
        QCOMPARE(opened->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Write the numbers in words:"));
    }
    if (fromMainMenu && exercise <= 3) {
        const char *suffixes[] = {"-ban/-ben", "-n/-on/-en/-ön", "-t/-ot/-at/-et/-öt"};
        const QColor backgrounds[] = {QColor(0xCC, 0x98, 0x66), QColor(0xCC, 0x98, 0x66),
                                      QColor(0xFF, 0xFF, 0x80)};
        auto *label3 = opened->findChild<QLabel *>(QStringLiteral("Label3"));
        QCOMPARE(opened->findChild<QLabel *>(QStringLiteral("Label7"))->text(),
                 QStringLiteral("%1.").arg(exercise));
        QCOMPARE(label3->text(), QString::fromUtf8(suffixes[exercise - 1]));
        QCOMPARE(label3->palette().color(QPalette::Window), backgrounds[exercise - 1]);
    }
}

void NavigationTest::exerciseThreeFocusStep_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("focusStep");
    QTest::newRow("main menu") << QStringLiteral("alap") << 0 << false;
    QTest::newRow("z03d4") << QStringLiteral("z03d4") << 5 << true;
    QTest::newRow("z03d7") << QStringLiteral("z03d7") << 7 << true;
    QTest::newRow("z03d8") << QStringLiteral("z03d8") << 8 << true;
}

// From an exercise window, "&3" of z03d1 gets the focus before it is disabled, so the focus
// moves on to the next control in the tab order, "&4"; from the main menu nothing moves it.
void NavigationTest::exerciseThreeFocusStep()
{
    QFETCH(QString, source);
    QFETCH(int, entry);
    QFETCH(bool, focusStep);

    Session session;
    QWidget *from = reach(session, source, entry);
    QVERIFY(from);
    clickOn(from->findChild<QPushButton *>(QString::fromLatin1(windowNamed(source).buttons[2])));
    QWidget *z03d1 = openWindow(QStringLiteral("z03d1"));
    QVERIFY(z03d1);
    QWidget *focus = z03d1->focusWidget();
    const QString focusName = focus ? focus->objectName() : QString();
    QVERIFY(focusName != QLatin1String("Command13"));
    QCOMPARE(focusName == QLatin1String("Command16"), focusStep);
}

// A sequence of moves never accumulates suffixes: each window puts the base title back first.
void NavigationTest::titleSuffixAcrossMoves()
{
    Session session;
    QWidget *z03d1 = openFromMainMenu(session, 1);
    QVERIFY(z03d1);
    QCOMPARE(z03d1->windowTitle(), baseTitle + " 1.");

    clickOn(z03d1->findChild<QPushButton *>(QStringLiteral("Command7"))); // "&5"
    QWidget *z03d4 = openWindow(QStringLiteral("z03d4"));
    QVERIFY(z03d4);
    QCOMPARE(z03d4->windowTitle(), baseTitle + " 5.");
    z03d4->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    const QList<ShownMessage> shown = session.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, baseTitle + " 5.");

    clickOn(z03d4->findChild<QPushButton *>(QStringLiteral("Command3"))); // Close
    QWidget *alap = openWindow(QStringLiteral("alap"));
    QVERIFY(alap);
    QCOMPARE(alap->windowTitle(), baseTitle);
    alap->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    QCOMPARE(session.takeMessages().value(0).title, baseTitle + "     How to ...");

    // Exercise 8 sets itself apart with two spaces before its digit.
    QWidget *z03d8 = openFromMainMenu(session, 8);
    QVERIFY(z03d8);
    QCOMPARE(z03d8->windowTitle(), baseTitle + "  8.");
    clickOn(z03d8->findChild<QPushButton *>(QStringLiteral("Command3")));
    QCOMPARE(openWindow(QStringLiteral("alap"))->windowTitle(), baseTitle);
    QCOMPARE(session.module1().msgtitle, baseTitle);
}

void NavigationTest::closeReturnsToMainMenu_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::newRow("z03d1") << 2 << QStringLiteral("z03d1");
    QTest::newRow("z03d4") << 6 << QStringLiteral("z03d4");
    QTest::newRow("z03d7") << 7 << QStringLiteral("z03d7");
    QTest::newRow("z03d8") << 8 << QStringLiteral("z03d8");
}

// Close shows the main menu with "&End" in focus, so the next Enter ends the program.
void NavigationTest::closeReturnsToMainMenu()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);

    Session session;
    QWidget *exerciseWindow = openFromMainMenu(session, exercise);
    QVERIFY(exerciseWindow);
    WindowLog log;
    clickOn(exerciseWindow->findChild<QPushButton *>(QStringLiteral("Command3")));

    QTRY_COMPARE_WITH_TIMEOUT(openWindowNames(), QStringList({"alap", "hatter"}), desktopWaitMs);
    QVERIFY(log.indexOf("show alap") >= 0 &&
            log.indexOf("show alap") < log.indexOf("hide " + window));
    QWidget *alap = openWindow(QStringLiteral("alap"));
    QCOMPARE(alap->windowTitle(), baseTitle);
    QWidget *focus = alap->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("Command1"));
    QCOMPARE(session.quits(), 0);

    pressEnter(focus);
    QCOMPARE(session.quits(), 1);
    QVERIFY(!openWindow(QStringLiteral("hatter")));
    QVERIFY(!openWindow(window));
}

// "&End" ends the program even while the About window is open, and asks only once.
void NavigationTest::endClosesBackgroundAndQuitsOnce()
{
    Session session;
    session.module1().aboutshown = 1;
    showMainMenu(session.program());
    openWindow(QStringLiteral("alap"))->findChild<QAction *>(QStringLiteral("mnuabout"))->trigger();
    QVERIFY(openWindow(QStringLiteral("sobre")));
    QVERIFY(openWindow(QStringLiteral("hatter")));

    clickOn(controlOf<QPushButton>(QStringLiteral("alap"), QStringLiteral("Command1")));
    QVERIFY(!openWindow(QStringLiteral("hatter")));
    QCOMPARE(session.quits(), 1);
    QTest::qWait(20);
    QCOMPARE(session.quits(), 1);
}

void NavigationTest::closingThroughFrame_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu itself
    QTest::addColumn<QString>("window");
    QTest::newRow("main menu") << 0 << QStringLiteral("alap");
    QTest::newRow("z03d1") << 3 << QStringLiteral("z03d1");
    QTest::newRow("z03d4") << 4 << QStringLiteral("z03d4");
    QTest::newRow("z03d7") << 7 << QStringLiteral("z03d7");
    QTest::newRow("z03d8") << 8 << QStringLiteral("z03d8");
}

// The close box closes only its window; the program ends when the last window has gone.
void NavigationTest::closingThroughFrame()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);

    Session session;
    QWidget *target = reach(session, window, exercise);
    QVERIFY(target);
    target->close();
    QCOMPARE(openWindowNames(), QStringList{"hatter"});
    QCOMPARE(session.quits(), 0);
    QVERIFY(session.takeMessages().isEmpty());

    openWindow(QStringLiteral("hatter"))->close();
    QCOMPARE(openWindowNames(), QStringList());
    QCOMPARE(session.quits(), 1);
}

void NavigationTest::windowLeftUnderItsMessage_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu itself
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message"); // the menu item or button that shows a message box
    QTest::addColumn<QString>("button");  // pressed while the message is up
    QTest::addColumn<QString>("after");
    QTest::newRow("main menu How to, then 7")
        << 0 << QStringLiteral("alap") << QStringLiteral("mnuHow") << QStringLiteral("Button7")
        << QStringLiteral("z03d7");
    QTest::newRow("z03d1 How to, then Close")
        << 1 << QStringLiteral("z03d1") << QStringLiteral("mnuHow") << QStringLiteral("Command3")
        << QStringLiteral("alap");
    QTest::newRow("About information, then OK")
        << 0 << QStringLiteral("sobre") << QStringLiteral("Image2") << QStringLiteral("Command1")
        << QStringLiteral("alap");
    QTest::newRow("z03d1 wrong answer, then 8")
        << 1 << QStringLiteral("z03d1") << QStringLiteral("Command2") << QStringLiteral("Command14")
        << QStringLiteral("z03d8");
}

// A click that was on its way (an access key's delayed click, say) can land while the window's
// message box is up: the window goes, the message stays until it is answered, and the program
// carries on.
void NavigationTest::windowLeftUnderItsMessage()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, message);
    QFETCH(QString, button);
    QFETCH(QString, after);

    Session session;
    QWidget *source = nullptr;
    if (window == QLatin1String("sobre")) {
        showMainMenu(session.program());
        session.program().aboutWindow().showAbout(session.program().mainMenu());
        source = openWindow(window);
    } else {
        source = reach(session, window, exercise);
    }
    QVERIFY(source);
    if (window == QLatin1String("z03d1"))
        clickOn(controlOf<QPushButton>(window, QStringLiteral("Command1")));
    bool landed = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        clickOn(controlOf<QPushButton>(window, button));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        landed = box && box->isVisible();
    });
    if (auto *item = source->findChild<QAction *>(message))
        item->trigger();
    else
        clickOn(controlOf<QWidget>(window, message));
    QVERIFY(landed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList expected{after, QStringLiteral("hatter")};
    expected.sort();
    QCOMPARE(openWindowNames(), expected);
    QVERIFY(!QApplication::activeModalWidget());
}

void NavigationTest::lateClickOnClosedWindow_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu itself
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("late");
    QTest::addColumn<QString>("after");
    QTest::newRow("main menu 7, then 1") << 0 << QStringLiteral("alap") << QStringLiteral("Button7")
                                         << QStringLiteral("Button1") << QStringLiteral("z03d7");
    QTest::newRow("z03d1 8, then 4") << 1 << QStringLiteral("z03d1") << QStringLiteral("Command14")
                                     << QStringLiteral("Command16") << QStringLiteral("z03d8");
    QTest::newRow("z03d1 Close, then 7")
        << 1 << QStringLiteral("z03d1") << QStringLiteral("Command3") << QStringLiteral("Command8")
        << QStringLiteral("alap");
}

// An access key clicks its button a moment after the key: if the learner has left the window
// in that moment, the late click on the closed window does nothing.
void NavigationTest::lateClickOnClosedWindow()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    QFETCH(QString, leave);
    QFETCH(QString, late);
    QFETCH(QString, after);

    Session session;
    QVERIFY(reach(session, window, exercise));
    QPointer<QPushButton> lateButton = controlOf<QPushButton>(window, late);
    QVERIFY(lateButton);
    clickOn(controlOf<QPushButton>(window, leave));
    QVERIFY(lateButton); // closed, not yet destroyed
    lateButton->click();
    QStringList expected{after, QStringLiteral("hatter")};
    expected.sort();
    QCOMPARE(openWindowNames(), expected);
}

// The window that a second start brings forward: the start-up window, the main menu after the
// hand-over, About over the main menu while it has the keyboard and the main menu once it has it
// back, an exercise window, and a message box over it.
void NavigationTest::keyboardWindowIsTheOneInFront()
{
    Session session;
    Zirmo &program = session.program();
    program.start();
    QCOMPARE(program.keyboardWindow(), openWindow(QStringLiteral("sobre")));
    QTRY_VERIFY_WITH_TIMEOUT(openWindow(QStringLiteral("alap")), desktopWaitMs);
    QWidget *menu = openWindow(QStringLiteral("alap"));
    QTRY_COMPARE_WITH_TIMEOUT(program.keyboardWindow(), menu, desktopWaitMs);

    program.aboutWindow().showAbout(program.mainMenu());
    QWidget *about = openWindow(QStringLiteral("sobre"));
    QVERIFY(about);
    about->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), about, desktopWaitMs);
    QCOMPARE(program.keyboardWindow(), about);
    showMainMenu(program);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), menu, desktopWaitMs);
    QCOMPARE(program.keyboardWindow(), menu);
    QVERIFY(openWindow(QStringLiteral("sobre")));
    clickOn(controlOf<QPushButton>(QStringLiteral("sobre"), QStringLiteral("Command1")));

    QWidget *exercise = openFromMainMenu(session, 1);
    QVERIFY(exercise);
    QCOMPARE(program.keyboardWindow(), exercise);
    bool messageInFront = false;
    session.inspectMessages(
        [&](QMessageBox &box) { messageInFront = program.keyboardWindow() == &box; });
    exercise->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    QCOMPARE(session.takeMessages().size(), 1);
    QVERIFY(messageInFront);
}

ZIRMO_TEST_CLASS(NavigationTest)
#include "tst_navigation.moc"
