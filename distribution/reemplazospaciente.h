#pragma once
#include "core/base/decimal4.h"
#include "distribution/reemplazos.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// A patient's replacement list without a window: for each food of a composition table the
// replacement foods ticked from its group, each with its amount of equal energy and its
// household text. The list shares the composition table's number (nReemplazos header,
// nReemplazosDetalles rows); its save replaces the header and every row.
namespace ReemplazosPaciente {

// One chosen replacement.
struct Elegido {
    qint64 idRegistro = 0;
    qint64 idAlimento = 0; // the replaced food, a food of the table
    Decimal4 cantidad1;    // its amount on the line where the replacement was ticked
    qint64 idAlimentoReem = 0;
    Decimal4 cantidad2; // the replacement's amount of equal energy
    QString equivalencia;
    // Read from the stored list and not ticked again since: only such entries take the texts
    // the line editor stores.
    bool guardado = false;
    bool operator==(const Elegido&) const = default;
};

// The household text of an amount of a food (TraeEquivalencia, or a test's).
using FuenteEquivalencia = std::function<QString(double cantidad, qint64 idAlimento)>;

// The entry a tick adds: the table's line (its food and amount) and the candidate.
Elegido ArmaElegido(qint64 idRegistro, qint64 idAlimento, Decimal4 cantidad1, const Reemplazos::Candidato& c,
                    const FuenteEquivalencia& equivalencia);

// The working list of the shown table: loaded from the stored list, changed by ticks, written
// by the save. Entries keep their order; a tick appends.
class ListaTrabajo {
  public:
    const QVector<Elegido>& Elegidos() const { return elegidos_; }
    int Cantidad() const { return static_cast<int>(elegidos_.size()); }
    // The stored entries, marked as such.
    void Carga(QVector<Elegido> guardados);
    void Limpia() { elegidos_.clear(); }

    // Whether an entry replaces the food by that replacement.
    bool Tiene(qint64 idAlimento, qint64 idAlimentoReem) const;
    // For each candidate of a food line, whether it is ticked (an entry of that food has it).
    QVector<bool> Marcas(qint64 idAlimento, const QVector<Reemplazos::Candidato>& candidatos) const;
    void Tilda(Elegido e);
    // Removes the first entry of the food with that replacement; false when none has it.
    bool Destilda(qint64 idAlimento, qint64 idAlimentoReem);
    // The texts the line editor stored: each stored entry takes the text of the stored row of
    // its food and replacement; entries ticked since are left alone. The number of entries
    // whose text changed.
    int TomaEquivalencias(const QVector<Elegido>& guardados);
    // The rows the save writes, in order: every entry with a food.
    QVector<Elegido> Plan() const;

  private:
    QVector<Elegido> elegidos_;
};

// ---- The database ----

struct Cabecera {
    qint64 idRegistro = 0;
    qint64 idPadron = 0;
    QDate fecha;
    QString observaciones;
    qint64 idUsuario = 0;
};
// The stored header of the list of a table; none when the table has no saved list.
std::optional<Cabecera> LeeCabecera(qint64 idRegistro);
// The stored rows of a list (Null texts as empty, Null numbers as 0), by replaced food and
// replacement, each marked as stored.
QVector<Elegido> LeeElegidos(qint64 idRegistro);

// A line of the composition table as the food grid shows it.
struct LineaTabla {
    qint64 idAlimento = 0;
    QString cantidad; // the workstation's plain form
    QString descripcion;
};
// The lines of a composition table whose food exists, in their order.
QVector<LineaTabla> LineasTabla(qint64 idTabla);

// Replaces the stored list: its rows and header deleted, the header and the plan's rows
// written again; the observation as a bound value, stored as typed. Runs inside the caller's
// transaction; errors reach the caller.
void Graba(const Cabecera& cabecera, const ListaTrabajo& lista);

// The print of a list (its number bound to '?'): Apellido, IdRegistro, Observaciones,
// Cantidad1, IdAlimento, Cantidad2, Equivalencia, Nombre, then the replaced food's Orden,
// IdGrupo, Descripcion and Unidad and last the replacement's Descripcion (two columns share
// the name Descripcion: a template takes them by position, 11 and 13).
QString ConsultaInforme();

} // namespace ReemplazosPaciente
