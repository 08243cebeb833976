/*
 * Runs the sentences of exercises 4 to 6: draws one at random, compares the answer with its key,
 * and takes it out once it is right. load copies the table into lists and must come before start.
 * A right answer empties the stem of its sentence, so finish and change refill the stems alone;
 * ends and keys stay as loaded.
 */
#include "sentencerun.h"

#include "shell/runs/randomdraw.h"

SentenceRun::SentenceRun(RandomDraw &random) : m_random(random) {}

std::optional<SentenceRun::Kind> SentenceRun::kindOf(int runkind)
{
    if (runkind < 1 || runkind > 6)
        return std::nullopt;
    // Kinds 1 to 3 are the Plus runs of exercises 4 to 6, kinds 4 to 6 the standard ones. Kind 2
    // gives block 1, exercise 5 with items 36 to 55; kind 5 gives the same block with items 36 to
    // 42.
    const int block = (runkind - 1) % 3;
    const SentenceBanks::ExerciseRanges &ranges = SentenceBanks::ranges.at(std::size_t(block));
    const bool extended = runkind <= 3;
    return Kind{ranges.exercise, extended, extended ? ranges.extended : ranges.standard};
}

void SentenceRun::load()
{
    mondatlista();
    veglista();
    kulcslista();
}

SentenceRun::Step SentenceRun::start(bool restart, int exercise)
{
    if (restart)
        m_drawn = 0;
    // Exercise 6 becomes kind 1 + 6 - 4 = 3 with Plus and 4 + 6 - 4 = 6 without. Any other
    // exercise number keeps the earlier kind.
    if (exercise >= 4 && exercise <= 6)
        m_runkind = (m_plusmode == 1 ? 1 : 4) + exercise - 4;
    const std::optional<Kind> run = kind();
    if (!run)
        return {Outcome::NoRun, {}, sentence()};
    firstdraw(run->range.lo, run->range.hi);
    return {Outcome::Next, {}, sentence(), run->exercise};
}

SentenceRun::Step SentenceRun::answer(const QString &text)
{
    if (!isRight(text))
        return {Outcome::WrongStaysInPlay, {}, sentence()};
    return accept();
}

bool SentenceRun::isRight(const QString &answer) const
{
    return answer == key(m_cur);
}

SentenceRun::Step SentenceRun::accept()
{
    // Taken before the draw, which moves m_cur on to another sentence.
    const QString line = logLine();
    m_stems.at(std::size_t(m_cur)).clear();
    const std::optional<Kind> run = kind();
    if (!run)
        return {Outcome::NoRun, line, {}};
    if (!draw(run->range.lo, run->range.hi))
        return {Outcome::RunComplete, line, {}, run->exercise};
    return {Outcome::Next, line, sentence(), run->exercise};
}

void SentenceRun::finish()
{
    mondatlista();
    m_drawn = 0;
}

void SentenceRun::plus()
{
    // Takes effect at the next start with an exercise from 4 to 6, where the kind is worked out.
    m_plusmode = 1;
    m_drawn = 0;
}

void SentenceRun::change()
{
    m_plusmode = 0;
    mondatlista();
}

SentenceRun::Sentence SentenceRun::sentence() const
{
    return {stem(m_cur), end(m_cur), person()};
}

QString SentenceRun::logLine() const
{
    const QString &rest = end(m_cur);
    QString line = key(m_cur);
    // An end that opens with a full stop, question mark or comma joins the key directly; an empty
    // end leaves a space after the key.
    if (rest.isEmpty() || !QStringLiteral(".?,").contains(rest.front()))
        line += QLatin1Char(' ');
    return line + rest;
}

// Every run starts with its whole range in play, so the first draw needs no test.
void SentenceRun::firstdraw(int lo, int hi)
{
    m_cur = m_random.index(lo, hi);
    m_drawn = 1;
}

bool SentenceRun::draw(int lo, int hi)
{
    // The count includes the current sentence. In the range 36 to 42 the first draw and six more
    // make 7, and the next call reports the end. Without this test the loop below could search for
    // ever once no sentence is left.
    if (m_drawn >= hi - lo + 1)
        return false;
    do {
        m_cur = m_random.index(lo, hi);
    } while (!inPlay(m_cur));
    ++m_drawn;
    return true;
}

void SentenceRun::mondatlista()
{
    for (std::size_t i = 0; i < m_stems.size(); ++i)
        m_stems.at(i) = SentenceBanks::sentences.at(i).stem.toString();
}

void SentenceRun::veglista()
{
    for (std::size_t i = 0; i < m_ends.size(); ++i)
        m_ends.at(i) = SentenceBanks::sentences.at(i).end.toString();
}

void SentenceRun::kulcslista()
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        m_keys.at(i) = SentenceBanks::sentences.at(i).key.toString();
}
