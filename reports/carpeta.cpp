/*
 * Describes the diet folder as data: a fixed table of report parts, each with the statement
 * listing a patient's records, the statement to print and its template. A window can walk Partes
 * in order or go from a tick box to its entry through ParteDe. EntradaLista then words the rows
 * that an entry's list statement returns, and the entry's clave says which key to bind when
 * printing. The cover is not in the table and has its own two queries.
 */
#include "reports/carpeta.h"

#include "core/database/constructores.h"
#include "distribution/recomendaciones.h"
#include "distribution/reemplazospaciente.h"
#include "distribution/tabladiaria.h"
#include "energy/tablacalorias.h"
#include "plates/platos.h"

namespace Carpeta {

const std::array<QString, 7>& Leyendas() {
    // The position is the tick box number used as tilde in Partes: 0 is the cover and 3 is
    // "Reemplazos". Reordering the captions would detach them from their parts.
    static const std::array<QString, 7> l{
        QStringLiteral("Carátula "),           QStringLiteral("Selección de Alimentos"),
        QStringLiteral("Distribución Diaria"), QStringLiteral("Reemplazos"),
        QStringLiteral("Recomendaciones"),     QStringLiteral("Mosaico:"),
        QStringLiteral("Platos (Gráficas):")};
    return l;
}

const QVector<Parte>& Partes() {
    // Built once, on the first call, with the statements of the other modules as they are then.
    // Members not named in an entry keep the defaults of Parte: no list, no observations, and
    // selection by the chosen record.
    static const QVector<Parte> partes{
        {.tilde = 1,
         .consultaLista =
             QStringLiteral("SELECT IdRegistro, Fecha, Observaciones FROM nTablaCalorias WHERE IdPadron = ?"),
         .conObservaciones = true,
         .plantilla = QStringLiteral("AlimentosTabla.rpt"),
         .titulo = QStringLiteral("Selección de Alimentos."),
         .consulta = TablaCalorias::ConsultaLista(TablaCalorias::OrdenLista::PorAlimento)},
        {.tilde = 2,
         .consultaLista =
             QStringLiteral("SELECT IdRegistro, Fecha, Observaciones FROM nTablaDiaria WHERE IdPadron = ?"),
         .conObservaciones = true,
         .plantilla = QStringLiteral("DistribucionDiaria.rpt"),
         .titulo = QStringLiteral("Distribución diaria de Alimentos."),
         .consulta = TablaDiaria::ConsultaInforme()},
        // Listed by date alone; the replaced and the replacing food's names share a column
        // name, so the template takes them by position.
        {.tilde = 3,
         .consultaLista = QStringLiteral("SELECT IdRegistro, Fecha FROM nReemplazos WHERE IdPadron = ?"),
         .plantilla = QStringLiteral("Reemplazos.rpt"),
         .titulo = QStringLiteral("Reemplazos."),
         .consulta = ReemplazosPaciente::ConsultaInforme()},
        // All of the patient's recommendations: no list to choose from.
        {.tilde = 4,
         .plantilla = QStringLiteral("RecomendacionesDetalles.rpt"),
         .titulo = QStringLiteral("Recomendaciones."),
         .consulta = Recomendaciones::ConsultaInforme(),
         .clave = Clave::Paciente},
        {.tilde = 6,
         .consultaLista = QStringLiteral("SELECT IdRegistro, Fecha FROM nPlatos WHERE IdPadron = ?"),
         .plantilla = QStringLiteral("DistribucionDiariaGrafico.rpt"),
         .titulo = QStringLiteral("Distribución gráfica de Alimentos."),
         .consulta = Platos::ConsultaInforme()},
    };
    return partes;
}

const Parte* ParteDe(int tilde) {
    // The loop must take references: the address returned is that of the element in the static
    // vector, which stays valid for the program's life. ParteDe(0) and ParteDe(5) match nothing
    // and give null.
    for (const Parte& p : Partes())
        if (p.tilde == tilde) return &p;
    return nullptr;
}

QString EntradaLista(const Recordset& fila, bool conObservaciones) {
    const QDate d = ModZelt::ComoFecha(fila.Valor(QStringLiteral("Fecha")));
    // A value that cannot be read as a date is shown as its stored text, so the record can still
    // be recognised in the list.
    QString t = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : fila.Texto(QStringLiteral("Fecha"));
    // With observations "control" the entry reads "05/03/2024 control".
    if (conObservaciones) t += QLatin1Char(' ') + fila.Texto(QStringLiteral("Observaciones"));
    return t;
}

QString ConsultaProfesionales() {
    // Gives the IdUsuario values that ConsultaCaratula takes to fetch the name for the cover.
    return QStringLiteral("SELECT IdUsuario, Nombre FROM nUsuarios WHERE NivelUsuario = 1");
}

QString ConsultaCaratula() {
    return QStringLiteral("SELECT Nombre FROM nUsuarios WHERE IdUsuario = ?");
}

} // namespace Carpeta
