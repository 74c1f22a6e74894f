#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The central service's registry of exports (database nIngresos): the data sets it offers
// (nBackupTablas) and, per practice database, when each was last exported
// (nBackupRegistros). Every statement runs on the given connection to nIngresos.
namespace RegistroCopias {

// An offered data set with this database's last export (invalid when never exported).
struct ConjuntoOfrecido {
    int id = 0;
    QString tabla;       // caption: shown, and part of the file name
    QString nombreTabla; // the key of its statement
    QDateTime fechaHora;
};

// Every offered set, in its Orden, with the last export from the database 'base'.
QVector<ConjuntoOfrecido> LeeConjuntos(const QSqlDatabase& ingresos, const QString& base);
// MAX(key) + 1 of a table of nIngresos, or 1 on an empty table.
int TraeProximoIdIngresos(const QSqlDatabase& ingresos, const QString& tabla, const QString& campoClave);
// Records an export of the set from the database by the user: the set's row of that
// database is replaced, keeping its Id (a first export takes the next Id); its time is the
// central database's. Delete and insert are one transaction: a failure leaves the row as
// it was. A first export's Id that another workstation took meanwhile is taken again.
void RegistraCopia(const QSqlDatabase& ingresos, int idBackupTabla, const QString& base, int idUsuario);

} // namespace RegistroCopias
