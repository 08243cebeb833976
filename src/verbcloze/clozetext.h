#pragma once

// The material of exercise 8: a short text about the student Albert, cut into fixed pieces and
// gaps laid out in five rows, and the verb form that each gap takes for each person.

#include <QString>
#include <QStringView>
#include <Qt>

#include <array>

namespace ClozeText {

// Every box of the text is this high, in twips.
constexpr int boxHeight = 435;

// A fixed piece of the text. Its box shows the words and then a line break.
struct Piece {
    int left; // twips
    int top;
    int width;
    QStringView words;
    Qt::Alignment alignment;
};
extern const std::array<Piece, 14> pieces;

// A gap for a verb form; the index is the gap's number, in reading order.
struct Gap {
    int left; // twips
    int top;
    int width;
};
extern const std::array<Gap, 10> gaps;

// The words of the text before and after a gap, in reading order, with one space between words:
// what a listener needs to hear to fill it. The text opens with the given first word.
QString textAround(std::size_t gap, QStringView firstWord);

// The verbs the learner is to use, named above the text.
extern const QStringView verbs;

// The persons the text can be about, in the order the selector offers them.
struct Person {
    QStringView entry;     // the selector's entry
    QStringView firstWord; // the text's first word in that person
};
extern const std::array<Person, 3> persons;
// What the selector shows before a person has been chosen.
extern const QStringView noPerson;

// The verb form of each gap: first person singular (én), second (te), third (Albert). Albert's
// first four gaps stay empty: "Ez Albert. Angol. 21 éves. Diák." needs no verb.
extern const std::array<QStringView, 10> ige1;
extern const std::array<QStringView, 10> ige2;
extern const std::array<QStringView, 10> ige3;

} // namespace ClozeText
