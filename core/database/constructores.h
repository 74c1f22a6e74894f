#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <optional>

// SQL text builders and literals. Values typed by users enter SQL only through these.
namespace ModZelt {

// One column entry: used only when both column and value are set (an invalid QVariant
// counts as unset). Letter N values must be plain numbers (-digits[.digits], trimmed);
// anything else raises ErrorTavelo (ValorInvalido), as does an unknown letter. With no
// used column entry, or (UPDATE) no used condition entry, the builders raise too.
struct Entrada {
    std::optional<QString> columna;
    std::optional<QVariant> valor;
    QString letra; // "N", "C", "F" or "D"
};
using Entradas = QVector<Entrada>;
// One entry with its column, value and letter, all set.
Entrada Entra(const QString& columna, const QVariant& valor, const QString& letra);

QString ArmaInsert(const QString& tabla, const Entradas& entradas, int ultimo);
QString ArmaUpdate(const QString& tabla, const Entradas& columnas, const Entradas& condiciones,
                   int ultimaColumna, int ultimaCondicion);
// MAX(key) + 1, or 1 on an empty table.
std::int32_t TraeProximoId(const QString& tabla, const QString& campoClave);
// The next position in a group of a catalogue: the largest 'campoOrden' of the rows whose
// 'campoGrupo' equals 'grupo' (a bound value) plus 1, or 1 for a group without rows.
std::int32_t TraeProximoOrden(const QString& tabla, const QString& campoGrupo, const QVariant& grupo,
                              const QString& campoOrden = QStringLiteral("Orden"));

// Whether a value is held as a number (not as a text that looks like one).
bool EsNumero(const QVariant& v);
// Whether values of the type are numbers (a field's type, whatever one value holds).
bool EsTipoNumerico(QMetaType tipo);
// A stored or shown date: a date or date-time as it is, a text as stored (yyyy-mm-dd, a time
// after it ignored) or as shown (dd/mm/yyyy) whatever the workstation's date order. Invalid
// when it is neither.
QDate ComoFecha(const QVariant& v);

// Quoted date literal 'yyyy-mm-dd'; empty while TipoBase is neither "Tavelo" nor "TaveloWeb".
QString FechaSQL(const QVariant& fecha);
// 'yyyy-mm-dd' without quotes; empty while TipoBase is neither "Tavelo" nor "TaveloWeb". Text is read by the
// workstation's date order; a text that is no date raises ErrorTavelo (TipoIncompatible).
QString FormatoFecha(const QVariant& fecha);
// On a comma workstation every '.' is removed and ',' becomes '.'. A number held as a
// number gives its plain form with a point.
QString NumeroSQL(const QVariant& valor);
QString FormatoUnDecimal(double valor);
QString FormatoDosDecimales(double valor);
QString FormatoTresDecimales(double valor);
// Hours as a decimal number; no value for Null.
std::optional<double> PasaHoraDecimal(const QVariant& hora);
// Whole years; 0 for Null. 'hoy' defaults to the current date.
std::int16_t CalculaEdad(const QVariant& nacimiento, const QDate& hoy = QDate());

// The safe quoted literal of a text: apostrophes become blanks, and on MariaDB
// backslashes are doubled.
QString LiteralTexto(const QString& texto);
// A bare numeric literal; raises ErrorTavelo when the text is not a plain number.
QString LiteralNumero(const QString& texto);

// LIKE patterns (bound as values, with ESCAPE '!') that match the typed text literally.
QString PatronEmpieza(const QString& texto);
QString PatronContiene(const QString& texto);

// Dialect helpers for SQL that runs on both engines.
QString SqlConcatena(const QStringList& partes);
QString SqlLimite(const QString& select, int filas);
// A text column compared exactly (letter case, accents and trailing blanks count) whatever
// the column's case-insensitive collation: "Nombre COLLATE BINARY" on SQLite, "Nombre
// COLLATE utf8mb4_nopad_bin" on MariaDB.
QString SqlExacto(const QString& columna);

} // namespace ModZelt
