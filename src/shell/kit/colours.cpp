/*
 * Recolours a widget by changing a copy of its palette and setting it back, so that the other
 * roles keep their colours. An invalid colour leaves its roles alone, which is how setTextColour()
 * changes the text only.
 */
#include "shell/kit/colours.h"

#include <QPalette>
#include <QWidget>

void setColours(QWidget &widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget.palette();
    if (background.isValid()) {
        // Controls differ in the role they paint behind their text: entry boxes use Base, push
        // buttons Button and plain widgets Window.
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Button, background);
        widget.setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget.setPalette(palette);
}

void setWindowBackground(QWidget &client, const QColor &background)
{
    QPalette palette = client.palette();
    palette.setColor(QPalette::Window, background);
    client.setPalette(palette);
    client.setAutoFillBackground(true);
}

void setTextColour(QWidget &widget, const QColor &text)
{
    setColours(widget, QColor(), text);
}
