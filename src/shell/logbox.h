#pragma once

#include <QPlainTextEdit>

// A read-only log whose entries run on as one text wrapped at the box's width, such as the list
// of answers of a drill. An entry added at the end lays the text out once (its shaping is kept
// for the caret and the painting that follow), only what it changes is drawn again, and nothing
// is kept for undo.
//
// The box sets itself up: read-only, selectable, wrapped at its width, no horizontal scroll bar,
// and after every change its caret goes to the end, which keeps the newest line in view.
class LogBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogBox(QWidget *parent = nullptr,
                    Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAlwaysOn);

    // Adds text at the end of the log.
    void appendEntry(const QString &text);
};
