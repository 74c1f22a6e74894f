#pragma once
#include "appointments/turnos.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

// The layout of a professional's day in the book's slot grid, without a window: from the
// day, today, the weekday's blocks, the day's bookings and the screen width it gives the
// grid's rows with their texts, colours and flags. It never reads the clock.
namespace Turnos {

// Columns of the day grid.
enum ColumnaTurno {
    colNumero = 0, // sort key: decimal hours "0.00", or the booking's NroTurno on a past day
    colHora = 1,
    colDocumento = 2,
    colApellido = 3,
    colTelefono = 4,
    colObraSocial = 5,
    colAsistio = 6,
    colTipo = 7,
    colEdad = 8,
    colObservaciones = 9,
    colIdTurno = 10,
    ColumnasTurno = 11
};

// One schedule block as the day's layout and the free-slot search read it: its Duracion
// first (a block of 0 minutes is read no further), then its start and end, each as hour
// (first two characters) and minutes (last two). A value that cannot be read raises
// ErrorTavelo.
struct TramoBloque {
    int duracion = 0;
    QString inicio; // HoraInicio as stored: the text of the block's first row
    int desde = 0;  // the start in minutes from midnight
    int span = 0;   // HoraFin minus HoraInicio in minutes
    // The rows of the span plus 'extra' places: span / duracion + extra, rounded to the
    // nearest whole number with halves to the even one (may be 0 or less).
    int Cantidad(int extra = 0) const;
    // The time of row k: the start as stored for k = 0, otherwise k × duracion minutes
    // later on the 24-hour clock, "hh:nn".
    QString Hora(int k) const;
};
TramoBloque LeeTramo(const Bloque& b);

// The header of the day grid in the grid's format-string form.
QString FormatoGrillaTurnos();
// Widths of the eleven columns in twips; "Edad" and "Observaciones" grow with the screen
// width in pixels (450 and 3400 at 800 pixels), rounded to whole twips.
std::array<int, ColumnasTurno> AnchosTurnos(double anchoPantallaPx);

// Colours of the day grid.
inline const QColor ColorNoAsistio(0xFF, 0xC0, 0xC0);  // &HC0C0FF
inline const QColor ColorSobreturno(0xFF, 0x00, 0x00); // &HFF

// What colours a cell ends with, the later rules over the earlier.
enum class Tono { Ninguno, Ventana, Cerrado, NoAsistio, Sobreturno };

struct FilaTurno {
    std::array<QString, ColumnasTurno> celdas;
    // Block shading of a slot row: 1 (window background) or 2 (&HE0E0E0), as
    // PintaFilaTurno takes it; 0 on rows that are not slots.
    int sombra = 0;
    bool noAsistio = false;  // a booking of this row was not attended: columns 2 to 9
    bool sobreturno = false; // a booking of this row is an overbooking: column 1
    bool reservada = false;  // the row holds a booking
    bool propia = false;     // a booking's row of its own, at a time that is no slot
    double clave = 0;        // the numeric value of column 0, for the sort
    Tono TonoCelda(int columna) const;
};

enum class FinDia {
    Completo,     // laid out, bookings placed, sorted
    DuracionCero, // a block of 0 minutes stopped the layout before its rows
    Error         // a value could not be read; 'error' says which
};

struct DiaTurnos {
    QVector<FilaTurno> filas; // grid rows 1 on; at least one, empty on an empty day
    std::array<int, ColumnasTurno> anchos{};
    bool pasado = false;
    FinDia fin = FinDia::Completo;
    QString error;
    // The last block's Duracion as read (DuracionTurno), when a block was read.
    std::optional<QString> duracionTurno;
    // The hidden time list: entry n - 1 is the time after block n's last slot (empty
    // for a block whose count rounded to 0). Only days from today on write it.
    QStringList horas;
    // The minutes of each block's slots, entry for entry as 'horas'.
    QVector<int> duraciones;
    // "&Eliminar" after the finish; none when the layout stopped early (the button
    // keeps its state).
    std::optional<bool> eliminar;
};

// Lays out day 'dia' seen on 'hoy'. From today on: the blocks' slots on the 24-hour clock,
// each booking on every row of its time or on a row of its own, sorted by time; a past day:
// one row per booking, sorted by NroTurno. 'derechoEliminar' is the delete right the
// screen last applied.
DiaTurnos DisponeDia(const QDate& dia, const QDate& hoy, const QVector<Bloque>& bloques,
                     const QVector<Reserva>& reservas, double anchoPantallaPx, bool derechoEliminar);

} // namespace Turnos
