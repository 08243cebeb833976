#include "listener.h"

#include "desktopkeyboard.h"
#include "session.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

namespace {
// Orca's debug file: each entry starts with its time ("12:10:47.416805 - "); a text that runs
// over several lines goes on in lines indented by 18 spaces. A spoken text is noted as
// SPEECH OUTPUT: 'text' with the voice's settings after it.
const QRegularExpression entryStart(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d+ - "),
                                    QRegularExpression::MultilineOption);
const QRegularExpression spokenEntry(
    QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d+ - SPEECH OUTPUT: '(.*)'\\s*(\\{.*\\})?\\s*$"),
    QRegularExpression::DotMatchesEverythingOption);
constexpr qsizetype continuationIndent = 18;

QString spokenIn(const QString &entry)
{
    const QRegularExpressionMatch match = spokenEntry.match(entry);
    if (!match.hasMatch())
        return {};
    QStringList lines = match.captured(1).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype indent = 0;
        while (indent < continuationIndent && indent < lines[i].size() &&
               lines[i][indent] == QLatin1Char(' '))
            ++indent;
        lines[i].remove(0, indent);
    }
    return lines.join(QLatin1Char('\n'));
}

// How long a step waits: for the screen reader to fall silent before its keys, for the expected
// fragment, and the silence after speech that ends a step. The limits are spent only where the
// screen reader stays silent; a loaded machine holds it back for seconds.
constexpr qint64 settleQuietMs = 400;
constexpr qint64 settleLimitMs = 5000;
constexpr qint64 afterHeardQuietMs = 500;
constexpr qint64 unheardQuietMs = 1500;
constexpr qint64 unheardLimitMs = 10000;
constexpr qint64 listenOnlyQuietMs = 1500;
} // namespace

SpokenText::SpokenText()
{
    const QString path = qEnvironmentVariable("ZIRMO_SCREEN_READER_SPEECH");
    if (path.isEmpty()) {
        m_unavailable =
            QStringLiteral("needs the screen reader (bash scripts/test --display=orca)");
        return;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_unavailable = QStringLiteral("cannot read the screen reader's file %1").arg(path);
        return;
    }
    // Only what is spoken from now on counts.
    m_file.seek(m_file.size());
}

QStringList SpokenText::take()
{
    if (!m_file.isOpen())
        return {};
    m_pending += m_file.readAll();
    // Whole lines only, so that no letter is cut in two.
    const qsizetype lines = m_pending.lastIndexOf('\n') + 1;
    const QString text = QString::fromUtf8(m_pending.constData(), lines);
    // An entry is complete once the next one starts; the last one, once its spoken text is closed.
    QList<qsizetype> starts;
    for (auto it = entryStart.globalMatch(text); it.hasNext();)
        starts.append(it.next().capturedStart());
    QStringList spoken;
    qsizetype consumed = 0;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const bool last = i + 1 == starts.size();
        const qsizetype end = last ? text.size() : starts[i + 1];
        const QString entry = text.mid(starts[i], end - starts[i]);
        const QString said = spokenIn(entry);
        if (last && said.isNull() && entry.contains(QLatin1String(" - SPEECH OUTPUT: ")))
            break;
        if (!said.isNull())
            spoken.append(said);
        consumed = end;
    }
    m_pending = text.mid(consumed).toUtf8() + m_pending.mid(lines);
    return spoken;
}

QString transcript(const QList<HeardStep> &steps)
{
    QString text;
    for (const HeardStep &step : steps) {
        text += QStringLiteral("\n  %1 -> ").arg(step.keys);
        QStringList quoted;
        for (const QString &said : step.spoken)
            quoted << QLatin1Char('\'') +
                          QString(said).replace(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                QStringLiteral(" ")) +
                          QLatin1Char('\'');
        text += quoted.isEmpty() ? QStringLiteral("(nothing)") : quoted.join(QLatin1Char(' '));
    }
    return text;
}

ListeningWalk::ListeningWalk(DesktopKeyboard &keyboard, SpokenText &speech)
    : m_keyboard(keyboard), m_speech(speech)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ListeningWalk::tick);
}

void ListeningWalk::sendKeys(DesktopKeyboard &keyboard, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A key by its name reads back as that name; text does not.
        const QKeySequence sequence =
            key.size() > 1 ? QKeySequence::fromString(key, QKeySequence::PortableText)
                           : QKeySequence();
        if (sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown &&
            sequence.toString(QKeySequence::PortableText).compare(key, Qt::CaseInsensitive) == 0)
            keyboard.press(sequence[0].key(), sequence[0].keyboardModifiers());
        else
            keyboard.type(key);
    }
}

QList<HeardStep> ListeningWalk::play(const QList<ListenStep> &steps)
{
    m_steps = steps;
    m_heard.clear();
    m_next = 0;
    m_finished = steps.isEmpty();
    m_stalled = false;
    m_phase = Phase::Settling;
    m_sinceSpeech.start();
    m_inPhase.start();
    m_timer.start();
    // Each step ends within its limits; the guard only keeps a stuck walk from hanging the test.
    // An event loop rather than QTest::qWaitFor, which sleeps between its rounds: the screen
    // reader asks the program about every change, one question at a time, and a program that
    // answers late holds back what it speaks and the keys it lets through.
    const qint64 limit = (settleLimitMs + unheardLimitMs + desktopWaitMs) * (steps.size() + 1);
    QEventLoop loop;
    m_loop = &loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [this] {
        m_stalled = true;
        finish();
    });
    guard.start(int(limit));
    if (!m_finished)
        loop.exec();
    m_loop = nullptr;
    if (m_stalled)
        qWarning("the listening walk stopped at step %lld of %lld", qint64(m_next + 1),
                 qint64(steps.size()));
    m_timer.stop();
    finish();
    return m_heard;
}

void ListeningWalk::finish()
{
    m_finished = true;
    // The caller goes on only once a message box's own event loop has ended, so whatever box is
    // still open is closed.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            window->close();
    }
    if (m_loop)
        m_loop->quit();
}

void ListeningWalk::tick()
{
    if (m_busy || m_finished)
        return;
    m_busy = true;
    const QStringList spoken = m_speech.take();
    if (!spoken.isEmpty())
        m_sinceSpeech.restart();
    switch (m_phase) {
    case Phase::Settling:
        // A step without keys listens to what comes, from the moment the walk starts.
        if (m_steps.at(m_next).keys.isEmpty() || quietFor(settleQuietMs) ||
            m_inPhase.hasExpired(settleLimitMs)) {
            const ListenStep &step = m_steps.at(m_next);
            m_heard.append({step.keys, step.expected, {}, false});
            sendKeys(m_keyboard, step.keys);
            m_phase = Phase::Typing;
            m_inPhase.restart();
        }
        break;
    case Phase::Typing:
    case Phase::Listening: {
        HeardStep &heard = m_heard.last();
        heard.spoken += spoken;
        if (m_phase == Phase::Typing) {
            if (m_keyboard.typing() && !m_inPhase.hasExpired(desktopWaitMs))
                break;
            m_phase = Phase::Listening;
            m_inPhase.restart();
            m_sinceSpeech.restart();
        }
        if (!heard.expected.isEmpty() && !heard.heard)
            heard.heard =
                heard.spoken.join(QLatin1Char('\n')).contains(heard.expected, Qt::CaseInsensitive);
        const bool done =
            heard.expected.isEmpty() ? quietFor(listenOnlyQuietMs)
            : heard.heard            ? quietFor(afterHeardQuietMs)
                          : (quietFor(unheardQuietMs) && m_inPhase.hasExpired(unheardLimitMs)) ||
                                m_inPhase.hasExpired(unheardLimitMs + desktopWaitMs);
        if (done) {
            ++m_next;
            m_phase = Phase::Settling;
            m_inPhase.restart();
            if (m_next == m_steps.size())
                finish();
        }
        break;
    }
    }
    m_busy = false;
}
