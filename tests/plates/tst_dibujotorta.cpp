// The plate diagram drawn into its bitmaps and saved as a bitmap file: pixel probes of the
// pie, its rim and the legend, and the file written, replaced or refused.
#include "plates/dibujotorta.h"
#include "tests/common/prueba.h"

#include "core/base/error.h"
#include "core/screens/lineastexto.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

using namespace Torta;

namespace {

const quint32 kRojo = 0x0000FF, kVerde = 0x00C000, kAzul = 0xFF0000;

QVector<SectorTorta> Lista(const QList<std::pair<int, quint32>>& partes) {
    QVector<SectorTorta> r;
    for (const auto& [porcentaje, color] : partes)
        r.append({Decimal4(porcentaje), color, QStringLiteral("Sector %1").arg(r.size() + 1)});
    return r;
}

QRgb Rgb(quint32 color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// A point of the top face: at 'parte' of the horizontal radius along the angle (turns,
// counter-clockwise from 3 o'clock), on the flattened circle.
QPoint EnCara(double vueltas, double parte = 0.6) {
    const double r = Radio(313, 289), a = vueltas * 2 * M_PI;
    return QPoint(qFloor(r + 5 + parte * r * std::cos(a)), qFloor(r + 5 - parte * 0.8 * r * std::sin(a)));
}

// The lowest pixel of the top face and of the rim in column x.
int BordeCara(int x) {
    const double r = Radio(313, 289), dx = x + 0.5 - (r + 5);
    return qFloor(r + 5 + 0.8 * std::sqrt(r * r - dx * dx));
}

QString Hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

#define PIXEL(img, p, color)                                                                                 \
    QVERIFY2((img).pixel(p) == (color), qPrintable(QStringLiteral("(%1,%2) es %3, se esperaba %4")           \
                                                       .arg((p).x())                                         \
                                                       .arg((p).y())                                         \
                                                       .arg(Hex((img).pixel(p)))                             \
                                                       .arg(Hex(color))))

} // namespace

class TstDibujoTorta : public QObject {
    Q_OBJECT

  private slots:
    // 50, 25 and 25: the first half above the 3 o'clock line, the quarters below, each with
    // its darker rim under the top face, white around it; in memory and read back from the
    // saved file.
    void torta_data() {
        QTest::addColumn<bool>("archivo");
        QTest::newRow("en memoria") << false;
        QTest::newRow("del archivo guardado") << true;
    }
    void torta() {
        QFETCH(bool, archivo);
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista({{50, kRojo}, {25, kVerde}, {25, kAzul}}));
        QTemporaryDir dir;
        if (archivo) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Imagenes")));
            const QString ruta = RutaImagen(dir.path(), QStringLiteral("plato"));
            GuardaImagen(img, ruta);
            QImageReader lector(ruta);
            QCOMPARE(lector.format(), QByteArray("bmp"));
            img = lector.read().convertToFormat(QImage::Format_RGB32);
        }
        QCOMPARE(img.size(), QSize(313, 289));
        QCOMPARE(img.format(), QImage::Format_RGB32);
        const QRgb blanco = qRgb(255, 255, 255);
        for (QPoint p : {QPoint(0, 0), QPoint(312, 0), QPoint(0, 288), QPoint(312, 288), QPoint(129, 2)})
            PIXEL(img, p, blanco);
        PIXEL(img, EnCara(0.25), Rgb(kRojo));
        PIXEL(img, EnCara(0.05), Rgb(kRojo));
        PIXEL(img, EnCara(0.45), Rgb(kRojo));
        PIXEL(img, EnCara(0.55), Rgb(kVerde));
        PIXEL(img, EnCara(0.70), Rgb(kVerde));
        PIXEL(img, EnCara(0.80), Rgb(kAzul));
        PIXEL(img, EnCara(0.95), Rgb(kAzul));
        // The rim: 12 pixels of the darker shade below the top face, then white.
        for (int x : {70, 189}) {
            const quint32 color = x < 129 ? kVerde : kAzul;
            const int borde = BordeCara(x);
            PIXEL(img, QPoint(x, borde - 2), Rgb(color));
            PIXEL(img, QPoint(x, borde + 3), Rgb(OscureceColor(color)));
            PIXEL(img, QPoint(x, borde + 10), Rgb(OscureceColor(color)));
            PIXEL(img, QPoint(x, borde + 16), blanco);
        }
        // The legend is no part of the pie's area.
        PIXEL(img, QPoint(264 + 10, 24 + 8), blanco);
    }

    // Six equal slices close the pie at 3 o'clock: the last touches the first.
    void seisIgualesCierran() {
        const quint32 colores[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
        QList<std::pair<int, quint32>> partes;
        for (quint32 c : colores)
            partes.append({10, c});
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista(partes));
        for (int i = 0; i < 6; ++i)
            PIXEL(img, EnCara((i + 0.5) / 6), Rgb(colores[i]));
        // Either side of the 3 o'clock line (y 129.5), clear of the radius edges drawn on it.
        PIXEL(img, QPoint(240, 127), Rgb(colores[0]));
        PIXEL(img, QPoint(240, 131), Rgb(colores[5]));
    }

    // Twelve slices: all twelve in the pie, eleven whole entries in the legend.
    void doceSectores() {
        QList<std::pair<int, quint32>> partes;
        for (int i = 0; i < 12; ++i)
            partes.append({1, static_cast<quint32>(0x100000 * (i + 1) + 0x30 + 8 * i)});
        const QVector<SectorTorta> lista = Lista(partes);
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, lista);
        for (int i = 0; i < 12; ++i)
            PIXEL(img, EnCara((i + 0.5) / 12, 0.8), Rgb(lista[i].Color));
        QImage leyenda = ImagenEnBlanco(kAreaLeyenda);
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPointSizeF(8.25);
        DibujaLeyenda(leyenda, lista, fuente);
        for (int i = 0; i < 11; ++i) {
            const QRect caja = CajaLeyenda(i);
            PIXEL(leyenda, caja.topLeft(), Rgb(lista[i].Color));
            PIXEL(leyenda, caja.bottomRight(), Rgb(lista[i].Color));
            PIXEL(leyenda, caja.bottomRight() + QPoint(1, 1), qRgb(255, 255, 255));
        }
        // The twelfth shows only its first line of pixels.
        PIXEL(leyenda, QPoint(10, 288), Rgb(lista[11].Color));
    }

    // The legend: squares in the slices' colours with the descriptions beside them, a
    // description too long for one line wrapped in its lines and the next entry below
    // them; an empty list clears it.
    void leyenda() {
        QVector<SectorTorta> lista = Lista({{60, kRojo}, {40, kVerde}});
        lista[0].Descripcion = QStringLiteral("Legumbres, cereales, papa, pan y pastas");
        QImage leyenda = ImagenEnBlanco(kAreaLeyenda);
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPointSizeF(8.25);
        const int linea = ModZelt::AltoLineaTexto(fuente);
        const QVector<EntradaLeyenda> e =
            DisposicionLeyenda({lista[0].Descripcion, lista[1].Descripcion}, fuente, kAreaLeyenda.width());
        const int lineas = e[0].texto.height() / linea;
        QVERIFY(lineas >= 3);
        QCOMPARE(e[0].caja, CajaLeyenda(0));
        QCOMPARE(e[0].texto.topLeft(), TextoLeyenda(0));
        QCOMPARE(e[1].caja, CajaLeyenda(1).translated(0, (lineas - 1) * linea));
        QCOMPARE(e[1].texto, QRect(TextoLeyenda(1) + QPoint(0, (lineas - 1) * linea), QSize(65, linea)));
        DibujaLeyenda(leyenda, lista, fuente);
        PIXEL(leyenda, e[0].caja.center(), Rgb(kRojo));
        PIXEL(leyenda, e[1].caja.center(), Rgb(kVerde));
        PIXEL(leyenda, QPoint(1, 32), qRgb(255, 255, 255));
        auto tinta = [&](const QRect& zona) {
            for (int y = zona.top(); y <= zona.bottom(); ++y)
                for (int x = zona.left(); x <= zona.right(); ++x)
                    if (qGray(leyenda.pixel(x, y)) < 128) return true;
            return false;
        };
        for (int l = 0; l < lineas; ++l) // every line of the first text holds writing
            QVERIFY2(tinta(QRect(24, e[0].texto.top() + l * linea, 65, linea)),
                     qPrintable(QString::number(l)));
        QVERIFY(tinta(e[1].texto));            // the second text, below it
        QVERIFY(!tinta(QRect(88, 0, 1, 289))); // no text runs into the right edge
        QVERIFY(!tinta(QRect(0, 0, 89, 24)));  // nothing above the first entry
        QVERIFY(!tinta(QRect(0, e[1].caja.bottom() + 1, 89, 289 - e[1].caja.bottom() - 1))); // nor below
        QVERIFY(!tinta(QRect(24, e[1].texto.bottom() + 1, 65, 289 - e[1].texto.bottom() - 1)));
        DibujaLeyenda(leyenda, {}, fuente);
        QCOMPARE(leyenda, ImagenEnBlanco(kAreaLeyenda));
    }

    // The shipped slices' names, each whole in its lines beside its square, one entry under
    // the other, all within the legend.
    void leyendaDeLosComponentesDelSistema() {
        const QStringList nombres = {QStringLiteral("Verduras y frutas"),
                                     QStringLiteral("Legumbres, cereales, papa, pan y pastas"),
                                     QStringLiteral("Leche, yogur y quesos"),
                                     QStringLiteral("Carnes y huevos"),
                                     QStringLiteral("Aceites, frutas secas y semillas"),
                                     QStringLiteral("Alimentos de consumo opcional")};
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPointSizeF(8.25);
        const QVector<EntradaLeyenda> e = DisposicionLeyenda(nombres, fuente, kAreaLeyenda.width());
        const QRect area(QPoint(0, 0), kAreaLeyenda);
        for (int i = 0; i < e.size(); ++i) {
            QVERIFY2(area.contains(e[i].caja) && area.contains(e[i].texto), qPrintable(nombres[i]));
            // The painter's own wrapping, with room below: no writing falls below the entry's
            // rectangle, so nothing of it is cut.
            QImage libre(QSize(e[i].texto.width(), 200), QImage::Format_RGB32);
            libre.fill(Qt::white);
            {
                QPainter p(&libre);
                p.setFont(fuente);
                QTextOption opcion(Qt::AlignLeft | Qt::AlignTop);
                opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                p.drawText(QRectF(libre.rect()), nombres[i], opcion);
            }
            for (int y = e[i].texto.height(); y < libre.height(); ++y)
                for (int x = 0; x < libre.width(); ++x)
                    QVERIFY2(qGray(libre.pixel(x, y)) > 200, qPrintable(nombres[i]));
            const int lineas = ModZelt::LineasTexto(nombres[i], fuente, e[i].texto.width());
            QCOMPARE(e[i].texto.height(), lineas * ModZelt::AltoLineaTexto(fuente));
            QVERIFY(e[i].texto.left() > e[i].caja.right());
            if (i > 0) QVERIFY2(e[i].caja.top() > e[i - 1].texto.bottom(), qPrintable(nombres[i]));
        }
    }

    // A very dark slice draws its rim in black.
    void rimOscuroEsNegro() {
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista({{100, 0x1D1510}}));
        PIXEL(img, EnCara(0.5), qRgb(0x10, 0x15, 0x1D));
        const int borde = BordeCara(129);
        PIXEL(img, QPoint(129, borde + 5), qRgb(0, 0, 0));
    }

    // With nothing to draw the area keeps what it showed.
    void sinSectoresQuedaComoEstaba() {
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista({{30, kRojo}, {70, kAzul}}));
        const QImage antes = img;
        DibujaTorta(img, {});
        QCOMPARE(img, antes);
        QImage blanca = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(blanca, {});
        QCOMPARE(blanca, ImagenEnBlanco(kAreaTorta));
    }

    // A new drawing replaces the old one: a slice gone leaves no trace.
    void redibujoBorraElAnterior() {
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista({{50, kRojo}, {50, kAzul}}));
        DibujaTorta(img, Lista({{100, kVerde}}));
        for (double v : {0.25, 0.75})
            PIXEL(img, EnCara(v), Rgb(kVerde));
    }

    void nombres_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("valido");
        QTest::newRow("simple") << "plato" << true;
        QTest::newRow("con blancos y acentos") << "Plato de Ñandú" << true;
        QTest::newRow("con punto") << "plato.v2" << true;
        QTest::newRow("vacío") << "" << false;
        QTest::newRow("punto") << "." << false;
        QTest::newRow("dos puntos") << ".." << false;
        QTest::newRow("barra") << "a/b" << false;
        QTest::newRow("sube de carpeta") << "../fuera" << false;
        QTest::newRow("barra invertida") << "a\\b" << false;
        QTest::newRow("unidad") << "C:plato" << false;
        QTest::newRow("tabulador") << "a\tb" << false;
        QTest::newRow("salto de línea") << "a\nb" << false;
        QTest::newRow("DEL") << QStringLiteral("a") + QChar(0x7F) << false;
    }
    void nombres() {
        QFETCH(QString, nombre);
        QFETCH(bool, valido);
        QCOMPARE(NombreImagenValido(nombre), valido);
        if (valido) {
            QCOMPARE(RutaImagen(QStringLiteral("/programa"), nombre),
                     QStringLiteral("/programa/Imagenes/") + nombre + QStringLiteral(".bmp"));
            return;
        }
        try {
            RutaImagen(QStringLiteral("/programa"), nombre);
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QVERIFY(e.Descripcion().startsWith(QStringLiteral("Nombre de archivo no válido")));
        }
    }

    // The file reads back as the same 313 × 289 bitmap; a file of that name is replaced.
    void guarda() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Imagenes")));
        const QString ruta = RutaImagen(dir.path(), QStringLiteral("plato"));
        {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write("otro contenido");
        }
        QImage img = ImagenEnBlanco(kAreaTorta);
        DibujaTorta(img, Lista({{50, kRojo}, {25, kVerde}, {25, kAzul}}));
        GuardaImagen(img, ruta);
        QImageReader lector(ruta);
        QCOMPARE(lector.format(), QByteArray("bmp"));
        const QImage leida = lector.read();
        QCOMPARE(leida.size(), QSize(313, 289));
        QCOMPARE(leida.convertToFormat(QImage::Format_RGB32), img);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("BM"));
        QCOMPARE(QDir(dir.path() + QStringLiteral("/Imagenes")).entryList(QDir::Files),
                 QStringList{QStringLiteral("plato.bmp")});
    }

    // Without the pictures folder nothing is written and the error says where.
    void sinCarpeta() {
        QTemporaryDir dir;
        const QString ruta = RutaImagen(dir.path(), QStringLiteral("plato"));
        try {
            GuardaImagen(ImagenEnBlanco(kAreaTorta), ruta);
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QVERIFY2(e.Descripcion().startsWith(QStringLiteral("No se pudo guardar la imagen")),
                     qPrintable(e.Descripcion()));
            QVERIFY(e.Descripcion().contains(ruta));
        }
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(TstDibujoTorta)
#include "tst_dibujotorta.moc"
