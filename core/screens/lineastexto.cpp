#include "core/screens/lineastexto.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace ModZelt {

int LineasTexto(const QString& texto, const QFont& fuente, int ancho) {
    if (texto.isEmpty()) return 1;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lineas = 0;
    for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
        if (parrafo.isEmpty()) {
            ++lineas;
            continue;
        }
        QTextLayout disposicion(parrafo, fuente);
        disposicion.setTextOption(opcion);
        disposicion.beginLayout();
        for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
            l.setLineWidth(std::max(ancho, 1));
            ++lineas;
        }
        disposicion.endLayout();
    }
    return std::max(1, lineas);
}

int AnchoTexto(const QPlainTextEdit* caja) {
    int ancho = caja->width() - 2 * caja->frameWidth();
    if (caja->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        ancho -= caja->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, caja);
    const int margen = static_cast<int>(std::ceil(caja->document()->documentMargin()));
    return std::max(1, ancho - 2 * margen);
}

} // namespace ModZelt
