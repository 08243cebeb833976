#pragma once

// Colours of a control, set through its palette.

#include <QColor>

class QWidget;

// Sets the background (and optionally the text colour) of a widget through its palette.
void setColours(QWidget &widget, const QColor &background, const QColor &text = QColor());
void setTextColour(QWidget &widget, const QColor &text);
// The background of a window's client area only: the controls on it keep their own colours.
void setWindowBackground(QWidget &client, const QColor &background);
