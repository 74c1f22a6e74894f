/*
 * Applies the shared line storage of LineasDieta to recipes: Destino names the tables and key, and
 * the functions for lines, totals, equivalences and deletion pass it on. Lines without a quantity
 * get their own treatment, GrabaLineas turning them into "0" before storing and Lineas converting
 * the quantities after reading. The other functions supply or run the recipe, group and food
 * queries. GrabaLineas and GrabaTotales are separate calls, so a caller saving a whole recipe runs
 * both inside one transaction.
 */
#include "recipes/recetas.h"

#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "recipes/calculoreceta.h"

using namespace ModZelt;

namespace Recetas {

const LineasDieta::Tablas& Destino() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const LineasDieta::Tablas t = {QStringLiteral("nRecetas"), QStringLiteral("nRecetasDetalles"),
                                          QStringLiteral("nRecetasComponentes"), QStringLiteral("IdReceta")};
    return t;
}

QString ConsultaLista() {
    // The number after the name in the order keeps recipes that share a name in a fixed sequence.
    return QStringLiteral(
        "SELECT nRecetas.IdReceta, nRecetas.Descripcion AS Nombre, nRecetasGrupos.Descripcion AS "
        "Grupo FROM nRecetas INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = "
        "nRecetasGrupos.IdGrupo ORDER BY nRecetas.Descripcion, nRecetas.IdReceta");
}

QString ConsultaBusqueda() {
    // Read as far as it is shown, by the index on the name.
    static const QString texto = RegistraPorPartes(
        {QStringLiteral("nRecetas.Descripcion AS Nombre, nRecetasGrupos.Descripcion AS Grupo, "
                        "nRecetas.IdReceta AS Codigo"),
         QStringLiteral("nRecetas INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo"),
         QString(),
         QStringLiteral("nRecetas.Descripcion, nRecetas.IdReceta"),
         {{QStringLiteral("Nombre"), QStringLiteral("nRecetas.Descripcion")},
          {QStringLiteral("Grupo"), QStringLiteral("nRecetasGrupos.Descripcion")}}});
    return texto;
}

QString ConsultaGrupos() {
    return QStringLiteral("SELECT IdGrupo, Descripcion FROM nRecetasGrupos ORDER BY Descripcion, IdGrupo");
}

RsPtr LeeReceta(qint64 idReceta) {
    return AbreRecordset(
        QStringLiteral("SELECT nRecetas.*, nRecetasGrupos.Descripcion AS Grupo FROM nRecetas "
                       "INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo "
                       "WHERE nRecetas.IdReceta = ?"),
        {idReceta});
}

QVector<LineasDieta::LineaGuardada> Lineas(qint64 idReceta) {
    QVector<LineasDieta::LineaGuardada> r = LineasDieta::Lineas(Destino(), idReceta);
    // The loop works by reference on the vector just read, so the conversion changes what is shown
    // and not what is stored.
    for (LineasDieta::LineaGuardada& l : r)
        l.cantidad = CalculoReceta::CantidadAgregada(l.cantidad);
    return r;
}

QVector<QPair<QString, double>> Totales(qint64 idReceta) {
    return LineasDieta::Totales(Destino(), idReceta);
}

QVector<QPair<QString, QString>> Equivalencias(qint64 idReceta) {
    return LineasDieta::Equivalencias(Destino(), idReceta);
}

// The lines are taken by value because the loop rewrites them; the caller's grid lines keep their
// "c/n".
void GrabaLineas(qint64 idReceta, QVector<LineasDieta::LineaGrilla> lineas) {
    for (LineasDieta::LineaGrilla& l : lineas)
        if (l.cantidad == CalculoReceta::SinCantidad) {
            // The marker is not a number, so it is swapped for one. CantidadAgregada turns the
            // stored 0 back into the marker when Lineas reads it.
            l.cantidad = QStringLiteral("0");
            // Set together with the zero so that the household text is kept as the grid holds it.
            l.equivalenciaFija = true;
        }
    LineasDieta::GrabaLineas(Destino(), idReceta, lineas);
}

void GrabaTotales(qint64 idReceta, const QVector<LineasDieta::TotalGrilla>& totales) {
    LineasDieta::GrabaTotales(Destino(), idReceta, totales);
}

std::optional<Alimento> LeeAlimento(qint64 idAlimento) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT Descripcion, Protector FROM nAlimentos WHERE IdAlimento = ?"), {idAlimento});
    // An unknown number ends here, before any field is read, which lets callers tell a missing
    // food from one with empty texts.
    if (rs->Eof()) return std::nullopt;
    return Alimento{rs->Texto(QStringLiteral("Descripcion")), rs->Texto(QStringLiteral("Protector"))};
}

void Borra(qint64 idReceta) {
    LineasDieta::Borra(Destino(), idReceta);
}

} // namespace Recetas
