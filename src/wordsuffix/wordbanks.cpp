/*
 * Holds three fixed tables of Hungarian words, each pairing a base word with its suffixed form,
 * and turns them into the rules for a practice run. runBank turns one table into the parallel
 * lists of a bank, and runRules puts the three banks in order, so that banks 0 to 2 stand for
 * exercises 1 to 3. item reads a single pair straight from the tables by the same numbering. Bank
 * and index are needed together to name an item, since a prompt can recur: "taxi" is 1 in ban, 19
 * in on and 29 in tar.
 */
#include "wordbanks.h"

// A key does not always begin with its prompt: where the suffix lengthens the last vowel of the
// stem (a -> á, e -> é) or shortens a stem vowel (híd -> hidat), the learner changes the end of
// the word too. The spelling "gyömülcs" in exercise 2 is the exercise's own and is asked as it
// stands.

namespace WordBanks {

// The position of a word matters: the standard variant draws from indices 0 to 17, "autó" to
// "utca", and the words from "múzeum" on are asked by Plus alone. A word inserted among the first
// eighteen pushes "utca" out of the standard set unless banStandard grows with it. The array size
// must agree with the one in the header, and a size larger than the list would leave empty pairs
// at the end.
const std::array<Item, 33> ban = {{
    {u"autó", u"autóban"},                 // 0
    {u"taxi", u"taxiban"},                 // 1
    {u"templom", u"templomban"},           // 2
    {u"bár", u"bárban"},                   // 3
    {u"ház", u"házban"},                   // 4
    {u"bank", u"bankban"},                 // 5
    {u"trafik", u"trafikban"},             // 6
    {u"szekrény", u"szekrényben"},         // 7
    {u"épület", u"épületben"},             // 8
    {u"lift", u"liftben"},                 // 9
    {u"büfé", u"büfében"},                 // 10
    {u"étterem", u"étteremben"},           // 11
    {u"rendelő", u"rendelőben"},           // 12
    {u"szoba", u"szobában"},               // 13
    {u"szálloda", u"szállodában"},         // 14
    {u"táska", u"táskában"},               // 15
    {u"fürdőszoba", u"fürdőszobában"},     // 16
    {u"utca", u"utcában"},                 // 17
    {u"múzeum", u"múzeumban"},             // 18
    {u"ágy", u"ágyban"},                   // 19
    {u"autóbusz", u"autóbuszban"},         // 20
    {u"parkoló", u"parkolóban"},           // 21
    {u"boríték", u"borítékban"},           // 22
    {u"iroda", u"irodában"},               // 23
    {u"kávé", u"kávéban"},                 // 24
    {u"könyvtár", u"könyvtárban"},         // 25
    {u"stúdió", u"stúdióban"},             // 26
    {u"pénztár", u"pénztárban"},           // 27
    {u"laboratórium", u"laboratóriumban"}, // 28
    {u"kerület", u"kerületben"},           // 29
    {u"könyv", u"könyvben"},               // 30
    {u"terem", u"teremben"},               // 31
    {u"zsemle", u"zsemlében"},             // 32
}};

// The standard part ends at index 21, "Buda". The keys are written out because the vowel of the
// prompt does not settle the suffix: "híd" takes -on ("hídon") while "szék" takes -en ("széken").
const std::array<Item, 30> on = {{
    {u"asztal", u"asztalon"},             // 0
    {u"pályaudvar", u"pályaudvaron"},     // 1
    {u"út", u"úton"},                     // 2
    {u"ágy", u"ágyon"},                   // 3
    {u"Magyarország", u"Magyarországon"}, // 4
    {u"boríték", u"borítékon"},           // 5
    {u"fal", u"falon"},                   // 6
    {u"híd", u"hídon"},                   // 7
    {u"szekrény", u"szekrényen"},         // 8
    {u"emelet", u"emeleten"},             // 9
    {u"földszint", u"földszinten"},       // 10
    {u"egyetem", u"egyetemen"},           // 11
    {u"tér", u"téren"},                   // 12
    {u"Budapest", u"Budapesten"},         // 13
    {u"repülőtér", u"repülőtéren"},       // 14
    {u"szék", u"széken"},                 // 15
    {u"könyv", u"könyvön"},               // 16
    {u"föld", u"földön"},                 // 17
    {u"gyömülcs", u"gyömülcsön"},         // 18
    {u"taxi", u"taxin"},                  // 19
    {u"posta", u"postán"},                // 20
    {u"Buda", u"Budán"},                  // 21
    {u"autó", u"autón"},                  // 22
    {u"ház", u"házon"},                   // 23
    {u"sziget", u"szigeten"},             // 24
    {u"fa", u"fán"},                      // 25
    {u"kép", u"képen"},                   // 26
    {u"lépcső", u"lépcsőn"},              // 27
    {u"doboz", u"dobozon"},               // 28
    {u"füzet", u"füzeten"},               // 29
}};

// The standard part ends at index 16, "föld". The linking vowel cannot be worked out from the
// prompt: "bank" gives "bankot" but "fal" gives "falat". "híd" (20) and "út" (44), whose stem
// vowel turns short in the key, lie beyond the standard part.
const std::array<Item, 46> tar = {{
    {u"füzet", u"füzetet"},            // 0
    {u"tea", u"teát"},                 // 1
    {u"kávé", u"kávét"},               // 2
    {u"zsemle", u"zsemlét"},           // 3
    {u"fal", u"falat"},                // 4
    {u"szendvics", u"szendvicset"},    // 5
    {u"cigaretta", u"cigarettát"},     // 6
    {u"boríték", u"borítékot"},        // 7
    {u"gyümölcs", u"gyümölcsöt"},      // 8
    {u"bélyeg", u"bélyeget"},          // 9
    {u"ceruza", u"ceruzát"},           // 10
    {u"képeslap", u"képeslapot"},      // 11
    {u"toll", u"tollat"},              // 12
    {u"tej", u"tejet"},                // 13
    {u"ház", u"házat"},                // 14
    {u"könyv", u"könyvet"},            // 15
    {u"föld", u"földet"},              // 16
    {u"autó", u"autót"},               // 17
    {u"diák", u"diákot"},              // 18
    {u"fiú", u"fiút"},                 // 19
    {u"híd", u"hidat"},                // 20
    {u"kulcs", u"kulcsot"},            // 21
    {u"mérnök", u"mérnököt"},          // 22
    {u"múzeum", u"múzeumot"},          // 23
    {u"szálloda", u"szállodát"},       // 24
    {u"sziget", u"szigetet"},          // 25
    {u"szoba", u"szobát"},             // 26
    {u"tanárnő", u"tanárnőt"},         // 27
    {u"újságíró", u"újságírót"},       // 28
    {u"taxi", u"taxit"},               // 29
    {u"ágy", u"ágyat"},                // 30
    {u"bank", u"bankot"},              // 31
    {u"buszmegálló", u"buszmegállót"}, // 32
    {u"egyetem", u"egyetemet"},        // 33
    {u"fa", u"fát"},                   // 34
    {u"kép", u"képet"},                // 35
    {u"lámpa", u"lámpát"},             // 36
    {u"lépcső", u"lépcsőt"},           // 37
    {u"táska", u"táskát"},             // 38
    {u"forint", u"forintot"},          // 39
    {u"gyufa", u"gyufát"},             // 40
    {u"kóla", u"kólát"},               // 41
    {u"pogácsa", u"pogácsát"},         // 42
    {u"szék", u"széket"},              // 43
    {u"út", u"utat"},                  // 44
    {u"utca", u"utcát"},               // 45
}};
} // namespace WordBanks

namespace WordBanks {
namespace {
// Fills the lists in step, so that one index means the same item in all of them; index 0 of ban
// gives "autó", "autóban" and "autóban". The length is deduced from the array, which lets banks of
// 33, 30 and 46 items share this code. The standard count is passed on unchecked, so the caller
// keeps it within the array.
template <std::size_t N>
FirstAttemptRun::Bank runBank(const std::array<Item, N> &items, std::size_t standard)
{
    // The log writes the word as the learner completed it.
    FirstAttemptRun::Bank bank{{}, {}, {}, int(standard)};
    bank.prompts.reserve(items.size());
    bank.keys.reserve(items.size());
    bank.entries.reserve(items.size());
    for (const Item &item : items) {
        bank.prompts.push_back(FirstAttemptRun::Bank::tableText(item.prompt));
        bank.keys.push_back(FirstAttemptRun::Bank::tableText(item.key));
        // Reads back the key added just above, so the push to keys has to come first.
        bank.entries.push_back(bank.keys.back());
    }
    return bank;
}
} // namespace

// The reference points into a table that lives as long as the program, so a caller may hold on to
// it.
const Item &item(int bank, int index)
{
    // A negative index turns into a very large unsigned number here, so at() throws
    // std::out_of_range for -1 just as it does for 33 in ban.
    const auto at = std::size_t(index);
    switch (bank) {
    case 0:
        return ban.at(at);
    case 1:
        return on.at(at);
    // Bank 2 lands here, and so does any number other than 0 and 1; only the index is
    // range-checked.
    default:
        return tar.at(at);
    }
}

// Builds the lists anew on each call. The order of the banks must match the switch in item and the
// window's rule that the bank is the exercise number less one; swapping two would ask the words of
// one exercise under the suffixes of another.
FirstAttemptRun::Rules runRules()
{
    return {
        .banks = {runBank(ban, banStandard), runBank(on, onStandard), runBank(tar, tarStandard)},
        .keyOfLastDraw = true,
        .refillOnLoad = false};
}
} // namespace WordBanks
