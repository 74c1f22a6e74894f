#include "core/database/recordsetmodel.h"
#include <QDate>
#include <QDateTime>

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::EstableceRecordset(RsPtr rs) {
    beginResetModel();
    if (conexion_) disconnect(conexion_);
    rs_ = std::move(rs);
    if (rs_) conexion_ = connect(rs_.get(), &Recordset::cambiado, this, &RecordsetModel::Refresca);
    endResetModel();
}

void RecordsetModel::EstableceTitulos(const QStringList& titulos) {
    titulos_ = titulos;
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void RecordsetModel::Refresca() {
    beginResetModel();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_ ? 0 : rs_->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !rs_ ? 0 : rs_->CantidadCampos();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!rs_ || !index.isValid()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const QVariant v = rs_->ValorEn(index.row(), index.column());
    if (v.isNull()) return QString();
    if (role == Qt::DisplayRole) {
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::QString) {
            // SQLite keeps dates as ISO text; show them as the workstation does.
            const QString s = v.toString();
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
        if (section < titulos_.size() && !titulos_[section].isNull()) return titulos_[section];
        if (rs_) return rs_->NombreCampo(section);
        return {};
    }
    return section + 1;
}
