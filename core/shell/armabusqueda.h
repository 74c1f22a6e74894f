#pragma once
#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

// The common layout of the two lookup dialogs (sizes in twips).
struct ControlesBusqueda {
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
    int abajo = 0; // pixels: the bottom of the button band
};
ControlesBusqueda ArmaBusqueda(QDialog* dialogo, int anchoTwips, int altoTwips, int anchoGrillaTwips);
