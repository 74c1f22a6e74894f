#pragma once
#include "core/database/recordset.h"

#include <QString>
#include <QVector>

// The food catalogue's rules that need no window: proposals, the correction factor, the
// value format of the nutrient grid, and the saves that must not leave half a food.
namespace Alimentos {

// One row of the nutrient grid: the nutrient and the value text as the grid holds it.
struct ValorComponente {
    QString idComponente;
    QString valor;
};

// The nutrients that have a row in every food's grid (Activo = "S"), in their Orden.
RsPtr ComponentesActivos();
// A food's stored value rows; the code is read as a number (empty counts as 0).
RsPtr ValoresAlimento(const QString& codigo);

// A food with its group and its values of the active nutrients, in the nutrients' Orden:
// IdAlimento, Descripcion, Grupo (the group's name), Componente (the nutrient's), its
// IdGrupoIngesta, and IdAlimentoValor, IdComponente and Valor of the value row. Empty when
// the food has no value of an active nutrient or its group is missing.
RsPtr Composicion(qint64 idAlimento);
// Who a food is, values or not: IdAlimento, Descripcion and Grupo (empty when its group is
// missing). Empty when no food has the number.
RsPtr AlimentoYGrupo(qint64 idAlimento);

// The food lookup: every food but row 0, IdAlimento as Codigo and its Descripcion, by group
// and place in it; read as far as it is shown.
QString ConsultaBusqueda();

// A stored value as the grid shows it: three decimals with the workstation's decimal
// separator and no thousands separator (12.5 -> «12,500» on a comma workstation).
QString FormatoValor(const QVariant& valor);

// A stored decimal as a box shows it: its shortest form with the workstation's decimal
// separator and no thousands separator, so saving it again keeps its value. Null is empty.
QString TextoDecimal(const QVariant& valor);

// The correction factor as it is saved: "1" when the box is empty or its number is zero,
// otherwise the box unchanged. The number is read with the workstation's separator.
QString FactorCorreccion(const QString& caja);

// The next Orden of a group: its foods' largest Orden plus 1, or "1" for a group without
// foods.
QString ProximoOrden(const QString& idGrupo);

// The first entry whose value text is not one number in the workstation's form (two
// separators, letters, other digits, exponents, infinities ...); -1 when all are.
int ValorNoNumerico(const QVector<ValorComponente>& valores);

// Writes the food's statement (its INSERT or UPDATE) and replaces its value rows by one
// row per entry, the values as numbers, all in one transaction: an error leaves the food
// as it was. A value that is no number raises ErrorTavelo before anything is written.
void GrabaAlimento(const QString& sentenciaAlimento, const QString& idAlimento,
                   const QVector<ValorComponente>& valores);
// Deletes the food's value rows and its row, in one transaction.
void BorraAlimento(const QString& idAlimento);

} // namespace Alimentos
