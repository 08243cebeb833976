/*
 * Turns a unit float from a replaceable source into an index within inclusive bounds.
 */
#include "shell/runs/randomdraw.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace {
// A fresh generator, seeded from the clock, for every draw.
float clockSeededUnit()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    // A float holds the remaining 24 bits exactly, so the quotient stays below 1.
    return float(generator() >> 8) / float(1u << 24);
}
} // namespace

RandomDraw::RandomDraw() : m_source(clockSeededUnit) {}

int RandomDraw::index(int lo, int hi)
{
    const float r = m_source();
    // For 0 to 9, r = 0.37 gives 3; a source that returned 1 would give 10, capped to 9.
    return std::min(hi, int(double(hi - lo + 1) * double(r) + lo));
}

void RandomDraw::setSource(std::function<float()> source)
{
    m_source = std::move(source);
}
