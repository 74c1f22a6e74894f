// A result set opened in parts: the count, the blocks of rows and the filter asked of the
// database.
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/database/recordset_p.h"

#include <QHash>
#include <algorithm>

namespace {

// Rows read at a time, and blocks kept (the least used go): scrolling through the whole
// list keeps no more than this.
constexpr int FilasBloque = 128;
constexpr int MaximoBloques = 32;
// The most stretches a filter may take before every row is read instead (see Variantes).
constexpr int MaximoVariantes = 64;

QHash<QString, ConsultaPorPartes>& Registro() {
    static QHash<QString, ConsultaPorPartes> r;
    return r;
}

bool EsMariaDB(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QMYSQL");
}

// The characters of the 16-bit range whose case folding is the given one, grouped as
// SQLite's NOCASE and LIKE compare them (they fold only A to Z): one of each group.
QVector<char16_t> ClavesNocase(char16_t plegado) {
    static const QHash<char16_t, QVector<char16_t>> grupos = [] {
        QHash<char16_t, QVector<char16_t>> g;
        for (char32_t u = 0; u <= 0xFFFF; ++u) {
            if (QChar::isSurrogate(u)) continue;
            const char16_t f = char16_t(QChar::toCaseFolded(u));
            const char16_t clave = (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : char16_t(u);
            QVector<char16_t>& v = g[f];
            if (!v.contains(clave)) v.append(clave);
        }
        return g;
    }();
    return grupos.value(plegado, {plegado});
}

// The texts to ask SQLite for so that its NOCASE comparison finds every value that begins
// with (or contains) the typed text as the list compares it (each character case-folded):
// one per choice of a character that folds the same but NOCASE tells apart ("ñ" and "Ñ",
// "s" and the long s). None when there would be too many, or the text holds a character
// this cannot follow (one beyond 16 bits, one whose folding is longer).
std::optional<QStringList> Variantes(const QString& texto) {
    const QString plegado = texto.toCaseFolded();
    if (plegado.size() != texto.size()) return std::nullopt;
    QStringList r{QString()};
    for (const QChar c : plegado) {
        if (c.isSurrogate()) return std::nullopt;
        const QVector<char16_t> claves = ClavesNocase(c.unicode());
        if (r.size() * claves.size() > MaximoVariantes) return std::nullopt;
        QStringList siguiente;
        for (const QString& v : r)
            for (char16_t k : claves)
                siguiente << v + QChar(k);
        r = siguiente;
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The first text after every text that begins with 'prefijo' (NOCASE folded), for a range.
QString Siguiente(const QString& prefijo) {
    QString r = prefijo.chopped(1);
    const char16_t u = prefijo.back().unicode();
    if (u == 0xFFFF) return r + QChar(0xD800) + QChar(0xDC00);
    char16_t n = char16_t(u + 1);
    if (n >= u'A' && n <= u'Z') n = u'['; // NOCASE never sees capitals
    if (QChar::isSurrogate(n)) n = 0xE000;
    return r + QChar(n);
}

// Whether the expression leads the order (ascending), so that its stretches follow one
// another in the list's order.
bool EncabezaOrden(const QString& expresion, const QString& orden) {
    QString primera = orden.section(QLatin1Char(','), 0, 0).trimmed();
    if (primera.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) primera.chop(4);
    return primera.trimmed().compare(expresion, Qt::CaseInsensitive) == 0;
}

using Tramo = Recordset::Partes::Tramo;

// The stretches of a filter; none when the database cannot be asked for it exactly.
std::optional<QVector<Tramo>> Tramos(const QString& e, const QString& texto, Recordset::Coincidencia modo,
                                     bool mariadb, bool encabeza) {
    const bool empieza = modo == Recordset::Coincidencia::Empieza;
    if (texto.isEmpty()) return QVector<Tramo>{{QStringLiteral("%1 IS NOT NULL").arg(e), {}}};
    // A letter that folds into two ("ß" into "ss") is compared as the list folds it.
    if (texto.toCaseFolded().size() != texto.size()) return std::nullopt;
    if (mariadb) {
        // Its collation also ignores accents: the index finds the candidates, and each
        // letter taken to one case of its kind (up, then down: the long s is an s) and
        // compared exactly keeps the ones the list keeps.
        for (const QChar c : texto)
            if (c.isSurrogate()) return std::nullopt;
        if (empieza)
            return QVector<Tramo>{
                {QStringLiteral("(%1 LIKE ? ESCAPE '!' AND LOWER(UPPER(LEFT(%1, %2))) = LOWER(UPPER(?)) "
                                "COLLATE utf8mb4_nopad_bin)")
                     .arg(e)
                     .arg(texto.size()),
                 {ModZelt::PatronEmpieza(texto), texto}}};
        return QVector<Tramo>{
            {QStringLiteral("INSTR(LOWER(UPPER(%1)) COLLATE utf8mb4_nopad_bin, LOWER(UPPER(?))) > 0").arg(e),
             {texto}}};
    }
    const std::optional<QStringList> variantes = Variantes(texto);
    if (!variantes) return std::nullopt;
    QStringList partes;
    QVariantList valores;
    QVector<Tramo> tramos;
    for (const QString& v : *variantes) {
        if (empieza) {
            // A range on the index; each variant's rows come after the one before.
            const QString rango = QStringLiteral("(%1 >= ? AND %1 < ?)").arg(e);
            if (encabeza) {
                tramos.append({rango, {v, Siguiente(v)}});
            } else {
                partes << rango;
                valores << v << Siguiente(v);
            }
        } else {
            partes << QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(e);
            valores << ModZelt::PatronContiene(v);
        }
    }
    if (!partes.isEmpty())
        tramos.append({QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')'), valores});
    return tramos;
}

QString Donde(const ConsultaPorPartes& c, const Tramo& t) {
    QStringList condiciones;
    if (!c.condicion.trimmed().isEmpty()) condiciones << QLatin1Char('(') + c.condicion + QLatin1Char(')');
    if (!t.condicion.isEmpty()) condiciones << t.condicion;
    return condiciones.isEmpty() ? QString()
                                 : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
}

QString SqlBloque(const ConsultaPorPartes& c, const Tramo& t, int numero) {
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(c.columnas, c.origen, Donde(c, t), c.orden) +
           QStringLiteral(" LIMIT %1 OFFSET %2").arg(FilasBloque).arg(qint64(numero) * FilasBloque);
}

int Cuenta(const QSqlDatabase& db, const ConsultaPorPartes& c, const Tramo& t) {
    const QString sql =
        t.condicion.isEmpty() && !c.excluidas.isEmpty()
            ? QStringLiteral("SELECT (SELECT COUNT(*) FROM %1) - (SELECT COUNT(*) FROM %1 WHERE %2)")
                  .arg(c.origen, c.excluidas)
            : QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(c.origen, Donde(c, t));
    const LecturaSqlite::Filas f = RecordsetInterno::LeeConsulta(db, sql, t.valores);
    return f.filas > 0 && !f.columnas.isEmpty() ? f.columnas[0][0].toInt() : 0;
}

} // namespace

QString ConsultaPorPartes::Texto() const {
    QString t = QStringLiteral("SELECT %1 FROM %2").arg(columnas, origen);
    if (!condicion.trimmed().isEmpty()) t += QStringLiteral(" WHERE ") + condicion;
    return t + QStringLiteral(" ORDER BY ") + orden;
}

QString RegistraPorPartes(const ConsultaPorPartes& consulta) {
    const QString texto = consulta.Texto();
    Registro().insert(texto, consulta);
    return texto;
}

std::optional<ConsultaPorPartes> ConsultaRegistrada(const QString& texto) {
    const auto it = Registro().constFind(texto);
    if (it == Registro().constEnd()) return std::nullopt;
    return *it;
}

void Recordset::AbrePorPartes(const ConsultaPorPartes& consulta) {
    AbrePorPartes(consulta, ModZelt::Conexion());
}

void Recordset::AbrePorPartes(const ConsultaPorPartes& consulta, const QSqlDatabase& db) {
    auto p = std::make_unique<Partes>();
    p->consulta = consulta;
    p->tramos = {Partes::Tramo{}};
    // The first block gives the fields and the first rows to show.
    LecturaSqlite::Filas primeras =
        RecordsetInterno::LeeConsulta(db, SqlBloque(consulta, p->tramos[0], 0), {}, FilasBloque);
    p->total = p->tramos[0].filas = Cuenta(db, consulta, p->tramos[0]);
    p->bloques.insert(0, {std::move(primeras.columnas), primeras.filas, ++p->reloj});
    sql_ = consulta.Texto();
    valores_.clear();
    conexion_ = db.connectionName();
    leido_.reset();
    campos_ = std::move(primeras.campos);
    columnas_.clear();
    filas_ = 0;
    plegadas_.clear();
    orden_.clear();
    visibles_.clear();
    columnaOrden_ = -1;
    OlvidaFiltro();
    filtrado_ = false;
    abierto_ = true;
    partes_ = std::move(p);
    actual_ = partes_->total == 0 ? -1 : 0;
    emit cambiado();
}

void Recordset::CuentaPartes() {
    Partes& p = *partes_;
    const QSqlDatabase db = Base();
    QVector<Partes::Tramo> quedan;
    int desde = 0;
    for (Partes::Tramo& t : p.tramos) {
        t.filas = Cuenta(db, p.consulta, t);
        t.desde = desde;
        desde += t.filas;
        if (t.filas > 0) quedan.append(std::move(t));
    }
    p.tramos = std::move(quedan);
    p.total = desde;
    p.bloques.clear();
    actual_ = p.total == 0 ? -1 : 0;
    emit cambiado();
}

bool Recordset::FiltraPartes(int columna, const QString& texto, Coincidencia modo) {
    Partes& p = *partes_;
    QString expresion;
    for (const auto& [campo, e] : p.consulta.filtrables)
        if (campo.compare(campos_[columna], Qt::CaseInsensitive) == 0) expresion = e;
    if (expresion.isEmpty()) return false;
    const auto tramos =
        Tramos(expresion, texto, modo, EsMariaDB(Base()), EncabezaOrden(expresion, p.consulta.orden));
    if (!tramos) return false;
    p.tramos = *tramos;
    p.columnaFiltro = columna;
    p.textoFiltro = texto;
    p.modoFiltro = modo;
    filtrado_ = true;
    CuentaPartes();
    return true;
}

QVariant Recordset::ValorPartes(int fila, int columna) const {
    const Partes& p = *partes_;
    const auto siguiente = std::upper_bound(p.tramos.begin(), p.tramos.end(), fila,
                                            [](int f, const Partes::Tramo& t) { return f < t.desde; });
    if (siguiente == p.tramos.begin()) return {};
    const int tramo = int(siguiente - p.tramos.begin()) - 1;
    const int dentro = fila - p.tramos[tramo].desde;
    const int numero = dentro / FilasBloque;
    const qint64 clave = (qint64(tramo) << 32) | numero;
    auto it = p.bloques.find(clave);
    if (it == p.bloques.end()) {
        LecturaSqlite::Filas f;
        try {
            f = RecordsetInterno::LeeConsulta(Base(), SqlBloque(p.consulta, p.tramos[tramo], numero),
                                              p.tramos[tramo].valores, FilasBloque);
        } catch (const ErrorTavelo&) {
            // A grid asks while it draws: a row that cannot be read shows empty.
            return {};
        }
        if (p.bloques.size() >= MaximoBloques) {
            auto menos = p.bloques.begin();
            for (auto b = p.bloques.begin(); b != p.bloques.end(); ++b)
                if (b->uso < menos->uso) menos = b;
            p.bloques.erase(menos);
        }
        it = p.bloques.insert(clave, {std::move(f.columnas), f.filas, 0});
    }
    it->uso = ++p.reloj;
    const int r = dentro - numero * FilasBloque;
    // Fewer rows than counted: another workstation deleted some meanwhile.
    if (r >= it->filas || columna >= it->columnas.size()) return {};
    return it->columnas[columna][r];
}

void Recordset::Materializa() {
    if (!partes_) return;
    const std::unique_ptr<Partes> p = std::move(partes_);
    const int posicion = actual_;
    const bool filtrado = filtrado_;
    Lee(Base());
    if (filtrado && p->columnaFiltro >= 0) Filtra(campos_[p->columnaFiltro], p->textoFiltro, p->modoFiltro);
    actual_ = std::clamp(posicion, -1, int(visibles_.size()));
}
