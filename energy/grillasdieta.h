#pragma once
#include "core/screens/editorcelda.h"
#include "energy/composicion.h"
#include "energy/lineasdieta.h"

#include <QObject>

#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <utility>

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
// A grid without lines: its pristine row, which takes the first line.
bool SinLineas(const FlexGrid* Flex);
// Stored lines into the lines grid, their figure cells showing 'cifra' until computed and
// their quantities as 'cantidad' gives them; the grid keeps its empty row when there are
// none.
void MuestraLineas(FlexGrid* Flex, const QVector<LineasDieta::LineaGuardada>& lineas, const QString& cifra,
                   const std::function<QString(const QString&)>& cantidad = {});
// The household texts stored meanwhile into the lines of their food.
void ReleeEquivalencias(FlexGrid* Flex, const QVector<QPair<QString, QString>>& equivalencias);
// The first line whose quantity 'valida' refuses, or -1.
int CantidadRechazada(const FlexGrid* Flex, const std::function<bool(const QString&)>& valida);
// The save's check of the lines' figures: 'calcula' is the screen's whole computation of
// the given lines, writing nothing. When the grid's lines cannot be computed, the
// calculation's message is shown (critical icon, TituloMensajes), the editor opens on the
// quantity of the first line that cannot be computed with the lines before it, and the
// answer is false.
bool LineasCalculables(FlexGrid* Flex, EditorCelda* editor,
                       const std::function<void(const QVector<Composicion::Linea>&)>& calcula);
// The save's check of every line: a quantity 'valida' refuses gets 'mensaje' (critical
// icon, under 'titulo') and the editor opens on it; then the lines' figures, as
// LineasCalculables. False when a line is refused.
bool CantidadesGuardables(FlexGrid* Flex, EditorCelda* editor,
                          const std::function<bool(const QString&)>& valida, const QString& mensaje,
                          const QString& titulo,
                          const std::function<void(const QVector<Composicion::Linea>&)>& calcula);
// Commits the quantity being typed, as a save does first. Figures that cannot be computed
// raise nothing here: the save's check then refuses their line.
void ConfirmaCantidad(EditorCelda* editor);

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

// The entry row and what its controls do: "Nº Alimento:" txtId (digits; Enter moves on,
// leaving it shows the food's name), the lookup cmdBuscar, the foods screen cmdAlimentos
// (behind its gate), "Cantidad:" txtCantidad (decimals; Enter adds the line), cmdAdd,
// cmdDelete and the food's name lblDes, from x at y (twips), the name reaching 'fin'
// (twips). 'agrega' is the screen's add; the screen connects cmdAdd and cmdDelete.
class EntradaAlimento : public QObject {
  public:
    EntradaAlimento(QWidget* padre, int x, int y, int fin, bool limpiaSinAlimento,
                    std::function<void()> agrega);

    // The food's name into lblDes (one leading blank) when a food has the number (an empty
    // box is the reserved food 0); otherwise lblDes is cleared when the screen says so,
    // else it stays.
    void TraeAlimento(const QString& numero);
    void txtId_KeyPress(int& KeyAscii);
    void txtId_LostFocus();
    void txtCantidad_KeyPress(int& KeyAscii);
    // The food lookup over every food but row 0, by group and order, with its composition
    // link; a choice fills the number and the name, and the quantity takes the focus.
    void cmdBuscar_Click();
    void cmdAlimentos_Click();
    // After an add: the three boxes empty, the number box focused.
    void Limpia();

    QLineEdit* txtId = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdAlimentos = nullptr;
    QLineEdit* txtCantidad = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QLineEdit* lblDes = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* padre_;
    bool limpia_;
    std::function<void()> agrega_;
};

// The line editors' buttons of the button bar: cmdComentario "&Comentarios" and cmdEqui
// "&Equivalencias".
std::pair<QPushButton*, QPushButton*> BotonesEditores(QWidget* barra);
// The buttons of the bar placed left to right: each at least 1095 twips and as wide as its
// caption, the picture button 480 twips.
void AlineaBotones(const QList<QPushButton*>& botones, const QPushButton* deImagen);

// The grid's next line: its pristine row while the grid has no line, else a new row at the
// end.
int FilaNueva(FlexGrid* Flex);
// The lines grid laid out afresh with one empty row.
void FormaLineas(FlexGrid* Flex, const QVector<int>& anchos);

// The rules of the quantity editor over column 2 of the lines: decimals typed, an emptied
// text committed as "0", opened by a click, committed by scrolling and by the grid taking
// the focus, working while 'habilitado' says so; leaving it refuses (with the critical icon
// under "Error") the texts 'rechazo' names a message for.
EditorCelda::Reglas ReglasCantidad(std::function<bool()> habilitado,
                                   std::function<QString(const QString&)> rechazo);

// A line editor of the record 'numero' (its comments, its household texts): VuelveDeDialogo
// set, "Seleccione registro" without a record, else CodigoElegido := the number and the
// screen opened behind its gate. True when it opened.
bool AbreEditorLinea(const QString& numero, const QString& menu, const QString& pantalla);

} // namespace GrillasDieta
