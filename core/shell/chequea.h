#pragma once
#include <QString>

class Recordset;

// The local login check and the steps every accepted login runs.
namespace ModZelt {

// The local check of a typed user name and password against nUsuarios. Sets
// IngresoValido and, on success, the shared state (IngresoCorrecto). Opens the
// connection at the first attempt of the run. A correct password stored in the old
// digits-only form is rewritten as a hash. Raises ErrorTavelo (the dialog shows it).
void Chequea(const QString& usuario, const QString& clave);

// What the login reads of the workstation before any check: ComaDecimal from the
// regional settings (the dialog's load), the address and name of the host (the check).
void LeeComaDecimal();
void LeeEstacion();

// The success steps of a login, given the user's row (IdUsuario, NombreUsuario,
// Categoria) at its current position: the user, IngresoValido, the rights RsPermisos,
// the practice data of DatosEmpresa and TituloMensajes. The remote check runs them too.
void IngresoCorrecto(const Recordset& usuario);

// Reads DatosEmpresa's first row into TituloPantallaPrincipal, TituloInformes,
// AgrandaFuente (and NombreProfesional when 'conProfesional'). The settings dialog's
// refresh uses it too.
void LeeDatosEmpresa(bool conProfesional);

// The stored option "TRUE"/"FALSE", read without regard to letter case.
bool EsVerdadero(const QString& guardado);

// The text of the rights query; the user's id is bound to its '?'.
QString ConsultaPermisos();

} // namespace ModZelt
