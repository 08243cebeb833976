#pragma once

// A learner at window z03d7: reads the numeral and the noun on show, looks the item up in the
// number items by both, and types the words into the answer box as a person would.

#include "session.h"

#include "numbers/numberitems.h"
#include "shell/alap.h"
#include "shell/exerciseform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

inline const QString title = QStringLiteral("  Zirmo!  ---  3. lecke: 7.");

struct Learner {
    Session session;

    Zirmo &program() { return session.program(); }

    // Opens exercise 7 from the main menu, or from the window of another exercise.
    void open(int from = 0)
    {
        program().mainMenu().show();
        if (from == 0) {
            clickOn(controlOf<QPushButton>(QStringLiteral("alap"), QStringLiteral("Button7")));
            return;
        }
        program().openExercise(from, program().mainMenu());
        program().openExercise(7, program().exerciseWindow(from));
    }

    QWidget *window() { return openWindow(QStringLiteral("z03d7")); }
    template <typename Control = QWidget> Control *get(const char *name)
    {
        return controlOf<Control>(QStringLiteral("z03d7"), QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) { return get<QPushButton>(name); }
    QString numeral() { return get<QLabel>("Label8")->text(); }
    QString noun() { return get<QPlainTextEdit>("Text1")->toPlainText(); }
    QPlainTextEdit *answer() { return get<QPlainTextEdit>("Text2"); }
    // The answer box as typed: unlike toPlainText(), a no-break space stays one.
    QString typed()
    {
        return answer()->document()->toRawText().replace(QChar(QChar::ParagraphSeparator),
                                                         QLatin1Char('\n'));
    }
    QString log() { return get<QPlainTextEdit>("Text3")->toPlainText(); }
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

// The r of a draw that shows item `index` of a range of `size` items.
inline float pick(int index, int size)
{
    return (float(index) + 0.5f) / float(size);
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
