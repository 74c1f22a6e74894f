/*
 * Collects rows as one flat list of values and sends them as INSERT statements of several rows.
 * Agrega queues a row and fires a full batch; Termina sends the shorter remainder and has to be
 * called last, since no destructor does it.
 */
#include "core/database/lotes.h"

#include "core/base/error.h"
#include "core/database/conexion.h"

#include <QSqlError>
#include <algorithm>

namespace {
// Bound values a statement may carry: below SQLite's 32,766 and MariaDB's 65,535.
constexpr int MaximoValores = 30000;
} // namespace

InsercionLotes::InsercionLotes(const QString& tabla, const QStringList& columnas, int filasPorLote)
    : db_(ModZelt::Conexion()), tabla_(tabla), columnas_(columnas), lote_(db_) {
    // With 200 columns, 30000 / 200 = 150 rows fit, so the default of 200 rows drops to 150. The
    // inner max avoids dividing by zero.
    const int porValores = MaximoValores / std::max<int>(1, static_cast<int>(columnas_.size()));
    filasPorLote_ = std::max(1, std::min(filasPorLote, porValores));
}

// Two columns and two rows give "VALUES (?, ?), (?, ?)".
QString InsercionLotes::Sentencia(int filas) const {
    QStringList marcas;
    for (int i = 0; i < columnas_.size(); ++i)
        marcas << QStringLiteral("?");
    const QString fila = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList filasTexto;
    for (int i = 0; i < filas; ++i)
        filasTexto << fila;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tabla_, columnas_.join(QStringLiteral(", ")), filasTexto.join(QStringLiteral(", ")));
}

void InsercionLotes::Inserta(QSqlQuery& q, int filas) {
    const int n = filas * static_cast<int>(columnas_.size());
    for (int i = 0; i < n; ++i)
        q.bindValue(i, pendientes_.at(i));
    if (!q.exec()) throw ModZelt::ErrorDeBase(q.lastError(), db_);
    // Reached only after success: a refused batch stays queued when the error is raised.
    pendientes_.remove(0, n);
}

void InsercionLotes::Agrega(const QVariantList& valores) {
    if (valores.size() != columnas_.size())
        throw ErrorTavelo(QStringLiteral("Se esperaban %1 valores para %2 y llegaron %3.")
                              .arg(columnas_.size())
                              .arg(tabla_)
                              .arg(valores.size()),
                          ErrorTavelo::ValorInvalido);
    pendientes_ += valores;
    if (pendientes_.size() < filasPorLote_ * columnas_.size()) return;
    // Full batches share one text, so it is prepared once, at the first of them; Termina's
    // remainder has another row count and needs its own statement.
    if (!preparado_) {
        if (!lote_.prepare(Sentencia(filasPorLote_))) throw ModZelt::ErrorDeBase(lote_.lastError(), db_);
        preparado_ = true;
    }
    Inserta(lote_, filasPorLote_);
}

void InsercionLotes::Termina() {
    const int filas = static_cast<int>(pendientes_.size() / std::max<qsizetype>(1, columnas_.size()));
    if (filas == 0) return;
    QSqlQuery resto(db_);
    if (!resto.prepare(Sentencia(filas))) throw ModZelt::ErrorDeBase(resto.lastError(), db_);
    Inserta(resto, filas);
}
