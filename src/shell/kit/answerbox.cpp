/*
 * Holds back the caret or selection move that follows a focus until the focus itself has been
 * reported. The focus handlers give the base class a copy of the event with a neutral reason and
 * let AfterFocus queue the move. Keys, pastes and input method events call place() first, so that
 * they act on the caret where it belongs. Pastes into AnswerBox are also cut to its maximum
 * length.
 */
#include "shell/kit/answerbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include <algorithm>
#include <utility>

void setOneLineLook(QPlainTextEdit &box, Qt::Alignment alignment, QTextOption::WrapMode wrap,
                    qreal margin)
{
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (margin >= 0)
        box.document()->setDocumentMargin(margin);
    // This is a copy, which has no effect until it is set back on the document below.
    QTextOption option = box.document()->defaultTextOption();
    option.setAlignment(alignment);
    option.setWrapMode(wrap);
    box.document()->setDefaultTextOption(option);
}

AnswerBox::AnswerBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void AnswerBox::setOneLineLook(Qt::Alignment alignment, QTextOption::WrapMode wrap, qreal margin)
{
    ::setOneLineLook(*this, alignment, wrap, margin);
}

QFocusEvent AfterFocus::reported(const QFocusEvent &event)
{
    const Qt::FocusReason reason = event.reason();
    // Tab, Backtab and shortcut are among the reasons replaced: on those QLineEdit would select
    // its text at once, before the focus is heard of.
    const bool kept = reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason ||
                      reason == Qt::PopupFocusReason;
    return QFocusEvent(event.type(), kept ? reason : Qt::OtherFocusReason);
}

void AfterFocus::focused(QWidget &box, const QFocusEvent &event)
{
    // A click places the caret itself right after the focus, where the learner clicked.
    if (event.reason() == Qt::MouseFocusReason) {
        m_move();
        return;
    }
    // A key or paste may make the move before the queued call arrives; the flag then tells that
    // call that nothing is due.
    m_pending = true;
    QMetaObject::invokeMethod(
        &box, [this] { place(); }, Qt::QueuedConnection);
}

void AfterFocus::place()
{
    if (std::exchange(m_pending, false))
        m_move();
}

void AnswerBox::focusInEvent(QFocusEvent *event)
{
    QFocusEvent reported = AfterFocus::reported(*event);
    QPlainTextEdit::focusInEvent(&reported);
    if (m_caretToEndOnFocus)
        m_caret.focused(*this, *event);
    Q_EMIT gotFocus();
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    m_caret.place();
    if (!m_enterBreaksLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void AnswerBox::insertFromMimeData(const QMimeData *source)
{
    m_caret.place();
    if (!source || !source->hasText())
        return;
    // characterCount() includes the final paragraph separator, hence the 1, and the paste replaces
    // the selection. With 32,760 characters in the box and 10 of them selected, 32,750 stay and at
    // most 17 are pasted.
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    QString text = source->text().left(std::max<qsizetype>(0, maxLength - kept));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1); // never half a character
    insertPlainText(text);
}

bool SpokenLineEdit::movesAfterFocus(Qt::FocusReason reason) const
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

void SpokenLineEdit::moveAfterFocus()
{
    // A selection made between the focus and this call is kept.
    if (!hasSelectedText())
        selectAll();
}

void SpokenLineEdit::focusInEvent(QFocusEvent *event)
{
    QFocusEvent reported = AfterFocus::reported(*event);
    QLineEdit::focusInEvent(&reported);
    // This asks for the original reason; the reported copy no longer tells a Tab from other ways
    // in.
    if (movesAfterFocus(event->reason()))
        m_afterFocus.focused(*this, *event);
}

void SpokenLineEdit::keyPressEvent(QKeyEvent *event)
{
    m_afterFocus.place();
    QLineEdit::keyPressEvent(event);
}

void SpokenLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_afterFocus.place();
    QLineEdit::inputMethodEvent(event);
}
