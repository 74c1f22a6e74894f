#pragma once
#include "core/screens/formulariolineas.h"

// The free comment of each line of one saved recipe (nRecetasDetalles.OtroComentario),
// typed in the grid and stored by recipe and food, so every line of one food ends with one
// comment. The recipe comes in CodigoElegido when the window loads and stays its recipe
// while it is open; equal neighbouring food names show as one cell.
class frmRecetasComentarios : public FormularioLineas {
    Q_OBJECT
  public:
    static constexpr int ColAlimento = 1, ColComentario = 2, ColIdAlimento = 3;

    explicit frmRecetasComentarios(QWidget* parent = nullptr);

    void Form_Load();
    // Fills the grid with the stored lines of the recipe in txtCodigo.
    void CargaLineas();
    // One update per line with a food; inside the save's transaction, errors left to it.
    void GrabaRegistro();

    void cmdAceptar_Click();

  private:
    void FormaGrilla();
};
