#pragma once
#include "core/database/recordset.h"
#include <QObject>
#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class RecordsetModel;

// What the two lookup dialogs share: the list of ConsultaBusqueda, its filter, the header
// sort and the column widths.
class ListaBusqueda : public QObject {
    Q_OBJECT
  public:
    ListaBusqueda(QTableView* grilla, QLineEdit* filtro, QRadioButton* alPrincipio, QLabel* total,
                  QObject* parent);

    // Opens the query (the first row current) with the widths of the opening; the values of
    // column 'columnaCentrada' are centred (none when it is negative).
    void Abre(const QString& consulta, const QVector<int>& anchosTwips, int columnaCentrada);
    // The filter box's text changed. 'anchosReleida' are the widths after a re-read.
    void Filtra(const QString& campo, const QString& texto, const QVector<int>& anchosReleida);
    // A header click: the sort sequence of the previous field ('anterior', kept by the
    // dialog for the whole run) and the ascending flag.
    void OrdenaPorColumna(int columna, QString& anterior);
    // The current row's value of the column as text; "0" when the list is empty or the
    // value is empty.
    QString Resultado(const QString& campo) const;
    void Libera();

    RsPtr Rs() const { return rs_; }
    bool Ascendente() const { return ascendente_; }

    // The sort step alone: given the previous field and the ascending flag, the order of
    // a click on 'campo' (true = ascending); updates both.
    static bool SiguienteOrden(const QString& campo, QString& anterior, bool& ascendente);

  private:
    void AplicaAnchos();
    void PrimeraFila();
    void ActualizaTotal();

    QTableView* grilla_;
    QLineEdit* filtro_;
    QRadioButton* alPrincipio_;
    QLabel* total_;
    RecordsetModel* modelo_;
    RsPtr rs_;
    QVector<int> anchos_;
    bool usarAnchos_ = false;
    bool ascendente_ = true;
};
