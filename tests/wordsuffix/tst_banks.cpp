/*
 * Plays each item of the three word banks once, checking its prompt, several wrong answers and its
 * key. The expected words are written out here instead of being read from WordBanks, so a change
 * in a bank shows up as a failure. For each row a new Learner opens the exercise, fixes the random
 * draw so that the row's item comes up, types the near misses one after another and then the key.
 * The log tells the outcome: empty after each miss, the starred key at the end.
 */
#include "learner.h"
#include "testmain.h"

namespace {
// The index counts from 0 within its exercise and must match the item's place in the bank, as
// everyItem() uses it both to force the draw and to decide whether Plus is needed. A prompt may
// recur in other exercises with another key: "ház" has "házban", "házon" and "házat".
struct Row {
    int exercise;
    int index;
    const char16_t *prompt;
    const char16_t *key;
};

// Every item of the three exercises, as the learner must see and answer it.
const Row items[] = {
    {1, 0, u"autó", u"autóban"},
    {1, 1, u"taxi", u"taxiban"},
    {1, 2, u"templom", u"templomban"},
    {1, 3, u"bár", u"bárban"},
    {1, 4, u"ház", u"házban"},
    {1, 5, u"bank", u"bankban"},
    {1, 6, u"trafik", u"trafikban"},
    {1, 7, u"szekrény", u"szekrényben"},
    {1, 8, u"épület", u"épületben"},
    {1, 9, u"lift", u"liftben"},
    {1, 10, u"büfé", u"büfében"},
    {1, 11, u"étterem", u"étteremben"},
    {1, 12, u"rendelő", u"rendelőben"},
    {1, 13, u"szoba", u"szobában"},
    {1, 14, u"szálloda", u"szállodában"},
    {1, 15, u"táska", u"táskában"},
    {1, 16, u"fürdőszoba", u"fürdőszobában"},
    {1, 17, u"utca", u"utcában"},
    {1, 18, u"múzeum", u"múzeumban"},
    {1, 19, u"ágy", u"ágyban"},
    {1, 20, u"autóbusz", u"autóbuszban"},
    {1, 21, u"parkoló", u"parkolóban"},
    {1, 22, u"boríték", u"borítékban"},
    {1, 23, u"iroda", u"irodában"},
    {1, 24, u"kávé", u"kávéban"},
    {1, 25, u"könyvtár", u"könyvtárban"},
    {1, 26, u"stúdió", u"stúdióban"},
    {1, 27, u"pénztár", u"pénztárban"},
    {1, 28, u"laboratórium", u"laboratóriumban"},
    {1, 29, u"kerület", u"kerületben"},
    {1, 30, u"könyv", u"könyvben"},
    {1, 31, u"terem", u"teremben"},
    {1, 32, u"zsemle", u"zsemlében"},
    {2, 0, u"asztal", u"asztalon"},
    {2, 1, u"pályaudvar", u"pályaudvaron"},
    {2, 2, u"út", u"úton"},
    {2, 3, u"ágy", u"ágyon"},
    {2, 4, u"Magyarország", u"Magyarországon"},
    {2, 5, u"boríték", u"borítékon"},
    {2, 6, u"fal", u"falon"},
    {2, 7, u"híd", u"hídon"},
    {2, 8, u"szekrény", u"szekrényen"},
    {2, 9, u"emelet", u"emeleten"},
    {2, 10, u"földszint", u"földszinten"},
    {2, 11, u"egyetem", u"egyetemen"},
    {2, 12, u"tér", u"téren"},
    {2, 13, u"Budapest", u"Budapesten"},
    {2, 14, u"repülőtér", u"repülőtéren"},
    {2, 15, u"szék", u"széken"},
    {2, 16, u"könyv", u"könyvön"},
    {2, 17, u"föld", u"földön"},
    {2, 18, u"gyömülcs", u"gyömülcsön"},
    {2, 19, u"taxi", u"taxin"},
    {2, 20, u"posta", u"postán"},
    {2, 21, u"Buda", u"Budán"},
    {2, 22, u"autó", u"autón"},
    {2, 23, u"ház", u"házon"},
    {2, 24, u"sziget", u"szigeten"},
    {2, 25, u"fa", u"fán"},
    {2, 26, u"kép", u"képen"},
    {2, 27, u"lépcső", u"lépcsőn"},
    {2, 28, u"doboz", u"dobozon"},
    {2, 29, u"füzet", u"füzeten"},
    {3, 0, u"füzet", u"füzetet"},
    {3, 1, u"tea", u"teát"},
    {3, 2, u"kávé", u"kávét"},
    {3, 3, u"zsemle", u"zsemlét"},
    {3, 4, u"fal", u"falat"},
    {3, 5, u"szendvics", u"szendvicset"},
    {3, 6, u"cigaretta", u"cigarettát"},
    {3, 7, u"boríték", u"borítékot"},
    {3, 8, u"gyümölcs", u"gyümölcsöt"},
    {3, 9, u"bélyeg", u"bélyeget"},
    {3, 10, u"ceruza", u"ceruzát"},
    {3, 11, u"képeslap", u"képeslapot"},
    {3, 12, u"toll", u"tollat"},
    {3, 13, u"tej", u"tejet"},
    {3, 14, u"ház", u"házat"},
    {3, 15, u"könyv", u"könyvet"},
    {3, 16, u"föld", u"földet"},
    {3, 17, u"autó", u"autót"},
    {3, 18, u"diák", u"diákot"},
    {3, 19, u"fiú", u"fiút"},
    {3, 20, u"híd", u"hidat"},
    {3, 21, u"kulcs", u"kulcsot"},
    {3, 22, u"mérnök", u"mérnököt"},
    {3, 23, u"múzeum", u"múzeumot"},
    {3, 24, u"szálloda", u"szállodát"},
    {3, 25, u"sziget", u"szigetet"},
    {3, 26, u"szoba", u"szobát"},
    {3, 27, u"tanárnő", u"tanárnőt"},
    {3, 28, u"újságíró", u"újságírót"},
    {3, 29, u"taxi", u"taxit"},
    {3, 30, u"ágy", u"ágyat"},
    {3, 31, u"bank", u"bankot"},
    {3, 32, u"buszmegálló", u"buszmegállót"},
    {3, 33, u"egyetem", u"egyetemet"},
    {3, 34, u"fa", u"fát"},
    {3, 35, u"kép", u"képet"},
    {3, 36, u"lámpa", u"lámpát"},
    {3, 37, u"lépcső", u"lépcsőt"},
    {3, 38, u"táska", u"táskát"},
    {3, 39, u"forint", u"forintot"},
    {3, 40, u"gyufa", u"gyufát"},
    {3, 41, u"kóla", u"kólát"},
    {3, 42, u"pogácsa", u"pogácsát"},
    {3, 43, u"szék", u"széket"},
    {3, 44, u"út", u"utat"},
    {3, 45, u"utca", u"utcát"},
};

// Answers that differ from a key by one thing the check must not forgive.
QStringList nearMisses(const QString &key)
{
    // For "autóban" the list is "Autóban", "autoban", "aut óban" and "autóba". A key with ő gains
    // one more, and a key without accents has one fewer.
    QStringList misses;
    QString flipped = key;
    // Reads the first letter without a check, so the key must not be empty.
    flipped[0] = key[0].isUpper() ? key[0].toLower() : key[0].toUpper();
    misses << flipped;
    // The two strings are matched by position and must stay equally long: ő is at 5 in the first,
    // and position 5 in the second holds o.
    static const QString accented = QStringLiteral("áéíóöőúü");
    static const QString plain = QStringLiteral("aeiooouu");
    for (qsizetype i = 0; i < key.size(); ++i) {
        // Only the first accented letter loses its accent, so "szállodában" gives "szallodában".
        // One lost accent must be enough to make an answer wrong.
        if (const qsizetype at = accented.indexOf(key[i]); at >= 0) {
            QString unaccented = key;
            unaccented[i] = plain[at];
            misses << unaccented;
            break;
        }
    }
    // ő is the Central European letter; the Latin-1 õ at the same code is a different one.
    if (key.contains(QChar(0x0151)))
        misses << QString(key).replace(QChar(0x0151), QChar(0x00F5));
    // Spaces around an answer are ignored, but one in the middle must count. The halves split at
    // size / 2, so the seven letters of "autóban" part after the third.
    misses << key.left(key.size() / 2) + QLatin1Char(' ') + key.mid(key.size() / 2);
    misses << key.left(key.size() - 1);
    return misses;
}
} // namespace

class WordBankTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyItem_data();
    void everyItem();
};

void WordBankTest::everyItem_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("key");
    // Rows are named by exercise and index, so "2/16" leads to its line in the table.
    for (const Row &row : items)
        QTest::addRow("%d/%d", row.exercise, row.index)
            << row.exercise << row.index << QString::fromUtf16(row.prompt)
            << QString::fromUtf16(row.key);
}

void WordBankTest::everyItem()
{
    QFETCH(int, exercise);
    QFETCH(int, index);
    QFETCH(QString, prompt);
    QFETCH(QString, key);

    // Both arrays are indexed by exercise - 1. The second holds the full bank sizes, which equal
    // the number of rows per exercise above; a new item needs its row and a higher count here.
    const int standard[] = {18, 22, 17};
    const int all[] = {33, 30, 46};
    // The standard variant draws only from the first items of a bank, and the rest need Plus. Item
    // 13 of exercise 1 is below 18 and is drawn from 18; item 17 of exercise 3 is not below 17, so
    // it needs Plus and is drawn from 46.
    const bool plusOnly = index >= standard[exercise - 1];
    const int range = plusOnly ? all[exercise - 1] : standard[exercise - 1];

    Learner learner;
    learner.open(exercise);
    if (plusOnly)
        learner.click("Command9");
    // Set before Start, which draws the first word. One value is enough, because a wrong answer
    // keeps the item on show and the next draw comes only after the right one, when the prompt is
    // no longer checked.
    learner.session.setRandomValues({pick(index, range)});
    learner.start();
    QCOMPARE(learner.word()->text(), prompt);

    for (const QString &miss : nearMisses(key)) {
        // Both boxes are emptied because the answer is the two taken together and a wrong answer
        // leaves its text standing. The whole miss then goes into the suffix box.
        Learner::erase(learner.word());
        Learner::erase(learner.suffix());
        typeKeys(learner.suffix(), miss);
        learner.enter();
        const QList<ShownMessage> messages = learner.session.takeMessages();
        // The icon is checked too, since the message for a finished run is also a single box but
        // has the Critical icon.
        QVERIFY2(messages.size() == 1 && messages[0].icon == QMessageBox::Warning,
                 qPrintable(miss));
        QVERIFY(learner.log().isEmpty());
    }
    // The word box needs no erasing here: the loop has run at least once and left it empty.
    Learner::erase(learner.suffix());
    typeKeys(learner.suffix(), key);
    learner.enter();
    // The star marks an item that was answered wrongly before it was right, so for the first row
    // the log reads "autóban*; ".
    QCOMPARE(learner.log(), key + QStringLiteral("*; "));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

ZIRMO_TEST_CLASS(WordBankTest)
#include "tst_banks.moc"
