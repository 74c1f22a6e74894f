#include "core/database/recordset.h"
#include "core/base/error.h"
#include "core/database/conexion.h"
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

Recordset::Recordset(QObject* parent) : QObject(parent) {}
Recordset::~Recordset() = default;

void Recordset::Abre(const QString& sql, const QVariantList& valores) {
    Abre(sql, valores, ModZelt::Conexion());
}

void Recordset::Abre(const QString& sql, const QVariantList& valores, const QSqlDatabase& db) {
    sql_ = sql;
    valores_ = valores;
    conexion_ = db.connectionName();
    Lee(db);
}

void Recordset::AbreDesdeDatos(const QStringList& campos, const QVector<QVector<QVariant>>& filas) {
    sql_.clear();
    valores_.clear();
    conexion_.clear();
    campos_ = campos;
    filas_ = filas;
    for (auto& f : filas_)
        f.resize(campos_.size());
    plegadas_.clear();
    abierto_ = true;
    filtrado_ = false;
    visibles_.resize(filas_.size());
    for (int i = 0; i < filas_.size(); ++i)
        visibles_[i] = i;
    if (columnaOrden_ >= campos_.size()) columnaOrden_ = -1;
    if (columnaOrden_ >= 0) Ordena(campos_[columnaOrden_], ascendente_);
    actual_ = filas_.isEmpty() ? -1 : 0;
    emit cambiado();
}

void Recordset::Lee(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (valores_.isEmpty()) {
        ok = q.exec(sql_);
    } else {
        ok = q.prepare(sql_);
        if (ok) {
            for (const QVariant& v : valores_)
                q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok) {
        QString t = q.lastError().databaseText().trimmed();
        if (t.isEmpty()) t = q.lastError().text().trimmed();
        throw ErrorTavelo(t, ErrorTavelo::BaseDeDatos);
    }
    const QSqlRecord r = q.record();
    QStringList campos;
    for (int i = 0; i < r.count(); ++i)
        campos << r.fieldName(i);
    QVector<QVector<QVariant>> filas;
    while (q.next()) {
        QVector<QVariant> f(campos.size());
        for (int i = 0; i < campos.size(); ++i)
            f[i] = q.value(i);
        filas.append(std::move(f));
    }
    const QString sql = sql_;
    const QVariantList valores = valores_;
    const QString conexion = conexion_;
    AbreDesdeDatos(campos, filas);
    sql_ = sql;
    valores_ = valores;
    conexion_ = conexion;
}

void Recordset::Requery() {
    if (sql_.isEmpty()) {
        QuitaFiltro();
        return;
    }
    Lee(conexion_.isEmpty() ? ModZelt::Conexion() : QSqlDatabase::database(conexion_, false));
}

void Recordset::Cierra() {
    abierto_ = false;
    filtrado_ = false;
    campos_.clear();
    filas_.clear();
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

bool Recordset::Eof() const {
    return visibles_.isEmpty() || actual_ >= visibles_.size();
}
bool Recordset::Bof() const {
    return visibles_.isEmpty() || actual_ < 0;
}
void Recordset::MoveFirst() {
    actual_ = visibles_.isEmpty() ? -1 : 0;
}
void Recordset::MoveLast() {
    actual_ = visibles_.size() - 1;
}
void Recordset::MoveNext() {
    if (actual_ < visibles_.size()) ++actual_;
}
void Recordset::MovePrevious() {
    if (actual_ >= 0) --actual_;
}
void Recordset::MueveA(int posicion) {
    actual_ = std::clamp(posicion, -1, int(visibles_.size()));
}

void Recordset::CompruebaFila() const {
    if (!abierto_) throw ErrorTavelo(QStringLiteral("El conjunto de registros está cerrado."), 3704);
    if (Eof() || Bof()) throw ErrorTavelo(QStringLiteral("No hay un registro actual."), 3021);
}

QVariant Recordset::Valor(int columna) const {
    CompruebaFila();
    if (columna < 0 || columna >= campos_.size())
        throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(columna), 3265);
    return filas_[visibles_[actual_]][columna];
}

QVariant Recordset::Valor(const QString& campo) const {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    return Valor(c);
}

static QString ComoTexto(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.date().toString(Qt::ISODate) : d.toString(Qt::ISODate);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

QString Recordset::Texto(const QString& campo) const {
    return ComoTexto(Valor(campo));
}
bool Recordset::EsNulo(const QString& campo) const {
    return Valor(campo).isNull();
}

QVariant Recordset::ValorEn(int fila, int columna) const {
    if (fila < 0 || fila >= visibles_.size() || columna < 0 || columna >= campos_.size()) return {};
    return filas_[visibles_[fila]][columna];
}

const QVector<QString>& Recordset::ColumnaPlegada(int columna) const {
    if (plegadas_.size() != campos_.size()) plegadas_ = QVector<QVector<QString>>(campos_.size());
    QVector<QString>& c = plegadas_[columna];
    if (c.size() != filas_.size()) {
        c.resize(filas_.size());
        for (int i = 0; i < filas_.size(); ++i) {
            const QVariant& v = filas_[i][columna];
            c[i] = v.isNull() ? QString() : ComoTexto(v).toCaseFolded();
            if (!v.isNull() && c[i].isNull()) c[i] = QLatin1String("");
        }
    }
    return c;
}

void Recordset::Filtra(const QString& campo, const QString& texto, Coincidencia modo) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    QVector<int> orden(filas_.size());
    for (int i = 0; i < filas_.size(); ++i)
        orden[i] = i;
    if (columnaOrden_ >= 0) {
        // keep the sort: rebuild the full order, then filter it
        visibles_ = orden;
        filtrado_ = false;
        Ordena(campos_[columnaOrden_], ascendente_);
        orden = visibles_;
    }
    // Compared in place (no folded copy): the first keystroke after a re-read stays fast.
    const bool empieza = modo == Coincidencia::Empieza;
    QVector<int> quedan;
    quedan.reserve(orden.size());
    for (int i : orden) {
        const QVariant& v = filas_[i][c];
        if (v.isNull()) continue;
        QString otro;
        const QString* s =
            v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData()) : nullptr;
        if (!s) {
            otro = ComoTexto(v);
            s = &otro;
        }
        if (empieza ? s->startsWith(texto, Qt::CaseInsensitive) : s->contains(texto, Qt::CaseInsensitive))
            quedan.append(i);
    }
    visibles_ = std::move(quedan);
    filtrado_ = true;
    actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

void Recordset::QuitaFiltro() {
    visibles_.resize(filas_.size());
    for (int i = 0; i < filas_.size(); ++i)
        visibles_[i] = i;
    filtrado_ = false;
    if (columnaOrden_ >= 0) Ordena(campos_[columnaOrden_], ascendente_);
    actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

void Recordset::Ordena(const QString& campo, bool ascendente) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
    columnaOrden_ = c;
    ascendente_ = ascendente;
    const QVector<QString>& col = ColumnaPlegada(c);
    auto menor = [&](int a, int b) {
        const QVariant& va = filas_[a][c];
        const QVariant& vb = filas_[b][c];
        if (va.isNull() != vb.isNull()) return va.isNull();
        bool na = false, nb = false;
        const double da = va.toDouble(&na), db = vb.toDouble(&nb);
        if (na && nb && va.typeId() != QMetaType::QString && vb.typeId() != QMetaType::QString)
            return da < db;
        if (na && nb) return da < db;
        return QString::compare(col[a], col[b]) < 0;
    };
    const int marca = Bookmark();
    std::stable_sort(visibles_.begin(), visibles_.end(),
                     [&](int a, int b) { return ascendente ? menor(a, b) : menor(b, a); });
    if (marca < 0 || !IrAMarcador(marca)) actual_ = visibles_.isEmpty() ? -1 : 0;
    emit cambiado();
}

Recordset::Marcador Recordset::Bookmark() const {
    if (actual_ < 0 || actual_ >= visibles_.size()) return -1;
    return visibles_[actual_];
}

bool Recordset::IrAMarcador(Marcador m) {
    const int p = visibles_.indexOf(m);
    if (p < 0) return false;
    actual_ = p;
    return true;
}

bool Recordset::Busca(const QString& campo, const QVariant& valor) {
    const int c = IndiceCampo(campo);
    if (c < 0) throw ErrorTavelo(QStringLiteral("No se encuentra el campo %1.").arg(campo), 3265);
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
