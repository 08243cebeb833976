// The numbers-in-words window before Start, on a number-name item, with a starred entry in the
// log, after a run, and with the key legend.

#include "render.h"

#include "app/zirmo.h"
#include "numbers/numberitems.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QString keyOnShow(QWidget &window)
{
    const QString numeral = window.findChild<QLabel *>(QStringLiteral("Label8"))->text();
    const QString noun = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
    // Numeral and noun must both match, since either alone may occur in several items. Without a
    // match the caller gets "xyz" and still has something to enter.
    for (const NumberItems::Item &item : NumberItems::items) {
        if (item.numeral == numeral && item.noun == noun)
            return item.key.toString();
    }
    return QStringLiteral("xyz");
}

// click() runs the button's handler before it returns, so keyOnShow() has to be asked again for
// each answer.
void answer(QWidget &window, const QString &text)
{
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    box->setPlainText(text);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

void renderNumbersRun(Zirmo &program, const QString &folder)
{
    // Item 22 ("4" on the plate) first, then the same draws every time.
    program.setRandomSource([first = 2, rest = repeatableDraws(7)]() mutable {
        // 22.5 / 33 is about 0.682, the middle of slice 22 of 33 counted from 0, so rounding
        // cannot tip it into a neighbour. Two draws get this value; later ones come from the
        // seeded source.
        if (first > 0) {
            --first;
            return (22.5f / 33.0f);
        }
        return rest();
    });
    program.openExercise(7, program.mainMenu());
    ExerciseForm &form = program.exerciseWindow(7);
    saveWindow(form, folder, QStringLiteral("z03d7-ready"));
    QWidget &window = *form.widget();
    window.findChild<QPushButton *>(QStringLiteral("Command9"))->click();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    // Set without pressing Command2, so the picture shows the answer typed but not yet entered.
    window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"))
        ->setPlainText(QStringLiteral("négy"));
    saveWindow(form, folder, QStringLiteral("z03d7-plate"));
    answer(window, QStringLiteral("négy"));
    answer(window, keyOnShow(window));
    for (int i = 0; i < 6; ++i)
        answer(window, keyOnShow(window));
    window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"))
        ->setPlainText(QStringLiteral("két"));
    saveWindow(form, folder, QStringLiteral("z03d7-run"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    // The run is over once Start is enabled again; the limit of 100 keeps a run that never ends
    // from hanging the renderer.
    for (int i = 0; i < 100 && !start->isEnabled(); ++i)
        answer(window, keyOnShow(window));
    saveWindow(form, folder, QStringLiteral("z03d7-finished"));
    window.findChild<QPushButton *>(QStringLiteral("Command11"))->click();
    saveWindow(form, folder, QStringLiteral("z03d7-finished-legend"));
    // Closing comes last because window and start refer to the window being closed.
    window.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
}
} // namespace

ZIRMO_RENDERER("z03d7", renderNumbersRun)
