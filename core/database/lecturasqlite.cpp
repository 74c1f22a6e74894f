/*
 * Runs a query through SQLite's C interface on the handle a Qt connection holds, and gathers the
 * result column by column. Manejador takes the handle out of the connection; Lee then prepares,
 * binds, steps and fills a Filas, reusing texts of an earlier read where they match. Failures come
 * back as false or an empty result, not as exceptions. EstadoActual reads the counters that a
 * caller can compare between two moments. Nothing is kept here from one call to the next.
 */
#include "core/database/lecturasqlite.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>
#include <memory>
#include <sqlite3.h>

namespace LecturaSqlite {

namespace {

// Finalizes the statement on every way out of Lee, including the early returns.
struct Cierra {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, Cierra>;

// Empty when SQLite refuses the text, when it holds no statement, or when anything but blanks
// follows the first one: "SELECT 1; SELECT 2" is refused, "SELECT 1; " passes.
Sentencia Prepara(sqlite3* db, const QString& sql) {
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &s, &resto) != SQLITE_OK) {
        sqlite3_finalize(s);
        return {};
    }
    // Owned before the check below, so refusing the remaining text still finalizes the statement.
    Sentencia r(s);
    // One statement only, as Qt's driver demands.
    if (resto && !QByteArray(resto).trimmed().isEmpty()) return {};
    return r;
}

// A value bound as Qt's driver binds it.
bool Vincula(sqlite3_stmt* s, int i, const QVariant& v) {
    // In Qt 6 QVariant::isNull does not look inside the value it holds, so a null QString or date
    // must be asked itself. An empty but not null text is bound as text, not as NULL.
    auto nulo = [&] {
        if (v.isNull()) return true;
        switch (v.typeId()) {
        case QMetaType::QString:
            return static_cast<const QString*>(v.constData())->isNull();
        case QMetaType::QByteArray:
            return static_cast<const QByteArray*>(v.constData())->isNull();
        case QMetaType::QDateTime:
            return static_cast<const QDateTime*>(v.constData())->isNull();
        case QMetaType::QDate:
            return static_cast<const QDate*>(v.constData())->isNull();
        case QMetaType::QTime:
            return static_cast<const QTime*>(v.constData())->isNull();
        default:
            return false;
        }
    };
    auto texto = [&](const QString& t) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once; several callers pass a temporary
        // that is gone before the statement runs.
        return sqlite3_bind_text16(s, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    };
    int r;
    if (nulo()) {
        r = sqlite3_bind_null(s, i);
    } else {
        switch (v.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            r = sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            r = sqlite3_bind_int(s, i, v.toInt());
            break;
        case QMetaType::Double:
            r = sqlite3_bind_double(s, i, v.toDouble());
            break;
        case QMetaType::UInt:
        // Unsigned values go through 64 bits because those above 2147483647 do not fit the int
        // binding.
        case QMetaType::LongLong:
            r = sqlite3_bind_int64(s, i, v.toLongLong());
            break;
        case QMetaType::QDateTime:
            r = texto(v.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QTime:
            r = texto(v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
            break;
        default:
            r = texto(v.toString());
            break;
        }
    }
    return r == SQLITE_OK;
}

// Whether the text is the one the UTF-8 bytes hold (false for bytes that are no valid UTF-8).
bool IgualUtf8(const QString& s, const char* t, int n) {
    // Decodes the bytes one code point at a time and compares in place, so no QString is built.
    // For "ñ" (C3 B1) the lead byte gives length 2 and c = 3, the next byte makes c = (3 << 6) |
    // 0x31 = 0xF1, and that is compared with the UTF-16 unit.
    const auto* u = reinterpret_cast<const char16_t*>(s.utf16());
    const qsizetype m = s.size();
    qsizetype i = 0;
    int p = 0;
    while (p < n) {
        const auto b = static_cast<unsigned char>(t[p]);
        if (b < 0x80) {
            if (i >= m || u[i] != b) return false;
            ++i;
            ++p;
            continue;
        }
        int largo;
        char32_t c;
        if ((b & 0xE0) == 0xC0) {
            largo = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            largo = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            largo = 4;
            c = b & 0x07;
        } else {
            return false;
        }
        if (p + largo > n) return false;
        for (int k = 1; k < largo; ++k) {
            const auto x = static_cast<unsigned char>(t[p + k]);
            if ((x & 0xC0) != 0x80) return false;
            c = (c << 6) | (x & 0x3F);
        }
        // The smallest code point each length may carry, indexed by length: C0 80 decodes to 0,
        // below 0x80, and is refused as an overlong form. Surrogates and values past 10FFFF are
        // refused too.
        static constexpr char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        p += largo;
        if (c >= 0x10000) {
            if (i + 1 >= m || u[i] != QChar::highSurrogate(c) || u[i + 1] != QChar::lowSurrogate(c))
                return false;
            i += 2;
        } else {
            if (i >= m || u[i] != c) return false;
            ++i;
        }
    }
    // Units left over mean the bytes hold only the beginning of the text.
    return i == m;
}

// First column of the first row, or -1 when the statement fails or gives no row; EstadoActual
// takes a negative as failure.
qint64 Entero(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return -1;
    }
    const qint64 v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

} // namespace

sqlite3* Manejador(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    // The variant holds the pointer itself, so its data is a pointer to that pointer; the type
    // name is checked before the cast. The handle stays with Qt's driver and must not be closed
    // here.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

bool Lee(sqlite3* db, const QString& sql, const QVariantList& valores, Filas& destino, int reserva,
         const Antes& antes) {
    if (!db) return false;
    Sentencia s = Prepara(db, sql);
    if (!s) return false;
    sqlite3_stmt* st = s.get();
    // SQLite would run marks left unbound as NULL, so a count that differs is refused instead.
    if (sqlite3_bind_parameter_count(st) != valores.size()) return false;
    for (int i = 0; i < valores.size(); ++i)
        if (!Vincula(st, i + 1, valores[i])) return false;
    const int n = sqlite3_column_count(st);
    Filas f;
    for (int i = 0; i < n; ++i)
        f.campos << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
    f.columnas.resize(n);
    for (auto& c : f.columnas)
        c.reserve(reserva);
    const QVector<QVector<QVariant>>* previas = antes ? antes() : nullptr;
    // With another number of columns the earlier read cannot be matched column by column, so it is
    // ignored.
    if (previas && previas->size() != n) previas = nullptr;
    // Per column, where its rows stand in the earlier read (rows added or gone move them).
    QVector<int> desplazamiento(n, 0);
    auto previo = [&](int columna, const char* t, int bytes) -> const QVariant* {
        const QVector<QVariant>& c = (*previas)[columna];
        const int fila = f.filas + desplazamiento[columna];
        // Tries the expected row and its two neighbours. If one row was added at the top, new row
        // 1 matches old row 0 and the shift becomes -1; new row 2 then looks at old row 1 first.
        for (const int j : {fila, fila + 1, fila - 1}) {
            if (j < 0 || j >= c.size() || c[j].typeId() != QMetaType::QString || c[j].isNull()) continue;
            if (IgualUtf8(*static_cast<const QString*>(c[j].constData()), t, bytes)) {
                desplazamiento[columna] = j - f.filas;
                return &c[j];
            }
        }
        return nullptr;
    };
    int r;
    while ((r = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            QVector<QVariant>& c = f.columnas[i];
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                c.append(QVariant(qlonglong(sqlite3_column_int64(st, i))));
                break;
            case SQLITE_FLOAT:
                c.append(QVariant(sqlite3_column_double(st, i)));
                break;
            case SQLITE_NULL:
                c.append(QVariant(QMetaType::fromType<QString>()));
                break;
            case SQLITE_BLOB: {
                const void* b = sqlite3_column_blob(st, i);
                c.append(QVariant(QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(st, i))));
                break;
            }
            default: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8 form
                // just fetched.
                const int bytes = sqlite3_column_bytes(st, i);
                // An empty text skips the lookup and is made empty but not null, which keeps it
                // apart from a database Null.
                if (const QVariant* igual = previas && bytes > 0 ? previo(i, t, bytes) : nullptr)
                    c.append(*igual);
                else
                    c.append(QVariant(bytes == 0 ? QString(QLatin1String("")) : QString::fromUtf8(t, bytes)));
                break;
            }
            }
        }
        ++f.filas;
    }
    // Any end other than SQLITE_DONE is an error midway. The rows were gathered in a local Filas,
    // so destino keeps its former content then, and is replaced whole on success.
    if (r != SQLITE_DONE) return false;
    destino = std::move(f);
    return true;
}

std::optional<Estado> EstadoActual(sqlite3* db) {
    if (!db) return std::nullopt;
    Estado e;
    e.version = Entero(db, "PRAGMA data_version");
    e.esquema = Entero(db, "PRAGMA schema_version");
    e.cambios = sqlite3_total_changes64(db);
    // SQLite switches autocommit off while a transaction is open, so 0 means inside one.
    e.enTransaccion = sqlite3_get_autocommit(db) == 0;
    if (e.version < 0 || e.esquema < 0) return std::nullopt;
    return e;
}

} // namespace LecturaSqlite
