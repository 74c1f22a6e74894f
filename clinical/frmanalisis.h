#pragma once
#include "clinical/catalogoagrupado.h"

class ListaCodigos;
class QLabel;
class QPushButton;

// The laboratory analyses: each in one group of the sheet, with its order in the group,
// its unit, the normal values shown to the professional, the bounds the sheet marks the
// results by, and whether the sheet lists it.
class frmAnalisis : public CatalogoAgrupado {
    Q_OBJECT
  public:
    explicit frmAnalisis(QWidget* parent = nullptr);

  protected:
    // "Mostrar": "S" or "N", only picked.
    ListaCodigos* cboVer = nullptr;
    // "Nuevo Grupo": the group catalogue.
    QPushButton* cmdBuscar = nullptr;
    QLabel* Label2 = nullptr; // "Valores (2):"
    QVector<QLabel*> Notas;   // the three notes under the boxes

    void cmdBuscar_Click();

    void C2_VaciaCodigo() override;                    // "Mostrar" is emptied too
    void S3_MuestraRegistro(const RsPtr& rs) override; // and shows the row's
    void A0_CompletaCajas() override;                  // the group, the order and "Mostrar"
    void A3_RefrescaLista() override;                  // the list back where it stood
    void R1_CargaFila() override;                      // the focus stays on the list

  private:
    void Dispone();
};
