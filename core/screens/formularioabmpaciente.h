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
//  - preguntaBorrar: the delete question, %1 being the record's date (box cajaFecha).
// The code box holds the patient and is hidden; "Seleccione registro" leaves the focus
// where it is; the delete question carries the title "Atención".
struct DefinicionABMPaciente : DefinicionABM {
    DefinicionABMPaciente() {
        codigoOculto = true;
        focoAlCodigo = false;
        titulos.preguntaBorrar = QStringLiteral("Atención");
    }
    int cajaFecha = 2;   // takes the date picker's value just before the save
    int cajaPadron = 3;  // takes the patient's number just before the save
    int cajaUsuario = 4; // takes the logged-in user just before the save
    QString etiquetaFecha = QStringLiteral(" Fecha:");
    int altoLista = 2400; // height of the header and the list, in twips
    // The load shows the newest record of the list; false leaves the boxes empty until
    // the user picks one.
    bool muestraAlCargar = true;
};

// The per-patient record screen: the catalogue pattern for the dated records of one
// patient. The patient comes from IdPadronActual at load and stays for the life of the
// window; the header shows him, the list holds his rows newest first, and a save writes
// the logged-in user.
//
// A member gives a DefinicionABMPaciente (see patients/frmobservaciones.cpp) and overrides
// only the steps it changes, as in FormularioABM. Steps of the variant keep the names of
// the pattern's steps they replace.
class FormularioABMPaciente : public FormularioABM {
    Q_OBJECT
  public:
    explicit FormularioABMPaciente(DefinicionABMPaciente definicion, QWidget* parent = nullptr);

    const DefinicionABMPaciente& DefinicionPaciente() const { return defp_; }

  protected:
    // Header boxes txtConsulta_0 ... _8 (Peso, Talla, CMu, Apellido, TipoDoc, IdPadron,
    // IdPadron, Sexo, age); 3, 5, 7 and 8 are shown.
    QGroupBox* Frame4 = nullptr;
    QVector<QLineEdit*> txtConsulta;
    QVector<QLabel*> lblConsulta;
    QLabel* lblFecha = nullptr;
    QDateEdit* DT1 = nullptr;
    QLineEdit* Text1 = nullptr; // IdRegistro of the list row whose record is loaded

    // Lays the header out in two rows inside 'marco' (pixels): the surname on the first;
    // the document, the sex and the age on the second.
    void CabeceraEnDosFilas(const QRect& marco);

    // The variant's own procedures.
    virtual void SeleccionaDatos();     // the patient header
    virtual void LimpiaCajasConsulta(); // empties the header
    virtual void CargaLista();          // the patient's rows into RsLista (the member's loader)

    // Load, PL1 to PL4.
    void Form_Load() override;
    // PL4, after the header and before the list: what the screen fills from its catalogues
    // once (the grids of an evaluation); nothing by default.
    virtual void PL4_CargaCatalogos() {}
    // PC1: the code box and the header keep the patient; the date picker shows today.
    void C2_VaciaCodigo() override;
    // PN3: the focus goes to the date picker.
    void N5_Foco() override;
    // PD4: the list is read again and the newest record shown.
    void D4_RefrescaLista() override;
    // PA1: the date, the patient and the user go into their boxes.
    void A0_CompletaCajas() override;
    // PA6: browse mode first, then the list read again and the newest record shown.
    void A3_RefrescaLista() override {}
    void A4_ModoNavegacion() override;
    // A failed insert (another workstation took the number) gets a fresh number, so
    // "&Aceptar" again saves what was typed.
    void GF_Falla(const std::exception& e) override;
    // PV1 and PV2: the required boxes only; no duplicate test.
    bool V1_ClaveDuplicada() override { return true; }
    // PG2: box 0 too, the key written again with its own value.
    QString G2_SentenciaCambio() override;
    // PS1 to PS4: the record to show comes from the list.
    void SeleccionaCodigo() override;
    // PS4: every box but the patient and the user; the date picker takes the date.
    void MuestraCaja(int i, const RsPtr& rs) override;
    // PR1.
    void R1_CargaFila() override;
    // PP1 to PP4: one record is printed.
    bool P0_HayQueImprimir() override { return D1_HayRegistro(); }
    void P1_AbreInforme() override;

  private:
    static DefinicionABM Base(DefinicionABMPaciente d);
    void Dispone();
    DefinicionABMPaciente defp_;
};
