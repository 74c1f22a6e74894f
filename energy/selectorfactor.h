#pragma once
#include "core/base/decimal4.h"

#include <QDialog>
#include <QVector>

class EtiquetaEnlace;
class GrupoEnlaces;
class QGridLayout;
class QLabel;
class QPushButton;

// What the activity and injury pickers share: a table of boxed cells in which each factor
// is a link, the links' hover rule over the window's background, and "&Aceptar", which
// closes without choosing. Clicking a link sets the shared factor and accepts the dialog,
// so exec() returns Accepted only when a factor was chosen.
class SelectorFactor : public QDialog {
    Q_OBJECT
  public:
    QPushButton* cmdAceptar = nullptr;
    void cmdAceptar_Click();

  protected:
    SelectorFactor(const QString& nombre, const QString& titulo, QWidget* parent);

    // A boxed text at a cell of the table (row 0 holds the headings).
    QLabel* Celda(const QString& texto, int fila, int columna, int filas = 1, int columnas = 1,
                  int ancho = 0);
    QLabel* Encabezado(const QString& texto, int columna, int columnas = 1);
    // A factor link; clicking it stores 'valor' through 'destino' and closes.
    EtiquetaEnlace* Enlace(const QString& nombre, const QString& texto, Decimal4 valor, Decimal4* destino,
                           int fila, int columna);
    // Lays the button under the table, once the table is complete.
    void Termina();

    QVector<EtiquetaEnlace*> enlaces_;

  private:
    QGridLayout* tabla_ = nullptr;
    GrupoEnlaces* grupo_ = nullptr;
};
