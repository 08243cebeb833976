#include "session.h"
#include "testmain.h"

#include "shell/windows/alap.h"
#include "shell/windows/sobre.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstring>

// What a real window manager makes of the windows: the size it gives them, the buttons it allows
// them and the window it hands the keyboard to, read from the window manager itself (xprop), not
// from what Qt was asked for. Runs on an X server with a window manager (bash scripts/test
// --display); elsewhere it is skipped.
namespace {
QString xprop(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window that the window manager has made active: _NET_ACTIVE_WINDOW of the root window,
// "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x600104".
QString activeWindowName()
{
    const QString said = xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QString id = said.section(QLatin1Char('#'), 1).section(QLatin1Char(','), 0, 0).trimmed();
    bool ok = false;
    const WId active = id.toULongLong(&ok, 0);
    if (!ok)
        return QStringLiteral("(none: %1)").arg(said.trimmed());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->internalWinId() == active)
            return window->objectName();
    }
    return QStringLiteral("(not one of the program's windows: %1)").arg(id);
}

// The actions that the window manager allows a window, such as _NET_WM_ACTION_MAXIMIZE_HORZ.
QString allowedActions(const QWidget &window)
{
    return xprop({QStringLiteral("-id"), QString::number(window.winId()),
                  QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
}

// The value of a property as xprop shows it without its type, "NAME = value", or an empty string
// where the window has no such property ("NAME:  not found.").
QString propertyOf(const QString &window, const QString &property)
{
    const QString said =
        xprop({QStringLiteral("-notype"), QStringLiteral("-id"), window, property}).trimmed();
    const QString prefix = property + QStringLiteral(" = ");
    return said.startsWith(prefix) ? said.mid(prefix.size()) : QString();
}

// The window manager's own name, as it gives it on its check window: "Openbox", "KWin", "Xfwm4",
// "Mutter", "Weston WM".
QString windowManagerName()
{
    const QString check =
        xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .section(QLatin1Char('#'), 1)
            .trimmed();
    return propertyOf(check, QStringLiteral("_NET_WM_NAME")).remove(QLatin1Char('"'));
}

// The actions that the window manager allows a window once it has shown it, one atom each; none
// where it names none.
QStringList allowedActionsOnceShown(QWidget &window)
{
    QStringList actions;
    const auto read = [&] {
        const QString value =
            propertyOf(QString::number(window.winId()), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        actions = value.isEmpty() ? QStringList() : value.split(QStringLiteral(", "));
        return !actions.isEmpty();
    };
    if (QTest::qWaitForWindowExposed(&window, desktopWaitMs))
        (void)QTest::qWaitFor(read, desktopWaitMs);
    return actions;
}

// Window managers that offer minimise on every window, whatever the window asks: a window could
// only take it away by a window type of its own (a menu or a toolbar), which would also take it
// out of Alt+Tab and the taskbar.
QString minimisesAnyway(const QString &windowManager)
{
    // openbox 3.6 reads the Motif hints only for moving and resizing, and takes minimise away
    // from menus, toolbars, splash screens, docks and desktops alone
    // (client_setup_default_decor_and_functions).
    if (windowManager == QLatin1String("Openbox"))
        return QStringLiteral("openbox offers minimise whatever the window asks");
    // KWin 5.27 reads no Motif hint for minimise: every normal window or dialog that takes the
    // keyboard can be minimised (X11Window::isMinimizable).
    if (windowManager == QLatin1String("KWin"))
        return QStringLiteral("kwin offers minimise whatever the window asks");
    return {};
}

// Qt turns the window manager's device pixels into logical ones: at a scale other than 1 an edge
// may round one pixel either way.
bool sameOnScreen(const QRect &real, const QRect &wanted, const QWidget &window)
{
    const int slack = qFuzzyCompare(window.devicePixelRatioF(), 1.0) ? 0 : 1;
    return qAbs(real.left() - wanted.left()) <= slack && qAbs(real.top() - wanted.top()) <= slack &&
           qAbs(real.right() - wanted.right()) <= slack &&
           qAbs(real.bottom() - wanted.bottom()) <= slack;
}

QString shown(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QWidget *waitForWindow(const QString &name)
{
    QWidget *window = nullptr;
    return QTest::qWaitFor([&] { return (window = openWindow(name)) != nullptr; }, desktopWaitMs) &&
                   QTest::qWaitForWindowExposed(window, desktopWaitMs)
               ? window
               : nullptr;
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The screen of the nested compositor, as its X server shows it (a Wayland display run names
// it), or a null image.
QImage compositorScreen()
{
    const QString screen = qEnvironmentVariable("ZIRMO_COMPOSITOR_SCREEN");
    if (screen.isEmpty())
        return {};
    QProcess grab;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), screen);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    grab.setProcessEnvironment(environment);
    grab.start(QStringLiteral(ZIRMO_SCREENGRAB), {});
    if (!grab.waitForFinished(10000) || grab.exitCode() != 0)
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the client area of a window shows on the screen as the window paints it, unless in a
// few pixels (a blinking caret): nothing covers it. A Wayland client does not know where it is,
// so its picture is looked for, by its most varied row.
bool showsOnScreen(QWidget &window, const QImage &screen)
{
    const QImage mine = window.findChild<QWidget *>(QStringLiteral("client"))
                            ->grab()
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || mine.isNull() || mine.width() > screen.width() ||
        mine.height() > screen.height())
        return false;
    int row = 0;
    int mostChanges = -1;
    for (int y = 0; y < mine.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mine.constScanLine(y));
        int changes = 0;
        for (int x = 1; x < mine.width(); ++x)
            changes += line[x] != line[x - 1];
        if (changes > mostChanges) {
            mostChanges = changes;
            row = y;
        }
    }
    const auto *wanted = reinterpret_cast<const QRgb *>(mine.constScanLine(row));
    const std::size_t rowBytes = std::size_t(mine.width()) * sizeof(QRgb);
    for (int top = 0; top + mine.height() <= screen.height(); ++top) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(top + row));
        for (int left = 0; left + mine.width() <= screen.width(); ++left) {
            if (line[left] != wanted[0] || std::memcmp(line + left, wanted, rowBytes) != 0)
                continue;
            qint64 same = 0;
            for (int y = 0; y < mine.height(); ++y) {
                const auto *shown = reinterpret_cast<const QRgb *>(screen.constScanLine(top + y));
                const auto *painted = reinterpret_cast<const QRgb *>(mine.constScanLine(y));
                for (int x = 0; x < mine.width(); ++x)
                    same += shown[left + x] == painted[x];
            }
            if (same * 100 >= qint64(mine.width()) * mine.height() * 98)
                return true;
        }
    }
    return false;
}

// An access key pressed where the keyboard is; the button clicks itself a moment later.
void accessKey(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no window of the program has the keyboard");
    QTest::keyClick(target, key, Qt::AltModifier);
    QTest::qWait(150);
}
} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void backgroundFillsTheWorkArea();
    void fixedWindowsKeepTheirSize_data();
    void fixedWindowsKeepTheirSize();
    void titleBarsOfferOnlyTheWindowsButtons_data();
    void titleBarsOfferOnlyTheWindowsButtons();
    void broughtUpWindowIsActive();
    void maximisedFixedWindowsKeepTheirControls_data();
    void maximisedFixedWindowsKeepTheirControls();

private:
    void maximiseAsTheTitleBarDoes();

    // Under an X11 window manager, which says what it did; else in a Wayland session, where
    // the screen shows it.
    bool m_windowManager = false;
};

void WindowManagerTest::initTestCase()
{
    m_windowManager = QGuiApplication::platformName() == QLatin1String("xcb") &&
                      xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                          .contains(QLatin1String("window id"));
    if (!m_windowManager && !(onWayland() && !compositorScreen().isNull()))
        QSKIP("needs an X server with a window manager or a nested Wayland compositor "
              "(bash scripts/test --display)");
}

void WindowManagerTest::init()
{
    const QByteArray function = QTest::currentTestFunction();
    if (function == "maximisedFixedWindowsKeepTheirControls") {
        if (m_windowManager)
            QSKIP("an X11 window manager keeps a fixed size (fixedWindowsKeepTheirSize)");
    } else if (!m_windowManager && function != "broughtUpWindowIsActive") {
        QSKIP("reads what an X11 window manager says");
    }
}

void WindowManagerTest::backgroundFillsTheWorkArea()
{
    Session session;
    session.program().start();
    QVERIFY2(waitForWindow(QStringLiteral("alap")), "the main menu did not open");
    QWidget *background = openWindow(QStringLiteral("hatter"));
    QVERIFY(background);
    const QRect workArea = background->screen()->availableGeometry();
    // The frame as the window manager placed it, not the state Qt asked for.
    QTRY_VERIFY2(sameOnScreen(background->frameGeometry(), workArea, *background),
                 qPrintable(shown(background->frameGeometry()) +
                            QStringLiteral(" is not the work area ") + shown(workArea)));
    QVERIFY2(allowedActions(*background).contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")),
             qPrintable(allowedActions(*background)));
}

namespace {
// The main menu and the exercise windows, each by the exercise that opens it (0: the main menu).
void addFixedWindowRows()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::newRow("main menu") << 0 << QStringLiteral("alap");
    QTest::newRow("z03d1") << 1 << QStringLiteral("z03d1");
    QTest::newRow("z03d4") << 4 << QStringLiteral("z03d4");
    QTest::newRow("z03d7") << 7 << QStringLiteral("z03d7");
    QTest::newRow("z03d8") << 8 << QStringLiteral("z03d8");
}
} // namespace

void WindowManagerTest::fixedWindowsKeepTheirSize_data()
{
    addFixedWindowRows();
}

void WindowManagerTest::fixedWindowsKeepTheirSize()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    Session session;
    Zirmo &program = session.program();
    showMainMenu(program);
    if (exercise > 0)
        program.openExercise(exercise, program.mainMenu());
    QWidget *open = waitForWindow(window);
    QVERIFY2(open, qPrintable(window + QStringLiteral(" did not open")));
    QCOMPARE(open->minimumSize(), open->maximumSize());
    const QRect fixed(QPoint(), open->minimumSize());
    QTRY_VERIFY2(
        sameOnScreen(open->rect(), fixed, *open),
        qPrintable(shown(open->rect()) + QStringLiteral(" is not the fixed size ") + shown(fixed)));
    const QString actions = allowedActions(*open);
    QVERIFY2(!actions.isEmpty(), "the window manager names no allowed actions");
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(actions));
}

void WindowManagerTest::titleBarsOfferOnlyTheWindowsButtons_data()
{
    QTest::addColumn<QString>("window"); // none: a message box, the main menu's How to
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("main menu") << QStringLiteral("alap") << false << false;
    QTest::newRow("background") << QStringLiteral("hatter") << true << true;
    for (const char *exercise : {"z03d1", "z03d4", "z03d7", "z03d8"})
        QTest::newRow(exercise) << QString::fromLatin1(exercise) << false << false;
    // The start-up window is the same window, with the same title bar.
    QTest::newRow("about") << QStringLiteral("sobre") << false << false;
    QTest::newRow("message box") << QString() << false << false;
}

// The title bar offers minimise and maximise where the window has them and nowhere else, as the
// window manager records what it offers (_NET_WM_ALLOWED_ACTIONS).
void WindowManagerTest::titleBarsOfferOnlyTheWindowsButtons()
{
    QFETCH(QString, window);
    QFETCH(bool, minimise);
    QFETCH(bool, maximise);
    const QString windowManager = windowManagerName();
    if (windowManager == QLatin1String("Weston WM"))
        QSKIP("weston's X11 window manager records no allowed actions");
    Session session;
    Zirmo &program = session.program();
    showMainMenu(program);
    QStringList actions;
    if (window.isEmpty()) {
        QWidget *menu = waitForWindow(QStringLiteral("alap"));
        QVERIFY2(menu, "the main menu did not open");
        auto *how = menu->findChild<QAction *>(QStringLiteral("mnuHow"));
        QVERIFY(how);
        session.inspectMessages(
            [&actions](QMessageBox &box) { actions = allowedActionsOnceShown(box); });
        how->trigger();
        QCOMPARE(session.takeMessages().size(), 1);
    } else {
        if (window == QLatin1String("sobre"))
            program.aboutWindow().showAbout(program.mainMenu());
        else if (window.startsWith(QLatin1String("z03d"))) // named after its first exercise
            program.openExercise(window.right(1).toInt(), program.mainMenu());
        QWidget *open = waitForWindow(window);
        QVERIFY2(open, qPrintable(window + QStringLiteral(" did not open")));
        actions = allowedActionsOnceShown(*open);
    }
    QVERIFY2(!actions.isEmpty(), "the window manager names no allowed actions");
    const QString shown = windowManager + QStringLiteral(": ") + actions.join(QStringLiteral(", "));

    const bool offersMinimise = actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE"));
    const QString anyway = minimisesAnyway(windowManager);
    if (!minimise && !anyway.isEmpty())
        QEXPECT_FAIL("", qPrintable(anyway), Continue);
    QVERIFY2(offersMinimise == minimise, qPrintable(shown));
    const qsizetype maximiseActions =
        actions.filter(QRegularExpression(QStringLiteral("^_NET_WM_ACTION_MAXIMIZE_(HORZ|VERT)$")))
            .size();
    QVERIFY2(maximiseActions == (maximise ? 2 : 0), qPrintable(shown));
}

// After start-up and after every move, by key or by click, the window brought up is the one the
// window manager makes active, and it has the keyboard. In a Wayland session the compositor says
// nothing: the window is active for Qt, and shows on the screen above the background.
void WindowManagerTest::broughtUpWindowIsActive()
{
    struct Move {
        const char *how;
        const char *from;
        const char *control; // clicked; none: the access key
        Qt::Key key;
        const char *to;
    };
    const Move moves[] = {
        {"access key", "alap", nullptr, Qt::Key_1, "z03d1"},
        {"access key", "z03d1", nullptr, Qt::Key_4, "z03d4"},
        {"access key", "z03d4", nullptr, Qt::Key_7, "z03d7"},
        {"access key", "z03d7", nullptr, Qt::Key_8, "z03d8"},
        {"access key", "z03d8", nullptr, Qt::Key_4, "z03d4"},
        {"Close by key", "z03d4", nullptr, Qt::Key_E, "alap"},
        {"click", "alap", "Button8", Qt::Key_unknown, "z03d8"},
        {"Close by click", "z03d8", "Command3", Qt::Key_unknown, "alap"},
        {"click", "alap", "Button4", Qt::Key_unknown, "z03d4"},
        {"click", "z03d4", "Command13", Qt::Key_unknown, "z03d7"},
        {"Close by click", "z03d7", "Command3", Qt::Key_unknown, "alap"},
    };
    Session session;
    session.program().start();
    const auto checkActive = [this](const QString &name, const QString &step) {
        if (m_windowManager) {
            QTRY_COMPARE_WITH_TIMEOUT(activeWindowName(), name, desktopWaitMs);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(showsOnScreen(*openWindow(name), compositorScreen()),
                                      qPrintable(step + QStringLiteral(": not on the screen")),
                                      desktopWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), openWindow(name), desktopWaitMs);
    };
    QVERIFY2(waitForWindow(QStringLiteral("alap")), "the main menu did not open");
    checkActive(QStringLiteral("alap"), QStringLiteral("start-up"));
    if (QTest::currentTestFailed())
        return;

    for (const Move &move : moves) {
        const QString step =
            QStringLiteral("%1 from %2 to %3")
                .arg(QLatin1String(move.how), QLatin1String(move.from), QLatin1String(move.to));
        QWidget *from = openWindow(QLatin1String(move.from));
        QVERIFY2(from, qPrintable(step));
        if (move.control) {
            auto *button = from->findChild<QPushButton *>(QLatin1String(move.control));
            QVERIFY2(button, qPrintable(step));
            clickOn(button);
        } else {
            accessKey(move.key);
        }
        const QString to = QLatin1String(move.to);
        QVERIFY2(waitForWindow(to), qPrintable(step + QStringLiteral(": did not open")));
        checkActive(to, step);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QApplication::focusWidget() &&
                     QApplication::focusWidget()->window() == openWindow(to),
                 qPrintable(step + QStringLiteral(": the keyboard is elsewhere")));
    }
}

void WindowManagerTest::maximisedFixedWindowsKeepTheirControls_data()
{
    addFixedWindowRows();
    QTest::newRow("about") << -1 << QStringLiteral("sobre"); // -1: About
}

// Qt's own title bar in a Wayland session has a maximise button on every window, and the
// compositor may honour it on a window of fixed size (weston does). The program must live on, with
// its controls as they were, and the window must get its size back once it is restored. A
// compositor that finds the program at fault ends its connection, and Qt the process: so the
// program runs in a child process of the test.
void WindowManagerTest::maximisedFixedWindowsKeepTheirControls()
{
    if (qEnvironmentVariableIsSet("ZIRMO_TEST_MAXIMISE_HERE")) {
        maximiseAsTheTitleBarDoes();
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZIRMO_TEST_MAXIMISE_HERE"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("maximisedFixedWindowsKeepTheirControls:%1")
                     .arg(QLatin1String(QTest::currentDataTag()))});
    const bool ended = child.waitForFinished(25000);
    if (!ended)
        child.kill();
    child.waitForFinished(2000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(ended, qPrintable(QStringLiteral("no end within 25 s:\n") + output));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable((output.contains(QLatin1String("Totals:"))
                             ? QStringLiteral("the checks failed:\n")
                             : QStringLiteral("the program ended on being maximised:\n")) +
                        output));
}

void WindowManagerTest::maximiseAsTheTitleBarDoes()
{
    QFETCH(int, exercise);
    QFETCH(QString, window);
    Session session;
    Zirmo &program = session.program();
    program.start();
    QVERIFY2(waitForWindow(QStringLiteral("alap")), "the main menu did not open");
    if (exercise > 0)
        program.openExercise(exercise, program.mainMenu());
    else if (exercise < 0)
        program.aboutWindow().showAbout(program.mainMenu());
    QWidget *open = waitForWindow(window);
    QVERIFY2(open, qPrintable(window + QStringLiteral(" did not open")));
    QTRY_VERIFY2_WITH_TIMEOUT(showsOnScreen(*open, compositorScreen()), "not on the screen",
                              desktopWaitMs);
    const QSize fixed = open->size();
    struct Placed {
        QPointer<QWidget> control;
        QRect geometry;
    };
    QList<Placed> controls;
    for (QWidget *control : open->findChild<QWidget *>(QStringLiteral("client"))
                                ->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            controls.append({control, control->geometry()});
    }
    QVERIFY(!controls.isEmpty());

    QWindow *handle = open->windowHandle();
    handle->setWindowStates(handle->windowStates() | Qt::WindowMaximized);
    // weston answers with the maximised state; a compositor that ignores the request says
    // nothing.
    (void)QTest::qWaitFor([open] { return open->isMaximized(); }, 2000);
    const auto check = [&](const QString &when) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            showsOnScreen(*open, compositorScreen()),
            qPrintable(when + QStringLiteral(": the window does not show on the screen")),
            desktopWaitMs);
        for (const Placed &placed : controls) {
            QVERIFY2(placed.control, qPrintable(when));
            QVERIFY2(placed.control->geometry() == placed.geometry,
                     qPrintable(when + QStringLiteral(": ") + placed.control->objectName() +
                                QStringLiteral(" moved to ") + shown(placed.control->geometry()) +
                                QStringLiteral(" from ") + shown(placed.geometry)));
        }
    };
    check(QStringLiteral("maximised"));
    if (QTest::currentTestFailed())
        return;
    const QSize maximised = open->size();
    QVERIFY2(maximised.width() >= fixed.width() && maximised.height() >= fixed.height(),
             qPrintable(shown(QRect(QPoint(), maximised))));

    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
    QTRY_VERIFY_WITH_TIMEOUT(!open->isMaximized(), desktopWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(open->size(), fixed, desktopWaitMs);
    QCOMPARE(open->minimumSize(), fixed);
    QCOMPARE(open->maximumSize(), fixed);
    check(QStringLiteral("back to normal"));
}

ZIRMO_TEST_CLASS(WindowManagerTest)
#include "tst_windowmanager.moc"
