#pragma once

// The run shared by the drills whose items leave play when answered right at once.

#include <QString>
#include <QStringView>

#include <vector>

class RandomDraw;

// A run of a drill whose items leave play only when answered right at the first attempt: an
// item answered wrong first stays in play and is answered again later, marked. The run draws
// among the items in play of the exercise on show until as many have left play as the run is
// long. The standard variant draws from the first items of a bank only, Plus from all of them.
//
// The object lives as long as its window object, so all of it survives a close of the window
// except what load() sets anew.
class FirstAttemptRun {
public:
    // The material of one exercise, index for index.
    struct Bank {
        // A text of a constant table as it stands, without a copy: the table outlives every run.
        static QString tableText(QStringView text)
        {
            return QString::fromRawData(text.data(), text.size());
        }

        std::vector<QString> prompts; // what the window shows of an item
        std::vector<QString> keys;
        std::vector<QString> entries; // what the log writes of an item answered right
        int standardCount;
    };
    struct Rules {
        std::vector<Bank> banks; // one per exercise that the window hosts
        // The key and the log entry stay those of the last draw, even once the current item is
        // reset; otherwise they are those of the current item.
        bool keyOfLastDraw;
        // Every load of the window puts all items back into play, not only Start.
        bool refillOnLoad;
    };

    // What Start or an answer led to, and what the window shows next.
    enum class Outcome {
        Next, // an item is on show: the first of a run, or the next after a right answer
        WrongStaysInPlay, // the item stays on show and in play, marked as missed
        RunComplete,      // every item of the range has left play; the run counts nothing more
        NoRun,            // the exercise on show has no bank: nothing is drawn
    };
    struct Step {
        Outcome outcome;
        QString logEntry; // a right answer: its entry, "*" after a miss, and "; "
        int item = 0;     // Next: the item on show
        QString prompt;   // Next: what the window shows of it
    };

    FirstAttemptRun(Rules rules, RandomDraw &draw);

    // The window has loaded on the exercise of a bank: the run starts from its first item again.
    void load(int bank);
    // Another exercise of the window is on show; nothing of the run changes with it.
    void setBank(int bank) { m_bank = bank; }

    // "Start": every item of the bank goes into play, the run is as long as the variant's range,
    // and the first item is drawn.
    Step start();
    // The learner's answer, its boxes trimmed and joined, against the key of the item on show.
    // Right at the first attempt, the item leaves play; after a miss it stays in play and loses
    // its mark. Either way the next item in play is drawn, or the run is complete.
    Step answer(const QString &text);

    // A new run of the standard variant (an exercise button), or of Plus: nothing in play is
    // touched.
    void reset();
    void setExtended() { m_extended = true; }

    // What Solution shows.
    QString key() const;

    // The highest index that a run draws from in a bank.
    int top(int bank) const;
    int bankCount() const { return int(m_rules.banks.size()); }
    bool isValid(int bank) const { return bank >= 0 && bank < bankCount(); }

    int bank() const { return m_bank; }
    int current() const { return m_current; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    bool missed() const { return m_missed; }
    bool extended() const { return m_extended; }
    bool isInPlay(int bank, int item) const;
    int outOfPlay(int bank) const;

private:
    Step accept();
    Step reject();
    void refill(int bank);
    // The next item in play of the variant's range, or the end of the run.
    Step drawNext(QString logEntry);
    QString entry() const;

    Rules m_rules;
    RandomDraw &m_draw;
    std::vector<std::vector<bool>> m_inPlay; // per bank, index for index
    int m_bank = 0;                          // the exercise on show
    int m_current = 0;
    int m_done = 0;
    int m_total = 0;
    bool m_missed = false;
    bool m_extended = false;
    QString m_drawnKey;
    QString m_drawnEntry;
};
