#pragma once
#include "core/database/recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The eating-habits record's rules that need no window: the rows of its two grids, built
// from the question and food catalogues; a record's stored answers and frequencies brought
// back into them; the rows a save writes; and the record's reads, writes and prints.
namespace Habitos {

// Columns of the questionnaire grid and of the frequency grid. Column 0 holds the
// catalogue row's key and the last one nothing; both are hidden.
enum ColumnaPregunta { PreId, PrePregunta, PreRespuesta, PreVacia, ColumnasPreguntas };
enum ColumnaAlimento { AliId, AliAlimento, AliDia, AliSemana, AliVacia, ColumnasAlimentos };

// The two lists of the record: the questionnaire and the food frequencies.
enum class Tipo { Preguntas, Alimentos };

// What tells the two lists apart: the catalogue, the table of the record's rows, the
// columns of those rows that hold values, and the grid's.
struct Tablas {
    QString catalogo;
    QString detalle;
    QStringList valores;  // columns of the detail table, in the grid's order
    QList<int> columnas;  // the grid's value columns
    int cantidadColumnas; // columns of the grid
};
const Tablas& TablasDe(Tipo lista);

// One grid row: its cells from column 0.
using Fila = QStringList;

// One catalogue row as the grid shows it.
struct Elemento {
    QString id;
    QString descripcion; // empty for Null
};

// Every row of the catalogue (row 0 included, when there is one) by Orden.
QVector<Elemento> Catalogo(Tipo lista);

// The grid's rows below its header: one per catalogue row with its key, its description
// and empty values; then one empty row, which stays only while the catalogue has fewer
// than two rows. A row without description is no data row: it takes no entry and is
// never saved.
QVector<Fila> Filas(Tipo lista, const QVector<Elemento>& catalogo);
bool EsFilaDeDatos(const Fila& fila);

// A stored value as the grid shows it: after one blank, a Null as the blank alone.
QString Cargado(const QVariant& valor);

// Brings a record's stored rows (IdTabla and the list's value columns) into the grid's
// rows: each goes into the data row whose key equals its IdTabla as a number, every value
// as Cargado shows it; a stored row whose entry the grid lacks is not shown.
void Vuelca(Tipo lista, QVector<Fila>& filas, const RsPtr& guardadas);

// One row a save writes: the entry's key and its values trimmed at both ends.
struct Detalle {
    QString id;
    QStringList valores;
    bool operator==(const Detalle& o) const { return id == o.id && valores == o.valores; }
};
// Every data row of the grid, in the grid's order, answered or not.
QVector<Detalle> Plan(Tipo lista, const QVector<Fila>& filas);

// ---- The record's data ----

// The patient's habits record (the first one, by its key); an empty set when there is none.
RsPtr Registro(qint64 paciente);
// The record's stored rows of one list, in the order the database returns them.
RsPtr Guardadas(Tipo lista, qint64 registro);
// Inside the caller's transaction: the record's rows of both lists are deleted and the
// plans' rows inserted, in their order, as the builders write them (an apostrophe becomes
// a blank). Rows whose entry is no longer in its catalogue are left out, so they cannot
// come to belong to another entry that takes the same key later.
void GrabaDetalle(qint64 registro, const QVector<Detalle>& alimentos, const QVector<Detalle>& preguntas);

// What the prints hand over for one patient: Apellido, the record's IdRegistro, the
// stored values (Respuesta; Dia and Semana), the entry's Orden and Descripcion, by the
// catalogue's order. Rows whose entry is gone drop out.
RsPtr Informe(Tipo lista, qint64 paciente);

} // namespace Habitos
