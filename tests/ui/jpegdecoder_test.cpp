#include "ui/jpegdecoder.h"

#include <QColor>
#include <QFile>
#include <QTest>

// The picture resources live in the static library and are linked in only
// when referred to; outside any namespace, as Q_INIT_RESOURCE requires.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace tavrune {

namespace {

QByteArray readResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// JPEG is lossy: a flat area comes back within a few steps of its colour.
bool near(QColor actual, QColor expected) {
  constexpr int kTolerance = 6;
  return std::abs(actual.red() - expected.red()) <= kTolerance &&
         std::abs(actual.green() - expected.green()) <= kTolerance &&
         std::abs(actual.blue() - expected.blue()) <= kTolerance;
}

const QString kPinout = QStringLiteral(":/pictures/pinout.jpg");

}  // namespace

class JpegDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initPictureResources(); }

  void decodesEveryPicture_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // A pixel of the background, which tells red from blue.
    QTest::addColumn<QColor>("background");
    QTest::newRow("pin-out") << kPinout << QSize(546, 332) << QColor(0xD8, 0xFF, 0xFF);
    QTest::newRow("interrupt logic") << QStringLiteral(":/pictures/interrupt-logic.jpg") << QSize(428, 250)
                                     << QColor(0xCC, 0xE6, 0xFF);
    QTest::newRow("external clock") << QStringLiteral(":/pictures/osc-external.jpg") << QSize(418, 138)
                                    << QColor(Qt::white);
    QTest::newRow("crystal") << QStringLiteral(":/pictures/osc-crystal.jpg") << QSize(386, 179)
                             << QColor(Qt::white);
    QTest::newRow("RC oscillator") << QStringLiteral(":/pictures/osc-rc.jpg") << QSize(425, 245)
                                   << QColor(Qt::white);
  }
  void decodesEveryPicture() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    const QByteArray data = readResource(resource);
    QVERIFY2(!data.isEmpty(), qPrintable(resource));
    const std::optional<QImage> image = decodeJpeg(data);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), size);
    QVERIFY(!image->hasAlphaChannel());
    const QColor corner = image->pixelColor(image->width() - 3, image->height() - 3);
    QVERIFY2(near(corner, background), qPrintable(corner.name()));
  }

  // The yellow of the package body: red and green high, blue low.
  void keepsTheChannelOrder() {
    const std::optional<QImage> image = decodeJpeg(readResource(kPinout));
    QVERIFY(image.has_value());
    const QColor body = image->pixelColor(300, 290);
    QVERIFY2(near(body, QColor(0xFF, 0xFF, 0x66)), qPrintable(body.name()));
  }

  void rejectsDamagedData_data() {
    const QByteArray good = readResource(kPinout);
    QVERIFY(good.size() > 1000);
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or anything else that is no JPEG");
    QTest::newRow("start marker only") << good.left(2);
    QTest::newRow("cut inside the header") << good.left(100);
    QTest::newRow("cut in the middle") << good.left(good.size() / 2);
    QTest::newRow("cut before the end marker") << good.left(good.size() - 2);
    QByteArray badHeader = good;
    badHeader[0] = 'X';
    QTest::newRow("start marker overwritten") << badHeader;
  }
  void rejectsDamagedData() {
    QFETCH(QByteArray, data);
    QVERIFY(!decodeJpeg(data).has_value());
  }

  // A failure must leave libjpeg in a state where the next picture decodes.
  void decodesAgainAfterAFailure() {
    const QByteArray good = readResource(kPinout);
    QVERIFY(!decodeJpeg(good.left(good.size() / 3)).has_value());
    const std::optional<QImage> image = decodeJpeg(good);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), QSize(546, 332));
  }
};

}  // namespace tavrune

QTEST_GUILESS_MAIN(tavrune::JpegDecoderTest)
#include "jpegdecoder_test.moc"
