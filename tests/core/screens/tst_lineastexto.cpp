// The wrapped-line count of a text, against the lines a real multi-line box lays out.
#include "core/platform/fuentes.h"
#include "core/screens/escala.h"
#include "core/screens/lineastexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

using namespace ModZelt;

class TestLineasTexto : public QObject {
    Q_OBJECT

    // The lines the box itself lays the text out in.
    static int LineasDeLaCaja(QPlainTextEdit& caja, const QString& texto) {
        caja.setPlainText(texto);
        QApplication::processEvents();
        int n = 0;
        for (QTextBlock b = caja.document()->begin(); b.isValid(); b = b.next()) {
            caja.document()->documentLayout()->blockBoundingRect(b); // lays the block out
            n += std::max(1, b.layout()->lineCount());
        }
        return n;
    }

  private slots:
    void initTestCase() { ModZelt::AplicaFuentes(); }
    void comoLaCaja_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("lineas"); // -1: as many as the box shows
        const QString frase =
            QStringLiteral("Paciente con sobrepeso que refiere picoteo nocturno y poca actividad "
                           "física; se indica plan de 1800 kcal con cinco ingestas diarias.");
        QTest::newRow("vacío") << QString() << 1;
        QTest::newRow("una palabra") << QStringLiteral("Control") << 1;
        QTest::newRow("saltos CR LF") << QStringLiteral("uno\r\ndos\r\ntres") << 3;
        QTest::newRow("saltos CR y LF") << QStringLiteral("uno\rdos\ntres") << 3;
        QTest::newRow("línea vacía en medio") << QStringLiteral("uno\n\ntres") << 3;
        QTest::newRow("frase larga") << frase << -1;
        QTest::newRow("dos frases largas") << frase + QStringLiteral("\n") + frase + frase << -1;
        QTest::newRow("palabra más larga que la línea") << QString(120, QLatin1Char('m')) << -1;
    }
    void comoLaCaja() {
        QFETCH(QString, texto);
        QFETCH(int, lineas);
        QPlainTextEdit caja;
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(8.25);
        caja.setFont(tahoma);
        caja.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        caja.resize(Px(5550), 40);
        caja.show();
        const int esperadas = lineas >= 0 ? lineas : LineasDeLaCaja(caja, texto);
        if (lineas < 0) QVERIFY(esperadas > 1);
        QCOMPARE(LineasTexto(texto, caja.font(), AnchoTexto(&caja)), esperadas);
    }

    // A narrower box takes more lines.
    void masAngostoMasLineas() {
        const QFont f(QStringLiteral("Arial"), 9);
        const QString t = QStringLiteral("una observación de varias palabras que no entra en una sola línea");
        QVERIFY(LineasTexto(t, f, 120) > LineasTexto(t, f, 400));
        QCOMPARE(LineasTexto(t, f, 100000), 1);
    }

    // The same text measured again in another width or font (a list redrawn, a column
    // widened, a larger letter) takes the lines the box lays it out in for those, and
    // back again.
    void mismoTextoOtraMedida() {
        const QString t =
            QStringLiteral("Paciente con sobrepeso que refiere picoteo nocturno y poca actividad "
                           "física; se indica plan de 1800 kcal.");
        QPlainTextEdit caja;
        caja.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        caja.show();
        QList<int> vistas;
        for (const qreal puntos : {8.25, 16.0, 8.25})
            for (const int ancho : {1500, 4500, 1500, 9000}) {
                QFont f(QStringLiteral("Tahoma"));
                f.setPointSizeF(puntos);
                caja.setFont(f);
                caja.resize(Px(ancho), 40);
                const int esperadas = LineasDeLaCaja(caja, t);
                vistas << esperadas;
                QCOMPARE(LineasTexto(t, caja.font(), AnchoTexto(&caja)), esperadas);
            }
        // The cases differ: a measure kept under the wrong width or font shows.
        QVERIFY(vistas[0] > vistas[1] && vistas[4] > vistas[0]);
    }

    // A row's height: the lines times the twips of one, never above what a grid row holds.
    void altoDeFila() {
        QPlainTextEdit caja;
        caja.setFont(QFont(QStringLiteral("Arial"), 9));
        caja.resize(Px(3700), 40);
        const QString t = QStringLiteral("una observación de varias palabras que no entra en una sola línea");
        const int lineas = LineasTexto(t, caja.font(), AnchoTexto(&caja));
        QVERIFY(lineas > 1);
        const int ancho = AnchoTexto(&caja);
        QCOMPARE(AltoTexto(t, caja.font(), ancho, 255), 255 * lineas);
        QCOMPARE(AltoTexto(QString(), caja.font(), ancho, 255), 255);
        QCOMPARE(AltoTexto(QStringLiteral("a\n").repeated(400), caja.font(), ancho, 255),
                 255 * (32767 / 255));
    }

    // One line's height is what the painter gives each line of a wrapped text, which may be
    // more than the font's line spacing: a cell or legend sized by it cuts no line.
    void altoDeLinea_data() {
        QTest::addColumn<QFont>("fuente");
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(8.25);
        tahoma.setBold(true);
        QFont sans(QStringLiteral("MS Sans Serif"));
        sans.setPointSizeF(8.25);
        QTest::newRow("MS Sans Serif 8,25") << sans;
        QTest::newRow("Tahoma 8,25 negrita") << tahoma;
        QTest::newRow("Arial 10") << QFont(QStringLiteral("Arial"), 10);
        QTest::newRow("Times New Roman 12") << QFont(QStringLiteral("Times New Roman"), 12);
    }
    void altoDeLinea() {
        QFETCH(QFont, fuente);
        const QString texto = QStringLiteral("Legumbres, cereales, papa, pan y pastas");
        const int ancho = 60;
        const int lineas = LineasTexto(texto, fuente, ancho);
        QVERIFY(lineas > 2);
        const QRect medida = QFontMetrics(fuente).boundingRect(
            QRect(0, 0, ancho, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
        QVERIFY2(medida.height() <= lineas * AltoLineaTexto(fuente),
                 qPrintable(QStringLiteral("%1 px en %2 líneas de %3")
                                .arg(medida.height())
                                .arg(lineas)
                                .arg(AltoLineaTexto(fuente))));
        QVERIFY(AltoLineaTexto(fuente) >= QFontMetrics(fuente).lineSpacing());
    }
};

QTEST_MAIN(TestLineasTexto)
#include "tst_lineastexto.moc"
