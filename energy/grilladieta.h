#pragma once
#include "core/screens/editorcelda.h"
#include "energy/calculolineas.h"
#include "energy/composicion.h"
#include "energy/grillasdieta.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QIcon;
class QPushButton;
class QWidget;

// The diet grid of a screen that builds a diet from foods (the composition table, the
// recipe), owned by the screen whatever its record pattern: the entry row, the lines grid
// with its quantity editor and marks, the totals grid, the nutrient grid with its group
// check boxes and the intakes' marks, the four indices and the line editors' buttons, and
// their recomputation line by line (energy/calculolineas.h). The foods' values are read
// once per food and kept until Olvida, which the screen runs at each activation.
class GrillaDieta : public QObject {
  public:
    // What a screen's grid does its own way.
    struct Definicion {
        CalculoLineas::Reglas reglas;
        // The quantity editor's refusal of a text: its message, or the empty text.
        QString (*rechazo)(const QString& texto) = nullptr;
        // The editor's commit when the grid takes the focus back recomputes too.
        bool recalculaAlEnfocarGrilla = true;
        // A food number that names no food clears the name.
        bool limpiaSinAlimento = false;
        // The totals grid's two rows, at zero.
        QVector<QStringList> (*filasTotales)() = nullptr;
        // The recipe's portions: with them the totals go on row 1 from the carbohydrates
        // and the totals per portion on row 0; without them the totals row is row 0, from
        // the quantity.
        std::function<double()> porciones;
        // The nutrient totals are marked against the intakes (green, orange).
        bool marcas = false;
    };

    // 'editando' says when the quantity editor works.
    GrillaDieta(QWidget* pantalla, Definicion d, std::function<bool()> editando);

    // ---- Layout (pixels unless said) ----
    // A grid's frame, and the width of a grid showing columns of these widths (twips)
    // beside its scroll bar.
    int MarcoGrilla() const;
    int AnchoGrilla(const QVector<int>& anchos) const;
    // The entry row from x at y (twips), the food's name reaching 'fin' (twips); 'agrega'
    // is the screen's add.
    void ArmaEntrada(int x, int y, int fin, std::function<void()> agrega);
    // The lines grid at (x, y), the totals grid under it and the nutrient grid at
    // xNutrientes, then the group check boxes; returns the y of the row under them.
    int ArmaGrillas(int x, int y, int anchoLineas, int altoLineas, int xNutrientes, int anchoNutrientes);
    // The nutrient names take what the figures of the layout's widths leave in the grid,
    // less its frame of 'marco' pixels and the scroll bar.
    void AjustaNombres(QVector<int>& anchos, int marco) const;
    // The four indices from x (twips) at y; returns the x after them (twips).
    int ArmaIndices(int x, int y);
    // The bar, left to right: the pattern's first six buttons, the line editors'
    // cmdComentario and cmdEqui, the picture button cmdRegistros, then the exit.
    void ArmaBotones(QWidget* barra, const QList<QPushButton*>& patron, QPushButton* salir,
                     const QIcon& icono, const QString& ayuda);
    // The grids laid out afresh with the line widths: the lines (empty), the totals at 0.
    void FormaLineas(const QVector<int>& anchos);
    void FormaTotales(const QVector<int>& anchos);
    // The nutrient grid in the layout, its rows from row 1.
    void FormaNutrientes(const Composicion::Disposicion& d, const QVector<QStringList>& filas);
    // The indices at "0" and the editor closed, as a cleared screen shows them.
    void Limpia();
    // The controls of browse and edit mode: the check boxes follow the frame, the line
    // editors' buttons browse mode, the entry row and cmdRegistros edit mode.
    void HabilitaMarcos(bool modo);
    void HabilitaControles(bool modo);
    void TildaGrupos();

    // ---- Figures ----
    // The lines' figures, the totals and the indices; the nutrient totals and their marks;
    // both, computed before either is shown.
    void Calcula();
    void CalculaComponentes();
    void Recalcula();
    // The mark of one nutrient row from its total and intake.
    void MarcaIDR(int fila);
    // The foods' values read are dropped: a catalogue may have changed.
    void Olvida();
    // Each activation of the screen: Olvida, and when 'relee', the household texts stored
    // meanwhile in the lines of the record 'numero' (as 'equivalencias' reads them) into
    // the lines grid; a number without stored lines reads none.
    void Activa(bool relee, const QString& numero, QVector<QPair<QString, QString>> (*equivalencias)(qint64));

    // ---- Lines ----
    // Adds the line with its food's name, computed first: a line whose figures cannot be
    // computed is not added (the error reaches the caller). The entry row is cleared.
    void AgregaLinea(const Composicion::Linea& nueva, const QString& descripcion);
    // Removes the marked lines and recomputes; without lines the totals go back to zero.
    void BorraMarcadas();
    // Stored totals into the nutrient grid in the given form, each row with its mark.
    void MuestraTotales(const QVector<QPair<QString, double>>& totales, QString (*formato)(double));
    // The save's check of every quantity ('valida', refused with 'mensaje' under
    // 'titulo') and of the lines' figures.
    bool CantidadesGuardables(const std::function<bool(const QString&)>& valida, const QString& mensaje,
                              const QString& titulo);
    // The rows the save stores: the lines, and every nutrient row (hidden groups too).
    QVector<LineasDieta::LineaGrilla> LineasGrilla() const;
    QVector<LineasDieta::TotalGrilla> TotalesGrilla() const;
    // A line editor of the record 'numero'; true when it opened.
    bool AbreEditorLinea(const QString& numero, const QString& menu, const QString& pantalla);

    FlexGrid* Flex = nullptr;    // the lines
    FlexGrid* Flex2 = nullptr;   // the totals
    FlexGrid* FlexCom = nullptr; // the nutrient totals
    GrillasDieta::EntradaAlimento* entrada = nullptr;
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr;           // the quantity editor's box
    std::array<QCheckBox*, 3> grupos{}; // Ch1, Ch2, Ch3
    std::array<QLabel*, 4> indices{};   // lblCos, lblDen, lblAnti, lblAli
    QPushButton* cmdComentario = nullptr;
    QPushButton* cmdEqui = nullptr;
    QPushButton* cmdRegistros = nullptr;
    QLabel* Image1 = nullptr; // the green mark (with the intakes' marks)
    QLabel* Image2 = nullptr; // the red cross of a line marked for deletion
    QLabel* Image3 = nullptr; // the orange mark (with the intakes' marks)

  private:
    // Everything a recomputation shows: the sums, the lines whose figure cells changed
    // and the nutrient totals.
    struct Figuras {
        CalculoLineas::Sumas sumas;
        QVector<bool> cambiadas;
        QStringList componentes;
    };
    void Muestra(const Figuras& figuras);
    // The lines grid's rows as the calculations read them, kept beside the grid: rows a
    // change touched are read again, and all of them after rows came or went.
    QVector<Composicion::Linea>& Lineas();
    void Vigila();
    // The recomputation of the kept lines, their figure cells written there and nowhere
    // else; raises when the figures cannot be computed.
    Figuras Computa(QVector<Composicion::Linea>& lineas);
    void MuestraCalculo(const CalculoLineas::Sumas& sumas, const QVector<bool>& cambiadas);
    void MuestraComponentes(const QStringList& totales);
    QVector<Composicion::FilaNutriente> FilasComponentes() const;
    // The totals rows the calculation writes, back at zero.
    void TotalesACero();

    QWidget* pantalla_;
    Definicion def_;
    std::function<bool()> editando_;
    CalculoLineas calculo_;
    QVector<Composicion::Linea> lineas_;
    QVector<int> cambiadas_; // rows changed since read
    bool releer_ = true;     // every row
    bool escribiendo_ = false;
};
