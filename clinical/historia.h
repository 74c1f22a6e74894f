#pragma once
#include "core/database/recordset.h"

#include <QString>
#include <optional>

// The clinical history's data that needs no window: the background tree and the checklist
// of a group, the consultations list, the queries the history prints, and the catalogues'
// order proposal. Patients are document numbers, bound as
// values.
namespace HistoriaClinica {

// The name that marks a group's free-text slot, compared exactly (case and accents count)
// on both engines.
inline constexpr const char* NombreRanura = "Descripción";
// SQL conditions on nPatologias.Nombre: is (or is not) a slot row.
QString EsRanura();
QString NoEsRanura();

// The tree: its top nodes by IdMenu, and the groups of one top node by IdSubMenu.
RsPtr Menues();
RsPtr Grupos(qint64 menu);
// A group's checklist: its active pathologies by Orden, then Id, never its slot row.
RsPtr PatologiasDelGrupo(qint64 grupo);
// The Id of the group's slot row; none when the group has no such row.
std::optional<qint64> RanuraDelGrupo(qint64 grupo);

// The consultations list of a patient (IdPadron bound to '?'), newest first, with the
// name of the user who saved each note as Profesional; notes of a deleted user drop out.
QString ConsultaConsultas();

// What the two prints hand to their templates, for one patient. Both begin with the
// patient's Padron columns and the insurer's and the locality's Descripcion; a patient
// without his locality or insurer row gets no rows.
// Consultations: then nHistoria.Fecha and Descripcion, newest first.
RsPtr InformeConsultas(qint64 paciente);
// Background: one row per ticked pathology with its group and the patient's text for that
// group, by group number, then the pathology's group and Orden.
RsPtr InformeAntecedentes(qint64 paciente);

// Laboratory sheets: then the sheet's Fecha, Descripcion and ValoresAnormales, newest first,
// with the insurer as Obra and the locality as Localidad.
RsPtr InformeLaboratorio(qint64 paciente);

// The order proposed for a new row of a catalogue's group: the largest Orden of the
// table's rows whose group column names the group, plus 1; "1" for a group without
// (ordered) rows. Table and column come from code.
QString ProximoOrden(const QString& tabla, const QString& columnaGrupo, qint64 grupo);

} // namespace HistoriaClinica
