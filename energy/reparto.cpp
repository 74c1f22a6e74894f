/*
 * Turns percentages of a total into kcal and grams, and grams per kilo into kcal, grams and a
 * share of the total. Reparte reads the boxes first and then derives the kcal from the percentages
 * and the grams from the kcal. The two calculators work from numbers already parsed and share
 * Porciento for the last figure. Nothing is kept between calls.
 */
#include "energy/reparto.h"

namespace Reparto {

namespace {

// A percentage box: an empty one counts as 0 and shows "0", as does one that reads as 0.
struct Porcentaje {
    Decimal4 valor;
    QString texto;
};
Porcentaje LeePorcentaje(const QString& texto) {
    // Blank text, spaces included, is settled before the parse and so never reaches DeTexto.
    if (texto.trimmed().isEmpty()) return {0, QStringLiteral("0")};
    const Decimal4 v = Decimal4::DeTexto(texto);
    return {v, v.EsCero() ? QStringLiteral("0") : texto};
}

QString Porciento(Decimal4 calorias, Decimal4 total) {
    // A zero total gives an empty text instead of a division; otherwise 800 kcal of 2000 gives 40.
    if (total.EsCero()) return {};
    // A ratio: in double precision, then rounded by its decimal value.
    return Decimal4::RedondeaDouble(calorias.ADouble() * 100 / total.ADouble(), 0).Texto();
}

} // namespace

Resultado Reparte(const Entrada& e) {
    const Decimal4 total = Decimal4::DeTexto(e.total);
    const Porcentaje hc = LeePorcentaje(e.hidratos), pr = LeePorcentaje(e.proteinas),
                     gr = LeePorcentaje(e.grasas);
    // With 55 percent of 2150 this is 55 * 2150 / 100 = 1182.5 kcal, and the grams below become
    // 1182.5 / 4 = 295.625, written as 295.6.
    const Decimal4 khc = Decimal4::ProductoCociente(hc.valor, total, 100, 1);
    const Decimal4 kpr = Decimal4::ProductoCociente(pr.valor, total, 100, 1);
    const Decimal4 kgr = Decimal4::ProductoCociente(gr.valor, total, 100, 1);
    Resultado r;
    r.hidratos = hc.texto;
    r.proteinas = pr.texto;
    r.grasas = gr.texto;
    r.kHidratos = khc.Texto();
    r.kProteinas = kpr.Texto();
    r.kGrasas = kgr.Texto();
    // Grams from the rounded kcal just written.
    r.gHidratos = Decimal4::ProductoCociente(khc, 1, 4, 1).Texto();
    r.gProteinas = Decimal4::ProductoCociente(kpr, 1, 4, 1).Texto();
    r.gGrasas = Decimal4::ProductoCociente(kgr, 1, 9, 1).Texto();
    // Compares the percentages as read, before any rounding of kcal: three boxes of 33.3 add up to
    // 99.9 and set the flag.
    r.sumaDistinta = hc.valor + pr.valor + gr.valor != 100;
    return r;
}

QString GrasasRestantes(const QString& hidratos, const QString& proteinas) {
    // The result goes below zero when the two pass 100: 60 and 50 give -10.
    return (100 - Decimal4::DeTexto(proteinas) - Decimal4::DeTexto(hidratos)).Texto();
}

Calculo CalculaHidratos(Decimal4 gramosPorKilo, Decimal4 peso, Decimal4 total) {
    // Kcal and grams are rounded separately, so they need not match by a factor of 4: 1.3 g at
    // 63.5 kg gives 330 kcal (from 330.2) and 83 g (from 82.55).
    const Decimal4 kcal = Decimal4::Producto(gramosPorKilo * 4, peso, 0);
    return {kcal.Texto(), Decimal4::Producto(gramosPorKilo, peso, 0).Texto(), Porciento(kcal, total)};
}

Calculo CalculaProteinas(Decimal4 gramosPorKilo, Decimal4 peso, Decimal4 digestibilidad, Decimal4 total) {
    const Decimal4 kcal = Decimal4::Producto(gramosPorKilo * 4, peso, 0);
    // Only the grams allow for digestibility, which must not be zero here: 1.2 g at 70 kg and 80
    // percent gives 120 * 70 / 80 = 105 g, while the kcal stay at 336.
    const Decimal4 gramos = Decimal4::ProductoCociente(gramosPorKilo * 100, peso, digestibilidad, 0);
    return {kcal.Texto(), gramos.Texto(), Porciento(kcal, total)};
}

} // namespace Reparto
