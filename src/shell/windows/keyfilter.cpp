#include "shell/windows/keyfilter.h"

#include "shell/windows/guard.h"
#include "shell/windows/module1.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <iterator>

// Tested in this order; the typed codes all differ, so the order changes no result.
const KeySubstitution hungarianKeyTable[18] = {
    {39, 225},  // '  á
    {59, 233},  // ;  é
    {96, 237},  // `  í
    {92, 251},  // \  ű
    {91, 245},  // [  ő
    {45, 252},  // -  ü
    {48, 246},  // 0  ö
    {93, 250},  // ]  ú
    {61, 243},  // =  ó
    {34, 193},  // "  Á
    {58, 201},  // :  É
    {126, 205}, // ~  Í
    {124, 219}, // |  Ű
    {123, 213}, // {  Ő
    {95, 220},  // _  Ü
    {41, 214},  // )  Ö
    {125, 218}, // }  Ú
    {43, 211},  // +  Ó
};

namespace {
// The upper half of Windows-1250, from 0x80 on; 0 marks the five codes the code page leaves
// unassigned. The lower half is ASCII. A table rather than a codec: a converter opened per key
// press loads a megabyte of conversion data for 128 characters.
constexpr char16_t upperHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};
} // namespace

std::optional<int> windows1250Code(QChar character)
{
    const char16_t unicode = character.unicode();
    if (unicode < 0x80)
        return unicode;
    const auto *found = std::find(std::begin(upperHalf), std::end(upperHalf), unicode);
    if (found == std::end(upperHalf))
        return std::nullopt;
    return 0x80 + int(found - std::begin(upperHalf));
}

QChar fromWindows1250(int code)
{
    if (code < 0 || code > 0xFF)
        return QChar();
    return code < 0x80 ? QChar(code) : QChar(upperHalf[code - 0x80]);
}

bool HungarianKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    // The key enters here: should the substitution fail, the key goes on as it was typed.
    const QChar letter = guardedOr(QChar(), [&] {
        const std::optional<int> typed = windows1250Code(text.front());
        if (!typed)
            return QChar();
        int code = *typed;
        Module1::hunchar(code);
        return code == *typed ? QChar() : fromWindows1250(code);
    });
    if (letter.isNull())
        return false;
    // The box gets the same key press with the letter as its text, so undo and the rest of the
    // normal typing path still apply.
    QKeyEvent replaced(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                       key->nativeVirtualKey(), key->nativeModifiers(), QString(letter),
                       key->isAutoRepeat(), key->count(), key->device());
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}
