#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// What the carbohydrate and protein calculators share: from a weight and grams per kg they
// give kcal, total grams and the percent of the energy screen's total. "&Aceptar" leaves the
// percentage and the grams per kg in PorcentajeElegido and GramosPorKiloElegido and sets the
// calculator's flag; "&Cancelar" and the close box clear it and return nothing.
class CalculadoraGramos : public QDialog {
    Q_OBJECT
  public:
    QLineEdit* txtPeso = nullptr;
    QLineEdit* txtGramos = nullptr; // txtGrHidratos or txtGrProteinas
    QLineEdit* txtPorcentaje = nullptr;
    QLineEdit* txtCalorias = nullptr;
    QLineEdit* txtGrTotales = nullptr;
    QLineEdit* txtDigestibilidad = nullptr; // hidden
    QPushButton* cmdCalcular = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdCalcular_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

  protected:
    struct Definicion {
        QString nombre, titulo;
        QString etiquetaGramos, nombreGramos; // "Grs. H.C.:", "txtGrHidratos"
        QString mensajeGramos;                // when the grams per kg are no number
        bool proteinas = false;               // the grams are divided by the digestibility
        bool* vuelve = nullptr;               // VuelveDeHidratos or VuelveDeProteinas
    };
    // peso and gramosPorKilo start the boxes ("0" for empty grams); total is the energy
    // screen's box 4.
    CalculadoraGramos(const Definicion& d, const QString& peso, const QString& gramosPorKilo,
                      const QString& total, QWidget* parent);

    // The calculation of the three results from the boxes.
    void Calcula();
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Form_Load();
    Definicion def_;
    QString total_;
};
