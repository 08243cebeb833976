#pragma once

// The key substitution that types the accented letters.

#include <QObject>

#include <optional>

// One row of the Hungarian key substitution: the typed Windows-1250 code and its letter.
struct KeySubstitution {
    int typed;
    int replacement;
};
extern const KeySubstitution hungarianKeyTable[18];

// Windows-1250 code of a character, if the code page has it.
std::optional<int> windows1250Code(QChar character);
// The character of a Windows-1250 code; the null character where the code page has none.
QChar fromWindows1250(int code);

// Installed on an answer box: every typed character passes through hunchar before the box
// inserts it. Pasted text and input-method commits are not key presses and pass untouched.
class HungarianKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
