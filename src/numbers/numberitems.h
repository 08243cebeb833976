#pragma once

// The material of exercise 7: for each item the numeral on show, the words the learner must
// write for it, and the noun that follows the gap, index for index. Keys are fixed strings; no
// number is turned into words by rule.

#include "shell/runs/firstattemptrun.h"

#include <QStringView>

#include <array>
#include <cstddef>

namespace NumberItems {

struct Item {
    QStringView numeral;
    QStringView key;
    QStringView noun;
    bool plate; // a number name ("a hármas"): its numeral is shown on the plate
};

extern const std::array<Item, 33> items;

// The standard variant draws from the first items only; Plus draws from all of them.
constexpr std::size_t standardCount = 16;

// Exercise 7 as a run of items that leave play when right at the first attempt, in one bank.
// The key is that of the current item, and every load puts all items back into play.
FirstAttemptRun::Rules runRules();

} // namespace NumberItems
