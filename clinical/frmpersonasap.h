#pragma once
#include "clinical/laboratorio.h"
#include "core/screens/formularioabmpaciente.h"

class QGroupBox;
class QRadioButton;
class QTableView;
class RecordsetModel;
class SeccionAntecedentes;
class SeccionLaboratorio;

// The clinical history of one patient: the patient header, three sections chosen by
// option buttons (background conditions, consultations, laboratory sheets), and the
// buttons, which act on the section shown. The consultations are the per-patient record
// pattern over nHistoria (the pattern's data frame is the consultation frame Frame2, its
// list DG1); the background is a section of its own without edit mode (Frame1); the
// laboratory sheets follow the same pattern with their own section (Frame3 and the results
// grid) and list DG2.
class frmPersonasAP : public FormularioABMPaciente {
    Q_OBJECT
  public:
    enum class Seccion { Antecedentes, Consultas, Laboratorio };

    explicit frmPersonasAP(QWidget* parent = nullptr);
    Seccion SeccionActual() const { return seccion_; }

  protected:
    QGroupBox* FrameSecciones = nullptr;
    QRadioButton* Opt1 = nullptr;
    QRadioButton* Opt2 = nullptr;
    QRadioButton* Opt3 = nullptr;
    SeccionAntecedentes* Antecedentes = nullptr; // Frame1
    SeccionLaboratorio* Hojas = nullptr;         // Frame3 and the results grid
    QTableView* DG2 = nullptr;                   // the patient's laboratory sheets
    RecordsetModel* ModeloLaboratorio = nullptr;
    RsPtr RsLaboratorio;

    // The window's patient, as a number (0 for none).
    qint64 Paciente() const;
    // Shows a section: its frame and list, the captions' colours and its buttons; a
    // record being entered is abandoned and none stays chosen.
    void MuestraSeccion(Seccion s);

    void Opt1_Click();
    void Opt2_Click();
    void Opt3_Click();

    void Form_Load() override;
    void LimpiaCajas() override;
    void M1_HabilitaMarcos(bool modo) override;
    void M3_HabilitaControles(bool modo) override;
    QString NC_ProximaClave() override;
    void N5_Foco() override;
    void cmdAceptar_Click() override;
    void A0_CompletaCajas() override;
    bool A1_Valida() override;
    bool V2_Requeridas() override;
    QString G1_SentenciaAlta() override;
    QString G2_SentenciaCambio() override;
    void G3_Ejecuta(const QString& sentencia) override;
    void A4_ModoNavegacion() override;
    void R1_CargaFila() override;
    bool D2_Confirma() override;
    // A sheet is looked for among the sheets.
    void GE_Existe() override;
    void BE_Existe() override;
    void B1_Borra() override;
    void D4_RefrescaLista() override;
    void cmdImprimir_Click() override;

    // "&Aceptar" and "&Imprimir" of the sections that are no record pattern.
    void GrabaAntecedentes();
    void ImprimeAntecedentes();
    void ImprimeConsultas();

    // The laboratory sheets: their list, a row of it clicked, the chosen sheet loaded, and
    // the sheet a save writes (its header and results).
    void CargaListaLaboratorio();
    void DG2_Click();
    void SeleccionaCodigoLaboratorio();
    Laboratorio::Hoja HojaAGrabar();
    void ImprimeLaboratorio();

  private:
    void DisponeSecciones();
    void PintaOpciones();
    void RefrescaListaLaboratorio();
    Seccion seccion_ = Seccion::Consultas;
    Laboratorio::Hoja hoja_; // the sheet being saved
};
