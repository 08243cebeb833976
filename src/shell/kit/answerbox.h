#pragma once

// The boxes a learner types an answer into.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

// A multi-line answer box: Tab moves on to the next control, the caret goes to the end of the
// text whenever the box gets the focus (where a stem may need mending), and a paste never leaves
// more than a one-line box would hold. Laying out a pasted megabyte in a box a few letters wide
// would hold the window up for seconds; what is cut off only makes the answer wrong.
class AnswerBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget *parent = nullptr);

    static constexpr int maxLength = 32767;

    // The look of a box one line high: no scroll bars, the text aligned and wrapped as given,
    // and a margin, when one is given, in place of the default.
    void setOneLineLook(Qt::Alignment alignment, QTextOption::WrapMode wrap = QTextOption::WordWrap,
                        qreal margin = -1);

    // Whether the caret goes to the end whenever the box gets the focus; it does unless told.
    // A box whose text ends in a line break keeps its caret instead, or the move to the end
    // would scroll its words out of sight.
    void setCaretToEndOnFocus(bool toEnd) { m_caretToEndOnFocus = toEnd; }
    // Whether Enter, with or without a modifier, types a line break; it does unless told. A box
    // that takes one word keeps it out. A pasted line break stays all the same.
    void setEnterBreaksLine(bool breaks) { m_enterBreaksLine = breaks; }

Q_SIGNALS:
    // Whenever the box gets the focus, by whatever way, after its caret has moved.
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool m_caretToEndOnFocus = true;
    bool m_enterBreaksLine = true;
};

// The same look for a box that shows text beside an answer box.
void setOneLineLook(QPlainTextEdit &box, Qt::Alignment alignment,
                    QTextOption::WrapMode wrap = QTextOption::WordWrap, qreal margin = -1);

// A one-line answer box whose caret goes to the end whenever it gets the focus; Qt would select
// the whole text on a Tab instead. A line edit holds at most 32,767 characters by itself.
class AnswerLine : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
