// The listings' statements and titles on either engine: the filters of each listing with
// their title phrases, the missing filter, the rows the inner joins and the reserved rows
// leave out (and the remote mode keeps), typed texts taken literally.
#include "reports/listados.h"
#include "tests/common/prueba.h"
#include "tests/reports/informes_prueba.h"

#include "core/base/modzelt.h"

#include <QtTest>

using namespace InformesPrueba;
using Listados::FiltroPacientes;
using Listados::FiltroTurnos;

// QTest::addColumn and QFETCH carry each filter through QVariant, which needs the type declared as
// a metatype. A new filter type used as a column needs its own line here.
Q_DECLARE_METATYPE(Listados::FiltroTurnos)
Q_DECLARE_METATYPE(Listados::FiltroPacientes)

namespace {

// Booking 1 falls on the first day itself, so it proves that the lower end belongs to the range.
// Bookings 8 (28 February) and 4 (2 April) lie outside it on either side.
const QDate kMarzo1(2018, 3, 1), kMarzo31(2018, 3, 31);

} // namespace

// Runs each listing's builder against one small clinic that init() writes again before every data
// row. The _data methods hold the filter, the exact title and the rows in order; the matching test
// builds the statement, runs it and compares. The expected rows are worked out from init(), so
// adding or changing a row there can alter several lists at once.
class TstListados : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    // One environment serves the whole class; init() only resets it. The locale is fixed before
    // any row runs, so the texts compared do not depend on the machine's own.
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    // QtTest calls this before each data row, not once per test. The reset has to come first,
    // because the inserts below use fixed numbers.
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        // 0 is the local mode of these tests; the rows marked remote set 3 in its place.
        ModZelt::CodigoEdicion = 0;
        Profesional(2, "paz", QStringLiteral("Dra. Paz"));
        Profesional(3, "ruiz", QStringLiteral("Lic. Ruiz"));
        // The user row 0, whose name shows as "Reservado" in the rows of the remote mode.
        ReservadoProfesional();
        // Numbers 1 and 3 are the insurers with a row of their own here; patient 104 points to 9,
        // which has none. The apostrophe in the second name would end a quoted text if it were
        // pasted into the statement.
        Obra(1, QStringLiteral("OSDE"));
        Obra(3, QStringLiteral("D'Alessandro Salud"));
        Localidad(1, QStringLiteral("Córdoba"));
        Localidad(2, QStringLiteral("Villa D'Onofrio"));
        // The two numbers that close the list are the insurer and the locality: this patient has
        // OSDE and Córdoba.
        Paciente(101, QStringLiteral("GARCÍA ANA"),
                 {QStringLiteral("MUJER"), QStringLiteral("A +"), QStringLiteral("Casado /a"), 1, 1});
        // The one patient with both apostrophe names, insurer 3 and locality 2, so he is the
        // answer to either filter.
        Paciente(102, QStringLiteral("GARCETE LUIS"),
                 {QStringLiteral("VARON"), QStringLiteral("0 -"), QStringLiteral("Soltero /a"), 3, 2});
        // An insurer and a locality that have no row: left out by the joins.
        Paciente(104, QStringLiteral("PÉREZ JUAN"),
                 {QStringLiteral("VARON"), QStringLiteral("0 -"), QStringLiteral("Soltero /a"), 9, 1});
        // Shares MUJER and A + with patient 101 but points to locality 7, which has no row. She
        // would appear in the "sexo" and blood group rows if that join kept unmatched patients.
        Paciente(106, QStringLiteral("RUIZ MARTA"),
                 {QStringLiteral("MUJER"), QStringLiteral("A +"), QStringLiteral("Casado /a"), 1, 7});
        // Without insurer: the reserved insurer row 0.
        Paciente(107, QStringLiteral("LÓPEZ EVA"),
                 {QStringLiteral("MUJER"), QStringLiteral("B +"), QStringLiteral("Viudo /a"), 0, 1});
        // The insurer is a text kept on the booking itself, not looked up through the patient:
        // patient 101 has OSDE, yet his booking 3 below carries an empty one.
        Turno(1, 2, QDate(2018, 3, 1), "09:00", 101, QStringLiteral("OSDE"), QStringLiteral("SI"));
        Turno(2, 2, QDate(2018, 3, 15), "10:00", 102, QStringLiteral("D'Alessandro Salud"));
        Turno(3, 3, QDate(2018, 3, 10), "11:00", 101, QStringLiteral(""), QStringLiteral("SI"));
        Turno(4, 2, QDate(2018, 4, 2), "09:30", 101);
        Turno(5, 0, QDate(2018, 3, 5), "08:00", 102);  // the reserved user
        Turno(6, 2, QDate(2018, 3, 20), "12:00", 0);   // the reserved patient
        Turno(7, 3, QDate(2018, 3, 21), "12:00", 999); // a patient whose row is gone
        Turno(8, 2, QDate(2018, 2, 28), "08:00", 102); // before the range
        // The weekday goes in both as number and as name, Monday being 2 and Wednesday 4. The
        // closing text is the room, so this one is room 2 from 09:00 to 12:00.
        Horario(1, 2, 2, QStringLiteral("Lunes"), "09:00", "12:00", QStringLiteral("2"));
        Horario(2, 3, 2, QStringLiteral("Lunes"), "08:00", "10:00", QStringLiteral("1"));
        Horario(3, 2, 4, QStringLiteral("Miércoles"), "14:00", "18:00", QStringLiteral("1"));
        Horario(4, 0, 3, QStringLiteral("Martes"), "10:00", "11:00", QStringLiteral("3"));
    }
    // QtTest runs this even when a check has failed, so a remote row cannot leave its mode behind.
    void cleanup() { ModZelt::CodigoEdicion = 0; }

    // The bookings: conditions and title phrases in their order; "Fecha Hora professional".
    void turnos_data() {
        // An empty titulo stands for "no listing at all", which turnos() checks apart. A listing
        // that exists but finds nothing has a title and an empty filas.
        QTest::addColumn<FiltroTurnos>("filtro");
        QTest::addColumn<bool>("remoto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("filas");
        const QString marzo =
            QStringLiteral("Listado de Turnos reservados desde fecha: 01/03/2018 hasta 31/03/2018.");
        FiltroTurnos f;
        QTest::newRow("sin filtro") << f << false << QString() << QStringList();
        f.porObra = true;
        f.obraSocial = QStringLiteral("OSDE");
        // The insurer only narrows another filter: alone it gives no listing, even with a name
        // chosen.
        QTest::newRow("solo la obra social no es filtro") << f << false << QString() << QStringList();

        // From here f gathers conditions from row to row; the dates stay on until the next reset.
        // Moving a row therefore changes what it tests.
        f = {};
        f.porFechas = true;
        f.desde = kMarzo1;
        f.hasta = kMarzo31;
        // Bookings 5, 6 and 7 are in March too, but fall to the reserved user, the reserved
        // patient and the patient without a row. The professional leads the order: Ruiz's 10 March
        // comes after Paz's 15 March.
        QTest::newRow("fechas") << f << false << marzo
                                << QStringList{"2018-03-01|09:00|Dra. Paz", "2018-03-15|10:00|Dra. Paz",
                                               "2018-03-10|11:00|Lic. Ruiz"};
        // Only booking 5 comes back in this mode; 6 and 7 stay out. "Reservado" stands before
        // "Dra. Paz", so the order is not alphabetical by the name shown; it agrees with the
        // numbers 0, 2, 3.
        QTest::newRow("fechas, modo remoto: el usuario 0")
            << f << true << marzo
            << QStringList{"2018-03-05|08:00|Reservado", "2018-03-01|09:00|Dra. Paz",
                           "2018-03-15|10:00|Dra. Paz", "2018-03-10|11:00|Lic. Ruiz"};
        // With porObra on, an empty insurer is a condition and not the lack of one: it keeps
        // booking 3, whose text is empty, and the title still carries the phrase.
        f.porObra = true;
        f.obraSocial = QString();
        QTest::newRow("obra social vacía") << f << false << marzo + QStringLiteral(" Obra Social: .")
                                           << QStringList{"2018-03-10|11:00|Lic. Ruiz"};
        f.obraSocial = QStringLiteral("D'Alessandro Salud");
        QTest::newRow("apóstrofo") << f << false
                                   << marzo + QStringLiteral(" Obra Social: D'Alessandro Salud.")
                                   << QStringList{"2018-03-15|10:00|Dra. Paz"};
        // The professional is set after the insurer but his phrase comes first, so the title's
        // order is the builder's own. Of Paz's March bookings 1 and 2, OSDE leaves 1.
        f.porProfesional = true;
        f.idProfesional = QStringLiteral("2");
        f.profesional = QStringLiteral("Dra. Paz");
        f.obraSocial = QStringLiteral("OSDE");
        QTest::newRow("fechas, profesional y obra social")
            << f << false << marzo + QStringLiteral(" Profesional: Dra. Paz. Obra Social: OSDE.")
            << QStringList{"2018-03-01|09:00|Dra. Paz"};

        // Without dates the title loses its opening about bookings, and the rows run from February
        // to April: bookings 8, 1, 2 and 4. Booking 6 is also Paz's but has the reserved patient.
        f = {};
        f.porProfesional = true;
        f.idProfesional = QStringLiteral("2");
        f.profesional = QStringLiteral("Dra. Paz");
        QTest::newRow("profesional de todas las fechas")
            << f << false << QStringLiteral("Listado Profesional: Dra. Paz.")
            << QStringList{"2018-02-28|08:00|Dra. Paz", "2018-03-01|09:00|Dra. Paz",
                           "2018-03-15|10:00|Dra. Paz", "2018-04-02|09:30|Dra. Paz"};
        // An empty number counts as user 0. The local mode leaves that user out, so the listing
        // has a title and no rows; the remote row after it finds booking 5 with the same filter.
        f.idProfesional.clear();
        f.profesional.clear();
        QTest::newRow("profesional sin elegir: el 0")
            << f << false << QStringLiteral("Listado Profesional: .") << QStringList();
        QTest::newRow("profesional sin elegir, modo remoto")
            << f << true << QStringLiteral("Listado Profesional: .")
            << QStringList{"2018-03-05|08:00|Reservado"};
    }
    void turnos() {
        QFETCH(FiltroTurnos, filtro);
        QFETCH(bool, remoto);
        QFETCH(QString, titulo);
        QFETCH(QStringList, filas);
        // Set before the statement is built and run, as the mode is all that differs between the
        // two "fechas" rows.
        ModZelt::CodigoEdicion = remoto ? 3 : 0;
        const auto l = Listados::Turnos(filtro);
        // Returns before l is used, since it holds nothing in these rows.
        if (titulo.isEmpty()) {
            QVERIFY(!l);
            return;
        }
        QVERIFY(l);
        QCOMPARE(l->titulo, titulo);
        QCOMPARE(l->plantilla, QStringLiteral("InfoTurnos.rpt"));
        // Filas joins the named columns with "|", and the lists are compared in order, so a change
        // in sorting fails here as well as a change in the conditions.
        QCOMPARE(Filas(l->sql, l->valores, {"Fecha", "Hora", "Nombre"}), filas);
        const RsPtr rs = AbreRecordset(l->sql, l->valores);
        // Names and order are both fixed: adding, renaming or moving a column of the select fails
        // every row that has a listing.
        QCOMPARE(rs->Campos(), (QStringList{"Nombre", "Fecha", "Hora", "IdProfesional", "IdPadron",
                                            "ObraSocial", "Asistio", "Apellido"}));
        // filtro is this row's own copy, so switching it to the totals touches no other row. Only
        // the template is checked for them.
        filtro.totalizado = true;
        QCOMPARE(Listados::Turnos(filtro)->plantilla, QStringLiteral("InfoTurnosTotal.rpt"));
    }

    // The patients: each filter with its phrase; the inner joins leave out patients whose
    // insurer or locality has no row, and the patient row 0 never shows.
    void pacientes_data() {
        // There is no mode column, so every row runs in the local mode that init() sets.
        QTest::addColumn<FiltroPacientes>("filtro");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("apellidos");
        const QString segun = QStringLiteral("Listado de Personas según");
        FiltroPacientes f;
        QTest::newRow("sin filtro") << f << QString() << QStringList();
        // Three women are stored. 106 drops out for her locality, while 107, without insurer,
        // stays because the reserved insurer row 0 satisfies the join.
        f.sexo = QStringLiteral("MUJER");
        QTest::newRow("sexo") << f << segun + QStringLiteral(" Sexo: MUJER.")
                              << QStringList{"GARCÍA ANA", "LÓPEZ EVA"};
        f = {};
        f.sexo = QStringLiteral("VARON");
        QTest::newRow("sin fila de obra social: fuera")
            << f << segun + QStringLiteral(" Sexo: VARON.") << QStringList{"GARCETE LUIS"};
        f = {};
        f.grupoSanguineo = QStringLiteral("A +");
        QTest::newRow("grupo sanguíneo; sin fila de localidad: fuera")
            << f << segun + QStringLiteral(" Grupo Sanguineo: A +.") << QStringList{"GARCÍA ANA"};
        f = {};
        f.obraSocial = QStringLiteral("D'Alessandro Salud");
        QTest::newRow("obra social con apóstrofo")
            << f << segun + QStringLiteral(" Obra Social: D'Alessandro Salud.")
            << QStringList{"GARCETE LUIS"};
        // Setting an empty text differs from leaving the field unset: after f = {} the title has
        // no insurer phrase, here it has one, and the search finds the patient of insurer 0.
        f.obraSocial = QString();
        QTest::newRow("obra social vacía: la fila 0")
            << f << segun + QStringLiteral(" Obra Social: .") << QStringList{"LÓPEZ EVA"};
        f = {};
        // Patient 101 is stored as "Casado /a", so the shorter text finds nobody: the comparison
        // is by the whole value, with no completion.
        f.estadoCivil = QStringLiteral("Casado");
        QTest::newRow("estado civil fuera de la lista: tal cual")
            << f << segun + QStringLiteral(" Estado Civil: Casado.") << QStringList();
        f = {};
        f.localidad = QStringLiteral("Villa D'Onofrio");
        QTest::newRow("localidad con apóstrofo")
            << f << segun + QStringLiteral(" Localidad: Villa D'Onofrio.") << QStringList{"GARCETE LUIS"};
        f = {};
        // The match is on the beginning and ignores case. The title adds "*" and a blank before
        // its full stop, which the expected text must repeat.
        f.apellido = QStringLiteral("Gar");
        QTest::newRow("apellido que empieza")
            << f << segun + QStringLiteral(" Apellido: Gar* .") << QStringList{"GARCETE LUIS", "GARCÍA ANA"};
        // As a LIKE wildcard, "_AR" would match both GARCETE and GARCÍA. The empty list shows that
        // it is escaped, as the next row does for "%", which would match everybody.
        f.apellido = QStringLiteral("_AR");
        QTest::newRow("guion bajo literal")
            << f << segun + QStringLiteral(" Apellido: _AR* .") << QStringList();
        f.apellido = QStringLiteral("%");
        QTest::newRow("porcentaje literal")
            << f << segun + QStringLiteral(" Apellido: %* .") << QStringList();
        // Patient 107 meets all four conditions. The phrases follow the order sex, marital status,
        // locality, surname.
        f = {};
        f.sexo = QStringLiteral("MUJER");
        f.estadoCivil = QStringLiteral("Viudo /a");
        f.localidad = QStringLiteral("Córdoba");
        f.apellido = QStringLiteral("L");
        QTest::newRow("varios, en su orden")
            << f
            << segun +
                   QStringLiteral(" Sexo: MUJER. Estado Civil: Viudo /a. Localidad: Córdoba. Apellido: L* .")
            << QStringList{"LÓPEZ EVA"};
    }
    void pacientes() {
        QFETCH(FiltroPacientes, filtro);
        QFETCH(QString, titulo);
        QFETCH(QStringList, apellidos);
        const auto l = Listados::Pacientes(filtro);
        if (titulo.isEmpty()) {
            QVERIFY(!l);
            return;
        }
        QVERIFY(l);
        QCOMPARE(l->titulo, titulo);
        QCOMPARE(l->plantilla, QStringLiteral("InfoPadron.rpt"));
        QCOMPARE(Filas(l->sql, l->valores, {"Apellido"}), apellidos);
        const RsPtr rs = AbreRecordset(l->sql, l->valores);
        // The count guards the positions read below: 9 and 10 are the last two of the eleven
        // columns.
        QCOMPARE(rs->CantidadCampos(), 11);
        // The tag is compared as text with the one given to newRow. Renaming that row without this
        // line would skip the check without any failure.
        if (QByteArray(QTest::currentDataTag()) == "obra social con apóstrofo") {
            // The insurer's and the locality's names, by position.
            rs->MoveFirst();
            QCOMPARE(rs->Valor(9).toString(), QStringLiteral("D'Alessandro Salud"));
            QCOMPARE(rs->Valor(10).toString(), QStringLiteral("Villa D'Onofrio"));
        }
    }

    // The schedules, grouped by room or by weekday; the reserved user only in the remote mode.
    void horarios_data() {
        // The grouping travels as an int, a type QtTest already knows, and horarios() casts it
        // back to the enum.
        QTest::addColumn<int>("agrupados");
        QTest::addColumn<bool>("remoto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QStringList>("filas");
        // Room leads, then weekday: both schedules of room 1 come before the Monday of room 2.
        QTest::newRow("por consultorio")
            << int(Listados::Horarios::PorConsultorio) << false << "Horarios agrupados por Consultorio."
            << "InfoConsultorio.rpt"
            << QStringList{"1|Lunes|08:00|Lic. Ruiz", "1|Miércoles|14:00|Dra. Paz", "2|Lunes|09:00|Dra. Paz"};
        // Within Monday, Paz at 09:00 in room 2 comes before Ruiz at 08:00 in room 1, so neither
        // the hour nor the room decides there.
        QTest::newRow("por día") << int(Listados::Horarios::PorDia) << false
                                 << "Horarios de Profesionales agrupados por día."
                                 << "InfoHorariosDia.rpt"
                                 << QStringList{"2|Lunes|09:00|Dra. Paz", "1|Lunes|08:00|Lic. Ruiz",
                                                "1|Miércoles|14:00|Dra. Paz"};
        // Schedule 4, of user 0, joins in its place by weekday, between Monday and Wednesday.
        QTest::newRow("por día, modo remoto")
            << int(Listados::Horarios::PorDia) << true << "Horarios de Profesionales agrupados por día."
            << "InfoHorariosDia.rpt"
            << QStringList{"2|Lunes|09:00|Dra. Paz", "1|Lunes|08:00|Lic. Ruiz", "3|Martes|10:00|Reservado",
                           "1|Miércoles|14:00|Dra. Paz"};
    }
    void horarios() {
        QFETCH(int, agrupados);
        QFETCH(bool, remoto);
        QFETCH(QString, titulo);
        QFETCH(QString, plantilla);
        QFETCH(QStringList, filas);
        ModZelt::CodigoEdicion = remoto ? 3 : 0;
        // This listing takes no filter and comes back by value, so there is no empty case to
        // check.
        const Listados::Listado l = Listados::ListadoHorarios(Listados::Horarios(agrupados));
        QCOMPARE(l.titulo, titulo);
        QCOMPARE(l.plantilla, plantilla);
        QCOMPARE(Filas(l.sql, l.valores, {"Consultorio", "Dia", "HoraInicio", "Nombre"}), filas);
        // Opened without values, which holds only while the statement has no placeholders; a
        // filter added to the schedules would need l.valores here too.
        QCOMPARE(AbreRecordset(l.sql)->Campos(),
                 (QStringList{"Nombre", "Numero", "Dia", "Consultorio", "Periodicidad", "HoraInicio",
                              "HoraFin", "Duracion", "Sobreturnos"}));
    }
};

// Supplies main(). The class with Q_OBJECT lives in a .cpp, so its generated moc code is included
// after it.
QTEST_MAIN(TstListados)
#include "tst_listados.moc"
