// The working list of a patient's replacement list and its storage, on either engine: ticks
// and unticks (the first matching entry), the ticks of a food line, each entry's household
// text, the texts the line editor stored, the save plan, and the save that replaces the
// stored list in one transaction.
#include "distribution/reemplazospaciente.h"

#include "tests/common/prueba.h"
#include "tests/distribution/reemplazos_prueba.h"

#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"

#include <QtTest>

using namespace ReemplazosPaciente;
using namespace ModZelt;
using ReemplazosPrueba::Guardados;

namespace {

Decimal4 D(const char* t) {
    return *Decimal4::LeePunto(QString::fromLatin1(t));
}

Elegido E(qint64 alimento, qint64 reemplazo, const char* texto = "", bool guardado = false) {
    Elegido e;
    e.idRegistro = 10;
    e.idAlimento = alimento;
    e.cantidad1 = D("150");
    e.idAlimentoReem = reemplazo;
    e.cantidad2 = D("120");
    e.equivalencia = QString::fromUtf8(texto);
    e.guardado = guardado;
    return e;
}

// The list as "food>replacement", in order.
QStringList Claves(const ListaTrabajo& l) {
    QStringList r;
    for (const Elegido& e : l.Elegidos())
        r << QStringLiteral("%1>%2").arg(e.idAlimento).arg(e.idAlimentoReem);
    return r;
}

QVector<Reemplazos::Candidato> Candidatos(std::initializer_list<qint64> ids) {
    QVector<Reemplazos::Candidato> r;
    for (qint64 id : ids)
        r.append({id, QStringLiteral("alimento %1").arg(id), 10});
    return r;
}

} // namespace

class TstReemplazosPaciente : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    // ---- The working list ----

    // Steps "T food replacement" (tick) and "U food replacement" (untick, with whether it found
    // an entry) over a list loaded with two stored entries of food 8 by 7 and one of 8 by 9;
    // "*" marks a stored entry (a tick never is one, whatever it came with).
    void tildes_data() {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QList<bool>>("hallados");
        QTest::newRow("nada") << QStringList{} << QStringList{"8>7*", "8>9*", "8>7*"} << QList<bool>{};
        QTest::newRow("tilde al final")
            << QStringList{"T 9 7"} << QStringList{"8>7*", "8>9*", "8>7*", "9>7"} << QList<bool>{};
        QTest::newRow("quita solo la primera")
            << QStringList{"U 8 7"} << QStringList{"8>9*", "8>7*"} << QList<bool>{true};
        QTest::newRow("quita las dos") << QStringList{"U 8 7", "U 8 7", "U 8 7"} << QStringList{"8>9*"}
                                       << QList<bool>{true, true, false};
        // One replacement of two foods: unticking it for one leaves the other's.
        QTest::newRow("otro alimento")
            << QStringList{"T 5 9", "U 8 9"} << QStringList{"8>7*", "8>7*", "5>9"} << QList<bool>{true};
        QTest::newRow("ausente") << QStringList{"U 9 8"} << QStringList{"8>7*", "8>9*", "8>7*"}
                                 << QList<bool>{false};
        QTest::newRow("tilda de nuevo")
            << QStringList{"U 8 9", "T 8 9"} << QStringList{"8>7*", "8>7*", "8>9"} << QList<bool>{true};
    }
    void tildes() {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, esperado);
        QFETCH(QList<bool>, hallados);
        ListaTrabajo l;
        l.Carga({E(8, 7), E(8, 9), E(8, 7)});
        QList<bool> vistos;
        for (const QString& p : pasos) {
            const QStringList partes = p.split(QLatin1Char(' '));
            const qint64 a = partes[1].toLongLong(), r = partes[2].toLongLong();
            if (partes[0] == QLatin1String("T"))
                l.Tilda(E(a, r, "", true));
            else
                vistos << l.Destilda(a, r);
        }
        QStringList claves = Claves(l);
        for (int i = 0; i < claves.size(); ++i)
            if (l.Elegidos()[i].guardado) claves[i] += QLatin1Char('*');
        QCOMPARE(claves, esperado);
        QCOMPARE(vistos, hallados);
        QCOMPARE(l.Tiene(8, 7), esperado.contains(QStringLiteral("8>7*")));
    }

    // The ticks a food line shows: its own entries' replacements, whatever other foods chose.
    void marcas_data() {
        QTest::addColumn<qint64>("alimento");
        QTest::addColumn<QList<bool>>("marcas");
        QTest::newRow("pan") << qint64(8) << QList<bool>{true, false, true, false};
        QTest::newRow("leche") << qint64(7) << QList<bool>{false, true, false, false};
        QTest::newRow("sin elegidos") << qint64(3) << QList<bool>{false, false, false, false};
    }
    void marcas() {
        QFETCH(qint64, alimento);
        QFETCH(QList<bool>, marcas);
        ListaTrabajo l;
        l.Carga({E(8, 20), E(7, 21)});
        l.Tilda(E(8, 22));
        const QVector<bool> m = l.Marcas(alimento, Candidatos({20, 21, 22, 23}));
        QCOMPARE(QList<bool>(m.begin(), m.end()), marcas);
        QVERIFY(l.Marcas(alimento, {}).isEmpty());
    }

    // A tick's entry: the line's food and amount, the candidate's food and amount, and the
    // household text of that amount of the replacement food.
    void entradaDeUnTilde_data() {
        QTest::addColumn<qint64>("cantidad");
        QTest::addColumn<QString>("texto");
        QTest::newRow("con medida") << qint64(120) << QStringLiteral("120 de 21");
        QTest::newRow("sin medida") << qint64(0) << QString();
    }
    void entradaDeUnTilde() {
        QFETCH(qint64, cantidad);
        QFETCH(QString, texto);
        QList<QPair<double, qint64>> pedidos;
        const FuenteEquivalencia fuente = [&](double c, qint64 id) {
            pedidos.append({c, id});
            return c > 0 ? QStringLiteral("%1 de %2").arg(c).arg(id) : QString();
        };
        const Elegido e = ArmaElegido(10, 8, D("150.5"), {21, QStringLiteral("Arroz"), cantidad}, fuente);
        QCOMPARE(e.idRegistro, 10);
        QCOMPARE(e.idAlimento, 8);
        QCOMPARE(e.cantidad1, D("150.5"));
        QCOMPARE(e.idAlimentoReem, 21);
        QCOMPARE(e.cantidad2, Decimal4(cantidad));
        QCOMPARE(e.equivalencia, texto);
        QVERIFY(!e.guardado);
        QCOMPARE(pedidos, (QList<QPair<double, qint64>>{{double(cantidad), 21}}));
    }

    // The texts the line editor stored reach the stored entries of the same food and
    // replacement; an entry ticked since keeps its own, rows without an entry change nothing.
    void textosDelEditor() {
        ListaTrabajo l;
        l.Carga({E(8, 20, "1 taza"), E(7, 20, "2 tazas"), E(8, 21, "igual")});
        l.Tilda(E(9, 20, "propio"));
        const int cambios = l.TomaEquivalencias({E(8, 20, "½ taza d'arroz", true), E(7, 20, "", true),
                                                 E(8, 21, "igual", true), E(9, 20, "del editor", true),
                                                 E(5, 5, "sin entrada", true)});
        QCOMPARE(cambios, 2);
        QStringList textos;
        for (const Elegido& e : l.Elegidos())
            textos << e.equivalencia;
        QCOMPARE(textos, (QStringList{"½ taza d'arroz", "", "igual", "propio"}));
        QCOMPARE(l.TomaEquivalencias({}), 0);
    }

    // The save writes every entry with a food, in order; an entry without one is skipped.
    void plan() {
        ListaTrabajo l;
        l.Carga({E(8, 20), E(0, 21), E(7, 22)});
        l.Tilda(E(9, 23));
        QStringList claves;
        for (const Elegido& e : l.Plan())
            claves << QStringLiteral("%1>%2").arg(e.idAlimento).arg(e.idAlimentoReem);
        QCOMPARE(claves, (QStringList{"8>20", "7>22", "9>23"}));
        QVERIFY(ListaTrabajo().Plan().isEmpty());
    }

    // ---- Storage ----

    // The save replaces header and rows (no duplicates), leaves other lists alone, stores the
    // texts as typed (an empty one as '') and the amounts as numbers; reading it back gives the
    // entries as stored.
    void grabaYLee() {
        Cabecera c{10, 20111222, QDate(2024, 3, 20), QStringLiteral("D'Angelo: 50% \"menos\""), 1};
        ListaTrabajo l;
        l.Tilda(E(8, 20, "1 taza"));
        l.Tilda(E(8, 21, ""));
        {
            Transaccion t;
            Graba(c, l);
            Graba({11, 1, QDate(2024, 3, 1), QStringLiteral("otra"), 1}, l);
            t.Confirma();
        }
        l.Tilda(E(7, 22, "½ vaso"));
        c.observaciones = QStringLiteral("D'Angelo: 50% \"menos\"");
        {
            Transaccion t;
            Graba(c, l);
            t.Confirma();
        }
        QCOMPARE(Guardados(10), (QStringList{"7>22|150|120|½ vaso", "8>20|150|120|1 taza", "8>21|150|120|"}));
        QCOMPARE(Guardados(11).size(), 2);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nReemplazos WHERE IdRegistro = 10")).toInt(),
                 1);
        // Numbers, not texts: the engine adds them up.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT SUM(Cantidad1 + Cantidad2) FROM nReemplazosDetalles WHERE "
                                           "IdRegistro = 10"))
                     .toDouble(),
                 810.0);
        const auto cabecera = LeeCabecera(10);
        QVERIFY(cabecera);
        QCOMPARE(cabecera->idPadron, 20111222);
        QCOMPARE(cabecera->fecha, QDate(2024, 3, 20));
        QCOMPARE(cabecera->observaciones, c.observaciones);
        QCOMPARE(cabecera->idUsuario, 1);
        QVERIFY(!LeeCabecera(12));
        const QVector<Elegido> leidos = LeeElegidos(10);
        QCOMPARE(leidos.size(), 3);
        QCOMPARE(leidos[0], E(7, 22, "½ vaso", true));
        QVERIFY(LeeElegidos(12).isEmpty());
    }

    // A save that fails midway leaves the stored list as it was.
    void fallaDejaLoGuardado() {
        ListaTrabajo l;
        l.Tilda(E(8, 20, "1 taza"));
        {
            Transaccion t;
            Graba({10, 1, QDate(2024, 3, 20), QStringLiteral("antes"), 1}, l);
            t.Confirma();
        }
        Prueba::Falla(QStringLiteral("nReemplazosDetalles"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdAlimentoReem = 22"));
        l.Tilda(E(8, 21));
        l.Tilda(E(8, 22));
        bool fallo = false;
        try {
            Transaccion t;
            Graba({10, 1, QDate(2024, 4, 1), QStringLiteral("después"), 1}, l);
            t.Confirma();
        } catch (const std::exception&) {
            fallo = true;
        }
        Prueba::QuitaFalla();
        QVERIFY(fallo);
        QCOMPARE(Guardados(10), QStringList{"8>20|150|120|1 taza"});
        QCOMPARE(LeeCabecera(10)->observaciones, QStringLiteral("antes"));
    }
};

QTEST_MAIN(TstReemplazosPaciente)
#include "tst_reemplazospaciente.moc"
