/*
 * Counts bells from one of two sources that the constructor picks by Qt platform name: XKB bell
 * events on a display connection, or loud stretches in what parec records from a pulseaudio server
 * started here. Setup ends with a source listening or with a text in m_unavailable or m_failure.
 * After that bells() polls the source and adds to running totals, so its result counts from
 * construction, not from the previous call. The destructor stops whatever processes were started.
 */
#include "bellwatch.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#if ZIRMO_LINUX_DESKTOP
// Xlib last: its macros (None, Bool, Status...) would clash with Qt's headers.
#include <X11/XKBlib.h>
#endif

namespace {
// The recorder's format: a bell is far louder than the 2 % that counts as sound, and a new bell
// begins after 0.3 s of quiet.
constexpr int sampleRate = 8000;
constexpr double loud = 0.02;
// Counted in samples, 8000 * 3 / 10 = 2400, so a gap is measured by position in the recording and
// not by when the data happens to be read.
constexpr qint64 quietBetweenBells = sampleRate * 3 / 10;
// How long a bell may take to be heard, and how long the quiet after the last one must last:
// the sound server gets the first sound of a program only once it has connected.
constexpr int bellWait = 5000;
constexpr int xQuiet = 500;
constexpr int soundQuiet = 2000;
} // namespace

// Call it from a test's _data function, where Qt Test has a table to fill; the test must fetch the
// column as int.
void addWrongAnswerRows()
{
    QTest::addColumn<int>("wrong");
    QTest::newRow("right answer") << 0;
    QTest::newRow("wrong answer") << 1;
    QTest::newRow("two wrong answers") << 2;
}

#if ZIRMO_LINUX_DESKTOP
// Owns a connection of its own, apart from Qt's, so the bell events selected on it do not pass
// through Qt's event queue.
struct BellWatch::XDisplay {
    Display *display = nullptr;
    int eventBase = 0;
    ~XDisplay()
    {
        if (display)
            XCloseDisplay(display);
    }
    // The bell notifications that came since the last look.
    int newBells()
    {
        int bells = 0;
        // The round trip brings in the events the server has already sent, so XPending sees them;
        // False keeps them queued instead of discarding them.
        XSync(display, False);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // XKB reports all its events under one event code, so the subtype has to be compared
            // as well.
            if (event.type == eventBase &&
                reinterpret_cast<XkbEvent *>(&event)->any.xkb_type == XkbBellNotify)
                ++bells;
        }
        return bells;
    }
};

void BellWatch::watchXServer()
{
    int eventBase = 0;
    int errorBase = 0;
    // In and out: the version compiled against goes in, the server's comes back.
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display *display = XkbOpenDisplay(nullptr, &eventBase, &errorBase, &major, &minor, &reason);
    if (!display) {
        m_failure = QStringLiteral("no XKB on the X display %1 (XkbOpenDisplay said %2)")
                        .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")))
                        .arg(reason);
        return;
    }
    m_x = std::make_unique<XDisplay>();
    m_x->display = display;
    m_x->eventBase = eventBase;
    // The first mask says which event bits to change, the second their new values.
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Waits until the server has handled the selection, so that a bell rung right after
    // construction is already reported.
    XSync(display, False);
}

#else
// Completes the type for the unique_ptr and for bells(); m_x stays null in this build.
struct BellWatch::XDisplay {
    int newBells() { return 0; }
};

void BellWatch::watchXServer() {}
#endif

BellWatch::BellWatch()
{
    const QString platform = QGuiApplication::platformName();
    if (!ZIRMO_LINUX_DESKTOP &&
        (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))))
        m_unavailable = QStringLiteral("needs XKB to hear the X server's bell, and the sound "
                                       "theme's bell on Wayland, which a build without the Linux "
                                       "desktop (ZIRMO_LINUX_DESKTOP=OFF) leaves out");
    else if (platform == QLatin1String("xcb"))
        watchXServer();
    else if (platform.startsWith(QLatin1String("wayland")))
        listenOnSoundServer();
    else
        m_unavailable = QStringLiteral("the platform %1 has no bell to hear; the display runs "
                                       "hear it (bash scripts/test --display)")
                            .arg(platform);
}

BellWatch::~BellWatch()
{
    if (m_samples > 0)
        qInfo("recorded %.1f s, %d sounds, loudest sample %.3f", double(m_samples) / sampleRate,
              m_sounds, m_peak);
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(3000);
    }
    if (m_soundServer.state() != QProcess::NotRunning) {
        // A polite stop first, a kill only after three seconds. The folder with the socket
        // outlives the process, because m_soundDir is declared before m_soundServer and so is
        // destroyed after it.
        m_soundServer.terminate();
        if (!m_soundServer.waitForFinished(3000)) {
            m_soundServer.kill();
            m_soundServer.waitForFinished(3000);
        }
    }
    if (m_soundDir)
        qunsetenv("PULSE_SERVER");
}

void BellWatch::listenOnSoundServer()
{
    if (!startSoundServer()) {
        // Adds the server's own output to the reason that startSoundServer() has set.
        m_failure += QLatin1Char('\n') + QString::fromLocal8Bit(m_soundServer.readAll());
        return;
    }
    // The program connects at its first bell, which comes after this.
    qputenv("PULSE_SERVER",
            m_soundServer.processEnvironment().value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
    m_recorder.setProcessEnvironment(m_soundServer.processEnvironment());
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("nul.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    // The null sink plays silence while nothing sounds, so the first bytes show that the
    // recording runs.
    if (!QTest::qWaitFor(
            [this] {
                readSound();
                // A recorder that exits ends the wait early, so the sample count is checked again
                // afterwards.
                return m_samples > 0 || m_recorder.state() == QProcess::NotRunning;
            },
            bellWait) ||
        m_samples == 0)
        m_failure = QStringLiteral("parec records nothing from the null sink: ") +
                    QString::fromLocal8Bit(m_recorder.readAllStandardError());
}

bool BellWatch::startSoundServer()
{
    // Set even when a later step fails; bells() and the destructor take it as the sign that sound
    // is used.
    m_soundDir = std::make_unique<QTemporaryDir>();
    const QString dir = m_soundDir->path();
    const QString socket = QDir(dir).filePath(QStringLiteral("native"));
    // A server of its own, never the person's: its runtime folder, its home, its socket.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
    m_soundServer.setProcessEnvironment(environment);
    m_soundServer.setProcessChannelMode(QProcess::MergedChannels);
    // Without a daemon the server stays a child that QProcess can watch and stop, and it does not
    // exit while it has no clients.
    m_soundServer.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nul"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!m_soundServer.waitForStarted(5000)) {
        m_failure = QStringLiteral("pulseaudio does not start (bash scripts/setup --display "
                                   "installs it): ") +
                    m_soundServer.errorString();
        return false;
    }
    // A started process may not be listening yet; the socket file shows that it is.
    if (!QTest::qWaitFor(
            [&] { return QFile::exists(socket) || m_soundServer.state() == QProcess::NotRunning; },
            bellWait) ||
        !QFile::exists(socket)) {
        m_failure = QStringLiteral("pulseaudio does not listen on ") + socket;
        return false;
    }
    // Makes the null sink the default, so a program that names no sink plays into what parec
    // records.
    QProcess sink;
    sink.setProcessEnvironment(environment);
    sink.setProcessChannelMode(QProcess::MergedChannels);
    sink.start(QStringLiteral("pactl"),
               {QStringLiteral("set-default-sink"), QStringLiteral("nul")});
    if (!sink.waitForFinished(bellWait) || sink.exitStatus() != QProcess::NormalExit ||
        sink.exitCode() != 0) {
        m_failure = QStringLiteral("pactl set-default-sink nul failed: ") +
                    QString::fromLocal8Bit(sink.readAll()) + sink.errorString();
        return false;
    }
    return true;
}

void BellWatch::readSound()
{
    m_pending += m_recorder.readAllStandardOutput();
    // A read can end in the middle of a two-byte sample: of 7 bytes, 6 are used and the last waits
    // in m_pending for the next read.
    const qsizetype whole = m_pending.size() / 2 * 2;
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_pending.constData());
    for (qsizetype i = 0; i < whole; i += 2, ++m_samples) {
        // Low byte first: 0x00 0x80 gives -32768, whose level is 1.0.
        const auto sample = qint16(quint16(bytes[i]) | quint16(bytes[i + 1]) << 8);
        const double level = std::abs(int(sample)) / 32768.0;
        m_peak = std::max(m_peak, level);
        if (level < loud)
            continue;
        // The first loud sample always counts. After one at 1000, another at 3400 belongs to the
        // same bell (gap 2400), while 3401 starts a new one.
        if (m_lastLoud < 0 || m_samples - m_lastLoud > quietBetweenBells)
            ++m_sounds;
        // Moves on with every loud sample, so a long bell stays one.
        m_lastLoud = m_samples;
    }
    m_pending.remove(0, whole);
}

int BellWatch::heard() const
{
    return m_x ? m_xBells : m_sounds;
}

int BellWatch::bells(int expected)
{
    const auto listen = [this] {
        if (m_x) {
            m_xBells += m_x->newBells();
        } else if (m_soundDir) {
            readSound();
        }
    };
    // Too few heard is for the caller to report; the count says it.
    std::ignore = QTest::qWaitFor(
        [&] {
            listen();
            return heard() >= expected;
        },
        bellWait);
    // The event loop runs on meanwhile, so late bells can still arrive; the listen() after it
    // collects them.
    QTest::qWait(m_x ? xQuiet : soundQuiet);
    listen();
    return heard();
}
