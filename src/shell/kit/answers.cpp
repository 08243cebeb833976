/*
 * Prepares typed text for comparison by stripping its outer spaces or turning paragraph separators
 * into newlines.
 */
#include "shell/kit/answers.h"

#include <QTextDocument>

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    // Text of spaces alone leaves first equal to last, which gives an empty string.
    return text.mid(first, last - first);
}

QString boxText(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
