#pragma once

// A learner at window z03d7: reads the numeral and the noun on show, looks the item up in the
// number items by both, and types the words into the answer box as a person would.

#include "learnerfixture.h"

#include "numbers/numberitems.h"

#include <QLabel>
#include <QTextDocument>

inline const QString title = QStringLiteral("  Zirmo!  ---  3. lecke: 7.");

struct Learner : DrillLearner {
    Learner() : DrillLearner(QStringLiteral("z03d7")) {}

    // Opens exercise 7 from the main menu, or from the window of another exercise.
    void open(int from = 0)
    {
        if (from == 0)
            clickInMainMenu(7);
        else
            openThrough(7, from);
    }

    QString numeral() { return get<QLabel>("Label8")->text(); }
    QString noun() { return textOf("Text1"); }
    QPlainTextEdit *answer() { return get<QPlainTextEdit>("Text2"); }
    // The answer box as typed: unlike toPlainText(), a no-break space stays one.
    QString typed()
    {
        return answer()->document()->toRawText().replace(QChar(QChar::ParagraphSeparator),
                                                         QLatin1Char('\n'));
    }
    QString log() { return textOf("Text3"); }
    bool plateShown() { return get("Image1")->isVisible(); }

    void click(const char *name) { clickOn(button(name)); }
    void start() { click("Command1"); }
    void enter() { pressEnter(answer()); }
    void plus() { click("Command9"); }

    // Empties the answer box with the keyboard.
    void erase()
    {
        QTest::keyClick(answer(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answer(), Qt::Key_Backspace);
    }
};

// The item on show: the numeral alone is ambiguous ("4" is items 21 and 22), the noun decides.
inline int indexOf(const QString &numeral, const QString &noun)
{
    for (std::size_t i = 0; i < NumberItems::items.size(); ++i) {
        const NumberItems::Item &item = NumberItems::items[i];
        if (item.numeral == numeral && item.noun == noun)
            return int(i);
    }
    return -1;
}

// The key of the item on show, or an empty string when none matches.
inline QString keyOf(Learner &learner)
{
    const int index = indexOf(learner.numeral(), learner.noun());
    return index < 0 ? QString() : NumberItems::items[std::size_t(index)].key.toString();
}

// Types a key on US keys in one of four ways, with the spaces that the check must forgive:
// as it stands, led by spaces, followed by spaces, or with every space inside doubled.
inline void typeAnswer(Learner &learner, const QString &key, int way)
{
    QString text = usKeys(key);
    switch (way % 4) {
    case 1:
        text.prepend(QStringLiteral("   "));
        break;
    case 2:
        text.append(QStringLiteral("  "));
        break;
    case 3:
        text.replace(QLatin1Char(' '), QStringLiteral("   "));
        text = QLatin1Char(' ') + text;
        break;
    default:
        break;
    }
    typeKeys(learner.answer(), text);
}
