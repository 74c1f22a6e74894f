#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <QVector>

// The anthropometric indices of an evaluation and their classes, without a window: the
// evaluation screen hands over its grids' cells and its patient boxes as texts and writes
// back what a pass gives. Numbers are read as four-place decimals in the workstation's
// form (an empty cell, or one that holds no number, is 0) and written in its plain form.
namespace Antropometria {

// Fixed data of the catalogue nAntropometriaDatos, by key.
inline constexpr int AntroDatoTalla = 1;
inline constexpr int AntroDatoPeso = 2;
inline constexpr int AntroDatoPesoHabitual = 26;
inline constexpr int AntroDatoCintura = 27;
inline constexpr int AntroDatoCadera = 28;
inline constexpr int AntroDatoMuneca = 29;

// The fixed rows of nAntropometriaFormulas.
inline constexpr int AntroFormulaIMC = 1;
inline constexpr int AntroFormulaCC = 2;
inline constexpr int AntroFormulaPI = 3;
inline constexpr int AntroFormulaMG = 4;
inline constexpr int AntroFormulaSobre = 5;
inline constexpr int AntroFormulaPCP = 6;
inline constexpr int AntroFormulaRCC = 7;

// What a pass does to the marker picture of a formula row.
enum class Marca {
    SinCambio, // the picture is not touched
    Quita,     // the picture is cleared
    Verde,     // normal classes, no obesity
    Amarilla,  // underweight and malnutrition
    Naranja,   // overweight
    Roja       // obesity classes
};

// One row of the data grid: the datum's key (column 0) and its value (column 2).
struct FilaDato {
    QString id;
    QString valor;
};

// One row of the formula grid: the index's key (column 0), its value (column 2), its
// class (column 3) and what happens to its marker (column 4).
struct FilaFormula {
    QString id;
    QString valor;
    QString resultado;
    Marca marca = Marca::SinCambio;
};

// The four hand-over labels of the screen (lblSexo, lblTalla, lblPeso, lblIMC).
struct Etiquetas {
    QString sexo = QStringLiteral("0");
    QString talla = QStringLiteral("0");
    QString peso = QStringLiteral("0");
    QString imc = QStringLiteral("0");
};

// The patient header and the ideal weight box, as the screen shows them.
struct Paciente {
    QString sexo;      // "VARON" (exactly) is a man; any other text a woman
    QString edad;      // whole years
    QString pesoIdeal; // kg
};

// A cell or box read as the indices read it: a four-place decimal in the workstation's
// form; empty, or no number, is 0.
Decimal4 LeeValor(const QString& texto);

// "V" for the sex text "VARON", "M" for any other.
QString LetraSexo(const QString& sexo);

// The code of an index by its key ("IMC", "CC", "%PI", "%MG", "%Sobre", "PCP", "RCC");
// empty for any other key.
QString CodigoFormula(int id);

// Classifies the row's value (an empty one is 0) by the code: writes the class, the
// marker and, for the "No Presenta" class of "%Sobre", the value "0". Other codes leave the
// row as it is.
void EvaluaResultado(FilaFormula& fila, const QString& codigo, const QString& sexo);

// One pass over the grids: the formula rows with the values and classes of the indices the
// data allow, from top to bottom, and the labels. Cells the pass does not write keep what
// they held, and are still classified (see EvaluaResultado). A result out of the
// four-place range raises ErrorTavelo and gives nothing.
struct Pasada {
    QVector<FilaFormula> formulas;
    Etiquetas etiquetas;
};
Pasada Calculo(const QVector<FilaDato>& datos, const Paciente& paciente, QVector<FilaFormula> formulas,
               Etiquetas etiquetas);

} // namespace Antropometria
