/*
 * Builds a window's controls from a table of rows. A row starts from a maker such as label() and
 * is refined by chained modifiers, which return changed copies. buildControls() walks the table
 * once: makeWidget() picks the class and sets what is particular to it, setLook() applies the
 * shared properties, and the widget is filed under its name for later rows and the tab order.
 * Stacking and the tab chain follow once all the widgets exist. The order of rows matters: a
 * holder comes before what it holds, and among siblings an earlier row lies on top.
 */
#include "shell/kit/controltable.h"

#include "shell/desktop/fonts.h"
#include "shell/kit/answerbox.h"
#include "shell/kit/colours.h"
#include "shell/kit/controls.h"
#include "shell/kit/logbox.h"
#include "shell/kit/readymade.h"

#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

// The palette is asked when the control is built, not when its row is written. The default gives
// an invalid colour, which setColours() takes as "leave this alone".
QColor Colour::resolved() const
{
    switch (from) {
    case From::Default:
        break;
    case From::PaletteBase:
        return ::paletteBase();
    case From::Rgb:
        return QColor::fromRgb(rgb);
    }
    return QColor();
}

namespace {
// A copy of a row with one change.
template <class Change> ControlDesign changed(ControlDesign design, Change change)
{
    // The design came in by value, so the row that a modifier is called on stays unchanged and can
    // be the base of several others.
    change(design);
    return design;
}
} // namespace

ControlDesign ControlDesign::onBase() const
{
    return changed(*this, [](ControlDesign &s) { s.background = Colour::paletteBase(); });
}
ControlDesign ControlDesign::coloured(Colour back, Colour fore) const
{
    return changed(*this, [&](ControlDesign &s) {
        s.background = back;
        s.foreground = fore;
    });
}
ControlDesign ControlDesign::inColour(Colour fore) const
{
    return changed(*this, [&](ControlDesign &s) { s.foreground = fore; });
}
ControlDesign ControlDesign::aligned(Qt::Alignment how) const
{
    return changed(*this, [&](ControlDesign &s) { s.alignment = how; });
}
ControlDesign ControlDesign::framed() const
{
    return changed(*this, [](ControlDesign &s) { s.border = true; });
}
ControlDesign ControlDesign::centredFramed() const
{
    // aligned() replaces the whole alignment, vertical part included, so both directions are
    // given.
    return aligned(Qt::AlignHCenter | Qt::AlignTop).framed();
}
ControlDesign ControlDesign::hiddenAtLoad() const
{
    return changed(*this, [](ControlDesign &s) { s.hidden = true; });
}
ControlDesign ControlDesign::disabledAtLoad() const
{
    return changed(*this, [](ControlDesign &s) { s.disabled = true; });
}
ControlDesign ControlDesign::spoken(const QString &name) const
{
    return changed(*this, [&](ControlDesign &s) { s.accessibleName = name; });
}
ControlDesign ControlDesign::spokenWithContents(const QString &name) const
{
    // The name serves as the prefix here: with "Word" and a box showing "ablak", setLook() has the
    // control named "Word: ablak".
    return changed(spoken(name), [](ControlDesign &s) { s.namedByContents = true; });
}
ControlDesign ControlDesign::hungarianKeys() const
{
    return changed(*this, [](ControlDesign &s) { s.typed = true; });
}
ControlDesign ControlDesign::tabsOn() const
{
    return changed(*this, [](ControlDesign &s) { s.tabMovesOn = true; });
}
ControlDesign ControlDesign::severalLines() const
{
    return changed(*this, [](ControlDesign &s) { s.oneLine = false; });
}
ControlDesign ControlDesign::wrapping(QTextOption::WrapMode mode) const
{
    return changed(*this, [&](ControlDesign &s) { s.wrap = mode; });
}
ControlDesign ControlDesign::readOnlyText(bool keyboardSelects) const
{
    return changed(*this, [&](ControlDesign &s) {
        s.readOnly = true;
        s.keyboardSelects = keyboardSelects;
    });
}
ControlDesign ControlDesign::pointer(Qt::CursorShape shape) const
{
    return changed(*this, [&](ControlDesign &s) { s.cursor = shape; });
}
ControlDesign ControlDesign::inside(const QString &holder) const
{
    return changed(*this, [&](ControlDesign &s) { s.in = holder; });
}

ControlDesign button(const QString &name, const QString &caption, const QRect &place,
                     TableFont font)
{
    // Fields not listed keep their declared defaults until a modifier changes them. The listed
    // ones must follow the order in which ControlDesign declares them, or this does not compile.
    return {
        .kind = ControlKind::Button, .name = name, .text = caption, .place = place, .font = font};
}
ControlDesign label(const QString &name, const QString &text, const QRect &place, TableFont font)
{
    return {.kind = ControlKind::Label, .name = name, .text = text, .place = place, .font = font};
}
ControlDesign panel(const QString &name, const QString &text, const QRect &place, TableFont font)
{
    return {.kind = ControlKind::Panel, .name = name, .text = text, .place = place, .font = font};
}
ControlDesign image(const QString &name, const QRect &place, const QString &picture)
{
    return {.kind = ControlKind::Image, .name = name, .place = place, .picture = picture};
}
ControlDesign box(ControlKind kind, const QString &name, const QRect &place, TableFont font)
{
    return {.kind = kind, .name = name, .place = place, .font = font};
}

void reportMisfit(const QWidget &control, const char *type)
{
    // The warning comes first because the assertion below vanishes from builds without asserts,
    // where the program carries on.
    qWarning("zirmo: the control %s is not the %s its window keeps it as",
             qPrintable(control.objectName()), type);
    Q_ASSERT_X(false, "buildControls", "a row's kind and the member that keeps it disagree");
}

namespace {
// Lines of a text box: one line's look, or several with a vertical scroll bar.
void setLines(QPlainTextEdit &box, const ControlDesign &design)
{
    if (design.oneLine) {
        setOneLineLook(box, design.alignment, design.wrap, design.margin);
        return;
    }
    // The row's margin counts only for the one-line look; a box of several lines keeps the
    // document's own.
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = box.document()->defaultTextOption();
    option.setAlignment(design.alignment);
    option.setWrapMode(design.wrap);
    box.document()->setDefaultTextOption(option);
}

void setTextBox(QPlainTextEdit &box, const ControlDesign &design)
{
    if (design.tabMovesOn)
        box.setTabChangesFocus(true);
    setLines(box, design);
    if (design.readOnly)
        box.setReadOnly(true);
    // This must follow setReadOnly(), which sets the interaction flags itself and leaves selection
    // to the mouse alone; in the other order the keyboard flag would be lost.
    if (design.keyboardSelects)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (!design.text.isEmpty())
        box.setPlainText(design.text);
}

// The icons of one build by resource: the rows that name one picture share it, and so the pixmap
// that it draws at their size.
using Icons = QHash<QString, QIcon>;

QIcon sharedIcon(Icons &icons, const QString &resource)
{
    // A resource is turned into an icon at its first use only. insert() returns the new entry, so
    // `found` is valid on both paths, and the copies handed out share their data.
    auto found = icons.constFind(resource);
    if (found == icons.constEnd())
        found = icons.insert(resource, QIcon(resource));
    return *found;
}

// Makes the widget as a child of `parent`, which owns it, and sets what its class alone
// understands. Fields that a kind does not read have no effect, such as the text of a log box. A
// new kind needs a case of its own, because makeControl() relies on getting a widget back.
QWidget *makeWidget(QWidget &parent, const ControlDesign &design, Icons &icons)
{
    switch (design.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(design.text, &parent);
        // Qt turns this on for buttons inside a dialog, where a button with the focus then takes
        // over as the default one.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::AnimatedButton:
        return new AniPushButton(design.text, sharedIcon(icons, design.picture), &parent);
    case ControlKind::Label: {
        auto *label = new QLabel(design.text, &parent);
        // Left to itself, a label guesses the format and would render text that looks like markup.
        label->setTextFormat(Qt::PlainText);
        // No alignment in the row means top left; QLabel's own default centres the text
        // vertically.
        label->setAlignment(design.alignment ? design.alignment : Qt::AlignLeft | Qt::AlignTop);
        // A fixed-size label wraps its text at its width unless its table says not.
        label->setWordWrap(design.wordWrap);
        return label;
    }
    case ControlKind::Panel: {
        auto *panel = new SSPanel(&parent);
        panel->setText(design.text);
        return panel;
    }
    case ControlKind::LineEdit:
    case ControlKind::AnswerLine: {
        // AnswerLine puts its caret at the end however the focus came; SpokenLineEdit selects its
        // text, and only after Tab, Backtab or a shortcut.
        QLineEdit *line = design.kind == ControlKind::AnswerLine
                              ? static_cast<QLineEdit *>(new AnswerLine(&parent))
                              : new SpokenLineEdit(&parent);
        if (design.alignment)
            line->setAlignment(design.alignment);
        if (!design.text.isEmpty())
            line->setText(design.text);
        return line;
    }
    case ControlKind::AnswerBox: {
        auto *box = new AnswerBox(&parent);
        box->setCaretToEndOnFocus(design.caretToEnd);
        box->setEnterBreaksLine(design.enterBreaksLine);
        setTextBox(*box, design);
        return box;
    }
    case ControlKind::TextBox: {
        auto *box = new QPlainTextEdit(&parent);
        setTextBox(*box, design);
        return box;
    }
    case ControlKind::LogBox: {
        auto *log = new LogBox(&parent);
        if (design.tabMovesOn)
            log->setTabChangesFocus(true);
        return log;
    }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(&parent);
        // This comes first: a combo box has no line edit until it is editable, and the completer
        // and the disconnection below both concern that line edit.
        combo->setEditable(true);
        // Only an entry chosen from the list is a choice: typed text is never completed to an
        // entry, added to the list or taken as a choice when editing ends.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        // This changes only the text shown; no entry of the list becomes the current one.
        combo->setEditText(design.text);
        return combo;
    }
    case ControlKind::Image: {
        auto *image = new ImageBox(&parent);
        // A box without a picture paints just its frame and background, whereas one whose resource
        // cannot be read draws the crossed-out box.
        if (!design.picture.isEmpty())
            image->setPicture(loadPicture(design.picture));
        return image;
    }
    case ControlKind::Picture:
        return new PictureBox(&parent);
    }
    return nullptr;
}

void setLook(QWidget &control, const ControlDesign &design, QObject *keyFilter)
{
    control.setObjectName(design.name);
    // The place is relative to the parent, so a row inside a holder counts from the holder's
    // corner.
    control.setGeometry(design.place);
    // Without a family the control keeps the font it inherits, and the row's size, weight and
    // slant go unused.
    if (design.font.family)
        control.setFont(windowFont(QString::fromLatin1(design.font.family), design.font.points,
                                   design.font.bold, design.font.italic));
    if (design.border) {
        // Only frames can show this border: on a line edit or a push button, which are no QFrame,
        // the setting does nothing.
        if (auto *frame = qobject_cast<QFrame *>(&control)) {
            frame->setFrameShape(QFrame::Box);
            frame->setLineWidth(1);
        }
    }
    // A colour left at its default resolves to an invalid one, so a row can change the background
    // and keep the text colour, or the reverse.
    if (design.background.given() || design.foreground.given())
        setColours(control, design.background.resolved(), design.foreground.resolved());
    if (design.cursor)
        control.setCursor(*design.cursor);
    // The one filter object serves all the rows that ask for it and is not owned here; a null
    // filter leaves their keys as typed.
    if (design.typed && keyFilter)
        control.installEventFilter(keyFilter);
    // Naming by contents works for line edits and plain text boxes. Any other control takes this
    // branch without getting a name, even if its row gives one.
    if (design.namedByContents) {
        if (auto *line = qobject_cast<QLineEdit *>(&control))
            nameByContents(*line, design.accessibleName);
        else if (auto *box = qobject_cast<QPlainTextEdit *>(&control))
            nameByContents(*box, design.accessibleName);
    } else if (!design.accessibleName.isEmpty()) {
        control.setAccessibleName(design.accessibleName);
        // Qt on Linux names a combo box by the text it shows and by the labels whose buddy it
        // is: a label that is never shown carries the name.
        if (auto *combo = qobject_cast<QComboBox *>(&control)) {
            // The label belongs to the combo box's parent and is in neither the returned list nor
            // the name table, so it takes no part in stacking or the tab order.
            auto *name = new QLabel(design.accessibleName, combo->parentWidget());
            name->setObjectName(design.name + QStringLiteral(" name"));
            name->setBuddy(combo);
            name->hide();
        }
    }
    if (!design.description.isEmpty())
        control.setAccessibleDescription(design.description);
    if (design.disabled)
        control.setEnabled(false);
    // An explicit hide() lasts: when the window is shown, Qt shows only those children that were
    // not hidden this way.
    if (design.hidden)
        control.hide();
}

QWidget *makeControl(QWidget &parent, const ControlDesign &design, QObject *keyFilter, Icons &icons)
{
    QWidget *control = makeWidget(parent, design, icons);
    setLook(*control, design, keyFilter);
    return control;
}
} // namespace

QWidget *makeControl(QWidget &parent, const ControlDesign &design, QObject *keyFilter)
{
    // A single control has no rows to share icons with, so this cache lasts only for the call.
    Icons icons;
    return makeControl(parent, design, keyFilter, icons);
}

// Returns one widget for each row, in the order of the table, so a caller can match them by
// position. Their parents own them.
std::vector<QWidget *> buildControls(QWidget &client, std::span<const ControlDesign *const> table,
                                     std::span<const QString> tabOrder, QObject *keyFilter)
{
    // Names are looked up only here, while the window is built.
    QHash<QString, QWidget *> byName;
    Icons icons;
    std::vector<QWidget *> made;
    made.reserve(table.size());
    for (const ControlDesign *design : table) {
        QWidget *parent = &client;
        if (!design->in.isEmpty()) {
            // Only rows already built can be found. Where asserts are off, an unknown holder gives
            // way to the client area, and the control's place is then counted from there.
            parent = byName.value(design->in);
            Q_ASSERT_X(parent, "buildControls", "a control's holder comes later in its table");
            if (!parent)
                parent = &client;
        }
        QWidget *control = makeControl(*parent, *design, keyFilter, icons);
        Q_ASSERT_X(!byName.contains(design->name), "buildControls", "two rows of one name");
        // A repeated name would replace the earlier entry, so holders and the tab order would find
        // the later control.
        byName.insert(design->name, control);
        // The loop below goes through this list backwards: for rows A, B and C it raises C, then
        // B, then A, which ends on top. raise() orders siblings only, so controls in a holder are
        // stacked among themselves.
        made.push_back(control);
    }

    // The first row is drawn over all others.
    for (auto control = made.crbegin(); control != made.crend(); ++control)
        (*control)->raise();

    ControlList chain;
    for (const QString &name : tabOrder) {
        QWidget *control = byName.value(name);
        // Where asserts are off, an unknown name is dropped with a warning and its neighbours in
        // the order are linked to each other.
        if (!control) {
            qWarning("zirmo: the tab order names %s, which its table does not make",
                     qPrintable(name));
            Q_ASSERT_X(false, "buildControls", "the tab order names a control of no row");
            continue;
        }
        chain << control;
    }
    // Names of controls that take no focus may stand in the order too; setTabChain() passes over
    // them.
    setTabChain(chain);
    return made;
}
