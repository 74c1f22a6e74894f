#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <QVector>

#include <optional>

// The energy-requirement equations of the energy screen, without any window: the five
// methods, their bands and tables, their rounding, and the average of the active ones.
namespace Ecuaciones {

// The methods' Id in nCaloriasFormulas, fixed whatever their order on the screen.
enum FormulaCalorica : int {
    FormulaCaloricaPractico = 1,
    FormulaCaloricaMifflin = 2,
    FormulaCaloricaHarris = 3,
    FormulaCaloricaFAO = 4,
    FormulaCaloricaInstituto = 5,
    FormulaCaloricaPromedio = 6,
};

// Goals of the practical method (cboMP) and weight classes of the Institute of Medicine
// (cboIM), by their list position.
enum MetodoPractico : int { BajarDePeso = 0, PesoNormal = 1, SubirLeve = 2, SubirGrave = 3 };
enum MetodoInstituto : int { InstitutoPesoNormal = 0, InstitutoSobrepeso = 1 };

// Exactly "VARON" is male; every other text, the empty one too, is female.
bool EsVaron(const QString& sexo);

// What a calculation reads: weight in kg, height in cm, age in years, the sex text, the
// activity and injury factors, and the two list positions (-1 for none).
struct Datos {
    Decimal4 peso, talla, edad;
    QString sexo;
    Decimal4 factorActividad = 1, factorInjuria = 1;
    int metodoPractico = -1;
    int metodoInstituto = -1;
};

// The boxes' texts read as numbers in the workstation's form; a text that is no number
// raises ErrorTavelo (TipoIncompatible) naming it. The age is the header's whole number.
Datos LeeDatos(const QString& peso, const QString& talla, const QString& edad, const QString& sexo,
               const QString& factorActividad, const QString& factorInjuria, int metodoPractico,
               int metodoInstituto);

// One method's resting and total energy (kcal per day) as the grid shows them, and the
// values behind the texts (what the average sums).
struct Resultado {
    QString reposo, total;
    double valorReposo = 0, valorTotal = 0;
};

// kcal per kg of the practical method: 22, 25, 20, 15, 35 or 45 by goal and age band; 0 for
// a goal outside the list (or an age between the bands).
int KcalPorKilo(int metodoPractico, Decimal4 edad);
// The FAO/OMS resting energy for the age band (0 below 0 years).
Decimal4 EcuacionFAO(const QString& sexo, Decimal4 peso, int edad);
// The physical-activity coefficient PA of the Institute of Medicine for an activity factor
// (0 below 1 or above 2.5).
Decimal4 CoeficienteActividad(const QString& sexo, Decimal4 factorActividad);

// One method by its Id (1 to 5), each with its own arithmetic and rounding; nullopt for
// another Id (the average included, which needs the others).
std::optional<Resultado> Formula(int id, const Datos& d);

// One row of the grid: the formula's Id, its Activo flag and its cells.
struct Fila {
    int id = 0;
    QString activo;
    Resultado resultado;
};
// The average of the rows of methods 1 to 5 whose Activo is "S", wherever they stand:
// each cell with FormatoDosDecimales, or "0" and "0" when none is active.
Resultado Promedio(const QVector<Fila>& filas);
// Computes every row: the methods top to bottom, then the average rows; a row of another Id
// keeps its cells.
void Calcula(QVector<Fila>& filas, const Datos& d);

} // namespace Ecuaciones
