#pragma once

// Creating controls at their designed place, and ordering them as their window's table lists them.

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QStringList>

class QPushButton;
class QWidget;

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry, const QFont &font);

// A label with no background of its own, so the window shows through.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 const QFont &font);

// Gives a label the thin single-line border of a boxed label.
void setSingleBorder(QLabel &label);

// The system's window colour, which some buttons take as their background.
QColor windowColour();

// Stacks the named children of parent so that earlier names are drawn over later ones.
void stackFrontToBack(QWidget &parent, const QStringList &names);
// Chains the named children of parent in this tab order.
void setTabChain(QWidget &parent, const QStringList &names);

// An image box: shows its picture stretched to its size, and reports a click.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
