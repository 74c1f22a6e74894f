/*
 * Checks a typed name and password against nUsuarios and, when they match, loads what the session
 * needs into shared variables. Chequea finds the single matching row, verifies the password,
 * rewrites one kept in the old form and hands the row to IngresoCorrecto. That step sets the user,
 * opens the rights in RsPermisos and reads the practice data through LeeDatosEmpresa. Failures of
 * the data are raised as ErrorTavelo, while a wrong name or password only leaves IngresoValido
 * false.
 */
#include "core/shell/chequea.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/platform/clocaleinfo.h"
#include "core/platform/programa.h"
#include "core/shell/salida.h"

namespace ModZelt {

// The join puts each right beside its module's Origen and Menues, the fields by which Permisos
// finds the rows of a screen or a menu item. A right whose module does not exist yields no row.
QString ConsultaPermisos() {
    return QStringLiteral("SELECT nUsuariosPermisos.*, nUsuariosModulos.IdModulo, nUsuariosModulos.Nombre, "
                          "nUsuariosModulos.NroOrden, nUsuariosModulos.Origen, nUsuariosModulos.Menues "
                          "FROM nUsuariosPermisos, nUsuariosModulos "
                          "WHERE nUsuariosPermisos.IdModulo = nUsuariosModulos.IdModulo "
                          "AND nUsuariosPermisos.IdUsuario = ?");
}

// " true " counts as true; an empty text, "1" or any other word counts as false.
bool EsVerdadero(const QString& guardado) {
    return guardado.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// The set is closed again on both ways out, so only the copied values remain. Without
// conProfesional, NombreProfesional keeps its earlier value.
void LeeDatosEmpresa(bool conProfesional) {
    if (RsEmpresa) RsEmpresa->Cierra();
    RsEmpresa = AbreRecordset(QStringLiteral("SELECT * FROM DatosEmpresa"));
    if (RsEmpresa->RecordCount() == 0) {
        RsEmpresa->Cierra();
        throw ErrorTavelo(QStringLiteral("La tabla DatosEmpresa no tiene registros"), 3021);
    }
    RsEmpresa->MoveFirst();
    TituloPantallaPrincipal = RsEmpresa->Texto(QStringLiteral("PantallaPrincipal"));
    TituloInformes = RsEmpresa->Texto(QStringLiteral("TituloInforme"));
    AgrandaFuente = EsVerdadero(RsEmpresa->Texto(QStringLiteral("AgrandaFuente")));
    if (conProfesional)
        NombreProfesional = RsEmpresa->Texto(QStringLiteral("Apellido")) + QLatin1Char(' ') +
                            RsEmpresa->Texto(QStringLiteral("Nombre"));
    RsEmpresa->Cierra();
}

void LeeComaDecimal() {
    CLocaleInfo info;
    info.GetLCID();
    // Any other separator leaves ComaDecimal as it was.
    if (info.sDecimal() == QLatin1String(",")) ComaDecimal = true;
}

void LeeEstacion() {
    IpLocal = DireccionIpLocal();
    // Exactly 256 characters: a shorter name is filled with blanks and a longer one is cut.
    NombrePc = NombreEquipo().leftJustified(256, QLatin1Char(' '), true);
}

// The category is checked before any shared variable changes, so a refusal here leaves the earlier
// state alone.
void IngresoCorrecto(const Recordset& usuario) {
    // A user without a category has no rights of either kind: the login refuses it.
    if (usuario.EsNulo(QStringLiteral("Categoria")) ||
        usuario.Texto(QStringLiteral("Categoria")).trimmed().isEmpty())
        throw ErrorTavelo(QStringLiteral("El usuario no tiene Nivel de Usuario."), 94);
    IdUsuarioActual = static_cast<std::int16_t>(usuario.Valor(QStringLiteral("IdUsuario")).toInt());
    NombreUsuarioActual = usuario.Texto(QStringLiteral("NombreUsuario"));
    CategoriaUsuario = usuario.Texto(QStringLiteral("Categoria"));
    IngresoValido = true;

    if (RsPermisos) RsPermisos->Cierra();
    RsPermisos = AbreRecordset(ConsultaPermisos(), {int(IdUsuarioActual)});

    LeeDatosEmpresa(true);
    TituloMensajes = QStringLiteral("Ordavia");
}

void Chequea(const QString& usuario, const QString& clave) {
    if (!Conexion().isOpen()) AbreConexion();

    LeeEstacion();

    if (RsGeneral) RsGeneral->Cierra();
    // The user's row carries the stored password: it lives only as long as the check.
    struct CierraGeneral {
        // Runs on every exit, including the exception IngresoCorrecto raises for a user without a
        // category.
        ~CierraGeneral() {
            if (RsGeneral) RsGeneral->Cierra();
        }
    } cierraGeneral;
    RsGeneral = AbreRecordset(
        QStringLiteral(
            "SELECT IdUsuario, NombreUsuario, ClaveAcceso, Categoria FROM nUsuarios WHERE NombreUsuario = ?"),
        {usuario});
    // The database compares without regard to case; MariaDB also ignores trailing blanks,
    // which the name as typed must not.
    int filas = 0;
    int fila = -1;
    for (int i = 0; i < RsGeneral->RecordCount(); ++i) {
        const QString nombre =
            RsGeneral->ValorEn(i, RsGeneral->IndiceCampo(QStringLiteral("NombreUsuario"))).toString();
        // Compares the full text, so "ana" matches "ANA" but not "ana " with a trailing blank.
        if (nombre.compare(usuario, Qt::CaseInsensitive) == 0) {
            ++filas;
            fila = i;
        }
    }

    bool aceptado = false;
    // Every attempt costs one Argon2id check, whether or not the name has a hash to check:
    // the delay of the answer does not tell which names exist.
    bool comprobada = false;
    // Two rows that differ only in case, such as "Ana" and "ANA", give filas = 2 and the login is
    // refused, since neither can be preferred.
    if (filas == 1) {
        RsGeneral->MueveA(fila);
        const QString guardada = RsGeneral->Texto(QStringLiteral("ClaveAcceso"));
        if (!guardada.trimmed().isEmpty()) {
            aceptado = ClaveCorrecta(guardada, clave, usuario);
            comprobada = !EsClaveAntigua(guardada);
        }
        // Only a password just proved correct is rewritten, because the new hash is made from the
        // typed text. It happens before IngresoCorrecto, so the new form stays even if that step
        // then refuses the user.
        if (aceptado && EsClaveAntigua(guardada)) {
            // Making the hash costs what a check does.
            comprobada = true;
            Ejecuta(QStringLiteral("UPDATE nUsuarios SET ClaveAcceso = ? WHERE IdUsuario = ?"),
                    {ClaveGuardada(clave, usuario), RsGeneral->Valor(QStringLiteral("IdUsuario"))});
        }
    }
    // Reached without a hash check when no single row matched, the stored password is blank, or an
    // old-form password was wrong.
    if (!comprobada) ClaveFicticia(clave, usuario);
    if (aceptado) {
        IngresoCorrecto(*RsGeneral);
    } else {
        IdUsuarioActual = 0;
        IngresoValido = false;
    }
}

} // namespace ModZelt
