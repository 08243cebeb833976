#pragma once

// What a screen reader says of its own accord: the item drawn, a right answer, the legend.

#include <QString>
#include <QWidget>

// A widget that a screen reader announces whatever has the focus, even right after a message box
// has closed: a notification, outside any layout, with no size and nothing to paint, never in
// the tab order. Saying a text names it by the text and shows it again, which is what makes the
// screen reader speak it. A sighted learner sees nothing of it.
//
// While its window is not the active one (a message box has just closed) it is shown again once
// the window is active, after the screen reader has said the window and the control with the
// focus, so that these do not cut it short; at the latest a moment later.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAgain();

    bool m_due = false;
};
