/*
 * Checks the sentence bank of exercises 4 to 6 against a table written out by hand, by answering
 * each sentence in the window. everyItem forces one sentence on show, compares its stem, end and
 * person picture, submits the wrong answers built by nearMisses, and finally the right one, whose
 * log line must equal logLine. A wrong answer empties the gap but leaves the stem box as the
 * learner changed it, so the stem is put back after each miss. centralEuropeanLetters reads the
 * bank directly, without a window.
 */
#include "learner.h"
#include "testmain.h"

#include <QStringEncoder>

namespace {
// The index repeats the position of the row in the table. everyItem compares the two, so a row
// added or lost in the middle shows up as such and not as a wrong sentence.
struct Row {
    int index;
    const char16_t *stem;
    const char16_t *end;
    const char16_t *key;
    int person; // the person picture on show, 1 to 3, or 0 for none
};

// Every sentence of the three exercises, as the learner must see and answer it.
const Row items[] = {
    {0, u"A portás a földszint", u"áll.", u"A portás a földszinten", 0},
    {1, u"Az orvos a rendelő", u"ül.", u"Az orvos a rendelőben", 0},
    {2, u"A könyv a táska", u"van.", u"A könyv a táskában", 0},
    {3, u"Te az egyetem", u"tanulsz.", u"Te az egyetemen", 0},
    {4, u"A kulcs az asztal", u"van.", u"A kulcs az asztalon", 0},
    {5, u"A parkoló", u"várok.", u"A parkolóban", 0},
    {6, u"Éva a szoba", u"pihen", u"Éva a szobában", 0},
    {7, u"A táska a föld", u"van.", u"A táska a földön", 0},
    {8, u"Anna a könyvtár", u"olvas.", u"Anna a könyvtárban", 0},
    {9, u"A szálloda az V. kerület", u"van.", u"A szálloda az V. kerületben", 0},
    {10, u"Az autóbusz a híd", u"áll.", u"Az autóbusz a hídon", 0},
    {11, u"A Margitsziget", u"sétálok.", u"A Margitszigeten", 0},
    {12, u"Péter a szék", u"ül.", u"Péter a széken", 0},
    {13, u"A szoba a második emelet", u"van.", u"A szoba a második emeleten", 0},
    {14, u"A fürdőszoba a földszint", u"van.", u"A fürdőszoba a földszinten", 0},
    {15, u"A gyufa a doboz", u"van.", u"A gyufa a dobozban", 0},
    {16, u"A mérnök az iroda", u"ül.", u"A mérnök az irodában", 0},
    {17, u"Az újságíró a pályaudvar", u"vár.", u"Az újságíró a pályaudvaron", 0},
    {18, u"A kép a fal", u"van.", u"A kép a falon", 0},
    {19, u"Az autó a parkoló", u"áll.", u"Az autó a parkolóban", 0},
    {20, u"A pincér az utca", u"siet.", u"A pincér az utcán", 0},
    {21, u"A magyaróra a négyes terem", u"van.", u"A magyaróra a négyes teremben", 0},
    {22, u"A laboratórium a B épület", u"van.", u"A laboratórium a B épületben", 0},
    {23, u"János a posta", u"vár.", u"János a postán", 0},
    {24, u"A trafik a tér", u"van.", u"A trafik a téren", 0},
    {25, u"A füzet az asztal", u"van.", u"A füzet az asztalon", 0},
    {26, u"A könyv a szék", u"van.", u"A könyv a széken", 0},
    {27, u"A Margitsziget Budapest", u"van.", u"A Margitsziget Budapesten", 0},
    {28, u"Ez a templom Debrecen", u"van.", u"Ez a templom Debrecenben", 0},
    {29, u"A gyümölcs a fa", u"van.", u"A gyümölcs a fán", 0},
    {30, u"A tanárnő a buszmegálló", u"áll.", u"A tanárnő a buszmegállóban", 0},
    {31, u"Debrecen Magyarország", u"van.", u"Debrecen Magyarországon", 0},
    {32, u"Berlin Németország", u"van.", u"Berlin Németországban", 0},
    {33, u"Karin Berlin", u"van.", u"Karin Berlinben", 0},
    {34, u"A lift", u"állok.", u"A liftben", 0},
    {35, u"A bank", u"fizetsz.", u"A bankban", 0},
    {36, u"Két zsemle", u"kérek.", u"Két zsemlét", 0},
    {37, u"Nem kérek tej", u".", u"Nem kérek tejet", 0},
    {38, u"Mi", u"kérsz?", u"Mit", 0},
    {39, u"Kati nem kér szendvics", u".", u"Kati nem kér szendvicset", 0},
    {40, u"Kérsz gyümölcs", u"?", u"Kérsz gyümölcsöt", 0},
    {41, u"Ő kóla", u"kér.", u"Ő kólát", 0},
    {42, u"Én tea", u"kérek.", u"Én teát", 0},
    {43, u"Ötszázhatvan forint", u"fizetek.", u"Ötszázhatvan forintot", 0},
    {44, u"Mennyi", u"fizetek?", u"Mennyit", 0},
    {45, u"Egy kóla", u"kérek.", u"Egy kólát", 0},
    {46, u"Egy doboz cigaretta", u"kérek.", u"Egy doboz cigarettát", 0},
    {47, u"Nem kérek kávé", u".", u"Nem kérek kávét", 0},
    {48, u"Kér kávé", u"?", u"Kér kávét", 0},
    {49, u"Könyv", u"olvasok.", u"Könyvet", 0},
    {50, u"Kérsz gyümölcs", u"?", u"Kérsz gyümölcsöt", 0},
    {51, u"Két boríték", u"kérek.", u"Két borítékot", 0},
    {52, u"Nem kérek bélyeg", u".", u"Nem kérek bélyeget", 0},
    {53, u"John Miller egy szoba", u"kér.", u"John Miller egy szobát", 0},
    {54, u"János két toll", u"kér.", u"János két tollat", 0},
    {55, u"Kérek egy füzet", u".", u"Kérek egy füzetet", 0},
    {56, u"Itt tanul", u".", u"Itt tanulok", 1},
    {57, u"Nem siet", u"?", u"Nem sietsz", 2},
    {58, u"Ő is beszél", u"angolul.", u"Ő is beszél", 0},
    {59, u"Az ablak mellett ül", u".", u"Az ablak mellett ülök", 1},
    {60, u"Én pihen", u".", u"Én pihenek", 0},
    {61, u"Te tanul", u".", u"Te tanulsz", 0},
    {62, u"Ő sétál", u".", u"Ő sétál", 0},
    {63, u"Nagyon örül", u".", u"Nagyon örülök", 1},
    {64, u"Nem beszél", u"németül.", u"Nem beszélek", 1},
    {65, u"Beszél", u"franciául?", u"Beszélsz", 2},
    {66, u"Egy könyvet olvas", u".", u"Egy könyvet olvasok", 1},
    {67, u"Mit kér", u"?", u"Mit kérsz", 2},
    {68, u"Mit kér", u"?", u"Mit kér", 3},
    {69, u"Mit parancsol", u"?", u"Mit parancsol", 3},
    {70, u"Milyen nyelven beszél", u"?", u"Milyen nyelven beszél", 3},
    {71, u"Mennyit fizet", u"?", u"Mennyit fizetek", 1},
    {72, u"Nem örül", u"?", u"Nem örülsz", 2},
    {73, u"Hol vár", u"?", u"Hol vársz", 2},
    {74, u"Az egyetemen tanul", u".", u"Az egyetemen tanulok", 1},
    {75, u"Anna a szobában pihen", u".", u"Anna a szobában pihen", 0},
    {76, u"A pályaudvar előtt áll", u".", u"A pályaudvar előtt állok", 1},
    {77, u"Az utcán siet", u".", u"Az utcán sietek", 1},
    {78, u"A fák alatt sétál", u".", u"A fák alatt sétálok", 1},
    {79, u"Te is itt tanul", u".", u"Te is itt tanulsz", 2},
    {80, u"Ezer forintot fizet", u".", u"Ezer forintot fizetek", 1},
};

// One wrong answer in the form the learner enters it: rewriteStem(keep, stemText), then gapText in
// the gap. A whole answer may stand in stemText with the gap left empty, because the check takes
// the two boxes together.
struct Miss {
    qsizetype keep;   // characters of the stem box left as shown
    QString stemText; // typed after them
    QString gapText;  // typed into the gap
};

// Needs a text that is not empty, since it reads text[0]. nearMisses passes the beginning that
// stem and key share, which is at least one letter long for each row of the table.
QString flipCase(const QString &text)
{
    QString flipped = text;
    flipped[0] = text[0].isUpper() ? text[0].toLower() : text[0].toUpper();
    return flipped;
}

// Answers that differ from the key by one thing the check must not forgive.
QList<Miss> nearMisses(const QString &shown, const QString &key)
{
    // Length of the beginning that stem and key share. For "A könyv a táska" and "A könyv a
    // táskában" it is 14, because the final a turns into á, and the suffix below is then "ában".
    // For "A portás a földszint" it is the whole stem, and the suffix is "en".
    qsizetype common = 0;
    while (common < shown.size() && common < key.size() && shown[common] == key[common])
        ++common;
    const QString suffix = key.mid(common);
    QList<Miss> misses;
    // Where key and stem are equal, as in "Ő sétál", an empty gap is the right answer and cannot
    // be a miss.
    if (key != shown)
        misses << Miss{shown.size(), {}, {}}; // nothing typed
    // Leaves the stem as shown and types only what the key has beyond its length: "A könyv a
    // táska" with "ban" gives "A könyv a táskaban".
    if (common < shown.size())                // the last vowel of the stem not lengthened
        misses << Miss{shown.size(), {}, key.mid(shown.size())};
    // One letter too many. This holds for an empty suffix as well: "Ő sétál" becomes "Ő sétálk".
    misses << Miss{common, {}, suffix + QStringLiteral("k")};
    // Retypes the shared beginning with its first letter in the other case: "a könyv a tásk" with
    // the correct "ában" in the gap must still fail.
    misses << Miss{0, flipCase(key.left(common)), suffix};
    // Parallel strings: the position found in the first picks the plain letter from the second.
    // They include capitals, as a key may start with one: "Ő kólát" is tried as "O kólát".
    static const QString accented = QStringLiteral("áéíóöőúüÁÉÖŐ");
    static const QString plain = QStringLiteral("aeiooouuAEOO");
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (const qsizetype at = accented.indexOf(key[i]); at >= 0) {
            QString unaccented = key;
            unaccented[i] = plain[at];
            misses << Miss{0, unaccented, {}};
            break;
        }
    }
    // ő is the Central European letter; the Latin-1 õ is a different one.
    if (key.contains(QChar(0x0151)))
        misses << Miss{0, QString(key).replace(QChar(0x0151), QChar(0x00F5)), {}};
    if (key.contains(QChar(0x0150)))
        misses << Miss{0, QString(key).replace(QChar(0x0150), QChar(0x00D5)), {}};
    // A space inside the suffix, such as "á ban". A suffix of one letter, like the t of "Mit", is
    // left out because the space would fall at its edge, where the check ignores it.
    if (suffix.size() >= 2)
        misses << Miss{common, {}, suffix.left(1) + QLatin1Char(' ') + suffix.mid(1)};
    return misses;
}

// Builds the line the log must gain. An end that starts with a stop, question mark or comma
// follows the key directly ("Nem kérek tejet."), any other after one space ("Mit kérsz?"). The
// test for an empty end comes first because front() needs a character.
QString logLine(const Row &row)
{
    const QString end = QString::fromUtf16(row.end);
    const bool joined = !end.isEmpty() && QStringLiteral(".?,").contains(end.front());
    return QString::fromUtf16(row.key) + (joined ? QString() : QStringLiteral(" ")) + end +
           QLatin1Char('\n');
}
} // namespace

// everyItem runs once per row of the table, each time with a new Learner, so no item depends on
// what another left behind.
class SentenceBankTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyItem_data();
    void everyItem();
    void centralEuropeanLetters();
};

// Only the index travels through the data table; everyItem fetches the texts from the row itself.
void SentenceBankTest::everyItem_data()
{
    QTest::addColumn<int>("index");
    for (const Row &row : items)
        QTest::addRow("%d", row.index) << row.index;
}

void SentenceBankTest::everyItem()
{
    QFETCH(int, index);
    const Row &row = items[index];
    QCOMPARE(row.index, index);
    // Exercise 4 owns items 0 to 35, exercise 5 items 36 to 55 and exercise 6 items 56 to 80. The
    // ranges are written out here and not read from the bank, so that a change of the bank's
    // ranges is noticed.
    const int exercise = index < 36 ? 4 : index < 56 ? 5 : 6;
    const int lo[] = {0, 36, 56};
    const int standardHi[] = {11, 42, 62};
    const int extendedHi[] = {35, 55, 80};
    // Index 40 is within 36 to 42, so it is picked out of 7 without Plus. Index 50 lies beyond 42,
    // so Plus is clicked and it is picked out of the 20 items from 36 to 55.
    const bool plusOnly = index > standardHi[exercise - 4];
    const int hi = plusOnly ? extendedHi[exercise - 4] : standardHi[exercise - 4];
    const int first = lo[exercise - 4];

    Learner learner;
    learner.open(exercise);
    if (plusOnly)
        learner.click("Plus");
    // One fixed draw is enough: the wrong answers keep the item on show, and the test ends with
    // the first right one.
    learner.session.setRandomValues({pick(index, first, hi - first + 1)});
    learner.start();
    const QString stem = QString::fromUtf16(row.stem);
    const QString key = QString::fromUtf16(row.key);
    QCOMPARE(learner.stem()->toPlainText(), stem);
    QCOMPARE(learner.end()->toPlainText(), QStringLiteral(" ") + QString::fromUtf16(row.end));
    QCOMPARE(learner.people(), row.person ? QList<int>{row.person} : QList<int>{});

    for (const Miss &miss : nearMisses(stem, key)) {
        learner.rewriteStem(miss.keep, miss.stemText);
        typeKeys(learner.gap(), usKeys(miss.gapText));
        // Taken before Enter, because a wrong answer empties the gap and the failure text would
        // then lack what was typed there.
        const QString tried =
            learner.stem()->toPlainText() + QStringLiteral("|") + learner.gap()->toPlainText();
        learner.enter();
        const QList<ShownMessage> messages = learner.session.takeMessages();
        QVERIFY2(messages.size() == 1 && messages[0].icon == QMessageBox::Warning,
                 qPrintable(tried));
        QVERIFY(learner.log().isEmpty());
        QVERIFY(learner.gap()->toPlainText().isEmpty());
        // Back to the sentence as shown.
        learner.rewriteStem(0, stem);
        // The next miss counts its keep from the sentence as shown, so the stem has to be restored
        // exactly.
        QCOMPARE(learner.stem()->toPlainText(), stem);
    }
    // The index also selects the way of typing: row 0 uses the gap, row 1 the end of the stem box,
    // row 2 the accented letters themselves, and so on in turn.
    typeAnswer(learner, key, index);
    learner.enter();
    // The smallest range holds 7 items, so one right answer never ends a run and no box may
    // appear.
    QVERIFY(learner.session.takeMessages().isEmpty());
    QCOMPARE(learner.log(), logLine(row));
}

// Every text is in the Windows-1250 repertoire, and the long ő and Ő are that code page's
// letters, in exactly the items that have them.
void SentenceBankTest::centralEuropeanLetters()
{
    QList<int> withLongO;
    for (std::size_t i = 0; i < SentenceBanks::sentences.size(); ++i) {
        const SentenceBanks::Item &item = SentenceBanks::sentences[i];
        for (QStringView text : {item.stem, item.end, item.key}) {
            // A new encoder for each text, so that an error in one text is not carried into the
            // next. Windows-1250 is not among Qt's built-in encodings, so the Qt in use must be
            // able to resolve it by name.
            QStringEncoder encoder("windows-1250");
            const QByteArray encoded = encoder.encode(text);
            QVERIFY2(!encoder.hasError(), qPrintable(text.toString()));
            // The code page has one byte per character, so a text keeps its length when encoded.
            QCOMPARE(encoded.size(), text.size());
        }
        if (item.stem.contains(QChar(0x0151)) || item.stem.contains(QChar(0x0150)))
            withLongO << int(i);
    }
    // The Latin-1 letters õ and Õ have no place in Windows-1250 and would already fail above. The
    // list catches the other slip, a long ő replaced by a letter that the code page does have,
    // such as ö.
    QCOMPARE(withLongO, (QList<int>{1, 14, 30, 41, 58, 62, 76}));
}

ZIRMO_TEST_CLASS(SentenceBankTest)
#include "tst_banks.moc"
