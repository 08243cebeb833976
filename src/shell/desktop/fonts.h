#pragma once

// The fonts the windows name, as this desktop has them.

#include <QFont>
#include <QString>

#include <thread>

class QWidget;

// The desktop's font configuration (fontconfig), read on a second core while the display opens,
// which takes about as long: made before the application object, and waited for before the first
// font is asked for (the destructor waits too). Where there is none to read, nothing waits.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    void wait();

private:
    std::thread m_reading;
};

// Maps the fonts the windows name onto free metric-compatible families. Call once, right after
// the application object exists.
void installFontSubstitutions();

// The face that a family named in a window's table resolves to (the family itself where no face
// stands in for it), and a font of that family asked for by that face.
QString windowFontFace(const QString &family);
QFont windowFont(const QString &family, double pointSize, bool bold = true, bool italic = false);

// Gives a widget the desktop's font whole, as menus have it, whatever the font of its window.
void keepSystemFont(QWidget &widget);
