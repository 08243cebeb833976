#include "shell/kit/logbox.h"

#include <QPlainTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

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
        QTextLayout *lines = paragraph.layout();
        lines->setCacheEnabled(true);
        // Only an edit inside a text of one paragraph is drawn in part; its lines start at the
        // top of the contents.
        const bool inParagraph = document()->blockCount() == 1 && m_oneParagraph &&
                                 from + qMax(charsRemoved, charsAdded) < paragraph.length();
        m_oneParagraph = document()->blockCount() == 1;
        if (!inParagraph) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            m_lineStarts = lineStarts(*lines);
            return;
        }
        const QSizeF sizeBefore = documentSize();
        {
            const QSignalBlocker quiet(this);
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        }
        if (documentSize() != sizeBefore)
            Q_EMIT documentSizeChanged(documentSize());

        // Lines before the one that held the change, before or after it, stay as they were;
        // on that line the text before the change keeps its place unless the line now starts
        // elsewhere.
        const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), from);
        const int oldLine =
            after == m_lineStarts.cbegin() ? 0 : int(after - m_lineStarts.cbegin()) - 1;
        const QTextLine newLine = lines->lineForTextPosition(from);
        const std::vector<int> oldStarts = std::exchange(m_lineStarts, lineStarts(*lines));
        if (!newLine.isValid()) {
            Q_EMIT update(QRectF(0., -document()->documentMargin(), huge, huge));
            return;
        }
        const QTextLine first = lines->lineAt(qMin(oldLine, newLine.lineNumber()));
        const std::size_t number = std::size_t(first.lineNumber());
        if (first.lineNumber() == oldLine && number < oldStarts.size() &&
            oldStarts[number] == first.textStart()) {
            // The margin covers a new glyph that reaches back over its neighbour.
            const int end = first.textStart() + first.textLength();
            const qreal left =
                first.cursorToX(qBound(first.textStart(), from, end)) - first.height();
            // Below a last line that stayed last there is nothing to draw; one rectangle keeps
            // the painter's clip simple, which spares the glyphs left of it.
            const bool stillLast = first.lineNumber() == lines->lineCount() - 1 &&
                                   oldStarts.size() == std::size_t(lines->lineCount());
            Q_EMIT update(QRectF(left, first.y(), huge, stillLast ? huge : first.height()));
            if (!stillLast)
                Q_EMIT update(QRectF(0., first.y() + first.height(), huge, huge));
            return;
        }
        Q_EMIT update(QRectF(0., first.y(), huge, huge));
    }

private:
    static constexpr qreal huge = 1000000000.;

    static std::vector<int> lineStarts(const QTextLayout &lines)
    {
        std::vector<int> starts(std::size_t(lines.lineCount()));
        for (int i = 0; i < lines.lineCount(); ++i)
            starts[std::size_t(i)] = lines.lineAt(i).textStart();
        return starts;
    }

    bool m_oneParagraph = true;
    std::vector<int> m_lineStarts; // of the paragraph as last laid out
};
} // namespace

void keepNewestLineInView(QPlainTextEdit &log)
{
    QObject::connect(&log, &QPlainTextEdit::textChanged, &log,
                     [&log] { log.moveCursor(QTextCursor::End); });
}

LogBox::LogBox(QWidget *parent, Qt::ScrollBarPolicy verticalScrollBar) : QPlainTextEdit(parent)
{
    auto *text = new QTextDocument(this);
    text->setDocumentLayout(new RunningTextLayout(text));
    text->setUndoRedoEnabled(false);
    setDocument(text);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(verticalScrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepNewestLineInView(*this);
}

void LogBox::appendEntry(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
