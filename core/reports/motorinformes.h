#pragma once
#include "core/reports/composicion.h"
#include "core/reports/plantilla.h"
#include <QMap>
#include <QString>
#include <memory>

class Recordset;

namespace Informes {

// One opened template with its data and parameters: lives for one runner call.
class Informe {
  public:
    Informe(Plantilla plantilla, QString ruta);
    const Plantilla& plantilla() const { return plantilla_; }
    const QString& Ruta() const { return ruta_; }

    // Binds the rows of an open result set to the report (its first table); the rows
    // are read now. A null or closed set raises ErrorTavelo.
    void AsignaDatos(const Recordset* rs);
    // The same for the subreport of that name; an unknown name raises ErrorTavelo.
    void AsignaDatosSubinforme(const QString& nombre, const Recordset* rs);
    // Sets a named parameter to plain text; a name the template does not use raises.
    void AsignaFormula(const QString& nombre, const QString& texto);

    // Lays the report out; raises when data or a parameter the template uses is missing.
    Documento Compone() const;

  private:
    Plantilla plantilla_;
    QString ruta_;
    bool conDatos_ = false;
    Datos datos_;
    QMap<QString, Datos> subdatos_;
    QMap<QString, QString> parametros_;
};

// The engine: opens templates. Kept from its first use to the end of the program.
class Motor {
  public:
    std::unique_ptr<Informe> AbreInforme(const QString& ruta) const;
};

// The text of a closed result set's error, as the data layer words it.
QString TextoObjetoCerrado();

} // namespace Informes
