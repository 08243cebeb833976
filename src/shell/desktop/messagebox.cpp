#include "shell/desktop/messagebox.h"

#include <QList>
#include <QPointer>

#include <utility>

namespace {
// Message boxes open at this moment, and the closed windows that wait for them to close.
int openMessages = 0;
QList<QPointer<QObject>> &waitingForMessages()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}
} // namespace

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &title)
{
    // On the heap and watched: should its window be destroyed all the same, the box goes with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    ++openMessages;
    box->exec();
    --openMessages;
    delete box.data();
    if (openMessages > 0)
        return;
    for (const QPointer<QObject> &object : std::exchange(waitingForMessages(), {})) {
        if (object)
            object->deleteLater();
    }
}

void deleteAfterMessages(QObject *object)
{
    if (openMessages == 0)
        object->deleteLater();
    else
        waitingForMessages().append(object);
}
