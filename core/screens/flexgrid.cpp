/*
 * Lays a numbering that counts the header as row 0 over Qt's table, whose own rows start below the
 * header. FilaQt and FilaFlex convert between the two, and row 0 lives in the header items while
 * there is a fixed row. Writes to a single cell go through Celda, which makes a missing item, and
 * reads through CeldaSiExiste, which does not. Changes of text or of the row and column counts
 * call Desordenado, so that the merged cells are rebuilt once, later; Redraw(false) holds back
 * both painting and that rebuild. The current cell is fila_ and columna_, moved by code in MueveA
 * and by the user in CambioActual, with moviendo_ keeping one from answering the other.
 */
#include "core/screens/flexgrid.h"

#include "core/screens/lineastexto.h"

#include "core/base/error.h"
#include "core/screens/numeroscompletos.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace {

// EstableceImagen stores a cell's picture under this role and the delegate reads it back from
// there. Qt leaves the roles from UserRole up to the application.
constexpr int RolImagen = Qt::UserRole + 70;
constexpr double TwipsPorPixel = 15.0;
const Qt::Alignment AlineacionGeneral = Qt::AlignLeft | Qt::AlignVCenter;

// Rounds to the nearest pixel: 100 twips are 6.67 pixels and give 7. Reading a size back
// multiplies the pixels, so those 100 twips return as 105.
int Pixeles(int twips) {
    return static_cast<int>(std::lround(twips / TwipsPorPixel));
}

// Fixed cells take the button colour unless a colour was set; pictures are drawn centred.
class DelegadoFlex : public QStyledItemDelegate {
  public:
    DelegadoFlex(FlexGrid* grilla) : QStyledItemDelegate(grilla), grilla_(grilla) {}

    // Paints in three layers: the grey of a fixed cell, then Qt's own text and background, then
    // the picture on top.
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        // The header is not part of the model, so with a fixed row the model's row 0 is the grid's
        // row 1.
        const int fila = indice.row() + (grilla_->FixedRows() >= 1 ? 1 : 0);
        const bool fija = fila < grilla_->FixedRows() || indice.column() < grilla_->FixedCols();
        // Must come before the base paint, which would otherwise have its text covered. A cell
        // with a colour of its own is left to the base paint.
        if (fija && !indice.data(Qt::BackgroundRole).isValid())
            p->fillRect(opcion.rect, opcion.palette.button());
        QStyledItemDelegate::paint(p, opcion, indice);
        const QVariant imagen = indice.data(RolImagen);
        if (imagen.isValid()) {
            const QPixmap px = imagen.value<QPixmap>();
            if (!px.isNull()) {
                // The size is in logical pixels: a pixmap 32 pixels wide with a device ratio of 2
                // takes 16.
                QRect r(QPoint(0, 0), px.deviceIndependentSize().toSize());
                r.moveCenter(opcion.rect.center());
                p->save();
                // A picture larger than its cell is cut at the cell's edges instead of running
                // over its neighbours.
                p->setClipRect(opcion.rect);
                p->drawPixmap(r, px);
                p->restore();
            }
        }
    }

  private:
    FlexGrid* grilla_;
};

// Does not return, so callers use it as the last step of a failed check. The message gives the
// grid's numbering, header included.
[[noreturn]] void FueraDeRango(int fila, int columna) {
    throw ErrorTavelo(
        QStringLiteral("Subíndice fuera del intervalo (fila %1, columna %2)").arg(fila).arg(columna),
        ErrorTavelo::IndiceFueraDeRango);
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new DelegadoFlex(this));
    verticalHeader()->hide();
    // Lets rows be as low as the code asks; otherwise the style's minimum section size would hold
    // them up.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Compact rows as the original grid drew them (240 twips at its usual font).
    altoFila_ = std::max(16, fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(altoFila_);
    Cols(2);
    Rows(2);
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::CambioActual);
    // A row's merge flag belongs to the row: it goes with it when rows before it are
    // removed or inserted, as its texts and formats do.
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int primera, int ultima) {
                // A Qt row becomes an index into the flags, which count the header: with one,
                // removing Qt rows 2 to 3 drops flags 3 and 4. The list may be shorter than the
                // grid, hence the bound on the count.
                const int desde = FilaFlex(primera);
                if (desde < mergeFilas_.size())
                    mergeFilas_.remove(desde,
                                       std::min<qsizetype>(ultima - primera + 1, mergeFilas_.size() - desde));
            });
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int primera, int ultima) {
                const int desde = FilaFlex(primera);
                // Rows inserted past the end of the list need no entry, because MergeRow reads a
                // missing flag as false.
                if (desde < mergeFilas_.size()) mergeFilas_.insert(desde, ultima - primera + 1, false);
            });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    ModZelt::NumerosCompletos(this);
}

int FlexGrid::Rows() const {
    return rowCount() + (Encabezado() ? 1 : 0);
}

void FlexGrid::Rows(int n) {
    // The count includes the fixed rows, so it cannot go below them. With a header, Rows(5) gives
    // Qt four rows.
    if (n < fijasFilas_ || n < 0)
        throw ErrorTavelo(QStringLiteral("Valor no válido para la cantidad de filas: %1").arg(n),
                          ErrorTavelo::ValorInvalido);
    const int antes = rowCount();
    setRowCount(n - (Encabezado() ? 1 : 0));
    // Only the added rows lack their fixed cells; the earlier ones are skipped.
    if (rowCount() > antes) AplicaFijas(antes);
    // Keeps the current row within the grid, or at 0 when no row is left. CompruebaCelda then
    // refuses the cell, as there is none.
    if (fila_ >= n) fila_ = std::max(n - 1, 0);
    Desordenado();
}

int FlexGrid::Cols() const {
    return columnCount();
}

void FlexGrid::Cols(int n) {
    if (n < fijasColumnas_ || n < 0)
        throw ErrorTavelo(QStringLiteral("Valor no válido para la cantidad de columnas: %1").arg(n),
                          ErrorTavelo::ValorInvalido);
    const int antes = columnCount();
    setColumnCount(n);
    // Without a header item Qt would show the column's number.
    for (int c = antes; c < n; ++c) {
        // Other methods count on a header item in each column: Celda and CeldaSiExiste return it
        // for row 0, and FixedRows writes to it without a test.
        auto* h = new QTableWidgetItem();
        h->setTextAlignment(ColAlignment(c));
        setHorizontalHeaderItem(c, h);
    }
    // New columns cross the existing rows too, so the fixed rows are completed from the first one
    // on.
    if (n > antes) AplicaFijas();
    if (columna_ >= n) columna_ = std::max(n - 1, 0);
    Desordenado();
}

// Only a step between no fixed row and at least one moves data, as row 0 then changes place
// between header and table. Rows() stays the same: five rows are four Qt rows with a header and
// five without.
void FlexGrid::FixedRows(int n) {
    if (n < 0 || n > Rows())
        throw ErrorTavelo(QStringLiteral("Valor no válido para las filas fijas: %1").arg(n),
                          ErrorTavelo::ValorInvalido);
    const bool teniaEncabezado = Encabezado();
    const bool tendra = n >= 1;
    if (teniaEncabezado && !tendra) {
        // fijasFilas_ still has its old value here, so FilaQt would give the former mapping. The
        // moves in both branches therefore use Qt's row numbers directly.
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            auto* item =
                new QTableWidgetItem(horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString());
            item->setTextAlignment(ColAlignment(c));
            setItem(0, c, item);
            horizontalHeaderItem(c)->setText(QString());
        }
        horizontalHeader()->hide();
    } else if (!teniaEncabezado && tendra) {
        if (rowCount() == 0) setRowCount(1);
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* item = this->item(0, c);
            horizontalHeaderItem(c)->setText(item ? item->text() : QString());
        }
        removeRow(0);
        horizontalHeader()->show();
    }
    fijasFilas_ = n;
    // Has to follow the new fijasFilas_, which decides both the row mapping and which cells are
    // fixed.
    AplicaFijas();
    // Takes the current row out of the fixed ones, if any other row exists to receive it.
    if (fila_ < n && n < Rows()) fila_ = n;
    Desordenado();
}

void FlexGrid::FixedCols(int n) {
    if (n < 0 || n > Cols())
        throw ErrorTavelo(QStringLiteral("Valor no válido para las columnas fijas: %1").arg(n),
                          ErrorTavelo::ValorInvalido);
    fijasColumnas_ = n;
    AplicaFijas();
    if (columna_ < n && n < Cols()) columna_ = n;
}

// The common gate for cell access, in grid numbering. Methods that take only a row or a column
// pass 0 for the other, so they also throw on a grid without any column or row.
void FlexGrid::CompruebaCelda(int fila, int columna) const {
    if (fila < 0 || fila >= Rows() || columna < 0 || columna >= Cols()) FueraDeRango(fila, columna);
}

// Returns null for a table cell that has no item yet. Readers must test for it and fall back to a
// default, which keeps reading a large sparse grid from filling it with items.
const QTableWidgetItem* FlexGrid::CeldaSiExiste(int fila, int columna) const {
    CompruebaCelda(fila, columna);
    if (EsCabecera(fila)) return horizontalHeaderItem(columna);
    return item(FilaQt(fila), columna);
}

void FlexGrid::PreparaCelda(QTableWidgetItem* item, int fila, int columna) const {
    const bool fija = fila < fijasFilas_ || columna < fijasColumnas_;
    const Qt::ItemFlags banderas = fija ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Setting flags makes the item report a change to its model, so equal flags are left alone.
    if (item->flags() != banderas) item->setFlags(banderas);
}

// After the range check it gives an item for any valid cell. The table owns the item, so callers
// may change it but not delete it.
QTableWidgetItem* FlexGrid::Celda(int fila, int columna) {
    CompruebaCelda(fila, columna);
    if (EsCabecera(fila)) return horizontalHeaderItem(columna);
    QTableWidgetItem* it = item(FilaQt(fila), columna);
    if (!it) {
        it = new QTableWidgetItem();
        it->setTextAlignment(ColAlignment(columna));
        // Alignment and flags are set before the item enters the table, while it has no model to
        // notify.
        PreparaCelda(it, fila, columna);
        setItem(FilaQt(fila), columna, it);
    }
    return it;
}

// Gives existing items the flags for their present place and creates the missing fixed ones. Call
// it once fijasFilas_ and fijasColumnas_ have their new values. A row without items and with one
// fixed column costs two steps: column 0 is created and column 1 ends the row.
void FlexGrid::AplicaFijas(int desde) {
    for (int fq = desde; fq < rowCount(); ++fq) {
        const int fila = FilaFlex(fq);
        for (int c = 0; c < columnCount(); ++c) {
            const bool fija = fila < fijasFilas_ || c < fijasColumnas_;
            if (QTableWidgetItem* it = item(fq, c))
                PreparaCelda(it, fila, c);
            else if (fija)
                Celda(fila, c);
            else if (c >= fijasColumnas_ && fila >= fijasFilas_)
                break; // cells past the fixed ones without an item need nothing
        }
    }
}

QString FlexGrid::TextMatrix(int fila, int columna) const {
    const QTableWidgetItem* it = CeldaSiExiste(fila, columna);
    return it ? it->text() : QString();
}

void FlexGrid::TextMatrix(int fila, int columna, const QString& texto) {
    Celda(fila, columna)->setText(texto);
    // A number never shows cut, in or out of view.
    if (!EsCabecera(fila)) ModZelt::EnsanchaParaNumero(this, model()->index(FilaQt(fila), columna));
    Desordenado();
}

// The callbacks get grid row numbers and must not add or remove rows or columns: the model is
// silent while they run, so the view would not learn of it. An empty range, with 'hasta' below
// 'desde', does nothing.
void FlexGrid::LlenaFilas(int desde, int hasta, const std::function<QString(int, int)>& texto,
                          const std::function<QColor(int)>& fondo) {
    if (hasta < desde) return;
    CompruebaCelda(desde, 0);
    CompruebaCelda(hasta, 0);
    // The header has no Qt row: FilaQt(0) would be -1. Checking the first row is enough, as the
    // range only goes up.
    if (EsCabecera(desde)) FueraDeRango(desde, 0);
    {
        // One change for the whole range instead of one per cell and format: the model's
        // signals wait until every cell is set.
        const QSignalBlocker silencio(model());
        for (int f = desde; f <= hasta; ++f) {
            const QColor color = fondo(f);
            for (int c = 0; c < columnCount(); ++c) {
                const QString t = texto(f, c);
                QTableWidgetItem* it = item(FilaQt(f), c);
                const bool nueva = !it;
                if (nueva) {
                    it = new QTableWidgetItem();
                    it->setTextAlignment(ColAlignment(c));
                    PreparaCelda(it, f, c);
                }
                // An existing cell takes an empty text too, or its old one would stay.
                if (!nueva || !t.isEmpty()) it->setText(t);
                it->setBackground(color);
                // The item goes in before the width check below, which looks the cell up by its
                // index.
                if (nueva) setItem(FilaQt(f), c, it);
                if (!t.isEmpty() && !isColumnHidden(c) && ModZelt::PodriaNoCaber(this, c, t, font()))
                    ModZelt::EnsanchaParaNumero(this, model()->index(FilaQt(f), c));
            }
        }
    }
    // Sent after the blocker's scope has closed; inside it the signal would be swallowed and the
    // view would keep showing the old cells.
    emit model()->dataChanged(model()->index(FilaQt(desde), 0),
                              model()->index(FilaQt(hasta), columnCount() - 1));
    Desordenado();
}

// For "<Name|>Total;|A|B" it sets two columns, the first left and the second right aligned,
// captions Name and Total, then three rows with A and B in column 0 of rows 1 and 2. Only the
// first ';' separates the two parts.
void FlexGrid::FormatString(const QString& formato) {
    const int punto = formato.indexOf(QLatin1Char(';'));
    const QStringList columnas = (punto >= 0 ? formato.left(punto) : formato).split(QLatin1Char('|'));
    const QStringList filas = punto >= 0 ? formato.mid(punto + 1).split(QLatin1Char('|')) : QStringList();
    auto separa = [](const QString& s, Qt::Alignment* a) {
        if (!s.isEmpty()) {
            const QChar c = s.at(0);
            if (c == QLatin1Char('<'))
                *a = Qt::AlignLeft | Qt::AlignVCenter;
            else if (c == QLatin1Char('^'))
                *a = Qt::AlignHCenter | Qt::AlignVCenter;
            else if (c == QLatin1Char('>'))
                *a = Qt::AlignRight | Qt::AlignVCenter;
            // The alignment starts empty and stays so without a mark, so a caption such as "Total"
            // keeps its first letter and its column keeps its alignment.
            if (*a) return s.mid(1);
        }
        return s;
    };
    Cols(std::max<int>(columnas.size(), fijasColumnas_));
    for (int c = 0; c < columnas.size(); ++c) {
        Qt::Alignment a;
        const QString titulo = separa(columnas.at(c), &a);
        // The alignment is stored only when the caption has a mark. The mark itself is already off
        // the text that is shown and measured below.
        if (a) ColAlignment(c, a);
        if (fijasFilas_ >= 1) TextMatrix(0, c, titulo);
        // Each column fits its caption, as the format string did.
        if (!titulo.isEmpty() && !isColumnHidden(c))
            setColumnWidth(c, fontMetrics().horizontalAdvance(titulo) +
                                  2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 6);
    }
    if (filas.size() > 1) {
        // Sets the count in both directions: a longer grid loses its rows past the captions. Entry
        // 0, before the first '|', belongs to row 0 and is not written.
        Rows(std::max<int>(filas.size(), fijasFilas_));
        for (int f = 1; f < filas.size(); ++f) {
            Qt::Alignment a;
            TextMatrix(f, 0, separa(filas.at(f), &a));
        }
    }
}

int FlexGrid::ColWidth(int columna) const {
    CompruebaCelda(0, columna);
    if (isColumnHidden(columna)) return 0;
    return static_cast<int>(columnWidth(columna) * TwipsPorPixel);
}

// Any negative value restores the default width, not just -1. Zero hides the column and leaves its
// width alone.
void FlexGrid::ColWidth(int columna, int twips) {
    CompruebaCelda(0, columna);
    if (twips == 0) {
        setColumnHidden(columna, true);
        return;
    }
    setColumnHidden(columna, false);
    setColumnWidth(columna, twips < 0 ? horizontalHeader()->defaultSectionSize() : Pixeles(twips));
}

int FlexGrid::RowHeight(int fila) const {
    CompruebaCelda(fila, 0);
    // The test is isHidden and not isVisible, which would also be false for a header whose window
    // has not been shown yet.
    if (EsCabecera(fila))
        return horizontalHeader()->isHidden()
                   ? 0
                   : static_cast<int>(horizontalHeader()->height() * TwipsPorPixel);
    if (isRowHidden(FilaQt(fila))) return 0;
    return static_cast<int>(rowHeight(FilaQt(fila)) * TwipsPorPixel);
}

void FlexGrid::RowHeight(int fila, int twips) {
    CompruebaCelda(fila, 0);
    if (EsCabecera(fila)) {
        horizontalHeader()->setVisible(twips != 0);
        if (twips > 0) {
            horizontalHeader()->setFixedHeight(Pixeles(twips));
        } else if (twips < 0) {
            // setFixedHeight set both the minimum and the maximum, so both are released for the
            // header to find its own height again.
            horizontalHeader()->setMinimumHeight(0);
            horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        return;
    }
    const int fq = FilaQt(fila);
    if (twips == 0) {
        setRowHidden(fq, true);
        return;
    }
    setRowHidden(fq, false);
    setRowHeight(fq, twips < 0 ? altoFila_ : Pixeles(twips));
}

void FlexGrid::RowHeightTexto(int fila, int columna, int twips) {
    // The height of one line is handed on in twips: with altoFila_ at 17 pixels, -1 becomes 255.
    const int una = twips < 0 ? static_cast<int>(altoFila_ * TwipsPorPixel) : twips;
    RowHeight(fila, ModZelt::AltoFilaCelda(this, columna, TextMatrix(fila, columna), una));
}

Qt::Alignment FlexGrid::ColAlignment(int columna) const {
    return alineaciones_.value(columna, AlineacionGeneral);
}

void FlexGrid::ColAlignment(int columna, Qt::Alignment a) {
    CompruebaCelda(0, columna);
    // The list grows only as far as needed: setting column 3 first makes four entries, the earlier
    // ones with the general alignment.
    while (alineaciones_.size() <= columna)
        alineaciones_.append(AlineacionGeneral);
    alineaciones_[columna] = a;
    if (QTableWidgetItem* h = horizontalHeaderItem(columna)) h->setTextAlignment(a);
    // Overwrites alignments set cell by cell in this column. Cells without an item take the new
    // one when Celda creates them.
    for (int fq = 0; fq < rowCount(); ++fq)
        if (QTableWidgetItem* it = item(fq, columna)) it->setTextAlignment(a);
}

// Code may make any existing row current, the header and fixed rows included; CambioActual does
// not let the user do so. A bad row throws before any signal.
void FlexGrid::Row(int fila) {
    CompruebaCelda(fila, columna_);
    MueveA(fila, columna_);
}

void FlexGrid::Col(int columna) {
    CompruebaCelda(fila_, columna);
    MueveA(fila_, columna);
}

void FlexGrid::MueveA(int fila, int columna) {
    // Setting the cell that is already current raises no signals.
    if (fila == fila_ && columna == columna_) return;
    // Raised while fila_ and columna_ still hold the old cell, so a handler reading Text() gets
    // the cell being left. EnterCell comes once the new one is in place.
    emit LeaveCell();
    fila_ = fila;
    columna_ = columna;
    // The calls to the selection model below reach CambioActual, which would raise the same
    // signals again without this flag.
    moviendo_ = true;
    // Moving the current cell from code does not scroll the grid.
    const bool desplaza = hasAutoScroll();
    setAutoScroll(false);
    // The header has no index in the model, so Qt is left without a current cell and only fila_
    // and columna_ tell where it is.
    if (EsCabecera(fila))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    else
        selectionModel()->setCurrentIndex(model()->index(FilaQt(fila), columna),
                                          QItemSelectionModel::ClearAndSelect);
    setAutoScroll(desplaza);
    moviendo_ = false;
    emit EnterCell();
    emit RowColChange();
    emit SelChange();
}

void FlexGrid::CambioActual(int filaQt, int columnaQt, int, int) {
    // Negative numbers mean Qt has no current cell, as after moving to the header; the grid keeps
    // its own.
    if (moviendo_ || filaQt < 0 || columnaQt < 0) return;
    int fila = FilaFlex(filaQt), columna = columnaQt;
    // The user cannot make a fixed cell current.
    if (columna < fijasColumnas_ && fijasColumnas_ < Cols()) columna = fijasColumnas_;
    if (fila < fijasFilas_ && fijasFilas_ < Rows()) fila = fijasFilas_;
    // With one fixed column, a click on column 0 of row 5 goes to column 1 of that row. Qt's
    // current cell is moved too, under moviendo_, since the change calls this method again.
    if (fila != FilaFlex(filaQt) || columna != columnaQt) {
        moviendo_ = true;
        setCurrentCell(FilaQt(fila), columna);
        moviendo_ = false;
    }
    // The redirected cell may be the one already current, and then nothing has changed for the
    // handlers.
    if (fila == fila_ && columna == columna_) return;
    emit LeaveCell();
    fila_ = fila;
    columna_ = columna;
    emit EnterCell();
    emit RowColChange();
    emit SelChange();
}

QRect FlexGrid::CellRect() const {
    if (EsCabecera(fila_)) {
        // The header is a widget of its own, so its positions are mapped to the grid from there;
        // table cells are mapped from the viewport.
        const int x = horizontalHeader()->sectionViewportPosition(columna_);
        return QRect(horizontalHeader()->mapTo(this, QPoint(x, 0)),
                     QSize(columnWidth(columna_), horizontalHeader()->height()));
    }
    QRect r = visualRect(model()->index(FilaQt(fila_), columna_));
    r.moveTopLeft(viewport()->mapTo(this, r.topLeft()));
    return r;
}

int FlexGrid::TopRow() const {
    // rowAt gives -1 when no row lies at the top of the viewport, as in an empty table; the first
    // row after the fixed ones then stands in.
    const int fq = rowAt(0);
    return fq < 0 ? fijasFilas_ : FilaFlex(fq);
}

void FlexGrid::TopRow(int fila) {
    CompruebaCelda(fila, 0);
    if (EsCabecera(fila)) return;
    // Qt scrolls to no cell of a hidden column: the row's first shown one stands for it.
    int columna = 0;
    // Stops at the last column even if that one is hidden too, so the index stays valid. With
    // columns 0 and 1 hidden it settles on 2.
    while (columna + 1 < columnCount() && isColumnHidden(columna))
        ++columna;
    scrollTo(model()->index(FilaQt(fila), columna), QAbstractItemView::PositionAtTop);
}

void FlexGrid::MuestraCelda(int fila, int columna) {
    CompruebaCelda(fila, columna);
    if (!EsCabecera(fila)) scrollTo(model()->index(FilaQt(fila), columna), QAbstractItemView::EnsureVisible);
}

void FlexGrid::EstableceFondo(int fila, int columna, const QColor& color) {
    Celda(fila, columna)->setBackground(color);
}

QColor FlexGrid::Fondo(int fila, int columna) const {
    const QTableWidgetItem* it = CeldaSiExiste(fila, columna);
    if (it && it->data(Qt::BackgroundRole).isValid()) return it->background().color();
    // The same default as the delegate paints: the button colour for fixed cells, the base colour
    // for the rest.
    const bool fija = fila < fijasFilas_ || columna < fijasColumnas_;
    return palette().color(fija ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::CellBackColor() const {
    return Fondo(fila_, columna_);
}
void FlexGrid::CellBackColor(const QColor& color) {
    EstableceFondo(fila_, columna_, color);
}

QColor FlexGrid::CellForeColor() const {
    const QTableWidgetItem* it = CeldaSiExiste(fila_, columna_);
    if (it && it->data(Qt::ForegroundRole).isValid()) return it->foreground().color();
    return palette().color(QPalette::Text);
}

void FlexGrid::CellForeColor(const QColor& color) {
    Celda(fila_, columna_)->setForeground(color);
}

bool FlexGrid::CellFontBold() const {
    const QTableWidgetItem* it = CeldaSiExiste(fila_, columna_);
    return it && it->data(Qt::FontRole).isValid() ? it->font().bold() : font().bold();
}

void FlexGrid::CellFontBold(bool negrita) {
    QTableWidgetItem* it = Celda(fila_, columna_);
    // Starts from the cell's font, or the grid's if it has none, so that only the weight changes.
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setBold(negrita);
    it->setFont(f);
}

Qt::Alignment FlexGrid::CellAlignment() const {
    const QTableWidgetItem* it = CeldaSiExiste(fila_, columna_);
    return it ? Qt::Alignment(it->textAlignment()) : ColAlignment(columna_);
}

void FlexGrid::CellAlignment(Qt::Alignment a) {
    Celda(fila_, columna_)->setTextAlignment(a);
}

QPixmap FlexGrid::CellPicture() const {
    return Imagen(fila_, columna_);
}

void FlexGrid::CellPicture(const QPixmap& imagen) {
    EstableceImagen(fila_, columna_, imagen);
}

QPixmap FlexGrid::Imagen(int fila, int columna) const {
    const QTableWidgetItem* it = CeldaSiExiste(fila, columna);
    return it ? it->data(RolImagen).value<QPixmap>() : QPixmap();
}

void FlexGrid::EstableceImagen(int fila, int columna, const QPixmap& imagen) {
    // A null picture is stored as an invalid value, which the delegate's isValid test skips.
    Celda(fila, columna)->setData(RolImagen, imagen.isNull() ? QVariant() : QVariant::fromValue(imagen));
}

void FlexGrid::MergeCells(Merge m) {
    merge_ = m;
    // A change of mode also removes the spans of the former one.
    combinacionPendiente_ = true;
    // Does not go through Desordenado, which returns at once under flexMergeNever and would leave
    // the old spans in place.
    if (redibuja_) ActualizaCombinaciones();
}

bool FlexGrid::MergeRow(int fila) const {
    return mergeFilas_.value(fila, false);
}

void FlexGrid::MergeRow(int fila, bool combina) {
    CompruebaCelda(fila, 0);
    while (mergeFilas_.size() <= fila)
        mergeFilas_.append(false);
    mergeFilas_[fila] = combina;
    Desordenado();
}

bool FlexGrid::MergeCol(int columna) const {
    return mergeColumnas_.value(columna, false);
}

void FlexGrid::MergeCol(int columna, bool combina) {
    CompruebaCelda(0, columna);
    while (mergeColumnas_.size() <= columna)
        mergeColumnas_.append(false);
    mergeColumnas_[columna] = combina;
    Desordenado();
}

// Gathers many changes into one rebuild: the first of 500 texts written in a row sets the flag and
// queues the call, and the others return at the top.
void FlexGrid::Desordenado() {
    if (merge_ == flexMergeNever || combinacionPendiente_) return;
    combinacionPendiente_ = true;
    if (redibuja_)
        QTimer::singleShot(0, this, [this] {
            // Checked again because things may have changed since it was queued: the rebuild may
            // be done already, or drawing may be suspended, in which case Redraw(true) does it.
            if (combinacionPendiente_ && redibuja_) ActualizaCombinaciones();
        });
}

void FlexGrid::ActualizaCombinaciones() {
    combinacionPendiente_ = false;
    // Comes before the return below, so that changing to flexMergeNever removes the spans.
    clearSpans();
    if (merge_ == flexMergeNever) return;
    const int filas = rowCount(), columnas = columnCount();
    auto texto = [this](int fq, int c) {
        const QTableWidgetItem* it = item(fq, c);
        return it ? it->text() : QString();
    };
    // Cells taken by a merge across a row cannot merge down a column too.
    QVector<char> cubierta(filas * columnas, 0);
    for (int fq = 0; fq < filas; ++fq) {
        if (!MergeRow(FilaFlex(fq))) continue;
        int inicio = 0;
        // Goes one past the last column to close the final run. For A, A, B, the change at column
        // 2 spans columns 0 and 1, and the end at 3 leaves B alone. Empty texts do not merge.
        for (int c = 1; c <= columnas; ++c) {
            const QString t0 = texto(fq, inicio);
            if (c < columnas && !t0.isEmpty() && texto(fq, c) == t0) continue;
            if (c - inicio > 1) {
                setSpan(fq, inicio, 1, c - inicio);
                for (int k = inicio; k < c; ++k)
                    cubierta[fq * columnas + k] = 1;
            }
            inicio = c;
        }
    }
    // Restricted merging: a column merges only where the nearest merging column to its
    // left merged too.
    const bool restringe = merge_ == flexMergeRestrictColumns || merge_ == flexMergeRestrictAll;
    // Each entry holds the first row of the run its row belongs to. Texts X, X, Y, Y give 0, 0, 2,
    // 2.
    QVector<int> grupoIzq(filas), grupo(filas);
    bool hayIzq = false;
    for (int c = 0; c < columnas; ++c) {
        if (!MergeCol(c)) continue;
        for (int fq = 0; fq < filas; ++fq)
            grupo[fq] = fq;
        int inicio = 0;
        for (int fq = 1; fq <= filas; ++fq) {
            const QString t0 = texto(inicio, c);
            // Under restriction, a column of four equal texts to the right of groups 0, 0, 2, 2
            // breaks at row 2, where the group on the left changes, and gives two spans of two
            // rows.
            const bool une = fq < filas && !t0.isEmpty() && !cubierta[fq * columnas + c] &&
                             !cubierta[inicio * columnas + c] && texto(fq, c) == t0 &&
                             (!restringe || !hayIzq || grupoIzq[fq] == grupoIzq[fq - 1]);
            if (une) {
                grupo[fq] = grupo[inicio];
                continue;
            }
            if (fq - inicio > 1) setSpan(inicio, c, fq - inicio, 1);
            inicio = fq;
        }
        // Unmarked columns are skipped before this point, so they do not break the chain between
        // merging ones.
        grupoIzq = grupo;
        hayIzq = true;
    }
}

// Calls are not counted: one Redraw(true) resumes drawing after any number of Redraw(false).
void FlexGrid::Redraw(bool redibuja) {
    redibuja_ = redibuja;
    setUpdatesEnabled(redibuja);
    if (redibuja) {
        // The merges held back are made before the repaint is asked for, so the grid shows them
        // straight away.
        if (combinacionPendiente_) ActualizaCombinaciones();
        viewport()->update();
    }
}

void FlexGrid::Clear() {
    clearContents();
    clearSpans();
    for (int c = 0; c < columnCount(); ++c) {
        // clearContents leaves the headers alone, so each gets a fresh item, without the old text
        // and formats but with its column's alignment.
        auto* h = new QTableWidgetItem();
        h->setTextAlignment(ColAlignment(c));
        setHorizontalHeaderItem(c, h);
    }
    // The fixed cells lost their items above and are made again here.
    AplicaFijas();
    Desordenado();
}

void FlexGrid::AddItem(const QString& texto, int fila) {
    // A negative row means the end, and so does one equal to Rows(). A place among the fixed rows
    // throws.
    if (fila < 0) fila = Rows();
    if (fila < fijasFilas_ || fila > Rows()) FueraDeRango(fila, 0);
    insertRow(FilaQt(fila));
    const QStringList partes = texto.split(QLatin1Char('\t'));
    // Texts past the last column are dropped: "A\tB\tC" in a grid of two columns keeps A and B. An
    // empty text makes an item only in a fixed column.
    for (int c = 0; c < columnCount(); ++c) {
        const bool fija = c < fijasColumnas_;
        if (c < partes.size() && !partes.at(c).isEmpty())
            Celda(fila, c)->setText(partes.at(c));
        else if (fija)
            Celda(fila, c);
    }
    // The current cell stays on its row: with row 5 current, inserting at 3 makes it row 6. No
    // signal is raised, as it is still the same cell.
    if (fila_ >= fila && fila_ >= fijasFilas_ && !EsCabecera(fila_)) ++fila_;
    Desordenado();
}

void FlexGrid::RemoveItem(int fila) {
    if (fila < fijasFilas_ || fila >= Rows()) FueraDeRango(fila, 0);
    removeRow(FilaQt(fila));
    // Rows() is counted after the removal: with five rows and row 4 current, removing one leaves
    // row 3 as the last and current.
    if (fila_ >= Rows()) fila_ = std::max(Rows() - 1, 0);
    Desordenado();
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    pulsado_ = true;
    // The base class handles the press first, so handlers of MouseDown find the clicked cell
    // already current.
    QTableWidget::mousePressEvent(e);
    emit MouseDown(e->button(), e->position().toPoint());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableWidget::mouseReleaseEvent(e);
    if (pulsado_ && rect().contains(e->position().toPoint())) {
        // Lowered before the signal, so a handler that runs its own event loop, such as a dialog,
        // does not leave a press pending.
        pulsado_ = false;
        emit Click();
    }
    pulsado_ = false;
}

bool FlexGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip && columnaAyuda_ >= 0) {
        const auto* ayuda = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(ayuda->pos());
        // Other columns and empty places give an empty text, which hides a tip still showing.
        const QString texto = i.isValid() && i.column() == columnaAyuda_ ? i.data().toString() : QString();
        if (texto.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), texto, viewport(), visualRect(i));
        // Once a help column is set, the table's own tool tips are not reached for any column.
        return true;
    }
    return QTableWidget::viewportEvent(e);
}

// Does not set pulsado_ itself, so the release that ends a double click normally raises no second
// Click.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    emit DblClick();
}
