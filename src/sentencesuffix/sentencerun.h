#pragma once

// The run of exercises 4 to 6: the sentences in play, the draw and the answers.

#include "sentencebanks.h"

#include <QString>

#include <array>
#include <optional>

class RandomDraw;

// The rules of a run of exercises 4 to 6: which sentences are in play, the draw, a right answer,
// the run length, Plus, and what the window object keeps while its window is closed. The window
// shows this and forwards its learner's moves; nothing here knows a control.
class SentenceRun {
public:
    explicit SentenceRun(RandomDraw &random);

    // What a run kind stands for: runkind 1 to 3 are the extended runs of exercises 4 to 6, 4 to 6
    // their standard runs; 0 is no run at all.
    struct Kind {
        int exercise; // 4 to 6
        bool extended;
        SentenceBanks::Range range;
    };
    static std::optional<Kind> kindOf(int runkind);

    // The window opens: the whole bank is filled, every sentence in play.
    void load();
    // The window closes: no run is on any more; everything else is kept for the next opening.
    void unload() { m_runkind = 0; }

    // The sentence on show, as the sentence line shows it.
    struct Sentence {
        QString stem;
        QString end;
        SentenceBanks::Person person;
    };

    // What Start or an answer led to, and what the window shows next.
    enum class Outcome {
        Next, // a sentence of the run is on show: the first, or the next after a right one
        WrongStaysInPlay, // the sentence stays on show; nothing is counted
        RunComplete,      // every sentence of the range has been drawn and answered
        NoRun,            // no run is on: nothing is drawn
    };
    struct Step {
        Outcome outcome;
        QString logLine;  // a right answer: the sentence as the log keeps it
        Sentence shown;   // Next, and after Start whatever happened: the sentence at cur
        int exercise = 0; // the exercise of the run, 4 to 6; 0 for none
    };

    // Start, "&Start&" or Restart, in the exercise whose button is disabled (0: none is, and the
    // run kind stays as it was). Restart begins the count afresh. A run kind that names a run
    // draws its first sentence; the sentence line then shows cur whatever happened.
    Step start(bool restart, int exercise);
    // The stem box and the gap, trimmed and joined, against the key of the sentence on show. A
    // right answer takes it out of play and draws the next one in play, or completes the run
    // when every sentence of its range has been drawn.
    Step answer(const QString &text);
    // After the run complete box: every sentence back in play, nothing drawn.
    void finish();

    // "&Plus": the next run, or Restart, draws from the extended range.
    void plus();
    // Another exercise of the window: the standard range again, every sentence back in play.
    // What was drawn and the run kind stay as they were.
    void change();

    // The sentence on show as the log keeps it, once answered right: its own punctuation follows
    // the last word directly.
    QString logLine() const;
    Sentence sentence() const;

    int cur() const { return m_cur; }
    int drawn() const { return m_drawn; }
    int runkind() const { return m_runkind; }
    int plusmode() const { return m_plusmode; }
    std::optional<Kind> kind() const { return kindOf(m_runkind); }

    // The sentence bank as the run holds it; an empty stem is a sentence out of play.
    const QString &stem(int item) const { return m_stems.at(std::size_t(item)); }
    const QString &end(int item) const { return m_ends.at(std::size_t(item)); }
    const QString &key(int item) const { return m_keys.at(std::size_t(item)); }
    bool inPlay(int item) const { return !stem(item).isEmpty(); }
    SentenceBanks::Person person() const
    {
        return SentenceBanks::sentences.at(std::size_t(m_cur)).person;
    }

    static constexpr int items = int(SentenceBanks::sentences.size());

private:
    bool isRight(const QString &answer) const;
    Step accept();
    void firstdraw(int lo, int hi);
    // Draws a sentence in play; false when every sentence of the range has been drawn.
    bool draw(int lo, int hi);

    void mondatlista();
    void veglista();
    void kulcslista();

    RandomDraw &m_random;
    int m_cur = 0;
    int m_drawn = 0;
    int m_runkind = 0;
    int m_plusmode = 0;

    std::array<QString, SentenceBanks::sentences.size()> m_stems;
    std::array<QString, SentenceBanks::sentences.size()> m_ends;
    std::array<QString, SentenceBanks::sentences.size()> m_keys;
};
