/*
 * Counts the lines a wrapped text takes and turns that count into row heights. LineasTexto answers
 * from a table of earlier results and calls MideLineas on a miss; the cell and height functions
 * all get their counts through it. Widths are in pixels, while the row heights returned are in
 * twips: AltoFilaCelda adds measured pixel lines to a given first line, and AltoTexto multiplies a
 * fixed height per line.
 */
#include "core/screens/lineastexto.h"

#include "core/screens/escala.h"
#include "core/screens/numeroscompletos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ModZelt {

namespace {

// A text's lines in a font and width, as measured before: a list redrawn after a filter
// measures the same rows again.
struct Medida {
    QString texto;
    QFont fuente;
    int ancho;
    bool operator==(const Medida& o) const {
        return ancho == o.ancho && texto == o.texto && fuente == o.fuente;
    }
};

// Takes in the same three fields operator== compares, so equal keys hash alike; a field added to
// one must go into the other.
size_t qHash(const Medida& m, size_t semilla = 0) {
    return qHashMulti(semilla, m.texto, m.fuente, m.ancho);
}

int MideLineas(const QString& texto, const QFont& fuente, int ancho);

} // namespace

int LineasTexto(const QString& texto, const QFont& fuente, int ancho) {
    if (texto.isEmpty()) return 1;
    // One table per thread, so no lock is needed.
    thread_local QHash<Medida, int> medidas;
    Medida m{texto, fuente, ancho};
    auto it = medidas.constFind(m);
    if (it != medidas.cend()) return *it;
    // The table is emptied whole once it passes 4096 entries, which bounds its memory without
    // tracking which were used last.
    if (medidas.size() > 4096) medidas.clear();
    const int lineas = MideLineas(texto, fuente, ancho);
    medidas.insert(std::move(m), lineas);
    return lineas;
}

namespace {

int MideLineas(const QString& texto, const QFont& fuente, int ancho) {
    // Most texts of a list fit one line: no layout is needed to tell.
    const bool saltos = texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'));
    if (!saltos && QFontMetricsF(fuente).horizontalAdvance(texto) <= std::max(ancho, 1)) return 1;
    QString t = texto;
    // CR LF goes first: replacing lone CRs before it would turn "a\r\nb" into three lines instead
    // of two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lineas = 0;
    for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
        // A trailing break counts too: "a\n" splits into "a" and an empty paragraph, two lines.
        if (parrafo.isEmpty()) {
            ++lineas;
            continue;
        }
        QTextLayout disposicion(parrafo, fuente);
        disposicion.setTextOption(opcion);
        disposicion.beginLayout();
        for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
            // The width decides how much text this line takes, so it must be set before the next
            // createLine, which starts where this one ends.
            l.setLineWidth(std::max(ancho, 1));
            ++lineas;
        }
        disposicion.endLayout();
    }
    return std::max(1, lineas);
}

} // namespace

int AnchoTexto(const QPlainTextEdit* caja) {
    int ancho = caja->width() - 2 * caja->frameWidth();
    // A bar shown only as needed is not subtracted, so the width does not depend on how long the
    // text is.
    if (caja->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        ancho -= caja->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, caja);
    const int margen = static_cast<int>(std::ceil(caja->document()->documentMargin()));
    return std::max(1, ancho - 2 * margen);
}

int AltoLineaTexto(const QFont& fuente) {
    QTextLayout disposicion(QStringLiteral("Xg"), fuente);
    disposicion.beginLayout();
    QTextLine linea = disposicion.createLine();
    linea.setLineWidth(1000); // a line is laid out, and has its height, once it has a width
    disposicion.endLayout();
    return static_cast<int>(std::ceil(linea.height()));
}

int LineasCelda(const QTableView* grilla, int columna, const QString& texto) {
    // A column narrower than its margins gives a negative width, which MideLineas raises to 1.
    return LineasTexto(texto, grilla->font(), grilla->columnWidth(columna) - MargenesCelda(grilla));
}

int AltoFilaCelda(const QTableView* grilla, int columna, const QString& texto, int twipsFila) {
    const int lineas = LineasCelda(grilla, columna, texto);
    // With three lines of 17 pixels, Twips(34) is added to twipsFila.
    return twipsFila + static_cast<int>(Twips((lineas - 1) * AltoLineaTexto(grilla->font())));
}

int AltoTexto(const QString& texto, const QFont& fuente, int ancho, int twipsPorLinea) {
    constexpr int MaxTwips = 32767;
    const int porLinea = std::clamp(twipsPorLinea, 1, MaxTwips);
    // Lines are capped before multiplying, so the product cannot overflow and stays a whole number
    // of lines: at 240 twips, at most 136 lines, or 32,640.
    return porLinea * std::min(LineasTexto(texto, fuente, ancho), MaxTwips / porLinea);
}

} // namespace ModZelt
