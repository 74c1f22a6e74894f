// Two workstations saving new records at the same moment on one MariaDB server. Each is a
// copy of this program started by the test, with its own connection and screen; both
// prepare the record, wait for the word and press "&Aceptar" together. A trigger holds each
// insert a moment, so both have read the same next number before either stores it.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/turnos.h"
#include "energy/frmtabla.h"
#include "patients/frmlocalidades.h"
#include "patients/frmobservaciones.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"
#include "tests/energy/energia_prueba.h"
#include "tests/energy/tablas_prueba.h"
#include "tests/foods/alimentos_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeEdit>
#include <QtTest>

#include <cstdio>

using namespace ModZelt;

namespace {

// What a workstation does: the case, its number (1 or 2) and the folder of the word.
const char* kCaso = "TAVELO_PUESTO_CASO";
const char* kNumero = "TAVELO_PUESTO_NUMERO";
const char* kCarpeta = "TAVELO_PUESTO_CARPETA";
const char* kRonda = "TAVELO_PUESTO_RONDA";

constexpr int Rondas = 20;
constexpr qlonglong PacienteTabla = 20111222;
constexpr qlonglong PacienteObservaciones = 40;

// The cases, each with the table whose inserts are held and its key.
struct Caso {
    const char* nombre;
    const char* tabla;
    const char* clave;
};
const Caso Casos[] = {
    {"turnos", "nTurnos", "IdRegistro"},
    {"mismo turno", "nTurnos", "IdRegistro"},
    {"tablas", "nTablaCalorias", "IdRegistro"},
    {"localidades", "Localidades", "IdLocalidad"},
    {"observaciones", "nObservaciones", "IdRegistro"},
};
const Caso& CasoDe(const QString& nombre) {
    for (const Caso& c : Casos)
        if (nombre == QLatin1String(c.nombre)) return c;
    return Casos[0];
}

// The first Monday after today: Lic. Bruno Sosa attends it from 08:00 in 30-minute slots.
QDate Lunes() {
    return TurnosPrueba::Proximo(Qt::Monday);
}
QString HoraDe(const QString& caso, int numero) {
    return caso == QLatin1String("turnos") && numero == 2 ? QStringLiteral("08:30") : QStringLiteral("08:00");
}
qlonglong PacienteTurno(int numero) {
    return numero == 1 ? 40 : 41;
}
// The text each workstation saves, so the test tells the two rows apart.
QString Nota(int numero, int ronda) {
    return QStringLiteral("puesto %1 ronda %2").arg(numero).arg(ronda);
}

// ---- One workstation ----

int Falla(const QString& texto) {
    std::fprintf(stderr, "puesto: %s\n", qPrintable(texto));
    return 2;
}

void ClicHora(frmTurnosNuevo* f, const QString& hora) {
    FlexGrid* g = f->grdTurnos;
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, Turnos::colHora) != hora) continue;
        const QModelIndex i = g->model()->index(r - 1, Turnos::colApellido);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        return;
    }
}

// Prepares the new record on its screen, up to the press of "&Aceptar"; the empty text when
// all went well.
QString Prepara(const QString& caso, int numero, int ronda, QPointer<QWidget>& pantalla) {
    if (caso == QLatin1String("turnos") || caso == QLatin1String("mismo turno")) {
        AnchoPantallaPx = 1024;
        auto* f = new frmTurnosNuevo;
        pantalla = f;
        f->show();
        Prueba::Elige(f->cboPro, QStringLiteral("Lic. Bruno Sosa"));
        f->MV1->setSelectedDate(Lunes());
        ClicHora(f, HoraDe(caso, numero));
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        f->txtnro->setText(QString::number(PacienteTurno(numero)));
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f->txtnro, &salida);
        f->txtObservaciones->setText(Nota(numero, ronda));
        if (f->lblPersona->text().isEmpty()) return QStringLiteral("sin paciente");
        if (f->DTHora->time().toString(QStringLiteral("HH:mm")) != HoraDe(caso, numero))
            return QStringLiteral("sin horario");
        return {};
    }
    if (caso == QLatin1String("tablas")) {
        IdPadronActual = QString::number(PacienteTabla);
        auto* f = new frmTabla;
        pantalla = f;
        f->show();
        if (!QTest::qWaitForWindowActive(f)) return QStringLiteral("ventana inactiva");
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        AbmPrueba::Escribe(f, 1, Nota(numero, ronda));
        TablasPrueba::Agrega(f, QStringLiteral("7"), QString::number(100 + numero));
        auto* objetivo = f->findChild<QComboBox*>(QStringLiteral("cboCal"));
        objetivo->showPopup();
        objetivo->hidePopup();
        Prueba::Elige(objetivo, QStringLiteral("15/03/2024 - 2000"));
        if (f->findChild<FlexGrid*>(QStringLiteral("Flex"))->TextMatrix(1, 0).isEmpty())
            return QStringLiteral("sin línea");
        return {};
    }
    if (caso == QLatin1String("localidades")) {
        auto* f = new frmlocalidades;
        pantalla = f;
        f->show();
        Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
        AbmPrueba::Escribe(f, 1, Nota(numero, ronda));
        AbmPrueba::Escribe(f, 2, QStringLiteral("5000"));
        return {};
    }
    IdPadronActual = QString::number(PacienteObservaciones);
    auto* f = new frmObservaciones;
    pantalla = f;
    f->show();
    Prueba::Pulsa(f, QStringLiteral("cmdAgregar"));
    AbmPrueba::Escribe(f, 1, Nota(numero, ronda));
    return {};
}

bool EsperaArchivo(const QString& ruta, int ms) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(ruta)) {
        if (t.elapsed() > ms) return false;
        QThread::usleep(300);
    }
    return true;
}

// The workstation's run: its record prepared, "listo<n>" written, the word "ya" awaited,
// "&Aceptar" pressed. Each message it saw goes to the output as a line "text<TAB>box 0".
int Puesto() {
    const QString caso = qEnvironmentVariable(kCaso);
    const int numero = qEnvironmentVariableIntValue(kNumero);
    const int ronda = qEnvironmentVariableIntValue(kRonda);
    const QDir carpeta(qEnvironmentVariable(kCarpeta));
    Prueba::Entorno entorno;
    Prueba::EstableceLocale(QStringLiteral("es_AR"));
    entorno.Ingresa();
    Prueba::GrabadorMensajes msg;
    QStringList vistos;
    QPointer<QWidget> pantalla;
    msg.alVer = [&](const QString& texto) {
        // One line per message, whatever lines it has.
        QString linea = texto;
        linea.replace(QLatin1Char('\n'), QLatin1Char(' '));
        vistos << linea + QLatin1Char('\t') + (pantalla ? AbmPrueba::Caja(pantalla, 0) : QString());
    };
    const QString error = Prepara(caso, numero, ronda, pantalla);
    if (!error.isEmpty()) return Falla(error);
    if (!msg.vistos.isEmpty()) return Falla(QStringLiteral("mensaje al preparar: ") + msg.Textos().join('|'));
    QFile listo(carpeta.filePath(QStringLiteral("listo%1").arg(numero)));
    if (!listo.open(QIODevice::WriteOnly)) return Falla(QStringLiteral("sin carpeta"));
    listo.close();
    if (!EsperaArchivo(carpeta.filePath(QStringLiteral("ya")), 60000))
        return Falla(QStringLiteral("sin señal"));
    Prueba::Pulsa(pantalla, QStringLiteral("cmdAceptar"));
    for (const QString& v : vistos)
        std::printf("%s\n", v.toUtf8().constData());
    std::fflush(stdout);
    delete pantalla.data();
    Ventanas::DescargaTodas();
    return 0;
}

// ---- The test ----

// What one workstation reported: its exit code and the messages with box 0 at each.
struct Informe {
    int salida = -1;
    QStringList mensajes;
    QStringList cajas;
    QString error;
};

} // namespace

class TestPuestos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

    void Directo(const QString& sql) {
        QSqlQuery q(Conexion());
        QVERIFY2(q.exec(sql), qPrintable(sql + QStringLiteral(": ") + q.lastError().text()));
    }

    // Holds every insert into the case's table for 0.4 s, after the statement has its values
    // (so both workstations have read the next number before either stores it), and notes
    // the key each attempt carried in a table no roll-back touches.
    void RetieneInserciones(const Caso& c) {
        Directo(QStringLiteral("DROP TRIGGER IF EXISTS puestos_retiene"));
        Directo(QStringLiteral("DELETE FROM puestosIntentos"));
        Directo(QStringLiteral("CREATE TRIGGER puestos_retiene BEFORE INSERT ON %1 FOR EACH ROW BEGIN "
                               "INSERT INTO puestosIntentos (Clave) VALUES (NEW.%2); "
                               "SET @puestos_pausa = SLEEP(0.4); END")
                    .arg(QLatin1String(c.tabla), QLatin1String(c.clave)));
    }
    QList<qlonglong> Intentos() {
        QList<qlonglong> r;
        QSqlQuery q(Conexion());
        q.exec(QStringLiteral("SELECT Clave FROM puestosIntentos ORDER BY Clave"));
        while (q.next())
            r << q.value(0).toLongLong();
        return r;
    }

    // Both workstations of a round, started together; each prepares its record, and once
    // both are ready the word is given.
    QVector<Informe> Ronda(const QString& caso, int ronda) {
        QTemporaryDir carpeta;
        QVector<Informe> informes(2);
        QProcess procesos[2];
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TAVELO_PRUEBA_BASE"), entorno->BaseMariaDB());
            env.insert(QString::fromLatin1(kCaso), caso);
            env.insert(QString::fromLatin1(kNumero), QString::number(i + 1));
            env.insert(QString::fromLatin1(kRonda), QString::number(ronda));
            env.insert(QString::fromLatin1(kCarpeta), carpeta.path());
            procesos[i].setProcessEnvironment(env);
            procesos[i].start(QCoreApplication::applicationFilePath(), {});
        }
        const QDir dir(carpeta.path());
        // Both ready, unless one ended first (it failed while preparing).
        bool listos = false;
        QElapsedTimer espera;
        espera.start();
        while (espera.elapsed() < 60000) {
            listos = QFile::exists(dir.filePath(QStringLiteral("listo1"))) &&
                     QFile::exists(dir.filePath(QStringLiteral("listo2")));
            if (listos || procesos[0].waitForFinished(1) || procesos[1].waitForFinished(1)) break;
        }
        if (listos) {
            QFile ya(dir.filePath(QStringLiteral("ya")));
            ya.open(QIODevice::WriteOnly);
        }
        for (int i = 0; i < 2; ++i) {
            if (!procesos[i].waitForFinished(60000)) procesos[i].kill();
            procesos[i].waitForFinished(5000);
            Informe& r = informes[i];
            r.salida = procesos[i].exitStatus() == QProcess::NormalExit ? procesos[i].exitCode() : -1;
            r.error = QString::fromUtf8(procesos[i].readAllStandardError());
            for (const QString& l : QString::fromUtf8(procesos[i].readAllStandardOutput()).split('\n')) {
                if (l.isEmpty()) continue;
                r.mensajes << l.section(QLatin1Char('\t'), 0, 0);
                r.cajas << l.section(QLatin1Char('\t'), 1);
            }
        }
        return informes;
    }

    // The stored key of the row a workstation saved, found by its text; -1 when none.
    qlonglong ClaveGuardada(const QString& caso, int numero, int ronda) {
        const Caso& c = CasoDe(caso);
        const QString columna = caso == QLatin1String("localidades")    ? QStringLiteral("Descripcion")
                                : caso.contains(QLatin1String("turno")) ? QStringLiteral("Observaciones1")
                                                                        : QStringLiteral("Observaciones");
        QSqlQuery q(Conexion());
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(QLatin1String(c.clave), QLatin1String(c.tabla), columna));
        q.addBindValue(Nota(numero, ronda));
        if (!q.exec() || !q.next()) return -1;
        const qlonglong clave = q.value(0).toLongLong();
        return q.next() ? -2 : clave;
    }

    // Both save, with two numbers, round after round; the one refused first takes the next
    // number, shows it and says "Operación realizada" like the other. Bookings of two free
    // slots of one day give no message.
    void AmbosGraban(const QString& caso, const QStringList& mensajes) {
        RetieneInserciones(CasoDe(caso));
        int choques = 0;
        for (int ronda = 1; ronda <= Rondas; ++ronda) {
            if (caso == QLatin1String("turnos")) Directo(QStringLiteral("DELETE FROM nTurnos"));
            Directo(QStringLiteral("DELETE FROM puestosIntentos"));
            const QVector<Informe> r = Ronda(caso, ronda);
            QSet<qlonglong> claves;
            for (int i = 0; i < 2; ++i) {
                const QString quien =
                    QStringLiteral("ronda %1, puesto %2: %3").arg(ronda).arg(i + 1).arg(r[i].error);
                QVERIFY2(r[i].salida == 0, qPrintable(quien));
                QVERIFY2(r[i].mensajes == mensajes, qPrintable(quien + r[i].mensajes.join('|')));
                const qlonglong clave = ClaveGuardada(caso, i + 1, ronda);
                QVERIFY2(clave > 0, qPrintable(quien));
                claves << clave;
                // The number the screen showed when it reported the save is the stored one.
                if (caso != QLatin1String("turnos")) QCOMPARE(r[i].cajas.value(0), QString::number(clave));
                if (caso == QLatin1String("tablas"))
                    QCOMPARE(TablasPrueba::LineasGuardadas(static_cast<int>(clave)).size(), 1);
            }
            QCOMPARE(claves.size(), 2);
            // Both inserts carried one number first; the refused one came back with another.
            const QList<qlonglong> intentos = Intentos();
            if (intentos.size() == 3 && intentos[0] == intentos[1]) ++choques;
        }
        // Lines stored only under a table that exists.
        if (caso == QLatin1String("tablas"))
            QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTablaCaloriasDetalles WHERE IdRegistro "
                                               "NOT IN (SELECT IdRegistro FROM nTablaCalorias)"))
                         .toInt(),
                     0);
        QCOMPARE(choques, Rondas);
    }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        entorno->Ingresa();
        // A table outside every transaction: what it notes stays when an insert is refused.
        Directo(QStringLiteral("CREATE TABLE puestosIntentos (Clave BIGINT) ENGINE=MyISAM"));
        // The book.
        TurnosPrueba::PreparaLibro();
        TurnosPrueba::Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        TurnosPrueba::Horario(1, 2, 2, "08:00", "12:00", 30, "1");
        TurnosPrueba::Paciente(40, QStringLiteral("PEREZ JUAN"), QDate(1980, 1, 1));
        TurnosPrueba::Paciente(41, QStringLiteral("GOMEZ ANA"));
        // A composition table's patient, target and food.
        EnergiaPrueba::Paciente(PacienteTabla, QStringLiteral("SOSA"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        EnergiaPrueba::Registro(3, PacienteTabla, "2024-03-15");
        AlimentosPrueba::Grupo(3, QStringLiteral("Lácteos"));
        TablasPrueba::Alimento(7, "Leche entera", 3, "SI", {{1, 61}, {4, 3.2}, {5, 3.3}, {11, 4.7}});
    }
    void cleanupTestCase() {
        QSqlQuery q(Conexion());
        q.exec(QStringLiteral("DROP TRIGGER IF EXISTS puestos_retiene"));
        q.exec(QStringLiteral("DROP TABLE IF EXISTS puestosIntentos"));
        entorno.reset();
    }

    // Each case runs its rounds in a test function of its own (each takes about 30 s).
    void turnosDeDosHorariosLibres() { AmbosGraban(QStringLiteral("turnos"), {}); }
    void tablasDeComposicion() {
        AmbosGraban(QStringLiteral("tablas"), {QStringLiteral("Operación realizada")});
    }
    void localidadesConElCodigoPropuesto() {
        AmbosGraban(QStringLiteral("localidades"), {QStringLiteral("Operación realizada")});
    }
    void observacionesDeUnPaciente() {
        AmbosGraban(QStringLiteral("observaciones"), {QStringLiteral("Operación realizada")});
    }

    // Two bookings of one slot: exactly one is stored, the other gets the book's message.
    void unMismoTurno() {
        RetieneInserciones(CasoDe(QStringLiteral("mismo turno")));
        for (int ronda = 1; ronda <= Rondas; ++ronda) {
            Directo(QStringLiteral("DELETE FROM nTurnos"));
            const QVector<Informe> r = Ronda(QStringLiteral("mismo turno"), ronda);
            QStringList vistos;
            int guardados = 0;
            for (int i = 0; i < 2; ++i) {
                QVERIFY2(r[i].salida == 0, qPrintable(r[i].error));
                vistos << r[i].mensajes;
                if (ClaveGuardada(QStringLiteral("mismo turno"), i + 1, ronda) > 0) {
                    ++guardados;
                    QCOMPARE(r[i].mensajes, QStringList{});
                }
            }
            QCOMPARE(guardados, 1);
            QCOMPARE(vistos, QStringList{"El horario de las 08:00 ya está ocupado"});
            QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nTurnos")).toInt(), 1);
        }
    }
};

int main(int argc, char** argv) {
    // Workstations sharing data need the MariaDB server: this test always runs on it.
    qputenv("TAVELO_MOTOR", "mariadb");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet(kCaso)) return Puesto();
    TestPuestos t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_puestos.moc"
