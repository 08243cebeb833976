#pragma once

// Pieces of the windows' controls: names for a screen reader, menus, the tab chain, pictures.

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>

#include <memory>

class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSvgRenderer;
class QWidget;

// Keeps the accessible name of a box that shows a prompt in step with it ("Word: ablak"), so that
// a screen reader says what the box is and what it shows.
void nameByContents(QLineEdit &box, const QString &what);
void nameByContents(QPlainTextEdit &box, const QString &what);

// Shows a prompt in a label and names the label by it in the same way; while the label is empty
// it is still named by what it is for.
void showNamed(QLabel &label, const QString &what, const QString &text);

// A menu of the menu bar. Its popup is named by the caption, so that a screen reader says which
// menu has opened.
QMenu *addMenu(QMenuBar &bar, const QString &name, const QString &caption);

// The palette's Base colour (the background of text entry), which some buttons take as their
// background.
QColor paletteBase();

// Controls of one window, in an order that their table gives.
using ControlList = QList<QWidget *>;
// Chains controls in this tab order. A control that takes no focus, such as a label, holds its
// place in the list without joining the chain.
void setTabChain(const ControlList &controls);

// A picture drawn from SVG artwork. Boxes that show the same picture share one object, so
// "the very picture of that box" is a comparison of pointers.
using Picture = std::shared_ptr<QSvgRenderer>;
// The picture of an SVG resource; one that cannot be read still gives a picture, which draws
// as a crossed-out box.
Picture loadPicture(const QString &resource);

// An image box: draws its picture stretched to its size, at whatever resolution the screen has,
// and reports a click.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(Picture picture);
    const Picture &picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
};

// A picture box: a framed area that holds pictures. A screen reader announces it, like an image
// box, as a picture.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
};
