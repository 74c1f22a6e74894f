#pragma once
#include "energy/calculadoragramos.h"

// The protein calculator: as the carbohydrate one, the grams over the digestibility.
class frmCaloriasPro : public CalculadoraGramos {
    Q_OBJECT
  public:
    frmCaloriasPro(const QString& peso, const QString& gramosPorKilo, const QString& total,
                   QWidget* parent = nullptr);
    void CalculaProteinas() { Calcula(); }
};
