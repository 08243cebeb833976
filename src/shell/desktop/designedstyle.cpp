#include "shell/desktop/designedstyle.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>

namespace {
// The light desktop the windows were designed on: Qt's own light palette (that of a platform
// without a desktop theme). The colours a window leaves to the desktop come from here.
QPalette designedPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb enabled;
        QRgb disabled;
    };
    static constexpr Role roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const Role &role : roles) {
        const QColor enabled = QColor::fromRgba(role.enabled);
        palette.setColor(QPalette::Active, role.role, enabled);
        palette.setColor(QPalette::Inactive, role.role, enabled);
        palette.setColor(QPalette::Disabled, role.role, QColor::fromRgba(role.disabled));
    }
    return palette;
}
} // namespace

namespace {
// A standard icon of the style, made on its first use: until then nothing of it is read.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which)
    {
    }

    QIconEngine *clone() const override { return new DeferredIcon(*this); }
    bool isNull() override { return icon().isNull(); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

private:
    DeferredIcon(const DeferredIcon &) = default;

    const QIcon &icon()
    {
        if (!m_made) {
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            m_icon = style->standardIcon(m_which);
            m_made = true;
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_made = false;
};

class DesignedStyle : public QProxyStyle {
public:
    // The windows were designed on a light desktop: they keep its colours, whatever palette the
    // desktop gives, and a later change of its theme does not show through; a fixed background
    // never meets the desktop's text colour. The palette is the style's rather than one set on
    // the application: such a palette counts every colour as chosen, so each widget made later
    // takes a copy of its own, and the style's picture cache keeps the buttons of every message
    // box ever shown.
    QPalette standardPalette() const override { return designedPalette(); }

    using QProxyStyle::polish;
    void polish(QPalette &palette) override
    {
        const QPalette::ResolveMask chosen = palette.resolveMask();
        palette = designedPalette();
        palette.setResolveMask(chosen);
    }

    // Asked for without an option, a standard icon is the same for every widget: it is made once
    // and read only when first drawn. Every menu bar asks for its overflow arrow, whose pictures
    // would load every image format the toolkit knows; every message box asks for the icons of
    // its buttons, which made anew each time would fill the picture cache with copies.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        auto made = m_icons.constFind(which);
        if (made == m_icons.cend())
            made = m_icons.insert(which, QIcon(new DeferredIcon(baseStyle(), which)));
        return *made;
    }

    // Alt pressed and released alone does not hand the keyboard to the menu bar: with a screen
    // reader running, an access key whose command leaves the focus where it was would otherwise
    // at times leave the next keys in the menu. Alt with a menu's letter still opens it.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    mutable QHash<StandardPixmap, QIcon> m_icons;
};
} // namespace

void installStyle()
{
    QApplication::setStyle(new DesignedStyle);
}
