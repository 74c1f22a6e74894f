/*
 * Checks the hand cursor and the links that light up under the pointer. Cursor files are built in
 * memory or drawn by Cursores, written into a temporary program folder and read back through
 * LeeImagenCursor or CursorMano. The link tests move or click the mouse on exposed windows, then
 * read the state of the labels and the window's pointer. The tests share one file, the one Mano()
 * names: whether it exists and can be read decides between a bitmap cursor and the system's
 * pointing hand, so init() deletes it before each test function and data row.
 */
#include "core/platform/cursores.h"
#include "core/platform/programa.h"
#include "core/screens/enlaces.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A cursor file whose entry is a 2 × 2 bitmap of 32 bits with its mask (the older form).
QByteArray CursorMapaDeBits() {
    // File header, one directory entry, bitmap header, four pixels of 4 bytes, and a mask of two
    // rows, each padded to 4 bytes: 86 bytes in all. Bytes not set below stay zero, so the mask
    // hides nothing.
    QByteArray b(6 + 16 + 40 + 16 + 8, '\0');
    auto palabra = [&](int i, quint16 v) { qToLittleEndian<quint16>(v, b.data() + i); };
    auto doble = [&](int i, quint32 v) { qToLittleEndian<quint32>(v, b.data() + i); };
    // Type 2 marks a cursor; cursorMano_data() turns this same word into 1 to get an icon.
    palabra(2, 2);
    palabra(4, 1);
    b[6] = 2;
    b[7] = 2;
    // In a cursor's entry these two words hold the hot spot, here (1, 1).
    palabra(10, 1);
    palabra(12, 1);
    doble(14, 40 + 16 + 8);
    // The picture starts at byte 22, just after the 6 + 16 bytes of header and entry, so its
    // pixels start at 22 + 40 = 62.
    doble(18, 22);
    doble(22, 40);   // header size
    doble(26, 2);    // width
    doble(30, 4);    // height of picture and mask
    palabra(34, 1);  // planes
    palabra(36, 32); // bits per pixel
    for (int i = 0; i < 4; ++i) {
        b[62 + i * 4 + 2] = static_cast<char>(0xFF); // red
        b[62 + i * 4 + 3] = static_cast<char>(0xFF); // opaque
    }
    return b;
}

// A failed QVERIFY returns only from this helper, not from the test that called it. The file is
// closed when f goes out of scope, so its bytes are on disk before the caller reads it.
void Escribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

} // namespace

class TstEnlaces : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString Mano() { return dir.filePath(QString::fromLatin1(Cursores::ArchivoMano)); }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        EstableceCarpetaPrograma(dir.path());
    }
    // Without this, the "sin archivo" row and clic(), which expect the system's hand, could find a
    // file left by an earlier test.
    void init() { QFile::remove(Mano()); }

    void dibujoDeLaMano() {
        QVERIFY(Cursores::EscribeCursor(Cursores::DibujoMano(), Cursores::PuntoMano(), Mano()));
        const auto leida = Cursores::LeeImagenCursor(Mano());
        QVERIFY(leida);
        QCOMPARE(leida->punto, Cursores::PuntoMano());
        // QImage's comparison also takes the format into account, so the image read is brought to
        // ARGB32 first.
        QCOMPARE(leida->imagen.convertToFormat(QImage::Format_ARGB32), Cursores::DibujoMano());
        // The hot spot is the finger's tip: drawn, with nothing above it.
        QCOMPARE(Cursores::DibujoMano().pixelColor(Cursores::PuntoMano()), QColor(Qt::black));
        // In the top row only columns 6 and 7 may hold ink; the other 30 must be fully
        // transparent.
        for (int x = 0; x < 32; ++x)
            if (x < 6 || x > 7) QCOMPARE(Cursores::DibujoMano().pixelColor(x, 0).alpha(), 0);
    }

    void cursorMano_data() {
        QTest::addColumn<QByteArray>("archivo"); // empty: no file
        QTest::addColumn<bool>("propio");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<QSize>("tamano");
        QByteArray icono = CursorMapaDeBits();
        qToLittleEndian<quint16>(1, icono.data() + 2);
        QByteArray truncado = CursorMapaDeBits();
        // 76 bytes are left while the entry still announces 64 from byte 22, that is up to 86: the
        // mask and the last two bytes of the pixels are gone.
        truncado.chop(10);
        QTest::newRow("sin archivo") << QByteArray() << false << QPoint() << QSize();
        QTest::newRow("mapa de bits") << CursorMapaDeBits() << true << QPoint(1, 1) << QSize(2, 2);
        QTest::newRow("no es un cursor") << QByteArray("no es un cursor") << false << QPoint() << QSize();
        QTest::newRow("un icono") << icono << false << QPoint() << QSize();
        QTest::newRow("cortado") << truncado << false << QPoint() << QSize();
    }
    // The rows run in one process and expect different cursors from the same path, so CursorMano()
    // has to look at the file again on each call; a cursor kept from the first row would fail the
    // second.
    void cursorMano() {
        QFETCH(QByteArray, archivo);
        QFETCH(bool, propio);
        QFETCH(QPoint, punto);
        QFETCH(QSize, tamano);
        if (!archivo.isEmpty()) Escribe(Mano(), archivo);
        const QCursor c = Cursores::CursorMano();
        // When the file is missing or rejected only the shape matters; the row's empty point and
        // size are not compared.
        if (!propio) {
            QCOMPARE(c.shape(), Qt::PointingHandCursor);
            return;
        }
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.hotSpot(), punto);
        QCOMPARE(c.pixmap().size(), tamano);
        // Pixels are stored blue, green, red, alpha, so this also proves that the channels are not
        // swapped.
        QCOMPARE(c.pixmap().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    }

    // Which links are lit after the pointer passes over the named places, in order.
    void encendido_data() {
        QTest::addColumn<QStringList>("camino");
        QTest::addColumn<QStringList>("encendidos");
        QTest::newRow("sobre un enlace") << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("sigue sobre un control") << QStringList{"a", "caja"} << QStringList{"a"};
        QTest::newRow("sigue sobre un rótulo") << QStringList{"a", "rotulo"} << QStringList{"a"};
        QTest::newRow("dos a la vez") << QStringList{"a", "caja", "b"} << QStringList{"a", "b"};
        QTest::newRow("el marco apaga") << QStringList{"a", "b", "marco"} << QStringList{};
        QTest::newRow("el fondo apaga") << QStringList{"a", "fondo"} << QStringList{};
        // "otro" is not given to AgregaSuperficie, so passing over it leaves the link lit, unlike
        // "marco" and the window's own background.
        QTest::newRow("otro marco no apaga") << QStringList{"a", "otro"} << QStringList{"a"};
        QTest::newRow("deshabilitado no se enciende") << QStringList{"apagado"} << QStringList{};
        QTest::newRow("de nuevo tras apagar") << QStringList{"a", "fondo", "b"} << QStringList{"b"};
    }
    void encendido() {
        QFETCH(QStringList, camino);
        QFETCH(QStringList, encendidos);
        // With the file in place a lit link shows a bitmap cursor, which the checks at the end
        // tell apart from the system's hand.
        Cursores::EscribeCursor(Cursores::DibujoMano(), Cursores::PuntoMano(), Mano());
        QWidget ventana;
        ventana.resize(400, 300);
        auto* marco = new QGroupBox(QStringLiteral("Datos"), &ventana);
        marco->setGeometry(10, 10, 250, 200);
        auto* otro = new QGroupBox(QStringLiteral("Otro"), &ventana);
        otro->setGeometry(270, 10, 120, 200);
        auto* rotulo = new QLabel(QStringLiteral("Kcal"), marco);
        rotulo->setGeometry(10, 160, 80, 20);
        QMap<QString, QWidget*> lugares{{QStringLiteral("marco"), marco},
                                        {QStringLiteral("otro"), otro},
                                        {QStringLiteral("rotulo"), rotulo}};
        // Declared after ventana, so it is destroyed first, while the window's widgets still
        // exist.
        GrupoEnlaces grupo(&ventana);
        grupo.AgregaSuperficie(marco);
        int y = 30;
        for (const char* n : {"a", "b", "apagado"}) {
            auto* e = new EtiquetaEnlace(QString::fromLatin1(n), marco);
            e->setObjectName(QString::fromLatin1(n));
            e->setGeometry(10, y, 80, 20);
            y += 30;
            grupo.Agrega(e);
            lugares[e->objectName()] = e;
        }
        // Disabled after joining the group, so the state has to be respected when the pointer
        // arrives, not just when the link is added.
        lugares[QStringLiteral("apagado")]->setEnabled(false);
        auto* caja = new QLineEdit(marco);
        caja->setGeometry(100, 30, 100, 20);
        lugares[QStringLiteral("caja")] = caja;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));

        for (const QString& lugar : camino) {
            if (lugar == QLatin1String("fondo")) {
                // Left of both frames and below them (they end at y = 210), so the window itself
                // gets the move.
                QTest::mouseMove(&ventana, QPoint(5, 250));
            } else {
                // A name used in a row's path must be "fondo" or a key of lugares; any other would
                // give a null widget here.
                QWidget* w = lugares.value(lugar);
                // The frames by a bare point of their own, the rest by their centre.
                const QPoint p = qobject_cast<QGroupBox*>(w) ? QPoint(w->width() - 10, w->height() - 10)
                                                             : w->rect().center();
                QTest::mouseMove(w, p);
            }
            // Runs the event loop so that each move is handled before the next one.
            QTest::qWait(20);
        }
        // Collected in the order of Enlaces(), and QCOMPARE is sensitive to order, so the expected
        // lists must follow that order, not the pointer's path.
        QStringList vistos;
        for (const auto& e : grupo.Enlaces()) {
            const bool lit = e->Encendida();
            QCOMPARE(e->font().bold(), lit);
            QCOMPARE(e->font().underline(), lit);
            QCOMPARE(e->palette().color(QPalette::WindowText), lit ? QColor(0, 0, 255) : QColor(Qt::black));
            if (lit) vistos << e->objectName();
        }
        QCOMPARE(vistos, encendidos);
        // The window carries our hand while a link is lit, and its own pointer after.
        if (encendidos.isEmpty()) {
            QCOMPARE(ventana.cursor().shape(), Qt::ArrowCursor);
        } else {
            QCOMPARE(ventana.cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(ventana.cursor().hotSpot(), Cursores::PuntoMano());
        }
    }

    // The count stays at 1 after the first left click: neither the right button nor a disabled
    // label emits Click.
    void clic() {
        QWidget ventana;
        auto* e = new EtiquetaEnlace(QStringLiteral("Grasas:"), &ventana);
        e->setGeometry(10, 10, 80, 20);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QSignalSpy clics(e, &EtiquetaEnlace::Click);
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(clics.count(), 1);
        QTest::mouseClick(e, Qt::RightButton);
        QCOMPARE(clics.count(), 1);
        e->setEnabled(false);
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(clics.count(), 1);
        // Without HAND-M.CUR the link still lights, with the pointing hand.
        e->setEnabled(true);
        // Called directly, with no GrupoEnlaces around: the label alone changes the pointer of its
        // window.
        e->Enciende();
        QCOMPARE(ventana.cursor().shape(), Qt::PointingHandCursor);
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file, and the
// generated code needs the full class definition.
QTEST_MAIN(TstEnlaces)
#include "tst_enlaces.moc"
