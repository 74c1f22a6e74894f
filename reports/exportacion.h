#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

// The data sets of the export: for each of the 38 keys a data set of the central service
// may name, the statement whose rows its file holds, and what some keys rebuild before
// they are read (a pivot table with a column per nutrient, or this workstation's copy of
// every patient's history). Everything runs on the shared connection.
namespace Exportacion {

// What a key does before its statement is read.
enum class Preparacion {
    Ninguna,
    AlimentosAgrupado,     // nAlimentosAgrupado: a row per food
    IngestasAgrupada,      // nIngestasAgrupada: a row per band of recommended intakes
    TablaCaloriasAgrupada, // nTablaCaloriasAgrupada: a row per composition table
    Historial,             // this workstation's nInfoPaciente rows for every patient
};

// One column of a statement: its name in the file and where it comes from.
struct Columna {
    const char* nombre;
    const char* origen;
};

struct Conjunto {
    QString clave;
    Preparacion preparacion = Preparacion::Ninguna;
    QVector<Columna> columnas; // empty for the pivots: every column of the pivot table
    QString desde;             // FROM ... (joins), WHERE ... and ORDER BY ...
};

// The 38 data sets, in the central list's order.
const QVector<Conjunto>& Conjuntos();
// The data set of a key, compared exactly (letter case and blanks count); null for any
// other text.
const Conjunto* BuscaConjunto(const QString& clave);

// A statement with the values bound to its '?' marks.
struct Sentencia {
    QString sql;
    QVariantList valores;
};

// The statement of a key, after its preparation has run on the shared connection; none
// (and nothing run) for a text that is no key. Errors of the database rise.
std::optional<Sentencia> SentenciaConjunto(const QString& clave);
// The names of a key's file's first line: the statement's columns, or for a pivot its
// fixed columns and a column per nutrient (nComponentes in IdComponente order). Empty for
// a text that is no key.
QStringList Encabezado(const QString& clave);

// Drops and creates the pivot table of the preparation, then fills it: a row per item
// that has value rows (every food, even one without values, for the foods' table), each
// nutrient that no value row names left at 0. Two nutrients of one description, or a
// description the database takes for no column name, stop it after the drop.
void ArmaAgrupado(Preparacion agrupado);
// The pivot table's name of a preparation ("nAlimentosAgrupado" ...).
QString TablaAgrupada(Preparacion agrupado);
// A nutrient's description as a quoted column name: in backticks, each backtick doubled.
QString IdentificadorComponente(const QString& descripcion);

} // namespace Exportacion
