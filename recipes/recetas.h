#pragma once
#include "core/database/recordset.h"
#include "energy/lineasdieta.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

// The stored recipes without a window: the queries of the list, the lookup and the groups,
// one recipe with its group, its lines and nutrient totals, their save inside the caller's
// transaction, and the delete.
namespace Recetas {

// nRecetas, nRecetasDetalles and nRecetasComponentes by IdReceta.
const LineasDieta::Tablas& Destino();

// The list: IdReceta, the name as Nombre and the group's name as Grupo, by name; recipes
// whose group row is gone are left out.
QString ConsultaLista();
// The recipe lookup's rows: Nombre, Grupo and Codigo (the number), by name.
QString ConsultaBusqueda();
// Every group, the reserved row included, by name: IdGrupo and Descripcion.
QString ConsultaGrupos();

// The recipe with its group's name as Grupo (key bound), while its group exists.
RsPtr LeeReceta(qint64 idReceta);

// The recipe's lines whose food still exists, by Linea; a stored quantity of 0 shows "c/n".
QVector<LineasDieta::LineaGuardada> Lineas(qint64 idReceta);
QVector<QPair<QString, double>> Totales(qint64 idReceta);
QVector<QPair<QString, QString>> Equivalencias(qint64 idReceta);

// Replaces the recipe's lines and nutrient totals (inside the caller's transaction): a
// "c/n" line is stored with quantity 0 and its household text as the grid holds it; every
// other line as the composition tables store theirs.
void GrabaLineas(qint64 idReceta, QVector<LineasDieta::LineaGrilla> lineas);
void GrabaTotales(qint64 idReceta, const QVector<LineasDieta::TotalGrilla>& totales);

// A food as a new line takes it: its name and protector flag; none when no food has the
// number.
struct Alimento {
    QString descripcion, protector;
};
std::optional<Alimento> LeeAlimento(qint64 idAlimento);

// Deletes the recipe's header, lines and nutrient totals in one transaction.
void Borra(qint64 idReceta);

} // namespace Recetas
