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

namespace {

const QString N = QStringLiteral("N"), D = QStringLiteral("D");

// A figure of the grid as it is stored: the number it shows; an empty cell is 0.
QVariant Cifra(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0.0;
    return Decimal4::DeTexto(texto).Valor();
}

qint32 NumeroAlimento(const QString& texto) {
    const auto id = LeeEntero(texto, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!id)
        throw ErrorTavelo(QStringLiteral("El número de alimento no es válido: ") + texto,
                          ErrorTavelo::TipoIncompatible);
    return static_cast<qint32>(*id);
}

QString NoNulo(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

struct Comentario {
    QVariant id;
    QString otro;
};

} // namespace

std::int32_t ProximoRegistro() {
    return std::max({TraeProximoId(QStringLiteral("nTablaCalorias"), QStringLiteral("IdRegistro")),
                     TraeProximoId(QStringLiteral("nTablaDiaria"), QStringLiteral("IdTablaCalorias")),
                     TraeProximoId(QStringLiteral("nReemplazos"), QStringLiteral("IdRegistro"))});
}

bool NumeroOcupado(qint64 idRegistro) {
    return ValorUnico(QStringLiteral("SELECT (SELECT COUNT(*) FROM nTablaCalorias WHERE IdRegistro = ?) + "
                                     "(SELECT COUNT(*) FROM nTablaDiaria WHERE IdTablaCalorias = ?) + "
                                     "(SELECT COUNT(*) FROM nReemplazos WHERE IdRegistro = ?)"),
                      {idRegistro, idRegistro, idRegistro})
               .toLongLong() > 0;
}

void GrabaLineas(qint64 idRegistro, const QVector<LineaGrilla>& lineas) {
    // The comments go with the food: those of its first stored line, read before the
    // lines are replaced.
    QHash<qint64, Comentario> comentarios;
    const RsPtr guardadas =
        AbreRecordset(QStringLiteral("SELECT IdAlimento, IdComentario, OtroComentario FROM "
                                     "nTablaCaloriasDetalles WHERE IdRegistro = ? ORDER BY Linea"),
                      {idRegistro});
    for (guardadas->MoveFirst(); !guardadas->Eof(); guardadas->MoveNext()) {
        const qint64 alimento = guardadas->Valor(QStringLiteral("IdAlimento")).toLongLong();
        if (comentarios.contains(alimento)) continue;
        const QVariant id = guardadas->Valor(QStringLiteral("IdComentario"));
        comentarios.insert(alimento, {id.isNull() ? QVariant(0) : QVariant(id.toLongLong()),
                                      guardadas->Texto(QStringLiteral("OtroComentario"))});
    }
    Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasDetalles WHERE IdRegistro = ?"), {idRegistro});

    int linea = 0;
    for (const LineaGrilla& l : lineas) {
        const qint32 alimento = NumeroAlimento(l.idAlimento);
        const Decimal4 cantidad = Decimal4::DeTexto(l.cantidad);
        const QString equivalencia = l.equivalencia.trimmed().isEmpty()
                                         ? TraeEquivalencia(cantidad.ADouble(), alimento)
                                         : l.equivalencia;
        const Comentario comentario = comentarios.value(alimento, {QVariant(0), QString()});
        // The texts the line editors stored exactly (apostrophes included) are bound values,
        // so saving the table again keeps them as they are; an empty one is '', not Null.
        Ejecuta(
            QStringLiteral("INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Cantidad, Hidratos, "
                           "Proteinas, Grasas, Calorias, Linea, Equivalencia, IdComentario, OtroComentario) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {idRegistro, alimento, cantidad.Valor(), Cifra(l.hidratos), Cifra(l.proteinas), Cifra(l.grasas),
             Cifra(l.kcal), ++linea, NoNulo(equivalencia), comentario.id, NoNulo(comentario.otro)});
    }
}

void GrabaTotales(qint64 idRegistro, const QVector<TotalGrilla>& totales) {
    Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasComponentes WHERE IdRegistro = ?"), {idRegistro});
    for (const TotalGrilla& t : totales) {
        if (t.idComponente.trimmed().isEmpty()) continue;
        const Entradas e = {Entra(QStringLiteral("IdRegistro"), idRegistro, N),
                            Entra(QStringLiteral("IdComponente"), t.idComponente.trimmed(), N),
                            Entra(QStringLiteral("Total"), Cifra(t.total), D)};
        Ejecuta(ArmaInsert(QStringLiteral("nTablaCaloriasComponentes"), e, static_cast<int>(e.size()) - 1));
    }
}

QVector<LineaGuardada> Lineas(qint64 idRegistro) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT nTablaCaloriasDetalles.IdAlimento, nAlimentos.Descripcion, "
            "nTablaCaloriasDetalles.Cantidad, nAlimentos.Protector, "
            "nTablaCaloriasDetalles.Equivalencia FROM nTablaCaloriasDetalles INNER JOIN nAlimentos "
            "ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento "
            "WHERE nTablaCaloriasDetalles.IdRegistro = ? ORDER BY nTablaCaloriasDetalles.Linea"),
        {idRegistro});
    QVector<LineaGuardada> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("Descripcion")),
                  NumeroPlano(rs->Valor(QStringLiteral("Cantidad"))), rs->Texto(QStringLiteral("Protector")),
                  rs->Texto(QStringLiteral("Equivalencia"))});
    return r;
}

QVector<QPair<QString, double>> Totales(qint64 idRegistro) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdComponente, Total FROM nTablaCaloriasComponentes WHERE IdRegistro = ?"),
        {idRegistro});
    QVector<QPair<QString, double>> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")), rs->Valor(QStringLiteral("Total")).toDouble()});
    return r;
}

QVector<QPair<QString, QString>> Equivalencias(qint64 idRegistro) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdAlimento, Equivalencia FROM nTablaCaloriasDetalles WHERE IdRegistro = ?"),
        {idRegistro});
    QVector<QPair<QString, QString>> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdAlimento")), rs->Texto(QStringLiteral("Equivalencia"))});
    return r;
}

void Borra(qint64 idRegistro) {
    Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasDetalles WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nTablaCaloriasComponentes WHERE IdRegistro = ?"), {idRegistro});
    Ejecuta(QStringLiteral("DELETE FROM nTablaCalorias WHERE IdRegistro = ?"), {idRegistro});
    t.Confirma();
}

void ActualizaBandas() {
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
    if (id && *id != 0) sql += QStringLiteral(" AND nTablaCalorias.IdPadron <> ") + QString::number(*id);
    return sql + QStringLiteral(" ORDER BY Padron.Apellido, nTablaCalorias.Fecha");
}

QString ConsultaLista(OrdenLista orden) {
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
    return QStringLiteral(
               "SELECT nComponentes.Orden, nComponentes.Descripcion, "
               "nTablaCaloriasComponentes.IdRegistro, nTablaCaloriasComponentes.Total FROM nComponentes "
               "INNER JOIN nTablaCaloriasComponentes ON nComponentes.IdComponente = "
               "nTablaCaloriasComponentes.IdComponente WHERE nTablaCaloriasComponentes.IdRegistro = %1 "
               "ORDER BY nComponentes.Orden, nComponentes.IdComponente")
        .arg(idRegistro);
}

} // namespace TablaCalorias
