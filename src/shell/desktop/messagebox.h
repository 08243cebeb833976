#pragma once

// Modal message boxes, and the windows that wait for them before they go.

#include <QMessageBox>
#include <QString>

class QObject;
class QWidget;

// A modal message box with one OK button; returns when it has been closed. A window shows its
// messages through its Form, which knows whether the window is still open afterwards.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                 const QString &title);

// Deletes an object once control is back in the event loop and no message box is open any more.
// A window closed while a message is up (a delayed click landing under the box) still has the
// handler that showed the message running beneath it, and the box itself as a child.
void deleteAfterMessages(QObject *object);
