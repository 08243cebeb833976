#include "session.h"
#include "testmain.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/controls.h"
#include "shell/kit/controltable.h"
#include "shell/kit/logbox.h"
#include "shell/windows/form.h"
#include "shell/windows/guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <functional>
#include <stdexcept>

// The pieces that every window builds on: the guard where a learner's event enters, the message
// that tells its handler whether the window is still there, the answer boxes and the log.
class PiecesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guardStandsWhereTheEventEnters_data();
    void guardStandsWhereTheEventEnters();
    void messageTellsWhetherTheSameOpeningSurvived_data();
    void messageTellsWhetherTheSameOpeningSurvived();
    void pasteKeepsAtMostALineBoxFull_data();
    void pasteKeepsAtMostALineBoxFull();
    void caretGoesToTheEndOnFocus();
    void logKeepsItsNewestLineInView();
    void messagesShareTheirCachedPictures();
    void tableStacksFrontToBackAndChainsByName();
    void tableRowsOfOnePictureShareItsIcon();
    void windowFontAsksForTheFaceTheSubstitutionFinds_data();
    void windowFontAsksForTheFaceTheSubstitutionFinds();
};

namespace {
// The least a Form needs in order to open: a build() that hands over an empty widget of a fixed
// size under the form's own name.
class ProbeForm : public Form {
public:
    using Form::Form;

protected:
    FormWidget *build() override { return new FormWidget(name(), QSize(200, 100)); }
};

// Runs a callback once, when the window gets blocked by a modal box.
class WhenBlocked : public QObject {
public:
    WhenBlocked(QWidget *window, std::function<void()> callback)
        : m_window(window), m_callback(std::move(callback))
    {
        // A filter on the application sees the events of every object in it, which is why
        // eventFilter compares the watched object with m_window.
        qApp->installEventFilter(this);
    }
    ~WhenBlocked() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The callback is taken out before it runs, so closing or reopening the form inside it
        // cannot start it a second time. m_window is compared but never dereferenced here, so the
        // window may be destroyed during the callback.
        if (event->type() == QEvent::WindowBlocked && watched == m_window && m_callback)
            std::exchange(m_callback, nullptr)();
        // Returning false lets the event go on to its receiver; the filter only looks on.
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_callback;
};

// Handlers as a window has them: each runs a plain procedure beneath it, which may fail.
class Handlers : public QObject {
public:
    QStringList steps;
    bool failing = false;

    void click()
    {
        steps << QStringLiteral("entered");
        beneath();
        steps << QStringLiteral("after");
    }
    void toggle(bool on)
    {
        steps << (on ? QStringLiteral("on") : QStringLiteral("off"));
        beneath();
        steps << QStringLiteral("after");
    }
    void beneath()
    {
        if (failing)
            throw std::out_of_range("no such item");
        steps << QStringLiteral("beneath");
    }
};

// Delivers the focus event straight to the widget, so the test does not depend on a window manager
// activating the window. sendEvent returns after the handler has run, so callers can check the
// result at once.
void giveFocus(QWidget &box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &in);
}
} // namespace

void PiecesTest::guardStandsWhereTheEventEnters_data()
{
    QTest::addColumn<int>(
        "handler"); // 0 a member, 1 a member taking the signal's argument, 2 a lambda
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QStringList>("steps");
    const QStringList whole{"entered", "beneath", "after"};
    QTest::newRow("member") << 0 << false << whole;
    QTest::newRow("member failing beneath") << 0 << true << QStringList{"entered"};
    QTest::newRow("member with the argument")
        << 1 << false << QStringList{"on", "beneath", "after"};
    QTest::newRow("member with the argument failing") << 1 << true << QStringList{"on"};
    QTest::newRow("lambda") << 2 << false << whole;
    QTest::newRow("lambda failing beneath") << 2 << true << QStringList{"entered"};
}

// A failure in a procedure beneath a handler ends the whole handler quietly, not just the
// procedure, and the next event runs the handler again.
void PiecesTest::guardStandsWhereTheEventEnters()
{
    QFETCH(int, handler);
    QFETCH(bool, failing);
    QFETCH(QStringList, steps);
    QPushButton button;
    button.setCheckable(true);
    Handlers handlers;
    switch (handler) {
    case 0:
        connectGuarded(&button, &QPushButton::clicked, &handlers, &Handlers::click);
        break;
    case 1:
        connectGuarded(&button, &QPushButton::toggled, &handlers, &Handlers::toggle);
        break;
    default:
        connectGuarded(&button, &QPushButton::clicked, &handlers,
                       [&handlers] { handlers.click(); });
        break;
    }
    handlers.failing = failing;
    button.click();
    QCOMPARE(handlers.steps, steps);

    handlers.steps.clear();
    handlers.failing = false;
    button.click();
    QCOMPARE(handlers.steps.size(), 3);
    QCOMPARE(handlers.steps.last(), QStringLiteral("after"));
    QCOMPARE(handlers.steps.first(),
             handler == 1 ? QStringLiteral("off") : QStringLiteral("entered"));
}

void PiecesTest::messageTellsWhetherTheSameOpeningSurvived_data()
{
    QTest::addColumn<int>("underTheBox"); // 0 nothing, 1 close, 2 close and open again
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("left alone") << 0 << true;
    QTest::newRow("closed") << 1 << false;
    QTest::newRow("closed and opened again") << 2 << false;
}

void PiecesTest::messageTellsWhetherTheSameOpeningSurvived()
{
    QFETCH(int, underTheBox);
    QFETCH(bool, stillOpen);
    Session session;
    ProbeForm probe(session.program(), QStringLiteral("probe"));
    probe.show();
    QVERIFY(probe.isOpen());
    int blocked = 0;
    WhenBlocked during(probe.widget(), [&] {
        ++blocked;
        if (underTheBox >= 1)
            probe.close();
        if (underTheBox == 2)
            probe.show();
    });
    const bool reported = probe.showMessageStillOpen(QMessageBox::Warning, QStringLiteral("text"),
                                                     QStringLiteral("title"));
    QCOMPARE(blocked, 1);
    QCOMPARE(reported, stillOpen);
    QCOMPARE(probe.isOpen(), underTheBox != 1);
    const QList<ShownMessage> shown = session.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("text"));
    QCOMPARE(shown[0].title, QStringLiteral("title"));
    probe.close();
}

// A message shown again is drawn from the pictures its first showing left in the style's cache:
// its OK button has the program's palette and icon, not copies of its own, which would pile up
// with every run of a drill.
void PiecesTest::messagesShareTheirCachedPictures()
{
    Session session;
    ProbeForm probe(session.program(), QStringLiteral("probe"));
    probe.show();
    QList<std::pair<qint64, qint64>> okButtons; // palette and icon of each box's OK button
    session.inspectMessages([&okButtons](QMessageBox &box) {
        const QAbstractButton *ok = box.button(QMessageBox::Ok);
        if (ok)
            okButtons.append({ok->palette().cacheKey(), ok->icon().cacheKey()});
    });
    for (int shown = 0; shown < 2; ++shown)
        QVERIFY(probe.showMessageStillOpen(QMessageBox::Critical, QStringLiteral("text"),
                                           QStringLiteral("title")));
    QCOMPARE(session.takeMessages().size(), 2);
    QCOMPARE(okButtons.size(), 2);
    QCOMPARE(okButtons[1].first, okButtons[0].first);
    QCOMPARE(okButtons[1].second, okButtons[0].second);
    probe.close();
}

void PiecesTest::pasteKeepsAtMostALineBoxFull_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectedFrom"); // the selection runs to the end; -1: caret at the end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    const QString megabyte(1 << 20, u'x');
    QTest::newRow("megabyte into an empty box")
        << QString() << -1 << megabyte << QString(AnswerBox::maxLength, u'x');
    // The word takes 3 of the places, so the paste is cut to maxLength - 3 characters.
    QTest::newRow("megabyte after a word")
        << QStringLiteral("szó") << -1 << megabyte
        << QStringLiteral("szó") + QString(AnswerBox::maxLength - 3, u'x');
    // The paste replaces the selection, so the two selected letters take no room and the whole
    // maxLength is left for the new text.
    QTest::newRow("megabyte over a selected word")
        << QStringLiteral("ab") << 0 << megabyte << QString(AnswerBox::maxLength, u'x');
    // A pair that the cap would split goes as a whole.
    const QString pairs = QString(AnswerBox::maxLength - 1, u'y') + QStringLiteral("😀😀");
    // Each emoji is two UTF-16 units, so the pasted text is maxLength + 3 units long. One place is
    // left after the letters, and filling it would keep the first half of a pair alone.
    QTest::newRow("no half character")
        << QString() << -1 << pairs << QString(AnswerBox::maxLength - 1, u'y');
    QTest::newRow("short paste") << QStringLiteral("ház") << -1 << QStringLiteral("ban")
                                 << QStringLiteral("házban");
    QTest::newRow("full box") << QString(AnswerBox::maxLength, u'z') << -1 << QStringLiteral("more")
                              << QString(AnswerBox::maxLength, u'z');
}

void PiecesTest::pasteKeepsAtMostALineBoxFull()
{
    QFETCH(QString, before);
    QFETCH(int, selectedFrom);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    AnswerBox box;
    box.setPlainText(before);
    QTextCursor caret = box.textCursor();
    caret.movePosition(QTextCursor::End);
    // The anchor stays at the end while the position moves back: for "ab" and 0 the anchor is 2
    // and the position 0, which selects the whole word.
    if (selectedFrom >= 0)
        caret.setPosition(selectedFrom, QTextCursor::KeepAnchor);
    box.setTextCursor(caret);
    QGuiApplication::clipboard()->setText(pasted);
    box.paste();
    QCOMPARE(box.toPlainText().size(), after.size());
    QCOMPARE(box.toPlainText(), after);
}

void PiecesTest::caretGoesToTheEndOnFocus()
{
    QWidget window;
    auto *box = new AnswerBox(&window);
    auto *line = new AnswerLine(&window);
    window.show();
    box->setPlainText(QStringLiteral("asztal"));
    box->moveCursor(QTextCursor::Start);
    int focusSignals = 0;
    // The caret moves only after the news of the focus, which a screen reader must hear first.
    int caretAtTheNews = -1;
    const QMetaObject::Connection news = connect(box, &AnswerBox::gotFocus, this, [&] {
        ++focusSignals;
        caretAtTheNews = box->textCursor().position();
    });
    giveFocus(*box);
    QCOMPARE(caretAtTheNews, 0);
    QCOMPARE(focusSignals, 1);
    // Once the event loop has turned: a desktop theme's event loop may take more than one turn.
    QTRY_COMPARE(box->textCursor().position(), 6);
    disconnect(news);

    line->setText(QStringLiteral("ablak"));
    line->setCursorPosition(0);
    giveFocus(*line);
    QTRY_COMPARE(line->cursorPosition(), 5);
    QVERIFY(!line->hasSelectedText());

    // A key typed at once, before the event loop has turned, still lands at the end.
    line->setCursorPosition(0);
    giveFocus(*line);
    QTest::keyClick(line, Qt::Key_X);
    QCOMPARE(line->text(), QStringLiteral("ablakx"));
    box->moveCursor(QTextCursor::Start);
    giveFocus(*box);
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->toPlainText(), QStringLiteral("asztalx"));

    // A plain one-line box selects its text on Tab as Qt's does, only after the news.
    auto *suffix = new SpokenLineEdit(&window);
    suffix->setText(QStringLiteral("ban"));
    giveFocus(*suffix);
    QVERIFY(!suffix->hasSelectedText());
    QTRY_COMPARE(suffix->selectedText(), QStringLiteral("ban"));
    suffix->deselect();
    giveFocus(*suffix);
    QTest::keyClick(suffix, Qt::Key_X); // typed at once, it replaces the text all the same
    QCOMPARE(suffix->text(), QStringLiteral("x"));
}

void PiecesTest::logKeepsItsNewestLineInView()
{
    LogBox log;
    log.resize(300, 80);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    // 60 entries of 12 characters make 720 characters, far more than a box of 300 by 80 pixels can
    // show.
    for (int entry = 0; entry < 60; ++entry)
        log.appendEntry(QStringLiteral("templomban; "));
    QCoreApplication::processEvents();
    // Shows that the text overflows; in a log that fits its box, the newest line would be in view
    // without any scrolling.
    QVERIFY(log.verticalScrollBar()->maximum() > 0);
    QVERIFY(log.textCursor().atEnd());
    // cursorRect() is in viewport coordinates, so the two rectangles can be compared directly.
    QVERIFY(log.viewport()->rect().contains(log.cursorRect()));
    QVERIFY(log.verticalScrollBar()->value() > 0);
    QVERIFY(log.isReadOnly());
    QCOMPARE(log.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A window font asks for the face that its family resolves to, and draws what the family itself,
// found through the substitution, would draw.
void PiecesTest::tableStacksFrontToBackAndChainsByName()
{
    struct View {
        QPushButton *button = nullptr;
        QLineEdit *box = nullptr;
        QPushButton *second = nullptr;
        QLabel *label = nullptr;
        PictureBox *holder = nullptr;
        std::array<ImageBox *, 2> images{};
    };
    using K = Kept<View>;
    // Rows that overlap, on the client area and inside a holder; the tab order is not the
    // table's order and names a label.
    const ControlTable<View> table{
        .rows = {{K::in<&View::button>,
                  {.kind = ControlKind::Button, .name = "button", .place = QRect(0, 0, 40, 20)}},
                 {K::in<&View::label>,
                  {.kind = ControlKind::Label,
                   .name = "label",
                   .text = "label",
                   .place = QRect(10, 10, 40, 20),
                   .background = Colour::of(0xFFFFFF)}},
                 {K::in<&View::box>,
                  {.kind = ControlKind::LineEdit, .name = "box", .place = QRect(20, 0, 40, 20)}},
                 {K::in<&View::second>,
                  {.kind = ControlKind::Button, .name = "second", .place = QRect(70, 0, 20, 20)}},
                 {K::in<&View::holder>,
                  {.kind = ControlKind::Picture, .name = "holder", .place = QRect(0, 40, 60, 40)}},
                 {K::at<&View::images, 0>,
                  {.kind = ControlKind::Image,
                   .name = "image0",
                   .place = QRect(0, 0, 30, 30),
                   .in = "holder"}},
                 {K::at<&View::images, 1>,
                  {.kind = ControlKind::Image,
                   .name = "image1",
                   .place = QRect(20, 0, 30, 30),
                   .in = "holder"}}},
        .tabOrder = {"box", "label", "button", "second"},
    };
    QWidget client;
    client.resize(100, 100);
    View view;
    buildControls(client, table, view);
    QVERIFY2(view.button && view.box && view.second && view.label && view.holder &&
                 view.images[0] && view.images[1],
             "a row's control is not kept in its member");
    QCOMPARE(view.images[0]->parentWidget(), view.holder);

    // Where two rows overlap, the earlier one is drawn over the later one.
    QCOMPARE(client.childAt(15, 15), view.button);
    QCOMPARE(client.childAt(30, 5), view.button);
    QCOMPARE(client.childAt(45, 15), view.label);
    QCOMPARE(view.holder->childAt(25, 10), view.images[0]);

    // The tab order is the named one, not the table's; the label holds its place without taking
    // the focus.
    const auto nextByTab = [](QWidget *from) {
        QWidget *next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextByTab(view.box), view.button);
    QCOMPARE(nextByTab(view.button), view.second);
    QCOMPARE(nextByTab(view.second), view.box);
}

// Buttons of one window that show one picture share one icon, and so the pixmap it draws at
// their size, as the main menu's eight writing hands do; another picture has an icon of its own.
void PiecesTest::tableRowsOfOnePictureShareItsIcon()
{
    struct View {
        std::array<QPushButton *, 3> buttons{};
    };
    using K = Kept<View>;
    const auto row = [](const char *name, int top, const char *picture) {
        return ControlDesign{.kind = ControlKind::AnimatedButton,
                             .name = name,
                             .text = "&1",
                             .place = QRect(0, top, 60, 30),
                             .picture = picture};
    };
    const ControlTable<View> table{
        .rows = {{K::at<&View::buttons, 0>, row("first", 0, ":/writinghand.svg")},
                 {K::at<&View::buttons, 1>, row("second", 30, ":/writinghand.svg")},
                 {K::at<&View::buttons, 2>, row("other", 60, ":/notepad.svg")}},
        .tabOrder = {},
    };
    QWidget client;
    View view;
    buildControls(client, table, view);
    for (const QPushButton *button : view.buttons) {
        QVERIFY2(button && !button->icon().isNull(), "a row's button shows no picture");
    }
    QCOMPARE(view.buttons[1]->icon().cacheKey(), view.buttons[0]->icon().cacheKey());
    QVERIFY2(view.buttons[2]->icon().cacheKey() != view.buttons[0]->icon().cacheKey(),
             "two pictures share one icon");
}

// A window font asks for the face that its family resolves to, and draws what the family itself,
// found through the substitution, would draw.
void PiecesTest::windowFontAsksForTheFaceTheSubstitutionFinds_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("face");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    const struct {
        const char *family;
        QString face;
    } families[] = {
        {"MS Sans Serif", sans}, {"Arial", sans}, {"MS Serif", serif}, {"Times New Roman", serif}};
    // Four families, each plain, italic, bold and both, give 16 rows, with names such as "Arial
    // bold italic".
    for (const auto &row : families) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                QTest::addRow("%s%s%s", row.family, bold ? " bold" : "", italic ? " italic" : "")
                    << QString::fromLatin1(row.family) << bold << italic << row.face;
            }
        }
    }
}

void PiecesTest::windowFontAsksForTheFaceTheSubstitutionFinds()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, face);

    const QFont font = windowFont(family, 13.5, bold, italic);
    // QFont::family() gives the name that is asked for; what the system really found is checked
    // through QFontInfo below.
    QCOMPARE(font.family(), face);
    // This font keeps the old family name, so it reaches the face through the substitution alone.
    QFont named(family);
    named.setPointSizeF(13.5);
    named.setBold(bold);
    named.setItalic(italic);
    const QFontInfo drawn(font);
    const QFontInfo substituted(named);
    QCOMPARE(drawn.family(), face);
    QCOMPARE(substituted.family(), face);
    QCOMPARE(drawn.styleName(), substituted.styleName());
    QCOMPARE(drawn.pixelSize(), substituted.pixelSize());
    const QString sample = QStringLiteral("Árvíztűrő tükörfúrógép, ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP 0123");
    // Equal widths over accented letters, capitals and digits show that both fonts draw alike. The
    // sample has ő and ű, which lie outside Latin-1.
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(sample),
             QFontMetricsF(named).horizontalAdvance(sample));
}

ZIRMO_TEST_CLASS(PiecesTest)
#include "tst_pieces.moc"
