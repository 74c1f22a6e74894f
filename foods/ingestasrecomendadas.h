#pragma once
#include <QString>
#include <QVector>

// The recommended daily intakes (nIngestasRecomendadas) without a window: the bands, the
// nutrient columns of a group, where each stored amount goes in the viewer's grid, and
// the editor's save of one nutrient's amounts.
namespace IngestasRecomendadas {

// A population band: its columns as stored (numbers as their text, Sexo as its code).
struct Banda {
    QString orden, categoria, edad, edadDesde, edadHasta, ordenSexo, sexo;
};

// A nutrient of the viewer's value grid: its key and its header "Descripcion (Unidad)".
struct Nutriente {
    QString idComponente;
    QString titulo;
};

// One stored amount: its nutrient, its band and the amount as stored.
struct Valor {
    QString idComponente;
    Banda banda;
    QString valor;
};

// A cell of the value grid: grid row (1 = the first band), grid column (1 = the first
// nutrient) and its text.
struct Celda {
    int fila = 0, columna = 0;
    QString texto;
};

// The Sexo cell of the viewer: "VARON", "MUJER" or "-" for V, M and N; nothing for another
// code.
QString SexoVisor(const QString& codigo);
// The Sexo cell of the editor: as the viewer, but another code shows as stored.
QString SexoEditor(const QString& codigo);
// The code the editor writes back for a Sexo cell: V, M and N for the three words, any
// other text (a stored code shown as it was) unchanged, so the band is kept.
QString CodigoSexo(const QString& palabra);
// The age range as the grids show it: "19 - 30".
QString RangoEdad(const QString& desde, const QString& hasta);

// A stored amount as a cell shows it: a plain number (with a point, as stored) in the
// workstation's plain form; any other text as stored.
QString ValorVisible(const QString& valor);
// An amount typed in the editor as it is stored: a blank text is "0", a number in the
// workstation's form becomes its plain form with a point; any other text raises ErrorTavelo
// (ValorInvalido).
QString ValorGuardado(const QString& texto);

// The bands of the whole table, as the viewer lists them: the distinct combinations of
// Orden, Categoria, EdadDesde, EdadHasta, Sexo and OrdenSexo, by Orden, EdadDesde,
// OrdenSexo. Edad is left empty.
QVector<Banda> BandasVisor();
// The bands as the editor offers them to a nutrient without rows: the same with Edad.
QVector<Banda> BandasEditor();
// The nutrients of a nutrient group that have intake rows, by their Orden.
QVector<Nutriente> NutrientesGrupo(int grupo);
// The stored amounts of those nutrients, by the nutrient's Orden and then Id.
QVector<Valor> ValoresGrupo(int grupo);

// Where each amount goes: the row of its band (matched on every column the viewer's bands
// hold, Categoria and Sexo ignoring letter case as the database compares them) and the
// column of its nutrient. An amount whose band or nutrient has no place is left out; of two
// amounts for one cell the later one stays. So data that breaks the table's rules never
// misplaces a value nor runs past the grid.
QVector<Celda> UbicaValores(const QVector<Banda>& bandas, const QVector<Nutriente>& nutrientes,
                            const QVector<Valor>& valores);

// One row of the editor's grid: the stored key ("0" for a band offered to a nutrient
// without rows), the band (its Sexo turned back into the code with CodigoSexo) and the
// amount as the cell shows it.
struct FilaEditor {
    QString id;
    Banda banda;
    QString valor;
};

// The editor's rows of a nutrient: its stored rows by Orden and Id, each amount as a cell
// shows it; for a nutrient without rows every band of the table with key and amount "0".
QVector<FilaEditor> FilasNutriente(const QString& idComponente);

// A row as the save inserts it.
struct FilaGuardada {
    qint64 id = 0;
    Banda banda;
    QString valor;
};

// Whether a grid row holds a band (the editor's empty row of a table without bands does
// not).
bool TieneBanda(const Banda& b);
// What the save writes for a nutrient: the grid's rows that hold a band, in grid order,
// with consecutive keys from 'primerId' and each amount as stored (ValorGuardado).
QVector<FilaGuardada> PlanGrabacion(const QVector<FilaEditor>& filas, qint64 primerId);
// The INSERT of one planned row.
QString SentenciaFila(const FilaGuardada& f, const QString& idComponente);

// Replaces the nutrient's rows by the grid's, in one transaction: the old rows are
// deleted and the new ones take keys above every other row. A failure leaves the rows as
// they were. Amounts are checked before anything is written.
void GrabaNutriente(const QString& idComponente, const QVector<FilaEditor>& filas);
// Deletes every row of the nutrient.
void BorraNutriente(const QString& idComponente);

} // namespace IngestasRecomendadas
