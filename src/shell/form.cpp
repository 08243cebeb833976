#include "form.h"

#include "desktop.h"
#include "program.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

FormWidget::FormWidget(const QString &name, QSize clientSize)
{
    setObjectName(name);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    if (clientSize.isValid())
        client->setFixedSize(clientSize);
    setCentralWidget(client);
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
        m_widget->activateWindow();
        return;
    }
    m_widget = build();
    connect(m_widget, &FormWidget::closing, this, &Form::widgetClosing);
    load();
    if (m_widget && !m_widget->isVisible())
        m_widget->show();
}

void Form::close()
{
    if (m_widget)
        m_widget->close();
}

void Form::widgetClosing()
{
    FormWidget *closed = m_widget;
    if (!closed)
        return;
    closed->disconnect(this);
    // An access key clicks its button a moment after the key press; a click still due when the
    // window closes must not reach the handlers of a window that is gone. The buttons of a message
    // box that keeps the window alive still work.
    for (QAbstractButton *button : closed->findChildren<QAbstractButton *>()) {
        if (button->window() == closed)
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    }
    unload();
    m_widget = nullptr;
    // Deferred, because the close may come from one of the window's own handlers.
    closed->hide();
    deleteAfterMessages(closed);
    program.formClosed();
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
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
