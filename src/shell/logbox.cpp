#include "logbox.h"

#include <QPlainTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// The plain-text layout, except that a change inside one paragraph repaints only the lines from
// the change to the paragraph's end, and the paragraph keeps its shaped glyphs after layout.
// The stock layout repaints the whole paragraph, and shapes it again for every caret move and
// every repaint, so that a log of one long paragraph grows dearer with every entry.
class RunningTextLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        const QTextBlock paragraph = document()->firstBlock();
        paragraph.layout()->setCacheEnabled(true);
        // Only an edit inside a text of one paragraph is drawn in part; its lines start at the
        // top of the contents.
        const bool inParagraph = document()->blockCount() == 1 && m_oneParagraph &&
                                 from + qMax(charsRemoved, charsAdded) < paragraph.length();
        m_oneParagraph = document()->blockCount() == 1;
        if (!inParagraph) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        const QSizeF sizeBefore = documentSize();
        {
            const QSignalBlocker quiet(this);
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        }
        if (documentSize() != sizeBefore)
            Q_EMIT documentSizeChanged(documentSize());
        // A word inserted at the start of a line may move up to the line before it.
        const QTextLayout *lines = paragraph.layout();
        const int line = lines->lineForTextPosition(from).lineNumber();
        const qreal top = line > 0 ? lines->lineAt(line - 1).y() : -document()->documentMargin();
        Q_EMIT update(QRectF(0., top, 1000000000., 1000000000.));
    }

private:
    bool m_oneParagraph = true;
};
} // namespace

LogBox::LogBox(QWidget *parent) : QPlainTextEdit(parent)
{
    auto *text = new QTextDocument(this);
    text->setDocumentLayout(new RunningTextLayout(text));
    text->setUndoRedoEnabled(false);
    setDocument(text);
    setReadOnly(true);
}

void LogBox::appendEntry(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
