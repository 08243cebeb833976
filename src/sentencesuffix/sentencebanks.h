#pragma once

// The material of exercises 4 to 6: one bank of sentences, each cut at the gap where a suffix is
// missing. An item is the beginning of the sentence up to the gap (the stem), the rest of the
// sentence (the end), the text that the stem box and the gap must hold together (the key), and for
// exercise 6 the person picture that tells whose verb it is.

#include <QStringView>

#include <array>

namespace SentenceBanks {

// Which person picture an item shows: Image1 (first person), Image2 (second), Image3 (third).
enum class Person { None, First, Second, Third };

struct Item {
    QStringView stem;
    QStringView end;
    QStringView key;
    Person person;
};

// Items 0-35 are exercise 4, 36-55 exercise 5, 56-80 exercise 6.
extern const std::array<Item, 81> sentences;

struct Range {
    int lo;
    int hi;
    constexpr int size() const { return hi - lo + 1; }
};

// The block of each exercise: a standard run draws from its first part only, Plus from all of it.
struct ExerciseRanges {
    int exercise;
    Range standard;
    Range extended;
};
constexpr std::array<ExerciseRanges, 3> ranges = {{
    {4, {0, 11}, {0, 35}},
    {5, {36, 42}, {36, 55}},
    {6, {56, 62}, {56, 80}},
}};

} // namespace SentenceBanks
