#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

// The listings of the listings window: each builds the statement of one listing (its typed
// values bound to '?'), the title made of the phrases of the filters used, and the
// template that prints it. A listing that needs a filter and has none gives no value
// ("Seleccione filtro.").
namespace Listados {

struct Listado {
    QString sql;
    QVariantList valores;
    QString titulo;
    QString plantilla;
};

// The filters of the tab "Turnos": the dates, the professional (the text of the hidden
// key list, read as a number: an empty choice is 0) and the insurer's name.
struct FiltroTurnos {
    bool porFechas = false;
    QDate desde, hasta;
    bool porProfesional = false;
    QString idProfesional, profesional;
    bool porObra = false;
    QString obraSocial;
    bool totalizado = false; // "Informe Totalizado" rather than "Informe Detallado"
};
// The bookings; the dates or the professional must be ticked.
std::optional<Listado> Turnos(const FiltroTurnos& f);

// The filters of the tab "Pacientes", each used when it holds a value (its box ticked),
// compared with the text as typed; the surname is a prefix.
struct FiltroPacientes {
    std::optional<QString> grupoSanguineo, sexo, obraSocial, estadoCivil, localidad, apellido;
};
// The patients; at least one filter must be used.
std::optional<Listado> Pacientes(const FiltroPacientes& f);

// The weekly schedule blocks of the tab "Varios".
enum class Horarios { PorConsultorio, PorDia };
Listado ListadoHorarios(Horarios agrupados);

// The date as the titles show it (dd/mm/yyyy).
QString FechaTitulo(const QDate& fecha);
// A typed text as a bound value: an empty text compares as '', never as Null.
QVariant Texto(const QString& t);

} // namespace Listados
