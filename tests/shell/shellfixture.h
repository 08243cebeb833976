#pragma once

// Small helpers shared by the shell tests: opening an exercise the way a learner does, and a log of
// the order in which windows appear and disappear.

#include "session.h"

#include "shell/kit/controls.h"
#include "shell/windows/alap.h"
#include "shell/windows/sobre.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

inline const QString baseTitle = QStringLiteral("  Zirmo!  ---  3. lecke:");

// The main menu, then its button for the exercise; returns the exercise window that opened.
inline QWidget *openFromMainMenu(Session &session, int exercise)
{
    showMainMenu(session.program());
    auto *button =
        controlOf<QPushButton>(QStringLiteral("alap"), QStringLiteral("Button%1").arg(exercise));
    if (!button)
        return nullptr;
    clickOn(button);
    const char *hosts[] = {"z03d1", "z03d1", "z03d1", "z03d4", "z03d4", "z03d4", "z03d7", "z03d8"};
    return exercise >= 1 && exercise <= 8 ? openWindow(QString::fromLatin1(hosts[exercise - 1]))
                                          : nullptr;
}

// Which of the three holders' pictures the About window's animation image shows: 'A', 'B', 'C',
// or '?'.
inline char frameOnShow()
{
    auto *current = controlOf<ImageBox>(QStringLiteral("sobre"), QStringLiteral("Image1"));
    if (!current)
        return '?';
    const Picture shown = current->picture();
    for (int index = 0; index < 3; ++index) {
        auto *holder =
            controlOf<ImageBox>(QStringLiteral("sobre"), QStringLiteral("Image%1").arg(3 + index));
        if (holder && holder->picture() && holder->picture() == shown)
            return char('A' + index);
    }
    return '?';
}

// Records "show NAME" and "hide NAME" for every named top-level window, in order.
class WindowLog : public QObject {
public:
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }

    const QStringList &entries() const { return m_entries; }
    qsizetype indexOf(const QString &entry) const { return m_entries.indexOf(entry); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            !watched->objectName().isEmpty() && !qobject_cast<QMessageBox *>(watched))
            m_entries << (event->type() == QEvent::Show ? QStringLiteral("show ")
                                                        : QStringLiteral("hide ")) +
                             watched->objectName();
        return false;
    }

private:
    QStringList m_entries;
};
