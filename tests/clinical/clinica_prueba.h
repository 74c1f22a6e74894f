#pragma once
// Helpers of the clinical history's tests: a small catalogue of groups and pathologies in
// place of the shipped one, patients, users and stored backgrounds.
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "tests/common/prueba.h"

#include <QStringList>
#include <QTest>
#include <QVariant>

namespace ClinicaPrueba {

// Two top nodes and three groups: A (slot 10) and B (slot 20) under the first, C (no slot
// row) under the second. In A: Beta and Gamma share order 1 (Beta has the lower Id),
// Alfa is 2, Delta is inactive. In B: Épsilon, and "descripción" in small letters, which
// is an ordinary pathology. In C: Zeta.
inline void Catalogo() {
    using ModZelt::Ejecuta;
    Ejecuta(QStringLiteral("DELETE FROM nPatologias"));
    Ejecuta(QStringLiteral("DELETE FROM nSubMenu"));
    Ejecuta(QStringLiteral("DELETE FROM nMenu"));
    Ejecuta(
        QStringLiteral("INSERT INTO nMenu (IdMenu, NombreMenu) VALUES (1, 'Personales'), (2, 'Familiares')"));
    Ejecuta(QStringLiteral("INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (0, 0, ''), "
                           "(1, 1, 'Grupo A'), (2, 1, 'Grupo B'), (3, 2, 'Grupo C')"));
    const struct {
        int id;
        const char* nombre;
        const char* activo;
        int orden;
        int grupo;
        const char* modifica;
    } filas[] = {{0, "", "N", 0, 0, "N"},
                 {10, "Descripción", "N", 0, 1, "N"},
                 {11, "Alfa", "S", 2, 1, "S"},
                 {12, "Beta", "S", 1, 1, "S"},
                 {13, "Gamma", "S", 1, 1, "S"},
                 {14, "Delta", "N", 3, 1, "S"},
                 {20, "Descripción", "N", 0, 2, "N"},
                 {21, "Épsilon", "S", 1, 2, "S"},
                 {22, "descripción", "S", 2, 2, "S"},
                 {31, "Zeta", "S", 1, 3, "S"}};
    for (const auto& f : filas)
        Ejecuta(QStringLiteral("INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {f.id, QString::fromUtf8(f.nombre), QString::fromLatin1(f.activo), f.orden, f.grupo,
                 QString::fromLatin1(f.modifica)});
}

inline void Paciente(qlonglong id, const QString& apellido, int localidad = 1, int obra = 1) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, Telefono, "
            "Domicilio, IdLocalidad, IdObra, IdCategoria) VALUES "
            "(?, 'DNI', ?, '', '1980-01-15', 'MUJER', '4455-6677', 'Belgrano 120', ?, ?, 1)"),
        {id, apellido, localidad, obra});
}

inline void Usuario(int id, const QString& nombre) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, Nombre, "
                                    "Categoria) VALUES (?, ?, 1, ?, 'Profesionales')"),
                     {id, nombre.toUpper(), nombre});
}

// A stored background: its header, then "pathology:group" pairs and "slot:text" texts (each
// under its slot's group).
inline void Antecedentes(qlonglong paciente, int cabecera, const QStringList& pares,
                         const QStringList& textos = {}, const char* fecha = "2024-01-10", int usuario = 5) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nHistoriaAntecedentes (IdRegistro, IdPadron, Fecha, IdUsuario) "
                       "VALUES (?, ?, ?, ?)"),
        {cabecera, paciente, QString::fromLatin1(fecha), usuario});
    for (const QString& p : pares) {
        const QStringList d = p.split(QLatin1Char(':'));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nHistoriaAnteDetalles (IdRegistro, IdPatologia, IdSubMenu) "
                           "VALUES (?, ?, ?)"),
            {cabecera, d[0].isEmpty() ? QVariant() : QVariant(d[0].toInt()), d[1].toInt()});
    }
    for (const QString& t : textos) {
        const int dos = t.indexOf(QLatin1Char(':'));
        const int ranura = t.left(dos).toInt();
        const int grupo =
            ModZelt::ValorUnico(QStringLiteral("SELECT IdSubMenu FROM nPatologias WHERE Id = ?"), {ranura})
                .toInt();
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nHistoriaAnteDescri (IdPadron, IdPatologia, Descripcion, "
                           "IdSubMenu) VALUES (?, ?, ?, ?)"),
            {paciente, ranura, t.mid(dos + 1), grupo});
    }
}

// The stored pairs of a patient's background as "pathology:group", sorted.
inline QStringList ParesGuardados(qlonglong paciente) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT d.IdPatologia, d.IdSubMenu FROM nHistoriaAnteDetalles d "
                                     "INNER JOIN nHistoriaAntecedentes h ON d.IdRegistro = h.IdRegistro "
                                     "WHERE h.IdPadron = ?"),
                      {paciente});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdPatologia")) + QLatin1Char(':') +
                 rs->Texto(QStringLiteral("IdSubMenu"));
    r.sort();
    return r;
}

// The stored texts of a patient as "slot:group:text", by slot.
inline QStringList TextosGuardados(qlonglong paciente) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdPatologia, IdSubMenu, Descripcion FROM "
                                     "nHistoriaAnteDescri WHERE IdPadron = ? ORDER BY IdPatologia"),
                      {paciente});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringList{rs->Texto(QStringLiteral("IdPatologia")), rs->Texto(QStringLiteral("IdSubMenu")),
                         rs->Texto(QStringLiteral("Descripcion"))}
                 .join(QLatin1Char(':'));
    return r;
}

// The laboratory catalogue in place of the shipped one. Groups: Química (Orden 1), Hemograma
// (Orden 2) and Orina (Orden 3, no analyses). In Química: Glucosa 70 to 110, Colesterol
// only an upper bound of 200, Urea inactive. In Hemograma: Hemoglobina 12 to 16,
// Plaquetas without bounds, Ferritina with a lower bound of 30 and an upper one of 0.
// Huérfano names a group that does not exist. The sheet lists, from row 1: the header
// Química, Glucosa, Colesterol, the header Hemograma, Hemoglobina, Plaquetas, Ferritina.
inline void CatalogoLaboratorio() {
    using ModZelt::Ejecuta;
    Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorio"));
    Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorioGrupo"));
    Ejecuta(QStringLiteral("INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES "
                           "(0, '', 0), (1, 'Hemograma', 2), (2, 'Química', 1), (3, 'Orina', 3)"));
    const struct {
        int id;
        const char* nombre;
        int grupo, orden;
        const char* referencia;
        QVariant desde, hasta;
        const char* activo;
        const char* unidad;
    } filas[] = {{0, "", 0, 0, "", QVariant(), QVariant(), "N", ""},
                 {10, "Glucosa", 2, 1, "70 a 110", 70, 110, "S", "mg/dL"},
                 {11, "Colesterol", 2, 2, "Menor a 200", QVariant(), 200, "S", "mg/dL"},
                 {12, "Urea", 2, 3, "10 a 50", 10, 50, "N", "mg/dL"},
                 {20, "Hemoglobina", 1, 1, "12 a 16", 12, 16, "S", "g/dL"},
                 {21, "Plaquetas", 1, 2, "Ver informe", QVariant(), QVariant(), "S", "/mm³"},
                 {22, "Ferritina", 1, 3, "Desde 30", 30, 0, "S", "ng/mL"},
                 {30, "Huérfano", 9, 1, "", 1, 2, "S", ""}};
    for (const auto& f : filas)
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, "
                    "ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {f.id, QString::fromUtf8(f.nombre), f.grupo, f.orden, QString::fromUtf8(f.referencia),
                 f.desde.isValid() ? f.desde : QVariant(QMetaType::fromType<double>()),
                 f.hasta.isValid() ? f.hasta : QVariant(QMetaType::fromType<double>()),
                 QString::fromLatin1(f.activo), QString::fromUtf8(f.unidad)});
}

// A stored laboratory sheet with its results ("IdAnalisis:Valor", the value in the point
// form).
inline void HojaLaboratorio(int id, qlonglong paciente, const char* fecha, const QString& observaciones,
                            const QString& anormales, const QStringList& resultados, int usuario = 3) {
    ModZelt::Ejecuta(
        QStringLiteral(
            "INSERT INTO nHistoriaLaboratorio (IdRegistro, IdProfesional, IdUsuario, Fecha, "
            "Descripcion, IdPadron, Tabla, ValoresAnormales) VALUES (?, ?, ?, ?, ?, ?, 'nLabo', ?)"),
        {id, usuario, usuario, QString::fromLatin1(fecha), observaciones, paciente, anormales});
    for (const QString& r : resultados) {
        const QStringList d = r.split(QLatin1Char(':'));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nHistoriaLaboratorioDetalle (IdRegistro, IdAnalisis, Valor) "
                           "VALUES (?, ?, ?)"),
            {id, d[0].toInt(), d[1].toDouble()});
    }
}

// The stored results of a sheet as "IdAnalisis:Valor" (the value as a number in the point
// form), by analysis.
inline QStringList ResultadosGuardados(int id) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdAnalisis, Valor FROM nHistoriaLaboratorioDetalle "
                                                  "WHERE IdRegistro = ? ORDER BY IdAnalisis"),
                                   {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdAnalisis")) + QLatin1Char(':') +
                 QString::number(rs->Valor(QStringLiteral("Valor")).toDouble());
    return r;
}

// A trigger that makes a statement on a table fail, on either engine: 'momento' is
// "BEFORE INSERT" or "BEFORE DELETE", 'condicion' a test on NEW or OLD.
inline void FallaForzada(const QString& tabla, const QString& momento, const QString& condicion) {
    if (Prueba::EnMariaDB())
        ModZelt::Ejecuta(
            QStringLiteral("CREATE TRIGGER falla_forzada %1 ON %2 FOR EACH ROW BEGIN IF %3 THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla forzada'; END IF; END")
                .arg(momento, tabla, condicion));
    else
        ModZelt::Ejecuta(QStringLiteral("CREATE TRIGGER falla_forzada %1 ON %2 WHEN %3 BEGIN "
                                        "SELECT RAISE(ABORT, 'falla forzada'); END")
                             .arg(momento, tabla, condicion));
}

inline void QuitaFallaForzada() {
    ModZelt::Ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS falla_forzada"));
}

// The eating-habits catalogues in place of the shipped ones: "Id:Descripción:Orden"
// entries of nHabitosPre or nHabitosTabla (an empty order is stored as Null).
inline void LlenaCatalogoHabitos(const QString& tabla, const QStringList& filas) {
    ModZelt::Ejecuta(QStringLiteral("DELETE FROM ") + tabla);
    for (const QString& f : filas) {
        const QStringList d = f.split(QLatin1Char(':'));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO ") + tabla +
                QStringLiteral(" (IdRegistro, Descripcion, Orden) VALUES (?, ?, ?)"),
            {d[0].toInt(), d[1], d[2].isEmpty() ? QVariant(QMetaType::fromType<int>()) : d[2].toInt()});
    }
}

// The questions and foods of the habits tests. Questions by order: 3 "¿Quién cocina?",
// 1 "¿Cuántas comidas hace?", 2 "¿Toma agua?"; foods by order: 2 "Pan", 1 "Leche",
// 4 "Frutas", 3 "Carne vacuna".
inline void CatalogosDeHabitos() {
    LlenaCatalogoHabitos(QStringLiteral("nHabitosPre"),
                         {QStringLiteral("1:¿Cuántas comidas hace?:20"), QStringLiteral("2:¿Toma agua?:30"),
                          QStringLiteral("3:¿Quién cocina?:10")});
    LlenaCatalogoHabitos(QStringLiteral("nHabitosTabla"),
                         {QStringLiteral("1:Leche:20"), QStringLiteral("2:Pan:10"),
                          QStringLiteral("3:Carne vacuna:40"), QStringLiteral("4:Frutas:30")});
}

// A stored habits record: its header, answers "IdTabla:Respuesta" and frequencies
// "IdTabla:Dia:Semana" (an answer "IdTabla" alone is stored as Null).
inline void RegistroHabitos(int id, qlonglong paciente, const char* fecha, const QVariant& observaciones,
                            const QStringList& respuestas = {}, const QStringList& frecuencias = {},
                            int usuario = 3) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha, Observaciones, "
                                    "IdUsuario) VALUES (?, ?, ?, ?, ?)"),
                     {id, paciente, QString::fromLatin1(fecha),
                      observaciones.isValid() ? observaciones : QVariant(QMetaType::fromType<QString>()),
                      usuario});
    for (const QString& r : respuestas) {
        const int dos = r.indexOf(QLatin1Char(':'));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nHabitosRes (IdRegistro, IdTabla, Respuesta) VALUES (?, ?, ?)"),
            {id, r.left(dos).toInt(),
             dos < 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.mid(dos + 1))});
    }
    for (const QString& r : frecuencias) {
        const QStringList d = r.split(QLatin1Char(':'));
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nHabitosDetalle (IdRegistro, IdTabla, Dia, Semana) VALUES (?, ?, ?, ?)"),
            {id, d[0].toInt(), d.value(1), d.value(2)});
    }
}

// The stored answers of a record as "IdTabla:Respuesta", and its frequencies as
// "IdTabla:Dia:Semana", by IdTabla.
inline QStringList RespuestasGuardadas(int registro) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdTabla, Respuesta FROM nHabitosRes WHERE "
                                                  "IdRegistro = ? ORDER BY IdTabla"),
                                   {registro});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdTabla")) + QLatin1Char(':') + rs->Texto(QStringLiteral("Respuesta"));
    return r;
}

inline QStringList FrecuenciasGuardadas(int registro) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdTabla, Dia, Semana FROM nHabitosDetalle WHERE "
                                                  "IdRegistro = ? ORDER BY IdTabla"),
                                   {registro});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << QStringList{rs->Texto(QStringLiteral("IdTabla")), rs->Texto(QStringLiteral("Dia")),
                         rs->Texto(QStringLiteral("Semana"))}
                 .join(QLatin1Char(':'));
    return r;
}

} // namespace ClinicaPrueba
