/*
 * Builds the seven windows, hands out the one that hosts an exercise and works out which window
 * should have the keyboard. Every window receives a reference to this object while it is still
 * under construction, so a window's constructor must not ask it for another window. A handler for
 * focus changes records the last active window, which keyboardWindow reads later.
 */
#include "zirmo.h"

#include "shell/windows/alap.h"
#include "shell/windows/hatter.h"
#include "shell/windows/sobre.h"

#include "numbers/z03d7.h"
#include "sentencesuffix/z03d4.h"
#include "verbcloze/z03d8.h"
#include "wordsuffix/z03d1.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>

Zirmo::Zirmo()
    : m_sobre(std::make_unique<sobre>(*this)), m_alap(std::make_unique<alap>(*this)),
      m_hatter(std::make_unique<hatter>(*this)), m_z03d1(std::make_unique<z03d1>(*this)),
      m_z03d4(std::make_unique<z03d4>(*this)), m_z03d7(std::make_unique<z03d7>(*this)),
      m_z03d8(std::make_unique<z03d8>(*this))
{
    // Needs the application object to exist already. Focus that goes to no window, or to one
    // outside the list, leaves the record alone.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        for (const Form *form : keyboardForms()) {
            if (window && form->widget() && form->widget()->windowHandle() == window)
                m_lastActive = form->widget();
        }
    });
}

Zirmo::~Zirmo() = default;

void Zirmo::start()
{
    m_sobre->show();
}

ExerciseForm &Zirmo::exerciseWindow(int exercise) const
{
    switch (exercise) {
    case 1:
    case 2:
    case 3:
        return *m_z03d1;
    case 4:
    case 5:
    case 6:
        return *m_z03d4;
    case 7:
        return *m_z03d7;
    default:
        // Takes exercise 8 and also any number outside 1 to 7.
        return *m_z03d8;
    }
}

std::array<const Form *, 6> Zirmo::keyboardForms() const
{
    // The start-up and About window first: as About it opens over the window that opened it.
    return {m_sobre.get(), m_alap.get(),  m_z03d1.get(),
            m_z03d4.get(), m_z03d7.get(), m_z03d8.get()};
}

QWidget *Zirmo::keyboardWindow() const
{
    if (QWidget *message = QApplication::activeModalWidget())
        return message;
    // The QPointer becomes null when its widget is destroyed, so only a hidden window needs the
    // second test.
    if (m_lastActive && m_lastActive->isVisible())
        return m_lastActive;
    for (const Form *form : keyboardForms()) {
        if (form->isOpen() && form->widget()->isVisible())
            return form->widget();
    }
    return nullptr;
}

bool Zirmo::anyFormOpen() const
{
    // Unlike keyboardForms, this list includes the background window.
    const Form *forms[] = {m_sobre.get(), m_alap.get(),  m_hatter.get(), m_z03d1.get(),
                           m_z03d4.get(), m_z03d7.get(), m_z03d8.get()};
    return std::any_of(std::begin(forms), std::end(forms),
                       [](const Form *form) { return form->isOpen(); });
}
