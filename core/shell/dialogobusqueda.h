#pragma once
#include <QDialog>
#include <QString>
#include <QVector>

class ListaBusqueda;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// What the two lookup dialogs share: the layout, the list with its filter and header sort,
// and the way out (the chosen value or "0").
class DialogoBusqueda : public QDialog {
    Q_OBJECT
  public:
    QLabel* lbl = nullptr;
    QTableView* DG2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblLabels_1 = nullptr;
    QLineEdit* txtFields_1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbltotal = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void DG2_HeadClick(int columna);
    void txtFields_Change();

    void done(int r) override;

    // How one lookup differs from the other (sizes in twips).
    struct Forma {
        QString nombre;
        QString titulo;
        Qt::WindowFlags banderas;
        int ancho = 0;
        int alto = 0;
        int anchoGrilla = 0;
        QVector<int> anchosApertura;
        QVector<int> anchosReleida;
        int columnaCentrada = 0;
        QString campoResultado;           // the column handed back
        QString* elegido = nullptr;       // the shared variable that receives it
        QString* campoAnterior = nullptr; // the field of the previous header click, for the run
    };

  protected:
    DialogoBusqueda(QWidget* parent, const Forma& forma);

    // Titles from the shared variables and the list of ConsultaBusqueda.
    void Form_Load();

    ListaBusqueda* lista_ = nullptr;

  private:
    void ArmaControles();
    Forma forma_;
};
