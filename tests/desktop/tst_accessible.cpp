#include "session.h"
#include "testmain.h"
#include "windowtour.h"

#include "shell/kit/controls.h"

#include <QAbstractButton>
#include <QAccessible>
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
};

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

ZIRMO_TEST_CLASS(AccessibleTest)
#include "tst_accessible.moc"
