#pragma once

// The log of the answers given right, as a read-only box.

#include <QPlainTextEdit>

// Keeps the newest line of a log in view: after every change of its text the caret goes to the
// end, which scrolls to it. For a log of any look, the LogBox or an editable box.
void keepNewestLineInView(QPlainTextEdit &log);

// A read-only log whose entries run on as one text wrapped at the box's width, such as the list
// of answers of a drill. An entry added at the end lays the text out once (its shaping is kept
// for the caret and the painting that follow), only what it changes is drawn again, and nothing
// is kept for undo.
//
// The box sets itself up: read-only, selectable, wrapped at its width, no horizontal scroll bar,
// and it keeps its newest line in view.
class LogBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogBox(QWidget *parent = nullptr,
                    Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAlwaysOn);

    // Adds text at the end of the log.
    void appendEntry(const QString &text);
};
