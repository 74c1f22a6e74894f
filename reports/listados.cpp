/*
 * Turns filter values into a listing ready to print: a statement with its bound values, a title
 * and a template name. Turnos and Pacientes start from a base statement and append, for each
 * filter in use, a condition and a phrase of the title, so valores must grow in the same order as
 * the '?' marks. Both give no value when no sufficient filter is set. ListadoHorarios takes no
 * filter and chooses only order, title and template. No statement is executed here.
 */
#include "reports/listados.h"

#include "core/base/modzelt.h"
#include "core/database/constructores.h"

namespace Listados {

namespace {

// The reserved user 0 is a professional of the lists only in the remote storage mode.
QString SinUsuarioReservado() {
    // The fragment begins with AND, so it has to follow an existing WHERE condition and come
    // before ORDER BY.
    return ModZelt::CodigoEdicion == 3 ? QString() : QStringLiteral(" AND nUsuarios.IdUsuario <> 0");
}

} // namespace

QVariant Texto(const QString& t) {
    // A null QString would be bound as SQL NULL, and a comparison with NULL matches no row; the
    // literal "" is empty but not null.
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

QString FechaTitulo(const QDate& fecha) {
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<Listado> Turnos(const FiltroTurnos& f) {
    // The insurer alone is no filter.
    if (!f.porFechas && !f.porProfesional) return std::nullopt;
    Listado l;
    l.titulo = QStringLiteral("Listado");
    l.sql = QStringLiteral("SELECT nUsuarios.Nombre, nTurnos.Fecha, nTurnos.Hora, nTurnos.IdProfesional, "
                           "nTurnos.IdPadron, nTurnos.ObraSocial, nTurnos.Asistio, Padron.Apellido "
                           "FROM Padron, nTurnos, nUsuarios "
                           "WHERE Padron.IdPadron = nTurnos.IdPadron AND nTurnos.IdProfesional = "
                           "nUsuarios.IdUsuario AND Padron.IdPadron <> 0") +
            SinUsuarioReservado();
    if (f.porFechas) {
        // The dates are written into the text and take no '?', so valores is left alone. BETWEEN
        // includes both end days.
        l.sql += QStringLiteral(" AND nTurnos.Fecha BETWEEN %1 AND %2")
                     .arg(ModZelt::FechaSQL(f.desde), ModZelt::FechaSQL(f.hasta));
        l.titulo += QStringLiteral(" de Turnos reservados desde fecha: ") + FechaTitulo(f.desde) +
                    QStringLiteral(" hasta ") + FechaTitulo(f.hasta) + QLatin1Char('.');
    }
    if (f.porProfesional) {
        l.sql += QStringLiteral(" AND nTurnos.IdProfesional = ?");
        // An empty or non-numeric key converts to 0. The condition then asks for professional 0,
        // whom the base statement already excludes unless CodigoEdicion is 3, so the listing comes
        // out empty.
        l.valores << f.idProfesional.trimmed().toLongLong();
        l.titulo += QStringLiteral(" Profesional: ") + f.profesional + QLatin1Char('.');
    }
    if (f.porObra) {
        l.sql += QStringLiteral(" AND nTurnos.ObraSocial = ?");
        l.valores << Texto(f.obraSocial);
        l.titulo += QStringLiteral(" Obra Social: ") + f.obraSocial + QLatin1Char('.');
    }
    l.sql += QStringLiteral(" ORDER BY nTurnos.IdProfesional, nTurnos.Fecha, nTurnos.Horario");
    l.plantilla = f.totalizado ? QStringLiteral("InfoTurnosTotal.rpt") : QStringLiteral("InfoTurnos.rpt");
    return l;
}

std::optional<Listado> Pacientes(const FiltroPacientes& f) {
    Listado l;
    l.titulo = QStringLiteral("Listado de Personas según");
    l.sql = QStringLiteral(
        "SELECT Padron.IdPadron, Padron.TipoDoc, Padron.IdHistoria, Padron.Apellido, Padron.Nombre, "
        "Padron.Telefono, Padron.EstadoCivil, Padron.Sexo, Padron.GrupoSan, ObraSocial.Descripcion, "
        "Localidades.Descripcion FROM (Padron INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra) "
        "INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad WHERE Padron.IdPadron <> 0");
    const struct {
        // The reference points into f, which outlives this table. The column names are literals,
        // so only the values have to be bound.
        const std::optional<QString>& valor;
        const char* columna;
        const char* frase;
    } iguales[] = {{f.grupoSanguineo, "Padron.GrupoSan", " Grupo Sanguineo: "},
                   {f.sexo, "Padron.Sexo", " Sexo: "},
                   {f.obraSocial, "ObraSocial.Descripcion", " Obra Social: "},
                   {f.estadoCivil, "Padron.EstadoCivil", " Estado Civil: "},
                   {f.localidad, "Localidades.Descripcion", " Localidad: "}};
    bool alguno = false;
    for (const auto& c : iguales) {
        // A filter that holds an empty text is still in use: it compares the column with ''.
        if (!c.valor) continue;
        alguno = true;
        l.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(c.columna));
        l.valores << Texto(*c.valor);
        l.titulo += QLatin1String(c.frase) + *c.valor + QLatin1Char('.');
    }
    if (f.apellido) {
        alguno = true;
        // The typed text is a prefix taken literally: its "%" and "_" match only themselves.
        l.sql += QStringLiteral(" AND Padron.Apellido LIKE ? ESCAPE '!'");
        // The pattern must escape with the same '!' that the ESCAPE clause names.
        l.valores << ModZelt::PatronEmpieza(*f.apellido);
        // The star marks the prefix in the title: "Per" is shown as "Apellido: Per* ."
        l.titulo += QStringLiteral(" Apellido: ") + *f.apellido + QStringLiteral("* .");
    }
    // Tested once all six filters have been looked at; without this, the bare statement would list
    // every patient except number 0.
    if (!alguno) return std::nullopt;
    l.sql += QStringLiteral(" ORDER BY Padron.Apellido");
    l.plantilla = QStringLiteral("InfoPadron.rpt");
    return l;
}

Listado ListadoHorarios(Horarios agrupados) {
    Listado l;
    l.sql = QStringLiteral("SELECT nUsuarios.Nombre, nHorarios.Numero, nHorarios.Dia, nHorarios.Consultorio, "
                           "nHorarios.Periodicidad, nHorarios.HoraInicio, nHorarios.HoraFin, "
                           "nHorarios.Duracion, nHorarios.Sobreturnos FROM nUsuarios, nHorarios "
                           "WHERE nUsuarios.IdUsuario = nHorarios.IdProfesional") +
            SinUsuarioReservado();
    // Both groupings share the SELECT; ORDER BY can only be added now, after the last AND
    // condition.
    if (agrupados == Horarios::PorConsultorio) {
        l.titulo = QStringLiteral("Horarios agrupados por Consultorio.");
        l.sql += QStringLiteral(" ORDER BY nHorarios.Consultorio, nHorarios.Numero, nHorarios.HoraInicio");
        l.plantilla = QStringLiteral("InfoConsultorio.rpt");
    } else {
        l.titulo = QStringLiteral("Horarios de Profesionales agrupados por día.");
        l.sql += QStringLiteral(" ORDER BY nHorarios.Numero, nUsuarios.Nombre, nHorarios.HoraInicio");
        l.plantilla = QStringLiteral("InfoHorariosDia.rpt");
    }
    return l;
}

} // namespace Listados
