/*
 * Builds the grids' layouts and starting rows, and recomputes a diet's figures from cell texts and
 * food values. Calcula fills the lines' cells, sums the texts they then show and passes the sums
 * to CalculaIndices. CalculaComponentes makes its own pass over the lines, adding up the nutrient
 * grid's totals before asking Comparacion for the marks. The functions share no state; what they
 * have in common is the cell texts, which are parsed back into numbers at each step.
 */
#include "energy/composicion.h"

#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <limits>

using ModZelt::FormatoDosDecimales;

namespace Composicion {

namespace {

constexpr Qt::Alignment Izquierda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Derecha = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignHCenter | Qt::AlignVCenter;

QString DosDecimales(Decimal4 d) {
    return FormatoDosDecimales(d.ADouble());
}

} // namespace

// The pointer leads into l itself, so writing through it changes the line, and it is valid as long
// as that line is.
QString* CeldaNutriente(Linea& l, int idComponente) {
    switch (idComponente) {
    case ComponenteHidratos:
        return &l.hidratos;
    case ComponenteProteinas:
        return &l.proteinas;
    case ComponenteGrasas:
        return &l.grasas;
    case ComponenteKcal:
        return &l.kcal;
    default:
        return nullptr;
    }
}

std::optional<int> NumeroNutriente(const QString& texto) {
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

Disposicion DisposicionLineas() {
    // The format, widths and alignments must all describe the same ten columns, in the order of
    // ColumnaLinea. Id, Protector and Equivalencia have width 0 but still hold data.
    return {QStringLiteral("|Alimento|Cantidad|Hidratos|Proteinas|Grasas|Kcal||Protector|Equivalencia"),
            {0, 4080, 850, 800, 850, 800, 800, 300, 0, 0},
            {Izquierda, Izquierda, Derecha, Derecha, Derecha, Derecha, Derecha, Derecha, Derecha, Derecha},
            {1, 2, 3, 4, 5, 6, 7, 8, 9}};
}

Disposicion DisposicionTotales() {
    return {QStringLiteral("|Totales:|||||"),
            {0, 4080, 850, 800, 850, 800, 800},
            {Izquierda, Izquierda, Derecha, Derecha, Derecha, Derecha, Derecha},
            {}};
}

Disposicion DisposicionNutrientes(bool porCategoria) {
    const QString formato = QStringLiteral("Id|<Comp. Nutricional|>Total|IdGrupoIngesta||>IDR");
    const QVector<Qt::Alignment> alineaciones = {Izquierda, Izquierda, Derecha, Izquierda, Centro, Derecha};
    if (porCategoria) return {formato, {0, 1580, 600, 0, 350, 550}, alineaciones, {}};
    return {formato, {0, 1440, 800, 0, 350, 700}, alineaciones, {}};
}

QVector<QStringList> FilasNutrientes(const QVector<Nutriente>& nutrientes, bool porCategoria) {
    QVector<QStringList> filas;
    filas.reserve(nutrientes.size() + 1);
    const QString ingesta = porCategoria ? QStringLiteral("0") : ModZelt::FormatoUnDecimal(0);
    for (const Nutriente& n : nutrientes) {
        const QString nombre = porCategoria
                                   ? n.descripcion
                                   : n.descripcion + QStringLiteral(" (") + n.unidad + QStringLiteral(")");
        filas.append({n.id, nombre, QStringLiteral("0"), n.grupo, QString(), ingesta});
    }
    // Each nutrient is followed by an appended row; with two or more the last one goes.
    if (filas.size() < 2) filas.append(QStringList(6, QString()));
    return filas;
}

QVector<QStringList> FilasTotales() {
    const QString cero = QStringLiteral("0");
    return {{QString(), QStringLiteral("Totales:"), cero, cero, cero, cero, cero},
            {QString(), QStringLiteral("Totales según fórmula:"), cero, cero, cero, cero, cero}};
}

std::optional<qint64> NumeroAlimento(const QString& texto) {
    // Blank is settled here, so the placeholder row has no number however LeeEntero treats an
    // empty text.
    if (texto.trimmed().isEmpty()) return std::nullopt;
    const auto n =
        ModZelt::LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    return n ? std::optional<qint64>(*n) : std::nullopt;
}

Decimal4 Cifra(const QString& texto) {
    return Decimal4::Lee(texto).value_or(Decimal4());
}

bool CantidadParaAgregar(const QString& texto) {
    const auto q = Decimal4::Lee(texto);
    return q && *q > 0;
}

QString RechazoCantidad(const QString& texto) {
    // Zero and blank pass this check, whereas CantidadParaAgregar refuses both.
    if (texto.trimmed().isEmpty()) return {};
    const auto q = Decimal4::Lee(texto);
    if (!q) return QStringLiteral("Número no válido");
    if (*q < 0) return QStringLiteral("Número negativo no válido");
    return {};
}

// Works on its own copy of the lines, which is moved into the result at the end, so the caller's
// lines change only when it writes the result back.
Resultado Calcula(QVector<Linea> lineas, const ValoresAlimentos& valores) {
    Decimal4 q, hc, p, g, e, ep;
    bool hayLineas = false;
    for (Linea& l : lineas) {
        if (l.id.trimmed().isEmpty()) continue; // the placeholder row
        hayLineas = true;
        const Decimal4 cantidad = Cifra(l.cantidad);
        if (const auto id = NumeroAlimento(l.id)) {
            const auto it = valores.constFind(*id);
            // A food without values keeps its cells as they were, and those texts still count in
            // the totals below. If a food lists a nutrient twice, the later value overwrites the
            // earlier one.
            if (it != valores.constEnd())
                for (const ValorNutriente& v : *it)
                    if (QString* celda = CeldaNutriente(l, v.idComponente))
                        *celda = FiguraLinea(cantidad, v.valor);
        }
        q += cantidad;
        // Read back after the cells are rewritten, so the totals match what the grid shows: two
        // lines of 3.333 show 3.33 each and add up to 6.66, not 6.67.
        hc += Cifra(l.hidratos);
        p += Cifra(l.proteinas);
        g += Cifra(l.grasas);
        const Decimal4 kcal = Cifra(l.kcal);
        e += kcal;
        if (l.protector == QLatin1String("SI")) ep += kcal;
    }

    Resultado r;
    r.lineas = std::move(lineas);
    if (!hayLineas) {
        r.totales = QStringList(5, QStringLiteral("0"));
        return r;
    }
    r.totales = {q.Texto(), DosDecimales(hc), DosDecimales(p), DosDecimales(g), DosDecimales(e)};
    // Assigns just the Indices base of r, leaving the lines and totals already stored in it
    // untouched.
    static_cast<Indices&>(r) = CalculaIndices(q, hc, p, g, e, ep);
    return r;
}

Indices CalculaIndices(Decimal4 q, Decimal4 hc, Decimal4 p, Decimal4 g, Decimal4 kcal,
                       Decimal4 kcalProtectores) {
    Indices r;
    // Guards both divisions below, since Q and E each serve as a divisor. For 500 of quantity, 50
    // HC, 20 P, 30 G and 550 kcal, the quotient is 0.91 and the density 1.10; the antiketogenic
    // ratio is 35.4 / 64.6 = 0.55. With 110 protective kcal the share is 20 percent.
    if (!(q > 0 && kcal > 0)) return r;
    const double Q = q.ADouble(), E = kcal.ADouble(), G = g.ADouble(), P = p.ADouble();
    r.cociente = FormatoDosDecimales(Q / E);
    r.densidad = FormatoDosDecimales(E / Q);
    const Decimal4 denominador = hc + Decimal4::DeDouble(0.1 * G + 0.58 * P);
    if (!denominador.EsCero())
        r.anticetogeno = FormatoDosDecimales((0.9 * G + 0.42 * P) / denominador.ADouble());
    r.protectores = FormatoDosDecimales(kcalProtectores.ADouble() / E * 100);
    return r;
}

QString FiguraLinea(Decimal4 cantidad, Decimal4 valor) {
    // 150 units of a food with 12.5 per 100 give 1875 / 100 = 18.75.
    return FormatoDosDecimales((cantidad * valor).ADouble() / 100);
}

ResultadoComponentes CalculaComponentes(const QVector<Linea>& lineas, const QVector<FilaNutriente>& filas,
                                        const ValoresAlimentos& valores) {
    ResultadoComponentes r;
    r.totales.reserve(filas.size());
    r.marcas.fill(Comparacion::Marca::Ninguna, filas.size());
    // Maps a nutrient to the indices of its grid rows; a nutrient listed in several rows gets the
    // same total in each.
    QHash<int, QVector<int>> filasDe;
    const QString cero = DosDecimales(Decimal4());
    for (int i = 0; i < filas.size(); ++i) {
        const auto id = NumeroNutriente(filas[i].id);
        r.totales.append(id ? cero : filas[i].total);
        if (id) filasDe[*id].append(i);
    }
    for (const Linea& l : lineas) {
        const auto id = NumeroAlimento(l.id);
        if (!id) continue;
        const auto it = valores.constFind(*id);
        if (it == valores.constEnd()) continue;
        const double q = Cifra(l.cantidad).ADouble();
        for (const ValorNutriente& v : *it) {
            const auto destino = filasDe.constFind(v.idComponente);
            if (destino == filasDe.constEnd()) continue;
            // Divided before being brought to four decimals, unlike FiguraLinea, which does so
            // with the product first. Because the running total is rounded each time, two
            // contributions of 0.004 leave 0.00, though their sum would show 0.01. Here a nutrient
            // listed twice for a food is added twice.
            const Decimal4 aporte = Decimal4::DeDouble(v.valor.ADouble() * q / 100);
            // Rounded to the shown two decimals after every single addition.
            for (int n : *destino)
                r.totales[n] = DosDecimales(Cifra(r.totales[n]) + aporte);
        }
    }
    // Marks wait until every line has been added, because they compare the final total texts.
    for (int i = 0; i < filas.size(); ++i)
        if (NumeroNutriente(filas[i].id))
            r.marcas[i] = Comparacion::MarcaIDR(filas[i].id, r.totales[i], filas[i].ingesta);
    return r;
}

} // namespace Composicion
