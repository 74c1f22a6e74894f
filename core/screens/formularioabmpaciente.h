#pragma once
#include "core/database/constructores.h"
#include "core/screens/formularioabm.h"

#include <QVector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

// What a per-patient screen adds to the catalogue definition.
//  - consultaLista: the patient's rows, newest first, with IdPadron bound to '?'.
//  - informe.consulta: the printed record, with IdRegistro bound to '?' (informe.orden
//    orders it, informe.plantilla and informe.titulo as in the catalogue pattern).
//  - preguntaBorrar: the delete question up to the date, which is followed by " ?".
struct DefinicionABMPaciente : DefinicionABM {
    int cajaFecha = 2;   // takes the date picker's value just before the save
    int cajaPadron = 3;  // takes the patient's number just before the save
    int cajaUsuario = 4; // takes the logged-in user just before the save
    QString etiquetaFecha = QStringLiteral(" Fecha:");
    QString tituloPreguntaBorrar = QStringLiteral("Atención");
    int altoLista = 2400; // height of the header and the list, in twips
};

// The per-patient record screen: the catalogue pattern for the dated records of one
// patient. The patient comes from IdPadronActual at load and stays for the life of the
// window; the header shows him, the list holds his rows newest first, and a save writes
// the logged-in user and runs in a transaction.
//
// A member gives a DefinicionABMPaciente (see patients/frmobservaciones.cpp) and overrides
// only the steps it changes, as in FormularioABM. Steps of the variant keep the names of
// the pattern's steps they replace.
class FormularioABMPaciente : public FormularioABM {
    Q_OBJECT
  public:
    explicit FormularioABMPaciente(DefinicionABMPaciente definicion, QWidget* parent = nullptr);

    const DefinicionABMPaciente& DefinicionPaciente() const { return defp_; }
    // True only while the save's transaction is open.
    bool EnTransaccion() const { return TransaccionAbierta; }

  protected:
    // Header boxes txtConsulta_0 ... _8 (Peso, Talla, CMu, Apellido, TipoDoc, IdPadron,
    // IdPadron, Sexo, age); 3, 5, 7 and 8 are shown.
    QGroupBox* Frame4 = nullptr;
    QVector<QLineEdit*> txtConsulta;
    QVector<QLabel*> lblConsulta;
    QLabel* lblFecha = nullptr;
    QDateEdit* DT1 = nullptr;
    QLineEdit* Text1 = nullptr; // IdRegistro of the list row whose record is loaded
    bool TransaccionAbierta = false;

    // The variant's own procedures.
    virtual void SeleccionaDatos();     // the patient header
    virtual void LimpiaCajasConsulta(); // empties the header
    virtual void CargaLista();          // the patient's rows into RsLista (the member's loader)

    // Load, PL1 to PL4.
    void Form_Load() override;
    // PM1: the data frame only; there is no filter frame.
    void M1_HabilitaMarcos(bool modo) override;
    // PC1: the code box and the header keep the patient.
    void LimpiaCajas() override;
    // PN3: the focus goes to the date picker.
    void N5_Foco() override;
    // PE1, PD1, PP1: "Seleccione registro" without moving the focus.
    bool E1_HayRegistro() override;
    bool D1_HayRegistro() override;
    // PD2: the question names the record's date.
    bool D2_Confirma() override;
    // PD4: the list is read again and the newest record shown.
    void D4_RefrescaLista() override;
    // PA1 to PA6.
    void cmdAceptar_Click() override;
    // PV1 and PV2: the required boxes only; no duplicate test.
    bool V1_ClaveDuplicada() override;
    // PG1 to PG3; the message and the clearing follow the commit.
    void GrabaRegistro() override;
    QString G2_SentenciaCambio() override;
    // PS1 to PS4: the record to show comes from the list.
    void SeleccionaCodigo() override;
    // PR1.
    void R1_CargaFila() override;
    // PP1 to PP4.
    void cmdImprimir_Click() override;
    void P1_AbreInforme() override;

  private:
    void Ubica();
    DefinicionABMPaciente defp_;
};
