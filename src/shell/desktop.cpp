#include "desktop.h"

#include <QFontDatabase>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {
// The face that each family named in the windows' tables resolves to, as installed here.
QHash<QString, QString> &resolvedFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}
} // namespace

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

void setColours(QWidget &widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget.palette();
    if (background.isValid()) {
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

void setKeepOnTop(QWidget &window, bool onTop)
{
    const Qt::WindowFlags flags = window.windowFlags();
    const Qt::WindowFlags wanted =
        onTop ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
    if (wanted == flags)
        return;
    if (QWindow *handle = window.windowHandle()) {
        // Changed in place, the native window keeps its position and size.
        window.overrideWindowFlags(wanted);
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        window.setWindowFlags(wanted);
    }
}

bool isKeptOnTop(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

namespace {
// Message boxes open at this moment, and the closed windows that wait for them to close.
int openMessages = 0;
QList<QPointer<QObject>> &waitingForMessages()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}
} // namespace

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &title)
{
    // On the heap and watched: should its window be destroyed all the same, the box goes with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    ++openMessages;
    box->exec();
    --openMessages;
    delete box.data();
    if (openMessages > 0)
        return;
    for (const QPointer<QObject> &object : std::exchange(waitingForMessages(), {})) {
        if (object)
            object->deleteLater();
    }
}

void deleteAfterMessages(QObject *object)
{
    if (openMessages == 0)
        object->deleteLater();
    else
        waitingForMessages().append(object);
}
