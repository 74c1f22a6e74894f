/*
 * Gives the stored composition tables their numbers, their persistence and their report queries.
 * Reading, saving and deleting are handed to LineasDieta, with Destino naming the tables and key
 * column to work on. The Consulta functions only build SQL text, which the caller runs, while the
 * numbering checks and ActualizaBandas go to the database themselves. No state is kept here apart
 * from the constant set of names in Destino.
 */
#include "energy/tablacalorias.h"

#include "core/base/decimal4.h"
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"

#include <QHash>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace TablaCalorias {

std::int32_t ProximoRegistro() {
    // The highest of the three proposals wins: 12, 15 and 9 give 15. These are the same three
    // table and column pairs that NumeroOcupado counts, so a new table that refers to these
    // numbers has to be added in both places.
    return std::max({TraeProximoId(QStringLiteral("nTablaCalorias"), QStringLiteral("IdRegistro")),
                     TraeProximoId(QStringLiteral("nTablaDiaria"), QStringLiteral("IdTablaCalorias")),
                     TraeProximoId(QStringLiteral("nReemplazos"), QStringLiteral("IdRegistro"))});
}

bool NumeroOcupado(qint64 idRegistro) {
    // One query adds the three counts, and the number is bound once for each mark. With no table
    // but two distribution rows the sum is 2, so the number counts as taken.
    return ValorUnico(QStringLiteral("SELECT (SELECT COUNT(*) FROM nTablaCalorias WHERE IdRegistro = ?) + "
                                     "(SELECT COUNT(*) FROM nTablaDiaria WHERE IdTablaCalorias = ?) + "
                                     "(SELECT COUNT(*) FROM nReemplazos WHERE IdRegistro = ?)"),
                      {idRegistro, idRegistro, idRegistro})
               .toLongLong() > 0;
}

const LineasDieta::Tablas& Destino() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The names are given by position: header table, lines, totals, key column. Swapping two of
    // them would still compile and send rows to the wrong table.
    static const LineasDieta::Tablas t = {
        QStringLiteral("nTablaCalorias"), QStringLiteral("nTablaCaloriasDetalles"),
        QStringLiteral("nTablaCaloriasComponentes"), QStringLiteral("IdRegistro")};
    return t;
}

void GrabaLineas(qint64 idRegistro, const QVector<LineaGrilla>& lineas) {
    LineasDieta::GrabaLineas(Destino(), idRegistro, lineas);
}

void GrabaTotales(qint64 idRegistro, const QVector<TotalGrilla>& totales) {
    LineasDieta::GrabaTotales(Destino(), idRegistro, totales);
}

QVector<LineaGuardada> Lineas(qint64 idRegistro) {
    return LineasDieta::Lineas(Destino(), idRegistro);
}

QVector<QPair<QString, double>> Totales(qint64 idRegistro) {
    return LineasDieta::Totales(Destino(), idRegistro);
}

QVector<QPair<QString, QString>> Equivalencias(qint64 idRegistro) {
    return LineasDieta::Equivalencias(Destino(), idRegistro);
}

void Borra(qint64 idRegistro) {
    // Only the tables named by Destino are passed on. Rows of nTablaDiaria and nReemplazos that
    // name this number are not touched, which is why ProximoRegistro looks at them too.
    LineasDieta::Borra(Destino(), idRegistro);
}

void ActualizaBandas() {
    // A second run finds no band starting at 150 unless new ones were added, since the first moved
    // them to 70. Tablas::Ingestas selects by these bounds, so a patient aged 75 is matched by a
    // moved band only after this update.
    Ejecuta(QStringLiteral(
        "UPDATE nIngestasRecomendadas SET EdadDesde = 70, EdadHasta = 110 WHERE EdadDesde = 150"));
}

QString ConsultaOtrasTablas(const QString& paciente) {
    QString sql = QStringLiteral(
        "SELECT Padron.Apellido AS Nombre, nTablaCalorias.Fecha, nTablaCalorias.Observaciones, "
        "nTablaCalorias.IdRegistro FROM nTablaCalorias INNER JOIN Padron ON nTablaCalorias.IdPadron = "
        "Padron.IdPadron WHERE nTablaCalorias.IdRegistro <> 0");
    // The lookup takes SQL text: the patient enters it as the number it reads as.
    const auto id =
        LeeEntero(paciente, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    // The text itself never enters the SQL, only the integer read from it. For "42" the query
    // gains a condition that leaves out patient 42; for 0 or a text that is no whole number there
    // is no condition, and the tables of all patients are listed. Both appended pieces begin with
    // a space to stay apart from the text before them.
    if (id && *id != 0) sql += QStringLiteral(" AND nTablaCalorias.IdPadron <> ") + QString::number(*id);
    return sql + QStringLiteral(" ORDER BY Padron.Apellido, nTablaCalorias.Fecha");
}

QString ConsultaLista(OrdenLista orden) {
    // The inner joins drop a line whose food or comment row does not exist, and give no rows at
    // all when the table's user or patient is missing. The filter fixes IdRegistro, so in either
    // ORDER BY the second column alone decides the order. Sorted by food, two lines of the same
    // food have no fixed order between them.
    return QStringLiteral(
               "SELECT nTablaCalorias.IdRegistro, nTablaCaloriasDetalles.IdAlimento, "
               "nTablaCaloriasDetalles.Cantidad, "
               "nTablaCaloriasDetalles.OtroComentario, nTablaCaloriasDetalles.Equivalencia, Padron.Apellido, "
               "nUsuarios.Nombre, nAlimentos.DescripcionLarga, nAlimentos.Unidad, nComentarios.Comentario "
               "FROM nTablaCalorias INNER JOIN Padron ON nTablaCalorias.IdPadron = Padron.IdPadron "
               "INNER JOIN nUsuarios ON nTablaCalorias.IdUsuario = nUsuarios.IdUsuario "
               "INNER JOIN nTablaCaloriasDetalles ON nTablaCalorias.IdRegistro = "
               "nTablaCaloriasDetalles.IdRegistro "
               "INNER JOIN nComentarios ON nTablaCaloriasDetalles.IdComentario = nComentarios.IdRegistro "
               "INNER JOIN nAlimentos ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento "
               "WHERE nTablaCalorias.IdRegistro = ? ORDER BY ") +
           (orden == OrdenLista::PorLinea
                ? QStringLiteral("nTablaCaloriasDetalles.IdRegistro, nTablaCaloriasDetalles.Linea")
                : QStringLiteral("nTablaCalorias.IdRegistro, nTablaCaloriasDetalles.IdAlimento"));
}

QString ConsultaDetalle(qint64 idRegistro) {
    // Starts from the energy record that the table points to through IdCalorias, so a table
    // without one gives no rows. The user and the patient also come from that record, whereas
    // ConsultaLista takes them from the table. The target's figures and the header fields repeat
    // on every line, and the alias CaloriasDetalles keeps the line's kcal apart from the target's
    // Calorias.
    return QStringLiteral(
               "SELECT nCalorias.Calorias, nCalorias.GHidratos, nCalorias.GProteinas, nCalorias.GGrasas, "
               "nTablaCalorias.IdRegistro, nTablaCalorias.Fecha, nTablaCalorias.Observaciones, "
               "nUsuarios.Nombre, "
               "Padron.Apellido, nTablaCaloriasDetalles.IdAlimento, nTablaCaloriasDetalles.Cantidad, "
               "nTablaCaloriasDetalles.Hidratos, nTablaCaloriasDetalles.Proteinas, "
               "nTablaCaloriasDetalles.Grasas, "
               "nTablaCaloriasDetalles.Calorias AS CaloriasDetalles, nAlimentos.Protector, "
               "nAlimentos.Descripcion "
               "FROM nCalorias INNER JOIN nUsuarios ON nCalorias.IdUsuario = nUsuarios.IdUsuario "
               "INNER JOIN Padron ON nCalorias.IdPadron = Padron.IdPadron "
               "INNER JOIN nTablaCalorias ON nCalorias.IdRegistro = nTablaCalorias.IdCalorias "
               "INNER JOIN nTablaCaloriasDetalles ON nTablaCalorias.IdRegistro = "
               "nTablaCaloriasDetalles.IdRegistro "
               "INNER JOIN nAlimentos ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento "
               "WHERE nTablaCalorias.IdRegistro = %1 "
               "ORDER BY nTablaCaloriasDetalles.IdRegistro, nTablaCaloriasDetalles.Linea")
        .arg(idRegistro);
}

QString ConsultaTotales(qint64 idRegistro) {
    // Nutrients with the same Orden are put in order by IdComponente, so the printed order is
    // fixed. There is no filter on Ver or Activo as in Tablas::Nutrientes, so a stored total is
    // listed even when its nutrient is now hidden or inactive.
    return QStringLiteral(
               "SELECT nComponentes.Orden, nComponentes.Descripcion, "
               "nTablaCaloriasComponentes.IdRegistro, nTablaCaloriasComponentes.Total FROM nComponentes "
               "INNER JOIN nTablaCaloriasComponentes ON nComponentes.IdComponente = "
               "nTablaCaloriasComponentes.IdComponente WHERE nTablaCaloriasComponentes.IdRegistro = %1 "
               "ORDER BY nComponentes.Orden, nComponentes.IdComponente")
        .arg(idRegistro);
}

} // namespace TablaCalorias
