#include "session.h"
#include "testmain.h"
#include "windowtour.h"

#include "shell/kit/controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {
QString accessibleName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

QAccessible::Role roleOf(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->role() : QAccessible::NoRole;
}

// An empty label that a screen reader has nothing to say of: one that draws nothing (no border,
// no background of its own), or a panel that holds other controls.
bool saysNothing(const QLabel &label)
{
    if (!label.text().isEmpty())
        return false;
    return (label.frameShape() == QFrame::NoFrame && !label.autoFillBackground()) ||
           !label.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
}

qsizetype letters(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Every control a learner reaches by Tab or by eye, with what a screen reader would call it, if
// that says too little: nothing at all, or a button known only by a digit. Also what it would
// announce wrongly: a control inside the window as a window's frame, a picture as anything but a
// picture. The popups of the menu bar say which menu they are.
QStringList namedTooLittle(const QWidget &window)
{
    QStringList found;
    if (const auto *form = qobject_cast<const QMainWindow *>(&window)) {
        for (QAction *entry : form->menuBar()->actions()) {
            if (QMenu *menu = entry->menu(); menu && accessibleName(menu).trimmed().isEmpty())
                found << QStringLiteral("%1 popup \"\"").arg(menu->objectName());
        }
    }
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window) || control->objectName().isEmpty() ||
            control->objectName() == QLatin1String("client"))
            continue;
        const bool reached = control->focusPolicy() != Qt::NoFocus ||
                             qobject_cast<QLabel *>(control) || qobject_cast<PictureBox *>(control);
        if (!reached)
            continue;
        const QString name = accessibleName(control);
        const QAccessible::Role role = roleOf(control);
        const bool picture =
            qobject_cast<ImageBox *>(control) || qobject_cast<PictureBox *>(control);
        if (role == QAccessible::Border || role == QAccessible::Window)
            found << control->objectName() + QStringLiteral(" announced as a window");
        else if (picture && role != QAccessible::Graphic)
            found << control->objectName() + QStringLiteral(" not announced as a picture");
        const bool label = qobject_cast<QLabel *>(control) && !picture;
        if (label && saysNothing(*static_cast<QLabel *>(control)))
            continue; // nothing on show, nothing to read
        if (name.trimmed().isEmpty() ||
            (qobject_cast<QAbstractButton *>(control) && letters(name) < 2))
            found << QStringLiteral("%1 \"%2\"").arg(control->objectName(), name);
    }
    return found;
}

void expectNamed(const QWidget &window, const QString &state)
{
    const QStringList found = namedTooLittle(window);
    QVERIFY2(found.isEmpty(), qPrintable(window.objectName() + QStringLiteral(" ") + state +
                                         QStringLiteral(": ") + found.join(QStringLiteral(", "))));
}
} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startupAndMainMenu();
    void exerciseWindows_data();
    void exerciseWindows();
    void promptBoxSaysWhatItShows_data();
    void promptBoxSaysWhatItShows();
    void legendIsReadable();
    void drillIsHeard_data();
    void drillIsHeard();
    void personSelectorNamedByWhatItAsks();
};

namespace {
// What the announcer was named each time it was shown again, which is what makes a screen reader
// speak it (Qt reports the show to it; offscreen no screen reader listens).
class HeardAnnouncements : public QObject {
public:
    explicit HeardAnnouncements(QWidget &announcer) { announcer.installEventFilter(this); }
    const QStringList &heard() const { return m_heard; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_heard.append(accessibleName(static_cast<QWidget *>(watched)));
        return false;
    }

private:
    QStringList m_heard;
};
} // namespace

void AccessibleTest::startupAndMainMenu()
{
    Session session;
    tourStartupAndMainMenu(session, expectNamed);
}

void AccessibleTest::exerciseWindows_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 8; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

void AccessibleTest::exerciseWindows()
{
    QFETCH(int, exercise);
    Session session;
    tourExercise(session, exercise, expectNamed);
}

void AccessibleTest::promptBoxSaysWhatItShows_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("box");
    QTest::newRow("word to complete") << 1 << "Text1";
    QTest::newRow("sentence up to the gap") << 4 << "Text2";
    QTest::newRow("rest of the sentence") << 5 << "Text3";
    QTest::newRow("noun after the number") << 7 << "Text1";
}

// A box that shows part of an item names what it shows, and follows it from item to item.
void AccessibleTest::promptBoxSaysWhatItShows()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    Session session;
    tourExercise(session, exercise, [&](const QWidget &window, const QString &state) {
        auto *shown = window.findChild<QWidget *>(box);
        QVERIFY(shown);
        const auto text = [shown] {
            if (auto *line = qobject_cast<QLineEdit *>(shown))
                return line->text();
            return static_cast<QPlainTextEdit *>(shown)->toPlainText();
        };
        if (state == QLatin1String("loaded"))
            return;
        QVERIFY2(!text().trimmed().isEmpty(), qPrintable(state));
        QVERIFY2(accessibleName(shown).contains(text()), qPrintable(accessibleName(shown)));
        QVERIFY(letters(accessibleName(shown)) > letters(text())); // also what the box is
    });
}

void AccessibleTest::legendIsReadable()
{
    Session session;
    tourExercise(session, 7, [](const QWidget &window, const QString &state) {
        if (state == QLatin1String("loaded"))
            return;
        auto *legend = window.findChild<QLabel *>(QStringLiteral("Label6"));
        QVERIFY(legend && legend->isVisible());
        QVERIFY(accessibleName(legend).contains(QStringLiteral("á  ( ' )")));
    });
}

void AccessibleTest::drillIsHeard_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("box");      // the answer box that has the focus after Start
    QTest::addColumn<QStringList>("item"); // what is said of the first item, a draw of 0
    QTest::addColumn<QString>("typed");    // the right answer's keys
    QTest::addColumn<QString>("right");    // what is said of it, after the miss
    QTest::addColumn<QString>("next");     // what every item that follows says
    QTest::newRow("word and its suffixes")
        << 1 << "Text2" << QStringList{"Word: autó", "-ban or -ben"} << "ban"
        << "Right: autóban, with a star: it comes again."
        << "Word: ";
    QTest::newRow("sentence up to the gap and its ending")
        << 4 << "Text1" << QStringList{"A portás a földszint, gap, áll."} << "en"
        << "Right: A portás a földszinten áll."
        << ", gap, ";
    QTest::newRow("numeral and noun")
        << 7 << "Text2" << QStringList{"Number: 3, a name, noun: szoba."} << "a h'rmas"
        << "Right: a hármas szoba, with a star: it comes again."
        << "Number: ";
    QTest::newRow("text around the gap and the person")
        << 8 << "Text1(0)" << QStringList{"Gap 1 of 10, Albert: Ez Albert, gap. Angol."} << ""
        << "Right."
        << "Gap 2 of 10, Albert: Angol, gap. 21 éves.";
}

// A learner who cannot see hears the item after Start, hears it again once a wrong answer's box
// has closed, hears a right answer with what the log got before the next item, and hears the
// legend; the window says what it asks and its keys. None of it shows.
void AccessibleTest::drillIsHeard()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    QFETCH(QStringList, item);
    QFETCH(QString, typed);
    QFETCH(QString, right);
    QFETCH(QString, next);
    Session session;
    session.setRandomValues({0.0f});
    Zirmo &program = session.program();
    showMainMenu(program);
    program.openExercise(exercise, program.mainMenu());
    QWidget *window = program.exerciseWindow(exercise).widget();
    QVERIFY(window);
    for (const char *key : {"Alt+S", "Enter", "Char"})
        QVERIFY2(window->accessibleDescription().contains(QLatin1String(key)),
                 qPrintable(window->accessibleDescription()));

    auto *announcer = window->findChild<QWidget *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QCOMPARE(roleOf(announcer), QAccessible::Notification);
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);

    HeardAnnouncements heard(*announcer);
    const auto said = [announcer] { return accessibleName(announcer); };
    clickOn(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY2(QTest::qWaitFor([&] { return !heard.heard().isEmpty(); }, desktopWaitMs),
             "nothing is said after Start");
    const QString first = heard.heard().last();
    QCOMPARE(said(), first);
    for (const QString &part : item)
        QVERIFY2(first.contains(part), qPrintable(first));

    auto *answer = window->findChild<QWidget *>(box);
    QVERIFY(answer);
    const qsizetype before = heard.heard().size();
    typeKeys(answer, QStringLiteral("x"));
    pressEnter(answer);
    QCOMPARE(session.takeMessages().size(), 1);
    // Once the box has closed the item is said again, at once where the window is active again,
    // else once it is or a moment later.
    QVERIFY2(QTest::qWaitFor([&] { return heard.heard().size() > before; }, desktopWaitMs),
             "the item is not said again after the wrong answer's box");
    QCOMPARE(heard.heard().last(), first);

    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_Backspace);
    typeKeys(answer, typed);
    pressEnter(answer);
    QVERIFY(session.takeMessages().isEmpty());
    QVERIFY2(said().startsWith(right + QLatin1Char(' ')), qPrintable(said()));
    QVERIFY2(said().mid(right.size()).contains(next), qPrintable(said()));

    clickOn(window->findChild<QPushButton *>(charButtonOf(window->objectName())));
    QVERIFY2(said().contains(QStringLiteral("á, apostrophe")), qPrintable(said()));
    QVERIFY2(said().contains(QStringLiteral("ű, backslash")), qPrintable(said()));
}

// Qt names a combo box on Linux by the text it shows ("Ki?") and by its labels.
void AccessibleTest::personSelectorNamedByWhatItAsks()
{
    Session session;
    Zirmo &program = session.program();
    showMainMenu(program);
    program.openExercise(8, program.mainMenu());
    QWidget *window = program.exerciseWindow(8).widget();
    QVERIFY(window);
    auto *persons = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(persons);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(persons);
    QVERIFY(face);
    QStringList labels;
    for (const auto &[label, relation] : face->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QVERIFY2(labels.contains(QStringLiteral("Who? The person the text is about")),
             qPrintable(labels.join(QStringLiteral(", "))));
}

ZIRMO_TEST_CLASS(AccessibleTest)
#include "tst_accessible.moc"
