/*
 * Translates between the numbers, names and pick-list texts of the intake groups, and supplies
 * what a new nutrient needs from the database. Items are built from one table of names, and
 * NumeroGrupo turns an item back into its number.
 */
#include "foods/componentes.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"

using namespace ModZelt;

namespace Componentes {

namespace {
// Group g sits at index g - 1; ItemsGrupo and NombreGrupo both count three entries, so a new group
// changes them too.
const char* const Nombres[] = {"Macronutrientes", "Minerales", "Vitaminas"};
}

QStringList ItemsGrupo() {
    QStringList r;
    for (int g = 1; g <= 3; ++g)
        r << ItemGrupo(g);
    return r;
}

int NumeroGrupo(const QString& texto) {
    int i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char(' '))
        ++i;
    int n = 0;
    // Past four digits no text names a group; the cap keeps the number in range.
    for (int k = 0; i < texto.size() && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9');
         ++i, ++k)
        if (k < 4) n = n * 10 + (texto[i].unicode() - '0');
    // The result is not checked against the groups: "7 - x" gives 7, for which NombreGrupo returns
    // an empty text.
    return n;
}

QString NombreGrupo(int grupo) {
    return grupo >= 1 && grupo <= 3 ? QString::fromLatin1(Nombres[grupo - 1]) : QString();
}

QString ItemGrupo(int grupo) {
    const QString nombre = NombreGrupo(grupo);
    return nombre.isEmpty() ? QString() : QString::number(grupo) + QStringLiteral(" - ") + nombre;
}

QString ProximoOrden(int grupo) {
    return QString::number(
        TraeProximoOrden(QStringLiteral("nComponentes"), QStringLiteral("IdGrupoIngesta"), grupo));
}

QStringList Unidades() {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT DISTINCT Unidad FROM nComponentes"));
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("Unidad"));
    return r;
}

// The nutrient must have no value rows yet, since the statement adds one per food without looking
// for existing ones.
void GrabaCeros(const QString& idComponente) {
    // The key enters the statement only as a plain number.
    Ejecuta(QStringLiteral(
                "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) SELECT IdAlimento, ") +
            LiteralNumero(idComponente.trimmed()) + QStringLiteral(", 0 FROM nAlimentos"));
}

} // namespace Componentes
