// The appointment statistics without a window: the day and month rows made of the counted
// dates, the chart's labels, and the chart's title.
#include "reports/estadisticas.h"
#include "tests/common/prueba.h"

#include <QLocale>
#include <QtTest>

using Estadisticas::Conteo;
using Estadisticas::Cubeta;

// QTest::addColumn and QFETCH carry cell values through the meta-type system, so the vector type
// has to be declared to it. The macro must stand at global scope, ahead of the first use of the
// type.
Q_DECLARE_METATYPE(QVector<Conteo>)

namespace {

// "chart label|count" of each row.
QStringList Vistas(const QVector<Cubeta>& cubetas) {
    QStringList r;
    for (const Cubeta& c : cubetas)
        r << QStringLiteral("%1|%2").arg(c.etiquetaGrafico).arg(c.cuenta);
    return r;
}

// QLocale() is the default locale at the moment of the call, so the name follows whatever locale
// the test has set by then.
QString Mes(int mes, int anio) {
    return QLocale().monthName(mes, QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(anio);
}

} // namespace

class TstEstadisticas : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs this before it asks for any data rows. The expected labels are Spanish month
    // names and day-first dates, and Mes reads the default locale while the rows are being built.
    void initTestCase() { Prueba::EstableceLocale(QStringLiteral("es_AR")); }

    void cubetas_data() {
        QTest::addColumn<bool>("porMes");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QVector<Conteo>>("filas");
        QTest::addColumn<QStringList>("vistas");
        // Two dates share November and none falls in December or January, so grouping by day gives
        // 2, 1, 4 and grouping by month gives 3, 0, 0, 4.
        const QVector<Conteo> tres{
            {QDate(2017, 11, 20), 2}, {QDate(2017, 11, 30), 1}, {QDate(2018, 2, 10), 4}};
        QTest::newRow("por día, sin turnos: una fila 0")
            << false << QDate(2018, 3, 1) << QDate(2018, 3, 31) << QVector<Conteo>{} << QStringList{"0|0"};
        // The range spans almost three months, yet days without a count get no row.
        QTest::newRow("por día, una fila por fecha")
            << false << QDate(2017, 11, 15) << QDate(2018, 2, 10) << tres
            << QStringList{"20/11/17|2", "30/11/17|1", "10/02/18|4"};
        // The month rows come from the range and not from the counts: 15 November to 10 February
        // touches four months, and each gets a row although both end months are partial.
        QTest::newRow("por mes, sin turnos: cada mes en 0")
            << true << QDate(2017, 11, 15) << QDate(2018, 2, 10) << QVector<Conteo>{}
            << QStringList{"nov 17|0", "dic 17|0", "ene 18|0", "feb 18|0"};
        QTest::newRow("por mes, sumados por mes")
            << true << QDate(2017, 11, 15) << QDate(2018, 2, 10) << tres
            << QStringList{"nov 17|3", "dic 17|0", "ene 18|0", "feb 18|4"};
        QTest::newRow("por mes, un solo mes")
            << true << QDate(2018, 5, 1) << QDate(2018, 5, 31) << QVector<Conteo>{{QDate(2018, 5, 7), 9}}
            << QStringList{"may 18|9"};
        // This is the case with an empty result, which is why cubetas() checks isEmpty() before it
        // calls first() and last().
        QTest::newRow("por mes, fin en un mes anterior: ninguna fila")
            << true << QDate(2018, 3, 1) << QDate(2018, 2, 28) << QVector<Conteo>{} << QStringList{};
        QTest::newRow("por mes, veinticuatro meses")
            << true << QDate(2016, 1, 1) << QDate(2017, 12, 31) << QVector<Conteo>{{QDate(2017, 12, 31), 1}}
            << [] {
                   QStringList r;
                   // i = 0 gives January 2016, i = 12 gives 12 % 12 + 1 = 1 and 2016 + 1, January
                   // 2017, and i = 23 gives December 2017, the one month with a count. left(3)
                   // cuts off a dot after the abbreviation.
                   for (int i = 0; i < 24; ++i)
                       r << QStringLiteral("%1|%2")
                                .arg(Mes(i % 12 + 1, 2016 + i / 12).left(3) + QLatin1Char(' ') +
                                     QString::number(16 + i / 12))
                                .arg(i == 23 ? 1 : 0);
                   return r;
               }();
    }
    void cubetas() {
        QFETCH(bool, porMes);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QVector<Conteo>, filas);
        QFETCH(QStringList, vistas);
        const QVector<Cubeta> r = Estadisticas::Cubetas(porMes, desde, hasta, filas);
        QCOMPARE(Vistas(r), vistas);
        // The working list keeps the whole label: the month's abbreviated name and the year.
        if (porMes && !r.isEmpty()) {
            QCOMPARE(r.first().etiqueta, Mes(desde.month(), desde.year()));
            QCOMPARE(r.last().etiqueta, Mes(hasta.month(), hasta.year()));
        }
        // first() needs no guard by day, because an empty list of counts still yields the row "0".
        if (!porMes) QCOMPARE(r.first().etiqueta, r.first().etiquetaGrafico);
    }

    // Each chart row: the label, "Can: " and the count, the count as its value.
    void filasGrafico() {
        const auto filas =
            Estadisticas::FilasGrafico({{QStringLiteral("nov. 2017"), QStringLiteral("nov 17"), 12},
                                        {QStringLiteral("0"), QStringLiteral("0"), 0}});
        // QCOMPARE leaves the function on failure, so a wrong size never reaches the indexing
        // below.
        QCOMPARE(filas.size(), 2);
        QCOMPARE(filas[0].nivel1, QStringLiteral("nov 17"));
        QCOMPARE(filas[0].nivel2, QStringLiteral("Can: 12"));
        QCOMPARE(filas[0].valor, 12.0);
        QCOMPARE(filas[1].nivel2, QStringLiteral("Can: 0"));
        QCOMPARE(filas[1].valor, 0.0);
    }

    void titulo_data() {
        QTest::addColumn<int>("mostrar");
        QTest::addColumn<QString>("profesional");
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QString>("titulo");
        // The enum travels as an int, a column type QtTest already knows, and titulo() casts it
        // back.
        QTest::newRow("reservados") << int(Estadisticas::Mostrar::Reservados) << QString() << QString()
                                    << "Turnos reservados desde: 01/03/2018 hasta 31/03/2018.";
        QTest::newRow("atendidos de un profesional")
            << int(Estadisticas::Mostrar::Atendidos) << "Dra. Paz" << QString()
            << "Pacientes Atendidos desde: 01/03/2018 hasta 31/03/2018. Profesional: Dra. Paz.";
        QTest::newRow("no atendidos de una obra social")
            << int(Estadisticas::Mostrar::NoAtendidos) << "Dra. Paz"
            << "OSDE"
            << "Pacientes No Atendidos desde: 01/03/2018 hasta 31/03/2018. Profesional: Dra. Paz. Obra "
               "Social: "
               "OSDE.";
    }
    void titulo() {
        QFETCH(int, mostrar);
        QFETCH(QString, profesional);
        QFETCH(QString, obra);
        QFETCH(QString, titulo);
        Estadisticas::Filtro f;
        f.desde = QDate(2018, 3, 1);
        f.hasta = QDate(2018, 3, 31);
        f.mostrar = Estadisticas::Mostrar(mostrar);
        // An empty cell in the data row means that the filter is off, so each flag is derived from
        // its text and the two cannot disagree.
        f.porProfesional = !profesional.isEmpty();
        f.profesional = profesional;
        f.porObra = !obra.isEmpty();
        f.obraSocial = obra;
        QCOMPARE(Estadisticas::Titulo(f), titulo);
    }
};

// The macro supplies main(). The .moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp.
QTEST_MAIN(TstEstadisticas)
#include "tst_estadisticas.moc"
