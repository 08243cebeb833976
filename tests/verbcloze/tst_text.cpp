/*
 * Checks the cloze window as a learner meets it: the places, fonts, colours and first state of its
 * controls, then the Tab order and the judging of typed answers. Two tables hold the expected
 * places in twips, and the data slots turn their entries into test rows with converted rectangles.
 * Every test opens a window through its own Learner, so nothing typed or accepted in one test is
 * there in the next. Messages are collected by the learner's session, and the tests take them
 * after an action to see whether it was judged.
 */
#include "learner.h"
#include "testmain.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

namespace {
// One expected text box, Text2(index), measured in twips. The height is not stored, because the
// data slot gives every box 435.
struct PieceRow {
    int index;
    int left;
    int top;
    int width;
    // UTF-16 text, so that accented letters compare exactly. The line break that ends each piece
    // in the window is left out here and added in the comparison.
    const char16_t *words;
    Qt::Alignment alignment;
};

// The fixed pieces of the text, row by row.
const PieceRow pieces[] = {
    {0, 120, 1680, 855, u"Ez", Qt::AlignHCenter},
    {1, 960, 1680, 1215, u"Albert", Qt::AlignHCenter},
    {2, 3480, 1680, 1215, u".  Angol", Qt::AlignLeft},
    {3, 5880, 1680, 1455, u".  21 éves", Qt::AlignLeft},
    {4, 8640, 1680, 375, u".", Qt::AlignHCenter},
    {5, 120, 2280, 855, u"Diák", Qt::AlignHCenter},
    {6, 2280, 2280, 4695, u".  A Zendrői Egyetemen", Qt::AlignLeft},
    {7, 8520, 2280, 375, u".", Qt::AlignHCenter},
    {8, 120, 2880, 735, u"Nem", Qt::AlignHCenter},
    {9, 2400, 2880, 1815, u"németül,  de", Qt::AlignHCenter},
    {10, 5640, 2880, 2895, u"franciául.  Magyarul", Qt::AlignHCenter},
    {11, 1920, 3480, 4575, u"Budapesten.   Most a könyvtárban", Qt::AlignHCenter},
    {12, 7680, 3480, 855, u",  és", Qt::AlignLeft},
    {13, 1320, 4080, 375, u".", Qt::AlignHCenter},
};

// The same for a gap, Text1(index), which needs neither words nor alignment: gaps open empty and
// are all centred.
struct GapRow {
    int index;
    int left;
    int top;
    int width;
};

// Gaps fill the spaces between the pieces and overlap their neighbours slightly. Piece 1 ends at
// 960 + 1215 = 2175 and gap 0 starts at 2160; gap 0 ends at 3495 and piece 2 starts at 3480.
// Moving one box alone would break that fit.
const GapRow gaps[] = {
    {0, 2160, 1680, 1335}, {1, 4680, 1680, 1215}, {2, 7320, 1680, 1335}, {3, 960, 2280, 1335},
    {4, 6960, 2280, 1575}, {5, 840, 2880, 1575},  {6, 4200, 2880, 1455}, {7, 120, 3480, 1815},
    {8, 6480, 3480, 1215}, {9, 120, 4080, 1215},
};

// Whether the first line of a box shows whole: one line, inside the box's visible area.
bool firstLineShowsWhole(QPlainTextEdit *box)
{
    // Only the first block counts, since a piece ends in a line break and so has an empty second
    // block.
    const QTextBlock first = box->document()->firstBlock();
    // Asked before the line count is read: with the plain text layout this call lays the block out
    // if that has not been done, and until then the block has no lines to count.
    const QRectF line = box->document()->documentLayout()->blockBoundingRect(first);
    const QRect visible = box->viewport()->rect();
    // Text too wide for the box wraps to a second line and fails on the count. That check also
    // comes first so that lineAt(0) is reached only when the line exists.
    return first.layout()->lineCount() == 1 && line.bottom() <= visible.height() &&
           first.layout()->lineAt(0).naturalTextWidth() <=
               visible.width() - 2 * box->document()->documentMargin();
}

// Bold is required of every font compared here. The family goes through windowFontFace first, so
// the test expects whichever face the program uses for that name. Sizes such as 9.75 and 13.5 are
// exact in binary, so == is sound.
bool sameFont(const QFont &font, const char *family, double size)
{
    return font.family() == windowFontFace(QLatin1String(family)) && font.pointSizeF() == size &&
           font.bold();
}
} // namespace

class ClozeTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPiece_data();
    void everyPiece();
    void everyGap_data();
    void everyGap();
    void windowControls();
    void tabOrder();
    void keyOfEveryGap_data();
    void keyOfEveryGap();
};

void ClozeTextTest::everyPiece_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("alignment");
    for (const PieceRow &row : pieces)
        QTest::addRow("Text2(%d)", row.index)
            << row.index << Twips::rect(row.left, row.top, row.width, 435)
            << QString::fromUtf16(row.words) << int(row.alignment);
}

void ClozeTextTest::everyPiece()
{
    QFETCH(int, index);
    QFETCH(QRect, place);
    QFETCH(QString, words);
    QFETCH(int, alignment);

    Learner learner;
    learner.open();
    QPlainTextEdit *box = learner.piece(index);
    QVERIFY(box);
    QCOMPARE(box->geometry(), place);
    // The box holds more than the table's words, so a comparison with the bare words would fail.
    QCOMPARE(box->toPlainText(), words + QLatin1Char('\n')); // the words, then a line break
    QCOMPARE(int(box->document()->defaultTextOption().alignment()), alignment);
    QVERIFY(sameFont(box->font(), "MS Serif", 13.5));
    QVERIFY(!box->isReadOnly());
    QVERIFY(box->isEnabled());
    // Piece 0 holds the first word, which changes with the person, and it has the same green as
    // the selector; the other pieces keep the application's base colour.
    QCOMPARE(box->palette().color(QPalette::Base),
             index == 0 ? QColor(0x00, 0xC0, 0x00) : QApplication::palette().color(QPalette::Base));
    QVERIFY2(firstLineShowsWhole(box), qPrintable(words));

    // A key typed into a piece is not substituted and nothing is judged.
    box->setFocus();
    typeKeys(box, QStringLiteral("'0"));
    // Looks for the two characters side by side anywhere in the text, so the test does not depend
    // on where the cursor was.
    QVERIFY(box->toPlainText().contains(QStringLiteral("'0")));
    QVERIFY(learner.session.takeMessages().isEmpty());
}

void ClozeTextTest::everyGap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    for (const GapRow &row : gaps)
        QTest::addRow("Text1(%d)", row.index)
            << row.index << Twips::rect(row.left, row.top, row.width, 435);
}

void ClozeTextTest::everyGap()
{
    QFETCH(int, index);
    QFETCH(QRect, place);

    Learner learner;
    learner.open();
    QPlainTextEdit *box = learner.gap(index);
    QVERIFY(box);
    QCOMPARE(box->geometry(), place);
    QVERIFY(box->toPlainText().isEmpty());
    QVERIFY(learner.isOpen(index));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(int(box->document()->defaultTextOption().alignment()), int(Qt::AlignHCenter));
    QVERIFY(sameFont(box->font(), "MS Serif", 12));
    // A gap is a box of several lines: a pasted line break stays in it.
    box->insertPlainText(QStringLiteral("a\nb"));
    // Each line break starts a new block, so "a\nb" must count as two.
    QCOMPARE(box->document()->blockCount(), 2);
    box->clear();

    // Every form a gap may take shows whole, also in the larger font of an accepted gap.
    for (int person = 0; person < 3; ++person) {
        // All three persons are tried, because the longest form of a gap need not belong to the
        // same person each time.
        box->setPlainText(formOf(person, index));
        QVERIFY(firstLineShowsWhole(box));
        box->setFont(windowFont("MS Serif", 14));
        QVERIFY(firstLineShowsWhole(box));
        // Back to the normal size, or the next person's form would be measured at 14 both times.
        box->setFont(windowFont("MS Serif", 12));
    }
}

void ClozeTextTest::windowControls()
{
    Learner learner;
    learner.open();
    QWidget *window = learner.window();
    QCOMPARE(window->windowTitle(), caption);
    // The client area is measured, not the whole window, as the positions in the tables are
    // counted inside it.
    QCOMPARE(qobject_cast<FormWidget *>(window)->client()->size(), Twips::size(9210, 5880));
    QCOMPARE(qobject_cast<FormWidget *>(window)->client()->palette().color(QPalette::Window),
             QColor(0x80, 0x80, 0x80));
    QVERIFY(sameFont(window->font(), "MS Sans Serif", 12));

    // One expected button: its object name, its caption with & before the shortcut letter, and
    // whether it is enabled before Start is pressed.
    struct ButtonRow {
        const char *name;
        const char *caption;
        QRect place;
        double size;
        bool enabled;
    };
    // Solution and Next are disabled until a run is started. Of the number buttons only the ends
    // of each row are listed, 1 and 4 above, 5 and 8 below; the Tab order test reaches the ones
    // between.
    const ButtonRow buttons[] = {
        {"Command1", "&Start", Twips::rect(0, 0, 1095, 495), 9.75, true},
        {"Command3", "Clos&e", Twips::rect(1080, 0, 1095, 495), 9.75, true},
        {"Command4", "Sol&ution", Twips::rect(2160, 0, 1095, 495), 9.75, false},
        {"Command2", "&Next", Twips::rect(3720, 4800, 1095, 495), 9.75, false},
        {"Command5", "&1", Twips::rect(6840, 0, 615, 495), 13.5, true},
        {"Command8", "&4", Twips::rect(8640, 0, 615, 495), 13.5, true},
        {"Command11", "&5", Twips::rect(6840, 480, 615, 495), 13.5, true},
        {"Command14", "&8", Twips::rect(8640, 480, 615, 495), 13.5, false},
        {"Command10", "&Char", Twips::rect(0, 5280, 735, 495), 9.75, true},
    };
    for (const ButtonRow &row : buttons) {
        QPushButton *button = learner.button(row.name);
        QVERIFY2(button, row.name);
        QCOMPARE(button->text(), QString::fromLatin1(row.caption));
        QCOMPARE(button->geometry(), row.place);
        QVERIFY2(sameFont(button->font(), "MS Sans Serif", row.size), row.name);
        QCOMPARE(button->isEnabled(), row.enabled);
    }
    // Next is the default button even now, while it is still disabled.
    QCOMPARE(qobject_cast<FormWidget *>(window)->defaultButton(), learner.button("Command2"));

    auto *title = learner.get<QLabel>(QStringLiteral("Label2(0)"));
    QCOMPARE(title->text(), QStringLiteral("8.  Put in the missing verbs."));
    QCOMPARE(title->geometry(), Twips::rect(120, 600, 4455, 375));
    QVERIFY(sameFont(title->font(), "Arial", 12));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The label paints no background of its own, so its white text stands on the grey of the form.
    QVERIFY(!title->autoFillBackground());

    auto *verbs = learner.get<QLabel>(QStringLiteral("Label1"));
    QCOMPARE(verbs->text(), QStringLiteral("beszél, olvas, tanul, ül, (van)"));
    QCOMPARE(verbs->geometry(), Twips::rect(360, 1080, 8415, 375));
    // Tests the one flag rather than equality, because the alignment may carry a vertical flag as
    // well.
    QVERIFY(verbs->alignment() & Qt::AlignHCenter);
    QVERIFY(sameFont(verbs->font(), "MS Sans Serif", 12));
    QCOMPARE(verbs->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
    QCOMPARE(verbs->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(verbs->frameShape(), QFrame::Box);

    QComboBox *selector = learner.selector();
    // Corner and width are compared but not the height of 420, which only serves to build the
    // rectangle.
    QCOMPARE(selector->geometry().topLeft(), Twips::rect(3600, 600, 1455, 420).topLeft());
    QCOMPARE(selector->width(), Twips::rect(3600, 600, 1455, 420).width());
    QVERIFY(selector->isEditable());
    // "Ki?" is only the text shown at first, not an entry: the list holds the three persons and
    // nothing else.
    QCOMPARE(selector->currentText(), QStringLiteral("Ki?"));
    QCOMPARE(selector->count(), 3);
    for (int person = 0; person < 3; ++person)
        QCOMPARE(selector->itemText(person), QString::fromUtf16(entries.at(std::size_t(person))));
    QCOMPARE(selector->palette().color(QPalette::Base), QColor(0x00, 0xC0, 0x00));
    QVERIFY(sameFont(selector->font(), "MS Sans Serif", 12));
}

void ClozeTextTest::tabOrder()
{
    Learner learner;
    learner.openThrough(8, 5);
    // Keyboard focus belongs to the active window, so this comes before the focus is read.
    learner.activate();
    // The window opens with the focus on its first tab stop, the first gap.
    QCOMPARE(learner.focused(), learner.gap(0));
    QCOMPARE(learner.module1().exnum, 0);
    // Start enables Solution (Command4) and Next (Command2). Without it Tab would skip both, and
    // the list below would not match.
    learner.start();

    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("Text1(%1)").arg(i);
    // Tab order follows neither the names nor the places: Close (Command3) comes after the upper
    // number buttons.
    expected << "Command1"
             << "Command4"
             << "Command5"
             << "Command6"
             << "Command7"
             << "Command8"
             << "Command3"
             << "Command2"
             << "Command10";
    for (int i = 0; i < 14; ++i)
        expected << QStringLiteral("Text2(%1)").arg(i);
    // Command14 is missing because it is disabled and Tab passes it by. The first gap stands at
    // the end again to prove that the order closes into a ring.
    expected << "Combo1"
             << "Command11"
             << "Command12"
             << "Command13"
             << "Text1(0)";

    QStringList visited{learner.focused()->objectName()};
    // Bounded by the expected length, so the loop ends even if the focus gets stuck. The list has
    // 10 + 9 + 14 + 5 = 38 names and the first is already there, which makes 37 Tabs.
    while (visited.size() < expected.size()) {
        QTest::keyClick(learner.focused(), Qt::Key_Tab);
        visited << learner.focused()->objectName();
    }
    QCOMPARE(visited, expected);
    // Tab from gap to gap made each the current one; Tab typed no tab character.
    QCOMPARE(learner.module1().exnum, 0);
    for (int i = 0; i < 10; ++i)
        QVERIFY(learner.gap(i)->toPlainText().isEmpty());
}

void ClozeTextTest::keyOfEveryGap_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("key");
    // Three persons by ten gaps give 30 rows, each named after the person and the gap.
    for (int person = 0; person < 3; ++person) {
        for (int gap = 0; gap < 10; ++gap)
            QTest::addRow("%s %d", qPrintable(QString::fromUtf16(entries.at(std::size_t(person)))),
                          gap)
                << person << gap << formOf(person, gap);
    }
}

void ClozeTextTest::keyOfEveryGap()
{
    QFETCH(int, person);
    QFETCH(int, gap);
    QFETCH(QString, key);

    Learner learner;
    learner.open();
    learner.choose(person);
    learner.start();
    QCOMPARE(learner.firstWord(), QString::fromUtf16(firstWords.at(std::size_t(person))));

    // Solution names the key.
    learner.fill(gap, QString());
    QCOMPARE(learner.module1().exnum, gap);
    learner.click("Command4");
    QList<ShownMessage> messages = learner.session.takeMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    // Where the key is empty, the message is solutionText with nothing after it.
    QCOMPARE(messages[0].text, solutionText + key);
    QCOMPARE(messages[0].title, caption);
    // The focus has to be back in the gap, because the answers below are typed there.
    QCOMPARE(learner.focused(), learner.gap(gap));

    // Answers one slip away from the key are wrong.
    QStringList misses;
    if (key.isEmpty()) {
        // Where nothing belongs in the gap, any word is wrong.
        misses << QStringLiteral("van") << QStringLiteral("x");
    } else {
        // For "ülsz" this gives "Ülsz", "üls", "ü lsz" and "ulsz". The last is made from a copy,
        // since replace() changes the string it is called on and the key is still needed.
        misses << key.left(1).toUpper() + key.mid(1) << key.left(key.size() - 1)
               << key.left(1) + QLatin1Char(' ') + key.mid(1)
               << QString(key)
                      .replace(QStringLiteral("é"), QStringLiteral("e"))
                      .replace(QStringLiteral("ü"), QStringLiteral("u"));
    }
    // A key without é or ü comes through the replacement unchanged and would be judged right.
    // "vagyok" therefore keeps three misses, "ülsz" four.
    misses.removeAll(key);
    for (const QString &miss : misses) {
        // Emptied first, so that the text judged is this miss alone and not joined to the one
        // before.
        learner.gap(gap)->clear();
        learner.answer(miss);
        messages = learner.session.takeMessages();
        QVERIFY2(messages.size() == 1 && messages[0].text == msgwrong, qPrintable(miss));
        QVERIFY(learner.isOpen(gap));
    }
    // One beep for each wrong answer, and none for the Solution message above.
    QCOMPARE(learner.program().beepCount(), misses.size());

    learner.gap(gap)->clear();
    // Spaces around the answer are ignored in judging but stay in the box as typed. With an empty
    // key the box holds just three spaces and is still accepted.
    learner.answer(QStringLiteral(" ") + key + QStringLiteral("  "));
    QVERIFY(learner.session.takeMessages().isEmpty());
    QVERIFY(learner.isAccepted(gap));
    QCOMPARE(learner.gap(gap)->toPlainText(), QStringLiteral(" ") + key + QStringLiteral("  "));
    QCOMPARE(learner.acceptedCount(), 1);
    // The focus moved on to the next gap, wrapping after the last.
    QCOMPARE(learner.focused(), learner.gap((gap + 1) % 10));
    QCOMPARE(learner.module1().exnum, (gap + 1) % 10);
}

ZIRMO_TEST_CLASS(ClozeTextTest)
#include "tst_text.moc"
