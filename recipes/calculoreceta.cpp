/*
 * Computes a recipe's figures from the grid's text and returns new text. Calcula fills the lines
 * and sums the four main figures, CalculaComponentes totals the listed nutrients, and both ask the
 * caller's source for a food's values only when the line has a food number and a quantity above 0.
 * Cantidad decides what counts for both, and Reglas hands the same rules to the line-by-line
 * calculation, so a change to one must be carried to the others.
 */
#include "recipes/calculoreceta.h"

#include "core/base/modzelt.h"
#include "core/database/constructores.h"

#include <QHash>

using ModZelt::FormatoDosDecimales;
using namespace Composicion;

namespace CalculoReceta {

namespace {

QString DosDecimales(Decimal4 d) {
    return FormatoDosDecimales(d.ADouble());
}

} // namespace

Disposicion DisposicionNutrientes() {
    constexpr Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    // Six columns here, six widths and alignments below and six cells per row in FilasNutrientes
    // must stay in step.
    return {QStringLiteral("Id|<Comp. Nutricional|>Total|IdGrupoIngesta||>IDR"),
            {0, 2250, 800, 0, 0, 0},
            {izquierda, izquierda, derecha, izquierda, Qt::AlignHCenter | Qt::AlignVCenter, derecha},
            {}};
}

QVector<QStringList> FilasNutrientes(const QVector<Nutriente>& nutrientes) {
    QVector<QStringList> filas;
    filas.reserve(nutrientes.size() + 1);
    for (const Nutriente& n : nutrientes)
        filas.append({n.id, n.descripcion + QStringLiteral(" (") + n.unidad + QStringLiteral(")"),
                      QStringLiteral("0"), n.grupo, QString(), QStringLiteral("0")});
    if (filas.isEmpty()) filas.append(QStringList(6, QString()));
    return filas;
}

QVector<QStringList> FilasTotales() {
    const QString cero = QStringLiteral("0");
    return {{QString(), QStringLiteral("Totales por porción:"), QString(), cero, cero, cero, cero},
            {QString(), QStringLiteral("Totales:"), QString(), cero, cero, cero, cero}};
}

Decimal4 Cantidad(const QString& texto) {
    // "c/n" is matched after trimming. A negative number comes back negative, so callers test for
    // above 0.
    if (texto.trimmed() == SinCantidad) return {};
    return Decimal4::Lee(texto).value_or(Decimal4());
}

bool CantidadParaAgregar(const QString& texto) {
    return texto.trimmed().isEmpty() || Decimal4::Lee(texto).has_value();
}

QString CantidadAgregada(const QString& texto) {
    // "0" turns into "c/n" and "12,5" stays as typed. A text that is no number would turn into
    // "c/n" too, so check CantidadParaAgregar first.
    return Cantidad(texto).EsCero() ? SinCantidad : texto;
}

bool CantidadGuardable(const QString& texto) {
    return texto == SinCantidad || Decimal4::Lee(texto).has_value();
}

QString RechazoCantidad(const QString& texto) {
    // Let through before the shared check, which is meant for numbers.
    if (texto == SinCantidad) return {};
    return Composicion::RechazoCantidad(texto);
}

Resultado Calcula(QVector<Linea> lineas, double porciones, const FuenteValores& fuente) {
    Decimal4 q, hc, p, g, k, kp;
    bool hayLineas = false;
    const QString cero = DosDecimales(Decimal4());
    for (Linea& l : lineas) {
        const auto id = NumeroAlimento(l.id);
        if (!id) continue; // the empty row of a grid without lines
        // Set before the quantity is looked at: a recipe of nothing but "c/n" lines shows
        // two-decimal zeros, not the bare "0" of an empty grid.
        hayLineas = true;
        const Decimal4 cantidad = Cantidad(l.cantidad);
        if (!(cantidad > 0)) {
            l.hidratos = l.proteinas = l.grasas = l.kcal = cero;
            continue;
        }
        for (const ValorNutriente& v : fuente(*id))
            if (QString* celda = CeldaNutriente(l, v.idComponente)) *celda = FiguraLinea(cantidad, v.valor);
        q += cantidad;
        // The sums take the rounded cell texts so that totals agree with the column shown: three
        // lines of 0.334 read 0.33 each and add to 0.99, not 1.00.
        hc += Cifra(l.hidratos);
        p += Cifra(l.proteinas);
        g += Cifra(l.grasas);
        const Decimal4 kcal = Cifra(l.kcal);
        k += kcal;
        if (l.protector == QLatin1String("SI")) kp += kcal;
    }

    Resultado r;
    r.lineas = std::move(lineas);
    // An empty grid returns here with the indices at their defaults and no portion figures.
    if (!hayLineas) {
        r.totales = QStringList(4, QStringLiteral("0"));
        return r;
    }
    r.totales = {DosDecimales(hc), DosDecimales(p), DosDecimales(g), DosDecimales(k)};
    if (porciones > 0) {
        QStringList porcion;
        for (Decimal4 total : {hc, p, g, k})
            porcion << FormatoDosDecimales(total.ADouble() / porciones);
        r.porPorcion = porcion;
    }
    // The cast assigns just the Indices base, leaving the lines and totals set above in place.
    static_cast<Indices&>(r) = CalculaIndices(q, hc, p, g, k, kp);
    return r;
}

QStringList CalculaComponentes(const QVector<Linea>& lineas, const QVector<FilaNutriente>& filas,
                               const FuenteValores& fuente) {
    QStringList totales;
    totales.reserve(filas.size());
    // A nutrient may fill several rows, so its number maps to a list of row positions, each of
    // which gets the amount.
    QHash<int, QVector<int>> filasDe;
    for (int i = 0; i < filas.size(); ++i) {
        const auto id = NumeroNutriente(filas[i].id);
        totales.append(id ? QStringLiteral("0") : filas[i].total);
        if (id) filasDe[*id].append(i);
    }
    for (const Linea& l : lineas) {
        const auto id = NumeroAlimento(l.id);
        if (!id) continue;
        const Decimal4 cantidad = Cantidad(l.cantidad);
        if (!(cantidad > 0)) continue;
        for (const ValorNutriente& v : fuente(*id)) {
            const auto destino = filasDe.constFind(v.idComponente);
            if (destino == filasDe.constEnd()) continue;
            const Decimal4 aporte = Decimal4::ProductoCociente(v.valor, cantidad, Decimal4(100));
            // Read back from its two-decimal text at every addition.
            for (int n : *destino)
                totales[n] = DosDecimales(Cifra(totales[n]) + aporte);
        }
    }
    return totales;
}

CalculoLineas::Reglas Reglas() {
    CalculoLineas::Reglas r;
    r.esLinea = [](const QString& id) { return NumeroAlimento(id).has_value(); };
    r.cantidad = Cantidad;
    r.soloPositivas = true;
    r.aporte = [](Decimal4 valor, Decimal4 cantidad) {
        return Decimal4::ProductoCociente(valor, cantidad, Decimal4(100));
    };
    // Leaves an untouched nutrient total at the bare "0", as CalculaComponentes starts it.
    r.ceroConDecimales = false;
    return r;
}

} // namespace CalculoReceta
