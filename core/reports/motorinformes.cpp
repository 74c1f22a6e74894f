/*
 * Opens a report template, collects its rows and parameter texts, and passes them to the layout
 * step. The motor reads the template into an Informe; the caller then binds the data and sets the
 * parameters, in either order, and lays the report out last. Bad names and closed result sets
 * raise at the call that brings them, before anything is laid out.
 */
#include "core/reports/motorinformes.h"
#include "core/base/error.h"
#include "core/database/recordset.h"
#include <QFileInfo>

namespace Informes {

namespace {
constexpr int ErrorObjetoCerrado = 3704;

Datos Lee(const Recordset* rs) {
    if (!rs || !rs->Abierto()) throw ErrorTavelo(TextoObjetoCerrado(), ErrorObjetoCerrado);
    return Datos::DesdeRecordset(*rs);
}
} // namespace

QString TextoObjetoCerrado() {
    return QStringLiteral("La operación no está permitida si el objeto está cerrado.");
}

Informe::Informe(Plantilla plantilla, QString ruta)
    : plantilla_(std::move(plantilla)), ruta_(std::move(ruta)) {}

void Informe::AsignaDatos(const Recordset* rs) {
    // Lee raises on a null or closed set before anything is stored, so a failed call keeps the
    // previous rows and flag.
    datos_ = Lee(rs);
    conDatos_ = true;
}

void Informe::AsignaDatosSubinforme(const QString& nombre, const Recordset* rs) {
    if (!plantilla_.subinformes.contains(nombre))
        throw ErrorTavelo(
            QStringLiteral("El informe \"%1\" no tiene el subinforme \"%2\".").arg(plantilla_.nombre, nombre),
            ErrorTavelo::IndiceFueraDeRango);
    subdatos_.insert(nombre, Lee(rs));
}

void Informe::AsignaFormula(const QString& nombre, const QString& texto) {
    // Parametros also lists the names used in subreports, so one call serves the same name in
    // both.
    if (!plantilla_.Parametros().contains(nombre))
        throw ErrorTavelo(QStringLiteral("El informe \"%1\" no tiene el campo de fórmula \"%2\".")
                              .arg(plantilla_.nombre, nombre),
                          ErrorTavelo::IndiceFueraDeRango);
    parametros_.insert(nombre, texto);
}

Documento Informe::Compone() const {
    if (!conDatos_) throw ErrorTavelo(TextoObjetoCerrado(), ErrorObjetoCerrado);
    return Informes::Compone(plantilla_, datos_, subdatos_, parametros_);
}

std::unique_ptr<Informe> Motor::AbreInforme(const QString& ruta) const {
    // Callers may still write the path with Windows separators.
    QString r = ruta;
    // The path is tried as given first, so a name that really contains a backslash still opens.
    if (!QFileInfo::exists(r) && r.contains(u'\\')) r.replace(u'\\', u'/');
    return std::make_unique<Informe>(LeePlantilla(r), r);
}

} // namespace Informes
