#pragma once
#include "core/screens/formulariolineas.h"

class QLabel;

// The comments of the lines of one saved composition table: for every line, each stock
// comment of its food's group on a row of its own, one to tick per food, with a free
// comment typed beside the ticked one. The table comes in CodigoElegido when the window
// loads and stays its table while it is open. The whole choice lives in the grid: a row
// is chosen when its tick cell holds the picture.
class frmTablaEdicionNueva : public FormularioLineas {
    Q_OBJECT
  public:
    explicit frmTablaEdicionNueva(QWidget* parent = nullptr);

    void Form_Load();
    // Fills the grid with the table's pairs of line and stock comment, then ticks the
    // stored choices.
    void CargaComentarios();
    // Resets every line of the table, then writes the ticked rows; inside the save's
    // transaction, errors left to it.
    void GrabaRegistro();

    void Flex_Click();
    void cmdAceptar_Click();

    // Whether a grid row is ticked.
    bool Elegida(int fila) const;

    QLabel* Image1 = nullptr; // the tick

  private:
    void FormaGrilla();
    void Marca(int fila, bool elegida);
    // The first row whose food already has a tick above it; -1 when every food has one at most.
    int SegundaEleccion() const;
};
