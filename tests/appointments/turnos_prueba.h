#pragma once
// Seed rows of the appointment book's tests.
#include "appointments/frmturnosnuevo.h"
#include "appointments/pantallas.h"
#include "appointments/turnos.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/listacodigos.h"
#include "tests/common/prueba.h"

#include <QCalendarWidget>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>

#include <memory>

namespace TurnosPrueba {

inline void Usuario(int id, const char* login, const QString& nombre,
                    const QString& categoria = QStringLiteral("Profesionales")) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre, Categoria, NivelUsuario) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {id, QString::fromLatin1(login), nombre, categoria,
         categoria == QLatin1String("Profesionales") ? 1 : 2});
}

// The reserved user 0 as a professional named "Reservado", as the remote mode lists it.
inline void ReservadoProfesional() {
    ModZelt::Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Profesionales', Nombre = 'Reservado', "
                                    "NombreUsuario = '' WHERE IdUsuario = 0"));
}

// A weekly block on weekday 'numero' (1 = Sunday), named as the schedules screen names it.
inline void Horario(int id, int profesional, int numero, const char* inicio, const char* fin,
                    const QVariant& duracion, const char* consultorio = "1") {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nHorarios (IdHorario, IdProfesional, Dia, Consultorio, HoraInicio, "
                       "HoraFin, Duracion, Periodicidad, Numero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, profesional, Turnos::NombreDia(numero), QString::fromLatin1(consultorio),
         QString::fromLatin1(inicio), QString::fromLatin1(fin), duracion, QStringLiteral("Semanal"), numero});
}

inline void Paciente(qlonglong id, const QString& apellido, const QVariant& nacimiento = QVariant(),
                     const QString& telefono = QString(), int obra = 0) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, "
                       "Telefono, IdLocalidad, IdObra) VALUES (?, 'DNI', ?, '', ?, ?, 0, ?)"),
        {id, apellido, nacimiento.isValid() ? QVariant(ModZelt::FormatoFecha(nacimiento)) : QVariant(),
         telefono, obra});
}

inline void Obra(int id, const QString& nombre) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdLocalidad) VALUES (?, ?, 0)"),
        {id, nombre});
}

// A statement of another workstation: its own connection, committed at once.
inline void OtraEstacion(const Prueba::Entorno& e, const QString& sql, const QVariantList& valores = {}) {
    const QString nombre = QStringLiteral("otra-estacion-turnos");
    {
        QSqlDatabase db = Prueba::AbreOtraConexion(e, nombre);
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& v : valores)
            q.addBindValue(v);
        if (!q.exec())
            QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

// A booking stored by another workstation.
inline void TurnoDeOtraEstacion(const Prueba::Entorno& e, int id, int profesional, const QDate& dia,
                                const char* hora, qlonglong paciente) {
    const QString h = QString::fromLatin1(hora);
    OtraEstacion(
        e,
        QStringLiteral("INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, "
                       "IdPadron, Asistio, IdUsuario, TipoTurno, ObraSocial, NroDia) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 'NO', 1, 'TURNONORMAL', '', ?)"),
        {id, h, h, Turnos::NroTurno(h), ModZelt::FormatoFecha(dia), profesional, paciente,
         Turnos::NroDia(dia)});
}

// A booking as the booking save writes it.
inline void Turno(int id, int profesional, const QDate& dia, const char* hora, qlonglong paciente,
                  const char* asistio = "NO", const char* tipo = "TURNONORMAL",
                  const QString& nota = QString(), const QString& obra = QStringLiteral("OSDE")) {
    const QString h = QString::fromLatin1(hora);
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, IdPadron, "
            "Asistio, IdUsuario, TipoTurno, ObraSocial, NroDia, Observaciones, Observaciones1) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
        {id, h, h, Turnos::NroTurno(h), ModZelt::FormatoFecha(dia), profesional, paciente,
         QString::fromLatin1(asistio), QString::fromLatin1(tipo), obra, Turnos::NroDia(dia),
         QStringLiteral("Profesional: X. ") + nota, nota});
}

// The rows of a query of three columns (key, day, text) as "key dd/mm/yyyy text".
inline QStringList Fechados(const QString& sql) {
    const RsPtr rs = AbreRecordset(sql);
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringLiteral("%1 %2 %3")
                 .arg(rs->Valor(0).toString(),
                      ModZelt::ComoFecha(rs->Valor(1)).toString(QStringLiteral("dd/MM/yyyy")),
                      rs->Valor(2).toString());
    return r;
}

inline void Recordatorio(int id, const QDate& dia, const QString& texto) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nRecordatorio (Id, Descripcion, Fecha) VALUES (?, ?, ?)"),
                     {id, texto, ModZelt::FormatoFecha(dia)});
}

// The first day after today with that Qt weekday (1 = Monday … 7 = Sunday).
inline QDate Proximo(int diaSemana) {
    QDate d = QDate::currentDate().addDays(1);
    while (d.dayOfWeek() != diaSemana)
        d = d.addDays(1);
    return d;
}

// The appointment book shown with the professional chosen by name (the caller deletes it).
inline frmTurnosNuevo* LibroDe(const QString& profesional) {
    auto* libro = new frmTurnosNuevo;
    libro->show();
    Prueba::Elige(libro->cboPro, profesional);
    return libro;
}

// The book of the professional with the day picked (the caller deletes it); 'msg', when
// given, is cleared first, so it holds what the day's choice showed.
inline frmTurnosNuevo* LibroDe(const QString& profesional, const QDate& dia,
                               Prueba::GrabadorMensajes* msg = nullptr) {
    frmTurnosNuevo* libro = LibroDe(profesional);
    if (msg) msg->Limpia();
    libro->MV1->setSelectedDate(dia);
    return libro;
}

// The book's cases start on a 1024-pixel screen with the logged-in user no professional (so
// the book lists only the professionals seeded); returns next Monday, their day.
inline QDate PreparaLibro() {
    ModZelt::AnchoPantallaPx = 1024;
    ModZelt::Ejecuta(
        QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
    return Proximo(Qt::Monday);
}

// What the tests of the book's dialogs share: one database for the run with the book's
// screens registered by name; each case after the login with a message recorder, the book
// prepared (PreparaLibro) and the professional "Lic. Bruno Sosa" (2).
class EscenarioDialogo {
  protected:
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    QDate lunes;

    void AbreEntorno() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        RegistraPantallasTurnos();
    }
    void PreparaCaso() {
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        lunes = PreparaLibro();
        Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
    }
};

// The rows of a patient's document box (columns texto, caja, persona, elegido) the book
// and the overbooking dialog share, with "GOMEZ ANA" as 41: the number found with or
// without zeros before it, and two that find nobody (one beyond 32 bits).
inline void FilasDocumento() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("persona");
    QTest::addColumn<QString>("elegido");
    QTest::newRow("encontrado") << "41"
                                << "00000041"
                                << "GOMEZ ANA"
                                << "00000041";
    QTest::newRow("ceros delante") << "000041"
                                   << "00000041"
                                   << "GOMEZ ANA"
                                   << "00000041";
    QTest::newRow("nadie con ese número") << "77"
                                          << "77"
                                          << ""
                                          << "";
    QTest::newRow("más largo que 32 bits") << "12345678901"
                                           << "12345678901"
                                           << ""
                                           << "";
}

} // namespace TurnosPrueba
