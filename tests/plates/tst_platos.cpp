// The gallery's pictures without a window: an import stores exactly the file's bytes and
// reads back identical, on both engines; the size limit; the drawing of stored bytes.
#include "plates/platos.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"
#include "tests/plates/platos_prueba.h"

#include "core/base/error.h"
#include "core/database/conexion.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace PlatosPrueba;

class TstPlatos : public QObject {
    Q_OBJECT

    std::unique_ptr<Prueba::Entorno> entorno;
    QTemporaryDir dir;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() { entorno->Reinicia(); }

    // Lengths just below, at and above multiples of 1024 (and of the 16384 of a read), up
    // to a picture of 10 MiB; the new picture takes MAX + 1.
    void importaExacto_data() {
        QTest::addColumn<qint64>("largo");
        for (qint64 n : {1, 255, 1023, 1024, 1025, 2047, 2048, 2049, 16383, 16384, 16385, 307199, 307200,
                         307201, 10 * 1024 * 1024})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void importaExacto() {
        QFETCH(qint64, largo);
        Imagen(3, Bmp(Qt::red));
        const QByteArray bytes = Bytes(largo, static_cast<quint32>(largo));
        const QString ruta = Archivo(dir.path(), QStringLiteral("plato.bmp"), bytes);
        QCOMPARE(Platos::ImportaImagen(ruta), qint64(4));
        QCOMPARE(Largo(4), largo);
        const std::optional<QByteArray> leida = Platos::LeeImagen(4);
        QVERIFY(leida);
        QVERIFY(*leida == bytes);
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosImagenes")), 2);
        QVERIFY(*Platos::LeeImagen(3) == Bmp(Qt::red));
    }

    void archivoVacio() {
        const QString ruta = Archivo(dir.path(), QStringLiteral("vacio.bmp"), QByteArray());
        QCOMPARE(Platos::ImportaImagen(ruta), qint64(0));
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosImagenes")), 0);
    }

    // The largest file fits (the MariaDB server takes packets of 64 MiB); one byte more
    // is refused before anything is stored.
    void limite() {
        const QByteArray mayor = Bytes(Platos::kTamanoMaximo, 3);
        const QString ruta = Archivo(dir.path(), QStringLiteral("mayor.bmp"), mayor);
        QCOMPARE(Platos::ImportaImagen(ruta), qint64(1));
        QCOMPARE(Largo(1), Platos::kTamanoMaximo);
        QVERIFY(*Platos::LeeImagen(1) == mayor);

        QFile grande(QDir(dir.path()).filePath(QStringLiteral("grande.bmp")));
        QVERIFY(grande.open(QIODevice::WriteOnly));
        QVERIFY(grande.resize(Platos::kTamanoMaximo + 1));
        grande.close();
        try {
            Platos::ImportaImagen(grande.fileName());
            QFAIL("importó un archivo de 32 MiB");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), ErrorTavelo::Desbordamiento);
            QVERIFY2(e.Descripcion().contains(QStringLiteral("32 MB")), qPrintable(e.Descripcion()));
        }
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nPlatosImagenes")), 1);
    }

    void leeEImagenEnUso() {
        Imagen(2, QByteArray());
        QVERIFY(!Platos::LeeImagen(1));
        QVERIFY(Platos::LeeImagen(2));
        QVERIFY(!Platos::ImagenEnUso(2));
        ModZelt::Ejecuta(QStringLiteral(
            "INSERT INTO nPlatosDetalles (IdRegistro, IdPlatoIngesta, IdImagen) VALUES (9, 1, 2)"));
        QVERIFY(Platos::ImagenEnUso(2));
        QVERIFY(!Platos::ImagenEnUso(1));
    }

    // Stored bytes that are no picture leave the box empty, never an error, and take away
    // what it showed before.
    void muestraImagen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ninguno");
        QTest::addColumn<bool>("dibuja");
        QTest::newRow("bitmap") << Bmp(QColor(0, 128, 255)) << false << true;
        QTest::newRow("no es una imagen") << QByteArray("no es una imagen") << false << false;
        QTest::newRow("bitmap con bytes de más") << Bmp(QColor(0, 128, 255)) + Bytes(100) << false << true;
        QTest::newRow("vacío") << QByteArray() << false << false;
        QTest::newRow("sin imagen") << QByteArray() << true << false;
    }
    void muestraImagen() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ninguno);
        QFETCH(bool, dibuja);
        QLabel caja;
        caja.resize(120, 80);
        Platos::MuestraImagen(Bmp(Qt::red), &caja);
        QVERIFY(!caja.pixmap().isNull());
        Platos::MuestraImagen(ninguno ? std::nullopt : std::optional<QByteArray>(bytes), &caja);
        QCOMPARE(!caja.pixmap().isNull(), dibuja);
        if (dibuja) QCOMPARE(QColor(caja.pixmap().toImage().pixel(60, 40)), QColor(0, 128, 255));
    }
};

QTEST_MAIN(TstPlatos)
#include "tst_platos.moc"
