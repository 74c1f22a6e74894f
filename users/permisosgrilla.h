#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

// The per-user rights grid without its window: the state of each right cell, as a value
// the pictures are only drawn from.
namespace PermisosGrilla {

enum class Estado {
    Vacio,     // the grid's empty row: no picture
    Permitido, // green tick
    Denegado,  // red cross
    NoAplica   // grey bar: the module's default is 0
};

// The five rights in the grid's column order (2 to 6) and their module defaults.
inline constexpr int CantidadDerechos = 5;
QStringList Derechos(); // Guardar, Editar, Eliminar, Imprimir, Ver
QStringList Defectos(); // MuestraGuardar ... MuestraVer
inline constexpr int PrimeraColumna = 2;

// A stored value read as a small unsigned whole number (0 to 255, halves to even);
// raises ErrorTavelo for Null ("Uso no válido de Null"), a non-number or a value out of
// range ("Desbordamiento").
int Byte(const QVariant& valor);
// The cell's state from the module's default and the stored right: default 0 is not
// applicable; otherwise exactly 1 is allowed and anything else denied.
Estado EstadoDe(const QVariant& defecto, const QVariant& derecho);
// A click: allowed and denied swap; not applicable and the empty row keep their state.
Estado Alterna(Estado e);
// What the save stores: 1 for allowed, 0 for everything else.
int ValorGrabado(Estado e);

// One grid row: the module and its five right cells.
struct Fila {
    QString idModulo;
    QString nombre;
    std::array<Estado, CantidadDerechos> estados{Estado::Vacio, Estado::Vacio, Estado::Vacio, Estado::Vacio,
                                                 Estado::Vacio};
    bool Vacia() const { return idModulo.isEmpty(); }
};

} // namespace PermisosGrilla
