#pragma once

// Our own stand-ins for two ready-made controls: a framed 3-D caption panel, and an animated
// push button with a picture and a pointing-hand pointer.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

// A raised, framed panel with a centred caption (its `text`); it can hold other controls.
class SSPanel : public QLabel {
    Q_OBJECT
public:
    explicit SSPanel(QWidget *parent = nullptr);
};

// A push button that shows a picture beside its caption and gives a short bounce of its picture
// when pressed.
class AniPushButton : public QPushButton {
    Q_OBJECT
public:
    AniPushButton(const QString &caption, const QIcon &picture, QWidget *parent = nullptr);

private:
    void bounce();

    QTimer m_settle;
};
