/*
 * Supplies the frame around each exercise window's own area: menus, go-to row, legend, message
 * boxes and screen reader speech. build() has the subclass make the controls, then connects the
 * frame's share; load() centres the window, clears old speech and ends with the subclass's
 * loadExercise(). A right answer is held in m_right until the next item or the run's end is
 * announced, while m_item is kept for repeating after a box. Since a window can be closed under
 * its box, follow-up steps depend on the box's result.
 */
#include "shell/windows/exerciseform.h"

#include "shell/desktop/fonts.h"
#include "shell/desktop/platform.h"
#include "shell/desktop/stacking.h"
#include "shell/kit/announcer.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/twips.h"
#include "shell/windows/guard.h"
#include "shell/windows/program.h"
#include "shell/windows/sobre.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>

#include <utility>

namespace FrameTexts {
QString legend()
{
    // legendSpoken() gives the same nine pairs in words, so a change here needs the same change
    // there.
    return QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  "
                          "ú ( ] );  ü ( - );  ű ( \\ )");
}
QString legendSpaced()
{
    return QLatin1Char(' ') + legend();
}
QString howToGap()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then "
                          "press the \"Enter\" key. Go on.");
}
QString howToGaps()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. "
                          "Then press the \"Enter\" key. Go on.");
}
QString howToChar()
{
    return QStringLiteral(
        "If you want to see how to type the special Hungarian characters (á, é etc.) on an "
        "English keyboard, click the \"Char\" button. If you want that information to "
        "desappear, click again.");
}
QString legendSpoken()
{
    return QStringLiteral("The accented letters and their keys: á, apostrophe; é, semicolon; "
                          "í, backquote; ó, equals; ö, zero; ő, left bracket; ú, right bracket; "
                          "ü, minus; ű, backslash.");
}
} // namespace FrameTexts

namespace {
// Both are in twips, as Twips::size() takes them.
constexpr int clientWidth = 9210;
constexpr int clientHeight = 5880;
} // namespace

ExerciseForm::ExerciseForm(Program &program, const QString &name, ExerciseFrameLayout layout,
                           FrameBehaviour behaviour)
    : Form(program, name), m_layout(std::move(layout)), m_behaviour(behaviour)
{
}

QPushButton *ExerciseForm::gotoButton(int exercise) const
{
    // Numbers outside 1 to 8 and a closed window both give null, so callers have to test the
    // result, as opened() does.
    if (exercise < 1 || exercise > 8)
        return nullptr;
    return isOpen() ? m_gotoButtons[std::size_t(exercise - 1)].data() : nullptr;
}

bool ExerciseForm::hosts(int exercise) const
{
    // The range test comes first, so the program is asked only about 1 to 8. Comparing addresses
    // then tells whether its window is this one.
    return exercise >= 1 && exercise <= 8 && &program.exerciseWindow(exercise) == this;
}

void ExerciseForm::setDefaultButton(QPushButton *button)
{
    // While the window is being built, the button knows its window before the form does.
    FormWidget *form = widget();
    // window() follows the parents up to the top widget. If that is not a FormWidget, the cast
    // gives null and nothing is set.
    if (!form && button)
        form = qobject_cast<FormWidget *>(button->window());
    if (form)
        form->setDefaultButton(button);
}

bool ExerciseForm::showSolution(const QString &key, QMessageBox::Icon icon)
{
    // On false the window has gone, so the item is not repeated.
    if (!showMessageStillOpen(icon, QStringLiteral("The correct solution is: ") + key,
                              module1.msgtitle))
        return false;
    announce(m_item);
    return true;
}

bool ExerciseForm::showWrong()
{
    program.beep();
    if (!showMessageStillOpen(QMessageBox::Warning, module1.msgwrong, module1.msgtitle))
        return false;
    announce(m_item);
    return true;
}

bool ExerciseForm::showRunComplete()
{
    // The right answer that ended the run is said before the box.
    announce(std::exchange(m_right, QString()));
    // Emptied so that a Solution box opened after the run has no old item to repeat; announce()
    // ignores empty text.
    m_item.clear();
    return showMessageStillOpen(QMessageBox::Critical, module1.msgdone, module1.msgtitle);
}

void ExerciseForm::sayItem(const QString &item)
{
    m_item = item;
    // Both parts go out as one announcement: "Right: ablakban." and the item "2" are said as
    // "Right: ablakban. 2". The exchange empties m_right, so the answer is not said twice.
    announce(m_right.isEmpty() ? item
                               : std::exchange(m_right, QString()) + QLatin1Char(' ') + item);
}

void ExerciseForm::sayRight(const QString &logged)
{
    // A log entry ends in "; "; a star marks an answer right only after a miss.
    QString entry = logged.trimmed();
    // For example, "ablakban*; " is trimmed to "ablakban*;", loses the semicolon and then the
    // star, and becomes "Right: ablakban, with a star: it comes again."
    if (entry.endsWith(QLatin1Char(';')))
        entry.chop(1);
    const bool starred = entry.endsWith(QLatin1Char('*'));
    if (starred)
        entry.chop(1);
    // An entry that brings its own full stop or question mark gets no second stop; the star's
    // wording is added regardless.
    const bool ended = entry.endsWith(QLatin1Char('.')) || entry.endsWith(QLatin1Char('?'));
    if (entry.isEmpty()) {
        m_right = QStringLiteral("Right.");
        return;
    }
    m_right = QStringLiteral("Right: ") + entry +
              (starred ? QStringLiteral(", with a star: it comes again.")
               : ended ? QString()
                       : QStringLiteral("."));
}

void ExerciseForm::setTaskDetail(const QString &detail)
{
    m_taskDetail = detail;
    describeTask();
}

void ExerciseForm::describeTask()
{
    // A detail set while the window is closed is not lost: it stays in m_taskDetail, and load()
    // calls this again once the widget exists.
    if (!widget())
        return;
    QStringList parts{m_layout.task};
    if (!m_taskDetail.isEmpty())
        parts.append(m_taskDetail);
    parts.append(QStringLiteral("Alt+S, Start, gives %1; type your answer and press Enter. "
                                "Alt+C, Char, says the keys of the accented letters.")
                     .arg(m_layout.startGives));
    widget()->setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

void ExerciseForm::announce(const QString &text)
{
    // The announcer is null before the first build and after its window is destroyed; the text is
    // then dropped.
    if (m_announcer && !text.isEmpty())
        m_announcer->say(text);
}

void ExerciseForm::plusChosen(QWidget &hint, QPushButton &plus, QPushButton &start)
{
    hint.hide();
    plus.hide();
    // Comes last because Qt moves the focus on when the focused button is hidden; earlier, Start
    // could lose it again.
    start.setFocus();
}

void ExerciseForm::offerRestart(QPushButton &start)
{
    // Enabled first, since a disabled widget cannot take the focus.
    start.setEnabled(true);
    start.setText(QStringLiteral("&Restart"));
    start.setFocus();
}

void ExerciseForm::opened(int exercise, OpenedFrom from)
{
    Q_UNUSED(from);
    if (QPushButton *own = gotoButton(exercise))
        own->setEnabled(false);
}

QObject *ExerciseForm::keyFilter() const
{
    return program.hungarianKeys();
}

FormWidget *ExerciseForm::build()
{
    auto *form = new FormWidget(name(), Twips::size(clientWidth, clientHeight));
    form->setWindowIcon(program.windowIcon());
    form->setFont(windowFont("MS Sans Serif", m_layout.formPoints));
    setWindowBackground(*form->client(), m_layout.background);
    buildMenus(*form);
    // The returned reference is to the frame's part of the subclass's view. connectFrame() copies
    // the pointers needed later into QPointers.
    connectFrame(buildExercise(*form->client()));
    // Outside the client area and any layout: nothing of the window's table moves.
    m_announcer = new Announcer(form);
    form->adjustSize();
    form->setFixedSize(form->size());
    return form;
}

void ExerciseForm::buildMenus(FormWidget &form)
{
    QMenuBar *bar = form.menuBar();
    keepSystemFont(*bar);
    QMenu *options = addMenu(*bar, QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    QAction *ontop = options->addAction(QStringLiteral("On&Top"));
    ontop->setObjectName(QStringLiteral("mnuOntop"));
    ontop->setCheckable(true);
    m_ontop = ontop;
    connectGuarded(ontop, &QAction::triggered, this, &ExerciseForm::ontopClick);

    QMenu *help = addMenu(*bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QAction *how = help->addAction(QStringLiteral("&How to..."));
    how->setObjectName(QStringLiteral("mnuHow"));
    connectGuarded(how, &QAction::triggered, this, &ExerciseForm::howClick);
    QAction *about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(m_layout.aboutItem);
    connectGuarded(about, &QAction::triggered, this,
                   [this] { program.aboutWindow().showAbout(*this); });
}

void ExerciseForm::connectFrame(const FrameControls &frame)
{
    connectGuarded(frame.charButton, &QPushButton::clicked, this, &ExerciseForm::charClick);
    m_legend = frame.legend;
    for (int exercise = 1; exercise <= 8; ++exercise) {
        QPushButton *button = frame.gotoButton(exercise);
        m_gotoButtons[std::size_t(exercise - 1)] = button;
        // A click on an exercise of this same window switches it in place; any other number goes
        // to the program, with this window as the one being left.
        connectGuarded(button, &QPushButton::clicked, this, [this, exercise] {
            if (hosts(exercise))
                switchExercise(exercise);
            else
                program.openExercise(exercise, *this);
        });
    }
    connectGuarded(frame.close, &QPushButton::clicked, this,
                   [this] { program.returnToMainMenu(*this); });
}

void ExerciseForm::load()
{
    Module1::centerform(*widget());
    if (desktopAbilities().keepsWindowsOnTop) {
        // The item starts unchecked, so trigger() checks it and emits triggered(true), which runs
        // ontopClick(). setChecked() would not emit triggered, and the window would stay as it
        // was.
        m_ontop->trigger();
    } else {
        // A check mark the platform cannot keep would claim what is not so.
        m_ontop->setEnabled(false);
    }
    // These strings outlive a closed window, so they are emptied before loadExercise() can
    // announce anything new.
    m_item.clear();
    m_right.clear();
    describeTask();
    loadExercise();
}

void ExerciseForm::charClick()
{
    // isHidden() reads the label's own hidden state, which hide() and show() set, and not whether
    // it can be seen on the screen.
    if (!m_legend->isHidden()) {
        m_legend->hide();
        announce(QStringLiteral("The keys of the accented letters are hidden."));
        return;
    }
    m_legend->show();
    // A drill may have no answer box or have it hidden at the moment; isVisibleTo() tests it
    // relative to this window.
    if (m_behaviour.charFocusesAnswer && m_answerBox && m_answerBox->isVisibleTo(widget()))
        m_answerBox->setFocus();
    announce(FrameTexts::legendSpoken());
}

void ExerciseForm::ontopClick(bool checked)
{
    // The check mark has already flipped: checked now means the window goes on top.
    setStaysOnTop(*widget(), checked);
}

void ExerciseForm::howClick()
{
    // The two line breaks leave an empty line between the window's own instructions and the shared
    // part about "Char". On false the window is closed, so the focus is left alone.
    if (!showMessageStillOpen(QMessageBox::Information,
                              m_layout.howToFirstPart + module1.crlf + module1.crlf +
                                  FrameTexts::howToChar(),
                              module1.msgtitle))
        return;
    if (!m_behaviour.howToFocusesAnswer)
        return;
    // Null when the window has set no answer box or the box has been destroyed.
    if (m_answerBox)
        m_answerBox->setFocus();
}
