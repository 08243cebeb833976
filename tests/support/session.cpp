/*
 * Keeps one program instance per Session and plays the person in front of it: a repeating timer
 * answers message boxes, while free functions find windows by object name and send them synthetic
 * keys and clicks. The quit handler, the random source and the timer all capture the Session, so
 * they work only while it lives.
 */
#include "session.h"

#include "shell/desktop/fonts.h"
#include "shell/windows/alap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>

Session::Session() : m_program(std::make_unique<Zirmo>())
{
    m_program->setQuitHandler([this] { ++m_quits; });
    m_answerer.setInterval(5);
    // A modal box runs its own event loop, which still fires this timer, so the box is answered
    // while the code that opened it waits.
    QObject::connect(&m_answerer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Noted before the answer, because answering closes the box.
        m_messages.append({box->icon(), box->text(), box->windowTitle()});
        if (m_inspect)
            m_inspect(*box);
        if (m_answerWithKeys)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::Ok)->click();
    });
    m_answerer.start();
}

Session::~Session()
{
    m_answerer.stop();
    // As the first member, m_program would otherwise be destroyed last, after the members its
    // handlers use.
    m_program.reset();
    // Carries out pending deleteLater calls now, so that no leftover window is found by name in
    // the next Session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<ShownMessage> Session::takeMessages()
{
    return std::exchange(m_messages, {});
}

void Session::setRandomValues(QList<float> values)
{
    m_randomValues = std::move(values);
    m_program->setRandomSource([this] {
        // With {0.1, 0.9} set, the third draw is the first to come from m_fallback.
        return m_randomValues.isEmpty() ? m_fallback(m_generator) : m_randomValues.takeFirst();
    });
}

QWidget *openWindow(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [&](QWidget *window) {
        return window->objectName() == name && window->isVisible();
    });
    return found == windows.cend() ? nullptr : *found;
}

QWidget *showMainMenu(Zirmo &program)
{
    program.mainMenu().show();
    const QString name = QStringLiteral("alap");
    if (!QTest::qWaitFor([&name] { return openWindow(name) != nullptr; }, desktopWaitMs))
        return nullptr;
    return openWindow(name);
}

QStringList openWindowNames()
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMessageBox *>(window) &&
            !window->objectName().isEmpty())
            names << window->objectName();
    }
    names.sort();
    return names;
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else // keyClick would drop letters outside Latin-1 (ő, ű)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

void pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

QString usKeys(const QString &text)
{
    static const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    // Paired with letters by position, so both must keep the same length and order: ő is at index
    // 5, where keys has [, and "hő" gives "h[".
    static const QString keys = QStringLiteral("';`=0[]-\\\":~+){}_|");
    QString typed;
    for (const QChar c : text) {
        const qsizetype at = letters.indexOf(c);
        typed += at < 0 ? c : keys.at(at);
    }
    return typed;
}

void clickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void prepareApplication()
{
    installFontSubstitutions();
}
