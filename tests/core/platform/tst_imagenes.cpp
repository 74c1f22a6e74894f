// Stored pictures drawn scaled and centred, and the printer text routines.
#include "core/base/error.h"
#include "core/platform/imagenes.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {
// Encodes a one-colour picture in memory. PNG is lossless, so the tests can compare the drawn
// colours exactly.
QByteArray Png(const QSize& s, const QColor& c) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}
} // namespace

class TestImagenes : public QObject {
    Q_OBJECT
  private slots:
    // The run-time pictures: transparent where nothing is drawn, smoothed edges, the
    // painting over once the picture is handed back.
    void lienzo() {
        // A QVERIFY that fails inside the lambda returns from the lambda only; the failure is
        // recorded, but the rest of the slot still runs.
        const QPixmap px = ModZelt::Lienzo(QSize(20, 12), [](QPainter& p) {
            QVERIFY(p.testRenderHint(QPainter::Antialiasing));
            p.setPen(QPen(Qt::red, 2));
            p.drawLine(QPointF(2, 2), QPointF(17, 9));
        });
        QCOMPARE(px.size(), QSize(20, 12));
        QVERIFY(!px.paintingActive());
        const QImage img = px.toImage().convertToFormat(QImage::Format_ARGB32);
        // The line runs from (2,2) to (17,9), so these two opposite corners are well clear of it
        // and show the untouched background.
        QCOMPARE(qAlpha(img.pixel(19, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(0, 11)), 0);
        bool borde = false; // a pixel the line only partly covers
        // Looks for an alpha strictly between 0 and 255. Without smoothing, an opaque red pen
        // would leave only those two extremes.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                borde = borde || (qAlpha(img.pixel(x, y)) > 0 && qAlpha(img.pixel(x, y)) < 255);
        QVERIFY(borde);
        QCOMPARE(ModZelt::Lienzo(16, [](QPainter&) {}).size(), QSize(16, 16));
    }

    void rectanguloAjustado_data() {
        QTest::addColumn<QSize>("imagen");
        QTest::addColumn<QSize>("caja");
        QTest::addColumn<QRect>("destino");
        // The smaller ratio decides the scale: 400/200 = 2 against 400/100 = 4 gives 400x200, and
        // the spare height is halved, (400 - 200) / 2 = 100.
        QTest::newRow("200x100 en 400x400") << QSize(200, 100) << QSize(400, 400) << QRect(0, 100, 400, 200);
        // Shrinking follows the same rule: 100/200 = 0.5 gives 100x50, with (400 - 50) / 2 = 175
        // above.
        QTest::newRow("200x100 en 100x400") << QSize(200, 100) << QSize(100, 400) << QRect(0, 175, 100, 50);
        // Height is the limit here, so the scale stays at 1 and the centring is sideways: (300 -
        // 50) / 2 = 125.
        QTest::newRow("alta en ancha") << QSize(50, 100) << QSize(300, 100) << QRect(125, 0, 50, 100);
        QTest::newRow("igual") << QSize(80, 60) << QSize(80, 60) << QRect(0, 0, 80, 60);
    }
    void rectanguloAjustado() {
        QFETCH(QSize, imagen);
        QFETCH(QSize, caja);
        QFETCH(QRect, destino);
        QCOMPARE(ADOBinary::RectanguloAjustado(imagen, caja), destino);
    }

    void cargaImagenBlobDibujaCentrada() {
        QLabel caja;
        caja.setFixedSize(400, 400);
        caja.setStyleSheet(QStringLiteral("background: white; border: none;"));
        // Polishing first lets the style sheet settle the palette before it is copied and its
        // background set to pure white, which the margin checks compare exactly.
        caja.ensurePolished();
        QPalette p = caja.palette();
        p.setColor(caja.backgroundRole(), Qt::white);
        caja.setPalette(p);
        ADOBinary::CargaImagenBlob(QVariant(Png(QSize(200, 100), Qt::red)), &caja);
        const QImage dibujo = caja.pixmap().toImage();
        QCOMPARE(dibujo.size(), QSize(400, 400));
        QCOMPARE(QColor(dibujo.pixel(200, 50)), QColor(Qt::white)); // above the picture
        QCOMPARE(QColor(dibujo.pixel(200, 200)), QColor(Qt::red));  // inside 0,100 .. 400,300
        // One row below the picture's top edge at 100 and close to the left side, so a picture
        // drawn too small or too low fails here.
        QCOMPARE(QColor(dibujo.pixel(5, 101)), QColor(Qt::red));
        QCOMPARE(QColor(dibujo.pixel(200, 350)), QColor(Qt::white)); // below
        // A second load clears what the first drew.
        ADOBinary::CargaImagenBlob(Png(QSize(100, 200), Qt::blue), &caja);
        const QImage otro = caja.pixmap().toImage();
        // The 100x200 picture becomes 200x400 and covers columns 100 to 299. Column 50 was red
        // after the first load, so white here proves the clearing.
        QCOMPARE(QColor(otro.pixel(50, 200)), QColor(Qt::white));
        QCOMPARE(QColor(otro.pixel(200, 200)), QColor(Qt::blue));
    }

    void bytesQueNoSonImagen() {
        QLabel caja;
        caja.resize(50, 50);
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 ADOBinary::CargaImagenBlob(QByteArray("no es una imagen"), &caja));
        // Empty bytes are an error too, not a way to blank the label.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ADOBinary::CargaImagenBlob(QByteArray(), &caja));
    }

    void fuenteDeImpresora() {
        QImage hoja(600, 600, QImage::Format_RGB32);
        hoja.setDotsPerMeterX(11811); // 300 dpi
        hoja.setDotsPerMeterY(11811);
        QPainter p(&hoja);
        ModZelt::FijaFuenteImpresora(p, QStringLiteral("Arial"), 12, QStringLiteral("B"), QStringLiteral("I"),
                                     QStringLiteral("S"));
        // The painter's font holds the family that was asked for, not the one the system matched,
        // so this doesn't need Arial installed.
        QCOMPARE(p.font().family(), QStringLiteral("Arial"));
        QCOMPARE(p.font().pointSizeF(), 12.0);
        QVERIFY(p.font().bold() && p.font().italic() && p.font().underline());
        // Other letters keep bold and italic; any letter but "S" ends the underline.
        ModZelt::FijaFuenteImpresora(p, QStringLiteral("Times New Roman"), 10, QStringLiteral("X"),
                                     QStringLiteral("X"), QStringLiteral("N"));
        // Bold and italic were set by the first call on this same painter, so the calls build on
        // each other and their order matters.
        QVERIFY(p.font().bold() && p.font().italic());
        QVERIFY(!p.font().underline());
        QCOMPARE(p.font().pointSizeF(), 10.0);
        // "N" is the letter that turns bold and italic off.
        ModZelt::FijaFuenteImpresora(p, QStringLiteral("Arial"), 10, QStringLiteral("N"), QStringLiteral("N"),
                                     QStringLiteral("X"));
        QVERIFY(!p.font().bold() && !p.font().italic() && !p.font().underline());
    }

    void textoConSuEsquinaEnLaPosicion() {
        QImage hoja(600, 600, QImage::Format_RGB32);
        hoja.setDotsPerMeterX(11811);
        hoja.setDotsPerMeterY(11811);
        hoja.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels of the sheet are read.
            QPainter p(&hoja);
            ModZelt::FijaFuenteImpresora(p, QStringLiteral("DejaVu Sans"), 12, QStringLiteral("B"), QString(),
                                         QString());
            ModZelt::ImprimeTexto(p, 1.0f, 2.0f, QStringLiteral("MMMM"));
        }
        // 1 cm and 2 cm at 300 dpi: 118 and 236 pixels.
        QRect tinta;
        // Grows a rectangle around every pixel darker than mid grey, which leaves out the faint
        // smoothed edges of the letters.
        for (int y = 0; y < hoja.height(); ++y)
            for (int x = 0; x < hoja.width(); ++x)
                if (qGray(hoja.pixel(x, y)) < 128) tinta |= QRect(x, y, 1, 1);
        QVERIFY(!tinta.isEmpty());
        // 1 / 2.54 * 300 is about 118; the slack of 6 pixels allows for the blank space beside the
        // first letter.
        QVERIFY2(qAbs(tinta.left() - 118) <= 6, qPrintable(QString::number(tinta.left())));
        // The position is the top of the text, not its baseline: with the baseline at 236 the
        // capitals would stand above that row and fail the lower bound.
        QVERIFY2(tinta.top() >= 236 && tinta.top() <= 236 + 20, qPrintable(QString::number(tinta.top())));
    }
};

// Labels, pixmaps and fonts need the full widget application, not a GUI-less one.
QTEST_MAIN(TestImagenes)
#include "tst_imagenes.moc"
