#pragma once
#include "clinical/habitos.h"
#include "core/screens/formularioabmpaciente.h"

class EditorCelda;
class FlexGrid;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The current patient's one eating-habits record: its date and observations, the answers
// to the questionnaire and how many times a day and a week the patient eats each listed
// food. The register's launcher creates the record; this screen only loads and updates it.
// Both grids are built from their catalogues when the window opens, every catalogue row
// one grid row; a save rewrites the record's header, answers and frequencies in one
// transaction. A failed save leaves the stored record as it was and the screen in edit
// mode with everything entered, so saving again works.
class frmHabitos : public FormularioABMPaciente {
    Q_OBJECT
  public:
    enum Cajas { CajaId, CajaObservaciones, CajaFecha, CajaPadron, CajaUsuario };

    explicit frmHabitos(QWidget* parent = nullptr);

  protected:
    QTabWidget* SSTab1 = nullptr;
    FlexGrid* Flex1 = nullptr; // the questionnaire, tab 0
    FlexGrid* Flex = nullptr;  // the food frequencies, tab 1
    EditorCelda* editor1 = nullptr;
    EditorCelda* editor = nullptr;
    QLineEdit* txt1 = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* XpBs1 = nullptr;        // "&Preguntas"
    QPushButton* cmdAlimentos = nullptr; // "&Alimentos"

    // Both grids built again from the catalogues, without answers or frequencies.
    void FormaGrillasHabitos();

    void XpBs1_Click();
    void cmdAlimentos_Click();

    // The pattern's steps this screen changes.
    void Form_Load() override;
    void LimpiaCajas() override;
    // Loads the patient's record and its stored answers and frequencies into the grids.
    void SeleccionaCodigo() override;
    void M1_HabilitaMarcos(bool modo) override;
    Permisos::MapaBotones MapaPermisos() const override;
    // "&Editar" needs no chosen record: the screen holds the patient's only one.
    bool E1_HayRegistro() override { return true; }
    void A0_CompletaCajas() override;
    // The header's update: the boxes that are not empty, by the record's key.
    QString G2_SentenciaCambio() override;
    // With the header, the answers and frequencies, in the save's transaction.
    void G3_Ejecuta(const QString& sentencia) override;
    // After a save or a cancel the screen keeps what it shows.
    void G5_LimpiaCajas() override {}
    void A4_ModoNavegacion() override;
    void Q1_ModoNavegacion() override;
    void Q2_LimpiaCajas() override;
    // Prints the stored rows of the tab on view.
    void cmdImprimir_Click() override;

  private:
    void Dispone();
    // The grid of a list, its rows as its cells, and the stored rows brought into it.
    FlexGrid* GrillaDe(Habitos::Tipo lista) const;
    QVector<Habitos::Fila> FilasDe(Habitos::Tipo lista) const;
    // The grid's format, widths and alignments, with one empty row.
    void FormaColumnas(Habitos::Tipo lista);
    // The grid built again from its catalogue.
    void ArmaGrilla(Habitos::Tipo lista);
    void VuelcaGuardadas(Habitos::Tipo lista, qint64 registro);
    // The editors: what they hold written into their cells, or hidden.
    void ConfirmaEditores();
    void OcultaEditores();
    // The window's patient and record, when their boxes hold numbers.
    std::optional<qint64> Paciente() const;
    std::optional<qint64> Registro() const;
};
