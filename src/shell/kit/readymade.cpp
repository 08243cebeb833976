/*
 * Sets the fixed look of both controls; a press shrinks the button's picture until a single-shot
 * timer restores it.
 */
#include "shell/kit/readymade.h"

SSPanel::SSPanel(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // Without this the parent's background would show through behind the caption.
    setAutoFillBackground(true);
}

AniPushButton::AniPushButton(const QString &caption, const QIcon &picture, QWidget *parent)
    : QPushButton(picture, caption, parent)
{
    setIconSize(QSize(32, 32));
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    m_settle.setSingleShot(true);
    m_settle.setInterval(120);
    connect(&m_settle, &QTimer::timeout, this, [this] { setIconSize(QSize(32, 32)); });
    connect(this, &QPushButton::pressed, this, &AniPushButton::bounce);
}

void AniPushButton::bounce()
{
    setIconSize(QSize(28, 28));
    // Restarts a running countdown, so quick presses keep the picture small until 120 ms after the
    // last.
    m_settle.start();
}
