/*
 * Draws the event icons and fills the register's event grid. Prepara leaves a header and one blank
 * row; Carga then reads the patient's history, writes one row per event with a height that fits
 * its text, and adds the icons in a second pass. The table code kept in the last column links the
 * two passes, since IndiceIcono turns it into a position in the list made by Iconos.
 */
#include "patients/grillaeventos.h"

#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/historial.h"
#include "core/database/recordset.h"
#include "core/platform/imagenes.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"

#include <QHash>
#include <QPainter>
#include <QPlainTextEdit>

using namespace ModZelt;

namespace GrillaEventos {

QPixmap Dibujo(int lado, const QColor& color, const QString& letra) {
    return Lienzo(lado, [&](QPainter& g) {
        g.setBrush(color);
        g.setPen(color.darker(140));
        // The one-pixel margin leaves room for the outline inside the picture. The letter below
        // takes five ninths of the side: 8 pixels for a 16-pixel icon.
        g.drawEllipse(1, 1, lado - 2, lado - 2);
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(lado * 5 / 9);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, letra);
    });
}

// The order is a contract with IndiceIcono, which returns positions in this list; a new icon goes
// at the end or the indices there must change too.
QVector<QPixmap> Iconos() {
    const struct {
        QColor color;
        const char* letra;
    } iconos[] = {
        {QColor(0x33, 0x66, 0xCC), "O"}, {QColor(0x99, 0x33, 0x99), "T"}, {QColor(0xCC, 0x33, 0x33), "H"},
        {QColor(0xE6, 0x8A, 0x00), "C"}, {QColor(0x33, 0x99, 0x66), "A"}, {QColor(0x66, 0x99, 0x00), "H"},
        {QColor(0xCC, 0x66, 0x00), "T"}, {QColor(0x00, 0x99, 0x99), "D"}, {QColor(0x99, 0x66, 0x33), "M"},
        {QColor(0x33, 0x33, 0x99), "P"}, {QColor(0x66, 0x66, 0x66), "L"}};
    QVector<QPixmap> r;
    for (const auto& i : iconos)
        r.append(Dibujo(16, i.color, QString::fromLatin1(i.letra)));
    return r;
}

int IndiceIcono(const QString& tabla) {
    // nHist and nAnte share icon 2, so twelve codes map to eleven icons.
    static const QHash<QString, int> indices{
        {QStringLiteral("nObse"), 0}, {QStringLiteral("nTurn"), 1}, {QStringLiteral("nHist"), 2},
        {QStringLiteral("nAnte"), 2}, {QStringLiteral("nCalo"), 3}, {QStringLiteral("nAntr"), 4},
        {QStringLiteral("nAlim"), 5}, {QStringLiteral("nTabl"), 6}, {QStringLiteral("nDist"), 7},
        {QStringLiteral("nMosa"), 8}, {QStringLiteral("nPlat"), 9}, {QStringLiteral("nLabo"), 10}};
    return indices.value(tabla, -1);
}

int AltoFila(int lineas) {
    // A row's height is a signed 16-bit number of twips: 152 lines of 215 at most. A longer
    // text keeps the tallest row and stays readable by scrolling the grid.
    return std::clamp(lineas, 1, 152) * 215;
}

void Prepara(FlexGrid* flex) {
    flex->Redraw(false);
    flex->Clear();
    flex->FormatString(QStringLiteral("|^Fecha|<Evento|<Descripción del Especialista|Tabla"));
    // Widths in twips. The last column, 4 wide, is too narrow to read: it just stores the table
    // code for Carga.
    const int anchos[] = {300, 1500, 2500, 5500, 4};
    for (int c = 0; c < 5; ++c)
        flex->ColWidth(c, anchos[c]);
    flex->ColAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int c = 2; c < 5; ++c)
        flex->ColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Shrinking to the header first drops the previous patient's events, so row 1 is a new blank
    // row.
    flex->Rows(1);
    flex->Rows(2);
    flex->RowHeight(1, 300);
    flex->Redraw(true);
}

// Needs the layout left by Prepara, because writing starts at row 1, which must already exist and
// be blank.
void Carga(FlexGrid* flex, qint64 idPadron, const QPlainTextEdit* medida, const QVector<QPixmap>& iconos) {
    const RsPtr rs = AbreRecordset(ArmaHistorial(idPadron));
    const int anchoTexto = AnchoTexto(medida);
    // No row is lower than 20 pixels.
    const int altoMinimo = 20 * 15;
    flex->Redraw(false);
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QDate fecha = ComoFecha(rs->Texto(QStringLiteral("Fecha")));
        flex->TextMatrix(fila, 1, fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        const QString tabla = rs->Texto(QStringLiteral("Tabla"));
        flex->TextMatrix(fila, 2, TraeNombreTabla(tabla));
        const QString texto = rs->Texto(QStringLiteral("Observaciones"));
        flex->TextMatrix(fila, 3, texto);
        flex->RowHeight(fila, std::max(altoMinimo, AltoFila(LineasTexto(texto, medida->font(), anchoTexto))));
        flex->TextMatrix(fila, 4, tabla);
        flex->EstableceFondo(fila, 0, Qt::white);
        flex->EstableceFondo(fila, 1, Qt::white);
        // Keeps one blank row ready for the next event. The last one is left over and removed
        // after the loop; with no events fila is still 1 and the blank row stays.
        flex->Rows(flex->Rows() + 1);
        ++fila;
    }
    if (fila > 1) flex->Rows(flex->Rows() - 1);
    flex->ColWidth(0, altoMinimo);
    for (int f = 1; f < flex->Rows(); ++f) {
        const int i = IndiceIcono(flex->TextMatrix(f, 4));
        // A code without an icon leaves the cell without a picture, and so does a list shorter
        // than expected.
        if (i < 0 || i >= iconos.size()) continue;
        flex->Row(f);
        flex->Col(0);
        flex->CellPicture(iconos[i]);
    }
    flex->clearSelection();
    flex->Redraw(true);
}

} // namespace GrillaEventos
