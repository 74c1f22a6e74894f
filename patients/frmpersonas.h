#pragma once
#include "core/screens/formularioabm.h"

#include <QComboBox>
#include <QPixmap>
#include <QVector>
#include <cstdint>

class FlexGrid;
class QDateEdit;
class QFont;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

// A pick list that says when it is about to drop down, so it can be read again first.
class ListaDesplegable : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void showPopup() override;
  signals:
    void Desplegando();
};

// The patient register: finds, shows, adds, edits and deletes patients, shows each one's
// dated events and launches the per-patient modules for him.
class frmPersonas : public FormularioABM {
    Q_OBJECT
  public:
    explicit frmPersonas(QWidget* parent = nullptr);

    // The tables whose IdPadron follows a change of the patient's document number.
    static const QStringList& TablasPaciente();
    // Moves every row of those tables from one number to the other (inside the caller's
    // transaction).
    static void RenumeraPaciente(qlonglong anterior, qlonglong nuevo);
    // Lines a text takes in a multi-line box of that font and inner width (pixels); an
    // empty text takes one.
    static int LineasTexto(const QString& texto, const QFont& fuente, int ancho);
    // Height in twips of an event row whose description takes that many lines: 215 per
    // line, held to what a row can take (a signed 16-bit number of twips).
    static int AltoFilaEvento(int lineas);

    // The launcher's items, in order, with the gate and the screen of each.
    struct ItemLanzador {
        QString texto;
        QString menu;
        QString pantalla;
    };
    static const QVector<ItemLanzador>& ItemsLanzador();

    // Activation of the window (also called by the window system's activation).
    void Form_Activate();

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
    void cboLocalidad_Click(int indice);
    void cboObra_Click(int indice);
    void cboLocalidad_DropDown();
    void cboObra_DropDown();
    // Leaving a pick list: a typed text must be one of its entries. False when refused.
    bool ValidaLista(QComboBox* lista);

    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Loads the picture file into the photo; a file that is not a picture leaves the photo
    // empty and gives the reader's description (empty on success).
    QString MuestraFoto(const QString& ruta);
    // The id at the entry whose text is exactly the list's text; empty text gives none.
    static bool ResuelveLista(QComboBox* lista, QComboBox* ids, QString& id);
    // The birth date picker holds no date until one is picked.
    static bool FechaVacia(const QDateEdit* fecha);
    static void VaciaFecha(QDateEdit* fecha);

    // Controls.
    QPushButton* cmdBuscar = nullptr;
    ListaDesplegable* cboTipo1 = nullptr;
    ListaDesplegable* cboSexo = nullptr;
    ListaDesplegable* cboGSan = nullptr;
    ListaDesplegable* cboECivil = nullptr;
    ListaDesplegable* cboLocalidad = nullptr;
    ListaDesplegable* cboObra = nullptr;
    QComboBox* cboIdLocalidad = nullptr;
    QComboBox* cboIdObra = nullptr;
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

    RsPtr RsTipos, RsLocalidades, RsObras;

  private:
    void Arma();
    bool inactivoPorMensaje_ = false;
    QPixmap IconoEvento(const QString& tabla) const;
};
