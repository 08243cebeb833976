#include "session.h"
#include "testmain.h"

#include "shell/windows/keyfilter.h"
#include "shell/windows/module1.h"
#include "wordsuffix/z03d1.h"

#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

namespace {
// The codes that Windows-1250 leaves without a character.
const QList<int> unassigned{0x81, 0x83, 0x88, 0x90, 0x98};
} // namespace

class KeySubstitutionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedKeyBecomesLetter_data();
    void typedKeyBecomesLetter();
    void otherKeysPassUnchanged();
    void codePageAgreesWithCodec_data();
    void codePageAgreesWithCodec();
    void everyCharacterAgreesWithCodec();
    void answerBoxesFilterTypingButNotPasting();
};

void KeySubstitutionTest::typedKeyBecomesLetter_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");
    const struct {
        char typed;
        int code;
        const char16_t *letter;
    } rows[] = {
        {'\'', 225, u"á"}, {';', 233, u"é"}, {'`', 237, u"í"}, {'\\', 251, u"ű"}, {'[', 245, u"ő"},
        {'-', 252, u"ü"},  {'0', 246, u"ö"}, {']', 250, u"ú"}, {'=', 243, u"ó"},  {'"', 193, u"Á"},
        {':', 201, u"É"},  {'~', 205, u"Í"}, {'|', 219, u"Ű"}, {'{', 213, u"Ő"},  {'_', 220, u"Ü"},
        {')', 214, u"Ö"},  {'}', 218, u"Ú"}, {'+', 211, u"Ó"},
    };
    for (const auto &row : rows)
        QTest::addRow("%c", row.typed)
            << QChar(QLatin1Char(row.typed)) << row.code << QString::fromUtf16(row.letter);
}

void KeySubstitutionTest::typedKeyBecomesLetter()
{
    QFETCH(QChar, typed);
    QFETCH(int, code);
    QFETCH(QString, letter);

    int key = typed.unicode();
    Module1::hunchar(key);
    QCOMPARE(key, code);
    QCOMPARE(QString(fromWindows1250(code)), letter);

    Session session;
    session.module1().exnum = 1;
    session.program().wordSuffixWindow().show();
    auto *box = controlOf<QLineEdit>(QStringLiteral("z03d1"), QStringLiteral("Text2"));
    QVERIFY(box);
    typeKeys(box, QStringLiteral("x") + typed + QStringLiteral("y"));
    QCOMPARE(box->text(), QStringLiteral("x") + letter + QStringLiteral("y"));
}

void KeySubstitutionTest::otherKeysPassUnchanged()
{
    // Letters, the other digits, space, control keys, and letters that arrive accented already.
    for (int code : {8, 13, 32, 49, 57, 65, 97, 122, 225, 245, 251, 213, 0, 255}) {
        int key = code;
        Module1::hunchar(key);
        QCOMPARE(key, code);
    }
    // ő and ű are the Windows-1250 letters, not the Latin-1 ones at the same codes.
    QCOMPARE(fromWindows1250(245), QChar(0x0151));
    QCOMPARE(fromWindows1250(251), QChar(0x0171));
    QCOMPARE(windows1250Code(QChar(0x0150)), std::optional<int>(213));
    QCOMPARE(windows1250Code(QChar(0x00F5)), std::optional<int>()); // õ is not in the code page
}

// The program's own table of Windows-1250 against Qt's codec, byte by byte. The codec also
// carries the five codes the code page leaves unassigned through, as the C1 controls of the
// same value; the table has no character for them.
void KeySubstitutionTest::codePageAgreesWithCodec_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("assigned");
    for (int code = 0; code <= 0xFF; ++code)
        QTest::addRow("0x%02X", code) << code << !unassigned.contains(code);
}

void KeySubstitutionTest::codePageAgreesWithCodec()
{
    QFETCH(int, code);
    QFETCH(bool, assigned);

    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    QVERIFY2(decoder.isValid(), "Qt has no windows-1250 codec to compare with");
    const char byte = char(code);
    const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
    QVERIFY(!decoder.hasError());
    QCOMPARE(decoded.size(), 1);
    if (!assigned) {
        QCOMPARE(decoded.front(), QChar(code));
        QCOMPARE(fromWindows1250(code), QChar());
        QCOMPARE(windows1250Code(QChar(code)), std::optional<int>());
        return;
    }
    QCOMPARE(fromWindows1250(code), decoded.front());
    QCOMPARE(windows1250Code(decoded.front()), std::optional<int>(code));
}

// Every UTF-16 unit that the codec writes as one code page byte and reads back the same (no
// best-fit stand-ins) has that code in the table, and nothing else has a code.
void KeySubstitutionTest::everyCharacterAgreesWithCodec()
{
    int withCode = 0;
    for (int unicode = 0; unicode <= 0xFFFF; ++unicode) {
        // Fresh converters for every character: an error would stay with them.
        QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
        QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
        QVERIFY2(encoder.isValid() && decoder.isValid(),
                 "Qt has no windows-1250 codec to compare with");
        const QChar character(unicode);
        const QByteArray encoded = encoder.encode(QStringView(&character, 1));
        std::optional<int> expected;
        if (!encoder.hasError() && encoded.size() == 1 &&
            QString(decoder.decode(encoded)) == QString(character))
            expected = static_cast<unsigned char>(encoded.front());
        if (expected && unassigned.contains(*expected))
            expected.reset(); // the codec's pass-through of the unassigned codes
        QVERIFY2(windows1250Code(character) == expected,
                 qPrintable(QStringLiteral("U+%1").arg(unicode, 4, 16, QLatin1Char('0'))));
        withCode += expected.has_value();
    }
    QCOMPARE(withCode, 251);
}

void KeySubstitutionTest::answerBoxesFilterTypingButNotPasting()
{
    Session session;
    session.module1().exnum = 1;
    session.program().wordSuffixWindow().show();
    auto *box = controlOf<QLineEdit>(QStringLiteral("z03d1"), QStringLiteral("Text2"));
    QVERIFY(box);
    typeKeys(box, QStringLiteral("h'z ő0ű\u4e2d"));
    QCOMPARE(box->text(), QStringLiteral("ház őöű\u4e2d"));
    box->insert(QStringLiteral("'0;")); // pasted text is not typed
    QCOMPARE(box->text(), QStringLiteral("ház őöű\u4e2d'0;"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("ház őöű\u4e2d'0"));
    box->undo();
    QCOMPARE(box->text(), QStringLiteral("ház őöű\u4e2d'0;"));
}

ZIRMO_TEST_CLASS(KeySubstitutionTest)
#include "tst_keys.moc"
