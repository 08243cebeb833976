#pragma once

#include <QString>

#include <vector>

class RandomDraw;

// A run of a drill whose items leave play only when answered right at the first attempt: an
// item answered wrong first stays in play and is answered again later, marked. The run draws
// among the items in play of the current exercise until as many have left play as the run is
// long. The standard variant draws from the first items of a bank only, Plus from all of them.
//
// The object lives as long as its window object, so all of it survives a close of the window
// except what load() sets anew.
class FirstAttemptRun {
public:
    // The material of one exercise: the keys of its items, index for index with the prompts the
    // window shows.
    struct Bank {
        std::vector<QString> keys;
        int standardCount;
    };
    struct Rules {
        std::vector<Bank> banks; // one per exercise that the window hosts
        // The key stays that of the last draw, even once the current item is reset; otherwise it
        // is the key of the current item of the bank last drawn from.
        bool keyOfLastDraw;
        // Every load of the window puts all items back into play, not only Start.
        bool refillOnLoad;
    };

    FirstAttemptRun(Rules rules, RandomDraw &draw);

    // The window has loaded: the run starts from its first item again.
    void load();
    // "Start": every item of the bank goes into play, the run is as long as the variant's range,
    // and the first item is drawn. Returns what drawing returns.
    bool start(int bank);
    // The next item in play of the variant's range; false, and done and total back to zero, once
    // the run is complete (the window then tells the learner).
    bool drawNext(int bank);

    bool isRight(const QString &answer) const { return answer == key(); }
    // A wrong answer: the current item is marked as missed.
    void reject() { m_missed = true; }
    // A right answer: true if at the first attempt, and the item then leaves play; a missed item
    // stays in play and loses its mark.
    bool accept(int bank);

    // A new run of the standard variant, or of Plus: nothing in play is touched.
    void reset();
    void setExtended() { m_extended = true; }

    // The highest index that a run draws from in a bank.
    int top(int bank) const;
    int bankCount() const { return int(m_rules.banks.size()); }
    bool isValid(int bank) const { return bank >= 0 && bank < bankCount(); }

    int current() const { return m_current; }
    QString key() const;
    int done() const { return m_done; }
    int total() const { return m_total; }
    bool missed() const { return m_missed; }
    bool extended() const { return m_extended; }
    bool isInPlay(int bank, int item) const;
    int outOfPlay(int bank) const;

private:
    void refill(int bank);

    Rules m_rules;
    RandomDraw &m_draw;
    std::vector<std::vector<bool>> m_inPlay; // per bank, index for index
    int m_bank = 0;                          // last drawn from
    int m_current = 0;
    int m_done = 0;
    int m_total = 0;
    bool m_missed = false;
    bool m_extended = false;
    QString m_drawnKey;
};
