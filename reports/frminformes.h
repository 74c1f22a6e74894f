#pragma once
#include <QPointer>
#include <QVector>
#include <QWidget>

class ListaCodigos;
class ListaProfesionales;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace Graficos {
class Grafico;
}
namespace Listados {
struct FiltroTurnos;
}

// "Listados": the printed listings of the bookings, the patients and the weekly schedule
// blocks, each through its template with a title made of the filters used, and on the
// tab "Turnos" the chart of the bookings counted per day or per month, which the chart
// print dialog prints. The print right of the screen, applied once at load, governs the
// three print and chart buttons. It writes nothing.
class frminformes : public QWidget {
    Q_OBJECT
  public:
    explicit frminformes(QWidget* parent = nullptr);

    QTabWidget* TS1 = nullptr;
    // Tab "Turnos".
    QGroupBox* Frame1 = nullptr;
    QVector<QCheckBox*> ChkProf; // 0 dates, 1 professional, 3 insurer (2 is no control)
    QDateEdit* DT1 = nullptr;
    QDateEdit* DT2 = nullptr;
    QLabel* Label1 = nullptr; // "hasta:"
    ListaProfesionales* cboprof = nullptr;
    QComboBox* cbonroProf = nullptr; // hidden: the keys of cboprof
    ListaCodigos* cboObra = nullptr;
    QGroupBox* Frame2 = nullptr; // "Opciones de Listado"
    QRadioButton* optDet = nullptr;
    QRadioButton* optTot = nullptr;
    QGroupBox* Frame3 = nullptr; // "Opciones de Gráfico"
    QLabel* Label3 = nullptr;    // "Mostrar :"
    QRadioButton* optReservados = nullptr;
    QRadioButton* optAtendidos = nullptr;
    QRadioButton* OptNoAten = nullptr;
    QLabel* Label4 = nullptr; // "Organizar :"
    QRadioButton* optdia = nullptr;
    QRadioButton* optMes = nullptr;
    QLabel* Label5 = nullptr; // "Tipo de Gráfica:"
    QComboBox* Combo1 = nullptr;
    Graficos::Grafico* MSC1 = nullptr;
    // Tab "Pacientes".
    QGroupBox* Frame4 = nullptr;
    QVector<QCheckBox*> Ch1; // 2 to 7
    QComboBox* cboGSan = nullptr;
    QComboBox* cbosexo = nullptr;
    QComboBox* cboObra2 = nullptr;
    QComboBox* cboECivil = nullptr;
    QComboBox* cboLocalidad = nullptr;
    QLineEdit* Text1 = nullptr;
    // Tab "Varios".
    QGroupBox* Frame5 = nullptr;
    QVector<QRadioButton*> opt; // 0 and 6
    // Buttons and hidden working elements.
    QPushButton* cmdGraficar = nullptr;
    QPushButton* cmdImpGrafica = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;
    QLineEdit* txtTitulo = nullptr;  // the title handed to the chart print dialog
    QListWidget* lstFecha = nullptr; // the chart's row labels
    QListWidget* List1 = nullptr;    // and their counts

    // The title of the last chart drawn.
    QString TituloGrafico;

    void TS1_Click();
    void cmdImprimir_Click();
    void cmdGraficar_Click();
    void cmdImpGrafica_Click();
    void cmdSalir_Click();
    void Combo1_Click();

    void CargaProfesionales();
    void CargaObras();
    void CargaLocalidades();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Dispone();
    void DisponeTurnos(QWidget* pagina);
    void DisponePacientes(QWidget* pagina);
    void DisponeVarios(QWidget* pagina);
    void Form_Load();
    void Grafica();
    // The filters of the tab "Turnos" as they stand.
    Listados::FiltroTurnos FiltroTurnos() const;
};
