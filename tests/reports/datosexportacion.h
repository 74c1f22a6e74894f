/*
 * Refills a database with a fixed set of rows: Carga empties the tables that Tablas names, then
 * inserts through Fila, one statement a row, all within one transaction. The rows point at one
 * another by the literal ids written in them, so an id changed in one table must be changed
 * wherever else it is used. Most catalogues come first and the patients' records after them, tied
 * to their patient by Perez or Zapata. Carga needs an open connection and a user 1 already
 * present, because nUsuarios is updated but not emptied.
 */
#pragma once
// A small practice for the export: every table a data set reads, emptied and filled with
// a few rows (the reserved rows 0 among them), so each set's file is known line by line.
// Two patients: Pérez (30111222) with a record of every kind on a day of its own, and
// Zapata (30999888), whose locality row is missing.
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

namespace DatosExportacion {

// Stored as IdPadron in Padron and repeated in the patient's records, so the document number is
// itself the key that joins them.
inline constexpr qint64 Perez = 30111222;
// Zapata has a clinical history and a laboratory record as well, so a reading that forgets to
// filter by patient brings in rows that are not Pérez's.
inline constexpr qint64 Zapata = 30999888;

// Every table the data sets read.
inline const QStringList& Tablas() {
    // Built on the first call and shared by reference afterwards. A table that Carga fills must be
    // named here, or the rows of an earlier load would still be there when the same ids are
    // inserted again. nInfoPaciente is emptied but gets no row, which makes it the empty table of
    // the practice.
    static const QStringList t{"Localidades",
                               "ObraTipo",
                               "ObraSocial",
                               "Padron",
                               "nObservaciones",
                               "nInfoPaciente",
                               "nAlimentosGrupos",
                               "nAlimentos",
                               "nComponentes",
                               "nAlimentosComponentes",
                               "nComentarios",
                               "nTablaDiariaDes",
                               "nIngestasRecomendadas",
                               "nCalorias",
                               "nTablaCalorias",
                               "nTablaCaloriasDetalles",
                               "nTablaCaloriasComponentes",
                               "nTablaDiaria",
                               "nTablaDiariaDetalles",
                               "nReemplazos",
                               "nReemplazosDetalles",
                               "nReemplazosGrupos",
                               "nReemplazosSeleccion",
                               "nRecomendaciones",
                               "nRecomendacionesDetalles",
                               "nRecetas",
                               "nRecetasGrupos",
                               "nRecetasDetalles",
                               "nMosaico",
                               "nMosaicoDetalles",
                               "nPlatos",
                               "nPlatosDetalles",
                               "nPlatosImagenes",
                               "nPlatosComentarios",
                               "nPlatoIngesta",
                               "nPlatoComponentes",
                               "nAntropometriaDatos",
                               "nAntropometriaFormulas",
                               "nAntropometria",
                               "nAntropometriaDetallesDatos",
                               "nAntropometriaDetallesFormulas",
                               "nHabitos",
                               "nHabitosRes",
                               "nHabitosDetalle",
                               "nHabitosPre",
                               "nHabitosTabla",
                               "nHistoria",
                               "nHistoriaAntecedentes",
                               "nHistoriaAnteDescri",
                               "nHistoriaAnteDetalles",
                               "nSubMenu",
                               "nPatologias",
                               "nHistoriaLaboratorio",
                               "nAnalisisLaboratorioGrupo",
                               "nAnalisisLaboratorio",
                               "nTurnos",
                               "nHorarios",
                               "Vacaciones",
                               "Feriados"};
    return t;
}

// Inserts one row. The columns are a comma-separated text and the values a list in the same order.
// Nothing here compares their lengths, so a missing value only shows when the database rejects the
// statement. Table and column names are read as Latin-1 and become part of the SQL, while the
// values are bound.
inline void Fila(const char* tabla, const char* columnas, const QVariantList& valores) {
    QStringList marcas;
    // One mark per value, not per column: {1, 7} gives "?, ?" and the statement ends in VALUES (?,
    // ?).
    for (int i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QLatin1String(tabla), QLatin1String(columnas), marcas.join(QStringLiteral(", "))),
        valores);
}

// A Null that still carries the text type, to be bound as SQL NULL. It differs from "", which
// stores an empty text; the rows below use both so that each case is covered.
inline QVariant Nulo() {
    return QVariant(QMetaType(QMetaType::QString));
}

// The practice of the export tests. The user 1 ("Ana Gómez") is the professional of every
// record.
inline void Carga() {
    using ModZelt::Ejecuta;
    // Opened before the first DELETE, so that emptying and refilling are confirmed together by the
    // Confirma at the end.
    ModZelt::Transaccion t;
    // A table name cannot be a bound parameter, so it is joined to the statement. Emptying first
    // lets Carga run again over its own rows without the fixed ids clashing.
    for (const QString& tabla : Tablas())
        Ejecuta(QStringLiteral("DELETE FROM ") + tabla);
    // Only an UPDATE: if user 1 did not exist, no row would change and the records below would
    // point at a professional without a row.
    Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = ? WHERE IdUsuario = 1"),
            {QStringLiteral("Ana Gómez")});

    // Places and insurers.
    const char* loc = "IdLocalidad, Descripcion, CodPostal, Observaciones";
    // Row 0 has blank texts, so a record holding IdLocalidad 0 still finds a partner in a join,
    // and one that shows nothing.
    Fila("Localidades", loc, {0, "", 0, ""});
    Fila("Localidades", loc, {1, "Rosario", 2000, "Centro"});
    // The note is Null here and empty in row 0; an exported line must show both as an empty field.
    Fila("Localidades", loc, {2, "Funes", 2132, Nulo()});
    Fila("ObraTipo", "IdTipo, Descripcion", {0, ""});
    Fila("ObraTipo", "IdTipo, Descripcion", {1, "Prepaga"});
    const char* obra =
        "IdObra, Descripcion, IdTipo, Telefono, Fax, Calle, Numero, Piso, Depto, IdLocalidad, EMail, "
        "Contacto, Observaciones";
    // The reserved insurer points in turn at type 0 and locality 0, so a chain of joins from it
    // finds a row at every step.
    Fila("ObraSocial", obra, {0, "", 0, "", "", "", "", "", "", 0, "", "", ""});
    // The note holds double quotes, which the file writer has to double: Con "copago" is written
    // as "Con ""copago""".
    Fila("ObraSocial", obra,
         {1, "OSDE", 1, "4000", "4001", "Mitre", "10", "1", "A", 1, "info@osde", "Ana", "Con \"copago\""});

    // Patients: the reserved row, Pérez, and Zapata whose locality is gone.
    Fila("Padron", "IdPadron, IdLocalidad, IdObra", {0, 0, 0});
    // Pérez points at locality 1 (Rosario) and insurer 1 (OSDE). The postal code 2000 is a text of
    // the patient's own row, apart from the number 2000 kept in Localidades. Dates go in as
    // year-month-day text.
    Fila("Padron",
         "IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Fecha_Ingreso, Sexo, GrupoSan, EstadoCivil, "
         "Telefono, Celular, Domicilio, Email, CodPostal, IdLocalidad, IdObra, Ocupacion, Observaciones",
         {Perez, "DNI", "Pérez", "Juan", "1980-05-17", "2024-01-10", "M", "0+", "Casado", "4111", "15222",
          "Mitre 10", "jp@x.com", "2000", 1, 1, "Docente", "Alérgico"});
    // Locality 9 is not among the rows 0 to 2 inserted above, so an inner join would lose this
    // patient and an outer join gives a Null locality. Insurer 1 does exist. The columns not named
    // take the table's defaults.
    Fila("Padron", "IdPadron, TipoDoc, Apellido, IdLocalidad, IdObra", {Zapata, "DNI", "Zapata", 9, 1});

    // Foods and nutrients.
    Fila("nAlimentosGrupos", "IdGrupo, Descripcion", {0, ""});
    // Groups 1 and 2 hold one food each, Leche and Carne vacuna, so ordering by group can be told
    // from ordering by food.
    Fila("nAlimentosGrupos", "IdGrupo, Descripcion", {1, "Lácteos"});
    Fila("nAlimentosGrupos", "IdGrupo, Descripcion", {2, "Carnes"});
    const char* alim = "IdAlimento, Descripcion, DescripcionLarga, IdGrupo, Orden, FactorCorreccion, Unidad, "
                       "Protector, PorcionDesde, PorcionHasta, Equivalencia, Cantidad, Porcion, Pais";
    Fila("nAlimentos", alim, {0, "Ninguno", "Ninguno", 0, 0, 1.0, "g", "N", 0, 0, "", 0, "", ""});
    // Both real foods have Orden 1, each within its own group: Orden alone does not decide which
    // comes first, the group must be sorted before it.
    Fila("nAlimentos", alim,
         {5, "Leche", "Leche entera", 1, 1, 1.0, "ml", "S", 100, 200, "1 taza", 250, "1 taza", "Argentina"});
    // The factor 1.25 is the only one with decimals among the foods, so a decimal separator can be
    // checked in this column.
    Fila("nAlimentos", alim,
         {7, "Carne vacuna", "Carne vacuna magra", 2, 1, 1.25, "g", "N", 80, 150, "Un bife", 150, "chico",
          "Argentina"});
    const char* comp = "IdComponente, Descripcion, DescripcionCorta, GrupoIngesta, Orden, Unidad";
    // GrupoIngesta is Null in the reserved nutrient, unlike the blank texts beside it.
    Fila("nComponentes", comp, {0, "Reservado", "", Nulo(), 0, ""});
    Fila("nComponentes", comp, {1, "Energía", "Kcal", "Energía", 1, "kcal"});
    Fila("nComponentes", comp, {2, "Proteínas", "Prot", "Macronutrientes", 2, "g"});
    // The backticks are part of the name. MySQL uses that character to delimit identifiers, so a
    // name like this cannot be pasted as it stands into a quoted column name.
    Fila("nComponentes", comp, {3, "Sodio `Na`", "Na", "Minerales", 3, "mg"});
    const char* valor = "IdAlimento, IdComponente, Valor";
    // The values are sparse on purpose of coverage: food 5 has nutrients 1 and 2, food 7 has 1 and
    // 3. A table of foods by nutrients therefore has a gap in each food's line.
    Fila("nAlimentosComponentes", valor, {5, 1, 61.0});
    Fila("nAlimentosComponentes", valor, {5, 2, 3.2});
    Fila("nAlimentosComponentes", valor, {7, 1, 143.0});
    Fila("nAlimentosComponentes", valor, {7, 3, 0.5});
    Fila("nComentarios", "IdRegistro, IdGrupo, Comentario", {0, 0, ""});
    // Comment 1 is the one that the first line of diet table 1 uses; comment 2 is not used by any
    // line below.
    Fila("nComentarios", "IdRegistro, IdGrupo, Comentario", {1, 1, "Descremada"});
    Fila("nComentarios", "IdRegistro, IdGrupo, Comentario", {2, 2, "Sin grasa"});
    const char* ingesta = "IdRegistro, Descripcion, NroOrden, Porcentaje";
    Fila("nTablaDiariaDes", ingesta, {0, "", 0, 0.0});
    // The percentages 25 and 35.5 add up to 60.5, not 100, so nothing should rely on a complete
    // day here.
    Fila("nTablaDiariaDes", ingesta, {1, "Desayuno", 1, 25.0});
    Fila("nTablaDiariaDes", ingesta, {2, "Almuerzo", 2, 35.5});
    const char* idr =
        "Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor";
    // Rows 1 and 2 form one band, women from 19 to 30, with nutrients 2 and 3; row 3 opens another
    // with nutrient 2 only. The values are texts, and "1.5" keeps its point whatever the locale.
    Fila("nIngestasRecomendadas", idr, {1, 1, "Adultos", "A", 19, 30, 1, "F", 2, "46"});
    Fila("nIngestasRecomendadas", idr, {2, 1, "Adultos", "A", 19, 30, 1, "F", 3, "1.5"});
    Fila("nIngestasRecomendadas", idr, {3, 2, "Niños", "A", 4, 8, 0, "M", 2, "19"});
    // A band whose only row names no nutrient of the catalogue.
    Fila("nIngestasRecomendadas", idr, {4, 3, "Lactancia", "A", 14, 18, 2, "M", 99, "5"});

    // Catalogues of the other subsystems.
    Fila("nReemplazosGrupos", "IdGrupo, Descripcion", {1, "Lácteos y derivados"});
    // Food 7 goes in before food 5, so the order of insertion differs from the order of the ids.
    Fila("nReemplazosSeleccion", "IdGrupo, IdAlimento", {1, 7});
    Fila("nReemplazosSeleccion", "IdGrupo, IdAlimento", {1, 5});
    Fila("nRecomendaciones", "IdRegistro, Descripcion", {0, ""});
    Fila("nRecomendaciones", "IdRegistro, Descripcion", {1, "Beber agua"});
    const char* plato = "Id, Descripcion, Color, Orden, Sistema";
    Fila("nPlatoComponentes", plato, {0, "", "", 0, "S"});
    // Orden runs against the id: Carnes (id 2, Orden 1) comes before Verduras (id 1, Orden 2) when
    // the rows are sorted by Orden.
    Fila("nPlatoComponentes", plato, {1, "Verduras", "", 2, "S"});
    Fila("nPlatoComponentes", plato, {2, "Carnes", "", 1, "S"});
    const char* dato = "IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo";
    Fila("nAntropometriaDatos", dato, {0, "", "", 0, 0, "S"});
    Fila("nAntropometriaDatos", dato, {1, "Peso", "Básicos", 1, 1, "S"});
    Fila("nAntropometriaDatos", dato, {2, "Talla", "Básicos", 1, 2, "S"});
    // The only measure with Activo "N", and the only one of group 2: a filter on active measures
    // drops the whole group. Its Orden starts again at 1, as it counts within the group.
    Fila("nAntropometriaDatos", dato, {3, "Cintura", "Perímetros", 2, 1, "N"});
    Fila("nAntropometriaFormulas", "IdRegistro, Descripcion, Orden, IdGrupo, Activo", {1, "IMC", 1, 1, "S"});
    Fila("nAnalisisLaboratorioGrupo", "IdGrupo, Descripcion, Orden", {0, "", 0});
    Fila("nAnalisisLaboratorioGrupo", "IdGrupo, Descripcion, Orden", {1, "Hematología", 1});
    const char* analisis =
        "IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad";
    Fila("nAnalisisLaboratorio", analisis, {0, "", 0, 0, "", 0.0, 0.0, "S", ""});
    // Desde and Hasta repeat as numbers the limits that ValorReferencia gives as the text
    // "70-110"; change the three together.
    Fila("nAnalisisLaboratorio", analisis, {1, "Glucemia", 1, 1, "70-110", 70.0, 110.0, "S", "mg/dl"});
    Fila("nSubMenu", "IdSubMenu, IdMenu, NombreSubMenu", {1, 1, "Cardiovasculares"});
    Fila("nSubMenu", "IdSubMenu, IdMenu, NombreSubMenu", {2, 1, "Digestivas"});
    const char* pato = "Id, Nombre, Activo, Orden, IdSubMenu, Modifica";
    Fila("nPatologias", pato, {0, "", "S", 0.0, 0, "N"});
    // Orden counts within each submenu: 1 and 2 for Hipertensión and Arritmia in submenu 1, and 1
    // again for Gastritis in submenu 2. Sorted by id alone, Gastritis would fall between the other
    // two and split their group.
    Fila("nPatologias", pato, {1, "Hipertensión", "S", 1.0, 1, "N"});
    Fila("nPatologias", pato, {2, "Gastritis", "S", 1.0, 2, "N"});
    Fila("nPatologias", pato, {3, "Arritmia", "S", 2.0, 1, "N"});
    // The questions' Orden is the reverse of their ids, so sorting by one or the other gives
    // different results; in nHabitosTabla the two agree.
    Fila("nHabitosPre", "IdRegistro, Descripcion, Orden", {1, "¿Desayuna?", 2});
    Fila("nHabitosPre", "IdRegistro, Descripcion, Orden", {2, "¿Come verduras?", 1});
    Fila("nHabitosTabla", "IdRegistro, Descripcion, Orden", {1, "Frutas", 1});
    Fila("nHabitosTabla", "IdRegistro, Descripcion, Orden", {2, "Gaseosas", 2});
    Fila("nRecetasGrupos", "IdGrupo, Descripcion", {1, "Postres"});
    Fila("nPlatoIngesta", "Id, Descripcion, Orden, IdIngesta", {1, "Desayuno", 1, 1});
    Fila("nPlatoIngesta", "Id, Descripcion, Orden, IdIngesta", {2, "Almuerzo", 2, 2});

    // The schedule.
    Fila("nHorarios",
         "IdHorario, IdProfesional, IdEspecialidad, Dia, Consultorio, HoraInicio, HoraFin, Duracion, "
         "Sobreturnos, Periodicidad, Numero, Observaciones",
         {1, 1, 0, "Lunes", "Consultorio 1", "08:00", "12:00", 20, 0, "Semanal", 1, "Mañana"});
    Fila("Feriados", "IdRegistro, Dia, Descripcion, Observaciones",
         {1, "2024-05-01", "Día del Trabajador", ""});
    // A Null note against the empty one of the previous holiday: two stored values, one and the
    // same empty field in a file.
    Fila("Feriados", "IdRegistro, Dia, Descripcion, Observaciones", {2, "2024-12-25", "Navidad", Nulo()});
    // The only leave, from 1 to 15 July, belongs to user 1, as the schedule block and the booking
    // do.
    Fila("Vacaciones", "IdRegistro, IdProfesional, Motivo, Desde, Hasta, Observaciones",
         {1, 1, "Congreso", "2024-07-01", "2024-07-15", "Córdoba"});

    // Pérez's records, one day each.
    Fila(
        "nTurnos",
        "IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, IdPadron, Asistio, IdUsuario, TipoTurno, "
        "ObraSocial, NroDia, Observaciones, Tabla",
        {1, "09:00", "09:00", 1, "2024-03-05", 1, Perez, "S", 1, "Primera vez", "OSDE", 2, "", "nTurn"});
    // Id 1 has the later date, 1 February against 5 January for id 2, so sorting by date and
    // sorting by id give opposite orders.
    Fila("nObservaciones", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
         {1, Perez, "2024-02-01", "Control", 1, "nObse"});
    Fila("nObservaciones", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
         {2, Perez, "2024-01-05", "Primera", 1, "nObse"});
    const char* hist =
        "IdRegistro, IdProfesional, IdUsuario, Fecha, Descripcion, IdPadron, Tabla, Observaciones";
    Fila("nHistoria", hist, {1, 1, 1, "2024-03-06", "Dolor abdominal", Perez, "nHist", "Consulta"});
    Fila("nHistoria", hist, {3, 1, 1, "2024-04-01", "Mejoría", Perez, "nHist", "Seguimiento"});
    // Zapata's entry of 7 March lies between Pérez's of 6 March and 1 April, and its id 2 between
    // 1 and 3. Without a filter by patient it would appear in the middle of Pérez's entries.
    Fila("nHistoria", hist, {2, 1, 1, "2024-03-07", "Control", Zapata, "nHist", "Zapata"});
    Fila("nHistoriaAntecedentes", "IdRegistro, IdPadron, Fecha, IdUsuario, Tabla, Observaciones",
         {1, Perez, "2024-01-15", 1, "nAnte", "Antecedentes"});
    // Pathologies 1 and 3 share submenu 1, so two detail rows belong to a single group with a
    // single free text.
    Fila("nHistoriaAnteDetalles", "IdRegistro, IdPatologia, IdSubMenu", {1, 1, 1});
    Fila("nHistoriaAnteDetalles", "IdRegistro, IdPatologia, IdSubMenu", {1, 3, 1});
    // Digestive pathologies without the group's free text: no line.
    Fila("nHistoriaAnteDetalles", "IdRegistro, IdPatologia, IdSubMenu", {1, 2, 2});
    // The free text is tied to the patient and the submenu, not to a record, and has pathology 0
    // because it speaks for the group. Only submenu 1 has one.
    Fila("nHistoriaAnteDescri", "IdPadron, IdPatologia, Descripcion, IdSubMenu",
         {Perez, 0, "Padre hipertenso", 1});
    const char* lab = "IdRegistro, IdProfesional, IdUsuario, Fecha, Descripcion, IdPadron, Tabla, "
                      "ValoresAnormales, Observaciones";
    Fila("nHistoriaLaboratorio", lab,
         {1, 1, 1, "2024-02-20", "Rutina", Perez, "nLabo", "Glucemia alta", "Ayunas"});
    Fila("nHistoriaLaboratorio", lab, {2, 1, 1, "2024-02-22", "Rutina", Zapata, "nLabo", "", "Zapata"});
    Fila("nHabitos", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
         {1, Perez, "2024-01-20", "", 1, "nAlim"});
    // Ids 1 and 2 exist both in nHabitosPre and in nHabitosTabla, so a join to the wrong one would
    // still find rows; only the texts would give it away.
    Fila("nHabitosRes", "IdRegistro, IdTabla, Respuesta", {1, 1, "Sí"});
    Fila("nHabitosRes", "IdRegistro, IdTabla, Respuesta", {1, 2, "Poco"});
    Fila("nHabitosDetalle", "IdRegistro, IdTabla, Dia, Semana", {1, 1, "2", "10"});
    Fila("nHabitosDetalle", "IdRegistro, IdTabla, Dia, Semana", {1, 2, "0", "1"});
    Fila("nAntropometria",
         "IdRegistro, IdPadron, Fecha, PesoIdeal, PICorregido, Observaciones, IdUsuario, Tabla",
         {1, Perez, "2024-02-10", 70.0, 68.0, "Inicial", 1, "nAntr"});
    // Measures 1 and 2 are Peso and Talla, 72.5 and 175. The inactive measure 3 has no value in
    // this record.
    Fila("nAntropometriaDetallesDatos", "IdRegistro, IdDatos, Valor", {1, 1, 72.5});
    Fila("nAntropometriaDetallesDatos", "IdRegistro, IdDatos, Valor", {1, 2, 175.0});
    // Agrees with the two values above: 72.5 / (1.75 x 1.75) = 23.67. The result is stored, not
    // computed here, so a change of weight or height needs a new figure.
    Fila("nAntropometriaDetallesFormulas", "IdRegistro, IdFormula, Valor, Resultado",
         {1, 1, 23.67, "Normal"});
    // The figures agree with each other: 55, 15 and 30 percent of 2000 kcal are 1100, 300 and 600,
    // which at 4, 4 and 9 kcal per gram make 275, 75 and 66.7 g. GastoMetaTotal is 1600 x 1.5 x
    // 1.0 = 2400.
    Fila(
        "nCalorias",
        "IdRegistro, MetodoPractico, EcuMiffin, EcuHarris, Calorias, Hidratos, Proteinas, Grasas, KHidratos, "
        "KProteinas, KGrasas, GHidratos, GProteinas, GGrasas, PesoIdeal, FactorAct, Fecha, Observaciones, "
        "IdPadron, GastoMeta, GastoMetaTotal, EcuFAO, FactorInj, IdUsuario, InstitutoMedicina, Tabla",
        {1,     2100.0, 1650.5, 1700.0, 2000.0, 55.0, 15.0,   30.0,         1100.0,
         300.0, 600.0,  275.0,  75.0,   66.7,   70.0, 1.5,    "2024-02-15", "Plan",
         Perez, 1600.0, 2400.0, 1680.0, 1.0,    1,    2050.0, "nCalo"});
    const char* tabla =
        "IdRegistro, Observaciones, Fecha, IdPadron, IdCalorias, IdUsuario, CategoriaIDR, Tabla";
    // IdCalorias 1 ties the diet table to the calorie record above, and the distribution further
    // down points back at this table with IdTablaCalorias 1.
    Fila("nTablaCalorias", tabla, {1, "Dieta hipocalórica", "2024-02-16", Perez, 1, 1, "Adultos", "nTabl"});
    // A table without nutrient totals.
    Fila("nTablaCalorias", tabla, {3, "Sin totales", "2024-02-14", Perez, 1, 1, "Adultos", "nTabl"});
    const char* linea = "IdRegistro, IdAlimento, Cantidad, Linea, Equivalencia, IdComentario, OtroComentario";
    // The lines belong to table 1 only; table 3 has neither lines nor totals. This one takes
    // comment 1, "Descremada", and the next takes the blank comment 0.
    Fila("nTablaCaloriasDetalles", linea, {1, 5, 250.0, 1, "1 taza", 1, ""});
    Fila("nTablaCaloriasDetalles", linea, {1, 7, 150.0, 2, "Un bife", 0, ""});
    // The totals are entered as they are; nothing here derives them from the lines. Only nutrients
    // 1 and 2 have one.
    Fila("nTablaCaloriasComponentes", "IdRegistro, IdComponente, Total", {1, 1, 1800.5});
    Fila("nTablaCaloriasComponentes", "IdRegistro, IdComponente, Total", {1, 2, 90.0});
    Fila("nTablaDiaria", "IdRegistro, Observaciones, Fecha, IdPadron, IdTablaCalorias, IdUsuario, Tabla",
         {1, "Distribución", "2024-02-17", Perez, 1, 1, "nDist"});
    const char* dist = "IdRegistro, IdAlimento, IdDiaria, Cantidad, Equivalencia, Linea";
    // Linea 2 goes in before Linea 1, so the lines come out in order only if the reading sorts
    // them.
    Fila("nTablaDiariaDetalles", dist, {1, 7, 2, 150.0, "Un bife", 2});
    Fila("nTablaDiariaDetalles", dist, {1, 5, 1, 200.0, "1 vaso", 1});
    Fila("nRecomendacionesDetalles", "IdRegistro, IdPadron, IdUsuario", {1, Perez, 1});
    Fila("nReemplazos", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario",
         {1, Perez, "2024-02-18", "Lista 1", 1});
    // 250 of food 5 are exchanged for 100 of food 7: both ids point into nAlimentos, so its name
    // has to be looked up twice.
    Fila("nReemplazosDetalles", "IdRegistro, IdAlimento, Cantidad1, IdAlimentoReem, Cantidad2, Equivalencia",
         {1, 5, 250.0, 7, 100.0, "1 porción"});
    // The preparation contains a line break, which would cut the exported line in two unless the
    // field is quoted.
    Fila("nRecetas",
         "IdReceta, Descripcion, IdGrupo, Porciones, Pais, IdUsuario, Preparacion, TiempoElaboracion, "
         "TiempoCoccion",
         {1, "Flan", 1, "4", "Argentina", 1, "Batir\ny hornear", "30 min", "1 hora"});
    Fila("nRecetasDetalles",
         "IdReceta, IdAlimento, Cantidad, Hidratos, Proteinas, Grasas, Calorias, Linea, Equivalencia, "
         "IdComentario, OtroComentario",
         {1, 5, 500.0, 25.0, 16.0, 17.0, 310.0, 1, "2 tazas", 0, ""});
    Fila("nMosaico", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
         {1, Perez, "2024-02-19", "Semana 1", 1, "nMosa"});
    // Only the first two days have text, so five empty fields follow each other and must keep
    // their places.
    Fila("nMosaicoDetalles", "IdRegistro, IdIngesta, Dia1, Dia2, Dia3, Dia4, Dia5, Dia6, Dia7",
         {1, 1, "Té", "Café", "", "", "", "", ""});
    Fila("nPlatos", "IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario, Tabla",
         {1, Perez, "2024-02-21", "Almuerzos", 1, "nPlat"});
    // Two bytes are enough for picture 1 to exist, which is what the next row needs; the content
    // is not a real image.
    Fila("nPlatosImagenes", "IdRegistro, Imagen", {1, QByteArray("BM")});
    Fila("nPlatosDetalles", "IdRegistro, IdPlatoIngesta, IdImagen", {1, 2, 1});
    // A meal whose picture is gone from the gallery: no line.
    Fila("nPlatosDetalles", "IdRegistro, IdPlatoIngesta, IdImagen", {1, 1, 99});
    // Meal 1 has a comment although its picture is missing, so comments and pictures cannot be
    // assumed to come in pairs.
    Fila("nPlatosComentarios", "IdRegistro, IdPlatoIngesta, Observaciones", {1, 1, "Bien"});
    Fila("nPlatosComentarios", "IdRegistro, IdPlatoIngesta, Observaciones", {1, 2, "Poca verdura"});
    // Has to stay after the last insert, so that the whole practice is confirmed and not a part of
    // it.
    t.Confirma();
}

} // namespace DatosExportacion
