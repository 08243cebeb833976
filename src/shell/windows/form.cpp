#include "shell/windows/form.h"

#include "shell/desktop/messagebox.h"
#include "shell/desktop/platform.h"
#include "shell/desktop/stacking.h"
#include "shell/windows/guard.h"
#include "shell/windows/hatter.h"
#include "shell/windows/program.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QShortcutEvent>

FormWidget::FormWidget(const QString &name, QSize clientSize)
{
    setObjectName(name);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A window of fixed size has no minimise or maximise button. One that may be resized keeps
    // them: some window managers (xfwm4) refuse to maximise a window without its maximise button.
    if (!clientSize.isValid())
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    if (clientSize.isValid())
        client->setFixedSize(clientSize);
    setCentralWidget(client);
    if (desktopAbilities().maximisesFixedSizeWindows)
        followMaximise(*this, *client);
}

void FormWidget::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closing();
}

namespace {
bool insideDialog(QObject *object, QObject *window)
{
    for (QObject *up = object; up && up != window; up = up->parent()) {
        if (qobject_cast<QDialog *>(up))
            return true;
    }
    return false;
}
} // namespace

Form::Form(Program &program, const QString &name)
    : program(program), module1(program.module1), m_name(name)
{
}

Form::~Form()
{
    delete m_widget.data();
}

void Form::show()
{
    if (m_widget) {
        m_widget->raise();
        // A window that shows without taking the keyboard (the background) is only raised.
        if (!m_widget->testAttribute(Qt::WA_ShowWithoutActivating))
            m_widget->activateWindow();
        return;
    }
    m_widget = build();
    ++m_openings;
    connectGuarded(m_widget.data(), &FormWidget::closing, this, &Form::widgetClosing);
    // The load may show the window itself, or first open the background.
    parentToBackground();
    load();
    parentToBackground();
    if (!m_widget)
        return;
    hatter &background = program.backgroundWindow();
    if (m_widget->isVisible() || &background == this) {
        bringUp();
        return;
    }
    // Where the keyboard goes to the window mapped last, the window waits for the background.
    background.afterOnScreen([this, opening = m_openings] {
        if (m_widget && m_openings == opening)
            bringUp();
    });
}

void Form::bringUp()
{
    if (!m_widget->isVisible())
        m_widget->show();
    // Asked for as well once it is on the screen: a window manager that hands the keyboard back
    // when the window this one came from closes (xfwm4) may otherwise give it to the background,
    // and a compositor may give it back to the menu that opened this window (mutter).
    if (!m_widget->testAttribute(Qt::WA_ShowWithoutActivating))
        activateOnScreen(*m_widget);
}

void Form::parentToBackground()
{
    FormWidget *background = program.backgroundWindow().widget();
    if (desktopAbilities().keepsBackgroundBelow || !m_widget || !background ||
        background == m_widget)
        return;
    keepAboveAsChild(*m_widget, *background);
}

void Form::close()
{
    if (m_widget)
        m_widget->close();
}

bool Form::showMessageStillOpen(QMessageBox::Icon icon, const QString &text, const QString &title)
{
    const int opening = m_openings;
    const bool wasOpen = isOpen();
    showMessage(m_widget, icon, text, title);
    return wasOpen && isOpen() && m_openings == opening;
}

void Form::widgetClosing()
{
    FormWidget *closed = m_widget;
    if (!closed)
        return;
    closed->disconnect(this);
    // The controls of a closed window no longer act: a click still on its way (an access key
    // clicks a moment later) must not run a handler for a window that has gone. A message box
    // still up over the window keeps working.
    for (QObject *child : closed->findChildren<QObject *>()) {
        if (!insideDialog(child, closed))
            child->blockSignals(true);
    }
    unload();
    releaseChildWindows(*closed);
    m_widget = nullptr;
    // Deferred, because the close may come from one of the window's own handlers.
    closed->hide();
    deleteAfterMessages(closed);
    program.formClosed();
}

bool ButtonKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        // An access key shared by several controls only moves the focus among them, as Qt does.
        if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *form = qobject_cast<FormWidget *>(widget->window());
    if (!form)
        return false;
    QPushButton *target = qobject_cast<QPushButton *>(widget);
    if (!target)
        target = form->defaultButton();
    if (!target || !target->isEnabled() || !target->isVisible())
        return false;
    target->click();
    return true;
}
