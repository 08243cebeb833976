#include "clozetext.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace ClozeText {

namespace {
// Rows are 600 twips apart and boxes 435 high, which leaves 165 twips free between rows.
constexpr int row1 = 1680;
constexpr int row2 = 2280;
constexpr int row3 = 2880;
constexpr int row4 = 3480;
constexpr int row5 = 4080;
constexpr Qt::Alignment centred = Qt::AlignHCenter;
constexpr Qt::Alignment left = Qt::AlignLeft;
} // namespace

// Two spaces follow a full stop or a comma inside a piece, three follow "Budapesten.".
const std::array<Piece, 14> pieces = {{
    {120, row1, 855, u"Ez", centred},                                 // 0, the first word
    {960, row1, 1215, u"Albert", centred},                            // 1
    {3480, row1, 1215, u".  Angol", left},                            // 2
    {5880, row1, 1455, u".  21 éves", left},                          // 3
    {8640, row1, 375, u".", centred},                                 // 4
    {120, row2, 855, u"Diák", centred},                               // 5
    {2280, row2, 4695, u".  A Zendrői Egyetemen", left},              // 6
    {8520, row2, 375, u".", centred},                                 // 7
    {120, row3, 735, u"Nem", centred},                                // 8
    {2400, row3, 1815, u"németül,  de", centred},                     // 9
    {5640, row3, 2895, u"franciául.  Magyarul", centred},             // 10
    {1920, row4, 4575, u"Budapesten.   Most a könyvtárban", centred}, // 11
    {7680, row4, 855, u",  és", left},                                // 12
    {1320, row5, 375, u".", centred},                                 // 13
}};

// Neighbours in a row overlap by 15 twips, pieces and gaps alike: piece 1 ends at 960 + 1215 =
// 2175 and gap 0 starts at 2160. A changed width therefore moves everything to its right.
const std::array<Gap, 10> gaps = {{
    {2160, row1, 1335}, // 0  Ez Albert [0].
    {4680, row1, 1215}, // 1  Angol [1].
    {7320, row1, 1335}, // 2  21 éves [2].
    {960, row2, 1335},  // 3  Diák [3].
    {6960, row2, 1575}, // 4  A Zendrői Egyetemen [4].
    {840, row3, 1575},  // 5  Nem [5] németül,
    {4200, row3, 1455}, // 6  de [6] franciául.
    {120, row4, 1815},  // 7  Magyarul [7] Budapesten.
    {6480, row4, 1215}, // 8  Most a könyvtárban [8],
    {120, row5, 1215},  // 9  és [9].
}};

QString textAround(std::size_t gap, QStringView firstWord)
{
    // The boxes in reading order: row by row, left to right; a gap is marked by its number.
    struct Box {
        int top;
        int left;
        int piece; // -1 for a gap
        std::size_t gap;
    };
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        boxes.push_back({pieces[i].top, pieces[i].left, int(i), 0});
    for (std::size_t i = 0; i < gaps.size(); ++i)
        boxes.push_back({gaps[i].top, gaps[i].left, -1, i});
    std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    const auto at = std::find_if(boxes.begin(), boxes.end(),
                                 [gap](const Box &box) { return box.piece < 0 && box.gap == gap; });
    if (at == boxes.end())
        return {};
    const auto words = [firstWord](const Box &box) {
        return (box.piece == 0 ? firstWord : pieces[std::size_t(box.piece)].words).toString();
    };
    QStringList before;
    for (auto box = at; box != boxes.begin() && (box - 1)->piece >= 0; --box)
        before.prepend(words(*(box - 1)));
    QStringList after;
    for (auto box = at + 1; box != boxes.end() && box->piece >= 0; ++box)
        after.append(words(*box));
    // The words before begin after the end of the sentence before; the words after are joined
    // as the text joins them, a full stop or a comma straight after the gap.
    QString said = before.join(QLatin1Char(' ')).simplified();
    while (!said.isEmpty() &&
           (said.front() == u'.' || said.front() == u',' || said.front() == u' '))
        said.remove(0, 1);
    const QString rest = after.join(QLatin1Char(' ')).simplified();
    said += QStringLiteral(", gap");
    if (!rest.isEmpty())
        said += (rest.front() == u'.' || rest.front() == u',' ? QString() : QStringLiteral(", ")) +
                rest;
    return said;
}

const QStringView verbs = u"beszél, olvas, tanul, ül, (van)";

// ClozeRun::choosePerson() compares the selector's text with these entries by position, so their
// order must match its three branches.
const std::array<Person, 3> persons = {{
    {u"Albert", u"Ez"},
    {u"én", u"Én"},
    {u"te", u"Te"},
}};

const QStringView noPerson = u"Ki?";

// An answer must equal its form exactly, including case and accents; only surrounding spaces are
// trimmed beforehand.
const std::array<QStringView, 10> ige1 = {
    u"vagyok",   u"vagyok",   u"vagyok",  u"vagyok", u"tanulok",
    u"beszélek", u"beszélek", u"tanulok", u"ülök",   u"olvasok",
};

const std::array<QStringView, 10> ige2 = {
    u"vagy",     u"vagy",     u"vagy",    u"vagy", u"tanulsz",
    u"beszélsz", u"beszélsz", u"tanulsz", u"ülsz", u"olvasol",
};

const std::array<QStringView, 10> ige3 = {
    u"", u"", u"", u"", u"tanul", u"beszél", u"beszél", u"tanul", u"ül", u"olvas",
};

} // namespace ClozeText
