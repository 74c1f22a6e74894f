#pragma once
#include "core/base/decimal4.h"
#include "core/database/recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// The laboratory sheet's rules that need no window: how a result is read and marked
// against its analysis's range, the rows the sheet lists, where the editor's keys move,
// the text of the marked results, and the sheet's reads and writes.
namespace Laboratorio {

// Columns of the sheet's grid.
enum Columna {
    ColId,
    ColDescripcion,
    ColValor,
    ColUnidad,
    ColReferencia,
    ColVacia,
    ColDesde,
    ColHasta,
    ColGrupo,
    ColMarcado,
    Columnas
};

// A result against its range: at a limit, outside it, or unmarked (inside, no range, no
// result).
enum class Marca { Ninguna, Limite, Fuera };

// A result or a bound as typed or shown, in the workstation's notation, rounded to four
// decimals: blank is 0; none when the text is not one number or lies beyond what four
// decimals hold.
std::optional<Decimal4> LeeValor(const QString& texto);

// A result of 0 or less is never marked, nor one whose bounds are both 0 or less. A result
// equal to a bound is at the limit (even when it lies outside the other); otherwise one
// below the lower or above the upper bound is outside. A lower bound of 0 sets no lower
// limit; an upper bound of 0 is a limit like any other.
Marca Clasifica(Decimal4 valor, Decimal4 desde, Decimal4 hasta);
// The same over texts: a result that is no number is unmarked, a bound that is none is 0.
Marca Clasifica(const QString& valor, const QString& desde, const QString& hasta);

// One listed analysis, as the catalogue holds it (texts as the cells show them).
struct Analisis {
    QString id, descripcion, unidad, referencia, desde, hasta, grupo;
};

// The grid rows of the listed analyses, in order: a header row at every change of group
// name, then each analysis with its result "0" and no flag. Each row holds the texts of
// the grid's columns. No analysis, no rows.
QVector<QStringList> Filas(const QVector<Analisis>& analisis);
QStringList FilaGrupo(const QString& grupo);
// A row whose description and value cells hold the same text heads a group.
bool EsCabecera(const QString& descripcion, const QString& valor);

// Where Up, Down and Enter take the editor from 'fila' of a grid of 'filas' rows (row 0 is
// the column header; 'cabecera' tells the group header rows): never onto a header row nor
// the column header; Enter on the last row goes up.
enum class Tecla { Arriba, Abajo, Enter };
int Mueve(int fila, Tecla tecla, int filas, const std::function<bool(int)>& cabecera);

// The marked results, in grid order: "description: result unit - " for each analysis row
// flagged "S"; empty when none is.
QString TextoAnormales(const QVector<QStringList>& filas);

// ---- The sheet's data ----

// The listed analyses: active ones whose group exists, by the group's Orden, then their own.
QVector<Analisis> AnalisisListados();

// A sheet as the screen saves it.
struct Hoja {
    qint64 id = 0;
    qint64 profesional = 0, usuario = 0;
    QDate fecha;
    QString observaciones, paciente, anormales;
    // The grid's analyses and their results as shown (the workstation's notation).
    QVector<std::pair<qint64, QString>> resultados;
};

// The header statement of a sheet: an insert of a new one, or the update of a stored one
// (every column rewritten, empty texts too).
QString SentenciaHoja(const Hoja& hoja, bool alta);
// Replaces the stored results of the sheet's analyses (the others stay) with its own; run
// inside the save's transaction. A result that is no number raises before anything is
// written.
void GrabaResultados(const Hoja& hoja);
// A sheet's header row, and its stored results (IdAnalisis, Valor).
RsPtr LeeHoja(qint64 id);
RsPtr LeeResultados(qint64 id);
// Deletes a sheet and its results in one transaction.
void BorraHoja(qint64 id);

// The patient's sheets, newest first, with the saving user's name as Profesional
// (IdPadron bound to '?').
QString ConsultaHojas();

} // namespace Laboratorio
