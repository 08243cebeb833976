#pragma once

// The run of exercise 8: the gaps, the person and the answers.

#include <QString>
#include <QStringView>

#include <array>

// The run of exercise 8: the person the text is about, which of the ten gaps are accepted, and
// the gap that is current. The current gap lives in a variable the run is given, the shared
// exnum, which other windows use for their exercise number: whatever they left there is what
// Next and Solution look at until a gap gets the focus.
//
// A gap number outside 0 to 9 is a fault: a lookup by it throws std::out_of_range.
class ClozeRun {
public:
    static constexpr int gapCount = 10;

    explicit ClozeRun(int &currentGap);

    // The load: Albert, every gap open, Start not yet a Restart, Next not yet pressable. The
    // current gap stays as it is.
    void load();

    // A person chosen by the entry the selector shows; any other text changes nothing.
    void choosePerson(QStringView shown);
    int person() const { return m_person; } // 0 Albert, 1 én, 2 te
    // The first word of the text for the chosen person.
    QString firstWord() const;

    // Start, or Restart once the exercise has been accomplished: Restart reopens every gap first.
    // Then gap 0 becomes the current one and Next can be pressed, unless gap 0 is accepted, which
    // ends Start there and changes nothing more. Returns whether Start went through.
    bool start();
    // Whether Start reopens every gap; once the exercise has been accomplished it always does.
    bool restarts() const { return m_restarts; }
    // Whether Next and Solution can be pressed.
    bool working() const { return m_working; }

    int currentGap() const { return m_current; }
    void setCurrentGap(int gap) { m_current = gap; }

    // The key of a gap for the chosen person.
    const QString &key(int gap) const;

    // What an answer led to, and where the window goes next.
    enum class Outcome {
        Next,             // the gap is accepted; the next open gap is the current one
        WrongStaysInPlay, // the gap stays open and current
        RunComplete,      // the tenth gap is accepted: the exercise is accomplished
    };
    struct Step {
        Outcome outcome;
        int gap;     // the gap answered
        int nextGap; // the gap that takes the focus: the next open one, or the same after a miss
    };
    // The answer in the current gap, its spaces trimmed. A right one accepts the gap; unless that
    // was the tenth, the next open gap after it becomes the current one, wrapping from gap 9 to
    // gap 0.
    Step answer(const QString &text);

    bool isAccepted(int gap) const { return m_accepted.at(std::size_t(gap)); }
    int solved() const { return m_solved; } // gaps accepted since the last Restart or load
    bool accomplished() const { return m_solved == gapCount; }

    void ige1lista();
    void ige2lista();
    void ige3lista();

private:
    bool isRight(const QString &answer) const { return answer == key(m_current); }
    void accept();
    // Makes the first open gap after the current one the current gap.
    void dodo();

    int &m_current;
    int m_person = 0;
    int m_solved = 0;
    bool m_restarts = false;
    bool m_working = false;
    std::array<bool, gapCount> m_accepted{};

    // The verb forms of the gaps by person, filled when a person is chosen.
    std::array<QString, gapCount> ige1;
    std::array<QString, gapCount> ige2;
    std::array<QString, gapCount> ige3;
};
