/*
 * Builds the window definition from the caller's name and format; widths and alignments are
 * parallel lists by column, and width 0 hides the first and last.
 */
#include "distribution/editoresequivalencias.h"

DefinicionEquivalencias DefinicionEditorLineas(const QString& nombre, const QString& formato) {
    DefinicionEquivalencias d;
    d.nombre = nombre;
    d.formato = formato;
    d.anchos = {0, 4000, 800, 2600, 0};
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter,
                        centro = Qt::AlignHCenter | Qt::AlignVCenter;
    d.alineaciones = {izquierda, izquierda, centro, centro, centro};
    d.altoLinea = 240;
    return d;
}
