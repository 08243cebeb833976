/*
 * Inspects a running Zirmo from outside and records each broken rule in Findings; a failed
 * require() adds a message and returns, so one round can report several. checkProgram compares the
 * window objects with the widgets Qt really has, and once the program is settled passes each open
 * form to WindowChecks::run. That looks the form's name up in a table which the ZIRMO_WINDOW_CHECK
 * lines fill before main() starts. checkEnd and checkNothingLeft serve two later moments: the
 * request to end, and the time after the Zirmo object is gone.
 */
#include "invariants.h"

#include "app/zirmo.h"
#include "shell/desktop/stacking.h"
#include "shell/windows/alap.h"
#include "shell/windows/exerciseform.h"
#include "shell/windows/hatter.h"
#include "shell/windows/sobre.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <vector>

QList<Form *> programForms(const Zirmo &program)
{
    QList<Form *> forms{&program.aboutWindow(), &program.mainMenu(), &program.backgroundWindow()};
    for (int exercise = 1; exercise <= 8; ++exercise) {
        Form *window = &program.exerciseWindow(exercise);
        // Exercise numbers may share a window object. If 4, 5 and 6 give the same pointer, it is
        // listed once, which keeps forms.size() usable as a limit in checkProgram.
        if (!forms.contains(window))
            forms << window;
    }
    return forms;
}

namespace {
// Topmost, as the program records it in the window's flags.
bool staysOnTop(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
} // namespace

namespace {
// Windows that stay open after the program has been destroyed, or hidden ones piling up,
// are the dangling windows this counts.
int formWidgets(bool visible)
{
    int count = 0;
    // allWidgets() also yields child widgets and hidden windows; the cast leaves just the form
    // windows.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<FormWidget *>(widget) && widget->isVisible() == visible)
            ++count;
    }
    return count;
}
} // namespace

void checkProgram(const CheckContext &context, Findings &findings)
{
    const QList<Form *> forms = programForms(context.program);
    int open = 0;
    QStringList menuAndExercises;
    for (Form *form : forms) {
        // Closed forms are passed over before widget() is used, because the lines below
        // dereference it without a null test.
        if (!form->isOpen())
            continue;
        ++open;
        // The about and background windows may stand beside another one, so they stay off this
        // list. Background plus main menu gives open = 2 but one name here, which passes.
        if (form != &context.program.aboutWindow() && form != &context.program.backgroundWindow())
            menuAndExercises << form->name();
        findings.require(form->widget()->isVisible(),
                         QStringLiteral("%1 is open but its window is hidden").arg(form->name()));
        findings.require(form->widget()->objectName() == form->name(),
                         QStringLiteral("%1 has a window named %2")
                             .arg(form->name(), form->widget()->objectName()));
    }
    findings.require(open > 0, QStringLiteral("no window is open, yet the program has not ended"));
    findings.require(menuAndExercises.size() <= 1,
                     QStringLiteral("the main menu and the exercise windows open at once: %1")
                         .arg(menuAndExercises.join(QStringLiteral(", "))));

    // Every window on screen belongs to a window object that knows it is open.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<FormWidget *>(top);
        if (!form || !form->isVisible())
            continue;
        bool owned = false;
        // Pointers are compared, not names: a leftover window is reported even if its object has
        // since opened another of the same name.
        for (Form *window : forms)
            owned = owned || window->widget() == form;
        findings.require(
            owned,
            QStringLiteral("window %1 is on screen without being open").arg(form->objectName()));
    }

    // The rules above hold even under a message box; those below need every handler finished.
    // Counting the round tells KeptState that a window may have changed unseen: if it last saw the
    // window at count 4 and the count is now 5, beforeKnown() turns false for that object.
    if (!context.settled) {
        ++WindowChecks::unsettledRounds();
        return;
    }
    // One hidden window for each form is allowed. With 7 forms, 7 hidden windows pass and an
    // eighth is reported.
    findings.require(
        formWidgets(false) <= forms.size(),
        QStringLiteral("%1 closed windows are waiting to be destroyed").arg(formWidgets(false)));
    for (QWidget *top : QApplication::topLevelWidgets()) {
        findings.require(!(qobject_cast<QMessageBox *>(top) && top->isVisible()),
                         QStringLiteral("a message box outlives the handler that showed it"));
    }
    for (Form *form : forms) {
        if (form->isOpen())
            WindowChecks::run(context, form->name(), *form->widget(), findings);
    }
}

void checkEnd(const Zirmo &program, Findings &findings)
{
    // Either the last window has closed, or "&End" closed the background window behind the
    // main menu; no exercise window is left either way.
    bool exerciseOpen = false;
    for (Form *form : programForms(program)) {
        // The cast passes over the about, menu and background windows, so a main menu still open
        // is no finding here.
        if (dynamic_cast<ExerciseForm *>(form))
            exerciseOpen = exerciseOpen || form->isOpen();
    }
    findings.require(!exerciseOpen, QStringLiteral("the program ended with an exercise open"));
    findings.require(!program.backgroundWindow().isOpen(),
                     QStringLiteral("the program ended with the background window open"));
}

void checkNothingLeft(Findings &findings)
{
    // Hidden windows count too, unlike in checkProgram: one that is closed but not yet deleted is
    // still reported.
    findings.require(formWidgets(true) + formWidgets(false) == 0,
                     QStringLiteral("%1 windows outlive their program")
                         .arg(formWidgets(true) + formWidgets(false)));
}

namespace WindowChecks {
namespace {
std::map<QString, std::vector<Check>> &all()
{
    // Built on first use, because add() runs during static initialisation and may be called from
    // another source file before this one's own statics are ready.
    static std::map<QString, std::vector<Check>> checks;
    return checks;
}

// The frame that every exercise window shares.
void checkExerciseFrame(const CheckContext &context, ExerciseForm &form, QWidget &window,
                        Findings &findings)
{
    const QString name = form.name();
    auto *ontop = window.findChild<QAction *>(QStringLiteral("mnuOntop"));
    findings.require(ontop, name + QStringLiteral(" has no On Top item"));
    // require() does not stop the function, so a missing item needs its own test before it is
    // dereferenced.
    if (ontop)
        findings.require(ontop->isChecked() == staysOnTop(window),
                         name +
                             QStringLiteral(": the On Top check mark disagrees with the window"));
    // A prefix is enough here, as an exercise may add to the base title; checkMainMenu demands the
    // exact title.
    findings.require(window.windowTitle().startsWith(Module1::baseTitle),
                     name + QStringLiteral(" has the caption \"%1\"").arg(window.windowTitle()));
    for (int exercise = 1; exercise <= 8; ++exercise) {
        QPushButton *button = form.gotoButton(exercise);
        findings.require(button && button->isVisible(),
                         name + QStringLiteral(" shows no button for exercise %1").arg(exercise));
    }
    auto *close = window.findChild<QPushButton *>(QStringLiteral("Command3"));
    findings.require(close && close->isVisible() && close->isEnabled(),
                     name + QStringLiteral(": Close cannot be pressed"));
    Q_UNUSED(context);
}
} // namespace

bool add(const char *name, Check check)
{
    // A new name gets an empty list first; further checks under that name are appended and run in
    // the order added. The result merely gives the macro's static bool a value to be initialised
    // with.
    all()[QString::fromLatin1(name)].push_back(std::move(check));
    return true;
}

void run(const CheckContext &context, const QString &name, QWidget &window, Findings &findings)
{
    for (int exercise = 1; exercise <= 8; ++exercise) {
        ExerciseForm &form = context.program.exerciseWindow(exercise);
        if (form.name() == name) {
            checkExerciseFrame(context, form, window, findings);
            // Stopping at the first match checks the frame once, even if later exercise numbers
            // lead to the same form.
            break;
        }
    }
    // find() is used since operator[] would add an empty entry for a window without checks.
    if (auto found = all().find(name); found != all().end()) {
        for (const Check &check : found->second)
            check(context, window, findings);
    }
}
} // namespace WindowChecks

namespace {
void checkStartupWindow(const CheckContext &context, QWidget &window, Findings &findings)
{
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *handOver = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    // Everything below dereferences both, so one missing child ends this check with a single
    // finding.
    if (!ok || !handOver) {
        findings.require(false, QStringLiteral("sobre lacks its OK button or its timer"));
        return;
    }
    // Start-up mode waits for its hand-over under an hourglass; About mode has OK and an arrow.
    const bool aboutMode = ok->isVisible();
    // Exactly one of the two must hold: OK showing while the timer runs is reported, and so is OK
    // hidden with the timer off.
    findings.require(
        aboutMode != handOver->isActive(),
        QStringLiteral("sobre: OK %1 while the hand-over timer %2")
            .arg(aboutMode ? "shows" : "is hidden", handOver->isActive() ? "runs" : "is off"));
    // The hourglass is set right after the first paint, so until then no pointer is set at all.
    const bool pointerRight = aboutMode ? window.cursor().shape() == Qt::ArrowCursor
                                        : window.cursor().shape() == Qt::WaitCursor ||
                                              !window.testAttribute(Qt::WA_SetCursor);
    findings.require(pointerRight,
                     QStringLiteral("sobre has the wrong mouse pointer for its mode"));
    if (aboutMode)
        findings.require(ok->isEnabled(), QStringLiteral("sobre: OK is disabled"));
    if (context.program.module1.aboutshown == 0)
        findings.require(!aboutMode, QStringLiteral("sobre is in About mode before start-up"));
}

void checkMainMenu(const CheckContext &context, QWidget &window, Findings &findings)
{
    findings.require(window.windowTitle() == Module1::baseTitle,
                     QStringLiteral("alap has the caption \"%1\"").arg(window.windowTitle()));
    findings.require(staysOnTop(window), QStringLiteral("alap is not kept on top"));
    for (int exercise = 1; exercise <= 8; ++exercise) {
        auto *button = window.findChild<QPushButton *>(QStringLiteral("Button%1").arg(exercise));
        findings.require(button && button->isVisible() && button->isEnabled(),
                         QStringLiteral("alap: exercise %1 cannot be opened").arg(exercise));
    }
    Q_UNUSED(context);
}

void checkBackgroundWindow(const CheckContext &context, QWidget &window, Findings &findings)
{
    findings.require(window.isMaximized(), QStringLiteral("hatter is not maximised"));
    Q_UNUSED(context);
}
} // namespace

// The name has to equal Form::name() exactly. With a different spelling the check would never run,
// and no finding would say so.
ZIRMO_WINDOW_CHECK("sobre", checkStartupWindow)
ZIRMO_WINDOW_CHECK("alap", checkMainMenu)
ZIRMO_WINDOW_CHECK("hatter", checkBackgroundWindow)
