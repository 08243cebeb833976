/*
 * Names widgets for a screen reader, links their tab order and draws SVG pictures. The names of
 * text boxes follow their contents through the textChanged signal. The first picture widget made
 * installs an accessibility factory that reports both picture classes as graphics. ImageBox holds
 * a shared renderer and draws it anew at each paint, so that the artwork fits the box's current
 * size.
 */
#include "shell/kit/controls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>

namespace {
QString nameFor(const QString &what, const QString &text)
{
    // An empty text leaves no dangling colon: the name is then "Word", not "Word: ".
    return text.isEmpty() ? what : what + QStringLiteral(": ") + text;
}
} // namespace

void nameByContents(QLineEdit &box, const QString &what)
{
    box.setAccessibleName(nameFor(what, box.text()));
    // The box is sender and context alike, so the connection ends with it and the captured
    // reference stays valid; `what` is copied because it must outlast this call.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box, what](const QString &text) {
        box.setAccessibleName(nameFor(what, text));
    });
}

void nameByContents(QPlainTextEdit &box, const QString &what)
{
    // This signal carries no text, so the lambda reads the box itself and can serve for the first
    // naming too.
    const auto rename = [&box, what] { box.setAccessibleName(nameFor(what, box.toPlainText())); };
    rename();
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, rename);
}

void showNamed(QLabel &label, const QString &what, const QString &text)
{
    label.setText(text);
    label.setAccessibleName(nameFor(what, text));
}

QMenu *addMenu(QMenuBar &bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar.addMenu(caption);
    menu->setObjectName(name);
    // The ampersand only marks the access key: "&Game" is to be spoken as "Game".
    menu->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return menu;
}

QColor paletteBase()
{
    return QApplication::palette().color(QPalette::Base);
}

void setTabChain(const ControlList &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        Q_ASSERT_X(control, "setTabChain", "a control of the list was never made");
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue;
        // A skipped control leaves `previous` as it was, so a button, a label and a box in the
        // list link the button straight to the box.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

Picture loadPicture(const QString &resource)
{
    auto picture = std::make_shared<QSvgRenderer>(resource);
    if (!picture->isValid())
        qWarning("zirmo: the picture %s cannot be read", qPrintable(resource));
    return picture;
}

namespace {
// Qt would announce an image box as the text of a label and a picture box as a window's frame.
QAccessibleInterface *pictureInterface(const QString &, QObject *object)
{
    if (qobject_cast<ImageBox *>(object) || qobject_cast<PictureBox *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Null lets Qt go on to its other factories for this object.
    return nullptr;
}

void announceAsPictures()
{
    // The static initialiser runs once in the process, however many picture widgets are made.
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    announceAsPictures();
}

ImageBox::ImageBox(QWidget *parent) : QLabel(parent)
{
    announceAsPictures();
    setScaledContents(true);
}

void ImageBox::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    update();
}

void ImageBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event); // frame and background
    if (!m_picture)
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    if (m_picture->isValid()) {
        m_picture->render(&painter, area);
        return;
    }
    // Missing artwork shows as missing rather than as nothing.
    painter.setPen(QPen(Qt::darkGray, 1));
    // A one-pixel outline reaches a pixel beyond the width and height it is given, so an area of
    // 100 by 50 is drawn as 99 by 49 to stay inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.drawLine(area.topLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomLeft());
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The release comes to the box that was pressed even when the pointer has left it, and then it
    // is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
