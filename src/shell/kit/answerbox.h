#pragma once

// The boxes a learner types an answer into.

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

#include <functional>

// Moves a box's caret or selection once the box has the focus: a moment after the focus, so that
// a screen reader hears of the focus first and speaks the box (it passes in silence over a box
// whose caret or selection moved before), and at the latest before the first key or paste that
// reaches it. A box hands its base class a focus from elsewhere, which moves nothing itself.
class AfterFocus {
public:
    explicit AfterFocus(std::function<void()> move) : m_move(std::move(move)) {}

    // The focus event that the box hands its base class.
    static QFocusEvent reported(const QFocusEvent &event);

    void focused(QWidget &box, const QFocusEvent &event);
    // Makes a move still due now.
    void place();

private:
    std::function<void()> m_move;
    bool m_pending = false;
};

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
    // Whenever the box gets the focus, by whatever way; unless a click gave it, the caret moves
    // to the end a moment later (AfterFocus).
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool m_caretToEndOnFocus = true;
    bool m_enterBreaksLine = true;
    AfterFocus m_caret{[this] { moveCursor(QTextCursor::End); }};
};

// The same look for a box that shows text beside an answer box.
void setOneLineLook(QPlainTextEdit &box, Qt::Alignment alignment,
                    QTextOption::WrapMode wrap = QTextOption::WordWrap, qreal margin = -1);

// A one-line box that selects its text on Tab, as Qt's does, but after the focus (AfterFocus).
class SpokenLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    // For which ways in the box moves its caret or selection once its focus has been reported,
    // and how: Qt's own selection of the text on Tab.
    virtual bool movesAfterFocus(Qt::FocusReason reason) const;
    virtual void moveAfterFocus();

    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    AfterFocus m_afterFocus{[this] { moveAfterFocus(); }};
};

// A one-line answer box whose caret goes to the end whenever it gets the focus; Qt would select
// the whole text on a Tab instead. A line edit holds at most 32,767 characters by itself.
class AnswerLine : public SpokenLineEdit {
    Q_OBJECT
public:
    using SpokenLineEdit::SpokenLineEdit;

protected:
    bool movesAfterFocus(Qt::FocusReason) const override { return true; }
    void moveAfterFocus() override { end(false); }
};
