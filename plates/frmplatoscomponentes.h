#pragma once
#include "core/screens/formularioabm.h"

class QLabel;
class QPushButton;

// The plate slices (nPlatoComponentes): each kind of slice a plate diagram is made of,
// with its name, its colour (chosen in the colour dialog, kept as a colour number) and its
// place in the lists. Shipped rows (Sistema "S") are not deleted until an edit makes them
// ordinary rows.
class frmPlatosComponentes : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmPlatosComponentes(QWidget* parent = nullptr);

  protected:
    QLabel* lblColor = nullptr;   // the colour of box 2, which stays hidden
    QPushButton* XpBs2 = nullptr; // opens the colour dialog

    void XpBs2_Click();
    // Paints lblColor with a colour number (white for an empty one); raises ErrorTavelo
    // for a text that is no colour number, leaving the colour shown.
    void PintaColor(const QString& numero);

    void C1_VaciaCajas() override;       // lblColor white
    bool D1_HayRegistro() override;      // a system row is refused
    void A0_CompletaCajas() override;    // a save makes the row an ordinary one
    QString G1_SentenciaAlta() override; // a new row never stores Sistema
    void S3_MuestraRegistro(const RsPtr& rs) override;

  private:
    void Dispone();
};
