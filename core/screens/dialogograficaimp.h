#pragma once
#include "core/reports/paginagrafica.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The small dialog that prints a chart on the chart page (core/reports/paginagrafica.h):
// " Orientación de papel:" with "Vertical" (chosen when it opens) and "Horizontal", and
// two buttons, "&Aceptar" (prints on the default printer, then closes) and "&Cancelar". A
// failed print shows its description (critical icon, title TituloMensajes) and the
// dialog stays open. Each chart screen's dialog is a member that names its buttons and
// the screen it prints from.
class DialogoGraficaImp : public QDialog {
    Q_OBJECT
  public:
    struct Definicion {
        QString nombre;  // the dialog's object name
        QString aceptar; // object names of "&Aceptar" and "&Cancelar"
        QString cancelar;
        QString abridor; // the screen the dialog is centred on when it opens
        Informes::PaginaGrafica::Opciones pagina;
    };

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* Opt1 = nullptr;    // "Vertical"
    QRadioButton* Option1 = nullptr; // "Horizontal"
    QPushButton* botonAceptar = nullptr;
    QPushButton* botonCancelar = nullptr;

  protected:
    DialogoGraficaImp(Definicion definicion, QWidget* parent);

    // The chart's title and picture, taken from the chart screen at each print: by default
    // its hidden box "txtTitulo" and its chart "MSC1" (none while it is closed).
    virtual QString TituloGrafico() const;
    virtual Informes::PaginaGrafica::Dibujo DibujoGrafico() const;

    // "&Aceptar".
    void Imprime();
    void showEvent(QShowEvent* e) override;

  private:
    Definicion def_;
};
