// The appointment book on a seeded database: the professionals, the schedule panel, the
// day selection and its refusals, the laid-out day, the reminders and their viewer, the
// rights of its buttons and its shortcuts.
#include "appointments/diaturnos.h"
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosrecordatoriover.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

const QColor Resaltado(0xFF, 0xE0, 0xC0); // &HC0E0FF

QStringList Columna(FlexGrid* g, int columna) {
    QStringList r;
    for (int f = 1; f < g->Rows(); ++f)
        r << g->TextMatrix(f, columna);
    return r;
}

int FilaDeHora(FlexGrid* g, const QString& hora) {
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, Turnos::colHora) == hora) return f;
    return -1;
}

QStringList Items(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The grid as the cleared state leaves it: the header and one empty row.
bool Vacia(FlexGrid* g) {
    if (g->Rows() != 2) return false;
    for (int c = 0; c < g->Cols(); ++c)
        if (!g->TextMatrix(1, c).isEmpty()) return false;
    return true;
}

// A screen to be opened by name, standing in for one of another subsystem.
class PantallaVecina : public QWidget {};

} // namespace

class TestFrmTurnosNuevo : public QObject, public Escenario<frmTurnosNuevo> {
    Q_OBJECT
    QDate lunes;

    void EligeProfesional(const QString& nombre) {
        const int i = f->cboPro->findText(nombre);
        QVERIFY2(i >= 0, qPrintable(nombre));
        f->cboPro->setCurrentIndex(i);
        emit f->cboPro->activated(i);
    }
    // The user's choice of a day: a new day selects it, the day already chosen is clicked.
    void EligeDia(const QDate& d) {
        if (f->MV1->selectedDate() == d)
            f->MV1_DateClick(d);
        else
            f->MV1->setSelectedDate(d);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        AnchoPantallaPx = 1024;
        // The logged-in user is no professional here, so the book lists only these.
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
        lunes = Proximo(Qt::Monday);
        Usuario(4, "zeta", QStringLiteral("Dra. Zulema Ortiz"));
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
        Usuario(3, "beta", QStringLiteral("Mesa de Entradas"), QStringLiteral("Administrativos"));
        Horario(1, 2, 2, "08:00", "12:00", 30, "1");
        Horario(2, 2, 1, "09:00", "11:00", 30, "2");
        Paciente(40, QStringLiteral("PEREZ JUAN"), QDate(1980, 1, 1), QStringLiteral("4455-6677"));
        Paciente(41, QStringLiteral("GOMEZ ANA"));
    }
    void cleanup() {
        CierraCaso();
        Permisos::LimpiaFlags();
        CodigoEdicion = 0;
    }

    void carga() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Reserva de Turnos"));
        // Listed by login name, shown by full name; no one chosen.
        QCOMPARE(f->cboPro->count(), 2);
        QCOMPARE(f->cboPro->itemText(0), QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(f->cboPro->itemText(1), QStringLiteral("Dra. Zulema Ortiz"));
        QCOMPARE(f->cboPro->itemData(0).toString(), QStringLiteral("2"));
        QCOMPARE(f->cboPro->itemData(1).toString(), QStringLiteral("4"));
        QVERIFY(f->cboPro->currentText().isEmpty());
        QCOMPARE(f->MV1->selectedDate(), QDate::currentDate());
        QCOMPARE(f->lbldia->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(f->DTHora->time(), QTime(0, 0));
        QVERIFY(f->lblTurnoLibre->text().isEmpty());
        QCOMPARE(f->CampoClave, QStringLiteral("IdRegistro"));
        QVERIFY(Vacia(f->grdTurnos));
        QCOMPARE(f->grdTurnos->Cols(), 11);
        const QStringList cabecera{"Nº",       "Hora",          "Nº Doc.", "Apellido y Nombre",
                                   "Teléfono", "Obra Social",   "Asistió", "Tipo",
                                   "Edad",     "Observaciones", "IdTurno"};
        for (int c = 0; c < 11; ++c)
            QCOMPARE(f->grdTurnos->TextMatrix(0, c), cabecera[c]);
        // Hidden columns, and the two that grow with the screen (1024 pixels).
        for (int c : {0, 2, 6, 7, 10})
            QCOMPARE(f->grdTurnos->ColWidth(c), 0);
        QCOMPARE(f->grdTurnos->columnWidth(8), Px(576));
        QCOMPARE(f->grdTurnos->columnWidth(9), Px(4352));
        QVERIFY(Vacia(f->Flex));
        QCOMPARE(f->Flex->TextMatrix(0, 0), QStringLiteral("Día"));
        QCOMPARE(f->Flex->TextMatrix(0, 1), QStringLiteral("Horario"));
        QCOMPARE(f->Flex->TextMatrix(0, 2), QStringLiteral("Cons Nº"));
        QCOMPARE(f->Flex->columnWidth(0), Px(800));
        QCOMPARE(f->Flex->columnWidth(1), Px(1100));
        QCOMPARE(f->Flex->columnWidth(2), Px(700));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Captions whole and nothing overlapping, in the window and in each frame, also while a
    // frame is disabled.
    void disposicion() {
        Abre();
        for (const char* marco :
             {"", "FrameProfesionales", "FramePaciente", "FrameHorarios", "FrameAsistencia", "FrameFecha"}) {
            QWidget* w = *marco ? f->findChild<QWidget*>(QString::fromLatin1(marco)) : f.data();
            QVERIFY2(w, marco);
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        QVERIFY(!f->FramePaciente->isEnabled());
        QVERIFY(Prueba::TextoOscuro(f->FramePaciente));
    }

    void usuarioReservado_data() {
        QTest::addColumn<int>("edicion");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("local") << 0 << QStringList{"Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
        QTest::newRow("remoto") << 3 << QStringList{"Reservado", "Lic. Bruno Sosa", "Dra. Zulema Ortiz"};
    }
    void usuarioReservado() {
        QFETCH(int, edicion);
        QFETCH(QStringList, lista);
        ReservadoProfesional();
        CodigoEdicion = static_cast<std::uint8_t>(edicion);
        Abre();
        QStringList nombres;
        for (int i = 0; i < f->cboPro->count(); ++i)
            nombres << f->cboPro->itemText(i);
        QCOMPARE(nombres, lista);
    }

    void panelDeHorarios() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        QCOMPARE(f->Flex->Rows(), 3);
        QCOMPARE(Columna(f->Flex, 0), (QStringList{"Domingo", "Lunes"}));
        QCOMPARE(Columna(f->Flex, 1), (QStringList{"09:00 a 11:00", "08:00 a 12:00"}));
        QCOMPARE(Columna(f->Flex, 2), (QStringList{"2", "1"}));
        QCOMPARE(Items(f->List1),
                 (QStringList{"Domingo de 09:00 a 11:00 - 2", "Lunes de 08:00 a 12:00 - 1"}));
        QCOMPARE(f->cboNumero->itemText(0), QStringLiteral("1"));
        QCOMPARE(f->cboNumero->itemText(1), QStringLiteral("2"));
        QCOMPARE(f->IdProfesional(), 2);
        for (int r = 1; r < f->Flex->Rows(); ++r)
            for (int c = 0; c < 3; ++c)
                // Text, margins and grid line within the column, as the style draws a cell.
                QVERIFY2(f->Flex->fontMetrics().horizontalAdvance(f->Flex->TextMatrix(r, c)) + 8 <=
                             f->Flex->columnWidth(c),
                         qPrintable(f->Flex->TextMatrix(r, c)));

        // A professional without blocks: empty panel, empty grid, no next free slot.
        f->lblTurnoLibre->setText(QStringLiteral("x"));
        EligeProfesional(QStringLiteral("Dra. Zulema Ortiz"));
        QVERIFY(Vacia(f->Flex));
        QVERIFY(Vacia(f->grdTurnos));
        QCOMPARE(f->List1->count(), 0);
        QVERIFY(f->lblTurnoLibre->text().isEmpty());
        QVERIFY(msg->vistos.isEmpty());
    }

    void diaConReservas() {
        Turno(1, 2, lunes, "08:30", 40, "NO", "TURNONORMAL", QStringLiteral("Trae análisis"));
        Turno(2, 2, lunes, "10:05", 41, "SI", "SOBRETURNO");
        Turno(3, 4, lunes, "09:00", 41);  // another professional's
        Turno(4, 2, lunes, "09:30", 999); // its patient row is gone
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        FlexGrid* g = f->grdTurnos;
        QCOMPARE(Columna(g, 1), (QStringList{"08:00", "08:30", "09:00", "09:30", "10:00", "10:05", "10:30",
                                             "11:00", "11:30"}));
        QCOMPARE(Columna(g, 3), (QStringList{"", "PEREZ JUAN", "", "", "", "GOMEZ ANA", "", "", ""}));
        const int f0830 = FilaDeHora(g, QStringLiteral("08:30")),
                  f1005 = FilaDeHora(g, QStringLiteral("10:05"));
        QCOMPARE(g->TextMatrix(f0830, 0), QStringLiteral("8,50"));
        QCOMPARE(g->TextMatrix(f0830, 2), QStringLiteral("40"));
        QCOMPARE(g->TextMatrix(f0830, 4), QStringLiteral("4455-6677"));
        QCOMPARE(g->TextMatrix(f0830, 5), QStringLiteral("OSDE"));
        QCOMPARE(g->TextMatrix(f0830, 6), QStringLiteral("NO"));
        QCOMPARE(g->TextMatrix(f0830, 8), QString::number(CalculaEdad(QDate(1980, 1, 1))));
        QCOMPARE(g->TextMatrix(f0830, 9), QStringLiteral("Trae análisis"));
        QCOMPARE(g->TextMatrix(f0830, 10), QStringLiteral("1"));
        QCOMPARE(g->TextMatrix(f1005, 7), QStringLiteral("SOBRETURNO"));
        QCOMPARE(g->TextMatrix(f1005, 8), QStringLiteral("0"));
        // Colours: the unconfirmed booking, the overbooking's time, the block's shading.
        for (int c = 2; c <= 9; ++c)
            QCOMPARE(g->Fondo(f0830, c), Turnos::ColorNoAsistio);
        QCOMPARE(g->Fondo(f0830, 1), ColorFondoVentana());
        QCOMPARE(g->Fondo(f1005, 1), Turnos::ColorSobreturno);
        QCOMPARE(g->Fondo(f1005, 3), ColorFondoVentana());
        QCOMPARE(g->Row(), 1);
        QVERIFY(g->updatesEnabled());
        // The day's state and the panel row of its weekday.
        QVERIFY(f->HayHorarios);
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
        QCOMPARE(f->lbldia->text(), lunes.toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(f->cmdEliminar->isEnabled());
        QVERIFY(!f->cmdAsistencia->isEnabled());
        QVERIFY(!f->cmdComprobante->isEnabled());
        QCOMPARE(f->cboNumero->currentIndex(), 1);
        QVERIFY(f->List1->item(1)->isSelected() && !f->List1->item(0)->isSelected());
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(f->Flex->Fondo(1, c), ColorFondoVentana());
            QCOMPARE(f->Flex->Fondo(2, c), Resaltado);
        }
        QCOMPARE(DuracionTurno, QStringLiteral("30"));
        QCOMPARE(f->cboHora->count(), 1);
        QCOMPARE(f->cboHora->itemText(0), QStringLiteral("12:00"));
        QVERIFY(msg->vistos.isEmpty());

        // The Sunday block's row is highlighted on a Sunday, and the Monday's no longer.
        EligeDia(lunes.addDays(6));
        QCOMPARE(f->Flex->Fondo(1, 0), Resaltado);
        QCOMPARE(f->Flex->Fondo(2, 0), ColorFondoVentana());
        QCOMPARE(Columna(g, 1), (QStringList{"09:00", "09:30", "10:00", "10:30"}));
    }

    // A weekday without a block shows nothing, whatever it holds.
    void diaSinBloque() {
        const QDate martes = lunes.addDays(1);
        Turno(1, 2, martes, "09:00", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        QVERIFY(f->HayHorarios);
        EligeDia(martes);
        QVERIFY(Vacia(f->grdTurnos));
        QVERIFY(!f->HayHorarios);
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
        QCOMPARE(f->lbldia->text(), martes.toString(QStringLiteral("dd/MM/yyyy")));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(f->Flex->Fondo(2, c), ColorFondoVentana());
        QVERIFY(msg->vistos.isEmpty());
    }

    void diaPasado() {
        const QDate pasado = lunes.addDays(-7);
        Turno(1, 2, pasado, "10:30", 40, "SI");
        Turno(2, 2, pasado, "09:00", 41, "NO");
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        QVERIFY(f->cmdEliminar->isEnabled());
        EligeDia(pasado);
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"09:00", "10:30"}));
        QCOMPARE(Columna(f->grdTurnos, 0), (QStringList{"9", "10"}));
        QCOMPARE(f->grdTurnos->Fondo(1, 2), Turnos::ColorNoAsistio);
        QVERIFY(!f->cmdEliminar->isEnabled());
    }

    void diaRechazado_data() {
        QTest::addColumn<bool>("ausencia");
        QTest::addColumn<bool>("feriado");
        QTest::addColumn<int>("ausente");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ausencia") << true << false << 2 << "El Profesional no atiende. Motivo: Vacaciones ";
        QTest::newRow("feriado") << false << true << 2
                                 << "Día no laborable. Descripción: Día del Trabajador ";
        QTest::newRow("ausencia antes que feriado")
            << true << true << 2 << "El Profesional no atiende. Motivo: Vacaciones ";
        QTest::newRow("ausencia de otro profesional") << true << false << 4 << "";
    }
    void diaRechazado() {
        QFETCH(bool, ausencia);
        QFETCH(bool, feriado);
        QFETCH(int, ausente);
        QFETCH(QString, texto);
        const QDate otro = lunes.addDays(7);
        if (ausencia)
            Ejecuta(QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                                   "VALUES (1, ?, 'Vacaciones', ?, ?)"),
                    {ausente, FormatoFecha(lunes.addDays(-2)), FormatoFecha(lunes)});
        if (feriado)
            Ejecuta(QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES "
                                   "(1, ?, 'Día del Trabajador')"),
                    {FormatoFecha(lunes)});
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(otro);
        QCOMPARE(f->grdTurnos->Rows(), 9);
        msg->Limpia();
        EligeDia(lunes);
        if (texto.isEmpty()) {
            QVERIFY(msg->vistos.isEmpty());
            QCOMPARE(f->lblFeriado->text(), QStringLiteral("N"));
            QCOMPARE(f->grdTurnos->Rows(), 9);
            return;
        }
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(Vacia(f->grdTurnos));
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("S"));
        // The day shown stays the one before.
        QCOMPARE(f->lbldia->text(), otro.toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(f->HayHorarios);
    }

    // Before a professional is chosen a day checks only for a holiday.
    void diaSinProfesional() {
        Ejecuta(QStringLiteral("INSERT INTO Vacaciones (IdRegistro, IdProfesional, Motivo, Desde, Hasta) "
                               "VALUES (1, 2, 'Licencia', ?, ?)"),
                {FormatoFecha(lunes), FormatoFecha(lunes)});
        Recordatorio(1, lunes, QStringLiteral("Llamar al laboratorio"));
        Abre();
        EligeDia(lunes);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->lbldia->text(), lunes.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(Items(f->Lista), QStringList{"1- Llamar al laboratorio"});
        QVERIFY(Vacia(f->grdTurnos));
        Ejecuta(QStringLiteral("INSERT INTO Feriados (IdRegistro, Dia, Descripcion) VALUES (1, ?, 'Paro')"),
                {FormatoFecha(lunes)});
        EligeDia(lunes);
        QCOMPARE(msg->Textos(), QStringList{"Día no laborable. Descripción: Paro "});
        QCOMPARE(f->lblFeriado->text(), QStringLiteral("S"));
    }

    // A block of 0 minutes stops the layout at that block; the grid still draws.
    void duracionCero() {
        const QDate miercoles = lunes.addDays(2);
        Horario(3, 2, 4, "08:00", "09:00", 30);
        Horario(4, 2, 4, "10:00", "11:00", 0);
        Turno(1, 2, miercoles, "08:00", 40);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes.addDays(-7)); // a past day disables "&Eliminar"
        QVERIFY(!f->cmdEliminar->isEnabled());
        EligeDia(miercoles);
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"08:00", "08:30"}));
        QCOMPARE(Columna(f->grdTurnos, 3), (QStringList{"", ""}));
        QVERIFY(f->grdTurnos->updatesEnabled());
        QVERIFY(!f->cmdEliminar->isEnabled()); // a finished layout would have enabled it
        QCOMPARE(DuracionTurno, QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void errorDeDisposicion() {
        const QDate jueves = lunes.addDays(3);
        Horario(3, 2, 5, "08:00", "09:00", 30);
        Horario(4, 2, 5, "1O:00", "11:00", 30);
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(jueves);
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY(msg->Ultimo().texto.startsWith(QStringLiteral("No coinciden los tipos")));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Columna(f->grdTurnos, 1), (QStringList{"08:00", "08:30"}));
        QVERIFY(f->grdTurnos->updatesEnabled());
    }

    // A day reached with the keyboard or the mouse is shown; clicking the shown day again
    // reads it again.
    void diaDelCalendario() {
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        auto* vista = f->MV1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(vista);
        QTest::keyClick(vista, Qt::Key_Right);
        QCOMPARE(f->MV1->selectedDate(), lunes.addDays(1));
        QCOMPARE(f->lbldia->text(), lunes.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(!f->HayHorarios);
        QTest::keyClick(vista, Qt::Key_Left);
        QVERIFY(f->HayHorarios);
        Turno(1, 2, lunes, "08:00", 40);
        const QModelIndex celda = vista->currentIndex();
        QVERIFY(celda.isValid());
        const QPoint punto = vista->visualRect(celda).center();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QCOMPARE(f->MV1->selectedDate(), lunes);
        QCOMPARE(f->grdTurnos->TextMatrix(1, Turnos::colApellido), QStringLiteral("PEREZ JUAN"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void recordatorios() {
        Recordatorio(7, lunes, QStringLiteral("Reunión de equipo"));
        Recordatorio(3, lunes, QStringLiteral("Pedir insumos"));
        Recordatorio(12, lunes, QStringLiteral("Llamar a O'Brien"));
        Recordatorio(5, lunes.addDays(1), QStringLiteral("Otro día"));
        Ejecuta(QStringLiteral("UPDATE nRecordatorio SET Descripcion = 'sin día' WHERE Id = 0"));
        Abre();
        EligeDia(lunes);
        const QStringList dia{"1- Pedir insumos", "2- Reunión de equipo", "3- Llamar a O'Brien"};
        QCOMPARE(Items(f->Lista), dia);
        QCOMPARE(f->Lista->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Activation reads them again; a day without reminders empties the list.
        Recordatorio(20, lunes, QStringLiteral("Nuevo"));
        f->Form_Activate();
        QCOMPARE(Items(f->Lista), dia + QStringList{"4- Nuevo"});
        EligeDia(lunes.addDays(2));
        QCOMPARE(f->Lista->count(), 0);
        QVERIFY(msg->vistos.isEmpty());
    }

    // A failing reminder query at activation is shown, never left to end the program.
    void errorAlActivar() {
        Abre();
        Ejecuta(QStringLiteral("ALTER TABLE nRecordatorio RENAME TO nRecordatorioAparte"));
        f->Form_Activate();
        Ejecuta(QStringLiteral("ALTER TABLE nRecordatorioAparte RENAME TO nRecordatorio"));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("nRecordatorio")));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
    }

    void visorDeRecordatorio() {
        Recordatorio(1, lunes, QStringLiteral("Primero"));
        Recordatorio(2, lunes, QStringLiteral("Segundo, con un texto largo que no entra en la lista"));
        Abre();
        EligeDia(lunes);
        f->Lista->setCurrentRow(1);
        QString visto, titulo;
        bool soloLectura = false;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* d = qobject_cast<frmTurnosRecordatorioVer*>(w);
            QVERIFY(d);
            visto = d->Text1->toPlainText();
            titulo = d->windowTitle();
            soloLectura = d->Text1->isReadOnly();
            d->cmdAceptar->click();
        });
        f->Lista_DblClick();
        QCOMPARE(visto, QStringLiteral("2- Segundo, con un texto largo que no entra en la lista"));
        QCOMPARE(TextoRecordatorio, visto);
        QCOMPARE(titulo, QStringLiteral(" Recordatorio."));
        QVERIFY(soloLectura);

        // With an empty list nothing opens.
        EligeDia(lunes.addDays(1));
        TextoRecordatorio.clear();
        f->Lista_DblClick();
        QVERIFY(TextoRecordatorio.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void derechos_data() {
        QTest::addColumn<bool>("fila");
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<QVariant>("eliminar");
        QTest::addColumn<QVariant>("imprimir");
        QTest::newRow("sin fila: todo habilitado") << false << QVariant() << QVariant() << QVariant();
        QTest::newRow("todo permitido") << true << QVariant(1) << QVariant(1) << QVariant(1);
        QTest::newRow("sin guardar") << true << QVariant(0) << QVariant(1) << QVariant(1);
        QTest::newRow("eliminar nulo") << true << QVariant(1) << QVariant() << QVariant(1);
        QTest::newRow("imprimir 2 no es permiso") << true << QVariant(1) << QVariant(1) << QVariant(2);
    }
    void derechos() {
        QFETCH(bool, fila);
        QFETCH(QVariant, guardar);
        QFETCH(QVariant, eliminar);
        QFETCH(QVariant, imprimir);
        if (fila)
            AbmPrueba::Derechos(QStringLiteral("frmTurnosNuevo"), guardar, 1, eliminar, imprimir);
        else
            AbmPrueba::Derechos(QStringLiteral("frmOtra"), 0, 0, 0, 0);
        auto concedido = [&](const QVariant& v) { return !fila || v == QVariant(1); };
        Abre();
        QCOMPARE(f->cmdAgregar->isEnabled(), concedido(guardar));
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));
        QCOMPARE(f->cmdImprimir->isEnabled(), concedido(imprimir));
        QVERIFY(f->cmdHorarios->isEnabled() && f->cmdSalir->isEnabled());
        QVERIFY(!f->cmdAceptar->isEnabled() && !f->cmdCancelar->isEnabled());
        // The day layout enables "&Eliminar" by the kept delete right.
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));

        f->ModoEdicion(true);
        for (QPushButton* b : {f->cmdAgregar, f->cmdEliminar, f->cmdImprimir, f->cmdHorarios, f->cmdSalir})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(f->cmdAceptar->isEnabled() && f->cmdCancelar->isEnabled());
        QVERIFY(f->FramePaciente->isEnabled());
        QVERIFY(!f->FrameProfesionales->isEnabled() && !f->FrameFecha->isEnabled() &&
                !f->grdTurnos->isEnabled());

        f->ModoEdicion(false);
        QCOMPARE(f->cmdAgregar->isEnabled(), concedido(guardar));
        QCOMPARE(f->cmdEliminar->isEnabled(), concedido(eliminar));
        QCOMPARE(f->cmdImprimir->isEnabled(), concedido(imprimir));
        QVERIFY(!f->FramePaciente->isEnabled());
        QVERIFY(f->FrameProfesionales->isEnabled() && f->FrameFecha->isEnabled() &&
                f->grdTurnos->isEnabled());
    }

    // A typed name must be one of the list, exactly; the refusal has the program's title.
    void profesionalEscrito() {
        Abre();
        for (const char* texto : {"", "   ", "Lic. Bruno Sosa"}) {
            f->cboPro->setEditText(QString::fromUtf8(texto));
            QVERIFY2(f->cboPro->Valida(), texto);
        }
        QVERIFY(msg->vistos.isEmpty());
        f->cboPro->setEditText(QStringLiteral("lic. bruno sosa"));
        QVERIFY(!f->cboPro->Valida());
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QVERIFY(msg->Ultimo().titulo.isEmpty()); // the program's own title
        QCOMPARE(f->IdProfesional(), 0);
    }

    // The list is read when the book opens: a professional added meanwhile waits for the
    // next opening.
    void profesionalNuevoAlReabrir() {
        Abre();
        Usuario(6, "gama", QStringLiteral("Dr. Nuevo"));
        f->cboPro->showPopup();
        f->cboPro->hidePopup();
        QCOMPARE(f->cboPro->count(), 2);
        delete f.data();
        Abre();
        QCOMPARE(f->cboPro->count(), 3);
    }

    void atajos_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("pantalla");
        QTest::newRow("nuevo profesional") << "XpBs1"
                                           << "MnuUsuarios"
                                           << "frmusuarios";
        QTest::newRow("nuevo recordatorio") << "XpBs4"
                                            << "MnuRecordatorio"
                                            << "frmTurnosRecordatorio";
        QTest::newRow("horarios") << "cmdHorarios"
                                  << "MnuHorarios"
                                  << "frmhorarios";
    }
    void atajos() {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, pantalla);
        Ventanas::DefinePantalla(pantalla, [] { return new PantallaVecina; });
        Abre();
        Permisos::EstableceFlagMenu(menu, false);
        f->findChild<QPushButton*>(boton)->click();
        QCOMPARE(msg->Textos(), QStringList{"Función deshabilitada para este Usuario"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!Ventanas::Busca(pantalla));
        Permisos::EstableceFlagMenu(menu, true);
        f->findChild<QPushButton*>(boton)->click();
        QWidget* abierta = Ventanas::Busca(pantalla);
        QVERIFY(abierta);
        QCOMPARE(msg->vistos.size(), 1);
        delete abierta;
    }

    // The book showing a day with bookings, as the README shows it, with every text whole
    // (saved when TAVELO_CAPTURAS names a folder).
    void captura() {
        const char* horas[] = {"08:00", "08:30", "09:00", "10:05", "10:30", "11:00"};
        const char* nombres[] = {"PEREZ JUAN",       "GOMEZ ANA",   "RODRIGUEZ MARÍA LAURA",
                                 "FERNÁNDEZ CARLOS", "LÓPEZ SOFÍA", "MARTÍNEZ DIEGO"};
        for (int i = 0; i < 6; ++i) {
            Paciente(50 + i, QString::fromUtf8(nombres[i]), QDate(1970 + 7 * i, 3, 1 + i),
                     QStringLiteral("4455-66%1").arg(i, 2, 10, QLatin1Char('0')));
            Turno(i + 1, 2, lunes, horas[i], 50 + i, i % 3 == 0 ? "SI" : "NO",
                  i == 3 ? "SOBRETURNO" : "TURNONORMAL",
                  i == 1 ? QStringLiteral("Trae análisis") : QString());
        }
        Recordatorio(1, lunes, QStringLiteral("Llamar al laboratorio"));
        Recordatorio(2, lunes, QStringLiteral("Reunión de equipo 13 hs"));
        Abre();
        EligeProfesional(QStringLiteral("Lic. Bruno Sosa"));
        EligeDia(lunes);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("turnos"));
    }

    void seAbrePorNombre() {
        RegistraPantallasTurnos();
        QWidget* w = Ventanas::AbrePantalla(QStringLiteral("frmTurnosNuevo"));
        QVERIFY(qobject_cast<frmTurnosNuevo*>(w));
        QCOMPARE(Ventanas::AbrePantalla(QStringLiteral("frmTurnosNuevo")), w); // a single instance
        delete w;
    }
};

QTEST_MAIN(TestFrmTurnosNuevo)
#include "tst_frmturnosnuevo.moc"
