#pragma once

// Reading what a learner has put into an answer box, for the exact comparison with a key.

#include <QString>

class QTextDocument;

// Only spaces are trimmed from an answer box; any other character counts.
QString trimSpaces(const QString &text);

// What a multi-line box holds, character for character: unlike toPlainText(), a no-break space
// stays one; a line break is one.
QString boxText(const QTextDocument &document);
