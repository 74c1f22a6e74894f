/*
 * Computes resting and total energy by several equations and averages the active ones. LeeDatos
 * turns the box texts into Datos, Formula picks the equation by Id, and Calcula runs it for the
 * grid's rows before filling the average. The equations differ in where they round and in whether
 * they use Decimal4 or double, so moving one to another's helper can change its last digit.
 */
#include "energy/ecuaciones.h"

#include "core/database/constructores.h"

namespace Ecuaciones {

namespace {

// A constant written with its decimals (6.25, 13.7 ...).
Decimal4 C(const char* punto) {
    // Dereferenced without a check, so punto must be a literal that LeePunto can read.
    return *Decimal4::LeePunto(QString::fromLatin1(punto));
}

Resultado DeDecimales(Decimal4 reposo, Decimal4 total) {
    // Text and number come from the same rounded decimal, so the average sums what the grid shows.
    return {reposo.Texto(), total.Texto(), reposo.ADouble(), total.ADouble()};
}

// Resting value rounded to one decimal; total = FA × FI × the unrounded value, rounded.
Resultado RedondeaFijo(Decimal4 valor, const Datos& d) {
    return DeDecimales(valor.Redondea(1), (d.factorActividad * d.factorInjuria * valor).Redondea(1));
}
// The same rounding scheme for equations evaluated in double: the total starts from the unrounded
// value, not from the resting figure shown.
Resultado RedondeaDoble(double valor, const Datos& d) {
    return DeDecimales(
        Decimal4::RedondeaDouble(valor, 1),
        Decimal4::RedondeaDouble(d.factorActividad.ADouble() * d.factorInjuria.ADouble() * valor, 1));
}

Resultado Practico(const Datos& d) {
    // The total builds on this resting value: 70 kg at age 30 with PesoNormal gives 25 × 70 =
    // 1750, and factors 1.2 and 1.1 bring it to 2310.
    const Decimal4 reposo = Decimal4::Producto(d.peso, KcalPorKilo(d.metodoPractico, d.edad), 1);
    // Not rounded: every significant digit of the double product, up to fifteen.
    const double total = reposo.ADouble() * d.factorInjuria.ADouble() * d.factorActividad.ADouble();
    return {reposo.Texto(), Decimal4::TextoDouble(total), reposo.ADouble(), total};
}

Resultado Mifflin(const Datos& d) {
    // A man of 70 kg, 170 cm and 30 years gets 700 + 1062.5 - 150 + 5 = 1617.5; with factors 1.2
    // and 1 the total is 1941.
    Decimal4 v = 10 * d.peso + C("6.25") * d.talla - 5 * d.edad;
    v += EsVaron(d.sexo) ? Decimal4(5) : Decimal4(-161);
    return RedondeaFijo(v, d);
}

Resultado Harris(const Datos& d) {
    // The male equation stays in Decimal4 while the female one runs in double, hence the two
    // rounding helpers.
    if (EsVaron(d.sexo)) return RedondeaFijo(66 + C("13.7") * d.peso + 5 * d.talla - C("6.8") * d.edad, d);
    const double v = 655 + 9.7 * d.peso.ADouble() + 1.8 * d.talla.ADouble() - 4.7 * d.edad.ADouble();
    return RedondeaDoble(v, d);
}

Resultado FAO(const Datos& d) {
    // The age is rounded to a whole year before the band is chosen, so 10.6 counts as 11 and falls
    // in the 11 to 18 band. The total multiplies the already rounded resting value, unlike
    // RedondeaFijo.
    const Decimal4 reposo =
        EcuacionFAO(d.sexo, d.peso, static_cast<int>(d.edad.Redondea(0).Entero())).Redondea(1);
    return DeDecimales(reposo, (d.factorActividad * d.factorInjuria * reposo).Redondea(1));
}

Resultado Instituto(const Datos& d) {
    const double pa = CoeficienteActividad(d.sexo, d.factorActividad).ADouble();
    const double e = d.edad.ADouble(), p = d.peso.ADouble(), metros = d.talla.ADouble() / 100;
    // Any other list position, -1 included, takes the second equation of each sex.
    const bool normal = d.metodoInstituto == InstitutoPesoNormal;
    double v;
    if (EsVaron(d.sexo))
        v = normal ? 662 - 9.53 * e + pa * (15.91 * p + 539.6 * metros)
                   : 864 - 9.72 * e + pa * (14.2 * p + 503 * metros);
    else
        v = normal ? 354 - 6.91 * e + pa * (9.36 * p + 726 * metros)
                   : 387 - 7.31 * e + pa * (10.9 * p + 660.7 * metros);
    // The activity factor enters twice: through PA and as the total's factor.
    return RedondeaDoble(v, d);
}

} // namespace

bool EsVaron(const QString& sexo) {
    return sexo == QLatin1String("VARON");
}

Datos LeeDatos(const QString& peso, const QString& talla, const QString& edad, const QString& sexo,
               const QString& factorActividad, const QString& factorInjuria, int metodoPractico,
               int metodoInstituto) {
    Datos d;
    // DeTexto raises on the first text it cannot read, so no partly filled Datos is returned.
    d.peso = Decimal4::DeTexto(peso);
    d.talla = Decimal4::DeTexto(talla);
    d.edad = Decimal4::DeTexto(edad);
    d.sexo = sexo;
    d.factorActividad = Decimal4::DeTexto(factorActividad);
    d.factorInjuria = Decimal4::DeTexto(factorInjuria);
    d.metodoPractico = metodoPractico;
    d.metodoInstituto = metodoInstituto;
    return d;
}

int KcalPorKilo(int metodoPractico, Decimal4 edad) {
    switch (metodoPractico) {
    case BajarDePeso:
        return 22;
    case PesoNormal:
        // Bounds included, in this order: 50 is in the first band, 70 in the second.
        if (edad >= 20 && edad <= 50) return 25;
        if (edad >= 51 && edad <= 70) return 20;
        if (edad > 70) return 15;
        if (edad < 20) return 25;
        // Reached by a fractional age between 50 and 51, such as 50.5, since this method does not
        // round the age.
        return 0;
    case SubirLeve:
        return 35;
    case SubirGrave:
        return 45;
    default:
        return 0;
    }
}

Decimal4 EcuacionFAO(const QString& sexo, Decimal4 peso, int edad) {
    const bool varon = EsVaron(sexo);
    const double p = peso.ADouble();
    // Bands tested in order, bounds included: 3, 10, 18, 30 and 60 belong to the lower one.
    if (edad < 0) return 0;
    if (edad <= 3) return varon ? Decimal4::DeDouble(60.9 * p - 54.5) : 61 * peso - 51;
    double v;
    // Each test relies on the earlier ones having failed, so the order matters. A man of 70 kg
    // gets 15.3 × 70 + 679 = 1750 at 30, and 11.6 × 70 + 879 = 1691 at 31.
    if (edad <= 10)
        v = varon ? 22.7 * p + 495 : 22.5 * p + 499;
    else if (edad <= 18)
        v = varon ? 17.5 * p + 651 : 12.2 * p + 746;
    else if (edad <= 30)
        v = varon ? 15.3 * p + 679 : 14.7 * p + 496;
    else if (edad <= 60)
        v = varon ? 11.6 * p + 879 : 8.7 * p + 829;
    else
        v = varon ? 13.5 * p + 487 : 10.5 * p + 596;
    return Decimal4::DeDouble(v);
}

Decimal4 CoeficienteActividad(const QString& sexo, Decimal4 factorActividad) {
    const bool varon = EsVaron(sexo);
    const Decimal4& fa = factorActividad;
    if (fa < 1 || fa > C("2.5")) return 0;
    // Upper bounds belong to their band: 1.4 gives 1, while 1.5 gives 1.11 for a man and 1.12 for
    // a woman.
    if (fa <= C("1.4")) return 1;
    if (fa <= C("1.6")) return varon ? C("1.11") : C("1.12");
    if (fa <= C("1.9")) return varon ? C("1.25") : C("1.27");
    return varon ? C("1.48") : C("1.45");
}

std::optional<Resultado> Formula(int id, const Datos& d) {
    switch (id) {
    case FormulaCaloricaPractico:
        return Practico(d);
    case FormulaCaloricaMifflin:
        return Mifflin(d);
    case FormulaCaloricaHarris:
        return Harris(d);
    case FormulaCaloricaFAO:
        return FAO(d);
    case FormulaCaloricaInstituto:
        return Instituto(d);
    default:
        return std::nullopt;
    }
}

Resultado Promedio(const QVector<Fila>& filas) {
    int activas = 0;
    double reposo = 0, total = 0;
    for (const Fila& f : filas) {
        // The Id range also keeps the average row out of its own sum.
        if (f.id < FormulaCaloricaPractico || f.id > FormulaCaloricaInstituto) continue;
        if (f.activo != QLatin1String("S")) continue;
        ++activas;
        reposo += f.resultado.valorReposo;
        total += f.resultado.valorTotal;
    }
    // Returning here avoids dividing by zero when no method is active.
    if (activas == 0) return {QStringLiteral("0"), QStringLiteral("0"), 0, 0};
    reposo /= activas;
    total /= activas;
    return {ModZelt::FormatoDosDecimales(reposo), ModZelt::FormatoDosDecimales(total), reposo, total};
}

void Calcula(QVector<Fila>& filas, const Datos& d) {
    // Inactive methods are computed too; their flag matters just to the average. The average needs
    // a second pass because its row may stand above the methods, where a single pass would sum
    // stale results.
    for (Fila& f : filas)
        if (const auto r = Formula(f.id, d)) f.resultado = *r;
    for (Fila& f : filas)
        if (f.id == FormulaCaloricaPromedio) f.resultado = Promedio(filas);
}

} // namespace Ecuaciones
