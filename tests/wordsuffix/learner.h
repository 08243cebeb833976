#pragma once

// A learner at window z03d1: reads the word on show, looks its key up in the exercise's bank,
// and types the answer into the two boxes as a person would.

#include "learnerfixture.h"

#include "wordsuffix/wordbanks.h"

#include <QLineEdit>

#include <span>

struct Learner : DrillLearner {
    Learner() : DrillLearner(QStringLiteral("z03d1")) {}

    // Opens an exercise (1 to 3) from the main menu.
    void open(int exercise) { openThrough(exercise); }

    QLineEdit *word() { return get<QLineEdit>("Text1"); }
    QLineEdit *suffix() { return get<QLineEdit>("Text2"); }
    QString log() { return textOf("Text3"); }

    void click(const char *name) { clickOn(button(name)); }
    void start() { click("Command1"); }
    void enter() { pressEnter(suffix()); }

    // Empties a box with the keyboard.
    static void erase(QLineEdit *box)
    {
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Deletes letters at the end of a box until it holds only its first `keep` characters.
    static void keepFirst(QLineEdit *box, qsizetype keep)
    {
        QTest::keyClick(box, Qt::Key_End);
        while (box->text().size() > keep)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
};

inline std::span<const WordBanks::Item> bankOf(int exercise)
{
    switch (exercise) {
    case 1:
        return WordBanks::ban;
    case 2:
        return WordBanks::on;
    default:
        return WordBanks::tar;
    }
}

// The index of a prompt in an exercise's bank, or -1.
inline int indexOf(int exercise, const QString &prompt)
{
    const auto bank = bankOf(exercise);
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (bank[i].prompt == prompt)
            return int(i);
    }
    return -1;
}

// The key of a prompt in an exercise's bank, or an empty string for a prompt not in it.
inline QString keyOf(int exercise, const QString &prompt)
{
    const int index = indexOf(exercise, prompt);
    return index < 0 ? QString() : bankOf(exercise)[std::size_t(index)].key.toString();
}

// Completes the word on show so that the boxes hold the key, split between them in one of four
// ways, with spaces around the parts that the check must ignore.
inline void typeAnswer(Learner &learner, const QString &key, int way)
{
    QLineEdit *word = learner.word();
    QLineEdit *suffix = learner.suffix();
    const QString prompt = word->text();
    qsizetype common = 0;
    while (common < prompt.size() && common < key.size() && prompt[common] == key[common])
        ++common;
    switch (way % 4) {
    case 0: // the stem mended in the word box, the suffix typed on US keys
        Learner::keepFirst(word, common);
        typeKeys(suffix, QStringLiteral("  ") + usKeys(key.mid(common)) + QStringLiteral(" "));
        break;
    case 1: // the whole word in the suffix box
        Learner::erase(word);
        typeKeys(suffix, QStringLiteral(" ") + key);
        break;
    case 2: // the whole word in the word box, only spaces beside it
        Learner::keepFirst(word, common);
        typeKeys(word, key.mid(common) + QStringLiteral("  "));
        typeKeys(suffix, QStringLiteral("   "));
        break;
    default: // split inside the part of the word that stays
        Learner::keepFirst(word, common / 2);
        typeKeys(word, QStringLiteral(" "));
        typeKeys(suffix, QStringLiteral(" ") + usKeys(key.mid(common / 2)));
        break;
    }
}
