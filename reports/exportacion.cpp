/*
 * Turns the key of an export set into the SQL statement that reads it and the column headings that
 * go with it. A static catalogue holds each set's columns and its FROM or ORDER BY text, and the
 * statement is assembled from these. Sets with one column per nutrient have no column list: their
 * table is dropped, created again from the current nutrient catalogue and filled before the
 * statement is handed out. Headings and selected columns are both produced in the same order, so
 * they pair by position. The pivot tables live in the database under fixed names, so a rebuild
 * replaces whatever an earlier one left there.
 */
#include "reports/exportacion.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/lotes.h"
#include "core/database/numeros.h"
#include "patients/padron.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

using namespace ModZelt;

namespace Exportacion {

namespace {

// The patient's two first columns of the sets about patients.
constexpr Columna Documento{"Documento", "Padron.IdPadron"};
// Both constants name Padron directly, so a set may use them only if its FROM text joins Padron
// under that name. They are used apart where needed: nTurnos takes its document from
// nTurnos.IdPadron and only the surname from here, while TablaAlimentos heads the surname as
// Paciente.
constexpr Columna Apellido{"Apellido", "Padron.Apellido"};

// Builds the catalogue once, for Conjuntos(). An entry holds the key, the preparation, the columns
// as heading and SQL source, and the text that follows the select list. The key is what callers
// ask for and need not be a table: nLocalidades reads from Localidades. An empty column list goes
// with a pivot preparation, and its text then holds just an ORDER BY over the pivot's fixed
// columns, since the FROM is added later.
QVector<Conjunto> Lista() {
    using P = Preparacion;
    // The joins are INNER, so they also filter: a patient whose IdLocalidad or IdObra has no match
    // is absent from the Padron set. Some sets join tables from which they select nothing, as
    // nHistoria does with Localidades and ObraSocial; taking those joins out could let more rows
    // through. Conditions such as IdGrupo <> 0 leave the row numbered 0 out of the listing.
    // PacientesDetalles is the one entry with a placeholder, and SentenciaConjunto supplies its
    // value.
    return {
        {QStringLiteral("nAlimentos"),
         P::Ninguna,
         {{"Codigo", "nAlimentos.IdAlimento"},
          {"Grupo", "nAlimentosGrupos.Descripcion"},
          {"Orden", "nAlimentos.Orden"},
          {"Descripcion", "nAlimentos.Descripcion"},
          {"Unidad", "nAlimentos.Unidad"},
          {"FactorCorreccion", "nAlimentos.FactorCorreccion"},
          {"Protector", "nAlimentos.Protector"},
          {"Equivalencia", "nAlimentos.Equivalencia"},
          {"Cantidad", "nAlimentos.Cantidad"},
          {"Porcion", "nAlimentos.Porcion"},
          {"PorcionDesde", "nAlimentos.PorcionDesde"},
          {"PorcionHasta", "nAlimentos.PorcionHasta"},
          {"Pais", "nAlimentos.Pais"}},
         QStringLiteral("FROM nAlimentos INNER JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = "
                        "nAlimentosGrupos.IdGrupo ORDER BY nAlimentos.IdAlimento")},
        {QStringLiteral("nAlimentosGrupos"),
         P::Ninguna,
         {{"Codigo", "IdGrupo"}, {"Descripcion", "Descripcion"}},
         QStringLiteral("FROM nAlimentosGrupos WHERE IdGrupo <> 0 ORDER BY Descripcion")},
        {QStringLiteral("AlimentosComponentes"), P::AlimentosAgrupado, {}, QStringLiteral("ORDER BY Codigo")},
        {QStringLiteral("nComponentes"),
         P::Ninguna,
         {{"Codigo", "IdComponente"},
          {"Descripcion", "Descripcion"},
          {"DescripcionCorta", "DescripcionCorta"},
          {"GrupoIngesta", "GrupoIngesta"},
          {"Orden", "Orden"},
          {"Unidad", "Unidad"}},
         QStringLiteral("FROM nComponentes")},
        {QStringLiteral("nTablaDiariaDes"),
         P::Ninguna,
         {{"Codigo", "IdRegistro"},
          {"Descripcion", "Descripcion"},
          {"Orden", "NroOrden"},
          {"Kcal", "Porcentaje"}},
         QStringLiteral("FROM nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden")},
        {QStringLiteral("nReemplazosSeleccion"),
         P::Ninguna,
         {{"Grupo", "nReemplazosGrupos.Descripcion"},
          {"Codigo", "nAlimentos.IdAlimento"},
          {"Descripcion", "nAlimentos.Descripcion"}},
         QStringLiteral("FROM nAlimentos INNER JOIN nReemplazosSeleccion ON nAlimentos.IdAlimento = "
                        "nReemplazosSeleccion.IdAlimento INNER JOIN nReemplazosGrupos ON "
                        "nReemplazosSeleccion.IdGrupo = nReemplazosGrupos.IdGrupo ORDER BY "
                        "nReemplazosSeleccion.IdGrupo, nAlimentos.IdGrupo, nAlimentos.Orden")},
        {QStringLiteral("nComentarios"),
         P::Ninguna,
         {{"Grupo", "nAlimentosGrupos.Descripcion"}, {"Comentario", "nComentarios.Comentario"}},
         QStringLiteral("FROM nComentarios INNER JOIN nAlimentosGrupos ON nComentarios.IdGrupo = "
                        "nAlimentosGrupos.IdGrupo WHERE nComentarios.IdRegistro <> 0 ORDER BY "
                        "nComentarios.IdGrupo")},
        {QStringLiteral("nRecomendaciones"),
         P::Ninguna,
         {{"Codigo", "IdRegistro"}, {"Descripcion", "Descripcion"}},
         QStringLiteral("FROM nRecomendaciones")},
        {QStringLiteral("nIngestasRecomendadas"),
         P::IngestasAgrupada,
         {},
         QStringLiteral("ORDER BY Orden, Categoria")},
        {QStringLiteral("nPlatoComponentes"),
         P::Ninguna,
         {{"Codigo", "Id"}, {"Descripcion", "Descripcion"}, {"Orden", "Orden"}},
         QStringLiteral("FROM nPlatoComponentes WHERE Id <> 0 ORDER BY Orden")},
        {QStringLiteral("nAntropometriaDatos"),
         P::Ninguna,
         {{"Codigo", "IdRegistro"}, {"Descripcion", "Descripcion"}, {"Grupo", "Grupo"}, {"Orden", "Orden"}},
         QStringLiteral(
             "FROM nAntropometriaDatos WHERE IdRegistro <> 0 AND Activo = 'S' ORDER BY IdGrupo, Orden")},
        {QStringLiteral("nAnalisisLaboratorio"),
         P::Ninguna,
         {{"Codigo", "nAnalisisLaboratorio.IdAnalisis"},
          {"Grupo", "nAnalisisLaboratorioGrupo.Descripcion"},
          {"Unidad", "nAnalisisLaboratorio.Unidad"},
          {"Descripcion", "nAnalisisLaboratorio.Descripcion"},
          {"ValoresNormales", "nAnalisisLaboratorio.ValorReferencia"},
          {"ValorMinimo", "nAnalisisLaboratorio.Desde"},
          {"ValorMaximo", "nAnalisisLaboratorio.Hasta"}},
         QStringLiteral("FROM nAnalisisLaboratorio INNER JOIN nAnalisisLaboratorioGrupo ON "
                        "nAnalisisLaboratorio.IdGrupo = nAnalisisLaboratorioGrupo.IdGrupo WHERE "
                        "nAnalisisLaboratorio.IdAnalisis <> 0 ORDER BY nAnalisisLaboratorio.IdGrupo, "
                        "nAnalisisLaboratorio.Orden")},
        {QStringLiteral("nPatologias"),
         P::Ninguna,
         {{"Descripcion", "nPatologias.Nombre"}, {"Grupo", "nSubMenu.NombreSubMenu"}},
         QStringLiteral("FROM nPatologias INNER JOIN nSubMenu ON nPatologias.IdSubMenu = nSubMenu.IdSubMenu "
                        "WHERE nPatologias.Id <> 0 ORDER BY nPatologias.IdSubMenu, nPatologias.Orden")},
        {QStringLiteral("nLocalidades"),
         P::Ninguna,
         {{"Codigo", "IdLocalidad"},
          {"CodPostal", "CodPostal"},
          {"Descripcion", "Descripcion"},
          {"Observaciones", "Observaciones"}},
         QStringLiteral("FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion")},
        {QStringLiteral("ObraSocial"),
         P::Ninguna,
         {{"Codigo", "ObraSocial.IdObra"},
          {"Descripcion", "ObraSocial.Descripcion"},
          {"Tipo", "ObraTipo.Descripcion"},
          {"Telefono", "ObraSocial.Telefono"},
          {"Fax", "ObraSocial.Fax"},
          {"Calle", "ObraSocial.Calle"},
          {"Numero", "ObraSocial.Numero"},
          {"Piso", "ObraSocial.Piso"},
          {"Depto", "ObraSocial.Depto"},
          {"Localidad", "Localidades.Descripcion"},
          {"Email", "ObraSocial.Email"},
          {"Contacto", "ObraSocial.Contacto"},
          {"Observaciones", "ObraSocial.Observaciones"}},
         QStringLiteral("FROM ObraSocial INNER JOIN Localidades ON ObraSocial.IdLocalidad = "
                        "Localidades.IdLocalidad INNER JOIN ObraTipo ON ObraSocial.IdTipo = ObraTipo.IdTipo "
                        "WHERE ObraSocial.IdObra <> 0 ORDER BY ObraSocial.Descripcion")},
        {QStringLiteral("nHorarios"),
         P::Ninguna,
         {{"Profesional", "nUsuarios.Nombre"},
          {"Dia", "nHorarios.Dia"},
          {"Consultorio", "nHorarios.Consultorio"},
          {"HoraInicio", "nHorarios.HoraInicio"},
          {"HoraFin", "nHorarios.HoraFin"},
          {"Duracion", "nHorarios.Duracion"},
          {"Periodicidad", "nHorarios.Periodicidad"},
          {"Observaciones", "nHorarios.Observaciones"}},
         QStringLiteral(
             "FROM nHorarios INNER JOIN nUsuarios ON nHorarios.IdProfesional = nUsuarios.IdUsuario "
             "ORDER BY nHorarios.IdProfesional, nHorarios.Numero")},
        {QStringLiteral("Feriados"),
         P::Ninguna,
         {{"Dia", "Dia"}, {"Descripcion", "Descripcion"}, {"Observaciones", "Observaciones"}},
         QStringLiteral("FROM Feriados ORDER BY Dia DESC")},
        {QStringLiteral("Vacaciones"),
         P::Ninguna,
         {{"Nombre", "nUsuarios.Nombre"},
          {"Motivo", "Vacaciones.Motivo"},
          {"Desde", "Vacaciones.Desde"},
          {"Hasta", "Vacaciones.Hasta"},
          {"Observaciones", "Vacaciones.Observaciones"}},
         QStringLiteral(
             "FROM Vacaciones INNER JOIN nUsuarios ON Vacaciones.IdProfesional = nUsuarios.IdUsuario "
             "ORDER BY Vacaciones.Desde DESC")},
        {QStringLiteral("nTurnos"),
         P::Ninguna,
         {{"Profesional", "nUsuarios.Nombre"},
          {"Fecha", "nTurnos.Fecha"},
          {"Hora", "nTurnos.Hora"},
          {"Documento", "nTurnos.IdPadron"},
          Apellido,
          {"Telefono", "Padron.Telefono"},
          {"ObraSocial", "nTurnos.ObraSocial"},
          {"Asistio", "nTurnos.Asistio"},
          {"TipoTurno", "nTurnos.TipoTurno"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nTurnos ON Padron.IdPadron = nTurnos.IdPadron INNER JOIN "
             "nUsuarios ON nTurnos.IdProfesional = nUsuarios.IdUsuario ORDER BY nUsuarios.IdUsuario, "
             "nTurnos.Fecha, nTurnos.Hora")},
        {QStringLiteral("nRecetas"),
         P::Ninguna,
         {{"Descripcion", "nRecetas.Descripcion"},
          {"RecetaGrupo", "nRecetasGrupos.Descripcion"},
          {"Porciones", "nRecetas.Porciones"},
          {"Elaboracion", "nRecetas.TiempoElaboracion"},
          {"Coccion", "nRecetas.TiempoCoccion"},
          {"Preparacion", "nRecetas.Preparacion"},
          {"Codigo", "nRecetasDetalles.IdAlimento"},
          {"Alimento", "nAlimentos.Descripcion"},
          {"Cantidad", "nRecetasDetalles.Cantidad"},
          {"Unidad", "nAlimentos.Unidad"},
          {"Hidratos", "nRecetasDetalles.Hidratos"},
          {"Proteinas", "nRecetasDetalles.Proteinas"},
          {"Grasas", "nRecetasDetalles.Grasas"},
          {"Calorias", "nRecetasDetalles.Calorias"},
          {"OtroComentario", "nRecetasDetalles.OtroComentario"},
          {"Equivalencia", "nRecetasDetalles.Equivalencia"}},
         QStringLiteral(
             "FROM nRecetas INNER JOIN nRecetasDetalles ON nRecetas.IdReceta = nRecetasDetalles.IdReceta "
             "INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo INNER JOIN "
             "nAlimentos ON nRecetasDetalles.IdAlimento = nAlimentos.IdAlimento ORDER BY "
             "nRecetasDetalles.IdReceta, nRecetasDetalles.Linea")},
        {QStringLiteral("Padron"),
         P::Ninguna,
         {Documento,
          {"TipoDoc", "Padron.TipoDoc"},
          Apellido,
          {"Fecha_Nacimiento", "Padron.Fecha_Nacimiento"},
          {"Fecha_Ingreso", "Padron.Fecha_Ingreso"},
          {"Sexo", "Padron.Sexo"},
          {"GrupoSanguineo", "Padron.GrupoSan"},
          {"EstadoCivil", "Padron.EstadoCivil"},
          {"Telefono", "Padron.Telefono"},
          {"Celular", "Padron.Celular"},
          {"Domicilio", "Padron.Domicilio"},
          {"CodPostal", "Padron.CodPostal"},
          {"Localidad", "Localidades.Descripcion"},
          {"ObraSocial", "ObraSocial.Descripcion"},
          {"Email", "Padron.Email"},
          {"Ocupacion", "Padron.Ocupacion"},
          {"Observaciones", "Padron.Observaciones"}},
         // Sorted ("+") rather than read through the surname index: faster for every patient.
         QStringLiteral(
             "FROM Padron INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad "
             "INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra ORDER BY +Padron.Apellido")},
        {QStringLiteral("PacientesDetalles"),
         P::Historial,
         {Documento,
          Apellido,
          {"Fecha", "nInfoPaciente.Fecha"},
          {"Observaciones", "nInfoPaciente.Observaciones"},
          {"Evento", "nInfoPaciente.Evento"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nInfoPaciente ON Padron.IdPadron = nInfoPaciente.IdPadron WHERE "
             "nInfoPaciente.IP = ? ORDER BY nInfoPaciente.IdPadron, nInfoPaciente.Fecha DESC")},
        {QStringLiteral("nHistoria"),
         P::Ninguna,
         {Documento, Apellido, {"Fecha", "nHistoria.Fecha"}, {"Descripcion", "nHistoria.Descripcion"}},
         QStringLiteral(
             "FROM Padron INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad "
             "INNER JOIN nHistoria ON Padron.IdPadron = nHistoria.IdPadron INNER JOIN ObraSocial ON "
             "Padron.IdObra = ObraSocial.IdObra ORDER BY Padron.IdPadron, nHistoria.Fecha DESC")},
        {QStringLiteral("nAntecedentes"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"NombreSubMenu", "nSubMenu.NombreSubMenu"},
          {"Patologia", "nPatologias.Nombre"},
          {"Descripcion", "nHistoriaAnteDescri.Descripcion"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nHistoriaAntecedentes ON Padron.IdPadron = "
             "nHistoriaAntecedentes.IdPadron INNER JOIN nHistoriaAnteDetalles ON "
             "nHistoriaAntecedentes.IdRegistro = nHistoriaAnteDetalles.IdRegistro INNER JOIN "
             "nPatologias ON nHistoriaAnteDetalles.IdPatologia = nPatologias.Id INNER JOIN nSubMenu "
             "ON nPatologias.IdSubMenu = nSubMenu.IdSubMenu INNER JOIN nHistoriaAnteDescri ON "
             "nSubMenu.IdSubMenu = nHistoriaAnteDescri.IdSubMenu AND nHistoriaAnteDescri.IdPadron = "
             "Padron.IdPadron ORDER BY Padron.IdPadron, nSubMenu.IdSubMenu, nPatologias.IdSubMenu, "
             "nPatologias.Orden")},
        {QStringLiteral("nAnalisis"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nHistoriaLaboratorio.Fecha"},
          {"Descripcion", "nHistoriaLaboratorio.Descripcion"},
          {"ValoresAnormales", "nHistoriaLaboratorio.ValoresAnormales"}},
         QStringLiteral(
             "FROM Padron INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad "
             "INNER JOIN nHistoriaLaboratorio ON Padron.IdPadron = nHistoriaLaboratorio.IdPadron "
             "INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra ORDER BY Padron.IdPadron, "
             "nHistoriaLaboratorio.Fecha DESC")},
        {QStringLiteral("Anamnesis"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Descripcion", "nHabitosPre.Descripcion"},
          {"Respuesta", "nHabitosRes.Respuesta"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nHabitos ON Padron.IdPadron = nHabitos.IdPadron INNER JOIN "
             "nHabitosRes ON nHabitos.IdRegistro = nHabitosRes.IdRegistro INNER JOIN nHabitosPre ON "
             "nHabitosRes.IdTabla = nHabitosPre.IdRegistro ORDER BY nHabitos.IdRegistro, "
             "nHabitosPre.Orden")},
        {QStringLiteral("Consumo"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Descripcion", "nHabitosTabla.Descripcion"},
          {"Dia", "nHabitosDetalle.Dia"},
          {"Semana", "nHabitosDetalle.Semana"}},
         QStringLiteral("FROM Padron INNER JOIN nHabitos ON Padron.IdPadron = nHabitos.IdPadron INNER JOIN "
                        "nHabitosDetalle ON nHabitos.IdRegistro = nHabitosDetalle.IdRegistro INNER JOIN "
                        "nHabitosTabla ON nHabitosDetalle.IdTabla = nHabitosTabla.IdRegistro ORDER BY "
                        "nHabitos.IdRegistro, nHabitosTabla.Orden")},
        {QStringLiteral("Observaciones"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nObservaciones.Fecha"},
          {"Observaciones", "nObservaciones.Observaciones"}},
         QStringLiteral("FROM nObservaciones INNER JOIN Padron ON nObservaciones.IdPadron = Padron.IdPadron "
                        "ORDER BY Padron.IdPadron, nObservaciones.Fecha")},
        {QStringLiteral("AntropometriaDatos"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nAntropometria.Fecha"},
          {"Observaciones", "nAntropometria.Observaciones"},
          {"Descripcion", "nAntropometriaDatos.Descripcion"},
          {"Valor", "nAntropometriaDetallesDatos.Valor"}},
         QStringLiteral("FROM Padron INNER JOIN nAntropometria ON Padron.IdPadron = nAntropometria.IdPadron "
                        "INNER JOIN nAntropometriaDetallesDatos ON nAntropometria.IdRegistro = "
                        "nAntropometriaDetallesDatos.IdRegistro INNER JOIN nAntropometriaDatos ON "
                        "nAntropometriaDetallesDatos.IdDatos = nAntropometriaDatos.IdRegistro ORDER BY "
                        "nAntropometria.IdPadron, nAntropometria.Fecha, nAntropometriaDatos.IdRegistro")},
        {QStringLiteral("AntropometriaFormulas"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nAntropometria.Fecha"},
          {"Observaciones", "nAntropometria.Observaciones"},
          {"Descripcion", "nAntropometriaFormulas.Descripcion"},
          {"Valor", "nAntropometriaDetallesFormulas.Valor"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nAntropometria ON Padron.IdPadron = nAntropometria.IdPadron "
             "INNER JOIN nAntropometriaDetallesFormulas ON nAntropometria.IdRegistro = "
             "nAntropometriaDetallesFormulas.IdRegistro INNER JOIN nAntropometriaFormulas ON "
             "nAntropometriaDetallesFormulas.IdFormula = nAntropometriaFormulas.IdRegistro ORDER BY "
             "nAntropometria.IdPadron, nAntropometria.Fecha, nAntropometriaFormulas.IdRegistro")},
        {QStringLiteral("nCalorias"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nCalorias.Fecha"},
          {"Peso", "nCalorias.PesoIdeal"},
          {"FactorActividad", "nCalorias.FactorAct"},
          {"FactorInjuria", "nCalorias.FactorInj"},
          {"Calorias", "nCalorias.Calorias"},
          {"MetodoPractico", "nCalorias.MetodoPractico"},
          {"EcuacionMiffin", "nCalorias.EcuMiffin"},
          {"EcuacionHarris", "nCalorias.EcuHarris"},
          {"EcuacionFao", "nCalorias.EcuFAO"},
          {"InstitutoMedicina", "nCalorias.InstitutoMedicina"},
          {"MetabolicoReposo", "nCalorias.GastoMeta"},
          {"MetabolicoTotal", "nCalorias.GastoMetaTotal"},
          {"Calorias", "nCalorias.Calorias"},
          {"Hidratos", "nCalorias.Hidratos"},
          {"Proteinas", "nCalorias.Proteinas"},
          {"Grasas", "nCalorias.Grasas"},
          {"CaloriasHidratos", "nCalorias.KHidratos"},
          {"CaloriasProteinas", "nCalorias.KProteinas"},
          {"CaloriasGrasas", "nCalorias.KGrasas"},
          {"GramosHidratos", "nCalorias.GHidratos"},
          {"GramosProteinas", "nCalorias.GProteinas"},
          {"GramosGrasas", "nCalorias.GGrasas"}},
         QStringLiteral("FROM nCalorias INNER JOIN Padron ON nCalorias.IdPadron = Padron.IdPadron ORDER BY "
                        "nCalorias.IdPadron, nCalorias.Fecha")},
        {QStringLiteral("TablaAlimentos"),
         P::Ninguna,
         {Documento,
          {"Paciente", "Padron.Apellido"},
          {"Fecha", "nTablaCalorias.Fecha"},
          {"Calorias", "nCalorias.Calorias"},
          {"Observaciones", "nTablaCalorias.Observaciones"},
          {"CategoriaIDR", "nTablaCalorias.CategoriaIDR"},
          {"Codigo", "nTablaCaloriasDetalles.IdAlimento"},
          {"DescripcionLarga", "nAlimentos.DescripcionLarga"},
          {"Cantidad", "nTablaCaloriasDetalles.Cantidad"},
          {"Unidad", "nAlimentos.Unidad"},
          {"Equivalencia", "nTablaCaloriasDetalles.Equivalencia"},
          {"Comentario", "nComentarios.Comentario"},
          {"Profesional", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM nTablaCalorias INNER JOIN nCalorias ON nTablaCalorias.IdCalorias = nCalorias.IdRegistro "
             "INNER JOIN Padron ON nTablaCalorias.IdPadron = Padron.IdPadron INNER JOIN nUsuarios ON "
             "nTablaCalorias.IdUsuario = nUsuarios.IdUsuario INNER JOIN nTablaCaloriasDetalles ON "
             "nTablaCalorias.IdRegistro = nTablaCaloriasDetalles.IdRegistro INNER JOIN nComentarios ON "
             "nTablaCaloriasDetalles.IdComentario = nComentarios.IdRegistro INNER JOIN nAlimentos ON "
             "nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento ORDER BY nTablaCalorias.Fecha, "
             "nTablaCaloriasDetalles.IdRegistro, nTablaCaloriasDetalles.Linea")},
        {QStringLiteral("TablaCalculos"),
         P::TablaCaloriasAgrupada,
         {},
         QStringLiteral("ORDER BY Documento, Fecha")},
        {QStringLiteral("DistribucionDiaria"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nTablaDiaria.Fecha"},
          {"IngestaDiaria", "nTablaDiariaDes.Descripcion"},
          {"Codigo", "nAlimentos.IdAlimento"},
          {"Descripcion", "nAlimentos.Descripcion"},
          {"Cantidad", "nTablaDiariaDetalles.Cantidad"},
          {"Unidad", "nAlimentos.Unidad"},
          {"Equivalencia", "nTablaDiariaDetalles.Equivalencia"},
          {"Profesional", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM nAlimentos INNER JOIN nTablaDiariaDetalles ON nAlimentos.IdAlimento = "
             "nTablaDiariaDetalles.IdAlimento INNER JOIN nTablaDiaria ON nTablaDiariaDetalles.IdRegistro "
             "= nTablaDiaria.IdRegistro INNER JOIN nTablaDiariaDes ON nTablaDiariaDetalles.IdDiaria = "
             "nTablaDiariaDes.IdRegistro INNER JOIN Padron ON nTablaDiaria.IdPadron = Padron.IdPadron "
             "INNER JOIN nUsuarios ON nTablaDiaria.IdUsuario = nUsuarios.IdUsuario ORDER BY "
             "Padron.IdPadron, nTablaDiaria.Fecha, nTablaDiariaDetalles.IdDiaria, nTablaDiaria.IdRegistro")},
        {QStringLiteral("Sugerencias"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Descripcion", "nRecomendaciones.Descripcion"},
          {"Profesional", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM nRecomendacionesDetalles INNER JOIN Padron ON nRecomendacionesDetalles.IdPadron = "
             "Padron.IdPadron INNER JOIN nRecomendaciones ON nRecomendacionesDetalles.IdRegistro = "
             "nRecomendaciones.IdRegistro INNER JOIN nUsuarios ON nRecomendacionesDetalles.IdUsuario = "
             "nUsuarios.IdUsuario ORDER BY Padron.IdPadron")},
        {QStringLiteral("Reemplazos"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nReemplazos.Fecha"},
          {"Observaciones", "nReemplazos.Observaciones"},
          {"Codigo1", "nReemplazosDetalles.IdAlimento"},
          {"Cantidad1", "nReemplazosDetalles.Cantidad1"},
          {"Unidad", "Dieta.Unidad"},
          {"Descripcion", "Dieta.Descripcion"},
          {"Codigo2", "Reemplazo.IdAlimento"},
          {"Descripcion", "Reemplazo.Descripcion"},
          {"Cantidad2", "nReemplazosDetalles.Cantidad2"},
          {"Equivalencia", "nReemplazosDetalles.Equivalencia"},
          {"Nombre", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nReemplazos ON Padron.IdPadron = nReemplazos.IdPadron INNER JOIN "
             "nUsuarios ON nReemplazos.IdUsuario = nUsuarios.IdUsuario INNER JOIN nReemplazosDetalles ON "
             "nReemplazos.IdRegistro = nReemplazosDetalles.IdRegistro INNER JOIN nAlimentos AS Reemplazo "
             "ON nReemplazosDetalles.IdAlimentoReem = Reemplazo.IdAlimento INNER JOIN nAlimentos AS Dieta "
             "ON nReemplazosDetalles.IdAlimento = Dieta.IdAlimento ORDER BY Padron.IdPadron, "
             "nReemplazos.Fecha, nReemplazos.IdRegistro, nReemplazosDetalles.IdAlimento, Dieta.IdGrupo, "
             "Dieta.Orden")},
        {QStringLiteral("Mosaico"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nMosaico.Fecha"},
          {"Ingesta", "nTablaDiariaDes.Descripcion"},
          {"Dia1", "nMosaicoDetalles.Dia1"},
          {"Dia2", "nMosaicoDetalles.Dia2"},
          {"Dia3", "nMosaicoDetalles.Dia3"},
          {"Dia4", "nMosaicoDetalles.Dia4"},
          {"Dia5", "nMosaicoDetalles.Dia5"},
          {"Dia6", "nMosaicoDetalles.Dia6"},
          {"Dia7", "nMosaicoDetalles.Dia7"},
          {"Nombre", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM Padron INNER JOIN nMosaico ON Padron.IdPadron = nMosaico.IdPadron INNER JOIN nUsuarios "
             "ON nMosaico.IdUsuario = nUsuarios.IdUsuario INNER JOIN nMosaicoDetalles ON "
             "nMosaico.IdRegistro = nMosaicoDetalles.IdRegistro INNER JOIN nTablaDiariaDes ON "
             "nMosaicoDetalles.IdIngesta = nTablaDiariaDes.IdRegistro ORDER BY Padron.IdPadron, "
             "nMosaico.Fecha, nMosaico.IdRegistro, nMosaicoDetalles.IdIngesta")},
        {QStringLiteral("Platos"),
         P::Ninguna,
         {Documento,
          Apellido,
          {"Fecha", "nPlatos.Fecha"},
          {"Observaciones", "nPlatos.Observaciones"},
          {"Descripcion", "nPlatoIngesta.Descripcion"},
          {"Comentarios", "nPlatosComentarios.Observaciones"},
          {"Profesional", "nUsuarios.Nombre"}},
         QStringLiteral(
             "FROM nPlatos INNER JOIN Padron ON nPlatos.IdPadron = Padron.IdPadron INNER JOIN nUsuarios "
             "ON nPlatos.IdUsuario = nUsuarios.IdUsuario INNER JOIN nPlatosDetalles ON "
             "nPlatos.IdRegistro = nPlatosDetalles.IdRegistro INNER JOIN nPlatosImagenes ON "
             "nPlatosDetalles.IdImagen = nPlatosImagenes.IdRegistro INNER JOIN nPlatoIngesta ON "
             "nPlatosDetalles.IdPlatoIngesta = nPlatoIngesta.Id INNER JOIN nPlatosComentarios ON "
             "nPlatosDetalles.IdRegistro = nPlatosComentarios.IdRegistro AND "
             "nPlatosDetalles.IdPlatoIngesta = nPlatosComentarios.IdPlatoIngesta ORDER BY "
             "Padron.IdPadron, nPlatos.Fecha, nPlatos.IdRegistro, nPlatoIngesta.IdIngesta, "
             "nPlatoIngesta.Id")},
    };
}

// A pivot table: its fixed columns (name and definition) and its key.
struct Agrupada {
    // Fixed name in the database; Crea drops and creates it, Insercion writes to it and
    // SentenciaConjunto selects from it.
    QString tabla;
    // Their order is a contract: the fill functions pass their values by position, and Encabezado
    // returns these names as the first headings. The definitions go unchanged into CREATE TABLE
    // for either kind of database, so both must accept the type text.
    QVector<std::pair<QString, QString>> fijas;
    // Must be the name of one of the fixed columns, because it is put unquoted into the key and
    // index clauses.
    QString clave;
    // True only where the key cannot repeat. The descriptions below that leave it out get false
    // and so may hold several rows with the same key value.
    bool primaria = false;
};

// Describes the pivot table behind a preparation, without touching the database. Creation,
// filling, headings and the final statement all take the table's shape from here, so a change to a
// fixed column also needs the matching fill function changed. Throws for preparations that have no
// pivot.
Agrupada Definicion(Preparacion p) {
    switch (p) {
    case Preparacion::AlimentosAgrupado:
        // LlenaAlimentos writes one row per row of nAlimentos with IdAlimento as Codigo, so here
        // the key can be a primary key.
        return {QStringLiteral("nAlimentosAgrupado"),
                {{QStringLiteral("Codigo"), QStringLiteral("int(11) NOT NULL DEFAULT '0'")},
                 {QStringLiteral("Descripcion"), QStringLiteral("varchar(255) DEFAULT NULL")}},
                QStringLiteral("Codigo"),
                true};
    case Preparacion::IngestasAgrupada:
        // A row stands for one combination of category, order, ages and sex. Two bands may share
        // an Orden and differ only in Sexo, so the key is a plain index and not a primary key.
        return {QStringLiteral("nIngestasAgrupada"),
                {{QStringLiteral("Orden"), QStringLiteral("int(11) NOT NULL DEFAULT '0'")},
                 {QStringLiteral("Categoria"), QStringLiteral("varchar(255) DEFAULT NULL")},
                 {QStringLiteral("EdadDesde"), QStringLiteral("int(11) NOT NULL DEFAULT '0'")},
                 {QStringLiteral("EdadHasta"), QStringLiteral("int(11) NOT NULL DEFAULT '0'")},
                 {QStringLiteral("Sexo"), QStringLiteral("varchar(5) DEFAULT NULL")}},
                QStringLiteral("Orden")};
    // One row per calorie table, not per patient: a patient with three tables that have totals
    // gets three rows with the same Documento, which a primary key would refuse.
    case Preparacion::TablaCaloriasAgrupada:
        // As wide as the columns they copy: a patient's number and surname, a category.
        return {QStringLiteral("nTablaCaloriasAgrupada"),
                {{QStringLiteral("Documento"), QStringLiteral("bigint(20) NOT NULL DEFAULT '0'")},
                 {QStringLiteral("Apellido"), QStringLiteral("varchar(255) DEFAULT NULL")},
                 {QStringLiteral("Fecha"), QStringLiteral("date DEFAULT NULL")},
                 {QStringLiteral("CategoriaIDR"), QStringLiteral("varchar(255) DEFAULT NULL")}},
                QStringLiteral("Documento")};
    // Named one by one, with no default, so that a compiler with switch warnings on points out a
    // new Preparacion value that has no case here.
    case Preparacion::Ninguna:
    case Preparacion::Historial:
        break;
    }
    // Reached by any preparation without a pivot. ArmaAgrupado calls this function before it drops
    // or creates anything, so a wrong argument ends here with the database unchanged.
    throw ErrorTavelo(QStringLiteral("Sin tabla agrupada"), ErrorTavelo::ValorInvalido);
}

// Every nutrient's description, in IdComponente order (inactive and hidden ones too).
QStringList Componentes() {
    // The descriptions become column names, so they must be distinct: a repeated one would make
    // CREATE TABLE fail. The ORDER BY matters as well, since Crea lays out the columns in this
    // order and Encabezado, which reads the list again on its own, has to arrive at the same
    // sequence.
    QSqlQuery q = AbreConsulta(
        QStringLiteral("SELECT IdComponente, Descripcion FROM nComponentes ORDER BY IdComponente"));
    // Only the description is kept; the position in this list stands in for IdComponente from here
    // on.
    QStringList r;
    while (q.next())
        r << q.value(1).toString();
    return r;
}

// Replaces the pivot table with an empty one that has the fixed columns first and then one column
// per entry of the nutrient list. It is recreated rather than emptied because the set of columns
// follows the catalogue: a nutrient added or renamed since the last export changes the table
// itself.
void Crea(const Agrupada& a, const QStringList& componentes) {
    // IF EXISTS covers the first export on a database, when there is no table to drop. After this
    // line the rows of the previous export are gone, whatever happens later.
    Ejecuta(QStringLiteral("DROP TABLE IF EXISTS ") + a.tabla);
    QStringList columnas;
    for (const auto& [nombre, definicion] : a.fijas)
        columnas << nombre + QLatin1Char(' ') + definicion;
    // No NOT NULL here: Numero returns a null for a nutrient stored without a value, and the
    // column has to accept it. The description goes through IdentificadorComponente because it is
    // free text and may hold spaces or punctuation.
    for (const QString& c : componentes)
        columnas << IdentificadorComponente(c) + QStringLiteral(" double DEFAULT '0'");
    const bool mysql = EsMySQL();
    // Table constraints have to follow the column definitions, so this and the KEY clause are
    // added after both loops.
    if (a.primaria) columnas << QStringLiteral("PRIMARY KEY (") + a.clave + QLatin1Char(')');
    // Both marks take the same name, giving for example KEY Documento (Documento). The clause
    // inside CREATE TABLE is MySQL syntax; the other database gets its index from a separate
    // statement at the end.
    if (mysql) columnas << QStringLiteral("KEY %1 (%1)").arg(a.clave);
    // utf8mb4, as every table of the database: no stored character may be lost.
    Ejecuta(QStringLiteral("CREATE TABLE ") + a.tabla + QStringLiteral(" (") +
            columnas.join(QStringLiteral(", ")) +
            (mysql ? QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                   : QStringLiteral(")")));
    // Runs after CREATE TABLE because the table has to exist. The index name joins table and key,
    // as in nTablaCaloriasAgrupada_Documento, which keeps it different for each pivot.
    if (!mysql) Ejecuta(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(a.tabla, a.clave));
}

// A stored value as the number the pivot holds. Texts (recommended intakes keep theirs as
// text) are read in the plain form they are stored in, else in the workstation's form.
QVariant Numero(const QVariant& v, const QString& componente) {
    // Missing values stay null instead of becoming 0, so the pivot can tell a nutrient with an
    // empty value from one with no value row. The null carries the Double type to match the column
    // it is bound to.
    if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::Double));
    if (EsNumero(v)) return v.toDouble();
    const QString t = v.toString().trimmed();
    // Accepts only digits with an optional minus sign and an optional point followed by digits:
    // 12, -3 and 0.75 match, while 1,5 and .5 do not. Static, so the expression is built once and
    // not for every value.
    static const QRegularExpression plano(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (plano.match(t).hasMatch()) return t.toDouble();
    // Reached only by text that the pattern rejected, such as 1,5.
    if (const auto d = LeeNumero(t)) return *d;
    // Stops the whole export instead of storing a 0 in place of the value. The message names the
    // nutrient so that the user can find the entry to correct.
    throw ErrorTavelo(QStringLiteral("El valor \"%1\" de %2 no es un número.").arg(t, componente),
                      ErrorTavelo::ValorInvalido);
}

// Inserts the pivot rows: the fixed columns, then every nutrient column (0 where no value
// row names it), in batches; Termina() writes the last of them.
class Insercion {
  public:
    // The column list is worked out while the batch writer is being constructed, before the other
    // members exist; that is possible because Columnas is static and uses nothing but its
    // arguments. The nutrient list must be the one given to Crea, or the insert would name columns
    // that the table lacks.
    Insercion(const Agrupada& a, const QStringList& componentes) : lotes_(a.tabla, Columnas(a, componentes)) {
        // Positions count from the first nutrient column, not from the start of the row, because
        // valores_ leaves out the fixed columns.
        for (int i = 0; i < componentes.size(); ++i)
            indices_.insert(componentes[i], i);
        ceros_ = QVariantList(componentes.size(), 0.0);
    }

    // Must come before the first Valor of every item. Without it the nutrients of the previous
    // item would carry over into the next, and before the first item valores_ would still be
    // empty, with no position to assign to.
    void Empieza() { valores_ = ceros_; }
    // A value row of the item being built; the last row naming a nutrient counts.
    void Valor(const QString& componente, const QVariant& valor) {
        // A name outside the list given to the constructor is passed over before its value is
        // converted, so it cannot raise an error. This can happen if the nutrient catalogue
        // changes between the reading of the list and the reading of the values.
        const auto it = indices_.constFind(componente);
        if (it != indices_.constEnd()) valores_[*it] = Numero(valor, componente);
    }
    // Puts the fixed values in front of the nutrient values, the order in which Columnas named
    // them. With three nutrients A, B and C and a food that has only B = 4, the row is code,
    // description, 0, 4, 0. The caller must pass exactly as many values as the table has fixed
    // columns, in the same order.
    void Inserta(const QVariantList& fijas) { lotes_.Agrega(fijas + valores_); }
    // Rows of an unfinished batch are still waiting until this is called, so it has to follow the
    // last Inserta.
    void Termina() { lotes_.Termina(); }

  private:
    // Names the columns in the same order as Crea and with the same quoting for nutrients, since
    // each value of a row is matched to its column by position.
    static QStringList Columnas(const Agrupada& a, const QStringList& componentes) {
        QStringList nombres;
        for (const auto& f : a.fijas)
            nombres << f.first;
        for (const QString& c : componentes)
            nombres << IdentificadorComponente(c);
        return nombres;
    }

    InsercionLotes lotes_;
    // Nutrient description to its position in valores_. The lookup is exact, including case.
    QHash<QString, int> indices_;
    // A ready row of zeros, one per nutrient, copied at the start of each item so that nutrients
    // without a value row come out as 0.
    QVariantList ceros_;
    // The nutrient values of the item being built; Inserta leaves them in place, so only Empieza
    // resets them.
    QVariantList valores_;
};

// The null test comes first so that a missing date is stored as null and never reaches
// FormatoFecha. It is typed as a string, in line with the formatted text used for the other dates.
QVariant Fecha(const QVariant& v) {
    if (v.isNull()) return QVariant(QMetaType(QMetaType::QString));
    return FormatoFecha(v);
}

// Writes one row for every food, even one with no nutrient values, whose nutrient columns are then
// all 0. The other two fill functions differ in this: they leave out items without values.
void LlenaAlimentos(Insercion& ins) {
    // Every value row at once, grouped by food: the same rows as a read per food.
    QHash<qint64, QVector<std::pair<QString, QVariant>>> valores;
    {
        // The inner block ends this query before the list of foods is opened; only the grouped
        // copy in memory outlives it.
        QSqlQuery q = AbreConsulta(
            QStringLiteral("SELECT nAlimentosComponentes.IdAlimento, nAlimentosComponentes.Valor, "
                           "nComponentes.Descripcion AS "
                           "Componente FROM nAlimentosComponentes INNER JOIN nComponentes ON "
                           "nAlimentosComponentes.IdComponente = "
                           "nComponentes.IdComponente ORDER BY nAlimentosComponentes.IdAlimento, "
                           "nAlimentosComponentes.IdComponente"));
        while (q.next())
            valores[q.value(0).toLongLong()].append({q.value(2).toString(), q.value(1)});
    }
    // Needs no ORDER BY, because the export statement sorts the finished pivot by Codigo.
    QSqlQuery q = AbreConsulta(QStringLiteral("SELECT IdAlimento, Descripcion FROM nAlimentos"));
    while (q.next()) {
        ins.Empieza();
        // A food missing from the hash yields an empty list here, so the loop does nothing and the
        // zeros set by Empieza stay.
        for (const auto& [componente, valor] : valores.value(q.value(0).toLongLong()))
            ins.Valor(componente, valor);
        // Codigo and Descripcion, in the order given by Definicion.
        ins.Inserta({q.value(0), q.value(1)});
    }
}

// Collects the distinct bands first and then runs one query per band to gather its nutrients into
// a single row. The source table has a row for each nutrient of a band, so 2 bands with 30
// nutrients each are 60 rows there and 2 rows in the pivot.
void LlenaIngestas(Insercion& ins) {
    QVector<QVariantList> bandas;
    {
        // DISTINCT reduces the nutrient rows to one per band. The five columns are selected in the
        // order of the placeholders in the next query, because each result is bound to it as it
        // stands.
        QSqlQuery q = AbreConsulta(QStringLiteral(
            "SELECT DISTINCT Categoria, Orden, EdadDesde, EdadHasta, Sexo FROM nIngestasRecomendadas"));
        while (q.next())
            bandas.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
    }
    for (const QVariantList& banda : std::as_const(bandas)) {
        // The values of the band fill the placeholders as category, order, age from, age to and
        // sex. The select list starts with the order and then the category instead, because its
        // first five fields become the fixed columns of the pivot.
        QSqlQuery q = AbreConsulta(
            QStringLiteral("SELECT nIngestasRecomendadas.Orden, nIngestasRecomendadas.Categoria, "
                           "nIngestasRecomendadas.EdadDesde, nIngestasRecomendadas.EdadHasta, "
                           "nIngestasRecomendadas.Sexo, nIngestasRecomendadas.Valor, "
                           "nComponentes.Descripcion AS Componente FROM nIngestasRecomendadas INNER "
                           "JOIN nComponentes ON nIngestasRecomendadas.IdComponente = "
                           "nComponentes.IdComponente WHERE nIngestasRecomendadas.Categoria = ? AND "
                           "nIngestasRecomendadas.Orden = ? AND nIngestasRecomendadas.EdadDesde = ? "
                           "AND nIngestasRecomendadas.EdadHasta = ? AND nIngestasRecomendadas.Sexo = ? "
                           "ORDER BY nIngestasRecomendadas.Orden, nIngestasRecomendadas.Categoria"),
            banda);
        // Stays empty until a row arrives, so after the loop it also tells whether the band had
        // any.
        QVariantList identidad;
        ins.Empieza();
        while (q.next()) {
            // Taken from the first row only: the WHERE clause fixes these five columns, so they
            // describe the same band on every row.
            if (identidad.isEmpty()) identidad = {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
            ins.Valor(q.value(6).toString(), q.value(5));
        }
        // A band whose rows name no nutrient of the catalogue has no row.
        if (!identidad.isEmpty()) ins.Inserta(identidad);
    }
}

// Writes one row per calorie table, with its patient's data in front. The first query gives the
// tables and the order in which they are written, the second brings all their totals at once, and
// the final loop pairs the two by IdRegistro.
void LlenaTablas(Insercion& ins) {
    // Kept apart from the hash below because a QHash has no dependable order to go through.
    QVector<qint64> tablas;
    {
        QSqlQuery q = AbreConsulta(QStringLiteral("SELECT IdRegistro FROM nTablaCalorias"));
        while (q.next())
            tablas.append(q.value(0).toLongLong());
    }
    // Every value row at once, grouped by table: the same rows as a read per table.
    struct Fila {
        // The four fixed values in the order of Definicion: document, surname, date and category.
        QVariantList identidad;
        QVector<std::pair<QString, QVariant>> valores;
    };
    QHash<qint64, Fila> filas;
    {
        QSqlQuery q = AbreConsulta(QStringLiteral(
            "SELECT nTablaCalorias.IdRegistro, Padron.IdPadron AS Documento, Padron.Apellido, "
            "nTablaCalorias.Fecha, "
            "nTablaCalorias.CategoriaIDR, nTablaCaloriasComponentes.IdComponente, "
            "nTablaCaloriasComponentes.Total, "
            "nComponentes.Descripcion AS Componente FROM Padron INNER JOIN nTablaCalorias ON Padron.IdPadron "
            "= "
            "nTablaCalorias.IdPadron INNER JOIN nTablaCaloriasComponentes ON nTablaCalorias.IdRegistro = "
            "nTablaCaloriasComponentes.IdRegistro INNER JOIN nComponentes ON "
            "nTablaCaloriasComponentes.IdComponente "
            "= nComponentes.IdComponente ORDER BY nTablaCalorias.IdRegistro, "
            "nTablaCaloriasComponentes.IdComponente"));
        while (q.next()) {
            // The subscript creates an empty entry the first time a table is seen, and the empty
            // identity on the next line is how that first time is recognised. The reference is
            // used only within this pass, since a later insertion into the hash may move the
            // entries.
            Fila& f = filas[q.value(0).toLongLong()];
            // The joins repeat the patient and table data on every total, so the first row is
            // enough. Field 0 is the grouping number and is not stored in the pivot.
            if (f.identidad.isEmpty()) f.identidad = {q.value(1), q.value(2), Fecha(q.value(3)), q.value(4)};
            f.valores.append({q.value(7).toString(), q.value(6)});
        }
    }
    for (const qint64 id : std::as_const(tablas)) {
        const auto it = filas.constFind(id);
        // A table without totals, or whose patient is gone, has no row.
        if (it == filas.constEnd()) continue;
        ins.Empieza();
        for (const auto& [componente, valor] : it->valores)
            ins.Valor(componente, valor);
        ins.Inserta(it->identidad);
    }
}

} // namespace

// The list is built on the first call and never changes afterwards, so pointers and references
// into it stay valid for the rest of the run. Initialisation of a local static is thread-safe in
// C++11 and later.
const QVector<Conjunto>& Conjuntos() {
    static const QVector<Conjunto> conjuntos = Lista();
    return conjuntos;
}

// Goes through the catalogue in order and returns the first entry whose key is equal, case
// included. An unknown key gives a null pointer, which callers must check. The entry belongs to
// the catalogue and must not be deleted.
const Conjunto* BuscaConjunto(const QString& clave) {
    for (const Conjunto& c : Conjuntos())
        if (c.clave == clave) return &c;
    return nullptr;
}

// Only gives the name and does not create the table; ArmaAgrupado does that. Throws, through
// Definicion, for a preparation that has no pivot.
QString TablaAgrupada(Preparacion agrupado) {
    return Definicion(agrupado).tabla;
}

// Quotes a nutrient description for use as a column name, so that spaces, punctuation or reserved
// words in it are accepted. A backtick inside would end the name early and is therefore doubled: a
// description of 3 characters with one backtick among them comes out as 6. The database stores the
// column under the plain description, so this form belongs in SQL text and not in headings.
QString IdentificadorComponente(const QString& descripcion) {
    QString t = descripcion;
    t.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + t + QLatin1Char('`');
}

// Rebuilds a pivot from start to finish: description, nutrient list, empty table, rows, commit. It
// must run again before each export, because the table is a copy and does not follow later changes
// in the data.
void ArmaAgrupado(Preparacion agrupado) {
    const Agrupada a = Definicion(agrupado);
    // Read once and shared by Crea and Insercion, so that the columns created and the columns
    // inserted agree even if the catalogue changes in the meantime.
    const QStringList componentes = Componentes();
    // Has to stay ahead of the transaction: in MySQL, DROP TABLE and CREATE TABLE commit
    // implicitly and would end a transaction already open.
    Crea(a, componentes);
    // One commit for the whole fill rather than one per row.
    Transaccion t;
    Insercion ins(a, componentes);
    switch (agrupado) {
    case Preparacion::AlimentosAgrupado:
        LlenaAlimentos(ins);
        break;
    case Preparacion::IngestasAgrupada:
        LlenaIngestas(ins);
        break;
    case Preparacion::TablaCaloriasAgrupada:
        LlenaTablas(ins);
        break;
    // Not reached in practice, because Definicion has already thrown for these two; they are
    // listed to keep the switch complete.
    case Preparacion::Ninguna:
    case Preparacion::Historial:
        break;
    }
    // Must come before the commit, since the rows still waiting in the last batch have to be part
    // of it.
    ins.Termina();
    t.Confirma();
}

// Returns the statement for a set together with the values to bind, or nothing for an unknown key.
// It is more than a text builder: for pivot sets it rebuilds the table, and for the patient
// history it runs a fill first, so a call writes to the database and can take time. The caller
// runs the statement; errors raised during the preparation pass through to it.
std::optional<Sentencia> SentenciaConjunto(const QString& clave) {
    const Conjunto* c = BuscaConjunto(clave);
    if (!c) return std::nullopt;
    switch (c->preparacion) {
    case Preparacion::Ninguna:
        break;
    case Preparacion::Historial:
        // Runs before the statement over nInfoPaciente is handed out, so the caller can execute it
        // straight away.
        Padron::LlenaInfoPacientes();
        break;
    // Takes every other preparation to be a pivot. A new preparation that is not one needs its own
    // case above, or it would end in the error thrown by Definicion.
    default:
        ArmaAgrupado(c->preparacion);
        // SELECT * returns the columns in the order of creation, fixed ones first and then the
        // nutrients, which is the order of Encabezado. For TablaCalculos the text is SELECT * FROM
        // nTablaCaloriasAgrupada ORDER BY Documento, Fecha, with nothing to bind.
        return Sentencia{QStringLiteral("SELECT * FROM ") + TablaAgrupada(c->preparacion) + QLatin1Char(' ') +
                             c->desde,
                         {}};
    }
    QStringList columnas;
    // Each column becomes its source, AS and its heading, so nAlimentosGrupos starts with SELECT
    // IdGrupo AS Codigo, Descripcion AS Descripcion. Headings are not quoted here, so a new one in
    // the catalogue must be a valid bare SQL name.
    for (const Columna& col : c->columnas)
        columnas << QString::fromLatin1(col.origen) + QStringLiteral(" AS ") +
                        QString::fromLatin1(col.nombre);
    Sentencia s{QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QLatin1Char(' ') + c->desde,
                {}};
    // Fills the single placeholder of PacientesDetalles, the condition on nInfoPaciente.IP.
    // Another set given the Historial preparation would need exactly one placeholder too.
    if (c->preparacion == Preparacion::Historial) s.valores << IpLocal;
    return s;
}

// Gives the headings in the order of the columns that SentenciaConjunto selects, or an empty list
// for an unknown key. It builds no table, so it can be called before or after the statement is
// prepared; for pivots it does read the nutrient catalogue.
QStringList Encabezado(const QString& clave) {
    const Conjunto* c = BuscaConjunto(clave);
    if (!c) return {};
    QStringList r;
    // Here an empty column list marks a pivot, while SentenciaConjunto goes by the preparation, so
    // each catalogue entry must keep the two in agreement. An entry with neither columns nor a
    // pivot would make Definicion throw.
    if (c->columnas.isEmpty()) {
        for (const auto& f : Definicion(c->preparacion).fijas)
            r << f.first;
        // The plain descriptions, without the quoting used in SQL. With 3 nutrients in the
        // catalogue, AlimentosComponentes has 5 headings: Codigo, Descripcion and the three names.
        // The catalogue is read anew here, so a nutrient added after the pivot was built would
        // appear as a heading without a column.
        return r + Componentes();
    }
    for (const Columna& col : c->columnas)
        r << QString::fromLatin1(col.nombre);
    return r;
}

} // namespace Exportacion
