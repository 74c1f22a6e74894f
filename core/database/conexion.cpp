#include "core/database/conexion.h"
#include "core/base/error.h"
#include "core/base/modzelt.h"
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace ModZelt {

namespace {
QString TextoError(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

QSqlQuery Prepara(const QString& sql, const QVariantList& valores) {
    QSqlQuery q(Conexion());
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
    if (!ok) throw ErrorTavelo(TextoError(q.lastError()), ErrorTavelo::BaseDeDatos);
    return q;
}
} // namespace

QSqlDatabase Conexion() {
    if (QSqlDatabase::contains(QLatin1String(NombreConexion)))
        return QSqlDatabase::database(QLatin1String(NombreConexion), false);
    const QString driver = CodigoEdicion == 3 ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE");
    return QSqlDatabase::addDatabase(driver, QLatin1String(NombreConexion));
}

void LiberaConexion() {
    if (!QSqlDatabase::contains(QLatin1String(NombreConexion))) return;
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(NombreConexion), false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(NombreConexion));
}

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
    ruta.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('?'), QLatin1String("%3f"))
        .replace(QLatin1Char('#'), QLatin1String("%23"));
    db.setDatabaseName(QStringLiteral("file:%1?mode=rw").arg(ruta));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        QString t = TextoError(db.lastError());
        if (!QFile::exists(archivo)) t += QStringLiteral(" (%1)").arg(archivo);
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    // The file may exist and still not be a database: make the driver read it now.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")) ||
        !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString t = TextoError(q.lastError());
        db.close();
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    ConectadoA = QStringLiteral("Tavelo");
}

void Ejecuta(const QString& sql, const QVariantList& valores) {
    Prepara(sql, valores);
}

int EjecutaContando(const QString& sql, const QVariantList& valores) {
    return Prepara(sql, valores).numRowsAffected();
}

QVariant ValorUnico(const QString& sql, const QVariantList& valores) {
    QSqlQuery q = Prepara(sql, valores);
    if (q.next()) return q.value(0);
    return {};
}

Transaccion::Transaccion() {
    QSqlDatabase db = Conexion();
    if (!db.transaction()) throw ErrorTavelo(TextoError(db.lastError()), ErrorTavelo::BaseDeDatos);
    abierta_ = true;
}

Transaccion::~Transaccion() {
    if (abierta_) Conexion().rollback();
}

void Transaccion::Confirma() {
    if (!abierta_) return;
    QSqlDatabase db = Conexion();
    if (!db.commit()) {
        const QString t = TextoError(db.lastError());
        db.rollback();
        abierta_ = false;
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    abierta_ = false;
}

void Transaccion::Deshace() {
    if (!abierta_) return;
    Conexion().rollback();
    abierta_ = false;
}

} // namespace ModZelt
