#pragma once

// A learner at window z03d8: chooses a person from the selector's list, starts, and fills the
// gaps of the text with the forms looked up in the person's column of the verb table, typing
// them on US keys as a person would.

#include "learnerfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>

#include <array>

inline const QString caption = QStringLiteral("  Zirmo!  ---  3. lecke:  8.");
inline const QString solutionText = QStringLiteral("The correct solution is: ");

// The form of every gap, by person: Albert, én, te.
inline const std::array<std::array<const char16_t *, 10>, 3> forms = {{
    {u"", u"", u"", u"", u"tanul", u"beszél", u"beszél", u"tanul", u"ül", u"olvas"},
    {u"vagyok", u"vagyok", u"vagyok", u"vagyok", u"tanulok", u"beszélek", u"beszélek", u"tanulok",
     u"ülök", u"olvasok"},
    {u"vagy", u"vagy", u"vagy", u"vagy", u"tanulsz", u"beszélsz", u"beszélsz", u"tanulsz", u"ülsz",
     u"olvasol"},
}};
inline const std::array<const char16_t *, 3> entries = {u"Albert", u"én", u"te"};
inline const std::array<const char16_t *, 3> firstWords = {u"Ez", u"Én", u"Te"};

// The form a gap takes for a person (0 Albert, 1 én, 2 te).
inline QString formOf(int person, int gap)
{
    return QString::fromUtf16(forms.at(std::size_t(person)).at(std::size_t(gap)));
}

struct Learner : DrillLearner {
    Learner() : DrillLearner(QStringLiteral("z03d8")) {}

    // Opens exercise 8 from the main menu, by its button there.
    void open()
    {
        clickInMainMenu(8);
        activate();
    }

    QPlainTextEdit *gap(int index)
    {
        return get<QPlainTextEdit>(QStringLiteral("Text1(%1)").arg(index));
    }
    QPlainTextEdit *piece(int index)
    {
        return get<QPlainTextEdit>(QStringLiteral("Text2(%1)").arg(index));
    }
    QComboBox *selector() { return get<QComboBox>("Combo1"); }
    QWidget *focused() { return window() ? window()->focusWidget() : nullptr; }
    // The first word on show, without the line break its box ends with.
    QString firstWord() { return piece(0)->toPlainText().trimmed(); }

    // Opens the selector's list and clicks the person's entry. Just after a window has come up,
    // a window manager can still move its focus for a moment to no window of the program; Qt
    // then closes the open list, so the list is opened again, as a person would.
    void choose(int person)
    {
        QComboBox *combo = selector();
        QAbstractItemView *list = combo->view();
        for (int attempt = 0; attempt < 5; ++attempt) {
            activate();
            combo->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            if (!list->isVisible())
                continue;
            const QRect entry = list->visualRect(list->model()->index(person, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            break;
        }
        QCOMPARE(combo->currentIndex(), person);
        QVERIFY(!list->isVisible());
        activate();
    }

    void click(const char *name)
    {
        clickOn(button(name));
        activate();
    }
    void start() { click("Command1"); }

    // Clicks into a gap and types the text on US keys.
    void fill(int index, const QString &text)
    {
        clickOn(gap(index)->viewport());
        typeKeys(gap(index), usKeys(text));
    }
    // Types into whichever gap has the focus, then presses Enter there.
    void answer(const QString &text)
    {
        QWidget *box = focused();
        typeKeys(box, usKeys(text));
        pressEnter(box);
        activate();
    }

    bool isAccepted(int index)
    {
        QPlainTextEdit *box = gap(index);
        return !box->isEnabled() && box->palette().color(QPalette::Text) == QColor(0xFF, 0, 0) &&
               box->font().pointSizeF() == 14;
    }
    bool isOpen(int index)
    {
        QPlainTextEdit *box = gap(index);
        return box->isEnabled() && box->palette().color(QPalette::Text) == QColor(Qt::black) &&
               box->font().pointSizeF() == 12;
    }
    int acceptedCount()
    {
        int count = 0;
        for (int index = 0; index < 10; ++index)
            count += isAccepted(index) ? 1 : 0;
        return count;
    }
};
