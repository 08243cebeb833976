#pragma once

// The one random draw of the program, with a seam for tests.

#include <functional>

// The one random draw of the drills, with its one seam: a test or the exerciser replaces the
// source of r to make a run repeatable.
class RandomDraw {
public:
    RandomDraw();

    // An index in [lo, hi]: the integer part of (hi - lo + 1) * r + lo, r uniform in [0, 1).
    int index(int lo, int hi);
    // Replaces the source of r; the default re-seeds from the clock before each draw.
    void setSource(std::function<float()> source);

private:
    std::function<float()> m_source;
};
