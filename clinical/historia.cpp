/*
 * Composes and runs the queries behind the clinical history: the background tree with its
 * checklists, the consultations list, three prints and the next order number. Ranura writes the
 * single test that separates a group's free-text row from its real pathologies, and both the
 * checklist and the slot lookup use it. InformeFechado holds the joins common to the consultation
 * and laboratory prints, while the background print has its own. The functions only read and keep
 * no state between calls; ConsultaConsultas returns SQL text for its caller to bind and open.
 */
#include "clinical/historia.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"

using namespace ModZelt;

namespace HistoriaClinica {

namespace {

// The patient's columns every print begins with.
const char* const ColumnasPaciente =
    "Padron.IdPadron, Padron.Apellido, Padron.Telefono, Padron.Domicilio, Padron.CodPostal, "
    "Padron.Fecha_Nacimiento, Padron.Email, Padron.EstadoCivil, Padron.Sexo, Padron.Ocupacion";

// A print of one patient's dated records: the patient's columns, the insurer's and the
// locality's (as 'obraYLocalidad' names them), then the record's own columns, newest
// first. A patient without his locality or insurer row
// gets no rows. Table and columns come from code.
RsPtr InformeFechado(const QString& tabla, const QString& obraYLocalidad, const QString& columnas,
                     qint64 paciente) {
    // The table name is spliced in as text because a placeholder can stand for a value but not for
    // a name; the patient is bound. Records of the same date are ordered by IdRegistro, the
    // highest first, so their sequence is stable from one print to the next.
    return AbreRecordset(
        QStringLiteral("SELECT ") + QLatin1String(ColumnasPaciente) + QStringLiteral(", ") + obraYLocalidad +
            QStringLiteral(", ") + columnas +
            QStringLiteral(" FROM ((Padron INNER JOIN Localidades ON Padron.IdLocalidad = "
                           "Localidades.IdLocalidad) INNER JOIN ") +
            tabla + QStringLiteral(" ON Padron.IdPadron = ") + tabla +
            QStringLiteral(".IdPadron) INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra "
                           "WHERE Padron.IdPadron = ? ORDER BY ") +
            tabla + QStringLiteral(".Fecha DESC, ") + tabla + QStringLiteral(".IdRegistro DESC"),
        {paciente});
}

// The name contains an accented letter, which takes two bytes in UTF-8. Reading it as Latin-1
// would produce two characters in its place and the comparison would match no slot row.
QString Ranura(const char* operador) {
    return SqlExacto(QStringLiteral("nPatologias.Nombre")) + QLatin1Char(' ') + QLatin1String(operador) +
           QStringLiteral(" '") + QString::fromUtf8(NombreRanura) + QLatin1Char('\'');
}

} // namespace

QString EsRanura() {
    return Ranura("=");
}

QString NoEsRanura() {
    return Ranura("<>");
}

RsPtr Menues() {
    return AbreRecordset(QStringLiteral("SELECT * FROM nMenu ORDER BY IdMenu"));
}

RsPtr Grupos(qint64 menu) {
    return AbreRecordset(QStringLiteral("SELECT * FROM nSubMenu WHERE IdMenu = ? ORDER BY IdSubMenu"),
                         {menu});
}

RsPtr PatologiasDelGrupo(qint64 grupo) {
    // Inactive pathologies are left out here, whereas RanuraDelGrupo doesn't look at Activo: a
    // slot row marked inactive is still found.
    return AbreRecordset(QStringLiteral("SELECT * FROM nPatologias WHERE IdSubMenu = ? AND ") + NoEsRanura() +
                             QStringLiteral(" AND Activo = 'S' ORDER BY Orden, Id"),
                         {grupo});
}

std::optional<qint64> RanuraDelGrupo(qint64 grupo) {
    // Should a group hold several slot rows, the order by Id puts the lowest one first, so the
    // choice doesn't vary between calls.
    const QVariant id = ValorUnico(QStringLiteral("SELECT Id FROM nPatologias WHERE IdSubMenu = ? AND ") +
                                       EsRanura() + QStringLiteral(" ORDER BY Id"),
                                   {grupo});
    if (!id.isValid() || id.isNull()) return std::nullopt;
    return id.toLongLong();
}

QString ConsultaConsultas() {
    return QStringLiteral("SELECT nHistoria.*, nUsuarios.Nombre AS Profesional FROM nHistoria, nUsuarios "
                          "WHERE nHistoria.IdPadron = ? AND nHistoria.IdUsuario = nUsuarios.IdUsuario "
                          "ORDER BY nHistoria.Fecha DESC, nHistoria.IdRegistro DESC");
}

RsPtr InformeConsultas(qint64 paciente) {
    // The three Descripcion columns have no alias here, unlike those of InformeLaboratorio.
    // Counting from 0 after the ten patient columns, the insurer's is column 10, the locality's 11
    // and the note's 13, so a change to ColumnasPaciente shifts them all.
    return InformeFechado(QStringLiteral("nHistoria"),
                          QStringLiteral("ObraSocial.Descripcion, Localidades.Descripcion"),
                          QStringLiteral("nHistoria.Fecha, nHistoria.Descripcion"), paciente);
}

RsPtr InformeAntecedentes(qint64 paciente) {
    // The patient is bound twice because the group texts are joined by group alone. Without the
    // second condition a pathology would be repeated with the texts other patients have for that
    // group: three patients with a text would give three rows for one tick. A ticked pathology
    // whose group has no text row for this patient doesn't appear, as that join is an inner one
    // too.
    return AbreRecordset(
        QStringLiteral("SELECT ") + QLatin1String(ColumnasPaciente) +
            QStringLiteral(
                ", ObraSocial.Descripcion AS Obra, Localidades.Descripcion AS Localidad, "
                "nPatologias.Nombre, nSubMenu.NombreSubMenu, nSubMenu.IdSubMenu, "
                "nHistoriaAnteDescri.Descripcion "
                "FROM ((((((Padron INNER JOIN Localidades ON Padron.IdLocalidad = "
                "Localidades.IdLocalidad) "
                "INNER JOIN nHistoriaAntecedentes ON Padron.IdPadron = nHistoriaAntecedentes.IdPadron) "
                "INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra) "
                "INNER JOIN nHistoriaAnteDetalles ON nHistoriaAntecedentes.IdRegistro = "
                "nHistoriaAnteDetalles.IdRegistro) "
                "INNER JOIN nPatologias ON nHistoriaAnteDetalles.IdPatologia = nPatologias.Id) "
                "INNER JOIN nSubMenu ON nPatologias.IdSubMenu = nSubMenu.IdSubMenu) "
                "INNER JOIN nHistoriaAnteDescri ON nSubMenu.IdSubMenu = nHistoriaAnteDescri.IdSubMenu "
                "WHERE Padron.IdPadron = ? AND nHistoriaAnteDescri.IdPadron = ? "
                "ORDER BY nHistoriaAnteDetalles.IdSubMenu, nPatologias.IdSubMenu, nPatologias.Orden"),
        {paciente, paciente});
}

RsPtr InformeLaboratorio(qint64 paciente) {
    return InformeFechado(
        QStringLiteral("nHistoriaLaboratorio"),
        QStringLiteral("ObraSocial.Descripcion AS Obra, Localidades.Descripcion AS Localidad"),
        QStringLiteral("nHistoriaLaboratorio.Fecha, nHistoriaLaboratorio.Descripcion, "
                       "nHistoriaLaboratorio.ValoresAnormales"),
        paciente);
}

QString ProximoOrden(const QString& tabla, const QString& columnaGrupo, qint64 grupo) {
    return QString::number(TraeProximoOrden(tabla, columnaGrupo, grupo));
}

} // namespace HistoriaClinica
