// Writes the whole screen of the X server that DISPLAY names to standard output as a PNG: the
// screen a nested Wayland compositor shows its windows on.
#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(&png, "PNG"))
        return 1;
    return std::fwrite(png.data().constData(), 1, std::size_t(png.size()), stdout) ==
                   std::size_t(png.size())
               ? 0
               : 1;
}
