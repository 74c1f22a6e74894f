#pragma once
// Seed rows of the listings' and the diet folder's tests: professionals, insurers,
// localities, patients with their attributes, bookings and schedule blocks.
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"

#include "core/reports/informes.h"
#include "tests/common/prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace InformesPrueba {

inline void Profesional(int id, const char* login, const QString& nombre, int nivel = 1,
                        const QString& categoria = QStringLiteral("Profesionales")) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Nombre, Categoria, NivelUsuario) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {id, QString::fromLatin1(login), nombre, categoria, nivel});
}

// The reserved user 0 as a professional named "Reservado", as the remote mode lists it.
inline void ReservadoProfesional() {
    ModZelt::Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Profesionales', Nombre = 'Reservado' "
                                    "WHERE IdUsuario = 0"));
}

inline void Obra(int id, const QString& nombre) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo) VALUES (?, ?, 1)"),
                     {id, nombre});
}

inline void Localidad(int id, const QString& nombre) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (?, ?, 0)"),
        {id, nombre});
}

struct DatosPaciente {
    QString sexo, grupo, estadoCivil;
    int obra = 0, localidad = 0;
    QVariant nacimiento;
    QString nombre;
};
inline void Paciente(qlonglong id, const QString& apellido, const DatosPaciente& d = {}) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, IdHistoria, Apellido, Nombre, Sexo, GrupoSan, "
                       "EstadoCivil, Telefono, IdObra, IdLocalidad, Fecha_Nacimiento, Talla, Peso, CMu) "
                       "VALUES (?, 'DNI', ?, ?, ?, ?, ?, ?, '351-4000000', ?, ?, ?, '170', '70', '17')"),
        {id, int(id % 1000), apellido, d.nombre, d.sexo, d.grupo, d.estadoCivil, d.obra, d.localidad,
         d.nacimiento.isValid() ? QVariant(ModZelt::FormatoFecha(d.nacimiento)) : QVariant()});
}

// A booking as the booking save writes it.
inline void Turno(int id, int profesional, const QDate& dia, const char* hora, qlonglong paciente,
                  const QString& obra = QStringLiteral("OSDE"),
                  const QVariant& asistio = QStringLiteral("NO")) {
    const QString h = QString::fromLatin1(hora);
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nTurnos (IdRegistro, Hora, Horario, Fecha, IdProfesional, IdPadron, Asistio, "
            "IdUsuario, TipoTurno, ObraSocial, NroDia) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 'TURNONORMAL', "
            "?, ?)"),
        {id, h, h, ModZelt::FormatoFecha(dia), profesional, paciente, asistio, obra,
         dia.dayOfWeek() % 7 + 1});
}

// A weekly block on weekday 'numero' (1 = Sunday).
inline void Horario(int id, int profesional, int numero, const QString& dia, const char* inicio,
                    const char* fin, const QString& consultorio) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nHorarios (IdHorario, IdProfesional, Dia, Consultorio, HoraInicio, HoraFin, "
            "Duracion, Sobreturnos, Periodicidad, Numero) VALUES (?, ?, ?, ?, ?, ?, 30, 2, "
            "'Semanal', ?)"),
        {id, profesional, dia, consultorio, QString::fromLatin1(inicio), QString::fromLatin1(fin), numero});
}

// The patient and the professionals of the folder's and the annex's tests: PEREZ JUAN
// (document 20111222, born 1985-06-01), the logged-in user named "Dr. Carlos Díaz",
// "Dra. Laura Paz" (user 2, level 1) and a clerk of level 2, whom neither lists.
inline constexpr qlonglong kPaciente = 20111222;
inline void PacienteYProfesionales() {
    ModZelt::Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Dr. Carlos Díaz' WHERE IdUsuario = 1"));
    Profesional(2, "paz", QStringLiteral("Dra. Laura Paz"));
    Profesional(4, "sec", QStringLiteral("Marta Secretaria"), 2, QStringLiteral("Administrativos"));
    Paciente(kPaciente, QStringLiteral("PEREZ JUAN"),
             {QStringLiteral("VARON"), QString(), QString(), 0, 0, QDate(1985, 6, 1)});
}

using Prueba::Elige;

// Ticks the given boxes of a sequencer screen (folder, annex) and prints.
template <class F> void ImprimeMarcadas(F* f, const QList<int>& marcas) {
    for (int i : marcas)
        f->Chk1[i]->setChecked(true);
    Prueba::Pulsa(f, QStringLiteral("cmdImprimir"));
}

// The indexes of the ticked boxes.
inline QList<int> Tildadas(const QVector<QCheckBox*>& tildes) {
    QList<int> r;
    for (int i = 0; i < tildes.size(); ++i)
        if (tildes[i]->isChecked()) r << i;
    return r;
}

// "template|caption|printer" of each report handed over since the outputs were cleared.
inline QStringList Salidas() {
    QStringList r;
    for (const auto& s : ModCrystal::SalidasPruebas())
        r << QStringLiteral("%1|%2|%3")
                 .arg(QFileInfo(s.plantilla).fileName(), s.titulo,
                      s.impresora ? QStringLiteral("impresora") : QStringLiteral("pantalla"));
    return r;
}

// The rows of a statement, each as its columns' texts joined by "|".
inline QStringList Filas(const QString& sql, const QVariantList& valores, const QStringList& columnas) {
    const RsPtr rs = AbreRecordset(sql, valores);
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c;
        for (const QString& n : columnas)
            c << rs->Texto(n);
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace InformesPrueba
