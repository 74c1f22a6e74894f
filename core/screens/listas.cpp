/*
 * Colours grid rows and filters a list's recordset as its box's text changes. The painting
 * functions work cell by cell through EstableceFondo; FiltraGrilla changes the recordset, the
 * box's colour and the count label, and leaves any repainting of rows to its caller.
 */
#include "core/screens/listas.h"

#include "core/base/modzelt.h"
#include "core/screens/flexgrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace ModZelt {

QColor ColorFondoVentana() {
    return QApplication::palette().color(QPalette::Base);
}

// 'fila' only picks the colour by its parity; the cells painted are those of the grid's current
// row, so the caller must make the intended row current first.
void PintaFila(int fila, int primeraColumna, FlexGrid* grilla) {
    const QColor color = (fila % 2 != 0) ? ColorFondoVentana() : ColorFranja;
    const int actual = grilla->Row();
    for (int c = std::max(primeraColumna, 0); c < grilla->Cols(); ++c)
        grilla->EstableceFondo(actual, c, color);
}

void PintaFilaTurno(int estado, FlexGrid* grilla, int fila) {
    grilla->Row(fila);
    const QColor color = estado == 1 ? ColorFondoVentana() : ColorTurnoCerrado;
    // Column 0 keeps its colour, and a grid with fewer than 11 columns stops at its last.
    for (int c = 1; c <= 10 && c < grilla->Cols(); ++c)
        grilla->EstableceFondo(fila, c, color);
}

void FiltraGrilla(const RsPtr& rs, QLineEdit* caja, const QString& campo, QLabel* total, int modo) {
    // With no open recordset, the box and the label stay as they were.
    if (!rs || !rs->Abierto()) return;
    const QString texto = caja->text();
    if (!texto.isEmpty())
        rs->Filtra(campo, texto,
                   modo == 0 ? Recordset::Coincidencia::Empieza : Recordset::Coincidencia::Contiene);
    else
        rs->ReleeSiCambio(); // clears the filter and shows rows saved meanwhile
    QPalette p = caja->palette();
    // The count is taken after filtering or rereading, so an empty box also turns red when the
    // list itself has no rows.
    p.setColor(QPalette::Base, rs->RecordCount() > 0 ? QColor(255, 255, 255) : QColor(255, 0, 0));
    caja->setPalette(p);
    if (total) total->setText(QString::number(rs->RecordCount()));
}

} // namespace ModZelt
