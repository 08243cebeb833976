#include "session.h"
#include "testmain.h"

#include "shell/keyfilter.h"
#include "shell/module1.h"
#include "wordsuffix/z03d1.h"

#include <QLineEdit>
#include <QTest>

class KeySubstitutionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedKeyBecomesLetter_data();
    void typedKeyBecomesLetter();
    void otherKeysPassUnchanged();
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
