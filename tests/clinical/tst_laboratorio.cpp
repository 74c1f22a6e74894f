// The laboratory sheet's rules without a window: reading and marking results, the rows,
// the editor's moves, the marked results' text, and the sheet's reads and writes.
#include "clinical/laboratorio.h"
#include "tests/clinical/clinica_prueba.h"

#include "core/base/error.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;
using Laboratorio::Marca;
using Laboratorio::Tecla;

// Checks the laboratory sheet code from pure text rules up to its database reads and writes, with
// no window involved. The table-driven tests take their cases from the _data slot of the same
// name, and declaring Marca and Tecla as metatypes lets those tables hold them as columns. One
// environment is built for the whole run, and its state and locale are set again before each test
// and each data row. The database tests first store the catalogue or sheets they need, except the
// one that reads the shipped catalogue as it stands.
Q_DECLARE_METATYPE(Laboratorio::Marca)
Q_DECLARE_METATYPE(Laboratorio::Tecla)

namespace {

// Builds an analysis with fixed filler for the unit, the reference and the two bounds, since the
// row tests vary just the id, the name and the group. The fields are filled by position, so their
// order must match the struct.
Laboratorio::Analisis A(const char* id, const char* nombre, const char* grupo) {
    return {QString::fromLatin1(id), QString::fromUtf8(nombre), QStringLiteral("u"),
            QStringLiteral("ref"),   QStringLiteral("1"),       QStringLiteral("2"),
            QString::fromUtf8(grupo)};
}

// A grid's rows by kind, from row 1: "H" a group header, "a" an analysis.
std::function<bool(int)> Cabeceras(const QString& filas) {
    // Captures the string by value, so the predicate can outlive its argument. Rows outside the
    // string, row 0 among them, answer false, so Mueve cannot count on the predicate to keep it
    // off the heading row or inside the grid.
    return [filas](int f) { return f >= 1 && f <= filas.size() && filas[f - 1] == QLatin1Char('H'); };
}

// Fills the header fields a save needs and leaves the observations and the abnormal text for the
// caller to set. Each result pairs an analysis id with the text as typed, not with a number.
Laboratorio::Hoja Hoja(int id, const QVector<std::pair<qint64, QString>>& resultados) {
    Laboratorio::Hoja h;
    h.id = id;
    h.profesional = h.usuario = 3;
    h.fecha = QDate(2024, 6, 3);
    h.paciente = QStringLiteral("40");
    h.resultados = resultados;
    return h;
}

} // namespace

class TestLaboratorio : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    // The environment is shared by all the tests, so anything a test leaves behind has to be
    // undone in init or cleanup.
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        // The reset comes first because tests store their own sheets and catalogue. The locale is
        // set again because leeValor switches to en_US in some rows, while texts such as "69,5"
        // and "1.234,5" elsewhere need the Argentine comma.
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    // A failed QCOMPARE returns from the test at once, so a forced failure could outlast the test
    // that set it. Removing it here keeps it away from the next one.
    void cleanup() { QuitaFallaForzada(); }
    void cleanupTestCase() { entorno.reset(); }

    void clasifica_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<Marca>("marca");
        // A value equal to either bound gets its own mark, Limite, and is neither inside nor
        // outside the range.
        QTest::newRow("70 en el mínimo") << "70"
                                         << "70"
                                         << "110" << Marca::Limite;
        QTest::newRow("110 en el máximo") << "110"
                                          << "70"
                                          << "110" << Marca::Limite;
        QTest::newRow("69,5 debajo") << "69,5"
                                     << "70"
                                     << "110" << Marca::Fuera;
        QTest::newRow("111 encima") << "111"
                                    << "70"
                                    << "110" << Marca::Fuera;
        QTest::newRow("90 dentro") << "90"
                                   << "70"
                                   << "110" << Marca::Ninguna;
        // An empty lower bound does not stop the upper one from being checked.
        QTest::newRow("sin mínimo: 150 al límite") << "150"
                                                   << ""
                                                   << "150" << Marca::Limite;
        QTest::newRow("mínimo 0: 151 fuera") << "151"
                                             << "0"
                                             << "150" << Marca::Fuera;
        // With a lower bound of 0, a 1 lies inside 0 to 150 and gets no mark.
        QTest::newRow("mínimo 0: 1 dentro") << "1"
                                            << "0"
                                            << "150" << Marca::Ninguna;
        // An upper bound of 0 or empty still takes part when there is a lower one. With 30 and 0,
        // a 30 equals the lower bound and is Limite, 29 is below it, and 31 is above the 0, so
        // both are Fuera.
        QTest::newRow("máximo 0: 30 al límite") << "30"
                                                << "30"
                                                << "0" << Marca::Limite;
        QTest::newRow("máximo 0: 29 fuera") << "29"
                                            << "30"
                                            << "0" << Marca::Fuera;
        QTest::newRow("máximo 0: 31 fuera") << "31"
                                            << "30"
                                            << "" << Marca::Fuera;
        QTest::newRow("sin límites") << "500"
                                     << ""
                                     << "" << Marca::Ninguna;
        // Two bounds of 0 count as no bounds at all, just like two empty ones; otherwise the 500
        // would be marked as above 0.
        QTest::newRow("límites en 0") << "500"
                                      << "0"
                                      << "0" << Marca::Ninguna;
        // A 0 is the value a row starts with, so it stands for a result not yet entered and gets
        // no mark, although it is below 70.
        QTest::newRow("resultado 0") << "0"
                                     << "70"
                                     << "110" << Marca::Ninguna;
        QTest::newRow("resultado vacío") << ""
                                         << "70"
                                         << "110" << Marca::Ninguna;
        // The bounds are crossed here, so 70 is above the upper 50 and yet equal to the lower 70.
        // Equality with a bound is decided first, so the answer is Limite.
        QTest::newRow("el límite antes que el rango") << "70"
                                                      << "70"
                                                      << "50" << Marca::Limite;
        // Values are compared after rounding to four decimals: 110,00004 becomes 110,0000 and
        // equals the bound.
        QTest::newRow("redondea al límite") << "110,00004"
                                            << "70"
                                            << "110" << Marca::Limite;
        // An exact half goes to the even digit. 110,00005 lies between 110,0000 and 110,0001 and
        // falls to 110,0000, the bound itself; the next row's 110,00015 rises to 110,0002 and is
        // outside.
        QTest::newRow("la mitad, al par") << "110,00005"
                                          << "70"
                                          << "110" << Marca::Limite;
        QTest::newRow("la mitad, al par de arriba") << "110,00015"
                                                    << "70"
                                                    << "110" << Marca::Fuera;
        // Bounds are rounded in the same way as results: 4,20004 becomes 4,2000 and matches the
        // 4,2.
        QTest::newRow("el límite redondeado") << "4,2"
                                              << "4,20004"
                                              << "6,1" << Marca::Limite;
        // Text that cannot be read as a number gets no mark and raises no error; a save is
        // stricter and refuses it.
        QTest::newRow("resultado que no es número") << "1,2,3"
                                                    << "70"
                                                    << "110" << Marca::Ninguna;
    }
    void clasifica() {
        QFETCH(QString, valor);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(Marca, marca);
        QCOMPARE(Laboratorio::Clasifica(valor, desde, hasta), marca);
    }

    void leeValor_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("vale");
        // The expected value is in ten-thousandths, the unit of Decimal4, so 1,5 is 15000.
        QTest::addColumn<qint64>("diezmilesimas");
        QTest::newRow("coma") << "es_AR"
                              << "1,5" << true << qint64(15000);
        // In es_AR the point groups thousands, so "1.500" is fifteen hundred, or 15000000
        // ten-thousandths. "1.5" in the next row is refused, as its group lacks three digits, and
        // is not taken for one and a half.
        QTest::newRow("coma con miles") << "es_AR"
                                        << "1.500" << true << qint64(15000000);
        QTest::newRow("punto en puesto de coma") << "es_AR"
                                                 << "1.5" << false << qint64(0);
        QTest::newRow("punto") << "en_US"
                               << "0.5" << true << qint64(5000);
        QTest::newRow("coma en puesto de punto") << "en_US"
                                                 << "0,5" << false << qint64(0);
        QTest::newRow("vacío es 0") << "es_AR"
                                    << "" << true << qint64(0);
        QTest::newRow("blancos son 0") << "es_AR"
                                       << "   " << true << qint64(0);
        QTest::newRow("dos separadores") << "es_AR"
                                         << "1,2,3" << false << qint64(0);
        QTest::newRow("letras") << "es_AR"
                                << "12a" << false << qint64(0);
        // 0,12345 is 1234,5 ten-thousandths, and the half goes to the even 1234.
        QTest::newRow("cuatro decimales") << "es_AR"
                                          << "0,12345" << true << qint64(1234);
        // Ten to the fifteenth power times 10000 is ten to the nineteenth, past the qint64 maximum
        // of about 9.22 times ten to the eighteenth, so the text is refused and does not wrap
        // round.
        QTest::newRow("más allá de cuatro decimales") << "es_AR"
                                                      << "1000000000000000" << false << qint64(0);
    }
    void leeValor() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(bool, vale);
        QFETCH(qint64, diezmilesimas);
        Prueba::EstableceLocale(locale);
        const std::optional<Decimal4> v = Laboratorio::LeeValor(texto);
        QCOMPARE(v.has_value(), vale);
        // The units are read only when a value is expected; for refused texts the empty optional
        // is the whole result.
        if (vale) QCOMPARE(v->Unidades(), diezmilesimas);
    }

    // A header at every change of group name, so a group can head several blocks.
    void filas() {
        const QVector<QStringList> f =
            Laboratorio::Filas({A("1", "Glucosa", "Química"), A("2", "Urea", "Química"),
                                A("3", "Hemoglobina", "Hemograma"), A("4", "Calcio", "Química")});
        QStringList tipos;
        // An empty id is what tells a header from an analysis here, and the "H:" prefix keeps a
        // group name from being taken for an analysis name.
        for (const QStringList& c : f)
            tipos << (c[Laboratorio::ColId].isEmpty() ? QStringLiteral("H:") + c[1] : c[1]);
        QCOMPARE(tipos, (QStringList{"H:Química", "Glucosa", "Urea", "H:Hemograma", "Hemoglobina",
                                     "H:Química", "Calcio"}));
        // A header holds its name from the description to the empty column, and nothing else.
        QCOMPARE(f[0],
                 (QStringList{"", "Química", "Química", "Química", "Química", "Química", "", "", "", ""}));
        // EsCabecera is given the description and result columns. A header repeats its name in
        // both, while an analysis has different texts there, such as "Glucosa" and "0".
        QVERIFY(Laboratorio::EsCabecera(f[0][1], f[0][2]));
        // An analysis: its catalogue texts, result "0", no flag yet.
        QCOMPARE(f[1], (QStringList{"1", "Glucosa", "0", "u", "ref", "", "1", "2", "Química", ""}));
        QVERIFY(!Laboratorio::EsCabecera(f[1][1], f[1][2]));
        QVERIFY(Laboratorio::Filas({}).isEmpty());
    }

    void mueve_data() {
        QTest::addColumn<QString>("filas"); // from row 1
        QTest::addColumn<int>("desde");
        QTest::addColumn<Tecla>("tecla");
        QTest::addColumn<int>("hasta");
        // Rows 1 and 4 are headers and rows 2, 3, 5 and 6 are analyses, so every valid position in
        // the cases below is one of those four.
        const QString dos = QStringLiteral("HaaHaa");
        QTest::newRow("arriba en el primer análisis se queda") << dos << 2 << Tecla::Arriba << 2;
        QTest::newRow("arriba") << dos << 3 << Tecla::Arriba << 2;
        QTest::newRow("arriba salta la cabecera") << dos << 5 << Tecla::Arriba << 3;
        QTest::newRow("abajo") << dos << 2 << Tecla::Abajo << 3;
        QTest::newRow("abajo salta la cabecera") << dos << 3 << Tecla::Abajo << 5;
        QTest::newRow("abajo en el último se queda") << dos << 6 << Tecla::Abajo << 6;
        QTest::newRow("enter como abajo") << dos << 3 << Tecla::Enter << 5;
        // Enter on the last analysis has nowhere to go down and moves to the previous one, whereas
        // the down key stays put. In "HaHa" the same move from row 4 skips the header in row 3 and
        // ends in row 2.
        QTest::newRow("enter en el último sube") << dos << 6 << Tecla::Enter << 5;
        QTest::newRow("enter en el último, tras una cabecera")
            << QStringLiteral("HaHa") << 4 << Tecla::Enter << 2;
        QTest::newRow("un solo análisis: enter se queda") << QStringLiteral("Ha") << 2 << Tecla::Enter << 2;
        QTest::newRow("un solo análisis: abajo se queda") << QStringLiteral("Ha") << 2 << Tecla::Abajo << 2;
    }
    void mueve() {
        QFETCH(QString, filas);
        QFETCH(int, desde);
        QFETCH(Tecla, tecla);
        QFETCH(int, hasta);
        // The row count passed is one more than the string's length, because the grid also has row
        // 0 above the rows the string describes.
        QCOMPARE(Laboratorio::Mueve(desde, tecla, filas.size() + 1, Cabeceras(filas)), hasta);
    }

    void textoAnormales() {
        const QVector<QStringList> filas{
            {"", "Química", "Química", "Química", "Química", "Química", "", "", "", "S"},
            {"1", "Glucosa", "126", "mg/dL", "70 a 110", "", "70", "110", "Química", "S"},
            {"2", "Urea", "30", "mg/dL", "10 a 50", "", "10", "50", "Química", "N"},
            {"3", "Colesterol", "200", "mg/dL", "Menor a 200", "", "", "200", "Química", "S"},
            {"4", "Calcio", "9", "mg/dL", "", "", "", "", "Química", ""}};
        // Only analyses flagged "S" in the last column are written; the header is skipped although
        // it carries an "S" too. Each entry ends in " - ", the last one included, so the text
        // keeps a trailing separator.
        QCOMPARE(Laboratorio::TextoAnormales(filas),
                 QStringLiteral("Glucosa: 126 mg/dL - Colesterol: 200 mg/dL - "));
        QCOMPARE(Laboratorio::TextoAnormales({filas[2], filas[4]}), QString());
    }

    // Active analyses whose group exists, by the group's order, then their own.
    void analisisListados() {
        CatalogoLaboratorio();
        QStringList r;
        for (const Laboratorio::Analisis& a : Laboratorio::AnalisisListados())
            r << a.grupo + QLatin1Char('/') + a.descripcion + QLatin1Char('/') + a.desde + QLatin1Char('/') +
                     a.hasta;
        // A missing bound comes out as empty text and a bound of 0 as "0", so Colesterol reads
        // "//200" and Ferritina "/30/0". Clasifica takes its bounds as text in this form.
        QCOMPARE(r, (QStringList{"Química/Glucosa/70/110", "Química/Colesterol//200",
                                 "Hemograma/Hemoglobina/12/16", "Hemograma/Plaquetas//",
                                 "Hemograma/Ferritina/30/0"}));
    }

    // The shipped catalogue: every analysis in a shipped group, bounds in order, the reserved
    // rows never listed, and the lower-limit-only HDL without bounds.
    void catalogoEntregado() {
        const RsPtr grupos = AbreRecordset(QStringLiteral(
            "SELECT Descripcion FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0 ORDER BY Orden"));
        QStringList nombres;
        for (grupos->MoveFirst(); !grupos->Eof(); grupos->MoveNext())
            nombres << grupos->Texto(QStringLiteral("Descripcion"));
        QCOMPARE(nombres, (QStringList{"Hematología", "Química clínica", "Lípidos", "Hepatograma", "Tiroides",
                                       "Orina"}));
        // No test catalogue is stored here, so this reads what the reset database holds.
        const QVector<Laboratorio::Analisis> listados = Laboratorio::AnalisisListados();
        const int activos =
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAnalisisLaboratorio WHERE Activo = 'S'"))
                .toInt();
        // The list leaves out analyses whose group does not exist, so equal counts mean that no
        // active analysis points to a missing group.
        QCOMPARE(listados.size(), activos);
        QVERIFY(listados.size() >= 40);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Activo FROM nAnalisisLaboratorio WHERE IdAnalisis = 0"))
                     .toString(),
                 QStringLiteral("N"));
        // A comparison with NULL is not true in SQL, so analyses lacking a bound are not counted;
        // a lower bound paired with an upper of 0 would be.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAnalisisLaboratorio WHERE Desde > Hasta"))
                     .toInt(),
                 0);
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAnalisisLaboratorio WHERE IdAnalisis <> 0 AND "
                                      "(ValorReferencia IS NULL OR ValorReferencia = '')"))
                .toInt(),
            0);
        const RsPtr hdl = AbreRecordset(QStringLiteral(
            "SELECT Desde, Hasta FROM nAnalisisLaboratorio WHERE Descripcion = 'Colesterol HDL'"));
        QCOMPARE(hdl->RecordCount(), 1);
        hdl->MoveFirst();
        // A lower bound alone would mark good results: with 40 and no upper bound, a 60 would be
        // Fuera, as 31 is with 30 in clasifica_data. Both bounds are therefore left NULL, and no
        // result is marked.
        QVERIFY(hdl->EsNulo(QStringLiteral("Desde")) && hdl->EsNulo(QStringLiteral("Hasta")));
        // A range by sex spans both: a woman's 12.5 g/dL of haemoglobin is not marked.
        const RsPtr hb = AbreRecordset(QStringLiteral(
            "SELECT Desde, Hasta FROM nAnalisisLaboratorio WHERE Descripcion = 'Hemoglobina'"));
        hb->MoveFirst();
        QCOMPARE(Laboratorio::Clasifica(QStringLiteral("12,5"),
                                        NumeroPlano(hb->Valor(QStringLiteral("Desde"))),
                                        NumeroPlano(hb->Valor(QStringLiteral("Hasta")))),
                 Marca::Ninguna);
    }

    // A save writes the header and the results of the grid's analyses as numbers; the
    // stored results of other analyses stay.
    void grabaHoja() {
        CatalogoLaboratorio();
        // Sheet 7 already holds 10:90 and 12:44. The save below replaces the first, adds 11 and
        // 20, and does not mention 12, which must keep its 44.
        HojaLaboratorio(7, 40, "2024-01-10", QStringLiteral("vieja"), QString(), {"10:90", "12:44"});
        Laboratorio::Hoja h = Hoja(
            7, {{10, QStringLiteral("126")}, {11, QStringLiteral("1.234,5")}, {20, QStringLiteral("0")}});
        h.observaciones = QString();
        h.anormales = QStringLiteral("Glucosa: 126 mg/dL - ");
        {
            // The header statement and the results are separate writes, so the caller puts both in
            // one transaction and confirms it after the second.
            Transaccion t;
            Ejecuta(Laboratorio::SentenciaHoja(h, false));
            Laboratorio::GrabaResultados(h);
            t.Confirma();
        }
        // "1.234,5" is read by the locale and stored as 1234.5, and a result of 0 is stored like
        // any other.
        QCOMPARE(ResultadosGuardados(7), (QStringList{"10:126", "11:1234.5", "12:44", "20:0"}));
        // A null QString equals an empty one, so this accepts either NULL or empty text in place
        // of the old "vieja".
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT Descripcion FROM nHistoriaLaboratorio WHERE IdRegistro = 7"))
                .toString(),
            QString());
        QCOMPARE(ValorUnico(
                     QStringLiteral("SELECT ValoresAnormales FROM nHistoriaLaboratorio WHERE IdRegistro = 7"))
                     .toString(),
                 QStringLiteral("Glucosa: 126 mg/dL - "));
        // Stored as numbers, so the engine compares them as such.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoriaLaboratorioDetalle WHERE IdRegistro = 7 "
                                      "AND Valor > 1000"))
                .toInt(),
            1);
        // A result that is no number stops the save before anything is written.
        h.resultados = {{10, QStringLiteral("5")}, {11, QStringLiteral("x")}};
        // The readable 5 for analysis 10 comes before the "x", so all the texts have to be read
        // before the first write; the stored 126 must still be there afterwards.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Laboratorio::GrabaResultados(h));
        QCOMPARE(ResultadosGuardados(7), (QStringList{"10:126", "11:1234.5", "12:44", "20:0"}));
    }

    // A sheet goes with its results; a failure midway leaves both.
    void borraHoja() {
        HojaLaboratorio(7, 40, "2024-01-10", QString(), QString(), {"10:90", "11:120"});
        HojaLaboratorio(8, 40, "2024-02-10", QString(), QString(), {"10:95"});
        // The failure strikes when the header row of sheet 7 is deleted, and it spares sheet 8 and
        // the results table. Results already deleted by then have to come back.
        FallaForzada(QStringLiteral("nHistoriaLaboratorio"), QStringLiteral("BEFORE DELETE"),
                     QStringLiteral("OLD.IdRegistro = 7"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Laboratorio::BorraHoja(7));
        QCOMPARE(ResultadosGuardados(7), (QStringList{"10:90", "11:120"}));
        QCOMPARE(AbmCuenta(7), 1);
        // The forced failure must go before the second attempt, which deletes the same sheet.
        QuitaFallaForzada();
        Laboratorio::BorraHoja(7);
        QVERIFY(ResultadosGuardados(7).isEmpty());
        QCOMPARE(AbmCuenta(7), 0);
        // Sheet 8 belongs to the same patient and has a result for the same analysis 10, so its 95
        // shows that the deletion goes by sheet alone.
        QCOMPARE(ResultadosGuardados(8), QStringList{"10:95"});
    }

  private:
    // Counts header rows only, so a test can tell a sheet left without results from a sheet that
    // is gone.
    static int AbmCuenta(int id) {
        return ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHistoriaLaboratorio WHERE IdRegistro = ?"),
                          {id})
            .toInt();
    }
};

// Supplies the main function that runs the private slots. The class with Q_OBJECT is defined in
// this source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(TestLaboratorio)
#include "tst_laboratorio.moc"
