#pragma once

// The material of exercises 1 to 3: for each exercise its base words (the prompts) and the
// suffixed forms the learner must produce (the keys), index for index.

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

} // namespace WordBanks
