#include "shell/desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

#include <utility>

namespace {
// The face that each family named in the windows' tables resolves to, as installed here.
QHash<QString, QString> &resolvedFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}
} // namespace

FontConfigurationReading::~FontConfigurationReading()
{
    wait();
}

void FontConfigurationReading::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}

void installFontSubstitutions()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const std::pair<QString, QStringList> substitutions[] = {
        {QStringLiteral("MS Sans Serif"), sans},
        {QStringLiteral("Arial"), sans},
        {QStringLiteral("MS Serif"), serif},
        {QStringLiteral("Times New Roman"), serif},
    };
    // Each family is resolved here, once: a font asked for by its face skips the search for a
    // family that is not installed, a fontconfig sort for every style.
    const QStringList installed = QFontDatabase::families();
    resolvedFaces().clear();
    for (const auto &[family, faces] : substitutions) {
        QFont::insertSubstitutions(family, faces);
        for (const QString &face : faces) {
            if (installed.contains(face)) {
                resolvedFaces().insert(family, face);
                break;
            }
        }
    }
}

QString windowFontFace(const QString &family)
{
    return resolvedFaces().value(family, family);
}

QFont windowFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont font(windowFontFace(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void keepSystemFont(QWidget &widget)
{
    // The desktop names only some properties of its font (a family and a size); every other one,
    // the weight among them, would come from the window's font.
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    widget.setFont(font);
}
