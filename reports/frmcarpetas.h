#pragma once
#include "reports/impresionpaciente.h"

class QCheckBox;
class QDateEdit;
namespace Carpeta {
struct Parte;
}

// " Imprimir Dieta.": the current patient's diet folder. A cover (title, date and
// professional) and one report of each kind of diet record, each from the record chosen in
// its list, previewed or printed as one run in a fixed order, every tick cleared once its
// report is handed over. The patient is read once, at load.
class frmCarpetas : public ImpresionPaciente {
    Q_OBJECT
  public:
    explicit frmCarpetas(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr; // the cover: its tick, output, title, date and professional
    QLabel* lblTitulo = nullptr;
    QLineEdit* txt = nullptr;
    QLabel* lblFecha = nullptr;
    QDateEdit* DT1 = nullptr;
    QGroupBox* Frame3 = nullptr; // the reports
    QVector<QCheckBox*> Chk1;    // 0 to 6
    ListaRegistros* cboCal = nullptr;
    ListaRegistros* cboDiaria = nullptr;
    ListaRegistros* cboReem = nullptr;
    ListaRegistros* cboMos = nullptr;
    ListaRegistros* cboPla = nullptr;

    // The list of a tick box; null for the recommendations, which have none.
    ListaRegistros* Lista(int tilde) const;

    void cmdImprimir_Click() override;

    void CargaTablas();
    void CargaDistribuciones();
    void CargaReemplazos();
    void CargaMosaicos();
    void CargaPlatos();

  private:
    void Dispone();
    void Form_Load();
    // Refills the list of a part from the patient's records (nothing for a part this
    // build does not hold).
    void CargaParte(int tilde);
    void ImprimeCaratula();
    void ImprimeParte(const Carpeta::Parte& parte);
};
