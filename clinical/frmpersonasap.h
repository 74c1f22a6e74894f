#pragma once
#include "core/screens/formularioabmpaciente.h"

class QGroupBox;
class QRadioButton;
class SeccionAntecedentes;

// The clinical history of one patient: the patient header, three sections chosen by
// option buttons (background conditions, consultations, laboratory sheets), and the
// buttons, which act on the section shown. The consultations are the per-patient record
// pattern over nHistoria (the pattern's data frame is the consultation frame Frame2, its
// list DG1); the background is a section of its own without edit mode (Frame1); the
// laboratory frame Frame3 holds the sheets.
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
    QGroupBox* Frame3 = nullptr;

    // The window's patient, as a number (0 for none).
    qint64 Paciente() const;
    // Shows a section: its frame and list, the captions' colours and its buttons; a
    // record being entered is abandoned and none stays chosen.
    void MuestraSeccion(Seccion s);

    void Opt1_Click();
    void Opt2_Click();
    void Opt3_Click();

    void Form_Load() override;
    void M1_HabilitaMarcos(bool modo) override;
    void N4_ProponeClave() override;
    void cmdAceptar_Click() override;
    void A0_CompletaCajas() override;
    void A4_ModoNavegacion() override;
    void R1_CargaFila() override;
    bool D2_Confirma() override;
    void D4_RefrescaLista() override;
    void cmdImprimir_Click() override;

    // "&Aceptar" and "&Imprimir" of the sections that are no record pattern.
    void GrabaAntecedentes();
    void ImprimeAntecedentes();
    void ImprimeConsultas();

  private:
    void DisponeSecciones();
    void PintaOpciones();
    Seccion seccion_ = Seccion::Consultas;
};
