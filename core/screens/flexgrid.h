#pragma once
#include <QColor>
#include <QPixmap>
#include <QTableWidget>
#include <functional>
#include <initializer_list>

// The editable grid of the screens, with the properties of the grid control the system
// was written for. Row and column numbers count the fixed rows and columns: row 0 is the
// first fixed row. The first fixed row is the table's header; further fixed rows and the
// fixed columns are grey, unselectable cells. Sizes are in twips (15 per pixel).
class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    enum Merge {
        flexMergeNever = 0,
        flexMergeFree = 1,
        flexMergeRestrictRows = 2,
        flexMergeRestrictColumns = 3,
        flexMergeRestrictAll = 4
    };

    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const;
    void Rows(int n);
    int Cols() const;
    void Cols(int n);
    int FixedRows() const { return fijasFilas_; }
    void FixedRows(int n);
    int FixedCols() const { return fijasColumnas_; }
    void FixedCols(int n);

    QString TextMatrix(int fila, int columna) const;
    void TextMatrix(int fila, int columna, const QString& texto);
    // The current cell's text.
    QString Text() const { return TextMatrix(fila_, columna_); }
    void Text(const QString& texto) { TextMatrix(fila_, columna_, texto); }

    // Header captions and column alignments: "<Left|^Centre|>Right" for the columns,
    // after ';' the row captions of column 0 ("|Row 1|Row 2"). Sets Cols (and Rows when
    // row captions are given) and fits each column to its caption.
    void FormatString(const QString& formato);

    // Widths and heights in twips; 0 hides the column or row; -1 restores the default.
    int ColWidth(int columna) const;
    void ColWidth(int columna, int twips);
    int RowHeight(int fila) const;
    void RowHeight(int fila, int twips);
    // The row as high as the text of its cell in 'columna' wraps in the cell: 'twips' for
    // one line (-1: the grid's own row height) and the font's line spacing for each further
    // one.
    void RowHeightTexto(int fila, int columna, int twips);
    Qt::Alignment ColAlignment(int columna) const;
    void ColAlignment(int columna, Qt::Alignment a);

    // The current cell. Moving it raises LeaveCell, EnterCell, RowColChange and SelChange.
    int Row() const { return fila_; }
    void Row(int fila);
    int Col() const { return columna_; }
    void Col(int columna);
    // The current cell's rectangle in pixels, relative to the grid (for in-cell editors).
    QRect CellRect() const;
    int TopRow() const;
    void TopRow(int fila);
    // Scrolls as little as needed for the cell to lie wholly in view.
    void MuestraCelda(int fila, int columna);

    // Formats of the current cell.
    QColor CellBackColor() const;
    void CellBackColor(const QColor& color);
    QColor CellForeColor() const;
    void CellForeColor(const QColor& color);
    bool CellFontBold() const;
    void CellFontBold(bool negrita);
    Qt::Alignment CellAlignment() const;
    void CellAlignment(Qt::Alignment a);
    // A picture drawn centred in the current cell; a null pixmap removes it.
    QPixmap CellPicture() const;
    void CellPicture(const QPixmap& imagen);

    // The same formats for any cell.
    void EstableceFondo(int fila, int columna, const QColor& color);
    QColor Fondo(int fila, int columna) const;
    void EstableceImagen(int fila, int columna, const QPixmap& imagen);
    QPixmap Imagen(int fila, int columna) const;

    // Equal neighbouring texts merge: across a row marked with MergeRow, down a column
    // marked with MergeCol.
    Merge MergeCells() const { return merge_; }
    void MergeCells(Merge m);
    bool MergeRow(int fila) const;
    void MergeRow(int fila, bool combina);
    bool MergeCol(int columna) const;
    void MergeCol(int columna, bool combina);

    // Suspends drawing (and merging) while a grid is filled.
    bool Redraw() const { return redibuja_; }
    void Redraw(bool redibuja);
    bool WordWrap() const { return wordWrap(); }
    void WordWrap(bool ajusta) { setWordWrap(ajusta); }

    // Fills the rows 'desde' to 'hasta' (not the header) at once, far faster than cell by
    // cell for a grid of thousands of rows: each cell's text from 'texto' (an empty text
    // leaves a new cell without one) and every cell's background from 'fondo'. Numbers
    // widen their columns as with TextMatrix.
    void LlenaFilas(int desde, int hasta, const std::function<QString(int fila, int columna)>& texto,
                    const std::function<QColor(int fila)>& fondo);

    // Empties every cell, fixed ones included (text, pictures and formats); keeps the
    // rows and columns.
    void Clear();
    // Adds a row with the tab-separated texts, at the end or before the given row.
    void AddItem(const QString& texto, int fila = -1);
    // Removes a row that is not fixed; raises ErrorTavelo for a fixed or missing row.
    void RemoveItem(int fila);

    // Recomputes the merged cells now (done by itself after changes while drawing).
    void ActualizaCombinaciones();

    // The cells of this column show their whole text under the pointer (names longer than
    // their column); -1, the default, for none.
    int ColumnaAyuda() const { return columnaAyuda_; }
    void ColumnaAyuda(int columna) { columnaAyuda_ = columna; }

  signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton boton, const QPoint& posicion);
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    void SelChange();
    void Scroll();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

  private:
    bool Encabezado() const { return fijasFilas_ >= 1; }
    int FilaQt(int fila) const { return fila - (Encabezado() ? 1 : 0); }
    int FilaFlex(int filaQt) const { return filaQt + (Encabezado() ? 1 : 0); }
    bool EsCabecera(int fila) const { return Encabezado() && fila == 0; }
    void CompruebaCelda(int fila, int columna) const;
    QTableWidgetItem* Celda(int fila, int columna);
    const QTableWidgetItem* CeldaSiExiste(int fila, int columna) const;
    void PreparaCelda(QTableWidgetItem* item, int fila, int columna) const;
    // Flags and fixed cells of the rows from a Qt row on.
    void AplicaFijas(int desde = 0);
    void MueveA(int fila, int columna);
    void CambioActual(int filaQt, int columnaQt, int, int);
    void Desordenado();

    int fijasFilas_ = 1;
    int fijasColumnas_ = 0;
    int fila_ = 1;
    int columna_ = 0;
    bool moviendo_ = false;
    bool redibuja_ = true;
    bool combinacionPendiente_ = false;
    Merge merge_ = flexMergeNever;
    QList<bool> mergeFilas_, mergeColumnas_;
    QList<Qt::Alignment> alineaciones_;
    int altoFila_ = 0;
    bool pulsado_ = false;
    int columnaAyuda_ = -1;
};

// Drawing suspended while grids are filled, resumed however the filling ends (an error
// included).
class SinDibujo {
  public:
    explicit SinDibujo(std::initializer_list<FlexGrid*> grillas) : grillas_(grillas) {
        for (FlexGrid* g : grillas_)
            g->Redraw(false);
    }
    explicit SinDibujo(FlexGrid* grilla) : SinDibujo({grilla}) {}
    ~SinDibujo() {
        for (FlexGrid* g : grillas_)
            g->Redraw(true);
    }
    SinDibujo(const SinDibujo&) = delete;
    SinDibujo& operator=(const SinDibujo&) = delete;

  private:
    QList<FlexGrid*> grillas_;
};
