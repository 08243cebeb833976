/*
 * Plays each item of exercise 7 through the window itself. The table holds the numeral, key, noun
 * and plate that are expected, and everyItem_data turns its entries into test rows. For one row,
 * everyItem fixes the random draws so that the item comes up, tries the wrong answers that
 * nearMisses derives from the key, and then answers right twice. The misses have to come first:
 * they are why the first right answer is starred and the item stays in play for a second showing.
 */
#include "learner.h"
#include "testmain.h"

namespace {
// One expected item. Its position in the table is its index in the item bank, so an entry cannot
// be moved or dropped on its own.
struct Row {
    const char16_t *numeral;
    const char16_t *key;
    const char16_t *noun;
    bool plate;
};

// Every item of exercise 7, index for index, as the learner must see and answer it.
const Row items[] = {
    {u"3", u"a hármas", u"szoba", true},
    {u"II.", u"a második", u"emelet", false},
    {u"2", u"két", u"épület", false},
    {u"3.", u"a harmadik", u"lecke", false},
    {u"15", u"a tizenötös", u"terem", true},
    {u"10", u"tíz", u"pogácsa", false},
    {u"298", u"kétszázkilencvennyolc", u"forint", false},
    {u"12.", u"a tizenkettedik", u"magyaróra", false},
    {u"112", u"a száztizenkettes", u"szoba", true},
    {u"7", u"a hetes", u"autóbusz", true},
    {u"32", u"harminckét", u"éves", false},
    {u"6", u"hat", u"zsemle", false},
    {u"XII.", u"a tizenkettedik", u"kerület", false},
    {u"24", u"huszonnégy", u"forint", false},
    {u"5", u"az ötös", u"autóbusz", true},
    {u"52", u"ötvenkét", u"könyv", false},
    {u"14", u"tizennégy", u"ceruza", false},
    {u"1.", u"az első", u"utca", false},
    {u"8", u"nyolc", u"boríték", false},
    {u"547", u"ötszáznegyvenhét", u"forint", false},
    {u"20", u"húsz", u"bélyeg", false},
    {u"4", u"négy", u"doboz gyufa", false},
    {u"4", u"a négyes", u"ajtó", true},
    {u"4.", u"a negyedik", u"szék", false},
    {u"15", u"tizenöt", u"képeslap", false},
    {u"18", u"a tizennyolcas", u"tanterem", true},
    {u"5.", u"az ötödik", u"buszmegálló", false},
    {u"6", u"a hatos", u"kulcs", true},
    {u"9", u"kilenc", u"lány", false},
    {u"2", u"két", u"fiú", false},
    {u"XXI.", u"a huszonegyedik", u"kerület", false},
    {u"VII.", u"a hetedik", u"emelet", false},
    {u"1", u"az egyes", u"pénztár", true},
};

// Answers that differ from a key by one thing the check must not forgive.
QStringList nearMisses(const QString &key)
{
    QStringList misses;
    QString capital = key;
    capital[0] = capital[0].toUpper();
    misses << capital;
    if (key.startsWith(QLatin1String("a ")) || key.startsWith(QLatin1String("az "))) {
        // "a hármas" gives "hármas" and then "az hármas"; "az első" gives "első" and then "a
        // első".
        misses << key.mid(key.indexOf(u' ') + 1); // no article
        // the other article
        misses << (key.startsWith(QLatin1String("az ")) ? u'a' + key.mid(2)
                                                        : QStringLiteral("az") + key.mid(1));
    } else {
        misses << QStringLiteral("a ") + key;
    }
    static const QString accented = QStringLiteral("áéíóöőúü");
    static const QString plain = QStringLiteral("aeiooouu");
    // The two strings run in parallel, so the position found in one picks the letter from the
    // other. Only the first accented letter is changed: "a hármas" gives "a harmas", while "hat"
    // has none and adds no miss here.
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (const qsizetype at = accented.indexOf(key[i]); at >= 0) {
            QString unaccented = key;
            unaccented[i] = plain[at];
            misses << unaccented;
            break;
        }
    }
    // ő is the Central European letter; the Latin-1 õ at the same code is another one.
    if (key.contains(QChar(0x0151)))
        misses << QString(key).replace(QChar(0x0151), QChar(0x00F5));
    // Before a noun two is "két"; "kettő" is the form that stands alone.
    if (key.contains(QLatin1String("két")))
        misses << QString(key).replace(QLatin1String("két"), QStringLiteral("kettő"));
    misses << key.left(key.size() - 1);
    // Splits the last word with a space. In "a hármas" the last space is at 1, so middle is 1 + 1
    // + (8 - 1) / 2 = 5 and the miss is "a hár mas". Without a space lastIndexOf gives -1, and
    // "két" becomes "ké t".
    const qsizetype middle = key.lastIndexOf(u' ') + 1 + (key.size() - key.lastIndexOf(u' ')) / 2;
    misses << key.left(middle) + u' ' + key.mid(middle);
    return misses;
}
} // namespace

class NumberItemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyItem_data();
    void everyItem();
};

void NumberItemsTest::everyItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("plate");
    // The table and the bank meet by index alone. If their sizes differ, QCOMPARE returns here,
    // before a row is added.
    QCOMPARE(std::size(items), NumberItems::items.size());
    for (int i = 0; i < int(std::size(items)); ++i)
        QTest::addRow("%d", i) << i << QString::fromUtf16(items[i].numeral)
                               << QString::fromUtf16(items[i].key)
                               << QString::fromUtf16(items[i].noun) << items[i].plate;
}

void NumberItemsTest::everyItem()
{
    QFETCH(int, index);
    QFETCH(QString, numeral);
    QFETCH(QString, key);
    QFETCH(QString, noun);
    QFETCH(bool, plate);

    // Items 0 to 15 can come up without Plus, 16 to 32 only after it. pick needs the size of the
    // range in play: index 4 is picked out of 16, index 20 out of 33.
    const bool plusOnly = index >= 16;
    const int range = plusOnly ? 33 : 16;
    Learner learner;
    learner.open();
    if (plusOnly)
        learner.plus();
    // The first value serves the draw made by start(), the second the draw after the starred
    // answer, which has to bring the same item back.
    learner.session.setRandomValues({pick(index, range), pick(index, range)});
    learner.start();
    QCOMPARE(learner.numeral(), numeral);
    QCOMPARE(learner.noun(), noun);
    QCOMPARE(learner.plateShown(), plate);

    for (const QString &miss : nearMisses(key)) {
        learner.erase();
        typeKeys(learner.answer(), usKeys(miss));
        // Shows that the miss arrived in the box letter for letter, so the warning below answers
        // the miss itself and not a slip in typing.
        QCOMPARE(learner.typed(), miss);
        learner.enter();
        const QList<ShownMessage> messages = learner.session.takeMessages();
        QVERIFY2(messages.size() == 1 && messages[0].icon == QMessageBox::Warning &&
                     messages[0].text == msgwrong,
                 qPrintable(miss));
        QVERIFY(learner.log().isEmpty());
        QCOMPARE(learner.numeral(), numeral);
    }
    // Right after wrong answers: starred, and still in play, so it may come again at once.
    learner.erase();
    typeKeys(learner.answer(), usKeys(key));
    learner.enter();
    const QString entry = key + u' ' + noun;
    QCOMPARE(learner.log(), entry + QStringLiteral("*; "));
    QCOMPARE(learner.numeral(), numeral);
    QCOMPARE(learner.noun(), noun);
    // Right at the first attempt of a showing: it leaves play.
    typeKeys(learner.answer(), usKeys(key));
    learner.enter();
    QCOMPARE(learner.log(), entry + QStringLiteral("*; ") + entry + QStringLiteral("; "));
    // Numerals repeat ("15" and "4" each stand before two nouns), so the item now on show is
    // identified by numeral and noun together.
    QVERIFY(indexOf(learner.numeral(), learner.noun()) != index);
    QVERIFY(learner.session.takeMessages().isEmpty());
}

ZIRMO_TEST_CLASS(NumberItemsTest)
#include "tst_items.moc"
