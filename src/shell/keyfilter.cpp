#include "keyfilter.h"

#include "desktop.h"
#include "module1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStringEncoder>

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

void Module1::hunchar(int &keyAscii)
{
    guarded([&] {
        for (const KeySubstitution &row : hungarianKeyTable) {
            if (keyAscii == row.typed) {
                keyAscii = row.replacement;
                return;
            }
        }
    });
}

std::optional<int> windows1250Code(QChar character)
{
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder.encode(QStringView(&character, 1));
    if (encoder.hasError() || encoded.size() != 1)
        return std::nullopt;
    return static_cast<unsigned char>(encoded.front());
}

QChar fromWindows1250(int code)
{
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    const char byte = static_cast<char>(code);
    const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
    return decoded.size() == 1 ? decoded.front() : QChar();
}

bool HungarianKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    const std::optional<int> typed = windows1250Code(text.front());
    if (!typed)
        return false;
    int code = *typed;
    Module1::hunchar(code);
    if (code == *typed)
        return false;
    const QChar letter = fromWindows1250(code);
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
