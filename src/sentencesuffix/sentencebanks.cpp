/*
 * Holds the 81 sentences of exercises 4 to 6 as one constant table that is addressed by position.
 * SentenceRun::load copies the stem, end and key of each row into its own strings, and from then
 * on a run knows a sentence by its index; the person is read straight from this table. The ranges
 * in the header cut the table into blocks by index, so the order of the rows is part of the data.
 * An answer is compared with the key character for character, so case, accents and inner spaces in
 * a key all count.
 */
#include "sentencebanks.h"

// Most keys are the stem followed by the suffix. Where the suffix lengthens the last vowel of the
// stem (a -> á, e -> é) the key does not begin with the stem, and the learner mends the end of the
// stem box too. A third-person verb takes no ending: its key is the stem and the gap stays empty.
// Items 40 and 50 are the same sentence twice; 67 and 68 differ only in their person picture.

namespace SentenceBanks {

namespace {
// With this value z03d4::showItem leaves all three person pictures hidden. It does not mean that
// the verb has no person: items 58, 60, 61, 62 and 75 belong to exercise 6 and carry it, because
// the sentence names its own subject. Item 60, for example, begins with "Én", which already calls
// for "pihenek", so no picture is needed to settle the ending.
constexpr Person none = Person::None;
// The enumerator has the value 1, and showItem subtracts 1 to find the picture, so this shows the
// first one, Image1. Item 56 needs it: "Itt tanul" names no subject, and only the picture tells
// the learner that "Itt tanulok" is wanted.
constexpr Person first = Person::First;
// The value is 2, which leads to the second picture. In item 67 it turns "Mit kér" into "Mit
// kérsz". The picture may also go with a subject that is written out, as in item 79, which begins
// with "Te".
constexpr Person second = Person::Second;
// The value is 3, the last slot of the three pictures, so a further person would also need a
// further picture. In the rows that use it, items 68 to 70, the key equals the stem, and the right
// answer is to leave the gap empty.
constexpr Person third = Person::Third;
} // namespace

// A row inserted or removed shifts each later index, so the ranges in the header and the size 81
// must change with it. The size also sets the length of the string arrays in SentenceRun. No stem
// may be empty: an empty stem means out of play, while the draw counts on the full size of the
// range and would search forever for the sentence it lacks. An end begins without a space, because
// the window and the log add their own. The views point at string literals, which live as long as
// the program.
const std::array<Item, 81> sentences = {{
    // Exercise 4: where? "-ban/-ben", "-n/-on/-en/-ön"
    {u"A portás a földszint", u"áll.", u"A portás a földszinten", none},              // 0
    {u"Az orvos a rendelő", u"ül.", u"Az orvos a rendelőben", none},                  // 1
    {u"A könyv a táska", u"van.", u"A könyv a táskában", none},                       // 2
    {u"Te az egyetem", u"tanulsz.", u"Te az egyetemen", none},                        // 3
    {u"A kulcs az asztal", u"van.", u"A kulcs az asztalon", none},                    // 4
    {u"A parkoló", u"várok.", u"A parkolóban", none},                                 // 5
    {u"Éva a szoba", u"pihen", u"Éva a szobában", none},                              // 6
    {u"A táska a föld", u"van.", u"A táska a földön", none},                          // 7
    {u"Anna a könyvtár", u"olvas.", u"Anna a könyvtárban", none},                     // 8
    {u"A szálloda az V. kerület", u"van.", u"A szálloda az V. kerületben", none},     // 9
    {u"Az autóbusz a híd", u"áll.", u"Az autóbusz a hídon", none},                    // 10
    {u"A Margitsziget", u"sétálok.", u"A Margitszigeten", none},                      // 11
    {u"Péter a szék", u"ül.", u"Péter a széken", none},                               // 12
    {u"A szoba a második emelet", u"van.", u"A szoba a második emeleten", none},      // 13
    {u"A fürdőszoba a földszint", u"van.", u"A fürdőszoba a földszinten", none},      // 14
    {u"A gyufa a doboz", u"van.", u"A gyufa a dobozban", none},                       // 15
    {u"A mérnök az iroda", u"ül.", u"A mérnök az irodában", none},                    // 16
    {u"Az újságíró a pályaudvar", u"vár.", u"Az újságíró a pályaudvaron", none},      // 17
    {u"A kép a fal", u"van.", u"A kép a falon", none},                                // 18
    {u"Az autó a parkoló", u"áll.", u"Az autó a parkolóban", none},                   // 19
    {u"A pincér az utca", u"siet.", u"A pincér az utcán", none},                      // 20
    {u"A magyaróra a négyes terem", u"van.", u"A magyaróra a négyes teremben", none}, // 21
    {u"A laboratórium a B épület", u"van.", u"A laboratórium a B épületben", none},   // 22
    {u"János a posta", u"vár.", u"János a postán", none},                             // 23
    {u"A trafik a tér", u"van.", u"A trafik a téren", none},                          // 24
    {u"A füzet az asztal", u"van.", u"A füzet az asztalon", none},                    // 25
    {u"A könyv a szék", u"van.", u"A könyv a széken", none},                          // 26
    {u"A Margitsziget Budapest", u"van.", u"A Margitsziget Budapesten", none},        // 27
    {u"Ez a templom Debrecen", u"van.", u"Ez a templom Debrecenben", none},           // 28
    {u"A gyümölcs a fa", u"van.", u"A gyümölcs a fán", none},                         // 29
    {u"A tanárnő a buszmegálló", u"áll.", u"A tanárnő a buszmegállóban", none},       // 30
    {u"Debrecen Magyarország", u"van.", u"Debrecen Magyarországon", none},            // 31
    {u"Berlin Németország", u"van.", u"Berlin Németországban", none},                 // 32
    {u"Karin Berlin", u"van.", u"Karin Berlinben", none},                             // 33
    {u"A lift", u"állok.", u"A liftben", none},                                       // 34
    {u"A bank", u"fizetsz.", u"A bankban", none},                                     // 35
    // Exercise 5: the direct object, "-t" and its forms
    {u"Két zsemle", u"kérek.", u"Két zsemlét", none},                      // 36
    {u"Nem kérek tej", u".", u"Nem kérek tejet", none},                    // 37
    {u"Mi", u"kérsz?", u"Mit", none},                                      // 38
    {u"Kati nem kér szendvics", u".", u"Kati nem kér szendvicset", none},  // 39
    {u"Kérsz gyümölcs", u"?", u"Kérsz gyümölcsöt", none},                  // 40
    {u"Ő kóla", u"kér.", u"Ő kólát", none},                                // 41
    {u"Én tea", u"kérek.", u"Én teát", none},                              // 42
    {u"Ötszázhatvan forint", u"fizetek.", u"Ötszázhatvan forintot", none}, // 43
    {u"Mennyi", u"fizetek?", u"Mennyit", none},                            // 44
    {u"Egy kóla", u"kérek.", u"Egy kólát", none},                          // 45
    {u"Egy doboz cigaretta", u"kérek.", u"Egy doboz cigarettát", none},    // 46
    {u"Nem kérek kávé", u".", u"Nem kérek kávét", none},                   // 47
    {u"Kér kávé", u"?", u"Kér kávét", none},                               // 48
    {u"Könyv", u"olvasok.", u"Könyvet", none},                             // 49
    {u"Kérsz gyümölcs", u"?", u"Kérsz gyümölcsöt", none},                  // 50
    {u"Két boríték", u"kérek.", u"Két borítékot", none},                   // 51
    {u"Nem kérek bélyeg", u".", u"Nem kérek bélyeget", none},              // 52
    {u"John Miller egy szoba", u"kér.", u"John Miller egy szobát", none},  // 53
    {u"János két toll", u"kér.", u"János két tollat", none},               // 54
    {u"Kérek egy füzet", u".", u"Kérek egy füzetet", none},                // 55
    // Exercise 6: the ending of the verb, first, second or third person
    {u"Itt tanul", u".", u"Itt tanulok", first},                           // 56
    {u"Nem siet", u"?", u"Nem sietsz", second},                            // 57
    {u"Ő is beszél", u"angolul.", u"Ő is beszél", none},                   // 58
    {u"Az ablak mellett ül", u".", u"Az ablak mellett ülök", first},       // 59
    {u"Én pihen", u".", u"Én pihenek", none},                              // 60
    {u"Te tanul", u".", u"Te tanulsz", none},                              // 61
    {u"Ő sétál", u".", u"Ő sétál", none},                                  // 62
    {u"Nagyon örül", u".", u"Nagyon örülök", first},                       // 63
    {u"Nem beszél", u"németül.", u"Nem beszélek", first},                  // 64
    {u"Beszél", u"franciául?", u"Beszélsz", second},                       // 65
    {u"Egy könyvet olvas", u".", u"Egy könyvet olvasok", first},           // 66
    {u"Mit kér", u"?", u"Mit kérsz", second},                              // 67
    {u"Mit kér", u"?", u"Mit kér", third},                                 // 68
    {u"Mit parancsol", u"?", u"Mit parancsol", third},                     // 69
    {u"Milyen nyelven beszél", u"?", u"Milyen nyelven beszél", third},     // 70
    {u"Mennyit fizet", u"?", u"Mennyit fizetek", first},                   // 71
    {u"Nem örül", u"?", u"Nem örülsz", second},                            // 72
    {u"Hol vár", u"?", u"Hol vársz", second},                              // 73
    {u"Az egyetemen tanul", u".", u"Az egyetemen tanulok", first},         // 74
    {u"Anna a szobában pihen", u".", u"Anna a szobában pihen", none},      // 75
    {u"A pályaudvar előtt áll", u".", u"A pályaudvar előtt állok", first}, // 76
    {u"Az utcán siet", u".", u"Az utcán sietek", first},                   // 77
    {u"A fák alatt sétál", u".", u"A fák alatt sétálok", first},           // 78
    {u"Te is itt tanul", u".", u"Te is itt tanulsz", second},              // 79
    {u"Ezer forintot fizet", u".", u"Ezer forintot fizetek", first},       // 80
}};

} // namespace SentenceBanks
