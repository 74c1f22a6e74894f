/*
 * Presents a Recordset to Qt's views as a table and adds, after the set's own columns, deferred
 * ones read from another table by key. A cell asked of data comes from the set or, past its last
 * field, from Diferido, which has LeeBloque fetch a block of rows when the key is not yet in
 * leidas_. The set's cambiado signal leads to Refresca, which drops those deferred values and
 * resets the view.
 */
#include "core/database/recordsetmodel.h"
#include "core/database/conexion.h"
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace {

// Rows of a deferred read: a screenful and more, few enough for one statement's values.
constexpr int FilasPorBloque = 128;

} // namespace

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

// The old set is disconnected before it is let go, so that its later changes no longer reset this
// model. A null set gives an empty table.
void RecordsetModel::EstableceRecordset(RsPtr rs) {
    beginResetModel();
    if (conexion_) disconnect(conexion_);
    rs_ = std::move(rs);
    leidas_.clear();
    if (rs_) conexion_ = connect(rs_.get(), &Recordset::cambiado, this, &RecordsetModel::Refresca);
    endResetModel();
}

void RecordsetModel::ColumnasDiferidas(const QString& tabla, const QString& clave,
                                       const QStringList& campos) {
    beginResetModel();
    tablaDiferida_ = tabla;
    claveDiferida_ = clave;
    diferidas_ = campos;
    // The stored values are laid out in the order of the former fields, so they cannot serve the
    // new ones.
    leidas_.clear();
    endResetModel();
}

int RecordsetModel::IndiceColumna(const QString& campo) const {
    if (!rs_) return -1;
    const int i = rs_->IndiceCampo(campo);
    if (i >= 0) return i;
    // Deferred columns are numbered on from the set's own: with 5 fields in the set, the second
    // deferred one is column 6.
    for (int k = 0; k < diferidas_.size(); ++k)
        if (diferidas_[k].compare(campo, Qt::CaseInsensitive) == 0) return rs_->CantidadCampos() + k;
    return -1;
}

QVariant RecordsetModel::Diferido(int fila, int columna) const {
    const int clave = rs_->IndiceCampo(claveDiferida_);
    if (clave < 0) return {};
    const QString k = rs_->ValorEn(fila, clave).toString();
    auto it = leidas_.constFind(k);
    if (it == leidas_.cend()) {
        LeeBloque(fila);
        // Looked up again because LeeBloque inserts into the hash, which can invalidate the
        // earlier iterator.
        it = leidas_.constFind(k);
    }
    return it == leidas_.cend() ? QVariant() : it->value(columna);
}

void RecordsetModel::LeeBloque(int fila) const {
    const int clave = rs_->IndiceCampo(claveDiferida_);
    // Whole division finds the start of the block: row 300 gives 2 * 128 = 256, and the block runs
    // up to row 383 or the last one.
    const int desde = fila / FilasPorBloque * FilasPorBloque;
    const int hasta = std::min(desde + FilasPorBloque, rs_->RecordCount());
    QVariantList claves;
    QString marcas;
    for (int f = desde; f < hasta; ++f) {
        const QVariant v = rs_->ValorEn(f, clave);
        // A row the table no longer holds stays empty instead of being asked for again.
        if (v.isNull() || leidas_.contains(v.toString())) continue;
        // The empty entry also keeps a key repeated within the block from being asked for twice.
        // Keys are stored as text, the form in which Diferido looks them up.
        leidas_.insert(v.toString(), {});
        claves << v;
        marcas += claves.size() == 1 ? QStringLiteral("?") : QStringLiteral(", ?");
    }
    // With no key left to ask for, the statement would end in an empty IN list.
    if (claves.isEmpty()) return;
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    // The key is selected first, so deferred field c is found at result column c + 1.
    q.prepare(QStringLiteral("SELECT ") + claveDiferida_ + QStringLiteral(", ") +
              diferidas_.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tablaDiferida_ +
              QStringLiteral(" WHERE ") + claveDiferida_ + QStringLiteral(" IN (") + marcas +
              QLatin1Char(')'));
    for (const QVariant& v : claves)
        q.addBindValue(v);
    // Drawing cannot stop for an error: the cells stay empty, as for a row deleted meanwhile.
    if (!q.exec()) return;
    while (q.next()) {
        QVector<QVariant> valores(diferidas_.size());
        for (int c = 0; c < diferidas_.size(); ++c)
            valores[c] = q.value(c + 1);
        leidas_.insert(q.value(0).toString(), std::move(valores));
    }
}

void RecordsetModel::EstableceTitulos(const QStringList& titulos) {
    titulos_ = titulos;
    // With no columns the last section would be -1, which is no valid range to announce.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The signal does not tell a filter or a sort from a new read, so the deferred values are dropped
// in every case.
void RecordsetModel::Refresca() {
    beginResetModel();
    leidas_.clear();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() || !rs_ ? 0 : rs_->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_ ? 0 : rs_->CantidadCampos() + int(diferidas_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!rs_ || !index.isValid()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int propias = rs_->CantidadCampos();
    const QVariant v = index.column() < propias ? rs_->ValorEn(index.row(), index.column())
                                                : Diferido(index.row(), index.column() - propias);
    // Null becomes an empty text for display and for editing alike.
    if (v.isNull()) return QString();
    if (role == Qt::DisplayRole) {
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::QString) {
            // SQLite keeps dates as ISO text; show them as the workstation does.
            const QString s = v.toString();
            // "2024-05-03" is shown as "03/05/2024", while a text of that shape that is no real
            // date, such as "2024-13-40", is shown as it stands. The edit role skips this and gets
            // the stored value.
            if (s.size() == 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-')) {
                const QDate d = QDate::fromString(s, Qt::ISODate);
                if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
            }
        }
    }
    return v;
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal) {
        // A null caption falls back to the field name, but one that is empty without being null is
        // shown blank.
        if (section < titulos_.size() && !titulos_[section].isNull()) return titulos_[section];
        if (rs_ && section >= rs_->CantidadCampos()) return diferidas_.value(section - rs_->CantidadCampos());
        if (rs_) return rs_->NombreCampo(section);
        return {};
    }
    return section + 1;
}
