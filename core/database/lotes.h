#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Many rows inserted into one table on the shared connection: they go in batches, each
// one statement of several rows with every value bound, so thousands of rows take a few
// round trips. Names of the table and columns come from code.
class InsercionLotes {
  public:
    // At most 'filasPorLote' rows a statement, fewer when a row has so many columns that
    // the engine's limit of bound values would be passed.
    InsercionLotes(const QString& tabla, const QStringList& columnas, int filasPorLote = 200);
    // A row's values, one per column in their order. Raises ErrorTavelo with the
    // database's text when a batch is refused.
    void Agrega(const QVariantList& valores);
    // Inserts the rows still waiting. Rows not yet inserted when the object goes are lost.
    void Termina();

    InsercionLotes(const InsercionLotes&) = delete;
    InsercionLotes& operator=(const InsercionLotes&) = delete;

  private:
    QString Sentencia(int filas) const;
    void Inserta(QSqlQuery& q, int filas);

    QSqlDatabase db_;
    QString tabla_;
    QStringList columnas_;
    int filasPorLote_ = 1;
    QSqlQuery lote_;
    bool preparado_ = false;
    QVariantList pendientes_;
};
