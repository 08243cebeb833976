/*
 * Checks two decisions that depend on the desktop session: which Qt platform to ask for at
 * start-up, and which window behaviours to count on once a platform is running. Both functions
 * under test get the session's variables as plain values, so the rows can describe any session
 * without touching the environment of the test process. Each test is a table of rows and a short
 * body that makes one call and one comparison. The abilities are first folded into a string of
 * letters, so that a single comparison covers them all.
 */
#include "testmain.h"

#include "app/platformchoice.h"
#include "shell/desktop/platform.h"

#include <QTest>

// The platform the program asks for at start-up: XWayland in a Wayland session where it is at
// hand, whatever the person names first of all, and Qt's own choice everywhere else. And what the
// desktop lets the program do on that platform in that session.
class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the slots by name: it runs the one ending in _data first, then the other once
    // for each row, so the two must be renamed together.
    void platformChoice_data();
    void platformChoice();
    void desktopAbilities_data();
    void desktopAbilities();
};

void PlatformTest::platformChoice_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("arguments");
    // An empty result means that no platform is asked for and Qt chooses.
    QTest::addColumn<QByteArray>("chosen");

    const QStringList plain{QStringLiteral("zirmo")};
    QTest::newRow("Wayland session with XWayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << plain << QByteArray("xcb");
    // Either sign of Wayland is enough by itself: here only the display is set, in the next row
    // only the session type.
    QTest::newRow("Wayland display without a session type")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << plain
        << QByteArray("xcb");
    QTest::newRow("Wayland session type without a Wayland display")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":0") << plain
        << QByteArray("xcb");
    // Without DISPLAY there is no X server to reach, so xcb is not asked for even though both
    // Wayland signs are there.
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
    QTest::newRow("an empty QT_QPA_PLATFORM names nothing")
        << QByteArray("") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << plain << QByteArray("xcb");
    QTest::newRow("-platform wayland wins")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("-platform"),
                       QStringLiteral("wayland")}
        << QByteArray();
    QTest::newRow("--platform wayland wins")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("--platform"),
                       QStringLiteral("wayland")}
        << QByteArray();
    // Qt ignores a -platform without its name, and so does the choice.
    QTest::newRow("-platform without a name")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QStringList{QStringLiteral("zirmo"), QStringLiteral("-platform")} << QByteArray("xcb");
    // The first argument is the program's own name and must be skipped. If it were read as an
    // option, this list would name wayland and the result would be empty instead of xcb.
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
    // All four values have the same type and go in by position, so a swapped pair would still
    // compile.
    const PlatformSetting setting{qpaPlatform, sessionType, waylandDisplay, display};
    QCOMPARE(chosenPlatform(setting, arguments), chosen);
}

namespace {
// The answers as one string, one letter a question, capital for yes: a row reads at a glance
// and a failure names every answer that differs.
QString abilityLetters(const DesktopAbilities &abilities)
{
    // The order here fixes the order of letters in the expected strings, so a new or moved
    // question changes every one of them.
    const std::pair<bool, char> questions[] = {
        {abilities.keepsWindowsOnTop, 't'},
        {abilities.keepsBackgroundBelow, 'b'},
        {abilities.givesKeyboardToLastMapped, 'l'},
        {abilities.dropsEarlyMaximise, 'd'},
        {abilities.maximisesFixedSizeWindows, 'm'},
        {abilities.marksWindowsShownBehind, 'a'},
        {abilities.hasQtBell, 'q'},
    };
    QString letters;
    // The shift to upper case works only for lower-case ASCII letters: 't' is 116, and 116 - 97 +
    // 65 gives 84, 'T'. The sum is an int, hence the cast back to char.
    for (const auto &[yes, letter] : questions)
        letters += QLatin1Char(yes ? char(letter - 'a' + 'A') : letter);
    return letters;
}
} // namespace

void PlatformTest::desktopAbilities_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    // On top, background below, keyboard to the last mapped, drops an early maximise, maximises
    // fixed windows, marks windows shown behind, Qt's bell.
    QTest::addColumn<QString>("answers");

    // XWayland differs from X11 in two answers, l and d, while a Wayland client gives the opposite
    // of X11 in all seven.
    const QString x11 = QStringLiteral("TBldmAQ");
    const QString xwayland = QStringLiteral("TBLDmAQ");
    const QString wayland = QStringLiteral("tbLDMaq");
    // Qt Test stores a bare literal as a QString, which suits the platform column; the next two
    // columns hold QByteArray and need it spelled out.
    QTest::newRow("X11 session") << "xcb" << QByteArray("x11") << QByteArray() << x11;
    QTest::newRow("X11 without a session type") << "xcb" << QByteArray() << QByteArray() << x11;
    QTest::newRow("XWayland in a Wayland session")
        << "xcb" << QByteArray("wayland") << QByteArray("wayland-0") << xwayland;
    QTest::newRow("XWayland, only the session type says Wayland")
        << "xcb" << QByteArray("wayland") << QByteArray() << xwayland;
    QTest::newRow("XWayland, only WAYLAND_DISPLAY says Wayland")
        << "xcb" << QByteArray() << QByteArray("wayland-0") << xwayland;
    QTest::newRow("Wayland client")
        << "wayland" << QByteArray("wayland") << QByteArray("wayland-0") << wayland;
    // The platform name has a suffix here, so comparing it with "wayland" alone would miss this
    // client.
    QTest::newRow("Wayland client with EGL")
        << "wayland-egl" << QByteArray("wayland") << QByteArray("wayland-0") << wayland;
    QTest::newRow("Wayland client, no session named")
        << "wayland" << QByteArray() << QByteArray() << wayland;
    QTest::newRow("offscreen") << "offscreen" << QByteArray() << QByteArray() << x11;
    // The session's variables count only beside xcb: offscreen keeps the X11 answers even when
    // both name Wayland.
    QTest::newRow("offscreen in a Wayland session")
        << "offscreen" << QByteArray("wayland") << QByteArray("wayland-0") << x11;
}

void PlatformTest::desktopAbilities()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, answers);
    QCOMPARE(abilityLetters(DesktopAbilities::of(platform, sessionType, waylandDisplay)), answers);
}

// The moc output included below implements the Q_OBJECT class, so it has to come after the class
// definition.
ZIRMO_TEST_CLASS(PlatformTest)
#include "tst_platform.moc"
