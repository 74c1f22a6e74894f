/*
 * Keeps the result of a query in memory as one vector of values per field and shows it through
 * visibles_, a list of row numbers into those vectors. Abre, Requery and ReleeSiCambio reach the
 * database through Lee, which hands the new columns to Instala. Filtering and sorting rewrite
 * visibles_ and orden_ but leave the values where they are, so a row number stays good until the
 * next read. The current row, actual_, is a position in visibles_, not a row number. While partes_
 * is set the columns are not the source: counts and values come from the parts, and the operations
 * that need whole columns call Materializa first.
 */
#include "core/database/recordset.h"
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/recordset_p.h"
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringMatcher>
#include <QThreadPool>
#include <algorithm>

namespace {

// Texts typed before the filter in force kept for going back; a longer way drops its start.
constexpr int MaximoPasos = 64;
// Rows from which the rows read before are freed on another thread (see Lee).
constexpr int MinimoLiberaAparte = 4096;

// Gives the one text form that filters, searches, folded columns and Texto share, so the same
// value compares alike in them. Null gives a null string.
QString ComoTexto(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // A midnight time is taken as a plain date: 3 May 2024 at 00:00 gives "2024-05-03", at
        // 08:30 it gives "2024-05-03T08:30:00".
        return d.time() == QTime(0, 0) ? d.date().toString(Qt::ISODate) : d.toString(Qt::ISODate);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// Whether 's' begins with 'plegado' (already case-folded), ignoring case as
// Qt::CaseInsensitive does; letters of the ASCII range take a short way.
bool EmpiezaCon(QStringView s, QStringView plegado) {
    // An empty prefix passes this test and the loop, so it matches any text.
    const qsizetype n = plegado.size();
    if (s.size() < n) return false;
    const char16_t* a = s.utf16();
    const char16_t* b = plegado.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = a[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
        } else if (QChar::isSurrogate(c)) {
            // A letter outside the basic plane takes two units and cannot be folded one unit at a
            // time, so the whole comparison is left to Qt.
            return s.startsWith(plegado, Qt::CaseInsensitive);
        } else {
            c = QChar::toCaseFolded(c);
        }
        if (c != b[i]) return false;
    }
    return true;
}

} // namespace

Recordset::Recordset(QObject* parent) : QObject(parent) {}
Recordset::~Recordset() = default;

void Recordset::Abre(const QString& sql, const QVariantList& valores) {
    Abre(sql, valores, ModZelt::Conexion());
}

// The connection is kept by name, so that Requery later reads from the same one. Dropping partes_
// first makes this a whole set again, even if it was opened in parts before.
void Recordset::Abre(const QString& sql, const QVariantList& valores, const QSqlDatabase& db) {
    partes_.reset();
    sql_ = sql;
    valores_ = valores;
    conexion_ = db.connectionName();
    Lee(db);
}

// Turns rows into columns. A row shorter than 'campos' leaves invalid values, which read as Null,
// and values beyond the last field are dropped: with two fields, the rows {1} and {2, 3, 4} give
// the columns {1, 2} and {Null, 3}. With sql_ empty, Requery has nothing to read and only clears
// the filter.
void Recordset::AbreDesdeDatos(const QStringList& campos, const QVector<QVector<QVariant>>& filas) {
    partes_.reset();
    leido_.reset();
    sql_.clear();
    valores_.clear();
    conexion_.clear();
    QVector<QVector<QVariant>> columnas(campos.size());
    for (auto& c : columnas)
        c.resize(filas.size());
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < campos.size() && c < filas[f].size(); ++c)
            columnas[c][f] = filas[f][c];
    Instala(campos, std::move(columnas), filas.size());
}

void Recordset::Instala(QStringList campos, QVector<QVector<QVariant>> columnas, int filas) {
    campos_ = std::move(campos);
    // The rows read before go when this function ends, after the new ones are shown.
    columnas_.swap(columnas);
    filas_ = filas;
    // Must be cleared here: ColumnaPlegada tells a built column by its size alone, so a new read
    // with as many rows would be answered with the old texts.
    plegadas_.clear();
    abierto_ = true;
    filtrado_ = false;
    OlvidaFiltro();
    // Todas returns orden_ whenever it is not empty, so an order left from the earlier rows would
    // be applied to the new ones.
    orden_.clear();
    visibles_.resize(filas_);
    for (int i = 0; i < filas_; ++i)
        visibles_[i] = i;
    // The sort column is remembered by index across reads; a new query with fewer fields drops it.
    if (columnaOrden_ >= campos_.size()) columnaOrden_ = -1;
    if (columnaOrden_ >= 0) Ordena(campos_[columnaOrden_], ascendente_);
    // Set after Ordena, which tries to keep the current row; new rows begin at the first one, or
    // at -1 when there are none.
    actual_ = filas_ == 0 ? -1 : 0;
    emit cambiado();
}

namespace RecordsetInterno {

LecturaSqlite::Filas LeeConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores,
                                 int reserva, const LecturaSqlite::Antes& antes) {
    LecturaSqlite::Filas f;
    // SQLite's own reading skips Qt's copy of each row and value; what it cannot run, Qt
    // runs again to report the error as ever.
    if (LecturaSqlite::Lee(LecturaSqlite::Manejador(db), sql, valores, f, reserva, antes)) return f;
    QSqlQuery q(db);
    // Rows are visited once and in order, so Qt need not keep those already passed.
    q.setForwardOnly(true);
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
    // On this path the error is raised before 'antes' is called, so the caller has not yet been
    // told to give up its earlier rows.
    if (!ok) throw ModZelt::ErrorDeBase(q.lastError(), db);
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        f.campos << r.fieldName(i);
    f.columnas.resize(f.campos.size());
    for (auto& c : f.columnas)
        c.reserve(reserva);
    if (antes) antes();
    while (q.next()) {
        for (int i = 0; i < f.campos.size(); ++i)
            f.columnas[i].append(q.value(i));
        ++f.filas;
    }
    return f;
}

} // namespace RecordsetInterno

QSqlDatabase Recordset::Base() const {
    // The false asks for the connection without opening it. A set with no connection name uses the
    // shared one.
    return conexion_.isEmpty() ? ModZelt::Conexion() : QSqlDatabase::database(conexion_, false);
}

void Recordset::Lee(const QSqlDatabase& db) {
    // Taken before the rows are read: a commit in between reads them again next time.
    const auto estado = LecturaSqlite::EstadoActual(LecturaSqlite::Manejador(db));
    // Read straight into the columns. The rows read before stay while the new ones are
    // read, so that a text the same as before is shared with the earlier read (another
    // workstation changed a row, not the list); then they are freed, on another thread when
    // they are many (a value is freed from any thread), so their frees do not lengthen the
    // read either.
    using Previas = std::pair<decltype(columnas_), decltype(plegadas_)>;
    auto previas = std::make_shared<Previas>();
    // The last count plus 16 is reserved for each column: a list of 1000 rows read again has room
    // for 1016, so a few added rows cause no regrowth. The callback leaves the set empty while
    // reading, as the row numbers in visibles_, orden_ and pasos_ would otherwise point into
    // columns that have been moved away.
    LecturaSqlite::Filas f = RecordsetInterno::LeeConsulta(db, sql_, valores_, filas_ + 16, [this, &previas] {
        previas->first = std::move(columnas_);
        previas->second = std::move(plegadas_);
        columnas_.clear();
        plegadas_.clear();
        visibles_.clear();
        pasos_.clear();
        orden_.clear();
        filas_ = 0;
        actual_ = -1;
        return &previas->first;
    });
    if (!previas->first.isEmpty() && previas->first.first().size() > MinimoLiberaAparte)
        QThreadPool::globalInstance()->start([previas]() mutable { previas.reset(); });
    leido_ = estado;
    Instala(std::move(f.campos), std::move(f.columnas), f.filas);
}

void Recordset::Requery() {
    if (partes_) {
        // Nothing is kept but the count: counting again shows what was saved meanwhile.
        QuitaFiltro();
        return;
    }
    if (sql_.isEmpty()) {
        QuitaFiltro();
        return;
    }
    Lee(Base());
}

// Rows read inside a transaction, or without a known state, are not compared but read again. So
// are those whose state now differs from leido_.
void Recordset::ReleeSiCambio() {
    if (!partes_ && !sql_.isEmpty() && leido_ && !leido_->enTransaccion) {
        const auto ahora = LecturaSqlite::EstadoActual(LecturaSqlite::Manejador(Base()));
        if (ahora && *ahora == *leido_) {
            QuitaFiltro();
            return;
        }
    }
    Requery();
}

// The query text, its values and the connection name are left alone, so a Requery can read a kept
// query again. leido_ has to go, or ReleeSiCambio could take the emptied set for an unchanged one.
void Recordset::Cierra() {
    partes_.reset();
    leido_.reset();
    abierto_ = false;
    filtrado_ = false;
    OlvidaFiltro();
    campos_.clear();
    columnas_.clear();
    filas_ = 0;
    orden_.clear();
    visibles_.clear();
    plegadas_.clear();
    actual_ = -1;
    emit cambiado();
}

int Recordset::IndiceCampo(const QString& nombre) const {
    for (int i = 0; i < campos_.size(); ++i)
        if (campos_[i].compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Recordset::RecordCount() const {
    return partes_ ? partes_->total : int(visibles_.size());
}
// On an empty set both Eof and Bof are true, whatever actual_ holds.
bool Recordset::Eof() const {
    return RecordCount() == 0 || actual_ >= RecordCount();
}
bool Recordset::Bof() const {
    return RecordCount() == 0 || actual_ < 0;
}
void Recordset::MoveFirst() {
    actual_ = RecordCount() == 0 ? -1 : 0;
}
void Recordset::MoveLast() {
    actual_ = RecordCount() - 1;
}
// The position may go one step past either end and no further: with 3 rows it runs from -1 (Bof)
// to 3 (Eof).
void Recordset::MoveNext() {
    if (actual_ < RecordCount()) ++actual_;
}
void Recordset::MovePrevious() {
    if (actual_ >= 0) --actual_;
}
void Recordset::MueveA(int posicion) {
    actual_ = std::clamp(posicion, -1, RecordCount());
}

void Recordset::CompruebaFila() const {
    // Tested first because a closed set also has no rows and would otherwise be reported as
    // lacking a current row.
    if (!abierto_) throw ErrorTavelo(QStringLiteral("El conjunto de registros está cerrado."), 3704);
    if (Eof() || Bof()) throw ErrorTavelo(QStringLiteral("No hay un registro actual."), 3021);
}

QVariant Recordset::Valor(int columna) const {
    CompruebaFila();
    if (columna < 0 || columna >= campos_.size())
        throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(columna), 3265);
    if (partes_) return ValorPartes(actual_, columna);
    // Goes from position to row number to value: with visibles_ {4, 7} and actual_ 1, the value is
    // that of row 7.
    return columnas_[columna][visibles_[actual_]];
}

QVariant Recordset::Valor(const QString& campo) const {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    return Valor(c);
}

QString Recordset::Texto(const QString& campo) const {
    return ComoTexto(Valor(campo));
}
bool Recordset::EsNulo(const QString& campo) const {
    return Valor(campo).isNull();
}

// Unlike Valor, gives an invalid value instead of raising an error when the row or column is out
// of range, and does not touch the current row.
QVariant Recordset::ValorEn(int fila, int columna) const {
    if (fila < 0 || fila >= RecordCount() || columna < 0 || columna >= campos_.size()) return {};
    if (partes_) return ValorPartes(fila, columna);
    return columnas_[columna][visibles_[fila]];
}

// Builds the folded texts of a column the first time they are asked for and keeps them for later
// sorts and searches. The reference holds only until plegadas_ is cleared, which a new read or
// Cierra does.
const QVector<QString>& Recordset::ColumnaPlegada(int columna) const {
    if (plegadas_.size() != campos_.size()) plegadas_ = QVector<QVector<QString>>(campos_.size());
    QVector<QString>& c = plegadas_[columna];
    if (c.size() != filas_) {
        c.resize(filas_);
        const QVector<QVariant>& valores = columnas_[columna];
        for (int i = 0; i < filas_; ++i) {
            const QVariant& v = valores[i];
            c[i] = v.isNull() ? QString() : ComoTexto(v).toCaseFolded();
            // A null string here stands for Null alone, so an empty text is stored as empty but
            // not null; Busca relies on the difference.
            if (!v.isNull() && c[i].isNull()) c[i] = QLatin1String("");
        }
    }
    return c;
}

QVector<int> Recordset::Todas() const {
    if (!orden_.isEmpty()) return orden_;
    QVector<int> todas(filas_);
    for (int i = 0; i < filas_; ++i)
        todas[i] = i;
    return todas;
}

void Recordset::OlvidaFiltro() {
    columnaFiltro_ = -1;
    plegadoFiltro_.clear();
    pasos_.clear();
}

void Recordset::Filtra(const QString& campo, const QString& texto, Coincidencia modo) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    if (partes_) {
        // When the database cannot be asked for this filter, the rows are read whole and the scan
        // below takes over.
        if (FiltraPartes(c, texto, modo)) return;
        Materializa();
    }
    const QString plegado = texto.toCaseFolded();
    const bool empieza = modo == Coincidencia::Empieza;
    // Where to look: a text that narrows the filter in force looks only at its rows; one
    // typed before on the way here takes its rows back; any other looks at every row.
    QVector<int> candidatos;
    bool hecho = false;
    // Earlier results can be used again only for the same column and the same way of matching.
    if (filtrado_ && c == columnaFiltro_ && modo == modoFiltro_) {
        if (plegado == plegadoFiltro_) {
            hecho = true;
        } else {
            int previo = int(pasos_.size()) - 1;
            while (previo >= 0 && pasos_[previo].plegado != plegado)
                --previo;
            if (previo >= 0) {
                // After typing "a", "ab", "abc", pasos_ holds "a" and "ab". Erasing one letter
                // finds "ab" at index 1, takes its rows back and leaves only "a" behind it.
                visibles_ = std::move(pasos_[previo].visibles);
                pasos_.resize(previo);
                // Any row that matches the longer text also matched the shorter one, so the rows
                // now hidden need no second look. When matching anywhere, the old text may lie
                // anywhere inside the new one.
                hecho = true;
            } else if (empieza ? plegado.startsWith(plegadoFiltro_) : plegado.contains(plegadoFiltro_)) {
                candidatos = visibles_;
                pasos_.append({plegadoFiltro_, std::move(visibles_)});
                // Losing the oldest step costs only time: going back to that text scans every row
                // again.
                if (pasos_.size() > MaximoPasos) pasos_.removeFirst();
            } else {
                pasos_.clear();
                // Candidates come in the sort's order and are only dropped, never moved, so the
                // filtered rows need no new sort.
                candidatos = Todas();
            }
        }
    } else {
        pasos_.clear();
        candidatos = Todas();
    }
    if (!hecho) {
        const QVector<QVariant>& valores = columnas_[c];
        const QStringMatcher buscador(texto, Qt::CaseInsensitive);
        QVector<int> quedan;
        quedan.reserve(candidatos.size());
        for (int i : candidatos) {
            const QVariant& v = valores[i];
            // Null is left out even when the text is empty, so an empty filter can still hide
            // rows.
            if (v.isNull()) continue;
            QString otro;
            QStringView s;
            if (v.typeId() == QMetaType::QString) {
                // Looks at the stored string in place, without copying it. Other types need
                // 'otro', declared outside this branch so that it outlives the view.
                s = *static_cast<const QString*>(v.constData());
            } else {
                otro = ComoTexto(v);
                s = otro;
            }
            if (empieza ? EmpiezaCon(s, plegado) : (texto.isEmpty() || buscador.indexIn(s) >= 0))
                quedan.append(i);
        }
        visibles_ = std::move(quedan);
    }
    columnaFiltro_ = c;
    modoFiltro_ = modo;
    plegadoFiltro_ = plegado;
    filtrado_ = true;
    actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

void Recordset::QuitaFiltro() {
    if (partes_) {
        filtrado_ = false;
        // A single stretch with no condition of its own stands for the whole list, which
        // CuentaPartes then counts.
        partes_->tramos = {Partes::Tramo{}};
        partes_->columnaFiltro = -1;
        CuentaPartes();
        return;
    }
    OlvidaFiltro();
    // Back to every row in the sort's order; the current row becomes the first instead of staying
    // where it was.
    visibles_ = Todas();
    filtrado_ = false;
    actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

void Recordset::Ordena(const QString& campo, bool ascendente) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    // The folded texts and the values used below are taken from columnas_, so the rows must have
    // been read whole by now.
    Materializa();
    columnaOrden_ = c;
    ascendente_ = ascendente;
    const QVector<QString>& col = ColumnaPlegada(c);
    const QVector<QVariant>& valores = columnas_[c];
    // Null comes before any value, so it is first when ascending and last when descending. Two
    // values that both read as numbers compare as numbers, 9 before 10; otherwise the folded texts
    // decide, where "10" comes before "9".
    auto menor = [&](int a, int b) {
        const QVariant& va = valores[a];
        const QVariant& vb = valores[b];
        if (va.isNull() != vb.isNull()) return va.isNull();
        bool na = false, nb = false;
        const double da = va.toDouble(&na), db = vb.toDouble(&nb);
        if (na && nb) return da < db;
        return QString::compare(col[a], col[b]) < 0;
    };
    const auto compara = [&](int a, int b) { return ascendente ? menor(a, b) : menor(b, a); };
    // Taken before anything moves: with visibles_ {2, 0, 1} and position 0 it is row 2, and if the
    // sort gives {0, 1, 2} the current position becomes 2.
    const int marca = Bookmark();
    // The whole order, from the one before (a sort keeps the order of equal values).
    QVector<int> todas = Todas();
    std::stable_sort(todas.begin(), todas.end(), compara);
    orden_ = std::move(todas);
    if (filtrado_) {
        std::stable_sort(visibles_.begin(), visibles_.end(), compara);
        // The rows typed before were kept in the old order.
        pasos_.clear();
    } else {
        visibles_ = orden_;
    }
    if (marca < 0 || !IrAMarcador(marca)) actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

// The bookmark is an index into the columns. It outlives filters and sorts, but after a new read
// the same number may name another row.
Recordset::Marcador Recordset::Bookmark() const {
    // A bookmark names a row of the whole set.
    const_cast<Recordset*>(this)->Materializa();
    if (actual_ < 0 || actual_ >= visibles_.size()) return -1;
    return visibles_[actual_];
}

Recordset::Marcador Recordset::MarcadorEn(int fila) const {
    const_cast<Recordset*>(this)->Materializa();
    return visibles_.value(fila, -1);
}

bool Recordset::IrAMarcador(Marcador m) {
    Materializa();
    // Searches the visible rows one by one; a marker of -1 is never found there.
    const int p = visibles_.indexOf(m);
    if (p < 0) return false;
    actual_ = p;
    return true;
}

// Starts from the first visible row, not from the current one. Rows holding Null never match; a
// Null sought becomes the empty text and finds a row whose text is empty.
bool Recordset::Busca(const QString& campo, const QVariant& valor) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    Materializa();
    const QString buscado = ComoTexto(valor).toCaseFolded();
    const QVector<QString>& col = ColumnaPlegada(c);
    for (int p = 0; p < visibles_.size(); ++p) {
        if (!col[visibles_[p]].isNull() && col[visibles_[p]] == buscado) {
            actual_ = p;
            return true;
        }
    }
    return false;
}

RsPtr AbreRecordset(const QString& sql, const QVariantList& valores) {
    auto rs = std::make_shared<Recordset>();
    rs->Abre(sql, valores);
    return rs;
}
