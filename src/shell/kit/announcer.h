#pragma once

// What a screen reader says of its own accord: the item drawn, a right answer, the legend.

#include <QString>
#include <QWidget>

// A widget that a screen reader announces whatever has the focus, even right after a message box
// has closed: a notification, outside any layout, with no size and nothing to paint, never in
// the tab order. Saying a text names it by the text and shows it again, which is what makes the
// screen reader speak it. A sighted learner sees nothing of it.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);
    // The text said last; empty before anything has been said.
    QString said() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
