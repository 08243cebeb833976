#include "shell/runs/firstattemptrun.h"

#include "shell/runs/randomdraw.h"

#include <algorithm>
#include <utility>

FirstAttemptRun::FirstAttemptRun(Rules rules, RandomDraw &draw)
    : m_rules(std::move(rules)), m_draw(draw)
{
    for (const Bank &bank : m_rules.banks)
        m_inPlay.emplace_back(bank.keys.size(), false);
}

void FirstAttemptRun::load()
{
    if (m_rules.refillOnLoad) {
        for (int bank = 0; bank < bankCount(); ++bank)
            refill(bank);
    }
    m_done = 0;
    m_current = 0;
}

void FirstAttemptRun::refill(int bank)
{
    std::fill(m_inPlay.at(std::size_t(bank)).begin(), m_inPlay.at(std::size_t(bank)).end(), true);
}

bool FirstAttemptRun::start(int bank)
{
    refill(bank);
    m_total = top(bank) + 1;
    return drawNext(bank);
}

int FirstAttemptRun::top(int bank) const
{
    const Bank &items = m_rules.banks.at(std::size_t(bank));
    return (m_extended ? int(items.keys.size()) : items.standardCount) - 1;
}

bool FirstAttemptRun::drawNext(int bank)
{
    if (!(m_done < m_total)) {
        m_done = 0;
        m_total = 0;
        return false;
    }
    const std::vector<bool> &inPlay = m_inPlay.at(std::size_t(bank));
    const int hi = top(bank);
    m_bank = bank;
    do {
        m_current = m_draw.index(0, hi);
    } while (!inPlay.at(std::size_t(m_current)));
    m_drawnKey = m_rules.banks.at(std::size_t(bank)).keys.at(std::size_t(m_current));
    return true;
}

bool FirstAttemptRun::accept(int bank)
{
    if (m_missed) {
        m_missed = false;
        return false;
    }
    if (isValid(bank))
        m_inPlay.at(std::size_t(bank)).at(std::size_t(m_current)) = false;
    ++m_done;
    return true;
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
    return int(std::count(inPlay.begin(), inPlay.end(), false));
}
