#pragma once
#include <QString>
#include <QStringList>

// The nutrient catalogue (nComponentes) without a window: its fixed groups, the order a
// new nutrient is proposed, the units offered, and a new nutrient's zero value for every
// food.
namespace Componentes {

// The group pick list's items: "1 - Macronutrientes", "2 - Minerales", "3 - Vitaminas".
QStringList ItemsGrupo();
// The group number of a pick-list text: the number its leading digits make (blanks
// before them skipped), 0 when it begins with none.
int NumeroGrupo(const QString& texto);
// The group's name as GrupoIngesta stores it; empty for a number that is no group.
QString NombreGrupo(int grupo);
// The pick-list item of a group number; empty for a number that is no group.
QString ItemGrupo(int grupo);

// The Orden proposed in a group: its nutrients' largest Orden plus 1, or 1 for a group
// without nutrients.
QString ProximoOrden(int grupo);
// The distinct units of every nutrient, in the order the database returns them (a Null
// unit gives an empty item).
QStringList Unidades();

// Writes a zero value of a new nutrient for every food, the reserved food included, in one
// statement from the food list. The nutrient's own save runs it in the same transaction,
// so a failure leaves neither the nutrient nor any of its values.
void GrabaCeros(const QString& idComponente);

} // namespace Componentes
