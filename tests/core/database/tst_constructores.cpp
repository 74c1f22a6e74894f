/*
 * Checks, with Qt Test, the functions that build SQL text from Entrada values and those that read
 * or show dates, numbers, hours and ages. Most tests are pairs: a _data slot fills a table with a
 * locale, inputs and the exact text expected, and the slot of the same name runs once per row,
 * sets the locale and compares. The later tests execute the built statements on a real connection
 * and read the rows back, so the text is also proved against the engine in use. Locale and
 * TipoBase are shared by the whole program, and init puts both back before each run.
 */
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "tests/common/prueba.h"
#include <QtTest>
#include <memory>

using namespace ModZelt;
// Lets a whole list of entries travel as one cell of a test table, through addColumn and QFETCH.
// The macro specialises a Qt template, so it has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(ModZelt::Entradas)

namespace {
// Full entry: column, value and type letter. The letter decides how the value is written: N bare,
// C and D between apostrophes, F as a date.
Entrada E(const QString& columna, const QVariant& valor, const QString& letra) {
    return Entrada{columna, valor, letra};
}
// Absent value, which is not the same as an empty one: the builders skip this entry, while an
// empty text with letter C is written as ''.
Entrada SinValor(const QString& columna, const QString& letra) {
    return Entrada{columna, std::nullopt, letra};
}
// Value without a column to put it in; the builders must skip it too.
Entrada SinColumna(const QVariant& valor, const QString& letra) {
    return Entrada{std::nullopt, valor, letra};
}
} // namespace

// Holds the environment that the tests share. Qt Test runs the private slots in the order they are
// declared, and rows written by one test stay in the base for the next, so the tests that need a
// known content delete it first.
class TestConstructores : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    // Built once for the whole run, before the first init, because the database tests need it
    // already in place.
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void cleanupTestCase() { entorno.reset(); }
    // Qt Test calls this before every test function and before every row of a table. Tests may
    // therefore change the locale or TipoBase freely without upsetting the one that follows.
    void init() {
        // The name has to match the engine in use, since the date functions return empty text for
        // a base they don't know.
        TipoBase = Prueba::EnMariaDB() ? QStringLiteral("TaveloWeb") : QStringLiteral("Tavelo");
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    // Here ultimo is the index of the last entry to use, not a count.
    void armaInsert_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Entradas>("entradas");
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QString>("esperado");
        const Entradas localidad{E("IdLocalidad", "12", "N"), E("Descripcion", "Villa Norte", "C"),
                                 E("CodPostal", "300", "N")};
        QTest::newRow("ejemplo")
            << "es_AR" << localidad << 2
            << "INSERT INTO Localidades (IdLocalidad,Descripcion,CodPostal) VALUES (12,'Villa Norte',300)";
        // Index 1 takes entries 0 and 1, so CodPostal is left out although it is in the list.
        QTest::newRow("pasado el último")
            << "es_AR" << localidad << 1
            << "INSERT INTO Localidades (IdLocalidad,Descripcion) VALUES (12,'Villa Norte')";
        // An index past the end is cut to the list: 20 with three entries writes the three.
        QTest::newRow("último más allá del arreglo")
            << "es_AR" << localidad << 20
            << "INSERT INTO Localidades (IdLocalidad,Descripcion,CodPostal) VALUES (12,'Villa Norte',300)";
        // Of the five entries only A and C have both column and value. The others leave no trace,
        // not even a stray comma.
        QTest::newRow("sin valor o sin columna")
            << "es_AR"
            << Entradas{E("A", "1", "N"), SinValor("B", "C"), SinColumna("x", "C"), Entrada{},
                        E("C", "y", "C")}
            << 4 << "INSERT INTO T (A,C) VALUES (1,'y')";
        // Empty text means different things by letter: C and D keep it as '', but F has no empty
        // date and writes Null.
        QTest::newRow("vacíos") << "es_AR" << Entradas{E("A", "", "C"), E("B", "", "D"), E("F", "", "F")} << 2
                                << "INSERT INTO T (A,B,F) VALUES ('','',Null)";
        // The value is present but is a null QVariant of date type, as opposed to an entry with no
        // value. The column stays in the statement and gets Null.
        QTest::newRow("fecha nula") << "es_AR"
                                    << Entradas{E("F", QVariant(QMetaType::fromType<QDate>()), "F")} << 0
                                    << "INSERT INTO T (F) VALUES (Null)";
        // Apostrophes are replaced by a blank, not doubled, so the stored text differs from the
        // typed one by that character.
        QTest::newRow("apóstrofo") << "es_AR" << Entradas{E("A", "a'b", "C")} << 0
                                   << "INSERT INTO T (A) VALUES ('a b')";
        // With its apostrophe turned into a blank, the rest of the text stays inside the same
        // literal and is stored as plain data.
        QTest::newRow("inyección") << "es_AR" << Entradas{E("A", "x'); DROP TABLE T; --", "C")} << 0
                                   << "INSERT INTO T (A) VALUES ('x ); DROP TABLE T; --')";
        // The outer blanks go, but the digits are kept as typed: -12.50 does not become -12.5.
        QTest::newRow("número con blancos")
            << "es_AR" << Entradas{E("A", " -12.50 ", "N")} << 0 << "INSERT INTO T (A) VALUES (-12.50)";
        // Values that are already numbers are written with a point even under es_AR, and in their
        // short form: 0.1 gives '0.1', with no trail of binary digits.
        QTest::newRow("números como números")
            << "es_AR" << Entradas{E("A", 72.5, "N"), E("B", 12, "N"), E("C", 72.5, "D"), E("D", 0.1, "C")}
            << 3 << "INSERT INTO T (A,B,C,D) VALUES (72.5,12,'72.5','0.1')";
        // Under es_AR the point separates thousands and the comma decimals: 1.072,5 loses the
        // point, then the comma becomes one, giving 1072.5.
        QTest::newRow("coma") << "es_AR" << Entradas{E("Fecha", "15/03/2018", "F"), E("Peso", "1.072,5", "D")}
                              << 1 << "INSERT INTO T (Fecha,Peso) VALUES ('2018-03-15','1072.5')";
        // Under en_US the month comes first, so 03/04/2018 is 4 March. The same text under es_AR,
        // two rows below, is 3 April.
        QTest::newRow("punto") << "en_US" << Entradas{E("Fecha", "03/04/2018", "F"), E("Peso", "72.5", "D")}
                               << 1 << "INSERT INTO T (Fecha,Peso) VALUES ('2018-03-04','72.5')";
        QTest::newRow("día primero") << "es_AR" << Entradas{E("Fecha", "03/04/2018", "F")} << 0
                                     << "INSERT INTO T (Fecha) VALUES ('2018-04-03')";
        QTest::newRow("fecha como fecha") << "en_US" << Entradas{E("Fecha", QDate(2018, 3, 15), "F")} << 0
                                          << "INSERT INTO T (Fecha) VALUES ('2018-03-15')";
        // Text that is already year-month-day is read as such, whatever the order of the locale.
        QTest::newRow("fecha ISO") << "en_US" << Entradas{E("Fecha", "2018-03-15", "F")} << 0
                                   << "INSERT INTO T (Fecha) VALUES ('2018-03-15')";
    }
    void armaInsert() {
        QFETCH(QString, locale);
        QFETCH(Entradas, entradas);
        QFETCH(int, ultimo);
        QFETCH(QString, esperado);
        Prueba::EstableceLocale(locale);
        // The table name is the third word of the expected statement, so each expected text must
        // begin with INSERT INTO, one blank between words, and a blank after the name.
        const QString tabla = esperado.section(QLatin1Char(' '), 2, 2);
        QCOMPARE(ArmaInsert(tabla, entradas, ultimo), esperado);
    }

    // The comparison is exact, so blanks matter: a date literal is preceded by one (Fecha=
    // '2018-03-15'), while Null and the other values follow the equals sign directly.
    void armaUpdate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Entradas>("columnas");
        QTest::addColumn<Entradas>("condiciones");
        QTest::addColumn<QString>("esperado");
        // IdLocalidad has no value among the columns and is not set, and the wholly empty entry
        // among the conditions adds no AND.
        QTest::newRow("ejemplo")
            << "es_AR"
            << Entradas{SinValor("IdLocalidad", "N"), E("Descripcion", "Villa Norte", "C"),
                        E("CodPostal", "300", "N")}
            << Entradas{E("IdLocalidad", "12", "N"), Entrada{}}
            << "UPDATE Localidades SET Descripcion='Villa Norte',CodPostal=300 WHERE (IdLocalidad=12)";
        const Entradas mixtas{E("Fecha", "15/03/2018", "F"), E("Peso", "72,5", "D"),
                              E("Domicilio", "Calle d'Este 12", "C")};
        QTest::newRow("coma")
            << "es_AR" << mixtas << Entradas{E("IdRegistro", "5", "N"), E("IdPadron", "40", "N")}
            << "UPDATE T SET Fecha= '2018-03-15',Peso='72.5',Domicilio='Calle d Este 12' WHERE "
               "(IdRegistro=5 AND IdPadron=40)";
        // Date order and decimal sign are independent: es_MX puts the day first, like es_AR, but
        // uses the decimal point. The condition has letter C, so its 3 goes between apostrophes.
        QTest::newRow("punto")
            << "es_MX"
            << Entradas{E("Fecha", "15/03/2018", "F"), E("Peso", "72.5", "D"),
                        E("Domicilio", "Calle d'Este 12", "C")}
            << Entradas{E("IdGrupo", "3", "C")}
            << "UPDATE T SET Fecha= '2018-03-15',Peso='72.5',Domicilio='Calle d Este 12' WHERE (IdGrupo='3')";
        QTest::newRow("fecha vacía") << "es_AR" << Entradas{E("Fecha", "", "F")}
                                     << Entradas{E("Id", "1", "N")} << "UPDATE T SET Fecha=Null WHERE (Id=1)";
        // Conditions do not go through the date conversion that columns get: the same letter F
        // leaves 15/03/2018 as typed, only quoted.
        QTest::newRow("condición de fecha sin convertir")
            << "es_AR" << Entradas{E("A", "", "C")} << Entradas{E("Fecha", "15/03/2018", "F")}
            << "UPDATE T SET A='' WHERE (Fecha='15/03/2018')";
        // Every apostrophe becomes one blank, which explains the double blanks around OR: one was
        // typed and the other replaces the apostrophe.
        QTest::newRow("condición con apóstrofo")
            << "es_AR" << Entradas{E("A", "1", "N")} << Entradas{E("B", "x' OR '1'='1", "C")}
            << "UPDATE T SET A=1 WHERE (B='x  OR  1 = 1')";
        // The condition without a value comes first, so this also checks that no AND is written
        // ahead of the first one used.
        QTest::newRow("condición vacía se salta")
            << "es_AR" << Entradas{E("A", "1", "N")} << Entradas{SinValor("X", "N"), E("B", " 7 ", "N")}
            << "UPDATE T SET A=1 WHERE (B=7)";
    }
    void armaUpdate() {
        QFETCH(QString, locale);
        QFETCH(Entradas, columnas);
        QFETCH(Entradas, condiciones);
        QFETCH(QString, esperado);
        Prueba::EstableceLocale(locale);
        // In an UPDATE the table is the second word, hence index 1 here and 2 in the insert.
        const QString tabla = esperado.section(QLatin1Char(' '), 1, 1);
        // Both limits are indexes of the last entry, so size() - 1 covers each list in full.
        QCOMPARE(ArmaUpdate(tabla, columnas, condiciones, columnas.size() - 1, condiciones.size() - 1),
                 esperado);
    }

    // Each row must make ArmaUpdate throw, with the error number given in the last column.
    void valoresInvalidos_data() {
        QTest::addColumn<Entradas>("columnas");
        QTest::addColumn<Entradas>("condiciones");
        QTest::addColumn<int>("numero");
        // A bare number needs plain ASCII digits, and digits on both sides of the point if there
        // is one. The comma is refused even though init has set es_AR: letter N does not convert
        // by locale, letter D does. Empty text is refused as well, where C would accept it.
        for (const char* malo :
             {"12abc", "1,5", "", " ", "1e5", ".5", "5.", "1 2", "0x10", "12; DELETE FROM T", "١٢"})
            QTest::newRow(qPrintable(QStringLiteral("N «%1»").arg(QString::fromUtf8(malo))))
                << Entradas{E("A", QString::fromUtf8(malo), "N")} << Entradas{E("Id", "1", "N")}
                << int(ErrorTavelo::ValorInvalido);
        // Conditions with letter N pass the same check as columns, so nothing but a number can be
        // written there without apostrophes.
        QTest::newRow("condición N no numérica")
            << Entradas{E("A", "1", "N")} << Entradas{E("Id", "1 OR 1=1", "N")}
            << int(ErrorTavelo::ValorInvalido);
        QTest::newRow("letra desconocida")
            << Entradas{E("A", "1", "X")} << Entradas{E("Id", "1", "N")} << int(ErrorTavelo::ValorInvalido);
        // A well-formed text that names no real day carries a different error number from a badly
        // written value.
        QTest::newRow("fecha que no es fecha")
            << Entradas{E("A", "31/02/2018", "F")} << Entradas{E("Id", "1", "N")}
            << int(ErrorTavelo::TipoIncompatible);
        // Skipping entries must not end in an empty SET: with nothing left to write, the builder
        // throws.
        QTest::newRow("sin columnas") << Entradas{SinValor("A", "N"), Entrada{}}
                                      << Entradas{E("Id", "1", "N")} << int(ErrorTavelo::ValorInvalido);
        // If the only condition is skipped, the builder throws instead of returning an UPDATE
        // without WHERE, which would change all the rows of the table.
        QTest::newRow("sin condición")
            << Entradas{E("A", "1", "N")} << Entradas{SinValor("Id", "N")} << int(ErrorTavelo::ValorInvalido);
    }
    void valoresInvalidos() {
        QFETCH(Entradas, columnas);
        QFETCH(Entradas, condiciones);
        QFETCH(int, numero);
        try {
            ArmaUpdate(QStringLiteral("T"), columnas, condiciones, columnas.size() - 1,
                       condiciones.size() - 1);
            QFAIL("ArmaUpdate aceptó el valor");
        } catch (const ErrorTavelo& e) {
            // The number is what tells the causes apart; the description only has to exist, so its
            // wording can change freely.
            QCOMPARE(e.Numero(), numero);
            QVERIFY(!e.Descripcion().isEmpty());
        }
        // The insert refuses the same column values (conditions aside).
        const QString etiqueta = QString::fromUtf8(QTest::currentDataTag());
        // In these rows the columns are valid and only the conditions are bad, so ArmaInsert would
        // accept them. The choice rests on the row's name: a new row with a bad condition must
        // start with "condición" to be left out.
        if (etiqueta.startsWith(QStringLiteral("condición")) || etiqueta == QStringLiteral("sin condición"))
            return;
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ArmaInsert(QStringLiteral("T"), columnas, columnas.size() - 1));
    }

    // The result is the number's text without apostrophes, with a decimal point for the comma
    // locales.
    void numeroSQL_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("coma, miles") << "es_AR" << QVariant("1.234,5") << "1234.5";
        QTest::newRow("coma") << "es_AR" << QVariant("72,5") << "72.5";
        QTest::newRow("coma, vacío") << "es_AR" << QVariant("") << "";
        QTest::newRow("punto") << "en_US" << QVariant("72.5") << "72.5";
        // Only a locale with decimal comma rewrites the text. Under es_MX the same 1.234,5 that
        // gives 1234.5 above comes back untouched.
        QTest::newRow("punto, sin cambios") << "es_MX" << QVariant("1.234,5") << "1.234,5";
        // A real number must not be treated as text: if it were, the point of 1234.5 would be
        // dropped as a thousands sign under es_AR, leaving 12345.
        QTest::newRow("número en coma") << "es_AR" << QVariant(1234.5) << "1234.5";
        QTest::newRow("número en punto") << "en_US" << QVariant(-0.25) << "-0.25";
        QTest::newRow("entero") << "es_AR" << QVariant(7) << "7";
    }
    void numeroSQL() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        Prueba::EstableceLocale(locale);
        // The result must not depend on the base, so each value is tried under both names; init
        // restores TipoBase afterwards.
        for (const char* tipo : {"Tavelo", "TaveloWeb"}) {
            TipoBase = QString::fromLatin1(tipo);
            QCOMPARE(NumeroSQL(valor), esperado);
        }
    }

    // The first column goes into TipoBase, which decides whether there is a format at all.
    void fechas_data() {
        QTest::addColumn<QString>("tipoBase");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("fecha");
        QTest::addColumn<QString>("formato");
        QTest::newRow("sin base") << ""
                                  << "es_AR" << QVariant(QDate(2018, 3, 15)) << "";
        // With no base the answer is empty before the text is looked at, so even an unreadable
        // date does not throw.
        QTest::newRow("sin base, texto malo") << ""
                                              << "es_AR" << QVariant("xx") << "";
        QTest::newRow("otra base") << "Access"
                                   << "es_AR" << QVariant(QDate(2018, 3, 15)) << "";
        // The base name is compared with its exact case: TAVELO counts as unknown.
        QTest::newRow("otra base, mayúsculas") << "TAVELO"
                                               << "es_AR" << QVariant(QDate(2018, 3, 15)) << "";
        QTest::newRow("local") << "Tavelo"
                               << "es_AR" << QVariant(QDate(2018, 3, 15)) << "2018-03-15";
        QTest::newRow("remota") << "TaveloWeb"
                                << "es_AR" << QVariant(QDate(2018, 3, 15)) << "2018-03-15";
        QTest::newRow("texto día primero") << "Tavelo"
                                           << "es_AR" << QVariant("5/3/2018") << "2018-03-05";
        QTest::newRow("texto mes primero") << "Tavelo"
                                           << "en_US" << QVariant("5/3/2018") << "2018-05-03";
        // A two-digit year is placed in this century here: 18 becomes 2018.
        QTest::newRow("año corto") << "Tavelo"
                                   << "es_AR" << QVariant("15/03/18") << "2018-03-15";
        QTest::newRow("con hora") << "Tavelo"
                                  << "es_AR" << QVariant(QDateTime(QDate(2018, 3, 15), QTime(10, 30)))
                                  << "2018-03-15";
    }
    void fechas() {
        QFETCH(QString, tipoBase);
        QFETCH(QString, locale);
        QFETCH(QVariant, fecha);
        QFETCH(QString, formato);
        Prueba::EstableceLocale(locale);
        TipoBase = tipoBase;
        QCOMPARE(FormatoFecha(fecha), formato);
        // FechaSQL is the same format between apostrophes, except that an empty format gives empty
        // text and not ''.
        QCOMPARE(FechaSQL(fecha),
                 formato.isEmpty() ? QString() : QLatin1Char('\'') + formato + QLatin1Char('\''));
    }
    // Relies on the TipoBase set by init: with an unknown base these texts would return empty
    // instead of throwing. The cases cover a day that does not exist, a plain word, a date without
    // year and an ISO date with month 13.
    void fechaInvalida() {
        for (const char* malo : {"31/02/2018", "abc", "15/03", "2018-13-01"}) {
            try {
                FormatoFecha(QString::fromLatin1(malo));
                QFAIL(malo);
            } catch (const ErrorTavelo& e) {
                QCOMPARE(e.Numero(), int(ErrorTavelo::TipoIncompatible));
            }
        }
    }

    // Stored and shown dates are read in their own form, whatever the workstation's order.
    void comoFecha_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QDate>("fecha");
        QTest::newRow("guardada") << "en_US" << QVariant("2024-03-05") << QDate(2024, 3, 5);
        QTest::newRow("guardada con hora")
            << "es_AR" << QVariant(" 2024-03-05 10:30:00") << QDate(2024, 3, 5);
        // Slashed dates are read day first even under en_US, unlike FormatoFecha, which follows
        // the locale: there 5/3/2018 under en_US gives 2018-05-03.
        QTest::newRow("mostrada, mes primero") << "en_US" << QVariant("05/03/2024") << QDate(2024, 3, 5);
        QTest::newRow("mostrada, día primero") << "es_AR" << QVariant("05/03/2024") << QDate(2024, 3, 5);
        QTest::newRow("fecha y hora")
            << "es_AR" << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59))) << QDate(2023, 12, 31);
        // Unreadable values give a null QDate and no exception, so callers have to check the
        // result.
        QTest::newRow("ninguna") << "es_AR" << QVariant("31/02/2024") << QDate();
        QTest::newRow("texto") << "es_AR" << QVariant("abc") << QDate();
    }
    void comoFecha() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(QDate, fecha);
        Prueba::EstableceLocale(locale);
        QCOMPARE(ComoFecha(valor), fecha);
    }

    // The columns uno, dos and tres are the same value with one, two and three decimals. The first
    // two group thousands; the third does not, so 1234.567 gives 1.234,57 but 1234,567.
    void formatos_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("uno");
        QTest::addColumn<QString>("dos");
        QTest::addColumn<QString>("tres");
        QTest::newRow("ejemplo") << "es_AR" << 1234.567 << "1.234,6"
                                 << "1.234,57"
                                 << "1234,567";
        QTest::newRow("medio") << "es_AR" << 0.5 << "0,5"
                               << "0,50"
                               << "0,500";
        QTest::newRow("2,5") << "es_AR" << 2.5 << "2,5"
                             << "2,50"
                             << "2,500";
        QTest::newRow("2.5 punto") << "en_US" << 2.5 << "2.5"
                                   << "2.50"
                                   << "2.500";
        QTest::newRow("punto, miles") << "en_US" << 1234567.891 << "1,234,567.9"
                                      << "1,234,567.89"
                                      << "1234567.891";
        // Halves move away from zero: 0.25 gives 0,3, where rounding to the even digit would give
        // 0,2.
        QTest::newRow("mitad hacia arriba") << "es_AR" << 0.25 << "0,3"
                                            << "0,25"
                                            << "0,250";
        // The double nearest to 2.675 lies slightly below it, so rounding the binary value would
        // give 2,67. The expected 2,68 requires rounding the decimal number as it is written.
        QTest::newRow("mitad decimal exacta") << "es_AR" << 2.675 << "2,7"
                                              << "2,68"
                                              << "2,675";
        // Away from zero also holds for negatives: -0.05 goes to -0,1.
        QTest::newRow("mitad negativa") << "es_AR" << -0.05 << "-0,1"
                                        << "-0,05"
                                        << "-0,050";
        QTest::newRow("cuatro decimales") << "es_AR" << 1.0005 << "1,0"
                                          << "1,00"
                                          << "1,001";
        QTest::newRow("cero") << "es_AR" << 0.0 << "0,0"
                              << "0,00"
                              << "0,000";
        // A negative value that rounds to zero loses its sign, so -0,000 is never shown.
        QTest::newRow("casi cero negativo") << "es_AR" << -0.0004 << "0,0"
                                            << "0,00"
                                            << "0,000";
    }
    void formatos() {
        QFETCH(QString, locale);
        QFETCH(double, valor);
        QFETCH(QString, uno);
        QFETCH(QString, dos);
        QFETCH(QString, tres);
        Prueba::EstableceLocale(locale);
        QCOMPARE(FormatoUnDecimal(valor), uno);
        QCOMPARE(FormatoDosDecimales(valor), dos);
        QCOMPARE(FormatoTresDecimales(valor), tres);
    }

    void horaDecimal_data() {
        QTest::addColumn<QVariant>("hora");
        QTest::addColumn<double>("horas");
        QTest::newRow("08:30") << QVariant("08:30") << 8.5;
        // 14 hours, plus 15/60 = 0.25, plus 36/3600 = 0.01, gives 14.26.
        QTest::newRow("14:15:36") << QVariant("14:15:36") << 14.26;
        QTest::newRow("hora") << QVariant(QTime(8, 30)) << 8.5;
        QTest::newRow("fecha y hora") << QVariant(QDateTime(QDate(2018, 3, 15), QTime(14, 15, 36))) << 14.26;
        // When the text brings a date as well, only the time counts.
        QTest::newRow("texto fecha y hora") << QVariant("15/03/2018 14:15") << 14.25;
        // Midnight is a real 0, distinct from having no hour, which the next test expects as an
        // empty optional.
        QTest::newRow("medianoche") << QVariant("00:00") << 0.0;
    }
    void horaDecimal() {
        QFETCH(QVariant, hora);
        QFETCH(double, horas);
        const auto r = PasaHoraDecimal(hora);
        QVERIFY(r.has_value());
        QCOMPARE(*r, horas);
    }
    // Null, with or without a type, means no hour and gives an empty result; text that is not a
    // valid time throws. 25:00 and 8:75 check the limits of hours and minutes.
    void horaDecimalNulaOInvalida() {
        QVERIFY(!PasaHoraDecimal(QVariant()).has_value());
        QVERIFY(!PasaHoraDecimal(QVariant(QMetaType::fromType<QString>())).has_value());
        for (const char* malo : {"abc", "25:00", "8:75"}) {
            try {
                PasaHoraDecimal(QString::fromLatin1(malo));
                QFAIL(malo);
            } catch (const ErrorTavelo& e) {
                QCOMPARE(e.Numero(), int(ErrorTavelo::TipoIncompatible));
            }
        }
    }

    // Age counts completed years, so it changes on the birthday itself and not the day before.
    void edad_data() {
        QTest::addColumn<QVariant>("nacimiento");
        QTest::addColumn<QDate>("hoy");
        QTest::addColumn<int>("edad");
        QTest::newRow("día antes") << QVariant(QDate(2000, 3, 16)) << QDate(2018, 3, 15) << 17;
        QTest::newRow("cumpleaños") << QVariant(QDate(2000, 3, 16)) << QDate(2018, 3, 16) << 18;
        // Someone born on 29 February has not completed the year on the 28th of a common year; the
        // age goes up on 1 March, as the next row shows.
        QTest::newRow("29 feb, 28 feb") << QVariant(QDate(2000, 2, 29)) << QDate(2018, 2, 28) << 17;
        QTest::newRow("29 feb, 1 mar") << QVariant(QDate(2000, 2, 29)) << QDate(2018, 3, 1) << 18;
        QTest::newRow("29 feb, bisiesto") << QVariant(QDate(2000, 2, 29)) << QDate(2020, 2, 29) << 20;
        QTest::newRow("texto") << QVariant("16/03/2000") << QDate(2018, 3, 16) << 18;
        // A missing birth date gives 0, the same as a newborn; only unreadable text throws.
        QTest::newRow("nulo") << QVariant() << QDate(2018, 3, 16) << 0;
        QTest::newRow("nulo de base") << QVariant(QMetaType::fromType<QDate>()) << QDate(2018, 3, 16) << 0;
    }
    void edad() {
        QFETCH(QVariant, nacimiento);
        QFETCH(QDate, hoy);
        QFETCH(int, edad);
        QCOMPARE(int(CalculaEdad(nacimiento, hoy)), edad);
    }
    void edadInvalida() {
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, CalculaEdad(QStringLiteral("no es fecha"), QDate(2018, 1, 1)));
        // Without a second argument the age is taken at today's date. A birth on 1 January has
        // always had its birthday by then, so the difference of years is exact on any day.
        QCOMPARE(int(CalculaEdad(QDate(QDate::currentDate().year() - 30, 1, 1))), 30);
    }

    // LiteralNumero trims outer blanks but does not join digits across an inner one: 4 2 throws
    // instead of becoming 42.
    void literales() {
        QCOMPARE(LiteralNumero(QStringLiteral(" 42 ")), QStringLiteral("42"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, LiteralNumero(QStringLiteral("4 2")));
        const QString barra = LiteralTexto(QStringLiteral("C:\\dir\\ d'Este"));
        // MariaDB reads the backslash as an escape inside a literal, so it must be doubled there;
        // the other engine takes it as it is, and doubling would store two. The apostrophe becomes
        // a blank on both.
        QCOMPARE(barra, Prueba::EnMariaDB() ? QStringLiteral("'C:\\\\dir\\\\ d Este'")
                                            : QStringLiteral("'C:\\dir\\ d Este'"));
    }

    // What the builders write is read back as typed, on either engine.
    void idaYVuelta() {
        // Mixes what may get lost on the way: backslashes, an apostrophe, non-ASCII letters, and a
        // backslash right before an apostrophe at the end.
        const QString texto = QStringLiteral("C:\\dir\\ d'Este ñandú \\'");
        // Frees the id, so the insert does not meet a row left by an earlier run.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento = 900"));
        Ejecuta(ArmaInsert(QStringLiteral("nAlimentos"),
                           {E("IdAlimento", "900", "N"), E("Descripcion", texto, "C"),
                            E("FactorCorreccion", "1.072,5", "D")},
                           2));
        // The only change allowed between the typed and the stored text is each apostrophe turned
        // into a blank.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Descripcion FROM nAlimentos WHERE IdAlimento = 900"))
                     .toString(),
                 QString(texto).replace(QLatin1Char('\''), QLatin1Char(' ')));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT FactorCorreccion FROM nAlimentos WHERE IdAlimento = 900"))
                     .toDouble(),
                 1072.5);
        // The last two arguments are indexes: 1 takes both columns and 0 the single condition.
        Ejecuta(ArmaUpdate(QStringLiteral("nAlimentos"),
                           {E("FactorCorreccion", "0,25", "D"), E("Unidad", "g", "C")},
                           {E("IdAlimento", "900", "N")}, 1, 0));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT FactorCorreccion FROM nAlimentos WHERE IdAlimento = 900"))
                     .toDouble(),
                 0.25);

        Ejecuta(QStringLiteral("DELETE FROM nObservaciones"));
        Ejecuta(ArmaInsert(QStringLiteral("nObservaciones"),
                           {E("IdRegistro", "1", "N"), E("IdPadron", "40", "N"),
                            E("Fecha", "15/03/2018", "F"), E("Observaciones", "", "C")},
                           3));
        // An empty date must reach the base as Null, which the last check of this test confirms by
        // reading row 2.
        Ejecuta(ArmaInsert(QStringLiteral("nObservaciones"),
                           {E("IdRegistro", "2", "N"), E("IdPadron", "40", "N"), E("Fecha", "", "F")}, 2));
        // FechaSQL already brings its apostrophes, so it is joined to the query as it is. Only row
        // 1 can match, since a Null date is not equal to anything.
        RsPtr rs = AbreRecordset(QStringLiteral("SELECT Fecha FROM nObservaciones WHERE Fecha = ") +
                                 FechaSQL(QDate(2018, 3, 15)));
        QCOMPARE(rs->RecordCount(), 1);
        QCOMPARE(rs->Texto(QStringLiteral("Fecha")), QStringLiteral("2018-03-15"));
        QVERIFY(ValorUnico(QStringLiteral("SELECT Fecha FROM nObservaciones WHERE IdRegistro = 2")).isNull());
    }

    // An empty table starts at 1. With 41 and 7 the answer is 42, the highest plus one, and the 7
    // goes in last so that using the latest row would give 8 and fail.
    void proximoId() {
        Ejecuta(QStringLiteral("DELETE FROM nObservaciones"));
        QCOMPARE(TraeProximoId(QStringLiteral("nObservaciones"), QStringLiteral("IdRegistro")), 1);
        Ejecuta(QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron) VALUES (?, ?)"), {41, 1});
        Ejecuta(QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron) VALUES (?, ?)"), {7, 1});
        QCOMPARE(TraeProximoId(QStringLiteral("nObservaciones"), QStringLiteral("IdRegistro")), 42);
        // Nothing is reserved.
        QCOMPARE(TraeProximoId(QStringLiteral("nObservaciones"), QStringLiteral("IdRegistro")), 42);
    }
    // The next position within a group counts that group's rows only.
    void proximoOrden_data() {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("proximo");
        QTest::newRow("grupo con filas") << 2 << 42;
        QTest::newRow("otro grupo") << 3 << 6;
        QTest::newRow("grupo sin filas") << 9 << 1;
    }
    void proximoOrden() {
        QFETCH(int, grupo);
        QFETCH(int, proximo);
        Ejecuta(QStringLiteral("DELETE FROM nAntropometriaDatos"));
        // Each row is IdRegistro, IdGrupo, Orden. Group 2 holds 41, 7 and 0, so its next is 42;
        // group 3 holds only 5 and gets 6, where counting the whole table would give 42 too; group
        // 9 has no rows and starts at 1.
        const int filas[][3] = {{1, 2, 41}, {2, 2, 7}, {3, 3, 5}, {4, 2, 0}};
        for (const auto& f : filas)
            Ejecuta(QStringLiteral(
                        "INSERT INTO nAntropometriaDatos (IdRegistro, IdGrupo, Orden) VALUES (?, ?, ?)"),
                    {f[0], f[1], f[2]});
        QCOMPARE(TraeProximoOrden(QStringLiteral("nAntropometriaDatos"), QStringLiteral("IdGrupo"), grupo),
                 proximo);
    }
    // The failure must reach the caller as an ErrorTavelo whose description names the missing
    // table, and a missing column must throw as well, not pass for an empty table and return 1.
    void proximoIdSinTabla() {
        try {
            TraeProximoId(QStringLiteral("nNoExiste"), QStringLiteral("IdRegistro"));
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QVERIFY2(e.Descripcion().contains(QLatin1String("nNoExiste")), qPrintable(e.Descripcion()));
        }
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 TraeProximoId(QStringLiteral("nObservaciones"), QStringLiteral("NoHay")));
    }

    void dialecto() {
        // The parts of SqlConcatena are SQL expressions, so literals come with their own
        // apostrophes. The Descripcion of row 0 adds nothing, and the text around it must survive:
        // ac.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT ") +
                            SqlConcatena({QStringLiteral("'a'"), QStringLiteral("Descripcion"),
                                          LiteralTexto(QStringLiteral("c"))}) +
                            QStringLiteral(" FROM Localidades WHERE IdLocalidad = 0"))
                     .toString(),
                 QStringLiteral("ac"));
        // SqlLimite receives the complete query, with its ORDER BY, and adapts it to the engine;
        // the count of 2 needs at least two rows in nComponentes.
        RsPtr rs = AbreRecordset(
            SqlLimite(QStringLiteral("SELECT IdComponente FROM nComponentes ORDER BY IdComponente"), 2));
        QCOMPARE(rs->RecordCount(), 2);
    }

    // The columns ignore case (and, on MariaDB, accents); the exact form tells them apart.
    void comparacionExacta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("igual");
        QTest::newRow("igual") << QStringLiteral("Descripción") << true;
        QTest::newRow("minúscula") << QStringLiteral("descripción") << false;
        QTest::newRow("sin acento") << QStringLiteral("Descripcion") << false;
        QTest::newRow("mayúsculas") << QStringLiteral("DESCRIPCIÓN") << false;
        QTest::newRow("blanco al final") << QStringLiteral("Descripción ") << false;
    }
    void comparacionExacta() {
        QFETCH(QString, texto);
        QFETCH(bool, igual);
        // The text goes as a parameter, so it is stored without the changes that LiteralTexto
        // makes.
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (?, ?)"),
                {901, texto});
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM Localidades WHERE IdLocalidad = 901 AND ");
        // The id keeps the count to the row just inserted: 1 if the exact form takes both texts as
        // equal, 0 if a capital, an accent or the final blank sets them apart.
        QCOMPARE(
            ValorUnico(sql + SqlExacto(QStringLiteral("Descripcion")) + QStringLiteral(" = 'Descripción'"))
                .toInt(),
            igual ? 1 : 0);
        // The table's next row inserts the same id, so it has to be free again.
        Ejecuta(QStringLiteral("DELETE FROM Localidades WHERE IdLocalidad = 901"));
    }
};

// Supplies main with the application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestConstructores)
#include "tst_constructores.moc"
