#pragma once

// A window's controls as one table: a row for each control, front to back, with its place in
// twips, font, colours and text, all made by one loop. The table's order is the stacking (an
// earlier row is drawn over a later one), and the tab order is a list of the rows' names. Each
// row that the window touches later names the member of the window's view that keeps it, typed
// as the control is, so nothing is looked up by name once the window is built.

#include <QRect>
#include <QRgb>
#include <QString>
#include <QTextOption>

#include <QtGlobal>

#include <optional>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

class QColor;
class QObject;
class QWidget;

enum class ControlKind {
    Button,         // push button
    AnimatedButton, // push button with a picture and a pointing hand (AniPushButton)
    Label,          // transparent unless it has a background
    Panel,          // framed 3-D caption panel (SSPanel), which can hold controls
    LineEdit,       // one-line text box
    AnswerLine,     // one-line answer box
    AnswerBox,      // multi-line answer box
    TextBox,        // multi-line text box
    LogBox,         // read-only log of answers
    ComboBox,       // drop-down with editable text, whose typed text is never taken as a choice
    Image,          // image box, its picture stretched to it
    Picture,        // picture box, which holds images
};

// A colour a table gives: none (the system's default), the palette's Base, or #RRGGBB.
struct Colour {
    enum class From { Default, PaletteBase, Rgb };
    From from = From::Default;
    QRgb rgb = 0;

    static constexpr Colour of(QRgb rgb) { return {From::Rgb, rgb}; }
    static constexpr Colour paletteBase() { return {From::PaletteBase, 0}; }
    bool given() const { return from != From::Default; }
    QColor resolved() const;
};

// A font a table names; no family: the window's font.
struct TableFont {
    const char *family = nullptr;
    double points = 0;
    bool bold = true;
    bool italic = false;
};

// One control of a table.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    QString name = {}; // objectName
    QString text = {}; // caption or text at load
    QRect place = {};  // Twips::rect
    TableFont font = {};
    Colour background = {};
    Colour foreground = {};
    // Labels: left and top when none is given. Text boxes: how their lines are aligned.
    Qt::Alignment alignment = {};
    bool border = false;  // a single-line border
    bool wordWrap = true; // labels
    bool hidden = false;
    bool disabled = false;
    // Text boxes.
    bool oneLine = true; // the look of one line; else a vertical scroll bar
    QTextOption::WrapMode wrap = QTextOption::WordWrap;
    qreal margin = -1; // -1: the default
    bool readOnly = false;
    bool keyboardSelects = false; // a read-only box whose text the keyboard can select
    bool tabMovesOn = false;      // Tab moves on to the next control (answer boxes always)
    bool caretToEnd = true;       // answer boxes: the caret goes to the end on focus
    bool enterBreaksLine = true;  // answer boxes
    bool typed = false;           // typed keys go through the Hungarian key filter
    // For a screen reader. With namedByContents the name says what the box is for and follows
    // what it shows ("Word: ablak").
    QString accessibleName = {};
    bool namedByContents = false;
    QString description = {};
    QString picture = {}; // resource of an image's picture or an animated button's
    std::optional<Qt::CursorShape> cursor = {};
    QString in = {}; // the panel or picture box that holds it; none: the client area

    // Modifiers for a row made by one of the makers below, each on a copy:
    // button("Command4", "S&olution", place, font).onBase().disabledAtLoad().
    ControlDesign onBase() const; // the background is the palette's Base
    ControlDesign coloured(Colour back, Colour fore = {}) const;
    ControlDesign inColour(Colour fore) const;
    ControlDesign aligned(Qt::Alignment how) const;
    ControlDesign framed() const;
    ControlDesign centredFramed() const; // centred at the top, in a border: captions and hints
    ControlDesign hiddenAtLoad() const;
    ControlDesign disabledAtLoad() const;
    ControlDesign spoken(const QString &name) const;             // the accessible name
    ControlDesign spokenWithContents(const QString &name) const; // namedByContents
    ControlDesign hungarianKeys() const;                         // typed
    ControlDesign tabsOn() const;                                // tabMovesOn
    ControlDesign severalLines() const;                          // not oneLine
    ControlDesign wrapping(QTextOption::WrapMode mode) const;
    ControlDesign readOnlyText(bool keyboardSelects = false) const;
    ControlDesign pointer(Qt::CursorShape shape) const;
    ControlDesign inside(const QString &holder) const;
};

// Makers of the common rows: what every row of the kind names.
ControlDesign button(const QString &name, const QString &caption, const QRect &place,
                     TableFont font);
ControlDesign label(const QString &name, const QString &text, const QRect &place, TableFont font);
ControlDesign panel(const QString &name, const QString &text, const QRect &place, TableFont font);
ControlDesign image(const QString &name, const QRect &place, const QString &picture = {});
// A text box of a kind: LineEdit, AnswerLine, AnswerBox, TextBox or LogBox.
ControlDesign box(ControlKind kind, const QString &name, const QRect &place, TableFont font);

// Keeps a control that a row made in the window's view.
template <class View> using Keep = void (*)(View &view, QWidget &control);

template <class View> struct ControlRow {
    Keep<View> keep = nullptr; // nullptr: the window never touches the control again
    ControlDesign control = {};
};

// The controls of a window, front to back, and its tab order by name. A control that takes no
// focus, such as a label, holds its place in the tab order without joining the chain.
template <class View> struct ControlTable {
    std::vector<ControlRow<View>> rows = {};
    std::vector<QString> tabOrder = {};
};

// The members a row can keep its control in: Kept<View>::in<&View::start>, or one place of an
// array member, Kept<View>::at<&View::people, 0>.
void reportMisfit(const QWidget &control, const char *type);
template <class View> struct Kept {
    template <auto member> static void in(View &view, QWidget &control)
    {
        store(view.*member, control);
    }
    template <auto member, std::size_t index> static void at(View &view, QWidget &control)
    {
        store((view.*member).at(index), control);
    }

private:
    template <class Pointer> static void store(Pointer &slot, QWidget &control)
    {
        using Type = std::remove_pointer_t<Pointer>;
        slot = dynamic_cast<Type *>(&control);
        if (!slot)
            reportMisfit(control, typeid(Type).name());
    }
};

// Makes one control of a table on its parent, in its designed state.
QWidget *makeControl(QWidget &parent, const ControlDesign &design, QObject *keyFilter = nullptr);

// Makes the controls of a table on the client area, in table order, stacks them front to back
// and chains their tab order; returns them in table order.
std::vector<QWidget *> buildControls(QWidget &client, std::span<const ControlDesign *const> table,
                                     std::span<const QString> tabOrder, QObject *keyFilter);

template <class View>
void buildControls(QWidget &client, const ControlTable<View> &table, View &view,
                   QObject *keyFilter = nullptr)
{
    std::vector<const ControlDesign *> designs;
    designs.reserve(table.rows.size());
    for (const ControlRow<View> &row : table.rows)
        designs.push_back(&row.control);
    const std::vector<QWidget *> made = buildControls(client, designs, table.tabOrder, keyFilter);
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (table.rows[i].keep && made[i])
            table.rows[i].keep(view, *made[i]);
    }
}
