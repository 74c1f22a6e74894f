#pragma once
#include "energy/composicion.h"
#include "energy/lineasdieta.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class FlexGrid;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QObject;
class QPixmap;
class QPushButton;
class QWidget;

// What the screens that build a diet from foods share around their grids (the composition
// table and the recipe): the entry row of a food and its quantity, the lines grid with its
// marks, the nutrient grid with its group check boxes, and the four indices.
namespace GrillasDieta {

inline constexpr int AltoFila = 255; // twips of a shown grid row

// The lines grid's widths in twips: the layout's own, widened where a figure of the font
// would not fit, so that no number is ever cut short.
QVector<int> AnchosLineas(const QFont& fuente);
// A width in twips, widened to fit the sample text in the font.
int Cabe(const QFont& fuente, int twips, const QString& muestra);
// Format string, widths, alignments and the centred headers of a layout.
void Aplica(FlexGrid* g, const Composicion::Disposicion& d);
// The nutrient grid's rows from row 1 (six cells each), every row shown; a row with a
// nutrient is striped as the lists are.
void LlenaNutrientes(FlexGrid* g, const QVector<QStringList>& filas);

// The lines grid's rows as the calculations read them.
QVector<Composicion::Linea> Lineas(const FlexGrid* Flex);
// The lines' carbohydrate, protein, fat and kcal cells from a calculation.
void EscribeFiguras(FlexGrid* Flex, const QVector<Composicion::Linea>& lineas);
// Stored lines into the lines grid, their figure cells showing 'cifra' until computed and
// their quantities as 'cantidad' gives them; the grid keeps its empty row when there are
// none.
void MuestraLineas(FlexGrid* Flex, const QVector<LineasDieta::LineaGuardada>& lineas, const QString& cifra,
                   const std::function<QString(const QString&)>& cantidad = {});
// The household texts stored meanwhile into the lines of their food.
void ReleeEquivalencias(FlexGrid* Flex, const QVector<QPair<QString, QString>>& equivalencias);
// The first line whose quantity 'valida' refuses, or -1.
int CantidadRechazada(const FlexGrid* Flex, const std::function<bool(const QString&)>& valida);

// A click on the mark column of a line with a food puts the mark or takes it away.
void AlternaMarca(FlexGrid* Flex, const QPixmap& marca);
// Removes the marked lines; the grid always keeps one line row.
void BorraMarcadas(FlexGrid* Flex);

// The index labels that a calculation set; the others keep their texts.
void MuestraIndices(const std::array<QLabel*, 4>& etiquetas, const Composicion::Indices& indices);
// The four indices on a line, from x (twips) at y (pixels): "Cociente Grs / Kcal:",
// "Densidad Calórica:", "Anticetógeno:" and "% Alimentos protectores:" with their labels
// lblCos, lblDen, lblAnti and lblAli at "0". Returns the x after the last one, in twips.
int ArmaIndices(QWidget* padre, int x, int y, std::array<QLabel*, 4>& etiquetas);

// The three group check boxes Ch1 "MacroNut.", Ch2 "Minerales." and Ch3 "Vitaminas." (Tags
// "1" to "3", ticked) from (x, y) in pixels; 'alCambiar' runs for each change of a tick,
// one set by the program included.
std::array<QCheckBox*, 3> ArmaCajasGrupos(QWidget* padre, int x, int y,
                                          const std::function<void(QCheckBox*)>& alCambiar);
// Shows or hides the nutrient grid's rows of the check box's group.
void MuestraGrupo(FlexGrid* FlexCom, QCheckBox* caja);

// The entry row: "Nº Alimento:" txtId, the lookup cmdBuscar, the foods screen
// cmdAlimentos, "Cantidad:" txtCantidad, cmdAdd, cmdDelete and the food's name lblDes,
// from x at y (twips), the name reaching 'fin' (twips). 'filtro' watches the two boxes.
struct FilaAlimento {
    QLineEdit* txtId = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdAlimentos = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QLineEdit* lblDes = nullptr;
};
FilaAlimento ArmaFilaAlimento(QWidget* padre, int x, int y, int fin, QObject* filtro);
// The food's name into lblDes (one leading blank) when a food has the number (an empty box
// is the reserved food 0); otherwise lblDes is cleared when 'limpia' says so, else it
// stays.
void TraeAlimento(QLineEdit* lblDes, const QString& numero, bool limpia);
// The food lookup over every food but row 0, by group and order, with its composition
// link; true when a food was chosen (its number in CodigoElegido).
bool BuscaAlimento(QWidget* padre);

} // namespace GrillasDieta
