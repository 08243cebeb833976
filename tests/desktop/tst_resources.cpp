#include "testmain.h"

#include "shell/kit/controls.h"

#include <QImage>
#include <QSvgRenderer>
#include <QTest>

namespace {
// The colours a picture box shows, drawn on white.
QSet<QRgb> coloursOf(ImageBox &box)
{
    box.resize(40, 40);
    box.setAutoFillBackground(true);
    box.setStyleSheet(QStringLiteral("background: white"));
    const QImage shot = box.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    return colours;
}
} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Artwork that cannot be read shows as missing, with a warning, instead of as nothing.
    void missingPictureShowsAsMissing()
    {
        QTest::ignoreMessage(QtWarningMsg, "zirmo: the picture :/missing.svg cannot be read");
        ImageBox box;
        box.setPicture(loadPicture(QStringLiteral(":/missing.svg")));
        QVERIFY(!box.picture()->isValid());
        QVERIFY(coloursOf(box).size() > 1);

        ImageBox empty;
        QCOMPARE(coloursOf(empty).size(), 1);
    }
};

ZIRMO_TEST_CLASS(ResourcesTest)
#include "tst_resources.moc"
