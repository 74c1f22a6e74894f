/*
 * Runs the program's SQL on one shared named connection, to SQLite or MariaDB, and turns driver
 * failures into ErrorTavelo. Statements go through Prepara or AbreConsulta, which bind values by
 * position and throw through ErrorDeBase; Clase sorts the engine's code into the kinds callers
 * react to. Transaccion nests by means of a counter per connection name: the outermost is a real
 * transaction, inner ones are savepoints. AbreConexionLocal sets up and opens the SQLite file, so
 * it comes before any query on it, and LiberaConexion drops the connection with its counter.
 */
#include "core/database/conexion.h"
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/platform/programa.h"
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace ModZelt {

namespace {
// Transactions open per connection name: a Transaccion opened inside another is a savepoint.
QHash<QString, int>& Niveles() {
    // Keyed by name because copies of a QSqlDatabase share one connection; a name not seen before
    // starts at 0.
    static QHash<QString, int> niveles;
    return niveles;
}

QString TextoError(const QSqlError& e) {
    return TextoErrorBase(e);
}

// SQLite's result codes (the primary code is the low byte of an extended one).
constexpr int SqliteOcupada = 5;
constexpr int SqliteBloqueada = 6;
constexpr int SqliteRestriccion = 19;
constexpr int SqliteUnica = 2067;
constexpr int SqliteClavePrimaria = 1555;
// MariaDB's error numbers.
constexpr int MysqlDuplicada = 1062;
constexpr int MysqlDuplicadaConClave = 1586;
constexpr int MysqlDemasiadoLargo = 1406;
constexpr int MysqlEsperaBloqueo = 1205;
constexpr int MysqlInterbloqueo = 1213;

int Clase(const QSqlError& e, bool mysql) {
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    // Without a numeric code the error cannot be classified and stays a general database error.
    if (!ok) return ErrorTavelo::BaseDeDatos;
    if (mysql) {
        switch (codigo) {
        case MysqlDuplicada:
        case MysqlDuplicadaConClave:
            return ErrorTavelo::ClaveDuplicada;
        case MysqlDemasiadoLargo:
            return ErrorTavelo::ValorDemasiadoLargo;
        // A lock wait that timed out and a deadlock are both reported as a busy database, since
        // either may succeed when tried again.
        case MysqlEsperaBloqueo:
        case MysqlInterbloqueo:
            return ErrorTavelo::BaseOcupada;
        }
        return ErrorTavelo::BaseDeDatos;
    }
    const QString texto = e.databaseText();
    // Extended codes keep the primary one in the low byte: 2067 and 1555 both give 19, the
    // constraint code, and the full value then tells a duplicate key from other constraints.
    switch (codigo & 0xFF) {
    case SqliteOcupada:
    case SqliteBloqueada:
        return ErrorTavelo::BaseOcupada;
    case SqliteRestriccion:
        // The extended code when the driver gives it, else the engine's own wording.
        if (codigo == SqliteUnica || codigo == SqliteClavePrimaria ||
            texto.startsWith(QLatin1String("UNIQUE constraint failed")))
            return ErrorTavelo::ClaveDuplicada;
        // The schema names the length check of a text column largo_<column>.
        if (texto.startsWith(QLatin1String("CHECK constraint failed: largo_")))
            return ErrorTavelo::ValorDemasiadoLargo;
        break;
    }
    return ErrorTavelo::BaseDeDatos;
}

// Values are bound to the placeholders in list order. A failure in preparing or in executing ends
// in the same throw, so a returned query has run.
QSqlQuery Prepara(const QString& sql, const QVariantList& valores) {
    QSqlDatabase db = Conexion();
    QSqlQuery q(db);
    bool ok;
    if (valores.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (const QVariant& v : valores)
                q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok) throw ErrorDeBase(q.lastError(), db);
    return q;
}
} // namespace

// Takes the first text that is not blank: the engine's own, then the driver's, then Qt's combined
// one.
QString TextoErrorBase(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

// The connection is needed because the same number means different things to each engine. Known
// kinds get a notice for the user with the engine's text below it; others carry the engine's text
// alone.
ErrorTavelo ErrorDeBase(const QSqlError& e, const QSqlDatabase& db) {
    const QString motor = TextoErrorBase(e);
    const int clase = Clase(e, db.driverName() == QLatin1String("QMYSQL"));
    QString aviso;
    switch (clase) {
    case ErrorTavelo::BaseOcupada:
        aviso = QStringLiteral("La base de datos está ocupada por otro puesto. Intente nuevamente.");
        break;
    case ErrorTavelo::ValorDemasiadoLargo:
        aviso = QStringLiteral("Un texto es más largo de lo que admite su campo.");
        break;
    case ErrorTavelo::ClaveDuplicada:
        aviso = QStringLiteral("Ya existe un registro con la misma clave.");
        break;
    default:
        return ErrorTavelo(motor, ErrorTavelo::BaseDeDatos);
    }
    return ErrorTavelo(motor.isEmpty() ? aviso : aviso + QStringLiteral("\n\n") + motor, clase);
}

QSqlDatabase Conexion() {
    // The false argument stops Qt from opening the connection as a side effect of fetching it.
    if (QSqlDatabase::contains(QLatin1String(NombreConexion)))
        return QSqlDatabase::database(QLatin1String(NombreConexion), false);
    const QString driver = CodigoEdicion == 3 ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE");
    return QSqlDatabase::addDatabase(driver, QLatin1String(NombreConexion));
}

// A count left under this name would make the first Transaccion on the next connection open a
// savepoint with no transaction around it.
void LiberaConexion() {
    // Its transactions go with it.
    Niveles().remove(QLatin1String(NombreConexion));
    if (!QSqlDatabase::contains(QLatin1String(NombreConexion))) return;
    {
        // The inner block destroys this copy before removeDatabase, which expects no QSqlDatabase
        // to be still using the connection.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(NombreConexion), false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(NombreConexion));
}

// Checks that the connection exists first, so asking does not create one.
bool EsMySQL() {
    return QSqlDatabase::contains(QLatin1String(NombreConexion)) &&
           QSqlDatabase::database(QLatin1String(NombreConexion), false).driverName() ==
               QLatin1String("QMYSQL");
}

void AbreConexionLocal(const QString& archivo) {
    TipoBase = QStringLiteral("Tavelo");
    QSqlDatabase db = Conexion();
    if (db.driverName() != QLatin1String("QSQLITE")) {
        LiberaConexion();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(NombreConexion));
    }
    // mode=rw: a missing file is an error, never a new empty database.
    // In a URI '?' and '#' end the path and '%' starts an escape: a folder name may hold them.
    QString ruta = archivo;
    // The percent sign goes first, or the escapes added after it would be escaped again: "a%b?c"
    // becomes "a%25b%3fc".
    ruta.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('?'), QLatin1String("%3f"))
        .replace(QLatin1Char('#'), QLatin1String("%23"));
    db.setDatabaseName(QStringLiteral("file:%1?mode=rw").arg(ruta));
    // The timeout is in milliseconds: a locked file is waited on for up to five seconds before it
    // counts as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        QString t = TextoError(db.lastError());
        if (!QFile::exists(archivo)) t += QStringLiteral(" (%1)").arg(archivo);
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    // The file may exist and still not be a database: make the driver read it now.
    QSqlQuery q(db);
    // SQLite keeps the foreign key setting per connection, so it is set at each opening.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")) ||
        !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString t = TextoError(q.lastError());
        db.close();
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    // The practice's data: its owner's only, whatever mode the file came with.
    SoloDelDuenio(archivo);
    // Set last, so a failed opening leaves the previous value.
    ConectadoA = QStringLiteral("Tavelo");
}

void Ejecuta(const QString& sql, const QVariantList& valores) {
    Prepara(sql, valores);
}

// Gives -1 when the driver cannot tell how many rows were affected.
int EjecutaContando(const QString& sql, const QVariantList& valores) {
    return Prepara(sql, valores).numRowsAffected();
}

QSqlQuery AbreConsulta(const QString& sql, const QVariantList& valores) {
    return AbreConsulta(Conexion(), sql, valores);
}

QSqlQuery AbreConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
    QSqlQuery q(db);
    // Must be set before the query runs. The rows can then be read once, forwards, without the
    // driver caching them.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErrorDeBase(q.lastError(), db);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec()) throw ErrorDeBase(q.lastError(), db);
    return q;
}

// No row gives an invalid QVariant and a NULL column a null one; isNull() is true for both.
QVariant ValorUnico(const QString& sql, const QVariantList& valores) {
    QSqlQuery q = Prepara(sql, valores);
    if (q.next()) return q.value(0);
    return {};
}

namespace {
// Reports failure by its result instead of throwing, because Deshace also runs from a destructor.
bool EjecutaDirecto(const QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (error) *error = q.lastError();
    return false;
}
} // namespace

Transaccion::Transaccion() : db_(Conexion()) {
    Abre();
}

Transaccion::Transaccion(const QSqlDatabase& db) : db_(db) {
    Abre();
}

void Transaccion::Abre() {
    int& nivel = Niveles()[db_.connectionName()];
    QSqlError error;
    if (nivel > 0) {
        if (!EjecutaDirecto(db_, QStringLiteral("SAVEPOINT tavelo_%1").arg(nivel), &error))
            throw ErrorDeBase(error, db_);
    } else {
        // InnoDB's default would keep reading the snapshot of the transaction's first read.
        if (db_.driverName() == QLatin1String("QMYSQL") &&
            !EjecutaDirecto(db_, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), &error))
            throw ErrorDeBase(error, db_);
        // The isolation level set above applies to the next transaction alone, so it has to be set
        // just before this starts.
        if (!db_.transaction()) throw ErrorDeBase(db_.lastError(), db_);
    }
    // Raised once the statement has succeeded, so a throw leaves the count as it was. The
    // outermost takes 0 and leaves 1; one opened inside it uses savepoint tavelo_1 and leaves 2.
    nivel_ = nivel++;
    abierta_ = true;
}

void Transaccion::Cierra() {
    abierta_ = false;
    int& nivel = Niveles()[db_.connectionName()];
    // Restores the depth found at opening instead of subtracting one, so levels opened inside this
    // one are dropped with it.
    nivel = nivel_;
}

// Leaving the scope without Confirma, by an exception too, undoes the work.
Transaccion::~Transaccion() {
    if (abierta_) Deshace();
}

void Transaccion::Confirma() {
    if (!abierta_) return;
    // Releasing a savepoint merges its work into the enclosing transaction; it becomes permanent
    // when the outermost one commits.
    if (nivel_ > 0) {
        QSqlError error;
        if (!EjecutaDirecto(db_, QStringLiteral("RELEASE SAVEPOINT tavelo_%1").arg(nivel_), &error)) {
            const ErrorTavelo e = ErrorDeBase(error, db_);
            Deshace();
            throw e;
        }
        Cierra();
        return;
    }
    if (!db_.commit()) {
        // Built before the rollback, which could replace the connection's last error. The rollback
        // matters because a refused commit can leave the transaction open.
        const ErrorTavelo error = ErrorDeBase(db_.lastError(), db_);
        db_.rollback();
        Cierra();
        throw error;
    }
    Cierra();
}

bool Transaccion::Deshace() {
    if (!abierta_) return true;
    bool ok;
    if (nivel_ > 0) {
        const QString punto = QStringLiteral("tavelo_%1").arg(nivel_);
        // Rolling back to a savepoint leaves it in place, so it is released as well.
        ok = EjecutaDirecto(db_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto) &&
             EjecutaDirecto(db_, QStringLiteral("RELEASE SAVEPOINT ") + punto);
    } else {
        ok = db_.rollback();
    }
    // Closed even when the rollback failed, so the destructor does not try again; the result tells
    // the caller, and ReintentaClaveNueva goes on only when it is true.
    Cierra();
    return ok;
}

} // namespace ModZelt
