#pragma once

// The material of exercises 1 to 3: for each exercise its base words (the prompts) and the
// suffixed forms the learner must produce (the keys), index for index.

#include "shell/runs/firstattemptrun.h"

#include <QStringView>

#include <array>
#include <cstddef>

namespace WordBanks {

struct Item {
    QStringView prompt;
    QStringView key;
};

// Exercise 1, "-ban/-ben".
extern const std::array<Item, 33> ban;
// Exercise 2, "-n/-on/-en/-ön".
extern const std::array<Item, 30> on;
// Exercise 3, "-t/-ot/-at/-et/-öt".
extern const std::array<Item, 46> tar;

// The standard variant draws from the first items of a bank only; Plus draws from all of them.
constexpr std::size_t banStandard = 18;
constexpr std::size_t onStandard = 22;
constexpr std::size_t tarStandard = 17;

// An item of exercise 1, 2 or 3 by bank (0 to 2) and index.
const Item &item(int bank, int index);

// The three exercises as one run of items that leave play when right at the first attempt;
// bank 0 is exercise 1. The key stays that of the last draw.
FirstAttemptRun::Rules runRules();

} // namespace WordBanks
