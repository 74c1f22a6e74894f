#pragma once
#include <QString>
#include <stdexcept>

// Every failure the core raises to a screen: the description is what the user sees
// (the database's own text for database errors).
class ErrorTavelo : public std::runtime_error {
  public:
    explicit ErrorTavelo(const QString& descripcion, int numero = 0)
        : std::runtime_error(descripcion.toStdString()), descripcion_(descripcion), numero_(numero) {}
    const QString& Descripcion() const { return descripcion_; }
    int Numero() const { return numero_; }

    // Error numbers the screens test for.
    static constexpr int ValorInvalido = 5;
    static constexpr int Desbordamiento = 6;
    static constexpr int DivisionPorCero = 11;
    static constexpr int TipoIncompatible = 13;
    static constexpr int IndiceFueraDeRango = 9;
    static constexpr int ArchivoNoEncontrado = 53;
    static constexpr int BaseDeDatos = 3000;
    // The usual engine failures, with the numbers the original database gave them.
    static constexpr int ClaveDuplicada = 3022;      // a unique or primary key refused the row
    static constexpr int ValorDemasiadoLargo = 3163; // a text longer than its column
    static constexpr int BaseOcupada = 3218;         // locked by another workstation

  private:
    QString descripcion_;
    int numero_;
};

// Description of any exception a screen event catches.
QString DescripcionError(const std::exception& e);
