#pragma once
#include "core/database/recordset.h"
#include <QAbstractTableModel>
#include <QPointer>

// Table model over a result set, for the browse grids. Dates show as dd/mm/yyyy.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RecordsetModel(QObject* parent = nullptr);
    void EstableceRecordset(RsPtr rs);
    RsPtr Rs() const { return rs_; }
    // Header captions by column; columns without one show the field name.
    void EstableceTitulos(const QStringList& titulos);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

  private:
    void Refresca();
    RsPtr rs_;
    QStringList titulos_;
    QMetaObject::Connection conexion_;
};
