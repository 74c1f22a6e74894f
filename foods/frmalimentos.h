#pragma once
#include "core/screens/formularioabm.h"
#include "foods/alimentos.h"

#include <QHash>

class EditorCelda;
class FlexGrid;
class ListaCodigos;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The food catalogue: each food's boxes, and beside them the grid of its nutrient values
// per 100 units with its in-cell editor, the group check boxes and the copy of a food.
class frmAlimentos : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmAlimentos(QWidget* parent = nullptr);

  protected:
    // Pick lists and the grid.
    ListaCodigos* cboGrupo = nullptr;
    QComboBox* cboUnidad = nullptr;
    QComboBox* cboPro = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QLabel* lblComp = nullptr;
    QComboBox* cboFiltro = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lblSegun = nullptr;
    FlexGrid* FlexCom = nullptr;
    EditorCelda* editor = nullptr; // the value editor; its box is txt
    QLineEdit* txt = nullptr;
    QCheckBox* Ch1 = nullptr;
    QCheckBox* Ch2 = nullptr;
    QCheckBox* Ch3 = nullptr;

    // The pattern's steps this screen changes.
    void L3_LimpiaCajas() override;
    void L4_AbreLista() override;
    void M4_TerminaEdicion(bool modo) override;
    void C1_VaciaCajas() override;
    void N4_ProponeClave() override;
    bool E1_HayRegistro() override;
    bool D1_HayRegistro() override;
    bool D2_Confirma() override;
    void B1_Borra() override;
    bool A1_Valida() override;
    void G3_Ejecuta(const QString& sentencia) override;
    void A3_RefrescaLista() override;
    bool V2_Requeridas() override;
    bool V3_Resultado() override; // every value of the grid is a number
    void S3_MuestraRegistro(const RsPtr& rs) override;
    void K2_Enter(int& KeyAscii) override;
    void R1_CargaFila() override;
    void F1_Filtra() override;
    void P1_AbreInforme() override;
    void U1_LiberaLista() override;

    // The group pick list (read again on its drop-down, checked when it is left).
    void CargaGrupos();
    void cboGrupo_Click();
    void cboPro_KeyPress(int& KeyAscii);
    void txtFields_KeyPress(int Index, int& KeyAscii);
    void cmdBuscar_Click();

    // The nutrient grid.
    void FormaGrillaComponentes();
    void CargaValoresComponentes(const QString& codigo);
    void MuestraGrupoIngesta(QCheckBox* caja);
    void TraeDatosAlimento(const QString& codigo);
    QVector<Alimentos::ValorComponente> ValoresGrilla();
    void lblComp_Click();

    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The food read for the boxes, joined with its group.
    RsPtr LeeAlimento(const QString& codigo);
    void MuestraAlimento(const RsPtr& rs, int desde);
    void MuestraValores(const RsPtr& valores);
    void ResaltaEnlace(bool resaltado);
    void Arma();

    RsPtr rsValores_;
    QHash<QString, int> filaDeComponente_;
};
