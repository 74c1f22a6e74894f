#pragma once
#include "core/database/recordset.h"
#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

// Table model over a result set, for the browse grids. Dates show as dd/mm/yyyy.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RecordsetModel(QObject* parent = nullptr);
    void EstableceRecordset(RsPtr rs);
    RsPtr Rs() const { return rs_; }
    // Header captions by column; columns without one show the field name.
    void EstableceTitulos(const QStringList& titulos);
    // Columns after the set's own, read from the database only for the rows drawn: the
    // fields 'campos' of 'tabla', by its key 'clave' (a field of the set), a block of rows
    // at a time. A long list then opens without reading them all; what was read is dropped
    // whenever the set changes. An empty list of fields takes them away.
    void ColumnasDiferidas(const QString& tabla, const QString& clave, const QStringList& campos);
    // A column by field name (ignoring case), the set's first, then the deferred ones; -1
    // when there is none.
    int IndiceColumna(const QString& campo) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

  private:
    void Refresca();
    // The value of deferred column 'columna' at a visible row; its block is read when absent.
    QVariant Diferido(int fila, int columna) const;
    void LeeBloque(int fila) const;

    RsPtr rs_;
    QStringList titulos_;
    QMetaObject::Connection conexion_;
    QString tablaDiferida_, claveDiferida_;
    QStringList diferidas_;
    mutable QHash<QString, QVector<QVariant>> leidas_; // by key text; empty: no such row
};
