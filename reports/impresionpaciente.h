#pragma once
#include <QVector>
#include <QWidget>

class ListaRegistros;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the diet folder and the annex forms share: the current patient, read once into the
// reduced header at the top; the professionals of level 1 to choose from; the output
// choice ("Pantalla" previews, "Impresora" prints); "&Imprimir", governed by the screen's
// print right, and "&Salir". Each screen lays out its professional list and output choice
// in its own frames.
class ImpresionPaciente : public QWidget {
    Q_OBJECT
  public:
    QLineEdit* txtCodigo = nullptr; // hidden: the patient's number
    QGroupBox* Frame4 = nullptr;    // the header
    QVector<QLabel*> lblConsulta;
    QVector<QLineEdit*> txtConsulta;
    QLabel* lblProfesional = nullptr; // " Profesional:"
    ListaRegistros* cbo = nullptr;
    QRadioButton* Opt1 = nullptr; // "Pantalla"
    QRadioButton* Opt2 = nullptr; // "Impresora"
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;

    virtual void cmdImprimir_Click() = 0;
    void cmdSalir_Click();

    // The print right, applied with the edit mode off (the screens never edit).
    void ModoEdicion(bool modo);
    void SeleccionaDatos();
    void CargaProfesionales();

  protected:
    // A window 'ancho' wide with the header across its top; the professionals' numbers go
    // to a hidden twin of that name (none without a name).
    ImpresionPaciente(const QString& nombre, const QString& titulo, int ancho,
                      const QString& clavesProfesionales, QWidget* parent);
    // Places the two buttons at the right at height y and fixes the window's size.
    void PoneBotones(int y);
    // The load's first steps: browse mode, then the header of the patient the register
    // named.
    void CargaPaciente();
    // The report runners' output mode of the choice: -1 previews, 1 prints.
    int Modo() const;

    // The screens' rows: a box or list high, and the step from one row to the next.
    static constexpr int kAlto = 22, kFila = 30;
    // The width a caption or a choice needs for its text.
    static int Ancho(QWidget* w);
};
