// A desktop theme for the tests: it gives the program the palette that a desktop would, as a
// platform theme gives it, and follows the palette that a test puts in the application's
// "desktopPalette" property. A test changes the desktop's palette by setting the property and
// then telling the program that the theme changed.

#include <QCoreApplication>
#include <QPalette>
#include <QVariant>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

namespace {
class DesktopTheme : public QPlatformTheme {
public:
    const QPalette *palette(Palette type) const override
    {
        const QVariant given = QCoreApplication::instance()
                                   ? QCoreApplication::instance()->property("desktopPalette")
                                   : QVariant();
        if (type != SystemPalette || !given.canConvert<QPalette>())
            return nullptr;
        m_palette = given.value<QPalette>();
        return &m_palette;
    }

private:
    mutable QPalette m_palette;
};
} // namespace

class DesktopThemePlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "desktoptheme.json")
public:
    QPlatformTheme *create(const QString &key, const QStringList &) override
    {
        return key == QLatin1String("zirmo-test-desktop") ? new DesktopTheme : nullptr;
    }
};

#include "desktoptheme.moc"
