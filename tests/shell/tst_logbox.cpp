#include "session.h"
#include "testmain.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/logbox.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>

// The log draws again only what an entry changes. What is on the screen after every entry must
// be what a full drawing of the box shows, however the entries wrap and scroll.
class LogBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void partialDrawingMatchesFullDrawing();
};

void LogBoxTest::partialDrawingMatchesFullDrawing()
{
    LogBox log;
    log.setFont(windowFont("MS Serif", 13.5));
    log.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log.resize(577, 169);
    log.show();
    // Active before the first entry, so that no change of the window's palette draws it all
    // again during the run.
    QVERIFY(QTest::qWaitForWindowActive(&log));

    const QStringList words{QStringLiteral("épületben*"), QStringLiteral("templomban"),
                            QStringLiteral("ő"), QStringLiteral("laboratóriumban"),
                            QStringLiteral("a könyvtárban")};
    QString expected;
    for (int entry = 0; entry < 80; ++entry) {
        const QString text = words.at(entry % words.size()) + QStringLiteral("; ");
        log.appendEntry(text);
        expected += text;
        log.moveCursor(QTextCursor::End);
        // Paints what the entry changed, and only that. Under a compositor the frame reaches the
        // screen a moment later; a part drawn wrongly stays wrong, since nothing here draws the
        // box again.
        const auto shown = [&] {
            const QImage onScreen = log.screen()->grabWindow(log.winId()).toImage();
            return onScreen == log.grab().toImage().convertToFormat(onScreen.format());
        };
        QVERIFY2(QTest::qWaitFor(shown, desktopWaitMs),
                 qPrintable(QStringLiteral("after entry %1").arg(entry)));
    }
    QCOMPARE(log.toPlainText(), expected);
    QCOMPARE(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum());
    QVERIFY(log.verticalScrollBar()->maximum() > 0);
}

ZIRMO_TEST_CLASS(LogBoxTest)
#include "tst_logbox.moc"
