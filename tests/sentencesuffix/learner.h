#pragma once

// A learner at window z03d4: reads the sentence line and the person picture, looks the item up in
// the sentence bank, and mends the stem box and fills the gap as a person would.

#include "learnerfixture.h"

#include "sentencesuffix/sentencebanks.h"

#include <optional>

struct Learner : DrillLearner {
    Learner() : DrillLearner(QStringLiteral("z03d4")) {}

    // Opens an exercise from the main menu's button, and works in the window from then on.
    void open(int exercise)
    {
        clickInMainMenu(exercise);
        activate();
    }

    QPlainTextEdit *stem() { return get<QPlainTextEdit>("Text2"); }
    QPlainTextEdit *gap() { return get<QPlainTextEdit>("Text1"); }
    QPlainTextEdit *end() { return get<QPlainTextEdit>("Text3"); }
    QString log() { return textOf("Text4"); }

    void click(const char *name)
    {
        clickOn(button(name));
        activate();
    }
    void start() { click("Command1"); }
    void enter()
    {
        pressEnter(gap());
        activate();
    }

    // The person pictures on show, by number (1 to 3).
    QList<int> people()
    {
        QList<int> shown;
        for (int person = 1; person <= 3; ++person)
            if (get(qPrintable(QStringLiteral("Image%1").arg(person)))->isVisible())
                shown << person;
        return shown;
    }

    // The index of the sentence on show: its stem, its end behind one space, and its picture.
    std::optional<int> itemOnShow()
    {
        const QString shownEnd = end()->toPlainText();
        if (!shownEnd.startsWith(QLatin1Char(' ')))
            return std::nullopt;
        const QList<int> shown = people();
        const auto person = SentenceBanks::Person(shown.isEmpty() ? 0 : shown.front());
        for (std::size_t i = 0; i < SentenceBanks::sentences.size(); ++i) {
            const SentenceBanks::Item &item = SentenceBanks::sentences[i];
            if (item.stem == stem()->toPlainText() && item.end == shownEnd.mid(1) &&
                item.person == person)
                return int(i);
        }
        return std::nullopt;
    }

    // Moves from the gap back into the stem box, as Shift+Tab does, and deletes letters at its end
    // until it holds only its first `keep` characters.
    void keepFirst(qsizetype keep)
    {
        QTest::keyClick(gap(), Qt::Key_Backtab);
        QPlainTextEdit *box = stem();
        for (int i = 0; i < 200 && box->toPlainText().size() > keep; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Makes the stem box hold its first `keep` characters followed by `typed`, then goes on to
    // the gap with Tab.
    void rewriteStem(qsizetype keep, const QString &typed)
    {
        keepFirst(keep);
        typeKeys(stem(), usKeys(typed));
        QTest::keyClick(stem(), Qt::Key_Tab);
    }
};

// Mends the stem box where the key needs it and types the rest of the key, in one of three ways,
// with spaces around the parts that the check must ignore.
inline void typeAnswer(Learner &learner, const QString &key, int way)
{
    const QString shown = learner.stem()->toPlainText();
    qsizetype common = 0;
    while (common < shown.size() && common < key.size() && shown[common] == key[common])
        ++common;
    if (common < shown.size())
        learner.keepFirst(common);
    switch (way % 3) {
    case 0: // the suffix in the gap, typed on US keys
        typeKeys(learner.gap(),
                 QStringLiteral("  ") + usKeys(key.mid(common)) + QStringLiteral(" "));
        break;
    case 1: // the rest of the word typed at the end of the stem box, the gap left empty
        if (common == shown.size())
            QTest::keyClick(learner.gap(), Qt::Key_Backtab);
        typeKeys(learner.stem(), usKeys(key.mid(common)) + QStringLiteral("  "));
        QTest::keyClick(learner.stem(), Qt::Key_Tab);
        break;
    default: // the accented letters typed as they are, through a Hungarian keyboard
        typeKeys(learner.gap(), key.mid(common));
        break;
    }
}
