#pragma once
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Prints the recipe shown in the recipe editor (frmRecetas) as last saved, with or without
// its lines' nutrient contributions. It reads the editor's number and name boxes when the
// user accepts, and stays open for another preview.
class frmRecetaImprime : public QDialog {
    Q_OBJECT
  public:
    explicit frmRecetaImprime(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Opt1 = nullptr;
    QRadioButton* Opt2 = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdImprimir_Click();
    void cmdCancelar_Click();

    // The lines of recipe 'receta' with the recipe's columns, its group's name (RecetaGrupo)
    // and the food's name and unit (Alimento, Unidad), in line order; bound to '?'.
    static QString Consulta();
};
