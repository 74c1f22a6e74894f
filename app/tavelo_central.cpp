// Sets up the central account service of the remote mode on a MySQL/MariaDB server:
// the databases nCentral and nIngresos with the service account of Tavelo.conf, a
// customer's database, and the customer's accounts with their users. Before it makes
// accounts it drops the server's anonymous ones, which would hide them, and says so.
// Passwords come from the environment or are asked on the terminal without echo; none is
// printed.
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/shell/remoto.h"
#include "users/usuarios.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Printed as fprintf's format string, so a literal percent sign has to be doubled: %% comes out as
// %.
void Uso() {
    std::fprintf(stderr,
                 "Uso: tavelo-central [opciones] central\n"
                 "     tavelo-central [opciones] cliente ID NOMBRE BASE\n"
                 "     tavelo-central [opciones] cuenta IDCLIENTE IDUSUARIO USUARIO [--primero | --categoria "
                 "CATEGORIA]\n"
                 "          [--nombre \"APELLIDO Y NOMBRE\"] [--mensaje TEXTO]\n"
                 "Cuentas: --primero, el primer usuario de la base del cliente (profesional con todos los\n"
                 "          permisos); --categoria Profesionales|Administrativos, un usuario más de esa\n"
                 "          categoría con sus permisos por defecto; sin ninguna, sólo la cuenta.\n"
                 "          --nombre, su apellido y nombre (si falta, se pide en la terminal; sin\n"
                 "          terminal, el nombre de usuario).\n"
                 "Opciones: --admin USUARIO (root), --servidor EQUIPO y --puerto N (los de Tavelo.conf),\n"
                 "          --equipos PATRON (desde dónde conectan las cuentas; %% = cualquiera).\n"
                 "Contraseñas: TAVELO_CLAVE_ADMIN (administrador), TAVELO_CLAVE_CUENTA (cuenta nueva),\n"
                 "             o se piden en la terminal.\n");
}

// One reader of the terminal for every answer.
QTextStream& Entrada() {
    // QTextStream reads ahead into its own buffer, so a second stream over stdin could miss lines
    // that the first had already taken. This one is built at the first call and kept until exit.
    static QTextStream in(stdin);
    return in;
}

// The user's full name: the one given, else asked on the terminal; without a terminal, or
// left empty, the login name.
QString PideNombre(const QString& dado, const QString& usuario) {
    // Trimmed before the test, so a name of blanks counts as not given and is asked for.
    QString nombre = dado.trimmed();
    if (nombre.isEmpty() && isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "Apellido y nombre de %s [%s]: ", qPrintable(usuario), qPrintable(usuario));
        std::fflush(stderr);
        nombre = Entrada().readLine().trimmed();
    }
    return nombre.isEmpty() ? usuario.trimmed() : nombre;
}

// Takes the password from the environment variable, else from the terminal. The result is empty
// when there is neither, when nothing is typed or when the confirmation differs, so a caller that
// needs a password must test for empty.
QString PideClave(const char* variable, const char* pregunta, bool confirma) {
    QString clave = qEnvironmentVariable(variable);
    // A value from the environment is returned at once, without confirmation even when confirma is
    // set.
    if (!clave.isEmpty() || !isatty(STDIN_FILENO)) return clave;
    const auto pide = [](const char* texto) {
        std::fprintf(stderr, "%s", texto);
        std::fflush(stderr);
        termios anterior{};
        tcgetattr(STDIN_FILENO, &anterior);
        // The settings are changed on a copy, and anterior stays as read so that it can be put
        // back.
        termios sinEco = anterior;
        // Clearing ECHO alone leaves the terminal's line mode as it was, so readLine still gets a
        // whole line.
        sinEco.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &sinEco);
        const QString linea = Entrada().readLine();
        // Terminal settings outlive the process; without this the shell would be left with echo
        // off.
        tcsetattr(STDIN_FILENO, TCSANOW, &anterior);
        // The user's Enter was not echoed either, so the cursor is moved to the next line here.
        std::fprintf(stderr, "\n");
        return linea;
    };
    clave = pide(pregunta);
    if (confirma && pide("Confirme la contraseña: ") != clave) {
        std::fprintf(stderr, "Las contraseñas no coinciden.\n");
        return QString();
    }
    return clave;
}

// Takes an option and its value out of args, so that what remains is the order and its operands
// wherever the options stood. From "--admin ana central" it returns "ana" and leaves "central". An
// option that is the last word has no value: it stays in args and the default is returned.
QString Opcion(QStringList& args, const QString& nombre, const QString& porDefecto = QString()) {
    const int i = args.indexOf(nombre);
    if (i < 0 || i + 1 >= args.size()) return porDefecto;
    const QString v = args[i + 1];
    args.remove(i, 2);
    return v;
}

// Reads the customer's row from the central database and raises ErrorTavelo if the query fails or
// there is no such row, so a returned Cliente comes from a stored one.
Central::Cliente LeeCliente(const QSqlDatabase& db, int id) {
    QSqlQuery q(db);
    // A database name cannot be a bound parameter, so it is put into the text between backquotes;
    // the id is bound.
    q.prepare(
        QStringLiteral("SELECT IdCliente, Nombre, MySqlServer, MySqlPort, MySqlBase FROM `%1`.nClientes "
                       "WHERE IdCliente = ?")
            .arg(NombreBaseCentral()));
    q.addBindValue(id);
    if (!q.exec()) throw ErrorTavelo(q.lastError().text());
    if (!q.next()) throw ErrorTavelo(QStringLiteral("No existe el cliente %1.").arg(id));
    Central::Cliente c;
    // Values are read by position, so this order must follow the SELECT list.
    c.idCliente = q.value(0).toInt();
    c.nombre = q.value(1).toString();
    c.servidor = q.value(2).toString();
    c.puerto = q.value(3).toInt();
    c.base = q.value(4).toString();
    return c;
}

// The server's anonymous accounts go before accounts are made, and the terminal says so.
void QuitaAnonimas(const QSqlDatabase& db) {
    // The server tries the most specific host first: an anonymous entry for localhost would win
    // over a new account for % when the connection comes from localhost.
    const QStringList quitadas = Central::QuitaCuentasAnonimas(db);
    if (quitadas.isEmpty()) return;
    std::fprintf(stderr,
                 "Cuentas anónimas quitadas del servidor: %s (ocultaban las cuentas de cualquier "
                 "equipo a las conexiones desde esos equipos).\n",
                 qPrintable(quitadas.join(QStringLiteral(", "))));
}

} // namespace

// Takes the options out, opens the server connection as administrator and runs one order: central,
// cliente or cuenta. It returns 0 when the order is done, 1 on a failed connection or an
// ErrorTavelo, and 2 with the usage text when the words do not form an order.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString admin = Opcion(args, QStringLiteral("--admin"), QStringLiteral("root"));
    const QString servidor =
        Opcion(args, QStringLiteral("--servidor"), LeeConfiguracion(QLatin1String(ClaveServidorCentral)));
    // Text that is no number becomes 0 here, and the default port replaces it when the connection
    // is set up.
    const int puerto =
        Opcion(args, QStringLiteral("--puerto"),
               LeeConfiguracion(QLatin1String(ClavePuertoCentral), QString::number(PuertoCentralPorDefecto)))
            .toInt();
    // In a MySQL account, % as the host matches connections from anywhere.
    const QString equipos = Opcion(args, QStringLiteral("--equipos"), QStringLiteral("%"));
    const QString mensaje = Opcion(args, QStringLiteral("--mensaje"));
    const QString nombreDado = Opcion(args, QStringLiteral("--nombre"));
    const QString categoria = Opcion(args, QStringLiteral("--categoria"));
    // This option has no value after it, so it is removed by itself rather than through Opcion.
    const bool primero = args.removeAll(QStringLiteral("--primero")) > 0;
    if (args.isEmpty()) {
        Uso();
        return 2;
    }
    const QString orden = args.takeFirst();

    // Orders set this value instead of returning, so that they all reach db.close() and
    // LiberaConexion. The inner block ends db's life first, because Qt wants no copy of a
    // connection in use when it is removed.
    int resultado = 0;
    {
        // The program's shared connection, so a user's row and rights are written by the
        // users' own code.
        ModZelt::CodigoEdicion = 3;
        QSqlDatabase db = ModZelt::Conexion();
        // Host, port, user and password take effect at open(), so they are set before it.
        db.setHostName(servidor);
        db.setPort(puerto > 0 ? puerto : PuertoCentralPorDefecto);
        db.setUserName(admin);
        // No confirmation here: a mistyped administrator password shows itself when open() fails.
        db.setPassword(PideClave("TAVELO_CLAVE_ADMIN", "Contraseña del administrador del servidor: ", false));
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        // The session is already open and does not need the password again, so the connection
        // object stops holding it.
        db.setPassword(QString());
        QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
        try {
            if (orden == QLatin1String("central") && args.isEmpty()) {
                const QString cuenta = LeeConfiguracion(QLatin1String(ClaveUsuarioCentral));
                const QString clave = LeeConfiguracion(QLatin1String(ClaveClaveCentral));
                // Checked before the first change to the server, so an incomplete Tavelo.conf
                // leaves it untouched.
                if (cuenta.isEmpty() || clave.isEmpty())
                    throw ErrorTavelo(
                        QStringLiteral("Tavelo.conf no tiene Central/Usuario y Central/Clave."));
                QuitaAnonimas(db);
                Central::CreaBasesCentrales(db, cuenta, clave, equipos);
                std::fprintf(stderr, "Servicio central creado: %s y %s.\n", qPrintable(NombreBaseCentral()),
                             qPrintable(NombreBaseIngresos()));
            } else if (orden == QLatin1String("cliente") && args.size() == 3) {
                Central::Cliente c;
                c.idCliente = args[0].toInt();
                c.nombre = args[1];
                c.servidor = servidor.isEmpty() ? QStringLiteral("localhost") : servidor;
                // Taken from the connection and not from puerto, which may be 0: with "--puerto
                // abc" the customer's row gets the default port actually used.
                c.puerto = db.port();
                c.base = args[2];
                Central::CreaBaseCliente(db, c);
                std::fprintf(stderr, "Cliente %d creado: base %s.\n", c.idCliente, qPrintable(c.base));
            } else if (orden == QLatin1String("cuenta") && args.size() == 3) {
                // The customer must already be registered; otherwise LeeCliente raises an error
                // and no account is made.
                const Central::Cliente c = LeeCliente(db, args[0].toInt());
                if (!categoria.isEmpty()) {
                    // Checked before any account is made, so a refusal leaves nothing half done.
                    if (primero) throw ErrorTavelo(QStringLiteral("--primero y --categoria no van juntos."));
                    if (!Usuarios::Categorias().contains(categoria))
                        throw ErrorTavelo(QStringLiteral("La categoría debe ser %1.")
                                              .arg(Usuarios::Categorias().join(QStringLiteral(" o "))));
                    // The login is looked up among the users of the customer's own database, so
                    // that database is selected before the question is asked.
                    Central::UsaBaseCliente(db, c);
                    if (Usuarios::NombreUsuarioExiste(args[2]))
                        throw ErrorTavelo(QStringLiteral("Ya existe el usuario %1 en la base %2.")
                                              .arg(args[2].trimmed(), c.base));
                }
                // Only a user of the customer's database has a full name.
                const bool conUsuario = primero || !categoria.isEmpty();
                // Without --primero or --categoria the name stays empty and is not asked for, even
                // if --nombre was given.
                const QString nombre = conUsuario ? PideNombre(nombreDado, args[2]) : QString();
                // Asked after the checks above, so a refused order does not make the user type a
                // password. Empty covers a missing, blank or unconfirmed one.
                const QString clave = PideClave("TAVELO_CLAVE_CUENTA", "Contraseña de la cuenta: ", true);
                if (clave.isEmpty()) throw ErrorTavelo(QStringLiteral("Falta la contraseña de la cuenta."));
                QuitaAnonimas(db);
                Central::AgregaCuenta(db, c, args[1].toInt(), args[2], clave, equipos, primero, mensaje,
                                      nombre);
                // The server account comes first and the user's row second, both with the same
                // login and password. --primero cannot be set here, since the check above refuses
                // the two together.
                if (!categoria.isEmpty()) {
                    Central::UsaBaseCliente(db, c);
                    Usuarios::AgregaUsuario(args[2], clave, categoria, nombre);
                }
                std::fprintf(stderr, "Cuenta %s creada para la base %s.\n", qPrintable(args[2]),
                             qPrintable(c.base));
            } else {
                // Reached by an unknown order and by a wrong number of operands, such as "cliente
                // 5 ANA", which lacks the database name.
                Uso();
                resultado = 2;
            }
        } catch (const ErrorTavelo& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Descripcion()));
            resultado = 1;
        }
        db.close();
    }
    ModZelt::LiberaConexion();
    return resultado;
}
