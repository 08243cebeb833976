/*
 * Builds buttons and labels at fixed places and stores their table names as object names, by which
 * the stacking and tab order functions find them again. A name that matches no child is skipped.
 */
#include "controls.h"

#include "desktop.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // In a dialog, an auto-default button would take over Enter whenever it has focus.
    button->setAutoDefault(false);
    return button;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true); // a fixed-size label wraps its text at its width
    return label;
}

void setSingleBorder(QLabel &label)
{
    label.setFrameShape(QFrame::Box);
    label.setLineWidth(1);
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Base);
}

void stackFrontToBack(QWidget &parent, const QStringList &names)
{
    // Each raise puts a widget on top, so the list is walked backwards: for A, B, C the last one
    // raised is A, which ends in front.
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (auto *child = parent.findChild<QWidget *>(*name, Qt::FindDirectChildrenOnly))
            child->raise();
    }
}

void setTabChain(QWidget &parent, const QStringList &names)
{
    QWidget *previous = nullptr;
    for (const QString &name : names) {
        // Unlike the stacking above, this search also descends into nested children. A missing
        // name leaves no break: A, missing, C links A to C.
        auto *child = parent.findChild<QWidget *>(name);
        if (!child)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, child);
        previous = child;
    }
}

ImageBox::ImageBox(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed even if the pointer has left it, so a
    // release outside the box is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
