/*
 * Checks the frame shared by the exercise windows: the Char button and its legend, the OnTop and
 * How to menu items, the tab order and the font of the menu bar. Qt Test calls each `_data` slot
 * first and then runs the test of the same name once per row, with QFETCH reading the row's
 * columns. Each run builds its own Session and opens its window through the main menu, so no state
 * passes between rows. Windows are examined from outside, by looking up child objects by name, so
 * the object names in the tables must match those in the windows.
 */
#include "session.h"
#include "shellfixture.h"
#include "testmain.h"

#include "shell/kit/controls.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {
// Compared exactly, double spaces included. The z03d1 and z03d7 rows put one more space in front,
// because their label text begins with it.
const QString legend = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
const QString howToGap = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.");
const QString howToGaps = QStringLiteral(
    "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
    "\"Enter\" key. Go on.");
// Second half of the expected How to message, the same for all four windows. The comparison is
// letter for letter, so a change of wording in the windows must be repeated here.
const QString howToChar = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");

// Shared by three tests, each of which fetches just the columns it needs. The values in a row are
// matched to the columns by position and type, so a new column needs a value at the same place in
// all four rows.
void addWindowRows()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("charButton");
    QTest::addColumn<QString>("legendLabel");
    QTest::addColumn<QString>("legendText");
    // True where a click on Char moves the focus on to Text2, false where the button keeps it.
    QTest::addColumn<bool>("charFocusesText2");
    QTest::addColumn<QString>("howToFirst");
    QTest::addColumn<bool>("howToFocusesText1");
    QTest::newRow("z03d1") << 1 << "Command11"
                           << "Label6"
                           << " " + legend << true << howToGap << false;
    QTest::newRow("z03d4") << 4 << "Command9"
                           << "Label5" << legend << false << howToGap << true;
    QTest::newRow("z03d7") << 7 << "Command11"
                           << "Label6"
                           << " " + legend << true << howToGap << false;
    QTest::newRow("z03d8") << 8 << "Command10"
                           << "Label3" << legend << false << howToGaps << false;
}

QAction *ontopItem(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("mnuOntop"));
}

// Asks the QWindow rather than the widget, whose own flags the test reads separately: the two must
// agree after a toggle. A widget has no window handle until its native window exists, and that
// counts as not on top.
bool nativeOnTop(QWidget *window)
{
    return window->windowHandle() &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void charTogglesLegend_data() { addWindowRows(); }
    void charTogglesLegend();
    void onTopToggles_data() { addWindowRows(); }
    void onTopToggles();
    void howToMessage_data() { addWindowRows(); }
    void howToMessage();
    void tabChainFollowsTable_data();
    void tabChainFollowsTable();
    void menusKeepTheDesktopFont_data();
    void menusKeepTheDesktopFont();
};

void FrameTest::charTogglesLegend()
{
    QFETCH(int, exercise);
    QFETCH(QString, charButton);
    QFETCH(QString, legendLabel);
    QFETCH(QString, legendText);
    QFETCH(bool, charFocusesText2);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    auto *button = window->findChild<QPushButton *>(charButton);
    auto *label = window->findChild<QLabel *>(legendLabel);
    QVERIFY(button && label);
    QCOMPARE(button->text(), QStringLiteral("&Char"));
    QCOMPARE(label->text(), legendText);
    QVERIFY(!label->isVisible());

    clickOn(button);
    QVERIFY(label->isVisible());
    // A missing Text2 is tolerated here, and the skip waits until the end, so that the second
    // click and the check for messages still run for such a window.
    auto *text2 = window->findChild<QWidget *>(QStringLiteral("Text2"));
    if (!charFocusesText2)
        QCOMPARE(window->focusWidget(), button);
    else if (text2)
        QCOMPARE(window->focusWidget(), text2);

    clickOn(button);
    QVERIFY(!label->isVisible());
    QVERIFY(session.takeMessages().isEmpty());

    if (charFocusesText2 && !text2)
        QSKIP("this window has no answer box Text2 yet");
}

// The load makes the window topmost once; the item then switches it both ways, in place.
void FrameTest::onTopToggles()
{
    QFETCH(int, exercise);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QAction *ontop = ontopItem(window);
    QVERIFY(ontop);
    QCOMPARE(ontop->text(), QStringLiteral("On&Top"));
    // The expectations are reversed on this platform, and the early return keeps the toggling
    // checks below from running there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland client cannot keep a window above others: the item says so and does nothing.
        QVERIFY(!ontop->isEnabled());
        QVERIFY(!ontop->isChecked());
        ontop->trigger();
        QVERIFY(!ontop->isChecked());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        return;
    }
    QVERIFY(ontop->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(nativeOnTop(window));
    // Kept to show that toggling happens in place: a window that moved or changed size on the way
    // would differ from it.
    const QRect geometry = window->geometry();

    ontop->trigger();
    QVERIFY(!ontop->isChecked());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!nativeOnTop(window));
    // Changing a widget's window flags through Qt hides it, so a handler that did not show the
    // window again would fail here.
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), geometry);

    ontop->trigger();
    QVERIFY(ontop->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(nativeOnTop(window));
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), geometry);

    // The choice does not outlive the window: opened again, it is topmost once more.
    ontop->trigger();
    // The item has just been switched off, so a window that opens on top again can only owe that
    // to its load. The pointer is then replaced by the result of the new opening.
    clickOn(window->findChild<QPushButton *>(QStringLiteral("Command3")));
    window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QVERIFY(ontopItem(window)->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void FrameTest::howToMessage()
{
    QFETCH(int, exercise);
    QFETCH(QString, howToFirst);
    QFETCH(bool, howToFocusesText1);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QAction *how = window->findChild<QAction *>(QStringLiteral("mnuHow"));
    QVERIFY(how);
    QCOMPARE(how->text(), QStringLiteral("&How to..."));
    how->trigger();

    // Taken straight after the trigger with no wait, so the message must have been shown and
    // recorded by the time trigger() returns.
    const QList<ShownMessage> shown = session.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].text, howToFirst + "\r\n\r\n" + howToChar);
    // Exercise 8 has two spaces before its number where the others have one: "  8." against " 4.".
    QCOMPARE(shown[0].title, baseTitle + (exercise == 8 ? QStringLiteral("  8.")
                                                        : QStringLiteral(" %1.").arg(exercise)));
    QCOMPARE(shown[0].title, session.module1().msgtitle);

    // Only the z03d4 row goes on from here; the other windows make no claim about where the focus
    // ends up.
    if (!howToFocusesText1)
        return;
    auto *text1 = window->findChild<QWidget *>(QStringLiteral("Text1"));
    if (!text1)
        QSKIP("this window has no answer box Text1 yet");
    QCOMPARE(window->focusWidget(), text1);
}

namespace {
// Builds the names of a control array, counted from 0: numbered("Text1", 10) gives Text1(0) to
// Text1(9).
QStringList numbered(const QString &array, int count)
{
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << QStringLiteral("%1(%2)").arg(array).arg(index);
    return names;
}

// A label or a bare picture box holds its tab place but takes no focus.
bool holdsPlaceOnly(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const PictureBox *>(control);
}
} // namespace

void FrameTest::tabChainFollowsTable_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("tabOrder"); // by tab place, labels where they hold one
    QTest::newRow("z03d1") << 1 << QStringList{"Command1",  "Text1",    "Text2",     "Command2",
                                               "Command3",  "Command4", "Command5",  "Command6",
                                               "Command7",  "Command8", "Command10", "Command9",
                                               "Command11", "Text3",    "Command14", "Command15",
                                               "Command13", "Command16"};
    QTest::newRow("z03d4") << 4 << QStringList{"Label2",    "Command1",  "Text2",     "Text1",
                                               "Command2",  "Command3",  "Label4",    "Command5",
                                               "Command6",  "Command7",  "Command10", "Text3",
                                               "Label1",    "Plus",      "Label5",    "Command9",
                                               "Command8",  "Text4",     "Command11", "Command12",
                                               "Command13", "Command14", "Picture1"};
    // Label2 comes first in the table but is a label, so the first real stop, and the expected
    // focus on opening, is Command1.
    QTest::newRow("z03d7") << 7 << QStringList{"Label2",    "Command1",  "Text1",     "Text2",
                                               "Command2",  "Command3",  "Command4",  "Label4",
                                               "Command5",  "Command7",  "Command8",  "Command10",
                                               "Command9",  "Label5",    "Label6",    "Command11",
                                               "Text3",     "Command14", "Command15", "Label7",
                                               "Command13", "Command16", "Label8"};
    // 10 + 9 + 14 + 5 = 38 places, with the two arrays of text boxes in index order.
    QTest::newRow("z03d8") << 8
                           << numbered("Text1", 10) +
                                  QStringList{"Command1", "Command4", "Command5",
                                              "Command6", "Command7", "Command8",
                                              "Command3", "Command2", "Command10"} +
                                  numbered("Text2", 14) +
                                  QStringList{"Combo1", "Command11", "Command12", "Command13",
                                              "Command14"};
}

// The window's tab stops, frame included, form one cycle in the order of the window's table,
// with no stop left out and none added; the first stop has the focus when the window opens.
void FrameTest::tabChainFollowsTable()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, tabOrder);

    Session session;
    QWidget *window = openFromMainMenu(session, exercise);
    QVERIFY(window);
    QList<QWidget *> stops;
    for (const QString &name : tabOrder) {
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name + QStringLiteral(" is missing")));
        // Place holders are checked for refusing Tab and then dropped, so `stops` holds only the
        // controls that Tab should reach, still in table order.
        if (holdsPlaceOnly(control)) {
            QVERIFY2(!(control->focusPolicy() & Qt::TabFocus),
                     qPrintable(name + QStringLiteral(" takes the focus")));
            continue;
        }
        QVERIFY2(control->focusPolicy() & Qt::TabFocus,
                 qPrintable(name + QStringLiteral(" takes no focus")));
        stops << control;
    }
    QCOMPARE(window->focusWidget(), stops.first());

    // As Tab goes: a part that hands its focus on to its control (the edit line of a combo box)
    // is no stop of its own.
    const auto nextStop = [](QWidget *control) {
        // Steps at least once, so a control is not its own successor unless it is the only stop.
        // The focus chain is circular and also contains hidden and disabled widgets, so the order
        // is checked whatever state a button is in.
        do
            control = control->nextInFocusChain();
        while (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy());
        return control;
    };
    for (qsizetype i = 0; i < stops.size(); ++i) {
        // The modulo closes the cycle: with 38 stops, the one at index 37 must lead back to index
        // 0. A missing or additional stop shows up as a wrong successor name.
        QWidget *expected = stops.at((i + 1) % stops.size());
        QCOMPARE(nextStop(stops.at(i))->objectName(), expected->objectName());
    }
}

void FrameTest::menusKeepTheDesktopFont_data()
{
    QTest::addColumn<int>("exercise"); // 0: the main menu
    for (int exercise : {0, 1, 4, 7, 8})
        QTest::addRow("%d", exercise) << exercise;
}

// The menu bar is drawn in the desktop's font, as its menus are, not in the bold font of its
// window: the desktop names a family and a size, and the weight must not come from the window.
void FrameTest::menusKeepTheDesktopFont()
{
    QFETCH(int, exercise);
    Session session;
    showMainMenu(session.program());
    // Exercise 0 stands for the main menu, which has no exercise to open and is taken from the
    // program directly.
    QWidget *window =
        exercise ? openFromMainMenu(session, exercise) : session.program().mainMenu().widget();
    QVERIFY(window);
    auto *bar = window->findChild<QMenuBar *>();
    QVERIFY(bar);
    // QFontInfo describes the font really used, not the one requested. With it on both sides, a
    // family that the system replaces by another still compares equal.
    const QFontInfo drawn(bar->font());
    const QFontInfo desktop(QApplication::font());
    QCOMPARE(drawn.family(), desktop.family());
    QCOMPARE(drawn.bold(), desktop.bold());
    QCOMPARE(drawn.italic(), desktop.italic());
    QCOMPARE(drawn.pointSizeF(), desktop.pointSizeF());
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included here
// as well.
ZIRMO_TEST_CLASS(FrameTest)
#include "tst_frame.moc"
