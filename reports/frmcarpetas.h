#pragma once
#include <QVector>
#include <QWidget>

class ListaRegistros;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Carpeta {
struct Parte;
}

// " Imprimir Dieta.": the current patient's diet folder. A cover (title, date and
// professional, previewed or printed) and one report of each kind of diet record, each
// from the record chosen in its list, printed in a fixed order, every tick cleared once
// its report is handed over. The patient is read once, at load.
class frmCarpetas : public QWidget {
    Q_OBJECT
  public:
    explicit frmCarpetas(QWidget* parent = nullptr);

    QLineEdit* txtCodigo = nullptr; // hidden: the patient's number
    QGroupBox* Frame4 = nullptr;    // the header
    QVector<QLabel*> lblConsulta;
    QVector<QLineEdit*> txtConsulta;
    QGroupBox* Frame2 = nullptr; // the cover
    QLabel* lblTitulo = nullptr;
    QLineEdit* txt = nullptr;
    QLabel* lblFecha = nullptr;
    QDateEdit* DT1 = nullptr;
    QLabel* lblProfesional = nullptr;
    ListaRegistros* cbo = nullptr; // the professionals, their numbers in cboId
    QRadioButton* Opt1 = nullptr;  // "Pantalla"
    QRadioButton* Opt2 = nullptr;  // "Impresora"
    QGroupBox* Frame3 = nullptr;   // the reports
    QVector<QCheckBox*> Chk1;      // 0 to 6
    ListaRegistros* cboCal = nullptr;
    ListaRegistros* cboDiaria = nullptr;
    ListaRegistros* cboReem = nullptr;
    ListaRegistros* cboMos = nullptr;
    ListaRegistros* cboPla = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;

    // The list of a tick box; null for the recommendations, which have none.
    ListaRegistros* Lista(int tilde) const;

    void cmdImprimir_Click();
    void cmdSalir_Click();

    void ModoEdicion(bool modo);
    void SeleccionaDatos();
    void CargaProfesionales();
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
