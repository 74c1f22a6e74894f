#pragma once
#include "energy/calculadoragramos.h"

// The carbohydrate calculator: grams per kg of carbohydrate to kcal, grams and percent.
class frmCaloriasHC : public CalculadoraGramos {
    Q_OBJECT
  public:
    frmCaloriasHC(const QString& peso, const QString& gramosPorKilo, const QString& total,
                  QWidget* parent = nullptr);
    void CalculaHidratos() { Calcula(); }
};
