#pragma once

// A window's lifetime: the window object and its top-level widget.

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

class Program;
struct Module1;

// The top-level widget of a window: the central widget is the client area, under the menu bar.
class FormWidget : public QMainWindow {
    Q_OBJECT
public:
    // A client size that is not valid leaves the window free to be resized.
    explicit FormWidget(const QString &name, QSize clientSize = QSize());

    QWidget *client() const { return centralWidget(); }

    // The button that Enter clicks unless the focus is on another button.
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const { return m_defaultButton; }

Q_SIGNALS:
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QPushButton> m_defaultButton;
};

// A window object: it lives for the whole run and keeps the window's variables, while its
// widget exists only while the window is open.
class Form : public QObject {
    Q_OBJECT
public:
    Form(Program &program, const QString &name);
    ~Form() override;

    const QString &name() const { return m_name; }
    bool isOpen() const { return m_widget != nullptr; }
    FormWidget *widget() const { return m_widget; }

    // Loads the window if it is closed, otherwise brings it forward.
    void show();
    // Runs the unload handling and destroys the widget; nothing happens if it is closed.
    void close();

    // The one way a window shows a message: a modal box over the window, waited for until it is
    // closed. True if this same opening of the window is still open then: a window closed under
    // the box, even if opened again since, is not, and the handler that asked must not touch it
    // any more.
    [[nodiscard]] bool showMessageStillOpen(QMessageBox::Icon icon, const QString &text,
                                            const QString &title);

protected:
    // Creates the widget with every control in its designed state.
    virtual FormWidget *build() = 0;
    virtual void load() {}
    virtual void unload() {}

    Program &program;
    Module1 &module1;

private:
    void widgetClosing();
    // Shows the window, if its load has not, and gives it the keyboard.
    void bringUp();
    // Where the desktop does not keep the background below the windows by itself, the window is
    // made its child, which it keeps above.
    void parentToBackground();

    QString m_name;
    QPointer<FormWidget> m_widget;
    int m_openings = 0;
};

// The keys that click buttons, installed once on the application. Enter clicks the button that
// has the focus, or else the default button of the window, as desktop users expect of a window
// with a default button. An access key clicks its button as it is pressed: Qt would click a
// moment later, to show the press, and a click in that moment (Start, which disables Plus) would
// leave the late click acting on a button that can no longer be pressed.
class ButtonKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
