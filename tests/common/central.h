#pragma once
// A central account service on the private MariaDB server: the two central databases,
// the service account and one customer database with the practice's tables, all with
// names of this test run, dropped at the end.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

class frmLogin;

struct FilaAcceso {
    int id = 0;
    int idUsuario = 0;
    QString nombreUsuario, tipoAcceso, ip, nombrePc, observaciones, baseDeDatos;
};

// A row of the export registry.
struct FilaCopia {
    int id = 0;
    int idUsuario = 0;
    int idBackupTabla = 0;
    QString baseDeDatos;
    QDateTime fechaHora;
};

class ServicioCentral {
  public:
    ServicioCentral();
    ~ServicioCentral();

    // Writes the settings of the program folder in use (host, port, account, names).
    void EscribeConfiguracion() const;
    // Empties the access log, the export registry and the version history; the published
    // version 2.4.0.
    void Reinicia();
    void EstableceVersion(int version, int releas, int revision);
    void QuitaVersion();
    void AgregaHistorial(int orden, const QString& menu, int ordenSub, const QString& subMenu, int tipo);
    void EstableceMensaje(const QString& usuario, const QVariant& mensaje);
    QVector<FilaAcceso> Accesos() const;
    // Every text of every access-log row, joined (to look for what must never be there).
    QString TextoAccesos() const;
    // The export registry, ordered by Id; and the offered data sets replaced by these
    // (Id, caption, key), listed in the given order.
    QVector<FilaCopia> Copias() const;
    struct Ofrecido {
        int id;
        QString tabla, nombreTabla;
    };
    void OfreceConjuntos(const QVector<Ofrecido>& conjuntos);
    // The offered data sets as the central set-up ships them.
    void RestableceConjuntos();
    // Runs a statement as the administrator.
    void Admin(const QString& sql, const QVariantList& valores = {}) const;
    // Runs a statement as it is, unprepared (triggers).
    void AdminDirecto(const QString& sql) const;
    // The first column of the first row a query gives the administrator (invalid for none).
    QVariant Valor(const QString& sql, const QVariantList& valores = {}) const;

    QString BaseCentral() const { return central_; }
    QString BaseIngresos() const { return ingresos_; }
    QString BaseCliente() const { return cliente_; }
    int Puerto() const;

    // Accounts: both are central accounts with a MySQL account on the customer's
    // database; only 'usuario' has a row in the customer's nUsuarios.
    QString usuario, clave;        // IdUsuario 1 in the customer's database
    QString sinFila, claveSinFila; // no nUsuarios row
    QString cuentaServicio, claveServicio;

  private:
    QSqlDatabase Conexion() const;
    QString central_, ingresos_, cliente_;
};

namespace Prueba {

// Runs tavelo-central ('programa', copied into the program folder in use when it is not
// there yet) from that folder, whose Tavelo.conf names the server: the administrator is the
// server's root, a new account's password comes from the environment. What it says on the
// terminal is added to 'salida'. Its exit code; -1 when it did not end normally.
int CorreCentral(const QString& programa, const QStringList& argumentos, const QString& clave,
                 QString* salida);

// The remote build's login dialog as the program starts it: no connection yet, no attempt
// counted, shown.
frmLogin* AbreIngresoRemoto();
// Types the name and the password into the dialog and presses "&Aceptar".
void IngresaRemoto(frmLogin* login, const QString& usuario, const QString& clave);
// After the case: the dialog and every window unloaded, the exits they queue run, the
// connection freed and the local build back.
void CierraIngresoRemoto(frmLogin* login);

} // namespace Prueba
