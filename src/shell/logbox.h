#pragma once

#include <QPlainTextEdit>

// A read-only log whose entries run on as one text wrapped at the box's width, such as the list
// of answers of a drill. An entry added at the end lays the text out once (its shaping is kept
// for the caret and the painting that follow), only what it changes is drawn again, and nothing
// is kept for undo.
//
// A drill's log adopts it by creating its box as a LogBox (same name, geometry and font as
// before) and adding each entry with appendEntry instead of moving the caret and inserting.
class LogBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogBox(QWidget *parent = nullptr);

    // Adds text at the end of the log, wherever the caret is; it does not move the caret.
    void appendEntry(const QString &text);
};
