#pragma once

// Whether the text of a control fits in the space its control gives it, measured with the font
// and the style that draw it, in logical pixels at whatever scale the test runs.

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyleOption>
#include <QTextEdit>

namespace TextFit {
// A caption as drawn: an ampersand marks the access key and is not drawn; "&&" is one.
inline QString drawnCaption(const QString &caption)
{
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                drawn += caption[++i];
            continue;
        }
        drawn += caption[i];
    }
    return drawn;
}

inline QString describe(const QWidget &control, const QString &text, QSizeF needed, QSizeF room)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), text)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1)
        .arg(room.height(), 0, 'f', 1);
}

inline QString checkLabel(const QLabel &label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return {};
    const QFontMetricsF metrics(label.font());
    const int margin = label.margin();
    const QRectF room = QRectF(label.contentsRect()).adjusted(margin, margin, -margin, -margin);
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QSizeF needed =
        metrics.boundingRect(QRectF(room.topLeft(), QSizeF(room.width(), 1e6)), flags, label.text())
            .size();
    // Word wrap still overflows sideways when one word is wider than the label.
    if (needed.width() > room.width() + 0.5 || needed.height() > room.height() + 0.5)
        return describe(label, label.text(), needed, room.size());
    return {};
}

inline QString checkButton(const QPushButton &button)
{
    const QString caption = drawnCaption(button.text());
    if (caption.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetricsF metrics(button.font());
    QSizeF needed(metrics.horizontalAdvance(caption), metrics.height());
    if (!button.icon().isNull())
        needed = QSizeF(needed.width() + button.iconSize().width() + 4,
                        std::max(needed.height(), qreal(button.iconSize().height())));
    if (needed.width() > room.width() + 0.5 || needed.height() > room.height() + 0.5)
        return describe(button, caption, needed, room.size());
    return {};
}

inline QString checkLineEdit(const QLineEdit &box)
{
    if (box.text().isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    room = room.marginsRemoved(margins).adjusted(2, 1, -2, -1); // the box's own text margins
    const QFontMetricsF metrics(box.font());
    // The caret stands one pixel beyond the text.
    const QSizeF needed(metrics.horizontalAdvance(box.text()) + 1, metrics.height());
    if (needed.width() > room.width() + 0.5 || needed.height() > room.height() + 0.5)
        return describe(box, box.text(), needed, room.size());
    return {};
}

// A multi-line box without a scroll bar holds its text only if the first and the last character
// of it lie inside the viewport. An empty line after the text does not count.
template <typename Box> QString checkTextBox(const Box &box)
{
    if (box.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return {}; // a log scrolls, and keeps its newest entries in view
    const QString text = box.toPlainText();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    if (begin == end)
        return {};
    QTextCursor cursor(box.document());
    cursor.setPosition(int(begin));
    const QRect first = box.cursorRect(cursor);
    cursor.setPosition(int(end));
    const QRect last = box.cursorRect(cursor);
    const QRect room = box.viewport()->rect();
    if (first.top() < room.top() || last.bottom() > room.bottom() + 1 ||
        last.right() > room.right() + 1)
        return describe(box, text.mid(begin, end - begin),
                        QSizeF(last.right(), last.bottom() - first.top() + 1), room.size());
    return {};
}

inline QString checkComboBox(const QComboBox &combo)
{
    if (!combo.isEditable() || !combo.lineEdit())
        return {};
    return checkLineEdit(*combo.lineEdit());
}

// Every visible control of a window whose text does not fit, one line each.
inline QStringList clippedTexts(const QWidget &window)
{
    QStringList clipped;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window) || control->objectName().isEmpty())
            continue;
        QString found;
        if (auto *label = qobject_cast<const QLabel *>(control))
            found = checkLabel(*label);
        else if (auto *button = qobject_cast<const QPushButton *>(control))
            found = checkButton(*button);
        else if (auto *box = qobject_cast<const QLineEdit *>(control))
            found = control->parent() && qobject_cast<QComboBox *>(control->parent())
                        ? QString()
                        : checkLineEdit(*box);
        else if (auto *combo = qobject_cast<const QComboBox *>(control))
            found = checkComboBox(*combo);
        else if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
            found = checkTextBox(*plain);
        else if (auto *rich = qobject_cast<const QTextEdit *>(control))
            found = checkTextBox(*rich);
        if (!found.isEmpty())
            clipped << window.objectName() + QStringLiteral(": ") + found;
    }
    return clipped;
}
} // namespace TextFit
