#include "shell/kit/answerbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include <algorithm>

void setOneLineLook(QPlainTextEdit &box, Qt::Alignment alignment, QTextOption::WrapMode wrap,
                    qreal margin)
{
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (margin >= 0)
        box.document()->setDocumentMargin(margin);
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

void AnswerBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_caretToEndOnFocus)
        moveCursor(QTextCursor::End);
    Q_EMIT gotFocus();
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_enterBreaksLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void AnswerBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    QString text = source->text().left(std::max<qsizetype>(0, maxLength - kept));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1); // never half a character
    insertPlainText(text);
}

void AnswerLine::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    end(false);
}
