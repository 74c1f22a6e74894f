#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The comparison of a composition table's nutrient totals with the recommended daily
// intakes of the patient's band, without a window: the patient key of the band lookups,
// where each intake row goes in the nutrient grid, and the mark of a total.
namespace Comparacion {

// Nutrients whose recommended intake is a maximum (5 is fat); for every other nutrient it
// is a minimum.
bool LimiteMaximo(int idComponente);

// The sex letter of the lookups: "V" for exactly "VARON", "M" for anything else (an empty
// header included).
QString LetraSexo(const QString& sexo);
// The age of the lookups: the whole number the header's age box holds; 0 when it is empty
// or holds no whole number.
int EdadClave(const QString& caja);

// One intake row of the patient's band, in the order the lookup read them.
struct Ingesta {
    QString idComponente;
    QString valor; // as stored: a number with a point
    QString categoria;
};

// The intake column (column 5 of the nutrient grid) of the default lookup: for each grid
// row, by its nutrient id, the amount of the last row read for that nutrient in the
// one-decimal form (FormatoUnDecimal), or the layout's "0,0" when none; and the category
// of the last row read (empty without rows), which the category combo shows.
struct IngestasBanda {
    QStringList columna;
    QString categoria;
};
IngestasBanda IngestasPorDefecto(const QStringList& idsFilas, const QVector<Ingesta>& filas);
// The intake column after a category choice: each amount in the workstation's plain number
// form (the last row of a nutrient winning), "0" when none.
QStringList IngestasDeCategoria(const QStringList& idsFilas, const QVector<Ingesta>& filas);

// The mark beside a nutrient total.
enum class Marca {
    Ninguna,  // not set (a row without a nutrient)
    Cumple,   // the green dot
    NoCumple, // the orange dot
};
// The total T against the intake I, both as the grid shows them (an empty or unreadable
// text counts as 0): a minimum is met when T >= I, a maximum when T < I. So a total equal
// to its intake meets a minimum and not a maximum, and without an intake (0) every minimum
// is met and every maximum is not.
Marca MarcaIDR(const QString& idComponente, const QString& total, const QString& ingesta);

} // namespace Comparacion
