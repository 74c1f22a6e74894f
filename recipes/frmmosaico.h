#pragma once
#include "core/screens/formularioabmpaciente.h"
#include "recipes/mosaico.h"

#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The patient's weekly menus (nMosaico): for every intake of the day, seven free day
// texts (nMosaicoDetalles), typed, filled with recipe names through the recipe lookup or
// copied from another patient's menu. The texts of the menu shown live in a working copy
// per intake (recipes/mosaico.h) that the day boxes of the chosen intake read and write.
class frmMosaico : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmMosaico(QWidget* parent = nullptr);

    // The working copy of the menu shown or edited.
    const Mosaico::Copia& DiasPorIngesta() const { return copia_; }

    void CargaIngestas();
    void CargaMosaicos() { CargaLista(); }
    // Copies the day texts of the menu whose number Text2 holds into the working copy.
    void SeleccionaRegistro();

    // Events of the screen's own controls.
    void cboDis_Click(int indice);
    void cmdRecetas_Click();
    void cmdRegistros_Click();
    void txt_GotFocus(int Index);
    void txt_Validate(int Index);
    void txt_LostFocus(int Index);

  protected:
    void Form_Load() override;
    void LimpiaCajas() override;
    void SeleccionaCodigo() override;
    void M1_HabilitaMarcos(bool modo) override;
    void N5_Foco() override {}
    void E4_BloqueaClave() override;
    void A0_CompletaCajas() override;
    bool V2_Requeridas() override;
    // The header and the rows, inside the save's transaction.
    void G3_Ejecuta(const QString& sentencia) override;
    void B1_Borra() override;
    bool P0_HayQueImprimir() override;
    void P1_AbreInforme() override;

    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    // The chosen intake's id; 0 when none is chosen.
    qint64 IngestaElegida() const;
    // The day box that has the focus stores its text as leaving it would: a button pressed
    // by its shortcut acts without taking the focus.
    void ValidaDiaConFoco();
    qint64 Registro() const;

    QComboBox* cboDis = nullptr;
    QComboBox* cboIdDis = nullptr;
    QLabel* lblIngesta = nullptr;
    QVector<QLabel*> lblDia;      // index 1 to 7
    QVector<QPlainTextEdit*> txt; // index 1 to 7; 0 unused
    QLineEdit* Text2 = nullptr;   // the menu last chosen for copying
    QPushButton* cmdRecetas = nullptr;
    QPushButton* cmdRegistros = nullptr;

    Mosaico::Copia copia_;
};
