#pragma once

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

    // Start, "&Start&" or Restart, in the exercise whose button is disabled (0: none is, and the
    // run kind stays as it was). Restart begins the count afresh. A run kind that names a run
    // draws its first sentence; the sentence line then shows cur whatever happened.
    void start(bool restart, int exercise);

    // The stem box and the gap joined, against the key of the sentence on show.
    bool isRight(const QString &answer) const;

    enum class Drawn { Next, RunComplete, NoRun };
    // The sentence on show was answered right: it leaves play and the next one in play is drawn,
    // or the run is complete when every sentence of its range has been drawn.
    Drawn accept();
    // After the run complete box: every sentence back in play, nothing drawn.
    void finish();

    // "&Plus": the next run, or Restart, draws from the extended range.
    void plus();
    // Another exercise of the window: the standard range again, every sentence back in play.
    // What was drawn and the run kind stay as they were.
    void change();

    // The sentence as the log keeps it, once answered right: its own punctuation follows the
    // last word directly.
    QString logLine() const;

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
