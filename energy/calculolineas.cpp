/*
 * Computes a diet grid's line figures, their sums and the nutrient totals, redoing only what
 * changed. Three memories make this work: valores_ holds the foods' values, memoria_ what each row
 * gave last time, and cadena_ the running nutrient totals after each line. Calcula and
 * CalculaComponentes can be called in either order, as each fetches the values it lacks through
 * Asegura and checks a row's food and quantity before reusing it. New values for a food are not
 * noticed by themselves, so Olvida has to be called then. The static methods turn finished sums
 * into texts.
 */
#include "energy/calculolineas.h"

#include "core/database/constructores.h"

#include <cstdlib>
#include <utility>

using namespace Composicion;
using ModZelt::FormatoDosDecimales;

namespace {

QString DosDecimales(Decimal4 d) {
    return FormatoDosDecimales(d.ADouble());
}

// The order carbohydrates, proteins, fats, kcal is shared with Textos, Iguales and the arrays in
// Memoria; changing it in one place alone would mix up the columns.
std::array<QString*, 4> Celdas(Linea& l) {
    return {&l.hidratos, &l.proteinas, &l.grasas, &l.kcal};
}

std::array<QString, 4> Textos(const Linea& l) {
    return {l.hidratos, l.proteinas, l.grasas, l.kcal};
}

bool Iguales(const Linea& l, const std::array<QString, 4>& figuras) {
    return l.hidratos == figuras[0] && l.proteinas == figuras[1] && l.grasas == figuras[2] &&
           l.kcal == figuras[3];
}

} // namespace

CalculoLineas::CalculoLineas(Reglas reglas, Lector lee) : reglas_(reglas), valores_(std::move(lee)) {}

CalculoLineas::Reglas CalculoLineas::DeTabla() {
    Reglas r;
    r.esLinea = [](const QString& id) { return !id.trimmed().isEmpty(); };
    r.cantidad = Cifra;
    // A value of 12.5 per 100 with a quantity of 150 gives 12.5 × 150 / 100 = 18.75.
    r.aporte = [](Decimal4 valor, Decimal4 cantidad) {
        return Decimal4::DeDouble(valor.ADouble() * cantidad.ADouble() / 100);
    };
    return r;
}

// The quantity is shown with its own decimals, the other totals with two.
QStringList CalculoLineas::Totales(const Sumas& s, bool conCantidad) {
    if (!s.hayLineas) return QStringList(conCantidad ? 5 : 4, QStringLiteral("0"));
    QStringList r;
    if (conCantidad) r << s.cantidad.Texto();
    for (Decimal4 t : {s.hidratos, s.proteinas, s.grasas, s.kcal})
        r << DosDecimales(t);
    return r;
}

std::optional<QStringList> CalculoLineas::PorPorcion(const Sumas& s, double porciones) {
    // Written as a negation so that a NaN count of portions is refused along with zero and
    // negatives.
    if (!s.hayLineas || !(porciones > 0)) return std::nullopt;
    QStringList r;
    for (Decimal4 t : {s.hidratos, s.proteinas, s.grasas, s.kcal})
        r << FormatoDosDecimales(t.ADouble() / porciones);
    return r;
}

Indices CalculoLineas::IndicesDe(const Sumas& s) {
    if (!s.hayLineas) return {};
    return CalculaIndices(s.cantidad, s.hidratos, s.proteinas, s.grasas, s.kcal, s.kcalProtectores);
}

void CalculoLineas::Olvida() {
    valores_.Olvida();
    memoria_.clear();
    cadena_.clear();
    alimentos_.clear();
}

Decimal4 CalculoLineas::RedondeaTotal(Decimal4 suma) {
    // Below 10^11 a four-decimal amount is its own shortest double, so its two-decimal text
    // is the amount rounded with halves away from zero; beyond, the text itself decides.
    constexpr std::int64_t Limite = 1'000'000'000'000'000LL;
    const std::int64_t u = suma.Unidades();
    // This test also keeps the lowest 64-bit value away from llabs, where it would overflow.
    if (u >= Limite || u <= -Limite) return Cifra(DosDecimales(suma));
    const std::int64_t m = (std::llabs(u) + 50) / 100 * 100;
    return Decimal4::DeUnidades(u < 0 ? -m : m);
}

// The reference points into the hash, and a later insertion may move its entries, so callers take
// the field they need at once.
const CalculoLineas::Alimento& CalculoLineas::Lee(const QString& id) {
    auto it = alimentos_.find(id);
    if (it == alimentos_.end()) it = alimentos_.insert(id, {reglas_.esLinea(id), NumeroAlimento(id)});
    return *it;
}

void CalculoLineas::Asegura(const QVector<Linea>& lineas) {
    QList<qint64> alimentos;
    for (const Linea& l : lineas)
        if (const auto id = Lee(l.id).numero) alimentos.append(*id);
    valores_.Lee(alimentos);
}

const QVector<ValorNutriente>* CalculoLineas::ValoresDe(const QString& id) {
    const auto n = Lee(id).numero;
    return n ? valores_.De(*n) : nullptr;
}

CalculoLineas::Lineas CalculoLineas::Calcula(const QVector<Linea>& lineas) {
    Lineas r;
    r.lineas = lineas;
    r.sumas = Calcula(r.lineas, r.cambiadas);
    return r;
}

CalculoLineas::Sumas CalculoLineas::Calcula(QVector<Linea>& lineas, QVector<bool>& cambiadas) {
    // Memory goes by row position and never shrinks here. After a line is inserted, the rows below
    // it no longer match and are computed again.
    if (memoria_.size() < lineas.size()) memoria_.resize(lineas.size());
    cambiadas.fill(false, lineas.size());
    Sumas s;
    bool leidos = false;
    Linea* const filas = lineas.data();
    for (int i = 0; i < lineas.size(); ++i) {
        Linea& l = filas[i];
        Memoria& m = memoria_[i];
        // A remembered row has already passed esLinea, so it skips the lookup. Rows that are not
        // lines keep their cells and stay unmarked.
        const bool mismaLinea = m.figuras && m.id == l.id && m.cantidad == l.cantidad;
        if (!mismaLinea && !Lee(l.id).linea) continue;
        s.hayLineas = true;
        if (mismaLinea && Iguales(l, m.salida)) {
            // As computed: nothing to write.
        } else if (mismaLinea && Iguales(l, m.entrada)) {
            // The cells are back to the texts they had before the calculation, for instance after
            // a reload, so the remembered result is written without computing.
            l.hidratos = m.salida[0];
            l.proteinas = m.salida[1];
            l.grasas = m.salida[2];
            l.kcal = m.salida[3];
            cambiadas[i] = true;
        } else {
            // The values of this line's food and of every later one not yet read, at once.
            if (!leidos) Asegura(lineas.mid(i));
            leidos = true;
            // Computed again; what it was stays unused until it is whole.
            m.figuras = false;
            const std::array<QString, 4> entrada = Textos(l);
            const Decimal4 cantidad = reglas_.cantidad(l.cantidad);
            m.suma = !reglas_.soloPositivas || cantidad > 0;
            if (!m.suma) {
                const QString cero = DosDecimales(Decimal4());
                for (QString* celda : Celdas(l))
                    *celda = cero;
            } else if (const auto* valores = ValoresDe(l.id)) {
                // A cell whose nutrient the food has no value for keeps its incoming text, and
                // that text is summed too. The result therefore depends on the cells as well,
                // which is why entrada is remembered.
                for (const ValorNutriente& v : *valores)
                    if (QString* celda = CeldaNutriente(l, v.idComponente))
                        *celda = FiguraLinea(cantidad, v.valor);
            }
            m.id = l.id;
            m.cantidad = l.cantidad;
            m.entrada = entrada;
            m.salida = Textos(l);
            // The sums add what the cell texts read back as, so the totals agree with the figures
            // on screen.
            for (int c = 0; c < 4; ++c)
                m.cifras[c] = Cifra(m.salida[c]);
            m.cuenta = cantidad;
            m.figuras = true;
            cambiadas[i] = m.salida != m.entrada;
        }
        // A line left out here has still set hayLineas, so the totals show two-decimal zeros
        // instead of "0".
        if (!m.suma) continue;
        s.cantidad += m.cuenta;
        s.hidratos += m.cifras[0];
        s.proteinas += m.cifras[1];
        s.grasas += m.cifras[2];
        s.kcal += m.cifras[3];
        // The protector mark is not part of the memory; it is read on every pass, so changing it
        // takes effect without computing the line again.
        if (l.protector == QLatin1String("SI")) s.kcalProtectores += m.cifras[3];
    }
    return s;
}

QStringList CalculoLineas::CalculaComponentes(const QVector<Linea>& lineas,
                                              const QVector<FilaNutriente>& filas) {
    if (memoria_.size() < lineas.size()) memoria_.resize(lineas.size());
    QStringList totales, ids;
    totales.reserve(filas.size());
    QHash<int, QVector<int>> filasDe;
    for (int i = 0; i < filas.size(); ++i) {
        const auto id = NumeroNutriente(filas[i].id);
        // A row without a nutrient number keeps the total it came with. Several rows may show the
        // same nutrient, hence the list of rows for each number.
        totales.append(id ? QString() : filas[i].total);
        ids.append(id ? filas[i].id : QString());
        if (id) filasDe[*id].append(i);
    }
    // The running totals after each line hold while the nutrient rows and the lines before
    // stay: only the lines from the first one changed are added again.
    if (ids != idsCadena_) {
        // The running totals are stored by row position, so even a mere reordering of the nutrient
        // rows makes the chain useless.
        idsCadena_ = ids;
        cadena_.clear();
    }
    int desde = 0;
    while (desde < lineas.size() && desde < cadena_.size() && cadena_[desde].id == lineas[desde].id &&
           cadena_[desde].cantidad == lineas[desde].cantidad)
        ++desde;
    // If the line at index 3 of ten changed, desde is 3: three links stay and adding resumes from
    // cadena_[2]. When only trailing lines were removed, nothing is cut and the spare links serve
    // if those lines return.
    if (desde < lineas.size()) cadena_.resize(desde);
    QVector<Acumulado> estado = desde > 0 ? cadena_[desde - 1].totales : QVector<Acumulado>(filas.size());
    if (desde < lineas.size()) Asegura(lineas.mid(desde));
    for (int i = desde; i < lineas.size(); ++i) {
        const Linea& l = lineas[i];
        if (const auto* valores = ValoresDe(l.id)) SumaLinea(i, l, *valores, filasDe, estado);
        // Every line gets a link, even one that added nothing, because link i must belong to line
        // i.
        cadena_.append({l.id, l.cantidad, estado});
    }
    const QString cero = reglas_.ceroConDecimales ? DosDecimales(Decimal4()) : QStringLiteral("0");
    for (int n = 0; n < filas.size(); ++n)
        if (!ids[n].isEmpty()) totales[n] = estado[n].sumada ? DosDecimales(estado[n].ultima) : cero;
    return totales;
}

// The amounts have their own food and quantity check, apart from the figures', as either
// calculation may run first. An amount is computed only when a nutrient row asks for it.
void CalculoLineas::SumaLinea(int i, const Linea& l, const QVector<ValorNutriente>& valores,
                              const QHash<int, QVector<int>>& filasDe, QVector<Acumulado>& estado) {
    Memoria& m = memoria_[i];
    if (!m.aportes || m.idAportes != l.id || m.cantidadAportes != l.cantidad) {
        m.aporte = QVector<std::optional<Decimal4>>(valores.size());
        m.idAportes = l.id;
        m.cantidadAportes = l.cantidad;
        m.aportes = true;
    }
    const Decimal4 cantidad = reglas_.cantidad(l.cantidad);
    if (reglas_.soloPositivas && !(cantidad > 0)) return;
    for (int k = 0; k < valores.size(); ++k) {
        const ValorNutriente& v = valores[k];
        const auto destino = filasDe.constFind(v.idComponente);
        if (destino == filasDe.constEnd()) continue;
        if (!m.aporte[k]) m.aporte[k] = reglas_.aporte(v.valor, cantidad);
        for (int n : *destino) {
            Acumulado& a = estado[n];
            // The next addition starts from the rounded total, so line order matters: three
            // amounts of 0.0040 each round back to 0 and the total shows zero, although together
            // they make 0.0120. The unrounded last sum is kept for the text.
            a.ultima = a.total + *m.aporte[k];
            a.total = RedondeaTotal(a.ultima);
            a.sumada = true;
        }
    }
}
