#pragma once
#include "core/screens/formularioabm.h"

#include <QPixmap>
#include <QVector>

class FlexGrid;
class ListaCodigos;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

// The patient register: finds, shows, adds, edits and deletes patients, shows each one's
// dated events and launches the per-patient modules for him.
class frmPersonas : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmPersonas(QWidget* parent = nullptr);

    // The launcher's items, in order, with the gate and the screen of each.
    struct ItemLanzador {
        QString texto;
        QString menu;
        QString pantalla;
    };
    static const QVector<ItemLanzador>& ItemsLanzador();

    // Activation of the window (also called by the window system's activation).
    void Form_Activate();

    // The birth date picker holds no date until one is picked.
    static bool FechaVacia(const QDateEdit* fecha);
    static void VaciaFecha(QDateEdit* fecha);
    // Makes a picker able to hold no date (shown blank): a digit typed into it while empty
    // starts a date from today's, day first, and its calendar opens on today's month.
    static void PermiteFechaVacia(QDateEdit* fecha);

  protected:
    // The screen's procedures.
    void CargaTiposDoc();
    void CargaLocalidades();
    void CargaObras();
    void PreparaGrillaEventos();
    void CargaEventos();
    void ArmaLanzador();
    void LimpiaCajas() override;
    bool ValidaDatos() override;
    void GrabaRegistro() override;
    void BorraRegistro() override;
    void ModoEdicion(bool modo) override;
    void SeleccionaCodigo() override;

    // Events.
    void Form_Load() override;
    void cmdAgregar_Click() override;
    void cmdAceptar_Click() override;
    void cmdCancelar_Click() override;
    void cmdModificar_Click() override;
    void cmdEliminar_Click() override;
    void cmdImprimir_Click() override;
    void txtCodigo_KeyPress(int& KeyAscii) override;
    void cmdBuscar_Click();
    void Command2_Click();
    void Command4_Click();
    void XpBs1_Click();
    void XpBs2_Click();
    void XpBs3_Click();
    void ListView_ItemClick(QListWidgetItem* item);
    void DT1_Change();

    // Loads the picture file into the photo; a file that is not a picture leaves the photo
    // empty and gives the reader's description (empty on success).
    QString MuestraFoto(const QString& ruta);

    // Controls.
    QPushButton* cmdBuscar = nullptr;
    // The pick lists; the localities and insurers carry their ids as their keys.
    ListaCodigos* cboTipo1 = nullptr;
    ListaCodigos* cboSexo = nullptr;
    ListaCodigos* cboGSan = nullptr;
    ListaCodigos* cboECivil = nullptr;
    ListaCodigos* cboLocalidad = nullptr;
    ListaCodigos* cboObra = nullptr;
    QDateEdit* DT1 = nullptr;
    QDateEdit* DT2 = nullptr;
    QLabel* lblEdad = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* XpBs1 = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* XpBs3 = nullptr;
    FlexGrid* Flex = nullptr;
    QPlainTextEdit* txt = nullptr;
    QListWidget* ListView = nullptr;
    QLabel* lblOpciones = nullptr;
    QVector<QPixmap> Image2;

  private:
    void Arma();
    // The lists that a save checks against their entries.
    QVector<ListaCodigos*> ListasValidadas() const;
};
