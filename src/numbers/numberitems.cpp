/*
 * Holds the fixed table of numerals, keys and nouns and turns it into the rules of a run. runRules
 * walks the table once and fills three parallel lists, so one index means the same item in the
 * bank and in the table. The exercise window relies on this when it looks up the noun and the
 * plate flag by the index of the current step.
 */
#include "numberitems.h"

// The numeral alone does not tell the key: "4" is "négy" before "doboz gyufa" but "a négyes"
// before "ajtó", and an ordinal ("3.") differs from the plain number ("3"). Before a noun, two is
// "két", also inside compounds.

namespace NumberItems {

// The order matters: items 0 to 15 form the standard variant, so moving an item across that
// boundary changes which variant draws it. Neither numeral nor key identifies an item: "4" stands
// at 21 and 22, "két" at 2 and 29. Only the index does. If the array size is raised without a new
// row, the last item has empty texts.
const std::array<Item, 33> items = {{
    {u"3", u"a hármas", u"szoba", true},                  // 0
    {u"II.", u"a második", u"emelet", false},             // 1
    {u"2", u"két", u"épület", false},                     // 2
    {u"3.", u"a harmadik", u"lecke", false},              // 3
    {u"15", u"a tizenötös", u"terem", true},              // 4
    {u"10", u"tíz", u"pogácsa", false},                   // 5
    {u"298", u"kétszázkilencvennyolc", u"forint", false}, // 6
    {u"12.", u"a tizenkettedik", u"magyaróra", false},    // 7
    {u"112", u"a száztizenkettes", u"szoba", true},       // 8
    {u"7", u"a hetes", u"autóbusz", true},                // 9
    {u"32", u"harminckét", u"éves", false},               // 10
    {u"6", u"hat", u"zsemle", false},                     // 11
    {u"XII.", u"a tizenkettedik", u"kerület", false},     // 12
    {u"24", u"huszonnégy", u"forint", false},             // 13
    {u"5", u"az ötös", u"autóbusz", true},                // 14
    {u"52", u"ötvenkét", u"könyv", false},                // 15
    {u"14", u"tizennégy", u"ceruza", false},              // 16
    {u"1.", u"az első", u"utca", false},                  // 17
    {u"8", u"nyolc", u"boríték", false},                  // 18
    {u"547", u"ötszáznegyvenhét", u"forint", false},      // 19
    {u"20", u"húsz", u"bélyeg", false},                   // 20
    {u"4", u"négy", u"doboz gyufa", false},               // 21
    {u"4", u"a négyes", u"ajtó", true},                   // 22
    {u"4.", u"a negyedik", u"szék", false},               // 23
    {u"15", u"tizenöt", u"képeslap", false},              // 24
    {u"18", u"a tizennyolcas", u"tanterem", true},        // 25
    {u"5.", u"az ötödik", u"buszmegálló", false},         // 26
    {u"6", u"a hatos", u"kulcs", true},                   // 27
    {u"9", u"kilenc", u"lány", false},                    // 28
    {u"2", u"két", u"fiú", false},                        // 29
    {u"XXI.", u"a huszonegyedik", u"kerület", false},     // 30
    {u"VII.", u"a hetedik", u"emelet", false},            // 31
    {u"1", u"az egyes", u"pénztár", true},                // 32
}};

} // namespace NumberItems

namespace NumberItems {
FirstAttemptRun::Rules runRules()
{
    // The log writes the number in words with its noun.
    FirstAttemptRun::Bank bank{{}, {}, {}, int(standardCount)};
    bank.prompts.reserve(items.size());
    bank.keys.reserve(items.size());
    bank.entries.reserve(items.size());
    for (const Item &item : items) {
        bank.prompts.push_back(FirstAttemptRun::Bank::tableText(item.numeral));
        bank.keys.push_back(FirstAttemptRun::Bank::tableText(item.key));
        QString entry;
        // Room for key, one space and noun: item 2, "két épület", takes 3 + 1 + 6 = 10 characters.
        entry.reserve(item.key.size() + 1 + item.noun.size());
        bank.entries.push_back(entry.append(item.key).append(u' ').append(item.noun));
    }
    // The limit of 16 travels inside the bank, while the bank itself carries all 33 items.
    return {.banks = {std::move(bank)}, .keyOfLastDraw = false, .refillOnLoad = true};
}
} // namespace NumberItems
