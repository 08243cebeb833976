/*
 * Runs a drill over banks of items: draws at random until it hits an item still in play, compares
 * answers exactly with the key, and builds the log entries. start() has to come before the
 * answers, since it refills the bank and sets the length that drawNext() measures progress
 * against. A wrong answer just sets a flag; the next right answer clears it, logs the item with a
 * star and leaves the item in play and uncounted.
 */
#include "shell/runs/firstattemptrun.h"

#include "shell/runs/randomdraw.h"

#include <algorithm>
#include <utility>

FirstAttemptRun::FirstAttemptRun(Rules rules, RandomDraw &draw)
    : m_rules(std::move(rules)), m_draw(draw)
{
    // The flags begin as false, so nothing is in play until start() or a refilling load() sets
    // them.
    for (const Bank &bank : m_rules.banks)
        m_inPlay.emplace_back(bank.keys.size(), false);
}

void FirstAttemptRun::load(int bank)
{
    if (m_rules.refillOnLoad) {
        for (int each = 0; each < bankCount(); ++each)
            refill(each);
    }
    m_bank = bank;
    m_done = 0;
    m_current = 0;
}

void FirstAttemptRun::refill(int bank)
{
    std::fill(m_inPlay.at(std::size_t(bank)).begin(), m_inPlay.at(std::size_t(bank)).end(), true);
}

FirstAttemptRun::Step FirstAttemptRun::start()
{
    if (!isValid(m_bank))
        return {Outcome::NoRun, {}, 0, {}};
    refill(m_bank);
    m_total = top(m_bank) + 1;
    return drawNext({});
}

int FirstAttemptRun::top(int bank) const
{
    const Bank &items = m_rules.banks.at(std::size_t(bank));
    return (m_extended ? int(items.keys.size()) : items.standardCount) - 1;
}

FirstAttemptRun::Step FirstAttemptRun::drawNext(QString logEntry)
{
    if (!isValid(m_bank))
        return {Outcome::NoRun, std::move(logEntry), 0, {}};
    // With both counters at zero, a further right answer ends here again: m_done is then 0 or 1
    // against a total of 0.
    if (!(m_done < m_total)) {
        m_done = 0;
        m_total = 0;
        return {Outcome::RunComplete, std::move(logEntry), 0, {}};
    }
    const std::vector<bool> &inPlay = m_inPlay.at(std::size_t(m_bank));
    const int hi = top(m_bank);
    // The loop ends only if some item from 0 to hi is in play. That holds while the bank and the
    // variant stay those of start(), because m_done grows by one with each item taken out.
    do {
        m_current = m_draw.index(0, hi);
    } while (!inPlay.at(std::size_t(m_current)));
    const Bank &items = m_rules.banks.at(std::size_t(m_bank));
    m_drawnKey = items.keys.at(std::size_t(m_current));
    m_drawnEntry = items.entries.at(std::size_t(m_current));
    return {Outcome::Next, std::move(logEntry), m_current,
            items.prompts.at(std::size_t(m_current))};
}

FirstAttemptRun::Step FirstAttemptRun::answer(const QString &text)
{
    return text == key() ? accept() : reject();
}

FirstAttemptRun::Step FirstAttemptRun::reject()
{
    m_missed = true;
    return {Outcome::WrongStaysInPlay, {}, m_current, {}};
}

FirstAttemptRun::Step FirstAttemptRun::accept()
{
    if (m_missed) {
        m_missed = false;
        return drawNext(entry() + QStringLiteral("*; "));
    }
    // Taken before drawNext() moves m_current, or the log would name the next item.
    const QString logEntry = entry() + QStringLiteral("; ");
    if (isValid(m_bank))
        m_inPlay.at(std::size_t(m_bank)).at(std::size_t(m_current)) = false;
    ++m_done;
    return drawNext(logEntry);
}

void FirstAttemptRun::reset()
{
    m_current = 0;
    m_done = 0;
    m_total = 0;
    m_extended = false;
}

QString FirstAttemptRun::key() const
{
    if (m_rules.keyOfLastDraw)
        return m_drawnKey;
    return m_rules.banks.at(std::size_t(m_bank)).keys.at(std::size_t(m_current));
}

QString FirstAttemptRun::entry() const
{
    if (m_rules.keyOfLastDraw)
        return m_drawnEntry;
    return m_rules.banks.at(std::size_t(m_bank)).entries.at(std::size_t(m_current));
}

bool FirstAttemptRun::isInPlay(int bank, int item) const
{
    if (!isValid(bank) || item < 0 || std::size_t(item) >= m_inPlay.at(std::size_t(bank)).size())
        return false;
    return m_inPlay.at(std::size_t(bank)).at(std::size_t(item));
}

int FirstAttemptRun::outOfPlay(int bank) const
{
    if (!isValid(bank))
        return 0;
    const std::vector<bool> &inPlay = m_inPlay.at(std::size_t(bank));
    // Counts over the whole bank, so items beyond the standard range are included.
    return int(std::count(inPlay.begin(), inPlay.end(), false));
}
