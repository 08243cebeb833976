/*
 * Checks the choice of Qt platform plugin as a table: each row gives the environment values and
 * the command line, and the one test function compares the answer with the expected name. An
 * expected "xcb" means that the program asks for XWayland, and an empty one that it leaves the
 * choice to Qt. The rows vary one condition at a time around a Wayland session that also has an X
 * display.
 */
#include "testmain.h"

#include "app/platformchoice.h"

#include <QTest>

// The platform the program asks for at start-up: XWayland in a Wayland session where it is at
// hand, whatever the person names first of all, and Qt's own choice everywhere else.
class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformChoice_data();
    void platformChoice();
};

void PlatformTest::platformChoice_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("chosen");

    // A command line with nothing but the program's name, for the rows where the environment alone
    // decides.
    const QStringList plain{QStringLiteral("zirmo")};
    QTest::newRow("Wayland session with XWayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << plain << QByteArray("xcb");
    // Either sign of Wayland is enough by itself: here the display name without the session type,
    // in the next row the session type without the display name.
    QTest::newRow("Wayland display without a session type")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << plain
        << QByteArray("xcb");
    QTest::newRow("Wayland session type without a Wayland display")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":0") << plain
        << QByteArray("xcb");
    // Without an X display there is nothing for xcb to connect to, so the choice stays with Qt
    // even though both signs of Wayland are there.
    QTest::newRow("Wayland only: no DISPLAY")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << plain
        << QByteArray();
    QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray()
                                 << QByteArray(":0") << plain << QByteArray();
    QTest::newRow("no session at all")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << plain << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=wayland wins")
        << QByteArray("wayland") << QByteArray("wayland") << QByteArray("wayland-0")
        << QByteArray(":0") << plain << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=offscreen wins")
        << QByteArray("offscreen") << QByteArray("wayland") << QByteArray("wayland-0")
        << QByteArray(":0") << plain << QByteArray();
    // QByteArray("") is empty but not null, unlike the QByteArray() of the other rows, so the
    // choice must go by emptiness and not by null.
    QTest::newRow("an empty QT_QPA_PLATFORM names nothing")
        << QByteArray("") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << plain << QByteArray("xcb");
    QTest::newRow("-platform wayland wins")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("-platform"),
                       QStringLiteral("wayland")}
        << QByteArray();
    // The option counts with two dashes as well as with one.
    QTest::newRow("--platform wayland wins")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("--platform"),
                       QStringLiteral("wayland")}
        << QByteArray();
    // Qt ignores a -platform without its name, and so does the choice.
    QTest::newRow("-platform without a name")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("-platform")} << QByteArray("xcb");
    // The first argument is the program's own name, so the search for the option has to begin
    // after it. Otherwise this row would read as a request for wayland.
    QTest::newRow("a program named -platform")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")} << QByteArray("xcb");
}

void PlatformTest::platformChoice()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, chosen);
    // The values are matched to the members by position. All four have the same type, so swapping
    // two of them would still compile.
    const PlatformSetting setting{qpaPlatform, sessionType, waylandDisplay, display};
    QCOMPARE(chosenPlatform(setting, arguments), chosen);
}

ZIRMO_TEST_CLASS(PlatformTest)
#include "tst_platform.moc"
