#pragma once

// The state and texts that pass between the windows.

#include <QString>

class QWidget;

// The little state that passes between the windows, and the texts they share.
struct Module1 {
    int exnum = 0;      // exercise a window is asked to present; z03d8 keeps its current gap here
    int aboutshown = 0; // 1 once the start-up window has closed
    QString msgwrong;
    QString msgtitle;
    QString msgdone;
    QString crlf = QStringLiteral("\r\n");

    static inline const QString baseTitle = QStringLiteral("  Zirmo!  ---  3. lecke:");

    void setmessages();

    // Moves a top-level window so that it is centred on its screen, without resizing it.
    static void centerform(QWidget &form);

    // Replaces a typed Windows-1250 code by its Hungarian letter, if the key stands for one. The
    // key filter runs it under the guard.
    static void hunchar(int &keyAscii);
};

// Top-left corner, in twips, that centres a window of the given size on a screen of the given
// size. Single precision and no clamping: a window larger than the screen gets negative values.
struct TwipPoint {
    float left;
    float top;
};
TwipPoint centredPosition(float screenWidth, float screenHeight, float formWidth, float formHeight);
