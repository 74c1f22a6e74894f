/*
 * Runs a searchable grid on widgets that belong to the caller. Abre loads a Recordset into the
 * model, and Filtra and OrdenaPorColumna then change that same Recordset, which the model and this
 * object share. After each of these the first row becomes current again, and Resultado reads the
 * chosen value from the Recordset by the grid's current row.
 */
#include "core/shell/listabusqueda.h"

#include "core/base/modzelt.h"
#include "core/database/recordsetmodel.h"
#include "core/screens/escala.h"
#include "core/screens/numeroscompletos.h"
#include "core/shell/dibujos.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace ModZelt;

namespace {
class Centrado : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignCenter;
    }
};
} // namespace

ListaBusqueda::ListaBusqueda(QTableView* grilla, QLineEdit* filtro, QRadioButton* alPrincipio, QLabel* total,
                             QObject* parent)
    : QObject(parent), grilla_(grilla), filtro_(filtro), alPrincipio_(alPrincipio), total_(total),
      modelo_(new RecordsetModel(this)) {
    grilla_->setModel(modelo_);
    grilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla_->setSortingEnabled(false);
    grilla_->horizontalHeader()->setSectionsClickable(true);
    grilla_->horizontalHeader()->setMinimumSectionSize(0);
    // The grid rebuilds its columns whenever the list changes; the widths follow.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &ListaBusqueda::AplicaAnchos);
    // A code or a document number is never cut: its column widens instead.
    NumerosCompletos(grilla_);
}

void ListaBusqueda::Abre(const QString& consulta, const QVector<int>& anchosTwips, int columnaCentrada) {
    // The old list is detached and closed before the widths change, so the new ones are not
    // applied to its columns.
    Libera();
    ascendente_ = true;
    usarAnchos_ = AnchoColumnasFijo;
    anchos_ = anchosTwips;
    if (columnaCentrada >= 0) grilla_->setItemDelegateForColumn(columnaCentrada, new Centrado(grilla_));
    auto rs = std::make_shared<Recordset>();
    // A list that grows with the practice is read as far as it is shown.
    if (const auto porPartes = ConsultaRegistrada(consulta))
        rs->AbrePorPartes(*porPartes);
    else
        rs->Abre(consulta);
    rs_ = std::move(rs);
    modelo_->EstableceRecordset(rs_);
    AplicaAnchos();
    PrimeraFila();
    ActualizaTotal();
}

// Widths are matched to columns by position, and columns past the end of the list keep their own.
// A width of 0 hides its column, whose value Resultado can still read because it asks the
// Recordset and not the grid.
void ListaBusqueda::AplicaAnchos() {
    if (!usarAnchos_) return;
    QHeaderView* h = grilla_->horizontalHeader();
    for (int i = 0; i < anchos_.size() && i < h->count(); ++i) {
        const int px = Px(anchos_[i]);
        grilla_->setColumnHidden(i, px == 0);
        if (px > 0) h->resizeSection(i, px);
    }
}

void ListaBusqueda::PrimeraFila() {
    if (!rs_) return;
    if (rs_->RecordCount() > 0) {
        rs_->MoveFirst();
        grilla_->setCurrentIndex(modelo_->index(0, 0));
        grilla_->selectRow(0);
    }
}

void ListaBusqueda::ActualizaTotal() {
    total_->setText(QString::number(rs_ ? rs_->RecordCount() : 0));
}

// The text filters by the start of the field or by any part of it, as the radio button says. When
// no row is left the box takes another background colour, and the next text that finds rows
// restores it.
void ListaBusqueda::Filtra(const QString& campo, const QString& texto, const QVector<int>& anchosReleida) {
    if (!rs_) return;
    if (!texto.trimmed().isEmpty()) {
        rs_->Filtra(campo, texto,
                    alPrincipio_->isChecked() ? Recordset::Coincidencia::Empieza
                                              : Recordset::Coincidencia::Contiene);
    } else {
        // An empty box reads the list again from the database (when it may have changed).
        anchos_ = anchosReleida;
        rs_->ReleeSiCambio();
        AplicaAnchos();
    }
    PrimeraFila();
    QPalette p = filtro_->palette();
    p.setColor(QPalette::Base,
               rs_->RecordCount() == 0 ? Dibujos::ColorVB(0x0000FF) : Dibujos::ColorVB(0xFFFFFF));
    filtro_->setPalette(p);
    ActualizaTotal();
}

// A new field starts ascending and a repeated one flips the flag. With "Nombre" as the previous
// field and the flag true, a click on "Nombre" gives false, and a click on "Codigo" after that
// gives true.
bool ListaBusqueda::SiguienteOrden(const QString& campo, QString& anterior, bool& ascendente) {
    if (campo != anterior)
        ascendente = true;
    else
        ascendente = !ascendente;
    anterior = campo;
    return ascendente;
}

void ListaBusqueda::OrdenaPorColumna(int columna, QString& anterior) {
    // The header can report a column while no list is open, or one outside the Recordset's fields;
    // such clicks leave the previous field and the flag as they were.
    if (!rs_ || columna < 0 || columna >= rs_->CantidadCampos()) return;
    const QString campo = rs_->NombreCampo(columna);
    const bool asc = SiguienteOrden(campo, anterior, ascendente_);
    rs_->Ordena(campo, asc);
    PrimeraFila();
}

QString ListaBusqueda::Resultado(const QString& campo) const {
    if (!rs_ || rs_->RecordCount() == 0) return QStringLiteral("0");
    const int columna = rs_->IndiceCampo(campo);
    if (columna < 0) return QStringLiteral("0");
    // Without a valid current row the first one is used; the list is known to have rows at this
    // point.
    int fila = grilla_->currentIndex().isValid() ? grilla_->currentIndex().row() : 0;
    if (fila < 0 || fila >= rs_->RecordCount()) fila = 0;
    const QVariant v = rs_->ValorEn(fila, columna);
    if (v.isNull()) return QStringLiteral("0");
    // Whole numbers come back as plain digits.
    bool ok = false;
    // A numeric 12.0 returns "12" and 12.5 keeps its decimals, while a text such as "007" skips
    // the conversion and keeps its zeros.
    const double d = v.toDouble(&ok);
    QString t =
        ok && v.typeId() != QMetaType::QString && d == qint64(d) ? QString::number(qint64(d)) : v.toString();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The model lets go of the Recordset before it is closed, so the grid does not read from a closed
// list. Calling it with nothing open is harmless.
void ListaBusqueda::Libera() {
    modelo_->EstableceRecordset(nullptr);
    if (rs_) rs_->Cierra();
    rs_.reset();
}
