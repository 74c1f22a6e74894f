#pragma once
#include "core/database/recordset.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The head of the dialogs that show one food: its code in a bordered label and its group
// and name in locked boxes, white on the blue of the title bars, each after its caption
// (" Código:", " Grupo:", " Descripción:").
class CabeceraAlimento {
  public:
    // Builds the three lines in 'padre'; the boxes of the group and the name take the given
    // object names, the code label "lbl1".
    CabeceraAlimento(QWidget* padre, const QString& nombreGrupo, const QString& nombreNombre);

    // The width in twips of a caption column that holds these captions and the extra ones
    // (at least 'minimo'), in the window's font.
    int AnchoEtiquetas(const QStringList& otras, int minimo) const;
    // Places the lines one under the other (360 twips apart) from (x, y), the captions
    // 'anchoEtiqueta' wide, the code 1000 and the boxes 'anchoCaja' wide.
    void Ubica(int x, int y, int anchoEtiqueta, int anchoCaja);

    // Shows who the food is (the group and the name after a blank), even when it has no
    // value of an active nutrient or its group is missing, and returns its composition rows
    // (Alimentos::Composicion; empty without values). Empty boxes and an empty set for a
    // number without a food.
    RsPtr Muestra(qint64 idAlimento);
    void Limpia();

    QLabel* lbl1 = nullptr;
    QLineEdit* grupo = nullptr;
    QLineEdit* nombre = nullptr;

  private:
    QWidget* padre_;
    QLabel* etiquetas_[3] = {};
};

// White on the blue of the title bars (&HA68753).
void ColoreaTitulo(QWidget* w);
