// The patient register's rules without a window: the patient's number, the required
// entries, the habits record and the scratch rows of the history.
#include "tests/patients/registro_prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "patients/padron.h"

#include <QtTest>
#include <optional>

using namespace RegistroPrueba;
using namespace ModZelt;

// Checks the functions of Padron directly, on a real database but with no dialog in between. init
// resets the database, logs in and fixes the user and the workstation address, which the habits
// record and the scratch rows are then expected to carry. Parsing, required entries and dates are
// table-driven; the remaining cases seed rows and read them back with SQL. The declaration on this
// line lets std::optional<qint64> travel through a QVariant, which a test data column needs, so it
// must come before the class that uses it.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestPadron : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        // In this locale the comma is the decimal mark, so '12,5' reads as a proper number and is
        // refused for its decimals, not as stray text.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // User and address are set after the login, so that these values are the ones in force
        // during the case. creaHabitos expects user 3 and infoPacienteSinNulos expects this
        // address.
        IdUsuarioActual = 3;
        IpLocal = QStringLiteral("10.0.0.1");
    }

    void numeroPaciente_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<std::optional<qint64>>("numero");
        QTest::newRow("dígitos") << "30123456" << std::optional<qint64>(30123456);
        // Blanks around the digits and leading zeros are dropped: ' 0040 ' is patient 40.
        QTest::newRow("blancos y ceros") << " 0040 " << std::optional<qint64>(40);
        // The largest signed 64-bit value, 2^63 - 1. One more has to give no number instead of
        // wrapping round to a negative one.
        QTest::newRow("el mayor") << "9223372036854775807" << std::optional<qint64>(9223372036854775807LL);
        QTest::newRow("uno más") << "9223372036854775808" << std::optional<qint64>();
        // This one would still fit in an unsigned 64-bit integer, so it must be refused by the
        // signed limit and not just by an overflow in parsing.
        QTest::newRow("muy lejos") << "12345678901234567890" << std::optional<qint64>();
        QTest::newRow("decimales") << "12,5" << std::optional<qint64>();
        QTest::newRow("letras") << "12a" << std::optional<qint64>();
        QTest::newRow("negativo") << "-5" << std::optional<qint64>();
        QTest::newRow("vacío") << "" << std::optional<qint64>();
    }
    void numeroPaciente() {
        QFETCH(QString, texto);
        QFETCH(std::optional<qint64>, numero);
        // Two ways to ask for the same rule: NumeroPaciente answers with an empty optional, while
        // Numero throws ErrorTavelo for the same texts.
        QCOMPARE(Padron::NumeroPaciente(texto), numero);
        if (numero)
            QCOMPARE(Padron::Numero(texto), *numero);
        else
            QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Padron::Numero(texto));
    }

    // Two neighbours a double cannot tell apart are read each as itself.
    void leePacienteExacto() {
        // 2^53. The next number, 2^53 + 1, has no double of its own and rounds back to this one,
        // so a lookup that went through a double would find VECINO instead of BUSCADO.
        Paciente(9007199254740992LL, QStringLiteral("VECINO"));
        Paciente(9007199254740993LL, QStringLiteral("BUSCADO"));
        const RsPtr rs = Padron::LeePaciente(9007199254740993LL);
        QCOMPARE(rs->RecordCount(), 1);
        QCOMPARE(rs->Texto(QStringLiteral("Apellido")), QStringLiteral("BUSCADO"));
        QVERIFY(Padron::Existe(9007199254740992LL));
        QVERIFY(!Padron::Existe(9007199254740994LL));
        // A patient whose insurer row is missing is not read.
        Paciente(60, QStringLiteral("SIN OBRA"), 0, 99);
        // The row is in Padron, yet the read comes back as an empty record set, so a count of 0
        // does not prove that the number is free.
        QCOMPARE(Padron::LeePaciente(60)->RecordCount(), 0);
    }

    void requeridas_data() {
        QTest::addColumn<QStringList>("cajas"); // boxes 0 to 6
        QTest::addColumn<QString>("falta");     // caption of the first missing one
        // Boxes 3 and 5 are empty in the complete set, so they are not required. Document is box
        // 0, type 1, name 2, birth 4 and sex 6.
        const QStringList completo{"40", "DNI", "PEREZ", "", "01/01/1980", "", "VARON"};
        QTest::newRow("completo") << completo << "";
        QStringList sinNada(7);
        QTest::newRow("nada: el documento") << sinNada << "Nº Documento";
        QStringList c = completo;
        // Blanks alone count as missing.
        c[2] = QStringLiteral("  ");
        c[6].clear();
        QTest::newRow("nombre antes que sexo") << c << "Apellido y Nombre";
        c = completo;
        // Box 6 (sex) is reported ahead of box 4 (birth), so the order follows the list in
        // Requeridas and not the box numbers.
        c[6].clear();
        c[4].clear();
        QTest::newRow("sexo antes que nacimiento") << c << "Sexo";
        c = completo;
        c[4].clear();
        QTest::newRow("nacimiento") << c << "F. Nacimiento";
    }
    void requeridas() {
        QFETCH(QStringList, cajas);
        QFETCH(QString, falta);
        // The result is an index into Requeridas(), not a box number, and is negative when nothing
        // is missing. The entries are read through a function, so the rule needs no widgets.
        const int i = Padron::FaltaRequerida([&](int caja) { return cajas.value(caja); });
        QCOMPARE(i < 0 ? QString() : Padron::Requeridas()[i].etiqueta, falta);
    }

    void fechaNacimiento_data() {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<bool>("valida");
        // A fixed day keeps the rows independent of the clock. It has to match the date that the
        // case below passes as today.
        const QDate hoy(2025, 6, 10);
        QTest::newRow("hoy") << hoy << true;
        QTest::newRow("ayer") << hoy.addDays(-1) << true;
        QTest::newRow("mañana") << hoy.addDays(1) << false;
        QTest::newRow("dentro de cuatro años") << hoy.addYears(4) << false;
        // An invalid QDate must be refused explicitly, because it sorts before every valid date
        // and would pass a plain 'not after today' test.
        QTest::newRow("sin fecha") << QDate() << false;
    }
    void fechaNacimiento() {
        QFETCH(QDate, fecha);
        QFETCH(bool, valida);
        QCOMPARE(Padron::FechaNacimientoValida(fecha, QDate(2025, 6, 10)), valida);
    }

    void creaHabitos() {
        Paciente(40, QStringLiteral("PEREZ JUAN"));
        // True means a record was created; the second call finds it, returns false and leaves a
        // single row.
        QVERIFY(Padron::CreaHabitos(40));
        QVERIFY(!Padron::CreaHabitos(40));
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nHabitos WHERE IdPadron = 40")), 1);
        // Cuenta returns the first value of the query as a number, so here it reads the user's id
        // and does not count rows.
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdUsuario FROM nHabitos WHERE IdPadron = 40")), 3);
        QCOMPARE(FormatoFecha(ValorUnico(QStringLiteral("SELECT Fecha FROM nHabitos WHERE IdPadron = 40"))),
                 FormatoFecha(QDate::currentDate()));
    }

    // An event without observations, or with a code that has no caption, leaves empty
    // texts in the scratch rows: the printed history shows them blank and a query on them
    // compares as it does for any text.
    void infoPacienteSinNulos() {
        Paciente(40, QStringLiteral("PEREZ JUAN"));
        Ejecuta(
            QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 40, '2024-01-01', NULL)"));
        // The event sits in nTurnos but carries the code 'otra'. Its caption is expected to be
        // empty, so the caption goes by the code and not by the table the event comes from.
        Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, IdPadron, Fecha, Observaciones, Tabla) VALUES "
                           "(2, 40, '2024-02-01', 'control', 'otra')"));
        Padron::LlenaInfoPaciente(40);
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE IP = '10.0.0.1'")), 2);
        // OR makes a single NULL in either row enough to fail, whichever of the three columns
        // holds it.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE Observaciones IS NULL OR "
                                       "Evento IS NULL OR Tabla IS NULL")),
                 0);
        // In SQL a comparison of NULL with '' is not true, so this row would not be counted if the
        // missing observation had been copied as NULL.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE Observaciones = '' AND "
                                       "Evento = 'Observaciones Generales'")),
                 1);
        QCOMPARE(
            Cuenta(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE Tabla = 'otra' AND Evento = ''")),
            1);
    }
};

QTEST_MAIN(TestPadron)
#include "tst_padron.moc"
