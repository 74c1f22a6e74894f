#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <QVector>

// The reference tables of the activity and injury pickers, kept as data: what each row
// shows and the factor its link gives back.
namespace Factores {

struct Actividad {
    QString actividad, descripcion; // the same on the two rows of one activity
    QString sexo;                   // "H" or "M"
    QString factor;                 // the link as shown ("1,6")
    QString porcentaje;
    Decimal4 valor; // the number the link shows
};
// The eight rows, two per activity (men first), in the order of the links lblFA(0) to (7).
const QVector<Actividad>& TablaActividad();

struct Injuria {
    QString injuria;    // "Quemados" stands above "10 % SCQ": two texts on one row
    QString factor;     // the link as shown, a range or one value ("1,30 - 1,55")
    QString porcentaje; // empty where the table leaves it blank
    Decimal4 valor;     // a range gives its lower bound
};
// The ten rows, in the order of the links lblFI(0) to (9).
const QVector<Injuria>& TablaInjuria();

} // namespace Factores
