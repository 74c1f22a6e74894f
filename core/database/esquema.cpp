/*
 * Builds a database from the SQL definition files compiled into the program and answers questions
 * about them. One set of files serves both engines: Lee loads a file, Traduce turns its marks in
 * braces into the column types of the engine, Sentencias cuts it into statements and EjecutaEn
 * runs them one by one. Tablas and TipoColumna read the same files untranslated, so the
 * definitions are also the source of table names and column kinds. CreaBaseLocal joins the steps
 * for a new SQLite file: tables and fixed rows first, then the first user, whose permissions are
 * copied from those rows.
 */
#include "core/database/esquema.h"
#include "core/base/error.h"
#include "core/database/claves.h"
#include "core/platform/programa.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <optional>

namespace Esquema {

namespace {
QStringList Lista(const QString& carpeta) {
    QDir d(carpeta);
    QStringList r;
    // Sorted by name, and that is the order of execution: a file that needs the tables or rows of
    // another must sort after it. Subfolders are not entered, so the central files stay out of
    // Archivos.
    for (const QString& f : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        r << d.filePath(f);
    return r;
}

QString Lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorTavelo(QStringLiteral("No se puede leer %1").arg(ruta));
    return QString::fromUtf8(f.readAll());
}

// Takes a single statement, since the SQLite driver refuses several in one call. The start of the
// statement goes into the error to show which one failed.
void EjecutaEn(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        QString t = q.lastError().databaseText();
        if (t.isEmpty()) t = q.lastError().text();
        throw ErrorTavelo(QStringLiteral("%1\n%2").arg(t, sql.left(200)), ErrorTavelo::BaseDeDatos);
    }
}

// The table a CREATE TABLE statement creates; empty for any other statement.
QString TablaCreada(const QString& sentencia) {
    static const QRegularExpression crea(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    return crea.match(sentencia).captured(1);
}

bool EsMysql(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QMYSQL");
}
} // namespace

QStringList Archivos() {
    return Lista(QStringLiteral(":/database"));
}
QStringList ArchivosCentrales() {
    return Lista(QStringLiteral(":/database/central"));
}

// The column form must be replaced first, while the mark still stands beside its name. Nombre
// {TEXTO(60)} becomes VARCHAR(60) on MariaDB, and on SQLite a NOCASE text with a check named
// largo_Nombre that length(Nombre) <= 60.
QString Traduce(const QString& texto, bool mysql) {
    QString t = texto;
    static const QRegularExpression columna_n(QStringLiteral("(\\w+)(\\s+)\\{TEXTO\\((\\d+)\\)\\}"));
    static const QRegularExpression texto_n(QStringLiteral("\\{TEXTO\\((\\d+)\\)\\}"));
    // SQLite keeps any length in a text column: a named check refuses what MariaDB refuses.
    if (!mysql)
        t.replace(
            columna_n,
            QStringLiteral("\\1\\2TEXT COLLATE NOCASE CONSTRAINT largo_\\1 CHECK (length(\\1) <= \\3)"));
    // On SQLite this finds only the marks with no column name before them, which get no length
    // check.
    t.replace(texto_n, mysql ? QStringLiteral("VARCHAR(\\1)") : QStringLiteral("TEXT COLLATE NOCASE"));
    t.replace(QLatin1String("{ENTERO}"), mysql ? QLatin1String("INT") : QLatin1String("INTEGER"));
    t.replace(QLatin1String("{LARGO}"), mysql ? QLatin1String("BIGINT") : QLatin1String("INTEGER"));
    t.replace(QLatin1String("{REAL}"), mysql ? QLatin1String("DOUBLE") : QLatin1String("REAL"));
    t.replace(QLatin1String("{MEMO}"),
              mysql ? QLatin1String("LONGTEXT") : QLatin1String("TEXT COLLATE NOCASE"));
    t.replace(QLatin1String("{FECHA}"), mysql ? QLatin1String("DATE") : QLatin1String("TEXT"));
    t.replace(QLatin1String("{BLOB}"), mysql ? QLatin1String("LONGBLOB") : QLatin1String("BLOB"));
    return t;
}

// Works by lines: a statement ends only where a line ends in a semicolon. One in mid-line does not
// split, a comment after it hides the end, and a text value must not have a line ending in one.
QStringList Sentencias(const QString& texto) {
    QStringList r;
    QString actual;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        // Comment lines are dropped even inside a statement; blank lines only between statements.
        if (l.startsWith(QLatin1String("--")) || (l.isEmpty() && actual.isEmpty())) continue;
        actual += linea + QLatin1Char('\n');
        if (l.endsWith(QLatin1Char(';'))) {
            QString s = actual.trimmed();
            // The semicolon is removed, and a line holding nothing else yields no statement.
            s.chop(1);
            if (!s.trimmed().isEmpty()) r << s;
            actual.clear();
        }
    }
    // A last statement without its semicolon still counts.
    if (!actual.trimmed().isEmpty()) r << actual.trimmed();
    return r;
}

// Opens no transaction and stops at the first statement that raises; undoing the earlier ones is
// up to the caller, as in CreaBaseLocal.
void Aplica(const QSqlDatabase& db, const QStringList& archivos) {
    const bool mysql = EsMysql(db);
    for (const QString& a : archivos)
        for (const QString& s : Sentencias(Traduce(Lee(a), mysql)))
            EjecutaEn(db, s);
}

void AplicaFilasFijas(const QSqlDatabase& db, const QStringList& archivos) {
    const bool mysql = EsMysql(db);
    // The test on the first word works because Sentencias trims each statement and drops the
    // comments before it. The tables must already exist, as their CREATE statements are skipped.
    for (const QString& a : archivos)
        for (const QString& s : Sentencias(Traduce(Lee(a), mysql)))
            if (s.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive)) EjecutaEn(db, s);
}

QStringList Tablas(const QStringList& archivos) {
    QStringList r;
    // No translation is needed: the table name comes before any mark.
    for (const QString& a : archivos)
        for (const QString& s : Sentencias(Lee(a))) {
            const QString t = TablaCreada(s);
            if (!t.isEmpty()) r << t;
        }
    return r;
}

// The column may come in any letter case, but the table must be spelled as in its definition.
// Tables outside Archivos, the central ones included, give Desconocido.
TipoDato TipoColumna(const QString& tabla, const QString& columna) {
    // Read once from the compiled-in definitions: table and lower-case column to kind.
    static const QHash<QString, TipoDato> tipos = [] {
        // Takes one column per line, a name followed by a mark: "IdUsuario {ENTERO}" inside
        // nUsuarios is stored as nUsuarios.idusuario. The files are read untranslated because
        // Traduce would remove the marks.
        static const QRegularExpression linea(QStringLiteral("^\\s*(\\w+)\\s+\\{(\\w+)"));
        const QHash<QString, TipoDato> fichas{
            {QStringLiteral("ENTERO"), TipoDato::Entero}, {QStringLiteral("LARGO"), TipoDato::Largo},
            {QStringLiteral("REAL"), TipoDato::Real},     {QStringLiteral("TEXTO"), TipoDato::Texto},
            {QStringLiteral("MEMO"), TipoDato::Texto},    {QStringLiteral("FECHA"), TipoDato::Fecha},
            {QStringLiteral("BLOB"), TipoDato::Binario}};
        QHash<QString, TipoDato> r;
        for (const QString& a : Archivos())
            for (const QString& s : Sentencias(Lee(a))) {
                const QString tabla = TablaCreada(s);
                if (tabla.isEmpty()) continue;
                for (const QString& l : s.split(QLatin1Char('\n'))) {
                    const auto c = linea.match(l);
                    if (c.hasMatch())
                        r.insert(tabla + QLatin1Char('.') + c.captured(1).toLower(),
                                 fichas.value(c.captured(2), TipoDato::Desconocido));
                }
            }
        return r;
    }();
    return tipos.value(tabla + QLatin1Char('.') + columna.toLower(), TipoDato::Desconocido);
}

// Needs the module rows in place, since the permissions are selected from them: one row per
// module, with its Muestra columns as the allowed actions and Ver always 1. Both inserts use user
// number 1 and belong in one transaction of the caller.
void CreaPrimerUsuario(const QSqlDatabase& db, const QString& nombre, const QString& clave,
                       const QString& nombreCompleto) {
    if (nombre.trimmed().isEmpty() || clave.trimmed().isEmpty())
        throw ErrorTavelo(QStringLiteral("El usuario y la contraseña no pueden ser textos vacíos."));
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, ClaveAcceso, Nombre) "
        "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(1);
    q.addBindValue(nombre.trimmed());
    q.addBindValue(QStringLiteral("Profesionales"));
    q.addBindValue(1);
    q.addBindValue(ModZelt::ClaveGuardada(clave, nombre));
    const QString completo = nombreCompleto.trimmed();
    // A missing full name is stored as NULL, not as an empty text.
    q.addBindValue(completo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(completo));
    if (!q.exec()) throw ErrorTavelo(q.lastError().text(), ErrorTavelo::BaseDeDatos);
    QSqlQuery p(db);
    if (!p.exec(QStringLiteral(
            "INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Guardar, Editar, Eliminar, "
            "Imprimir, Ver) SELECT 1, IdModulo, MuestraGuardar, MuestraEditar, MuestraEliminar, "
            "MuestraImprimir, 1 FROM nUsuariosModulos")))
        throw ErrorTavelo(p.lastError().text(), ErrorTavelo::BaseDeDatos);
}

void CreaBaseLocal(const QString& archivo, const QString& usuario, const QString& clave,
                   const QString& nombreCompleto) {
    if (QFile::exists(archivo)) throw ErrorTavelo(QStringLiteral("La base %1 ya existe.").arg(archivo));
    // CreaPrimerUsuario tests this too, but here it fails before any file is touched.
    if (usuario.trimmed().isEmpty() || clave.trimmed().isEmpty())
        throw ErrorTavelo(QStringLiteral("El usuario y la contraseña no pueden ser textos vacíos."),
                          ErrorTavelo::ValorInvalido);
    // All the work goes into a side file that takes the real name only at the end, so 'archivo'
    // never exists half built. A leftover from an interrupted run is removed first.
    const QString temporal = archivo + QStringLiteral(".nuevo");
    QFile::remove(temporal);
    // SQLite takes an empty file for a new database; its journals take the file's mode.
    if (!CreaSoloDelDuenio(temporal)) throw ErrorTavelo(QStringLiteral("No se puede crear %1").arg(archivo));
    // A unique name, because adding a connection under a name in use would replace that
    // connection.
    const QString nombre = QStringLiteral("crea-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<ErrorTavelo> error;
    {
        // The block ends the life of this handle before removeDatabase, which needs every copy of
        // the connection to be gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(temporal);
        try {
            if (!db.open()) throw ErrorTavelo(db.lastError().text(), ErrorTavelo::BaseDeDatos);
            // One transaction covers tables, fixed rows and user; SQLite can roll back CREATE
            // TABLE as well.
            db.transaction();
            Aplica(db, Archivos());
            CreaPrimerUsuario(db, usuario, clave, nombreCompleto);
            if (!db.commit()) throw ErrorTavelo(db.lastError().text(), ErrorTavelo::BaseDeDatos);
        } catch (const ErrorTavelo& e) {
            // Kept until the connection is gone, so the file can go too.
            error = e;
            db.rollback();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    if (error) {
        QFile::remove(temporal);
        throw *error;
    }
    SoloDelDuenio(temporal);
    // QFile::rename does not overwrite, so a base created under that name in the meantime is kept
    // and this call raises.
    if (!QFile::rename(temporal, archivo))
        throw ErrorTavelo(QStringLiteral("No se puede crear %1").arg(archivo));
}

} // namespace Esquema
