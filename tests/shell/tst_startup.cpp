#include "session.h"
#include "shellfixture.h"
#include "testmain.h"

#include "shell/windows/module1.h"

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startHandsOverToMainMenu();
    void hourglassFollowsFirstPaint();
    void handOverWaitsForInformationMessage();
    void centredPosition_data();
    void centredPosition();
    void centerformOnWidget_data();
    void centerformOnWidget();
};

// The start-up window animates once, then hands over to the main menu by itself.
void StartupTest::startHandsOverToMainMenu()
{
    Session session;
    WindowLog log;
    session.program().start();

    QWidget *sobre = openWindow(QStringLiteral("sobre"));
    QVERIFY(sobre);
    QCOMPARE(openWindowNames(), QStringList{"sobre"});
    QVERIFY(!sobre->findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
    QVERIFY(sobre->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto *handOver = sobre->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *animation = sobre->findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(handOver && animation);
    QVERIFY(handOver->isActive() && animation->isActive());
    QCOMPARE(handOver->interval(), 800);
    QCOMPARE(animation->interval(), 700);
    QCOMPARE(frameOnShow(), 'A');

    // The 700 ms tick comes before the hand-over: frame B while the menu is not yet open.
    QList<QPair<char, bool>> ticks;
    connect(animation, &QTimer::timeout, this, [&] {
        ticks.append({frameOnShow(), openWindow(QStringLiteral("alap")) != nullptr});
    });

    QTRY_VERIFY_WITH_TIMEOUT(!session.program().aboutWindow().isOpen(), desktopWaitMs);
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(ticks[0], qMakePair('B', false));

    QCOMPARE(openWindowNames(), QStringList({"alap", "hatter"}));
    QVERIFY2(log.indexOf("show alap") >= 0 && log.indexOf("show alap") < log.indexOf("hide sobre"),
             qPrintable(log.entries().join(", ")));
    QWidget *alap = openWindow(QStringLiteral("alap"));
    QWidget *hatter = openWindow(QStringLiteral("hatter"));
    QCOMPARE(alap->windowTitle(), baseTitle);
    QVERIFY(alap->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(hatter->windowTitle(), QStringLiteral("   Z I R M O  !"));
    // A window manager may report the state it is still working on before the maximised one.
    QTRY_VERIFY_WITH_TIMEOUT(hatter->isMaximized(), desktopWaitMs);
    QVERIFY(!hatter->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(session.module1().aboutshown, 1);
    QCOMPARE(session.module1().crlf, QStringLiteral("\r\n"));
    QCOMPARE(session.quits(), 0);
    QVERIFY(session.takeMessages().isEmpty());
}

// The hourglass is set only once the start-up window has painted, so that loading the pointer
// theme does not hold up that paint. The hand-over is held here: on a loaded machine the first
// paint can come after it.
void StartupTest::hourglassFollowsFirstPaint()
{
    Session session;
    session.program().start();
    QPointer<QWidget> sobre = openWindow(QStringLiteral("sobre"));
    QVERIFY(sobre);
    sobre->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QCOMPARE(sobre->cursor().shape(), Qt::ArrowCursor);

    QTRY_VERIFY2_WITH_TIMEOUT(sobre && sobre->cursor().shape() == Qt::WaitCursor,
                              "no hourglass after the first paint", desktopWaitMs);
}

// A hand-over that falls due while the information message is up must not destroy the window
// under the message; once the message is closed, the main menu takes over.
void StartupTest::handOverWaitsForInformationMessage()
{
    // No Session here: its answerer would close the message at once.
    auto program = std::make_unique<Zirmo>();
    int quits = 0;
    program->setQuitHandler([&] { ++quits; });
    program->start();
    QPointer<QWidget> sobre = openWindow(QStringLiteral("sobre"));
    QVERIFY(sobre);

    QPointer<QMessageBox> box;
    bool handOverFellDue = false;
    bool sobreAliveUnderMessage = false;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto *modal = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        box = modal;
        auto *handOver = sobre ? sobre->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
        if (!handOver || handOver->isActive())
            return; // not yet due
        // Let anything the due hand-over posted run while the message is still up.
        if (!handOverFellDue) {
            handOverFellDue = true;
            return;
        }
        sobreAliveUnderMessage = sobre && sobre->isVisible() && modal->parentWidget() == sobre;
        watcher.stop();
        modal->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    QTimer::singleShot(0, this, [&] {
        if (sobre)
            clickOn(sobre->findChild<QWidget *>(QStringLiteral("Image2")));
    });

    QTRY_VERIFY_WITH_TIMEOUT(openWindow(QStringLiteral("alap")) && !program->aboutWindow().isOpen(),
                             desktopWaitMs);
    QVERIFY(box.isNull() || !box->isVisible());
    QVERIFY(handOverFellDue);
    QVERIFY(sobreAliveUnderMessage);
    QCOMPARE(program->module1.aboutshown, 1);
    QCOMPARE(quits, 0);

    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StartupTest::centredPosition_data()
{
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("screenHeight");
    QTest::addColumn<float>("formWidth");
    QTest::addColumn<float>("formHeight");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::newRow("smaller") << 12000.f << 9000.f << 5985.f << 6915.f << 3007.5f << 1042.5f;
    QTest::newRow("as large as the screen") << 12000.f << 9000.f << 12000.f << 9000.f << 0.f << 0.f;
    QTest::newRow("wider") << 9000.f << 9000.f << 9210.f << 5880.f << -105.f << 1560.f;
    QTest::newRow("taller") << 9600.f << 5000.f << 5445.f << 5880.f << 2077.5f << -440.f;
    QTest::newRow("odd overhang") << 100.f << 100.f << 101.f << 103.f << -0.5f << -1.5f;
}

// No clamping: a window larger than the screen gets negative coordinates.
void StartupTest::centredPosition()
{
    QFETCH(float, screenWidth);
    QFETCH(float, screenHeight);
    QFETCH(float, formWidth);
    QFETCH(float, formHeight);
    QFETCH(float, left);
    QFETCH(float, top);
    const TwipPoint centred = ::centredPosition(screenWidth, screenHeight, formWidth, formHeight);
    QCOMPARE(centred.left, left);
    QCOMPARE(centred.top, top);
}

void StartupTest::centerformOnWidget_data()
{
    QTest::addColumn<int>("extraWidth"); // pixels beyond the screen's size
    QTest::addColumn<int>("extraHeight");
    QTest::newRow("as large as the screen") << 0 << 0;
    QTest::newRow("larger than the screen") << 40 << 60;
}

void StartupTest::centerformOnWidget()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(screen + QSize(extraWidth, extraHeight));
    window.move(7, 9);
    Module1::centerform(window);
    QCOMPARE(window.pos(), QPoint(-extraWidth / 2, -extraHeight / 2));
    QCOMPARE(window.size(), screen + QSize(extraWidth, extraHeight));
}

ZIRMO_TEST_CLASS(StartupTest)
#include "tst_startup.moc"
