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
template <class Change> ControlSpec changed(ControlSpec spec, Change change)
{
    change(spec);
    return spec;
}
} // namespace

ControlSpec ControlSpec::onBase() const
{
    return changed(*this, [](ControlSpec &s) { s.background = Colour::paletteBase(); });
}
ControlSpec ControlSpec::coloured(Colour back, Colour fore) const
{
    return changed(*this, [&](ControlSpec &s) {
        s.background = back;
        s.foreground = fore;
    });
}
ControlSpec ControlSpec::inColour(Colour fore) const
{
    return changed(*this, [&](ControlSpec &s) { s.foreground = fore; });
}
ControlSpec ControlSpec::aligned(Qt::Alignment how) const
{
    return changed(*this, [&](ControlSpec &s) { s.alignment = how; });
}
ControlSpec ControlSpec::framed() const
{
    return changed(*this, [](ControlSpec &s) { s.border = true; });
}
ControlSpec ControlSpec::centredFramed() const
{
    return aligned(Qt::AlignHCenter | Qt::AlignTop).framed();
}
ControlSpec ControlSpec::hiddenAtLoad() const
{
    return changed(*this, [](ControlSpec &s) { s.hidden = true; });
}
ControlSpec ControlSpec::disabledAtLoad() const
{
    return changed(*this, [](ControlSpec &s) { s.disabled = true; });
}
ControlSpec ControlSpec::spoken(const QString &name) const
{
    return changed(*this, [&](ControlSpec &s) { s.accessibleName = name; });
}
ControlSpec ControlSpec::spokenWithContents(const QString &name) const
{
    return changed(spoken(name), [](ControlSpec &s) { s.namedByContents = true; });
}
ControlSpec ControlSpec::hungarianKeys() const
{
    return changed(*this, [](ControlSpec &s) { s.typed = true; });
}
ControlSpec ControlSpec::tabsOn() const
{
    return changed(*this, [](ControlSpec &s) { s.tabMovesOn = true; });
}
ControlSpec ControlSpec::severalLines() const
{
    return changed(*this, [](ControlSpec &s) { s.oneLine = false; });
}
ControlSpec ControlSpec::wrapping(QTextOption::WrapMode mode) const
{
    return changed(*this, [&](ControlSpec &s) { s.wrap = mode; });
}
ControlSpec ControlSpec::readOnlyText(bool keyboardSelects) const
{
    return changed(*this, [&](ControlSpec &s) {
        s.readOnly = true;
        s.keyboardSelects = keyboardSelects;
    });
}
ControlSpec ControlSpec::pointer(Qt::CursorShape shape) const
{
    return changed(*this, [&](ControlSpec &s) { s.cursor = shape; });
}
ControlSpec ControlSpec::inside(const QString &holder) const
{
    return changed(*this, [&](ControlSpec &s) { s.in = holder; });
}

ControlSpec button(const QString &name, const QString &caption, const QRect &place, FontSpec font)
{
    return {
        .kind = ControlKind::Button, .name = name, .text = caption, .place = place, .font = font};
}
ControlSpec label(const QString &name, const QString &text, const QRect &place, FontSpec font)
{
    return {.kind = ControlKind::Label, .name = name, .text = text, .place = place, .font = font};
}
ControlSpec panel(const QString &name, const QString &text, const QRect &place, FontSpec font)
{
    return {.kind = ControlKind::Panel, .name = name, .text = text, .place = place, .font = font};
}
ControlSpec image(const QString &name, const QRect &place, const QString &picture)
{
    return {.kind = ControlKind::Image, .name = name, .place = place, .picture = picture};
}
ControlSpec box(ControlKind kind, const QString &name, const QRect &place, FontSpec font)
{
    return {.kind = kind, .name = name, .place = place, .font = font};
}

void reportMisfit(const QWidget &control, const char *type)
{
    qWarning("zirmo: the control %s is not the %s its window keeps it as",
             qPrintable(control.objectName()), type);
    Q_ASSERT_X(false, "buildControls", "a row's kind and the member that keeps it disagree");
}

namespace {
// Lines of a text box: one line's look, or several with a vertical scroll bar.
void setLines(QPlainTextEdit &box, const ControlSpec &spec)
{
    if (spec.oneLine) {
        setOneLineLook(box, spec.alignment, spec.wrap, spec.margin);
        return;
    }
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = box.document()->defaultTextOption();
    option.setAlignment(spec.alignment);
    option.setWrapMode(spec.wrap);
    box.document()->setDefaultTextOption(option);
}

void setTextBox(QPlainTextEdit &box, const ControlSpec &spec)
{
    if (spec.tabMovesOn)
        box.setTabChangesFocus(true);
    setLines(box, spec);
    if (spec.readOnly)
        box.setReadOnly(true);
    if (spec.keyboardSelects)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (!spec.text.isEmpty())
        box.setPlainText(spec.text);
}

// The icons of one build by resource: the rows that name one picture share it, and so the pixmap
// that it draws at their size.
using Icons = QHash<QString, QIcon>;

QIcon sharedIcon(Icons &icons, const QString &resource)
{
    auto found = icons.constFind(resource);
    if (found == icons.constEnd())
        found = icons.insert(resource, QIcon(resource));
    return *found;
}

QWidget *makeWidget(QWidget &parent, const ControlSpec &spec, Icons &icons)
{
    switch (spec.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(spec.text, &parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::AnimatedButton:
        return new AniPushButton(spec.text, sharedIcon(icons, spec.picture), &parent);
    case ControlKind::Label: {
        auto *label = new QLabel(spec.text, &parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(spec.alignment ? spec.alignment : Qt::AlignLeft | Qt::AlignTop);
        // A fixed-size label wraps its text at its width unless its table says not.
        label->setWordWrap(spec.wordWrap);
        return label;
    }
    case ControlKind::Panel: {
        auto *panel = new SSPanel(&parent);
        panel->setText(spec.text);
        return panel;
    }
    case ControlKind::LineEdit:
    case ControlKind::AnswerLine: {
        QLineEdit *line = spec.kind == ControlKind::AnswerLine
                              ? static_cast<QLineEdit *>(new AnswerLine(&parent))
                              : new SpokenLineEdit(&parent);
        if (spec.alignment)
            line->setAlignment(spec.alignment);
        if (!spec.text.isEmpty())
            line->setText(spec.text);
        return line;
    }
    case ControlKind::AnswerBox: {
        auto *box = new AnswerBox(&parent);
        box->setCaretToEndOnFocus(spec.caretToEnd);
        box->setEnterBreaksLine(spec.enterBreaksLine);
        setTextBox(*box, spec);
        return box;
    }
    case ControlKind::TextBox: {
        auto *box = new QPlainTextEdit(&parent);
        setTextBox(*box, spec);
        return box;
    }
    case ControlKind::LogBox: {
        auto *log = new LogBox(&parent);
        if (spec.tabMovesOn)
            log->setTabChangesFocus(true);
        return log;
    }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(&parent);
        combo->setEditable(true);
        // Only an entry chosen from the list is a choice: typed text is never completed to an
        // entry, added to the list or taken as a choice when editing ends.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        combo->setEditText(spec.text);
        return combo;
    }
    case ControlKind::Image: {
        auto *image = new ImageBox(&parent);
        if (!spec.picture.isEmpty())
            image->setPicture(loadPicture(spec.picture));
        return image;
    }
    case ControlKind::Picture:
        return new PictureBox(&parent);
    }
    return nullptr;
}

void setLook(QWidget &control, const ControlSpec &spec, QObject *keyFilter)
{
    control.setObjectName(spec.name);
    control.setGeometry(spec.place);
    if (spec.font.family)
        control.setFont(windowFont(QString::fromLatin1(spec.font.family), spec.font.points,
                                   spec.font.bold, spec.font.italic));
    if (spec.border) {
        if (auto *frame = qobject_cast<QFrame *>(&control)) {
            frame->setFrameShape(QFrame::Box);
            frame->setLineWidth(1);
        }
    }
    if (spec.background.given() || spec.foreground.given())
        setColours(control, spec.background.resolved(), spec.foreground.resolved());
    if (spec.cursor)
        control.setCursor(*spec.cursor);
    if (spec.typed && keyFilter)
        control.installEventFilter(keyFilter);
    if (spec.namedByContents) {
        if (auto *line = qobject_cast<QLineEdit *>(&control))
            nameByContents(*line, spec.accessibleName);
        else if (auto *box = qobject_cast<QPlainTextEdit *>(&control))
            nameByContents(*box, spec.accessibleName);
    } else if (!spec.accessibleName.isEmpty()) {
        control.setAccessibleName(spec.accessibleName);
        // Qt on Linux names a combo box by the text it shows and by the labels whose buddy it
        // is: a label that is never shown carries the name.
        if (auto *combo = qobject_cast<QComboBox *>(&control)) {
            auto *name = new QLabel(spec.accessibleName, combo->parentWidget());
            name->setObjectName(spec.name + QStringLiteral(" name"));
            name->setBuddy(combo);
            name->hide();
        }
    }
    if (!spec.description.isEmpty())
        control.setAccessibleDescription(spec.description);
    if (spec.disabled)
        control.setEnabled(false);
    if (spec.hidden)
        control.hide();
}

QWidget *makeControl(QWidget &parent, const ControlSpec &spec, QObject *keyFilter, Icons &icons)
{
    QWidget *control = makeWidget(parent, spec, icons);
    setLook(*control, spec, keyFilter);
    return control;
}
} // namespace

QWidget *makeControl(QWidget &parent, const ControlSpec &spec, QObject *keyFilter)
{
    Icons icons;
    return makeControl(parent, spec, keyFilter, icons);
}

std::vector<QWidget *> buildControls(QWidget &client, std::span<const ControlSpec *const> table,
                                     std::span<const QString> tabOrder, QObject *keyFilter)
{
    // Names are looked up only here, while the window is built.
    QHash<QString, QWidget *> byName;
    Icons icons;
    std::vector<QWidget *> made;
    made.reserve(table.size());
    for (const ControlSpec *spec : table) {
        QWidget *parent = &client;
        if (!spec->in.isEmpty()) {
            parent = byName.value(spec->in);
            Q_ASSERT_X(parent, "buildControls", "a control's holder comes later in its table");
            if (!parent)
                parent = &client;
        }
        QWidget *control = makeControl(*parent, *spec, keyFilter, icons);
        Q_ASSERT_X(!byName.contains(spec->name), "buildControls", "two rows of one name");
        byName.insert(spec->name, control);
        made.push_back(control);
    }

    // The first row is drawn over all others.
    for (auto control = made.crbegin(); control != made.crend(); ++control)
        (*control)->raise();

    ControlList chain;
    for (const QString &name : tabOrder) {
        QWidget *control = byName.value(name);
        if (!control) {
            qWarning("zirmo: the tab order names %s, which its table does not make",
                     qPrintable(name));
            Q_ASSERT_X(false, "buildControls", "the tab order names a control of no row");
            continue;
        }
        chain << control;
    }
    setTabChain(chain);
    return made;
}
