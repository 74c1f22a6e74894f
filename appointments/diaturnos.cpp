/*
 * Turns one day's schedule blocks and bookings into the rows of the day grid. For today or later,
 * the blocks are first cut into slots and the bookings are then matched to them by the text of
 * their time, so the slots must exist before; a past day ignores the blocks and lists its
 * bookings. Both ways fill the same DiaTurnos, which starts with one empty row that the first
 * entry takes over. Helpers raise an error on a value they cannot read, and DisponeDia turns it
 * into a result that keeps the rows made so far. A finished day is sorted by each row's numeric
 * key.
 */
#include "appointments/diaturnos.h"

#include "core/base/error.h"
#include "core/database/constructores.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace ModZelt;

namespace Turnos {

namespace {

bool Nulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// Null gives empty text, which suits optional columns; values that must be present are tested with
// Nulo first.
QString Texto(const QVariant& v) {
    return Nulo(v) ? QString() : v.toString();
}

[[noreturn]] void FaltaValor() {
    throw ErrorTavelo(QStringLiteral("Uso no válido de Null"), 94);
}

[[noreturn]] void NoEsNumero(const QString& texto) {
    throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\"").arg(texto),
                      ErrorTavelo::TipoIncompatible);
}

// The whole trimmed text must be an integer; empty text raises the error too.
int Entero(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) NoEsNumero(texto);
    return n;
}

// A block's time read as its first two characters (hour) and its last two (minutes),
// in minutes from midnight.
int Minutos(const QVariant& hora) {
    if (Nulo(hora)) FaltaValor();
    const QString t = hora.toString();
    // "08:30" gives 8 × 60 + 30 = 510. "9:30" raises an error, because its first two characters,
    // "9:", are no number.
    return Entero(t.left(2)) * 60 + Entero(t.right(2));
}

QString Reloj(int minutos) {
    // C++ keeps the sign of a remainder, so 1440 is added and the remainder taken again: -30
    // becomes 1410, shown as 23:30, and 1470 becomes 30, shown as 00:30.
    const int m = ((minutos % 1440) + 1440) % 1440; // an hour past 23 starts again from 0
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// Column 0 of a row: the time as decimal hours with two decimals, and its value.
void ClaveHora(FilaTurno& f, const QString& hora) {
    const std::optional<double> h = PasaHoraDecimal(hora);
    // A time without a decimal value leaves column 0 empty and the key at 0, which sorts the row
    // among the first.
    if (!h) return;
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    f.celdas[colNumero] = l.toString(*h, 'f', 2);
    // Rounded like the text shown: 8 hours 20 minutes gives 8.33. Minutes lie about 0.017 apart,
    // so two different times keep different keys.
    f.clave = std::round(*h * 100.0) / 100.0;
}

// Columns 2 to 10 of a booking, then its colour rules. Values the layout cannot do
// without end it before the row is touched.
void Coloca(FilaTurno& f, const Reserva& r, const QDate& hoy, bool pasado) {
    // Asistio may be missing on a past day, but not from today on.
    if (Nulo(r.tipoTurno) || (!pasado && Nulo(r.asistio))) FaltaValor();
    f.celdas[colDocumento] = Texto(r.idPadron);
    f.celdas[colApellido] = Texto(r.apellido);
    f.celdas[colTelefono] = Texto(r.telefono);
    f.celdas[colObraSocial] = Texto(r.obraSocial);
    f.celdas[colAsistio] = Texto(r.asistio);
    f.celdas[colTipo] = Texto(r.tipoTurno);
    f.celdas[colEdad] = QString::number(CalculaEdad(r.fechaNacimiento, hoy));
    f.celdas[colObservaciones] = Texto(r.observaciones1);
    f.celdas[colIdTurno] = Texto(r.idRegistro);
    f.reservada = true;
    // The flags are set and not cleared here: when a second booking overwrites the row's texts, a
    // colour earned by the first stays.
    if (f.celdas[colAsistio] == QLatin1String("NO")) f.noAsistio = true;
    if (f.celdas[colTipo] == QLatin1String("SOBRETURNO")) f.sobreturno = true;
}

// The row a booking of its own takes: row 1 while it is the grid's only, empty row.
FilaTurno& FilaNueva(QVector<FilaTurno>& filas) {
    // The reference points into the vector, so it must be used before the next append.
    if (filas.size() == 1 && filas.front().celdas[colHora].isEmpty()) return filas.front();
    filas.append(FilaTurno{});
    return filas.back();
}

void DisponeBloques(DiaTurnos& d, const QVector<Bloque>& bloques) {
    int siguiente = 0; // the first block takes row 1, the empty row of the cleared grid
    int sombra = 1;
    for (int n = 0; n < bloques.size(); ++n) {
        const Bloque& b = bloques.at(n);
        // Stored before LeeTramo can fail, so the last block's duration is known even when the
        // layout stops on it.
        d.duracionTurno = Texto(b.duracion);
        const TramoBloque tramo = LeeTramo(b);
        // Stops before Cantidad would divide by 0. Rows of earlier blocks stay in the grid.
        if (tramo.duracion == 0) {
            d.fin = FinDia::DuracionCero;
            return;
        }
        const int cantidad = tramo.Cantidad();
        // A block gets at least one row: 08:00 to 08:10 with 30 minutes rounds to 0 slots, yet
        // 08:00 is shown.
        const int turnos = std::max(cantidad, 1);
        for (int k = 0; k < turnos; ++k) {
            if (siguiente >= d.filas.size()) d.filas.append(FilaTurno{});
            FilaTurno& f = d.filas[siguiente++];
            f.celdas[colHora] = tramo.Hora(k);
            ClaveHora(f, f.celdas[colHora]);
            f.sombra = sombra;
        }
        while (d.horas.size() <= n) {
            d.horas.append(QString());
            d.duraciones.append(0);
        }
        d.duraciones[n] = tramo.duracion;
        // The time after the last slot: 08:00 to 10:00 with 30 minutes makes rows from 08:00 to
        // 09:30 and stores 10:00.
        if (cantidad != 0) d.horas[n] = tramo.Hora(turnos);
        sombra = sombra == 1 ? 2 : 1;
    }
}

void ColocaReservas(DiaTurnos& d, const QVector<Reserva>& reservas, const QDate& hoy) {
    for (const Reserva& r : reservas) {
        // Times are compared as text, so a booking at "8:00" does not match a slot "08:00" and
        // gets a row of its own.
        const QString t = Texto(r.hora).trimmed();
        bool hallada = false;
        // Every row of that time takes it, rows of earlier bookings included.
        for (FilaTurno& f : d.filas)
            if (f.celdas[colHora] == t) {
                Coloca(f, r, hoy, false);
                hallada = true;
            }
        if (hallada) continue;
        FilaTurno fila;
        fila.celdas[colHora] = t;
        ClaveHora(fila, t);
        Coloca(fila, r, hoy, false);
        fila.propia = true;
        // The row is completed before it enters the grid, so an error in Coloca leaves no
        // half-filled row behind.
        FilaNueva(d.filas) = fila;
    }
}

void DisponePasado(DiaTurnos& d, const QVector<Reserva>& reservas, const QDate& hoy) {
    for (int i = 0; i < reservas.size(); ++i) {
        const Reserva& r = reservas.at(i);
        FilaTurno fila;
        fila.celdas[colNumero] = Texto(r.nroTurno);
        fila.celdas[colHora] = Texto(r.hora);
        // Sorting needs the number and not its text, which would put "12" before "9".
        fila.clave = fila.celdas[colNumero].trimmed().toDouble();
        Coloca(fila, r, hoy, true);
        fila.propia = true;
        if (i == 0)
            d.filas.front() = fila;
        else
            d.filas.append(fila);
    }
}

} // namespace

TramoBloque LeeTramo(const Bloque& b) {
    TramoBloque t;
    if (Nulo(b.duracion)) FaltaValor();
    t.duracion = Entero(Texto(b.duracion));
    // With 0 minutes the start and end are not read, so bad times in such a block raise no error.
    if (t.duracion == 0) return t;
    t.inicio = b.horaInicio.toString();
    t.desde = Minutos(b.horaInicio);
    t.span = Minutos(b.horaFin) - t.desde;
    return t;
}

// The duration must not be 0. 45 / 30 = 1.5 and 75 / 30 = 2.5 both give 2. The extra places are
// added before rounding, which matters at halves: 1.5 + 1 gives 2, not 3.
int TramoBloque::Cantidad(int extra) const {
    // The quotient is exact where it falls on a half, so the default rounding (to nearest,
    // halves to even) decides it.
    return static_cast<int>(std::nearbyint(double(span) / double(duracion) + extra));
}

QString TramoBloque::Hora(int k) const {
    return k == 0 ? inicio : Reloj(desde + k * duracion);
}

// Later rules overwrite earlier ones. A shaded row with both flags ends with Sobreturno in column
// 1, NoAsistio in 2 to 9 and its block shading in 10.
Tono FilaTurno::TonoCelda(int columna) const {
    Tono t = Tono::Ninguno;
    if (sombra != 0 && columna >= 1 && columna <= 10) t = sombra == 1 ? Tono::Ventana : Tono::Cerrado;
    if (noAsistio && columna >= 2 && columna <= 9) t = Tono::NoAsistio;
    if (sobreturno && columna == 1) t = Tono::Sobreturno;
    return t;
}

QString FormatoGrillaTurnos() {
    // The fields must keep the order of ColumnaTurno.
    return QStringLiteral("^Nº|^Hora|Nº Doc.|<Apellido y Nombre|<Teléfono|<Obra Social|^Asistió|^Tipo|^Edad|"
                          "<Observaciones|IdTurno");
}

std::array<int, ColumnasTurno> AnchosTurnos(double anchoPantallaPx) {
    // At 1024 pixels, 1024 / 800 × 450 gives 576 twips, and the observations get 4352.
    const int edad = static_cast<int>(std::lround(anchoPantallaPx / 800.0 * 450.0));
    const int observaciones = static_cast<int>(std::lround(anchoPantallaPx / 800.0 * 3400.0));
    return {0, 600, 0, 2900, 1750, 1900, 0, 0, edad, observaciones, 0};
}

DiaTurnos DisponeDia(const QDate& dia, const QDate& hoy, const QVector<Bloque>& bloques,
                     const QVector<Reserva>& reservas, double anchoPantallaPx, bool derechoEliminar) {
    DiaTurnos d;
    d.anchos = AnchosTurnos(anchoPantallaPx);
    d.filas.append(FilaTurno{});
    d.pasado = dia < hoy;
    try {
        if (!d.pasado) {
            DisponeBloques(d, bloques);
            // Returns without sorting and leaves eliminar unset.
            if (d.fin == FinDia::DuracionCero) return d;
            ColocaReservas(d, reservas, hoy);
        } else {
            DisponePasado(d, reservas, hoy);
        }
    } catch (const std::exception& e) {
        d.fin = FinDia::Error;
        d.error = DescripcionError(e);
        return d;
    }
    d.eliminar = !d.pasado && derechoEliminar;
    // A stable sort, so rows with equal keys keep the order in which they were laid out.
    std::stable_sort(d.filas.begin(), d.filas.end(),
                     [](const FilaTurno& a, const FilaTurno& b) { return a.clave < b.clave; });
    return d;
}

} // namespace Turnos
