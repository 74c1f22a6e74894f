#pragma once
// Seed rows of the appointment book's tests.
#include "appointments/frmturnosnuevo.h"
#include "appointments/turnos.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/listacodigos.h"
#include "tests/common/prueba.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>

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
    const int i = libro->cboPro->findText(profesional);
    libro->cboPro->setCurrentIndex(i);
    emit libro->cboPro->activated(i);
    return libro;
}

} // namespace TurnosPrueba
