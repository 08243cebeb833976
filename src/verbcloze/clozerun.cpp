/*
 * Keeps the state of one run and judges its answers. A right answer goes from answer() through
 * accept() to dodo(), which moves to the next open gap until all ten are accepted. The current gap
 * is a reference to the caller's variable, so a write from outside changes which gap is judged
 * next. load() has to run first, because the key lists are empty until then.
 */
#include "clozerun.h"

#include "clozetext.h"

#include <stdexcept>

namespace {
void copyList(std::array<QString, ClozeRun::gapCount> &list,
              const std::array<QStringView, ClozeRun::gapCount> &forms)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list.at(i) = forms.at(i).toString();
}
} // namespace

ClozeRun::ClozeRun(int &currentGap) : m_current(currentGap) {}

void ClozeRun::load()
{
    m_person = 0;
    m_solved = 0;
    m_restarts = false;
    m_working = false;
    m_accepted.fill(false);
    ige3lista();
}

void ClozeRun::choosePerson(QStringView shown)
{
    // Accepted gaps and the current gap survive a change of person; only the key for later answers
    // changes.
    if (shown == ClozeText::persons[0].entry) {
        m_person = 0;
        ige3lista();
    } else if (shown == ClozeText::persons[1].entry) {
        m_person = 1;
        ige1lista();
    } else if (shown == ClozeText::persons[2].entry) {
        m_person = 2;
        ige2lista();
    }
}

QString ClozeRun::firstWord() const
{
    return ClozeText::persons.at(std::size_t(m_person)).firstWord.toString();
}

bool ClozeRun::start()
{
    if (m_restarts) {
        m_accepted.fill(false);
        m_solved = 0;
    }
    if (m_accepted[0])
        return false;
    m_current = 0;
    m_working = true;
    return true;
}

const QString &ClozeRun::key(int gap) const
{
    const std::array<QString, gapCount> *forms = nullptr;
    switch (m_person) {
    case 0:
        forms = &ige3;
        break;
    case 1:
        forms = &ige1;
        break;
    case 2:
        forms = &ige2;
        break;
    default:
        throw std::out_of_range("no such person");
    }
    if (gap < 0)
        throw std::out_of_range("no such gap");
    return forms->at(std::size_t(gap));
}

ClozeRun::Step ClozeRun::answer(const QString &text)
{
    // Taken before accept() moves m_current, so the step still names the gap that was answered.
    const int gap = m_current;
    if (!isRight(text))
        return {Outcome::WrongStaysInPlay, gap, gap};
    accept();
    return {accomplished() ? Outcome::RunComplete : Outcome::Next, gap, m_current};
}

void ClozeRun::accept()
{
    if (m_current < 0)
        throw std::out_of_range("no such gap");
    // An index above 9 throws here, before the count goes up.
    m_accepted.at(std::size_t(m_current)) = true;
    ++m_solved;
    if (accomplished()) {
        m_restarts = true;
        m_working = false;
    } else {
        dodo();
    }
}

void ClozeRun::dodo()
{
    // Ten steps reach every gap once.
    for (int step = 0; step < gapCount; ++step) {
        // With gaps 8, 9 and 0 accepted and 8 current, the steps try 9, then 0, and stop at 1.
        m_current = m_current < gapCount - 1 ? m_current + 1 : 0;
        if (!m_accepted[std::size_t(m_current)])
            return;
    }
}

void ClozeRun::ige1lista()
{
    copyList(ige1, ClozeText::ige1);
}

void ClozeRun::ige2lista()
{
    copyList(ige2, ClozeText::ige2);
}

void ClozeRun::ige3lista()
{
    copyList(ige3, ClozeText::ige3);
}
